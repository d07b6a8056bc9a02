// The six backgrounds of the city hub: six places at six times of day.
// Controls cover much of them (two lists on the left, buttons on the right
// and along the bottom), so the quiet parts of each scene (sky, water, the
// far range) sit where the window shows through.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "landscape.h"
#include "scenes.h"

namespace ag {

namespace {

// A mask (Grayscale8) filled with a path: where water lies.
QImage maskOf(const QImage& like, const QPainterPath& path) {
    // Same size and ratio as the target, so the path is drawn in game pixels and the mask lines up
    // pixel for pixel with the picture; the fill clears it first, since a new QImage holds no
    // defined data.
    QImage m(like.size(), QImage::Format_Grayscale8);
    m.setDevicePixelRatio(like.devicePixelRatio());
    m.fill(0);
    QPainter p(&m);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, Qt::white);
    return m;
}

void fallingSnow(QImage& img, uint32_t seed, int count) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Cubing the unit value keeps most flakes small: radii run from 0.6 to 2.4, and a draw of
        // 0.5 gives 0.825.
        const double r = 0.6 + 1.8 * std::pow(rng.unit(), 3.0);
        p.setBrush(QColor(235, 242, 255, static_cast<int>(90 + 120 * rng.unit())));
        // Each flake takes four draws in a fixed order (radius, alpha, x, y), so the same seed
        // always gives the same snowfall; reordering them changes every flake.
        p.drawEllipse(QPointF(rng.range(0, logicalWidth(img)), rng.range(0, logicalHeight(img))), r, r);
    }
}

void gulls(QPainter& p, uint32_t seed, QRectF area, int count, QColor colour) {
    Rng rng(seed);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < count; ++i) {
        // Positions are spread evenly over the area, but the area only bounds the centre, so wings
        // up to 9 px long can reach past it.
        const double x = rng.range(area.left(), area.right()), y = rng.range(area.top(), area.bottom());
        const double s = rng.range(4, 9);
        QPainterPath g;
        // Two curves meet at (x, y) and rise to either side, giving a shallow wing shape s wide
        // each way.
        g.moveTo(x - s, y - s * 0.2);
        g.quadTo(x - s * 0.5, y - s * 0.6, x, y);
        g.quadTo(x + s * 0.5, y - s * 0.6, x + s, y - s * 0.2);
        // The stroke grows with the bird but never drops below 1 px: s = 4 would give 0.88.
        p.setPen(QPen(colour, std::max(1.0, s * 0.22), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(g);
    }
}

// A sailing ship seen from the side, with the light on its sails from the left.
void ship(QPainter& p, QPointF at, double s, QColor hull, QColor sail, bool mirrored = false) {
    // save and restore keep the translate, mirror and scale from leaking into the caller's
    // painter.
    p.save();
    p.translate(at);
    // Units from here on are the ship's own: origin at the waterline centre, hull from x -52 to
    // 56, mast tops up to 88 above. Mirroring comes before the scale and flips the lit side of the
    // sails along with the ship.
    if (mirrored) p.scale(-1, 1);
    // At s = 0.55 the main mast top stands about 48 game pixels above the point at.
    p.scale(s, s);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QPainterPath h;
    h.moveTo(-48, -10);
    h.lineTo(44, -12);
    h.lineTo(56, -22);
    h.lineTo(52, -8);
    h.quadTo(40, 8, 0, 8);
    h.quadTo(-40, 8, -52, -4);
    h.closeSubpath();
    p.fillPath(h, hull);
    // A 2 unit lighter strip along the deck line.
    p.fillRect(QRectF(-46, -10, 90, 2), hull.lighter(150));
    p.setPen(QPen(hull.darker(130), 2));
    p.drawLine(QPointF(-14, -10), QPointF(-14, -86));
    p.drawLine(QPointF(20, -10), QPointF(20, -72));
    p.setPen(Qt::NoPen);
    // A sail is a cushion of four curves bulging slightly past its w by h box, shaded from light
    // on its left edge to dark on its right.
    auto sailAt = [&](double x, double top, double w, double hgt) {
        QPainterPath sp;
        sp.moveTo(x - w / 2, top);
        sp.quadTo(x, top + 4, x + w / 2, top);
        sp.quadTo(x + w / 2 + 6, top + hgt / 2, x + w / 2, top + hgt);
        sp.quadTo(x, top + hgt + 4, x - w / 2, top + hgt);
        sp.quadTo(x - w / 2 + 5, top + hgt / 2, x - w / 2, top);
        QLinearGradient g(x - w / 2, 0, x + w / 2, 0);
        g.setColorAt(0, sail.lighter(108));
        g.setColorAt(1, sail.darker(135));
        p.fillPath(sp, g);
    };
    sailAt(-14, -82, 40, 30);
    sailAt(-14, -48, 46, 32);
    sailAt(20, -68, 34, 26);
    sailAt(20, -39, 38, 26);
    // The jib runs from the fore mast near its top down to the bow tip at (56, -22).
    QPainterPath jib;
    jib.moveTo(24, -70);
    jib.lineTo(56, -22);
    jib.lineTo(26, -18);
    jib.closeSubpath();
    p.fillPath(jib, sail.darker(112));
    // A small pennant at the top of the main mast.
    p.setPen(QPen(QColor(170, 30, 40), 1.5));
    p.drawLine(QPointF(-14, -86), QPointF(-2, -88));
    p.restore();
}

}  // namespace

QImage paintDawnValley() {
    QImage img = canvas();
    // The sun's position feeds the sky glow, the disc and the terrain light, and the river's
    // sparkle sits at nearly the same x, so the light agrees across layers.
    const QPointF sun(655, 292);
    paintSky(img, {{{0.0f, rgb(0x35508e)}, {0.35f, rgb(0x8a88c0)}, {0.65f, rgb(0xe2aaa8)}, {0.88f, rgb(0xffcc9c)},
                    {1.0f, rgb(0xffeac0)}},
                   0.58f, sun, rgb(0xffc080), 140, 0.85f});
    paintClouds(img, {.seed = 101, .top = 0.05f, .bottom = 0.5f, .cover = 0.38f, .scaleX = 0.003f, .scaleY = 0.014f,
                      .lit = rgb(0xffdcc0), .shade = rgb(0x8677a6), .light = {1, 0.5}, .opacity = 0.85f});
    paintSunDisc(img, sun, 22, rgb(0xfff6de), rgb(0xffc888));

    // Layers go back to front, each painting over the ones before: far range, mid range, mist,
    // knoll and village, river, near trees and ground.
    Ridge far = makeRidge(kBackW, 102, 405, 165, 230, 0.75f);
    paintTerrain(img, far, {.lit = rgb(0xe0b4b4), .shade = rgb(0x7080aa), .haze = rgb(0xcdb6cc), .hazeAmount = 0.45f,
                            .lightX = static_cast<float>(sun.x()), .mistAtBase = 0.5f, .mistLength = 120, .detail = 0.3f,
                            .snowLine = 300, .snow = rgb(0xfff0ea), .seed = 103});
    Ridge mid = makeRidge(kBackW, 104, 452, 70, 210, 0.3f);
    paintTerrain(img, mid, {.lit = rgb(0x9aa47c), .shade = rgb(0x4c5874), .haze = rgb(0xc8b0c0), .hazeAmount = 0.35f,
                            .lightX = static_cast<float>(sun.x()), .mistAtBase = 0.6f, .mistLength = 60, .detail = 0.2f,
                            .seed = 105});
    paintMist(img, 455, 22, rgb(0xf4dcd4), 0.75f, 106);

    // A village on a knoll on the left, above the river.
    Ridge knoll = makeRidge(kBackW, 107, 500, 40, 180, 0.2f);
    // Shaped around x 230, the middle of the village span 150 to 320 drawn on it below.
    raise(knoll, 230, 150, 50);
    flatten(knoll, 230, 110);
    paintTerrain(img, knoll, {.lit = rgb(0x8aa050), .shade = rgb(0x3e5438), .haze = rgb(0xd0b8b8), .hazeAmount = 0.15f,
                              .lightX = static_cast<float>(sun.x()), .mistAtBase = 0.2f, .mistLength = 200,
                              .detail = 0.25f, .seed = 108});
    {
        QPainter p(&img);
        // The town is given the knoll's address and stands on its line.
        paintTown(p, {.x0 = 150, .x1 = 320, .ground = &knoll, .scale = 0.85f, .wall = QColor(222, 196, 170),
                      .wallShade = QColor(150, 120, 120), .roof = QColor(150, 70, 56), .windowLight = QColor(255, 214, 140),
                      .litWindows = true, .towers = 2, .seed = 109});
        p.setRenderHint(QPainter::Antialiasing);
        paintForest(p, knoll, {.kind = TreeKind::Round, .x0 = 330, .x1 = 890, .minH = 18, .maxH = 34, .spacing = 12,
                               .colour = rgb(0x3a5232), .rim = rgb(0xffd08a), .rimAmount = 0.45f, .lightDir = 1, .sink = 6,
                               .seed = 110});
    }
    // The river winds from the far valley towards the viewer.
    QPainterPath river;
    river.moveTo(560, 500);
    river.cubicTo(600, 520, 700, 540, 640, 575);
    river.cubicTo(560, 615, 520, 640, 560, 700);
    river.lineTo(760, 700);
    river.cubicTo(720, 640, 760, 610, 790, 585);
    river.cubicTo(860, 540, 700, 520, 575, 500);
    river.closeSubpath();
    // The mask limits the water to the river's outline; paintWater receives its address, so it has
    // to exist while paintWater runs.
    const QImage riverMask = maskOf(img, river);
    paintWater(img, {.top = 470, .tint = rgb(0x6a78a8), .tintAmount = 0.25f, .waves = 0.6f, .sparkleX = 660,
                     .sparkleWidth = 40, .sparkle = rgb(0xffd0a0), .seed = 111, .mask = &riverMask});

    Ridge near = makeRidge(kBackW, 112, 640, 50, 200, 0.2f);
    // Lowers the near ground by up to 80 px between x 420 and 860 (larger y is lower on screen),
    // fully from 560 to 760, opening a gap where the river comes through; at x 490 the drop is 40.
    for (size_t x = 0; x < near.y.size(); ++x) near.y[x] += 80 * smoothstep(420, 560, static_cast<float>(x)) *
                                                            (1 - smoothstep(760, 860, static_cast<float>(x)));
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Trees only from x -20 to 420, leaving the river's gap clear.
        paintForest(p, near, {.kind = TreeKind::Round, .x0 = -20, .x1 = 420, .minH = 60, .maxH = 110, .spacing = 42,
                              .colour = rgb(0x243a22), .rim = rgb(0xffc880), .rimAmount = 0.5f, .lightDir = 1, .sink = 8,
                              .seed = 113});
    }
    // The near ground goes over its trees, which were painted just before.
    paintTerrain(img, near, {.lit = rgb(0x5a7a38), .shade = rgb(0x243a22), .haze = rgb(0x243a22), .lightX = 650,
                             .mistAtBase = 0.3f, .mistLength = 120, .detail = 0.35f, .seed = 114});
    finish(img, 0.4f, 115);
    return img;
}

QImage paintHighlands() {
    QImage img = canvas();
    // No sun point is given here, unlike the dawn and dusk scenes.
    paintSky(img, {{{0.0f, rgb(0x2a5fb4)}, {0.4f, rgb(0x4f8ad2)}, {0.75f, rgb(0x90bfe8)}, {0.95f, rgb(0xcfe6f6)},
                    {1.0f, rgb(0xdcecf6)}},
                   0.56f});
    paintClouds(img, {.seed = 201, .top = 0.02f, .bottom = 0.46f, .cover = 0.46f, .scaleX = 0.0045f, .scaleY = 0.008f,
                      .lit = rgb(0xffffff), .shade = rgb(0x9aa6c2), .light = {-0.6, -1}, .opacity = 0.95f});
    Ridge far = makeRidge(kBackW, 202, 400, 200, 240, 0.8f);
    paintTerrain(img, far, {.lit = rgb(0xbcc6da), .shade = rgb(0x6676a0), .haze = rgb(0xb6cfea), .hazeAmount = 0.42f,
                            .lightDir = -1, .mistAtBase = 0.4f, .mistLength = 150, .detail = 0.35f, .snowLine = 320,
                            .seed = 203});
    Ridge mid = makeRidge(kBackW, 204, 440, 100, 200, 0.6f);
    paintTerrain(img, mid, {.lit = rgb(0x7c9c74), .shade = rgb(0x405a58), .haze = rgb(0xa8c4dc), .hazeAmount = 0.35f,
                            .lightDir = -1, .mistAtBase = 0.3f, .mistLength = 100, .detail = 0.3f, .seed = 205});
    Ridge hills = makeRidge(kBackW, 206, 500, 70, 220, 0.2f);
    // Shaped around x 620 for the castle set there below.
    raise(hills, 620, 120, 80);
    flatten(hills, 620, 70);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        paintForest(p, hills, {.x0 = -10, .x1 = 470, .minH = 24, .maxH = 44, .spacing = 8, .colour = rgb(0x2c4a2c),
                               .rim = rgb(0x9cc060), .rimAmount = 0.4f, .lightDir = -1, .seed = 207});
    }
    paintTerrain(img, hills, {.lit = rgb(0x94b854), .shade = rgb(0x46703a), .haze = rgb(0xa8c8d8), .hazeAmount = 0.1f,
                              .lightDir = -1, .mistAtBase = 0.1f, .detail = 0.3f, .seed = 208});
    {
        QPainter p(&img);
        // baseY sits 6 px under the hill line so the castle's foot is sunk into the ground.
        paintCastle(p, {.x = 620, .baseY = hills.at(620) + 6, .scale = 0.62f, .body = QColor(222, 212, 190),
                        .shade = QColor(150, 140, 126), .roof = QColor(60, 92, 156), .windowLight = QColor(40, 36, 40),
                        .flag = QColor(190, 30, 40), .seed = 209});
    }
    // Meadow in front, with a road winding up to the castle gate.
    Ridge meadow = makeRidge(kBackW, 210, 610, 50, 260, 0.1f);
    paintTerrain(img, meadow, {.lit = rgb(0x8cb448), .shade = rgb(0x3c6a2a), .haze = rgb(0x3c6a2a), .lightDir = -1,
                               .mistAtBase = 0, .detail = 0.45f, .detailScaleX = 0.02f, .detailScaleY = 0.05f,
                               .seed = 211});
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath road;
        // The road leaves the hill line at x 612 and returns at 628, 8 px down, so it is 16 px
        // wide at the castle and 100 px wide at the bottom edge.
        road.moveTo(612, hills.at(612) + 8);
        road.cubicTo(560, 560, 700, 600, 600, 700);
        road.lineTo(700, 700);
        road.cubicTo(760, 610, 600, 570, 628, hills.at(628) + 8);
        road.closeSubpath();
        // Vertical gradient: lighter near the castle, darker towards the viewer.
        QLinearGradient g(0, 520, 0, 700);
        g.setColorAt(0, QColor(196, 176, 130));
        g.setColorAt(1, QColor(150, 120, 80));
        p.fillPath(road, g);
        paintForest(p, meadow, {.kind = TreeKind::Round, .x0 = -30, .x1 = 300, .minH = 80, .maxH = 150, .spacing = 60,
                                .colour = rgb(0x2e5226), .rim = rgb(0xb8dc70), .rimAmount = 0.55f, .lightDir = -1,
                                .sink = 10, .seed = 212});
        // Flowers in the grass.
        Rng rng(213);
        p.setPen(Qt::NoPen);
        // All 500 flowers come from one Rng seeded 213, so they land in the same places on every
        // run.
        for (int i = 0; i < 500; ++i) {
            const double x = rng.range(0, kBackW);
            // Each flower lies between 6 px below the meadow line at its x and the bottom of the
            // canvas.
            const double y = rng.range(meadow.at(static_cast<float>(x)) + 6, kBackH);
            // below(3) picks yellow, white or violet with equal chance.
            const int c = rng.below(3);
            p.setBrush(c == 0 ? QColor(250, 240, 120) : (c == 1 ? QColor(240, 240, 250) : QColor(200, 120, 200)));
            // Flowers grow with depth: radius 0.8 at y 560, 1.3 at y 620, 1.8 at y 680.
            const double r = 0.8 + (y - 560) / 120.0;
            p.drawEllipse(QPointF(x, y), r, r * 0.8);
        }
    }
    finish(img, 0.35f, 214);
    return img;
}

QImage paintDuskCity() {
    QImage img = canvas();
    // The low sun on the left also lights both terrain layers (lightX 250) and sets the sparkle on
    // the water (sparkleX 250).
    const QPointF sun(250, 448);
    paintSky(img, {{{0.0f, rgb(0x0c0f2e)}, {0.32f, rgb(0x2a2262)}, {0.62f, rgb(0x7a3a7a)}, {0.86f, rgb(0xe0625a)},
                    {1.0f, rgb(0xffaa62)}},
                   0.62f, sun, rgb(0xff7a40), 170, 0.8f});
    paintStars(img, 301, 350, 0.38f, 0.8f);
    paintClouds(img, {.seed = 302, .top = 0.2f, .bottom = 0.58f, .cover = 0.33f, .scaleX = 0.0025f, .scaleY = 0.02f,
                      .lit = rgb(0xff9a70), .shade = rgb(0x3e2c5a), .light = {-0.3, 1}, .opacity = 0.85f});
    paintMoon(img, {650, 92}, 20, rgb(0x5a4a80), 0.4f);
    Ridge far = makeRidge(kBackW, 303, 425, 80, 200, 0.5f);
    paintTerrain(img, far, {.lit = rgb(0x7a4270), .shade = rgb(0x3a2452), .haze = rgb(0xb05a74), .hazeAmount = 0.5f,
                            .lightX = 250, .mistAtBase = 0.3f, .detail = 0.2f, .seed = 304});
    Ridge hill = makeRidge(kBackW, 305, 462, 30, 160, 0.3f);
    // Raised and flattened around x 540 to carry the town from 380 to 700 and the castle at 560.
    raise(hill, 540, 220, 58);
    flatten(hill, 540, 170);
    paintTerrain(img, hill, {.lit = rgb(0x3a2846), .shade = rgb(0x221832), .haze = rgb(0x6a3a5a), .hazeAmount = 0.1f,
                             .lightX = 250, .mistAtBase = 0.2f, .detail = 0.2f, .seed = 306});
    {
        QPainter p(&img);
        paintTown(p, {.x0 = 380, .x1 = 700, .ground = &hill, .scale = 1.0f, .wall = QColor(58, 42, 70),
                      .wallShade = QColor(40, 30, 54), .roof = QColor(48, 34, 60), .windowLight = QColor(255, 196, 110),
                      .litWindows = true, .towers = 4, .seed = 307});
        // The castle stands 30 px above the hill line and is painted between the two town rows, so
        // the front row, which has no towers, covers its foot.
        paintCastle(p, {.x = 560, .baseY = hill.at(560) - 30, .scale = 0.5f, .body = QColor(54, 40, 66),
                        .shade = QColor(36, 28, 50), .roof = QColor(44, 32, 56), .windowLight = QColor(255, 196, 110),
                        .litWindows = true, .flag = QColor(120, 30, 40), .seed = 308});
        paintTown(p, {.x0 = 440, .x1 = 680, .ground = &hill, .scale = 0.9f, .wall = QColor(50, 36, 60),
                      .wallShade = QColor(34, 26, 46), .roof = QColor(42, 30, 52), .windowLight = QColor(255, 196, 110),
                      .litWindows = true, .towers = 0, .seed = 309});
    }
    paintWater(img, {.top = 470, .tint = rgb(0x1e1640), .tintAmount = 0.22f, .waves = 0.8f, .sparkleX = 250,
                     .sparkleWidth = 60, .sparkle = rgb(0xff8a50), .seed = 310});
    paintMist(img, 470, 10, rgb(0xc8708a), 0.35f, 311);
    Ridge shore = makeRidge(kBackW, 312, 650, 40, 140, 0.3f);
    // Lowers the shore by up to 160 px between x 150 and 800, fully from 320 to 640, so the water
    // stays open in the middle and only the ends carry tall trees.
    for (size_t x = 0; x < shore.y.size(); ++x) {
        const float fx = static_cast<float>(x);
        shore.y[x] += 160 * smoothstep(150, 320, fx) * (1 - smoothstep(640, 800, fx));
    }
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        paintForest(p, shore, {.x0 = -20, .x1 = 170, .minH = 110, .maxH = 190, .spacing = 38, .colour = rgb(0x120c1c),
                               .rim = rgb(0xc06050), .rimAmount = 0.3f, .lightDir = -1, .seed = 313});
        paintForest(p, shore, {.x0 = 780, .x1 = 900, .minH = 100, .maxH = 170, .spacing = 36, .colour = rgb(0x120c1c), .rim = {},
                               .seed = 314});
    }
    // The shore is painted last before finish, over both tree groups.
    paintTerrain(img, shore, {.lit = rgb(0x1c1426), .shade = rgb(0x120c1c), .haze = rgb(0x120c1c), .mistAtBase = 0,
                              .seed = 315});
    finish(img, 0.45f, 316);
    return img;
}

QImage paintMoonlitCastle() {
    QImage img = canvas();
    // The moon's point also matches the terrain lightX 610 and the water sparkleX 610.
    const QPointF moon(610, 112);
    paintSky(img, {{{0.0f, rgb(0x03061a)}, {0.4f, rgb(0x0a1338)}, {0.8f, rgb(0x1a2a5a)}, {0.95f, rgb(0x2a4070)},
                    {1.0f, rgb(0x30487a)}},
                   0.6f, moon, rgb(0x3a4a80), 130, 0.7f});
    paintStars(img, 401, 1100, 0.62f, 1.0f);
    paintClouds(img, {.seed = 402, .top = 0.15f, .bottom = 0.5f, .cover = 0.3f, .scaleX = 0.003f, .scaleY = 0.016f,
                      .lit = rgb(0x8a9ac0), .shade = rgb(0x161c3a), .light = {0.6, -0.8}, .opacity = 0.6f});
    paintMoon(img, moon, 34, rgb(0x8a9ad0));
    Ridge far = makeRidge(kBackW, 403, 430, 190, 250, 0.8f);
    paintTerrain(img, far, {.lit = rgb(0x7084ae), .shade = rgb(0x1c2848), .haze = rgb(0x2a3a6a), .hazeAmount = 0.3f,
                            .lightX = 610, .mistAtBase = 0.4f, .mistLength = 160, .detail = 0.35f, .snowLine = 320,
                            .snow = rgb(0xc8d4ee), .seed = 404});
    Ridge mid = makeRidge(kBackW, 405, 470, 80, 200, 0.4f);
    paintTerrain(img, mid, {.lit = rgb(0x2e3c60), .shade = rgb(0x141c36), .haze = rgb(0x24345e), .hazeAmount = 0.3f,
                            .lightX = 610, .mistAtBase = 0.4f, .mistLength = 80, .detail = 0.25f, .seed = 406});
    Ridge crag = makeRidge(kBackW, 407, 520, 40, 120, 0.6f);
    // Raised and flattened around x 200, where the castle stands.
    raise(crag, 200, 120, 150);
    flatten(crag, 200, 80);
    // Past x 340 the crag is pulled towards y 900, below the 695 px canvas, so by x 420 it has
    // left the picture and the crag ends in a drop.
    for (size_t x = 0; x < crag.y.size(); ++x) crag.y[x] = lerp(crag.y[x], 900, smoothstep(340, 420, static_cast<float>(x)));
    paintTerrain(img, crag, {.lit = rgb(0x3a4670), .shade = rgb(0x0a0e1c), .haze = rgb(0x1e2a4e), .hazeAmount = 0.0f,
                             .lightDir = 1, .mistAtBase = 0.35f, .mistLength = 200, .detail = 0.4f, .seed = 408,
                             .rock = 1.0f});
    {
        QPainter p(&img);
        // 6 px below the crag line, as with the highland castle.
        paintCastle(p, {.x = 200, .baseY = crag.at(200) + 6, .scale = 0.7f, .body = QColor(30, 36, 58),
                        .shade = QColor(16, 20, 36), .roof = QColor(24, 28, 48), .windowLight = QColor(255, 204, 120),
                        .litWindows = true, .flag = QColor(110, 24, 36), .seed = 409});
    }
    paintWater(img, {.top = 508, .tint = rgb(0x0a1430), .tintAmount = 0.2f, .waves = 0.8f, .sparkleX = 610,
                     .sparkleWidth = 30, .sparkle = rgb(0xc8d4ff), .seed = 410});
    paintMist(img, 506, 14, rgb(0x5a6a9a), 0.35f, 411);
    Ridge shore = makeRidge(kBackW, 412, 660, 30, 150, 0.3f);
    for (size_t x = 0; x < shore.y.size(); ++x) {
        const float fx = static_cast<float>(x);
        // Lowers the shore by up to 150 px between x 120 and 820, fully from 260 to 700, leaving
        // tree groups only at both ends.
        shore.y[x] += 150 * smoothstep(120, 260, fx) * (1 - smoothstep(700, 820, fx));
    }
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        paintForest(p, shore, {.x0 = -20, .x1 = 140, .minH = 120, .maxH = 200, .spacing = 36, .colour = rgb(0x060a16),
                               .rim = rgb(0x5a6c9a), .rimAmount = 0.35f, .lightDir = 1, .seed = 413});
        paintForest(p, shore, {.x0 = 800, .x1 = 900, .minH = 130, .maxH = 210, .spacing = 34, .colour = rgb(0x060a16),
                               .rim = rgb(0x5a6c9a), .rimAmount = 0.35f, .lightDir = -1, .seed = 414});
    }
    paintTerrain(img, shore, {.lit = rgb(0x0e1424), .shade = rgb(0x060a16), .haze = rgb(0x060a16), .mistAtBase = 0,
                              .seed = 415});
    finish(img, 0.5f, 416);
    return img;
}

QImage paintHarbour() {
    QImage img = canvas();
    const QPointF sun(230, 300);
    // One horizon for sky, coast and water: the sky gets it as a fraction of the height, 420 /
    // 695, about 0.60.
    const float horizon = 420;
    paintSky(img, {{{0.0f, rgb(0x356ab2)}, {0.45f, rgb(0x78a6d6)}, {0.85f, rgb(0xeed6b2)}, {0.97f, rgb(0xffe2aa)},
                    {1.0f, rgb(0xffe6b4)}},
                   horizon / kBackH, sun, rgb(0xffd28a), 150, 0.75f});
    paintClouds(img, {.seed = 501, .top = 0.04f, .bottom = 0.5f, .cover = 0.4f, .scaleX = 0.004f, .scaleY = 0.009f,
                      .lit = rgb(0xfff2dc), .shade = rgb(0x8a90b2), .light = {-1, 0.2}, .opacity = 0.92f});
    paintSunDisc(img, sun, 24, rgb(0xfffae8), rgb(0xffd890));
    Ridge coast = makeRidge(kBackW, 502, horizon + 2, 36, 120, 0.3f);
    // Right of x 420 the coast is flat at the horizon, blending in from x 300.
    for (size_t x = 0; x < coast.y.size(); ++x) coast.y[x] = lerp(coast.y[x], horizon + 2, smoothstep(300, 420, static_cast<float>(x)));
    // Coast base and bottom lie 2 px below the horizon; the water painted next starts at the
    // horizon and so overlaps them.
    paintTerrain(img, coast, {.lit = rgb(0x9aa6c0), .shade = rgb(0x7a88aa), .haze = rgb(0xd8d6d8), .hazeAmount = 0.5f,
                              .mistAtBase = 0, .detail = 0.15f, .seed = 503, .bottom = horizon + 2});
    paintWater(img, {.top = horizon, .tint = rgb(0x245a8c), .tintAmount = 0.45f, .waves = 1.6f, .sparkleX = 230,
                     .sparkleWidth = 55, .sparkle = rgb(0xffe0a0), .seed = 504});
    {
        QPainter p(&img);
        // Both ships sit just below the horizon, the farther one smaller and mirrored to face the
        // other way.
        ship(p, {505, 432}, 0.55, QColor(86, 56, 40), QColor(238, 228, 206));
        ship(p, {340, 424}, 0.28, QColor(90, 70, 70), QColor(230, 220, 210), true);
        gulls(p, 505, QRectF(300, 120, 260, 120), 7, QColor(50, 50, 70));
    }
    // Cliffs on the right with a lighthouse.
    // A headland: a grassy top and a sheer face towards the sea.
    Ridge cliff = makeRidge(kBackW, 506, 330, 30, 120, 0.4f);
    for (size_t x = 0; x < cliff.y.size(); ++x) {
        const float fx = static_cast<float>(x);
        // Two falling steps sink the headland to the left: at x 650 only the first adds 60, and by
        // x 560 both are full and add 620, pushing the ground far below the canvas, so the cliff
        // face stands between about 560 and 640.
        cliff.y[x] += 18 * std::sin(fx * 0.02f) + 120 * smoothstep(700, 600, fx) + 500 * smoothstep(640, 560, fx);
    }
    // A flat seat at x 770 for the lighthouse at x 760.
    flatten(cliff, 770, 40);
    // The snow settings carry a grass green, giving the headland its grassy top above the face.
    paintTerrain(img, cliff, {.lit = rgb(0xd8ae78), .shade = rgb(0x6a5048), .haze = rgb(0xc8c0c0), .hazeAmount = 0.05f,
                              .lightDir = -1, .mistAtBase = 0.25f, .mistLength = 300, .detail = 0.5f,
                              .detailScaleX = 0.025f, .detailScaleY = 0.012f, .snowLine = 352, .snow = rgb(0x88a850),
                              .seed = 507, .rock = 1.0f});
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The tower foot is 4 px under the cliff line; the tower tapers from 32 px wide at the
        // foot to 20 px at 110 px up.
        const double bx = 760, by = cliff.at(760) + 4;
        QPainterPath tower;
        tower.moveTo(bx - 16, by);
        tower.lineTo(bx - 10, by - 110);
        tower.lineTo(bx + 10, by - 110);
        tower.lineTo(bx + 16, by);
        tower.closeSubpath();
        QLinearGradient g(bx - 16, 0, bx + 16, 0);
        g.setColorAt(0, QColor(250, 244, 230));
        g.setColorAt(1, QColor(150, 140, 140));
        p.fillPath(tower, g);
        p.save();
        // Clipping to the tower lets the 40 px wide bands follow its taper; their tops lie 30, 64
        // and 98 px above the foot.
        p.setClipPath(tower);
        for (int i = 0; i < 3; ++i) {
            QLinearGradient r(bx - 16, 0, bx + 16, 0);
            r.setColorAt(0, QColor(200, 50, 40));
            r.setColorAt(1, QColor(110, 30, 30));
            p.fillRect(QRectF(bx - 20, by - 30 - i * 34, 40, 14), r);
        }
        p.restore();
        p.fillRect(QRectF(bx - 14, by - 116, 28, 6), QColor(60, 50, 50));
        // The glow's 80 px square is centred on the lamp and reaches exactly its 40 px radius
        // along each axis, so the fade ends at the square's edges.
        QRadialGradient lamp(QPointF(bx, by - 126), 40);
        lamp.setColorAt(0, QColor(255, 240, 170, 230));
        lamp.setColorAt(0.25, QColor(255, 220, 120, 120));
        lamp.setColorAt(1, QColor(255, 200, 100, 0));
        p.fillRect(QRectF(bx - 40, by - 166, 80, 80), lamp);
        p.fillRect(QRectF(bx - 8, by - 132, 16, 16), QColor(255, 236, 170));
        QPainterPath cap;
        cap.moveTo(bx - 12, by - 132);
        cap.lineTo(bx, by - 148);
        cap.lineTo(bx + 12, by - 132);
        cap.closeSubpath();
        p.fillPath(cap, QColor(70, 50, 50));
    }
    // The town on the near shore, on the left.
    Ridge shore = makeRidge(kBackW, 508, 560, 40, 200, 0.2f);
    // Right of x 330 the near shore is pulled below the canvas, gone by x 470, so the town's
    // ground ends near the pier.
    for (size_t x = 0; x < shore.y.size(); ++x) shore.y[x] = lerp(shore.y[x], 900, smoothstep(330, 470, static_cast<float>(x)));
    paintTerrain(img, shore, {.lit = rgb(0x8a9a50), .shade = rgb(0x405030), .haze = rgb(0xc0b8b0), .hazeAmount = 0.05f,
                              .lightDir = -1, .mistAtBase = 0, .detail = 0.3f, .seed = 509});
    {
        QPainter p(&img);
        paintTown(p, {.x0 = -10, .x1 = 330, .ground = &shore, .scale = 1.2f, .wall = QColor(236, 220, 196),
                      .wallShade = QColor(170, 150, 140), .roof = QColor(178, 84, 54), .windowLight = QColor(60, 50, 50),
                      .towers = 2, .seed = 510});
        // A pier on posts.
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(QRectF(300, 598, 170, 7), QColor(100, 70, 50));
        // Seven posts 26 px apart, from x 305 to 466, all under the deck that runs from 300 to
        // 470.
        for (int i = 0; i < 7; ++i) p.fillRect(QRectF(305 + i * 26, 604, 5, 30), QColor(60, 42, 32));
        // Moored at the pier's end, mirrored so its bow points left.
        ship(p, {420, 640}, 0.8, QColor(96, 62, 42), QColor(236, 224, 200), true);
    }
    finish(img, 0.35f, 511);
    return img;
}

QImage paintWinterLights() {
    QImage img = canvas();
    paintSky(img, {{{0.0f, rgb(0x030814)}, {0.4f, rgb(0x081a30)}, {0.78f, rgb(0x10324a)}, {0.95f, rgb(0x2a5a6a)},
                    {1.0f, rgb(0x386a78)}},
                   0.62f});
    paintStars(img, 601, 900, 0.6f, 0.9f);
    paintAurora(img, 602, 0.08f, 0.42f);
    Ridge far = makeRidge(kBackW, 603, 440, 200, 230, 0.85f);
    paintTerrain(img, far, {.lit = rgb(0x6a84a4), .shade = rgb(0x1e2c48), .haze = rgb(0x1e3a50), .hazeAmount = 0.3f,
                            .lightDir = -1, .mistAtBase = 0.4f, .mistLength = 160, .detail = 0.35f, .snowLine = 350,
                            .snow = rgb(0xa8c0da), .seed = 604, .rock = 0.8f});
    Ridge mid = makeRidge(kBackW, 605, 490, 60, 200, 0.3f);
    paintTerrain(img, mid, {.lit = rgb(0x9cb2cc), .shade = rgb(0x3a5474), .haze = rgb(0x2a4a60), .hazeAmount = 0.25f,
                            .lightDir = -1, .mistAtBase = 0.2f, .detail = 0.15f, .seed = 606, .rock = 0.1f});
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        paintForest(p, mid, {.x0 = -10, .x1 = 900, .minH = 16, .maxH = 34, .spacing = 9, .colour = rgb(0x0e2026),
                             .rim = rgb(0xd8e8f4), .rimAmount = 0.45f, .lightDir = -1, .seed = 607});
    }
    // Water without a sparkle, unlike the other water scenes.
    paintWater(img, {.top = 530, .tint = rgb(0x7a9ab4), .tintAmount = 0.5f, .waves = 0.25f, .seed = 608});
    Ridge bank = makeRidge(kBackW, 609, 650, 40, 220, 0.2f);
    for (size_t x = 0; x < bank.y.size(); ++x) {
        const float fx = static_cast<float>(x);
        // Subtracting raises the bank by up to 110 px right of x 560, fully from 700, for the
        // cabin at 720; the added term lowers it between 200 and 600, fully from 330 to 520.
        bank.y[x] -= 110 * smoothstep(560, 700, fx);
        bank.y[x] += 80 * smoothstep(200, 330, fx) * (1 - smoothstep(520, 600, fx));
    }
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // A cabin with warm windows and smoke.
        const double cx = 720, cy = bank.at(720) + 6;
        // The glow's 180 px square is centred on the gradient's centre, 20 px above the cabin's
        // foot.
        QRadialGradient warm(QPointF(cx, cy - 20), 90);
        warm.setColorAt(0, QColor(255, 180, 90, 70));
        warm.setColorAt(1, QColor(255, 180, 90, 0));
        p.fillRect(QRectF(cx - 90, cy - 110, 180, 180), warm);
        p.fillRect(QRectF(cx - 34, cy - 30, 68, 32), QColor(52, 36, 30));
        QPainterPath roof;
        roof.moveTo(cx - 44, cy - 28);
        roof.lineTo(cx, cy - 62);
        roof.lineTo(cx + 44, cy - 28);
        roof.closeSubpath();
        p.fillPath(roof, QColor(226, 236, 246));
        // The chimney is drawn after the roof so its top shows above the slope.
        p.fillRect(QRectF(cx + 14, cy - 66, 8, 22), QColor(60, 46, 40));
        p.fillRect(QRectF(cx - 24, cy - 22, 12, 10), QColor(255, 196, 110));
        p.fillRect(QRectF(cx + 8, cy - 22, 12, 10), QColor(255, 196, 110));
        p.setPen(Qt::NoPen);
        // Seeded 610, so the smoke's sideways wobble of up to 4 px is the same on every run.
        Rng rng(610);
        // Fourteen puffs rise 110 px and drift 40 px right from the chimney, growing from 6 by 5
        // to about 21 by 16 while fading from alpha 70 to about 5.
        for (int i = 0; i < 14; ++i) {
            const double t = i / 14.0;
            p.setBrush(QColor(200, 210, 220, static_cast<int>(70 * (1 - t))));
            p.drawEllipse(QPointF(cx + 18 + t * 40 + rng.range(-4, 4), cy - 70 - t * 110), 6 + t * 16, 5 + t * 12);
        }
        paintForest(p, bank, {.x0 = -20, .x1 = 250, .minH = 110, .maxH = 190, .spacing = 34, .colour = rgb(0x0c1c22),
                              .rim = rgb(0xe0ecf6), .rimAmount = 0.55f, .lightDir = -1, .seed = 611});
        paintForest(p, bank, {.x0 = 790, .x1 = 900, .minH = 120, .maxH = 200, .spacing = 32, .colour = rgb(0x0c1c22),
                              .rim = rgb(0xe0ecf6), .rimAmount = 0.55f, .lightDir = -1, .seed = 612});
    }
    paintTerrain(img, bank, {.lit = rgb(0xc8d8ea), .shade = rgb(0x5a7698), .haze = rgb(0x3a5a78), .lightDir = -1,
                             .mistAtBase = 0.25f, .mistLength = 200, .detail = 0.12f, .seed = 613, .rock = 0.05f});
    // Snow goes on after every layer, so flakes cover the cabin and trees, and before finish, so
    // they get the vignette and grain.
    fallingSnow(img, 614, 500);
    finish(img, 0.45f, 615);
    return img;
}

}  // namespace ag
