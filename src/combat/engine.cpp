#include <string>

#include "belongings/belongings.h"
#include "combat/combat.h"
#include "ground/hub.h"
#include "ground/numbers.h"

namespace mv {

namespace {


const char* weaponSound(std::string_view style) {
    if (style == "Sword") return "weapon1.wav";
    if (style == "Bow") return "weapon6.wav";
    if (style == "Spear") return "weapon4.wav";
    if (style == "Martial Arts") return "weapon3.wav";
    if (style == "Fairy Magic") return "weapon2.wav";
    if (style == "Arcane Magic") return "weapon5.wav";
    return nullptr;
}

// One side of a fight, as the actions see it.
struct Fighter {
    const std::string& name;
    i32 damage, weaponDamage;
    bool hasPet;
    const std::string& petName;
    i32 petDamage;
    const std::string& style;
    i32 emp, evasion, att, level;
    i32& hp;              // current hit points
    const char* hpLabel;  // the label that shows them
};

// The two heroes of a duel: what sets one apart from the other when he acts.
// The player's hero is the first, State::secondHero the second.
struct Side {
    Hero State::*hero;
    i32 turn;  // the fight's turn that is his
    const char* hpLabel;
    const char* energyLabel;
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
    .hpLabel = combat.heroHitPoints,
    .energyLabel = combat.heroEnergy,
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
    .hpLabel = combat.opponentHitPoints,
    .energyLabel = combat.opponentEnergy,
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
            .hpLabel = side.hpLabel};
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
            .hpLabel = combat.opponentHitPoints};
}

// Damage dealt: a figure below 0 deals none; the hit points stop at the ends
// of 32 bits.
void hurt(Game& g, i32& hp, const char* label, int64_t damage) {
    if (damage > 0) hp = w32::clamp(int64_t{hp} - damage);
    g.ui.setCaption(label, num(hp));
}

void log(Game& g, const std::string& line) { g.ui.add(combat.log, line); }
void say(Game& g, const std::string& text) { g.ui.setCaption(combat.messageLine, text); }
std::string notYourTurn(const std::string& name) { return "This ist not " + name + "s turn!"; }

void playWeapon(Game& g, std::string_view style) {
    if (const char* file = weaponSound(style)) g.sound.play(file);
}

// A normal attack of a on d; returns whether it hit.
bool normalAttack(Game& g, Fighter a, Fighter d, bool duel) {
    State& s = g.st;
    if (g.random(100) <= d.evasion) {
        g.ui.clear(combat.log);
        // Kept on purpose: a duel's hero who evades is named, a quest's enemy
        // or a dungeon's boss is "Your enemy".
        log(g, duel ? d.name + " evaded the attack!" : std::string("Your enemy evaded the attack!"));
        return false;
    }
    const i32 dealt = w32::clamp(int64_t{a.damage} + a.weaponDamage);
    playWeapon(g, a.style);
    log(g, a.name + " attacks!");
    log(g, a.name + " causes " + num(dealt) + " damage, based on a basic damage of " + num(a.damage) +
               " and a weapondamage of " + num(a.weaponDamage) + "!");
    if (a.hasPet) log(g, a.petName + " causes " + num(a.petDamage) + " damage!");
    hurt(g, d.hp, d.hpLabel, int64_t{dealt} + a.petDamage);
    log(g, " ");
    s.fight.mayAct = false;
    return true;
}

// An assault of a on d; returns whether it succeeded.
bool assaultOn(Game& g, Fighter a, Fighter d, int32_t chance) {
    State& s = g.st;
    const i32 roll = chance >= 40 ? 40 : chance;
    if (roll < g.random(100)) {
        log(g, a.name + "s assault failed!");
        return false;
    }
    const int64_t e = a.emp;
    // The product can pass 32 bits long before the game's numbers do: it is
    // formed in 64 bits and kept at the largest damage there is.
    int64_t product = e * (int64_t{roll} + g.random(a.emp));
    if (product > INT32_MAX) product = INT32_MAX;
    const i32 dealt = w32::clamp(product + a.damage + a.weaponDamage);
    g.sound.play("assassin.wav");
    log(g, a.name + " causes " + num(dealt) +
               " damage with his malicious but successful assault, based on a his Empathy Bonus of " + num(e) + "!");
    hurt(g, d.hp, d.hpLabel, dealt);
    log(g, " ");
    s.fight.mayAct = false;
    return true;
}

// A fighter with no hit points left: the potion panels close and his hit
// points stand at 0.
void knockOut(Game& g, i32& hp, const char* hpLabel) {
    closePotionPanels(g);
    hp = 0;
    g.ui.setCaption(hpLabel, "0");
}

// The hero's turn against an enemy begins: one action in 30 seconds.
void beginHerosTurn(Game& g) {
    State& s = g.st;
    s.fight.turn = 1;
    s.fight.mayAct = true;
    s.fight.secondsLeft = s.fight.turnSeconds = 30;
    g.ui.setCaption(combat.turnTimeLeft, "Time remaining: 30");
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
void heroWins(Game& g) {
    State& s = g.st;
    g.ui.timerOff(timers.fightTurn);
    knockOut(g, s.enemy.hp, combat.opponentHitPoints);
    if (s.dungeon.fightingBoss) {
        say(g, "You have cleaned the " + num(s.dungeon.layer) + ". level!");
        g.ui.hide(combat.endRound);
        s.fight.mayAct = false;
        for (auto* b : {combat.heroAttack, combat.heroSkill, combat.heroAssault, combat.heroPotions}) g.ui.hide(b);
        g.ui.show(combat.nextDungeonLayer);
        return;
    }
    showFightEnded(g);
    say(g, s.hero.firstName + " has finished the quest!");
    g.ui.hide(combat.endRound);
    g.ui.show(combat.returnFromQuestFight);
    s.fight.won = true;
}

void heroLoses(Game& g) {
    State& s = g.st;
    knockOut(g, s.hero.currentHp, combat.heroHitPoints);
    showFightEnded(g);
    g.ui.timerOff(timers.fightTurn);
    say(g, s.hero.firstName + (s.dungeon.fightingBoss ? " failed to clean the dungeon." : " failed to achieve victory."));
    g.ui.hide(combat.endRound);
    g.ui.show(s.dungeon.fightingBoss ? combat.returnFromDungeon : combat.returnFromQuestFight);
    s.fight.won = false;
}

// A duel ends when the defender has no hit points left.
bool duelOver(Game& g, Fighter winner, Fighter loser) {
    if (loser.hp > 0) return false;
    knockOut(g, loser.hp, loser.hpLabel);
    showFightEnded(g);
    say(g, winner.name + "has won the duel!");
    g.ui.hide(combat.endRound);
    g.ui.show(combat.rematch);
    g.ui.show(combat.backToMenu);
    return true;
}

// After any action of the hero in a fight against an enemy.
void endOfHeroAction(Game& g) {
    State& s = g.st;
    if (s.enemy.hp <= 0) {
        heroWins(g);
        return;
    }
    s.fight.mayAct = false;
    s.fight.secondsLeft = s.fight.turnSeconds = 1;
    g.ui.timerOn(timers.fightTurn);
    g.ui.setCaption(combat.turnTimeLeft, "Time remaining: 1");
    s.fight.turn = 2;
    say(g, notYourTurn(s.hero.firstName));
}

// A hero uses the skill of slot k against the other hero of a duel. It costs
// his current energy and gains or loses by the opponent's attitude.
void duelSkill(Game& g, const Side& side, int k) {
    State& s = g.st;
    Hero& user = s.*side.hero;
    const Fighter a = fighter(s, side), d = fighter(s, opponentOf(side));
    const std::string& skill = user.skills.name[k];
    const i32 skillDamage = user.skills.damage[k];
    const i32 cost = user.skills.energyCost[k];
    const std::string& skillAtt = user.skills.attitude[k];
    i32& energy = user.currentEnergy;
    if (cost > energy) return;
    log(g, a.name + " uses his ability " + skill + " at an energy cost of " + num(cost) + "!");
    const i32 roll = 1 + g.random(100);
    g.sound.play("skill.wav");
    const int64_t t = d.att, l = d.level;
    int64_t bonus = 0;
    if (t != 0) {
        if (skillAtt == "dark") bonus = t * l;
        else if (skillAtt == "light") bonus = -t * l;
        else return;  // a skill of no attitude does nothing against a sided opponent
    }
    const i32 skillBonus = w32::clamp(bonus);
    const i32 dealt = w32::clamp(int64_t{skillDamage} + roll + skillBonus);
    log(g, a.name + "s " + skill + " causes " + num(dealt) + " damage, based on a basic skill damage of " +
               num(skillDamage) + " and the random factor " + num(roll) + "!");
    if (t > 0 && skillAtt == "dark")
        log(g, "A bonus of " + num(skillBonus) + " has been added to the attack, as the dark skill does extra damage!");
    else if (t > 0)
        log(g, "The attack got weaker (" + num(skillBonus) + ") as the light skill does minor damage!");
    else if (t < 0 && skillAtt == "dark")
        log(g, "The attack got weaker (" + num(skillBonus) + ") as the dark skill does minor damage!");
    else if (t < 0)
        log(g, "A bonus of " + num(skillBonus) + " has been added to the attack, as the light skill does extra damage!");
    hurt(g, d.hp, d.hpLabel, dealt);
    energy = w32::clamp(int64_t{energy} - cost);
    g.ui.setCaption(side.energyLabel, num(energy));
}

// The hero uses the skill of slot k against a quest's enemy or a dungeon's
// boss. Kept on purpose: against an enemy the skill is paid from the hero's
// maximum energy (in a duel from his current energy), only while it costs
// less than that (in a duel up to all of it), its random factor runs from 0
// (in a duel from 1), its sound comes before its first line (in a duel
// after), and no attitude counts.
void questSkill(Game& g, Hero& user, int k, const char* energyLabel) {
    State& s = g.st;
    const i32 cost = user.skills.energyCost[k];
    if (cost < user.maxEnergy) {
        g.sound.play("skill.wav");
        log(g, user.firstName + " uses his ability " + user.skills.name[k] + " at an energy cost of " + num(cost) + "!");
        const i32 roll = g.random(100);
        const i32 dealt = w32::clamp(int64_t{user.skills.damage[k]} + roll);
        log(g, user.firstName + "s " + user.skills.name[k] + " causes " + num(dealt) +
                   " damage, based on a basic skill damage of " + num(user.skills.damage[k]) + " and the random factor " +
                   num(roll) + "!");
        hurt(g, s.enemy.hp, combat.opponentHitPoints, dealt);
        user.maxEnergy = w32::clamp(int64_t{user.maxEnergy} - cost);
        g.ui.setCaption(energyLabel, num(user.maxEnergy));
    }
}

// The active skill's slot, or 0 when the number names no slot: such a skill
// does nothing.
int skillSlot(i32 index) { return index >= 1 && index <= 10 ? index : 0; }

// A hero's normal attack: on a quest's enemy or a dungeon's boss, or on the
// other hero of a duel.
void attack(Game& g, const Side& side) {
    State& s = g.st;
    g.ui.clear(combat.log);
    if (s.inQuestOrDungeon) {
        if (!side.fightsEnemies || s.fight.turn != side.turn) return;
        if (!s.fight.mayAct) {
            say(g, "You can only execute 1 action each turn.");
            return;
        }
        normalAttack(g, fighter(s, side), enemy(s), false);
        endOfHeroAction(g);
        return;
    }
    if (s.fight.turn != side.turn) {
        if (side.attackOutOfTurnSays) say(g, notYourTurn((s.*side.hero).firstName));
        return;
    }
    if (!s.fight.mayAct) {
        say(g, "You can only execute 1 action each turn.");
        return;
    }
    const Side& other = opponentOf(side);
    if (normalAttack(g, fighter(s, side), fighter(s, other), true)) duelOver(g, fighter(s, side), fighter(s, other));
}

// A hero's skill, the one his active skill number names.
void useSkill(Game& g, const Side& side) {
    State& s = g.st;
    if (s.inQuestOrDungeon && !side.fightsEnemies) return;
    Hero& h = s.*side.hero;
    if (s.fight.turn != side.turn) {
        say(g, notYourTurn(h.firstName));
        return;
    }
    const int k = skillSlot(h.skills.activeSlot);
    if (k == 0) return;
    g.ui.clear(combat.log);
    if (s.inQuestOrDungeon) {
        questSkill(g, h, k, side.energyLabel);
        endOfHeroAction(g);
        return;
    }
    duelSkill(g, side, k);
    duelOver(g, fighter(s, side), fighter(s, opponentOf(side)));
}

// A hero's assault: a chance by his empathy of a blow by it.
void assault(Game& g, const Side& side) {
    State& s = g.st;
    g.ui.clear(combat.log);
    if (s.inQuestOrDungeon && !side.fightsEnemies) return;
    if (s.fight.turn != side.turn) return;
    const Hero& h = s.*side.hero;
    if (s.inQuestOrDungeon) {
        // Kept on purpose: against an enemy a hero with no action left is
        // reminded and a failed assault ends his action; in a duel he is not
        // reminded, and a failed assault leaves him his action.
        if (!s.fight.mayAct) {
            say(g, "You can only execute 1 attack each turn.");
            return;
        }
        // Kept on purpose: against an enemy the assault chance divides
        // empathy by 2, whichever the divisor in a duel.
        assaultOn(g, fighter(s, side), enemy(s), h.empathy / 2 + 15);
        s.fight.mayAct = false;
        endOfHeroAction(g);
        return;
    }
    if (!s.fight.mayAct) return;
    const Side& other = opponentOf(side);
    if (assaultOn(g, fighter(s, side), fighter(s, other), h.empathy / side.assaultEmpathyDivisor + 15)) {
        if (!duelOver(g, fighter(s, side), fighter(s, other))) say(g, side.afterAssault);
    } else if (side.failedAssaultNamesOpponent) {
        say(g, notYourTurn((s.*other.hero).firstName));
    }
}

}  // namespace

void heroAttack(Game& g) { attack(g, kFirst); }
void secondHeroAttack(Game& g) { attack(g, kSecond); }
void heroUseSkill(Game& g) { useSkill(g, kFirst); }
void secondHeroUseSkill(Game& g) { useSkill(g, kSecond); }
void heroAssault(Game& g) { assault(g, kFirst); }
void secondHeroAssault(Game& g) { assault(g, kSecond); }

void enemyTurn(Game& g) {
    State& s = g.st;
    const bool evaded = g.random(100) <= s.hero.dodgeChance;
    if (!evaded) {
        bool special = false;
        if (s.dungeon.fightingBoss) {
            const int32_t x = w32::clamp(g.random64(int64_t{10} * s.dungeon.layer + 30) + 2);
            const int32_t y = g.random(100) + 1;
            special = x >= y && s.enemy.energy >= s.dungeon.bossSkillCost;
        }
        if (special) {
            g.ui.clear(combat.log);
            log(g, s.dungeon.bossName + " uses his special ability \"" + s.dungeon.bossSkill + "\", dealing " + num(s.dungeon.bossSkillDamage) +
                       " direct damage");
            log(g, " at an energycost of " + num(s.dungeon.bossSkillCost));
            hurt(g, s.hero.currentHp, combat.heroHitPoints, s.dungeon.bossSkillDamage);
            s.enemy.energy = w32::clamp(int64_t{s.enemy.energy} - s.dungeon.bossSkillCost);
        } else {
            const std::string& who = s.dungeon.fightingBoss ? s.dungeon.bossName.str() : questEnemyName(s);
            log(g, who + " causes " + num(s.enemy.damage) + " damage, based on a basic damage of " + num(s.enemy.damage));
            g.sound.play("enemy.wav");
            hurt(g, s.hero.currentHp, combat.heroHitPoints, s.enemy.damage);
            log(g, " ");
        }
        if (s.hero.currentHp <= 0) heroLoses(g);
    } else {
        g.ui.clear(combat.log);
        log(g, s.hero.firstName + " evaded the hostile attack!");
    }
    beginHerosTurn(g);
    // The enemy has answered: "not your turn" is over. An outcome stays.
    if (s.hero.currentHp > 0) say(g, "");
}

void fightTurnTick(Game& g) {
    State& s = g.st;
    s.fight.secondsLeft = w32::sub(s.fight.secondsLeft, 1);
    g.ui.setCaption(combat.turnTimeLeft, "Time remaining: " + num(s.fight.secondsLeft));
    // Kept on purpose: against an enemy a hero whose time runs out begins
    // his turn anew and the enemy does not strike; in a duel the turn passes
    // to the other hero, and without a word, where "End Round?" names him.
    if (s.fight.turn == 1 && s.fight.secondsLeft == 0) {
        if (s.inQuestOrDungeon) beginHerosTurn(g);
        else passDuelTurn(s, kSecond);
    } else if (s.fight.turn == 2 && s.fight.secondsLeft == 0) {
        if (s.inQuestOrDungeon) enemyTurn(g);
        else passDuelTurn(s, kFirst);
    }
}

void startFightTurns(Game& g) {
    State& s = g.st;
    g.ui.timerOn(timers.fightTurn);
    s.fight.mayAct = true;
    s.fight.turn = 1;
    say(g, "\"It is time for " + s.hero.firstName + " to choose his path!\"");
    g.ui.hide(combat.ready);
    if (!s.inQuestOrDungeon) g.ui.show(combat.endRound);
}

void endDuelRound(Game& g) {
    State& s = g.st;
    if (s.fight.turn != kFirst.turn && s.fight.turn != kSecond.turn) return;
    const Side& next = s.fight.turn == kFirst.turn ? kSecond : kFirst;
    passDuelTurn(s, next);
    say(g, "\"It is time for " + (s.*next.hero).firstName + " to choose his path!\"");
}

void leaveDuelForMenu(Game& g) {
    returnToMainMenu(g);
    endDuelPotions(g);
    for (auto* b : {combat.endRound, combat.rematch, combat.backToMenu}) g.ui.hide(b);
}

void showFightEnded(Game& g) {
    for (auto* n : kDuelSetup) g.ui.hide(n);
    for (auto* n : {hub.heroSummary, combat.opponentDetails, combat.log}) g.ui.show(n);
    for (auto* n : kFighterValues) g.ui.show(n);
    // Only the duel's second hero has energy to show; an enemy's, a dungeon
    // boss's above all, is never shown.
    if (g.st.inQuestOrDungeon)
        for (auto* n : {combat.opponentEnergyCaption, combat.opponentEnergy}) g.ui.hide(n);
    for (auto* n : kFighterMoves) g.ui.hide(n);
    for (auto* n : {combat.ready, combat.heroPotions, combat.secondHeroPotions, combat.turnTimeLeft}) g.ui.hide(n);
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
