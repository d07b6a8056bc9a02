// Fuzz target for the duel's second character file, another player's save
// copied in as Figure2.char. Any bytes must either be refused with one
// message while the preparation screen stays and no second hero is loaded,
// or start a duel whose slot counters are in range and in which every
// action of the second hero runs; the hero is his own file's either way.
#include <cstddef>
#include <cstdint>
#include <string>

#include "combat/combat.h"
#include "core/savefile.h"
#include "core/session.h"
#include "hero_file.h"

namespace {

// Counts the message boxes shown.
struct Boxes : mv::WindowListener {
    int shown = 0;
    void timerChanged(mv::ControlId, bool, bool) override {}
    void messageBox(const std::string&) override { ++shown; }
};

// A game on its main menu, the hero's file in place.
struct Duel {
    mv::FixedRandom rng{42};
    mv::SilentSound sound;
    mv::MemoryFiles files;
    mv::Session session{rng, sound, files};
    Boxes boxes;
    std::string hero = mv::fuzz::generatedHeroFile();
    mv::State atMenu;

    Duel() {
        session.start();
        session.ui.setListener(&boxes);
        files.files[mv::kSaveFile] = hero;
        atMenu = session.game.st;
    }
};

void check(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Duel d;
    mv::Game& g = d.session.game;
    mv::Window& ui = d.session.ui;
    // Back on the main menu of a game just started, whatever the last input
    // left on the screen.
    mv::leaveDuelForMenu(g);
    ui.hide(mv::combat.startDuel);
    g.st = d.atMenu;
    d.rng.seed(7);
    d.files.files[mv::kSecondFile] = std::string(reinterpret_cast<const char*>(data), size);
    d.boxes.shown = 0;

    check(ui.click(mv::menu.hotseat));
    check(ui.click(mv::combat.startDuel));
    mv::State& s = g.st;
    // The hero is his own file's, whatever the second file held.
    check(mv::encodeSave(s) == d.hero);
    if (ui.shown(mv::combat.startDuel)) {
        check(d.boxes.shown == 1);
        check(s.secondHero.firstName.empty() && s.secondHero.skills.activeSlot == 0 && s.secondHero.bag.nextSlot == 0);
        return 0;
    }
    check(d.boxes.shown == 0);
    check(s.secondHero.bag.nextSlot >= 1 && s.secondHero.bag.nextSlot <= 11 && s.secondHero.belt.nextSlot >= 1 && s.secondHero.belt.nextSlot <= 11 && s.secondHero.skills.nextSlot >= 1 &&
          s.secondHero.skills.nextSlot <= 11 && s.secondHero.skills.activeSlot >= 1 && s.secondHero.skills.activeSlot <= 10);
    // "Ready?", the turn to the second hero, and each of his actions: his
    // skill, attacks, assaults, every line of his potion belt and his
    // healthstones.
    ui.click(mv::combat.ready);
    ui.click(mv::combat.endRound);
    for (int round = 0; round < 3; ++round) {
        ui.click(mv::combat.secondHeroSkill);
        ui.click(mv::combat.secondHeroAttack);
        ui.click(mv::combat.secondHeroAssault);
    }
    for (int line = 0; line < 10; ++line) {
        ui.click(mv::combat.secondHeroPotions);
        ui.userSelect(mv::combat.beltPotions, line);
        ui.click(mv::combat.drinkSelectedPotion);
    }
    for (auto* stone : {mv::combat.useLesserStone, mv::combat.useMediumStone, mv::combat.useGreaterStone}) {
        ui.click(mv::combat.secondHeroPotions);
        ui.click(mv::combat.useHealthstone);
        ui.click(stone);
    }
    if (ui.shown(mv::combat.rematch)) ui.click(mv::combat.rematch);
    return 0;
}
