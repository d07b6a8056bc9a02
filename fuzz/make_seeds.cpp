// Writes the fuzzers' starting corpus: the files of two freshly generated
// heroes (the duel's second file is best fuzzed from a hero other than the
// first) and a few damaged ones, into the folder given as the only argument.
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

    mv::FixedRandom rng2(43);
    mv::MemoryFiles files2;
    mv::Session other(rng2, sound, files2);
    other.start();
    other.ui.click("Neuer");
    other.ui.typeText("Edit1", "Bo");
    other.ui.typeText("Edit3", "Dwarf");
    for (int i = 0; i < 20; ++i) other.ui.click("Button12");
    for (int i = 0; i < 15; ++i) other.ui.click("Button15");
    other.ui.click("Button1");
    other.ui.click("Button21");
    other.ui.click("Button28");

    auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
    };
    write("valid", good);
    write("another-hero", files2.files.at(mv::kSaveFile));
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
