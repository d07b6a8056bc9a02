#include "crafting/crafting.h"

namespace mv {

void POTIONBOX(Game& g) {
    g.ui.clear("ListBox23");
    for (int i = 1; i <= 10; ++i) g.ui.add("ListBox23", g.st.POTION[i].str());
}

void POTIONRESET(State& s) {
    s.HERBBAG.fill(kEmptySlot);
    s.POTIONACTIVE = 0;
    for (auto* a : {&s.POTIONBONUSHP, &s.POTIONBONUSDMG, &s.POTIONBONUSSTR, &s.POTIONBONUSAGI,
                    &s.POTIONBONUSINT, &s.POTIONBONUSWIS, &s.POTIONBONUSCUR, &s.POTIONBONUSENDU,
                    &s.POTIONBONUSEMP})
        a->fill(0);
}

}  // namespace mv
