// The running game: its one state, its window and the services it uses.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "ground/cities.h"
#include "ground/files.h"
#include "ground/services.h"
#include "ground/state.h"
#include "screens/controls.h"
#include "window/window.h"

namespace mv {

struct Game;
using Handler = void (*)(Game&);

// Procedures of the program's wiring that the subsystems run without
// standing on it: a facility's "Back" or "Leave" shows the city hub, the
// duel loads the hero as "Load Character" does, a package import saves the
// hero. The wiring fills them in when it builds the game.
struct Wiring {
    Handler showHub = nullptr;
    // Reads Figure1.char into the hero, all or nothing: on a damaged file it
    // says why, changes nothing and returns false.
    bool (*loadSavedHero)(Game&) = nullptr;
    // Writes Figure1.char from the hero; returns an empty text or what went
    // wrong (the old file then stays as it was).
    std::string (*saveHero)(Game&) = nullptr;
    // Hides the city hub, as entering a facility does.
    Handler hideHub = nullptr;
    // The main menu's buttons and lines, over its picture.
    std::span<const ControlSpec> (*menuChoices)() = nullptr;
    // Shows the harbor's screen, its pet question put away: where a bag-full
    // choice that nobody else takes back ends.
    Handler showHarbor = nullptr;
};

// The bag as an import's bag-full choice found it: what giving the bag back
// restores, slot by slot.
struct BagAsItWas {
    Bag bag;
    I32s<10> slotPrice;              // what the shop pays for each slot's item (Shop::bagSlotPrice)
    int32_t chosenSlot = 0;          // the bag slot chosen for the found item (State::chosenBagSlot)
};

// The hero as the duel last read him from his file, as far as leaving the
// duel gives him back: his potion belt and effect, the values an effect
// raises, and his healthstones. Its fields are named as in Hero and State.
struct DuelHeroPotions {
    Belt belt;
    PotionEffect potionEffect;
    int32_t potionSeconds = 0;
    bool potionBonusInHpAndDamage = false;
    int32_t maxHp = 0, damage = 0, strength = 0, agility = 0, intelligence = 0, wisdom = 0, curiosity = 0,
            endurance = 0, empathy = 0;
    Healthstones healthstones;
};

// A package import that waits for the player's answers, the bag-full choice
// and the pet question, before the harbor saves it and removes its file.
struct WaitingImport {
    int kind = 0;                    // 0: none waits; else the harbor's kind of package
    int32_t usesLeft = 0;            // a reward package's uses as it was read
    bool itemAsked = false, petAsked = false;  // the item or the pet was offered
    bool itemOpen = false, petOpen = false;    // and the answer is still to come
    bool takePet = false;            // the answer: the package's pet replaces the hero's
    BagAsItWas bagBefore;            // the bag as the choice opened, to give it back
};

struct Game {
    State st;
    Window& ui;
    Random& rng;
    Sound& sound;
    Files& files;
    Wiring wiring;
    // The hero as the duel last read him from his file: leaving the duel
    // gives his potion belt and effect back as they were there.
    DuelHeroPotions duelHero{};
    // Runs when the bag-full choice ends with "Drop Selected Item" or
    // "Leave", set by whoever opened it; none for a walk's find.
    Handler bagChoiceEnds = nullptr;
    WaitingImport waiting{};
    // The hero's save file as the game wrote it, or would have written it,
    // at the last save or load: what his progress is weighed against.
    // Nothing while there is no hero, an empty text for a hero never saved.
    std::optional<std::string> savedProgress{};
    // The player was told that the backups could not be written, and they
    // have not worked since.
    bool backupsFailed = false;
    // Why the hero cannot be saved now: the reasons that stand (NoSave in
    // ground/hub.h), none while he can.
    unsigned saveRefusals = 0;
    // The game as the start of the program left it, from which "New Game"
    // starts once a hero has been read.
    State freshState{};
    // The army status list as the game last wrote or found it: its count of
    // changes then, and the units it told of. Equal now, the list still says
    // what they say, and the healers' second need not read it.
    struct ArmyStatusWritten {
        uint64_t linesChanges = UINT64_MAX;
        std::array<std::string, 4> names{};
        std::array<int32_t, 4> ready{}, count{};
    } armyStatusWritten{};
    // The notice line (tell): the screen it speaks of and the ticks it stays.
    struct Notice {
        const char* screen = nullptr;
        int ticksLeft = 0;
    } notice{};
    // The city shop's last purchase: which offer it replaced and when, on
    // the window's clock. A second click of a double click lands on the new
    // offer and buys nothing.
    int boughtOffer = 0;
    int64_t boughtAt = 0;
    // The cities the hero travels: their names, facilities and levels.
    Map map{};

    int32_t random(int32_t n) { return rng.random(n); }
    int64_t random64(int64_t n) { return rng.random64(n); }
};


// One entry of a subsystem's handler table: control, event, the handler's
// name as the game calls it, and the handler.
struct HandlerEntry {
    const char* control;
    Event event;
    const char* name;
    Handler fn;
};
using HandlerTables = std::span<const std::span<const HandlerEntry>>;

// An entry named as its handler function is: MV_HANDLER(hub.shop, Click,
// openShop). An entry whose handler serves several controls (a template, or
// `nothing`) names itself in full.
#define MV_HANDLER(control, event, fn) ::mv::HandlerEntry{control, ::mv::Event::event, #fn, fn}

}  // namespace mv
