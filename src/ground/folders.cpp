/*
 * Finds where the game's pictures and the player's files lie, makes folders, reads the command
 * line and the settings file, and holds the lock that keeps a second game off one folder.
 * findPlaces names the folders from the program's folder and two environment values. parseOptions
 * turns argv into Options and uses parseScale, which accepts only the values in kScales.
 * readSetting and writeSetting both work on settings.txt through the Files interface, and
 * readScale and writeScale use them for the scale. FolderLock takes an exclusive, non-blocking
 * flock on moravelle.lock when it is built, and closes the file when it is destroyed.
 */
#include "ground/folders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mv {

namespace {

// stat follows links, so a link to a folder counts as a folder; a failed stat gives false.
bool isFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Resolves "..", "." and links where the path exists.
std::string tidy(const std::string& path) {
    // With a null buffer realpath allocates the result, which is why it goes to free; a path that
    // cannot be resolved comes back unchanged.
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return path;
    std::string out(real);
    std::free(real);
    return out;
}

// An environment value counts only when it is present and not empty.
bool set(const char* v) { return v && *v; }

}  // namespace

// Without the installed data beside the program, the default Places comes back: not installed,
// assets and player empty (the working directory), and no error.
Places findPlaces(const std::string& programDir, const char* xdgDataHome, const char* home) {
    Places p;
    const std::string beside = programDir + "/../share/games/moravelle";
    // The installed data is recognised by the main menu's picture in it.
    if (!programDir.empty() && isFolder(beside) && isFile(beside + "/main.bmp")) {
        p.installed = true;
        // A program in /usr/games gives "/usr/games/../share/games/moravelle", which tidy turns
        // into "/usr/share/games/moravelle".
        p.assets = tidy(beside);
        // A relative XDG_DATA_HOME is to be ignored, as if it were unset.
        if (set(xdgDataHome) && xdgDataHome[0] == '/') p.player = std::string(xdgDataHome) + "/moravelle";
        else if (set(home)) p.player = std::string(home) + "/.local/share/moravelle";
        else p.error = "Neither XDG_DATA_HOME nor HOME is set, so there is no folder for your heroes.";
    }
    return p;
}

// Makes each prefix of the path in turn. For "/a/b" it tries "/a" and then "/a/b"; for "a/b" it
// tries "a" and then "a/b".
std::string makeFolders(const std::string& path) {
    if (path.empty()) return {};
    std::string sofar;
    std::size_t at = 0;
    while (at != std::string::npos) {
        // The search starts one past `at`, so on the first round (at 0) a leading "/" is passed
        // over rather than ending an empty prefix.
        const std::size_t next = path.find('/', at + 1);
        sofar = path.substr(0, next);
        at = next;
        if (sofar.empty() || sofar == "/") continue;
        // A prefix that already exists passes, even when it is a file; the next mkdir under it
        // then fails, or the check after the loop does.
        if (::mkdir(sofar.c_str(), 0700) != 0 && errno != EEXIST) return sofar + ": " + std::strerror(errno);
    }
    // EEXIST does not tell a folder from a file, so the whole path is checked once all its parts
    // exist.
    if (!isFolder(path)) return path + ": not a folder";
    return {};
}

// Folder "saves" with cwd "/home/p/game" gives "/home/p/game/saves".
std::string shownPath(const std::string& folder, const std::string& cwd) {
    if (folder.empty()) return cwd;
    if (folder[0] == '/') return folder;
    return cwd + "/" + folder;
}

// Only digits and dots, at most eight of them, reach strtod, so signs, blanks, exponents, "inf"
// and "nan" are all refused first.
std::optional<double> parseScale(const std::string& text) {
    if (text.empty() || text.size() > 8) return std::nullopt;
    for (char c : text)
        if (!(c == '.' || (c >= '0' && c <= '9'))) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // strtod stops at the second dot of "1.5.2", which leaves text unread and gives nothing.
    if (end != text.c_str() + text.size()) return std::nullopt;
    // Exact comparison is enough because 1, 1.5, 2 and 3 are exact in binary: "2.0" matches 2,
    // while "2.5" matches none.
    for (double s : kScales)
        if (v == s) return s;
    return std::nullopt;
}

// The stream's default formatting drops trailing zeros, so 2.0 gives "2" and 1.5 gives "1.5",
// which are forms parseScale reads back.
std::string scaleText(double scale) {
    std::ostringstream out;
    out << scale;
    return out.str();
}

const char* usageText() {
    return "Usage: moravelle [--scale 1|1.5|2|3] [--folder] [--drive STEPS] [--version] [--help]\n"
           "  --scale N       enlarge the window N times on a screen of ordinary pixels; remembered\n"
           "  --folder        print the folder that keeps your heroes and packages, and exit\n"
           "  --drive STEPS   play the given steps on the window once it shows, then end (for tests):\n"
           "                  click:NAME, type:NAME=TEXT, shot:FILE and answer:N (the next question\n"
           "                  gets its answer N, 0 the first), separated by blanks\n"
           "  --version       print the game's version, and exit\n"
           "  --help, -h      print this help, and exit\n"
           "In the game, F11 switches full screen on and off (Escape leaves it too); full screen,\n"
           "a maximized window and \"Mute\" are remembered with the scale in settings.txt.\n"
           "F1, or the \"?\" at the top of every screen, shows how to play and the keys.\n";
}

// Options may repeat: a later --scale replaces an earlier one and each --drive adds its steps. The
// first bad option ends parsing with `error` set, and the fields filled so far stay.
Options parseOptions(int argc, const char* const* argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--folder") o.printFolder = true;
        else if (a == "--drive") {
            if (i + 1 >= argc) {
                o.error = "--drive needs its steps";
                return o;
            }
            // All the steps come in one argument, split at whitespace.
            std::istringstream steps(argv[++i]);
            for (std::string step; steps >> step;) {
                // An answer needs one or two digits: "answer:12" passes, while "answer:" and
                // "answer:123" do not. The other kinds are checked by their prefix alone, so
                // "click:" with no name passes.
                const bool answer = step.rfind("answer:", 0) == 0 && step.size() > 7 &&
                                    step.find_first_not_of("0123456789", 7) == std::string::npos && step.size() <= 9;
                if (step.rfind("click:", 0) != 0 && step.rfind("type:", 0) != 0 && step.rfind("shot:", 0) != 0 && !answer) {
                    o.error = "--drive knows click:NAME, type:NAME=TEXT, shot:FILE and answer:N, not \"" + step + "\"";
                    return o;
                }
                o.drive.push_back(step);
            }
        }
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--scale" || a.rfind("--scale=", 0) == 0) {
            std::string value;
            if (a == "--scale") {
                if (i + 1 >= argc) {
                    o.error = "--scale needs a value: 1, 1.5, 2 or 3";
                    return o;
                }
                value = argv[++i];
            } else {
                // Skips the eight characters of "--scale=", so "--scale=1.5" gives "1.5".
                value = a.substr(8);
            }
            o.scale = parseScale(value);
            if (!o.scale) {
                o.error = "--scale takes 1, 1.5, 2 or 3, not \"" + value + "\"";
                return o;
            }
        } else {
            o.error = "unknown option \"" + a + "\"";
            return o;
        }
    }
    return o;
}

// A missing or unreadable file, or one over 64 KiB, reads like a missing key. When the key occurs
// several times, the last line wins, and matching "key=" keeps "scale" from matching "scales=".
std::string readSetting(Files& files, const std::string& key) {
    const auto text = files.read(kSettingsFile, 64 * 1024);
    if (!text) return {};
    std::istringstream in(*text);
    std::string line, value;
    const std::string start = key + "=";
    while (std::getline(in, line)) {
        // Dropping the carriage return lets a file with CRLF line ends still give clean values.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind(start, 0) == 0) value = line.substr(start.size());
    }
    return value;
}

// Drops every line of the key and every empty line, keeps the other lines in order, and appends
// the new line at the end, so the key then stands once, last. When the read gives nothing, the
// file is written with this one line.
std::string writeSetting(Files& files, const std::string& key, const std::string& value) {
    std::string kept;
    const std::string start = key + "=";
    if (const auto text = files.read(kSettingsFile, 64 * 1024)) {
        std::istringstream in(*text);
        std::string line;
        while (std::getline(in, line))
            if (line.rfind(start, 0) != 0 && !line.empty()) kept += line + "\n";
    }
    return files.writeAtomic(kSettingsFile, kept + start + value + "\n");
}

// O_NOFOLLOW refuses a link under the lock's name, and O_CLOEXEC keeps the descriptor out of
// programs started later. When open fails, the lock is neither held nor held elsewhere.
FolderLock::FolderLock(const std::string& folder) {
    const std::string path = folder.empty() ? std::string(kLockFile) : folder + "/" + kLockFile;
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) return;
    int r = 0;
    // Retries only when a signal interrupts the call; LOCK_NB makes a lock held by another fail at
    // once instead of waiting.
    while ((r = ::flock(fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (r == 0) {
        // Which program holds it, for a player who looks: nothing reads it.
        const std::string pid = std::to_string(::getpid()) + "\n";
        // Truncating first means a shorter process id leaves no digits of a longer one written
        // before.
        if (::ftruncate(fd_, 0) == 0) {
            [[maybe_unused]] const ssize_t written = ::pwrite(fd_, pid.data(), pid.size(), 0);
        }
        return;
    }
    // Only EWOULDBLOCK means another game holds the folder; any other failure just closes the
    // file.
    elsewhere_ = errno == EWOULDBLOCK;
    ::close(fd_);
    fd_ = -1;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
}

std::string folderTakenMessage(const std::string& shownFolder) {
    return "Moravelle is already running with your folder " + shownFolder +
           ". Only one game may use a folder at a time, so this one ends. Close the other game first.";
}

// A missing setting, an unreadable file or an unknown value all give 1.0.
double readScale(Files& files) { return parseScale(readSetting(files, "scale")).value_or(1.0); }

std::string writeScale(Files& files, double scale) { return writeSetting(files, "scale", scaleText(scale)); }

}  // namespace mv
