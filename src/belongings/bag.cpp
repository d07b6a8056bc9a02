#include <utility>

#include "belongings/belongings.h"

namespace mv {

namespace {

void endChoice(Game& g) {
    for (auto* n : {hub.bag, travel.dropSelectedItem, travel.leaveFoundItem}) g.ui.hide(n);
    // The choice goes back to whoever opened it.
    if (const Handler done = std::exchange(g.bagChoiceEnds, nullptr)) {
        done(g);
    } else if (g.st.walking) {
        listItemBag(g);
        g.ui.timerOn(timers.walkFinds);
        for (auto* n : {combat.heroHitPointsCaption, combat.heroEnergyCaption, combat.opponentHitPointsCaption, combat.heroHitPoints, combat.heroEnergy, combat.opponentHitPoints, combat.messageLine, combat.heroAttack,
                        combat.heroSkill, combat.heroAssault, combat.ready, combat.heroPotions, combat.returnFromQuestFight, combat.log, combat.heroItems})
            g.ui.hide(n);
    } else {
        // Nobody takes the choice back and no walk goes on: the harbor's
        // screen shows again, as after a package's choice.
        g.wiring.showHarbor(g);
    }
}

}  // namespace

void listItemBag(Game& g) {
    g.ui.clear(hub.bag);
    for (int i = 1; i <= 10; ++i) g.ui.add(hub.bag, g.st.hero.bag.item[i].str());
}

bool addItem(State& s, const RandomItem& item) {
    // Kept on purpose: the bag counts as full at 9, not 11; adding fills
    // slots 1 to 8, and slots 9 and 10 take an item only in the drop choice.
    if (s.hero.bag.nextSlot < 1 || s.hero.bag.nextSlot >= 9) return false;
    s.hero.bag.item[s.hero.bag.nextSlot] = item.name;
    s.hero.bag.bonusKind[s.hero.bag.nextSlot] = item.bonusType;
    s.hero.bag.bonus[s.hero.bag.nextSlot] = item.bonus;
    // Kept on purpose: the use flag is written whenever a slot is filled and
    // read by no rule; it lives on in the save file.
    s.hero.bag.inUse[s.hero.bag.nextSlot] = false;
    applyBonus(s, s.hero.bag.bonusKind[s.hero.bag.nextSlot].str(), item.bonus, +1);
    s.hero.bag.nextSlot += 1;
    return true;
}

void removeItem(State& s, int slot) {
    const int last = s.hero.bag.nextSlot - 1;
    if (last < 1 || last > 10 || slot < 1 || slot > 10) return;
    if (slot != last) {
        s.hero.bag.item[slot] = s.hero.bag.item[last];
        s.hero.bag.bonusKind[slot] = s.hero.bag.bonusKind[last];
        s.hero.bag.bonus[slot] = s.hero.bag.bonus[last];
        s.shop.bagSlotPrice[slot] = s.shop.bagSlotPrice[last];
        s.hero.bag.inUse[slot] = s.hero.bag.inUse[last];
    }
    s.hero.bag.item[last] = kEmptySlot;
    s.hero.bag.nextSlot = last;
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

// ---- The bag's rules for a find: they change only the state.

int findItem(State& s, Random& rng) {
    const RandomItem item = makeRandomItem(s, rng);
    if (s.hero.bag.nextSlot >= 1 && s.hero.bag.nextSlot < 9) {
        const int slot = s.hero.bag.nextSlot;
        s.hero.bag.item[slot] = item.name;
        s.hero.bag.inUse[slot] = item.inUse;
        s.hero.bag.bonusKind[slot] = item.bonusType;
        s.hero.bag.bonus[slot] = item.bonus;
        applyBonus(s, s.hero.bag.bonusKind[slot].str(), s.hero.bag.bonus[slot], +1);
        s.hero.bag.nextSlot += 1;
        return slot;
    }
    s.foundItem = item.name;
    s.foundItemBonusKind = item.bonusType;
    s.foundItemBonus = item.bonus;
    return 0;
}

namespace {

// The found item takes the place of the item of a bag slot, whose bonus
// comes off as the new one's goes on.
void putFoundItem(State& s, int slot) {
    s.chosenBagSlot = slot;  // Kept on purpose: remembered, though no rule reads it
    applyBonus(s, s.hero.bag.bonusKind[slot].str(), s.hero.bag.bonus[slot], -1);
    s.hero.bag.item[slot] = s.foundItem;
    s.hero.bag.bonusKind[slot] = s.foundItemBonusKind.str();
    s.hero.bag.bonus[slot] = s.foundItemBonus;
    applyBonus(s, s.hero.bag.bonusKind[slot].str(), s.hero.bag.bonus[slot], +1);
}

}  // namespace

// ---- The bag's screen for a find: it shows what the rules did.

void walkFindTick(Game& g) {
    const State& s = g.st;
    const int i = findItem(g.st, g.rng);
    if (i != 0) {
        listItemBag(g);
        g.ui.add(travel.log, "You found the Item " + s.hero.bag.item[i] + " lying on the ground.");
        g.ui.add(travel.log, "It grants you a +" + std::to_string(s.hero.bag.bonus[i]) + bonusText(s.hero.bag.bonusKind[i].str()));
    } else {
        openBagFullChoice(g);
        g.ui.add(travel.log, "You found the Item " + s.foundItem + " lying on the ground.");
        g.ui.add(travel.log, "It would grant you a +" + std::to_string(s.foundItemBonus) + bonusText(s.foundItemBonusKind.str()));
        g.ui.timerOff(timers.walkFinds);
        g.ui.select(travel.log, static_cast<int>(g.ui.lines(travel.log).size()) - 1);
    }
}

void dropItemForFind(Game& g) {
    const int k = g.ui.selected(hub.bag);
    if (k < 0 || k >= 10) {
        g.ui.add(travel.log, "Select the item you want to drop in your bag first.");
        return;
    }
    g.ui.add(travel.log, "You dropped an Item!");
    putFoundItem(g.st, k + 1);
    g.ui.removeLine(hub.bag, k);
    // Kept on purpose: the counter becomes the lines left in the list (9), so
    // after a drop the bag still counts as full and the next find asks again.
    g.st.hero.bag.nextSlot = static_cast<int32_t>(g.ui.lines(hub.bag).size());
    endChoice(g);
}

void leaveFoundItem(Game& g) { endChoice(g); }

}  // namespace mv

namespace mv {

std::span<const HandlerEntry> belongingsHandlers() {
    static constexpr HandlerEntry kTable[] = {
        MV_HANDLER(timers.walkFinds, Timer, walkFindTick),
        MV_HANDLER(travel.dropSelectedItem, Click, dropItemForFind),
        MV_HANDLER(travel.leaveFoundItem, Click, leaveFoundItem),
    };
    return kTable;
}

}  // namespace mv
