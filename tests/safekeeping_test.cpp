// No hero is lost by one click: the questions before a new hero replaces the
// saved one, before a weaker weapon replaces the one in hand and before the
// window closes with progress not saved; and the backups every save keeps.
#include <algorithm>
#include <map>

#include "core/savefile.h"
#include "harness.h"

namespace mv::test {
namespace {

// The exact wording of the question asked before a generated hero overwrites an existing save. The
// GenerateCharacter tests compare the question text against it word for word.
constexpr const char* kReplace = "Replace the hero saved in your folder?";

// A hero generated from the design screen, saved, in the world at a city.
void generated(TestGame& g, const char* first = "Ann") {
    g.click(menu.newGame);
    g.type(design.firstName, first);
    g.completeDesign();
    g.click(design.generateCharacter);
    g.click(story.enterWorld);
    // The city is set directly and the hub is redrawn for it, with no travel. The save that
    // follows therefore records city 4, and the game starts out with nothing unsaved.
    g.state().city = 4;
    showHub(g.game());
    g.click(always.save);  // saved where he stands
}

// An empty string stands for "no save file". No test writes an empty save, so the two cannot be
// confused.
std::string saved(TestGame& g) {
    auto it = g.files().files.find(kSaveFile);
    return it == g.files().files.end() ? std::string{} : it->second;
}

// The numbered backups, "backups/Figure1.char.1" ...
std::vector<std::string> backupNames(TestGame& g) {
    // A backup name is this prefix followed by one or two digits and nothing else. A day backup's
    // ten-character suffix fails the length test, so it is never counted here.
    const std::string prefix = "backups/Figure1.char.";
    std::vector<std::string> names;
    // Names come out in the order the file store yields them. The tests compare this whole list,
    // so they depend on that order.
    for (const auto& [name, bytes] : g.files().files)
        if (name.rfind(prefix, 0) == 0 && name.size() <= prefix.size() + 2 &&
            name.find_first_not_of("0123456789", prefix.size()) == std::string::npos)
            names.push_back(name);
    return names;
}

// The backups of the days, "backups/Figure1.char.2026-12-13" ..., oldest first.
std::vector<std::string> dayBackups(TestGame& g) {
    // Only the suffix length is checked: exactly ten characters, the length of a year-month-day
    // date. The characters themselves are not checked.
    std::vector<std::string> names;
    for (const auto& [name, bytes] : g.files().files)
        if (name.rfind("backups/Figure1.char.", 0) == 0 && name.size() == std::string("backups/Figure1.char.").size() + 10)
            names.push_back(name);
    return names;
}

// Whatever lies in the backups folder, by name.
std::map<std::string, std::string> backupFolder(TestGame& g) {
    // The folder is copied with its bytes. Comparing two snapshots then catches any rename,
    // overwrite, removal or new file, not just changes to the numbered backups.
    std::map<std::string, std::string> all;
    for (const auto& [name, bytes] : g.files().files)
        if (name.rfind("backups/", 0) == 0) all[name] = bytes;
    return all;
}

// This is a fragment of the warning, not the whole message. `told` matches it anywhere inside a
// message.
constexpr const char* kBackupsFailed = "the backups of your earlier saves could not be written";

// Counts the messages that contain `part`. This lets a test check that a warning repeated across
// several saves was shown exactly once.
size_t told(TestGame& g, const std::string& part) {
    return static_cast<size_t>(std::count_if(g.messages().begin(), g.messages().end(),
                                             [&](const std::string& m) { return m.find(part) != std::string::npos; }));
}

// With no earlier save there is nothing to lose. Generating writes the file at once and asks
// nothing, and there is no old file to move into the backups.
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

// Each answer runs in a fresh game whose folder already holds a save with known bytes. "Escape"
// must count the same as "No".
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
        // The game id is taken before generating. On the declined paths this shows the game's
        // identity was left untouched, not just its file.
        const int32_t gameId = g.state().gameId;
        // The answer is queued before the click that raises the question. The harness gives it to
        // the question and records the question for the asserts below.
        g.answer({c.answer});
        g.click(design.generateCharacter);
        // Every case gets exactly one question. The answer decides only what happens next, not
        // whether the question is asked.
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
            // Declining leaves the save file and the game id as they were. The hero in memory is
            // not the newly designed one.
            EXPECT_EQ(saved(g), "the hero of an earlier game");
            EXPECT_EQ(g.state().gameId, gameId);
            EXPECT_NE(g.state().hero.firstName.str(), "Mara");
            // Still on the design screen, with everything typed and given.
            EXPECT_TRUE(g.shown(design.generateCharacter));
            EXPECT_FALSE(g.shown(story.enterWorld));
            // The design screen keeps what was typed and how the points were spread, so the player
            // can generate again at once. Here that is one point on strength and none left.
            EXPECT_EQ(g.ui().text(design.firstName), "Mara");
            EXPECT_EQ(g.caption(design.strength), "1");
            EXPECT_EQ(g.caption(design.endurance), "99");
            EXPECT_EQ(g.caption(design.pointsLeft), "0");
            // The level timer stays off, because the hero never entered play on this path.
            EXPECT_FALSE(g.ui().timerEnabled(timers.levelWatch));
        }
    }
}

// ---- Backups ----

TEST(Backups, EverySaveKeepsTheFileItReplacesTheLastFiveNewestFirst) {
    // Each of the seven saves after the generated one carries different gold. Every save therefore
    // differs from the one it replaces and counts as a new backup.
    TestGame g;
    generated(g);
    std::vector<std::string> versions{saved(g)};  // every file written, oldest first
    for (int k = 1; k <= 7; ++k) {
        g.state().gold = 100 * k;
        g.click(always.save);
        versions.push_back(saved(g));
    }
    // Only five numbered backups remain after seven replacements. The two oldest replaced files
    // are gone.
    ASSERT_EQ(g.messages().back(), "Saved!");
    EXPECT_EQ(backupNames(g), (std::vector<std::string>{"backups/Figure1.char.1", "backups/Figure1.char.2",
                                                        "backups/Figure1.char.3", "backups/Figure1.char.4",
                                                        "backups/Figure1.char.5"}));
    // The file now is the last written; backup n is the one before it by n.
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        // `versions` holds eight files, indexes 0 to 7. Backup 1 is versions[6], the one before
        // the current file, and backup 5 is versions[2]. Versions 0 and 1 were dropped.
        EXPECT_EQ(g.files().files[backupName(n)], versions[versions.size() - 1 - static_cast<size_t>(n)]);
    }
}

// A hero generated and saved six times more, each time with other gold:
// five numbered backups, all different.
std::vector<std::string> fiveBackups(TestGame& g) {
    // The gold runs from 1 to 6, so each save differs from the last. Six saves replace six files,
    // and only the newest five of them stay. All seven written files are returned, oldest first.
    generated(g);
    std::vector<std::string> versions{saved(g)};
    for (int k = 1; k <= 6; ++k) {
        g.state().gold = k;
        g.click(always.save);
        versions.push_back(saved(g));
    }
    return versions;
}

TEST(Backups, ASaveThatFailsMovesNoBackup) {
    TestGame g;
    fiveBackups(g);
    const auto before = backupFolder(g);
    const std::string last = saved(g);
    // Only the main save file's write fails here. Backup writes would still work, so an unchanged
    // folder shows the backups are not moved when the main write fails.
    g.files().failWritesOf[kSaveFile] = "No space left on device";
    for (int k = 1; k <= 5; ++k) {
        g.state().gold = 1000 + k;
        g.click(always.save);
        // Every failed save gives its own message, unlike the backup warning tested next, which is
        // given once.
        EXPECT_NE(g.messages().back().find("could not be saved"), std::string::npos) << g.messages().back();
    }
    EXPECT_EQ(backupFolder(g), before);
    EXPECT_EQ(saved(g), last);
}

TEST(Backups, ABackupThatCannotBeWrittenCostsNoBackupAndIsToldOnce) {
    TestGame g;
    const auto versions = fiveBackups(g);
    const auto before = backupFolder(g);
    // An empty string means the write succeeds. Only names under `backups/` fail, so the main save
    // goes through.
    g.files().writeFault = [](const std::string& name) -> std::string {
        return name.rfind("backups/", 0) == 0 ? "No space left on device" : "";
    };
    for (int k = 1; k <= 3; ++k) {
        g.state().gold = 500 + k;
        g.click(always.save);
        // A failed backup does not fail the save. The player is told "Saved!" and the file decodes
        // to the new gold.
        EXPECT_EQ(g.messages().back(), "Saved!");
        State back = g.state();
        ASSERT_EQ(decodeSave(saved(g), back), "");
        EXPECT_EQ(back.gold, 500 + k);
    }
    // Three saves in a row fail to write a backup, yet the warning appears only once.
    EXPECT_EQ(told(g, kBackupsFailed), 1u);
    // The earlier backups were neither shifted nor overwritten while no new ones could be written.
    EXPECT_EQ(backupFolder(g), before);
    // Once the disk has room the backups go on, and a later failure is told again.
    g.files().writeFault = nullptr;
    const std::string replaced = saved(g);
    g.state().gold = 600;
    g.click(always.save);
    // After recovery, backup 1 is the file this save replaced, which is the last one written while
    // backups failed.
    EXPECT_EQ(g.files().files[backupName(1)], replaced);
    // Backup 2 is versions[5], which was backup 1 before the failures. The three saves made during
    // the fault were not kept and pushed nothing along.
    EXPECT_EQ(g.files().files[backupName(2)], versions[versions.size() - 2]);
    g.files().writeFault = [](const std::string& name) -> std::string {
        return name.rfind("backups/", 0) == 0 ? "No space left on device" : "";
    };
    g.state().gold = 601;
    g.click(always.save);
    // The warning count resets once a backup succeeds. A failure after that is told again, making
    // two in all.
    EXPECT_EQ(told(g, kBackupsFailed), 2u);
}

TEST(Backups, SavesThatChangeNothingKeepTheHeroGenerateReplaced) {
    TestGame g;
    g.files().files[kSaveFile] = "the hero of an earlier game";
    // Both answers are queued for the questions that generating over an existing save raises. The
    // last of them, "Yes", allows the replacement.
    g.answer({"Generate anyway", "Yes"});
    g.click(menu.newGame);
    g.click(design.generateCharacter);
    g.click(story.enterWorld);
    // These saves change nothing in the hero. The file they replace equals the one they write, so
    // none of them adds a backup.
    for (int k = 0; k < 6; ++k) g.click(always.save);
    // Only the replaced earlier hero sits in backup 1. Six identical saves did not push it out.
    EXPECT_EQ(backupNames(g), std::vector<std::string>{backupName(1)});
    EXPECT_EQ(g.files().files[backupName(1)], "the hero of an earlier game");
    // A save that changes something moves the older ones on by one.
    g.state().gold = 5;
    // Gold 5 makes a new file, so the generated hero's file moves to backup 1 and the earlier hero
    // to 2. Gold 0 then differs again and moves them on once more. The third save is unchanged and
    // moves nothing.
    g.click(always.save);
    g.state().gold = 0;
    g.click(always.save);
    g.click(always.save);
    EXPECT_EQ(backupNames(g).size(), 3u);
    // Three backups: the gold-5 file, the generated file and, last, the earlier hero.
    EXPECT_EQ(g.files().files[backupName(3)], "the hero of an earlier game");
}

TEST(Backups, AHeroBroughtBackFromTheBackupsIsNotKeptTwice) {
    TestGame g;
    fiveBackups(g);
    const auto before = backupFolder(g);
    // The player copies backup 1 over his hero, as the README tells, and plays on.
    g.files().files[kSaveFile] = g.files().files[backupName(1)];
    // A second game with the same files and folders stands for the program started again on that
    // folder.
    TestGame h;
    h.files().files = g.files().files;
    h.files().folders = g.files().folders;
    h.click(menu.loadCharacter);
    h.state().gold = 999;
    // This save replaces a file that already sits in backup 1. It is not stored again, so every
    // numbered backup keeps its earlier content.
    h.click(always.save);
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(h.files().files[backupName(n)], before.at(backupName(n)));
    }
}

TEST(Backups, ANameTakenByAFolderIsPassedOverAndFiveAreKept) {
    TestGame g;
    generated(g);
    // An entry that is not a file takes the name of backup 3. The rotation must skip that number
    // without warning and still keep five backups.
    g.files().others.insert(backupName(3));
    std::vector<std::string> versions{saved(g)};
    for (int k = 1; k <= 7; ++k) {
        g.state().gold = k;
        g.click(always.save);
        versions.push_back(saved(g));
    }
    EXPECT_EQ(g.messages().back(), "Saved!");
    EXPECT_EQ(told(g, kBackupsFailed), 0u);
    const int numbers[] = {1, 2, 4, 5, 6};
    for (size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(numbers[k]);
        // `versions` holds eight files. Backups 1, 2, 4, 5 and 6 hold versions[6] down to
        // versions[2], newest first, with no gap in content at the skipped number.
        EXPECT_EQ(g.files().files[backupName(numbers[k])], versions[versions.size() - 2 - k]);
    }
    // Nothing was ever written under the taken name.
    EXPECT_EQ(g.files().files.count(backupName(3)), 0u);
}

TEST(Backups, TheLastSaveOfEachOfTheLastSevenDaysIsKept) {
    TestGame g;
    generated(g);
    std::map<std::string, std::string> lastOfDay;
    // Nine days on which the game saves, not consecutive. The "last seven" are the seven most
    // recent days that saw a save, not seven calendar days back.
    const char* days[] = {"2026-03-01", "2026-03-02", "2026-03-05", "2026-03-09", "2026-04-01",
                          "2026-04-02", "2026-04-03", "2026-05-20", "2026-12-31"};
    int32_t gold = 0;
    for (const char* day : days) {
        g.files().date = day;
        // Eight saves a day push each day's earlier files out of the five numbered backups. Only
        // the day backup keeps a day's last save.
        for (int k = 0; k < 8; ++k) {  // many saves a day: the numbered backups turn over
            g.state().gold = ++gold;
            g.click(always.save);
        }
        lastOfDay[day] = saved(g);
    }
    std::vector<std::string> expected;
    // The first two days fall out, so the expected list is days 2 to 8, in the same order as the
    // array.
    for (size_t k = 2; k < std::size(days); ++k) expected.push_back(dayBackupName(days[k]));
    EXPECT_EQ(dayBackups(g), expected);
    for (size_t k = 2; k < std::size(days); ++k) {
        SCOPED_TRACE(days[k]);
        EXPECT_EQ(g.files().files[dayBackupName(days[k])], lastOfDay[days[k]]);
    }
    // The day backups live beside the five numbered ones and do not take their places.
    EXPECT_EQ(backupNames(g).size(), 5u);
}

TEST(Backups, AFolderThatCannotBeMadeLeavesTheSaveAsItWas) {
    TestGame g;
    generated(g);
    // With no folder known and a non-folder entry named `backups`, the backup folder cannot be
    // created.
    g.files().folders.clear();
    g.files().others.insert("backups");  // a pipe or a file stands where the folder would be
    const auto before = backupNames(g);
    g.state().gold = 12;
    g.click(always.save);
    // Failing to create the folder does not stop the save. The file decodes with gold 12 and the
    // numbered backups stay as they were.
    EXPECT_EQ(g.messages().back(), "Saved!");
    State back = g.state();
    ASSERT_EQ(decodeSave(saved(g), back), "");
    EXPECT_EQ(back.gold, 12);
    EXPECT_EQ(backupNames(g), before);
}

// ---- Closing the window ----

TEST(Closing, WithoutAHeroOrRightAfterASaveOrLoadTheWindowClosesAtOnce) {
    TestGame g;
    // `close()` returns true when the window would close without keeping the player. Every step
    // below has nothing unsaved.
    EXPECT_TRUE(g.close());  // the main menu
    g.click(menu.newGame);
    g.click(design.styleSword);     // a style chosen: still no hero
    EXPECT_TRUE(g.close());
    g.completeDesign();
    g.click(design.generateCharacter);
    EXPECT_TRUE(g.close());  // generated and saved at once
    const std::string generatedFile = saved(g);
    g.click(story.enterWorld);
    // Entering the world recomputes hitpoints. This test shows that the change does not count as
    // progress.
    EXPECT_TRUE(g.close());  // the hub works out his hitpoints anew: no progress
    g.state().gold = 40;
    g.click(always.save);
    EXPECT_TRUE(g.close());  // just saved

    // A separate game stands for a later run that loads the file and then closes at once.
    TestGame later;
    later.files().files[kSaveFile] = generatedFile;
    later.click(menu.loadCharacter);
    EXPECT_TRUE(later.close());  // just loaded
    // Neither game ever asked a question, so every close above was silent.
    EXPECT_TRUE(later.questions().empty());
    EXPECT_TRUE(g.questions().empty());
}

TEST(Closing, TheClocksThatRunByThemselvesAreNoProgress) {
    TestGame g;
    generated(g);
    // Tax clock, hostility, the castles' folk, the healers and the mining
    // tools' wear all run for half an hour.
    g.state().mine.shovels = 2;
    // Two shovels with 30 seconds set on their clock. Half an hour of game time then wears at
    // least one of them out.
    g.state().mine.shovelSeconds = 30;
    g.click(always.save);
    g.advance(std::chrono::minutes(31));
    ASSERT_LT(g.state().mine.shovels, 2);  // the shovel wore out meanwhile
    // Changes made by clocks alone, such as tools wearing, do not make the close ask.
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
        // Cases given with five values leave this false.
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
        // The file written by `generated` holds 0 gold, so 250 tells whether the answer saved.
        g.state().gold = 250;  // earned since the save
        // Every write fails, so "Save" cannot save. The window must stay open so the gold is not
        // lost.
        if (c.fullDisk) g.files().failWrites = "No space left on device";
        // Saving is refused as in the dungeon. "Save" then keeps the window open, while "Don't
        // save" still closes it.
        if (c.noSaveHere) refuseSaving(g.game(), NoSave::Dungeon);
        g.answer({c.answer});
        // Every case asks the same single question with the same three answers.
        EXPECT_EQ(g.close(), c.closes);
        ASSERT_EQ(g.questions().size(), 1u);
        EXPECT_EQ(g.questions()[0].text, "Save before you go?");
        EXPECT_EQ(g.questions()[0].answers, (std::vector<std::string>{"Save", "Don't save", "Cancel"}));
        State back = g.state();
        ASSERT_EQ(decodeSave(saved(g), back), "");
        // The file holds 250 only when the answer saved. Otherwise it still holds the 0 written by
        // `generated`.
        EXPECT_EQ(back.gold, c.savedGold ? 250 : 0);
        if (c.fullDisk) {
            ASSERT_FALSE(g.messages().empty());
            EXPECT_NE(g.messages().back().find("could not be saved"), std::string::npos) << g.messages().back();
        }
        // A refused "Save" tells the player why the window stayed open.
        if (c.noSaveHere && !c.closes) {
            ASSERT_FALSE(g.messages().empty());
            EXPECT_NE(g.messages().back().find("cannot be saved here"), std::string::npos) << g.messages().back();
        }
    }
}

// Each case makes a single small change in a fresh game. Each one alone must be enough for the
// close to ask.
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
        // "Cancel" keeps the window open, so a false return from `close` proves the question was
        // asked and answered.
        g.answer({"Cancel"});
        EXPECT_FALSE(g.close());
        EXPECT_EQ(g.questions().size(), 1u);
    }
}

TEST(Closing, SoulstonesFromTheGuildsWordsAreProgressAndTheSaveKeepsThem) {
    TestGame g;
    g.click(menu.newGame);
    g.click(design.noble);
    g.click(design.generateCharacter);
    g.click(story.enterWorld);
    // City 7 is used because, as the comment says, it has a guild. The hub is redrawn for it and
    // saved, so the guild's stones are the only unsaved change.
    g.state().city = 7;  // a city with a guild
    showHub(g.game());
    g.click(always.save);
    g.click(hub.magicGuild);
    // The random draws are scripted so that the spoken words match and the guild gives stones.
    g.rng().script(magicWords("Vivande Darkatio Ratio"));
    g.click(guild.collectLight);
    g.type(guild.typedWords, "Vivande Darkatio Ratio");
    g.rng().script({soulstoneMultiplier(3), magicWords("Ablatium Inter Magicum")});
    g.click(guild.speakWords);
    ASSERT_GT(g.state().magic.lightSoulstones, 0);
    g.answer({"Save"});
    // Earlier questions are counted so that only the close question is checked.
    const size_t asked = g.questions().size();
    EXPECT_TRUE(g.close());
    ASSERT_EQ(g.questions().size(), asked + 1);
    EXPECT_EQ(g.questions().back().text, "Save before you go?");
    State back;
    ASSERT_EQ(decodeSave(saved(g), back), "");
    // A fresh State is decoded from the file, so the stones must come from the save, not from a
    // state that already held them.
    EXPECT_EQ(back.magic.lightSoulstones, g.state().magic.lightSoulstones);
}

// Every case must both ask while unsaved and be silent right after a save. A value the encoder
// drops or writes inexactly would keep asking after the save.
TEST(Closing, EveryValueOfTheLaterRecordsCountsAsProgress) {
    struct Case {
        const char* name;
        std::function<void(State&)> change;
    };
    const Case cases[] = {
        {"light stones", [](State& s) { s.magic.lightSoulstones += 300; }},
        {"dark stones", [](State& s) { s.magic.darkSoulstones += 1; }},
        {"folk", [](State& s) { s.realm.folk += 1; }},
        {"ground leadership", [](State& s) { s.leadership.ground += 0.1; }},
        {"range leadership", [](State& s) { s.leadership.range += 0.1; }},
        {"cavalry leadership", [](State& s) { s.leadership.cavalry += 0.1; }},
        {"air leadership", [](State& s) { s.leadership.air += 0.1; }},
        {"commander bonus", [](State& s) { s.leadership.command += 0.1; }},
        {"the pet's race", [](State& s) { s.petRace = "Wolf"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        generated(g);
        c.change(g.state());
        g.answer({"Cancel"});
        EXPECT_FALSE(g.close());
        EXPECT_EQ(g.questions().size(), 1u);
        // Saved, the same value is no progress any more.
        g.click(always.save);
        EXPECT_TRUE(g.close());
        EXPECT_EQ(g.questions().size(), 1u);
    }
}

// A hero in the world at the first city, saved, who has earned gold since.
void inTheWorld(TestGame& g) {
    g.enterWorld(1);
    g.click(always.save);
    // Gold earned after the save leaves progress unsaved for the close question.
    g.state().gold = 77;
}

TEST(Saving, IsRefusedWhereTheHeroCannotLeaveAndSaidOnlyThere) {
    struct Case {
        const char* name;
        // `ASSERT_*` inside these lambdas ends only the lambda, not the test.
        std::function<void(TestGame&)> go;  // ends with progress not saved
        const char* refusal;                // what "Save" in the close question says, or nothing: it saves
    };
    const Case cases[] = {
        {"a quest fight",
         [](TestGame& g) {
             inTheWorld(g);
             g.takeFightQuest();
             ASSERT_TRUE(g.shown(combat.ready));
         },
         "Your hero cannot be saved here: finish the fight first."},
        {"the dungeon",
         [](TestGame& g) {
             inTheWorld(g);
             g.click(hub.city);
             g.click(city.toDungeon);
             g.click(city.enterDungeon);
             ASSERT_TRUE(g.shown(city.dungeonLayer));
         },
         "Your hero cannot be saved here: leave the dungeon first."},
        {"an army battle",
         [](TestGame& g) {
             inTheWorld(g);
             TestGame::nameUnits(g.state());
             g.click(hub.base);
             g.click(base.openDiplomacy);
             g.click(diplomacy.castle1Attack);
         },
         "Your hero cannot be saved here: wait for the battle's end first."},
        {"a duel",
         [](TestGame& g) {
             TestGame friends;
             friends.enterWorld(1);
             friends.click(always.save);
             // The friend's hero is copied into both hero files so the hotseat menu finds two
             // heroes for the duel.
             g.files().files[kSaveFile] = g.files().files["Figure2.char"] = saved(friends);
             g.click(menu.hotseat);
             g.click(combat.startDuel);
             ASSERT_TRUE(g.shown(combat.ready));
             // One coin makes progress, so the close question is asked in the middle of the duel.
             g.state().gold += 1;
         },
         "Your hero cannot be saved here: leave the duel first."},
        {"the story screen",
         [](TestGame& g) {
             g.click(menu.newGame);
             g.click(design.generateCharacter);
             g.state().gold = 9;  // as the taxes pay it
         },
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        c.go(g);
        if (c.refusal) {
            // Where saving is refused, the save button is hidden too.
            EXPECT_FALSE(g.shown(always.save));
        }
        const std::string before = saved(g);
        const auto said = g.messages().size();
        g.answer({"Save"});
        // `close` succeeds only where saving works. A refusal keeps the window open so the hero is
        // not lost.
        EXPECT_EQ(g.close(), c.refusal == nullptr);
        ASSERT_FALSE(g.questions().empty());
        EXPECT_EQ(g.questions().back().text, "Save before you go?");
        if (c.refusal) {
            // A refusal gives exactly one new message, the one for that place, and leaves the file
            // untouched.
            ASSERT_EQ(g.messages().size(), said + 1);
            EXPECT_EQ(g.messages().back(), c.refusal);
            EXPECT_EQ(saved(g), before);
        } else {
            // On the story screen saving works, so no message since the close may say it cannot be
            // saved.
            for (size_t k = said; k < g.messages().size(); ++k) EXPECT_EQ(g.messages()[k].find("cannot be saved"), std::string::npos);
            State back;
            ASSERT_EQ(decodeSave(saved(g), back), "");
            EXPECT_EQ(back.gold, 9);
        }
    }
}

// ---- The forge ----

TEST(ForgeCreate, AWeakerWeaponIsMadeOnlyWhenThePlayerSaysYes) {
    struct Case {
        const char* name;
        int32_t iron;     // laid aside
        int32_t current;  // the damage of the weapon in hand
        // `answer` is nullptr when no question is expected.
        const char* answer;  // nullptr: no question is asked
        // Damage is 50 per iron laid aside. In the "weaker" cases 2 iron gives 100 against 850 in
        // hand, so the player is asked. "As strong" (100 against 100) and "stronger" (100 against
        // 99) make the weapon without asking.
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
        // Iron is laid aside only when some is given. The "nothing laid aside" case forges with 0
        // iron, which is damage 0 and weaker than the weapon in hand.
        if (c.iron > 0) g.click(forge.layAsideIron);
        g.type(forge.newWeaponName, "Oops");
        if (c.answer) g.answer({c.answer});
        g.click(forge.create);
        if (c.answer) {
            ASSERT_EQ(g.questions().size(), 1u);
            EXPECT_EQ(g.questions()[0].answers, (std::vector<std::string>{"Yes", "No"}));
            const std::string& q = g.questions()[0].text;
            // The question names both weapons with their damage, so the player sees what the trade
            // would cost.
            EXPECT_NE(q.find("\"Oops\" (damage " + std::to_string(c.iron * 50) + ")"), std::string::npos) << q;
            EXPECT_NE(q.find("\"Old Faithful\" (damage " + std::to_string(c.current) + ")"), std::string::npos) << q;
        } else {
            EXPECT_TRUE(g.questions().empty());
        }
        EXPECT_EQ(s.hero.weapon.str(), c.made ? "Oops" : "Old Faithful");
        EXPECT_EQ(s.hero.weaponDamage, c.made ? c.iron * 50 : c.current);
        // Declined, the minerals stay laid aside for another try.
        EXPECT_EQ(s.forge.ironAdded, c.made ? 0 : c.iron);
        // The hero's own iron drops by the amount laid aside in every case, made or not.
        EXPECT_EQ(s.hero.iron, 30 - c.iron);
    }
}

}  // namespace
}  // namespace mv::test
