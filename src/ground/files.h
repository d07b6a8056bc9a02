// Files in the game's working directory, through a small interface so that
// tests can hold them in memory and make a disk fail on purpose.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace mv {

class Files {
public:
    virtual ~Files() = default;
    virtual bool exists(const std::string& name) = 0;
    // The whole file, or nothing when it cannot be read or is larger than
    // maxBytes (then `tooLarge` is set).
    virtual std::optional<std::string> read(const std::string& name, std::size_t maxBytes, bool* tooLarge = nullptr) = 0;
    // Replaces the file as a whole: the old file stays intact until the new
    // one is complete on disk. Returns an empty text, or what went wrong.
    virtual std::string writeAtomic(const std::string& name, const std::string& bytes) = 0;
    virtual bool remove(const std::string& name) = 0;
};

// The real file system, relative to the working directory.
class DiskFiles : public Files {
public:
    bool exists(const std::string& name) override;
    std::optional<std::string> read(const std::string& name, std::size_t maxBytes, bool* tooLarge = nullptr) override;
    std::string writeAtomic(const std::string& name, const std::string& bytes) override;
    bool remove(const std::string& name) override;
};

// Files held in memory; a write can be made to fail like a full disk.
class MemoryFiles : public Files {
public:
    bool exists(const std::string& name) override { return files.count(name) != 0; }
    std::optional<std::string> read(const std::string& name, std::size_t maxBytes, bool* tooLarge = nullptr) override;
    std::string writeAtomic(const std::string& name, const std::string& bytes) override;
    bool remove(const std::string& name) override { return files.erase(name) != 0; }

    std::map<std::string, std::string> files;
    std::string failWrites;  // when not empty: every write fails with this reason
};

}  // namespace mv
