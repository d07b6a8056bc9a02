// Writes the fuzzer's starting corpus: the file of a freshly generated hero
// and a few damaged ones, into the folder given as the only argument.
#include <cstdio>
#include <fstream>
#include <string>

#include "core/creation.h"
#include "core/savefile.h"
#include "core/session.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds FOLDER\n");
        return 2;
    }
    const std::string dir = argv[1];
    mv::FixedRandom rng(42);
    mv::SilentSound sound;
    mv::MemoryFiles files;
    mv::Session session(rng, sound, files);
    session.start();
    auto& ui = session.ui;
    ui.click("Neuer");
    ui.typeText("Edit1", "Ann");
    for (int i = 0; i < 30; ++i) ui.click("Button5");
    ui.click("Button3");
    ui.click("Button22");
    ui.click("Button28");
    const std::string good = files.files.at(mv::kSaveFile);

    auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
    };
    write("valid", good);
    write("cut-in-half", good.substr(0, good.size() / 2));
    write("count-546", std::string("\x22\x02\x00\x00", 4) + good.substr(4));
    std::string badLength = good;
    badLength[8] = '\xff';
    write("huge-first-length", badLength);
    std::string badNumber = good;
    const auto at = badNumber.find("900");
    if (at != std::string::npos) badNumber.replace(at, 3, "9x0");
    write("level-need-not-a-number", badNumber);
    return 0;
}
