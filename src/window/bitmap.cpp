/*
 * Paints clipped rectangles and outlines into a Pixels picture, and turns a picture into the bytes
 * of a 24-bit uncompressed bitmap file and back. Small little-endian helpers write and read the
 * header fields; encodeBmp writes the rows bottom first with each row padded, and decodeBmp checks
 * the header and the file's length before it reads any pixel from the data offset the header
 * names.
 */
#include "window/bitmap.h"

#include <algorithm>

namespace mv {

void Pixels::fill(int x, int y, int w, int h, uint32_t colour) {
    // Clipped to the picture: a rectangle partly off an edge paints only its inside part, and one
    // wholly outside, or with a width or height of zero or less, leaves x1 <= x0 or y1 <= y0, so
    // nothing is painted.
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, width), y1 = std::min(y + h, height);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx)
            rgb[static_cast<size_t>(yy) * static_cast<size_t>(width) + static_cast<size_t>(xx)] = colour;
}

void Pixels::frame(int x, int y, int w, int h, uint32_t colour) {
    // Four one-pixel lines: top, bottom, left and right; a 1 by 1 frame paints the same pixel four
    // times.
    if (w <= 0 || h <= 0) return;
    fill(x, y, w, 1, colour);
    fill(x, y + h - 1, w, 1, colour);
    fill(x, y, 1, h, colour);
    fill(x + w - 1, y, 1, h, colour);
}

namespace {

// Low byte first, as every field of the file is little-endian.
void put16(std::string& s, uint32_t v) {
    s.push_back(static_cast<char>(v & 0xff));
    s.push_back(static_cast<char>((v >> 8) & 0xff));
}
void put32(std::string& s, uint32_t v) {
    put16(s, v & 0xffff);
    put16(s, v >> 16);
}
uint32_t get32(const std::string& s, size_t at) {
    uint32_t v = 0;
    // Built from the highest byte down: bytes 01 02 03 04 at `at` give 0x04030201.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<size_t>(i)]);
    return v;
}
uint32_t get16(const std::string& s, size_t at) {
    return static_cast<unsigned char>(s[at]) | (static_cast<uint32_t>(static_cast<unsigned char>(s[at + 1])) << 8);
}

// The 14-byte file header plus the 40-byte info header, so encodeBmp's pixel data starts at byte
// 54.
constexpr uint32_t kHeader = 14 + 40;

// Three bytes a pixel, rounded up to a multiple of four: width 5 gives 15 bytes, padded to 16.
size_t rowBytes(int width) { return (static_cast<size_t>(width) * 3 + 3) / 4 * 4; }

}  // namespace

std::string encodeBmp(const Pixels& p) {
    const size_t row = rowBytes(p.width);
    const size_t data = row * static_cast<size_t>(p.height);
    std::string s;
    s.reserve(kHeader + data);
    s += "BM";
    put32(s, static_cast<uint32_t>(kHeader + data));
    put32(s, 0);
    put32(s, kHeader);
    put32(s, 40);
    put32(s, static_cast<uint32_t>(p.width));
    put32(s, static_cast<uint32_t>(p.height));  // positive: bottom row first
    put16(s, 1);
    put16(s, 24);
    put32(s, 0);  // no compression
    put32(s, static_cast<uint32_t>(data));
    put32(s, 2835);  // 72 dots per inch
    put32(s, 2835);
    put32(s, 0);
    put32(s, 0);
    for (int y = p.height - 1; y >= 0; --y) {
        for (int x = 0; x < p.width; ++x) {
            const uint32_t c = p.at(x, y);
            s.push_back(static_cast<char>(c & 0xff));
            s.push_back(static_cast<char>((c >> 8) & 0xff));
            s.push_back(static_cast<char>((c >> 16) & 0xff));
        }
        // The row's padding: 16 - 15 = 1 zero byte for width 5.
        s.append(row - static_cast<size_t>(p.width) * 3, '\0');
    }
    return s;
}

std::optional<Pixels> decodeBmp(const std::string& s) {
    if (s.size() < kHeader || s[0] != 'B' || s[1] != 'M') return std::nullopt;
    const uint32_t offset = get32(s, 10);
    const auto w = static_cast<int32_t>(get32(s, 18));
    const auto h = static_cast<int32_t>(get32(s, 22));
    // An info header longer than 40 bytes is accepted; one plane, 24 bits a pixel and no
    // compression are required.
    if (get32(s, 14) < 40 || get16(s, 26) != 1 || get16(s, 28) != 24 || get32(s, 30) != 0) return std::nullopt;
    // Also bounds the picture allocated below to at most 20000 by 20000 pixels.
    if (w <= 0 || h <= 0 || w > 20000 || h > 20000) return std::nullopt;
    const size_t row = rowBytes(w);
    // The offset is tested first, so the subtraction cannot wrap; the rest of the file must hold
    // every padded row.
    if (offset > s.size() || s.size() - offset < row * static_cast<size_t>(h)) return std::nullopt;
    Pixels p{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * static_cast<size_t>(h))};
    for (int y = 0; y < h; ++y) {
        // Picture row y is stored h-1-y rows after the offset, as the file keeps the bottom row
        // first.
        const size_t base = offset + row * static_cast<size_t>(h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const size_t at = base + static_cast<size_t>(x) * 3;
            // The file's bytes run blue, green, red; they are packed back as 0xRRGGBB.
            const uint32_t b = static_cast<unsigned char>(s[at]), g = static_cast<unsigned char>(s[at + 1]),
                           r = static_cast<unsigned char>(s[at + 2]);
            p.rgb[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = (r << 16) | (g << 8) | b;
        }
    }
    return p;
}

}  // namespace mv
