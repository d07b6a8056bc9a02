/*
 * Paints procedural landscape pictures in layers onto a QImage whose device pixel ratio maps game
 * coordinates to device pixels. canvas and layer create the images. The per-pixel passes (sky,
 * clouds, stars, moon, sun, aurora, terrain, water, mist, rays) walk device pixels, convert them
 * to game coordinates with gameAt and ratioOf, and blend into what is already there. The QPainter
 * passes (forest, castle, town) draw vector shapes in game units. A Ridge is a skyline height per
 * game x: it is built by makeRidge, reshaped by raise and flatten, and then read by the terrain,
 * forest and town painters, so call order matters. Most painters blend over earlier work, and
 * paintWater reflects whatever was painted before it.
 */
#include "landscape.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace ag {

namespace {

// Adds light to the game pixel (x, y): all its device pixels.
void addAt(QImage& img, int x, int y, Rgb c) {
    // The ratio is truncated to an int, so one game pixel covers s×s device pixels. For example,
    // with s = 2 and x = 3, device columns 6 and 7 are touched.
    const int s = static_cast<int>(img.devicePixelRatio());
    for (int py = y * s; py < (y + 1) * s; ++py)
        for (int px = x * s; px < (x + 1) * s; ++px) {
            // Off-image pixels are skipped, so callers may pass neighbours past the edge, such as
            // a star's cross arms at ix±k.
            if (px < 0 || py < 0 || px >= img.width() || py >= img.height()) continue;
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(py));
            const Rgb o = fromQRgb(line[px]);
            // Light adds to the existing colour instead of replacing it, so overlapping stars and
            // arms accumulate.
            line[px] = toQRgb({o.r + c.r, o.g + c.g, o.b + c.b});
        }
}

}  // namespace

// w and h are in game pixels. The image is w·s by h·s device pixels, with its ratio set so a
// QPainter on it works in game units.
QImage canvas(int w, int h) {
    const int s = paintScale();
    QImage img(w * s, h * s, QImage::Format_RGB32);
    img.setDevicePixelRatio(s);
    // A freshly constructed QImage has uninitialised pixels, and the blending passes read existing
    // colours, so it starts black.
    img.fill(Qt::black);
    return img;
}

// Gives a transparent premultiplied layer with the same size and ratio as like, so shapes can be
// painted on it and composited back.
QImage layer(const QImage& like) {
    QImage l(like.size(), QImage::Format_ARGB32_Premultiplied);
    l.setDevicePixelRatio(like.devicePixelRatio());
    l.fill(Qt::transparent);
    return l;
}

// Darkens pixels inside r by amount and fades the effect to nothing at feather distance outside.
// For example, with amount 0.5, feather 10 and d 5, smoothstep gives 0.5 and the factor is 1 −
// 0.5·0.5 = 0.75.
void shadeRect(QImage& img, QRectF r, float amount, float feather) {
    eachPixel(img, [&](float x, float y, Rgb& c) {
        // Gives the horizontal distance outside the rectangle; it is zero for any x between its
        // edges.
        const float dx = std::max({static_cast<float>(r.left() - x), static_cast<float>(x - r.right()), 0.0f});
        const float dy = std::max({static_cast<float>(r.top() - y), static_cast<float>(y - r.bottom()), 0.0f});
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d > feather) return;
        c = c * (1.0f - amount * (1.0f - smoothstep(0, feather, d)));
    });
}

// sky.horizon is a fraction of the logical height, and the colour stops span from the top down to
// that line.
void paintSky(QImage& img, const Sky& sky) {
    const float hy = sky.horizon * logicalHeight(img);
    eachPixel(img, [&](float x, float y, Rgb& c) {
        c = ramp(sky.stops, y / hy);
        // A negative sun x disables the glow even when glowStrength is positive.
        if (sky.glowStrength > 0 && sky.sun.x() >= 0) {
            // The glow is wider than high: light spreads along the horizon.
            const float dx = (x - sky.sun.x()) * 0.55f, dy = static_cast<float>(y - sky.sun.y());
            const float d = std::sqrt(dx * dx + dy * dy);
            // Adds a broad falloff and a tight one at a quarter of glowSize. At the sun itself (d
            // = 0), g = 0.8 + 0.5 = 1.3.
            const float g = std::exp(-d / sky.glowSize) * 0.8f + std::exp(-d / (sky.glowSize * 0.25f)) * 0.5f;
            c = c + sky.sunGlow * (g * sky.glowStrength);
        }
    });
}

void paintClouds(QImage& img, const Clouds& cl) {
    const float h = logicalHeight(img), s = ratioOf(img);
    // The light direction is normalised and scaled to 14 game pixels, the offset used to sample a
    // second noise value towards the light.
    const float len = std::hypot(cl.light.x(), cl.light.y());
    const float lx = cl.light.x() / len * 14, ly = cl.light.y() / len * 14;
    // More cover lowers the noise threshold, so more noise passes. For example, cover 0.5 gives lo
    // 0.45 and hi 0.73.
    const float lo = 1.0f - cl.cover - 0.05f, hi = lo + 0.28f;
    // Only device rows between cl.top and cl.bottom, as fractions of the height, are visited.
    for (int py = static_cast<int>(cl.top * h * s); py < std::min(img.height(), static_cast<int>(cl.bottom * h * s)); ++py) {
        const float y = gameAt(py, s);
        // Density fades in over 40 game pixels below the top of the band and fades out over the
        // last 80 above its bottom.
        const float band = smoothstep(cl.top * h, cl.top * h + 40, y) * (1 - smoothstep(cl.bottom * h - 80, cl.bottom * h, y));
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(py));
        for (int px = 0; px < img.width(); ++px) {
            const float x = gameAt(px, s);
            const float n = fbm(x * cl.scaleX, y * cl.scaleY, cl.seed, 6);
            const float d = smoothstep(lo, hi, n) * band;
            // Nearly empty pixels are skipped before the second, costly fbm sample.
            if (d <= 0.002f) continue;
            const float n2 = fbm((x + lx) * cl.scaleX, (y + ly) * cl.scaleY, cl.seed, 6);
            // Where noise thins towards the light (n > n2), the pixel lies on a lit edge. For
            // example, n = 0.6 and n2 = 0.55 give light 0.55 + 0.35 = 0.9.
            const float light = clamp01(0.55f + (n - n2) * 7.0f);
            const Rgb col = mix(cl.shade, cl.lit, light);
            // Cloud colour is blended over the existing pixel by density times opacity.
            line[px] = toQRgb(mix(fromQRgb(line[px]), col, d * cl.opacity));
        }
    }
}

void paintStars(QImage& img, uint32_t seed, int count, float bottom, float brightness) {
    // The seed fixes every star, so the same arguments always give the same field.
    Rng rng(seed);
    const float maxY = bottom * logicalHeight(img);
    for (int i = 0; i < count; ++i) {
        const float x = static_cast<float>(rng.range(0, logicalWidth(img)));
        // Raising the draw to the power 1.5 crowds stars towards the top of the band.
        const float y = static_cast<float>(std::pow(rng.unit(), 1.5) * maxY);
        // The fourth power keeps most stars dim. Brightness also drops with depth, to 40% at maxY.
        const float b = static_cast<float>(std::pow(rng.unit(), 4.0)) * brightness * (1.0f - 0.6f * y / maxY);
        const float tint = static_cast<float>(rng.unit());
        // Three tints, warm, cool and white, chosen with shares of 30%, 40% and 30%.
        const Rgb col = tint < 0.3f ? Rgb{1.0f, 0.85f, 0.7f} : (tint < 0.7f ? Rgb{0.85f, 0.9f, 1.0f} : Rgb{1, 1, 1});
        const int ix = static_cast<int>(x), iy = static_cast<int>(y);
        addAt(img, ix, iy, col * (0.25f + b));
        // Stars with b above 0.25 get cross arms: 1 pixel long, or 4 when b exceeds 0.6.
        if (b > 0.25f) {
            for (int k = 1; k <= (b > 0.6f ? 4 : 1); ++k) {
                // Arm light falls off as 1/k. For b = 0.8, arm pixel 1 gets 0.28 and arm pixel 4
                // gets 0.07.
                const float f = (0.35f * b) / static_cast<float>(k);
                addAt(img, ix + k, iy, col * f);
                addAt(img, ix - k, iy, col * f);
                addAt(img, ix, iy + k, col * f);
                addAt(img, ix, iy - k, col * f);
            }
        }
    }
}

void paintMoon(QImage& img, QPointF centre, float radius, Rgb glow, float phase) {
    const float cx = centre.x(), cy = centre.y();
    // The box spans 6 radii on each side so the halo fits. Its centre is truncated to whole game
    // pixels.
    const int r = static_cast<int>(radius * 6);
    const int si = static_cast<int>(img.devicePixelRatio());
    const float s = ratioOf(img);
    for (int py = std::max(0, (static_cast<int>(cy) - r) * si); py < std::min(img.height(), (static_cast<int>(cy) + r) * si); ++py) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(py));
        const float y = gameAt(py, s);
        for (int px = std::max(0, (static_cast<int>(cx) - r) * si); px < std::min(img.width(), (static_cast<int>(cx) + r) * si); ++px) {
            const float x = gameAt(px, s);
            const float dx = x - cx, dy = y - cy;
            const float d = std::sqrt(dx * dx + dy * dy);
            Rgb c = fromQRgb(line[px]);
            // Halo.
            const float halo = std::exp(-std::max(0.0f, d - radius) / (radius * 1.6f)) * 0.45f;
            c = c + glow * halo;
            // Antialiased edge over one device pixel: at d = radius the cover is 0.5.
            const float cover = clamp01((radius - d) * s + 0.5f);
            if (cover > 0) {
                // mu runs from 1 at the centre to 0 at the rim, so brightness falls from 1.0 to
                // 0.78 towards the limb.
                const float mu = std::sqrt(std::max(0.0f, 1 - (d * d) / (radius * radius)));
                // A fixed seed is used, so the surface markings do not depend on any caller's
                // seed.
                const float maria = fbm(x * 0.06f, y * 0.06f, 991, 4);
                // Marked areas darken by up to 28%, ramping in between noise values 0.45 and 0.7.
                float lum = (0.78f + 0.22f * mu) * (1.0f - 0.28f * smoothstep(0.45f, 0.7f, maria));
                float lit = 1.0f;
                if (phase > 0) {  // the dark part of a waxing moon shows only faintly
                    // A shadow circle sits 2·phase·radius to the left. Points inside it get lit ≈
                    // 0. At phase 0.5 it is shifted by one radius; at phase 1 it only touches the
                    // disc, so almost all of it is lit.
                    const float sx = dx + phase * radius * 2, sd = std::sqrt(sx * sx + dy * dy);
                    lit = smoothstep(radius - 1.5f, radius + 1.5f, sd);
                }
                const Rgb moon = Rgb{1.0f, 0.97f, 0.88f} * lum;
                // The shaded part still covers at 12%, so the dark limb stays faintly visible.
                c = mix(c, moon, cover * (0.12f + 0.88f * lit));
            }
            line[px] = toQRgb(c);
        }
    }
}

void paintSunDisc(QImage& img, QPointF centre, float radius, Rgb core, Rgb glow) {
    const float cx = centre.x(), cy = centre.y();
    // The box spans 5 radii, enough for a glow whose scale is 0.9·radius.
    const int r = static_cast<int>(radius * 5);
    const int si = static_cast<int>(img.devicePixelRatio());
    const float s = ratioOf(img);
    for (int py = std::max(0, (static_cast<int>(cy) - r) * si); py < std::min(img.height(), (static_cast<int>(cy) + r) * si); ++py) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(py));
        const float y = gameAt(py, s);
        for (int px = std::max(0, (static_cast<int>(cx) - r) * si); px < std::min(img.width(), (static_cast<int>(cx) + r) * si); ++px) {
            const float x = gameAt(px, s);
            const float d = std::hypot(x - cx, y - cy);
            Rgb c = fromQRgb(line[px]);
            // The glow is 0.6 on the disc and decays outside the rim.
            c = c + glow * (std::exp(-std::max(0.0f, d - radius) / (radius * 0.9f)) * 0.6f);
            // The disc's rim is smoothed over one device pixel.
            c = mix(c, core, clamp01((radius - d) * s + 0.5f));
            line[px] = toQRgb(c);
        }
    }
}

void paintAurora(QImage& img, uint32_t seed, float top, float bottom) {
    const float h = logicalHeight(img), s = ratioOf(img);
    const float t0 = top * h, b0 = bottom * h;
    // One entry per device column, filled once and then read for every row.
    std::vector<float> curtain(static_cast<size_t>(img.width())), strength(static_cast<size_t>(img.width()));
    for (int px = 0; px < img.width(); ++px) {
        const float x = gameAt(px, s);
        const size_t i = static_cast<size_t>(px);
        // One long ribbon sweeping across the sky, bright in some stretches.
        const float wave = std::sin(x * 0.0045f + 0.8f + 2.5f * fbm(x * 0.004f, 0.5f, seed, 3));
        // wave lies in [−1, 1], so the lower edge stays between 5% and 95% of the way from t0 to
        // b0.
        curtain[i] = t0 + (b0 - t0) * (0.5f + 0.45f * wave);
        // Strength ranges from 0.15 to 1.
        strength[i] = 0.15f + 0.85f * smoothstep(0.35f, 0.65f, fbm(x * 0.005f, 2.5f, seed + 1, 3));
    }
    eachPixel(img, [&](float x, float y, Rgb& c) {
        // deviceAt maps the game x back to a device column, clamped so it always indexes the
        // per-column arrays.
        const size_t i = static_cast<size_t>(std::clamp(deviceAt(x, s), 0, img.width() - 1));
        const float base = curtain[i];
        const float above = base - y;  // the curtain hangs upwards from its lower edge
        // Only 60 game pixels below the edge and 320 above it are touched.
        if (above < -60 || above > 320) return;
        // Below the edge, light dies quickly. At above = −6: e^−1 + 0.15·e^−0.2 ≈ 0.37 + 0.12 =
        // 0.49.
        const float lower = above < 0 ? std::exp(above / 6.0f) + 0.15f * std::exp(above / 30.0f) : 1.0f;
        // Fades upward with scale 75: 150 pixels above the edge keeps e^−2 ≈ 0.14.
        const float fade = std::exp(-std::max(0.0f, above) / 75.0f);
        // Noise is sampled very coarsely in y, so it forms vertical rays.
        const float rays = 0.25f + 0.75f * std::pow(noise(x * 0.09f, y * 0.0025f, seed + 7), 1.5f);
        const float k = lower * fade * rays * strength[i] * 0.85f;
        const Rgb green{0.2f, 1.0f, 0.55f}, violet{0.6f, 0.25f, 0.85f};
        // Green at the lower edge shifts to violet by 150 pixels above it.
        c = c + mix(green, violet, clamp01(above / 150.0f)) * k;
    });
}

// Interpolates linearly between integer samples, with x clamped to the sample range. For y = {10,
// 20} and x = 0.25, it returns 12.5. An empty ridge gives 0.
float Ridge::at(float x) const {
    if (y.empty()) return 0;
    const float cx = std::clamp(x, 0.0f, static_cast<float>(y.size() - 1));
    const size_t i = static_cast<size_t>(cx);
    const size_t j = std::min(i + 1, y.size() - 1);
    return lerp(y[i], y[j], cx - static_cast<float>(i));
}

Ridge makeRidge(int width, uint32_t seed, float base, float amplitude, float wavelength, float sharpness, int octaves) {
    Ridge r;
    // width + 1 samples, so at(width) lands exactly on a sample.
    r.y.resize(static_cast<size_t>(width) + 1);
    for (int x = 0; x <= width; ++x) {
        float sum = 0, amp = 1, norm = 0, f = 1.0f / wavelength;
        for (int o = 0; o < octaves; ++o) {
            // Each octave offsets both noise coordinates and the seed, so octaves do not repeat
            // one another.
            const float n = noise(x * f + o * 31.7f, 0.5f + o, seed + static_cast<uint32_t>(o) * 7919u);
            // Folds the noise so it peaks at n = 0.5, which forms sharp crests; sharpness blends
            // between smooth and folded noise.
            const float ridged = 1.0f - std::fabs(2.0f * n - 1.0f);
            sum += amp * lerp(n, ridged, sharpness);
            // Dividing by the summed amplitudes keeps the result in the noise range whatever the
            // octave count. Two octaves give norm 1.5.
            norm += amp;
            amp *= 0.5f;
            f *= 2.1f;
        }
        // Image y grows downward, so subtracting lifts the skyline above base.
        r.y[static_cast<size_t>(x)] = base - amplitude * (sum / norm);
    }
    return r;
}

void raise(Ridge& r, float centre, float halfWidth, float height) {
    for (size_t x = 0; x < r.y.size(); ++x) {
        // d is the distance from the centre in half-widths.
        const float d = std::fabs(static_cast<float>(x) - centre) / halfWidth;
        // Steep near the top, long feet: a crag rather than a bell.
        r.y[x] -= height * std::exp(-std::pow(d, 1.25f) * 2.2f);
    }
}

void flatten(Ridge& r, float centre, float halfWidth) {
    // The level is sampled before the loop, because the loop overwrites the samples it is read
    // from.
    const float level = r.at(centre);
    for (size_t x = 0; x < r.y.size(); ++x) {
        const float d = std::fabs(static_cast<float>(x) - centre) / halfWidth;
        // Fully flat within 0.6 half-widths, blending back to the original by 1.0. For centre 100
        // and halfWidth 50, x from 70 to 130 is level.
        r.y[x] = lerp(level, r.y[x], smoothstep(0.6f, 1.0f, d));
    }
}

void paintTerrain(QImage& img, const Ridge& ridge, const Terrain& t) {
    const int w = img.width(), h = img.height();
    const float s = ratioOf(img);
    for (int px = 0; px < w; ++px) {
        const float x = gameAt(px, s);
        const float top = ridge.at(x);
        // Each column is painted from its skyline row down to t.bottom, both in device pixels.
        const int y0 = std::max(0, static_cast<int>(std::floor(top * s)));
        const int y1 = std::min(h, static_cast<int>(t.bottom * s));
        for (int py = y0; py < y1; ++py) {
            const float y = gameAt(py, s);
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(py));
            const float d = y - top;
            // The slope is measured over a wider span deeper below the skyline: 2 at the top, 52
            // at d = 100, capped at 160.
            const float span = std::min(2.0f + std::max(0.0f, d) * 0.5f, 160.0f);
            // Central difference of the ridge. A negative value means the ground rises to the
            // right, since y grows downward.
            const float slope = (ridge.at(x + span) - ridge.at(x - span)) / (2 * span);
            // A non-negative lightX is a point light, with direction saturating 120 px away:
            // lightX 500 at x 380 gives 1. Otherwise the fixed lightDir is used.
            const float dir = t.lightX >= 0 ? std::clamp((t.lightX - x) / 120.0f, -1.0f, 1.0f) : t.lightDir;
            // Light 0.5 is neutral; slopes facing dir brighten.
            float light = clamp01(0.5f + dir * slope * 2.2f);
            // Creases of the rock: the slope of ridged noise, lit from the light's side.
            const float r0 = ridged(x * t.detailScaleX, y * t.detailScaleY, t.seed + 9);
            const float r1 = ridged((x + 1.5f) * t.detailScaleX, y * t.detailScaleY, t.seed + 9);
            light = clamp01(light + dir * (r1 - r0) * t.rock * 9.0f);
            // Centred on zero, so texture brightens and darkens equally.
            const float tex = fbm(x * t.detailScaleX * 1.7f, y * t.detailScaleY * 1.7f, t.seed, 4) - 0.5f;
            const float patches = fbm(x * 0.006f, y * 0.012f, t.seed + 3, 3) - 0.5f;
            light = clamp01(light + tex * t.detail * 0.8f);
            Rgb c = mix(t.shade, t.lit, light) * (1.0f + tex * t.detail + patches * t.detail * 0.6f);
            c = c * (1.0f - t.rock * 0.25f * (1.0f - r0) * t.detail);
            // A negative snowLine disables snow.
            if (t.snowLine >= 0) {
                const float gully = fbm(x * 0.03f, y * 0.02f, t.seed + 5, 4);
                // Combines height above the snow line (one unit per 90 game pixels), gully noise
                // and light, so snow gathers in gullies and on lit faces.
                const float above = (t.snowLine - y) / 90.0f + (gully - 0.5f) * 1.6f + (light - 0.5f) * 0.6f;
                // This s shadows the pixel ratio, but only inside this block.
                const float s = smoothstep(-0.1f, 0.25f, above);
                // Snow in shadow is 62% snow with a bluish offset, brightening to full snow where
                // lit.
                c = mix(c, mix(t.snow * 0.62f + Rgb{0.0f, 0.03f, 0.1f}, t.snow, light), s);
            }
            // Mist at the foot grows with depth below the skyline, reaching mistAtBase at
            // mistLength.
            c = mix(c, t.haze, t.mistAtBase * smoothstep(0, t.mistLength, d));
            c = mix(c, t.haze, t.hazeAmount);
            // Example: with s = 2, top = 10.3 and a row at game y 10, cover is (10 + 0.5 − 10.3)·2
            // = 0.4.
            const float cover = clamp01((y + 1.0f / s - top) * s);  // antialiased skyline, over one device pixel
            line[px] = toQRgb(mix(fromQRgb(line[px]), c, cover));
        }
    }
}

void paintPine(QPainter& p, float x, float baseY, float h, const QColor& body, const QColor& rim, float lightDir,
               Rng& rng) {
    // Every random draw here advances the caller's rng, so changing them shifts all later trees.
    const int tiers = 4 + rng.below(3);
    const float width = h * static_cast<float>(rng.range(0.28, 0.38));
    QPainterPath path;
    path.moveTo(x, baseY - h);
    std::vector<QPointF> right;
    for (int i = 0; i < tiers; ++i) {
        const float t = (i + 1.0f) / tiers;
        const float ty = baseY - h + h * 0.92f * t;
        const float tw = width * (0.25f + 0.75f * t) * static_cast<float>(rng.range(0.85, 1.15));
        right.emplace_back(x + tw, ty + h * 0.03f);
        // A notch point between tiers gives the jagged outline; there is none after the last tier.
        if (i + 1 < tiers) right.emplace_back(x + tw * 0.35f, ty - h * 0.02f);
    }
    for (const auto& pt : right) path.lineTo(pt);
    // These four points form the short trunk, 0.06·h wide.
    path.lineTo(x + h * 0.03f, baseY - h * 0.05f);
    path.lineTo(x + h * 0.03f, baseY);
    path.lineTo(x - h * 0.03f, baseY);
    path.lineTo(x - h * 0.03f, baseY - h * 0.05f);
    for (auto it = right.rbegin(); it != right.rend(); ++it)
        path.lineTo(QPointF(2 * x - it->x(), it->y() + static_cast<float>(rng.range(-1, 1)) * h * 0.02f));
    path.closeSubpath();
    // A fully transparent rim means no rim light, and the tree is filled flat.
    if (rim.alpha() > 0) {
        // The gradient runs from the light side, giving rim colour there and body colour from 45%
        // on.
        QLinearGradient g(x + lightDir * width, 0, x - lightDir * width * 0.2f, 0);
        g.setColorAt(0, rim);
        g.setColorAt(0.45, body);
        g.setColorAt(1, body);
        p.fillPath(path, g);
    } else {
        p.fillPath(path, body);
    }
}

void paintForest(QPainter& p, const Ridge& ridge, const Forest& f) {
    Rng rng(f.seed);
    // A transparent colour tells both tree kinds to skip rim lighting.
    const QColor rimCol = f.rimAmount > 0 ? qc(mix(f.colour, f.rim, f.rimAmount)) : QColor(0, 0, 0, 0);
    // Spacing is jittered between 0.4 and 1.4 times f.spacing. One rng is shared by all trees, so
    // the layout is fixed by the seed and the draw order.
    for (float x = f.x0; x < f.x1; x += f.spacing * static_cast<float>(rng.range(0.4, 1.4))) {
        const float h = static_cast<float>(rng.range(f.minH, f.maxH));
        const float shade = static_cast<float>(rng.range(0.9, 1.08));
        const QColor body = qc(f.colour * shade);
        // Bases sink between sink and 2·sink below the ridge, so trunks root into the ground.
        const float base = ridge.at(x) + f.sink + static_cast<float>(rng.range(0, f.sink));
        if (f.kind == TreeKind::Pine) {
            paintPine(p, x, base, h, body, rimCol, f.lightDir, rng);
        } else {
            // A broad-leaved tree: trunk and a crown of many small clumps,
            // the back ones darker, the ones towards the light brighter.
            p.setPen(Qt::NoPen);
            p.fillRect(QRectF(x - h * 0.035f, base - h * 0.5f, h * 0.07f, h * 0.5f), body.darker(130));
            const float cw = h * static_cast<float>(rng.range(0.28, 0.36)), ch = h * 0.34f;
            const QPointF centre(x, base - h * 0.62f);
            const int clumps = 16 + rng.below(10);
            for (int b = 0; b < clumps; ++b) {
                const float a = static_cast<float>(rng.range(0, 6.2832));
                // Taking the square root of a uniform draw spreads clumps evenly over the crown's
                // area.
                const float rr = static_cast<float>(std::sqrt(rng.unit()));
                const float bx = static_cast<float>(centre.x()) + std::cos(a) * rr * cw;
                const float by = static_cast<float>(centre.y()) + std::sin(a) * rr * ch;
                const float br = h * static_cast<float>(rng.range(0.09, 0.15));
                // Larger on the light side and towards the top. With lightDir 1, a clump at the
                // crown's right edge on its centre line gives 1.
                const float towards = clamp01(0.5f + 0.5f * f.lightDir * (bx - x) / cw - 0.3f * (by - centre.y()) / ch);
                // Later clumps are drawn on top and are brighter: the factor rises from 0.75 to
                // nearly 1.1.
                const QColor col = qc(f.colour * (shade * (0.75f + 0.35f * static_cast<float>(b) / clumps)));
                if (rimCol.alpha() > 0) {
                    // The highlight sits offset towards the light and upward, so each clump looks
                    // round.
                    QRadialGradient g(QPointF(bx + f.lightDir * br * 0.5f, by - br * 0.5f), br * 1.5f);
                    QColor lit = rimCol;
                    lit = QColor::fromRgbF(lerp(col.redF(), lit.redF(), towards), lerp(col.greenF(), lit.greenF(), towards),
                                           lerp(col.blueF(), lit.blueF(), towards));
                    g.setColorAt(0, lit);
                    g.setColorAt(0.7, col);
                    g.setColorAt(1, col.darker(125));
                    p.setBrush(g);
                } else {
                    p.setBrush(col);
                }
                p.drawEllipse(QPointF(bx, by), br, br * 0.85f);
            }
        }
    }
}

namespace {

// Adds a crenellated top from x0 to x1 at height y to the path.
void battlements(QPainterPath& path, float x0, float x1, float y, float s) {
    // Merlons are 7·s wide with 5·s gaps and stand 6·s high; the last one is cut off at x1.
    const float merlon = 7 * s, gap = 5 * s, high = 6 * s;
    // Each merlon is 1 unit taller than high so it overlaps the wall top without a seam.
    for (float x = x0; x < x1 - 1; x += merlon + gap) path.addRect(QRectF(x, y - high, std::min(merlon, x1 - x), high + 1));
}

void tower(QPainter& p, float cx, float baseY, float w, float h, float roofH, const Castle& c, Rng& rng, bool flag,
           bool crenels) {
    const float s = c.scale;
    QPainterPath body;
    body.addRect(QRectF(cx - w / 2, baseY - h, w, h));
    // Crenels overhang the body by 2·s on each side.
    if (crenels) battlements(body, cx - w / 2 - 2 * s, cx + w / 2 + 2 * s, baseY - h, s);
    QLinearGradient g(cx - w / 2, 0, cx + w / 2, 0);
    g.setColorAt(0, c.body);
    g.setColorAt(0.55, c.body);
    g.setColorAt(1, c.shade);
    // simplified merges the body and merlons into one outline so the gradient spans it as a single
    // shape.
    p.fillPath(body.simplified(), g);
    if (roofH > 0) {
        QPainterPath roof;
        // The roof overhangs the body by 4·s on each side.
        roof.moveTo(cx - w / 2 - 4 * s, baseY - h);
        roof.lineTo(cx, baseY - h - roofH);
        roof.lineTo(cx + w / 2 + 4 * s, baseY - h);
        roof.closeSubpath();
        QLinearGradient rg(cx - w / 2, 0, cx + w / 2, 0);
        rg.setColorAt(0, c.roof.lighter(115));
        rg.setColorAt(1, c.roof.darker(140));
        p.fillPath(roof, rg);
        // A flag needs a roof, this tower's flag argument and c.flags all at once.
        if (flag && c.flags) {
            const float top = baseY - h - roofH;
            p.setPen(QPen(c.shade, 1.2 * s));
            p.drawLine(QPointF(cx, top), QPointF(cx, top - 16 * s));
            QPainterPath f;
            f.moveTo(cx, top - 16 * s);
            f.cubicTo(cx + 6 * s, top - 18 * s, cx + 10 * s, top - 12 * s, cx + 16 * s, top - 14 * s);
            f.lineTo(cx + 13 * s, top - 11 * s);
            f.cubicTo(cx + 9 * s, top - 9 * s, cx + 5 * s, top - 12 * s, cx, top - 10 * s);
            f.closeSubpath();
            p.fillPath(f, c.flag);
        }
    }
    // Windows: narrow arched slits.
    const int rows = std::max(1, static_cast<int>(h / (34 * s)));
    for (int r = 0; r < rows; ++r) {
        if (!rng.chance(0.7)) continue;
        // Rows are spread evenly down the tower.
        const float wy = baseY - h + (r + 0.6f) * h / (rows + 0.5f);
        const float ww = 3.2f * s, wh = 7 * s;
        QPainterPath win;
        win.addRoundedRect(QRectF(cx - ww / 2 + rng.range(-0.15, 0.15) * w, wy, ww, wh), ww / 2, ww / 2);
        // Because of && short-circuiting, the chance is drawn only when litWindows is set.
        // Toggling it changes the random sequence for every later window and tower.
        const bool lit = c.litWindows && rng.chance(0.75);
        if (lit) {
            // The glow is filled before the slit, so the slit stays on top.
            QRadialGradient glow(win.boundingRect().center(), 9 * s);
            QColor a = c.windowLight;
            a.setAlpha(90);
            glow.setColorAt(0, a);
            a.setAlpha(0);
            glow.setColorAt(1, a);
            p.fillRect(win.boundingRect().adjusted(-9 * s, -9 * s, 9 * s, 9 * s), glow);
        }
        p.fillPath(win, lit ? c.windowLight : c.shade.darker(160));
    }
}

}  // namespace

void paintCastle(QPainter& p, const Castle& c) {
    // All towers share this rng, so the call order fixes the window layout.
    Rng rng(c.seed);
    const float s = c.scale, x = c.x, b = c.baseY;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Back: the tall tower behind the keep.
    tower(p, x + 18 * s, b - 40 * s, 24 * s, 170 * s, 62 * s, c, rng, true, false);
    // Keep.
    tower(p, x - 10 * s, b, 70 * s, 150 * s, 0, c, rng, false, true);
    // These turrets stand 10·s below the keep's top edge and overlap it.
    tower(p, x - 40 * s, b - 140 * s, 14 * s, 28 * s, 26 * s, c, rng, true, false);
    tower(p, x + 20 * s, b - 140 * s, 14 * s, 28 * s, 26 * s, c, rng, false, false);
    // Curtain wall with its gate.
    QPainterPath wall;
    wall.addRect(QRectF(x - 105 * s, b - 58 * s, 210 * s, 58 * s));
    battlements(wall, x - 105 * s, x + 105 * s, b - 58 * s, s);
    p.fillPath(wall.simplified(), c.body);
    // A lighter strip 4·s high along the wall top catches the light.
    p.fillRect(QRectF(x - 105 * s, b - 58 * s, 210 * s, 4 * s), c.body.lighter(112));
    // The gate: a dark arch with the bars of its portcullis.
    QPainterPath gate;
    // The arch reaches 10·s below baseY, into the ground.
    gate.addRoundedRect(QRectF(x - 12 * s, b - 30 * s, 24 * s, 40 * s), 12 * s, 12 * s);
    p.fillPath(gate, c.shade.darker(200));
    // save and restore undo the clip to the gate, so the bars stay inside the arch.
    p.save();
    p.setClipPath(gate);
    QColor bars = c.litWindows ? QColor(c.windowLight).darker(260) : c.body.darker(130);
    // Five vertical bars 5·s apart and four horizontal ones 7·s apart.
    for (int i = -2; i <= 2; ++i) p.fillRect(QRectF(x + i * 5 * s - 0.8 * s, b - 30 * s, 1.6 * s, 40 * s), bars);
    for (int i = 0; i < 4; ++i) p.fillRect(QRectF(x - 12 * s, b - 24 * s + i * 7 * s, 24 * s, 1.4 * s), bars);
    p.restore();
    // Outer towers.
    tower(p, x - 105 * s, b, 32 * s, 108 * s, 48 * s, c, rng, true, false);
    tower(p, x + 105 * s, b, 32 * s, 100 * s, 44 * s, c, rng, true, false);
    tower(p, x + 55 * s, b, 22 * s, 80 * s, 0, c, rng, false, true);
}

void paintTown(QPainter& p, const Town& t) {
    Rng rng(t.seed);
    const float s = t.scale;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    auto house = [&](float x, float w, float h, float lift) {
        // t.ground is dereferenced without a check, so it must point to a ridge. Houses sit 3·s
        // into the ground, and lifted ones rise by lift.
        const float base = t.ground->at(x + w / 2) + 3 * s - lift;
        const float roofH = w * static_cast<float>(rng.range(0.35, 0.65));
        const QColor wall = rng.chance(0.5) ? t.wall : t.wall.darker(108);
        // The wall runs down by lift + 6·s past the base so lifted houses still reach the ground.
        p.fillRect(QRectF(x, base - h, w, h + lift + 6 * s), wall);
        // The right 38% of the wall is shaded.
        p.fillRect(QRectF(x + w * 0.62f, base - h, w * 0.38f, h + lift + 6 * s), t.wallShade);
        QPainterPath roof;
        roof.moveTo(x - 2 * s, base - h);
        roof.lineTo(x + w / 2, base - h - roofH);
        roof.lineTo(x + w + 2 * s, base - h);
        roof.closeSubpath();
        QLinearGradient g(x, 0, x + w, 0);
        g.setColorAt(0, t.roof.lighter(112));
        g.setColorAt(0.5, t.roof);
        // The step between 0.5 and 0.51 gives a hard ridge line between the two roof faces.
        g.setColorAt(0.51, t.roof.darker(135));
        g.setColorAt(1, t.roof.darker(150));
        p.fillPath(roof, g);
        if (rng.chance(0.4))  // chimney
            p.fillRect(QRectF(x + w * 0.7f, base - h - roofH * 0.8f, 3 * s, roofH * 0.5f), t.wallShade);
        // About one window slot per 9·s of width, with at least one.
        const int n = std::max(1, static_cast<int>(w / (9 * s)));
        for (int i = 0; i < n; ++i) {
            if (!rng.chance(0.6)) continue;
            const QRectF win(x + (i + 0.35f) * w / n, base - h * 0.7f, 2.8f * s, 3.8f * s);
            // As with the castle towers, the chance is drawn only when litWindows is set, so
            // toggling it changes the later layout.
            const bool lit = t.litWindows && rng.chance(0.7);
            if (lit) {
                QRadialGradient glow(win.center(), 7 * s);
                QColor a = t.windowLight;
                a.setAlpha(80);
                glow.setColorAt(0, a);
                a.setAlpha(0);
                glow.setColorAt(1, a);
                p.fillRect(win.adjusted(-7 * s, -7 * s, 7 * s, 7 * s), glow);
            }
            p.fillRect(win, lit ? t.windowLight : t.wallShade.darker(150));
        }
    };
    // Towers and a domed hall stand behind the houses.
    for (int i = 0; i < t.towers; ++i) {
        // Towers stay 20·s inside the town's ends.
        const float x = static_cast<float>(rng.range(t.x0 + 20 * s, t.x1 - 20 * s));
        const float w = 10 * s, h = static_cast<float>(rng.range(50, 80)) * s;
        const float base = t.ground->at(x);
        p.fillRect(QRectF(x - w / 2, base - h, w, h), t.wall.darker(105));
        p.fillRect(QRectF(x + w * 0.1f, base - h, w * 0.4f, h), t.wallShade);
        QPainterPath spire;
        spire.moveTo(x - w * 0.7f, base - h);
        spire.lineTo(x, base - h - w * 2.6f);
        spire.lineTo(x + w * 0.7f, base - h);
        spire.closeSubpath();
        p.fillPath(spire, t.roof.darker(110));
        if (t.litWindows) p.fillRect(QRectF(x - 1.2 * s, base - h + 6 * s, 2.4 * s, 4 * s), t.windowLight);
    }
    {
        const float x = (t.x0 + t.x1) / 2 + static_cast<float>(rng.range(-40, 40)) * s;
        const float base = t.ground->at(x);
        p.fillRect(QRectF(x - 20 * s, base - 40 * s, 40 * s, 40 * s), t.wall);
        p.fillRect(QRectF(x + 5 * s, base - 40 * s, 15 * s, 40 * s), t.wallShade);
        QRadialGradient dome(QPointF(x - 6 * s, base - 52 * s), 24 * s);
        dome.setColorAt(0, t.roof.lighter(130));
        dome.setColorAt(1, t.roof.darker(140));
        p.setBrush(dome);
        // Qt angles are in sixteenths of a degree, so this is the upper half-circle, its chord on
        // the hall's roof line at base − 40·s.
        p.drawChord(QRectF(x - 18 * s, base - 58 * s, 36 * s, 36 * s), 0, 180 * 16);
        p.fillRect(QRectF(x - 1 * s, base - 66 * s, 2 * s, 10 * s), t.roof.darker(140));
    }
    // Two rows of houses: the back row lifted up the slope.
    for (int row = 0; row < 2; ++row) {
        // Row 0 is drawn first, lifted 14·s and offset by 7·s, so the front row overlaps it.
        const float lift = row == 0 ? 14 * s : 0;
        for (float x = t.x0 + (row == 0 ? 7 * s : 0); x < t.x1;) {
            const float w = static_cast<float>(rng.range(14, 28)) * s;
            const float h = static_cast<float>(rng.range(14, 30)) * s;
            house(x, w, h, lift);
            // Advances by at least 11·s, because w ≥ 14·s and the jitter is ≥ −3·s, so the loop
            // always ends. Neighbouring houses may overlap.
            x += w + static_cast<float>(rng.range(-3, 4)) * s;
        }
    }
}

void paintWater(QImage& img, const Water& w) {
    // Reflections read from this copy, so rows already turned to water are never reflected again.
    const QImage src = img.copy();
    const float s = ratioOf(img);
    const int top = static_cast<int>(w.top * s);
    const float h = logicalHeight(img);
    for (int py = top; py < img.height(); ++py) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(py));
        const float y = gameAt(py, s);
        const float dist = y - w.top;
        // depth goes from 0 at the waterline to about 1 at the image bottom.
        const float depth = clamp01(dist / (h - w.top + 1));
        // The mask supplies one byte of water cover per device pixel, on rows that match the
        // image.
        const uchar* m = w.mask ? w.mask->constScanLine(py) : nullptr;
        for (int px = 0; px < img.width(); ++px) {
            const float x = gameAt(px, s);
            const float cover = m ? m[px] / 255.0f : 1.0f;
            if (cover <= 0) continue;
            // Horizontal wobble grows with distance below the waterline.
            const float wave = (noise(x * 0.012f, y * 0.35f, w.seed) - 0.5f) * w.waves * (3.0f + dist * 0.12f);
            // Mirrors about the waterline, compressed by 0.92. For top 300 and y 320, dist is 20
            // and sy = 300 − 18.4 − 1 = 280.6, plus noise.
            const float sy = w.top - dist * 0.92f - 1 + (noise(x * 0.03f, y * 0.5f, w.seed + 1) - 0.5f) * w.waves * 2;
            const int sx = std::clamp(static_cast<int>((x + wave) * s), 0, img.width() - 1);
            const int syi = std::clamp(static_cast<int>(sy * s), 0, img.height() - 1);
            // The reflection is darkened by 14%.
            Rgb c = fromQRgb(reinterpret_cast<const QRgb*>(src.constScanLine(syi))[sx]) * 0.86f;
            c = mix(c, w.tint, clamp01(w.tintAmount + 0.3f * depth));
            // Ripples: thin lighter and darker lines.
            const float rip = noise(x * 0.008f, y * 0.6f, w.seed + 2);
            c = c * (0.93f + 0.14f * rip);
            if (w.sparkleX >= 0) {
                // The glitter column widens with distance. For sparkleWidth 20 at dist 120, spread
                // is 20·1.3 = 26.
                const float spread = w.sparkleWidth * (0.3f + dist / 120.0f);
                const float near = std::exp(-std::pow((x - w.sparkleX) / spread, 2.0f));
                // The fifth power leaves only rare bright glints.
                const float glint = std::pow(noise(x * 0.11f, y * 0.9f, w.seed + 3), 5.0f);
                c = c + w.sparkle * (near * (0.15f + glint * 2.2f));
            }
            line[px] = toQRgb(cover >= 1 ? c : mix(fromQRgb(line[px]), c, cover));
        }
    }
    // Masked water gets no shoreline highlight.
    if (w.mask) return;
    // A soft bright line where the water meets the land, one game pixel high.
    for (int py = top; py > 0 && py < std::min(img.height(), top + static_cast<int>(s)); ++py) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(py));
        for (int px = 0; px < img.width(); ++px) line[px] = toQRgb(fromQRgb(line[px]) * 1.12f);
    }
}

void paintMist(QImage& img, float centreY, float thickness, Rgb colour, float amount, uint32_t seed) {
    eachPixel(img, [&](float x, float y, Rgb& c) {
        const float t = (y - centreY) / thickness;
        // Rows beyond three thicknesses from the centre are skipped; the band there is below e^−9.
        if (std::fabs(t) > 3) return;
        const float band = std::exp(-t * t);
        const float n = fbm(x * 0.005f, y * 0.018f, seed, 4);
        // Noise breaks the band into patches, scaling the blend from 0.35 to about 1.35 times
        // amount·band.
        c = mix(c, colour, clamp01(amount * band * (0.35f + n)));
    });
}

void paintRays(QImage& img, QPointF from, Rgb colour, float strength, uint32_t seed, float spread, float towards) {
    eachPixel(img, [&](float x, float y, Rgb& c) {
        const float dx = x - from.x(), dy = y - from.y();
        const float a = std::atan2(dy, dx);
        // The offset is wrapped into [−π, π] so rays near the ±π seam compare correctly with
        // towards.
        float off = a - towards;
        while (off > 3.14159f) off -= 6.28318f;
        while (off < -3.14159f) off += 6.28318f;
        if (std::fabs(off) > spread) return;
        const float d = std::sqrt(dx * dx + dy * dy);
        // Noise is sampled along the angle alone, so each beam is a straight wedge from the
        // source; cubing it keeps the beams narrow.
        const float beam = std::pow(noise(a * 38.0f, 0.5f, seed), 3.0f);
        // Fades with distance over 420 game pixels and towards the cone's edges, from 0.6·spread
        // out to spread.
        const float k = beam * std::exp(-d / 420.0f) * (1 - smoothstep(spread * 0.6f, spread, std::fabs(off)));
        c = c + colour * (k * strength);
    });
}

}  // namespace ag
