// The Diplomacy screen and the army battles: seven castles on the map, an
// attack ordered on one of them, the countdown that grows with the castle's
// hostility, and the battle of twelve one-second steps written line by line.
//
// Every product and sum of a battle is formed in 64 bits and stored back
// saturated at the ends of 32 bits, never wrapped: a wrapped pool would turn
// a victory into a defeat. A group whose unit has 0 hitpoints or fewer has no
// units left once it is hit, without a division.
#include <cmath>
#include <string>

#include "ground/hub.h"
#include "ground/numbers.h"
#include "realm/realm.h"

namespace mv {

namespace {

using w32::clamp;


// Each castle's details and its "Run Attack", by castle number.
struct CastleControls {
    const char* list;
    const char* attack;
};
constexpr CastleControls kCastles[7] = {
    {diplomacy.castle1Details, diplomacy.castle1Attack}, {diplomacy.castle2Details, diplomacy.castle2Attack},
    {diplomacy.castle3Details, diplomacy.castle3Attack}, {diplomacy.castle4Details, diplomacy.castle4Attack},
    {diplomacy.castle5Details, diplomacy.castle5Attack}, {diplomacy.castle6Details, diplomacy.castle6Attack},
    {diplomacy.castle7Details, diplomacy.castle7Attack},
};

constexpr const char* kLog = battle.log;

void fillCastles(Game& g) {
    const State& s = g.st;
    for (int k = 1; k <= 7; ++k) {
        const char* list = kCastles[k - 1].list;
        const Castle& c = s.realm.castle[k];
        g.ui.clear(list);
        g.ui.add(list, "Bastion: " + c.name);
        g.ui.add(list, "Inhabitants: " + num(c.inhabitants));
        g.ui.add(list, "");
        g.ui.add(list, "Hostility: " + num(c.hostility));
    }
}

void showMap(Game& g, bool shown) {
    for (const CastleControls& c : kCastles) {
        if (shown) {
            g.ui.show(c.list);
            g.ui.show(c.attack);
        } else {
            g.ui.hide(c.list);
            g.ui.hide(c.attack);
        }
    }
    if (shown) g.ui.show(diplomacy.back);
    else g.ui.hide(diplomacy.back);
}

// The units left of a pool: none when the pool is spent or the unit has no
// hitpoints to divide by.
int32_t unitsLeft(int32_t pool, int32_t hitpoints) {
    if (hitpoints <= 0 || pool <= 0) return 0;
    return pool / hitpoints;
}

void writeCountdown(Game& g) {
    const State& s = g.st;
    g.ui.setCaption(base.status, CountdownCaption("Starting attack in: ", s.battle.minutesToStart < 0 ? 0 : s.battle.minutesToStart, s.battle.secondsToStart));
}

// Four groups' counts and names: "3 Orcs, 2 Archers, 0 Riders and 1 Eagles".
template <class Group, class Count>
std::string army(const Arr<Group, 4>& groups, Count count) {
    return num(groups[1].*count) + " " + groups[1].name + ", " + num(groups[2].*count) + " " + groups[2].name + ", " +
           num(groups[3].*count) + " " + groups[3].name + " and " + num(groups[4].*count) + " " + groups[4].name;
}

// An own group a attacks the enemy group d.
void ownAttack(Game& g, int a, int d) {
    State& s = g.st;
    Unit& own = s.hero.army[a + 1];
    Troop& foe = s.battle.enemy[d + 1];
    if (own.ready <= 0) return;
    const int64_t raw = int64_t{own.damage} * own.ready - int64_t{foe.defence} * foe.count;
    const double scaled = std::nearbyint(static_cast<double>(raw) * s.battle.ownFactor[a + 1]);
    // Clamped before it becomes a whole number; an undefined product (0 x
    // infinity) deals nothing.
    int32_t dealt = 0;
    if (std::isnan(scaled)) dealt = 0;
    else if (scaled >= 2147483647.0) dealt = INT32_MAX;
    else if (scaled <= -2147483648.0) dealt = INT32_MIN;
    else dealt = static_cast<int32_t>(scaled);
    s.battle.ownDealt[a + 1] = dealt;
    foe.groupHp = clamp(int64_t{foe.groupHp} - dealt);
    foe.count = unitsLeft(foe.groupHp, foe.hp);
    g.ui.add(kLog, own.name + " deal " + num(dealt) + " damage to the hostile " + foe.name);
    g.ui.add(kLog, "There are " + num(foe.count) + " " + foe.name + " left on the battlefield");
}

// The enemy group a attacks the own group d; an empty enemy group does nothing.
void enemyAttack(Game& g, int a, int d) {
    State& s = g.st;
    Troop& foe = s.battle.enemy[a + 1];
    Unit& own = s.hero.army[d + 1];
    if (foe.count <= 0) return;
    const int32_t dealt =
        clamp(int64_t{foe.damage} * foe.count - int64_t{own.defence} * own.ready);
    foe.dealt = dealt;
    s.hero.army[d + 1].groupHp = clamp(int64_t{s.hero.army[d + 1].groupHp} - dealt);
    own.ready = unitsLeft(s.hero.army[d + 1].groupHp, own.hp);
    g.ui.add(kLog, foe.name + " deal " + num(dealt) + " damage to your " + own.name);
    g.ui.add(kLog, "There are " + num(own.ready) + " " + own.name + " left on the battlefield");
}

void outcome(Game& g) {
    State& s = g.st;
    g.ui.add(kLog, " ");
    g.ui.add(kLog, "The armies seperate!");
    int64_t own = 0, enemy = 0;
    for (int u = 0; u < 4; ++u) {
        own += s.hero.army[kUnitTypes[u].unit].ready;
        enemy += s.battle.enemy[u + 1].count;
    }
    const bool won = own > enemy;
    int64_t joined = 0, angered = 0;
    const double gain = own > enemy ? 0.2 : 0.1;
    s.leadership.command += gain;
    // Jewels stop at the top of 32 bits: the log tells what was paid.
    const int32_t jewelsBefore = s.jewels;
    s.jewels = clamp(int64_t{s.jewels} + own);
    const int64_t paid = int64_t{s.jewels} - jewelsBefore;
    if (own > enemy && s.battle.castle >= 1 && s.battle.castle <= 7) {
        Castle& c = s.realm.castle[s.battle.castle];
        int32_t& inhabitants = c.inhabitants;
        const int64_t taken = int64_t{inhabitants / 12} * s.realm.baseLevel;
        const int32_t before = s.realm.folk;
        s.realm.folk = clamp(int64_t{s.realm.folk} + taken);
        joined = int64_t{s.realm.folk} - before;
        inhabitants = clamp(int64_t{inhabitants} - taken);
        const int32_t calm = c.hostility;
        c.hostility = clamp(int64_t{c.hostility} + 20);
        angered = int64_t{c.hostility} - calm;
        if (inhabitants <= 100) inhabitants = 100;
    }
    allowSaving(g, NoSave::Battle);
    g.ui.add(kLog, "You return with:  " + num(s.hero.army[1].ready) + " " + s.hero.army[1].name + ", " + num(s.hero.army[2].ready) +
                       " " + s.hero.army[2].name);
    g.ui.add(kLog, num(s.hero.army[3].ready) + " " + s.hero.army[3].name + ", " + num(s.hero.army[4].ready) + " " + s.hero.army[4].name);
    g.ui.add(kLog, "You gain:  " + num(paid) + " jewels and " + shortestDecimal(gain) + " Leadership bonus");
    // The battle's verdict closes the log: who won, and what it changed
    // beyond the jewels and the bonus just named.
    const bool atCastle = s.battle.castle >= 1 && s.battle.castle <= 7;
    if (!won) g.ui.add(kLog, "Defeat! The castle keeps its people; your army comes home with what is left of it.");
    else if (atCastle)
        g.ui.add(kLog, "Victory! " + num(joined) + " people of the castle join your folk, and its hostility rises by " +
                           num(angered) + ".");
    else g.ui.add(kLog, "Victory!");
    g.ui.show(battle.returnHome);
}

// The steps of an attack on castle k, in the order "Attack!" takes them: the
// order of the random draws is the game's.

// What each unit class's damage is multiplied by in this battle: 1 and its
// leadership, fixed as the attack is ordered.
void fixTheFactors(State& s) {
    s.battle.ownFactor[1] = 1 + s.leadership.ground;
    s.battle.ownFactor[2] = 1 + s.leadership.range;
    s.battle.ownFactor[3] = 1 + s.leadership.cavalry;
    s.battle.ownFactor[4] = 1 + s.leadership.air;
}

// The enemy's four troops: their counts from a third of the hero's units and
// a draw below a quarter of his ready army, their names, and their values
// drawn about the hero's own, weaker under a commander's leadership.
void raiseTheEnemy(Game& g) {
    State& s = g.st;
    int64_t ready = 0;
    for (int u = 1; u <= 4; ++u) ready += s.hero.army[u].ready;
    const int32_t readyQuarter = clamp(ready / 4);
    for (int u = 0; u < 4; ++u)
        s.battle.enemy[u + 1].count = clamp(int64_t{s.hero.army[kUnitTypes[u].unit].count / 3} + g.random(readyQuarter));
    const auto names = drawUnitNames(g);
    for (int u = 1; u <= 4; ++u) s.battle.enemy[u].name = names[static_cast<size_t>(u - 1)];
    for (int u = 0; u < 4; ++u) {
        const Unit& own = s.hero.army[u + 1];
        Troop& foe = s.battle.enemy[u + 1];
        const int sign = s.leadership.command >= 0 ? -1 : 1;
        const int32_t hp = g.random(own.hp / 10);
        foe.hp = clamp(int64_t{own.hp} + sign * int64_t{hp});
        const int32_t dmg = g.random(own.damage / 3);
        foe.damage = clamp(int64_t{own.damage} + sign * int64_t{dmg});
        const int32_t def = g.random(own.defence / 3);
        foe.defence = clamp(int64_t{own.defence} + sign * int64_t{def});
    }
}

// Both sides' hit points by troop: the ready units' and the enemy's.
void formTheLines(State& s) {
    for (int u = 0; u < 4; ++u) {
        s.hero.army[u + 1].groupHp = clamp(int64_t{s.hero.army[kUnitTypes[u].unit].ready} * s.hero.army[kUnitTypes[u].unit].hp);
        s.battle.enemy[u + 1].groupHp = clamp(int64_t{s.battle.enemy[u + 1].count} * s.battle.enemy[u + 1].hp);
    }
}

void attack(Game& g, int k) {
    State& s = g.st;
    g.ui.loadPicture(menu.background, "battle.bmp", "The battlefield before the castle");
    fixTheFactors(s);
    s.battle.castle = k;
    refuseSaving(g, NoSave::Battle);
    raiseTheEnemy(g);
    formTheLines(s);
    // The march takes a minute for every five points of the castle's
    // hostility, and a second.
    s.battle.minutesToStart = s.realm.castle[k].hostility / 5;
    s.battle.secondsToStart = 1;
    g.ui.timerOn(timers.battleCountdown);
    g.ui.show(base.status);
    writeCountdown(g);
    showMap(g, false);
}

}  // namespace

void openDiplomacy(Game& g) {
    hideBase(g);
    showMap(g, true);
    fillCastles(g);
    g.ui.loadPicture(menu.background, "world.bmp", "The map of the realm and its seven castles");
}

void attackCastle1(Game& g) { attack(g, 1); }
void attackCastle2(Game& g) { attack(g, 2); }
void attackCastle3(Game& g) { attack(g, 3); }
void attackCastle4(Game& g) { attack(g, 4); }
void attackCastle5(Game& g) { attack(g, 5); }
void attackCastle6(Game& g) { attack(g, 6); }
void attackCastle7(Game& g) { attack(g, 7); }

void battleCountdownTick(Game& g) {
    State& s = g.st;
    s.battle.secondsToStart = clamp(int64_t{s.battle.secondsToStart} - 1);
    writeCountdown(g);
    if (s.battle.secondsToStart > 0) return;
    if (s.battle.minutesToStart > 0) {
        s.battle.minutesToStart -= 1;
        s.battle.secondsToStart = 60;
        return;
    }
    g.ui.show(kLog);
    s.battle.step = 0;
    g.ui.hide(base.status);
    g.ui.timerOn(timers.battleSteps);
    g.ui.timerOff(timers.battleCountdown);
}

void battleStepTick(Game& g) {
    State& s = g.st;
    if (s.battle.step > 12) return;  // the battle is over; the timer keeps running
    s.battle.step += 1;
    switch (s.battle.step) {
        case 1: {
            g.ui.add(kLog, "Your heroic troups are starting the attack");
            g.ui.add(kLog, "The enemy has " + army(s.battle.enemy, &Troop::count));
            g.ui.add(kLog, "You have " + army(s.hero.army, &Unit::ready));
            break;
        }
        case 2: ownAttack(g, 1, 0); break;
        case 3: enemyAttack(g, 1, 0); break;
        case 4: ownAttack(g, 0, 0); break;
        case 5: enemyAttack(g, 0, 0); break;
        case 6: ownAttack(g, 2, 1); break;
        case 7: enemyAttack(g, 2, 1); break;
        case 8: ownAttack(g, 3, 2); break;
        case 9: enemyAttack(g, 3, 2); break;
        case 10: ownAttack(g, 3, 3); break;
        case 11: enemyAttack(g, 3, 3); break;
        case 12: outcome(g); break;
        default: break;
    }
}

void returnFromBattle(Game& g) {
    g.ui.clear(kLog);
    g.ui.hide(kLog);
    g.ui.hide(battle.returnHome);
    showMap(g, true);
    fillCastles(g);
}

void backFromDiplomacy(Game& g) {
    showMap(g, false);
    returnToBase(g);
    writeBaseStatus(g);
}

std::span<const HandlerEntry> diplomacyHandlers() {
    static constexpr HandlerEntry kTable[] = {
        MV_HANDLER(base.openDiplomacy, Click, openDiplomacy),
        MV_HANDLER(diplomacy.castle1Attack, Click, attackCastle1),
        MV_HANDLER(diplomacy.castle2Attack, Click, attackCastle2),
        MV_HANDLER(diplomacy.castle3Attack, Click, attackCastle3),
        MV_HANDLER(diplomacy.castle4Attack, Click, attackCastle4),
        MV_HANDLER(diplomacy.castle5Attack, Click, attackCastle5),
        MV_HANDLER(diplomacy.castle6Attack, Click, attackCastle6),
        MV_HANDLER(diplomacy.castle7Attack, Click, attackCastle7),
        MV_HANDLER(diplomacy.back, Click, backFromDiplomacy),
        MV_HANDLER(battle.returnHome, Click, returnFromBattle),
        MV_HANDLER(timers.battleCountdown, Timer, battleCountdownTick),
        MV_HANDLER(timers.battleSteps, Timer, battleStepTick),
    };
    return kTable;
}

}  // namespace mv
