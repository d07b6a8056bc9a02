// No hero is lost by one click: the questions before a new hero replaces the
// saved one, before a weaker weapon replaces the one in hand and before the
// window closes with progress not saved; and the backups every save keeps.
#include <algorithm>

#include "core/savefile.h"
#include "harness.h"

namespace mv::test {
namespace {

constexpr const char* kReplace = "Replace the hero saved in your folder?";

// A hero generated from the design screen, saved, in the world at a city.
void generated(TestGame& g, const char* first = "Ann") {
    g.click(menu.newGame);
    g.type(design.firstName, first);
    g.completeDesign();
    g.click(design.generateCharacter);
    g.click(story.enterWorld);
    g.state().city = 4;
    showHub(g.game());
    g.click(always.save);  // saved where he stands
}

std::string saved(TestGame& g) {
    auto it = g.files().files.find(kSaveFile);
    return it == g.files().files.end() ? std::string{} : it->second;
}

std::vector<std::string> backupNames(TestGame& g) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : g.files().files)
        if (name.rfind("backups/", 0) == 0) names.push_back(name);
    return names;
}

TEST(GenerateCharacter, AsksNothingWhenTheFolderHoldsNoHero) {
    TestGame g;
    g.click(menu.newGame);
    g.completeDesign();
    g.click(design.generateCharacter);
    EXPECT_TRUE(g.questions().empty());
    EXPECT_FALSE(saved(g).empty());
    EXPECT_TRUE(g.shown(story.enterWorld));
    EXPECT_TRUE(backupNames(g).empty());  // nothing was replaced
}

TEST(GenerateCharacter, ReplacesTheSavedHeroOnlyWhenThePlayerSaysYes) {
    struct Case {
        const char* name;
        const char* answer;
        bool replaced;
    };
    const Case cases[] = {{"yes", "Yes", true}, {"no", "No", false}, {"escape", "Escape", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        g.files().files[kSaveFile] = "the hero of an earlier game";
        g.click(menu.newGame);
        g.type(design.firstName, "Mara");
        g.click(design.strengthPlus);  // one point on strength
        g.completeDesign();
        const int32_t gameId = g.state().gameId;
        g.answer({c.answer});
        g.click(design.generateCharacter);
        ASSERT_EQ(g.questions().size(), 1u);
        EXPECT_EQ(g.questions()[0].text, kReplace);
        EXPECT_EQ(g.questions()[0].answers, (std::vector<std::string>{"Yes", "No"}));
        if (c.replaced) {
            EXPECT_NE(saved(g), "the hero of an earlier game");
            EXPECT_EQ(g.state().hero.firstName.str(), "Mara");
            EXPECT_TRUE(g.shown(story.enterWorld));
            // The replaced hero is kept among the backups.
            EXPECT_EQ(g.files().files["backups/Figure1.char.1"], "the hero of an earlier game");
        } else {
            EXPECT_EQ(saved(g), "the hero of an earlier game");
            EXPECT_EQ(g.state().gameId, gameId);
            EXPECT_NE(g.state().hero.firstName.str(), "Mara");
            // Still on the design screen, with everything typed and given.
            EXPECT_TRUE(g.shown(design.generateCharacter));
            EXPECT_FALSE(g.shown(story.enterWorld));
            EXPECT_EQ(g.ui().text(design.firstName), "Mara");
            EXPECT_EQ(g.caption(design.strength), "1");
            EXPECT_EQ(g.caption(design.endurance), "99");
            EXPECT_EQ(g.caption(design.pointsLeft), "0");
            EXPECT_FALSE(g.ui().timerEnabled(timers.levelWatch));
        }
    }
}

// ---- Backups ----

TEST(Backups, EverySaveKeepsTheFileItReplacesTheLastFiveNewestFirst) {
    TestGame g;
    generated(g);
    std::vector<std::string> versions{saved(g)};  // every file written, oldest first
    for (int k = 1; k <= 7; ++k) {
        g.state().gold = 100 * k;
        g.click(always.save);
        versions.push_back(saved(g));
    }
    ASSERT_EQ(g.messages().back(), "Saved!");
    EXPECT_EQ(backupNames(g), (std::vector<std::string>{"backups/Figure1.char.1", "backups/Figure1.char.2",
                                                        "backups/Figure1.char.3", "backups/Figure1.char.4",
                                                        "backups/Figure1.char.5"}));
    // The file now is the last written; backup n is the one before it by n.
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(g.files().files[backupName(n)], versions[versions.size() - 1 - static_cast<size_t>(n)]);
    }
}

TEST(Backups, AFullDiskDropsTheOldestBackupAndNeverStopsTheSave) {
    struct Case {
        const char* name;
        int failures;  // writes of the newest backup that fail in a row
        bool newestKept;
    };
    const Case cases[] = {{"room after dropping the oldest", 1, true}, {"no room even then", 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        generated(g);
        std::vector<std::string> versions{saved(g)};
        for (int k = 1; k <= 6; ++k) {
            g.state().gold = k;
            g.click(always.save);
            versions.push_back(saved(g));
        }
        int failing = c.failures;
        g.files().writeFault = [&failing](const std::string& name) -> std::string {
            if (name == "backups/Figure1.char.1" && failing > 0) {
                --failing;
                return "No space left on device";
            }
            return {};
        };
        g.state().gold = 777;
        g.click(always.save);
        EXPECT_EQ(g.messages().back(), "Saved!");
        State back = g.state();
        ASSERT_EQ(decodeSave(saved(g), back), "");
        EXPECT_EQ(back.gold, 777);
        // The older backups moved on by one; the oldest of them went first.
        for (int n = 2; n <= 4; ++n) EXPECT_EQ(g.files().files[backupName(n)], versions[versions.size() - static_cast<size_t>(n)]) << n;
        EXPECT_EQ(g.files().files.count(backupName(5)), 0u);
        EXPECT_EQ(g.files().files.count(backupName(1)), c.newestKept ? 1u : 0u);
        if (c.newestKept) {
            EXPECT_EQ(g.files().files[backupName(1)], versions.back());
        }
    }
}

TEST(Backups, AFolderThatCannotBeMadeLeavesTheSaveAsItWas) {
    TestGame g;
    generated(g);
    g.files().folders.clear();
    g.files().others.insert("backups");  // a pipe or a file stands where the folder would be
    const auto before = backupNames(g);
    g.state().gold = 12;
    g.click(always.save);
    EXPECT_EQ(g.messages().back(), "Saved!");
    State back = g.state();
    ASSERT_EQ(decodeSave(saved(g), back), "");
    EXPECT_EQ(back.gold, 12);
    EXPECT_EQ(backupNames(g), before);
}

// ---- Closing the window ----

TEST(Closing, WithoutAHeroOrRightAfterASaveOrLoadTheWindowClosesAtOnce) {
    TestGame g;
    EXPECT_TRUE(g.close());  // the main menu
    g.click(menu.newGame);
    g.click(design.styleSword);     // a style chosen: still no hero
    EXPECT_TRUE(g.close());
    g.completeDesign();
    g.click(design.generateCharacter);
    EXPECT_TRUE(g.close());  // generated and saved at once
    const std::string generatedFile = saved(g);
    g.click(story.enterWorld);
    EXPECT_TRUE(g.close());  // the hub works out his hitpoints anew: no progress
    g.state().gold = 40;
    g.click(always.save);
    EXPECT_TRUE(g.close());  // just saved

    TestGame later;
    later.files().files[kSaveFile] = generatedFile;
    later.click(menu.loadCharacter);
    EXPECT_TRUE(later.close());  // just loaded
    EXPECT_TRUE(later.questions().empty());
    EXPECT_TRUE(g.questions().empty());
}

TEST(Closing, TheClocksThatRunByThemselvesAreNoProgress) {
    TestGame g;
    generated(g);
    // Tax clock, hostility, the castles' folk, the healers and the mining
    // tools' wear all run for half an hour.
    g.state().mine.shovels = 2;
    g.state().mine.shovelSeconds = 30;
    g.click(always.save);
    g.advance(std::chrono::minutes(31));
    ASSERT_LT(g.state().mine.shovels, 2);  // the shovel wore out meanwhile
    EXPECT_TRUE(g.close());
    EXPECT_TRUE(g.questions().empty());
}

TEST(Closing, ProgressNotSavedAsksSaveDontSaveOrCancel) {
    struct Case {
        const char* name;
        const char* answer;
        bool fullDisk;
        bool closes;
        bool savedGold;
        bool noSaveHere = false;  // the game offers no "Save" now (the dungeon, a battle)
    };
    const Case cases[] = {
        {"save", "Save", false, true, true},
        {"don't save", "Don't save", false, true, false},
        {"cancel", "Cancel", false, false, false},
        {"escape", "Escape", false, false, false},
        {"save on a full disk", "Save", true, false, false},
        {"save where the game saves nothing", "Save", false, false, false, true},
        {"don't save where the game saves nothing", "Don't save", false, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        generated(g);
        g.state().gold = 250;  // earned since the save
        if (c.fullDisk) g.files().failWrites = "No space left on device";
        if (c.noSaveHere) g.ui().hide(always.save);
        g.answer({c.answer});
        EXPECT_EQ(g.close(), c.closes);
        ASSERT_EQ(g.questions().size(), 1u);
        EXPECT_EQ(g.questions()[0].text, "Save before you go?");
        EXPECT_EQ(g.questions()[0].answers, (std::vector<std::string>{"Save", "Don't save", "Cancel"}));
        State back = g.state();
        ASSERT_EQ(decodeSave(saved(g), back), "");
        EXPECT_EQ(back.gold, c.savedGold ? 250 : 0);
        if (c.fullDisk) {
            ASSERT_FALSE(g.messages().empty());
            EXPECT_NE(g.messages().back().find("could not be saved"), std::string::npos) << g.messages().back();
        }
        if (c.noSaveHere && !c.closes) {
            ASSERT_FALSE(g.messages().empty());
            EXPECT_NE(g.messages().back().find("cannot be saved here"), std::string::npos) << g.messages().back();
        }
    }
}

TEST(Closing, WhatThePlayerDidOrEarnedCountsAsProgress) {
    struct Case {
        const char* name;
        std::function<void(State&)> change;
    };
    const Case cases[] = {
        {"gold", [](State& s) { s.gold += 1; }},
        {"jewels", [](State& s) { s.jewels += 1; }},
        {"experience", [](State& s) { s.hero.exp += 1; }},
        {"a level", [](State& s) { s.hero.level += 1; }},
        {"a skill", [](State& s) { s.hero.skills.name[2] = "Fireball"; }},
        {"the bag", [](State& s) { s.hero.bag.item[1] = "Sword of Light"; }},
        {"ore", [](State& s) { s.mine.ironOre += 1; }},
        {"units", [](State& s) { s.hero.army[2].count += 1; }},
        {"the city", [](State& s) { s.city = 5; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        generated(g);
        c.change(g.state());
        g.answer({"Cancel"});
        EXPECT_FALSE(g.close());
        EXPECT_EQ(g.questions().size(), 1u);
    }
}

// ---- The forge ----

TEST(ForgeCreate, AWeakerWeaponIsMadeOnlyWhenThePlayerSaysYes) {
    struct Case {
        const char* name;
        int32_t iron;     // laid aside
        int32_t current;  // the damage of the weapon in hand
        const char* answer;  // nullptr: no question is asked
        bool made;
    };
    const Case cases[] = {
        {"weaker, yes", 2, 850, "Yes", true},
        {"weaker, no", 2, 850, "No", false},
        {"weaker, escape", 2, 850, "Escape", false},
        {"nothing laid aside, no", 0, 850, "No", false},
        {"as strong", 2, 100, nullptr, true},
        {"stronger", 2, 99, nullptr, true},
        {"too strong for the level", 30, 850, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        g.putHero();
        State& s = g.state();
        s.hero.level = 20;
        s.hero.weapon = "Old Faithful";
        s.hero.weaponDamage = c.current;
        s.hero.iron = 30;
        s.city = 4;
        showHub(g.game());
        g.click(hub.forge);
        g.type(forge.ironAmount, std::to_string(c.iron));
        if (c.iron > 0) g.click(forge.layAsideIron);
        g.type(forge.newWeaponName, "Oops");
        if (c.answer) g.answer({c.answer});
        g.click(forge.create);
        if (c.answer) {
            ASSERT_EQ(g.questions().size(), 1u);
            EXPECT_EQ(g.questions()[0].answers, (std::vector<std::string>{"Yes", "No"}));
            const std::string& q = g.questions()[0].text;
            EXPECT_NE(q.find("\"Oops\" (damage " + std::to_string(c.iron * 50) + ")"), std::string::npos) << q;
            EXPECT_NE(q.find("\"Old Faithful\" (damage " + std::to_string(c.current) + ")"), std::string::npos) << q;
        } else {
            EXPECT_TRUE(g.questions().empty());
        }
        EXPECT_EQ(s.hero.weapon.str(), c.made ? "Oops" : "Old Faithful");
        EXPECT_EQ(s.hero.weaponDamage, c.made ? c.iron * 50 : c.current);
        // Declined, the minerals stay laid aside for another try.
        EXPECT_EQ(s.forge.ironAdded, c.made ? 0 : c.iron);
        EXPECT_EQ(s.hero.iron, 30 - c.iron);
    }
}

}  // namespace
}  // namespace mv::test
