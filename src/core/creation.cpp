#include "core/creation.h"

#include <array>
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
    {.value = design.strength, .minus = design.strengthMinus, .plus = design.strengthPlus},
    {.value = design.intelligence, .minus = design.intelligenceMinus, .plus = design.intelligencePlus},
    {.value = design.agility, .minus = design.agilityMinus, .plus = design.agilityPlus},
    {.value = design.wisdom, .minus = design.wisdomMinus, .plus = design.wisdomPlus},
    {.value = design.curiosityEmpathy, .minus = design.curiosityEmpathyMinus, .plus = design.curiosityEmpathyPlus},
    {.value = design.endurance, .minus = design.enduranceMinus, .plus = design.endurancePlus},
    {.value = design.temper, .minus = design.temperMinus, .plus = design.temperPlus},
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
    hideMenuChoices(g);
}

void showCharacterDesign(Game& g) {
    g.ui.loadPicture(design.avatar, "avatar.bmp");
    // The design screen empties the potion belt's names; its counter goes
    // with them. After a duel the game holds the saved hero's belt, and a new
    // character must not count potions he cannot see or drink.
    State& s = g.st;
    s.hero.belt.potion.fill(kEmptySlot);
    s.hero.belt.nextSlot = 1;
    showScreen(g, designScreen());
}

void hideCharacterDesign(Game& g) { hideScreen(g, designScreen()); }

void showStory(Game& g) {
    hideCharacterDesign(g);
    showScreen(g, storyScreen());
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

namespace {

// The steps of making a hero, in the order "Generate Character" takes them:
// the order of the random draws and of the clocks started is the game's.

// A die of n sides: 1 to n.
int32_t roll(Random& rng, int32_t n) { return rng.random(n) + 1; }

// What the player filled in on the design screen, as "Generate Character"
// reads it: the seven rows' values and the typed texts.
struct DesignForm {
    std::array<int32_t, 7> rows{};
    std::string customAttributeName, firstSkillName, firstName, lastName, race, background;
};

DesignForm readTheForm(Game& g) {
    DesignForm f;
    for (int r = 0; r < 7; ++r) f.rows[static_cast<size_t>(r)] = rowValue(g, r);
    f.customAttributeName = g.ui.text(design.customAttributeName);
    f.firstSkillName = g.ui.text(design.firstSkillName);
    f.firstName = g.ui.text(design.firstName);
    f.lastName = g.ui.text(design.lastName);
    f.race = g.ui.text(design.race);
    f.background = g.ui.text(design.backgroundStory);
    return f;
}

// The player agrees to a hero with choices left open, and to replacing the
// hero saved in the folder; going back to the screen is the safe answer.
bool playerAgrees(Game& g) {
    if (const auto missing = missingChoices(g); !missing.empty()) {
        std::string what;
        for (size_t i = 0; i < missing.size(); ++i)
            what += (i == 0 ? "" : i + 1 == missing.size() ? " and " : ", ") + missing[i];
        if (g.ui.ask("You have " + what + ". Generate anyway?", {"Generate anyway", "Go back"}, 1) != 0) return false;
    }
    // A new hero takes the one place in the folder.
    return !(g.files.exists(kSaveFile) && g.ui.ask("Replace the hero saved in your folder?", {"Yes", "No"}, 1) != 0);
}

// The game's number of five digits 1 to 9, which marks its packages, and an
// empty package with no package used yet.
void newGameNumberAndPackages(State& s, Random& rng) {
    s.usedPackages.next = 1;
    s.gameId = 0;
    for (int d = 0; d < 5; ++d) s.gameId = s.gameId * 10 + roll(rng, 9);
    s.package.usesLeft = 1;
    s.package.usedByGame1 = s.package.usedByGame2 = s.package.jewels = s.package.gold = s.package.armourDefence = 0;
    s.package.weaponDamage = s.package.itemBonus = s.package.petDamage = s.package.check1 = s.package.check2 = 0;
    s.package.leadership.command = s.package.leadership.ground = s.package.leadership.range = 0.0;
    s.package.leadership.cavalry = s.package.leadership.air = 0.0;
    for (auto* t : {&s.package.armour, &s.package.weapon, &s.package.clothing, &s.package.item, &s.package.itemBonusKind,
                    &s.package.petName, &s.package.petRace})
        *t = "";
    s.usedPackages.check1.fill(1);
    s.usedPackages.check2.fill(1);
}

// The four unit types' names: an adjective and a noun each. The cavalry
// takes the ground troops' adjectives.
void nameTheArmy(Hero& h, Random& rng) {
    const auto names = drawUnitNames(rng);
    for (int u = 1; u <= 4; ++u) h.army[u].name = names[static_cast<size_t>(u - 1)];
}

// The army's starting values: no units, each type's damage, defence, hit
// points and the cost they make.
void raiseTheArmy(Hero& h) {
    struct Start {
        int32_t damage, defence, hp;
    };
    static constexpr Start kStart[5] = {{},
                                        {.damage = 10, .defence = 4, .hp = 100},
                                        {.damage = 15, .defence = 2, .hp = 80},
                                        {.damage = 15, .defence = 4, .hp = 110},
                                        {.damage = 25, .defence = 3, .hp = 100}};
    for (int u = 1; u <= 4; ++u) h.army[u].count = 0;
    for (int u = 1; u <= 4; ++u) {
        h.army[u].damage = kStart[u].damage;
        h.army[u].defence = kStart[u].defence;
        h.army[u].hp = kStart[u].hp;
    }
    for (int u = 1; u <= 4; ++u) h.army[u].cost = (h.army[u].damage * 10 + h.army[u].defence * 10 + h.army[u].hp * 2) / 18;
}

// The seven castles: every name first, then every castle's inhabitants (201
// to 500), then its hostility (40 to 59).
void foundTheCastles(State& s, Random& rng) {
    for (int c = 1; c <= 7; ++c) {
        std::string name = kCastleFirstSyllables[roll(rng, 15)];
        name += kCastleMiddleSyllables[roll(rng, 15)];
        name += kCastleLastSyllables[roll(rng, 15)];
        s.realm.castle[c].name = name;
    }
    for (int c = 1; c <= 7; ++c) s.realm.castle[c].inhabitants = rng.random(300) + 201;
    for (int c = 1; c <= 7; ++c) s.realm.castle[c].hostility = rng.random(20) + 40;
}

// The attributes as the design screen's rows stand, the temper's own bonus
// on top.
void takeTheAttributes(Hero& h, const DesignForm& f) {
    using namespace w32;
    h.strength = f.rows[0];
    h.intelligence = f.rows[1];
    h.agility = f.rows[2];
    h.wisdom = f.rows[3];
    // Kept on purpose: curiosity and empathy share the design screen's fifth
    // row.
    h.curiosity = f.rows[4];
    h.empathy = f.rows[4];
    h.customAttribute = f.rows[6];
    h.endurance = f.rows[5];
    h.customAttributeName = f.customAttributeName;
    if (h.temper == "Friendly") h.attitude = add(h.attitude, 15);
    else if (h.temper == "Brutal") h.attitude = sub(h.attitude, 25);
    else if (h.temper == "Stubborn") h.endurance = add(h.endurance, 15);
    else if (h.temper == "Caring") {
        h.empathy = add(h.empathy, 15);
        h.curiosity = add(h.curiosity, 15);
    }
}

// The first skill takes the hero's side; the other nine slots stand open.
void openTheSkillSlots(Hero& h) {
    h.skills.nextSlot = 2;
    h.skills.attitude[1] = h.attitude > 0 ? "light" : h.attitude < 0 ? "dark" : "none";
    for (int i = 2; i <= 10; ++i) h.skills.attitude[i] = "none";
}

// An empty bag: nine empty slots and a tenth of one blank.
void emptyTheBag(Hero& h) {
    for (int i = 1; i <= 9; ++i) {
        h.bag.item[i] = kEmptySlot;
        h.bag.inUse[i] = false;
    }
    h.bag.item[10] = " ";
    h.bag.inUse[10] = false;
    // An earlier hero of this run leaves no bonus behind in the new bag:
    // dropping a slot's marker later would take a stale bonus off.
    for (int i = 1; i <= 10; ++i) {
        h.bag.bonus[i] = 0;
        h.bag.bonusKind[i] = "";
    }
    h.bag.nextSlot = 1;
}

// A potion at work on an earlier hero of this run (drunk before the duel's
// "Menue", or read with a duel's first hero) does not pass to the new one:
// its bonuses are not on his fresh values, and its end must never take them
// off. Its clocks are stopped with it (generateCharacter).
void endAnEarlierPotion(State& s) {
    s.hero.potionEffect.active = EffectState::None;
    s.potionSeconds = 0;
    PotionEffect& p = s.hero.potionEffect;
    for (i32* b : {&p.bonusHp, &p.bonusDamage, &p.bonusStrength, &p.bonusIntelligence, &p.bonusAgility, &p.bonusEndurance,
                   &p.bonusWisdom, &p.bonusCuriosity, &p.bonusEmpathy})
        *b = 0;
    s.potionBonusInHpAndDamage = false;
}

// Level 1 of the hero, the mine and herbology; the first skill costs 50.
void startAtLevelOne(State& s) {
    s.hero.exp = 0;
    s.hero.level = 1;
    s.hero.expNeeded = s.hero.level * 1000 - s.hero.level * 100;
    s.mine.expNeeded = 500;
    s.mine.level = 1;
    s.herbs.level = 1;
    s.herbs.expNeeded = 100;
    s.herbs.exp = 0;
    s.hero.skills.energyCost[1] = 50;
    s.hero.skills.activeSlot = 1;
}

// The fighting style's weapon, clothing, damage and hit points.
void armForTheStyle(Hero& h) {
    using namespace w32;
    for (const auto& st : kStyles)
        if (h.fightingStyle == st.style) {
            h.weapon = st.weapon;
            h.weaponDamage = st.weaponDamage;
            h.clothing = st.clothing;
            const std::string_view style = st.style;
            auto dmg = [](int32_t a, int32_t b) { return add(mul(add(a, b), 5), 100); };
            if (style == "Sword") h.damage = dmg(h.agility, h.empathy);
            else if (style == "Bow") h.damage = dmg(h.endurance, h.strength);
            else if (style == "Spear") h.damage = dmg(h.empathy, h.endurance);
            else if (style == "Martial Arts") h.damage = dmg(h.agility, h.wisdom);
            else if (style == "Fairy Magic") h.damage = dmg(h.intelligence, h.wisdom);
            else h.damage = dmg(h.customAttribute, h.curiosity);
            h.maxHp = add(mul(mul(2, h.customAttribute), h.strength), st.hpBase);
        }
    for (int i = 2; i <= 10; ++i) {
        h.skills.name[i] = kNoSkill;
        h.skills.kind[i] = "None";
        h.skills.damage[i] = 0;
    }
}

// Energy and the chance to dodge from the attributes, the names, race and
// story as typed, and the first skill's damage from its kind.
void finishTheHero(Hero& h, const DesignForm& f) {
    using namespace w32;
    h.maxEnergy = add(add(h.empathy, h.endurance), 200);
    h.skills.name[1] = f.firstSkillName;
    h.dodgeChance = h.agility / 4;
    if (h.dodgeChance > 40) h.dodgeChance = 40;
    h.firstName = f.firstName;
    h.lastName = f.lastName;
    h.race = f.race;
    h.background = f.background;
    const int32_t x = h.skills.kind[1] == "Magical" ? h.intelligence : h.skills.kind[1] == "Physical" ? h.strength : h.customAttribute;
    h.skills.damage[1] = add(mul(x, 30), 100);
}

// A base of level 1 whose taxes come in every 15 minutes.
void foundTheRealm(State& s) {
    s.realm.baseLevel = 1;
    s.realm.taxMinutes = 15;
    s.realm.taxSeconds = 1;
}

}  // namespace

void generateCharacter(Game& g) {
    if (!playerAgrees(g)) return;
    const DesignForm form = readTheForm(g);
    State& s = g.st;
    newGameNumberAndPackages(s, g.rng);
    nameTheArmy(s.hero, g.rng);
    raiseTheArmy(s.hero);
    foundTheCastles(s, g.rng);
    for (int u = 1; u <= 4; ++u) s.hero.army[u].ready = 0;
    takeTheAttributes(s.hero, form);
    openTheSkillSlots(s.hero);
    emptyTheBag(s.hero);
    endAnEarlierPotion(s);
    startAtLevelOne(s);
    armForTheStyle(s.hero);
    finishTheHero(s.hero, form);
    foundTheRealm(s);
    // The hero's clocks: an earlier potion's stop, the level watcher and
    // the base's income start.
    g.ui.timerOff(timers.heroPotionEnd);
    g.ui.timerOff(timers.heroPotionClock);
    g.ui.timerOn(timers.levelWatch);
    g.ui.timerOn(timers.income);
    const std::string error = saveHero(g);
    if (!error.empty())
        g.ui.message("Your new character could not be saved (" + error + "). Press \"Save\" in the city to try again.");
    showStory(g);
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
