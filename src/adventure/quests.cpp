#include <algorithm>
#include <string>

#include "adventure/adventure.h"
#include "combat/combat.h"
#include "ground/hub.h"
#include "ground/numbers.h"

namespace mv {

namespace {

// The fields of quest n, 1..3.
struct Quest {
    T255& name;
    T255& type;
    T255& enemy;
    i32& duration;
    i32& gold;
    i32& exp;
    bool& lead;
    Reals<4>& leadReward;
};

Quest quest(State& s, int n) {
    switch (n) {
    case 1: return {s.quests.offer[1].title, s.quests.offer[1].kind, s.quests.offer[1].enemy, s.quests.offer[1].minutes, s.quests.offer[1].gold, s.quests.offer[1].exp, s.quests.offer[1].grantsLeadership, s.quests.offer[1].leadership};
    case 2: return {s.quests.offer[2].title, s.quests.offer[2].kind, s.quests.offer[2].enemy, s.quests.offer[2].minutes, s.quests.offer[2].gold, s.quests.offer[2].exp, s.quests.offer[2].grantsLeadership, s.quests.offer[2].leadership};
    default: return {s.quests.offer[3].title, s.quests.offer[3].kind, s.quests.offer[3].enemy, s.quests.offer[3].minutes, s.quests.offer[3].gold, s.quests.offer[3].exp, s.quests.offer[3].grantsLeadership, s.quests.offer[3].leadership};
    }
}

const char* const kDescriptions[3] = {hub.heroSummary, quests.quest2Details, combat.opponentDetails};
const char* const kDoQuest[3] = {quests.doQuest1, quests.doQuest2, quests.doQuest3};

// A term of an offer, formed in 64 bits and kept within 32 bits.
int32_t term(int64_t v) { return w32::clamp(v); }

void showTime(Game& g, const char* prefix, int n) {
    g.ui.setCaption(travel.timeRemaining, CountdownCaption(prefix, quest(g.st, n).duration, g.st.countdown.seconds));
}

template <int N>
void doQuestClick(Game& g) { doQuest(g, N); }

void newOffer(Game& g) {
    generateQuests(g);
    rollQuestRewards(g);
}

}  // namespace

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

void generateQuests(Game& g) {
    State& s = g.st;
    for (int n = 1; n <= 3; ++n) {
        std::string title = kQuestOpenings[1 + g.random(10)];
        title += " " + kQuestAdjectives[1 + g.random(15)];
        title += " " + kQuestNouns[1 + g.random(15)];
        quest(s, n).name = title;
    }
    for (int n = 1; n <= 3; ++n) quest(s, n).type = kQuestKinds[1 + g.random(2)];
    for (int n = 1; n <= 3; ++n)
        if (quest(s, n).type == "Fight") {
            std::string enemy = kEnemyAdjectives[1 + g.random(20)];
            enemy += "  " + kEnemyNouns[1 + g.random(20)];
            quest(s, n).enemy = enemy;
        }
    for (int n = 1; n <= 3; ++n) quest(s, n).duration = (g.random(s.hero.level) + 1) / 2 + 2;
}

void rollQuestRewards(Game& g) {
    State& s = g.st;
    const int64_t L = s.hero.level, C = s.city;
    for (int n = 1; n <= 3; ++n) {
        Quest q = quest(s, n);
        int64_t gold = g.random(s.hero.level) * C + 50;
        int64_t exp = g.random64(10 * L) * (2 * C) + 50;
        if (q.type == "Fight") {
            // The inner draw comes before the outer one.
            const int64_t goldRange = g.random(s.hero.level) * C + 50;
            gold += g.random64(goldRange) / 2;
            const int64_t expRange = g.random64(10 * L) * (2 * C) + 50;
            exp += g.random64(expRange);
        }
        q.gold = term(gold);
        q.exp = term(exp);
        q.leadReward.fill(0.0);
        const int64_t a = g.random64(int64_t{s.hero.empathy} + 10) + 1;
        const int64_t b = g.random(100) + 1;
        if (a > b) {
            q.lead = true;
            q.leadReward[1 + g.random(4)] = 0.1;
        }
    }
}

void showQuestBoard(Game& g) {
    State& s = g.st;
    hideHub(g);
    for (int n = 0; n < 3; ++n) {
        g.ui.show(kDescriptions[n]);
        g.ui.show(kDoQuest[n]);
    }
    for (auto* l : {hub.heroSummary, combat.opponentDetails, quests.quest2Details, combat.log}) g.ui.clear(l);
    static const char* const kBranches[4] = {" Ground Leadership", " Range Leadership", " Cavalry Leadership",
                                             " Air Leadership"};
    for (int n = 1; n <= 3; ++n) {
        const Quest q = quest(s, n);
        const char* box = kDescriptions[n - 1];
        g.ui.add(box, "Questname:");
        g.ui.add(box, q.name.str());
        g.ui.add(box, " ");
        g.ui.add(box, "Type: " + q.type);
        if (q.type == "Fight") g.ui.add(box, "Enemy: " + q.enemy);
        g.ui.add(box, " ");
        g.ui.add(box, "Quest Duration: " + std::to_string(q.duration) + " min.");
        g.ui.add(box, " ");
        g.ui.add(box, " ");
        g.ui.add(box, "Rewards:");
        g.ui.add(box, std::to_string(q.gold) + " Gold");
        g.ui.add(box, std::to_string(q.exp) + " Experience");
        if (q.lead)
            for (int i = 1; i <= 4; ++i)
                if (q.leadReward[i] > 0) g.ui.add(box, shortestDecimal(q.leadReward[i]) + kBranches[i - 1]);
    }
}

void openQuestBoard(Game& g) {
    g.ui.show(quests.back);
    if (!g.st.quests.offerRolled) newOffer(g);
    showQuestBoard(g);
    g.st.quests.offerRolled = true;
}

void doQuest(Game& g, int n) {
    State& s = g.st;
    g.ui.hide(quests.back);
    for (int k = 0; k < 3; ++k) {
        g.ui.hide(kDescriptions[k]);
        g.ui.hide(kDoQuest[k]);
    }
    s.quests.current = n;
    s.inQuestOrDungeon = 1;
    g.ui.show(travel.timeRemaining);
    s.countdown.seconds = 0;
    // A duration whose seconds pass 32 bits counts from the most that fit.
    s.countdown.totalSeconds = std::max(term(int64_t{quest(s, n).duration} * 60), 0);
    showTime(g, "Time Remaining: ", n);
    g.ui.timerOn(timers.quest);
}

namespace {

// What a quest pays, as the notice line tells it.
std::string paidText(Game& g, int n) {
    const Quest q = quest(g.st, n);
    static constexpr const char* kBranches[5] = {"", " Ground Leadership", " Range Leadership", " Cavalry Leadership", " Air Leadership"};
    std::string text = "Quest done: +" + std::to_string(int64_t{q.exp} + g.st.petExpBonus) + " experience, +" + std::to_string(q.gold) + " gold";
    for (int i = 1; i <= 4; ++i)
        if (q.leadReward[i] > 0) text += ", +" + shortestDecimal(q.leadReward[i]) + kBranches[i];
    return text;
}

}  // namespace

void questTick(Game& g) {
    State& s = g.st;
    const int n = std::clamp(s.quests.current, 1, 3);
    Quest q = quest(s, n);
    if (s.countdown.totalSeconds > 0) {
        s.countdown.totalSeconds -= 1;
        if (s.countdown.seconds == 0) {
            s.countdown.seconds = 59;
            q.duration = w32::sub(q.duration, 1);
        } else {
            s.countdown.seconds -= 1;
        }
        showTime(g, "Time remaining: ", n);
        return;
    }
    g.ui.timerOff(timers.quest);
    if (q.type == "Fight") {
        questFightStart(g);
    } else {
        const std::string told = paidText(g, n);
        payQuest(g, n);
        g.ui.show(quests.back);
        s.inQuestOrDungeon = 0;
        g.ui.hide(travel.timeRemaining);
        for (auto* l : {hub.heroSummary, combat.opponentDetails, quests.quest2Details}) g.ui.clear(l);
        newOffer(g);
        s.quests.offerRolled = true;
        showQuestBoard(g);
        tell(g, told, quests.back);
    }
}

void payQuest(Game& g, int n) {
    State& s = g.st;
    const Quest q = quest(s, n);
    s.leadership.ground += q.leadReward[1];
    s.leadership.range += q.leadReward[2];
    s.leadership.cavalry += q.leadReward[3];
    s.leadership.air += q.leadReward[4];
    s.gold = w32::addCapped(s.gold, q.gold);
    s.hero.exp = w32::addCapped(s.hero.exp, int64_t{q.exp} + s.petExpBonus);
}

void returnFromQuestFight(Game& g) {
    State& s = g.st;
    // Told once the board is up: the offer it speaks of is replaced below.
    const std::string told = s.fight.won ? paidText(g, std::clamp(s.quests.current, 1, 3)) : "Quest failed: nothing is paid.";
    if (s.fight.won) {
        payQuest(g, std::clamp(s.quests.current, 1, 3));
        s.hero.maxEnergy = w32::clamp(int64_t{s.hero.empathy} + s.hero.endurance + 200);
    }
    s.inQuestOrDungeon = 0;
    allowSaving(g, NoSave::Fight);
    g.ui.show(quests.back);
    g.ui.hide(travel.timeRemaining);
    for (auto* l : {hub.heroSummary, combat.opponentDetails, combat.log, quests.quest2Details}) g.ui.clear(l);
    s.quests.offerRolled = false;
    for (auto* n : kFighterValues) g.ui.hide(n);
    g.ui.hide(combat.messageLine);
    for (auto* n : {combat.heroAttack, combat.heroSkill, combat.heroAssault, combat.ready, combat.heroPotions, combat.returnFromQuestFight, combat.log, combat.heroItems,
                    travel.walkLengthCaption, travel.minutesUnit})
        g.ui.hide(n);
    newOffer(g);
    showQuestBoard(g);
    tell(g, told, quests.back);
}

void backFromQuestBoard(Game& g) {
    for (int k = 0; k < 3; ++k) {
        g.ui.hide(kDoQuest[k]);
        g.ui.hide(kDescriptions[k]);
    }
    g.ui.hide(quests.back);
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
