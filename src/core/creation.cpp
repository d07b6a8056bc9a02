#include "core/creation.h"

#include <charconv>
#include <string>

#include "belongings/belongings.h"
#include "core/core.h"
#include "core/savefile.h"

namespace mv {

namespace {

// The attribute rows: value label, "-" button, "+" button.
struct Row {
    const char* value;
    const char* minus;
    const char* plus;
};
constexpr Row kRows[7] = {
    {design.strength, design.strengthMinus, design.strengthPlus},  {design.intelligence, design.intelligenceMinus, design.intelligencePlus}, {design.agility, design.agilityMinus, design.agilityPlus},
    {design.wisdom, design.wisdomMinus, design.wisdomPlus}, {design.curiosityEmpathy, design.curiosityEmpathyMinus, design.curiosityEmpathyPlus}, {design.endurance, design.enduranceMinus, design.endurancePlus},
    {design.temper, design.temperMinus, design.temperPlus},
};

// Every control of the design screen.
constexpr const char* kDesignControls[] = {
    design.nameHeading,   design.firstName,    design.lastName,    design.raceHeading,   design.race,    design.backgroundHeading,   design.backgroundStory,    design.avatarFrame,
    design.characteristicHeading,  design.stubborn, design.caring, design.friendly, design.brutal, design.firstSkillHeading,  design.physicalSkill, design.magicalSkill,
    design.firstSkillName,    design.generateCharacter, design.attributesHeading,   design.pointsLeftCaption,  design.pointsLeft,  design.styleHeading,  design.styleFairyMagic, design.styleSword,
    design.styleMartialArts, design.styleBow, design.styleArcaneMagic, design.styleSpear, design.attitudeHeading,  design.evil,  design.neutral,  design.noble,
    design.customAttributeName,    design.blankPixel,  design.strengthCaption,   design.intelligenceCaption,   design.agilityCaption,   design.wisdomCaption,   design.curiosityCaption,  design.empathyCaption,
    design.enduranceCaption,  design.temperCaption,   design.strength,  design.intelligence,  design.agility,  design.wisdom,  design.curiosityEmpathy,  design.temper,
    design.endurance,  design.strengthMinus,  design.strengthPlus,  design.intelligenceMinus,  design.intelligencePlus, design.agilityMinus,  design.agilityPlus, design.wisdomMinus,
    design.wisdomPlus, design.curiosityEmpathyMinus,  design.curiosityEmpathyPlus, design.enduranceMinus, design.endurancePlus, design.temperMinus, design.temperPlus,
    design.backToMenu,
};

// The value labels only ever hold numbers the screen wrote.
int32_t rowValue(Game& g, int row) {
    const std::string& t = g.ui.caption(kRows[row].value);
    int32_t v = 0;
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
}

template <int R>
void plusClick(Game& g) {
    if (g.st.pointsLeft <= 0) return;
    g.ui.setCaption(kRows[R].value, std::to_string(rowValue(g, R) + 1));
    g.st.pointsLeft -= 1;
    g.ui.setCaption(design.pointsLeft, std::to_string(g.st.pointsLeft));
}

template <int R>
void minusClick(Game& g) {
    const int32_t v = rowValue(g, R);
    if (v <= 0) return;
    g.ui.setCaption(kRows[R].value, std::to_string(v - 1));
    g.st.pointsLeft += 1;
    g.ui.setCaption(design.pointsLeft, std::to_string(g.st.pointsLeft));
}

// Each choice also marks its button, so the player sees what is chosen.
void temper(Game& g, const char* button, const char* c) {
    g.st.hero.temper = c;
    g.ui.choose(button, {design.stubborn, design.caring, design.friendly, design.brutal});
}
void chooseFriendly(Game& g) { temper(g, design.friendly, "Friendly"); }
void chooseBrutal(Game& g) { temper(g, design.brutal, "Brutal"); }
void chooseStubborn(Game& g) { temper(g, design.stubborn, "Stubborn"); }
void chooseCaring(Game& g) { temper(g, design.caring, "Caring"); }

void style(Game& g, const char* button, const char* s) {
    g.st.hero.fightingStyle = s;
    g.ui.choose(button, {design.styleFairyMagic, design.styleSword, design.styleMartialArts, design.styleBow, design.styleArcaneMagic, design.styleSpear});
}
void chooseSwordStyle(Game& g) { style(g, design.styleSword, "Sword"); }
void chooseBowStyle(Game& g) { style(g, design.styleBow, "Bow"); }
void chooseSpearStyle(Game& g) { style(g, design.styleSpear, "Spear"); }
void chooseMartialArtsStyle(Game& g) { style(g, design.styleMartialArts, "Martial Arts"); }
void chooseFairyMagicStyle(Game& g) { style(g, design.styleFairyMagic, "Fairy Magic"); }
void chooseArcaneMagicStyle(Game& g) { style(g, design.styleArcaneMagic, "Arcane Magic"); }

void attitude(Game& g, const char* button, int32_t att) {
    g.st.hero.attitude = att;
    g.ui.choose(button, {design.evil, design.neutral, design.noble});
}
void chooseEvil(Game& g) { attitude(g, design.evil, -25); }
void chooseNeutral(Game& g) { attitude(g, design.neutral, 0); }
void chooseNoble(Game& g) { attitude(g, design.noble, 25); }

void skillType(Game& g, const char* button, const char* t) {
    g.st.hero.skills.kind[1] = t;
    g.ui.choose(button, {design.physicalSkill, design.magicalSkill});
}
void choosePhysicalSkill(Game& g) { skillType(g, design.physicalSkill, "Physical"); }
void chooseMagicalSkill(Game& g) { skillType(g, design.magicalSkill, "Magical"); }

void nothing(Game&) {}

// A castle's name: a first, a middle and a last syllable.
constexpr WordList<15> kCastleFirstSyllables{"Bo", "Ká", "Ló", "", "", "No", "Te", "Wi", "Qz", "Ga", "Ás", "Cun", "Ton",
                                             "Yll", "Mrur"};
constexpr WordList<15> kCastleMiddleSyllables{"than", "sád", "tur", "lan", "súl", "eran", "iwan", "zuter", "iosun", "lo",
                                              "rezu", "xakor", "win", "dmér", "tan"};
constexpr WordList<15> kCastleLastSyllables{"mura", " Castle", " Rock", " Fortress", "otan", "iwéth", "ym", "ganien",
                                            "vun", "zyt", "as", " Guard", " Watch", "fín", "xen"};

struct StyleStart {
    const char* style;
    const char* weapon;
    int32_t weaponDamage;
    const char* clothing;
    int32_t hpBase;
};
constexpr StyleStart kStyles[] = {
    {"Sword", "Basic Sword", 50, "Light Talar", 2800},
    {"Bow", "Basic Shortbow", 75, "Leather Shirt", 1900},
    {"Spear", "Wooden Spear", 100, "Chain Armour", 1750},
    {"Martial Arts", "Iron Fists", 75, "Common Skirt", 2200},
    {"Fairy Magic", "Wooden Staff", 90, "Elvish Silk", 1900},
    {"Arcane Magic", "Mana Hands", 100, "Magic Hat", 1950},
};

}  // namespace

void startNewGame(Game& g) {
    // A hero read before (the duel reads the saved one) leaves nothing to
    // the new one: the game starts again as the program's start left it.
    // Only the settings, which live in their own file, stay.
    if (g.savedProgress) {
        for (auto* t : {timers.levelWatch, timers.income, timers.heroPotionEnd, timers.heroPotionClock, timers.secondHeroPotionEnd})
            g.ui.timerOff(t);
        g.st = g.freshState;
        g.duelHero = DuelHeroPotions{};
        g.waiting = WaitingImport{};
        g.bagChoiceEnds = nullptr;
        g.saveRefusals = 0;
        g.savedProgress.reset();
    }
    showCharacterDesign(g);
    for (auto* n : {menu.version, menu.newGame, menu.loadCharacter, menu.hotseat, menu.playerFolder}) g.ui.hide(n);
}

void showCharacterDesign(Game& g) {
    g.ui.show(design.avatarFrame);
    g.ui.loadPicture(design.avatar, "avatar.bmp");
    // The design screen empties the potion belt's names; its counter goes
    // with them. After a duel the game holds the saved hero's belt, and a new
    // character must not count potions he cannot see or drink.
    State& s = g.st;
    s.hero.belt.potion.fill(kEmptySlot);
    s.hero.belt.nextSlot = 1;
    for (auto* n : kDesignControls) g.ui.show(n);
}

void hideCharacterDesign(Game& g) {
    g.ui.hide(design.avatarFrame);
    for (auto* n : kDesignControls) g.ui.hide(n);
}

void showStory(Game& g) {
    hideCharacterDesign(g);
    g.ui.show(story.backToDesign);
    g.ui.show(story.enterWorld);
    for (auto* n : kStoryLines) g.ui.show(n);
}

std::vector<std::string> missingChoices(Game& g) {
    const State& s = g.st;
    std::vector<std::string> missing;
    if (s.pointsLeft > 0) missing.push_back(std::to_string(s.pointsLeft) + (s.pointsLeft == 1 ? " point" : " points") + " left");
    bool styled = false;
    for (const auto& st : kStyles) styled = styled || s.hero.fightingStyle == st.style;
    if (!styled) missing.push_back("no fighting style");  // and so no weapon
    const bool typed = s.hero.skills.kind[1] == "Physical" || s.hero.skills.kind[1] == "Magical";
    const bool named = g.ui.text(design.firstSkillName).find_first_not_of(' ') != std::string::npos;
    if (!typed && !named) missing.push_back("no first skill");
    else if (!typed) missing.push_back("no type for your first skill");
    else if (!named) missing.push_back("no name for your first skill");
    return missing;
}

void generateCharacter(Game& g) {
    using namespace w32;
    State& s = g.st;
    auto r = [&g](int32_t n) { return g.random(n) + 1; };
    // A hero made with choices left open is made only when the player says
    // so; going back to the screen is the safe answer.
    if (const auto missing = missingChoices(g); !missing.empty()) {
        std::string what;
        for (size_t i = 0; i < missing.size(); ++i)
            what += (i == 0 ? "" : i + 1 == missing.size() ? " and " : ", ") + missing[i];
        if (g.ui.ask("You have " + what + ". Generate anyway?", {"Generate anyway", "Go back"}, 1) != 0) return;
    }
    // A new hero takes the one place in the folder: the one saved there is
    // replaced only when the player says so.
    if (g.files.exists(kSaveFile) && g.ui.ask("Replace the hero saved in your folder?", {"Yes", "No"}, 1) != 0) return;

    s.usedPackages.next = 1;                                                       // 1
    s.gameId = 0;                                                            // 2
    for (int d = 0; d < 5; ++d) s.gameId = s.gameId * 10 + r(9);
    s.package.usesLeft = 1;                                                         // 3
    s.package.usedByGame1 = s.package.usedByGame2 = s.package.jewels = s.package.gold = s.package.armourDefence = s.package.weaponDamage = 0;
    s.package.itemBonus = s.package.petDamage = s.package.check1 = s.package.check2 = 0;
    s.package.leadership.command = s.package.leadership.ground = s.package.leadership.range = s.package.leadership.cavalry = s.package.leadership.air = 0.0;
    for (auto* t : {&s.package.armour, &s.package.weapon, &s.package.clothing, &s.package.item, &s.package.itemBonusKind, &s.package.petName,
                    &s.package.petRace})
        *t = "";
    s.usedPackages.check1.fill(1);
    s.usedPackages.check2.fill(1);
    {                                                                        // 4, 5
        const std::string g1 = kGroundUnitAdjectives[r(10)];
        s.hero.army[1].name = g1 + " " + kGroundUnitNouns[r(10)];
        const std::string r1 = kRangeUnitAdjectives[r(10)];
        s.hero.army[2].name = r1 + " " + kRangeUnitNouns[r(10)];
        const std::string g2 = kGroundUnitAdjectives[r(10)];
        s.hero.army[3].name = g2 + " " + kCavalryUnitNouns[r(10)];
        const std::string f1 = kAirUnitAdjectives[r(10)];
        s.hero.army[4].name = f1 + " " + kAirUnitNouns[r(10)];
    }
    s.hero.army[1].count = s.hero.army[2].count = s.hero.army[3].count = s.hero.army[4].count = 0;           // 6
    s.hero.army[1].damage = 10; s.hero.army[2].damage = 15; s.hero.army[3].damage = 15; s.hero.army[4].damage = 25;      // 7
    s.hero.army[1].defence = 4; s.hero.army[2].defence = 2; s.hero.army[3].defence = 4; s.hero.army[4].defence = 3;
    s.hero.army[1].hp = 100; s.hero.army[2].hp = 80; s.hero.army[3].hp = 110; s.hero.army[4].hp = 100;
    auto cost = [](int32_t d, int32_t f, int32_t h) { return (d * 10 + f * 10 + h * 2) / 18; };  // 8
    s.hero.army[1].cost = cost(s.hero.army[1].damage, s.hero.army[1].defence, s.hero.army[1].hp);
    s.hero.army[2].cost = cost(s.hero.army[2].damage, s.hero.army[2].defence, s.hero.army[2].hp);
    s.hero.army[3].cost = cost(s.hero.army[3].damage, s.hero.army[3].defence, s.hero.army[3].hp);
    s.hero.army[4].cost = cost(s.hero.army[4].damage, s.hero.army[4].defence, s.hero.army[4].hp);
    for (T255* c : {&s.realm.castle[1].name, &s.realm.castle[2].name, &s.realm.castle[3].name, &s.realm.castle[4].name, &s.realm.castle[5].name, &s.realm.castle[6].name, &s.realm.castle[7].name}) {
        std::string name = kCastleFirstSyllables[r(15)];                     // 9
        name += kCastleMiddleSyllables[r(15)];
        name += kCastleLastSyllables[r(15)];
        *c = name;
    }
    for (i32* h : {&s.realm.castle[1].inhabitants, &s.realm.castle[2].inhabitants, &s.realm.castle[3].inhabitants, &s.realm.castle[4].inhabitants, &s.realm.castle[5].inhabitants, &s.realm.castle[6].inhabitants, &s.realm.castle[7].inhabitants})  // 10
        *h = g.random(300) + 201;
    for (i32* h : {&s.realm.castle[1].hostility, &s.realm.castle[2].hostility, &s.realm.castle[3].hostility, &s.realm.castle[4].hostility, &s.realm.castle[5].hostility, &s.realm.castle[6].hostility, &s.realm.castle[7].hostility})  // 11
        *h = g.random(20) + 40;
    s.hero.army[1].ready = s.hero.army[2].ready = s.hero.army[3].ready = s.hero.army[4].ready = 0;  // 12

    s.hero.strength = rowValue(g, 0);                                                  // 13
    s.hero.intelligence = rowValue(g, 1);
    s.hero.agility = rowValue(g, 2);
    s.hero.wisdom = rowValue(g, 3);
    s.hero.curiosity = rowValue(g, 4);
    s.hero.empathy = rowValue(g, 4);
    s.hero.customAttribute = rowValue(g, 6);
    s.hero.endurance = rowValue(g, 5);
    s.hero.customAttributeName = g.ui.text(design.customAttributeName);
    if (s.hero.temper == "Friendly") s.hero.attitude = add(s.hero.attitude, 15);                        // 14
    else if (s.hero.temper == "Brutal") s.hero.attitude = sub(s.hero.attitude, 25);
    else if (s.hero.temper == "Stubborn") s.hero.endurance = add(s.hero.endurance, 15);
    else if (s.hero.temper == "Caring") {
        s.hero.empathy = add(s.hero.empathy, 15);
        s.hero.curiosity = add(s.hero.curiosity, 15);
    }
    s.hero.skills.nextSlot = 2;                                                            // 15
    s.hero.skills.attitude[1] = s.hero.attitude > 0 ? "light" : s.hero.attitude < 0 ? "dark" : "none";
    for (int i = 2; i <= 10; ++i) s.hero.skills.attitude[i] = "none";
    for (int i = 1; i <= 9; ++i) {                                           // 16
        s.hero.bag.item[i] = kEmptySlot;
        s.hero.bag.inUse[i] = false;
    }
    s.hero.bag.item[10] = " ";
    s.hero.bag.inUse[10] = false;
    // An earlier hero of this run leaves no bonus behind in the new bag:
    // dropping a slot's marker later would take a stale bonus off.
    for (int i = 1; i <= 10; ++i) {
        s.hero.bag.bonus[i] = 0;
        s.hero.bag.bonusKind[i] = "";
    }
    s.hero.bag.nextSlot = 1;
    // A potion at work on an earlier hero of this run (drunk before the
    // duel's "Menue", or read with a duel's first hero) does not pass to the
    // new one: its bonuses are not on his fresh values, and its end must
    // never take them off.
    g.ui.timerOff(timers.heroPotionEnd);
    g.ui.timerOff(timers.heroPotionClock);
    s.hero.potionEffect.active = EffectState::None;
    s.potionSeconds = 0;
    for (i32* b : {&s.hero.potionEffect.bonusHp, &s.hero.potionEffect.bonusDamage, &s.hero.potionEffect.bonusStrength, &s.hero.potionEffect.bonusIntelligence, &s.hero.potionEffect.bonusAgility, &s.hero.potionEffect.bonusEndurance, &s.hero.potionEffect.bonusWisdom,
                   &s.hero.potionEffect.bonusCuriosity, &s.hero.potionEffect.bonusEmpathy})
        *b = 0;
    s.potionBonusInHpAndDamage = false;
    s.hero.exp = 0;                                                               // 17
    s.hero.level = 1;
    s.hero.expNeeded = s.hero.level * 1000 - s.hero.level * 100;
    s.mine.expNeeded = 500;                                                   // 18
    s.mine.level = 1;
    s.herbs.level = 1;
    s.herbs.expNeeded = 100;
    s.herbs.exp = 0;
    s.hero.skills.energyCost[1] = 50;                                                    // 19
    s.hero.skills.activeSlot = 1;
    g.ui.timerOn(timers.levelWatch);                                                  // 21
    for (const auto& st : kStyles)                                           // 22
        if (s.hero.fightingStyle == st.style) {
            s.hero.weapon = st.weapon;
            s.hero.weaponDamage = st.weaponDamage;
            s.hero.clothing = st.clothing;
            const std::string_view style = st.style;
            auto dmg = [](int32_t a, int32_t b) { return add(mul(add(a, b), 5), 100); };
            if (style == "Sword") s.hero.damage = dmg(s.hero.agility, s.hero.empathy);
            else if (style == "Bow") s.hero.damage = dmg(s.hero.endurance, s.hero.strength);
            else if (style == "Spear") s.hero.damage = dmg(s.hero.empathy, s.hero.endurance);
            else if (style == "Martial Arts") s.hero.damage = dmg(s.hero.agility, s.hero.wisdom);
            else if (style == "Fairy Magic") s.hero.damage = dmg(s.hero.intelligence, s.hero.wisdom);
            else s.hero.damage = dmg(s.hero.customAttribute, s.hero.curiosity);
            s.hero.maxHp = add(mul(mul(2, s.hero.customAttribute), s.hero.strength), st.hpBase);
        }
    for (int i = 2; i <= 10; ++i) {                                          // 23
        s.hero.skills.name[i] = kNoSkill;
        s.hero.skills.kind[i] = "None";
        s.hero.skills.damage[i] = 0;
    }
    s.hero.maxEnergy = add(add(s.hero.empathy, s.hero.endurance), 200);                                 // 24
    s.hero.skills.name[1] = g.ui.text(design.firstSkillName);                                         // 25
    s.hero.dodgeChance = s.hero.agility / 4;                                                // 26
    if (s.hero.dodgeChance > 40) s.hero.dodgeChance = 40;
    s.hero.firstName = g.ui.text(design.firstName);                                            // 27
    s.hero.lastName = g.ui.text(design.lastName);
    s.hero.race = g.ui.text(design.race);
    s.hero.background = g.ui.text(design.backgroundStory);
    const int32_t x = s.hero.skills.kind[1] == "Magical" ? s.hero.intelligence : s.hero.skills.kind[1] == "Physical" ? s.hero.strength : s.hero.customAttribute;  // 28
    s.hero.skills.damage[1] = add(mul(x, 30), 100);
    s.realm.baseLevel = 1;                                                           // 29
    s.realm.taxMinutes = 15;
    s.realm.taxSeconds = 1;
    g.ui.timerOn(timers.income);
    const std::string error = saveHero(g);                                  // 30
    if (!error.empty())
        g.ui.message("Your new character could not be saved (" + error + "). Press \"Save\" in the city to try again.");
    showStory(g);                                                           // 31
}

void enterTheWorld(Game& g) {
    hideStory(g);
    showHub(g);
    listItemBag(g);
    allowSavingAnywhere(g);
}

void backToCharacterDesign(Game& g) {
    hideStory(g);
    showCharacterDesign(g);
}

std::span<const HandlerEntry> creationHandlers() {
    static constexpr HandlerEntry kTable[] = {
        MV_HANDLER(menu.newGame, Click, startNewGame),
        MV_HANDLER(design.generateCharacter, Click, generateCharacter),
        MV_HANDLER(story.enterWorld, Click, enterTheWorld),
        MV_HANDLER(story.backToDesign, Click, backToCharacterDesign),
        {design.strengthPlus, Event::Click, "raiseStrength", plusClick<0>},
        {design.intelligencePlus, Event::Click, "raiseIntelligence", plusClick<1>},
        {design.agilityPlus, Event::Click, "raiseAgility", plusClick<2>},
        {design.wisdomPlus, Event::Click, "raiseWisdom", plusClick<3>},
        {design.curiosityEmpathyPlus, Event::Click, "raiseCuriosityEmpathy", plusClick<4>},
        {design.endurancePlus, Event::Click, "raiseEndurance", plusClick<5>},
        {design.temperPlus, Event::Click, "raiseTemper", plusClick<6>},
        {design.strengthMinus, Event::Click, "lowerStrength", minusClick<0>},
        {design.intelligenceMinus, Event::Click, "lowerIntelligence", minusClick<1>},
        {design.agilityMinus, Event::Click, "lowerAgility", minusClick<2>},
        {design.wisdomMinus, Event::Click, "lowerWisdom", minusClick<3>},
        {design.curiosityEmpathyMinus, Event::Click, "lowerCuriosityEmpathy", minusClick<4>},
        {design.enduranceMinus, Event::Click, "lowerEndurance", minusClick<5>},
        {design.temperMinus, Event::Click, "lowerTemper", minusClick<6>},
        MV_HANDLER(design.stubborn, Click, chooseStubborn),
        MV_HANDLER(design.caring, Click, chooseCaring),
        MV_HANDLER(design.friendly, Click, chooseFriendly),
        MV_HANDLER(design.brutal, Click, chooseBrutal),
        MV_HANDLER(design.styleFairyMagic, Click, chooseFairyMagicStyle),
        MV_HANDLER(design.styleSword, Click, chooseSwordStyle),
        MV_HANDLER(design.styleMartialArts, Click, chooseMartialArtsStyle),
        MV_HANDLER(design.styleBow, Click, chooseBowStyle),
        MV_HANDLER(design.styleArcaneMagic, Click, chooseArcaneMagicStyle),
        MV_HANDLER(design.styleSpear, Click, chooseSpearStyle),
        MV_HANDLER(design.evil, Click, chooseEvil),
        MV_HANDLER(design.neutral, Click, chooseNeutral),
        MV_HANDLER(design.noble, Click, chooseNoble),
        MV_HANDLER(design.physicalSkill, Click, choosePhysicalSkill),
        MV_HANDLER(design.magicalSkill, Click, chooseMagicalSkill),
        {design.backgroundStory, Event::Change, "typeBackgroundStory", nothing},
        MV_HANDLER(always.save, Click, saveCharacter),
        MV_HANDLER(menu.loadCharacter, Click, loadCharacter),
    };
    return kTable;
}

}  // namespace mv
