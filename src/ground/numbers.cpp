#include "ground/numbers.h"

#include <charconv>
#include <string>

namespace mv {

std::optional<int32_t> parseWholeNumber(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    bool neg = false;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        neg = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t.empty()) return std::nullopt;
    int64_t v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
        if (v > (int64_t{1} << 31)) return std::nullopt;
    }
    if (neg) v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(v);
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

}  // namespace mv
