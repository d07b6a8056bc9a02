// A picture of the window's client area, and its Windows bitmap file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mv {

// Pixels row by row from the top, each 0xRRGGBB.
struct Pixels {
    int width = 0, height = 0;
    std::vector<uint32_t> rgb;

    uint32_t at(int x, int y) const { return rgb[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
    void fill(int x, int y, int w, int h, uint32_t colour);  // clipped to the picture
    void frame(int x, int y, int w, int h, uint32_t colour);
};

// The picture as an uncompressed 24-bit Windows bitmap file (rows stored
// from the bottom, each padded to four bytes).
std::string encodeBmp(const Pixels& p);
// Reads a 24-bit uncompressed bitmap as encodeBmp writes it; nothing for
// anything else.
std::optional<Pixels> decodeBmp(const std::string& bytes);

}  // namespace mv
