// Shared pieces of the asset generator: a small deterministic random
// generator, value noise, colours and per-pixel access to a QImage.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace ag {

constexpr int kBackW = 890;  // backgrounds are stretched to this size behind the window
constexpr int kBackH = 695;

// splitmix64: tiny, fast and the same on every platform.
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed) {}
    uint64_t next() {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }  // [0,1)
    double range(double a, double b) { return a + (b - a) * unit(); }
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(n)); }
    bool chance(double p) { return unit() < p; }

private:
    uint64_t s_;
};

inline uint32_t hash2(int x, int y, uint32_t seed) {
    uint32_t h = seed ^ (static_cast<uint32_t>(x) * 0x27D4EB2Du) ^ (static_cast<uint32_t>(y) * 0x165667B1u);
    h ^= h >> 15;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}
inline float hashUnit(int x, int y, uint32_t seed) { return static_cast<float>(hash2(x, y, seed) & 0xFFFFFF) / 16777215.0f; }

inline float smooth01(float t) { return t * t * (3.0f - 2.0f * t); }
inline float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float smoothstep(float a, float b, float v) { return smooth01(clamp01((v - a) / (b - a))); }
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Value noise in [0,1].
inline float noise(float x, float y, uint32_t seed) {
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float tx = smooth01(x - fx), ty = smooth01(y - fy);
    const float a = hashUnit(ix, iy, seed), b = hashUnit(ix + 1, iy, seed);
    const float c = hashUnit(ix, iy + 1, seed), d = hashUnit(ix + 1, iy + 1, seed);
    return lerp(lerp(a, b, tx), lerp(c, d, tx), ty);
}

// Fractal sum of value noise, normalised to [0,1].
inline float fbm(float x, float y, uint32_t seed, int octaves = 5, float gain = 0.5f) {
    float sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * noise(x, y, seed + static_cast<uint32_t>(o) * 1013u);
        norm += amp;
        amp *= gain;
        x = x * 2.03f + 17.1f;
        y = y * 2.03f + 5.3f;
    }
    return sum / norm;
}

// Ridged noise in [0,1]: sharp creases, like rock ridges and gullies.
inline float ridged(float x, float y, uint32_t seed, int octaves = 4) {
    float sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        const float n = 1.0f - std::fabs(2.0f * noise(x, y, seed + static_cast<uint32_t>(o) * 2741u) - 1.0f);
        sum += amp * n * n;
        norm += amp;
        amp *= 0.5f;
        x = x * 2.1f + 3.7f;
        y = y * 2.1f + 9.2f;
    }
    return sum / norm;
}

struct Rgb {
    float r = 0, g = 0, b = 0;
};
inline Rgb rgb(int hex) { return {((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f}; }
inline Rgb mix(Rgb a, Rgb b, float t) { return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t)}; }
inline Rgb operator*(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }
inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline QColor qc(Rgb c, float alpha = 1.0f) {
    return QColor::fromRgbF(clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(alpha));
}
inline QColor qc(int hex, int alpha = 255) { return QColor((hex >> 16) & 255, (hex >> 8) & 255, hex & 255, alpha); }
inline Rgb fromQRgb(QRgb p) { return {qRed(p) / 255.0f, qGreen(p) / 255.0f, qBlue(p) / 255.0f}; }
inline QRgb toQRgb(Rgb c) {
    auto ch = [](float v) { return static_cast<int>(std::lround(clamp01(v) * 255.0f)); };
    return qRgb(ch(c.r), ch(c.g), ch(c.b));
}

// A colour ramp: stops in increasing position.
struct Stop {
    float at;
    Rgb c;
};
template <size_t N>
Rgb ramp(const Stop (&s)[N], float t) {
    if (t <= s[0].at) return s[0].c;
    for (size_t i = 1; i < N; ++i)
        if (t <= s[i].at) return mix(s[i - 1].c, s[i].c, smooth01((t - s[i - 1].at) / (s[i].at - s[i - 1].at)));
    return s[N - 1].c;
}

// Pictures are painted in the game's pixels. A picture made at twice the
// size has two by two device pixels for each of them (its device pixel
// ratio is 2): a QPainter on it draws in game pixels by itself, and code
// that works pixel by pixel asks where each device pixel lies in game pixels.
inline float ratioOf(const QImage& img) { return static_cast<float>(img.devicePixelRatio()); }
inline int logicalWidth(const QImage& img) { return static_cast<int>(std::lround(img.width() / img.devicePixelRatio())); }
inline int logicalHeight(const QImage& img) { return static_cast<int>(std::lround(img.height() / img.devicePixelRatio())); }
// The centre of device pixel i, in game pixels (i itself at ratio 1).
inline float gameAt(int i, float ratio) { return (static_cast<float>(i) + 0.5f) / ratio - 0.5f; }
// The device pixel whose centre lies nearest to game coordinate v.
inline int deviceAt(float v, float ratio) { return static_cast<int>(std::lround((v + 0.5f) * ratio - 0.5f)); }

// The scale the pictures of this thread are painted at (1 or 2).
int paintScale();
void setPaintScale(int scale);

// Runs f(x, y, colour&) for every pixel of an RGB32 image, x and y in game
// pixels; f edits the colour.
template <typename F>
void eachPixel(QImage& img, F f) {
    const float s = ratioOf(img);
    for (int py = 0; py < img.height(); ++py) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(py));
        const float y = gameAt(py, s);
        for (int px = 0; px < img.width(); ++px) {
            Rgb c = fromQRgb(line[px]);
            f(gameAt(px, s), y, c);
            line[px] = toQRgb(c);
        }
    }
}

// Blurs an ARGB32-premultiplied image in place (three box passes ~ Gaussian).
void blur(QImage& img, int radius);

// Adds a soft glow of the painted shapes: the layer is blurred and added.
void addGlow(QImage& target, const QImage& layer, int radius, float strength);

// Final touches shared by every picture: vignette and a fine grain that
// hides banding in the gradients.
void finish(QImage& img, float vignette, uint32_t seed, float grain = 0.012f);

// A font for lettering, loaded from the first of the font files that exists,
// so the output does not depend on which installed font matches a family name.
// Falls back to the serif face the game installs.
QFont letteringFont(std::initializer_list<const char*> files, int pixelSize);

// Font files used for lettering (Debian paths).
inline constexpr const char* kTitleFace = "/usr/share/fonts/opentype/urw-base35/Z003-MediumItalic.otf";
inline constexpr const char* kBookFace = "/usr/share/fonts/opentype/urw-base35/P052-Bold.otf";
inline constexpr const char* kBookItalic = "/usr/share/fonts/opentype/urw-base35/P052-Italic.otf";
inline constexpr const char* kPlainSerif = "/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf";

}  // namespace ag
