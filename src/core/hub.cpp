// The city hub: INIT shows and fills it for the current city.
#include <string>

#include "belongings/belongings.h"
#include "core/core.h"

namespace mv {

namespace {

struct Facility {
    const char* button;
    Flags<20> State::*flag;
};

constexpr Facility kFacilities[] = {
    {"Button48", &State::CITYSHOP},      {"Button99", &State::CITYMINE},
    {"Button106", &State::CITYFORGE},    {"Button137", &State::CITYPETSHOP},
    {"Button204", &State::CITYHARBOR},   {"Button125", &State::CITYALCHEMIST},
    {"Button143", &State::CITYARCANIST}, {"Button150", &State::CITYARCANIST},
    {"Button123", &State::CITYCOLLECT},
};

}  // namespace

std::string hubStatus(const State& s) {
    const std::string where = s.STADT >= 1 && s.STADT <= 20 ? std::string(s.CITYNAME[s.STADT].str()) : "On the road";
    return where + "     Gold: " + std::to_string(s.GOLD) + "     Jewels: " + std::to_string(s.JEWELS) +
           "     Soulstones: " + std::to_string(s.LSTONES) + " light, " + std::to_string(s.DSTONES) + " dark";
}

void HUBSTATUS(Game& g) {
    // The line stands on the hub only: the hub is up while its "Travel"
    // button and its portrait are.
    if (!g.ui.shown("Button46") || !g.ui.shown("Panel21")) {
        g.ui.hide(kHubStatus);
        return;
    }
    const std::string line = hubStatus(g.st);
    if (g.ui.caption(kHubStatus) != line) g.ui.setCaption(kHubStatus, line);
    g.ui.show(kHubStatus);
}

void INIT(Game& g) {
    State& s = g.st;
    RECOMPUTE(s);
    FILLUNITWORDS(s);

    g.ui.loadPicture("Image1", "pic" + std::to_string(g.random(6) + 1) + ".bmp");
    g.ui.sendToBack("Image1");

    g.ui.show("ListBox1");
    g.ui.show("ListBox4");
    g.ui.show("Panel21");
    g.ui.show("Button156");
    g.ui.loadPicture("Image3", "avatar.bmp");
    g.ui.clear("ListBox1");
    g.ui.clear("ListBox4");

    ITEMINBOX(g);

    const bool inCity = s.STADT >= 1 && s.STADT <= 20;
    for (const auto& f : kFacilities)
        if (inCity && (s.*f.flag)[s.STADT]) g.ui.show(f.button);
    g.ui.show("Button46");
    if (s.STADT > 0) {
        g.ui.show("Button154");
        g.ui.show("Button47");
        g.ui.show("Button49");
        g.ui.show("Button175");
    }

    HEROSUMMARY(g, "ListBox1");
    HUBSTATUS(g);
}

}  // namespace mv
