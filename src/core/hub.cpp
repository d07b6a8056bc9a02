// The city hub: showHub shows and fills it for the current city.
#include <string>
#include <vector>

#include "belongings/belongings.h"
#include "core/core.h"

namespace mv {

namespace {

struct Facility {
    const char* button;
    Flags<20> Cities::*flag;
};

constexpr Facility kFacilities[] = {
    {hub.shop, &Cities::hasShop},      {hub.mine, &Cities::hasMine},
    {hub.forge, &Cities::hasForge},    {hub.petShop, &Cities::hasPetShop},
    {hub.harbor, &Cities::hasHarbor},   {hub.alchemist, &Cities::hasAlchemist},
    {hub.magicGuild, &Cities::hasArcanist}, {hub.arcanist, &Cities::hasArcanist},
    {hub.collectHerbs, &Cities::hasHerbs},
};

}  // namespace

std::string hubStatus(const State& s) {
    const std::string where = s.city >= 1 && s.city <= 20 ? std::string(s.cities.name[s.city].str()) : "On the road";
    return where + "     Gold: " + std::to_string(s.gold) + "     Jewels: " + std::to_string(s.jewels) +
           "     Soulstones: " + std::to_string(s.magic.lightSoulstones) + " light, " + std::to_string(s.magic.darkSoulstones) + " dark";
}

void refreshHubStatus(Game& g) {
    // The line stands on the hub only: the hub is up while its "Travel"
    // button and its portrait are.
    // Its clock ticks while the hub is up, and stops when it finds the hub
    // gone; showing the hub starts it again.
    if (!g.ui.shown(hub.travel) || !g.ui.shown(hub.portraitFrame)) {
        g.ui.hide(kHubStatus);
        g.ui.timerOff(timers.hubStatus);
        g.ui.hide(hub.menu);
        return;
    }
    const std::string line = hubStatus(g.st);
    if (g.ui.caption(kHubStatus) != line) g.ui.setCaption(kHubStatus, line);
    g.ui.show(kHubStatus);
    g.ui.timerOn(timers.hubStatus);
}

void expectBackgrounds(Game& g) {
    // The hub's next visit shows one of its six pictures, drawn at random
    // when the player comes back; the places each show their own.
    static const std::vector<std::string> likely = {"pic1.bmp", "pic2.bmp", "pic3.bmp", "pic4.bmp", "pic5.bmp", "pic6.bmp",
                                                    "forge.bmp", "magic.bmp", "battle.bmp", "world.bmp", "main.bmp"};
    g.ui.expectPictures(menu.background, likely);
}

void showHub(Game& g) {
    State& s = g.st;
    recomputeDerivedValues(s);

    const bool inCity = s.city >= 1 && s.city <= 20;
    g.ui.loadPicture(menu.background, "pic" + std::to_string(g.random(6) + 1) + ".bmp",
                     inCity ? "The city of " + s.cities.name[s.city].str() : std::string());
    g.ui.sendToBack(menu.background);

    g.ui.show(hub.heroSummary);
    g.ui.show(hub.bag);
    g.ui.show(hub.portraitFrame);
    g.ui.show(hub.showStatistics);
    g.ui.loadPicture(hub.portrait, "avatar.bmp");
    g.ui.clear(hub.heroSummary);
    g.ui.clear(hub.bag);

    listItemBag(g);

    for (const auto& f : kFacilities)
        if (inCity && (s.cities.*f.flag)[s.city]) g.ui.show(f.button);
    g.ui.show(hub.travel);
    g.ui.show(hub.menu);
    if (s.city > 0) {
        g.ui.show(hub.city);
        g.ui.show(hub.quests);
        g.ui.show(hub.training);
        g.ui.show(hub.base);
    }

    addHeroSummary(g, hub.heroSummary);
    refreshHubStatus(g);
    expectBackgrounds(g);
}

}  // namespace mv
