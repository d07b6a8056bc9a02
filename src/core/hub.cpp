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
}

}  // namespace mv
