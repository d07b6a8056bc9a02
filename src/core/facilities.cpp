/*
 * Keeps the hub's facilities in one constant table and answers, per entry, whether its button
 * belongs on the hub of the hero's city now. facilities() hands the table out as a span in table
 * order: showHub in hub.cpp walks it and shows each hubButton for which standsHere holds, and
 * escape.cpp appends each entry's wayBack after the choices and screens over it and before the
 * hub's "Menu". standsHere reads only the hero's city number and the map's city record, so its
 * answer changes as soon as the hero travels. The guild of magic and the arcanist share the
 * arcanist flag, so they appear together.
 */
#include "core/facilities.h"

#include "adventure/adventure.h"
#include "belongings/belongings.h"
#include "core/core.h"
#include "crafting/crafting.h"
#include "harbor/harbor.h"
#include "magic/magic.h"
#include "realm/realm.h"
#include "screens/fonts.h"
#include "trade/trade.h"

namespace mv {

namespace {

// In the order of the hub's buttons in the window (the order Tab walks them
// in is their place on the hub, not this one).
constexpr Facility kFacilities[] = {
    {.name = "statistics",
     .hubButton = button(hub.showStatistics, 16, 8, 91, 32, "Show Statistic"),
     .stands = Stands::Everywhere,
     .screen = statsScreen,
     .wayBack = stats.back},
    {.name = "travel",
     .hubButton = button(hub.travel, 538, 49, 227, 63, "Travel").withFont(kBig),
     .stands = Stands::Everywhere,
     .screen = travelScreen,
     .wayBack = travel.back},
    {.name = "shop",
     .hubButton = button(hub.shop, 536, 299, 227, 65, "Shop").withFont(kBig),
     .stands = Stands::WhereItIsBuilt,
     .builtIn = &CityFacilities::shop,
     .screen = shopScreen,
     .wayBack = shop.back},
    {.name = "mine",
     .hubButton = button(hub.mine, 536, 512, 230, 65, "Mine").withFont(kBig),
     .stands = Stands::WhereItIsBuilt,
     .builtIn = &CityFacilities::mine,
     .screen = mineScreen,
     .wayBack = mine.back},
    {.name = "forge",
     .hubButton = button(hub.forge, 320, 509, 202, 68, "Forge").withFont(kBig),
     .stands = Stands::WhereItIsBuilt,
     .builtIn = &CityFacilities::forge,
     .screen = forgeScreen,
     .wayBack = forge.back},
    {.name = "pet shop",
     .hubButton = button(hub.petShop, 320, 438, 202, 63, "Petshop").withFont(kBig),
     .stands = Stands::WhereItIsBuilt,
     .builtIn = &CityFacilities::petShop,
     .screen = petShopScreen,
     .wayBack = petShop.back},
    {.name = "harbor",
     .hubButton = button(hub.harbor, 304, 8, 160, 40, "Harbor").withFont(kMid),
     .stands = Stands::WhereItIsBuilt,
     .builtIn = &CityFacilities::harbor,
     .screen = harborScreen,
     .wayBack = harbor.back},
    {.name = "alchemist",
     .hubButton = button(hub.alchemist, 19, 440, 189, 65, "Alchemist").withFont(kBig),
     .stands = Stands::WhereItIsBuilt,
     .builtIn = &CityFacilities::alchemist,
     .screen = alchemistScreen,
     .wayBack = alchemist.back},
    // The guild of magic stands where the arcanist does.
    {.name = "guild of magic",
     .hubButton = button(hub.magicGuild, 320, 369, 202, 65, "Guild of Magic").withFont(kBig),
     .stands = Stands::WhereItIsBuilt,
     .builtIn = &CityFacilities::arcanist,
     .screen = guildScreen,
     .wayBack = guild.back},
    {.name = "arcanist",
     .hubButton = button(hub.arcanist, 535, 377, 230, 57, "Arcanist").withFont(kBig),
     .stands = Stands::WhereItIsBuilt,
     .builtIn = &CityFacilities::arcanist,
     .screen = arcanistScreen,
     .wayBack = arcanist.back},
    {.name = "herb collecting",
     .hubButton = button(hub.collectHerbs, 20, 515, 187, 66, "Collect Herbs").withFont(kBig),
     .stands = Stands::WhereItIsBuilt,
     .builtIn = &CityFacilities::herbs,
     .screen = herbsScreen,
     .wayBack = herbs.back},
    {.name = "city",
     .hubButton = button(hub.city, 19, 368, 187, 65, "City").withFont(kBig),
     .stands = Stands::InEveryCity,
     .screen = cityScreen,
     .wayBack = city.back},
    {.name = "quest board",
     .hubButton = button(hub.quests, 538, 131, 227, 65, "Quests").withFont(kBig),
     .stands = Stands::InEveryCity,
     .screen = questsScreen,
     .wayBack = quests.back},
    {.name = "training",
     .hubButton = button(hub.training, 536, 438, 229, 64, "Training").withFont(kBig),
     .stands = Stands::InEveryCity,
     .screen = trainingScreen,
     .wayBack = training.back},
    {.name = "base",
     .hubButton = button(hub.base, 120, 8, 137, 32, "Base").withFont(kMid),
     .stands = Stands::InEveryCity,
     .screen = baseScreen,
     .wayBack = base.back},
};

}  // namespace

// The span views the static array itself, so every caller sees the same entries in the same order,
// and the order fixes which way back Escape tries first among the facilities.
std::span<const Facility> facilities() { return kFacilities; }

bool standsHere(const Game& g, const Facility& f) {
    switch (f.stands) {
    // Statistics and travel take this case, so their buttons show even with no city chosen.
    case Stands::Everywhere: return true;
    // A city number of zero or below counts as being on the road, so these buttons stay hidden
    // until the hero reaches a city.
    case Stands::InEveryCity: return g.st.city > 0;
    case Stands::WhereItIsBuilt: {
        // The map's lookup yields a pointer that may be null, for instance on the road; without a
        // city record the facility is not shown.
        const City* c = g.map.at(g.st.city);
        // Reads through the member pointer the flag this entry names in the city's table: for the
        // forge entry this is c->has.forge.
        return c && c->has.*f.builtIn;
    }
    }
    // Reached only if stands holds a value outside its three enumerators; the button then stays
    // hidden.
    return false;
}

}  // namespace mv
