// The save file of a freshly generated hero, the same every time: the seed
// of the fuzzers' corpora and the file the duel fuzzer's first player holds.
#pragma once

#include <string>
#include <vector>

#include "core/savefile.h"
#include "core/session.h"

namespace mv::fuzz {

// The player while the corpora's heroes are made: he goes ahead at every
// question (a hero with points left is still made) and closes every box.
struct GoAhead : WindowListener {
    void timerChanged(ControlId, bool, bool) override {}
    void messageBox(const std::string&) override {}
    int question(const std::string&, const std::vector<std::string>&, int) override { return 0; }
};

inline void answerGoingAhead(Window& ui) {
    static GoAhead player;
    ui.setListener(&player);
}

// Generates the hero on a started game's main menu; Generate writes his file.
inline void generateHero(Window& ui) {
    answerGoingAhead(ui);
    ui.click(mv::menu.newGame);
    ui.typeText(mv::design.firstName, "Ann");
    for (int i = 0; i < 30; ++i) ui.click(mv::design.strengthPlus);
    ui.click(mv::design.noble);
    ui.click(mv::design.styleArcaneMagic);
    ui.click(mv::design.generateCharacter);
}

inline std::string generatedHeroFile() {
    FixedRandom rng(42);
    SilentSound sound;
    MemoryFiles files;
    Session session(rng, sound, files);
    session.start();
    generateHero(session.ui);
    return files.files.at(kSaveFile);
}

}  // namespace mv::fuzz
