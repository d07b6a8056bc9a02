/*
 * Checks and applies the link between the window's controls and the handler tables that name them.
 * checkBinding indexes every control of every screen by name, then checks parents, Enter targets,
 * repeats and each handler's control, event and uniqueness, collecting every fault instead of
 * stopping at the first. bindHandlers then stores each handler as its control's click, timer or
 * change callback, relying on checkBinding having returned nothing. allScreens and
 * allHandlerTables each build their ordered list once, on the first call, and hand it out after
 * that.
 */
#include "core/binder.h"

#include <map>
#include <set>
#include <stdexcept>

#include "adventure/adventure.h"
#include "belongings/belongings.h"
#include "combat/combat.h"
#include "core/core.h"
#include "core/facilities.h"
#include "core/creation.h"
#include "crafting/crafting.h"
#include "harbor/harbor.h"
#include "magic/magic.h"
#include "realm/realm.h"
#include "trade/trade.h"

namespace mv {

namespace {

// Which events a control kind can receive: timers get only Timer, edit boxes are the only ones
// with Change, and every kind but a timer takes Click.
bool takes(Kind k, Event e) {
    switch (e) {
    case Event::Timer: return k == Kind::Timer;
    case Event::Change: return k == Kind::Edit;
    case Event::Click: return k != Kind::Timer;
    }
    // Reached only for an Event value outside the switch's cases, which counts as not accepted.
    return false;
}

}  // namespace

std::vector<std::string> checkBinding(std::span<const Screen> screens, HandlerTables tables) {
    std::vector<std::string> faults;
    std::map<std::string_view, const ControlSpec*> controls;
    for (const auto& s : screens)
        for (const auto& c : s.controls) {
            // emplace keeps the first control of a name, so a later duplicate is reported here and
            // every later check reads the first one.
            if (!controls.emplace(c.name, &c).second)
                faults.push_back(std::string("duplicate control name ") + c.name + " (screen " + s.name + ")");
            if (c.kind == Kind::Timer && c.interval <= 0)
                faults.push_back(std::string("timer ") + c.name + " has no interval");
        }
    for (const auto& [key, c] : controls)
        if (*c->parent) {
            auto p = controls.find(c->parent);
            if (p == controls.end() || p->second->kind != Kind::Panel)
                faults.push_back(std::string(key) + " lies in " + c->parent + ", which is no panel of the window");
        }
    // Enter in an edit box presses a button of the window; only buttons repeat.
    for (const auto& [key, c] : controls) {
        if (*c->enter) {
            auto b = controls.find(c->enter);
            // Only an edit box may name an Enter target; for one that does, the target must exist
            // and be a button, or one fault is reported.
            if (c->kind != Kind::Edit)
                faults.push_back(std::string(key) + " is no edit box, yet Enter in it presses " + c->enter);
            else if (b == controls.end() || b->second->kind != Kind::Button)
                faults.push_back("Enter in " + std::string(key) + " presses " + c->enter + ", which is no button of the window");
        }
        if (c->repeat && c->kind != Kind::Button) faults.push_back(std::string(key) + " repeats, but only a button can");
    }

    std::set<std::pair<std::string_view, Event>> bound;
    std::set<std::string_view> handlerNames;
    for (const auto& table : tables)
        for (const auto& h : table) {
            if (!handlerNames.insert(h.name).second)
                faults.push_back(std::string("handler ") + h.name + " is bound twice");
            auto c = controls.find(h.control);
            if (c == controls.end()) {
                faults.push_back(std::string("handler ") + h.name + " is bound to " + h.control +
                                 ", which is missing from the window");
                // With no control found there is no kind to test the event against, so the
                // remaining checks for this handler are skipped.
                continue;
            }
            if (!takes(c->second->kind, h.event))
                faults.push_back(std::string("handler ") + h.name + ": a " + kindName(c->second->kind) + " has no " +
                                 eventName(h.event) + " event");
            // Records each control and event pair so that a second handler for it is reported, and
            // so the final pass can tell which buttons and timers are bound.
            if (!bound.emplace(h.control, h.event).second)
                faults.push_back(std::string(h.control) + " has two " + eventName(h.event) + " handlers");
            // An inert control may still carry a Change handler; any other event bound to it is a
            // fault.
            if (c->second->inert && h.event != Event::Change)
                faults.push_back(std::string(h.control) + " is listed as inert but has the handler " + h.name);
        }

    for (const auto& [key, c] : controls) {
        // Every button and timer must be either bound to its own event or marked inert; edit boxes
        // and other kinds need no handler.
        if (c->kind == Kind::Button && !c->inert && !bound.count({key, Event::Click}))
            faults.push_back("button " + std::string(key) + " has no click handler and is not listed as inert");
        if (c->kind == Kind::Timer && !c->inert && !bound.count({key, Event::Timer}))
            faults.push_back("timer " + std::string(key) + " has no handler and is not listed as inert");
    }
    return faults;
}

void bindHandlers(Window& ui, Game& g, HandlerTables tables) {
    for (const auto& table : tables)
        for (const auto& h : table) {
            auto& c = ui.control(ui.id(h.control));
            auto fn = h.fn;
            // Game is captured by reference, so it must outlive the window whose callbacks hold
            // these lambdas.
            std::function<void()> call = [fn, &g] { fn(g); };
            switch (h.event) {
            case Event::Click: c.onClick = std::move(call); break;
            case Event::Timer: c.onTimer = std::move(call); break;
            case Event::Change: c.onChange = std::move(call); break;
            }
        }
}

std::span<const Screen> allScreens() {
    // The window's order: controls are numbered and stacked in it, the
    // background first, "Mute" and "Save" over everything. The screens that
    // are no facility are named with their tables; a facility's screen
    // (core/facilities.cpp) takes the place named for it here, and one not
    // named comes last before the buttons on every screen.
    struct Place {
        const char* name;
        // A null pointer marks a facility's screen, found by name in facilities().
        std::span<const ControlSpec> (*controls)();  // none: a facility's
    };
    static constexpr Place kOrder[] = {
        {"main menu", menuScreen}, {"city hub", hubScreen}, {"city", nullptr}, {"statistics", nullptr},
        {"character design", designScreen}, {"story", storyScreen}, {"combat", combatScreen},
        {"quest board", nullptr}, {"alchemist", nullptr}, {"travel", nullptr}, {"shop", nullptr},
        {"training", nullptr}, {"forge", nullptr}, {"pet shop", nullptr}, {"harbor", nullptr},
        {"army battle", battleScreen}, {"mine", nullptr}, {"herb collecting", nullptr},
        {"guild of magic", nullptr}, {"arcanist", nullptr}, {"base", nullptr},
        {"mercenaries", mercenariesScreen}, {"diplomacy", diplomacyScreen},
    };
    static const std::vector<Screen> kScreens = [] {
        std::vector<Screen> all;
        std::set<std::string_view> placed;
        auto facilityScreen = [](std::string_view name) {
            for (const Facility& f : facilities())
                if (name == f.name) return Screen{f.name, f.screen()};
            // Thrown on the first call if kOrder names a facility that facilities() does not list.
            throw std::logic_error("no facility has the screen " + std::string(name));
        };
        for (const Place& p : kOrder) {
            all.push_back(p.controls ? Screen{p.name, p.controls()} : facilityScreen(p.name));
            // Remembering placed names keeps a facility named in kOrder from being appended a
            // second time below.
            placed.insert(p.name);
        }
        for (const Facility& f : facilities())
            if (!placed.count(f.name)) all.push_back({f.name, f.screen()});
        // Added last, so its controls are stacked over every other screen.
        all.push_back({"every screen", alwaysScreen()});
        return all;
    }();
    return kScreens;
}

HandlerTables allHandlerTables() {
    // One line per part of the game.
    static const std::vector<std::span<const HandlerEntry>> kTables = [] {
        std::vector<std::span<const HandlerEntry>> all;
        // Tables are concatenated in this order of parts; checkBinding and bindHandlers walk them
        // in the same order.
        for (HandlerTables part : {coreHandlerTables(), belongingsHandlerTables(), adventureHandlerTables(),
                                   combatHandlerTables(), tradeHandlerTables(), harborHandlerTables(),
                                   craftingHandlerTables(), magicHandlerTables(), realmHandlerTables()})
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }();
    return kTables;
}

}  // namespace mv
