#include "core/core.h"
#include "core/help.h"
#include "ground/folders.h"
#include "crafting/crafting.h"
#include "harbor/harbor.h"
#include "realm/realm.h"

namespace mv {

namespace {
// "Mute" pressed in: no sound plays until it is pressed again.
void showMute(Game& g) {
    g.ui.choose(g.sound.muted ? always.mute : "", {always.mute});
    g.ui.setTip(always.mute, g.sound.muted ? "Sounds are off: press to hear them again" : "Turns the sounds off");
}
}  // namespace

void startUpGame(Game& g) {
    State& s = g.st;
    s.levelCheckReady = s.miningCheckReady = s.herbCheckReady = true;
    g.rng.seedFromClock();
    g.ui.loadPicture(menu.background, "main.bmp");
    g.ui.sendToBack(menu.background);
    // From the main menu the player goes to the design (the portrait) and on
    // to the hub and its places.
    for (const char* box : {design.avatar, hub.portrait, stats.portrait}) g.ui.expectPictures(box, {"avatar.bmp"});
    expectBackgrounds(g);
    g.ui.hide(battle.log);
    g.ui.hide(battle.returnHome);
    listHerbBag(g);
    listPotionBelt(g);
    s.herbs.nextSlot = 1;
    s.hero.belt.nextSlot = 1;
    s.pointsLeft = 100;
    g.ui.setCaption(design.pointsLeft, "100");
    s.fight.secondsLeft = 30;
    s.fight.turnSeconds = 30;
    g.ui.setCaption(combat.turnTimeLeft, "30");
    g.ui.setInterval(timers.fightTurn, 1000);
    s.fight.turn = 0;
    resetAlchemy(s);
    startRealmTimers(g);
    g.freshState = s;
    finishInterruptedExport(g);
    g.sound.muted = readSetting(g.files, "mute") == "1";
    showMute(g);
    g.ui.setTip(menu.playerFolder, "Open this folder");
}

void windowSizeGuardTick(Game& g) {
    // The window can be made smaller but never larger than it was built.
    // Kept on purpose: the width is tested against 600, not 800, so a smaller
    // size lasts only at 600 wide or less; a lower, full-width window snaps back.
    if (g.ui.height() > 600) g.ui.setSize(800, 600);
    if (g.ui.width() > 600) g.ui.setSize(800, 600);
}

void muteSound(Game& g) {
    g.sound.stop();
    g.sound.muted = !g.sound.muted;
    showMute(g);
    // Remembered for the next run beside the window's scale; a folder that
    // cannot keep it costs only that.
    writeSetting(g.files, "mute", g.sound.muted ? "1" : "0");
}

void hideStory(Game& g) { hideScreen(g, storyScreen()); }

namespace {
void nothing(Game&) {}
}  // namespace

std::span<const HandlerEntry> coreHandlers() {
    static constexpr HandlerEntry kTable[] = {
        MV_HANDLER(timers.windowSizeGuard, Timer, windowSizeGuardTick),
        {timers.hubStatus, Event::Timer, "hubStatusTick", refreshHubStatus},
        MV_HANDLER(always.mute, Click, muteSound),
        MV_HANDLER(always.help, Click, showHelp),
        MV_HANDLER(hub.city, Click, openCity),
        MV_HANDLER(city.back, Click, backFromCity),
        // Clicking these does nothing.
        {city.overview, Event::Click, "ignoreCityOverviewClick", nothing},
        {travel.timeRemaining, Event::Click, "ignoreTimeRemainingClick", nothing},
        {menu.background, Event::Click, "clickBackground", nothing},
        {hub.heroSummary, Event::Click, "clickHeroSummary", nothing},
        {battle.log, Event::Click, "clickBattleLog", nothing},
    };
    return kTable;
}

}  // namespace mv
