#include "belongings/belongings.h"

namespace mv {

void ITEMINBOX(Game& g) {
    g.ui.clear("ListBox4");
    for (int i = 1; i <= 10; ++i) g.ui.add("ListBox4", g.st.ITEMNAME[i].str());
}

}  // namespace mv
