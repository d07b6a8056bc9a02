// The record file shared by the save file and the packages.
#include "ground/records.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

namespace mv {

namespace {

void put32(std::string& out, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    const char b[4] = {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
                       static_cast<char>((u >> 16) & 0xFF), static_cast<char>((u >> 24) & 0xFF)};
    out.append(b, 4);
}

int32_t get32(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return static_cast<int32_t>(uint32_t(u[0]) | uint32_t(u[1]) << 8 | uint32_t(u[2]) << 16 | uint32_t(u[3]) << 24);
}

// A record's number and length, least significant byte first, then its
// text: a short record (most are) goes into the file in one step.
void record(std::string& out, int32_t id, std::string_view text) {
    char head[8 + 32];
    const auto length = static_cast<uint32_t>(text.size());
    for (int k = 0; k < 4; ++k) {
        head[k] = static_cast<char>((static_cast<uint32_t>(id) >> (8 * k)) & 0xFF);
        head[4 + k] = static_cast<char>((length >> (8 * k)) & 0xFF);
    }
    if (text.size() <= sizeof head - 8) {
        if (!text.empty()) std::memcpy(head + 8, text.data(), text.size());
        out.append(head, 8 + text.size());
    } else {
        out.append(head, 8);
        out.append(text);
    }
}

}  // namespace

RecordWriter::RecordWriter(int32_t count) { put32(out, count); }

void RecordWriter::next(std::string_view text) { record(out, ++n, text); }

void RecordWriter::next(int32_t v) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    record(out, ++n, std::string_view(digits, static_cast<size_t>(end - digits)));
}

void RecordWriter::blank() {
    ++n;
    record(out, 0, "");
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
        if (static_cast<uint64_t>(length) > bytes.size() - pos)
            return "record " + std::to_string(i) + " runs past the end of the file";
        if (i <= wanted) records[static_cast<std::size_t>(i - 1)] = bytes.substr(pos, static_cast<std::size_t>(length));
        pos += static_cast<std::size_t>(length);
    }
    return {};
}

std::optional<int32_t> recordCount(std::string_view bytes) {
    if (bytes.size() < 4) return std::nullopt;
    return get32(bytes.data());
}

std::string recordNumberText(double v) {
    if (v == 0) return "0";  // and never "-0"
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general);
    if (ec != std::errc{}) return "0";  // cannot happen: the longest form fits
    return std::string(buf, end);
}

bool parseRecordNumber(std::string_view t, double& out) {
    double v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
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
        if (v > int64_t{1} << 31) return false;
    }
    if (negative) v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int32_t>(v);
    return true;
}

}  // namespace mv
