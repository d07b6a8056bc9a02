// The mine: digging for ore with tools bought here.
// The names of its controls, as the window description and the game use them.
#pragma once

namespace mv {

struct MineControls {
    const char* minerals = "mine.minerals";  // panel showing iron ore, coal and gem powder counts
    const char* stopDigging = "mine.stopDigging";  // button "Stop digging"
    const char* startDigging = "mine.startDigging";  // button "Start digging"
    const char* tools = "mine.tools";  // list box of shovels, pickaxes and drills owned
    const char* buyShovel = "mine.buyShovel";  // button "Purchase" shovel
    const char* buyPickaxe = "mine.buyPickaxe";  // button "Purchase" pickaxe
    const char* buyDrill = "mine.buyDrill";  // button "Purchase" drill
    const char* log = "mine.log";  // list box of digging messages (finds, purchases)
    const char* back = "mine.back";  // button "Back" to the hub
};
inline constexpr MineControls mine;

}  // namespace mv
