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
    if (g.st.ATLEFT <= 0) return;
    g.ui.setCaption(kRows[R].value, std::to_string(rowValue(g, R) + 1));
    g.st.ATLEFT -= 1;
    g.ui.setCaption(design.pointsLeft, std::to_string(g.st.ATLEFT));
}

template <int R>
void minusClick(Game& g) {
    const int32_t v = rowValue(g, R);
    if (v <= 0) return;
    g.ui.setCaption(kRows[R].value, std::to_string(v - 1));
    g.st.ATLEFT += 1;
    g.ui.setCaption(design.pointsLeft, std::to_string(g.st.ATLEFT));
}

// Each choice also marks its button, so the player sees what is chosen.
void temper(Game& g, const char* button, const char* c) {
    g.st.CHAR = c;
    g.ui.choose(button, {design.stubborn, design.caring, design.friendly, design.brutal});
}
void chooseFriendly(Game& g) { temper(g, design.friendly, "Friendly"); }
void chooseBrutal(Game& g) { temper(g, design.brutal, "Brutal"); }
void chooseStubborn(Game& g) { temper(g, design.stubborn, "Stubborn"); }
void chooseCaring(Game& g) { temper(g, design.caring, "Caring"); }

void style(Game& g, const char* button, const char* s) {
    g.st.STYLE = s;
    g.ui.choose(button, {design.styleFairyMagic, design.styleSword, design.styleMartialArts, design.styleBow, design.styleArcaneMagic, design.styleSpear});
}
void chooseSwordStyle(Game& g) { style(g, design.styleSword, "Sword"); }
void chooseBowStyle(Game& g) { style(g, design.styleBow, "Bow"); }
void chooseSpearStyle(Game& g) { style(g, design.styleSpear, "Spear"); }
void chooseMartialArtsStyle(Game& g) { style(g, design.styleMartialArts, "Martial Arts"); }
void chooseFairyMagicStyle(Game& g) { style(g, design.styleFairyMagic, "Fairy Magic"); }
void chooseArcaneMagicStyle(Game& g) { style(g, design.styleArcaneMagic, "Arcane Magic"); }

void attitude(Game& g, const char* button, int32_t att) {
    g.st.ATT = att;
    g.ui.choose(button, {design.evil, design.neutral, design.noble});
}
void chooseEvil(Game& g) { attitude(g, design.evil, -25); }
void chooseNeutral(Game& g) { attitude(g, design.neutral, 0); }
void chooseNoble(Game& g) { attitude(g, design.noble, 25); }

void skillType(Game& g, const char* button, const char* t) {
    g.st.SKILLTYPE[1] = t;
    g.ui.choose(button, {design.physicalSkill, design.magicalSkill});
}
void choosePhysicalSkill(Game& g) { skillType(g, design.physicalSkill, "Physical"); }
void chooseMagicalSkill(Game& g) { skillType(g, design.magicalSkill, "Magical"); }

void nothing(Game&) {}

void fillCastleSyllables(State& s) {
    const char* a[] = {"Bo", "Ká", "Ló", "", "", "No", "Te", "Wi", "Qz", "Ga", "Ás", "Cun", "Ton", "Yll", "Mrur"};
    const char* b[] = {"than", "sád", "tur", "lan", "súl", "eran", "iwan", "zuter", "iosun", "lo", "rezu", "xakor",
                       "win", "dmér", "tan"};
    const char* c[] = {"mura", " Castle", " Rock", " Fortress", "otan", "iwéth", "ym", "ganien", "vun", "zyt", "as",
                       " Guard", " Watch", "fín", "xen"};
    for (int i = 1; i <= 15; ++i) {
        s.CASTLENAME1[i] = a[i - 1];
        s.CASTLENAME2[i] = b[i - 1];
        s.CASTLENAME3[i] = c[i - 1];
    }
}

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
    s.POTION.fill(kEmptySlot);
    s.INDEX4 = 1;
    for (auto* n : kDesignControls) g.ui.show(n);
}

void showStory(Game& g) {
    g.ui.hide(design.avatarFrame);
    for (auto* n : kDesignControls) g.ui.hide(n);
    g.ui.show(story.backToDesign);
    g.ui.show(story.enterWorld);
    for (auto* n : kStoryLines) g.ui.show(n);
}

void generateCharacter(Game& g) {
    using namespace w32;
    State& s = g.st;
    auto r = [&g](int32_t n) { return g.random(n) + 1; };
    // A new hero takes the one place in the folder: the one saved there is
    // replaced only when the player says so.
    if (g.files.exists(kSaveFile) && g.ui.ask("Replace the hero saved in your folder?", {"Yes", "No"}, 1) != 0) return;

    s.CHECKZEIGER = 1;                                                       // 1
    s.GAMEID = 0;                                                            // 2
    for (int d = 0; d < 5; ++d) s.GAMEID = s.GAMEID * 10 + r(9);
    s.IMPNUMBER = 1;                                                         // 3
    s.IMPID1 = s.IMPID2 = s.IMPJEWELS = s.IMPGOLD = s.IMPARMORDEF = s.IMPWEAPONDAMAGE = 0;
    s.IMPITEMBONUS = s.IMPPETDAMAGE = s.IMPCHECK1 = s.IMPCHECK2 = 0;
    s.IMPLEAD = s.IMPGROUND = s.IMPRANGE = s.IMPMOUNT = s.IMPAIR = 0.0;
    for (auto* t : {&s.IMPARMOR, &s.IMPWEAPON, &s.IMPCLOTHING, &s.IMPITEMNAME, &s.IMPITEMBONUSTYPE, &s.IMPPETNAME,
                    &s.IMPPETRACE})
        *t = "";
    s.IMPCHECKER1.fill(1);
    s.IMPCHECKER2.fill(1);
    fillUnitWords(s);                                                        // 4
    {                                                                        // 5
        const auto& g1 = s.GROUNDUNIT1[r(10)];
        s.UNITNAME1 = g1 + " " + s.GROUNDUNIT2[r(10)];
        const auto& r1 = s.RANGEUNIT1[r(10)];
        s.UNITNAME2 = r1 + " " + s.RANGEUNIT2[r(10)];
        const auto& g2 = s.GROUNDUNIT1[r(10)];
        s.UNITNAME3 = g2 + " " + s.MOUNTUNIT1[r(10)];
        const auto& f1 = s.FLYUNIT1[r(10)];
        s.UNITNAME4 = f1 + " " + s.FLYUNIT2[r(10)];
    }
    s.UNITCOUNT1 = s.UNITCOUNT2 = s.UNITCOUNT3 = s.UNITCOUNT4 = 0;           // 6
    s.UNITDMG1 = 10; s.UNITDMG2 = 15; s.UNITDMG3 = 15; s.UNITDMG4 = 25;      // 7
    s.UNITDEF1 = 4; s.UNITDEF2 = 2; s.UNITDEF3 = 4; s.UNITDEF4 = 3;
    s.UNITHP1 = 100; s.UNITHP2 = 80; s.UNITHP3 = 110; s.UNITHP4 = 100;
    auto cost = [](int32_t d, int32_t f, int32_t h) { return (d * 10 + f * 10 + h * 2) / 18; };  // 8
    s.UNITCOST1 = cost(s.UNITDMG1, s.UNITDEF1, s.UNITHP1);
    s.UNITCOST2 = cost(s.UNITDMG2, s.UNITDEF2, s.UNITHP2);
    s.UNITCOST3 = cost(s.UNITDMG3, s.UNITDEF3, s.UNITHP3);
    s.UNITCOST4 = cost(s.UNITDMG4, s.UNITDEF4, s.UNITHP4);
    fillCastleSyllables(s);                                                  // 9
    for (T255* c : {&s.CASTLE1, &s.CASTLE2, &s.CASTLE3, &s.CASTLE4, &s.CASTLE5, &s.CASTLE6, &s.CASTLE7}) {
        std::string name = s.CASTLENAME1[r(15)];
        name += s.CASTLENAME2[r(15)];
        name += s.CASTLENAME3[r(15)];
        *c = name;
    }
    for (i32* h : {&s.INHAB1, &s.INHAB2, &s.INHAB3, &s.INHAB4, &s.INHAB5, &s.INHAB6, &s.INHAB7})  // 10
        *h = g.random(300) + 201;
    for (i32* h : {&s.HOST1, &s.HOST2, &s.HOST3, &s.HOST4, &s.HOST5, &s.HOST6, &s.HOST7})  // 11
        *h = g.random(20) + 40;
    s.CURUNITCOUNT1 = s.CURUNITCOUNT2 = s.CURUNITCOUNT3 = s.CURUNITCOUNT4 = 0;  // 12

    s.STR = rowValue(g, 0);                                                  // 13
    s.INT = rowValue(g, 1);
    s.AGI = rowValue(g, 2);
    s.WIS = rowValue(g, 3);
    s.CUR = rowValue(g, 4);
    s.EMP = rowValue(g, 4);
    s.TEMP = rowValue(g, 6);
    s.ENDU = rowValue(g, 5);
    s.OWNAT = g.ui.text(design.customAttributeName);
    if (s.CHAR == "Friendly") s.ATT = add(s.ATT, 15);                        // 14
    else if (s.CHAR == "Brutal") s.ATT = sub(s.ATT, 25);
    else if (s.CHAR == "Stubborn") s.ENDU = add(s.ENDU, 15);
    else if (s.CHAR == "Caring") {
        s.EMP = add(s.EMP, 15);
        s.CUR = add(s.CUR, 15);
    }
    s.INDEX6 = 2;                                                            // 15
    s.SKILLATT[1] = s.ATT > 0 ? "light" : s.ATT < 0 ? "dark" : "none";
    for (int i = 2; i <= 10; ++i) s.SKILLATT[i] = "none";
    for (int i = 1; i <= 9; ++i) {                                           // 16
        s.ITEMNAME[i] = kEmptySlot;
        s.ITEMUSE[i] = false;
    }
    s.ITEMNAME[10] = " ";
    s.ITEMUSE[10] = false;
    // An earlier hero of this run leaves no bonus behind in the new bag:
    // dropping a slot's marker later would take a stale bonus off.
    for (int i = 1; i <= 10; ++i) {
        s.ITEMBONUS[i] = 0;
        s.ITEMBONUSTYPE[i] = "";
    }
    s.INDEX = 1;
    // A potion at work on an earlier hero of this run (drunk before the
    // duel's "Menue", or read with a duel's first hero) does not pass to the
    // new one: its bonuses are not on his fresh values, and its end must
    // never take them off.
    g.ui.timerOff(timers.heroPotionEnd);
    g.ui.timerOff(timers.heroPotionClock);
    s.POTIONACTIVE = 0;
    s.POTIONDURATION = 0;
    for (i32* b : {&s.HPBONUS, &s.DMGBONUS, &s.STRBONUS, &s.INTBONUS, &s.AGIBONUS, &s.ENDUBONUS, &s.WISBONUS,
                   &s.CURBONUS, &s.EMPBONUS})
        *b = 0;
    s.POTIONCARRIED = false;
    s.EXP = 0;                                                               // 17
    s.LEVEL = 1;
    s.EXPNEED = s.LEVEL * 1000 - s.LEVEL * 100;
    s.MININGEXPNEED = 500;                                                   // 18
    s.MININGLVL = 1;
    s.HERBOLOGY = 1;
    s.HERBEXPNEED = 100;
    s.HERBEXP = 0;
    s.ENERGYCOST[1] = 50;                                                    // 19
    s.INDEX5 = 1;
    fillCityTable(s);                                                           // 20
    g.ui.timerOn(timers.levelWatch);                                                  // 21
    for (const auto& st : kStyles)                                           // 22
        if (s.STYLE == st.style) {
            s.WEAPON = st.weapon;
            s.WEAPONDAMAGE = st.weaponDamage;
            s.CLOTHING = st.clothing;
            const std::string_view style = st.style;
            auto dmg = [](int32_t a, int32_t b) { return add(mul(add(a, b), 5), 100); };
            if (style == "Sword") s.DAMAGE = dmg(s.AGI, s.EMP);
            else if (style == "Bow") s.DAMAGE = dmg(s.ENDU, s.STR);
            else if (style == "Spear") s.DAMAGE = dmg(s.EMP, s.ENDU);
            else if (style == "Martial Arts") s.DAMAGE = dmg(s.AGI, s.WIS);
            else if (style == "Fairy Magic") s.DAMAGE = dmg(s.INT, s.WIS);
            else s.DAMAGE = dmg(s.TEMP, s.CUR);
            s.HP = add(mul(mul(2, s.TEMP), s.STR), st.hpBase);
        }
    for (int i = 2; i <= 10; ++i) {                                          // 23
        s.SKILL[i] = kNoSkill;
        s.SKILLTYPE[i] = "None";
        s.SKILLDAMAGE[i] = 0;
    }
    s.ENERGY = add(add(s.EMP, s.ENDU), 200);                                 // 24
    s.SKILL[1] = g.ui.text(design.firstSkillName);                                         // 25
    s.AUSWEICHEN = s.AGI / 4;                                                // 26
    if (s.AUSWEICHEN > 40) s.AUSWEICHEN = 40;
    s.NAME1 = g.ui.text(design.firstName);                                            // 27
    s.NAME2 = g.ui.text(design.lastName);
    s.RACE = g.ui.text(design.race);
    s.BACKGROUND = g.ui.text(design.backgroundStory);
    const int32_t x = s.SKILLTYPE[1] == "Magical" ? s.INT : s.SKILLTYPE[1] == "Physical" ? s.STR : s.TEMP;  // 28
    s.SKILLDAMAGE[1] = add(mul(x, 30), 100);
    s.BASELVL = 1;                                                           // 29
    s.MINTAX = 15;
    s.SEKTAX = 1;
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
    g.ui.show(always.save);
}

void backToCharacterDesign(Game& g) {
    hideStory(g);
    showCharacterDesign(g);
}

std::span<const HandlerEntry> creationHandlers() {
    static constexpr HandlerEntry kTable[] = {
        {menu.newGame, Event::Click, "startNewGame", startNewGame},
        {design.generateCharacter, Event::Click, "generateCharacter", generateCharacter},
        {story.enterWorld, Event::Click, "enterTheWorld", enterTheWorld},
        {story.backToDesign, Event::Click, "backToCharacterDesign", backToCharacterDesign},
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
        {design.stubborn, Event::Click, "chooseStubborn", chooseStubborn},
        {design.caring, Event::Click, "chooseCaring", chooseCaring},
        {design.friendly, Event::Click, "chooseFriendly", chooseFriendly},
        {design.brutal, Event::Click, "chooseBrutal", chooseBrutal},
        {design.styleFairyMagic, Event::Click, "chooseFairyMagicStyle", chooseFairyMagicStyle},
        {design.styleSword, Event::Click, "chooseSwordStyle", chooseSwordStyle},
        {design.styleMartialArts, Event::Click, "chooseMartialArtsStyle", chooseMartialArtsStyle},
        {design.styleBow, Event::Click, "chooseBowStyle", chooseBowStyle},
        {design.styleArcaneMagic, Event::Click, "chooseArcaneMagicStyle", chooseArcaneMagicStyle},
        {design.styleSpear, Event::Click, "chooseSpearStyle", chooseSpearStyle},
        {design.evil, Event::Click, "chooseEvil", chooseEvil},
        {design.neutral, Event::Click, "chooseNeutral", chooseNeutral},
        {design.noble, Event::Click, "chooseNoble", chooseNoble},
        {design.physicalSkill, Event::Click, "choosePhysicalSkill", choosePhysicalSkill},
        {design.magicalSkill, Event::Click, "chooseMagicalSkill", chooseMagicalSkill},
        {design.backgroundStory, Event::Change, "typeBackgroundStory", nothing},
        {always.save, Event::Click, "saveCharacter", saveCharacter},
        {menu.loadCharacter, Event::Click, "loadCharacter", loadCharacter},
    };
    return kTable;
}

}  // namespace mv
