// The random player: one seed's game from program start, step by step.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>

#include "core/binder.h"
#include "combat/combat.h"
#include "core/savefile.h"
#include "core/escape.h"
#include "core/session.h"
#include "harbor/harbor.h"
#include "ground/utf8.h"
#include "screens/screens.h"
#include "soak/soak.h"
#include "window/headless.h"

namespace mv::soak {

double wallNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

namespace {

using std::chrono::milliseconds;

// A control the player can click: it has a click handler and is no timer.
bool takesClick(const ControlState& c) { return c.onClick && c.spec->kind != Kind::Timer; }

// Where the files a friend sends lie, outside the game's folder.
constexpr const char* kFromAFriend = "/friends/";

// Files in memory that tell the player what the game reads and writes.
class WatchedFiles : public MemoryFiles {
public:
    std::optional<std::string> read(const std::string& name, std::size_t maxBytes, bool* tooLarge) override {
        auto bytes = MemoryFiles::read(name, maxBytes, tooLarge);
        if (onRead) onRead(name, bytes, maxBytes);
        return bytes;
    }
    std::string writeAtomic(const std::string& name, const std::string& bytes) override {
        const std::string error = MemoryFiles::writeAtomic(name, bytes);
        written.push_back(name);
        if (error.empty() && name == kSaveFile) {
            lastSave = bytes;
            lastSaveStrange = strange;
        }
        return error;
    }
    std::function<void(const std::string&, const std::optional<std::string>&, std::size_t)> onRead;
    std::vector<std::string> written;  // names the game wrote (or tried to) in this step
    std::string lastSave;              // the last save file the game wrote
    bool strange = false;              // the game's hero now comes from a damaged file
    bool lastSaveStrange = false;      // ... and so did the one in lastSave
};

// Stands between the window model and the headless window: notes every
// timer switch and message box, and passes them on.
class Recorder : public WindowListener {
public:
    explicit Recorder(HeadlessWindow& w) : w_(w) {}
    void timerChanged(ControlId t, bool on, bool restart) override {
        if (nested == 0) switches.push_back(t);
        if (on && onStart) onStart(t);
        w_.timerChanged(t, on, restart);
    }
    void messageBox(const std::string& text) override {
        boxes.push_back(text);
        w_.messageBox(text);
    }
    int question(const std::string& text, const std::vector<std::string>& answers, int cancel) override {
        return w_.question(text, answers, cancel);
    }
    std::optional<std::string> chooseFile(const std::string& title, const std::string& filter) override {
        return w_.chooseFile(title, filter);
    }
    bool openFolder(const std::string& path) override { return w_.openFolder(path); }
    // What the player sees goes to the real window as well, when there is
    // one; time and boxes stay with the headless clock, so that both games
    // run on the same virtual time.
    void visibilityChanged(ControlId i) override {
        if (mirror) mirror->visibilityChanged(i);
    }
    void captionChanged(ControlId i) override {
        if (mirror) mirror->captionChanged(i);
    }
    void linesChanged(ControlId i) override {
        if (mirror) mirror->linesChanged(i);
    }
    void selectionChanged(ControlId i) override {
        if (mirror) mirror->selectionChanged(i);
    }
    void pictureChanged(ControlId i) override {
        if (mirror) mirror->pictureChanged(i);
    }
    void sentToBack(ControlId i) override {
        if (mirror) mirror->sentToBack(i);
    }
    void chosenChanged(ControlId i) override {
        if (mirror) mirror->chosenChanged(i);
    }
    void tipChanged(ControlId i) override {
        if (mirror) mirror->tipChanged(i);
    }
    void windowSizeChanged() override {
        if (mirror) mirror->windowSizeChanged();
    }
    void helpChanged() override {
        if (mirror) mirror->helpChanged();
    }
    WindowListener* mirror = nullptr;
    int nested = 0;                  // > 0 while the clock runs inside a message box
    std::vector<ControlId> switches;  // timers switched in this step, outside message boxes
    std::vector<std::string> boxes;   // message boxes of this step
    std::function<void(ControlId)> onStart;

private:
    HeadlessWindow& w_;
};

// One run of the program: the window, the game and the headless clock.
struct Program {
    Program(Random& rng, Sound& sound, Files& files) : session(rng, sound, files), clock(session.ui), rec(clock) {
        session.ui.setListener(&rec);
    }
    ~Program() { session.ui.setListener(nullptr); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    Session session;
    HeadlessWindow clock;
    Recorder rec;
};

// Texts a player types: numbers at the edges, blanks, accents, several-byte
// characters, markup and long strings.
const char* const kSamples[] = {
    "0", "-1", "1", "10", "2147483647", "2147483648", "-2147483648", "-2147483649",
    "999999999999999999999999999999", "-999999999999999999999999999999", "", " ", "   ", " 7 ", "+5", "1e3",
    "0x1F", "12abc", "3.5", "-0", "Ærøé漢字", "<b>x</b>", "&amp;<i>", "%s%d%n", "Ann", "Ödön Ünal",
    "\xF0\x9F\x97\xA1\xEF\xB8\x8F Blade", "'", "\"", "\\", "Luck", "Fireball",
};

void appendUtf8(std::string& s, uint32_t cp) {
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A caption for the trace: the first characters, whole.
std::string brief(const std::string& t, size_t chars = 32) {
    const std::string_view cut = utf8::cutChars(t, chars);
    return cut.size() < t.size() ? std::string(cut) + "..." : t;
}

std::string duration(int64_t ms) {
    char b[64];
    if (ms < 1000) std::snprintf(b, sizeof b, "%lld ms", static_cast<long long>(ms));
    else if (ms < 3600000) std::snprintf(b, sizeof b, "%lld min %.3f s", static_cast<long long>(ms / 60000), (ms % 60000) / 1000.0);
    else std::snprintf(b, sizeof b, "%lld h %lld min", static_cast<long long>(ms / 3600000), static_cast<long long>(ms % 3600000 / 60000));
    return b;
}

void put32(std::string& s, size_t at, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int k = 0; k < 4; ++k) s[at + k] = static_cast<char>((u >> (8 * k)) & 0xFF);
}

int32_t get32(const std::string& s, size_t at) {
    uint32_t u = 0;
    for (int k = 0; k < 4; ++k) u |= uint32_t(static_cast<unsigned char>(s[at + k])) << (8 * k);
    return static_cast<int32_t>(u);
}

class Player {
public:
    // `eyes`: the real window the choices are seen in (the hands' own, or
    // for a headless twin the window of the game it plays beside).
    Player(uint64_t seed, const Options& o, Report& r, Player* twin = nullptr, Hands* eyes = nullptr)
        : seed_(seed), o_(o), r_(r), hands_(o.hands), eyes_(o.hands ? o.hands : eyes), twin_(twin), dice_(seed),
          rng_(seed * 7919 + 17) {}
    ~Player() {
        if (hands_ && prog_) hands_->close();
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    bool play(long steps, double deadline) {
        start();
        if (twin_) twin_->start();
        for (long step = 1; step <= steps; ++step) {
            if (deadline > 0 && (step & 31) == 0 && wallNow() > deadline) break;
            if (!oneStep(step)) {
                r_.virtualMs += prog_->clock.now().count();
                return false;
            }
            ++r_.steps;
        }
        r_.virtualMs += prog_->clock.now().count();
        keepLastSave();
        return true;
    }

    // The last save file of the seed, for comparing two builds of the game:
    // the same seed must leave the same bytes.
    void keepLastSave() const {
        if (o_.saves.empty()) return;
        std::ofstream out(o_.saves + "/seed-" + std::to_string(seed_) + ".char", std::ios::binary);
        out << files_.lastSave;
    }

private:
    // ---- Dice ----
    uint64_t below(uint64_t n) { return n ? dice_() % n : 0; }
    bool chance(int perThousand) { return static_cast<int>(below(1000)) < perThousand; }

    Window& ui() { return prog_->session.ui; }
    State& st() { return prog_->session.game.st; }

    // ---- The program ----
    void start() {
        if (prog_) {
            r_.virtualMs += prog_->clock.now().count();
            if (hands_) hands_->close();
            prog_.reset();
        }
        prog_ = std::make_unique<Program>(rng_, sound_, files_);
        if (hands_) {
            prog_->rec.mirror = hands_->open(ui());
            ui().setListener(&prog_->rec);
        }
        hero_ = strange_ = files_.strange = bonusLeftByGenerate_ = false;
        if (r_.clicked.empty()) {
            const auto n = static_cast<size_t>(ui().count());
            r_.clicked.assign(n, 0);
            r_.selected.assign(n, 0);
            r_.typed.assign(n, 0);
            r_.shown.assign(n, false);
            r_.timerStarted.assign(n, false);
        }
        prog_->rec.onStart = [this](ControlId t) { r_.timerStarted[static_cast<size_t>(t)] = true; };
        prog_->clock.whileMessageOpen = [this](const std::string&) { waitInBox(); };
        // Every answer of every question, at random; the clock may run while
        // the question is open, as under a message box.
        prog_->clock.answerQuestion = [this](const std::string& text, const std::vector<std::string>& answers) {
            waitInBox();
            const int k = static_cast<int>(below(answers.size()));
            ++r_.answers[text.substr(0, 40) + " -> " + answers[static_cast<size_t>(k)]];
            return k;
        };
        // A file chooser: cancelled now and then, else a file of the folder
        // as a friend would send it (a copy from elsewhere, so that reading
        // it is no load of the hero), or one gone before it was read.
        prog_->clock.chooseWith = [this](const std::string& title) -> std::optional<std::string> {
            ++r_.answers["chooser: " + title.substr(0, 30)];
            if (chance(250)) return std::nullopt;
            std::vector<std::string> names;
            for (const auto& [name, bytes] : files_.files)
                if (name.rfind(kFromAFriend, 0) != 0) names.push_back(name);
            if (names.empty() || chance(100)) return std::string(kFromAFriend) + "gone.char";
            const std::string& name = names[below(names.size())];
            const std::string copy = kFromAFriend + fileNameOf(name);
            files_.files[copy] = files_.files[name];
            return copy;
        };
        files_.onRead = [this](const std::string& name, const std::optional<std::string>& bytes, std::size_t max) {
            noteRead(name, bytes, max);
        };
        prog_->session.start();
        for (ControlId i = 0; i < ui().count(); ++i)
            if (ui().control(i).timerOn) r_.timerStarted[static_cast<size_t>(i)] = true;
    }

    // The player is slow to press "OK" now and then: the clock runs on while
    // the box is open, as in the real window's nested event loop.
    void waitInBox() {
        if (boxDepth_ >= 2 || !chance(150)) return;
        struct Nest {
            Player& p;
            explicit Nest(Player& q) : p(q) { ++p.boxDepth_; ++p.prog_->rec.nested; }
            ~Nest() { --p.boxDepth_; --p.prog_->rec.nested; }
        } nest(*this);
        timeInBox_ = true;
        prog_->clock.advance(milliseconds(below(5001)));
    }

    // A read of the save file: whether the game must refuse it, and the hero
    // as it was, to see that a refusal leaves him so.
    void noteRead(const std::string& name, const std::optional<std::string>& bytes, std::size_t max) {
        if (name != kSaveFile) return;
        readSave_ = true;
        bool refused = !bytes || bytes->size() > max;
        if (!refused) {
            auto copy = std::make_unique<State>(st());
            refused = !decodeSave(*bytes, *copy).empty();
        }
        if (refused) {
            refusedRead_ = true;
            heroAtRead_ = encodeSave(st());
            ++r_.refusedLoads;
        } else {
            ++r_.loads;
            hero_ = true;
            // A damaged file the game still reads (a flipped digit, say)
            // gives a hero the game never made: play on with him, but hold
            // the state and its texts to no rule until the next start (and
            // the same for a save the game makes of him).
            if (*bytes != files_.lastSave || files_.lastSaveStrange) {
                strange_ = files_.strange = true;
                ++r_.strangeLoads;
            }
        }
    }

    // ---- Actions ----
    void act() {
        // The help sheet covers the window: the player reads on, the game
        // going on beneath it, and puts it away with Escape.
        if (ui().helpOpen()) {
            if (chance(500)) escape();
            else wait(1000 + static_cast<int64_t>(below(60000)));  // reading: seconds, not hours
            return;
        }
        if (chance(300) && guided()) return;
        const auto roll = below(1000);
        if (roll < 590) click();
        else if (roll < 700) select();
        else if (roll < 800) type();
        else if (roll < 815) escape();
        else if (roll < 988) wait(waitLength());
        else fileAction();
    }

    // What a player does on purpose where random clicks seldom lead: drink
    // a potion in a fight (the belt opened, a bottled one chosen) and
    // answer the pet question. Returns whether it acted.
    bool guided() {
        const State& s = st();
        auto onPurpose = [this](const char* name) {
            const ControlId i = ui().id(name);
            ++r_.clicked[static_cast<size_t>(i)];
            ++tried_[i];
            clickedNow_ = i;
            what_ = std::string("click ") + name + " \"" + brief(ui().control(i).caption) + "\" (on purpose)";
            press(i);
        };
        if (canUse(harbor.takeNewPet) && canUse(harbor.keepOldPet)) {
            onPurpose(chance(500) ? harbor.takeNewPet : harbor.keepOldPet);
            return true;
        }
        const bool second = s.fight.turn == 2 && !s.inQuestOrDungeon;
        if (s.fight.turn != 1 && !second) return false;
        const int32_t potions = (second ? s.secondHero.belt.nextSlot : s.hero.belt.nextSlot) - 1;
        if (potions < 1 || potions > 10) return false;
        if (canUse(combat.beltPotions) && canUse(combat.drinkSelectedPotion)) {
            const int line = static_cast<int>(below(static_cast<uint64_t>(potions)));
            if (eyes_ && !eyes_->reachableLine(ui().id(combat.beltPotions), line)) return false;
            chooseLine(ui().id(combat.beltPotions), line);
            ++r_.selected[static_cast<size_t>(ui().id(combat.beltPotions))];
            onPurpose(combat.drinkSelectedPotion);
            what_ += " after selecting belt line " + std::to_string(line);
            return true;
        }
        const char* belt = second ? combat.secondHeroPotions : combat.heroPotions;
        if (canUse(belt) && (second ? s.secondHero.potionEffect.active : s.hero.potionEffect.active) == EffectState::None) {
            onPurpose(belt);
            return true;
        }
        return false;
    }

    // The player's hands: at the real window a click, a line chosen and
    // a text typed are mouse and key events; headless, calls on the model.
    void press(ControlId i) {
        if (hands_) hands_->click(i, pending_);
        else ui().click(ui().control(i).spec->name);
    }
    void chooseLine(ControlId list, int line) {
        if (hands_) hands_->select(list, line, pending_);
        else ui().userSelect(ui().control(list).spec->name, line);
    }

    std::vector<ControlId> shownWhere(const std::function<bool(const ControlState&)>& pick) {
        std::vector<ControlId> ids;
        for (ControlId i = 0; i < ui().count(); ++i)
            if (pick(ui().control(i)) && ui().shown(i)) ids.push_back(i);
        return ids;
    }

    // What the player can use now: shown, and at the real window not lying
    // under another control all over (the healthstones' panel over the
    // potions' button). Both games of the lockstep ask the same window.
    bool canUse(ControlId i) { return ui().shown(i) && (!eyes_ || eyes_->reachable(i)); }
    bool canUse(const char* name) { return canUse(ui().id(name)); }
    std::vector<ControlId> usableWhere(const std::function<bool(const ControlState&)>& pick) {
        std::vector<ControlId> ids;
        for (ControlId i = 0; i < ui().count(); ++i)
            if (pick(ui().control(i)) && canUse(i)) ids.push_back(i);
        return ids;
    }

    void click() {
        auto ids = usableWhere(takesClick);
        if (ids.empty()) return wait(waitLength());
        const ControlId i = chance(500) ? ids[below(ids.size())] : leastTried(ids);
        const ControlState& c = ui().control(i);
        const std::string name = c.spec->name;
        ++r_.clicked[static_cast<size_t>(i)];
        ++tried_[i];
        clickedNow_ = i;
        if (c.spec->kind == Kind::ListBox) return selectIn(i);
        what_ = "click " + name + (c.caption.empty() ? "" : " \"" + brief(c.caption) + "\"");
        press(i);
    }

    // Half the clicks favour what this game has clicked least, so that a
    // button shown for a moment now and then (a drop, a "Return") is not
    // drowned by those shown all the time ("Save", "Mute").
    ControlId leastTried(const std::vector<ControlId>& ids) {
        std::vector<uint64_t> weight;
        uint64_t total = 0;
        for (ControlId i : ids) {
            auto it = tried_.find(i);
            weight.push_back(1000000 / (1 + (it == tried_.end() ? 0 : static_cast<uint64_t>(it->second))));
            total += weight.back();
        }
        uint64_t pick = below(total);
        for (size_t k = 0; k < ids.size(); ++k) {
            if (pick < weight[k]) return ids[k];
            pick -= weight[k];
        }
        return ids.back();
    }

    void select() {
        auto ids = usableWhere([](const ControlState& c) { return c.spec->kind == Kind::ListBox; });
        if (ids.empty()) return click();
        selectIn(ids[below(ids.size())]);
    }

    // As the player picks a line with the mouse (a click on an empty list
    // selects nothing); the list's click handler runs, if it has one.
    void selectIn(ControlId i) {
        const ControlState& c = ui().control(i);
        const std::string name = c.spec->name;
        const int n = static_cast<int>(c.lines.size());
        const int line = n > 0 ? static_cast<int>(below(static_cast<uint64_t>(n))) : -1;
        ++r_.selected[static_cast<size_t>(i)];
        what_ = "select " + name + (line >= 0 ? " line " + std::to_string(line) + " \"" + brief(c.lines[static_cast<size_t>(line)]) + "\"" : " (empty)");
        // A line hidden under a panel laid over the list is out of the
        // mouse's reach at the real window.
        if (eyes_ && !eyes_->reachableLine(i, line)) {
            what_ += " (out of reach)";
            return;
        }
        chooseLine(i, line);
    }

    void type() {
        auto ids = usableWhere([](const ControlState& c) { return c.spec->kind == Kind::Edit; });
        if (ids.empty()) return click();
        const ControlId i = ids[below(ids.size())];
        const std::string name = ui().control(i).spec->name;
        const std::string text = sampleText();
        ++r_.typed[static_cast<size_t>(i)];
        what_ = "type into " + name + " \"" + brief(text, 40) + "\" (" + std::to_string(text.size()) + " bytes)";
        if (hands_) hands_->type(i, text, pending_);
        else ui().typeText(name, text);
    }

    std::string sampleText() {
        const auto roll = below(100);
        if (roll < 40) return kSamples[below(std::size(kSamples))];
        if (roll < 65) {
            // A whole number a player might mean: mostly small.
            const int64_t v = chance(800) ? static_cast<int64_t>(below(601)) : static_cast<int64_t>(below(2001)) - 1000;
            return std::to_string(v);
        }
        std::string s;
        if (roll < 80) {
            // One character many times over.
            static const uint32_t kUnits[] = {'A', ' ', 0xE9, 0x6F22, 0x1F5E1};
            const uint32_t unit = kUnits[below(std::size(kUnits))];
            const auto n = 1 + below(2000);
            for (uint64_t k = 0; k < n; ++k) appendUtf8(s, unit);
            return s;
        }
        // A jumble of letters from several scripts.
        const auto n = below(41);
        for (uint64_t k = 0; k < n; ++k) {
            switch (below(5)) {
            case 0: appendUtf8(s, static_cast<uint32_t>(0x20 + below(0x5F))); break;
            case 1: appendUtf8(s, static_cast<uint32_t>(0xA0 + below(0x160))); break;
            case 2: appendUtf8(s, static_cast<uint32_t>(0x4E00 + below(0x5000))); break;
            case 3: appendUtf8(s, static_cast<uint32_t>(0x1F300 + below(0x300))); break;
            default: appendUtf8(s, static_cast<uint32_t>('a' + below(26))); break;
            }
        }
        return s;
    }

    // From nothing to days, mostly short.
    int64_t waitLength() {
        const auto roll = below(100);
        if (roll < 35) return static_cast<int64_t>(below(1000));
        if (roll < 65) return 1000 + static_cast<int64_t>(below(59000));
        if (roll < 87) return 60000 + static_cast<int64_t>(below(29 * 60000));
        if (roll < 99) return 1800000 + static_cast<int64_t>(below(int64_t{11} * 1800000));
        return 6 * 3600000 + static_cast<int64_t>(below(int64_t{42} * 3600000));
    }

    // The Escape key: it leaves the screen by its way back, or tells what
    // runs, or does nothing.
    void escape() {
        if (ui().helpOpen()) {
            what_ = "Escape (the help sheet)";
            ++r_.escapes;
            if (hands_) hands_->escape();
            else ui().escapePressed();
            return;
        }
        const ControlId back = [this] {
            const char* n = wayBackShown(ui());
            return n ? ui().id(n) : -1;
        }();
        const size_t boxes = prog_->clock.messages.size();
        what_ = back >= 0 ? "Escape (" + std::string(ui().control(back).spec->name) + ")" : "Escape";
        ++r_.escapes;
        if (back >= 0) {
            ++r_.escapesLeft;
            clickedNow_ = back;
        }
        if (hands_) hands_->escape();
        else ui().escapePressed();
        if (back < 0 && prog_->clock.messages.size() > boxes) ++r_.escapesTold;
    }

    // Time passes in pieces; the checks run after each.
    void wait(int64_t ms) {
        what_ = "wait " + duration(ms);
        waitedNow_ = ms;
        constexpr int64_t kPiece = 10 * 60000;
        while (ms > 0) {
            const int64_t d = std::min(ms, kPiece);
            prog_->clock.advance(milliseconds(d));
            ms -= d;
            if (ms > 0) {
                check(pending_);
                if (std::any_of(pending_.begin(), pending_.end(), [this](const Violation& v) { return fails(v); }))
                    return;
            }
        }
    }

    void fileAction() {
        auto& files = files_.files;
        const bool exists = files.count(kSaveFile) != 0;
        switch (below(28)) {
        case 25: case 26: case 27:
            what_ = "give a friend's package: " + friendsPackage();
            break;
        case 23: case 24:
            // The hero as he stands after many more hours of play: the last
            // save, grown and moved to another city, loaded after a start.
            if (files_.lastSave.empty() || files_.lastSaveStrange) return wait(waitLength());
            what_ = "restart the program and load the save, grown to " + season();
            restart();
            press(ui().id(menu.loadCharacter));
            break;
        case 20: case 21:
            // A friend's hero for the duel: the last save under the second
            // file's name, now and then damaged.
            if (files_.lastSave.empty()) return wait(waitLength());
            files[kSecondFile] = files_.lastSave;
            what_ = "give a friend's file";
            if (below(3) == 0) {
                files[kSecondFile].resize(files[kSecondFile].size() / 2);
                what_ += ", cut in half";
            }
            break;
        case 22:
            files.erase(kSecondFile);
            what_ = "take the friend's file away";
            break;
        case 0: case 1: case 2: case 3: case 4: case 5:
            what_ = "damage the save: " + damageSave();
            break;
        case 6: case 7: case 8: case 9:
            if (files_.lastSave.empty()) return wait(waitLength());
            files[kSaveFile] = files_.lastSave;
            what_ = "put the last save back";
            break;
        case 10:
            files.erase(kSaveFile);
            what_ = std::string("delete the save") + (exists ? "" : " (there is none)");
            break;
        case 11: case 12:
            files_.failWrites = files_.failWrites.empty() ? "No space left on device" : "";
            what_ = files_.failWrites.empty() ? "free the full disk" : "fill the disk";
            break;
        case 13: case 14: case 15:
            what_ = "restart the program, the save damaged: " + damageSave();
            restart();
            break;
        default:
            // The player closes the window; a question about progress not
            // saved may keep it open.
            ++r_.closes;
            if (!(hands_ ? hands_->closeWindow() : ui().closeRequested())) {
                ++r_.closesRefused;
                what_ = "close the window: it stays open";
                break;
            }
            what_ = "close the window and start the program again";
            restart();
            break;
        }
    }

    // A package from a friend's game in the folder: the custom one while
    // none lies there, else a reward package of one or two uses. Most hold
    // a pet and an item, so that an import may ask the pet question or
    // offer the item to a full bag. Says what it holds.
    std::string friendsPackage() {
        Package p;
        auto checkNumber = [this] {
            int32_t n = 0;
            for (int d = 0; d < 7; ++d) n = n * 10 + static_cast<int32_t>(1 + below(9));
            return n;
        };
        p.check1 = checkNumber();
        p.check2 = checkNumber();
        p.gold = static_cast<int32_t>(below(1001));
        p.jewels = static_cast<int32_t>(below(101));
        if (chance(700)) {
            p.petName = "Pup " + std::to_string(below(1000));
            p.petRace = "Hound";
            p.petDamage = static_cast<int32_t>(below(200));
        }
        if (chance(700)) {
            static const char* const kTypes[] = {"str", "agi", "hitpoints", "attack", "cur"};
            p.item = "Gift Ring " + std::to_string(below(1000));
            p.itemBonusKind = kTypes[below(std::size(kTypes))];
            p.itemBonus = static_cast<int32_t>(below(30));
        }
        const bool custom = files_.files.count(kCustomPackage) == 0;
        if (!custom) p.usesLeft = static_cast<int32_t>(1 + below(2));
        files_.files[custom ? kCustomPackage : kRewardPackage] = encodePackage(p);
        return std::string(custom ? kCustomPackage : kRewardPackage) + (p.petName.empty() ? "" : ", a pet") +
               (p.item.empty() ? "" : ", an item") + ", " + std::to_string(p.gold) + " gold";
    }

    void restart() {
        ++r_.restarts;
        restarted_ = true;
        start();
    }

    // Writes the last save anew as the player's own, its hero grown: a level
    // fit for a city drawn from the twenty, the hero in it, potions in his
    // belt, healthstones, more gold and jewels. Says what he became.
    std::string season() {
        auto grown = std::make_unique<State>(st());
        if (!decodeSave(files_.lastSave, *grown).empty()) return "nothing (the last save does not read)";
        State& s = *grown;
        const auto city = static_cast<int32_t>(1 + below(20));
        const int32_t level = std::max(s.hero.level, static_cast<int32_t>(prog_->session.game.map.at(city)->minLevel + below(10)));
        // The thresholds the hero passed on his way: 900, then 100 x l x l more
        // for each level l.
        int64_t need = 900;
        for (int64_t l = 1; l < level; ++l) need += 100 * l * l;
        if (level > s.hero.level) {
            s.hero.level = level;
            s.hero.exp = 0;
            s.hero.expNeeded = w32::clamp(need);
        }
        s.city = city;
        // Potions brewed and healthstones bought on the way.
        for (auto k = below(4); k > 0 && s.hero.belt.nextSlot >= 1 && s.hero.belt.nextSlot <= 10; --k) {
            const int slot = s.hero.belt.nextSlot++;
            s.hero.belt.potion[slot] = "Draught " + std::to_string(slot);
            s.hero.belt.bonusHp[slot] = static_cast<int32_t>(below(3001));
            s.hero.belt.bonusStrength[slot] = static_cast<int32_t>(below(31));
            s.hero.belt.bonusAgility[slot] = static_cast<int32_t>(below(31));
            s.hero.belt.bonusEmpathy[slot] = static_cast<int32_t>(below(31));
        }
        // Now and then a bag filled to the last slot it takes, a pet, and a
        // potion still at work when he saved.
        if (chance(400) && s.hero.bag.nextSlot >= 1 && s.hero.bag.nextSlot < 9) {
            for (int slot = s.hero.bag.nextSlot; slot < 9; ++slot) {
                s.hero.bag.item[slot] = "Pebble " + std::to_string(slot);
                s.hero.bag.bonusKind[slot] = "str";
                s.hero.bag.bonus[slot] = 0;
                s.hero.bag.inUse[slot] = false;
            }
            s.hero.bag.nextSlot = 9;
        }
        if (chance(500) && !s.hasPet) {
            s.hasPet = true;
            s.hero.petName = "Rex";
            s.petRace = "Wolf";
            s.hero.petDamage = static_cast<int32_t>(below(100));
        }
        if (chance(250) && s.hero.potionEffect.active == EffectState::None) {
            // A potion of no strength: the bonuses an ended effect left
            // behind are not on his values, and must not come off them.
            s.hero.potionEffect.active = EffectState::Active;
            s.potionSeconds = static_cast<int32_t>(below(120));
            s.hero.potionEffect.bonusHp = s.hero.potionEffect.bonusDamage = s.hero.potionEffect.bonusStrength = s.hero.potionEffect.bonusIntelligence = s.hero.potionEffect.bonusAgility = s.hero.potionEffect.bonusEndurance = s.hero.potionEffect.bonusWisdom = s.hero.potionEffect.bonusCuriosity =
                s.hero.potionEffect.bonusEmpathy = 0;
        }
        s.hero.healthstones.lesser = w32::addCapped(s.hero.healthstones.lesser, static_cast<int64_t>(below(3)));
        s.hero.healthstones.greater = w32::addCapped(s.hero.healthstones.greater, static_cast<int64_t>(below(2)));
        s.gold = w32::addCapped(s.gold, static_cast<int64_t>(below(100001)));
        s.jewels = w32::addCapped(s.jewels, static_cast<int64_t>(below(20001)));
        const std::string bytes = encodeSave(s);
        files_.files[kSaveFile] = bytes;
        files_.lastSave = bytes;
        files_.lastSaveStrange = false;
        return "level " + std::to_string(s.hero.level) + " in city " + std::to_string(city) + " with " +
               std::to_string(s.hero.belt.nextSlot - 1) + " potions, " + std::to_string(s.gold) + " gold and " +
               std::to_string(s.jewels) + " jewels";
    }

    // Damages the save file (or the last one, when there is none) and says how.
    std::string damageSave() {
        auto& files = files_.files;
        std::string bytes = files.count(kSaveFile) ? files[kSaveFile] : files_.lastSave;
        std::string how;
        const auto kind = bytes.size() < 16 ? 3 : below(41) == 0 ? 5 : below(5);
        if (kind == 5) {
            bytes.resize(kMaxSaveBytes + 1 + below(1024), '0');
            how = "grown to " + std::to_string(bytes.size()) + " bytes";
        } else if (kind == 0) {
            bytes.resize(below(bytes.size()));
            how = "cut to " + std::to_string(bytes.size()) + " bytes";
        } else if (kind == 1) {
            const auto n = 1 + below(8);
            for (uint64_t k = 0; k < n; ++k) bytes[below(bytes.size())] ^= static_cast<char>(1u << below(8));
            how = "flip " + std::to_string(n) + " bits";
        } else if (kind == 2) {
            const auto at = below(bytes.size());
            const auto n = std::min<uint64_t>(1 + below(64), bytes.size() - at);
            for (uint64_t k = 0; k < n; ++k) bytes[at + k] = static_cast<char>(below(256));
            how = "scribble over " + std::to_string(n) + " bytes at " + std::to_string(at);
        } else if (kind == 3) {
            bytes.resize(below(4097));
            for (auto& b : bytes) b = static_cast<char>(below(256));
            how = "garbage of " + std::to_string(bytes.size()) + " bytes";
        } else {
            // A length or the record count set to a number at the edge.
            std::vector<size_t> at{0};
            for (size_t pos = 4; pos + 8 <= bytes.size();) {
                at.push_back(pos + 4);
                const int32_t len = get32(bytes, pos + 4);
                if (len < 0 || static_cast<uint64_t>(len) > bytes.size() - pos - 8) break;
                pos += 8 + static_cast<size_t>(len);
            }
            const size_t where = at[below(at.size())];
            const int32_t edges[] = {-1, INT32_MIN, INT32_MAX, 0, 546, 548, static_cast<int32_t>(bytes.size())};
            const int32_t v = edges[below(std::size(edges))];
            put32(bytes, where, v);
            how = (where == 0 ? std::string("the record count") : "the length at byte " + std::to_string(where)) +
                  " set to " + std::to_string(v);
        }
        files[kSaveFile] = bytes;
        return how;
    }

    // ---- Checks ----
    bool fails(const Violation& v) const { return o_.strict || !knownFault(v.kind); }

    void check(std::vector<Violation>& out) {
        if (!strange_) checkState(st(), holdsHero(), out);
        checkWindow(ui(), !strange_, out);
        checkClocks(ui(), st(), out);
    }

    // A hero was generated or loaded, and "New Game" has not left the game
    // without one since.
    bool holdsHero() const { return hero_ && prog_->session.game.savedProgress.has_value(); }

    // A fingerprint of what the player sees and can do.
    uint64_t lookOfScreen() {
        uint64_t h = 1469598103934665603ull;
        auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
        for (ControlId i = 0; i < ui().count(); ++i) {
            if (!ui().shown(i)) continue;
            r_.shown[static_cast<size_t>(i)] = true;
            const ControlState& c = ui().control(i);
            mix(static_cast<uint64_t>(i));
            mix(std::hash<std::string>{}(c.caption));
            mix(c.lines.size());
            mix(static_cast<uint64_t>(c.selected + 1));
        }
        return h;
    }

    bool oneStep(long step) {
        const int32_t exp0 = st().hero.exp, level0 = st().hero.level, gameId0 = st().gameId;
        what_.clear();
        pending_.clear();
        prog_->rec.switches.clear();
        prog_->rec.boxes.clear();
        prog_->clock.messages.clear();
        files_.written.clear();
        sound_.played.clear();
        readSave_ = refusedRead_ = timeInBox_ = restarted_ = false;
        clickedNow_ = -1;
        waitedNow_ = 0;

        // The headless twin takes the same step first, while the real window
        // still shows what both games showed before it.
        if (twin_) twin_->oneStep(step);
        std::vector<Violation> found;
        try {
            act();
        } catch (const std::exception& e) {
            found.push_back({"an exception", e.what()});
        }
        if (!restarted_)
            for (const auto& name : files_.written)
                if (name == kSaveFile) hero_ = true, ++r_.saves;
        r_.boxes += static_cast<long>(prog_->rec.boxes.size());
        if (hero_) {
            r_.highestLevel = std::max(r_.highestLevel, st().hero.level);
            if (st().city >= 1 && st().city <= 20) r_.cityReached[static_cast<size_t>(st().city)] = true;
        }

        found.insert(found.end(), pending_.begin(), pending_.end());
        check(found);
        if (hands_) hands_->check(found);
        if (twin_) compareWithTwin(found);
        checkLoadAndGrowth(found, exp0, level0);
        checkStuck(found);
        sortLeftBonus(found, !restarted_ && st().gameId != gameId0);
        return settle(step, found);
    }

    void checkLoadAndGrowth(std::vector<Violation>& found, int32_t exp0, int32_t level0) {
        if (restarted_) return;
        // A save file the game must refuse leaves the hero and the timers as
        // they were (unless time passed while its message was open).
        if (refusedRead_ && !timeInBox_) {
            if (encodeSave(st()) != heroAtRead_)
                found.push_back({"a refused load changed the hero", "the saved fields differ after the refusal"});
            for (ControlId t : prog_->rec.switches) {
                const std::string name = ui().control(t).spec->name;
                found.push_back({name == timers.heroPotionEnd ? "a refused load switched the potion's end" : "a refused load switched a timer",
                                 name + " was switched"});
            }
        }
        // Experience and levels only grow, but for a new or loaded hero.
        if (holdsHero() && !readSave_ && files_.written.empty()) {
            if (st().hero.exp < exp0 && st().hero.exp >= 0)
                found.push_back({"hero.exp went down", std::to_string(exp0) + " -> " + std::to_string(st().hero.exp)});
            if (st().hero.level < level0)
                found.push_back({"hero.level went down", std::to_string(level0) + " -> " + std::to_string(st().hero.level)});
        }
    }

    // The known fault leaves a bonus in an empty slot 9 or 10 when a hero
    // is generated again (only Generate draws a new gameId); a slot emptied
    // with its bonus in any other way is a fault of its own.
    void sortLeftBonus(std::vector<Violation>& found, bool generated) {
        bool seen = false;
        for (auto& v : found) {
            if (v.kind != "an empty bag slot keeps a bonus") continue;
            seen = true;
            if (!generated && !bonusLeftByGenerate_) v.kind = "a bag slot emptied with its bonus";
        }
        bonusLeftByGenerate_ = seen && (generated || bonusLeftByGenerate_);
    }

    // A screen that nothing changes any more, though every control on it
    // was tried three times and time passed: the player is stuck.
    void checkStuck(std::vector<Violation>& found) {
        const uint64_t look = lookOfScreen();
        if (look != lastLook_ || restarted_) {
            lastLook_ = look;
            triedHere_.clear();
            waitedHere_ = 0;
            return;
        }
        if (clickedNow_ >= 0) ++triedHere_[clickedNow_];
        waitedHere_ += waitedNow_;
        const auto clickable = shownWhere(takesClick);
        const bool allTried = std::all_of(clickable.begin(), clickable.end(), [this](ControlId i) {
            auto it = triedHere_.find(i);
            return it != triedHere_.end() && it->second >= 3;
        });
        if (!allTried || waitedHere_ < 10 * 60000) return;
        // Waiting for the duel's files is no dead end: the players put them
        // into the game's folder and press "Start Fight!" again.
        if (ui().shown(combat.startDuel)) return;
        std::string names;
        for (ControlId i : clickable) names += std::string(" ") + ui().control(i).spec->name;
        found.push_back({"the player is stuck", "nothing changes the screen: each of" + names +
                                                    " was clicked three times, and " + duration(waitedHere_) +
                                                    " passed"});
    }

    // The game at the real window and the same seed's game played headless
    // beside it: the same saved hero, the same screen, the same clock and
    // the same boxes after every step.
    void compareWithTwin(std::vector<Violation>& found) {
        const char* kind = "the real window's game went apart from the headless one";
        const std::string mine = encodeSave(st()), theirs = encodeSave(twin_->st());
        if (mine != theirs) {
            size_t at = 0;
            while (at < mine.size() && at < theirs.size() && mine[at] == theirs[at]) ++at;
            found.push_back({kind, "the saved hero differs from byte " + std::to_string(at)});
        }
        if (prog_->clock.now() != twin_->prog_->clock.now())
            found.push_back({kind, "the clocks differ: " + duration(prog_->clock.now().count()) + " against " +
                                       duration(twin_->prog_->clock.now().count())});
        if (prog_->rec.boxes != twin_->prog_->rec.boxes) found.push_back({kind, "the message boxes of the step differ"});
        for (ControlId i = 0; i < ui().count(); ++i) {
            const ControlState& a = ui().control(i);
            const ControlState& b = twin_->ui().control(i);
            const char* what = a.visible != b.visible       ? "shown"
                               : a.caption != b.caption     ? "caption"
                               : a.lines != b.lines         ? "lines"
                               : a.selected != b.selected   ? "selection"
                               : a.timerOn != b.timerOn     ? "timer"
                               : a.interval != b.interval   ? "interval"
                               : a.picture != b.picture     ? "picture"
                               : a.chosen != b.chosen       ? "choice"
                                                            : nullptr;
            if (what) found.push_back({kind, std::string(a.spec->name) + ": its " + what + " differs"});
        }
    }

    // Notes the step, counts known faults, and fails on any other.
    bool settle(long step, const std::vector<Violation>& found) {
        std::string line = std::to_string(step) + "  " + what_;
        for (const auto& b : prog_->rec.boxes) line += "\n        box: \"" + brief(b, 90) + "\"";
        if (o_.trace) std::printf("%s\n", line.c_str());
        recent_.push_back(std::move(line));
        if (recent_.size() > 12) recent_.pop_front();

        bool failed = false;
        std::set<std::string> kinds, places;
        for (const auto& v : found) {
            if (fails(v)) {
                failed = true;
                continue;
            }
            auto& seen = r_.known[v.kind];
            if (!v.place.empty() && places.insert(v.kind + "/" + v.place).second) ++seen.places[v.place];
            if (!kinds.insert(v.kind).second) continue;
            if (seen.steps++ == 0) {
                seen.seed = seed_;
                seen.step = step;
                seen.detail = v.detail;
            }
        }
        if (failed) fail(step, found);
        return !failed;
    }

    // Keeps each kind of fault once, as the first seed showed it, and says
    // at once that one was found; the report at the end tells it whole.
    void fail(long step, const std::vector<Violation>& found) {
        std::set<std::string> kinds;
        for (const auto& v : found) {
            if (!fails(v)) continue;
            auto [it, first] = r_.faults.try_emplace(v.kind);
            Report::Fault& f = it->second;
            if (kinds.insert(v.kind).second) ++f.seeds;
            if (first) {
                f.seed = seed_;
                f.step = step;
                f.recent.assign(recent_.begin(), recent_.end());
                f.replay = o_.program + " --seed " + std::to_string(seed_) + " --steps " + std::to_string(step) +
                           " --trace";
                std::printf("Soak: a fault in seed %llu at step %ld: %s\n", static_cast<unsigned long long>(seed_),
                            step, v.kind.c_str());
                std::fflush(stdout);
            }
            if (f.seed == seed_ && f.step == step && f.details.size() < 20 &&
                std::find(f.details.begin(), f.details.end(), v.detail) == f.details.end())
                f.details.push_back(v.detail);
        }
    }

    uint64_t seed_;
    const Options& o_;
    Report& r_;
    Hands* hands_;          // the player's hands at a real window; none headless
    Hands* eyes_;           // the real window the player looks at, if any
    Player* twin_;          // the same seed played headless beside this one
    std::mt19937_64 dice_;  // the player's choices
    FixedRandom rng_;       // the game's draws
    SilentSound sound_;
    WatchedFiles files_;
    std::unique_ptr<Program> prog_;

    bool hero_ = false;     // a hero was generated or loaded since the program started
    bool bonusLeftByGenerate_ = false;
    std::map<ControlId, long> tried_;  // clicks of this seed, per control
    bool strange_ = false;  // ... loaded from a damaged file the game accepted
    std::string what_;
    std::vector<Violation> pending_;
    std::deque<std::string> recent_;
    bool readSave_ = false, refusedRead_ = false, timeInBox_ = false, restarted_ = false;
    std::string heroAtRead_;
    int boxDepth_ = 0;
    uint64_t lastLook_ = 0;
    std::map<ControlId, int> triedHere_;  // clicks since the screen last changed
    int64_t waitedHere_ = 0;              // time passed since then
    ControlId clickedNow_ = -1;           // this step's click
    int64_t waitedNow_ = 0;               // this step's wait
};

}  // namespace

bool playSeed(uint64_t seed, long steps, double deadline, const Options& o, Report& r) {
    ++r.seedsRun;
    if (!o.hands) {
        Player p(seed, o, r);
        return p.play(steps, deadline);
    }
    // The real window's game, and beside it the same seed headless.
    Options headless = o;
    headless.hands = nullptr;
    headless.trace = false;
    headless.saves.clear();
    Report aside;
    Player twin(seed, headless, aside, nullptr, o.hands);
    Player p(seed, o, r, &twin);
    return p.play(steps, deadline);
}

void printReport(const Report& r, double wall) {
    // Which screen each control belongs to, in the window's order.
    std::vector<std::pair<const char*, const char*>> where;
    for (const auto& s : allScreens())
        for (const auto& c : s.controls) where.emplace_back(c.name, s.name);
    // The handlers, to know which controls take a click.
    FixedRandom rng(1);
    SilentSound sound;
    MemoryFiles files;
    Session session(rng, sound, files);

    const double hours = static_cast<double>(r.virtualMs) / 3600000.0;
    std::printf("\nSoak: %d seed(s), %ld steps in %.1f s; %.1f hours of game time, %.1f game hours per wall second\n",
                r.seedsRun, r.steps, wall, hours, wall > 0 ? hours / wall : 0.0);
    std::printf("  program starts %ld, loads %ld (of damaged files still readable %ld), refused loads %ld, saves %ld, "
                "message boxes %ld\n",
                r.restarts + r.seedsRun, r.loads, r.strangeLoads, r.refusedLoads, r.saves, r.boxes);
    std::string cities;
    for (int c = 1; c <= 20; ++c)
        if (r.cityReached[static_cast<size_t>(c)]) cities += " " + std::to_string(c);
    std::printf("  highest level %d; cities reached:%s\n", r.highestLevel, cities.empty() ? " none" : cities.c_str());

    std::printf("  Escape pressed %ld times: left a screen %ld, told what runs %ld; closes %ld, kept open %ld\n",
                r.escapes, r.escapesLeft, r.escapesTold, r.closes, r.closesRefused);
    for (const auto& [answer, times] : r.answers) std::printf("    asked: %s: %ld\n", answer.c_str(), times);

    if (r.clicked.empty()) return;
    auto list = [&](const char* what, auto take, auto has) {
        int total = 0, reached = 0;
        std::string never;
        for (ControlId i = 0; i < session.ui.count(); ++i) {
            const ControlState& c = session.ui.control(i);
            if (!take(c)) continue;
            ++total;
            if (has(static_cast<size_t>(i))) {
                ++reached;
                continue;
            }
            never += std::string("\n      ") + c.spec->name + " (" + where[static_cast<size_t>(i)].second + ")";
            if (!r.shown[static_cast<size_t>(i)] && c.spec->kind != Kind::Timer) never += " never shown";
        }
        std::printf("  %s: %d of %d%s%s\n", what, reached, total, never.empty() ? "" : "; never:", never.c_str());
    };
    list("controls clicked (of those with a click handler)",
         takesClick,
         [&](size_t i) { return r.clicked[i] > 0; });
    list("list boxes with a line selected", [](const ControlState& c) { return c.spec->kind == Kind::ListBox; },
         [&](size_t i) { return r.selected[i] > 0; });
    list("edit boxes typed into", [](const ControlState& c) { return c.spec->kind == Kind::Edit; },
         [&](size_t i) { return r.typed[i] > 0; });
    list("timers started (of those with a handler)",
         [](const ControlState& c) { return c.spec->kind == Kind::Timer && c.onTimer; },
         [&](size_t i) { return r.timerStarted[i]; });
    int inert = 0;
    for (ControlId i = 0; i < session.ui.count(); ++i)
        if (session.ui.control(i).spec->inert) ++inert;
    std::printf("  controls without a handler yet: %d\n", inert);

    for (const auto& [kind, f] : r.faults) {
        std::printf("\nSOAK FAULT: %s (in %ld seed(s)); first seed %llu, step %ld\n", kind.c_str(), f.seeds,
                    static_cast<unsigned long long>(f.seed), f.step);
        for (const auto& d : f.details) std::printf("  %s\n", d.c_str());
        std::printf("  the last steps:\n");
        for (const auto& l : f.recent) std::printf("    %s\n", l.c_str());
        std::printf("  replay: %s\n", f.replay.c_str());
    }

    if (!r.known.empty()) {
        std::printf("  known faults being mended, seen (they do not fail the run):\n");
        for (const auto& [kind, seen] : r.known) {
            std::printf("    %s [%s]: in %ld steps; first seed %llu step %ld: %s\n", knownFault(kind), kind.c_str(),
                        seen.steps, static_cast<unsigned long long>(seen.seed), seen.step, seen.detail.c_str());
            if (seen.places.empty()) continue;
            std::string places;
            for (const auto& [place, steps] : seen.places) places += " " + place + " (" + std::to_string(steps) + ")";
            std::printf("      seen in (steps):%s\n", places.c_str());
        }
    }
}

}  // namespace mv::soak
