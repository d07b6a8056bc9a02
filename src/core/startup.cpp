#include "core/core.h"
#include "crafting/crafting.h"
#include "realm/realm.h"

namespace mv {

void FormCreate(Game& g) {
    State& s = g.st;
    s.BLOCK = s.BLOCK2 = s.BLOCK3 = 1;
    g.rng.seedFromClock();
    g.ui.loadPicture("Image1", "main.bmp");
    g.ui.sendToBack("Image1");
    g.ui.hide("ListBox48");
    g.ui.hide("Button203");
    CITYVALUES(s);
    HERBES(s);
    HERBBOX(g);
    POTIONBOX(g);
    s.INDEX3 = 1;
    s.INDEX4 = 1;
    s.ATLEFT = 100;
    g.ui.setCaption("Label25", "100");
    s.SEK = 30;
    s.SEKTOTAL = 30;
    g.ui.setCaption("Panel1", "30");
    g.ui.setInterval("Timer1", 1000);
    s.TURN = 0;
    POTIONS(s);
    REALMTIMERS(g);
}

void Timer2Timer(Game& g) {
    // The window can be made smaller but never larger than it was built.
    if (g.ui.height() > 600) g.ui.setSize(800, 600);
    if (g.ui.width() > 600) g.ui.setSize(800, 600);
}

void Button159Click(Game& g) { g.sound.stop(); }

void BACK(Game& g) {
    g.ui.hide("Button45");
    g.ui.hide("Button44");
    for (int i = 39; i <= 48; ++i) g.ui.hide("Label" + std::to_string(i));
}

namespace {
void nothing(Game&) {}
}  // namespace

std::span<const HandlerEntry> coreHandlers() {
    static constexpr HandlerEntry kTable[] = {
        {"Timer2", Event::Timer, "Timer2Timer", Timer2Timer},
        {"Timer20", Event::Timer, "Timer20Timer", HUBSTATUS},
        {"Button159", Event::Click, "Button159Click", Button159Click},
        {"Button154", Event::Click, "Button154Click", Button154Click},
        {"Button153", Event::Click, "Button153Click", Button153Click},
        // Clicking these does nothing.
        {"Panel19", Event::Click, "Panel19Click", nothing},
        {"Panel3", Event::Click, "Panel3Click", nothing},
        {"Image1", Event::Click, "Image1Click", nothing},
        {"ListBox1", Event::Click, "ListBox1Click", nothing},
        {"ListBox48", Event::Click, "ListBox48Click", nothing},
    };
    return kTable;
}

}  // namespace mv
