// The army battle's log.
// The names of its controls, as the window description and the game use them.
#pragma once

namespace mv {

struct BattleControls {
    const char* log = "battle.log";  // list box: the army battle's step-by-step log
    const char* returnHome = "battle.returnHome";  // button "Return Home" from a finished battle to the castle map
};
inline constexpr BattleControls battle;

}  // namespace mv
