// Steps of the city hub that every screen shares: the derived values, the
// unit words, hiding the hub, the hero summary, and the way back to the menu.
#include <algorithm>
#include <string>
#include <utility>

#include "ground/hub.h"
#include "ground/numbers.h"

namespace mv {

// Works from the hero alone. Damage and hit points are set only when the fighting style names one
// of the six styles in the table; otherwise `styled` stays false. Sword with agility 10 and
// empathy 6 gives damage (10+6)*5+100 = 180; customAttribute 3 and strength 5 give hp 2*3*5+4800 =
// 4830.
Derived derivedValues(const State& s) {
    using namespace w32;
    auto dmg = [](int32_t a, int32_t b) { return add(mul(add(a, b), 5), 100); };
    auto hp = [&s](int32_t base) { return add(mul(mul(2, s.hero.customAttribute), s.hero.strength), base); };
    struct Style {
        const char* name;
        int32_t Hero::*a;
        int32_t Hero::*b;
        int32_t hpBase;
    };
    static constexpr Style kStyles[] = {
        {"Sword", &Hero::agility, &Hero::empathy, 4800},       {"Bow", &Hero::endurance, &Hero::strength, 3700},
        {"Spear", &Hero::empathy, &Hero::endurance, 3400},      {"Martial Arts", &Hero::agility, &Hero::wisdom, 4000},
        {"Fairy Magic", &Hero::intelligence, &Hero::wisdom, 3700}, {"Arcane Magic", &Hero::customAttribute, &Hero::curiosity, 3600},
    };
    Derived d;
    for (const auto& st : kStyles)
        if (s.hero.fightingStyle == st.name) {
            d.styled = true;
            d.damage = dmg(s.hero.*st.a, s.hero.*st.b);
            d.hp = hp(st.hpBase);
        }
    d.energy = add(add(s.hero.empathy, s.hero.endurance), 200);
    // Agility 170 gives 42, which is held to 40.
    d.evasion = std::min(s.hero.agility / 4, 40);
    return d;
}

// Damage and maximum hit points are replaced only for a known style, so any other style keeps its
// own; energy and dodge chance are always replaced.
void recomputeDerivedValues(State& s) {
    const Derived d = derivedValues(s);
    if (d.styled) {
        s.hero.damage = d.damage;
        s.hero.maxHp = d.hp;
        // The potion's own hit points and damage are gone from them now.
        s.potionBonusInHpAndDamage = false;
    }
    s.hero.maxEnergy = d.energy;
    s.hero.dodgeChance = d.evasion;
}

// Each name takes two draws, adjective then noun, eight in all in slot order, so changing the
// order changes which names a given sequence of draws yields.
std::array<std::string, 4> drawUnitNames(Random& rng) {
    // The adjective is drawn before the noun.
    auto name = [&rng](const WordList<10>& adjectives, const WordList<10>& nouns) {
        std::string n = adjectives[rng.random(10) + 1];
        n += ' ';
        n += nouns[rng.random(10) + 1];
        return n;
    };
    std::array<std::string, 4> names;
    names[0] = name(kGroundUnitAdjectives, kGroundUnitNouns);
    names[1] = name(kRangeUnitAdjectives, kRangeUnitNouns);
    names[2] = name(kGroundUnitAdjectives, kCavalryUnitNouns);
    names[3] = name(kAirUnitAdjectives, kAirUnitNouns);
    return names;
}

// These go through Game::wiring, so the hub's code stands on neither the menu's screens nor the
// hub's own.
void hideHub(Game& g) { g.wiring.hideHub(g); }
void showMenuChoices(Game& g) { showScreen(g, g.wiring.menuChoices()); }
void hideMenuChoices(Game& g) { hideScreen(g, g.wiring.menuChoices()); }

namespace {

// Acts only on controls whose parent name is empty and that are not timers.
template <typename Act>
void eachShownPart(std::span<const ControlSpec> screen, Act act) {
    for (const ControlSpec& c : screen)
        if (!*c.parent && c.kind != Kind::Timer) act(c.name);
}

}  // namespace

void showScreen(Game& g, std::span<const ControlSpec> screen) {
    eachShownPart(screen, [&g](const char* n) { g.ui.show(n); });
}

void hideScreen(Game& g, std::span<const ControlSpec> screen) {
    eachShownPart(screen, [&g](const char* n) { g.ui.hide(n); });
}

void showAll(Game& g, std::initializer_list<const char*> controls, bool shown) {
    for (const char* n : controls)
        if (shown) g.ui.show(n);
        else g.ui.hide(n);
}

void showEither(Game& g, std::initializer_list<const char*> one, std::initializer_list<const char*> other, bool first) {
    showAll(g, one, first);
    showAll(g, other, !first);
}

// Replaces any notice already shown. `screen` ties the notice to that screen, and noticeTick ends
// it once that screen is hidden.
void tell(Game& g, const std::string& text, const char* screen) {
    g.notice = {screen, kNoticeTicks};
    g.ui.setCaption(always.notice, text);
    g.ui.show(always.notice);
    g.ui.timerOn(timers.noticeFade);
}

// Runs on each noticeFade tick. The notice stays while ticks remain and its screen is shown; with
// a null screen it ends on the first tick. At the end it hides the line, clears its caption and
// stops the timer.
void noticeTick(Game& g) {
    g.notice.ticksLeft -= 1;
    if (g.notice.ticksLeft > 0 && g.notice.screen && g.ui.shown(g.notice.screen)) return;
    g.notice = {};
    g.ui.hide(always.notice);
    g.ui.setCaption(always.notice, "");
    g.ui.timerOff(timers.noticeFade);
}

// The line order is fixed. Without look.clothing a blank line keeps the clothing line's place,
// whereas without look.damage the two damage lines are left out altogether.
void addHeroLines(Game& g, const char* box, const Hero& h, HeroLook look) {
    g.ui.add(box, h.firstName + " " + h.lastName);
    g.ui.add(box, "Level: " + num(h.level));
    g.ui.add(box, h.race.str());
    g.ui.add(box, h.background.str());
    g.ui.add(box, look.clothing ? "Clothing: " + h.clothing : std::string(" "));
    g.ui.add(box, "Fighting Style: " + h.fightingStyle);
    g.ui.add(box, "Weapon: " + h.weapon);
    if (look.damage) {
        g.ui.add(box, "Weapondamage: " + num(h.weaponDamage));
        g.ui.add(box, "Basic Damage: " + num(h.damage));
    }
    g.ui.add(box, "Max. Hitpoints: " + num(h.maxHp));
    g.ui.add(box, "Max. Energy: " + num(h.maxEnergy));
    g.ui.add(box, " ");
    g.ui.add(box, "Strength: " + num(h.strength));
    g.ui.add(box, "Intelligence: " + num(h.intelligence));
    g.ui.add(box, "Agility: " + num(h.agility));
    g.ui.add(box, "Wisdom: " + num(h.wisdom));
    g.ui.add(box, "Curiosity: " + num(h.curiosity));
    g.ui.add(box, "Empathy: " + num(h.empathy));
    g.ui.add(box, "Endurance: " + num(h.endurance));
    g.ui.add(box, "Current Experience: " + num(h.exp));
    g.ui.add(box, "Experience needed for next Level: " + num(h.expNeeded));
    g.ui.add(box, h.customAttributeName + ": " + num(h.customAttribute));
}

void addHeroSummary(Game& g, const char* box) { addHeroLines(g, box, g.st.hero, {}); }

// saveRefusals holds one bit per NoSave reason, and the Save control is hidden while any bit is
// set.
void refuseSaving(Game& g, NoSave why) {
    g.saveRefusals |= static_cast<unsigned>(why);
    g.ui.hide(always.save);
}

void allowSaving(Game& g, NoSave why) {
    g.saveRefusals &= ~static_cast<unsigned>(why);
    // The Save control comes back only when the last reason goes, and not when the reason removed
    // is Duel.
    if (g.saveRefusals == 0 && why != NoSave::Duel) g.ui.show(always.save);
}

// Clears every reason at once, whatever was set.
void allowSavingAnywhere(Game& g) {
    g.saveRefusals = 0;
    g.ui.show(always.save);
}

// Gives the first reason set, in the order Dungeon, Battle, Fight, Duel; null when none is set.
const char* whyNoSave(const Game& g) {
    static constexpr std::pair<NoSave, const char*> kWhy[] = {
        {NoSave::Dungeon, "leave the dungeon first."},
        {NoSave::Battle, "wait for the battle's end first."},
        {NoSave::Fight, "finish the fight first."},
        {NoSave::Duel, "leave the duel first."},
    };
    for (const auto& [bit, text] : kWhy)
        if (g.saveRefusals & static_cast<unsigned>(bit)) return text;
    return nullptr;
}

}  // namespace mv
