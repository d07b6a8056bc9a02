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

#include "ground/numbers.h"
#include "realm/realm.h"

namespace mv {

namespace {

using w32::clamp;

std::string num(int64_t v) { return std::to_string(v); }

struct Castle {
    const char* list;
    const char* attack;
    T255 State::*name;
    int32_t State::*inhabitants;
    int32_t State::*hostility;
};
constexpr Castle kCastles[7] = {
    {diplomacy.castle1Details, diplomacy.castle1Attack, &State::CASTLE1, &State::INHAB1, &State::HOST1},
    {diplomacy.castle2Details, diplomacy.castle2Attack, &State::CASTLE2, &State::INHAB2, &State::HOST2},
    {diplomacy.castle3Details, diplomacy.castle3Attack, &State::CASTLE3, &State::INHAB3, &State::HOST3},
    {diplomacy.castle4Details, diplomacy.castle4Attack, &State::CASTLE4, &State::INHAB4, &State::HOST4},
    {diplomacy.castle5Details, diplomacy.castle5Attack, &State::CASTLE5, &State::INHAB5, &State::HOST5},
    {diplomacy.castle6Details, diplomacy.castle6Attack, &State::CASTLE6, &State::INHAB6, &State::HOST6},
    {diplomacy.castle7Details, diplomacy.castle7Attack, &State::CASTLE7, &State::INHAB7, &State::HOST7},
};

// The enemy's side of each unit type, in the order of kUnitTypes.
struct EnemyType {
    T255 State::*name;
    int32_t State::*troops;
    int32_t State::*hitpoints;
    int32_t State::*damage;
    int32_t State::*defence;
    int32_t State::*pool;    // the enemy group's hitpoints
    int32_t State::*dealt;   // the enemy group's damage this step
};
constexpr EnemyType kEnemy[4] = {
    {&State::ENUNITNAME1, &State::ENEMYTROUPS1, &State::ENEMYHP1, &State::ENEMYDMG1, &State::ENEMYDEF1, &State::ENHP1,
     &State::ENTOTAL1},
    {&State::ENUNITNAME2, &State::ENEMYTROUPS2, &State::ENEMYHP2, &State::ENEMYDMG2, &State::ENEMYDEF2, &State::ENHP2,
     &State::ENTOTAL2},
    {&State::ENUNITNAME3, &State::ENEMYTROUPS3, &State::ENEMYHP3, &State::ENEMYDMG3, &State::ENEMYDEF3, &State::ENHP3,
     &State::ENTOTAL3},
    {&State::ENUNITNAME4, &State::ENEMYTROUPS4, &State::ENEMYHP4, &State::ENEMYDMG4, &State::ENEMYDEF4, &State::ENHP4,
     &State::ENTOTAL4},
};
// The own groups' pools, damage of the step and damage factor.
constexpr int32_t State::*kPool[4] = {&State::ALLHP1, &State::ALLHP2, &State::ALLHP3, &State::ALLHP4};
constexpr int32_t State::*kDealt[4] = {&State::TOTAL1, &State::TOTAL2, &State::TOTAL3, &State::TOTAL4};
constexpr double State::*kFactor[4] = {&State::GROUNDBONUS, &State::RANGEBONUS, &State::MOUNTBONUS,
                                       &State::AIRBONUS};

constexpr const char* kLog = battle.log;

void fillCastles(Game& g) {
    const State& s = g.st;
    for (const Castle& c : kCastles) {
        g.ui.clear(c.list);
        g.ui.add(c.list, "Bastion: " + s.*c.name);
        g.ui.add(c.list, "Inhabitants: " + num(s.*c.inhabitants));
        g.ui.add(c.list, "");
        g.ui.add(c.list, "Hostility: " + num(s.*c.hostility));
    }
}

void showMap(Game& g, bool shown) {
    for (const Castle& c : kCastles) {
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
    g.ui.setCaption(base.status, "Starting attack in: " + countdownText(s.MINWAR < 0 ? 0 : s.MINWAR, s.SEKWAR));
}

std::string army(const State& s, const int32_t State::*const counts[4], T255 State::*const names[4]) {
    return num(s.*counts[0]) + " " + s.*names[0] + ", " + num(s.*counts[1]) + " " + s.*names[1] + ", " +
           num(s.*counts[2]) + " " + s.*names[2] + " and " + num(s.*counts[3]) + " " + s.*names[3];
}

// An own group a attacks the enemy group d.
void ownAttack(Game& g, int a, int d) {
    State& s = g.st;
    const UnitType& own = kUnitTypes[a];
    const EnemyType& foe = kEnemy[d];
    if (s.*own.ready <= 0) return;
    const int64_t raw = int64_t{s.*own.damage} * s.*own.ready - int64_t{s.*foe.defence} * s.*foe.troops;
    const double scaled = std::nearbyint(static_cast<double>(raw) * s.*kFactor[a]);
    // Clamped before it becomes a whole number; an undefined product (0 x
    // infinity) deals nothing.
    int32_t dealt = 0;
    if (std::isnan(scaled)) dealt = 0;
    else if (scaled >= 2147483647.0) dealt = INT32_MAX;
    else if (scaled <= -2147483648.0) dealt = INT32_MIN;
    else dealt = static_cast<int32_t>(scaled);
    s.*kDealt[a] = dealt;
    s.*foe.pool = clamp(int64_t{s.*foe.pool} - dealt);
    s.*foe.troops = unitsLeft(s.*foe.pool, s.*foe.hitpoints);
    g.ui.add(kLog, s.*own.name + " deal " + num(dealt) + " damage to the hostile " + s.*foe.name);
    g.ui.add(kLog, "There are " + num(s.*foe.troops) + " " + s.*foe.name + " left on the battlefield");
}

// The enemy group a attacks the own group d; an empty enemy group does nothing.
void enemyAttack(Game& g, int a, int d) {
    State& s = g.st;
    const EnemyType& foe = kEnemy[a];
    const UnitType& own = kUnitTypes[d];
    if (s.*foe.troops <= 0) return;
    const int32_t dealt =
        clamp(int64_t{s.*foe.damage} * s.*foe.troops - int64_t{s.*own.defence} * s.*own.ready);
    s.*foe.dealt = dealt;
    s.*kPool[d] = clamp(int64_t{s.*kPool[d]} - dealt);
    s.*own.ready = unitsLeft(s.*kPool[d], s.*own.hitpoints);
    g.ui.add(kLog, s.*foe.name + " deal " + num(dealt) + " damage to your " + s.*own.name);
    g.ui.add(kLog, "There are " + num(s.*own.ready) + " " + s.*own.name + " left on the battlefield");
}

void outcome(Game& g) {
    State& s = g.st;
    g.ui.add(kLog, " ");
    g.ui.add(kLog, "The armies seperate!");
    int64_t own = 0, enemy = 0;
    for (int u = 0; u < 4; ++u) {
        own += s.*kUnitTypes[u].ready;
        enemy += s.*kEnemy[u].troops;
    }
    const bool won = own > enemy;
    int64_t joined = 0, angered = 0;
    const double gain = own > enemy ? 0.2 : 0.1;
    s.LEADCOMMAND += gain;
    // Jewels stop at the top of 32 bits: the log tells what was paid.
    const int32_t jewelsBefore = s.JEWELS;
    s.JEWELS = clamp(int64_t{s.JEWELS} + own);
    const int64_t paid = int64_t{s.JEWELS} - jewelsBefore;
    if (own > enemy && s.ATTACKACTIVE >= 1 && s.ATTACKACTIVE <= 7) {
        const Castle& c = kCastles[s.ATTACKACTIVE - 1];
        int32_t& inhabitants = s.*c.inhabitants;
        const int64_t taken = int64_t{inhabitants / 12} * s.BASELVL;
        const int32_t before = s.PEOPLE;
        s.PEOPLE = clamp(int64_t{s.PEOPLE} + taken);
        joined = int64_t{s.PEOPLE} - before;
        inhabitants = clamp(int64_t{inhabitants} - taken);
        const int32_t calm = s.*c.hostility;
        s.*c.hostility = clamp(int64_t{s.*c.hostility} + 20);
        angered = int64_t{s.*c.hostility} - calm;
        if (inhabitants <= 100) inhabitants = 100;
    }
    g.ui.show(always.save);
    g.ui.add(kLog, "You return with:  " + num(s.CURUNITCOUNT1) + " " + s.UNITNAME1 + ", " + num(s.CURUNITCOUNT2) +
                       " " + s.UNITNAME2);
    g.ui.add(kLog, num(s.CURUNITCOUNT3) + " " + s.UNITNAME3 + ", " + num(s.CURUNITCOUNT4) + " " + s.UNITNAME4);
    g.ui.add(kLog, "You gain:  " + num(paid) + " jewels and " + shortestDecimal(gain) + " Leadership bonus");
    // The battle's verdict closes the log: who won, and what it changed
    // beyond the jewels and the bonus just named.
    const bool atCastle = s.ATTACKACTIVE >= 1 && s.ATTACKACTIVE <= 7;
    if (!won) g.ui.add(kLog, "Defeat! The castle keeps its people; your army comes home with what is left of it.");
    else if (atCastle)
        g.ui.add(kLog, "Victory! " + num(joined) + " people of the castle join your folk, and its hostility rises by " +
                           num(angered) + ".");
    else g.ui.add(kLog, "Victory!");
    g.ui.show(battle.returnHome);
}

void attack(Game& g, int k) {
    State& s = g.st;
    g.ui.loadPicture(menu.background, "battle.bmp");                                       // 1
    s.GROUNDBONUS = 1 + s.LEADGROUND;                                               // 2
    s.RANGEBONUS = 1 + s.LEADRANGE;
    s.MOUNTBONUS = 1 + s.LEADMOUNT;
    s.AIRBONUS = 1 + s.LEADAIR;
    s.ATTACKACTIVE = k;                                                             // 3
    g.ui.hide(always.save);
    s.SUM = clamp((int64_t{s.CURUNITCOUNT1} + s.CURUNITCOUNT2 + s.CURUNITCOUNT3 + s.CURUNITCOUNT4) / 4);  // 4
    for (int u = 0; u < 4; ++u)                                                     // 5
        s.*kEnemy[u].troops = clamp(int64_t{s.*kUnitTypes[u].count / 3} + g.random(s.SUM));
    auto word = [&g](const Arr<std::string, 10>& list) { return list[g.random(10) + 1]; };  // 6
    const std::string g1 = word(s.GROUNDUNIT1);
    s.ENUNITNAME1 = g1 + " " + word(s.GROUNDUNIT2);
    const std::string r1 = word(s.RANGEUNIT1);
    s.ENUNITNAME2 = r1 + " " + word(s.RANGEUNIT2);
    const std::string g2 = word(s.GROUNDUNIT1);
    s.ENUNITNAME3 = g2 + " " + word(s.MOUNTUNIT1);
    const std::string f1 = word(s.FLYUNIT1);
    s.ENUNITNAME4 = f1 + " " + word(s.FLYUNIT2);
    for (int u = 0; u < 4; ++u) {                                                   // 7
        const UnitType& own = kUnitTypes[u];
        const EnemyType& foe = kEnemy[u];
        const int sign = s.LEADCOMMAND >= 0 ? -1 : 1;
        const int32_t hp = g.random(s.*own.hitpoints / 10);
        s.*foe.hitpoints = clamp(int64_t{s.*own.hitpoints} + sign * int64_t{hp});
        const int32_t dmg = g.random(s.*own.damage / 3);
        s.*foe.damage = clamp(int64_t{s.*own.damage} + sign * int64_t{dmg});
        const int32_t def = g.random(s.*own.defence / 3);
        s.*foe.defence = clamp(int64_t{s.*own.defence} + sign * int64_t{def});
    }
    for (int u = 0; u < 4; ++u) {                                                   // 8
        s.*kPool[u] = clamp(int64_t{s.*kUnitTypes[u].ready} * s.*kUnitTypes[u].hitpoints);
        s.*kEnemy[u].pool = clamp(int64_t{s.*kEnemy[u].troops} * s.*kEnemy[u].hitpoints);
    }
    s.MINWAR = s.*kCastles[k - 1].hostility / 5;                                    // 9
    s.SEKWAR = 1;
    g.ui.timerOn(timers.battleCountdown);
    g.ui.show(base.status);                                                           // 10
    writeCountdown(g);
    showMap(g, false);                                                              // 11
}

}  // namespace

void openDiplomacy(Game& g) {
    hideBase(g);
    showMap(g, true);
    fillCastles(g);
    g.ui.loadPicture(menu.background, "world.bmp");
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
    s.SEKWAR = clamp(int64_t{s.SEKWAR} - 1);
    writeCountdown(g);
    if (s.SEKWAR > 0) return;
    if (s.MINWAR > 0) {
        s.MINWAR -= 1;
        s.SEKWAR = 60;
        return;
    }
    g.ui.show(kLog);
    s.ROW = 0;
    g.ui.hide(base.status);
    g.ui.timerOn(timers.battleSteps);
    g.ui.timerOff(timers.battleCountdown);
}

void battleStepTick(Game& g) {
    State& s = g.st;
    if (s.ROW > 12) return;  // the battle is over; the timer keeps running
    s.ROW += 1;
    switch (s.ROW) {
        case 1: {
            static constexpr int32_t State::*kEnemyCounts[4] = {&State::ENEMYTROUPS1, &State::ENEMYTROUPS2,
                                                                 &State::ENEMYTROUPS3, &State::ENEMYTROUPS4};
            static constexpr T255 State::*kEnemyNames[4] = {&State::ENUNITNAME1, &State::ENUNITNAME2,
                                                             &State::ENUNITNAME3, &State::ENUNITNAME4};
            static constexpr int32_t State::*kOwnCounts[4] = {&State::CURUNITCOUNT1, &State::CURUNITCOUNT2,
                                                               &State::CURUNITCOUNT3, &State::CURUNITCOUNT4};
            static constexpr T255 State::*kOwnNames[4] = {&State::UNITNAME1, &State::UNITNAME2, &State::UNITNAME3,
                                                           &State::UNITNAME4};
            g.ui.add(kLog, "Your heroic troups are starting the attack");
            g.ui.add(kLog, "The enemy has " + army(s, kEnemyCounts, kEnemyNames));
            g.ui.add(kLog, "You have " + army(s, kOwnCounts, kOwnNames));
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
        {base.openDiplomacy, Event::Click, "openDiplomacy", openDiplomacy},
        {diplomacy.castle1Attack, Event::Click, "attackCastle1", attackCastle1},
        {diplomacy.castle2Attack, Event::Click, "attackCastle2", attackCastle2},
        {diplomacy.castle3Attack, Event::Click, "attackCastle3", attackCastle3},
        {diplomacy.castle4Attack, Event::Click, "attackCastle4", attackCastle4},
        {diplomacy.castle5Attack, Event::Click, "attackCastle5", attackCastle5},
        {diplomacy.castle6Attack, Event::Click, "attackCastle6", attackCastle6},
        {diplomacy.castle7Attack, Event::Click, "attackCastle7", attackCastle7},
        {diplomacy.back, Event::Click, "backFromDiplomacy", backFromDiplomacy},
        {battle.returnHome, Event::Click, "returnFromBattle", returnFromBattle},
        {timers.battleCountdown, Event::Timer, "battleCountdownTick", battleCountdownTick},
        {timers.battleSteps, Event::Timer, "battleStepTick", battleStepTick},
    };
    return kTable;
}

}  // namespace mv
