// The quest board: three offers of timed errands and fights, drawn anew once
// a quest ends, the countdown of the quest under way and its pay.
#include <algorithm>
#include <string>

#include "adventure/adventure.h"
#include "combat/combat.h"
#include "ground/hub.h"
#include "ground/numbers.h"

namespace mv {

namespace {

// Quest n of the offer, 1..3 (any other number the third).
QuestOffer& quest(State& s, int n) { return s.quests.offer[n == 1 || n == 2 ? n : 3]; }

// The quest under way, whatever a file wrote into its number.
int currentQuest(const State& s) { return std::clamp(s.quests.current, 1, 3); }

// A term of an offer, formed in 64 bits and kept within 32 bits.
int32_t term(int64_t v) { return w32::clamp(v); }

// The words a quest's title, kind and enemy are drawn from.
constexpr WordList<10> kQuestOpenings{"The", "A", "One", "For", "Rise of the", "War of", "In", "Believe in",
                                      "In Combat for", "Adventure of the"};
constexpr WordList<15> kQuestAdjectives{"golden", "sacred", "forbidden", "unknown", "forgotten", "downwater",
                                        "secret of the", "wrathful", "buried", "sky", "hidden", "dangerous",
                                        "unholy", "dark", "fantastic"};
constexpr WordList<15> kQuestNouns{"Globe", "Shrine", "Chamber", "Lands", "Blades", "Tides", "Evermore", "Beast",
                                   "Throne", "Trap", "Path", "Fate", "Destiny", "Tunnel of Ilusion", "Phantasia"};
constexpr WordList<2> kQuestKinds{"Journey", "Fight"};
constexpr WordList<20> kEnemyAdjectives{"Giant", "Lesser", "Feared", "Greenwood", "Rock", "Dark", "Black",
                                        "Evil", "Shivering", "Monstrous", "Intimidating", "Slow", "Air", "Water",
                                        "Light", "Red", "Secret", "Giant", "Weak", "Raging"};
constexpr WordList<20> kEnemyNouns{"Rat", "Golem", "Assasine", "Bandit", "Ghoul", "Ghost", "Tortured Soul",
                                   "Zombie", "Rat", "Wanderer", "Vrell", "Tiger", "Boar", "Guardian", "Captian",
                                   "Brigand", "Mage", "Fairy", "Elven Officer", "Bowman"};


// ---- The quest board's rules: they change only the state and say what
// happened.

// What a rule of the quest board did, for the screen to show.
struct QuestNews {
    const char* timePrefix = nullptr;  // the time remaining changed: the words before it
    bool fight = false;                // the quest's fight begins
    bool board = false;                // the quest is over: the board comes back with a new offer
    std::string told;                  // what the notice line tells on the board
};

void drawQuests(State& s, Random& rng) {
    for (int n = 1; n <= 3; ++n) {
        std::string title = kQuestOpenings[1 + rng.random(10)];
        title += " " + kQuestAdjectives[1 + rng.random(15)];
        title += " " + kQuestNouns[1 + rng.random(15)];
        quest(s, n).title = title;
    }
    for (int n = 1; n <= 3; ++n) quest(s, n).kind = kQuestKinds[1 + rng.random(2)];
    for (int n = 1; n <= 3; ++n)
        if (quest(s, n).kind == "Fight") {
            std::string enemy = kEnemyAdjectives[1 + rng.random(20)];
            enemy += "  " + kEnemyNouns[1 + rng.random(20)];
            quest(s, n).enemy = enemy;
        }
    for (int n = 1; n <= 3; ++n) quest(s, n).minutes = (rng.random(s.hero.level) + 1) / 2 + 2;
}

void drawRewards(State& s, Random& rng) {
    const int64_t L = s.hero.level, C = s.city;
    for (int n = 1; n <= 3; ++n) {
        QuestOffer& q = quest(s, n);
        int64_t gold = rng.random(s.hero.level) * C + 50;
        int64_t exp = rng.random64(10 * L) * (2 * C) + 50;
        if (q.kind == "Fight") {
            // The inner draw comes before the outer one.
            const int64_t goldRange = rng.random(s.hero.level) * C + 50;
            gold += rng.random64(goldRange) / 2;
            const int64_t expRange = rng.random64(10 * L) * (2 * C) + 50;
            exp += rng.random64(expRange);
        }
        q.gold = term(gold);
        q.exp = term(exp);
        q.leadership.fill(0.0);
        const int64_t a = rng.random64(int64_t{s.hero.empathy} + 10) + 1;
        const int64_t b = rng.random(100) + 1;
        if (a > b) {
            q.grantsLeadership = true;
            q.leadership[1 + rng.random(4)] = 0.1;
        }
    }
}

void newOffer(State& s, Random& rng) {
    drawQuests(s, rng);
    drawRewards(s, rng);
}

// The board opens on the offer of the last visit, or a new one.
void keepOffer(State& s, Random& rng) {
    if (!s.quests.offerRolled) newOffer(s, rng);
    s.quests.offerRolled = true;
}

// What a quest pays, as the notice line tells it.
std::string paidText(State& s, int n) {
    const QuestOffer& q = quest(s, n);
    static constexpr const char* kBranches[5] = {"", " Ground Leadership", " Range Leadership", " Cavalry Leadership", " Air Leadership"};
    std::string text = "Quest done: +" + std::to_string(int64_t{q.exp} + s.petExpBonus) + " experience, +" + std::to_string(q.gold) + " gold";
    for (int i = 1; i <= 4; ++i)
        if (q.leadership[i] > 0) text += ", +" + shortestDecimal(q.leadership[i]) + kBranches[i];
    return text;
}

void pay(State& s, int n) {
    const QuestOffer& q = quest(s, n);
    s.leadership.ground += q.leadership[1];
    s.leadership.range += q.leadership[2];
    s.leadership.cavalry += q.leadership[3];
    s.leadership.air += q.leadership[4];
    s.gold = w32::addCapped(s.gold, q.gold);
    s.hero.exp = w32::addCapped(s.hero.exp, int64_t{q.exp} + s.petExpBonus);
}

// Quest n begins: its countdown starts from its minutes.
QuestNews begin(State& s, int n) {
    s.quests.current = n;
    s.inQuestOrDungeon = true;
    s.countdown.seconds = 0;
    // A duration whose seconds pass 32 bits counts from the most that fit.
    s.countdown.totalSeconds = std::max(term(int64_t{quest(s, n).minutes} * 60), 0);
    QuestNews news;
    news.timePrefix = "Time Remaining: ";
    return news;
}

// One second of the quest under way; on the tick after zero a journey pays
// and a new offer is drawn, a fight begins.
QuestNews passSecond(State& s, Random& rng) {
    QuestNews news;
    const int n = currentQuest(s);
    QuestOffer& q = quest(s, n);
    if (s.countdown.totalSeconds > 0) {
        s.countdown.totalSeconds -= 1;
        if (s.countdown.seconds == 0) {
            s.countdown.seconds = 59;
            q.minutes = w32::sub(q.minutes, 1);
        } else {
            s.countdown.seconds -= 1;
        }
        news.timePrefix = "Time remaining: ";
        return news;
    }
    if (q.kind == "Fight") {
        news.fight = true;
        return news;
    }
    news.board = true;
    news.told = paidText(s, n);
    pay(s, n);
    s.inQuestOrDungeon = false;
    newOffer(s, rng);
    s.quests.offerRolled = true;
    return news;
}

// The quest's fight is over, won or lost: a win pays. Told once the board is
// up: the offer it speaks of is replaced here.
QuestNews endFight(State& s, Random& rng) {
    QuestNews news{.board = true, .told = s.fight.won ? paidText(s, currentQuest(s)) : "Quest failed: nothing is paid."};
    if (s.fight.won) {
        pay(s, currentQuest(s));
        s.hero.maxEnergy = w32::clamp(int64_t{s.hero.empathy} + s.hero.endurance + 200);
    }
    s.inQuestOrDungeon = false;
    s.quests.offerRolled = false;
    newOffer(s, rng);
    return news;
}

// ---- The quest board's screen: it shows the state and what the rules said.

// The board writes its offers into the hub's hero summary, its own middle
// list and the combat screen's opponent list, which it shows on purpose.
const char* const kDescriptions[3] = {hub.heroSummary, quests.quest2Details, combat.opponentDetails};

void writeOffers(Game& g) {
    State& s = g.st;
    for (auto* l : {hub.heroSummary, combat.opponentDetails, quests.quest2Details, combat.log}) g.ui.clear(l);
    static const char* const kBranches[4] = {" Ground Leadership", " Range Leadership", " Cavalry Leadership",
                                             " Air Leadership"};
    for (int n = 1; n <= 3; ++n) {
        const QuestOffer& q = quest(s, n);
        const char* box = kDescriptions[n - 1];
        g.ui.add(box, "Questname:");
        g.ui.add(box, q.title.str());
        g.ui.add(box, " ");
        g.ui.add(box, "Type: " + q.kind);
        if (q.kind == "Fight") g.ui.add(box, "Enemy: " + q.enemy);
        g.ui.add(box, " ");
        g.ui.add(box, "Quest Duration: " + std::to_string(q.minutes) + " min.");
        g.ui.add(box, " ");
        g.ui.add(box, " ");
        g.ui.add(box, "Rewards:");
        g.ui.add(box, std::to_string(q.gold) + " Gold");
        g.ui.add(box, std::to_string(q.exp) + " Experience");
        if (q.grantsLeadership)
            for (int i = 1; i <= 4; ++i)
                if (q.leadership[i] > 0) g.ui.add(box, shortestDecimal(q.leadership[i]) + kBranches[i - 1]);
    }
}

// A quest under way shows its time on the travel screen's time remaining,
// which stays up on purpose without the rest of that screen.
void writeTime(Game& g, const char* prefix) {
    g.ui.setCaption(travel.timeRemaining, CountdownCaption(prefix, quest(g.st, currentQuest(g.st)).minutes, g.st.countdown.seconds));
}

void hideBoard(Game& g) {
    hideScreen(g, questsScreen());
    g.ui.hide(hub.heroSummary);
    g.ui.hide(combat.opponentDetails);
}

void tell(Game& g, const QuestNews& news) {
    if (news.timePrefix) writeTime(g, news.timePrefix);
    if (news.fight) questFightStart(g);
    if (news.board) {
        g.ui.hide(travel.timeRemaining);
        showQuestBoard(g);
        tell(g, news.told, quests.back);
    }
}

template <int N>
void doQuestClick(Game& g) { doQuest(g, N); }

}  // namespace

void generateQuests(Game& g) { drawQuests(g.st, g.rng); }

void rollQuestRewards(Game& g) { drawRewards(g.st, g.rng); }

void showQuestBoard(Game& g) {
    hideHub(g);
    showScreen(g, questsScreen());
    g.ui.show(hub.heroSummary);
    g.ui.show(combat.opponentDetails);
    writeOffers(g);
}

void openQuestBoard(Game& g) {
    keepOffer(g.st, g.rng);
    showQuestBoard(g);
}

void doQuest(Game& g, int n) {
    hideBoard(g);
    const QuestNews news = begin(g.st, n);
    g.ui.show(travel.timeRemaining);
    tell(g, news);
    g.ui.timerOn(timers.quest);
}

void questTick(Game& g) {
    const QuestNews news = passSecond(g.st, g.rng);
    if (!news.timePrefix) g.ui.timerOff(timers.quest);
    tell(g, news);
}

void returnFromQuestFight(Game& g) {
    const QuestNews news = endFight(g.st, g.rng);
    allowSaving(g, NoSave::Fight);
    // The combat screen's fight is put away, and with it, as it always has
    // been, the travel screen's walk length and its unit.
    hideScreen(g, fightValuesPanel());
    g.ui.hide(combat.messageLine);
    hideScreen(g, heroMoves());
    for (auto* n : {combat.ready, combat.returnFromQuestFight, combat.log, combat.heroItems, travel.walkLengthCaption, travel.minutesUnit})
        g.ui.hide(n);
    tell(g, news);
}

void backFromQuestBoard(Game& g) {
    hideBoard(g);
    g.wiring.showHub(g);
}

std::span<const HandlerEntry> questHandlers() {
    static constexpr HandlerEntry kTable[] = {
        MV_HANDLER(hub.quests, Click, openQuestBoard),
        {quests.doQuest1, Event::Click, "doQuest1", doQuestClick<1>},
        {quests.doQuest2, Event::Click, "doQuest2", doQuestClick<2>},
        {quests.doQuest3, Event::Click, "doQuest3", doQuestClick<3>},
        MV_HANDLER(quests.back, Click, backFromQuestBoard),
        MV_HANDLER(combat.returnFromQuestFight, Click, returnFromQuestFight),
        MV_HANDLER(timers.quest, Timer, questTick),
    };
    return kTable;
}

}  // namespace mv
