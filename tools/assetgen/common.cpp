/*
 * Image finishing and font helpers for the painters, working in game pixels scaled by each image's
 * device pixel ratio. blur runs three row-then-column box passes of boxPass on premultiplied ARGB,
 * and addGlow blurs a copy of a layer that way and screen-blends it onto the target. letteringFont
 * registers each font file with the font database at most once and remembers the result.
 */
#include "common.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>

namespace ag {

namespace {

// One pass of a box blur along rows (or columns, with the image transposed
// through stride arithmetic) on premultiplied ARGB.
void boxPass(uint32_t* data, int count, int len, int stepItem, int stepLine, int r, std::vector<uint32_t>& tmp) {
    // tmp holds the finished line until it is written back, so the running sum never reads pixels
    // that are already blurred.
    tmp.resize(static_cast<size_t>(len));
    const int win = 2 * r + 1;
    for (int line = 0; line < count; ++line) {
        uint32_t* base = data + static_cast<ptrdiff_t>(line) * stepLine;
        int sum[4] = {0, 0, 0, 0};
        // Reads past either end repeat the edge pixel.
        auto at = [&](int i) { return base[static_cast<ptrdiff_t>(std::clamp(i, 0, len - 1)) * stepItem]; };
        for (int i = -r; i <= r; ++i) {
            const uint32_t p = at(i);
            for (int c = 0; c < 4; ++c) sum[c] += static_cast<int>((p >> (8 * c)) & 255);
        }
        for (int i = 0; i < len; ++i) {
            uint32_t v = 0;
            for (int c = 0; c < 4; ++c) v |= static_cast<uint32_t>(sum[c] / win) << (8 * c);
            tmp[static_cast<size_t>(i)] = v;
            // Slide the window one step: add the item entering at i + r + 1 and drop the one
            // leaving at i - r.
            const uint32_t add = at(i + r + 1), sub = at(i - r);
            for (int c = 0; c < 4; ++c)
                sum[c] += static_cast<int>((add >> (8 * c)) & 255) - static_cast<int>((sub >> (8 * c)) & 255);
        }
        for (int i = 0; i < len; ++i) base[static_cast<ptrdiff_t>(i) * stepItem] = tmp[static_cast<size_t>(i)];
    }
}

}  // namespace

void blur(QImage& img, int radius) {
    // Given in game pixels: at ratio 2 a radius of 6 becomes 12, and a result of 0 or less returns
    // at once.
    radius = static_cast<int>(std::lround(radius * img.devicePixelRatio()));  // given in game pixels
    if (radius <= 0) return;
    if (img.format() != QImage::Format_ARGB32_Premultiplied) img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = img.width(), h = img.height();
    const int stride = static_cast<int>(img.bytesPerLine() / 4);
    auto* d = reinterpret_cast<uint32_t*>(img.bits());
    std::vector<uint32_t> tmp;
    // Three windows of 2r + 1 approximate a Gaussian about as wide as the radius: radius 12 gives
    // r = 6. Radii 1 to 3 all give r = 1.
    const int r = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(d, h, w, 1, stride, r, tmp);
        boxPass(d, w, h, stride, 1, r, tmp);
    }
}

void addGlow(QImage& target, const QImage& layer, int radius, float strength) {
    QImage g = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    blur(g, radius);
    for (int y = 0; y < target.height() && y < g.height(); ++y) {
        auto* t = reinterpret_cast<QRgb*>(target.scanLine(y));
        const auto* s = reinterpret_cast<const QRgb*>(g.constScanLine(y));
        for (int x = 0; x < target.width() && x < g.width(); ++x) {
            const Rgb a = fromQRgb(t[x]), b = fromQRgb(s[x]);
            // Screen blend: bright light never clips hard.
            auto scr = [&](float u, float v) { v = clamp01(v * strength); return 1 - (1 - u) * (1 - v); };
            // The glow channel is scaled by strength and clamped first; with target 0.5 and glow
            // 0.5 at strength 1 this gives 1 - 0.5 * 0.5 = 0.75, and the written pixel is opaque.
            t[x] = toQRgb({scr(a.r, b.r), scr(a.g, b.g), scr(a.b, b.b)});
        }
    }
}

namespace {
thread_local int gPaintScale = 1;
}

int paintScale() { return gPaintScale; }
void setPaintScale(int scale) { gPaintScale = scale; }

void finish(QImage& img, float vignette, uint32_t seed, float grain) {
    const float cx = logicalWidth(img) * 0.5f, cy = logicalHeight(img) * 0.5f;
    // Half the diagonal, so d is 0 at the centre and 1 at each corner.
    const float norm = std::sqrt(cx * cx + cy * cy);
    const float s = ratioOf(img);
    // The grain is as fine as the device pixels.
    for (int py = 0; py < img.height(); ++py) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(py));
        const float y = gameAt(py, s);
        for (int px = 0; px < img.width(); ++px) {
            Rgb c = fromQRgb(line[px]);
            const float d = std::hypot(gameAt(px, s) - cx, y - cy) / norm;
            const float k = 1.0f - vignette * smoothstep(0.45f, 1.05f, d);
            // Hashed on device coordinates, so the grain repeats exactly for a seed; n lies within
            // half of grain either way.
            const float n = (hashUnit(px, py, seed) - 0.5f) * grain;
            c = {c.r * k + n, c.g * k + n, c.b * k + n};
            line[px] = toQRgb(c);
        }
    }
}

QFont letteringFont(std::initializer_list<const char*> files, int pixelSize) {
    // Failures are stored as an empty family, so a missing file is not tried again.
    static QHash<QString, QString> loaded;  // file -> family
    auto familyOf = [](const QString& file) -> QString {
        if (loaded.contains(file)) return loaded.value(file);
        QString family;
        if (QFile::exists(file)) {
            const int id = QFontDatabase::addApplicationFont(file);
            if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty())
                family = QFontDatabase::applicationFontFamilies(id).first();
        }
        loaded.insert(file, family);
        return family;
    };
    QString family, file;
    for (const char* f : files) {
        file = QString::fromLatin1(f);
        family = familyOf(file);
        if (!family.isEmpty()) break;
    }
    if (family.isEmpty()) {
        file = QString::fromLatin1(kPlainSerif);
        family = familyOf(file);
    }
    // If even the fallback fails, Qt resolves the generic name serif.
    QFont font(family.isEmpty() ? QStringLiteral("serif") : family);
    // Ask for the face of the file that was loaded, not another of its family.
    font.setBold(file.contains(QLatin1String("Bold")) || file.contains(QLatin1String("Demi")));
    font.setItalic(file.contains(QLatin1String("Italic")));
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace ag
