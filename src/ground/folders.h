// Where the game finds its pictures and sounds and where it keeps the
// player's files, the few options of the program, and the player's settings.
//
// Two ways to run:
//  - installed: the pictures and sounds lie in ../share/games/moravelle from
//    the program's own folder; the player's files live in
//    $XDG_DATA_HOME/moravelle (~/.local/share/moravelle), never in the folder
//    the game was started from;
//  - from a checkout (no such folder beside the program): pictures, sounds
//    and the player's files are all in the working directory, game/.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ground/files.h"

namespace mv {

struct Places {
    bool installed = false;
    std::string assets;  // folder of the pictures and sounds; empty: the working directory
    std::string player;  // folder of the player's files; empty: the working directory
    std::string error;   // why no player's folder could be named (no HOME)
};

// `programDir` is the folder of the running program; `xdgDataHome` and
// `home` the environment's values (null when unset).
Places findPlaces(const std::string& programDir, const char* xdgDataHome, const char* home);

// Makes a folder and its parents (mode 0700 for the ones it makes). Returns an
// empty text, or what went wrong.
std::string makeFolders(const std::string& path);

// The folder's path as the player reads it: absolute, with the working
// directory for an empty one.
std::string shownPath(const std::string& folder, const std::string& cwd);

// The scales the window can be enlarged by on a 1x screen.
inline constexpr double kScales[] = {1.0, 1.5, 2.0, 3.0};
// "1", "1.5", "2", "3" (and "2.0" ...); nothing for any other text.
std::optional<double> parseScale(const std::string& text);
std::string scaleText(double scale);  // "1.5", "2"

struct Options {
    bool printFolder = false;
    bool help = false;
    bool version = false;
    std::optional<double> scale;
    // For the test of the installed game: steps run on the real window once
    // it shows, then the game ends. "click:NAME" clicks a control,
    // "type:NAME=TEXT" types into an edit box, "shot:FILE" writes a picture
    // of the window as it is (PNG), "answer:N" gives the next question its
    // answer N (0: the first).
    std::vector<std::string> drive;
    std::string error;  // an unknown option or a bad value, in words
};
Options parseOptions(int argc, const char* const* argv);
// What --help prints: every option, and the keys and settings of the window.
const char* usageText();

// Only one game runs on a player's folder at a time: two would each hold the
// hero in memory and let what one exports be imported by the other while
// both keep it. The game holds this lock on the folder as long as it runs.
// The system lets go of it when the process ends, however it ends, so a
// lock left by a crash never stops the next start.
inline constexpr const char* kLockFile = "moravelle.lock";
class FolderLock {
public:
    // Takes the folder ("" for the working directory) for this game.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    // Another running game holds the folder.
    bool heldElsewhere() const { return elsewhere_; }
    // This game holds it. Neither when the lock file cannot be made (a
    // folder the player may not write): then the game runs without it.
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
    bool elsewhere_ = false;
};
// What a second game on the folder says before it ends.
std::string folderTakenMessage(const std::string& shownFolder);

// The settings file in the player's folder: one "key=value" a line. A missing
// or damaged file, or an unknown scale in it, reads as scale 1.
inline constexpr const char* kSettingsFile = "settings.txt";
double readScale(Files& files);
// Keeps the other lines of the file. Returns an empty text, or what went wrong.
std::string writeScale(Files& files, double scale);
// Any setting by its key ("mute", "window"): the last line's value, or an
// empty text when there is none; writing keeps the other lines.
std::string readSetting(Files& files, const std::string& key);
std::string writeSetting(Files& files, const std::string& key, const std::string& value);

}  // namespace mv
