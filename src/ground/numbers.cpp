/*
 * Turns typed text into 32-bit whole numbers and writes numbers back as the game shows them.
 * written trims blanks and tabs, takes one sign and accepts digits only. parseWholeNumber and
 * wholeNumberBeyond32Bits both read through it, and readWholeNumber reads an edit box through the
 * same parser. Fractions and countdowns are written with std::to_chars, which pays no heed to the
 * system's locale.
 */
#include "ground/numbers.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace mv {

namespace {

// A whole number as typed: blanks around it, an optional sign, digits.
struct Written {
    bool negative = false;
    std::string_view digits;  // empty when the text is no whole number
};

Written written(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    Written w;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        w.negative = t.front() == '-';
        t.remove_prefix(1);
    }
    // A sign with nothing after it, or any character other than a digit, leaves digits empty,
    // which marks the text as no number.
    if (t.empty() || t.find_first_not_of("0123456789") != std::string_view::npos) return {};
    w.digits = t;
    return w;
}

}  // namespace

std::optional<int32_t> parseWholeNumber(std::string_view text) {
    const Written w = written(text);
    if (w.digits.empty()) return std::nullopt;
    int64_t v = 0;
    for (char c : w.digits) {
        v = v * 10 + (c - '0');
        // Stopping once the value passes 2^31 keeps the 64-bit sum from overflowing on very long
        // input. 2^31 itself still passes, so that "-2147483648" reads.
        if (v > (int64_t{1} << 31)) return std::nullopt;
    }
    if (w.negative) v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(v);
}

int wholeNumberBeyond32Bits(std::string_view text) {
    if (parseWholeNumber(text)) return 0;
    const Written w = written(text);
    if (w.digits.empty()) return 0;
    return w.negative ? -1 : 1;
}

std::optional<int32_t> readWholeNumber(Game& g, const char* edit) {
    const std::string& text = g.ui.text(edit);
    auto v = parseWholeNumber(text);
    if (!v) g.ui.message("\"" + text + "\" is not a whole number.");
    return v;
}

std::string shortestDecimal(double v) {
    if (v == 0) return "0";  // and never "-0"
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    return std::string(buf, r.ptr);
}

std::string countdownText(int64_t minutes, int64_t seconds) { return std::string(CountdownCaption({}, minutes, seconds)); }

CountdownCaption::CountdownCaption(std::string_view prefix, int64_t minutes, int64_t seconds) {
    // Two numbers of at most 20 characters each and the colon take 41 of
    // the room at most; a prefix has 51.
    prefix = prefix.substr(0, sizeof text_ - 45);
    char* out = std::copy(prefix.begin(), prefix.end(), text_);
    char* const end = text_ + sizeof text_;
    out = std::to_chars(out, end, minutes).ptr;
    *out++ = ':';
    // Seconds below ten get a leading zero: 7 minutes and 9 seconds give "7:09".
    if (seconds >= 0 && seconds < 10) *out++ = '0';
    out = std::to_chars(out, end, seconds).ptr;
    size_ = static_cast<size_t>(out - text_);
}

}  // namespace mv
