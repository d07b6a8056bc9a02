// The arcanist: a new skill in the next free slot, as strong as the dark and
// light soulstones put in and the hero's attitude make it; and the slot
// actions: show a skill, make it the active one, forget it.
//
// The stones are not spent, they only bound what may be put in. Damage,
// energy cost and the preview's figure are formed in 64 bits; a skill whose
// damage or cost would not fit 32 bits is refused. Both numbers are read
// before anything is emptied or written, so a number that is none changes
// nothing, and a skill is never made of stones below 0. The active skill
// never stays on a freed slot.
#include <string>
#include <utility>
#include <vector>

#include "ground/hub.h"
#include "ground/numbers.h"
#include "magic/magic.h"

namespace mv {

namespace {

constexpr const char* kSlots = arcanist.skillSlots;
constexpr const char* kPreview = arcanist.skillPreview;

// ---- The arcanist's rules: they change only the state and say what happened.

bool freeSlot(const State& s, int k) { return s.hero.skills.name[k] == kNoSkill; }

// Makes the active skill the one in `slot` (0 for none chosen): the line for
// the player, none when no slot was chosen.
std::optional<std::string> enable(State& s, int slot) {
    // With no line selected there is no slot to enable: slot 0 would name
    // none, and a save holding it would be refused.
    if (slot == 0) return std::nullopt;
    if (freeSlot(s, slot)) return "This Slot is empty!";
    s.hero.skills.activeSlot = slot;
    return s.hero.skills.name[slot] + " enabled!";
}

// Makes a skill named `name` of the stones `st` (0 or more each) in the next
// free slot: the line for the player when none is made.
std::optional<std::string> make(State& s, Stones st, const std::string& name) {
    // A counter outside the ten slots has no slot to fill.
    if (s.hero.skills.nextSlot >= 11 || s.hero.skills.nextSlot < 1) return "Maximum skills reached!";
    if (st.dark > s.magic.darkSoulstones || st.light > s.magic.lightSoulstones) return "Not enough arcane stones!";
    if (!newSkill(s, st).fits()) return "Damage or energy cost out of range!";
    storeNewSkill(s, st, name);
    s.hero.skills.nextSlot += 1;
    return std::nullopt;
}

// The lines showing slot `slot` (0 for none chosen) adds to the preview:
// the skill's values, or that the slot is empty; none when no slot is chosen.
std::vector<std::string> slotLines(const State& s, int slot) {
    if (slot == 0) return {};
    if (freeSlot(s, slot)) return {" ", "This Slot is empty!"};
    const Skills& k = s.hero.skills;
    return {" ",
            k.name[slot].str(),
            "Damage: " + num(k.damage[slot]),
            "Type: " + k.kind[slot],
            "Energycost: " + num(k.energyCost[slot]),
            // Kept on purpose: every attitude but "light" shows as the dark side.
            k.attitude[slot] == "light" ? "Side: Light" : "Side: Dark"};
}

// ---- The arcanist's screen: it shows the state and what the rules said.

void say(Game& g, const std::string& line) {
    g.ui.add(kPreview, " ");
    g.ui.add(kPreview, line);
}

// The number of stones typed into an edit box: a whole number of 32 bits.
std::optional<int32_t> readCount(Game& g, const char* edit) {
    const std::string text = g.ui.text(edit);
    if (auto n = parseWholeNumber(text)) return n;
    if (wholeNumberBeyond32Bits(text) != 0) {
        g.ui.message("\"" + text + "\" is more soulstones than can be counted: type a number from " +
                     num(INT32_MIN) + " to " + num(INT32_MAX) + ".");
        return std::nullopt;
    }
    return readWholeNumber(g, edit);  // says that it is no whole number
}

// The slot selected in the slot list, or 0 for none.
int selectedSlot(Game& g) {
    const int row = g.ui.selected(kSlots);
    return row >= 0 && row < 10 ? row + 1 : 0;
}

// The preview lines, in a list emptied first.
void writePreview(Game& g, Stones st) {
    const State& s = g.st;
    const NewSkill n = newSkill(s, st);
    g.ui.clear(kPreview);
    g.ui.add(kPreview, "Dark Soulstones: " + num(s.magic.darkSoulstones));
    g.ui.add(kPreview, "Light Soulstones: " + num(s.magic.lightSoulstones));
    g.ui.add(kPreview, " ");
    g.ui.add(kPreview, "New Skillname: " + g.ui.text(arcanist.spellName));
    g.ui.add(kPreview, "New Skill Damage: " + num(n.damage));
    g.ui.add(kPreview, "New Skill Energycosts " + num(n.previewEnergy));
    g.ui.add(kPreview, n.light ? "New Skill Attitude: Light" : "New Skill Attitude: Dark");
}

template <void (*Action)(Game&, Stones)>
void withStones(Game& g) {
    if (auto st = readStones(g)) Action(g, *st);
}

template <const char* Type>
void chooseType(Game& g) {
    const auto st = readStones(g);
    if (!st) return;
    g.st.magic.newSkillKind = Type;
    showSkillPreview(g, *st);
}

// The ten skill slots, in a list emptied first.
void writeSlots(Game& g) {
    g.ui.clear(kSlots);
    for (int k = 1; k <= 10; ++k) g.ui.add(kSlots, g.st.hero.skills.name[k].str());
}

constexpr char kMagical[] = "Magical";
constexpr char kPhysical[] = "Physical";

}  // namespace

bool NewSkill::fits() const {
    return damage >= INT32_MIN && damage <= INT32_MAX && energyCost >= INT32_MIN && energyCost <= INT32_MAX;
}

NewSkill newSkill(const State& s, Stones st) {
    const int64_t d = st.dark, l = st.light;
    NewSkill n;
    if (s.hero.attitude > 0) {
        n.damage = d / 2 + l;
        n.energyCost = (d / 2 + l) / 2;
    } else if (s.hero.attitude < 0) {
        n.damage = l / 2 + d;
        n.energyCost = (l / 2 + d) / 2;
    } else {
        // Kept on purpose: a neutral hero's skill costs l + d div 2, not half
        // its damage as the noble and evil ones do.
        n.damage = l + d;
        n.energyCost = l + d / 2;
    }
    // Kept on purpose: the preview's energy figure is a rough one and differs
    // from the cost the skill receives.
    n.previewEnergy = d + l - int64_t{10} * s.hero.level;
    // Kept on purpose: on a tie only a noble hero's skill is light.
    n.light = l > d || (l == d && s.hero.attitude > 0);
    return n;
}

std::optional<Stones> readStones(Game& g) {
    const auto d = readCount(g, arcanist.darkStones);
    if (!d) return std::nullopt;
    const auto l = readCount(g, arcanist.lightStones);
    if (!l) return std::nullopt;
    return Stones{*d, *l};
}

void showArcanist(Game& g) {
    hideHub(g);
    g.ui.clear(kSlots);
    g.ui.clear(kPreview);
    showScreen(g, arcanistScreen());
    g.ui.loadPicture(menu.background, "magic.bmp", "The Arcanist's hall of runes");
    g.ui.sendToBack(menu.background);
}

void showSkillPreview(Game& g, Stones st) {
    writePreview(g, st);
    writeSlots(g);
}

void storeNewSkill(State& s, Stones st, const std::string& name) {
    const NewSkill n = newSkill(s, st);
    // Kept on purpose: the soulstones are not spent; they only bound what
    // may be put in.
    const int k = s.hero.skills.nextSlot;
    s.hero.skills.name[k] = name;
    s.hero.skills.kind[k] = s.magic.newSkillKind.str();
    s.hero.skills.damage[k] = static_cast<int32_t>(n.damage);
    s.hero.skills.energyCost[k] = static_cast<int32_t>(n.energyCost);
    s.hero.skills.attitude[k] = n.light ? "light" : "dark";
}

void showSkillSlot(Game& g, Stones st) {
    writePreview(g, st);
    for (const std::string& line : slotLines(g.st, selectedSlot(g))) g.ui.add(kPreview, line);
}

void activateSkillSlot(Game& g, Stones st) {
    writePreview(g, st);
    if (const auto line = enable(g.st, selectedSlot(g))) say(g, *line);
}

std::optional<std::string> forgetSkillSlot(State& s, int j) {
    if (j == 0) return std::nullopt;
    // Kept on purpose: forgetting writes "slot" in small letters, where
    // showing and enabling write "Slot".
    if (freeSlot(s, j)) return "This slot is empty!";
    if (s.hero.skills.nextSlot <= 2) return "You have to keep 1 skill!";
    const int last = s.hero.skills.nextSlot - 1;
    s.hero.skills.name[j] = s.hero.skills.name[last];
    s.hero.skills.kind[j] = s.hero.skills.kind[last];
    s.hero.skills.damage[j] = s.hero.skills.damage[last];
    s.hero.skills.energyCost[j] = s.hero.skills.energyCost[last];
    s.hero.skills.attitude[j] = s.hero.skills.attitude[last];
    s.hero.skills.name[last] = kNoSkill;
    s.hero.skills.nextSlot -= 1;
    // The active skill follows the skill that moved; when it was the one
    // forgotten from the last slot, the first skill becomes the active one.
    if (s.hero.skills.activeSlot == last) s.hero.skills.activeSlot = j == last ? 1 : j;
    return std::nullopt;
}

void openArcanist(Game& g) {
    showArcanist(g);
    if (auto st = readStones(g)) showSkillPreview(g, *st);
    g.ui.hide(hub.arcanist);  // the hub's own button, hidden on purpose while the arcanist shows
}

void forgetSkill(Game& g) {
    const auto st = readStones(g);
    if (!st) return;
    const auto note = forgetSkillSlot(g.st, selectedSlot(g));
    showSkillPreview(g, *st);
    // After the preview, which empties the list it would otherwise be in.
    if (note) say(g, *note);
}

void chooseMagicalNewSkill(Game& g) { chooseType<kMagical>(g); }

void choosePhysicalNewSkill(Game& g) { chooseType<kPhysical>(g); }

void previewSkill(Game& g) { withStones<showSkillPreview>(g); }

void generateSkill(Game& g) {
    const auto st = readStones(g);
    if (!st) return;
    // Stones below 0 would make a skill of negative damage whose every use
    // gives energy back: a skill is made of 0 stones or more.
    for (auto [edit, count] : {std::pair{arcanist.darkStones, st->dark}, std::pair{arcanist.lightStones, st->light}}) {
        if (count >= 0) continue;
        g.ui.message("\"" + g.ui.text(edit) + "\" is no number of soulstones to put in: type 0 or more.");
        return;
    }
    const auto note = make(g.st, *st, g.ui.text(arcanist.spellName));
    showSkillPreview(g, *st);
    if (note) say(g, *note);
}

void backFromArcanist(Game& g) {
    hideScreen(g, arcanistScreen());
    g.wiring.showHub(g);
}

void showSkillValues(Game& g) { withStones<showSkillSlot>(g); }

void enableSkill(Game& g) { withStones<activateSkillSlot>(g); }

std::span<const HandlerEntry> arcanistHandlers() {
    static constexpr HandlerEntry kTable[] = {
        MV_HANDLER(hub.arcanist, Click, openArcanist),
        MV_HANDLER(arcanist.forgetSkill, Click, forgetSkill),
        MV_HANDLER(arcanist.chooseMagical, Click, chooseMagicalNewSkill),
        MV_HANDLER(arcanist.choosePhysical, Click, choosePhysicalNewSkill),
        MV_HANDLER(arcanist.previewSkill, Click, previewSkill),
        MV_HANDLER(arcanist.generateSkill, Click, generateSkill),
        MV_HANDLER(arcanist.back, Click, backFromArcanist),
        MV_HANDLER(arcanist.showSkillValues, Click, showSkillValues),
        MV_HANDLER(arcanist.enableSkill, Click, enableSkill),
    };
    return kTable;
}

}  // namespace mv
