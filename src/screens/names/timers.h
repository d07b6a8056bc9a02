// The game's timers: every clock of the game runs on one of them.
// The names of its controls, as the window description and the game use them.
#pragma once

namespace mv {

struct TimersControls {
    const char* fightTurn = "timers.fightTurn";  // timer: fight turn clock, 1 s: counts the turn's seconds down and passes the turn
    const char* windowSizeGuard = "timers.windowSizeGuard";  // timer: window-size guard, 100 ms, on from the start: keeps the window at most 800x600
    const char* journey = "timers.journey";  // timer: journey clock, 1 s: counts down a journey to a city or a walk
    const char* walkFinds = "timers.walkFinds";  // timer: walk finds, random interval: an item found lying on the ground during a walk
    const char* quest = "timers.quest";  // timer: quest clock, 1 s: counts a quest down, then pays it or starts its fight
    const char* levelWatch = "timers.levelWatch";  // timer: level watcher, 2 s: grants hero, mining and herbology levels
    const char* training = "timers.training";  // timer: training clock, 1 s: counts training down, then raises the trained attribute
    const char* digging = "timers.digging";  // timer: digging in the mine, interval by mining level: one dig for minerals
    const char* toolWear = "timers.toolWear";  // timer: mining tools wear, 1 s, on every screen
    const char* herbCollecting = "timers.herbCollecting";  // timer: herb collecting, interval by herbology: one search for a herb
    const char* heroPotionEnd = "timers.heroPotionEnd";  // timer: fires once when the hero's potion effect ends (interval = potion time)
    const char* secondHeroPotionEnd = "timers.secondHeroPotionEnd";  // timer: fires once when the duel's second hero's potion effect ends (10 s)
    const char* income = "timers.income";  // timer: tax clock, 1 s: counts down to the next income from the folk
    const char* castleGrowth = "timers.castleGrowth";  // timer: castles' inhabitants grow, every 7 minutes
    const char* battleCountdown = "timers.battleCountdown";  // timer: army march countdown before a battle, 1 s
    const char* battleSteps = "timers.battleSteps";  // timer: army battle, one step a second
    const char* healers = "timers.healers";  // timer: base healers make wounded units ready again, 1 s
    const char* hostilityCooling = "timers.hostilityCooling";  // timer: castles' hostility cools, every 3.5 minutes
    const char* heroPotionClock = "timers.heroPotionClock";  // timer: counts the seconds the hero's potion effect has run, 1 s
    const char* noticeFade = "timers.noticeFade";  // timer: 500 ms while a notice stands: lets it fade, or go with its screen
    const char* hubStatus = "timers.hubStatus";  // timer: 500 ms, on from the start: keeps the hub's status line current
};
inline constexpr TimersControls timers;

}  // namespace mv
