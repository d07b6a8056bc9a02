// The save file of a freshly generated hero, the same every time: the seed
// of the fuzzers' corpora and the file the duel fuzzer's first player holds.
#pragma once

#include <string>

#include "core/savefile.h"
#include "core/session.h"

namespace mv::fuzz {

// Generates the hero on a started game's main menu; Generate writes his file.
inline void generateHero(Window& ui) {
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
