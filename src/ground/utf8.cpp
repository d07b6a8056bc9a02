/*
 * Checks, repairs and cuts UTF-8 text. valid and repaired walk a text sequence by sequence through
 * sequenceLength, and repaired re-encodes each rejected byte as a cp1252 or Latin-1 character.
 * cutBytes, cutChars and chars only look at continuation bytes, so they expect well-formed input.
 */
#include "ground/utf8.h"

namespace mv::utf8 {

namespace {

// A continuation byte has the form 10xxxxxx.
bool cont(unsigned char c) { return (c & 0xC0) == 0x80; }

// What the bytes 0x80 .. 0x9F stand for in Windows Latin; the five it leaves
// undefined are read as the Latin-1 control of the same number.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Three bytes suffice: repaired only passes code points below 0x10000.
void append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::size_t sequenceLength(std::string_view s) {
    if (s.empty()) return 0;
    const auto* u = reinterpret_cast<const unsigned char*>(s.data());
    const unsigned char c = u[0];
    if (c < 0x80) return 1;
    std::size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
    // Leads 0xC0, 0xC1 and above 0xF4 reach the last else; the bounds for E0, F0, ED and F4 reject
    // overlong forms, surrogates and code points past U+10FFFF.
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c == 0xE0) { n = 3; lo = 0xA0; }
    else if (c >= 0xE1 && c <= 0xEC) n = 3;
    else if (c == 0xED) { n = 3; hi = 0x9F; }
    else if (c >= 0xEE && c <= 0xEF) n = 3;
    else if (c == 0xF0) { n = 4; lo = 0x90; }
    else if (c >= 0xF1 && c <= 0xF3) n = 4;
    else if (c == 0xF4) { n = 4; hi = 0x8F; }
    else return 0;
    // The size test comes first, so a truncated sequence such as a lone 0xE2 returns 0 without
    // reading past the end.
    if (s.size() < n || u[1] < lo || u[1] > hi) return 0;
    for (std::size_t i = 2; i < n; ++i)
        if (!cont(u[i])) return 0;
    return n;
}

bool valid(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t n = sequenceLength(s.substr(i));
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string repaired(std::string_view s) {
    if (valid(s)) return std::string(s);
    std::string out;
    out.reserve(s.size() + s.size() / 2);
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t n = sequenceLength(s.substr(i));
        if (n > 0) {
            out.append(s.substr(i, n));
            i += n;
            continue;
        }
        const auto c = static_cast<unsigned char>(s[i++]);
        // A lone byte from 0xA0 up, such as 0xE9, becomes U+00E9 in two bytes; the bytes
        // 0x80..0x9F go through the table.
        append(out, c >= 0x80 && c <= 0x9F ? char32_t{kCp1252High[c - 0x80]} : char32_t{c});
    }
    return out;
}

std::string_view cutBytes(std::string_view s, std::size_t maxBytes) {
    if (s.size() <= maxBytes) return s;
    // Backs off while the byte just past the cut continues a character; cutting the three bytes of
    // "aé" at 2 keeps only "a".
    std::size_t end = maxBytes;
    while (end > 0 && cont(static_cast<unsigned char>(s[end]))) --end;
    return s.substr(0, end);
}

std::string_view cutChars(std::string_view s, std::size_t maxChars) {
    std::size_t i = 0;
    // Each pass takes one lead byte with its continuations.
    for (std::size_t n = 0; i < s.size() && n < maxChars; ++n) {
        ++i;
        while (i < s.size() && cont(static_cast<unsigned char>(s[i]))) ++i;
    }
    return s.substr(0, i);
}

std::size_t chars(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if (!cont(static_cast<unsigned char>(c))) ++n;
    return n;
}

}  // namespace mv::utf8
