// The statistics screen: everything the hero owns at one glance, with his
// portrait, and a picture of it saved as "MyChar.bmp".
#include <string>
#include <vector>

#include "belongings/belongings.h"
#include "ground/hub.h"
#include "window/bitmap.h"
#include "ground/numbers.h"

namespace mv {

namespace {


constexpr const char* kLists[] = {stats.character, stats.items, stats.army, stats.potions,
                                  stats.pet, stats.skills, stats.ore};

// ---- The statistics' rules: what each list says, from the state alone.

using Lines = std::vector<std::string>;

Lines oreLines(const State& s) {
    return {
        "Ironore: " + num(s.mine.ironOre),
        "Coal: " + num(s.mine.coal),
        "Gempowder: " + num(s.mine.gemPowder),
        "Iron: " + num(s.hero.iron),
        "Steel: " + num(s.hero.steel),
        "Gems: " + num(s.hero.gems),
        "Mininglevel: " + num(s.mine.level),
        "Mining Exp: " + num(s.mine.exp),
        "Exp. for next Lvl: " + num(s.mine.expNeeded),
    };
}

// Kept on purpose: the pet lines are shown also when the hero owns no pet.
Lines petLines(const State& s) {
    return {
        "Name: " + s.hero.petName,
        "Race: " + s.petRace,
        "Damage: " + num(s.hero.petDamage),
    };
}

Lines armyLines(const State& s) {
    // Kept on purpose: the air heading has no colon.
    static constexpr const char* kHeadings[5] = {"", "Ground Units:", "Range Units:", "Cavalry:", "Air Units"};
    Lines lines;
    for (int k = 1; k <= 4; ++k) {
        const auto& u = s.hero.army[k];
        lines.emplace_back(kHeadings[k]);
        lines.push_back(num(u.count) + " " + u.name.str());
        lines.push_back(num(u.hp) + " HP, " + num(u.damage) + " DMG, " + num(u.defence) + " DEF");
    }
    return lines;
}

// The ten slots of a list of names, empty ones included.
template <typename Names>
Lines slotLines(const Names& names) {
    Lines lines;
    for (int i = 1; i <= 10; ++i) lines.push_back(names[i].str());
    return lines;
}

// ---- The statistics' screen: it writes each list from the state.

void writeList(Game& g, const char* box, const Lines& lines) {
    for (const std::string& line : lines) g.ui.add(box, line);
}

void writeLists(Game& g) {
    const State& s = g.st;
    for (auto* box : kLists) g.ui.clear(box);
    addHeroLines(g, stats.character, s.hero, {.damage = true});
    writeList(g, stats.ore, oreLines(s));
    writeList(g, stats.pet, petLines(s));
    writeList(g, stats.army, armyLines(s));
    writeList(g, stats.items, slotLines(s.hero.bag.item));
    writeList(g, stats.skills, slotLines(s.hero.skills.name));
    writeList(g, stats.potions, slotLines(s.hero.belt.potion));
    g.ui.setLineTips(stats.potions, beltTips(g.st, false));
}

}  // namespace

void showStatistics(Game& g) {
    // Leaving the hub: its portrait, its lists, the facility buttons and the
    // city panel. Kept on purpose: the shop's offer boxes are emptied too.
    for (auto* n : kShopOffers) g.ui.clear(n);
    hideHub(g);
    g.ui.hide(city.overview);  // the city panel of the hub, which this screen hides on purpose

    showScreen(g, statsScreen());
    g.ui.loadPicture(stats.portrait, "avatar.bmp");
    writeLists(g);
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
    hideScreen(g, statsScreen());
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
