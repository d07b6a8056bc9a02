// The hotseat duel: two saved heroes fight at one screen. The hero comes
// from his own save file, the second hero from another player's save file
// copied in as Figure2.char. That file is a stranger's: it is read by the
// save file's own reader, whole and checked, before anything of the game
// changes, and only a regular file of a sane size is opened at all.
#include <optional>
#include <string>

#include "combat/combat.h"
#include "ground/hub.h"
#include "ground/saverecords.h"
#include "ground/numbers.h"

namespace mv {

namespace {

// ---- The duel's rules: they change only the state and say what happened.

// Why a character file may not be opened, or nothing: it must be a regular
// file no larger than any the game writes. A file chosen elsewhere need not
// lie in the folder.
std::string whyNotOpenable(const FileInfo& f, const std::string& name, bool inFolder) {
    switch (f.kind) {
    case FileInfo::Kind::Missing:
        return "No character found in " + name + (inFolder ? "! Both heroes' files must lie in the game's folder." : "!");
    case FileInfo::Kind::Other: return name + " is no character file and was not opened.";
    case FileInfo::Kind::Regular: break;
    }
    if (f.size > kMaxCharacterBytes) return name + " is far too large for a character file and was not opened.";
    return {};
}

// The second hero: the hero of another player's file. What a duel sets
// itself comes after: full hit points and energy, no potion acting.
void copySecondHero(const State& f, State& s) { s.secondHero = f.hero; }

// A hero as the preparation screen names him: "Mara Lee, level 3".
std::string heroNamed(const Hero& h) {
    std::string name = h.firstName.str();
    if (!h.lastName.str().empty()) name += (name.empty() ? "" : " ") + std::string(h.lastName.str());
    return (name.empty() ? std::string("A nameless hero") : name) + ", level " + num(h.level);
}

// The longest path the folder line shows whole; a longer one keeps its
// start and its end.
constexpr size_t kShownPath = 72;

std::string shortened(const std::string& path) {
    if (path.size() <= kShownPath) return path;
    const size_t head = kShownPath / 2 - 2, tail = kShownPath - head - 3;
    return path.substr(0, head) + "..." + path.substr(path.size() - tail);
}

// A duel about to begin: not in a quest or a dungeon, and nobody's turn until
// "Ready?": a turn left by an earlier duel would let a skill or a potion act
// before it.
void duelBegins(State& s) {
    s.inQuestOrDungeon = false;
    s.fight.turn = 0;
    s.fight.mayAct = false;
}

// The hero's potion belt and active effect, the values an effect raises,
// and his healthstones, as leaving the duel gives them back.
DuelHeroPotions heroPotionsOf(const State& s) {
    DuelHeroPotions f;
    f.belt = s.hero.belt;
    f.potionEffect = s.hero.potionEffect;
    f.potionSeconds = s.potionSeconds;
    f.potionBonusInHpAndDamage = s.potionBonusInHpAndDamage;
    f.maxHp = s.hero.maxHp; f.damage = s.hero.damage; f.strength = s.hero.strength;
    f.agility = s.hero.agility; f.intelligence = s.hero.intelligence; f.wisdom = s.hero.wisdom;
    f.curiosity = s.hero.curiosity; f.endurance = s.hero.endurance; f.empathy = s.hero.empathy;
    f.healthstones = s.hero.healthstones;
    return f;
}

void giveHeroPotionsBack(const DuelHeroPotions& f, State& s) {
    s.hero.belt = f.belt;
    s.hero.potionEffect = f.potionEffect;
    s.potionSeconds = f.potionSeconds;
    s.potionBonusInHpAndDamage = f.potionBonusInHpAndDamage;
    s.hero.maxHp = f.maxHp; s.hero.damage = f.damage; s.hero.strength = f.strength;
    s.hero.agility = f.agility; s.hero.intelligence = f.intelligence; s.hero.wisdom = f.wisdom;
    s.hero.curiosity = f.curiosity; s.hero.endurance = f.endurance; s.hero.empathy = f.empathy;
    s.hero.healthstones = f.healthstones;
}

// Energy from the attributes, formed in 64 bits and kept within 32.
i32 energyOf(i32 emp, i32 endu) { return w32::clamp(int64_t{emp} + endu + 200); }

// A rematch begins at once, the second hero's turn first, with both heroes'
// hit points full and their energy from their attributes.
void rematchBegins(State& s) {
    s.fight.secondsLeft = s.fight.turnSeconds;
    s.fight.mayAct = true;
    s.fight.turn = 2;
    s.hero.maxEnergy = energyOf(s.hero.empathy, s.hero.endurance);
    s.secondHero.maxEnergy = energyOf(s.secondHero.empathy, s.secondHero.endurance);
    s.hero.currentHp = s.hero.maxHp;
    s.secondHero.currentHp = s.secondHero.maxHp;
}

// The second hero's potion ends with his duel.
void secondHeroPotionEnds(State& s) { s.secondHero.potionEffect.active = EffectState::None; }

// ---- Reading the heroes' files: whole and checked, or a message says why not.

// Whether a character file may be opened; otherwise says why.
bool openable(Game& g, const std::string& name, bool inFolder = true) {
    const std::string why = whyNotOpenable(g.files.info(name), name, inFolder);
    if (!why.empty()) g.ui.message(why);
    return why.empty();
}

// The hero, read from his save file as "Load Character" reads it: all or
// nothing, with a message when it fails.
bool loadHero(Game& g) {
    if (!openable(g, kSaveFile)) return false;
    return g.wiring.loadSavedHero != nullptr && g.wiring.loadSavedHero(g);
}

// A second hero's file as read and checked: its bytes and its hero.
struct SecondHeroFile {
    std::string bytes;
    State state;
};

// Reads a second hero's file whole and checks it; gives the file, or says
// why not and gives nothing.
std::optional<SecondHeroFile> readSecondHeroFile(Game& g, const std::string& name, bool inFolder = true) {
    if (!openable(g, name, inFolder)) return std::nullopt;
    bool tooLarge = false;
    auto bytes = g.files.read(name, kMaxCharacterBytes, &tooLarge);
    auto refuse = [&g, &name](const std::string& why) -> std::optional<SecondHeroFile> {
        g.ui.message("The character in " + name + " is damaged and was not loaded (" + why + ").");
        return std::nullopt;
    };
    if (!bytes) return refuse(tooLarge ? "the file is far too large" : "the file cannot be read");
    // Read into a fresh state, whose hero the file fills. The reader also
    // refuses slot counters no game writes, which the duel relies on.
    std::optional<SecondHeroFile> file(std::in_place);
    const std::string error = decodeSave(*bytes, file->state, SaveReading::OlderRecordsOnly);
    if (!error.empty()) return refuse(error);
    file->bytes = std::move(*bytes);
    return file;
}

// Reads Figure2.char whole and checks it; gives the file, or says why not
// and gives nothing.
std::optional<SecondHeroFile> readSecondHero(Game& g) { return readSecondHeroFile(g, kSecondFile); }

// Who is in Figure2.char, read quietly: the screen only tells.
std::string friendLine(Game& g) {
    const FileInfo f = g.files.info(kSecondFile);
    if (f.kind == FileInfo::Kind::Missing) return std::string("No ") + kSecondFile + " there yet.";
    const std::string in = std::string("In ") + kSecondFile + ": ";
    if (f.kind == FileInfo::Kind::Other || f.size > kMaxCharacterBytes) return in + "no character file.";
    const auto bytes = g.files.read(kSecondFile, kMaxCharacterBytes);
    State file;
    if (!bytes || !decodeSave(*bytes, file, SaveReading::OlderRecordsOnly).empty()) return in + "a damaged character.";
    return in + heroNamed(file.hero) + ".";
}

// ---- The duel's screen: it shows the state and what the rules said.

// The preparation screen's lines on the folder and the friend's file.
void writeFolder(Game& g) {
    g.ui.setCaption(combat.duelFolder, "Both files are read in " + shortened(folderPath(g.files)));
    g.ui.setCaption(combat.duelFriend, friendLine(g));
}

// A new duel: no potion of an earlier one acts on, and the second hero has
// none.
void stopDuelPotions(Game& g) {
    for (auto* t : {timers.heroPotionEnd, timers.heroPotionClock, timers.secondHeroPotionEnd}) g.ui.timerOff(t);
    secondHeroPotionEnds(g.st);
}

// The two skill buttons name each hero's active skill.
void writeSkillCaptions(Game& g) {
    const State& s = g.st;
    g.ui.setCaption(combat.heroSkill, skillCaption(s.hero.skills.name, s.hero.skills.activeSlot));
    g.ui.setCaption(combat.secondHeroSkill, skillCaption(s.secondHero.skills.name, s.secondHero.skills.activeSlot));
}

}  // namespace

std::string decodeSecondHero(std::string_view bytes, State& into) {
    State file;
    std::string error = decodeSave(bytes, file, SaveReading::OlderRecordsOnly);
    if (error.empty()) copySecondHero(file, into);
    return error;
}

void openDuelSetup(Game& g) {
    showDuelSetup(g);
    hideMenuChoices(g);  // the main menu, which the preparation screen covers
}

void showDuelSetup(Game& g) {
    writeFolder(g);
    showScreen(g, duelSetupScreen());
}

void backFromDuelSetup(Game& g) {
    hideScreen(g, duelSetupScreen());
    showMenuChoices(g);
}

void chooseFriendsHero(Game& g) {
    const auto chosen = g.ui.chooseFile("Choose your friend's hero", "Heroes (*.char);;All files (*)");
    if (!chosen) return;
    // The file is read and checked as the duel reads Figure2.char; one it
    // refuses is not copied.
    const auto file = readSecondHeroFile(g, *chosen, false);
    if (!file) return;
    const auto there = g.files.read(kSecondFile, kMaxCharacterBytes);
    if (there != file->bytes) {
        if (const std::string why = keepInBackups(g.files, kSecondFile); !why.empty()) {
            g.ui.message(std::string("The hero in ") + kSecondFile + " could not be kept in your backups (" + why +
                         "), so it was not replaced.");
            return;
        }
        if (const std::string why = g.files.writeAtomic(kSecondFile, file->bytes); !why.empty()) {
            g.ui.message(std::string("Your friend's hero could not be copied in as ") + kSecondFile + " (" + why + ").");
            writeFolder(g);
            return;
        }
    }
    writeFolder(g);
    tell(g, heroNamed(file->state.hero) + " waits in " + kSecondFile + ": press \"Start Fight!\".", combat.startDuel);
}

bool loadSecondHero(Game& g) {
    auto file = readSecondHero(g);
    if (!file) return false;
    copySecondHero(file->state, g.st);
    return true;
}

void startDuel(Game& g) {
    State& s = g.st;
    duelBegins(s);
    // Each file stops the fight when it cannot be read; the preparation
    // screen stays so that the players can put it right and press again.
    if (!loadHero(g)) return;
    if (!loadSecondHero(g)) return;
    stopDuelPotions(g);
    g.duelHero = heroPotionsOf(s);
    // The duel changes nothing of the saved hero; what it lends him in the
    // fight is not saved either.
    refuseSaving(g, NoSave::Duel);
    g.ui.setCaption(combat.messageLine, "");
    g.ui.clear(combat.log);
    showDuelFight(g);
    writeSkillCaptions(g);
    fillHeroFightValues(g);
    fillSecondHeroFightValues(g);
    fillFightItemLists(g);
    g.sound.stop();
}

void showDuelFight(Game& g) {
    showFight(g);
    // The clock shows the count it will go on from.
    g.ui.setCaption(combat.turnTimeLeft, "Time remaining: " + num(g.st.fight.secondsLeft));
}

void fillSecondHeroFightValues(Game& g) {
    fillFightValues(g, g.st.secondHero, combat.opponentDetails, combat.opponentHitPoints, combat.opponentEnergy);
}

void rematchDuel(Game& g) {
    // Both files are read and checked before anything changes: a file gone
    // or damaged since the duel began leaves the finished duel as it is.
    auto second = readSecondHero(g);
    if (!second) return;
    if (!loadHero(g)) return;
    State& s = g.st;
    copySecondHero(second->state, s);
    stopDuelPotions(g);
    g.duelHero = heroPotionsOf(s);
    rematchBegins(s);
    g.ui.timerOn(timers.fightTurn);
    g.ui.setCaption(combat.messageLine, "\"It is time for " + s.secondHero.firstName + " to choose his path!\"");
    showDuelFight(g);
    fillHeroFightValues(g);
    fillSecondHeroFightValues(g);
    // The files may hold other heroes than the last duel's.
    writeSkillCaptions(g);
    fillFightItemLists(g);
    g.ui.hide(combat.ready);
    writeDuelWaysOn(g, DuelStage::Running);
}

void writeDuelWaysOn(Game& g, DuelStage stage) {
    showEither(g, {combat.endRound}, {}, stage == DuelStage::Running);
    showEither(g, {combat.rematch, combat.backToMenu}, {}, stage == DuelStage::Over);
}

void endDuelPotions(Game& g) {
    stopDuelPotions(g);
    giveHeroPotionsBack(g.duelHero, g.st);
}

std::span<const HandlerEntry> duelHandlers() {
    static constexpr HandlerEntry kTable[] = {
        MV_HANDLER(menu.hotseat, Click, openDuelSetup),
        MV_HANDLER(combat.startDuel, Click, startDuel),
        MV_HANDLER(combat.backFromDuelSetup, Click, backFromDuelSetup),
        MV_HANDLER(combat.chooseFriend, Click, chooseFriendsHero),
        MV_HANDLER(combat.rematch, Click, rematchDuel),
    };
    return kTable;
}

}  // namespace mv
