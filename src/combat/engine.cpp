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

// A hero as a fighter; a pet he does not have adds no damage.
Fighter fighterOf(Hero& h, bool hasPet, const char* hpLabel) {
    return {h.firstName, h.damage,          h.weaponDamage, hasPet,  h.petName, hasPet ? h.petDamage : 0, h.fightingStyle,
            h.empathy,   h.dodgeChance,     h.attitude,     h.level, h.currentHp, hpLabel};
}

// The player's hero owns a pet when he bought one; the rival's file only
// tells its damage, and a pet of no damage counts as none.
Fighter hero1(State& s) { return fighterOf(s.hero, s.hasPet, combat.heroHitPoints); }
Fighter hero2(State& s) { return fighterOf(s.rival, s.rival.petDamage > 0, combat.opponentHitPoints); }

// The generated enemy as a defender: only its evasion and hit points count.
Fighter enemy(State& s) {
    static const std::string none;
    return {questEnemyName(s), s.enemy.damage, 0, false, none, 0, none, 0, s.enemy.dodgeChance, 0, 0, s.enemy.hp, combat.opponentHitPoints};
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
bool assault(Game& g, Fighter a, Fighter d, int32_t chance) {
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

void heroWins(Game& g) {
    State& s = g.st;
    g.ui.timerOff(timers.fightTurn);
    closePotionPanels(g);
    s.enemy.hp = 0;
    g.ui.setCaption(combat.opponentHitPoints, "0");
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
    closePotionPanels(g);
    s.hero.currentHp = 0;
    g.ui.setCaption(combat.heroHitPoints, "0");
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
    closePotionPanels(g);
    loser.hp = 0;
    g.ui.setCaption(loser.hpLabel, "0");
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

// A duel skill of a on d (own energy pool, attitude bonus).
// A hero uses the skill of slot k against the other hero of a duel.
void duelSkill(Game& g, Fighter a, Fighter d, Hero& user, int k, const char* energyLabel) {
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
    g.ui.setCaption(energyLabel, num(energy));
}

// The active skill's slot, or 0 when the number names no slot: such a skill
// does nothing.
int skillSlot(i32 index) { return index >= 1 && index <= 10 ? index : 0; }

}  // namespace

void heroAttack(Game& g) {
    State& s = g.st;
    g.ui.clear(combat.log);
    if (s.inQuestOrDungeon == 1) {
        if (s.fight.turn != 1) return;
        if (!s.fight.mayAct) {
            say(g, "You can only execute 1 action each turn.");
            return;
        }
        normalAttack(g, hero1(s), enemy(s), false);
        endOfHeroAction(g);
        return;
    }
    if (s.fight.turn != 1) {
        say(g, notYourTurn(s.hero.firstName));
        return;
    }
    if (!s.fight.mayAct) {
        say(g, "You can only execute 1 action each turn.");
        return;
    }
    if (normalAttack(g, hero1(s), hero2(s), true)) duelOver(g, hero1(s), hero2(s));
}

void secondHeroAttack(Game& g) {
    State& s = g.st;
    g.ui.clear(combat.log);
    if (s.inQuestOrDungeon == 1 || s.fight.turn != 2) return;
    if (!s.fight.mayAct) {
        say(g, "You can only execute 1 action each turn.");
        return;
    }
    if (normalAttack(g, hero2(s), hero1(s), true)) duelOver(g, hero2(s), hero1(s));
}

void heroUseSkill(Game& g) {
    State& s = g.st;
    if (s.fight.turn != 1) {
        say(g, notYourTurn(s.hero.firstName));
        return;
    }
    const int k = skillSlot(s.hero.skills.activeSlot);
    if (k == 0) return;
    g.ui.clear(combat.log);
    if (s.inQuestOrDungeon == 1) {
        const i32 cost = s.hero.skills.energyCost[k];
        if (cost < s.hero.maxEnergy) {
            g.sound.play("skill.wav");
            log(g, s.hero.firstName + " uses his ability " + s.hero.skills.name[k] + " at an energy cost of " + num(cost) + "!");
            const i32 roll = g.random(100);
            const i32 dealt = w32::clamp(int64_t{s.hero.skills.damage[k]} + roll);
            log(g, s.hero.firstName + "s " + s.hero.skills.name[k] + " causes " + num(dealt) +
                       " damage, based on a basic skill damage of " + num(s.hero.skills.damage[k]) + " and the random factor " +
                       num(roll) + "!");
            hurt(g, s.enemy.hp, combat.opponentHitPoints, dealt);
            s.hero.maxEnergy = w32::clamp(int64_t{s.hero.maxEnergy} - cost);
            g.ui.setCaption(combat.heroEnergy, num(s.hero.maxEnergy));
        }
        endOfHeroAction(g);
        return;
    }
    duelSkill(g, hero1(s), hero2(s), s.hero, k, combat.heroEnergy);
    duelOver(g, hero1(s), hero2(s));
}

void secondHeroUseSkill(Game& g) {
    State& s = g.st;
    if (s.inQuestOrDungeon == 1) return;
    if (s.fight.turn != 2) {
        say(g, notYourTurn(s.rival.firstName));
        return;
    }
    const int k = skillSlot(s.rival.skills.activeSlot);
    if (k == 0) return;
    g.ui.clear(combat.log);
    duelSkill(g, hero2(s), hero1(s), s.rival, k, combat.opponentEnergy);
    duelOver(g, hero2(s), hero1(s));
}

void heroAssault(Game& g) {
    State& s = g.st;
    g.ui.clear(combat.log);
    if (s.fight.turn != 1) return;
    if (s.inQuestOrDungeon == 1) {
        if (!s.fight.mayAct) {
            say(g, "You can only execute 1 attack each turn.");
            return;
        }
        assault(g, hero1(s), enemy(s), s.hero.empathy / 2 + 15);
        s.fight.mayAct = false;
        endOfHeroAction(g);
        return;
    }
    if (!s.fight.mayAct) return;
    if (assault(g, hero1(s), hero2(s), s.hero.empathy / 3 + 15) && !duelOver(g, hero1(s), hero2(s)))
        say(g, "You can only execute 1 attack each turn.");
}

void secondHeroAssault(Game& g) {
    State& s = g.st;
    g.ui.clear(combat.log);
    if (s.inQuestOrDungeon == 1 || s.fight.turn != 2 || !s.fight.mayAct) return;
    if (assault(g, hero2(s), hero1(s), s.rival.empathy / 2 + 15)) {
        if (!duelOver(g, hero2(s), hero1(s))) say(g, "You can only execute 1 action each turn.");
    } else {
        say(g, notYourTurn(s.hero.firstName));
    }
}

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
    s.fight.turn = 1;
    s.fight.mayAct = true;
    s.fight.secondsLeft = s.fight.turnSeconds = 30;
    g.ui.setCaption(combat.turnTimeLeft, "Time remaining: 30");
    // The enemy has answered: "not your turn" is over. An outcome stays.
    if (s.hero.currentHp > 0) say(g, "");
}

void fightTurnTick(Game& g) {
    State& s = g.st;
    s.fight.secondsLeft = w32::sub(s.fight.secondsLeft, 1);
    g.ui.setCaption(combat.turnTimeLeft, "Time remaining: " + num(s.fight.secondsLeft));
    if (s.fight.turn == 1 && s.fight.secondsLeft == 0) {
        if (s.inQuestOrDungeon == 1) {
            s.fight.turn = 1;
            s.fight.mayAct = true;
            s.fight.secondsLeft = s.fight.turnSeconds = 30;
            g.ui.setCaption(combat.turnTimeLeft, "Time remaining: 30");
        } else {
            s.fight.turn = 2;
            s.fight.secondsLeft = s.fight.turnSeconds;
            s.fight.mayAct = true;
        }
    } else if (s.fight.turn == 2 && s.fight.secondsLeft == 0) {
        if (s.inQuestOrDungeon == 1) {
            enemyTurn(g);
        } else {
            s.fight.turn = 1;
            s.fight.secondsLeft = s.fight.turnSeconds;
            s.fight.mayAct = true;
        }
    }
}

void startFightTurns(Game& g) {
    State& s = g.st;
    g.ui.timerOn(timers.fightTurn);
    s.fight.mayAct = true;
    s.fight.turn = 1;
    say(g, "\"It is time for " + s.hero.firstName + " to choose his path!\"");
    g.ui.hide(combat.ready);
    if (s.inQuestOrDungeon == 0) g.ui.show(combat.endRound);
}

void endDuelRound(Game& g) {
    State& s = g.st;
    const std::string* name = nullptr;
    if (s.fight.turn == 1) {
        s.fight.turn = 2;
        name = &s.rival.firstName.str();
    } else if (s.fight.turn == 2) {
        s.fight.turn = 1;
        name = &s.hero.firstName.str();
    }
    if (!name) return;
    s.fight.secondsLeft = s.fight.turnSeconds;
    s.fight.mayAct = true;
    say(g, "\"It is time for " + *name + " to choose his path!\"");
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
    if (g.st.inQuestOrDungeon != 0)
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
