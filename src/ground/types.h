// Small value types the game state is made of: texts that keep at most N
// bytes, arrays numbered from 1 whose index is checked, and 32-bit
// arithmetic that wraps like two's complement without undefined behaviour.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ground/utf8.h"

namespace mv {

// A UTF-8 text of at most N bytes. Storing a longer text keeps as many whole
// characters as fit in N bytes; bytes that are no UTF-8 are read as Windows
// Latin letters first.
template <std::size_t N>
class Text {
public:
    Text() = default;
    Text(std::string_view v) { assign(v); }
    Text(const char* v) : Text(std::string_view(v)) {}
    Text(const std::string& v) : Text(std::string_view(v)) {}
    Text& operator=(std::string_view v) { assign(v); return *this; }
    Text& operator=(const char* v) { return *this = std::string_view(v); }
    Text& operator=(const std::string& v) { return *this = std::string_view(v); }

    const std::string& str() const { return s_; }
    operator const std::string&() const { return s_; }
    operator std::string_view() const { return s_; }
    bool empty() const { return s_.empty(); }
    std::size_t size() const { return s_.size(); }
    static constexpr std::size_t bound = N;

    friend bool operator==(const Text& a, std::string_view b) { return a.s_ == b; }
    friend bool operator==(const Text& a, const char* b) { return a.s_ == b; }
    friend bool operator==(const Text& a, const std::string& b) { return a.s_ == b; }
    friend bool operator==(const Text& a, const Text& b) { return a.s_ == b.s_; }
    friend std::string operator+(const std::string& a, const Text& b) { return a + b.s_; }
    friend std::string operator+(const Text& a, const std::string& b) { return a.s_ + b; }
    friend std::string operator+(const char* a, const Text& b) { return a + b.s_; }
    friend std::string operator+(const Text& a, const char* b) { return a.s_ + b; }

private:
    void assign(std::string_view v) {
        if (utf8::valid(v)) {
            s_.assign(utf8::cutBytes(v, N));
        } else {
            const std::string r = utf8::repaired(v);
            s_.assign(utf8::cutBytes(r, N));
        }
    }
    std::string s_;
};

// Throws for an index outside 1..n of an Arr.
[[noreturn, gnu::cold, gnu::noinline]] inline void indexOutside(int i, int n) {
    throw std::out_of_range("index " + std::to_string(i) + " outside 1.." + std::to_string(n));
}

// A fixed array numbered 1..N. Any other index is a programming error and
// throws instead of reading past the end.
template <typename T, int N>
class Arr {
public:
    static_assert(N > 0);
    T& operator[](int i) { return a_[check(i)]; }
    const T& operator[](int i) const { return a_[check(i)]; }
    static constexpr int size() { return N; }
    void fill(const T& v) { a_.fill(v); }
    auto begin() { return a_.begin(); }
    auto end() { return a_.end(); }
    auto begin() const { return a_.begin(); }
    auto end() const { return a_.end(); }
    friend bool operator==(const Arr&, const Arr&) = default;

private:
    // Small enough to be written into every access; the throw lies apart.
    static std::size_t check(int i) {
        if (i < 1 || i > N) [[unlikely]] indexOutside(i, N);
        return static_cast<std::size_t>(i - 1);
    }
    std::array<T, N> a_{};
};

// A fixed list of N words the game draws names from, numbered 1..N as the
// draws count; it names every word, so that none is left out by mistake.
// Any other index is a programming error and throws, as for Arr.
template <int N>
class WordList {
public:
    static_assert(N > 0);
    template <class... W>
        requires(sizeof...(W) == N)
    constexpr WordList(W... words) : w_{words...} {}
    std::string operator[](int i) const {
        if (i < 1 || i > N) [[unlikely]] indexOutside(i, N);
        return w_[static_cast<std::size_t>(i - 1)];
    }
    static constexpr int size() { return N; }

private:
    std::array<const char*, N> w_;
};

// 32-bit two's-complement arithmetic. Conversions from unsigned to signed
// are defined as modulo 2^32 since C++20, so these never overflow.
namespace w32 {
inline int32_t wrap(uint64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }
inline int32_t wrap64(int64_t v) { return wrap(static_cast<uint64_t>(v)); }
inline int32_t add(int32_t a, int32_t b) { return wrap(uint64_t(uint32_t(a)) + uint32_t(b)); }
inline int32_t sub(int32_t a, int32_t b) { return wrap(uint64_t(uint32_t(a)) - uint32_t(b)); }
inline int32_t mul(int32_t a, int32_t b) { return wrap(uint64_t(uint32_t(a)) * uint32_t(b)); }
// Integer division truncating toward zero; INT32_MIN / -1 wraps to INT32_MIN.
inline int32_t div(int32_t a, int32_t b) {
    if (b == -1) return wrap(0 - uint64_t(uint32_t(a)));
    return b == 0 ? 0 : a / b;
}
inline int32_t clamp(int64_t v) {
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
}
// Integers wider than 64 bits, for terms whose 64-bit products could overflow.
__extension__ typedef __int128 i128;
inline int32_t clamp128(i128 v) {
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
}
// a + b, the true sum stopping at the ends of 32 bits instead of wrapping.
inline int32_t addCapped(int32_t a, int64_t b) { return clamp128(i128{a} + b); }
}  // namespace w32

}  // namespace mv
