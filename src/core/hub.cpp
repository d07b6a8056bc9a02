// The city hub: showHub shows and fills it for the current city.
#include <string>
#include <vector>

#include "belongings/belongings.h"
#include "core/core.h"
#include "core/facilities.h"

namespace mv {

std::string hubStatus(const Game& g) {
    const State& s = g.st;
    return g.map.name(s.city, "On the road") + "     Gold: " + std::to_string(s.gold) + "     Jewels: " + std::to_string(s.jewels) +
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
    const std::string line = hubStatus(g);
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
    // Kept on purpose: damage and hit points are worked out anew from the
    // attributes, so item and potion bonuses laid straight onto them are
    // dropped whenever the hub is shown.
    recomputeDerivedValues(s);

    g.ui.loadPicture(menu.background, "pic" + std::to_string(g.random(6) + 1) + ".bmp",
                     g.map.at(s.city) ? "The city of " + g.map.name(s.city) : std::string());
    g.ui.sendToBack(menu.background);

    g.ui.show(hub.heroSummary);
    g.ui.show(hub.bag);
    g.ui.show(hub.portraitFrame);
    g.ui.loadPicture(hub.portrait, "avatar.bmp");
    g.ui.clear(hub.heroSummary);
    g.ui.clear(hub.bag);

    listItemBag(g);

    for (const Facility& f : facilities())
        if (standsHere(g, f)) g.ui.show(f.hubButton.name);
    g.ui.show(hub.menu);

    addHeroSummary(g, hub.heroSummary);
    refreshHubStatus(g);
    expectBackgrounds(g);
}

void hideHubScreen(Game& g) {
    g.ui.clear(hub.heroSummary);
    g.ui.clear(hub.bag);
    hideScreen(g, hubScreen());
}

}  // namespace mv
