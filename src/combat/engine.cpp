#include <string>

#include "belongings/belongings.h"
#include "combat/combat.h"
#include "ground/hub.h"

namespace mv {

namespace {

std::string num(int64_t v) { return std::to_string(v); }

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

Fighter hero1(State& s) {
    return {s.NAME1, s.DAMAGE, s.WEAPONDAMAGE, s.PET == 1, s.PETNAME, s.PET == 1 ? s.PETDAMAGE : 0, s.STYLE,
            s.EMP,   s.AUSWEICHEN, s.ATT, s.LEVEL, s.CURHP, combat.heroHitPoints};
}

Fighter hero2(State& s) {
    return {s.NAME12, s.DAMAGE2, s.WEAPONDAMAGE2, s.PETDAMAGE2 > 0, s.PETNAME2, s.PETDAMAGE2 > 0 ? s.PETDAMAGE2 : 0,
            s.STYLE2, s.EMP2,   s.AUSWEICHEN2,  s.ATT2,  s.LEVEL2, s.CURHP2, combat.opponentHitPoints};
}

// The generated enemy as a defender: only its evasion and hit points count.
Fighter enemy(State& s) {
    static const std::string none;
    return {questEnemyName(s), s.ENEMYATK, 0, false, none, 0, none, 0, s.ENEMYAUSW, 0, 0, s.ENEMYHP, combat.opponentHitPoints};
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
    const int64_t dealt = int64_t{a.damage} + a.weaponDamage;
    s.DAMAGECAUSED = w32::clamp(dealt);
    playWeapon(g, a.style);
    log(g, a.name + " attacks!");
    log(g, a.name + " causes " + num(s.DAMAGECAUSED) + " damage, based on a basic damage of " + num(a.damage) +
               " and a weapondamage of " + num(a.weaponDamage) + "!");
    if (a.hasPet) log(g, a.petName + " causes " + num(a.petDamage) + " damage!");
    hurt(g, d.hp, d.hpLabel, int64_t{s.DAMAGECAUSED} + a.petDamage);
    log(g, " ");
    s.ATTACK = 0;
    return true;
}

// An assault of a on d; returns whether it succeeded.
bool assault(Game& g, Fighter a, Fighter d, int32_t chance) {
    State& s = g.st;
    s.ZUFALL = chance >= 40 ? 40 : chance;
    if (s.ZUFALL < g.random(100)) {
        log(g, a.name + "s assault failed!");
        return false;
    }
    const int64_t e = a.emp;
    // The product can pass 32 bits long before the game's numbers do: it is
    // formed in 64 bits and kept at the largest damage there is.
    int64_t product = e * (int64_t{s.ZUFALL} + g.random(a.emp));
    if (product > INT32_MAX) product = INT32_MAX;
    const int64_t dealt = product + a.damage + a.weaponDamage;
    s.DAMAGECAUSED = w32::clamp(dealt);
    g.sound.play("assassin.wav");
    log(g, a.name + " causes " + num(s.DAMAGECAUSED) +
               " damage with his malicious but successful assault, based on a his Empathy Bonus of " + num(e) + "!");
    hurt(g, d.hp, d.hpLabel, s.DAMAGECAUSED);
    log(g, " ");
    s.ATTACK = 0;
    return true;
}

void heroWins(Game& g) {
    State& s = g.st;
    g.ui.timerOff(timers.fightTurn);
    closePotionPanels(g);
    s.ENEMYHP = 0;
    g.ui.setCaption(combat.opponentHitPoints, "0");
    if (s.BOSS) {
        say(g, "You have cleaned the " + num(s.DUNGLVL) + ". level!");
        g.ui.hide(combat.endRound);
        s.ATTACK = 0;
        for (auto* b : {combat.heroAttack, combat.heroSkill, combat.heroAssault, combat.heroPotions}) g.ui.hide(b);
        g.ui.show(combat.nextDungeonLayer);
        return;
    }
    showFightEnded(g);
    say(g, s.NAME1 + " has finished the quest!");
    g.ui.hide(combat.endRound);
    g.ui.show(combat.returnFromQuestFight);
    s.SUCCESS = true;
}

void heroLoses(Game& g) {
    State& s = g.st;
    closePotionPanels(g);
    s.CURHP = 0;
    g.ui.setCaption(combat.heroHitPoints, "0");
    showFightEnded(g);
    g.ui.timerOff(timers.fightTurn);
    say(g, s.NAME1 + (s.BOSS ? " failed to clean the dungeon." : " failed to achieve victory."));
    g.ui.hide(combat.endRound);
    g.ui.show(s.BOSS ? combat.returnFromDungeon : combat.returnFromQuestFight);
    s.SUCCESS = false;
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
    if (s.ENEMYHP <= 0) {
        heroWins(g);
        return;
    }
    s.ATTACK = 0;
    s.SEK = s.SEKTOTAL = 1;
    g.ui.timerOn(timers.fightTurn);
    g.ui.setCaption(combat.turnTimeLeft, "Time remaining: 1");
    s.TURN = 2;
    say(g, notYourTurn(s.NAME1));
}

// A duel skill of a on d (own energy pool, attitude bonus).
void duelSkill(Game& g, Fighter a, Fighter d, const std::string& skill, i32 skillDamage, i32 cost,
               const std::string& skillAtt, i32& energy, const char* energyLabel) {
    State& s = g.st;
    if (cost > energy) return;
    log(g, a.name + " uses his ability " + skill + " at an energy cost of " + num(cost) + "!");
    s.ZUFALL = 1 + g.random(100);
    g.sound.play("skill.wav");
    const int64_t t = d.att, l = d.level;
    int64_t bonus = 0;
    if (t != 0) {
        if (skillAtt == "dark") bonus = t * l;
        else if (skillAtt == "light") bonus = -t * l;
        else return;  // a skill of no attitude does nothing against a sided opponent
    }
    s.BONUS = w32::clamp(bonus);
    s.DAMAGECAUSED = w32::clamp(int64_t{skillDamage} + s.ZUFALL + s.BONUS);
    log(g, a.name + "s " + skill + " causes " + num(s.DAMAGECAUSED) + " damage, based on a basic skill damage of " +
               num(skillDamage) + " and the random factor " + num(s.ZUFALL) + "!");
    if (t > 0 && skillAtt == "dark")
        log(g, "A bonus of " + num(s.BONUS) + " has been added to the attack, as the dark skill does extra damage!");
    else if (t > 0)
        log(g, "The attack got weaker (" + num(s.BONUS) + ") as the light skill does minor damage!");
    else if (t < 0 && skillAtt == "dark")
        log(g, "The attack got weaker (" + num(s.BONUS) + ") as the dark skill does minor damage!");
    else if (t < 0)
        log(g, "A bonus of " + num(s.BONUS) + " has been added to the attack, as the light skill does extra damage!");
    hurt(g, d.hp, d.hpLabel, s.DAMAGECAUSED);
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
    if (s.QUEST == 1) {
        if (s.TURN != 1) return;
        if (s.ATTACK != 1) {
            say(g, "You can only execute 1 action each turn.");
            return;
        }
        normalAttack(g, hero1(s), enemy(s), false);
        endOfHeroAction(g);
        return;
    }
    if (s.TURN != 1) {
        say(g, notYourTurn(s.NAME1));
        return;
    }
    if (s.ATTACK != 1) {
        say(g, "You can only execute 1 action each turn.");
        return;
    }
    if (normalAttack(g, hero1(s), hero2(s), true)) duelOver(g, hero1(s), hero2(s));
}

void secondHeroAttack(Game& g) {
    State& s = g.st;
    g.ui.clear(combat.log);
    if (s.QUEST == 1 || s.TURN != 2) return;
    if (s.ATTACK != 1) {
        say(g, "You can only execute 1 action each turn.");
        return;
    }
    if (normalAttack(g, hero2(s), hero1(s), true)) duelOver(g, hero2(s), hero1(s));
}

void heroUseSkill(Game& g) {
    State& s = g.st;
    if (s.TURN != 1) {
        say(g, notYourTurn(s.NAME1));
        return;
    }
    const int k = skillSlot(s.INDEX5);
    if (k == 0) return;
    g.ui.clear(combat.log);
    if (s.QUEST == 1) {
        const i32 cost = s.ENERGYCOST[k];
        if (cost < s.ENERGY) {
            g.sound.play("skill.wav");
            log(g, s.NAME1 + " uses his ability " + s.SKILL[k] + " at an energy cost of " + num(cost) + "!");
            s.ZUFALL = g.random(100);
            s.DAMAGECAUSED = w32::clamp(int64_t{s.SKILLDAMAGE[k]} + s.ZUFALL);
            log(g, s.NAME1 + "s " + s.SKILL[k] + " causes " + num(s.DAMAGECAUSED) +
                       " damage, based on a basic skill damage of " + num(s.SKILLDAMAGE[k]) + " and the random factor " +
                       num(s.ZUFALL) + "!");
            hurt(g, s.ENEMYHP, combat.opponentHitPoints, s.DAMAGECAUSED);
            s.ENERGY = w32::clamp(int64_t{s.ENERGY} - cost);
            g.ui.setCaption(combat.heroEnergy, num(s.ENERGY));
        }
        endOfHeroAction(g);
        return;
    }
    duelSkill(g, hero1(s), hero2(s), s.SKILL[k], s.SKILLDAMAGE[k], s.ENERGYCOST[k], s.SKILLATT[k], s.CURENERGY,
              combat.heroEnergy);
    duelOver(g, hero1(s), hero2(s));
}

void secondHeroUseSkill(Game& g) {
    State& s = g.st;
    if (s.QUEST == 1) return;
    if (s.TURN != 2) {
        say(g, notYourTurn(s.NAME12));
        return;
    }
    const int k = skillSlot(s.INDEX52);
    if (k == 0) return;
    g.ui.clear(combat.log);
    duelSkill(g, hero2(s), hero1(s), s.SKILL2[k], s.SKILLDAMAGE2[k], s.ENERGYCOST2[k], s.SKILLATT2[k], s.CURENERGY2,
              combat.opponentEnergy);
    duelOver(g, hero2(s), hero1(s));
}

void heroAssault(Game& g) {
    State& s = g.st;
    g.ui.clear(combat.log);
    if (s.TURN != 1) return;
    if (s.QUEST == 1) {
        if (s.ATTACK != 1) {
            say(g, "You can only execute 1 attack each turn.");
            return;
        }
        assault(g, hero1(s), enemy(s), s.EMP / 2 + 15);
        s.ATTACK = 0;
        endOfHeroAction(g);
        return;
    }
    if (s.ATTACK != 1) return;
    if (assault(g, hero1(s), hero2(s), s.EMP / 3 + 15) && !duelOver(g, hero1(s), hero2(s)))
        say(g, "You can only execute 1 attack each turn.");
}

void secondHeroAssault(Game& g) {
    State& s = g.st;
    g.ui.clear(combat.log);
    if (s.QUEST == 1 || s.TURN != 2 || s.ATTACK != 1) return;
    if (assault(g, hero2(s), hero1(s), s.EMP2 / 2 + 15)) {
        if (!duelOver(g, hero2(s), hero1(s))) say(g, "You can only execute 1 action each turn.");
    } else {
        say(g, notYourTurn(s.NAME1));
    }
}

void enemyTurn(Game& g) {
    State& s = g.st;
    const bool evaded = g.random(100) <= s.AUSWEICHEN;
    if (!evaded) {
        bool special = false;
        if (s.BOSS) {
            const int32_t x = w32::clamp(g.random64(int64_t{10} * s.DUNGLVL + 30) + 2);
            const int32_t y = g.random(100) + 1;
            special = x >= y && s.ENEMYENERGY >= s.BOSSSKILLCOST;
        }
        if (special) {
            g.ui.clear(combat.log);
            log(g, s.BOSSNAME + " uses his special ability \"" + s.BOSSSKILL + "\", dealing " + num(s.BOSSSKILLDAMAGE) +
                       " direct damage");
            log(g, " at an energycost of " + num(s.BOSSSKILLCOST));
            hurt(g, s.CURHP, combat.heroHitPoints, s.BOSSSKILLDAMAGE);
            s.ENEMYENERGY = w32::clamp(int64_t{s.ENEMYENERGY} - s.BOSSSKILLCOST);
        } else {
            s.DAMAGECAUSED = s.ENEMYATK;
            const std::string& who = s.BOSS ? s.BOSSNAME.str() : questEnemyName(s);
            log(g, who + " causes " + num(s.DAMAGECAUSED) + " damage, based on a basic damage of " + num(s.ENEMYATK));
            g.sound.play("enemy.wav");
            hurt(g, s.CURHP, combat.heroHitPoints, s.DAMAGECAUSED);
            log(g, " ");
        }
        if (s.CURHP <= 0) heroLoses(g);
    } else {
        g.ui.clear(combat.log);
        log(g, s.NAME1 + " evaded the hostile attack!");
    }
    s.TURN = 1;
    s.ATTACK = 1;
    s.SEK = s.SEKTOTAL = 30;
    g.ui.setCaption(combat.turnTimeLeft, "Time remaining: 30");
}

void fightTurnTick(Game& g) {
    State& s = g.st;
    s.SEK = w32::sub(s.SEK, 1);
    g.ui.setCaption(combat.turnTimeLeft, "Time remaining: " + num(s.SEK));
    if (s.TURN == 1 && s.SEK == 0) {
        if (s.QUEST == 1) {
            s.TURN = 1;
            s.ATTACK = 1;
            s.SEK = s.SEKTOTAL = 30;
            g.ui.setCaption(combat.turnTimeLeft, "Time remaining: 30");
        } else {
            s.TURN = 2;
            s.SEK = s.SEKTOTAL;
            s.ATTACK = 1;
        }
    } else if (s.TURN == 2 && s.SEK == 0) {
        if (s.QUEST == 1) {
            enemyTurn(g);
        } else {
            s.TURN = 1;
            s.SEK = s.SEKTOTAL;
            s.ATTACK = 1;
        }
    }
}

void startFightTurns(Game& g) {
    State& s = g.st;
    g.ui.timerOn(timers.fightTurn);
    s.ATTACK = 1;
    s.TURN = 1;
    say(g, "\"It is time for " + s.NAME1 + " to choose his path!\"");
    g.ui.hide(combat.ready);
    if (s.QUEST == 0) g.ui.show(combat.endRound);
}

void endDuelRound(Game& g) {
    State& s = g.st;
    const std::string* name = nullptr;
    if (s.TURN == 1) {
        s.TURN = 2;
        name = &s.NAME12.str();
    } else if (s.TURN == 2) {
        s.TURN = 1;
        name = &s.NAME1.str();
    }
    if (!name) return;
    s.SEK = s.SEKTOTAL;
    s.ATTACK = 1;
    say(g, "\"It is time for " + *name + " to choose his path!\"");
}

void leaveDuelForMenu(Game& g) {
    returnToMainMenu(g);
    endDuelPotions(g);
    for (auto* b : {combat.endRound, combat.rematch, combat.backToMenu}) g.ui.hide(b);
}

void showFightEnded(Game& g) {
    for (auto* n : {combat.duelHowTo, combat.duelRenameHint, combat.duelSecondFileName}) g.ui.hide(n);
    for (auto* n : {hub.heroSummary, combat.opponentDetails, combat.log}) g.ui.show(n);
    for (auto* n : kFighterValues) g.ui.show(n);
    // Only the duel's second hero has energy to show; an enemy's, a dungeon
    // boss's above all, is never shown.
    if (g.st.QUEST != 0)
        for (auto* n : {combat.opponentEnergyCaption, combat.opponentEnergy}) g.ui.hide(n);
    for (auto* n : kFighterMoves) g.ui.hide(n);
    for (auto* n : {combat.ready, combat.heroPotions, combat.secondHeroPotions, combat.turnTimeLeft}) g.ui.hide(n);
}

std::span<const HandlerEntry> combatHandlers() {
    static constexpr HandlerEntry kTable[] = {
        {combat.heroAttack, Event::Click, "heroAttack", heroAttack},
        {combat.heroSkill, Event::Click, "heroUseSkill", heroUseSkill},
        {combat.secondHeroAttack, Event::Click, "secondHeroAttack", secondHeroAttack},
        {combat.secondHeroSkill, Event::Click, "secondHeroUseSkill", secondHeroUseSkill},
        {combat.heroAssault, Event::Click, "heroAssault", heroAssault},
        {combat.secondHeroAssault, Event::Click, "secondHeroAssault", secondHeroAssault},
        {combat.ready, Event::Click, "startFightTurns", startFightTurns},
        {combat.endRound, Event::Click, "endDuelRound", endDuelRound},
        {combat.backToMenu, Event::Click, "leaveDuelForMenu", leaveDuelForMenu},
        {timers.fightTurn, Event::Timer, "fightTurnTick", fightTurnTick},
        {timers.levelWatch, Event::Timer, "levelWatchTick", levelWatchTick},
    };
    return kTable;
}

}  // namespace mv
