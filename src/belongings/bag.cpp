#include <utility>

#include "belongings/belongings.h"

namespace mv {

namespace {

// The harbor's controls, shown again when a package's bag-full choice ends.
constexpr const char* kHarborControls[] = {harbor.packTenGold, harbor.packTenJewels, harbor.packPet, harbor.createPackage, harbor.importCustom,
                                           harbor.importReward, harbor.packSelectedItem, harbor.back, harbor.bag, harbor.exportPackage};

void endChoice(Game& g) {
    for (auto* n : {hub.bag, travel.dropSelectedItem, travel.leaveFoundItem}) g.ui.hide(n);
    // The choice goes back to whoever opened it.
    if (const Handler done = std::exchange(g.bagChoiceEnds, nullptr)) {
        done(g);
    } else if (g.st.TRAVELING == 1) {
        listItemBag(g);
        g.ui.timerOn(timers.walkFinds);
        for (auto* n : {combat.heroHitPointsCaption, combat.heroEnergyCaption, combat.opponentHitPointsCaption, combat.heroHitPoints, combat.heroEnergy, combat.opponentHitPoints, combat.messageLine, combat.heroAttack,
                        combat.heroSkill, combat.heroAssault, combat.ready, combat.heroPotions, combat.returnFromQuestFight, combat.log, combat.heroItems})
            g.ui.hide(n);
    } else {
        for (auto* n : kHarborControls) g.ui.show(n);
    }
}

}  // namespace

void listItemBag(Game& g) {
    g.ui.clear(hub.bag);
    for (int i = 1; i <= 10; ++i) g.ui.add(hub.bag, g.st.ITEMNAME[i].str());
}

bool addItem(Game& g, const RandomItem& item) {
    State& s = g.st;
    if (s.INDEX < 1 || s.INDEX >= 9) return false;
    s.ITEMNAME[s.INDEX] = item.name;
    s.ITEMBONUSTYPE[s.INDEX] = item.bonusType;
    s.ITEMBONUS[s.INDEX] = item.bonus;
    s.ITEMUSE[s.INDEX] = false;
    applyBonus(s, s.ITEMBONUSTYPE[s.INDEX].str(), item.bonus, +1);
    s.INDEX += 1;
    return true;
}

void removeItem(State& s, int slot) {
    const int last = s.INDEX - 1;
    if (last < 1 || last > 10 || slot < 1 || slot > 10) return;
    if (slot != last) {
        s.ITEMNAME[slot] = s.ITEMNAME[last];
        s.ITEMBONUSTYPE[slot] = s.ITEMBONUSTYPE[last];
        s.ITEMBONUS[slot] = s.ITEMBONUS[last];
        s.ITEMVALUE[slot] = s.ITEMVALUE[last];
        s.ITEMUSE[slot] = s.ITEMUSE[last];
    }
    s.ITEMNAME[last] = kEmptySlot;
    s.INDEX = last;
}

void openBagFullChoice(Game& g, Handler whenDone) {
    g.bagChoiceEnds = whenDone;
    g.ui.show(hub.bag);
    listItemBag(g);
    g.ui.add(travel.log, "Attention: Your item bag is full! Drop one item or let the new one go!");
    g.ui.add(travel.log, "(Simply select the item you want to drop and choose \"drop\".");
    g.ui.show(travel.dropSelectedItem);
    g.ui.show(travel.leaveFoundItem);
}

void makeFoundItem(Game& g) {
    State& s = g.st;
    fillItemTables(s);
    const RandomItem item = makeRandomItem(g);
    if (s.INDEX >= 1 && s.INDEX < 9) {
        s.ITEMNAME[s.INDEX] = item.name;
        s.ITEMUSE[s.INDEX] = item.inUse;
        s.ITEMBONUSTYPE[s.INDEX] = item.bonusType;
        s.ITEMBONUS[s.INDEX] = item.bonus;
    } else {
        s.NEWITEM = item.name;
        s.NEWITEMBONUSTYPE = item.bonusType;
        s.NEWITEMBONUS = item.bonus;
        openBagFullChoice(g);
    }
}

void walkFindTick(Game& g) {
    State& s = g.st;
    makeFoundItem(g);
    if (s.INDEX >= 1 && s.INDEX < 9) {
        listItemBag(g);
        const int i = s.INDEX;
        g.ui.add(travel.log, "You found the Item " + s.ITEMNAME[i] + " lying on the ground.");
        g.ui.add(travel.log, "It grants you a +" + std::to_string(s.ITEMBONUS[i]) + bonusText(s.ITEMBONUSTYPE[i].str()));
        applyBonus(s, s.ITEMBONUSTYPE[i].str(), s.ITEMBONUS[i], +1);
        s.INDEX += 1;
    } else {
        g.ui.add(travel.log, "You found the Item " + s.NEWITEM + " lying on the ground.");
        g.ui.add(travel.log, "It would grant you a +" + std::to_string(s.NEWITEMBONUS) + bonusText(s.NEWITEMBONUSTYPE.str()));
        g.ui.timerOff(timers.walkFinds);
        g.ui.select(travel.log, static_cast<int>(g.ui.lines(travel.log).size()) - 1);
    }
}

void dropItemForFind(Game& g) {
    State& s = g.st;
    const int k = g.ui.selected(hub.bag);
    if (k < 0 || k >= 10) {
        g.ui.add(travel.log, "Select the item you want to drop in your bag first.");
        return;
    }
    g.ui.add(travel.log, "You dropped an Item!");
    const int slot = k + 1;
    s.STELLE = slot;
    applyBonus(s, s.ITEMBONUSTYPE[slot].str(), s.ITEMBONUS[slot], -1);
    g.ui.removeLine(hub.bag, k);
    s.ITEMNAME[slot] = s.NEWITEM;
    s.ITEMBONUSTYPE[slot] = s.NEWITEMBONUSTYPE.str();
    s.ITEMBONUS[slot] = s.NEWITEMBONUS;
    applyBonus(s, s.ITEMBONUSTYPE[slot].str(), s.ITEMBONUS[slot], +1);
    s.INDEX = static_cast<int32_t>(g.ui.lines(hub.bag).size());
    endChoice(g);
}

void leaveFoundItem(Game& g) { endChoice(g); }

}  // namespace mv

namespace mv {

std::span<const HandlerEntry> belongingsHandlers() {
    static constexpr HandlerEntry kTable[] = {
        {timers.walkFinds, Event::Timer, "walkFindTick", walkFindTick},
        {travel.dropSelectedItem, Event::Click, "dropItemForFind", dropItemForFind},
        {travel.leaveFoundItem, Event::Click, "leaveFoundItem", leaveFoundItem},
    };
    return kTable;
}

}  // namespace mv
