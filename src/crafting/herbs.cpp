#include "crafting/crafting.h"

namespace mv {

void HERBES(State& s) {
    static constexpr const char* kHerbs[10][2] = {
        {"Colorish Leaves", "damage"}, {"Golden Branch", "hp"},      {"Stinky Liquid", "str"},
        {"Strange Egg", "emp"},        {"Fresh Garlic", "int"},      {"Rotten Essence", "agi"},
        {"Rare Conductor", "cur"},     {"Green Salad", "endu"},      {"Mysterious Grass", "wis"},
        {"Shimmering Weed", "hp"},
    };
    for (int k = 1; k <= 10; ++k) {
        s.HERB[k] = kHerbs[k - 1][0];
        s.HERBBONUSTYPE[k] = kHerbs[k - 1][1];
    }
}

void HERBBOX(Game& g) {
    g.ui.clear("ListBox22");
    for (int i = 1; i <= 10; ++i) g.ui.add("ListBox22", g.st.HERBBAG[i].str());
}

}  // namespace mv
