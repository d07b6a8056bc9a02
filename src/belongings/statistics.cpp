// The statistics screen: everything the hero owns at one glance, with his
// portrait, and a picture of it saved as "MyChar.bmp".
#include <string>

#include "belongings/belongings.h"
#include "ground/hub.h"
#include "window/bitmap.h"
#include "ground/numbers.h"

namespace mv {

namespace {


constexpr const char* kLists[] = {stats.character, stats.items, stats.army, stats.potions,
                                  stats.pet, stats.skills, stats.ore};

void characterLines(Game& g) { addHeroLines(g, stats.character, g.st.hero, {.damage = true}); }

void oreLines(Game& g) {
    const State& s = g.st;
    constexpr const char* box = stats.ore;
    g.ui.add(box, "Ironore: " + num(s.mine.ironOre));
    g.ui.add(box, "Coal: " + num(s.mine.coal));
    g.ui.add(box, "Gempowder: " + num(s.mine.gemPowder));
    g.ui.add(box, "Iron: " + num(s.hero.iron));
    g.ui.add(box, "Steel: " + num(s.hero.steel));
    g.ui.add(box, "Gems: " + num(s.hero.gems));
    g.ui.add(box, "Mininglevel: " + num(s.mine.level));
    g.ui.add(box, "Mining Exp: " + num(s.mine.exp));
    g.ui.add(box, "Exp. for next Lvl: " + num(s.mine.expNeeded));
}

// Kept on purpose: the pet lines are shown also when the hero owns no pet.
void petLines(Game& g) {
    const State& s = g.st;
    g.ui.add(stats.pet, "Name: " + s.hero.petName);
    g.ui.add(stats.pet, "Race: " + s.petRace);
    g.ui.add(stats.pet, "Damage: " + num(s.hero.petDamage));
}

void armyLines(Game& g) {
    const State& s = g.st;
    struct Unit {
        const char* heading;
        int32_t count;
        const std::string& name;
        int32_t hp, dmg, def;
    };
    const Unit units[] = {
        {"Ground Units:", s.hero.army[1].count, s.hero.army[1].name.str(), s.hero.army[1].hp, s.hero.army[1].damage, s.hero.army[1].defence},
        {"Range Units:", s.hero.army[2].count, s.hero.army[2].name.str(), s.hero.army[2].hp, s.hero.army[2].damage, s.hero.army[2].defence},
        {"Cavalry:", s.hero.army[3].count, s.hero.army[3].name.str(), s.hero.army[3].hp, s.hero.army[3].damage, s.hero.army[3].defence},
        // Kept on purpose: the air heading has no colon.
        {"Air Units", s.hero.army[4].count, s.hero.army[4].name.str(), s.hero.army[4].hp, s.hero.army[4].damage, s.hero.army[4].defence},
    };
    for (const auto& u : units) {
        g.ui.add(stats.army, u.heading);
        g.ui.add(stats.army, num(u.count) + " " + u.name);
        g.ui.add(stats.army, num(u.hp) + " HP, " + num(u.dmg) + " DMG, " + num(u.def) + " DEF");
    }
}

}  // namespace

void showStatistics(Game& g) {
    const State& s = g.st;
    // Leaving the hub: its portrait, its lists, the facility buttons and the
    // city panel. Kept on purpose: the shop's offer boxes are emptied too.
    for (auto* n : kShopOffers) g.ui.clear(n);
    hideHub(g);
    g.ui.hide(city.overview);

    g.ui.show(stats.overview);
    g.ui.loadPicture(stats.portrait, "avatar.bmp");
    for (auto* box : kLists) g.ui.clear(box);

    characterLines(g);
    oreLines(g);
    petLines(g);
    armyLines(g);
    for (int i = 1; i <= 10; ++i) g.ui.add(stats.items, s.hero.bag.item[i].str());
    for (int i = 1; i <= 10; ++i) g.ui.add(stats.skills, s.hero.skills.name[i].str());
    for (int i = 1; i <= 10; ++i) g.ui.add(stats.potions, s.hero.belt.potion[i].str());
    g.ui.setLineTips(stats.potions, beltTips(g.st, false));
}

void openStatistics(Game& g) { showStatistics(g); }

void saveStatisticsImage(Game& g) {
    auto picture = g.ui.capture();
    if (!picture) {
        g.ui.message("The picture could not be made: this window cannot be captured.");
        return;
    }
    const std::string why = g.files.writeAtomic(kPictureFile, encodeBmp(*picture));
    if (!why.empty()) g.ui.message("The picture could not be saved as " + std::string(kPictureFile) + ": " + why);
    else tell(g, "Picture saved as " + g.files.wholePath(kPictureFile), stats.back);
}

void backFromStatistics(Game& g) {
    g.ui.hide(stats.overview);
    g.wiring.showHub(g);
}

namespace {
constexpr HandlerEntry kStatisticsHandlers[] = {
    MV_HANDLER(hub.showStatistics, Click, openStatistics),
    MV_HANDLER(stats.saveImage, Click, saveStatisticsImage),
    MV_HANDLER(stats.back, Click, backFromStatistics),
};
}  // namespace

std::span<const HandlerEntry> statisticsHandlers() { return kStatisticsHandlers; }

}  // namespace mv
