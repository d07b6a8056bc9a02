#include <string>
#include <vector>

#include "belongings/belongings.h"
#include "combat/combat.h"
#include "ground/hub.h"
#include "ground/numbers.h"

namespace mv {

namespace {

// ---- The fight's rules: they change only the state and say what happened.

const char* weaponSound(std::string_view style) {
    if (style == "Sword") return "weapon1.wav";
    if (style == "Bow") return "weapon6.wav";
    if (style == "Spear") return "weapon4.wav";
    if (style == "Martial Arts") return "weapon3.wav";
    if (style == "Fairy Magic") return "weapon2.wav";
    if (style == "Arcane Magic") return "weapon5.wav";
    return nullptr;
}

// Where a fighter stands: the hero on the left; the enemy, the dungeon's boss
// or the duel's second hero on the right.
enum class Seat : uint8_t { Hero, Opponent };

// How a fight came to its end.
enum class FightEnd : uint8_t {
    None,
    BossBeaten,   // the dungeon's layer is cleaned: on to the next
    QuestWon,     // the quest's enemy is beaten
    QuestLost,    // the hero fell to the quest's enemy
    DungeonLost,  // the hero fell to the dungeon's boss
    DuelWon,      // one of the duel's heroes fell
};

// What happened in the fight, in the order it happened: the log cleared and
// written, sounds, hit points and energy, the message line, the turn clock,
// and the end reached.
struct FightNews {
    enum class What : uint8_t {
        ClearLog,
        Line,        // text: a line of the log
        Sound,       // sound: a file played
        HitPoints,   // seat, value: a fighter's hit points now
        Energy,      // seat, value: a fighter's energy now
        KnockedOut,  // seat: a fighter with no hit points left
        Message,     // text: the message line
        Clock,       // value: the seconds left of the turn
        ClockOn,     // the turn clock runs
        ClockOff,    // the turn clock stops
        Ended,       // end: the fight is over
    };
    struct Event {
        What what;
        Seat seat = Seat::Hero;
        FightEnd end = FightEnd::None;
        i32 value = 0;
        const char* sound = nullptr;
        std::size_t text = 0;  // a line's or a message's place in texts
    };
    std::vector<Event> events;
    FightEnd end = FightEnd::None;

    const std::string& textOf(const Event& e) const { return texts[e.text]; }
    // A new action's news: nothing yet, the room of earlier texts kept.
    void begin() {
        events.clear();
        textsUsed = 0;
        end = FightEnd::None;
    }

    void clearLog() { events.push_back({.what = What::ClearLog}); }
    // A line of the log, or the message line, of its parts in turn.
    template <typename... Parts>
    void line(const Parts&... parts) {
        events.push_back({.what = What::Line, .text = keep(parts...)});
    }
    void sound(const char* file) { events.push_back({.what = What::Sound, .sound = file}); }
    void hitPoints(Seat seat, i32 hp) { events.push_back({.what = What::HitPoints, .seat = seat, .value = hp}); }
    void energy(Seat seat, i32 energy) { events.push_back({.what = What::Energy, .seat = seat, .value = energy}); }
    void knockedOut(Seat seat) { events.push_back({.what = What::KnockedOut, .seat = seat}); }
    template <typename... Parts>
    void message(const Parts&... parts) {
        events.push_back({.what = What::Message, .text = keep(parts...)});
    }
    void clock(i32 seconds) { events.push_back({.what = What::Clock, .value = seconds}); }
    void clockOn() { events.push_back({.what = What::ClockOn}); }
    void clockOff() { events.push_back({.what = What::ClockOff}); }
    void ended(FightEnd how) {
        end = how;
        events.push_back({.what = What::Ended, .end = how});
    }

private:
    // The lines and messages of the action, written into the strings of
    // earlier actions, whose room they take over.
    std::vector<std::string> texts;
    std::size_t textsUsed = 0;
    template <typename... Parts>
    std::size_t keep(const Parts&... parts) {
        if (textsUsed == texts.size()) texts.emplace_back();
        std::string& text = texts[textsUsed];
        text.clear();
        (text.append(std::string_view(parts)), ...);
        return textsUsed++;
    }
};

// One side of a fight, as the actions see it.
struct Fighter {
    const std::string& name;
    i32 damage, weaponDamage;
    bool hasPet;
    const std::string& petName;
    i32 petDamage;
    const std::string& style;
    i32 emp, evasion, att, level;
    i32& hp;    // current hit points
    Seat seat;  // where they show
};

// The two heroes of a duel: what sets one apart from the other when he acts.
// The player's hero is the first, State::secondHero the second.
struct Side {
    Hero State::*hero;
    i32 turn;  // the fight's turn that is his
    Seat seat;  // where his hit points and energy show
    // Kept on purpose: the first hero has a pet when he bought one; the
    // second hero's file only tells its damage, and a pet of no damage counts
    // as none.
    bool (*ownsPet)(const State&);
    // Kept on purpose: only the first hero fights a quest's enemy or a
    // dungeon's boss; the second hero's buttons do nothing there.
    bool fightsEnemies;
    // Kept on purpose: the first hero's attack out of his turn says it is not
    // his turn; the second hero's does so silently.
    bool attackOutOfTurnSays;
    // Kept on purpose: the second hero's assault chance divides empathy by 2,
    // the first's by 3.
    i32 assaultEmpathyDivisor;
    // Kept on purpose: after a landed assault that does not end the duel the
    // first hero is reminded of his "attack", the second of his "action".
    const char* afterAssault;
    // Kept on purpose: the second hero's failed assault says it is not the
    // first hero's turn; the first hero's failed assault says nothing.
    bool failedAssaultNamesOpponent;
};

constexpr Side kFirst{
    .hero = &State::hero,
    .turn = 1,
    .seat = Seat::Hero,
    .ownsPet = [](const State& s) { return s.hasPet; },
    .fightsEnemies = true,
    .attackOutOfTurnSays = true,
    .assaultEmpathyDivisor = 3,
    .afterAssault = "You can only execute 1 attack each turn.",
    .failedAssaultNamesOpponent = false,
};
constexpr Side kSecond{
    .hero = &State::secondHero,
    .turn = 2,
    .seat = Seat::Opponent,
    .ownsPet = [](const State& s) { return s.secondHero.petDamage > 0; },
    .fightsEnemies = false,
    .attackOutOfTurnSays = false,
    .assaultEmpathyDivisor = 2,
    .afterAssault = "You can only execute 1 action each turn.",
    .failedAssaultNamesOpponent = true,
};

const Side& opponentOf(const Side& side) { return &side == &kFirst ? kSecond : kFirst; }

// A duel's hero as a fighter; a pet he does not have adds no damage.
Fighter fighter(State& s, const Side& side) {
    Hero& h = s.*side.hero;
    const bool hasPet = side.ownsPet(s);
    return {.name = h.firstName,
            .damage = h.damage,
            .weaponDamage = h.weaponDamage,
            .hasPet = hasPet,
            .petName = h.petName,
            .petDamage = hasPet ? h.petDamage : 0,
            .style = h.fightingStyle,
            .emp = h.empathy,
            .evasion = h.dodgeChance,
            .att = h.attitude,
            .level = h.level,
            .hp = h.currentHp,
            .seat = side.seat};
}

// The generated enemy as a defender: only its evasion and hit points count.
Fighter enemy(State& s) {
    static const std::string none;
    return {.name = questEnemyName(s),
            .damage = s.enemy.damage,
            .weaponDamage = 0,
            .hasPet = false,
            .petName = none,
            .petDamage = 0,
            .style = none,
            .emp = 0,
            .evasion = s.enemy.dodgeChance,
            .att = 0,
            .level = 0,
            .hp = s.enemy.hp,
            .seat = Seat::Opponent};
}

// Damage dealt: a figure below 0 deals none; the hit points stop at the ends
// of 32 bits.
void hurt(i32& hp, Seat seat, int64_t damage, FightNews& news) {
    if (damage > 0) hp = w32::clamp(int64_t{hp} - damage);
    news.hitPoints(seat, hp);
}

// The message that it is not this hero's turn.
void notYourTurn(const std::string& name, FightNews& news) { news.message("This ist not ", name, "s turn!"); }

// A normal attack of a on d; returns whether it hit.
bool normalAttack(State& s, Random& rng, Fighter a, Fighter d, bool duel, FightNews& news) {
    if (rng.random(100) <= d.evasion) {
        news.clearLog();
        // Kept on purpose: a duel's hero who evades is named, a quest's enemy
        // or a dungeon's boss is "Your enemy".
        if (duel) news.line(d.name, " evaded the attack!");
        else news.line("Your enemy evaded the attack!");
        return false;
    }
    const i32 dealt = w32::clamp(int64_t{a.damage} + a.weaponDamage);
    if (const char* file = weaponSound(a.style)) news.sound(file);
    news.line(a.name, " attacks!");
    news.line(a.name, " causes ", num(dealt), " damage, based on a basic damage of ", num(a.damage),
              " and a weapondamage of ", num(a.weaponDamage), "!");
    if (a.hasPet) news.line(a.petName, " causes ", num(a.petDamage), " damage!");
    hurt(d.hp, d.seat, int64_t{dealt} + a.petDamage, news);
    news.line(" ");
    s.fight.mayAct = false;
    return true;
}

// An assault of a on d; returns whether it succeeded.
bool assaultOn(State& s, Random& rng, Fighter a, Fighter d, int32_t chance, FightNews& news) {
    const i32 roll = chance >= 40 ? 40 : chance;
    if (roll < rng.random(100)) {
        news.line(a.name, "s assault failed!");
        return false;
    }
    const int64_t e = a.emp;
    // The product can pass 32 bits long before the game's numbers do: it is
    // formed in 64 bits and kept at the largest damage there is.
    int64_t product = e * (int64_t{roll} + rng.random(a.emp));
    if (product > INT32_MAX) product = INT32_MAX;
    const i32 dealt = w32::clamp(product + a.damage + a.weaponDamage);
    news.sound("assassin.wav");
    news.line(a.name, " causes ", num(dealt),
              " damage with his malicious but successful assault, based on a his Empathy Bonus of ", num(e), "!");
    hurt(d.hp, d.seat, dealt, news);
    news.line(" ");
    s.fight.mayAct = false;
    return true;
}

// A fighter with no hit points left: his hit points stand at 0.
void knockOut(i32& hp, Seat seat, FightNews& news) {
    hp = 0;
    news.knockedOut(seat);
}

// The hero's turn against an enemy begins: one action in 30 seconds.
void beginHerosTurn(State& s, FightNews& news) {
    s.fight.turn = 1;
    s.fight.mayAct = true;
    s.fight.secondsLeft = s.fight.turnSeconds = 30;
    news.clock(30);
}

// The turn of a duel passes to this hero, with one action and the duel's
// time for a turn.
void passDuelTurn(State& s, const Side& to) {
    s.fight.turn = to.turn;
    s.fight.secondsLeft = s.fight.turnSeconds;
    s.fight.mayAct = true;
}

// A fight against an enemy ends when one of the two has no hit points left,
// and its turn clock stops. Kept on purpose: a duel's clock runs on unseen
// when the duel ends.
void heroWins(State& s, FightNews& news) {
    news.clockOff();
    knockOut(s.enemy.hp, Seat::Opponent, news);
    if (s.dungeon.fightingBoss) {
        news.message("You have cleaned the ", num(s.dungeon.layer), ". level!");
        s.fight.mayAct = false;
        news.ended(FightEnd::BossBeaten);
        return;
    }
    news.ended(FightEnd::QuestWon);
    news.message(s.hero.firstName, " has finished the quest!");
    s.fight.won = true;
}

void heroLoses(State& s, FightNews& news) {
    knockOut(s.hero.currentHp, Seat::Hero, news);
    news.ended(s.dungeon.fightingBoss ? FightEnd::DungeonLost : FightEnd::QuestLost);
    news.clockOff();
    news.message(s.hero.firstName,
                 (s.dungeon.fightingBoss ? " failed to clean the dungeon." : " failed to achieve victory."));
    s.fight.won = false;
}

// A duel ends when the defender has no hit points left.
bool duelOver(Fighter winner, Fighter loser, FightNews& news) {
    if (loser.hp > 0) return false;
    knockOut(loser.hp, loser.seat, news);
    news.ended(FightEnd::DuelWon);
    news.message(winner.name, "has won the duel!");
    return true;
}

// After any action of the hero in a fight against an enemy.
void endOfHeroAction(State& s, FightNews& news) {
    if (s.enemy.hp <= 0) {
        heroWins(s, news);
        return;
    }
    s.fight.mayAct = false;
    s.fight.secondsLeft = s.fight.turnSeconds = 1;
    news.clockOn();
    news.clock(1);
    s.fight.turn = 2;
    notYourTurn(s.hero.firstName, news);
}

// A hero uses the skill of slot k against the other hero of a duel. It costs
// his current energy and gains or loses by the opponent's attitude.
void duelSkill(State& s, Random& rng, const Side& side, int k, FightNews& news) {
    Hero& user = s.*side.hero;
    const Fighter a = fighter(s, side), d = fighter(s, opponentOf(side));
    const std::string& skill = user.skills.name[k];
    const i32 skillDamage = user.skills.damage[k];
    const i32 cost = user.skills.energyCost[k];
    const std::string& skillAtt = user.skills.attitude[k];
    i32& energy = user.currentEnergy;
    if (cost > energy) return;
    news.line(a.name, " uses his ability ", skill, " at an energy cost of ", num(cost), "!");
    const i32 roll = 1 + rng.random(100);
    news.sound("skill.wav");
    const int64_t t = d.att, l = d.level;
    int64_t bonus = 0;
    if (t != 0) {
        if (skillAtt == "dark") bonus = t * l;
        else if (skillAtt == "light") bonus = -t * l;
        else return;  // a skill of no attitude does nothing against a sided opponent
    }
    const i32 skillBonus = w32::clamp(bonus);
    const i32 dealt = w32::clamp(int64_t{skillDamage} + roll + skillBonus);
    news.line(a.name, "s ", skill, " causes ", num(dealt), " damage, based on a basic skill damage of ",
              num(skillDamage), " and the random factor ", num(roll), "!");
    if (t > 0 && skillAtt == "dark")
        news.line("A bonus of ", num(skillBonus),
                  " has been added to the attack, as the dark skill does extra damage!");
    else if (t > 0)
        news.line("The attack got weaker (", num(skillBonus), ") as the light skill does minor damage!");
    else if (t < 0 && skillAtt == "dark")
        news.line("The attack got weaker (", num(skillBonus), ") as the dark skill does minor damage!");
    else if (t < 0)
        news.line("A bonus of ", num(skillBonus),
                  " has been added to the attack, as the light skill does extra damage!");
    hurt(d.hp, d.seat, dealt, news);
    energy = w32::clamp(int64_t{energy} - cost);
    news.energy(side.seat, energy);
}

// The hero uses the skill of slot k against a quest's enemy or a dungeon's
// boss. Kept on purpose: against an enemy the skill is paid from the hero's
// maximum energy (in a duel from his current energy), only while it costs
// less than that (in a duel up to all of it), its random factor runs from 0
// (in a duel from 1), its sound comes before its first line (in a duel
// after), and no attitude counts.
void questSkill(State& s, Random& rng, Hero& user, int k, Seat seat, FightNews& news) {
    const i32 cost = user.skills.energyCost[k];
    if (cost < user.maxEnergy) {
        news.sound("skill.wav");
        news.line(user.firstName, " uses his ability ", user.skills.name[k], " at an energy cost of ", num(cost), "!");
        const i32 roll = rng.random(100);
        const i32 dealt = w32::clamp(int64_t{user.skills.damage[k]} + roll);
        news.line(user.firstName, "s ", user.skills.name[k], " causes ", num(dealt),
                  " damage, based on a basic skill damage of ", num(user.skills.damage[k]), " and the random factor ",
                  num(roll), "!");
        hurt(s.enemy.hp, Seat::Opponent, dealt, news);
        user.maxEnergy = w32::clamp(int64_t{user.maxEnergy} - cost);
        news.energy(seat, user.maxEnergy);
    }
}

// The active skill's slot, or 0 when the number names no slot: such a skill
// does nothing.
int skillSlot(i32 index) { return index >= 1 && index <= 10 ? index : 0; }

// A hero's normal attack: on a quest's enemy or a dungeon's boss, or on the
// other hero of a duel.
void attack(State& s, Random& rng, const Side& side, FightNews& news) {
    news.clearLog();
    if (s.inQuestOrDungeon) {
        if (!side.fightsEnemies || s.fight.turn != side.turn) return;
        if (!s.fight.mayAct) {
            news.message("You can only execute 1 action each turn.");
            return;
        }
        normalAttack(s, rng, fighter(s, side), enemy(s), false, news);
        endOfHeroAction(s, news);
        return;
    }
    if (s.fight.turn != side.turn) {
        if (side.attackOutOfTurnSays) notYourTurn((s.*side.hero).firstName, news);
        return;
    }
    if (!s.fight.mayAct) {
        news.message("You can only execute 1 action each turn.");
        return;
    }
    const Side& other = opponentOf(side);
    if (normalAttack(s, rng, fighter(s, side), fighter(s, other), true, news))
        duelOver(fighter(s, side), fighter(s, other), news);
}

// A hero's skill, the one his active skill number names.
void useSkill(State& s, Random& rng, const Side& side, FightNews& news) {
    if (s.inQuestOrDungeon && !side.fightsEnemies) return;
    Hero& h = s.*side.hero;
    if (s.fight.turn != side.turn) {
        notYourTurn(h.firstName, news);
        return;
    }
    const int k = skillSlot(h.skills.activeSlot);
    if (k == 0) return;
    news.clearLog();
    if (s.inQuestOrDungeon) {
        questSkill(s, rng, h, k, side.seat, news);
        endOfHeroAction(s, news);
        return;
    }
    duelSkill(s, rng, side, k, news);
    duelOver(fighter(s, side), fighter(s, opponentOf(side)), news);
}

// A hero's assault: a chance by his empathy of a blow by it.
void assault(State& s, Random& rng, const Side& side, FightNews& news) {
    news.clearLog();
    if (s.inQuestOrDungeon && !side.fightsEnemies) return;
    if (s.fight.turn != side.turn) return;
    const Hero& h = s.*side.hero;
    if (s.inQuestOrDungeon) {
        // Kept on purpose: against an enemy a hero with no action left is
        // reminded and a failed assault ends his action; in a duel he is not
        // reminded, and a failed assault leaves him his action.
        if (!s.fight.mayAct) {
            news.message("You can only execute 1 attack each turn.");
            return;
        }
        // Kept on purpose: against an enemy the assault chance divides
        // empathy by 2, whichever the divisor in a duel.
        assaultOn(s, rng, fighter(s, side), enemy(s), h.empathy / 2 + 15, news);
        s.fight.mayAct = false;
        endOfHeroAction(s, news);
        return;
    }
    if (!s.fight.mayAct) return;
    const Side& other = opponentOf(side);
    if (assaultOn(s, rng, fighter(s, side), fighter(s, other), h.empathy / side.assaultEmpathyDivisor + 15, news)) {
        if (!duelOver(fighter(s, side), fighter(s, other), news)) news.message(side.afterAssault);
    } else if (side.failedAssaultNamesOpponent) {
        notYourTurn((s.*other.hero).firstName, news);
    }
}

// The enemy's or the dungeon boss's answer to the hero's action.
void enemyStrikes(State& s, Random& rng, FightNews& news) {
    const bool evaded = rng.random(100) <= s.hero.dodgeChance;
    if (!evaded) {
        bool special = false;
        if (s.dungeon.fightingBoss) {
            const int32_t x = w32::clamp(rng.random64(int64_t{10} * s.dungeon.layer + 30) + 2);
            const int32_t y = rng.random(100) + 1;
            special = x >= y && s.enemy.energy >= s.dungeon.bossSkillCost;
        }
        if (special) {
            news.clearLog();
            news.line(s.dungeon.bossName, " uses his special ability \"", s.dungeon.bossSkill, "\", dealing ",
                      num(s.dungeon.bossSkillDamage), " direct damage");
            news.line(" at an energycost of ", num(s.dungeon.bossSkillCost));
            hurt(s.hero.currentHp, Seat::Hero, s.dungeon.bossSkillDamage, news);
            s.enemy.energy = w32::clamp(int64_t{s.enemy.energy} - s.dungeon.bossSkillCost);
        } else {
            const std::string& who = s.dungeon.fightingBoss ? s.dungeon.bossName.str() : questEnemyName(s);
            news.line(who, " causes ", num(s.enemy.damage), " damage, based on a basic damage of ",
                      num(s.enemy.damage));
            news.sound("enemy.wav");
            hurt(s.hero.currentHp, Seat::Hero, s.enemy.damage, news);
            news.line(" ");
        }
        if (s.hero.currentHp <= 0) heroLoses(s, news);
    } else {
        news.clearLog();
        news.line(s.hero.firstName, " evaded the hostile attack!");
    }
    beginHerosTurn(s, news);
    // The enemy has answered: "not your turn" is over. An outcome stays.
    if (s.hero.currentHp > 0) news.message("");
}

// A second of the turn clock.
void turnTick(State& s, Random& rng, FightNews& news) {
    s.fight.secondsLeft = w32::sub(s.fight.secondsLeft, 1);
    news.clock(s.fight.secondsLeft);
    // Kept on purpose: against an enemy a hero whose time runs out begins
    // his turn anew and the enemy does not strike; in a duel the turn passes
    // to the other hero, and without a word, where "End Round?" names him.
    if (s.fight.turn == 1 && s.fight.secondsLeft == 0) {
        if (s.inQuestOrDungeon) beginHerosTurn(s, news);
        else passDuelTurn(s, kSecond);
    } else if (s.fight.turn == 2 && s.fight.secondsLeft == 0) {
        if (s.inQuestOrDungeon) enemyStrikes(s, rng, news);
        else passDuelTurn(s, kFirst);
    }
}

// "Ready?": the hero's turn begins and the clock runs.
void startTurns(State& s, FightNews& news) {
    news.clockOn();
    s.fight.mayAct = true;
    s.fight.turn = 1;
    news.message("\"It is time for ", s.hero.firstName, " to choose his path!\"");
}

// "End Round?": the duel's turn passes to the other hero.
void endRound(State& s, FightNews& news) {
    if (s.fight.turn != kFirst.turn && s.fight.turn != kSecond.turn) return;
    const Side& next = s.fight.turn == kFirst.turn ? kSecond : kFirst;
    passDuelTurn(s, next);
    news.message("\"It is time for ", (s.*next.hero).firstName, " to choose his path!\"");
}

// ---- The fight's screen: it shows the state and what the rules said.

const char* hitPointsLabel(Seat seat) { return seat == Seat::Hero ? combat.heroHitPoints : combat.opponentHitPoints; }
const char* energyLabel(Seat seat) { return seat == Seat::Hero ? combat.heroEnergy : combat.opponentEnergy; }

// The controls that show only once the fight is over, each end its own.
void writeEnd(Game& g, FightEnd end) {
    if (end == FightEnd::BossBeaten) {
        g.ui.hide(combat.endRound);
        hideScreen(g, heroMoves());
        g.ui.show(combat.nextDungeonLayer);
        return;
    }
    showFightEnded(g);
    g.ui.hide(combat.endRound);
    switch (end) {
    case FightEnd::QuestWon:
    case FightEnd::QuestLost: g.ui.show(combat.returnFromQuestFight); break;
    case FightEnd::DungeonLost: g.ui.show(combat.returnFromDungeon); break;
    case FightEnd::DuelWon: writeDuelWaysOn(g, DuelStage::Over); break;
    case FightEnd::None:
    case FightEnd::BossBeaten: break;
    }
}

// The turn clock's caption, formed in the same string every second.
void writeClock(Game& g, i32 seconds) {
    static std::string caption;
    caption.assign("Time remaining: ");
    caption += num(seconds);
    g.ui.setCaption(combat.turnTimeLeft, caption);
}

// What the rules said, written into the fight's controls in its order.
void writeNews(Game& g, const FightNews& news) {
    using What = FightNews::What;
    for (const FightNews::Event& e : news.events) switch (e.what) {
        case What::ClearLog: g.ui.clear(combat.log); break;
        case What::Line: g.ui.add(combat.log, news.textOf(e)); break;
        case What::Sound: g.sound.play(e.sound); break;
        case What::HitPoints: g.ui.setCaption(hitPointsLabel(e.seat), num(e.value)); break;
        case What::Energy: g.ui.setCaption(energyLabel(e.seat), num(e.value)); break;
        case What::KnockedOut:
            closePotionPanels(g);
            g.ui.setCaption(hitPointsLabel(e.seat), "0");
            break;
        case What::Message: g.ui.setCaption(combat.messageLine, news.textOf(e)); break;
        case What::Clock: writeClock(g, e.value); break;
        case What::ClockOn: g.ui.timerOn(timers.fightTurn); break;
        case What::ClockOff: g.ui.timerOff(timers.fightTurn); break;
        case What::Ended: writeEnd(g, e.end); break;
        }
}

// One action's news is written into the same list every time, so an action
// takes no memory of its own for it once the first has run. An action that
// began while another's news was still being written (a box's own event
// loop could start one) takes a list of its own, so the other's is never
// cleared under it.
template <typename Rule>
void act(Game& g, Rule rule) {
    static FightNews shared;
    static bool writing = false;
    FightNews own;
    FightNews& news = writing ? own : shared;
    const bool outermost = !writing;
    news.begin();
    rule(g.st, g.rng, news);
    writing = true;
    writeNews(g, news);
    if (outermost) writing = false;
}

// One duel hero's action, the same rule for either.
template <void (*Rule)(State&, Random&, const Side&, FightNews&), const Side& side>
void sideActs(Game& g) {
    act(g, [](State& s, Random& r, FightNews& n) { Rule(s, r, side, n); });
}

}  // namespace

void heroAttack(Game& g) { sideActs<attack, kFirst>(g); }
void secondHeroAttack(Game& g) { sideActs<attack, kSecond>(g); }
void heroUseSkill(Game& g) { sideActs<useSkill, kFirst>(g); }
void secondHeroUseSkill(Game& g) { sideActs<useSkill, kSecond>(g); }
void heroAssault(Game& g) { sideActs<assault, kFirst>(g); }
void secondHeroAssault(Game& g) { sideActs<assault, kSecond>(g); }
void enemyTurn(Game& g) { act(g, enemyStrikes); }
void fightTurnTick(Game& g) { act(g, turnTick); }

void startFightTurns(Game& g) {
    act(g, [](State& s, Random&, FightNews& n) { startTurns(s, n); });
    g.ui.hide(combat.ready);
    if (!g.st.inQuestOrDungeon) writeDuelWaysOn(g, DuelStage::Running);
}

void endDuelRound(Game& g) {
    act(g, [](State& s, Random&, FightNews& n) { endRound(s, n); });
}

// A finished duel put away for the main menu: every part of the fight
// screen, the duel's preparation and the hub's hero summary, which the fight
// shows on purpose.
void putTheDuelAway(Game& g) {
    hideScreen(g, fightValuesPanel());
    hideScreen(g, fightHead());
    hideScreen(g, heroMoves());
    hideScreen(g, secondHeroMoves());
    hideScreen(g, duelSetupScreen());
    for (auto* n : {combat.ready, combat.returnFromQuestFight}) g.ui.hide(n);
    g.ui.hide(hub.heroSummary);
    g.ui.timerOff(timers.fightTurn);
    g.st.fight.mayAct = false;
    allowSaving(g, NoSave::Duel);
    showMenuChoices(g);
}

void leaveDuelForMenu(Game& g) {
    putTheDuelAway(g);
    endDuelPotions(g);
    writeDuelWaysOn(g, DuelStage::Left);
}

void showFightEnded(Game& g) {
    hideScreen(g, duelSetupScreen());
    for (auto* n : {hub.heroSummary, combat.opponentDetails, combat.log}) g.ui.show(n);
    showScreen(g, fightValuesPanel());
    writeOpponentEnergyShown(g);
    hideScreen(g, heroMoves());
    hideScreen(g, secondHeroMoves());
    for (auto* n : {combat.ready, combat.turnTimeLeft}) g.ui.hide(n);
}

std::span<const HandlerEntry> combatHandlers() {
    static constexpr HandlerEntry kTable[] = {
        MV_HANDLER(combat.heroAttack, Click, heroAttack),
        MV_HANDLER(combat.heroSkill, Click, heroUseSkill),
        MV_HANDLER(combat.secondHeroAttack, Click, secondHeroAttack),
        MV_HANDLER(combat.secondHeroSkill, Click, secondHeroUseSkill),
        MV_HANDLER(combat.heroAssault, Click, heroAssault),
        MV_HANDLER(combat.secondHeroAssault, Click, secondHeroAssault),
        MV_HANDLER(combat.ready, Click, startFightTurns),
        MV_HANDLER(combat.endRound, Click, endDuelRound),
        MV_HANDLER(combat.backToMenu, Click, leaveDuelForMenu),
        MV_HANDLER(timers.fightTurn, Timer, fightTurnTick),
        MV_HANDLER(timers.levelWatch, Timer, levelWatchTick),
    };
    return kTable;
}

}  // namespace mv
