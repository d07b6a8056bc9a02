// The record file shared by the save file and the packages.
#include "ground/records.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

namespace mv {

namespace {

// Four bytes, least significant first: on a machine that keeps its numbers
// so, one store or load of the whole.
void put32(char* p, uint32_t v) {
    // The branch is chosen at compile time. On a big-endian machine the bytes are laid out one by
    // one, so a file reads the same on every machine.
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &v, 4);
    } else {
        for (int k = 0; k < 4; ++k) p[k] = static_cast<char>((v >> (8 * k)) & 0xFF);
    }
}

int32_t get32(const char* p) {
    if constexpr (std::endian::native == std::endian::little) {
        uint32_t v;
        std::memcpy(&v, p, 4);
        return static_cast<int32_t>(v);
    } else {
        const auto* u = reinterpret_cast<const unsigned char*>(p);
        // Each byte is read as unsigned before shifting, so a byte of 0x80 or more carries no sign
        // into the higher bits.
        return static_cast<int32_t>(uint32_t(u[0]) | uint32_t(u[1]) << 8 | uint32_t(u[2]) << 16 | uint32_t(u[3]) << 24);
    }
}

}  // namespace

// The buffer starts zero-filled at the expected size, and at least 64 bytes, so the four-byte
// count needs no growth.
RecordWriter::RecordWriter(int32_t count, std::size_t expected) : out_(std::max<std::size_t>(expected, 64), '\0') {
    put32(room(4), static_cast<uint32_t>(count));
}

// Doubling keeps the cost of many small records low. Taking used_ + size when it is larger makes
// one big record fit at once.
void RecordWriter::grow(std::size_t size) { out_.resize(std::max(2 * out_.size(), used_ + size)); }

// A record's number and length, then its text.
void RecordWriter::next(std::string_view text) {
    char* p = room(8 + text.size());
    put32(p, static_cast<uint32_t>(++n_));
    put32(p + 4, static_cast<uint32_t>(text.size()));
    if (!text.empty()) std::memcpy(p + 8, text.data(), text.size());
}

void RecordWriter::next(int32_t v) {
    constexpr std::size_t kMost = 11;  // "-2147483648"
    // Room for the longest decimal is taken first, and the unused tail is given back through
    // used_. For 42 the text takes 2 of the 11 bytes, and used_ falls by 9.
    char* p = room(8 + kMost);
    const auto end = std::to_chars(p + 8, p + 8 + kMost, v).ptr;
    const auto length = static_cast<std::size_t>(end - (p + 8));
    used_ -= kMost - length;
    put32(p, static_cast<uint32_t>(++n_));
    put32(p + 4, static_cast<uint32_t>(length));
}

void RecordWriter::blank() {
    // n_ still advances, so the record after a blank is numbered by its place, though the blank
    // itself carries number 0.
    ++n_;
    char* p = room(8);
    put32(p, 0);
    put32(p + 4, 0);
}

std::string RecordWriter::finish() && {
    // Cutting the buffer to the bytes written drops the spare room left by grow. Because of the &&
    // qualifier, finishing uses the writer up.
    out_.resize(used_);
    return std::move(out_);
}

std::string splitRecords(std::string_view bytes, std::span<std::string_view> records, bool walkAll) {
    const auto wanted = static_cast<int64_t>(records.size());
    if (bytes.size() < 4) return "the file is too short";
    const int32_t count = get32(bytes.data());
    if (count < wanted)
        return "it holds " + std::to_string(count) + " records instead of " + std::to_string(wanted);
    // Every record claims at least its eight bytes of number and length, so
    // the walk ends within the file whatever the count says.
    const int64_t last = walkAll ? count : wanted;
    std::size_t pos = 4;
    for (int64_t i = 1; i <= last; ++i) {
        if (bytes.size() - pos < 8) return "record " + std::to_string(i) + " runs past the end of the file";
        const int32_t length = get32(bytes.data() + pos + 4);
        pos += 8;
        if (length < 0) return "record " + std::to_string(i) + " has a negative length";
        // Comparing with the bytes left, rather than adding to pos, keeps a huge claimed length
        // from overflowing the sum.
        if (static_cast<uint64_t>(length) > bytes.size() - pos)
            return "record " + std::to_string(i) + " runs past the end of the file";
        // Records past the span are not stored. With walkAll they are still walked, to check their
        // bounds.
        if (i <= wanted) records[static_cast<std::size_t>(i - 1)] = bytes.substr(pos, static_cast<std::size_t>(length));
        pos += static_cast<std::size_t>(length);
    }
    return {};
}

std::string recordsBut(std::string_view file, int count, std::span<const RecordRange> skipped) {
    // Walks the records' lengths from the first: each record kept joins the
    // run before it, and each run is copied at once.
    std::string out;
    out.reserve(file.size());
    std::size_t pos = 4, run = 4;
    auto range = skipped.begin();
    for (int k = 1; k <= count; ++k) {
        // A record that does not fit within the file makes the whole file come back unchanged.
        if (file.size() < pos || file.size() - pos < 8) return std::string(file);
        const auto length = static_cast<uint32_t>(get32(file.data() + pos + 4));
        if (length > file.size() - pos - 8) return std::string(file);
        while (range != skipped.end() && range->last < k) ++range;
        const bool skip = range != skipped.end() && range->first <= k;
        // A skipped record flushes the kept run up to its start, and the next run begins after it.
        // With ranges {2,3}, record 1 is copied, then records 4 onward. run starts at 4, so the
        // count itself is never copied.
        if (skip && run < pos) out.append(file.substr(run, pos - run));
        pos += 8 + length;
        if (skip) run = pos;
    }
    if (run < pos) out.append(file.substr(run, pos - run));
    return out;
}

std::optional<int32_t> recordCount(std::string_view bytes) {
    if (bytes.size() < 4) return std::nullopt;
    return get32(bytes.data());
}

std::string recordNumberText(double v) {
    if (v == 0) return "0";  // and never "-0"
    char buf[64];
    // Without a precision, to_chars writes the shortest text that reads back as exactly v.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general);
    if (ec != std::errc{}) return "0";  // cannot happen: the longest form fits
    return std::string(buf, end);
}

bool parseRecordNumber(std::string_view t, double& out) {
    double v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
    // Trailing text fails, as does a value out of range or a parsed infinity or NaN. On failure,
    // out keeps its old value.
    if (ec != std::errc{} || end != t.data() + t.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool parseRecordInteger(std::string_view t, int32_t& out) {
    const bool negative = !t.empty() && t.front() == '-';
    if (negative) t.remove_prefix(1);
    if (t.empty()) return false;
    int64_t v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        // This has the same bound as parseWholeNumber, but it takes no blanks and no "+".
        if (v > int64_t{1} << 31) return false;
    }
    if (negative) v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int32_t>(v);
    return true;
}

}  // namespace mv
