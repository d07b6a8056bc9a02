#include <utility>

#include "belongings/belongings.h"

namespace mv {

namespace {

// The harbor's controls, shown again when a package's bag-full choice ends.
constexpr const char* kHarborControls[] = {"Button207", "Button208", "Button209", "Button210", "Button211",
                                           "Button212", "Button213", "Button214", "ListBox50", "ListBox51"};

void endChoice(Game& g) {
    for (auto* n : {"ListBox4", "Button52", "Button53"}) g.ui.hide(n);
    // The choice goes back to whoever opened it.
    if (const Handler done = std::exchange(g.bagChoiceEnds, nullptr)) {
        done(g);
    } else if (g.st.TRAVELING == 1) {
        ITEMINBOX(g);
        g.ui.timerOn("Timer4");
        for (auto* n : {"Label30", "Label31", "Label32", "Label34", "Label35", "Label37", "Label38", "Button34",
                        "Button35", "Button38", "Button40", "Button126", "Button57", "ListBox3", "ListBox6"})
            g.ui.hide(n);
    } else {
        for (auto* n : kHarborControls) g.ui.show(n);
    }
}

}  // namespace

void ITEMINBOX(Game& g) {
    g.ui.clear("ListBox4");
    for (int i = 1; i <= 10; ++i) g.ui.add("ListBox4", g.st.ITEMNAME[i].str());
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
    g.ui.show("ListBox4");
    ITEMINBOX(g);
    g.ui.add("ListBox5", "Attention: Your item bag is full! Drop one item or let the new one go!");
    g.ui.add("ListBox5", "(Simply select the item you want to drop and choose \"drop\".");
    g.ui.show("Button52");
    g.ui.show("Button53");
}

void ITEM(Game& g) {
    State& s = g.st;
    FILLITEMTABLES(s);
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

void Timer4Timer(Game& g) {
    State& s = g.st;
    ITEM(g);
    if (s.INDEX >= 1 && s.INDEX < 9) {
        ITEMINBOX(g);
        const int i = s.INDEX;
        g.ui.add("ListBox5", "You found the Item " + s.ITEMNAME[i] + " lying on the ground.");
        g.ui.add("ListBox5", "It grants you a +" + std::to_string(s.ITEMBONUS[i]) + bonusText(s.ITEMBONUSTYPE[i].str()));
        applyBonus(s, s.ITEMBONUSTYPE[i].str(), s.ITEMBONUS[i], +1);
        s.INDEX += 1;
    } else {
        g.ui.add("ListBox5", "You found the Item " + s.NEWITEM + " lying on the ground.");
        g.ui.add("ListBox5", "It would grant you a +" + std::to_string(s.NEWITEMBONUS) + bonusText(s.NEWITEMBONUSTYPE.str()));
        g.ui.timerOff("Timer4");
        g.ui.select("ListBox5", static_cast<int>(g.ui.lines("ListBox5").size()) - 1);
    }
}

void Button52Click(Game& g) {
    State& s = g.st;
    const int k = g.ui.selected("ListBox4");
    if (k < 0 || k >= 10) {
        g.ui.add("ListBox5", "Select the item you want to drop in your bag first.");
        return;
    }
    g.ui.add("ListBox5", "You dropped an Item!");
    const int slot = k + 1;
    s.STELLE = slot;
    applyBonus(s, s.ITEMBONUSTYPE[slot].str(), s.ITEMBONUS[slot], -1);
    g.ui.removeLine("ListBox4", k);
    s.ITEMNAME[slot] = s.NEWITEM;
    s.ITEMBONUSTYPE[slot] = s.NEWITEMBONUSTYPE.str();
    s.ITEMBONUS[slot] = s.NEWITEMBONUS;
    applyBonus(s, s.ITEMBONUSTYPE[slot].str(), s.ITEMBONUS[slot], +1);
    s.INDEX = static_cast<int32_t>(g.ui.lines("ListBox4").size());
    endChoice(g);
}

void Button53Click(Game& g) { endChoice(g); }

}  // namespace mv

namespace mv {

std::span<const HandlerEntry> belongingsHandlers() {
    static constexpr HandlerEntry kTable[] = {
        {"Timer4", Event::Timer, "Timer4Timer", Timer4Timer},
        {"Button52", Event::Click, "Button52Click", Button52Click},
        {"Button53", Event::Click, "Button53Click", Button53Click},
    };
    return kTable;
}

}  // namespace mv
