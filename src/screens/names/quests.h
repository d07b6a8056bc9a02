// The quest board.
// The names of its controls, as the window description and the game use them.
#pragma once

namespace mv {

struct QuestsControls {
    const char* quest2Details = "quests.quest2Details";  // list box: the second quest's offer (quests 1 and 3 use the hub's and combat's lists)
    const char* doQuest1 = "quests.doQuest1";  // button "Do Quest" of quest 1
    const char* doQuest2 = "quests.doQuest2";  // button "Do Quest" of quest 2
    const char* doQuest3 = "quests.doQuest3";  // button "Do Quest" of quest 3
    const char* back = "quests.back";  // button "Back": quest board to the hub
};
inline constexpr QuestsControls quests;

}  // namespace mv
