// Building blocks of the landscapes: skies, mountains and hills, forests,
// castles and towns, water with reflections, mist.
#pragma once

#include <QPainter>

#include "common.h"

namespace ag {

// A black RGB32 picture (the size of a background unless told otherwise).
QImage canvas(int w = kBackW, int h = kBackH);
// A transparent layer of the same size as `like`, to paint glows and shadows on.
QImage layer(const QImage& like);
// Darkens a rectangle with feathered edges: keeps controls readable over a busy picture.
void shadeRect(QImage& img, QRectF r, float amount, float feather);

struct Sky {
    Stop stops[5];          // colour from the top (0) to the horizon (1)
    float horizon = 0.6f;   // horizon height as a share of the image height
    QPointF sun{-1, -1};    // sun or moon position (negative: none)
    Rgb sunGlow{};          // colour of the glow around it
    float glowSize = 120;   // radius of the glow in pixels
    float glowStrength = 0; // 0: none
};
void paintSky(QImage& img, const Sky& sky);

struct Clouds {
    uint32_t seed = 1;
    float top = 0, bottom = 0.5f;  // band, shares of the height
    float cover = 0.5f;            // 0 clear .. 1 overcast
    float scaleX = 0.004f, scaleY = 0.012f;
    Rgb lit, shade;
    QPointF light{1, -0.3};        // direction the light comes from
    float opacity = 0.9f;
};
void paintClouds(QImage& img, const Clouds& c);

void paintStars(QImage& img, uint32_t seed, int count, float bottom, float brightness = 1.0f);
void paintMoon(QImage& img, QPointF centre, float radius, Rgb glow, float phase = 0.0f);
void paintSunDisc(QImage& img, QPointF centre, float radius, Rgb core, Rgb glow);
void paintAurora(QImage& img, uint32_t seed, float top, float bottom);

// A ridge: y of the skyline for every column.
struct Ridge {
    std::vector<float> y;
    float at(float x) const;
};
Ridge makeRidge(int width, uint32_t seed, float base, float amplitude, float wavelength, float sharpness,
                int octaves = 6);
// Raises the ridge by a smooth hump (a crag for a castle, a hill for a town).
void raise(Ridge& r, float centre, float halfWidth, float height);
// Flattens the ridge to its value at `centre` over `halfWidth` (a plateau).
void flatten(Ridge& r, float centre, float halfWidth);

struct Terrain {
    Rgb lit, shade, haze;       // faces towards and away from the light, colour of the air
    float hazeAmount = 0;       // 0 near .. 1 lost in the air
    float lightDir = -1;        // -1: light from the left, +1: from the right
    float lightX = -1;          // when set: light from this column (a sun in the scene)
    float mistAtBase = 0.4f;    // how much the foot of the layer fades into haze
    float mistLength = 160;     // in pixels below the ridge
    float detail = 0.25f;       // strength of rock or grass texture
    float detailScaleX = 0.018f, detailScaleY = 0.03f;
    float snowLine = -1;        // y above which snow lies (negative: none)
    Rgb snow{0.92f, 0.94f, 0.98f};
    uint32_t seed = 7;
    float bottom = 1e9f;        // the layer ends here (for layers hidden below others)
    float rock = 0.5f;          // 0: smooth grass .. 1: creased rock faces
};
void paintTerrain(QImage& img, const Ridge& ridge, const Terrain& t);

enum class TreeKind { Pine, Round };
struct Forest {
    TreeKind kind = TreeKind::Pine;
    float x0 = 0, x1 = 0;
    float minH = 20, maxH = 40;
    float spacing = 8;        // average distance between trees
    Rgb colour, rim;          // body colour; rim light on the lit side
    float rimAmount = 0;      // 0: plain silhouette
    float lightDir = -1;
    float sink = 4;           // how far the trunks sit below the ridge
    uint32_t seed = 11;
};
void paintForest(QPainter& p, const Ridge& ridge, const Forest& f);
void paintPine(QPainter& p, float x, float baseY, float h, const QColor& body, const QColor& rim, float lightDir,
               Rng& rng);

struct Castle {
    float x = 0, baseY = 0, scale = 1;  // scale 1: about 220 px wide, 200 px high
    QColor body, shade, roof, windowLight;
    bool litWindows = false;
    bool flags = true;
    QColor flag{170, 30, 40};
    uint32_t seed = 3;
};
void paintCastle(QPainter& p, const Castle& c);

struct Town {
    float x0 = 0, x1 = 0;
    const Ridge* ground = nullptr;  // houses stand on it
    float scale = 1;
    QColor wall, wallShade, roof, windowLight;
    bool litWindows = false;
    int towers = 2;
    uint32_t seed = 5;
};
void paintTown(QPainter& p, const Town& t);

struct Water {
    float top = 0;          // the shore line
    Rgb tint;               // water colour
    float tintAmount = 0.35f;
    float waves = 1.0f;     // distortion strength
    float sparkleX = -1;    // column of the sun's or moon's path on the water
    float sparkleWidth = 60;
    Rgb sparkle{1, 0.9f, 0.7f};
    uint32_t seed = 13;
    const QImage* mask = nullptr;  // Grayscale8: where there is water (all below top when null)
};
void paintWater(QImage& img, const Water& w);

void paintMist(QImage& img, float centreY, float thickness, Rgb colour, float amount, uint32_t seed);

// Light shafts from a point, added to the image.
void paintRays(QImage& img, QPointF from, Rgb colour, float strength, uint32_t seed, float spread = 1.2f,
               float towards = 1.5708f);

}  // namespace ag
