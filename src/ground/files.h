// Files in the game's working directory, through a small interface so that
// tests can hold them in memory and make a disk fail on purpose.
#pragma once

#include <cstddef>
#include <map>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace mv {

// What a name in the working directory stands for. Only a regular file is
// ever opened: a pipe or a device under a file's name could make a read wait
// for ever.
struct FileInfo {
    enum class Kind { Missing, Regular, Other };  // Other: a folder, a pipe, a device
    Kind kind = Kind::Missing;
    std::uint64_t size = 0;  // bytes of a regular file
};

class Files {
public:
    virtual ~Files() = default;
    // Whether a regular file of this name exists.
    virtual bool exists(const std::string& name) = 0;
    // What stands under the name, without opening it.
    virtual FileInfo info(const std::string& name) = 0;
    // The whole file, or nothing when it cannot be read, is no regular file
    // (it is refused without waiting) or is larger than maxBytes (then
    // `tooLarge` is set).
    virtual std::optional<std::string> read(const std::string& name, std::size_t maxBytes, bool* tooLarge = nullptr) = 0;
    // Replaces the file as a whole: the old file stays intact until the new
    // one is complete on disk. Returns an empty text, or what went wrong.
    virtual std::string writeAtomic(const std::string& name, const std::string& bytes) = 0;
    virtual bool remove(const std::string& name) = 0;
    // Gives a file a new name, replacing a file of that name. Returns an
    // empty text, or what went wrong (the file then keeps its old name).
    virtual std::string rename(const std::string& from, const std::string& to) = 0;
    // Makes a folder unless it is there already. Returns an empty text, or
    // what went wrong.
    virtual std::string makeFolder(const std::string& name) = 0;
    // Copies a regular file as a whole, the copy replacing a file of its
    // name as writeAtomic does. Returns an empty text, or what went wrong.
    virtual std::string copy(const std::string& from, const std::string& to) = 0;
    // The names of the regular files in a folder ("" for the game's own),
    // without the folder's name; none when the folder cannot be read.
    virtual std::vector<std::string> list(const std::string& folder) = 0;
    // Today's date by the clock that stamps the files, "2026-12-13", in the
    // player's own time zone.
    virtual std::string today() = 0;
    // The file's whole path, as the player would look for it.
    virtual std::string wholePath(const std::string& name) { return name; }
};

// Where the game keeps the files it replaced: the saves' backups, and a
// friend's file that another took the place of.
inline constexpr const char* kBackupFolder = "backups";

// Keeps a copy of the file in the backups, as "backups/<name>.<date>", then
// "<name>.<date>-2" and on for more on one day; a copy of the same bytes
// kept already is enough. Returns an empty text (also when there is no such
// file), or what went wrong.
std::string keepInBackups(Files& files, const std::string& name);

// The folder the files are taken in, as the player would look for it.
std::string folderPath(Files& files);

// The last part of a path: the file's own name.
std::string fileNameOf(const std::string& path);

// The real file system: names are taken in the folder `root`, or in the
// working directory when it is empty; a name that begins with "/" is a
// whole path, as a file chooser gives it.
class DiskFiles : public Files {
public:
    explicit DiskFiles(std::string root = {}) : root_(std::move(root)) {}
    bool exists(const std::string& name) override;
    FileInfo info(const std::string& name) override;
    std::optional<std::string> read(const std::string& name, std::size_t maxBytes, bool* tooLarge = nullptr) override;
    std::string writeAtomic(const std::string& name, const std::string& bytes) override;
    bool remove(const std::string& name) override;
    std::string rename(const std::string& from, const std::string& to) override;
    std::string makeFolder(const std::string& name) override;
    std::string copy(const std::string& from, const std::string& to) override;
    std::vector<std::string> list(const std::string& folder) override;
    std::string today() override;
    std::string wholePath(const std::string& name) override;

private:
    std::string path(const std::string& name) const {
        return root_.empty() || (!name.empty() && name[0] == '/') ? name : root_ + "/" + name;
    }
    std::string root_;
};

// Files held in memory; a write can be made to fail like a full disk, and a
// name can stand for something that is no regular file.
class MemoryFiles : public Files {
public:
    bool exists(const std::string& name) override { return files.count(name) != 0; }
    FileInfo info(const std::string& name) override;
    std::optional<std::string> read(const std::string& name, std::size_t maxBytes, bool* tooLarge = nullptr) override;
    std::string writeAtomic(const std::string& name, const std::string& bytes) override;
    bool remove(const std::string& name) override {
        if (beforeChange) beforeChange();
        return files.erase(name) != 0;
    }
    std::string rename(const std::string& from, const std::string& to) override;
    // A file can be written into a folder only once the folder is made.
    std::string makeFolder(const std::string& name) override;
    // A write like writeAtomic: the same faults make it fail.
    std::string copy(const std::string& from, const std::string& to) override;
    std::vector<std::string> list(const std::string& folder) override;
    std::string today() override { return date; }
    // The name under `folder`, as a disk in that folder would give it.
    std::string wholePath(const std::string& name) override {
        return folder.empty() || (!name.empty() && name[0] == '/') ? name : folder + "/" + name;
    }

    std::map<std::string, std::string> files;
    std::string date = "2026-01-01";  // what today() gives
    std::string folder;  // the whole path the files stand for; empty: none
    // When set: called before every change of the files (a write, a rename,
    // a removal, a new folder), so a test can see the disk as a program
    // ended at that moment would leave it.
    std::function<void()> beforeChange;
    std::set<std::string> folders;
    std::string failWrites;  // when not empty: every write fails with this reason
    std::map<std::string, std::string> failWritesOf;  // a file whose writes fail, and the reason
    // When set: asked before each write; a text that is not empty makes that
    // write fail with it (a disk that fills up at a chosen moment).
    std::function<std::string(const std::string& name)> writeFault;
    // Names that stand for a pipe or a folder; opening one counts in
    // `othersOpened` (on a disk it could wait for ever) and reads nothing.
    std::set<std::string> others;
    int othersOpened = 0;
};

}  // namespace mv
