#include "core/core.h"

namespace mv {

namespace {

struct City {
    const char* name;
    const char* description;  // as stored, with its quote characters
    bool shop, mine, forge, harbor, petshop, alchemist, arcanist, collect;
    int32_t minLevel;
};

constexpr bool Y = true, _ = false;

constexpr City kCities[20] = {
    {"Horizonia", "\"The sky seems to touch earth with a dark red sunflare.\"", Y, _, _, _, _, _, _, _, 1},
    {"Plane Valley", "\"A valley of fresh green gras. Nature seems so to be so pure...\"", _, _, _, _, Y, _, _, Y, 2},
    {"Downwater", "\"The stream \"Breeze\" crosses the town and cuts it into to parts\"", _, _, _, Y, _, _, _, _, 4},
    {"Steamcloud", "\"Big grey clouds and steam blur your sight.\"", Y, Y, Y, _, _, Y, _, _, 8},
    {"Gnomewood", "\"The gnomes are a rather rude tribe\"", _, _, Y, _, _, Y, _, _, 14},
    {"Knightsbridge", "\"The royal army has its headquater at Crossings Castle.\"", Y, _, _, Y, _, _, _, _, 18},
    {"Nevermore", "\"The night reveals thousands of stars protecting your sleep.\"", _, _, Y, _, Y, _, Y, Y, 18},
    {"Bladesong", "\"The Forges of Bladesong are well known for their precision.\"", Y, Y, Y, _, _, _, _, _, 25},
    {"Shadowwinds", "\"Shadowwinds is known for the whispers of unwritten tales carried by the restless winds.\"", Y, _, _, _, _, _, _, Y, 28},
    {"Emerald Harbor", "\"The biggest trade harbour of Moravelle has direct connection to all coastal cities.\"", Y, _, _, Y, _, Y, _, _, 33},
    {"Snowstorm", "\"The icy storm are obviously the cause for the name.\"", _, _, _, Y, Y, _, _, _, 36},
    {"Underrock", "\"As it is build beneath the Dawnmountains the city lies permanently in their shadows\"", Y, Y, Y, _, _, _, _, _, 40},
    {"Arcanium", "\"The capital of all arcane activities bursts of pure magic energy.\"", _, _, _, _, _, Y, Y, _, 45},
    {"Foggantum", "\"The heavy fog feels unnatural for your senses.", _, _, _, _, Y, Y, _, Y, 50},
    {"Blizzante", "\"The permafrost created ice statues of unbelievable beauty.\"", _, _, _, _, _, _, _, _, 55},
    {"Sorrow", "\"The ominous name was given to this place by the elders\"", Y, _, _, Y, _, _, _, _, 60},
    {"Darkside", "\"The home of the Darkelves is full of their native art.\"", _, Y, Y, _, _, _, _, Y, 66},
    {"Starfall", "\"The highelves have left this sacred place long ago. Now it is the home of wandering tribes.\"", Y, _, Y, _, _, _, Y, _, 73},
    {"Al Maharat", "\"The desert town was founded next to a big oasis\"", Y, _, _, _, Y, Y, _, _, 80},
    {"Dimensonia", "\"The gate to Otherworld glows shiny in the dark...\"", _, Y, _, Y, _, Y, _, _, 90},
};

}  // namespace

void fillCityTable(State& s) {
    for (int i = 1; i <= 20; ++i) {
        const City& c = kCities[i - 1];
        s.cities.name[i] = c.name;
        s.cities.description[i] = c.description;
        s.cities.hasShop[i] = c.shop;
        s.cities.hasMine[i] = c.mine;
        s.cities.hasForge[i] = c.forge;
        s.cities.hasHarbor[i] = c.harbor;
        s.cities.hasPetShop[i] = c.petshop;
        s.cities.hasAlchemist[i] = c.alchemist;
        s.cities.hasArcanist[i] = c.arcanist;
        s.cities.hasHerbs[i] = c.collect;
        s.cities.minLevel[i] = c.minLevel;
    }
}

void openCity(Game& g) {
    g.ui.clear(combat.opponentDetails);
    g.ui.clear(quests.quest2Details);
    hideHub(g);
    g.ui.show(city.overview);
    // The button is shown only in a city; a description outside the table
    // is left empty rather than read past it.
    const int32_t c = g.st.city;
    g.ui.setCaption(city.description, c >= 1 && c <= 20 ? g.st.cities.description[c].str() : std::string());
    g.ui.clear(city.finds);
    g.ui.add(city.finds, "You find nothing to extraordinary.");
}

void backFromCity(Game& g) {
    g.ui.hide(city.overview);
    showHub(g);
}

}  // namespace mv
