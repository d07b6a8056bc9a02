/*
 * Stores the game's files in two ways behind one interface. DiskFiles uses POSIX calls on names
 * resolved through path(), and MemoryFiles keeps files, folders and non-regular entries in
 * containers, with hooks that can make a change fail. Each write goes through writeAtomic. The
 * disk version writes a ".saving" file, syncs it, renames it over the target and then syncs the
 * folder, so an interrupted save leaves either the old or the new contents. copy reads the whole
 * file and writes it atomically, and keepInBackups builds dated copies from read, info and
 * writeAtomic.
 */
#include "ground/files.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mv {

// Only a regular file counts, so a folder or pipe under the name answers false.
bool DiskFiles::exists(const std::string& file) {
    const std::string name = path(file);
    struct stat st {};
    return ::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

FileInfo DiskFiles::info(const std::string& file) {
    const std::string name = path(file);
    struct stat st {};
    if (::stat(name.c_str(), &st) != 0) return {};
    // Something that exists but is no regular file reports size 0, and a failed stat gives a
    // default FileInfo.
    if (!S_ISREG(st.st_mode)) return {FileInfo::Kind::Other, 0};
    return {FileInfo::Kind::Regular, static_cast<std::uint64_t>(st.st_size)};
}

std::optional<std::string> DiskFiles::read(const std::string& file, std::size_t maxBytes, bool* tooLarge) {
    const std::string name = path(file);
    if (tooLarge) *tooLarge = false;
    // Opened without waiting: a pipe put under the name would otherwise hold
    // the open until someone writes into it. What is no regular file is
    // refused below before a byte is read.
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // The size is checked before any byte is read, so with maxBytes 1 << 24 a 20 MB file is
    // refused at once with *tooLarge set.
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        ::close(fd);
        if (tooLarge) *tooLarge = true;
        return std::nullopt;
    }
    std::string data;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        // A read cut short by a signal is retried rather than treated as failure.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        // This second check catches a file that grows between fstat and the end of reading.
        if (data.size() + static_cast<size_t>(n) > maxBytes) {  // grew while read
            ::close(fd);
            if (tooLarge) *tooLarge = true;
            return std::nullopt;
        }
        data.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return data;
}

// Returns an empty string on success, otherwise the system's error text; the target is untouched
// unless the rename succeeds.
std::string DiskFiles::writeAtomic(const std::string& file, const std::string& bytes) {
    const std::string name = path(file);
    const std::string tmp = name + ".saving";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    // Every failure after the open closes the descriptor and removes the temporary, so no
    // half-written ".saving" file stays behind.
    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return std::string(std::strerror(err));
    };
    size_t done = 0;
    // write may take fewer bytes than asked, so the loop resumes from `done` until all are
    // written.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(errno);
        done += static_cast<size_t>(n);
    }
    // The contents reach the disk before the rename makes the name point at them.
    if (::fsync(fd) != 0) return fail(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return std::strerror(err);
    }
    if (::rename(tmp.c_str(), name.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return std::strerror(err);
    }
    // Make the rename itself lasting.
    const auto slash = name.find_last_of('/');
    // "saves/hero.sav" gives "saves/" and "hero.sav" gives ".". A failure to sync the folder is
    // ignored because the file is already in place.
    const std::string dir = slash == std::string::npos ? "." : name.substr(0, slash + 1);
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return {};
}

std::string DiskFiles::wholePath(const std::string& name) {
    const std::string p = path(name);
    // An absolute path is returned as is; a relative one gets the working folder in front, or
    // stays relative if getcwd fails.
    if (!p.empty() && p[0] == '/') return p;
    char buf[4096];
    if (!::getcwd(buf, sizeof buf)) return p;
    return std::string(buf) + "/" + p;
}

bool DiskFiles::remove(const std::string& file) { return ::unlink(path(file).c_str()) == 0; }

std::string DiskFiles::rename(const std::string& from, const std::string& to) {
    if (::rename(path(from).c_str(), path(to).c_str()) != 0) return std::strerror(errno);
    return {};
}

std::string DiskFiles::makeFolder(const std::string& name) {
    const std::string where = path(name);
    if (::mkdir(where.c_str(), 0755) == 0) return {};
    const int err = errno;
    struct stat st {};
    // A folder that already exists counts as success, but a file of that name returns the EEXIST
    // text.
    if (err == EEXIST && ::stat(where.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return {};
    return std::strerror(err);
}

std::string DiskFiles::copy(const std::string& from, const std::string& to) {
    bool tooLarge = false;
    // The whole source is held in memory, up to 1 GiB.
    auto bytes = DiskFiles::read(from, std::size_t{1} << 30, &tooLarge);
    if (!bytes) return tooLarge ? "the file is too large" : "the file cannot be read";
    return DiskFiles::writeAtomic(to, *bytes);
}

std::vector<std::string> DiskFiles::list(const std::string& folder) {
    std::vector<std::string> names;
    // With no folder given the listing is of root_, or of the working folder when root_ is empty.
    const std::string where = !folder.empty() ? path(folder) : root_.empty() ? std::string(".") : root_;
    DIR* d = ::opendir(where.c_str());
    if (!d) return names;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        // Each entry is checked by its folder-relative name, so only regular files are listed.
        if (name != "." && name != ".." && exists(folder.empty() ? name : folder + "/" + name)) names.push_back(name);
    }
    ::closedir(d);
    return names;
}

std::string DiskFiles::today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!::localtime_r(&now, &local)) return {};
    char text[16];
    if (std::strftime(text, sizeof text, "%Y-%m-%d", &local) == 0) return {};
    return text;
}

namespace {
// The folder a name lies in, "" for the game's own folder.
std::string folderOf(const std::string& name) {
    const auto slash = name.find_last_of('/');
    return slash == std::string::npos ? std::string{} : name.substr(0, slash);
}
}  // namespace

std::string MemoryFiles::rename(const std::string& from, const std::string& to) {
    // beforeChange runs even when the rename then fails. A file already at `to` is replaced.
    if (beforeChange) beforeChange();
    auto it = files.find(from);
    if (it == files.end()) return "No such file or directory";
    const std::string folder = folderOf(to);
    if (!folder.empty() && !folders.count(folder)) return "No such file or directory";
    if (others.count(to)) return "Is a directory";
    std::string bytes = std::move(it->second);
    files.erase(it);
    files[to] = std::move(bytes);
    return {};
}

std::string MemoryFiles::copy(const std::string& from, const std::string& to) {
    auto it = files.find(from);
    if (it == files.end()) return "No such file or directory";
    const std::string bytes = it->second;
    return MemoryFiles::writeAtomic(to, bytes);
}

std::vector<std::string> MemoryFiles::list(const std::string& folder) {
    std::vector<std::string> names;
    // With folder "saves", "saves/a.sav" is listed as "a.sav", while "saves/old/b" is skipped
    // because a slash follows the prefix.
    const std::string prefix = folder.empty() ? std::string{} : folder + "/";
    for (const auto& [name, bytes] : files)
        if (name.rfind(prefix, 0) == 0 && name.find('/', prefix.size()) == std::string::npos && !others.count(name))
            names.push_back(name.substr(prefix.size()));
    return names;
}

std::string MemoryFiles::makeFolder(const std::string& name) {
    if (beforeChange) beforeChange();
    // A name taken by a file or other entry is refused; inserting an existing folder again changes
    // nothing.
    if (files.count(name) || others.count(name)) return "File exists";
    folders.insert(name);
    return {};
}

FileInfo MemoryFiles::info(const std::string& name) {
    if (others.count(name)) return {FileInfo::Kind::Other, 0};
    auto it = files.find(name);
    if (it == files.end()) return {};
    return {FileInfo::Kind::Regular, it->second.size()};
}

std::optional<std::string> MemoryFiles::read(const std::string& name, std::size_t maxBytes, bool* tooLarge) {
    if (tooLarge) *tooLarge = false;
    if (others.count(name)) {
        // Each attempt to read a non-regular entry is counted in othersOpened.
        ++othersOpened;
        return std::nullopt;
    }
    auto it = files.find(name);
    if (it == files.end()) return std::nullopt;
    if (it->second.size() > maxBytes) {
        if (tooLarge) *tooLarge = true;
        return std::nullopt;
    }
    return it->second;
}

std::string MemoryFiles::writeAtomic(const std::string& name, const std::string& bytes) {
    if (beforeChange) beforeChange();
    // The faults are checked in order: failWrites for every name, then the per-name failure, then
    // the writeFault callback, all after beforeChange.
    if (!failWrites.empty()) return failWrites;
    if (auto it = failWritesOf.find(name); it != failWritesOf.end()) return it->second;
    if (writeFault)
        if (std::string why = writeFault(name); !why.empty()) return why;
    const std::string folder = folderOf(name);
    if (!folder.empty() && !folders.count(folder)) return "No such file or directory";
    if (others.count(name)) return "Is a directory";
    files[name] = bytes;
    return {};
}

std::string keepInBackups(Files& files, const std::string& name) {
    constexpr std::size_t kLargest = 1u << 24;  // larger than any file the game keeps
    const auto bytes = files.read(name, kLargest);
    // A missing file gives an empty string, so there is nothing to keep and nothing fails.
    if (!bytes) return files.exists(name) ? "the file cannot be read" : std::string{};
    if (std::string why = files.makeFolder(kBackupFolder); !why.empty()) return why;
    // The first copy of "hero.sav" is "<backup folder>/hero.sav.<today>", and later ones get "-2",
    // "-3" and so on up to "-99".
    const std::string first = std::string(kBackupFolder) + "/" + fileNameOf(name) + "." + files.today();
    for (int n = 1; n <= 99; ++n) {
        const std::string copy = n == 1 ? first : first + "-" + std::to_string(n);
        const FileInfo there = files.info(copy);
        if (there.kind == FileInfo::Kind::Missing) return files.writeAtomic(copy, *bytes);
        // A copy with the same bytes means today's backup already exists, so nothing is written. A
        // differing copy or a non-regular entry moves on to the next number.
        if (there.kind == FileInfo::Kind::Regular && files.read(copy, kLargest) == bytes) return {};
    }
    return "the backups hold a hundred copies of " + fileNameOf(name) + " from today";
}

std::string folderPath(Files& files) {
    std::string whole = files.wholePath("");
    while (whole.size() > 1 && whole.back() == '/') whole.pop_back();
    return whole;
}

std::string fileNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // "saves/hero.sav" gives "hero.sav", and a name without a slash is returned whole.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace mv
