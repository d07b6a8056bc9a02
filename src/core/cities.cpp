#include "core/core.h"

namespace mv {

void openCity(Game& g) {
    // Kept on purpose: the city screen also empties the fight's opponent list
    // and the quest board's second offer.
    g.ui.clear(combat.opponentDetails);
    g.ui.clear(quests.quest2Details);
    hideHub(g);
    g.ui.show(city.overview);
    // The button is shown only in a city; a description outside the table
    // is left empty rather than read past it.
    const City* c = g.map.at(g.st.city);
    g.ui.setCaption(city.description, c ? c->description : "");
    g.ui.clear(city.finds);
    // Kept on purpose: always this one line, in the game's own spelling.
    g.ui.add(city.finds, "You find nothing to extraordinary.");
}

void backFromCity(Game& g) {
    g.ui.hide(city.overview);
    showHub(g);
}

}  // namespace mv
