#include "core/core.h"
#include "crafting/crafting.h"
#include "realm/realm.h"

namespace mv {

void FormCreate(Game& g) {
    State& s = g.st;
    s.BLOCK = s.BLOCK2 = s.BLOCK3 = 1;
    g.rng.seedFromClock();
    g.ui.loadPicture(menu.background, "main.bmp");
    g.ui.sendToBack(menu.background);
    g.ui.hide(battle.log);
    g.ui.hide(battle.returnHome);
    CITYVALUES(s);
    HERBES(s);
    HERBBOX(g);
    POTIONBOX(g);
    s.INDEX3 = 1;
    s.INDEX4 = 1;
    s.ATLEFT = 100;
    g.ui.setCaption(design.pointsLeft, "100");
    s.SEK = 30;
    s.SEKTOTAL = 30;
    g.ui.setCaption(combat.turnTimeLeft, "30");
    g.ui.setInterval(timers.fightTurn, 1000);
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
    g.ui.hide(story.backToDesign);
    g.ui.hide(story.enterWorld);
    for (auto* n : kStoryLines) g.ui.hide(n);
}

namespace {
void nothing(Game&) {}
}  // namespace

std::span<const HandlerEntry> coreHandlers() {
    static constexpr HandlerEntry kTable[] = {
        {timers.windowSizeGuard, Event::Timer, "Timer2Timer", Timer2Timer},
        {timers.hubStatus, Event::Timer, "Timer20Timer", HUBSTATUS},
        {always.mute, Event::Click, "Button159Click", Button159Click},
        {hub.city, Event::Click, "Button154Click", Button154Click},
        {city.back, Event::Click, "Button153Click", Button153Click},
        // Clicking these does nothing.
        {city.overview, Event::Click, "Panel19Click", nothing},
        {travel.timeRemaining, Event::Click, "Panel3Click", nothing},
        {menu.background, Event::Click, "Image1Click", nothing},
        {hub.heroSummary, Event::Click, "ListBox1Click", nothing},
        {battle.log, Event::Click, "ListBox48Click", nothing},
    };
    return kTable;
}

}  // namespace mv
