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
#include <vector>

#include "ground/hub.h"
#include "ground/numbers.h"
#include "realm/realm.h"

namespace mv {

namespace {

using w32::clamp;


constexpr const char* kLog = battle.log;

// ---- The battle's rules: they change only the state and say what happened.

// The units left of a pool: none when the pool is spent or the unit has no
// hitpoints to divide by.
int32_t unitsLeft(int32_t pool, int32_t hitpoints) {
    if (hitpoints <= 0 || pool <= 0) return 0;
    return pool / hitpoints;
}

// Four groups' counts and names: "3 Orcs, 2 Archers, 0 Riders and 1 Eagles".
template <class Group, class Count>
std::string army(const Arr<Group, 4>& groups, Count count) {
    return num(groups[1].*count) + " " + groups[1].name + ", " + num(groups[2].*count) + " " + groups[2].name + ", " +
           num(groups[3].*count) + " " + groups[3].name + " and " + num(groups[4].*count) + " " + groups[4].name;
}

// What a battle step did, for the screen to show.
struct BattleNews {
    std::vector<std::string> log;         // lines for the battle log, in order
    bool ended = false;                   // the armies separated: saving is allowed again
    std::vector<std::string> homecoming;  // lines after the end, once saving is allowed
};

// An own group a attacks the enemy group d.
void ownAttack(State& s, int a, int d, BattleNews& news) {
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
    news.log.push_back(own.name + " deal " + num(dealt) + " damage to the hostile " + foe.name);
    news.log.push_back("There are " + num(foe.count) + " " + foe.name + " left on the battlefield");
}

// The enemy group a attacks the own group d; an empty enemy group does nothing.
void enemyAttack(State& s, int a, int d, BattleNews& news) {
    Troop& foe = s.battle.enemy[a + 1];
    Unit& own = s.hero.army[d + 1];
    if (foe.count <= 0) return;
    const int32_t dealt = clamp(int64_t{foe.damage} * foe.count - int64_t{own.defence} * own.ready);
    foe.dealt = dealt;
    own.groupHp = clamp(int64_t{own.groupHp} - dealt);
    own.ready = unitsLeft(own.groupHp, own.hp);
    news.log.push_back(foe.name + " deal " + num(dealt) + " damage to your " + own.name);
    news.log.push_back("There are " + num(own.ready) + " " + own.name + " left on the battlefield");
}

// The armies separate: the hero is paid and, on a victory, takes some of the
// castle's people.
void outcome(State& s, BattleNews& news) {
    news.log = {" ", "The armies seperate!"};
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
    news.ended = true;
    auto& home = news.homecoming;
    home.push_back("You return with:  " + num(s.hero.army[1].ready) + " " + s.hero.army[1].name + ", " + num(s.hero.army[2].ready) +
                   " " + s.hero.army[2].name);
    home.push_back(num(s.hero.army[3].ready) + " " + s.hero.army[3].name + ", " + num(s.hero.army[4].ready) + " " + s.hero.army[4].name);
    home.push_back("You gain:  " + num(paid) + " jewels and " + shortestDecimal(gain) + " Leadership bonus");
    // The battle's verdict closes the log: who won, and what it changed
    // beyond the jewels and the bonus just named.
    const bool atCastle = s.battle.castle >= 1 && s.battle.castle <= 7;
    if (!won) home.emplace_back("Defeat! The castle keeps its people; your army comes home with what is left of it.");
    else if (atCastle)
        home.push_back("Victory! " + num(joined) + " people of the castle join your folk, and its hostility rises by " +
                       num(angered) + ".");
    else home.emplace_back("Victory!");
}

// One battle step a second: twelve steps, then nothing while the timer runs on.
void battleStep(State& s, BattleNews& news) {
    news.log.clear();
    news.ended = false;
    news.homecoming.clear();
    if (s.battle.step > 12) return;  // the battle is over; the timer keeps running
    s.battle.step += 1;
    switch (s.battle.step) {
        case 1:
            news.log = {"Your heroic troups are starting the attack", "The enemy has " + army(s.battle.enemy, &Troop::count),
                        "You have " + army(s.hero.army, &Unit::ready)};
            break;
        case 2: ownAttack(s, 1, 0, news); break;
        case 3: enemyAttack(s, 1, 0, news); break;
        case 4: ownAttack(s, 0, 0, news); break;
        case 5: enemyAttack(s, 0, 0, news); break;
        case 6: ownAttack(s, 2, 1, news); break;
        case 7: enemyAttack(s, 2, 1, news); break;
        case 8: ownAttack(s, 3, 2, news); break;
        case 9: enemyAttack(s, 3, 2, news); break;
        case 10: ownAttack(s, 3, 3, news); break;
        case 11: enemyAttack(s, 3, 3, news); break;
        case 12: outcome(s, news); break;
        default: break;
    }
}

// One second of the march: whether the battle starts.
bool march(State& s) {
    if (s.battle.secondsToStart > 0) return false;
    if (s.battle.minutesToStart > 0) {
        s.battle.minutesToStart -= 1;
        s.battle.secondsToStart = 60;
        return false;
    }
    s.battle.step = 0;
    return true;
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
    const auto names = drawUnitNames(g.rng);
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

// ---- The diplomacy and battle screens: they show the state and what the rules said.

// Each castle's details, by castle number.
constexpr const char* kCastleLists[7] = {diplomacy.castle1Details, diplomacy.castle2Details, diplomacy.castle3Details,
                                         diplomacy.castle4Details, diplomacy.castle5Details, diplomacy.castle6Details,
                                         diplomacy.castle7Details};

void fillCastles(Game& g) {
    const State& s = g.st;
    for (int k = 1; k <= 7; ++k) {
        const char* list = kCastleLists[k - 1];
        const Castle& c = s.realm.castle[k];
        g.ui.clear(list);
        g.ui.add(list, "Bastion: " + c.name);
        g.ui.add(list, "Inhabitants: " + num(c.inhabitants));
        g.ui.add(list, "");
        g.ui.add(list, "Hostility: " + num(c.hostility));
    }
}

// The map of the seven castles, shown and hidden as a unit.
void showMap(Game& g, bool shown) {
    if (shown) showScreen(g, diplomacyScreen());
    else hideScreen(g, diplomacyScreen());
}

void writeCountdown(Game& g) {
    const State& s = g.st;
    g.ui.setCaption(base.status, CountdownCaption("Starting attack in: ", s.battle.minutesToStart < 0 ? 0 : s.battle.minutesToStart, s.battle.secondsToStart));
}

// The battle log, written from what a step said.
// The lines are handed over to the log: the news is spent once told.
void tell(Game& g, BattleNews& news) {
    for (std::string& line : news.log) g.ui.add(kLog, std::move(line));
    if (!news.ended) return;
    allowSaving(g, NoSave::Battle);
    for (std::string& line : news.homecoming) g.ui.add(kLog, std::move(line));
    g.ui.show(battle.returnHome);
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
    if (!march(s)) return;
    g.ui.show(kLog);
    g.ui.hide(base.status);
    g.ui.timerOn(timers.battleSteps);
    g.ui.timerOff(timers.battleCountdown);
}

void battleStepTick(Game& g) {
    // One step's news is written into the same lists every second, so a step
    // takes no memory of its own once the first has run.
    static BattleNews news;
    battleStep(g.st, news);
    tell(g, news);
}

void returnFromBattle(Game& g) {
    g.ui.clear(kLog);
    hideScreen(g, battleScreen());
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
