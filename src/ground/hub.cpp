// Steps of the city hub that every screen shares: the derived values, the
// unit words, hiding the hub, the hero summary, and the way back to the menu.
#include <string>

#include "ground/hub.h"

namespace mv {

namespace {

// The fifteen facility buttons of the hub.
constexpr const char* kHubButtons[] = {
    "Button46", "Button47", "Button48",  "Button49",  "Button99",  "Button106", "Button123", "Button125",
    "Button137", "Button143", "Button150", "Button154", "Button156", "Button175", "Button204",
};

std::string num(int32_t v) { return std::to_string(v); }

}  // namespace

void RECOMPUTE(State& s) {
    using namespace w32;
    auto dmg = [](int32_t a, int32_t b) { return add(mul(add(a, b), 5), 100); };
    auto hp = [&s](int32_t base) { return add(mul(mul(2, s.TEMP), s.STR), base); };
    const std::string& style = s.STYLE;
    if (style == "Sword") {
        s.DAMAGE = dmg(s.AGI, s.EMP); s.HP = hp(4800);
    } else if (style == "Bow") {
        s.DAMAGE = dmg(s.ENDU, s.STR); s.HP = hp(3700);
    } else if (style == "Spear") {
        s.DAMAGE = dmg(s.EMP, s.ENDU); s.HP = hp(3400);
    } else if (style == "Martial Arts") {
        s.DAMAGE = dmg(s.AGI, s.WIS); s.HP = hp(4000);
    } else if (style == "Fairy Magic") {
        s.DAMAGE = dmg(s.INT, s.WIS); s.HP = hp(3700);
    } else if (style == "Arcane Magic") {
        s.DAMAGE = dmg(s.TEMP, s.CUR); s.HP = hp(3600);
    }
    s.ENERGY = add(add(s.EMP, s.ENDU), 200);
    s.AUSWEICHEN = s.AGI / 4;
    if (s.AUSWEICHEN > 40) s.AUSWEICHEN = 40;
}

void FILLUNITWORDS(State& s) {
    auto fill = [](Arr<std::string, 10>& a, std::initializer_list<const char*> w) {
        int i = 1;
        for (auto* x : w) a[i++] = x;
    };
    fill(s.GROUNDUNIT1, {"Furious", "Armed", "Longsword", "Shield", "Shivering", "Massive", "Trained",
                         "Novice", "Adept", "Master"});
    fill(s.GROUNDUNIT2, {"Axemen", "Battlemages", "Heretics", "Spearmen", "Bladewielder", "Berserks",
                         "Recruits", "Mercenaries", "Inquisitor", "Avengers"});
    fill(s.RANGEUNIT1, {"Blasting", "Piercing", "Massive", "Blasting", "Adept", "Elvish", "Níderián",
                        "Cunning", "Master", "Trained"});
    fill(s.RANGEUNIT2, {"Bowmen", "Alaithé", "Mages", "Mortars", "Dryads", "Longbows", "Spear-Throwers",
                        "Bowmen", "Arcanists", "Eagle-Eyes"});
    fill(s.MOUNTUNIT1, {"Horsemen", "Officers", "Paleriders", "Lizardmen", "Chariots", "Linecrusher",
                        "Crystalbearers", "Knights", "Dragoons", "Horsemen"});
    fill(s.FLYUNIT1, {"Dangerous", "Roaring", "Fire", "Claw", "Shadow", "Fallen", "Glorious", "Mounted",
                      "Mounted", "Tamed"});
    fill(s.FLYUNIT2, {"Dragons", "Lizards", "Pegasus", "Griffons", "Beast", "Hydras", "Dragons",
                      "Deathbringer", "Skylords", "Griffons"});
}

void HIDEHUB(Game& g) {
    g.ui.hide("Panel21");
    g.ui.hide("ListBox1");
    g.ui.clear("ListBox1");
    g.ui.hide("ListBox4");
    g.ui.clear("ListBox4");
    for (auto* b : kHubButtons) g.ui.hide(b);
}

void HEROSUMMARY(Game& g, const char* box) {
    const State& s = g.st;
    g.ui.add(box, s.NAME1 + " " + s.NAME2);
    g.ui.add(box, "Level: " + num(s.LEVEL));
    g.ui.add(box, s.RACE.str());
    g.ui.add(box, s.BACKGROUND.str());
    g.ui.add(box, "Clothing: " + s.CLOTHING);
    g.ui.add(box, "Fighting Style: " + s.STYLE);
    g.ui.add(box, "Weapon: " + s.WEAPON);
    g.ui.add(box, "Max. Hitpoints: " + num(s.HP));
    g.ui.add(box, "Max. Energy: " + num(s.ENERGY));
    g.ui.add(box, " ");
    g.ui.add(box, "Strength: " + num(s.STR));
    g.ui.add(box, "Intelligence: " + num(s.INT));
    g.ui.add(box, "Agility: " + num(s.AGI));
    g.ui.add(box, "Wisdom: " + num(s.WIS));
    g.ui.add(box, "Curiosity: " + num(s.CUR));
    g.ui.add(box, "Empathy: " + num(s.EMP));
    g.ui.add(box, "Endurance: " + num(s.ENDU));
    g.ui.add(box, "Current Experience: " + num(s.EXP));
    g.ui.add(box, "Experience needed for next Level: " + num(s.EXPNEED));
    g.ui.add(box, s.OWNAT + ": " + num(s.TEMP));
}

void BACKTOMENU(Game& g) {
    for (int i = 30; i <= 38; ++i) g.ui.hide("Label" + std::to_string(i));
    for (int i = 34; i <= 40; ++i) g.ui.hide("Button" + std::to_string(i));
    for (auto* n : {"Button126", "Button129", "Button57", "ListBox1", "ListBox2", "ListBox3", "ListBox6",
                    "ListBox7", "Label27", "Label28", "Label29", "Panel1"})
        g.ui.hide(n);
    g.ui.timerOff("Timer1");
    g.st.ATTACK = 0;
    g.ui.show("Neuer");
    g.ui.show("Button31");
    g.ui.show("Button32");
}

}  // namespace mv
