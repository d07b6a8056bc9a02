// No dead ends: the duel's preparation screen leads back to the main menu,
// and Escape leaves every screen as its own way back does, or says what runs
// where a screen has none while something runs.
#include <set>

#include "core/binder.h"
#include "core/escape.h"
#include "ground/saverecords.h"
#include "harness.h"
#include "screens/screens.h"

namespace mv::test {
namespace {

// The controls of the duel's preparation screen. All of them appear after the hotseat button and
// all must be gone once the screen is left.
const char* const kPreparation[] = {combat.duelHowTo, combat.duelRenameHint, combat.duelSecondFileName, combat.startDuel, combat.backFromDuelSetup};
// Main-menu controls whose presence marks being back on the main menu.
const char* const kMainMenu[] = {menu.newGame, menu.loadCharacter, menu.hotseat, menu.version};

// A hero saved in the folder, the program started afresh.
std::string savedHero() {
    // Generating a character writes the hero to kSaveFile in the in-memory folder. Returning that
    // content lets other games start with the file already present.
    TestGame g;
    g.click(menu.newGame);
    g.click(design.generateCharacter);
    return g.files().files[kSaveFile];
}

TEST(HotseatPreparation, BackLeadsToTheMainMenuWithOrWithoutASecondHero) {
    struct Case {
        const char* name;
        bool secondFile;
        bool pressStart;  // "Start Fight!" first; it fails without the second file
    };
    // The cases cover Back with no second hero file, Back after a refused start, and Back with
    // both heroes present.
    const Case cases[] = {{"no second hero", false, false},
                          {"no second hero, start refused", false, true},
                          {"both heroes there", true, false}};
    const std::string hero = savedHero();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        g.files().files[kSaveFile] = hero;
        // "Figure2.char" is the second hero's file. The "no second hero" cases leave it out so
        // that Start Fight! is refused.
        if (c.secondFile) g.files().files["Figure2.char"] = hero;
        g.click(menu.hotseat);
        for (auto* n : kPreparation) EXPECT_TRUE(g.shown(n)) << n;
        if (c.pressStart) {
            g.click(combat.startDuel);
            // The refusal shows a message box but stays on the preparation screen, so its Back is
            // still offered.
            EXPECT_FALSE(g.messages().empty());
            EXPECT_TRUE(g.shown(combat.backFromDuelSetup));
        }
        g.click(combat.backFromDuelSetup);
        for (auto* n : kPreparation) EXPECT_FALSE(g.shown(n)) << n;
        for (auto* n : kMainMenu) EXPECT_TRUE(g.shown(n)) << n;
        // And the way in works again.
        g.click(menu.hotseat);
        EXPECT_TRUE(g.shown(combat.startDuel));
    }
}

TEST(HotseatPreparation, AHeroReadForADuelThatNeverBeganLeavesNoFullBeltToANewGame) {
    TestGame maker;
    maker.click(menu.newGame);
    maker.click(design.generateCharacter);
    State full = maker.state();
    // All ten belt slots are filled on a copy of a freshly generated hero's state, which is then
    // saved as the only hero file.
    for (int i = 1; i <= 10; ++i) full.hero.belt.potion[i] = "Potion " + std::to_string(i);
    full.hero.belt.nextSlot = 11;  // a full belt
    TestGame g;
    g.files().files[kSaveFile] = encodeSave(full);
    g.click(menu.hotseat);
    g.click(combat.startDuel);  // reads the hero, then misses the second one
    // This proves the full belt really reached the game state, so the checks below test that the
    // design screen resets it rather than that it was never loaded.
    ASSERT_EQ(g.state().hero.belt.nextSlot, 11);
    g.click(combat.backFromDuelSetup);
    g.click(menu.newGame);  // the design screen empties the belt
    // A new game must not inherit the leftover belt: slot 1 holds kEmptySlot and the next free
    // slot is back at 1.
    EXPECT_EQ(g.state().hero.belt.potion[1], kEmptySlot);
    EXPECT_EQ(g.state().hero.belt.nextSlot, 1);
}

TEST(HotseatPreparation, BackGoesWithThePreparationOnceTheFightStarts) {
    TestGame g;
    const std::string hero = savedHero();
    g.files().files[kSaveFile] = hero;
    g.files().files["Figure2.char"] = hero;
    g.click(menu.hotseat);
    g.click(combat.startDuel);
    ASSERT_TRUE(g.shown(combat.ready));  // "Ready?"
    // Once the fight has started, the preparation's Back is hidden together with the rest of that
    // screen.
    EXPECT_FALSE(g.shown(combat.backFromDuelSetup));
}

TEST(HotseatPreparation, BackCoversNoOtherControlOfTheScreen) {
    const Window ui(allScreens());
    const auto& back = *ui.control(combat.backFromDuelSetup).spec;
    for (const char* other : {combat.duelHowTo, combat.duelRenameHint, combat.duelSecondFileName, combat.startDuel, always.mute}) {
        SCOPED_TRACE(other);
        const auto& o = *ui.control(other).spec;
        // A control without its own size gets an estimated box of 8 pixels per caption character
        // and 22 pixels high, so a 12-character caption such as "Start Fight!" counts as 96 wide.
        // Back's own width and height are used as given.
        const int ow = o.width > 0 ? o.width : 8 * static_cast<int>(std::string(o.caption).size());
        const int oh = o.height > 0 ? o.height : 22;
        // Two boxes are apart when one lies wholly left of, right of, above or below the other.
        // Touching edges count as apart.
        const bool apart = back.left + back.width <= o.left || o.left + ow <= back.left ||
                           back.top + back.height <= o.top || o.top + oh <= back.top;
        EXPECT_TRUE(apart);
    }
}

// ---- Escape ----

bool meansBack(const std::string& caption) {
    // A button counts as a way back only when its caption equals one of these strings exactly,
    // with case and spacing matching.
    static const std::set<std::string> kCaptions = {"Back",  "Leave",  "Return", "Return Home",
                                                    "Menue", "Menu", "Back to the city", "Back to Character Design"};
    return kCaptions.count(caption) != 0;
}

TEST(Escape, KnowsEveryButtonThatLeadsBackAndNoOther) {
    const Window ui(allScreens());
    std::set<std::string> listed;
    // Each name Escape may use must exist on some screen, be a button, carry a back caption and be
    // listed only once.
    for (const char* n : waysBack()) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(ui.has(n));
        EXPECT_EQ(ui.control(n).spec->kind, Kind::Button);
        EXPECT_TRUE(meansBack(ui.control(n).spec->caption)) << ui.control(n).spec->caption;
        EXPECT_TRUE(listed.insert(n).second) << "listed twice";
    }
    // The reverse check: any button on any screen whose caption means back must be in Escape's
    // list, so a new back button left out of that list fails here.
    for (ControlId i = 0; i < ui.count(); ++i) {
        const auto& spec = *ui.control(i).spec;
        if (spec.kind == Kind::Button && meansBack(spec.caption)) {
            EXPECT_TRUE(listed.count(spec.name)) << spec.name << " \"" << spec.caption << "\" is not a way back for Escape";
        }
    }
}

// Every control shown, by name.
std::vector<std::string> shownNow(TestGame& g) {
    std::vector<std::string> names;
    // Timers are left out, so switching a timer on or off does not count as a change of screen.
    // Names come in control-id order, so two results are equal only when the same controls are
    // shown.
    for (ControlId i = 0; i < g.ui().count(); ++i)
        if (g.ui().control(i).spec->kind != Kind::Timer && g.ui().shown(i)) names.emplace_back(g.ui().control(i).spec->name);
    return names;
}

TEST(Escape, OnTheMainMenuDoesNothingAndTheDesignScreenLeadsBackToIt) {
    TestGame g;
    // Escape on the main menu must change neither the shown controls nor the saved state. On the
    // design screen it must return to exactly the menu's controls, leave the state as it was after
    // New Game, and open no message box.
    std::string before = encodeSave(g.state());
    const auto menuShown = shownNow(g);
    g.escape();
    EXPECT_EQ(shownNow(g), menuShown);
    EXPECT_EQ(encodeSave(g.state()), before);
    g.click(menu.newGame);
    before = encodeSave(g.state());
    g.escape();
    EXPECT_EQ(shownNow(g), menuShown);
    EXPECT_EQ(encodeSave(g.state()), before);
    EXPECT_TRUE(g.messages().empty());
}

// A hero at a city where every facility stands.
void atAFullCity(TestGame& g) {
    g.putHero();
    State& s = g.state();
    s.city = 1;
    g.game().map = everyFacilityEverywhere();
    s.hero.level = 5;
    // The hub is shown only after the city, map and level are set, so it is built for them.
    showHub(g.game());
}

TEST(Escape, LeavesEachScreenJustAsItsOwnWayBackDoes) {
    struct Case {
        const char* name;
        std::vector<const char*> way;  // clicks from the hub of a full city
        const char* back;              // the screen's own way back
    };
    // Every facility from its hub button, and the base's two screens.
    std::vector<Case> cases;
    // Each facility gives one case, reached from its hub button and left by the facility's own way
    // back. Mercenaries and diplomacy need two clicks through the base.
    for (const Facility& f : facilities()) cases.push_back({f.name, {f.hubButton.name}, f.wayBack});
    cases.push_back({"mercenaries", {hub.base, base.openMercenaries}, mercenaries.back});
    cases.push_back({"diplomacy", {hub.base, base.openDiplomacy}, diplomacy.back});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The two games are driven identically, so pressing the way back can be compared with
        // Escape by shown controls, saved state and messages.
        TestGame pressed, escaped;
        for (TestGame* g : {&pressed, &escaped}) {
            atAFullCity(*g);
            for (const char* n : c.way) g->click(n);
            ASSERT_TRUE(g->shown(c.back));
        }
        pressed.click(c.back);
        escaped.escape();
        // Without this check, a way back that did nothing would still match an Escape that did
        // nothing.
        EXPECT_FALSE(escaped.shown(c.back));
        EXPECT_EQ(shownNow(escaped), shownNow(pressed));
        EXPECT_EQ(encodeSave(escaped.state()), encodeSave(pressed.state()));
        EXPECT_EQ(escaped.messages(), pressed.messages());
    }
}

TEST(Escape, LeavesTheStoryAndTheDuelsPreparation) {
    TestGame g;
    g.click(menu.newGame);
    g.type(design.firstName, "Mara");
    g.click(design.generateCharacter);
    ASSERT_TRUE(g.shown(story.backToDesign));
    g.escape();
    EXPECT_TRUE(g.shown(design.generateCharacter));  // back on the design screen
    EXPECT_FALSE(g.shown(story.enterWorld));
    // Going back from the story keeps the design screen's fields, here the first name typed before
    // generating.
    EXPECT_EQ(g.ui().text(design.firstName), "Mara");

    TestGame duel;
    duel.click(menu.hotseat);
    // On the preparation screen Escape must act as its Back button does and land on the main menu.
    duel.escape();
    for (auto* n : kPreparation) EXPECT_FALSE(duel.shown(n)) << n;
    for (auto* n : kMainMenu) EXPECT_TRUE(duel.shown(n)) << n;
}

TEST(Escape, AChoiceOverAScreenIsAnsweredBeforeTheScreenIsLeft) {
    TestGame g;
    atAFullCity(g);
    g.click(hub.base);
    g.click(base.openMercenaries);  // the mercenaries, over the base
    // Each Escape leaves only the topmost screen, in turn mercenaries to base, base to hub, and
    // hub to the main menu, without any message box.
    g.escape();
    EXPECT_TRUE(g.shown(base.back));  // the base again
    g.escape();
    EXPECT_TRUE(g.shown(hub.travel));  // the hub
    g.escape();                         // the hub's way back: the main menu
    EXPECT_FALSE(g.shown(hub.travel));
    EXPECT_TRUE(g.shown(menu.loadCharacter));
    EXPECT_TRUE(g.messages().empty());
}

TEST(Escape, AnswersTheBagFullChoiceBeforeItEndsTheWalkBeneathIt) {
    TestGame pressed, escaped;
    for (TestGame* g : {&pressed, &escaped}) {
        g->putHero();
        State& s = g->state();
        s.city = 1;
        s.hero.curiosity = 400;  // a find every second
        for (int i = 1; i <= 8; ++i) s.hero.bag.item[i] = "Stone " + std::to_string(i);
        // With these eight stones a find raises the leave-item choice instead of storing the item.
        s.hero.bag.nextSlot = 9;  // the bag is full
        showHub(g->game());
        g->click(hub.travel);
        g->type(travel.minutes, "30");
        g->click(travel.startWalk);
        // runUntil advances the simulated clock for up to ten seconds until the choice is shown;
        // failing means no find happened.
        ASSERT_TRUE(g->runUntil(std::chrono::seconds(10), [g] { return g->shown(travel.leaveFoundItem); }));
        ASSERT_TRUE(g->shown(travel.back));  // the walk's own "Back" beneath the choice
    }
    pressed.click(travel.leaveFoundItem);
    // Escape answers the choice as its leave button does and must not end the walk beneath it. The
    // journey timer stays on, and controls and state match the pressed game.
    escaped.escape();
    EXPECT_FALSE(escaped.shown(travel.leaveFoundItem));
    EXPECT_TRUE(escaped.shown(travel.back));
    EXPECT_TRUE(escaped.ui().timerEnabled(timers.journey));  // still walking
    EXPECT_EQ(shownNow(escaped), shownNow(pressed));
    EXPECT_EQ(encodeSave(escaped.state()), encodeSave(pressed.state()));
}

TEST(Escape, WhereNothingLeadsOutWhileSomethingRunsItSaysWhatAndWhenItEnds) {
    struct Case {
        const char* name;
        std::function<void(TestGame&)> start;
        std::chrono::seconds wait;
        const char* said;  // "" for the journey: its words name the city
    };
    const Case cases[] = {
        {"a journey",
         [](TestGame& g) {
             g.click(hub.travel);
             g.click(travel.city2);  // the second city
         },
         std::chrono::seconds(55), ""},
        {"training",
         [](TestGame& g) {
             g.click(hub.training);
             g.click(training.trainStrength);  // strength
         },
         std::chrono::seconds(61), "You are training: "},
        {"a quest",
         [](TestGame& g) {
             g.rng().script(threeGhoulFights());
             g.click(hub.quests);
             g.click(quests.doQuest1);
         },
         std::chrono::seconds(5), "Your quest is under way: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        atAFullCity(g);
        c.start(g);
        g.advance(c.wait);
        const auto shownBefore = shownNow(g);
        const std::string before = encodeSave(g.state());
        // Where no way back is shown while something runs, Escape must open exactly one message
        // box and change nothing shown or saved.
        const size_t boxes = g.messages().size();
        g.escape();
        ASSERT_EQ(g.messages().size(), boxes + 1);
        // The time left is the one the countdown panel shows, its seconds
        // in two digits.
        const std::string panel = g.caption(travel.timeRemaining);
        // The time left is read back from the panel. The minutes lie between the last blank before
        // the last colon and that colon, the seconds follow the colon and are padded to two
        // digits, so a panel ending " 3:5" gives "3:05 left.".
        const auto colon = panel.rfind(':'), blank = panel.rfind(' ', colon);
        ASSERT_NE(colon, std::string::npos) << panel;
        std::string seconds = panel.substr(colon + 1);
        if (seconds.size() < 2) seconds = "0" + seconds;
        const std::string left = panel.substr(blank + 1, colon - blank - 1) + ":" + seconds + " left.";
        // The journey's text names its destination, so its expected words are built from the map's
        // name for city 2.
        const std::string said = *c.said ? c.said : "You are on your way to " + g.game().map.name(2) + ": ";
        EXPECT_EQ(g.messages().back(), said + left);
        EXPECT_EQ(shownNow(g), shownBefore);
        EXPECT_EQ(encodeSave(g.state()), before);
    }
}

TEST(Escape, WhereTheWayBackWaitsForAStopItSaysWhichButtonComesFirst) {
    struct Case {
        const char* name;
        std::function<void(TestGame&)> start;
        const char* said;
    };
    const std::string hero = savedHero();
    const Case cases[] = {
        {"digging in the mine",
         [](TestGame& g) {
             atAFullCity(g);
             g.click(hub.mine);
             g.click(mine.startDigging);
         },
         "You are digging: press \"Stop digging\" first, then \"Back\"."},
        {"collecting herbs",
         [](TestGame& g) {
             atAFullCity(g);
             g.click(hub.collectHerbs);
             g.click(herbs.startCollecting);
         },
         "You are collecting herbs: press \"Stop Collecting\" first, then \"Back\"."},
        {"a duel before \"Ready?\"",
         [&hero](TestGame& g) {
             g.files().files[kSaveFile] = hero;
             g.files().files["Figure2.char"] = hero;
             g.click(menu.hotseat);
             g.click(combat.startDuel);
         },
         "The duel is about to begin: press \"Ready?\" when both of you are ready."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        c.start(g);
        // These cases need a screen with no way back shown. If one were shown, Escape would simply
        // use it instead of explaining.
        ASSERT_EQ(wayBackShown(g.ui()), nullptr) << "the screen has a way back of its own here";
        const auto shownBefore = shownNow(g);
        const std::string before = encodeSave(g.state());
        const size_t boxes = g.messages().size();
        g.escape();
        ASSERT_EQ(g.messages().size(), boxes + 1);
        // The message names the button to press first; the checks below confirm that nothing shown
        // or saved changes.
        EXPECT_EQ(g.messages().back(), c.said);
        EXPECT_EQ(shownNow(g), shownBefore);
        EXPECT_EQ(encodeSave(g.state()), before);
    }
}

}  // namespace
}  // namespace mv::test
