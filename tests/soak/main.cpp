// moravelle_soak: plays the whole game headless with a random player and
// checks after every step that nothing broke.
//
//   moravelle_soak [--seed N] [--seeds K] [--steps M] [--seconds S] [--trace] [--strict] [--saves DIR]
//   moravelle_window_soak [--window] [the same options]
//
// Seeds N, N+1, ... N+K-1 are played for M steps each (with --seconds S, as
// many seeds as fit into S seconds of wall time). A failure ends its seed and
// the run goes on with the next; the end lists each distinct failure once
// with its seed, its step and the last steps, and
// `--seed N --steps STEP --trace` replays it. The exit status is 1 when any
// failure was found. The window soak, with --window, plays at a real window
// (offscreen): each action a mouse or key event at the control's place, the
// widgets held against the game after every step, and the same seed played
// headless beside it, which must not differ.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "soak/soak.h"
#ifdef MORAVELLE_SOAK_WINDOW
#include "soak/window.h"
#endif

namespace {

[[noreturn]] void usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s [--seed N] [--seeds K] [--steps M] [--seconds S] [--trace] [--strict] [--saves DIR]\n"
                 "  --seed N     first seed (1)\n"
                 "  --seeds K    number of seeds played one after another (1)\n"
                 "  --steps M    steps per seed (20000)\n"
                 "  --seconds S  play seeds N, N+1, ... until S seconds have passed\n"
                 "  --trace      print every step\n"
                 "  --strict     faults known to be mended fail the run too\n"
                 "  --saves DIR  write each seed's last save file to DIR/seed-N.char\n"
#ifdef MORAVELLE_SOAK_WINDOW
                 "  --window     play at the real window (offscreen), beside the same seed headless\n"
#endif
                 ,
                 program);
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    mv::soak::Options o;
    o.program = argv[0];
    bool window = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto number = [&]() -> std::string {
            if (i + 1 >= argc) usage(argv[0]);
            return argv[++i];
        };
        try {
            if (a == "--seed") o.seed = std::stoull(number());
            else if (a == "--seeds") o.seeds = std::stoi(number());
            else if (a == "--steps") o.steps = std::stol(number());
            else if (a == "--seconds") o.seconds = std::stod(number());
            else if (a == "--trace") o.trace = true;
            else if (a == "--strict") o.strict = true;
            else if (a == "--saves") o.saves = number();
#ifdef MORAVELLE_SOAK_WINDOW
            else if (a == "--window") window = true;
#endif
            else usage(argv[0]);
        } catch (const std::exception&) {
            usage(argv[0]);
        }
    }
    if (o.seeds < 1 || o.steps < 1 || o.seconds < 0) usage(argv[0]);
#ifdef MORAVELLE_SOAK_WINDOW
    std::unique_ptr<mv::soak::Hands> hands;
    if (window) {
        hands = mv::soak::realWindowHands(argc, argv);
        o.hands = hands.get();
        o.program += " --window";
    }
#else
    (void)window;
#endif

    mv::soak::Report report;
    const double begin = mv::soak::wallNow();
    const double deadline = o.seconds > 0 ? begin + o.seconds : 0;
    for (uint64_t k = 0;; ++k) {
        if (o.seconds > 0 ? mv::soak::wallNow() >= deadline : k >= static_cast<uint64_t>(o.seeds)) break;
        mv::soak::playSeed(o.seed + k, o.steps, deadline, o, report);
    }
    mv::soak::printReport(report, mv::soak::wallNow() - begin);
    if (report.faults.empty()) {
        std::printf("Soak: no fault found.\n");
        return 0;
    }
    std::printf("Soak: %zu distinct fault(s) found (see above).\n", report.faults.size());
    return 1;
}
