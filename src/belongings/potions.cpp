// Potions in use and healthstones: the potion panel of a fight, drinking,
// the end of an effect, its abort at the alchemist, and the healthstones.
#include <array>
#include <string>

#include "belongings/belongings.h"
#include "ground/hub.h"
#include "ground/numbers.h"

namespace mv {

namespace {


// The nine values a potion raises, in the belt's order: hit points, damage,
// strength, agility, intelligence, wisdom, curiosity, endurance, empathy;
// each with its bonus in a belt slot and in the effect that acts.
constexpr I32s<10> Belt::*kSlotBonus[9] = {
    &Belt::bonusHp,     &Belt::bonusDamage,    &Belt::bonusStrength,
    &Belt::bonusAgility, &Belt::bonusIntelligence, &Belt::bonusWisdom,
    &Belt::bonusCuriosity, &Belt::bonusEndurance, &Belt::bonusEmpathy};
constexpr i32 PotionEffect::*kEffectBonus[9] = {
    &PotionEffect::bonusHp,      &PotionEffect::bonusDamage,       &PotionEffect::bonusStrength,
    &PotionEffect::bonusAgility, &PotionEffect::bonusIntelligence, &PotionEffect::bonusWisdom,
    &PotionEffect::bonusCuriosity, &PotionEffect::bonusEndurance,  &PotionEffect::bonusEmpathy};
constexpr i32 Hero::*kRaised[9] = {
    &Hero::maxHp,   &Hero::damage,       &Hero::strength,
    &Hero::agility, &Hero::intelligence, &Hero::wisdom,
    &Hero::curiosity, &Hero::endurance,  &Hero::empathy};
// The healthstones by size: lesser, medium, greater.
constexpr i32 Healthstones::*kStoneCount[3] = {&Healthstones::lesser, &Healthstones::medium, &Healthstones::greater};

// One hero as drinking and the healthstones see him, with the labels that
// show him in a fight.
struct Side {
    Hero& hero;
    const char* hpLabel;  // the fight label of his current hit points
    const char* box;      // the list box that describes him
    I32s<10>& slotBonus(size_t k) const { return hero.belt.*kSlotBonus[k]; }
    i32& activeBonus(size_t k) const { return hero.potionEffect.*kEffectBonus[k]; }
    i32& value(size_t k) const { return hero.*kRaised[k]; }
};

Side hero(State& s) { return {s.hero, combat.heroHitPoints, hub.heroSummary}; }
Side secondHero(State& s) { return {s.secondHero, combat.opponentHitPoints, combat.opponentDetails}; }

// Who the panel acts for: the side whose turn it is. In a fight against an
// enemy the other turn is the enemy's, and the panel does nothing then.
enum class Turn { None, Hero, Second };
Turn acting(const State& s) {
    if (s.fight.turn == 1) return Turn::Hero;
    if (s.fight.turn == 2 && !s.inQuestOrDungeon) return Turn::Second;
    return Turn::None;
}

// The hero's list describes the hero everywhere but on the quest board,
// where it holds the first quest's offer: there it is left alone, and the
// hub describes him anew when it shows again.
bool questBoardShows(const Game& g) { return g.ui.shown(quests.doQuest1); }

// The description of a hero after a drink or the end of an effect.
void describeHero(Game& g) {
    if (questBoardShows(g)) return;
    g.ui.clear(hub.heroSummary);
    addHeroLines(g, hub.heroSummary, g.st.hero, {.clothing = false});
}

void describeSecondHero(Game& g) {
    if (questBoardShows(g)) return;
    g.ui.clear(combat.opponentDetails);
    addHeroLines(g, combat.opponentDetails, g.st.secondHero, {.clothing = false});
}

// The last bottled potion's slot: the belt holds slots 1 .. hero.belt.nextSlot - 1.
int lastPotion(const Side& h) { return h.hero.belt.nextSlot > 11 ? 10 : h.hero.belt.nextSlot - 1; }

bool fits(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

// Every value the potion of a slot would raise stays within 32 bits.
bool bearable(const Side& h, int slot) {
    for (size_t k = 0; k < 9; ++k)
        if (!fits(int64_t{h.value(k)} + h.slotBonus(k)[slot])) return false;
    return fits(int64_t{h.hero.currentHp} + h.slotBonus(0)[slot]);
}

// Takes the active bonuses off again. The drink checked that every sum fit,
// so what was added comes off exactly.
// Kept on purpose: values changed since then wrap as the game's numbers
// always have.
void takeOff(Side h) {
    for (size_t k = 0; k < 9; ++k) h.value(k) = w32::sub(h.value(k), h.activeBonus(k));
    h.hero.currentHp = w32::sub(h.hero.currentHp, h.activeBonus(0));
}

// Takes the hero's active bonuses off. While hero.maxHp and hero.damage still hold the
// potion's own bonus, it comes off them as it was added. Once the hub has
// derived them anew, that bonus is gone from them and they stem from the
// raised attributes instead: they drop by what the raise gave them, and
// energy too, so every value returns to what it is without the potion.
// Evasion is a quarter of agility, capped: it comes back as the hero's own
// agility gives it, also when a training has raised agility since the hub
// derived it (taking off what the raise gives now would take off more than
// the hub had added, down below zero).
void takeOffHero(State& s) {
    Side h = hero(s);
    const Derived raised = derivedValues(s);
    for (size_t k = 2; k < 9; ++k) h.value(k) = w32::sub(h.value(k), h.activeBonus(k));
    if (s.potionBonusInHpAndDamage) {
        s.hero.maxHp = w32::sub(s.hero.maxHp, s.hero.potionEffect.bonusHp);
        s.hero.currentHp = w32::sub(s.hero.currentHp, s.hero.potionEffect.bonusHp);
        s.hero.damage = w32::sub(s.hero.damage, s.hero.potionEffect.bonusDamage);
    } else {
        const Derived base = derivedValues(s);
        const i32 hpRaise = w32::sub(raised.hp, base.hp);
        s.hero.maxHp = w32::sub(s.hero.maxHp, hpRaise);
        s.hero.currentHp = w32::sub(s.hero.currentHp, hpRaise);
        s.hero.damage = w32::sub(s.hero.damage, w32::sub(raised.damage, base.damage));
        s.hero.maxEnergy = w32::sub(s.hero.maxEnergy, w32::sub(raised.energy, base.energy));
        s.hero.dodgeChance = base.evasion;
    }
    s.potionBonusInHpAndDamage = false;
}

// ---- The potions' rules: they change only the state and say what happened.

// What a drink did: the slot it was drunk from, or why none was.
struct Drink {
    int slot = 0;                    // the slot drunk from, 0 when none was
    const char* refusal = nullptr;   // the line the fight's log gets instead
    bool toTravelLog = false;        // the refusal goes to the travel log
};

Drink refused(const char* why) { return {.slot = 0, .refusal = why}; }

// Closes the gap the drunk potion left: the last bottled potion moves into
// its slot and the last slot is emptied.
void closeGap(Side h, int slot) {
    const int last = lastPotion(h);
    const std::string name = h.hero.belt.potion[last].str();
    h.hero.belt.potion[slot] = name;
    for (auto bonus : kSlotBonus) (h.hero.belt.*bonus)[slot] = (h.hero.belt.*bonus)[last];
    h.hero.belt.potion[last] = kEmptySlot;
    for (auto bonus : kSlotBonus) (h.hero.belt.*bonus)[last] = 0;
    h.hero.belt.nextSlot = last;
}

// Drinks the potion of a belt slot (1 to 10) and closes the gap it leaves.
Drink drink(Side h, int slot) {
    if (h.hero.belt.potion[slot] == kEmptySlot) return refused("This Slot is empty!");
    if (h.hero.potionEffect.active != EffectState::None) return refused("1 Potion is already active.");
    if (h.hero.belt.nextSlot <= 1) {
        // Kept on purpose: this note goes to the travel screen's message list,
        // not the fight's, in the game's own wording.
        return {.slot = 0, .refusal = "You Bag is empty.", .toTravelLog = true};
    }
    // A slot past the belt's counter holds the mixture, not a potion.
    if (slot > lastPotion(h)) return refused("This Slot is empty!");
    if (!bearable(h, slot))
        return refused("This potion is too strong: it would lift a value past its limit. It stays in the belt.");
    for (size_t k = 0; k < 9; ++k) {
        h.activeBonus(k) = h.slotBonus(k)[slot];
        h.value(k) = w32::add(h.value(k), h.activeBonus(k));
    }
    h.hero.currentHp = w32::add(h.hero.currentHp, h.activeBonus(0));
    h.hero.potionEffect.active = EffectState::Active;
    closeGap(h, slot);
    return {.slot = slot};
}

// The hero drinks: his potion's bonus stands in his hit points and damage
// until the hub derives them anew.
Drink drinkAsHero(State& s, int slot) {
    const Drink d = drink(hero(s), slot);
    if (d.slot != 0) s.potionBonusInHpAndDamage = true;
    return d;
}

// What a healthstone did: the count left and the hit points it healed.
struct StoneUse {
    bool used = false;
    i32 left = 0;
    int64_t healed = 0;
};

// The three healthstone sizes: the count's label and the share of the
// maximum hit points each heals.
struct Stone {
    const char* label;
    int64_t (*share)(i32 hp);
};
constexpr Stone kStones[3] = {
    {.label = combat.lesserStones, .share = [](i32 hp) -> int64_t { return hp / 4; }},
    {.label = combat.mediumStones, .share = [](i32 hp) -> int64_t { return hp / 2; }},
    // Kept on purpose: the greater stone's two parts are rounded down each, so
    // 4803 hit points heal 2401 + 1200, not three quarters of the whole.
    {.label = combat.greaterStones, .share = [](i32 hp) -> int64_t { return int64_t{hp / 2} + hp / 4; }},
};

// The side whose turn it is uses a healthstone of a size; his turn ends.
StoneUse useStone(State& s, Side h, int size) {
    i32& count = h.hero.healthstones.*kStoneCount[static_cast<size_t>(size)];
    if (count < 1) return {};
    count -= 1;
    // Kept on purpose: no cap at the maximum, current hit points may pass it;
    // they stop only at the top of 32 bits.
    const i32 before = h.hero.currentHp;
    h.hero.currentHp = w32::addCapped(before, kStones[size].share(h.value(0)));
    s.fight.mayAct = false;
    return {.used = true, .left = count, .healed = int64_t{h.hero.currentHp} - before};
}

// Ends the hero's active effect: the bonuses come off before anything is
// shown, so a tick that comes while a box is open finds no effect left to end.
void endHeroEffect(State& s) {
    s.potionSeconds = 0;
    s.hero.potionEffect.active = EffectState::None;
    takeOffHero(s);
}

// Ends the second hero's effect; false when none acts.
bool endSecondHeroEffect(State& s) {
    if (s.secondHero.potionEffect.active == EffectState::None) return false;
    s.secondHero.potionEffect.active = EffectState::None;
    takeOff(secondHero(s));
    return true;
}

// One second of the hero's effect; false when none acts and the count stops.
bool countEffectSecond(State& s) {
    if (s.hero.potionEffect.active == EffectState::None) return false;
    s.potionSeconds = w32::addCapped(s.potionSeconds, 1);
    return true;
}

// ---- The potions' screen: it shows the state and what the rules said.

// The potion belt over a fight: a panel of the combat screen (whose table is
// the combat part's), which the belt shows and hides on purpose, as a unit,
// from this table: the panel, and in it the list of potions and "Use
// selected potion", which show whenever it shows.
constexpr const char* kBelt[] = {combat.beltPotions, combat.potionBelt, combat.drinkSelectedPotion};

void showBeltPanel(Game& g) {
    for (auto* n : kBelt) g.ui.show(n);
}

void hideBeltPanel(Game& g) {
    for (auto* n : kBelt) g.ui.hide(n);
}

// Inside the belt the healthstone panel and the belt's "Back" take turns:
// with the stones shown, the only way out of the belt is theirs.
void showStones(Game& g, bool shown) {
    showEither(g, {combat.closePotionBelt}, {combat.healthstones}, !shown);
}

// The belt put away after a healthstone or at a fight's end: the next
// belt opens without the stones.
void closeBelt(Game& g) {
    showStones(g, false);
    hideBeltPanel(g);
}

// The belt slot of the line selected in the panel's belt list, or 0.
int selectedBeltSlot(Game& g) {
    const int row = g.ui.selected(combat.beltPotions);
    return row >= 0 && row < 10 ? row + 1 : 0;
}

// Tells a drink's refusal; true when a potion was drunk.
bool tellDrink(Game& g, const Drink& d) {
    if (d.refusal) g.ui.add(d.toTravelLog ? travel.log : combat.log, d.refusal);
    return d.slot != 0;
}

// The belt's list: its ten slots, each with its tip.
void writeBelt(Game& g, const Arr<Text<40>, 10>& belt, bool second) {
    g.ui.clear(combat.beltPotions);
    for (int i = 1; i <= 10; ++i) g.ui.add(combat.beltPotions, belt[i].str());
    g.ui.setLineTips(combat.beltPotions, beltTips(g.st, second));
}

void showBelt(Game& g, const Arr<Text<40>, 10>& belt, bool second) {
    writeBelt(g, belt, second);
    showBeltPanel(g);
}

void useStone(Game& g, int size) {
    State& s = g.st;
    const Turn t = acting(s);
    if (t == Turn::None) return;
    const Side h = t == Turn::Hero ? hero(s) : secondHero(s);
    const StoneUse use = useStone(s, h, size);
    if (!use.used) return;
    g.ui.setCaption(kStones[size].label, num(use.left));
    g.ui.setCaption(h.hpLabel, num(h.hero.currentHp));
    g.ui.clear(combat.log);
    g.ui.add(combat.log, h.hero.firstName + " uses a healthstone, healing " + num(use.healed));
    closeBelt(g);
}

}  // namespace

int32_t potionMilliseconds(int32_t level, int32_t herbology) {
    const int64_t ms = int64_t{level} * 60000 + int64_t{herbology} * 30000;
    return ms <= 0 ? 0 : w32::clamp(ms);
}

void drinkHeroPotion(Game& g) {
    State& s = g.st;
    g.ui.show(combat.log);  // the fight's log, where a drink's news goes, shown on purpose
    const int slot = selectedBeltSlot(g);
    if (slot == 0 || !tellDrink(g, drinkAsHero(s, slot))) return;
    g.ui.setInterval(timers.heroPotionEnd, potionMilliseconds(s.hero.level, s.herbs.level));
    g.ui.timerOn(timers.heroPotionEnd);
    g.ui.timerOn(timers.heroPotionClock);
    g.ui.setCaption(combat.heroHitPoints, num(s.hero.currentHp));
    describeHero(g);
    g.ui.add(combat.log, "Potion used!");
}

void drinkSecondHeroPotion(Game& g) {
    State& s = g.st;
    g.ui.show(combat.log);  // the fight's log, where a drink's news goes, shown on purpose
    const int slot = selectedBeltSlot(g);
    if (slot == 0 || !tellDrink(g, drink(secondHero(s), slot))) return;
    // Kept on purpose: the second hero's potion lasts a fixed 10 seconds and
    // has no clock of seconds, unlike the hero's.
    g.ui.setInterval(timers.secondHeroPotionEnd, 10000);
    g.ui.timerOn(timers.secondHeroPotionEnd);
    g.ui.setCaption(combat.opponentHitPoints, num(s.secondHero.currentHp));
    describeSecondHero(g);
    g.ui.add(combat.log, "Potion used!");
}

void closePotionPanels(Game& g) { closeBelt(g); }

void showHeroPotionBelt(Game& g) { showBelt(g, g.st.hero.belt.potion, false); }
void showSecondHeroPotionBelt(Game& g) { showBelt(g, g.st.secondHero.belt.potion, true); }

void useSelectedPotion(Game& g) {
    switch (acting(g.st)) {
    case Turn::Hero: drinkHeroPotion(g); break;
    case Turn::Second: drinkSecondHeroPotion(g); break;
    case Turn::None: break;
    }
    hideBeltPanel(g);
}

void openHealthstones(Game& g) {
    State& s = g.st;
    showStones(g, true);
    // Against an enemy only the hero has stones.
    const Side h = acting(s) == Turn::Second ? secondHero(s) : hero(s);
    for (size_t k = 0; k < 3; ++k) g.ui.setCaption(kStones[k].label, num(h.hero.healthstones.*kStoneCount[k]));
}

void useLesserHealthstone(Game& g) { useStone(g, 0); }
void useMediumHealthstone(Game& g) { useStone(g, 1); }
void useGreaterHealthstone(Game& g) { useStone(g, 2); }
void closeHealthstones(Game& g) { showStones(g, false); }
void closePotionBelt(Game& g) { hideBeltPanel(g); }

namespace {

// Ends the hero's active effect: both timers stop, then the bonuses come off.
void stopHeroEffect(Game& g) {
    g.ui.timerOff(timers.heroPotionEnd);
    g.ui.timerOff(timers.heroPotionClock);
    endHeroEffect(g.st);
}

}  // namespace

void heroPotionEndTick(Game& g) {
    State& s = g.st;
    if (s.hero.potionEffect.active == EffectState::None) return;
    stopHeroEffect(g);
    // Kept on purpose: the name is followed by "s potion", with no apostrophe.
    const std::string text = "The effect of " + s.hero.firstName + "s potion ended!";
    g.ui.setCaption(combat.heroHitPoints, num(s.hero.currentHp));
    g.ui.add(combat.log, text);
    describeHero(g);
    g.ui.message(text);
}

void heroPotionClockTick(Game& g) {
    // The count belongs to an active effect; without one it stops.
    if (!countEffectSecond(g.st)) g.ui.timerOff(timers.heroPotionClock);
}

void secondHeroPotionEndTick(Game& g) {
    State& s = g.st;
    if (!endSecondHeroEffect(s)) return;
    g.ui.timerOff(timers.secondHeroPotionEnd);
    // Kept on purpose: the second hero's end is only logged, with no message box.
    g.ui.add(combat.log, "The effect of " + s.secondHero.firstName + "s potion ended!");
    // The second hero is described only in a duel; against an enemy that
    // list is the enemy's.
    if (!s.inQuestOrDungeon) {
        describeSecondHero(g);
        g.ui.setCaption(combat.opponentHitPoints, num(s.secondHero.currentHp));
    }
}

void abortPotionEffect(Game& g) {
    if (g.st.hero.potionEffect.active != EffectState::Active) return;
    stopHeroEffect(g);
    g.ui.setCaption(combat.heroHitPoints, num(g.st.hero.currentHp));
    g.ui.message("The effect of your active potion has been aborted!");
}

std::span<const HandlerEntry> potionHandlers() {
    static constexpr HandlerEntry kTable[] = {
        MV_HANDLER(combat.heroPotions, Click, showHeroPotionBelt),
        MV_HANDLER(combat.secondHeroPotions, Click, showSecondHeroPotionBelt),
        MV_HANDLER(combat.drinkSelectedPotion, Click, useSelectedPotion),
        MV_HANDLER(combat.useHealthstone, Click, openHealthstones),
        MV_HANDLER(combat.useLesserStone, Click, useLesserHealthstone),
        MV_HANDLER(combat.useMediumStone, Click, useMediumHealthstone),
        MV_HANDLER(combat.useGreaterStone, Click, useGreaterHealthstone),
        MV_HANDLER(combat.closeHealthstones, Click, closeHealthstones),
        MV_HANDLER(combat.closePotionBelt, Click, closePotionBelt),
        MV_HANDLER(alchemist.abortPotionEffect, Click, abortPotionEffect),
        MV_HANDLER(timers.heroPotionEnd, Timer, heroPotionEndTick),
        MV_HANDLER(timers.secondHeroPotionEnd, Timer, secondHeroPotionEndTick),
        MV_HANDLER(timers.heroPotionClock, Timer, heroPotionClockTick),
    };
    return kTable;
}

std::vector<std::string> beltTips(State& s, bool second) {
    static constexpr const char* kKinds[9] = {"Hitpoints", "Damage",    "Strength",  "Agility",  "Intelligence",
                                              "Wisdom",    "Curiosity", "Endurance", "Empathy"};
    const Side h = second ? secondHero(s) : hero(s);
    std::vector<std::string> tips(10);
    for (int slot = 1; slot <= 10; ++slot) {
        if (h.hero.belt.potion[slot].str() == kEmptySlot) continue;
        std::string effects;
        for (size_t k = 0; k < 9; ++k) {
            const int32_t v = h.slotBonus(k)[slot];
            if (v == 0) continue;
            effects += (effects.empty() ? "" : ", ") + std::string(kKinds[k]) + (v > 0 ? " +" : " ") + num(v);
        }
        tips[static_cast<size_t>(slot - 1)] = effects.empty() ? "No effect" : effects;
    }
    return tips;
}

}  // namespace mv
