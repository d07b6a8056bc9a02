// Steps of the city hub that every screen shares: the derived values, the
// unit words, hiding the hub, the hero summary, and the way back to the menu.
#include <algorithm>
#include <string>

#include "ground/hub.h"

namespace mv {

namespace {

// The fifteen facility buttons of the hub.
constexpr const char* kHubButtons[] = {
    hub.travel, hub.quests, hub.shop,  hub.training,  hub.mine,  hub.forge, hub.collectHerbs, hub.alchemist,
    hub.petShop, hub.magicGuild, hub.arcanist, hub.city, hub.showStatistics, hub.base, hub.harbor,
};

std::string num(int32_t v) { return std::to_string(v); }

}  // namespace

Derived derivedValues(const State& s) {
    using namespace w32;
    auto dmg = [](int32_t a, int32_t b) { return add(mul(add(a, b), 5), 100); };
    auto hp = [&s](int32_t base) { return add(mul(mul(2, s.TEMP), s.STR), base); };
    struct Style {
        const char* name;
        int32_t State::*a;
        int32_t State::*b;
        int32_t hpBase;
    };
    static constexpr Style kStyles[] = {
        {"Sword", &State::AGI, &State::EMP, 4800},       {"Bow", &State::ENDU, &State::STR, 3700},
        {"Spear", &State::EMP, &State::ENDU, 3400},      {"Martial Arts", &State::AGI, &State::WIS, 4000},
        {"Fairy Magic", &State::INT, &State::WIS, 3700}, {"Arcane Magic", &State::TEMP, &State::CUR, 3600},
    };
    Derived d;
    for (const auto& st : kStyles)
        if (s.STYLE == st.name) {
            d.styled = true;
            d.damage = dmg(s.*st.a, s.*st.b);
            d.hp = hp(st.hpBase);
        }
    d.energy = add(add(s.EMP, s.ENDU), 200);
    d.evasion = std::min(s.AGI / 4, 40);
    return d;
}

void recomputeDerivedValues(State& s) {
    const Derived d = derivedValues(s);
    if (d.styled) {
        s.DAMAGE = d.damage;
        s.HP = d.hp;
        // The potion's own hit points and damage are gone from them now.
        s.POTIONCARRIED = false;
    }
    s.ENERGY = d.energy;
    s.AUSWEICHEN = d.evasion;
}

void fillUnitWords(State& s) {
    s.GROUNDUNIT1.fillFrom({"Furious", "Armed", "Longsword", "Shield", "Shivering", "Massive", "Trained",
                            "Novice", "Adept", "Master"});
    s.GROUNDUNIT2.fillFrom({"Axemen", "Battlemages", "Heretics", "Spearmen", "Bladewielder", "Berserks",
                            "Recruits", "Mercenaries", "Inquisitor", "Avengers"});
    s.RANGEUNIT1.fillFrom({"Blasting", "Piercing", "Massive", "Blasting", "Adept", "Elvish", "Níderián",
                           "Cunning", "Master", "Trained"});
    s.RANGEUNIT2.fillFrom({"Bowmen", "Alaithé", "Mages", "Mortars", "Dryads", "Longbows", "Spear-Throwers",
                           "Bowmen", "Arcanists", "Eagle-Eyes"});
    s.MOUNTUNIT1.fillFrom({"Horsemen", "Officers", "Paleriders", "Lizardmen", "Chariots", "Linecrusher",
                           "Crystalbearers", "Knights", "Dragoons", "Horsemen"});
    s.FLYUNIT1.fillFrom({"Dangerous", "Roaring", "Fire", "Claw", "Shadow", "Fallen", "Glorious", "Mounted",
                         "Mounted", "Tamed"});
    s.FLYUNIT2.fillFrom({"Dragons", "Lizards", "Pegasus", "Griffons", "Beast", "Hydras", "Dragons",
                         "Deathbringer", "Skylords", "Griffons"});
}

void hideHub(Game& g) {
    g.ui.hide(hub.portraitFrame);
    g.ui.hide(hub.heroSummary);
    g.ui.clear(hub.heroSummary);
    g.ui.hide(hub.bag);
    g.ui.clear(hub.bag);
    for (auto* b : kHubButtons) g.ui.hide(b);
    g.ui.hide(kHubStatus);
}

HeroView heroView(const State& s) {
    return {s.NAME1, s.NAME2, s.RACE,  s.BACKGROUND, s.CLOTHING, s.STYLE, s.WEAPON, s.OWNAT,
            s.LEVEL, s.WEAPONDAMAGE, s.DAMAGE, s.HP, s.ENERGY, s.STR, s.INT, s.AGI, s.WIS, s.CUR,
            s.EMP,   s.ENDU,  s.EXP,   s.EXPNEED,    s.TEMP};
}

HeroView secondHeroView(const State& s) {
    return {s.NAME12, s.NAME22, s.RACE2,  s.BACKGROUND2, s.CLOTHING2, s.STYLE2, s.WEAPON2, s.OWNAT2,
            s.LEVEL2, s.WEAPONDAMAGE2, s.DAMAGE2, s.HP2, s.ENERGY2, s.STR2, s.INT2, s.AGI2, s.WIS2, s.CUR2,
            s.EMP2,   s.ENDU2,  s.EXP2,   s.EXPNEED2,    s.TEMP2};
}

void addHeroLines(Game& g, const char* box, const HeroView& h, HeroLook look) {
    g.ui.add(box, h.name1 + " " + h.name2);
    g.ui.add(box, "Level: " + num(h.level));
    g.ui.add(box, h.race.str());
    g.ui.add(box, h.background.str());
    g.ui.add(box, look.clothing ? "Clothing: " + h.clothing : std::string(" "));
    g.ui.add(box, "Fighting Style: " + h.style);
    g.ui.add(box, "Weapon: " + h.weapon);
    if (look.damage) {
        g.ui.add(box, "Weapondamage: " + num(h.weapondamage));
        g.ui.add(box, "Basic Damage: " + num(h.damage));
    }
    g.ui.add(box, "Max. Hitpoints: " + num(h.hp));
    g.ui.add(box, "Max. Energy: " + num(h.energy));
    g.ui.add(box, " ");
    g.ui.add(box, "Strength: " + num(h.str));
    g.ui.add(box, "Intelligence: " + num(h.intel));
    g.ui.add(box, "Agility: " + num(h.agi));
    g.ui.add(box, "Wisdom: " + num(h.wis));
    g.ui.add(box, "Curiosity: " + num(h.cur));
    g.ui.add(box, "Empathy: " + num(h.emp));
    g.ui.add(box, "Endurance: " + num(h.endu));
    g.ui.add(box, "Current Experience: " + num(h.exp));
    g.ui.add(box, "Experience needed for next Level: " + num(h.expneed));
    g.ui.add(box, h.ownat + ": " + num(h.temp));
}

void addHeroSummary(Game& g, const char* box) { addHeroLines(g, box, heroView(g.st), {}); }

void returnToMainMenu(Game& g) {
    for (auto* n : kFighterValues) g.ui.hide(n);
    g.ui.hide(combat.messageLine);
    for (auto* n : kFighterMoves) g.ui.hide(n);
    g.ui.hide(combat.ready);
    for (auto* n : {combat.heroPotions, combat.secondHeroPotions, combat.returnFromQuestFight, hub.heroSummary, combat.opponentDetails, combat.log, combat.heroItems,
                    combat.secondHeroItems, combat.duelHowTo, combat.duelRenameHint, combat.duelSecondFileName, combat.turnTimeLeft})
        g.ui.hide(n);
    g.ui.timerOff(timers.fightTurn);
    g.st.ATTACK = 0;
    g.ui.show(menu.newGame);
    g.ui.show(menu.loadCharacter);
    g.ui.show(menu.hotseat);
}

}  // namespace mv
