// Where the game finds its pictures and keeps the player's files, its
// options and the remembered scale.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "ground/files.h"
#include "ground/folders.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed at the end.
struct Scratch {
    // The process id in the name keeps two test programs run at once from sharing, or removing,
    // each other's folder.
    fs::path dir;
    explicit Scratch(const std::string& name)
        : dir(fs::temp_directory_path() / ("moravelle-" + name + "-" + std::to_string(::getpid()))) {
        // Anything left under this name by an earlier run that ended early is cleared, so each
        // test starts from an empty folder.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Scratch() { fs::remove_all(dir); }
    // Makes any missing parent folders first, then writes one byte, so the file exists and is not
    // empty.
    void touch(const fs::path& rel) {
        fs::create_directories((dir / rel).parent_path());
        std::ofstream(dir / rel) << "x";
    }
};

// findPlaces takes the program's folder and the two environment values, with nullptr for an unset
// variable. An installation needs the pictures (main.bmp) in share/games/moravelle under the
// parent of the program's folder; a folder there without them counts as none. When installed, the
// player's folder is XDG_DATA_HOME/moravelle if that is absolute, otherwise
// HOME/.local/share/moravelle, and an error when neither can be used.
TEST(Places, TheInstalledGameReadsBesideItselfAndKeepsThePlayersFilesInTheDataFolder) {
    Scratch s("places");
    s.touch("usr/share/games/moravelle/main.bmp");
    fs::create_directories(s.dir / "usr/games");
    fs::create_directories(s.dir / "checkout/build");
    fs::create_directories(s.dir / "half/games");
    fs::create_directories(s.dir / "half/share/games/moravelle");  // a folder without the pictures
    const std::string installed = (s.dir / "usr/games").string();
    // canonical resolves symbolic links in the temporary folder's path, so the expected assets
    // string is the resolved form that findPlaces must report.
    const std::string data = fs::canonical(s.dir / "usr/share/games/moravelle").string();
    struct Case {
        const char* name;
        std::string program;
        const char* xdg;
        const char* home;
        bool installed;
        std::string assets, player;
        bool error;
    };
    const Case cases[] = {
        {"XDG_DATA_HOME names the folder", installed, "/x/data", "/home/ann", true, data, "/x/data/moravelle", false},
        {"no XDG_DATA_HOME: under HOME", installed, nullptr, "/home/ann", true, data, "/home/ann/.local/share/moravelle", false},
        {"an empty XDG_DATA_HOME counts as unset", installed, "", "/home/ann", true, data,
         "/home/ann/.local/share/moravelle", false},
        {"a relative XDG_DATA_HOME is ignored", installed, "data", "/home/ann", true, data,
         "/home/ann/.local/share/moravelle", false},
        {"neither variable: no folder, said so", installed, nullptr, nullptr, true, data, "", true},
        {"a checkout: everything in the working directory", (s.dir / "checkout/build").string(), nullptr,
         "/home/ann", false, "", "", false},
        {"a data folder without the pictures is no installation", (s.dir / "half/games").string(), nullptr,
         "/home/ann", false, "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Places p = findPlaces(c.program, c.xdg, c.home);
        EXPECT_EQ(p.installed, c.installed);
        EXPECT_EQ(p.assets, c.assets);
        EXPECT_EQ(p.player, c.player);
        EXPECT_EQ(!p.error.empty(), c.error) << p.error;
    }
}

// makeFolders returns an empty string on success and a message otherwise. It creates every missing
// parent, accepts a folder that is already there, and reports a plain file whether it stands in
// the path or is the target itself.
TEST(Places, ThePlayersFolderIsMadeWithItsParentsAndAFileInTheWayIsReported) {
    Scratch s("make");
    const std::string deep = (s.dir / "home/.local/share/moravelle").string();
    EXPECT_EQ(makeFolders(deep), "");
    EXPECT_TRUE(fs::is_directory(deep));
    EXPECT_EQ(makeFolders(deep), "") << "a folder that is there already is fine";
    s.touch("blocked");
    EXPECT_NE(makeFolders((s.dir / "blocked/moravelle").string()), "");
    EXPECT_NE(makeFolders((s.dir / "blocked").string()), "");
    // shownPath gives its first argument unless that is empty, and then the second.
    EXPECT_EQ(shownPath("", "/home/ann/game"), "/home/ann/game");
    EXPECT_EQ(shownPath("/x/moravelle", "/home/ann"), "/x/moravelle");
}

TEST(Places, FilesGivenAFolderWriteThereAndNotIntoTheWorkingDirectory) {
    Scratch s("root");
    const fs::path player = s.dir / "player", started = s.dir / "started";
    fs::create_directories(player);
    fs::create_directories(started);
    const fs::path before = fs::current_path();
    // The working directory is moved to an empty folder, so a write that ignored the player folder
    // and used a relative path would land here and fail the is_empty check.
    fs::current_path(started);
    DiskFiles files(player.string());
    EXPECT_EQ(files.writeAtomic("Figure1.char", "hero"), "");
    EXPECT_TRUE(files.exists("Figure1.char"));
    EXPECT_EQ(files.read("Figure1.char", 100).value_or(""), "hero");
    EXPECT_EQ(files.info("Figure1.char").size, 4u);
    EXPECT_TRUE(fs::exists(player / "Figure1.char"));
    EXPECT_TRUE(fs::is_empty(started)) << "nothing is written where the game was started";
    EXPECT_TRUE(files.remove("Figure1.char"));
    EXPECT_FALSE(fs::exists(player / "Figure1.char"));
    // Restores the process's working directory for the tests that run after; failed EXPECTs do not
    // return early, so this line is reached either way.
    fs::current_path(before);
}

// held() says this object took the folder, and heldElsewhere() says another holder has it. A
// second lock on the same folder fails even inside the same process, other folders are
// independent, and the lock is let go when the object is destroyed.
TEST(FolderLock, OneGameHoldsAFolderUntilItEndsHoweverItEnds) {
    Scratch s("lock");
    const std::string folder = s.dir.string();
    {
        FolderLock first(folder);
        EXPECT_TRUE(first.held());
        FolderLock second(folder);  // a second game on the same folder
        EXPECT_FALSE(second.held());
        EXPECT_TRUE(second.heldElsewhere());
        Scratch other("lock-other");
        FolderLock elsewhere(other.dir.string());  // a game on another folder
        EXPECT_TRUE(elsewhere.held());
    }
    {
        FolderLock after(folder);  // the first game has ended
        EXPECT_TRUE(after.held());
    }
    // A game that crashes while it holds the folder: its lock file stays,
    // and does not stop the next start.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Made with new and never deleted, and _exit skips destructors and static cleanup, so the
        // child ends holding the lock as a crash would leave it. Its exit code says whether a
        // second lock inside it saw the folder taken.
        [[maybe_unused]] static FolderLock* const crashed = new FolderLock(folder);  // never let go by the program itself
        ::_exit(FolderLock(folder).heldElsewhere() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The lock file is still there, yet the next lock is taken, so a lock file left by a process
    // that has ended does not count as held.
    EXPECT_TRUE(fs::exists(s.dir / kLockFile));
    FolderLock next(folder);
    EXPECT_TRUE(next.held());
    EXPECT_FALSE(next.heldElsewhere());
    EXPECT_NE(folderTakenMessage("/home/ann/.local/share/moravelle").find("/home/ann/.local/share/moravelle"), std::string::npos);
}

// parseScale returns an empty optional on refusal; value_or(0) turns that into 0, which no
// accepted scale equals.
TEST(Options, ScalesAndOptionsAreReadOrRefusedInWords) {
    struct ScaleCase {
        const char* text;
        double expected;  // 0: refused
    };
    // Only 1, 1.5, 2 and 3 are taken, also written as 2.0. Values not offered, such as 4 or 1.25,
    // are refused, and so are signs, exponents, leading blanks, trailing letters, nan and
    // 99999999999.
    const ScaleCase scales[] = {{"1", 1},   {"1.5", 1.5}, {"2", 2},    {"3", 3},   {"2.0", 2}, {"0", 0},
                                {"4", 0},   {"1.25", 0},  {"-2", 0},   {"abc", 0}, {"", 0},    {"2x", 0},
                                {"1e0", 0}, {" 2", 0},    {"nan", 0},  {"99999999999", 0}};
    for (const auto& c : scales) {
        SCOPED_TRACE(c.text);
        const auto v = parseScale(c.text);
        EXPECT_EQ(v.value_or(0), c.expected);
    }

    struct OptionCase {
        const char* name;
        std::vector<const char*> args;
        bool folder;
        double scale;  // 0: none
        bool error;
    };
    // --scale takes its value as the next argument or after =; a missing value, 5, or an unknown
    // option gives an error, and options may come in any order.
    const OptionCase options[] = {
        {"nothing", {}, false, 0, false},
        {"--folder", {"--folder"}, true, 0, false},
        {"--scale and its value", {"--scale", "2"}, false, 2, false},
        {"--scale=1.5", {"--scale=1.5"}, false, 1.5, false},
        {"--scale without a value", {"--scale"}, false, 0, true},
        {"--scale out of range", {"--scale", "5"}, false, 0, true},
        {"an unknown option", {"--fullscreen"}, false, 0, true},
        {"both", {"--scale", "3", "--folder"}, true, 3, false},
    };
    for (const auto& c : options) {
        SCOPED_TRACE(c.name);
        std::vector<const char*> argv{"moravelle"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const Options o = parseOptions(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(!o.error.empty(), c.error) << o.error;
        if (c.error) continue;
        EXPECT_EQ(o.printFolder, c.folder);
        EXPECT_EQ(o.scale.value_or(0), c.scale);
    }
    // --drive takes one argument and splits it at blanks into steps, each kept as its own string
    // in order.
    const char* drive[] = {"moravelle", "--drive", "click:menu.newGame type:design.firstName=Ann answer:0 click:design.generateCharacter"};
    EXPECT_EQ(parseOptions(3, drive).drive,
              (std::vector<std::string>{"click:menu.newGame", "type:design.firstName=Ann", "answer:0", "click:design.generateCharacter"}));
    // Each of these makes the whole command line an error: an unknown step kind, and an answer
    // that is empty, has letters, has a sign or has three digits, while answer:0 is taken.
    for (const char* bad : {"press:menu.newGame", "answer:", "answer:yes", "answer:-1", "answer:123"}) {
        const char* badDrive[] = {"moravelle", "--drive", bad};
        EXPECT_NE(parseOptions(3, badDrive).error, "") << bad;
    }
}

// Each option is first shown to be taken by parseOptions, then found in the help text with a blank
// before it; the blank keeps "-h" from matching inside "--help".
TEST(Options, HelpNamesEveryOptionTheProgramTakes) {
    struct Case {
        const char* option;
        std::vector<const char*> args;  // a use of it that is taken
    };
    const Case cases[] = {
        {"--scale", {"--scale", "2"}}, {"--folder", {"--folder"}}, {"--drive", {"--drive", "click:menu.newGame"}},
        {"--version", {"--version"}},  {"--help", {"--help"}},     {"-h", {"-h"}},
    };
    const std::string help = usageText();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        std::vector<const char*> argv{"moravelle"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(parseOptions(static_cast<int>(argv.size()), argv.data()).error, "");
        EXPECT_NE(help.find(std::string(" ") + c.option), std::string::npos);
    }
    EXPECT_NE(help.find("F11"), std::string::npos) << "and the key for full screen";
}

// readScale gives 1 whenever the settings file is missing, cannot be read as settings or names a
// scale the game does not offer. Line ends of \r\n are accepted, and the last scale line wins.
TEST(Settings, TheScaleIsRememberedAndADamagedFileReadsAsOne) {
    struct Case {
        const char* name;
        std::optional<std::string> file;
        double scale;
    };
    const Case cases[] = {
        {"no file", std::nullopt, 1},
        {"a remembered scale", "scale=1.5\n", 1.5},
        {"written on another system", "scale=3\r\n", 3},
        {"the last line counts", "scale=2\nscale=3\n", 3},
        {"a scale the game does not offer", "scale=7\n", 1},
        {"not a number", "scale=banana\n", 1},
        {"bytes of something else", std::string("\x00\xff\x10scale", 8), 1},
        {"too large to be settings", "scale=2\n" + std::string(100000, '#'), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryFiles files;
        if (c.file) files.files[kSettingsFile] = *c.file;
        EXPECT_EQ(readScale(files), c.scale);
    }

    MemoryFiles files;
    files.files[kSettingsFile] = "volume=3\nscale=2\n";
    EXPECT_EQ(writeScale(files, 1.5), "");
    EXPECT_EQ(files.files[kSettingsFile], "volume=3\nscale=1.5\n") << "other settings are kept";
    EXPECT_EQ(readScale(files), 1.5);
    // Setting failWrites makes every write fail with that text, which writeScale hands back
    // unchanged.
    files.failWrites = "No space left on device";
    EXPECT_EQ(writeScale(files, 3), "No space left on device");
    EXPECT_EQ(readScale(files), 1.5) << "a failed write leaves the old file";

    // Other settings stand beside the scale, each by its key.
    files.failWrites.clear();
    // writeSetting appends a new key at the end and also moves a rewritten key there. mute=1 is
    // appended, window=full follows it, and mute=0 then replaces mute=1 after window, giving the
    // order checked below.
    EXPECT_EQ(writeSetting(files, "mute", "1"), "");
    EXPECT_EQ(writeSetting(files, "window", "full"), "");
    EXPECT_EQ(writeSetting(files, "mute", "0"), "");
    EXPECT_EQ(files.files[kSettingsFile], "volume=3\nscale=1.5\nwindow=full\nmute=0\n");
    EXPECT_EQ(readSetting(files, "mute"), "0");
    EXPECT_EQ(readSetting(files, "window"), "full");
    EXPECT_EQ(readSetting(files, "colour"), "");
    EXPECT_EQ(readScale(files), 1.5);
}

}  // namespace
}  // namespace mv
