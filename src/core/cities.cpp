#include "core/core.h"

namespace mv {

void openCity(Game& g) {
    g.ui.clear(combat.opponentDetails);
    g.ui.clear(quests.quest2Details);
    hideHub(g);
    g.ui.show(city.overview);
    // The button is shown only in a city; a description outside the table
    // is left empty rather than read past it.
    const City* c = g.map.at(g.st.city);
    g.ui.setCaption(city.description, c ? c->description : "");
    g.ui.clear(city.finds);
    g.ui.add(city.finds, "You find nothing to extraordinary.");
}

void backFromCity(Game& g) {
    g.ui.hide(city.overview);
    showHub(g);
}

}  // namespace mv
