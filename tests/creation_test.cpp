/*
 * Checks the character-design screen, its Generate button and the story screen that follows, all
 * through `TestGame`, which clicks and types into named controls and exposes the game state, its
 * files, its random draws and its dialogs. Each test builds a fresh game, drives the design screen
 * the way a player would, then compares state fields, captions, shown controls or the written save
 * file against worked numbers. The shared helpers `press`, `fillDesign`, `rich` and `sameDesign`
 * only issue clicks, typing or direct state writes, so every test's result depends on the order of
 * those calls. Several tests use a second `TestGame` as a restarted program that sees only copied
 * files.
 */
#include "core/creation.h"
#include "core/savefile.h"
#include "harness.h"

namespace mv::test {
namespace {

// Attribute rows in screen order: "-" and "+" button, value label.
struct RowButtons {
    const char* minus;
    const char* plus;
    const char* value;
};
// One row per attribute; the tests treat the count on the last row as `hero.customAttribute`,
// which is the factor the hitpoint and skill-damage numbers below multiply by.
constexpr RowButtons kStr{design.strengthMinus, design.strengthPlus, design.strength}, kInt{design.intelligenceMinus, design.intelligencePlus, design.intelligence},
    kAgi{design.agilityMinus, design.agilityPlus, design.agility}, kWis{design.wisdomMinus, design.wisdomPlus, design.wisdom},
    kCurEmp{design.curiosityEmpathyMinus, design.curiosityEmpathyPlus, design.curiosityEmpathy}, kEndu{design.enduranceMinus, design.endurancePlus, design.endurance},
    kTemper{design.temperMinus, design.temperPlus, design.temper};

// Clicks the same button `times` times; zero or a negative count clicks nothing, so cases with no
// points given may pass 0.
void press(TestGame& g, const char* button, int times) {
    for (int i = 0; i < times; ++i) g.click(button);
}

// Opens the design screen and names the hero.
void fillDesign(TestGame& g) {
    // Opening the screen must come first, since the typing goes into its edit boxes; no attribute
    // points, style or skill type are set here.
    g.click(menu.newGame);
    g.type(design.firstName, "Ann");
    g.type(design.lastName, "Lee");
    g.type(design.race, "Elf");
    g.type(design.firstSkillName, "Firebolt");
    g.type(design.customAttributeName, "Luck");
}

TEST(DesignScreen, NewGameOpensItWithItsDefaultsAndHidesTheMenu) {
    TestGame g;
    // A potion left in slot 3 beforehand must be gone after New Game; the check loops over slots 1
    // to 10, so the belt is indexed from 1.
    g.state().hero.belt.potion[3] = "Old potion";
    g.click(menu.newGame);
    for (auto* n : {design.firstName, design.lastName, design.race, design.backgroundStory, design.firstSkillName, design.customAttributeName, design.generateCharacter, design.pointsLeft, design.avatarFrame,
                    design.avatar, design.strengthPlus, design.temperPlus, design.evil, design.styleArcaneMagic, design.physicalSkill})
        EXPECT_TRUE(g.shown(n)) << n;
    for (auto* n : {menu.newGame, menu.loadCharacter, menu.hotseat, menu.version}) EXPECT_FALSE(g.shown(n)) << n;
    EXPECT_EQ(g.ui().text(design.firstName), "First");
    EXPECT_EQ(g.ui().text(design.lastName), "Last");
    EXPECT_EQ(g.ui().text(design.backgroundStory), "'A mysterious wanderer...'");
    EXPECT_EQ(g.ui().text(design.customAttributeName), "Custom Attribute");
    EXPECT_EQ(g.caption(design.pointsLeft), "100");
    EXPECT_EQ(g.caption(design.strength), "0");
    EXPECT_EQ(g.ui().picture(design.avatar), "avatar.bmp");
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(g.state().hero.belt.potion[i], kEmptySlot);
}

struct BoxCase {
    const char* name;
    const char* edit;
    std::string typed;
    std::string kept;
};

// Repeats `s` `n` times; it is used to build multi-byte text where a count of characters, not
// bytes, matters.
std::string times(int n, const std::string& s) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST(DesignScreen, NameBoxesKeepTwentyCharactersAndTheStory255NeverHalfOfOne) {
    // Name boxes cut at 20 characters whatever their byte length: 13 "é" are 26 bytes yet all fit.
    // The story cuts at 255 bytes: "ü" takes 2, so 127 fit in 254 and the 128th would need 256,
    // and it is dropped rather than split.
    const BoxCase cases[] = {
        {"21 letters", design.firstName, std::string(21, 'a'), std::string(20, 'a')},
        {"13 accented letters all fit", design.firstName, times(13, "é"), times(13, "é")},
        {"25 accented letters keep 20", design.lastName, times(25, "é"), times(20, "é")},
        {"19 letters and an accent", design.firstName, std::string(19, 'a') + "é" + "b", std::string(19, 'a') + "é"},
        {"characters of three and four bytes", design.race, times(21, "漢") + "𝄞", times(20, "漢")},
        {"a lone byte is read as its letter", design.firstName, "Jos\xE9", "José"},
        {"the story keeps 255", design.backgroundStory, std::string(300, 's'), std::string(255, 's')},
        {"the story holds what its 255 bytes keep", design.backgroundStory, times(300, "ü"), times(127, "ü")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        g.click(menu.newGame);
        // Each case uses a new game so one box's text cannot leak into the next case.
        g.type(c.edit, c.typed);
        EXPECT_EQ(g.ui().text(c.edit), c.kept);
    }
}

TEST(Generate, ANameOfTwentyAccentedLettersSurvivesSaveAndLoad) {
    // The first name is 20 two-byte letters, 40 bytes, so the save must store by characters to
    // keep it whole.
    const std::string first = times(20, "É"), last = times(10, "ø") + times(10, "ß");
    TestGame g;
    g.click(menu.newGame);
    g.type(design.firstName, first);
    g.type(design.lastName, last);
    g.type(design.backgroundStory, times(255, "ä"));
    g.click(design.generateCharacter);
    EXPECT_EQ(g.state().hero.firstName, first);
    EXPECT_EQ(g.state().hero.background.str(), times(127, "ä"));  // 255 bytes hold 127 of them
    TestGame h;
    // Copying every file stands for the same disk seen by a restarted program; loading must
    // rebuild the name exactly, as the summary's first line shows.
    h.files().files = g.files().files;
    h.click(menu.loadCharacter);
    EXPECT_EQ(h.state().hero.firstName, first);
    EXPECT_EQ(h.state().hero.lastName, last);
    EXPECT_EQ(h.lines(hub.heroSummary).front(), first + " " + last);
}

TEST(Generate, ASecondHeroOfTheRunStartsWithNoBonusInTheBag) {
    TestGame g;
    fillDesign(g);
    g.click(design.generateCharacter);
    State& s = g.state();
    // The bonuses are written straight into state after the first Generate, so only the second
    // Generate can have cleared them.
    for (int i = 1; i <= 10; ++i) {
        s.hero.bag.bonus[i] = 100 + i;
        s.hero.bag.bonusKind[i] = "str";
    }
    g.click(story.backToDesign);  // back to the design, and a new hero
    g.click(design.generateCharacter);
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.hero.bag.bonus[i], 0);
        EXPECT_EQ(s.hero.bag.bonusKind[i], "");
    }
}

TEST(DesignScreen, EachChoiceIsMarkedOnItsButtonAlone) {
    TestGame g;
    g.click(menu.newGame);
    // Bow then Arcane Magic: the later click wins and unmarks the earlier one, while temper,
    // attitude and skill type keep their own marks.
    g.click(design.styleBow);
    g.click(design.styleArcaneMagic);
    g.click(design.brutal);
    g.click(design.evil);
    g.click(design.magicalSkill);
    EXPECT_EQ(g.state().hero.fightingStyle, "Arcane Magic");
    EXPECT_TRUE(g.ui().chosen(design.styleArcaneMagic));
    EXPECT_FALSE(g.ui().chosen(design.styleBow));
    EXPECT_TRUE(g.ui().chosen(design.brutal));
    EXPECT_TRUE(g.ui().chosen(design.evil));
    EXPECT_TRUE(g.ui().chosen(design.magicalSkill));
    EXPECT_FALSE(g.ui().chosen(design.physicalSkill));
    EXPECT_EQ(g.state().hero.temper, "Brutal");
}

TEST(DesignScreen, PlusStopsWhenNoPointIsLeftAndMinusAtZero) {
    TestGame g;
    g.click(menu.newGame);
    // The minus button on a row at 0 neither goes negative nor returns points.
    press(g, kStr.minus, 3);  // nothing to take back
    EXPECT_EQ(g.caption(kStr.value), "0");
    EXPECT_EQ(g.state().pointsLeft, 100);
    press(g, kStr.plus, 60);
    // 100 − 60 leaves 40, so 5 of the 45 clicks are ignored.
    press(g, kAgi.plus, 45);  // only 40 left
    EXPECT_EQ(g.caption(kStr.value), "60");
    EXPECT_EQ(g.caption(kAgi.value), "40");
    EXPECT_EQ(g.state().pointsLeft, 0);
    EXPECT_EQ(g.caption(design.pointsLeft), "0");
    // One more minus than the 40 given shows the floor again and returns exactly 40 points.
    press(g, kAgi.minus, 41);
    EXPECT_EQ(g.caption(kAgi.value), "0");
    EXPECT_EQ(g.state().pointsLeft, 40);
    EXPECT_EQ(g.caption(design.pointsLeft), "40");
}

struct StyleCase {
    const char* button;
    const char* style;
    const char* weapon;
    int32_t weaponDamage;
    const char* clothing;
    int32_t hp;
};

// With custom attribute 0 the product term vanishes, so `maxHp` equals each style's base and the
// weapon, damage and clothing come from the style alone.
TEST(Generate, AllPointsOnStrengthGiveTheStylesBaseHitpoints) {
    // hero.strength 100, hero.customAttribute 0: 2 x 0 x 100 + base.
    const StyleCase cases[] = {
        {design.styleSword, "Sword", "Basic Sword", 50, "Light Talar", 2800},
        {design.styleBow, "Bow", "Basic Shortbow", 75, "Leather Shirt", 1900},
        {design.styleSpear, "Spear", "Wooden Spear", 100, "Chain Armour", 1750},
        {design.styleMartialArts, "Martial Arts", "Iron Fists", 75, "Common Skirt", 2200},
        {design.styleFairyMagic, "Fairy Magic", "Wooden Staff", 90, "Elvish Silk", 1900},
        {design.styleArcaneMagic, "Arcane Magic", "Mana Hands", 100, "Magic Hat", 1950},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        TestGame g;
        fillDesign(g);
        // All 100 points go on strength before the style click, so the style alone decides the
        // differences between cases.
        press(g, kStr.plus, 100);
        g.click(c.button);
        g.click(design.generateCharacter);
        const State& s = g.state();
        EXPECT_EQ(s.hero.fightingStyle, c.style);
        EXPECT_EQ(s.hero.weapon, c.weapon);
        EXPECT_EQ(s.hero.weaponDamage, c.weaponDamage);
        EXPECT_EQ(s.hero.clothing, c.clothing);
        EXPECT_EQ(s.hero.maxHp, c.hp);
        EXPECT_EQ(s.hero.strength, 100);
        EXPECT_EQ(s.hero.customAttribute, 0);
    }
}

TEST(Generate, SwordDamageAndTheHubsOwnConstants) {
    TestGame g;
    fillDesign(g);
    press(g, kAgi.plus, 20);
    press(g, kCurEmp.plus, 10);
    press(g, kStr.plus, 10);
    press(g, kTemper.plus, 3);
    g.click(design.styleSword);
    g.click(design.generateCharacter);
    // Sword damage is five times the sum of the agility and curiosity-empathy rows plus 100: (20 +
    // 10) × 5 + 100 = 250.
    EXPECT_EQ(g.state().hero.damage, (20 + 10) * 5 + 100);
    // Hitpoints are 2 × custom attribute × strength + the style base: 2 × 3 × 10 + 2800 = 2860 on
    // the story screen.
    EXPECT_EQ(g.state().hero.maxHp, 2 * 3 * 10 + 2800);
    g.click(story.enterWorld);
    // Entering the world recomputes with a base of 4800, giving 2 × 3 × 10 + 4800 = 4860.
    EXPECT_EQ(g.state().hero.maxHp, 2 * 3 * 10 + 4800);  // the hub recomputes
}

TEST(Generate, CuriosityAndEmpathyAreOneRowAndCaringRaisesBoth) {
    TestGame g;
    fillDesign(g);
    // A single row feeds both values, so 30 points give 30 curiosity and 30 empathy.
    press(g, kCurEmp.plus, 30);
    g.click(design.generateCharacter);
    EXPECT_EQ(g.state().hero.curiosity, 30);
    EXPECT_EQ(g.state().hero.empathy, 30);

    TestGame h;
    fillDesign(h);
    press(h, kCurEmp.plus, 30);
    press(h, kEndu.plus, 5);
    h.click(design.caring);  // Caring
    h.click(design.generateCharacter);
    // Caring adds 15 to each of the two values: 30 + 15 = 45.
    EXPECT_EQ(h.state().hero.curiosity, 45);
    EXPECT_EQ(h.state().hero.empathy, 45);
    // Energy is 45 from the raised row, plus 5 endurance, plus 200: 250.
    EXPECT_EQ(h.state().hero.maxEnergy, 45 + 5 + 200);
    // Caring counts once: generating again reads the rows anew.
    h.click(story.backToDesign);
    h.click(design.generateCharacter);
    // Had Caring been added to the stored 45, this would read 60; the rows still hold 30.
    EXPECT_EQ(h.state().hero.curiosity, 45);
}

struct AttitudeCase {
    const char* name;
    std::vector<const char*> clicks;  // attitude and temper buttons, in order
    int generations;                  // Generate presses, going back between them
    int32_t att;
    const char* skillAtt;
};

TEST(Generate, AttitudeAndTemperDecideTheFirstSkillsAttitude) {
    // The first skill's attitude follows the sign of the hero's attitude: negative is "dark",
    // positive "light", zero "none". For example, Evil then Friendly gives −10, so "dark". A
    // second Generate turns Noble then Brutal from 0 into −25, while Noble then Stubborn stays at
    // 25.
    const AttitudeCase cases[] = {
        {"Noble then Brutal", {design.noble, design.brutal}, 1, 0, "none"},
        {"Noble then Brutal, generated twice", {design.noble, design.brutal}, 2, -25, "dark"},
        {"Evil then Friendly", {design.evil, design.friendly}, 1, -10, "dark"},
        {"Neutral and Friendly", {design.neutral, design.friendly}, 1, 15, "light"},
        {"Stubborn leaves the attitude", {design.noble, design.stubborn}, 2, 25, "light"},
        {"nothing chosen", {}, 1, 0, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        fillDesign(g);
        for (auto* b : c.clicks) g.click(b);
        for (int i = 0; i < c.generations; ++i) {
            // Going back between presses is the only way a second Generate is reached, as in play.
            if (i > 0) g.click(story.backToDesign);
            g.click(design.generateCharacter);
        }
        EXPECT_EQ(g.state().hero.attitude, c.att);
        EXPECT_EQ(g.state().hero.skills.attitude[1], c.skillAtt);
        // Only slot 1 holds the new skill; slots 2 to 10 must stay "none" in every case.
        for (int i = 2; i <= 10; ++i) EXPECT_EQ(g.state().hero.skills.attitude[i], "none");
    }
}

TEST(Generate, StubbornAddsFifteenEnduranceOnce) {
    TestGame g;
    fillDesign(g);
    press(g, kEndu.plus, 10);
    g.click(design.stubborn);
    g.click(design.generateCharacter);
    // 10 points given plus Stubborn's 15 make 25; a second Generate reads the row again instead of
    // adding 15 to 25.
    EXPECT_EQ(g.state().hero.endurance, 25);
    g.click(story.backToDesign);
    g.click(design.generateCharacter);
    EXPECT_EQ(g.state().hero.endurance, 25);
}

TEST(Generate, TheFirstSkillsDamageFollowsItsType) {
    struct Case { const char* name; const char* button; const char* type; int32_t damage; };
    // hero.strength 20, hero.intelligence 30, hero.customAttribute 7.
    for (auto c : {Case{"magical", design.magicalSkill, "Magical", 30 * 30 + 100},
                   Case{"physical", design.physicalSkill, "Physical", 20 * 30 + 100},
                   Case{"no type chosen", nullptr, "", 7 * 30 + 100}}) {
        SCOPED_TRACE(c.name);
        TestGame g;
        fillDesign(g);
        press(g, kStr.plus, 20);
        press(g, kInt.plus, 30);
        press(g, kTemper.plus, 7);
        if (c.button) g.click(c.button);
        g.click(design.generateCharacter);
        EXPECT_EQ(g.state().hero.skills.kind[1], c.type);
        EXPECT_EQ(g.state().hero.skills.damage[1], c.damage);
        EXPECT_EQ(g.state().hero.skills.name[1], "Firebolt");
        EXPECT_EQ(g.state().hero.skills.energyCost[1], 50);
    }
}

TEST(Generate, FillsTheNewGameValues) {
    TestGame g;
    fillDesign(g);
    // All 100 points on agility give the dodge chance of 25 checked below.
    press(g, kAgi.plus, 100);
    g.click(design.generateCharacter);
    const State& s = g.state();
    EXPECT_EQ(s.hero.firstName, "Ann");
    EXPECT_EQ(s.hero.lastName, "Lee");
    EXPECT_EQ(s.hero.race, "Elf");
    EXPECT_EQ(s.hero.background, "'A mysterious wanderer...'");
    EXPECT_EQ(s.hero.customAttributeName, "Luck");
    EXPECT_EQ(s.hero.dodgeChance, 25);
    EXPECT_EQ(s.hero.level, 1);
    EXPECT_EQ(s.hero.exp, 0);
    EXPECT_EQ(s.hero.expNeeded, 900);
    EXPECT_EQ(s.mine.level, 1);
    EXPECT_EQ(s.mine.expNeeded, 500);
    EXPECT_EQ(s.herbs.level, 1);
    EXPECT_EQ(s.herbs.expNeeded, 100);
    EXPECT_EQ(s.hero.bag.nextSlot, 1);
    EXPECT_EQ(s.hero.skills.activeSlot, 1);
    EXPECT_EQ(s.hero.skills.nextSlot, 2);
    // Empty bag slots hold two different markers: slot 9 holds `kEmptySlot` and slot 10 holds a
    // single space.
    EXPECT_EQ(s.hero.bag.item[9], kEmptySlot);
    EXPECT_EQ(s.hero.bag.item[10], " ");
    EXPECT_EQ(s.hero.skills.name[2], kNoSkill);
    EXPECT_EQ(s.hero.skills.kind[10], "None");
    EXPECT_EQ(s.realm.baseLevel, 1);
    EXPECT_EQ(s.realm.taxMinutes, 15);
    EXPECT_EQ(s.realm.taxSeconds, 1);
    EXPECT_EQ(s.hero.army[1].cost, 18);
    EXPECT_EQ(s.hero.army[2].cost, 18);
    EXPECT_EQ(s.hero.army[3].cost, 22);
    EXPECT_EQ(s.hero.army[4].cost, 26);
    EXPECT_EQ(s.hero.army[3].hp, 110);
    EXPECT_EQ(s.package.usesLeft, 1);
    EXPECT_EQ(s.usedPackages.check2[100], 1);
    EXPECT_EQ(s.usedPackages.next, 1);
    // The game id and the castle values are random draws, so only their ranges are checked here.
    EXPECT_GE(s.gameId, 11111);
    EXPECT_LE(s.gameId, 99999);
    for (auto v : {s.realm.castle[1].inhabitants, s.realm.castle[4].inhabitants, s.realm.castle[7].inhabitants}) {
        EXPECT_GE(v, 201);
        EXPECT_LE(v, 500);
    }
    for (auto v : {s.realm.castle[1].hostility, s.realm.castle[7].hostility}) {
        EXPECT_GE(v, 40);
        EXPECT_LE(v, 59);
    }
    EXPECT_TRUE(g.ui().timerEnabled(timers.levelWatch));
    EXPECT_TRUE(g.ui().timerEnabled(timers.income));
}

TEST(Generate, KeepsWhatTheRunningGameHolds) {
    TestGame g;
    State& s = g.state();
    // These values are written into state before New Game and must survive Generate unchanged.
    s.gold = 1234;
    s.jewels = 56;
    s.mine.ironOre = 7;
    s.hasPet = true;
    s.hero.petName = "Rex";
    s.hero.belt.bonusHp[2] = 9;
    s.city = 4;
    s.realm.taxRate = 2;
    fillDesign(g);
    g.click(design.generateCharacter);
    EXPECT_EQ(s.gold, 1234);
    EXPECT_EQ(s.jewels, 56);
    EXPECT_EQ(s.mine.ironOre, 7);
    EXPECT_EQ(s.hero.petName, "Rex");
    EXPECT_EQ(s.hero.belt.bonusHp[2], 9);
    EXPECT_EQ(s.city, 4);
    EXPECT_EQ(s.realm.taxRate, 2);
}

// A potion of the hero before (read with a duel's first hero, or drunk
// before the duel's "Menue") was working when "New Game" was chosen: the new
// hero starts without it, and its end never takes bonuses off his fresh
// values, not even after a save and a load.
TEST(Generate, APotionOfAnEarlierHeroDoesNotPassToTheNewOne) {
    TestGame g;
    State& s = g.state();
    // An active potion with its bonuses counted in hp and damage and both timers running is what
    // the new hero must not inherit.
    s.hero.potionEffect.active = EffectState::Active;
    s.potionSeconds = 40;
    s.hero.potionEffect.bonusHp = 3000;
    s.hero.potionEffect.bonusDamage = 300;
    s.hero.potionEffect.bonusStrength = s.hero.potionEffect.bonusAgility = s.hero.potionEffect.bonusEmpathy = 30;
    s.potionBonusInHpAndDamage = true;
    g.ui().timerOn(timers.heroPotionEnd);
    g.ui().timerOn(timers.heroPotionClock);
    fillDesign(g);
    g.click(design.generateCharacter);
    EXPECT_EQ(s.hero.potionEffect.active, EffectState::None);
    EXPECT_EQ(s.potionSeconds, 0);
    EXPECT_EQ(s.hero.potionEffect.bonusAgility, 0);
    EXPECT_EQ(s.hero.potionEffect.bonusHp, 0);
    EXPECT_FALSE(g.ui().timerEnabled(timers.heroPotionEnd));
    EXPECT_FALSE(g.ui().timerEnabled(timers.heroPotionClock));
    g.click(story.enterWorld);
    // A copy taken after entering the world is the baseline; two hours is long enough for any
    // leftover potion end to fire and take bonuses off.
    const State fresh = s;
    g.advance(std::chrono::hours(2));
    EXPECT_EQ(s.hero.strength, fresh.hero.strength);
    EXPECT_EQ(s.hero.agility, fresh.hero.agility);
    EXPECT_EQ(s.hero.empathy, fresh.hero.empathy);
    EXPECT_EQ(s.hero.maxHp, fresh.hero.maxHp);
    EXPECT_EQ(s.hero.damage, fresh.hero.damage);
    // Saved and loaded again, he has no effect to resume.
    g.click(always.save);
    TestGame h;  // the program started again
    // Only the save file is carried over, so the loaded hero can resume an effect only if the save
    // held one.
    h.files().files[kSaveFile] = g.files().files.at(kSaveFile);
    h.click(menu.loadCharacter);
    EXPECT_EQ(h.state().hero.potionEffect.active, EffectState::None);
    EXPECT_FALSE(h.ui().timerEnabled(timers.heroPotionEnd));
    h.advance(std::chrono::hours(2));
    EXPECT_EQ(h.state().hero.agility, fresh.hero.agility);
}

// What a player may earn, all of it at once: a hero of these riches read
// by the duel must hand none of it to the next new hero.
void rich(State& s) {
    // Fills every kind of earning at once, so any field that New Game fails to reset shows up as a
    // difference from a fresh program.
    s.gold = 5000; s.jewels = 70;
    s.hasPet = true; s.hero.petName = "Rex"; s.hero.petDamage = 40; s.petRace = "Wolf";
    s.hero.healthstones = {3, 2, 1};
    s.mine.ironOre = 11; s.mine.coal = 12; s.mine.gemPowder = 13; s.mine.drills = 2; s.mine.exp = 77;
    s.hero.iron = 4; s.hero.gems = 5;
    s.magic.lightSoulstones = 300; s.magic.darkSoulstones = 30;
    s.leadership = {0.5, 0.2, 0.1, 0.3, 0.4};
    s.realm.folk = 90; s.realm.taxRate = 2;
    s.hero.armour = "Dragon Mail"; s.hero.armourDefence = 60;
    s.herbs.bag[1] = "Moonleaf"; s.herbs.nextSlot = 2;
    s.hero.belt.potion[1] = "Bear Tonic"; s.hero.belt.bonusStrength[1] = 40; s.hero.belt.nextSlot = 2;
    s.hero.attitude = 25;
}

// The design the player gives both new heroes, and the draws of Generate.
void sameDesign(TestGame& g) {
    g.type(design.firstName, "Mara");
    press(g, design.strengthPlus, 3);
    g.click(design.styleSword);
    g.click(design.friendly);
    // The seed is set last so both games make the same Generate draws, which lets their save files
    // be compared byte for byte.
    g.rng().seed(99);
}

TEST(NewGame, AfterADuelReadTheNewHeroIsWhatAFreshProgramMakes) {
    TestGame before;
    // The rich hero is saved so its file can be read by the duel in a second program.
    before.enterWorld(5, rich);
    before.click(always.save);

    TestGame g;  // the hero's folder, no friend's file
    // The folders are copied too, so the second program sees the hero's folder as well as its
    // file.
    g.files().files = before.files().files;
    g.files().folders = before.files().folders;
    g.click(menu.hotseat);
    g.click(combat.startDuel);  // reads the hero, then misses Figure2.char
    // This confirms the duel's read really loaded the riches before New Game is chosen.
    ASSERT_EQ(g.state().gold, 5000);
    g.click(combat.backFromDuelSetup);
    g.click(menu.newGame);
    // Closing from the design screen asks nothing, since no hero exists yet to be saved.
    EXPECT_TRUE(g.close());  // the design screen holds no hero to save
    EXPECT_TRUE(g.questions().empty());
    sameDesign(g);
    // The answers are queued before the click that asks, because the dialogs are answered as they
    // come.
    g.answer({"Generate anyway", "Yes"});  // no first skill; the duel's hero stays in the folder
    g.click(design.generateCharacter);

    TestGame fresh;
    fresh.click(menu.newGame);
    sameDesign(fresh);
    fresh.click(design.generateCharacter);

    State a, b;
    ASSERT_EQ(decodeSave(g.files().files.at(kSaveFile), a), "");
    ASSERT_EQ(decodeSave(fresh.files().files.at(kSaveFile), b), "");
    // Comparing record by record first gives a failure that names the record, before the whole
    // file is checked.
    const auto ta = recordTexts(a), tb = recordTexts(b);
    ASSERT_EQ(ta.size(), tb.size());
    for (size_t k = 0; k < ta.size(); ++k) EXPECT_EQ(ta[k], tb[k]) << "record " << k + 1;
    EXPECT_EQ(g.files().files.at(kSaveFile), fresh.files().files.at(kSaveFile));
    // Mixing with no herbs bottles nothing of the old hero's.
    EXPECT_EQ(g.state().hero.belt.potion, fresh.state().hero.belt.potion);
    EXPECT_EQ(g.state().hero.belt.bonusStrength, fresh.state().hero.belt.bonusStrength);
}

TEST(Generate, DrawsInItsOrder) {
    TestGame g;
    fillDesign(g);
    // The draw counter and range log are cleared after `fillDesign`, so only Generate's draws are
    // recorded.
    g.rng().draws = 0;
    g.rng().ranges.clear();
    // The game's id, then the units' names, then castle 1's syllables: the
    // 4th of the first list is empty, then "lan" and " Castle". A check of
    // the order and ranges of the draws too.
    g.rng().script({gameIdDigits(19357), unitNames({1, 2}, {3, 4}, {5, 6}, {7, 10}), castleSyllables(4, 4, 2)});
    g.click(design.generateCharacter);
    const State& s = g.state();
    EXPECT_EQ(s.gameId, 19357);
    EXPECT_EQ(s.hero.army[1].name, "Furious Battlemages");
    EXPECT_EQ(s.hero.army[2].name, "Massive Mortars");
    EXPECT_EQ(s.hero.army[3].name, "Shivering Linecrusher");
    EXPECT_EQ(s.hero.army[4].name, "Glorious Griffons");
    EXPECT_EQ(s.realm.castle[1].name, "lan Castle");
    // The expected log holds the range of every draw in order: 5 + 8 + 21 + 7 + 7 = 48 draws.
    std::vector<int32_t> want(5, 9);
    want.insert(want.end(), 8, 10);
    want.insert(want.end(), 21, 15);
    want.insert(want.end(), 7, 300);
    want.insert(want.end(), 7, 20);
    EXPECT_EQ(g.rng().ranges, want);
}

TEST(Generate, SavesAtOnceAndShowsTheStory) {
    TestGame g;
    fillDesign(g);
    g.click(design.generateCharacter);
    ASSERT_TRUE(g.files().exists(kSaveFile));
    // The file is written by Generate itself and must equal the encoding of the state it made.
    EXPECT_EQ(g.files().files[kSaveFile], encodeSave(g.state()));
    for (auto* n : kStoryLines) EXPECT_TRUE(g.shown(n)) << n;
    EXPECT_TRUE(g.shown(story.enterWorld));
    EXPECT_TRUE(g.shown(story.backToDesign));
    for (auto* n : {design.firstName, design.generateCharacter, design.avatarFrame, design.pointsLeft, design.temperPlus}) EXPECT_FALSE(g.shown(n)) << n;
}

TEST(Generate, AFailedSaveIsReportedAndTheStoryStillFollows) {
    TestGame g;
    fillDesign(g);
    // Every write now fails with this text; Generate must report it and still go on to the story.
    g.files().failWrites = "No space left on device";
    g.click(design.generateCharacter);
    ASSERT_FALSE(g.messages().empty());
    // The player's message must contain the system's reason, not only say that saving failed.
    EXPECT_NE(g.messages().back().find("No space left on device"), std::string::npos);
    EXPECT_TRUE(g.shown(story.enterWorld));
}

TEST(Generate, AsksFirstNamingWhatIsStillOpenAndGoingBackIsTheSafeAnswer) {
    struct Case {
        const char* name;
        int strength;  // points given to the first row
        const char* style;  // nullptr: none chosen
        const char* skillType;
        const char* skillName;
        std::string question;  // empty: none asked
    };
    const std::string anyway = ". Generate anyway?";
    // The question names only what is still open, and the point count is singular for 1. A name of
    // three spaces counts as no name.
    const Case cases[] = {
        {"nothing chosen", 0, nullptr, nullptr, "", "You have 100 points left, no fighting style and no first skill" + anyway},
        {"points spent, only the style open", 100, nullptr, design.physicalSkill, "Firebolt", "You have no fighting style" + anyway},
        {"one point and the skill's type open", 99, design.styleSword, nullptr, "Firebolt",
         "You have 1 point left and no type for your first skill" + anyway},
        {"the skill unnamed", 100, design.styleBow, design.magicalSkill, "   ", "You have no name for your first skill" + anyway},
        {"a whole hero", 100, design.styleSpear, design.magicalSkill, "Firebolt", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case runs with each answer; Escape and Go back must both act like going back, so
        // only "Generate anyway" makes a hero.
        for (const char* answer : {"Escape", "Go back", "Generate anyway"}) {
            SCOPED_TRACE(answer);
            TestGame g;
            g.click(menu.newGame);
            press(g, design.strengthPlus, c.strength);
            if (c.style) g.click(c.style);
            if (c.skillType) g.click(c.skillType);
            g.type(design.firstSkillName, c.skillName);
            // The answer is queued only when a question is expected; the whole-hero case must not
            // ask at all.
            if (!c.question.empty()) g.answer({answer});
            g.click(design.generateCharacter);
            if (c.question.empty()) {
                EXPECT_TRUE(g.questions().empty());
                EXPECT_TRUE(g.shown(story.enterWorld));
                continue;
            }
            ASSERT_EQ(g.questions().size(), 1u);
            EXPECT_EQ(g.questions()[0].text, c.question);
            EXPECT_EQ(g.questions()[0].answers, (std::vector<std::string>{"Generate anyway", "Go back"}));
            const bool made = std::string(answer) == "Generate anyway";
            EXPECT_EQ(g.shown(story.enterWorld), made);
            EXPECT_EQ(g.shown(design.generateCharacter), !made);
            // Going back must leave no save file, so declining cannot overwrite anything on disk.
            EXPECT_EQ(g.files().exists(kSaveFile), made) << "nothing is saved when the player goes back";
        }
    }
}

TEST(StoryScreen, BackToDesignKeepsEveryChoice) {
    TestGame g;
    fillDesign(g);
    // 12 points on wisdom leave 100 − 12 = 88, which must still show after coming back.
    press(g, kWis.plus, 12);
    g.click(design.styleBow);
    g.click(design.generateCharacter);
    g.click(story.backToDesign);
    EXPECT_TRUE(g.shown(design.generateCharacter));
    EXPECT_FALSE(g.shown(story.enterWorld));
    EXPECT_FALSE(g.shown(story.line1));
    EXPECT_EQ(g.caption(kWis.value), "12");
    EXPECT_EQ(g.caption(design.pointsLeft), "88");
    EXPECT_EQ(g.ui().text(design.firstName), "Ann");
    EXPECT_EQ(g.state().hero.fightingStyle, "Bow");
}

TEST(StoryScreen, EnterTheWorldShowsTheHubAndSave) {
    TestGame g;
    fillDesign(g);
    g.click(design.generateCharacter);
    g.click(story.enterWorld);
    for (auto* n : {hub.heroSummary, hub.bag, hub.portraitFrame, hub.travel, always.save, always.mute})
        EXPECT_TRUE(g.shown(n)) << n;
    for (auto* n : {story.line1, story.enterWorld, story.backToDesign, menu.newGame}) EXPECT_FALSE(g.shown(n)) << n;
    EXPECT_EQ(g.lines(hub.heroSummary).front(), "Ann Lee");
    // The bag list shows one line per slot, 10 in all, even when the slots are empty.
    EXPECT_EQ(g.lines(hub.bag).size(), 10u);
}

}  // namespace
}  // namespace mv::test
