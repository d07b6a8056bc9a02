// The pictures of the game's other screens: the hero's portrait, the
// arcanist's hall, the forge, the battlefield, the map of the realm, and the
// application icon.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "landscape.h"
#include "scenes.h"

namespace ag {

namespace {

// A rune: a few strokes between the points of a small grid around a stem.
QPainterPath rune(Rng& rng, double size) {
    // Builds a glyph on a 3 by 4 grid centred on the origin: pt maps gx 0..2 to x = -w/2, 0, w/2
    // and gy 0..3 to y = -h/2, -h/6, h/6, h/2, so callers only translate and rotate it into place.
    // With size 24, w = 12 and pt(2, 3) = (6, 12). Each call takes a varying number of draws from
    // rng, so every rune drawn later from the same generator depends on all earlier ones.
    QPainterPath p;
    const double w = size * 0.5, h = size;
    auto pt = [&](int gx, int gy) { return QPointF(-w / 2 + gx * w / 2, -h / 2 + gy * h / 3); };
    // The stem is a full-height vertical line in one of the three grid columns, from row 0 to row
    // 3.
    const int stem = rng.below(3);
    p.moveTo(pt(stem, 0));
    p.lineTo(pt(stem, 3));
    const int strokes = 2 + rng.below(3);
    for (int i = 0; i < strokes; ++i) {
        const int ax = rng.below(3), ay = rng.below(4);
        // The second end of a stroke lies at most one grid step from the first on each axis. When
        // both offsets come out zero the stroke would be a single point, so bx is moved one column
        // over, wrapping from column 2 to column 0.
        int bx = ax + (rng.below(3) - 1), by = ay + (rng.below(3) - 1);
        if (bx == ax && by == ay) bx = (ax + 1) % 3;
        p.moveTo(pt(ax, ay));
        // The clamp pulls an end that stepped off the grid back onto its edge. For example, ax = 2
        // with an offset of +1 gives bx = 3, which is drawn at column 2.
        p.lineTo(pt(std::clamp(bx, 0, 2), std::clamp(by, 0, 3)));
    }
    // Some runes also get a small ring around the upper-middle grid point, with a radius of 0.18
    // of the glyph width.
    if (rng.chance(0.3)) p.addEllipse(pt(1, 1), w * 0.18, w * 0.18);
    return p;
}

// Each spark is launched at a random angle between angle0 and angle1 in radians. Because y grows
// downward, negative angles point upward. It is moved with simple Euler steps, where gravity adds
// to vy each step, and drawn as six short segments. The tail of each spark is faint, thin and
// cool, and its head is opaque, wider and hot.
void sparks(QPainter& p, Rng& rng, QPointF from, int count, double speed, QColor hot, QColor cool, double gravity,
            double angle0, double angle1) {
    for (int i = 0; i < count; ++i) {
        const double a = rng.range(angle0, angle1);
        const double v = speed * rng.range(0.3, 1.0);
        double vx = std::cos(a) * v, vy = std::sin(a) * v;
        double x = from.x(), y = from.y();
        const double life = rng.range(0.3, 1.0);
        const int steps = 6;
        // Skip ahead along the path: the spark is somewhere in its flight.
        const double start = rng.range(0.0, 0.7) * life;
        // Skips the spark forward in 0.05 time steps, up to 70% of its random life. For example,
        // life 0.8 allows a start up to 0.56, about 12 skip steps, so the visible streaks begin
        // scattered along their arcs rather than all at `from`.
        for (double t = 0; t < start; t += 0.05) {
            x += vx * 0.05;
            y += vy * 0.05;
            vy += gravity * 0.05;
        }
        QPointF prev(x, y);
        // The visible streak uses a much finer step (0.012) than the skip, so each spark shows
        // only a short piece of its path.
        for (int s = 0; s < steps; ++s) {
            x += vx * 0.012;
            y += vy * 0.012;
            vy += gravity * 0.012;
            const double k = static_cast<double>(s + 1) / steps;
            // k runs 1/6, 2/6 … 1 over the six segments. k > 0.6 first holds at the fourth segment
            // (k = 0.667), so the last three segments are hot. Alpha rises from 0.42 to 1 and pen
            // width from 1.2 to 2.2.
            QColor c = k > 0.6 ? hot : cool;
            c.setAlphaF(static_cast<float>(0.25 + 0.75 * k));
            p.setPen(QPen(c, 1.0 + 1.2 * k, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(prev, QPointF(x, y));
            prev = QPointF(x, y);
        }
    }
}

}  // namespace

// Paints the hooded hero portrait at 360×320. The painter is ended before the rim and ember layers
// are made, because the image is painted again by other painters afterwards. Seeds 701–704 belong
// to this picture only.
QImage paintAvatar() {
    const int W = 360, H = 320;
    QImage img = canvas(W, H);
    // A dark room lit by a torch on the left.
    eachPixel(img, [&](float x, float y, Rgb& c) {
        // The torch light falls off exponentially with distance from (20, 110). At 160 px it is
        // e^-1 ≈ 0.37, which is added as a warm orange on top of the noisy blue vertical gradient.
        const float torch = std::exp(-std::hypot(x - 20.0f, y - 110.0f) / 160.0f);
        const float n = fbm(x * 0.02f, y * 0.02f, 701, 4);
        c = mix(rgb(0x10121c), rgb(0x1c2436), y / static_cast<float>(H)) * (0.8f + 0.4f * n) + rgb(0xb0582a) * (torch * 0.9f);
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The head pieces (hood, opening, face, eyes, mask and the rim clip rectangles) are placed
    // relative to cx. The cloak, strap, pauldron and sword use absolute coordinates, so changing
    // cx moves only the head.
    const double cx = 188;

    // Sword hilt over the right shoulder.
    p.save();
    // The hilt is drawn first, so the cloak and hood painted later cover its lower part. It is
    // drawn in a frame turned 28° clockwise about (290, 120), and save/restore returns the later
    // shapes to image coordinates.
    p.translate(290, 120);
    p.rotate(28);
    QLinearGradient grip(-6, 0, 6, 0);
    grip.setColorAt(0, QColor(90, 60, 40));
    grip.setColorAt(1, QColor(30, 18, 14));
    p.fillRect(QRectF(-6, -60, 12, 70), grip);
    QLinearGradient guard(0, 8, 0, 18);
    guard.setColorAt(0, QColor(220, 190, 120));
    guard.setColorAt(1, QColor(90, 64, 30));
    p.fillRect(QRectF(-34, 8, 68, 10), guard);
    QRadialGradient pommel(QPointF(-3, -66), 12);
    pommel.setColorAt(0, QColor(240, 210, 140));
    pommel.setColorAt(1, QColor(90, 60, 30));
    p.setBrush(pommel);
    p.drawEllipse(QPointF(0, -66), 10, 10);
    p.restore();

    // Cloak and shoulders.
    QPainterPath cloak;
    // The cloak starts at x = -10 and ends at x = 370, beyond both image edges, so its curves
    // cover the full width. closeSubpath runs the last edge along the bottom row.
    cloak.moveTo(-10, H);
    cloak.cubicTo(0, 270, 40, 230, 100, 212);
    cloak.cubicTo(140, 200, 240, 200, 280, 214);
    cloak.cubicTo(330, 230, 356, 270, 370, H);
    cloak.closeSubpath();
    QLinearGradient cg(0, 0, W, 0);
    cg.setColorAt(0, QColor(150, 62, 40));
    cg.setColorAt(0.35, QColor(96, 34, 28));
    cg.setColorAt(0.75, QColor(36, 16, 18));
    cg.setColorAt(1, QColor(18, 10, 14));
    p.fillPath(cloak, cg);
    // Folds.
    Rng rng(702);
    // Each of the nine folds is a dark stroke, then a thin warm stroke shifted 4 px left. The warm
    // stroke is brighter (alpha 35) on the torch side, where x < 180, and faint (alpha 10)
    // elsewhere. The translate back by +4 restores the frame for the next fold.
    for (int i = 0; i < 9; ++i) {
        const double x = rng.range(20, 340);
        QPainterPath fold;
        fold.moveTo(x, H);
        fold.cubicTo(x + rng.range(-10, 10), 290, x + rng.range(-20, 20), 260, x + rng.range(-15, 15), 225);
        p.setPen(QPen(QColor(0, 0, 0, 60), rng.range(3, 8), Qt::SolidLine, Qt::RoundCap));
        p.drawPath(fold);
        p.setPen(QPen(QColor(255, 150, 100, x < 180 ? 35 : 10), 2, Qt::SolidLine, Qt::RoundCap));
        p.translate(-4, 0);
        p.drawPath(fold);
        p.translate(4, 0);
    }
    p.setPen(Qt::NoPen);
    // Steel pauldron on the lit shoulder.
    for (int k = 2; k >= 0; --k) {
        QPainterPath plate;
        // The plates are drawn from k = 2 down to 0, so the lowest plate (oy 246, ox 58) goes
        // first and the top plate (oy 214, ox 70) overlaps it like armour scales. Each plate also
        // gets a rivet near its upper right.
        const double oy = 214 + k * 16, ox = 70 - k * 6;
        plate.moveTo(ox - 46, oy + 40);
        plate.cubicTo(ox - 44, oy - 10, ox + 20, oy - 24, ox + 66, oy - 4);
        plate.lineTo(ox + 60, oy + 12);
        plate.cubicTo(ox + 20, oy - 4, ox - 26, oy + 6, ox - 32, oy + 46);
        plate.closeSubpath();
        QLinearGradient sg(ox - 40, oy - 20, ox + 60, oy + 30);
        sg.setColorAt(0, QColor(250, 214, 170));
        sg.setColorAt(0.3, QColor(150, 140, 140));
        sg.setColorAt(1, QColor(40, 40, 50));
        p.fillPath(plate, sg);
        p.setPen(QPen(QColor(20, 20, 26), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(plate);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 220, 170));
        p.drawEllipse(QPointF(ox + 40, oy - 8), 2.2, 2.2);
    }
    // Leather strap with a brooch.
    QPainterPath strap;
    strap.moveTo(120, 214);
    strap.lineTo(146, 210);
    strap.lineTo(286, H);
    strap.lineTo(256, H);
    strap.closeSubpath();
    QLinearGradient lg(120, 0, 290, 0);
    lg.setColorAt(0, QColor(130, 84, 50));
    lg.setColorAt(1, QColor(40, 24, 18));
    p.fillPath(strap, lg);
    // The gem's gradient centre sits 2 px left of the disc it fills. A gold ring of radius 15 is
    // drawn first, then the gem disc of radius 10, then a small white catch-light offset up and to
    // the left.
    QRadialGradient gem(QPointF(192, 272), 14);
    gem.setColorAt(0, QColor(140, 230, 255));
    gem.setColorAt(0.5, QColor(30, 110, 170));
    gem.setColorAt(1, QColor(10, 30, 60));
    p.setBrush(QColor(200, 160, 80));
    p.drawEllipse(QPointF(194, 272), 15, 15);
    p.setBrush(gem);
    p.drawEllipse(QPointF(194, 272), 10, 10);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(190, 268), 2.5, 2.5);

    // Hood.
    QPainterPath hood;
    hood.moveTo(cx + 6, 22);
    hood.cubicTo(cx - 70, 34, cx - 96, 110, cx - 92, 170);
    hood.cubicTo(cx - 90, 215, cx - 60, 236, cx - 20, 240);
    hood.lineTo(cx + 40, 240);
    hood.cubicTo(cx + 90, 232, cx + 104, 200, cx + 100, 150);
    hood.cubicTo(cx + 96, 90, cx + 70, 34, cx + 6, 22);
    hood.closeSubpath();
    QLinearGradient hg(cx - 100, 0, cx + 100, 0);
    hg.setColorAt(0, QColor(120, 58, 38));
    hg.setColorAt(0.3, QColor(70, 30, 26));
    hg.setColorAt(1, QColor(20, 12, 16));
    p.fillPath(hood, hg);
    // The opening of the hood: deep shadow.
    QPainterPath opening;
    // The hood opening is filled almost black. The same path later clips the face and mask, so
    // nothing of them shows outside the hood.
    opening.moveTo(cx, 70);
    opening.cubicTo(cx - 48, 72, cx - 62, 140, cx - 56, 190);
    opening.cubicTo(cx - 50, 226, cx - 20, 236, cx + 4, 236);
    opening.cubicTo(cx + 34, 236, cx + 58, 222, cx + 62, 184);
    opening.cubicTo(cx + 66, 130, cx + 50, 72, cx, 70);
    opening.closeSubpath();
    p.fillPath(opening, QColor(14, 8, 10));

    // The face, lit from the left, the brow in the hood's shadow.
    p.save();
    // The clip set here is dropped by the matching restore after the mask, before the rim light is
    // stroked along the hood's outside.
    p.setClipPath(opening);
    QPainterPath face;
    face.moveTo(cx - 2, 96);
    face.cubicTo(cx - 38, 98, cx - 46, 140, cx - 42, 170);
    face.cubicTo(cx - 38, 206, cx - 16, 226, cx + 2, 228);
    face.cubicTo(cx + 22, 226, cx + 42, 206, cx + 44, 170);
    face.cubicTo(cx + 46, 136, cx + 34, 98, cx - 2, 96);
    face.closeSubpath();
    // The skin gradient is centred on the left cheek (cx - 34) with radius 90. The right half of
    // the face therefore runs into the dark stops, matching a torch on the left.
    QRadialGradient skin(QPointF(cx - 34, 150), 90);
    skin.setColorAt(0, QColor(236, 170, 128));
    skin.setColorAt(0.35, QColor(176, 106, 76));
    skin.setColorAt(0.7, QColor(80, 42, 34));
    skin.setColorAt(1, QColor(30, 16, 16));
    p.fillPath(face, skin);
    // Cheekbone and nose: a lit ridge and the shadow beside it.
    p.setBrush(Qt::NoBrush);
    QPainterPath nose;
    nose.moveTo(cx - 4, 136);
    nose.cubicTo(cx - 7, 156, cx - 10, 170, cx - 12, 180);
    nose.cubicTo(cx - 6, 186, cx + 4, 186, cx + 8, 182);
    p.setPen(QPen(QColor(255, 196, 150, 170), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(nose);
    QPainterPath noseShadow;
    noseShadow.moveTo(cx - 2, 140);
    noseShadow.cubicTo(cx + 2, 160, cx + 6, 172, cx + 10, 182);
    p.setPen(QPen(QColor(40, 18, 16, 150), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(noseShadow);
    p.setPen(Qt::NoPen);
    // Eyes under a heavy brow; the catch-lights look out of the dark.
    for (int side = -1; side <= 1; side += 2) {
        // The left eye (side -1) sits at x = cx - 21 = 167 and the right eye at x = cx + 17 = 205.
        // The lit left eye gets a brighter iris and a catch-light with alpha 230, against 140 on
        // the right. The brow endpoints shift by ±side, which tilts the two brows in opposite
        // directions.
        const QPointF e(cx + side * 19 - 2, 146);
        QPainterPath eye;
        eye.moveTo(e.x() - 10, e.y());
        eye.quadTo(e.x(), e.y() - 6, e.x() + 10, e.y());
        eye.quadTo(e.x(), e.y() + 5, e.x() - 10, e.y());
        p.fillPath(eye, QColor(28, 14, 12));
        p.setBrush(side < 0 ? QColor(120, 170, 150) : QColor(70, 100, 90));
        p.drawEllipse(e, 3.6, 3.6);
        p.setBrush(QColor(10, 6, 6));
        p.drawEllipse(e, 1.6, 1.6);
        p.setBrush(QColor(255, 240, 220, side < 0 ? 230 : 140));
        p.drawEllipse(e + QPointF(-1.2, -1.2), 1.1, 1.1);
        p.setPen(QPen(QColor(40, 20, 16, 220), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(e + QPointF(-12, -9 + side), e + QPointF(11, -10 - side));
        p.setPen(Qt::NoPen);
    }
    // Shadow of the hood over the upper face.
    QLinearGradient brow(0, 96, 0, 150);
    // The shadow is drawn after the eyes on purpose. Alpha falls from 250 at y 96 to 0 at y 150.
    // At eye height, y = 146, t = 0.926, which gives alpha 120·(1 - 0.815) ≈ 22, so the eyes are
    // only lightly dimmed while the forehead goes dark.
    brow.setColorAt(0, QColor(10, 6, 8, 250));
    brow.setColorAt(0.6, QColor(10, 6, 8, 120));
    brow.setColorAt(1, QColor(10, 6, 8, 0));
    p.fillRect(QRectF(cx - 60, 70, 130, 80), brow);
    // A cloth mask over mouth and chin.
    QPainterPath mask;
    // The mask reaches down to y 250, past the opening, but the clip trims it to the hood's edge.
    mask.moveTo(cx - 50, 184);
    mask.cubicTo(cx - 20, 176, cx + 20, 176, cx + 54, 182);
    mask.lineTo(cx + 60, 250);
    mask.lineTo(cx - 60, 250);
    mask.closeSubpath();
    QLinearGradient mg(cx - 50, 0, cx + 50, 0);
    mg.setColorAt(0, QColor(92, 84, 80));
    mg.setColorAt(0.5, QColor(44, 40, 42));
    mg.setColorAt(1, QColor(18, 16, 20));
    p.fillPath(mask, mg);
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(QColor(0, 0, 0, 70), 2.5));
        p.drawLine(QPointF(cx - 44 + i * 4, 196 + i * 10), QPointF(cx + 50, 194 + i * 11));
        p.setPen(QPen(QColor(200, 170, 150, 40), 1.5));
        p.drawLine(QPointF(cx - 44 + i * 4, 193 + i * 10), QPointF(cx + 20, 191 + i * 11));
    }
    p.restore();
    p.setPen(Qt::NoPen);
    // Qt allows only one active painter per device. This painter must end before the later
    // painters open on img and before addGlow takes img.
    p.end();

    // Warm rim light along the lit edge of the hood and cloak.
    QImage rim = layer(img);
    {
        // The rim layer is stroked only on the torch side (x < cx - 30 = 158). It is handed to
        // addGlow and never drawn itself, so only what addGlow derives from it reaches the
        // portrait.
        QPainter q(&rim);
        q.setRenderHint(QPainter::Antialiasing);
        q.setClipRect(QRectF(0, 0, cx - 30, H));
        q.setPen(QPen(QColor(255, 170, 90), 4));
        q.setBrush(Qt::NoBrush);
        q.drawPath(hood);
        q.drawPath(cloak);
    }
    addGlow(img, rim, 8, 0.9f);
    {
        QPainter q(&img);
        q.setRenderHint(QPainter::Antialiasing);
        // A thin, crisp warm line is drawn over the glow, clipped slightly further left (x < 148).
        q.setClipRect(QRectF(0, 0, cx - 40, H));
        q.setPen(QPen(QColor(255, 200, 140, 160), 1.5));
        q.drawPath(hood);
        // Cool light from behind on the right.
        q.setClipRect(QRectF(cx + 60, 0, W, H));
        // The clip rectangle starts at x = cx + 60 = 248 and is allowed to run past the image
        // edge. The cool stroke therefore touches only the far right of the hood.
        q.setPen(QPen(QColor(120, 160, 220, 110), 2.5));
        q.drawPath(hood);
    }
    // Embers drifting from the torch.
    {
        // Twenty-six ember dots are scattered in the left 110 px. The layer is both glowed and
        // then drawn on top, so each ember keeps a solid core inside its halo. q.end() flushes the
        // layer before addGlow reads it.
        QImage glow = layer(img);
        QPainter q(&glow);
        q.setRenderHint(QPainter::Antialiasing);
        Rng er(703);
        for (int i = 0; i < 26; ++i) {
            const QPointF at(er.range(0, 110), er.range(20, 300));
            const double r = er.range(0.8, 2.2);
            q.setPen(Qt::NoPen);
            q.setBrush(QColor(255, static_cast<int>(er.range(140, 220)), 80));
            q.drawEllipse(at, r, r);
        }
        q.end();
        addGlow(img, glow, 6, 1.0f);
        QPainter d(&img);
        d.drawImage(0, 0, glow);
    }
    // The last seed of the 700 block. Each picture in this file keeps to its own block of seeds:
    // 700s, 800s, 900s, 1000s and 1100s.
    finish(img, 0.5f, 704);
    return img;
}

// Paints the arcanist's hall in stages. First, per-pixel walls. Then painter shapes: the window
// with its own night sky, the pillars and the floor. Then two transparent layers, the floor circle
// and the light beam, which are glowed and composited last. cx = 408 is the axis of symmetry and
// floorY = 430 is where wall meets floor.
QImage paintArcanum() {
    QImage img = canvas();
    const double cx = 408, floorY = 430;
    // Hall: dark violet walls, a lighter glow behind the circle.
    eachPixel(img, [&](float x, float y, Rgb& c) {
        const float n = fbm(x * 0.01f, y * 0.01f, 801, 5);
        // The violet glow is centred at (408, 420). Horizontal distance is scaled by 0.7, so the
        // glow is wider than it is tall.
        const float glow = std::exp(-std::hypot((x - 408.0f) * 0.7f, y - 420.0f) / 260.0f);
        c = mix(rgb(0x08061a), rgb(0x1e1640), static_cast<float>(y) / kBackH) * (0.75f + 0.5f * n) + rgb(0x4a2a8a) * (glow * 0.6f);
        // Stone courses in the back wall.
        if (y < floorY) {
            // Stone courses are 46 px high and blocks are 74 px long, with every second course
            // shifted by half a block (37 px). Mortar is the first 2 px of a course or of a block
            // and is darkened to 60%. For example, y = 47 gives row 1 with iy % 46 = 1, which is
            // mortar.
            const int iy = static_cast<int>(std::floor(y));
            const int row = iy / 46;
            const float bx = std::fmod(x + (row % 2) * 37.0f, 74.0f);
            const bool mortar = (iy % 46) < 2 || bx < 2;
            if (mortar) c = c * 0.6f;
        }
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // A tall arched window with the night sky in it.
    QPainterPath window;
    // The arched window runs from the sill at y 400 up to its apex at y 40 and is 180 px wide.
    window.moveTo(cx - 90, 400);
    window.lineTo(cx - 90, 170);
    window.cubicTo(cx - 90, 90, cx - 30, 50, cx, 40);
    window.cubicTo(cx + 30, 50, cx + 90, 90, cx + 90, 170);
    window.lineTo(cx + 90, 400);
    window.closeSubpath();
    {
        // The sky is painted into its own full-size canvas and drawn through the window clip. The
        // window therefore shows the part of a whole sky that lies behind it, with the moon at (cx
        // + 30, 120) inside the arch.
        QImage sky = canvas();
        paintSky(sky, {{{0.0f, rgb(0x0a0f30)}, {0.3f, rgb(0x1a2456)}, {0.55f, rgb(0x3a3a7a)}, {0.9f, rgb(0x5a4a8a)},
                        {1.0f, rgb(0x6a5aa0)}},
                       0.6f});
        paintStars(sky, 802, 500, 0.6f, 1.0f);
        paintMoon(sky, {cx + 30, 120}, 22, rgb(0x8a90d0), 0.3f);
        p.save();
        p.setClipPath(window);
        p.drawImage(0, 0, sky);
        p.restore();
    }
    // The 14 px frame is stroked over the clip edge to hide its border. The mullion at cx and the
    // transom at y 250 follow in a darker colour.
    p.setPen(QPen(QColor(40, 30, 60), 14));
    p.setBrush(Qt::NoBrush);
    p.drawPath(window);
    p.setPen(QPen(QColor(20, 14, 34), 5));
    p.drawLine(QPointF(cx, 44), QPointF(cx, 400));
    p.drawLine(QPointF(cx - 90, 250), QPointF(cx + 90, 250));
    p.setPen(Qt::NoPen);
    // Pillars left and right, lit violet on their inner side.
    for (int side = -1; side <= 1; side += 2) {
        // The pillars stand at cx ± 300, that is x 108 and 708. The gradient stops are swapped per
        // side so the violet edge always faces the window: it is the right edge for the left
        // pillar and the left edge for the right pillar. Capitals at y 40 and 540 carry a 4 px lit
        // top strip.
        const double px = cx + side * 300;
        QLinearGradient pg(px - 45, 0, px + 45, 0);
        pg.setColorAt(side < 0 ? 1 : 0, QColor(120, 90, 180));
        pg.setColorAt(0.5, QColor(46, 34, 74));
        pg.setColorAt(side < 0 ? 0 : 1, QColor(14, 10, 26));
        p.fillRect(QRectF(px - 45, 0, 90, 600), pg);
        for (int k = 0; k < 2; ++k) {
            const double y = k == 0 ? 40 : 540;
            p.fillRect(QRectF(px - 58, y, 116, 26), QColor(36, 28, 58));
            p.fillRect(QRectF(px - 58, y, 116, 4), QColor(110, 86, 160));
        }
    }
    // Floor: polished stone tiles in perspective.
    {
        QLinearGradient fg(0, floorY, 0, kBackH);
        fg.setColorAt(0, QColor(26, 18, 48));
        fg.setColorAt(1, QColor(10, 8, 22));
        p.fillRect(QRectF(0, floorY, kBackW, kBackH - floorY), fg);
        p.setPen(QPen(QColor(70, 56, 110, 55), 1.0));
        const QPointF vp(cx, 250);
        // Each floor seam runs from (bx, bottom edge) toward the vanishing point (cx, 250) and is
        // cut where it crosses floorY. t is the fraction of that run still visible, so seam i = 1
        // starts at x = 408 + 90·t.
        for (int i = -14; i <= 14; ++i) {
            const double bx = cx + i * 90;
            const double t = (floorY - vp.y()) / (kBackH - vp.y());
            p.drawLine(QPointF(vp.x() + (bx - vp.x()) * t, floorY), QPointF(bx, kBackH));
        }
        // The gap between horizontal seams starts at 8 and grows by 1.35 each time: y = 436, 444,
        // 454.8, 469.4, and so on. The lines crowd near the far wall and spread toward the viewer.
        for (double y = floorY + 6, step = 8; y < kBackH; y += step, step *= 1.35) p.drawLine(QPointF(0, y), QPointF(kBackW, y));
        p.setPen(Qt::NoPen);
    }
    // The painter is closed so that layer and addGlow below work on a finished image.
    p.end();

    // The circle, drawn flat and laid on the floor.
    QImage circle = layer(img);
    {
        QPainter q(&circle);
        q.setRenderHint(QPainter::Antialiasing);
        // The circle is drawn flat around (cx, 540) and squashed vertically to 0.32. A radius of
        // 290 therefore becomes an ellipse 580 wide and about 186 tall, lying on the floor.
        q.translate(cx, 540);
        q.scale(1.0, 0.32);
        const QColor line(170, 220, 255), lineSoft(190, 140, 255);
        q.setBrush(Qt::NoBrush);
        q.setPen(QPen(line, 5));
        q.drawEllipse(QPointF(0, 0), 290, 290);
        q.setPen(QPen(line, 2.5));
        q.drawEllipse(QPointF(0, 0), 270, 270);
        q.drawEllipse(QPointF(0, 0), 212, 212);
        q.setPen(QPen(lineSoft, 3));
        q.drawEllipse(QPointF(0, 0), 120, 120);
        // Hexagram.
        QPainterPath star;
        // Two triangles on radius 212 make the hexagram. The first starts at -90° (pointing up),
        // the second is offset by π, and their corners are 120° apart. Their points touch the 212
        // ring, and small circles of radius 14 mark all six points, 60° apart.
        for (int t = 0; t < 2; ++t) {
            for (int k = 0; k < 3; ++k) {
                const double a = -1.5708 + t * 3.14159 + k * 2.0944;
                const QPointF pt(std::cos(a) * 212, std::sin(a) * 212);
                if (k == 0) star.moveTo(pt);
                else star.lineTo(pt);
            }
            star.closeSubpath();
        }
        q.setPen(QPen(line, 3.5));
        q.drawPath(star);
        for (int k = 0; k < 6; ++k) {
            const double a = -1.5708 + k * 1.0472;
            q.drawEllipse(QPointF(std::cos(a) * 212, std::sin(a) * 212), 14, 14);
        }
        // A ring of runes between the outer circles.
        Rng rr(803);
        // The 36 outer runes sit on radius 241, midway between the 270 and 212 rings. The rotation
        // converts the angle to degrees and adds 90°, which turns each rune's stem along the
        // radius.
        q.setPen(QPen(QColor(210, 240, 255), 2.2, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 36; ++k) {
            const double a = k * 6.28318 / 36;
            q.save();
            q.translate(std::cos(a) * 241, std::sin(a) * 241);
            q.rotate(a * 57.2958 + 90);
            q.drawPath(rune(rr, 24));
            q.restore();
        }
        q.setPen(QPen(lineSoft, 2));
        // The twelve inner runes sit on radius 160, between the 120 and 212 rings, and are turned
        // 0.26 rad so they do not line up with the star points. They continue the same rr stream,
        // so changing the outer count reshapes these runes too.
        for (int k = 0; k < 12; ++k) {
            const double a = k * 6.28318 / 12 + 0.26;
            q.save();
            q.translate(std::cos(a) * 160, std::sin(a) * 160);
            q.rotate(a * 57.2958 + 90);
            q.drawPath(rune(rr, 30));
            q.restore();
        }
    }
    // The beam of light rising from the circle, the orb above it, motes.
    QImage beam = layer(img);
    {
        QPainter q(&beam);
        q.setRenderHint(QPainter::Antialiasing);
        // The beam is a trapezoid 240 px wide at the circle (y 540) narrowing to 80 px at the top.
        // It is filled across its width, transparent at both sides and alpha 120 on the axis.
        QLinearGradient bg(cx - 130, 0, cx + 130, 0);
        bg.setColorAt(0, QColor(120, 80, 255, 0));
        bg.setColorAt(0.5, QColor(180, 200, 255, 120));
        bg.setColorAt(1, QColor(120, 80, 255, 0));
        QPainterPath shaft;
        shaft.moveTo(cx - 120, 540);
        shaft.lineTo(cx - 40, 0);
        shaft.lineTo(cx + 40, 0);
        shaft.lineTo(cx + 120, 540);
        shaft.closeSubpath();
        q.fillPath(shaft, bg);
        QRadialGradient orb(QPointF(cx - 8, 318), 44);
        orb.setColorAt(0, QColor(255, 255, 255));
        orb.setColorAt(0.4, QColor(170, 220, 255));
        orb.setColorAt(1, QColor(90, 60, 200));
        q.setPen(Qt::NoPen);
        q.setBrush(orb);
        q.drawEllipse(QPointF(cx, 326), 36, 36);
        Rng mr(804);
        for (int i = 0; i < 140; ++i) {
            const double y = mr.range(120, 560);
            // The motes spread wider as they rise. At y 560 they fall within ±60 of the axis, and
            // at y 120 within ±170, so they fan out like drifting sparks.
            const double spread = 60 + (560 - y) * 0.25;
            const QPointF at(cx + mr.range(-spread, spread), y);
            const double r = mr.range(0.8, 2.6);
            q.setBrush(mr.chance(0.5) ? QColor(200, 230, 255) : QColor(210, 160, 255));
            q.drawEllipse(at, r, r);
        }
        // Runes floating around the orb.
        q.setPen(QPen(QColor(200, 235, 255), 2.4, Qt::SolidLine, Qt::RoundCap));
        q.setBrush(Qt::NoBrush);
        Rng fr(805);
        for (int k = 0; k < 8; ++k) {
            // Eight upright runes, about 45° apart, sit on an ellipse of 110 by 46 around the
            // orb's centre (cx, 326).
            const double a = k * 0.785 + 0.3;
            q.save();
            q.translate(cx + std::cos(a) * 110, 326 + std::sin(a) * 46);
            q.drawPath(rune(fr, 26));
            q.restore();
        }
    }
    // Both layers' glows are added before the layers themselves are drawn at 90% and 80% opacity
    // on top.
    addGlow(img, circle, 26, 1.1f);
    addGlow(img, beam, 30, 0.9f);
    {
        QPainter q(&img);
        q.setOpacity(0.9);
        q.drawImage(0, 0, circle);
        q.setOpacity(0.8);
        q.drawImage(0, 0, beam);
    }
    finish(img, 0.5f, 806);
    return img;
}

// Paints the forge with the fire at (250, 440) as its single light source. Per-pixel bricks are
// lit by distance to the fire. Painter shapes follow for the hearth, then per-pixel coals inside
// the mouth, a blurred flame layer with glow, the tools, barrel and anvil, and finally a hot layer
// with the blade and sparks. The painter p is ended and reopened around each direct pixel or layer
// step.
QImage paintForge() {
    QImage img = canvas();
    const QPointF fire(250, 440);
    // Brick wall lit by the fire.
    eachPixel(img, [&](float x, float y, Rgb& c) {
        // Bricks are 68×30 with every second row shifted 34 px. edge is the distance to the
        // nearest brick side: under 2.5 px the pixel is mortar, and up to 6 px the brick face
        // darkens toward it. brickTone hashes the brick's column and row, so each brick gets one
        // tone throughout.
        const int row = static_cast<int>(std::floor(y / 30));
        const float bx = std::fmod(x + (row % 2) * 34.0f, 68.0f);
        const float by = y - row * 30.0f;
        const float edge = std::min({bx, 68 - bx, by, 30 - by});
        const float brickTone = hashUnit(static_cast<int>(std::floor((x + (row % 2) * 34) / 68)), row, 901);
        const float n = fbm(x * 0.05f, y * 0.05f, 902, 4);
        Rgb brick = mix(rgb(0x3a2622), rgb(0x5a3a2c), brickTone) * (0.7f + 0.6f * n);
        if (edge < 2.5f) brick = rgb(0x1a1210) * (0.6f + 0.4f * n);
        else brick = brick * (0.8f + 0.2f * smoothstep(2.5f, 6, edge));
        const float d = std::hypot(x - static_cast<float>(fire.x()), (y - static_cast<float>(fire.y())) * 1.2f);
        // The wall receives 0.12 ambient light plus 1.6·e^(-d/230). Vertical distance is stretched
        // by 1.2, so the lit pool is wider than it is tall. At the fire the light is 1.72; 230 px
        // away it is about 0.71. The channel weights push the colour toward orange.
        const float light = 0.12f + 1.6f * std::exp(-d / 230.0f);
        c = Rgb{brick.r * light * 1.25f, brick.g * light * 0.95f, brick.b * light * 0.8f};
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Floor.
    QLinearGradient fl(0, 560, 0, kBackH);
    fl.setColorAt(0, QColor(40, 24, 18));
    fl.setColorAt(1, QColor(14, 10, 10));
    p.fillRect(QRectF(0, 560, kBackW, kBackH - 560), fl);
    // A radial orange glow under the fire brightens the floor near the hearth and fades to nothing
    // at 320 px.
    QRadialGradient floorGlow(QPointF(fire.x(), 580), 320);
    floorGlow.setColorAt(0, QColor(255, 120, 40, 90));
    floorGlow.setColorAt(1, QColor(255, 120, 40, 0));
    p.fillRect(QRectF(0, 560, kBackW, kBackH - 560), floorGlow);
    // The hearth: a stone block with an arched mouth, a hood and chimney above.
    QPainterPath hood;
    // The hood is a trapezoid from the mantel up to y 130 that narrows into a chimney reaching the
    // top edge. Its gradient turns hot only near its base at y 300, just above the fire.
    hood.moveTo(110, 300);
    hood.lineTo(390, 300);
    hood.lineTo(330, 130);
    hood.lineTo(310, 0);
    hood.lineTo(190, 0);
    hood.lineTo(170, 130);
    hood.closeSubpath();
    QLinearGradient hg(0, 0, 0, 300);
    hg.setColorAt(0, QColor(20, 14, 14));
    hg.setColorAt(0.8, QColor(60, 36, 28));
    hg.setColorAt(1, QColor(150, 70, 36));
    p.fillPath(hood, hg);
    // The mantel shelf is 14 px deep with a 3 px glowing top edge.
    p.fillRect(QRectF(100, 296, 300, 14), QColor(70, 44, 34));
    p.fillRect(QRectF(100, 296, 300, 3), QColor(220, 120, 60));
    QPainterPath block;
    block.addRect(QRectF(110, 310, 280, 250));
    QLinearGradient sb(110, 0, 390, 0);
    sb.setColorAt(0, QColor(96, 70, 60));
    sb.setColorAt(1, QColor(60, 40, 36));
    p.fillPath(block, sb);
    Rng sr(903);
    p.setPen(QPen(QColor(30, 20, 18), 2));
    // Six courses of 50×42 stones cover the 280 px wide hearth block, with every second course
    // shifted 25 px.
    for (int r = 0; r < 6; ++r)
        for (double x = 110 + (r % 2) * 25; x < 390; x += 50) p.drawRect(QRectF(x, 310 + r * 42, 50, 42));
    p.setPen(Qt::NoPen);
    // The arched mouth spans x 150 to 350 and is filled near black. The coals and flames below go
    // inside it.
    QPainterPath mouth;
    mouth.moveTo(150, 560);
    mouth.lineTo(150, 420);
    mouth.cubicTo(150, 350, 350, 350, 350, 420);
    mouth.lineTo(350, 560);
    mouth.closeSubpath();
    p.fillPath(mouth, QColor(20, 8, 4));
    p.end();
    // Coals and flames.
    eachPixel(img, [&](float x, float y, Rgb& c) {
        // Coals are drawn only in the box x 150..350, y 470..560, the lower part of the mouth.
        // Pixels outside it keep their value.
        if (x < 150 || x > 350 || y < 470 || y > 560) return;
        const float n = fbm(x * 0.08f, y * 0.08f, 904, 4);
        // heat = clamp((n - 0.3)·2): noise up to 0.3 is dark coal and noise from 0.8 up is full
        // heat. Toward the bottom of the box, heat is scaled down to half at y 560.
        const float heat = clamp01((n - 0.3f) * 2.0f) * (1 - smoothstep(470, 560, static_cast<float>(y)) * 0.5f);
        const Rgb coal = ramp<4>({{0.0f, rgb(0x200804)}, {0.4f, rgb(0x8a1a04)}, {0.75f, rgb(0xff6a10)}, {1.0f, rgb(0xffe080)}}, heat);
        c = coal;
    });
    QImage flames = layer(img);
    {
        QPainter q(&flames);
        q.setRenderHint(QPainter::Antialiasing);
        q.setPen(Qt::NoPen);
        Rng fr(905);
        // Each of the 30 tongues rises from the line y 480, 30 to 130 px tall. It is shaped by two
        // cubics into a leaning teardrop and faded to transparent red at its tip.
        for (int i = 0; i < 30; ++i) {
            const double x = fr.range(165, 335), h = fr.range(30, 130), w = fr.range(10, 26);
            QPainterPath f;
            f.moveTo(x - w, 480);
            f.cubicTo(x - w, 480 - h * 0.5, x + fr.range(-10, 10), 480 - h * 0.6, x + fr.range(-8, 8), 480 - h);
            f.cubicTo(x + w * 0.3, 480 - h * 0.5, x + w, 480 - h * 0.4, x + w, 480);
            f.closeSubpath();
            QLinearGradient g(0, 480, 0, 480 - h);
            g.setColorAt(0, QColor(255, 240, 170, 230));
            g.setColorAt(0.4, QColor(255, 150, 40, 200));
            g.setColorAt(1, QColor(200, 40, 10, 0));
            q.fillPath(f, g);
        }
    }
    blur(flames, 4);  // soft tongues, not paper cut-outs
    // The flame layer is glowed first and then drawn over the image, so the soft tongues keep
    // their colour inside the halo.
    addGlow(img, flames, 30, 1.2f);
    {
        QPainter q(&img);
        q.drawImage(0, 0, flames);
    }
    // Reopens the same painter on img now that the flame compositing is done.
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Tools on the right-hand wall.
    auto hammerTool = [&](double x, double y, double s) {
        // The hammer is scaled by s from its top at (x, y): a 90·s handle, then a 32·s wide head
        // near the bottom with a 3·s fire-lit top strip.
        p.fillRect(QRectF(x - 3 * s, y, 6 * s, 90 * s), QColor(60, 36, 24));
        p.fillRect(QRectF(x - 16 * s, y + 82 * s, 32 * s, 16 * s), QColor(50, 46, 48));
        p.fillRect(QRectF(x - 16 * s, y + 82 * s, 32 * s, 3 * s), QColor(200, 110, 60));
    };
    // A wall rack holds two hammers. The tongs are two strokes that diverge from x 760 and 764
    // down to y 330.
    p.fillRect(QRectF(600, 190, 230, 10), QColor(50, 30, 22));
    hammerTool(630, 200, 1.0);
    hammerTool(700, 200, 0.8);
    p.setPen(QPen(QColor(40, 36, 38), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(760, 200), QPointF(744, 330));
    p.drawLine(QPointF(764, 200), QPointF(782, 330));
    p.setPen(Qt::NoPen);
    // A water barrel.
    QLinearGradient barrel(650, 0, 770, 0);
    barrel.setColorAt(0, QColor(150, 90, 50));
    barrel.setColorAt(0.5, QColor(90, 54, 32));
    barrel.setColorAt(1, QColor(30, 20, 16));
    QPainterPath bp;
    // Two cubics bulge the barrel's sides. Dark hoops are drawn at y 505 and 585, and a flat dark
    // ellipse at y 480 is the water surface.
    bp.moveTo(655, 480);
    bp.cubicTo(645, 530, 645, 570, 660, 610);
    bp.lineTo(760, 610);
    bp.cubicTo(775, 570, 775, 530, 765, 480);
    bp.closeSubpath();
    p.fillPath(bp, barrel);
    p.setPen(QPen(QColor(40, 36, 36), 5));
    p.drawLine(QPointF(650, 505), QPointF(770, 505));
    p.drawLine(QPointF(652, 585), QPointF(768, 585));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 40, 50));
    p.drawEllipse(QPointF(710, 480), 55, 9);
    // The anvil, its top edge lit by the fire.
    const double ax = 500, ay = 500;
    // The anvil is laid out around (ax, ay). The horn tapers to a point at ax - 130. The flat face
    // runs along ay - 20 from ax - 60 to ax + 110. The waist pinches between ax - 40 and ax + 60
    // above a foot at ay + 96.
    QPainterPath anvil;
    anvil.moveTo(ax - 130, ay);
    anvil.cubicTo(ax - 100, ay - 2, ax - 80, ay - 16, ax - 60, ay - 20);
    anvil.lineTo(ax + 110, ay - 20);
    anvil.lineTo(ax + 110, ay + 10);
    anvil.lineTo(ax + 60, ay + 14);
    anvil.cubicTo(ax + 40, ay + 30, ax + 40, ay + 60, ax + 60, ay + 80);
    anvil.lineTo(ax + 90, ay + 96);
    anvil.lineTo(ax - 70, ay + 96);
    anvil.lineTo(ax - 40, ay + 80);
    anvil.cubicTo(ax - 20, ay + 60, ax - 20, ay + 30, ax - 40, ay + 14);
    anvil.cubicTo(ax - 70, ay + 10, ax - 100, ay + 6, ax - 130, ay);
    anvil.closeSubpath();
    // The gradient and the top-edge line are warm on the left, the side facing the fire at x 250,
    // and darken toward the right.
    QLinearGradient ag(ax - 130, 0, ax + 110, 0);
    ag.setColorAt(0, QColor(120, 70, 50));
    ag.setColorAt(0.3, QColor(50, 44, 46));
    ag.setColorAt(1, QColor(18, 16, 20));
    p.fillPath(anvil, ag);
    QLinearGradient topEdge(ax - 130, 0, ax + 110, 0);
    topEdge.setColorAt(0, QColor(255, 190, 120));
    topEdge.setColorAt(1, QColor(120, 70, 50));
    p.setPen(QPen(QBrush(topEdge), 3));
    p.drawLine(QPointF(ax - 60, ay - 20), QPointF(ax + 110, ay - 20));
    p.setPen(Qt::NoPen);
    // A stump under the anvil.
    p.fillRect(QRectF(ax - 80, ay + 96, 180, 70), QColor(56, 36, 26));
    p.fillRect(QRectF(ax - 80, ay + 96, 40, 70), QColor(110, 66, 40));
    p.end();
    // The glowing blade on the anvil and its sparks.
    QImage hot = layer(img);
    {
        // The hot layer holds the blade lying on the anvil face and both spark sprays, so all of
        // them glow together.
        QPainter q(&hot);
        q.setRenderHint(QPainter::Antialiasing);
        QPainterPath blade;
        blade.moveTo(ax - 40, ay - 24);
        blade.lineTo(ax + 70, ay - 26);
        blade.lineTo(ax + 96, ay - 23);
        blade.lineTo(ax + 70, ay - 20);
        blade.lineTo(ax - 40, ay - 20);
        blade.closeSubpath();
        QLinearGradient bg(ax - 40, 0, ax + 96, 0);
        bg.setColorAt(0, QColor(160, 40, 10));
        bg.setColorAt(0.5, QColor(255, 160, 40));
        bg.setColorAt(1, QColor(255, 250, 200));
        q.fillPath(blade, bg);
        Rng rr(906);
        // Hammer sparks burst from the blade tip over angles -3.0..-0.2 rad, a wide upward fan.
        // Gravity 900 pulls them back down into arcs.
        sparks(q, rr, QPointF(ax + 60, ay - 26), 140, 900, QColor(255, 250, 200), QColor(255, 120, 30), 900, -3.0, -0.2);
        // Hearth sparks use negative gravity, so they keep rising like embers carried up the
        // chimney.
        sparks(q, rr, QPointF(260, 470), 50, 400, QColor(255, 230, 150), QColor(255, 90, 20), -150, -2.2, -0.9);
    }
    addGlow(img, hot, 16, 1.3f);
    {
        QPainter q(&img);
        q.drawImage(0, 0, hot);
    }
    // A band of dim reddish mist around y 110, below the top of the picture.
    paintMist(img, 110, 70, rgb(0x3a2a2a), 0.4f, 907);
    finish(img, 0.55f, 908);
    return img;
}

namespace {

// A foot soldier: 40 px high at scale 1, facing +1 (right) or -1 (left).
void soldier(QPainter& p, double x, double y, double s, int facing, QColor body, QColor shield, Rng& rng) {
    // Every part is placed relative to the feet at (x, y) and scaled by s. The helmet top lies at
    // y - 39.8·s, which is where the 40 px height comes from. The shield is on the facing side.
    // The spear is held on the other side and leans 4–10·s px toward the facing direction, taking
    // one draw from rng per soldier.
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(QPointF(x, y - 36 * s), 3.6 * s, 3.8 * s);                // helmet
    p.drawRect(QRectF(x - 4.5 * s, y - 32 * s, 9 * s, 17 * s));             // body
    p.drawRect(QRectF(x - 4 * s, y - 16 * s, 3 * s, 16 * s));              // legs
    p.drawRect(QRectF(x + 1 * s, y - 16 * s, 3 * s, 16 * s));
    p.setBrush(shield);
    p.drawEllipse(QPointF(x + facing * 5 * s, y - 22 * s), 5 * s, 7 * s);  // shield
    const double lean = facing * rng.range(4, 10) * s;
    // The spear's pen width never drops below 0.8 px, so the smallest distant soldiers still show
    // a spear.
    p.setPen(QPen(body.darker(110), std::max(0.8, 1.2 * s)));
    p.drawLine(QPointF(x - facing * 3 * s, y - 8 * s), QPointF(x - facing * 3 * s + lean, y - 62 * s));  // spear
    p.setPen(Qt::NoPen);
}

// The pole is 90·s high. The cloth hangs between 88·s and 62·s above the foot and reaches 34·s
// toward facing, with both edges waved by cubics. Its gradient is lighter at the pole, and a round
// device sits in the middle.
void banner(QPainter& p, double x, double y, double s, int facing, QColor cloth, QColor mark) {
    p.setPen(QPen(QColor(40, 30, 26), 1.6 * s));
    p.drawLine(QPointF(x, y), QPointF(x, y - 90 * s));
    p.setPen(Qt::NoPen);
    QPainterPath f;
    f.moveTo(x, y - 88 * s);
    f.cubicTo(x + facing * 14 * s, y - 92 * s, x + facing * 22 * s, y - 84 * s, x + facing * 34 * s, y - 88 * s);
    f.lineTo(x + facing * 32 * s, y - 62 * s);
    f.cubicTo(x + facing * 20 * s, y - 58 * s, x + facing * 12 * s, y - 66 * s, x, y - 62 * s);
    f.closeSubpath();
    QLinearGradient g(x, 0, x + facing * 34 * s, 0);
    g.setColorAt(0, cloth.lighter(120));
    g.setColorAt(1, cloth.darker(140));
    p.fillPath(f, g);
    p.setBrush(mark);
    p.drawEllipse(QPointF(x + facing * 16 * s, y - 75 * s), 4.5 * s, 4.5 * s);
}

}  // namespace

QImage paintBattlefield() {
    // The battlefield is built back to front: sky, clouds, rays, far ridge, the castle on its
    // hill, the hill, the field, the smoke, the ranks and the dust. Each step paints over the
    // previous ones, so this order sets what covers what. Seeds 1001–1012 belong to this picture.
    QImage img = canvas();
    paintSky(img, {{{0.0f, rgb(0x23222e)}, {0.35f, rgb(0x4a3e48)}, {0.7f, rgb(0x9a6a50)}, {0.92f, rgb(0xe8b070)},
                    {1.0f, rgb(0xf6d08a)}},
                   0.56f, {560, 380}, rgb(0xffa050), 180, 0.6f});
    paintClouds(img, {.seed = 1001, .top = 0.0f, .bottom = 0.5f, .cover = 0.62f, .scaleX = 0.0035f, .scaleY = 0.01f,
                      .lit = rgb(0xf0a870), .shade = rgb(0x2a2430), .light = {0.3, 1}, .opacity = 0.9f});
    // The rays start at (560, 330), 50 px above the sun at (560, 380), and point 0.6 rad past
    // straight down with a spread of 0.9.
    paintRays(img, {560, 330}, rgb(0xffc070), 0.35f, 1002, 0.9f, 1.5708f + 0.6f);
    Ridge far = makeRidge(kBackW, 1003, 400, 70, 220, 0.4f);
    paintTerrain(img, far, {.lit = rgb(0x8a7a8a), .shade = rgb(0x4a4a62), .haze = rgb(0xb08a78), .hazeAmount = 0.5f,
                            .lightX = 560, .mistAtBase = 0.3f, .detail = 0.2f, .seed = 1004});
    Ridge hill = makeRidge(kBackW, 1005, 420, 30, 160, 0.3f);
    // raise lifts a 50 px hump 110 px either side of x 140. flatten then levels ±60 px at the
    // hump's crest value. Doing them in this order gives a flat top for the castle at the raised
    // height.
    raise(hill, 140, 110, 50);
    flatten(hill, 140, 60);
    {
        QPainter p(&img);
        // At scale 0.42 the castle is about 92 px wide (220 × 0.42). baseY lies 4 px below the
        // ridge, and the hill terrain is painted afterwards so it covers the castle's foot.
        paintCastle(p, {.x = 140, .baseY = hill.at(140) + 4, .scale = 0.42f, .body = QColor(70, 60, 70),
                        .shade = QColor(44, 38, 50), .roof = QColor(56, 46, 60), .windowLight = QColor(255, 190, 110),
                        .litWindows = true, .flag = QColor(40, 70, 160), .seed = 1006});
    }
    paintTerrain(img, hill, {.lit = rgb(0x5a5a48), .shade = rgb(0x3a3a3a), .haze = rgb(0x9a7a6a), .hazeAmount = 0.3f,
                             .lightX = 560, .mistAtBase = 0.2f, .detail = 0.2f, .seed = 1007});
    // The field.
    eachPixel(img, [&](float x, float y, Rgb& c) {
        // The field covers y 440 and below. Its noise frequency is divided by 0.3 + t, so the
        // texture is fine at the horizon and coarse near the viewer: the x frequency goes from
        // about 0.033 at t = 0 to 0.0077 at t = 1.
        if (y < 440) return;
        const float t = (y - 440) / static_cast<float>(kBackH - 440);
        const float n = fbm(x * 0.01f / (0.3f + t), y * 0.05f / (0.3f + t), 1008, 4);
        Rgb field = mix(rgb(0x7a7046), rgb(0x3a3a22), t) * (0.8f + 0.4f * n);
        const float warm = std::exp(-std::hypot(x - 560.0f, (y - 440.0f) * 3) / 300.0f);
        field = field + rgb(0x6a4020) * (warm * 0.6f);
        // Over the first 12 px the field blends in from what lies behind it, so the hill's foot
        // does not end in a hard edge.
        const float edge = smoothstep(440, 452, static_cast<float>(y));
        c = mix(c, field, edge);
    });
    paintMist(img, 445, 12, rgb(0xc8a080), 0.5f, 1009);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A single generator feeds the smoke jitter, every soldier and every banner in that order.
    // Adding a smoke puff therefore moves every soldier.
    Rng rng(1010);
    // Smoke rising from a burning farm behind the lines.
    p.end();
    // Two smoke columns rise from x 640 and 250. Each has 60 puffs climbing 240 px from y 420,
    // bending right by t²·260 as they go, growing and fading. At t = 0.5 a puff sits 65 px right
    // at y 300, is 47×30 in radius and has alpha 35.
    for (int k = 0; k < 2; ++k) {
        QImage smoke = layer(img);
        QPainter q(&smoke);
        q.setRenderHint(QPainter::Antialiasing);
        q.setPen(Qt::NoPen);
        const double sx = k == 0 ? 640 : 250;
        for (int i = 0; i < 60; ++i) {
            const double t = i / 60.0;
            q.setBrush(QColor(70, 60, 62, static_cast<int>(70 * (1 - t))));
            q.drawEllipse(QPointF(sx + t * t * 260 + rng.range(-12, 12), 420 - t * 240), 12 + t * 70, 10 + t * 40);
        }
        q.end();
        // Each column is blurred on its own layer before being drawn, which softens the puffs into
        // one plume.
        blur(smoke, 14);
        QPainter d(&img);
        d.drawImage(0, 0, smoke);
    }
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Ranks from the back to the front, in regiments with gaps between them;
    // the two hosts meet in the middle.
    for (int row = 0; row < 12; ++row) {
        // Rows move down faster than linearly, y = 452 + 1.6·row² + 8·row, so back rows crowd
        // together: row 0 is at 452 and row 5 at 532. Scale grows from 0.22 to 1.32, so the front
        // ranks are the largest.
        const double y = 452 + row * row * 1.6 + row * 8;
        const double s = 0.22 + row * 0.1;
        for (int side = -1; side <= 1; side += 2) {
            const QColor body = side < 0 ? QColor(30, 34, 44) : QColor(44, 30, 30);
            const QColor shield = side < 0 ? QColor(60, 90, 170) : QColor(170, 50, 40);
            // Each host starts near x 408. The gap between the two fronts, 2 - row·0.5, shrinks
            // with depth and turns negative from row 5, where the two hosts overlap and mingle.
            const double front = 408.0 + side * (2.0 - row * 0.5);
            // The left host runs out to x -40 and the right host to x 930, so the ranks continue
            // past both edges.
            const double back = side < 0 ? -40 : 930;
            const double step = 12 * s + 1.5;
            // along counts nominal steps. Positions falling in the last gap of each regiment + gap
            // stretch are skipped. For s = 0.22 the step is 4.14, a regiment is 109.8 and the gap
            // is 5.7.
            const double regiment = 150 * (0.6 + s * 0.6), gap = 26 * s;
            double along = 0;
            // The real advance is the step times a random 0.85..1.25, so spacing is irregular.
            // About 8% more soldiers are dropped at random.
            for (double x = front; side < 0 ? x > back : x < back; x += side * step * rng.range(0.85, 1.25)) {
                along += step;
                if (std::fmod(along, regiment + gap) > regiment) continue;
                if (rng.chance(0.08)) continue;
                // Each soldier faces -side, so both hosts turn toward the middle where they meet.
                soldier(p, x + rng.range(-2, 2), y + rng.range(-3, 3), s * rng.range(0.92, 1.08), -side, body, shield, rng);
            }
            // Banners appear on rows 1, 4, 7 and 10, one per regiment, starting 60·s px into the
            // host.
            if (row % 3 == 1)
                for (double x = front + side * 60 * s; side < 0 ? x > back : x < back; x += side * (regiment + gap))
                    banner(p, x + rng.range(-10, 10), y, s, -side, shield, QColor(240, 220, 150));
        }
    }
    p.end();
    // Dust where they clash.
    eachPixel(img, [&](float x, float y, Rgb& c) {
        // The dust is an ellipse centred at (408, 500) with axes of 90 and 70 px. Pixels beyond
        // three of these units are left alone. The blend falls off as e^(-d²), reaching 0.37 times
        // the noise-weighted strength at d = 1.
        const float d = std::hypot((x - 408.0f) / 90.0f, (y - 500.0f) / 70.0f);
        if (d > 3) return;
        const float n = fbm(x * 0.01f, y * 0.02f, 1011, 4);
        c = mix(c, rgb(0xc0a080), clamp01(std::exp(-d * d) * (0.3f + 0.7f * n) * 0.85f));
    });
    finish(img, 0.5f, 1012);
    return img;
}

namespace {

// The land height is noise·0.75 plus a dome·0.45. The dome is 1 at (420, 320), 0 on an ellipse
// with radii 390×300 and negative beyond it. At the centre the land stays above kSea unless the
// noise is below about 0.067; on the ellipse it needs noise above 0.667, so the sea gathers round
// the edges.
struct Land {
    float at(float x, float y) const {
        // A continent: noise lifted towards the middle of the sheet.
        const float dx = (x - 420) / 390.0f, dy = (y - 320) / 300.0f;
        const float shape = 1.0f - std::sqrt(dx * dx + dy * dy);
        return fbm(x * 0.0045f, y * 0.0045f, 1101, 6) * 0.75f + shape * 0.45f;
    }
    // The single threshold for sea against land. The tinting, the inked coast, the river ends and
    // the mark placement all compare heights with it.
    static constexpr float kSea = 0.5f;
};

// The outline path is left open, so the stroke draws only the two slopes with no base line.
// fillPath still fills the triangle, and the right face gets a translucent brown shade.
void mountainMark(QPainter& p, double x, double y, double s, const QColor& ink) {
    QPainterPath m;
    m.moveTo(x - 12 * s, y);
    m.lineTo(x - 1 * s, y - 16 * s);
    m.lineTo(x + 12 * s, y);
    QPainterPath shade;
    shade.moveTo(x - 1 * s, y - 16 * s);
    shade.lineTo(x + 12 * s, y);
    shade.lineTo(x + 2 * s, y);
    shade.closeSubpath();
    p.fillPath(m, QColor(236, 222, 186));
    p.fillPath(shade, QColor(150, 120, 84, 170));
    p.setPen(QPen(ink, 1.3 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(m);
    p.setPen(Qt::NoPen);
}

void treeMark(QPainter& p, double x, double y, double s, const QColor& ink) {
    p.setPen(QPen(ink, 1.0 * s));
    p.drawLine(QPointF(x, y), QPointF(x, y - 4 * s));
    p.setBrush(QColor(96, 120, 64));
    p.drawEllipse(QPointF(x, y - 7 * s), 4 * s, 4.5 * s);
    p.setPen(Qt::NoPen);
}

// The keep and two towers are united with simplified, so the outline runs only around the combined
// shape and not across the overlaps.
void cityMark(QPainter& p, double x, double y, const QColor& ink) {
    p.setPen(QPen(ink, 1.2));
    p.setBrush(QColor(176, 48, 36));
    QPainterPath c;
    c.addRect(QRectF(x - 8, y - 10, 16, 10));
    c.addRect(QRectF(x - 10, y - 16, 6, 16));
    c.addRect(QRectF(x + 4, y - 16, 6, 16));
    p.drawPath(c.simplified());
    p.setPen(Qt::NoPen);
}

}  // namespace

// Paints the parchment map. A per-pixel pass tints paper, sea and land from Land. Then come an
// inked coastline layer, rivers, mountain and tree marks, and city names, which all share one
// generator in that order, followed by the compass, the title and the frame.
QImage paintWorldMap() {
    QImage img = canvas();
    const Land land;
    // Parchment with stains and darkened edges; land and sea tinted.
    eachPixel(img, [&](float x, float y, Rgb& c) {
        const float n = fbm(x * 0.008f, y * 0.008f, 1102, 5);
        // Large stains darken the paper by up to 12% where slow noise exceeds about 0.62.
        const float stain = smoothstep(0.62f, 0.75f, fbm(x * 0.004f, y * 0.004f, 1103, 4));
        Rgb paper = mix(rgb(0xeedcb0), rgb(0xd6bd8a), n) * (1.0f - stain * 0.12f);
        // The distance to an inset border 8 px from each edge controls how dark the edge is. At x
        // = 8, edge is 0, smoothstep(-10, 70, 0) ≈ 0.043, and the paper keeps about 57% of its
        // brightness.
        const float ex = std::min(x - 8.0f, 808.0f - x), ey = std::min(y - 8.0f, 608.0f - y);
        const float edge = std::min(ex, ey);
        paper = paper * (0.55f + 0.45f * smoothstep(-10, 70, edge));
        const float h = land.at(static_cast<float>(x), static_cast<float>(y));
        if (h < Land::kSea) {
            // Sea depth grows as the height falls from kSea to 0.2 below it, moving from a pale
            // shore tint to deeper blue.
            const float depth = smoothstep(Land::kSea, Land::kSea - 0.2f, h);
            paper = mix(paper, mix(rgb(0x9cc0b8), rgb(0x6a98a8), depth), 0.55f);
            // Ripple lines following the coast.
            const float ring = std::fabs(std::fmod((Land::kSea - h) * 60.0f, 1.0f) - 0.5f);
            // The ring test hits a thin band every 1/60 of height. It is applied only within 0.08
            // below sea level, giving up to about five ripple lines hugging the coast.
            if (h > Land::kSea - 0.08f && ring < 0.06f) paper = paper * 0.88f;
        } else {
            // Land is coloured from pale sand to brown as the height climbs from 0.55 to 0.75.
            const float up = smoothstep(0.55f, 0.75f, h);
            paper = mix(paper, mix(rgb(0xd8cc98), rgb(0xc8aa7a), up), 0.5f);
        }
        // Fold lines of a map carried for a long time.
        const float fold = std::exp(-std::fabs(x - 408.0f) / 2.0f) + std::exp(-std::fabs(y - 308.0f) / 2.0f);
        // The crease lines at x 408 and y 308 fall off over 2 px. Where the two creases cross, the
        // paper darkens by up to 12%.
        paper = paper * (1.0f - 0.06f * fold);
        c = paper;
    });
    const QColor ink(66, 44, 28);
    // Coastline in ink: where the height crosses sea level.
    {
        // The coast is found per layer pixel. A pixel is inked when the land/sea test differs
        // between it and its right or lower neighbour, one step = 1/s apart in the coordinates
        // gameAt yields. The loop skips the outer pixel ring so that every neighbour lookup stays
        // inside the layer.
        QImage coast = layer(img);
        const float s = ratioOf(coast), step = 1.0f / s;
        for (int py = 1; py < coast.height() - 1; ++py) {
            auto* line = reinterpret_cast<QRgb*>(coast.scanLine(py));
            const float y = gameAt(py, s);
            for (int px = 1; px < coast.width() - 1; ++px) {
                const float x = gameAt(px, s);
                const bool here = land.at(x, y) >= Land::kSea;
                const bool right = land.at(x + step, y) >= Land::kSea;
                const bool down = land.at(x, y + step) >= Land::kSea;
                if (here != right || here != down) line[px] = qRgba(66, 44, 28, 255);
            }
        }
        blur(coast, 1);
        QPainter p(&img);
        p.drawImage(0, 0, coast);
        // The blurred coast layer is drawn twice to deepen the soft ink line.
        p.drawImage(0, 0, coast);
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Rivers run downhill from the heights to the sea.
    Rng rng(1104);
    // Each of the nine rivers tries up to 200 random points for a source higher than 0.7. If none
    // is found it keeps the last try, and a river that starts in the sea ends at once as a single
    // point.
    for (int r = 0; r < 9; ++r) {
        QPointF at;
        for (int tries = 0; tries < 200; ++tries) {
            at = QPointF(rng.range(60, 780), rng.range(60, 560));
            if (land.at(static_cast<float>(at.x()), static_cast<float>(at.y())) > 0.7f) break;
        }
        QPainterPath river;
        river.moveTo(at);
        // A river stops on reaching the sea or after 400 steps, at most 1600 px of path.
        for (int step = 0; step < 400; ++step) {
            const float x = static_cast<float>(at.x()), y = static_cast<float>(at.y());
            const float h = land.at(x, y);
            if (h < Land::kSea) break;
            // Each step is 4 px down the slope, against a central-difference gradient taken 3 px
            // apart. A sideways part of 4·wob px, along the contour, makes the river wander. The
            // 1e-5 floor on len keeps flat ground from dividing by zero.
            const float gx = land.at(x + 3, y) - land.at(x - 3, y), gy = land.at(x, y + 3) - land.at(x, y - 3);
            const float len = std::max(1e-5f, std::hypot(gx, gy));
            const float wob = (noise(step * 0.2f, static_cast<float>(r), 1105) - 0.5f) * 1.2f;
            at += QPointF(-gx / len * 4 + wob * gy / len * 4, -gy / len * 4 - wob * gx / len * 4);
            river.lineTo(at);
        }
        p.setPen(QPen(QColor(60, 100, 130, 200), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(river);
    }
    // Mountains and forests as marks on a jittered grid.
    for (int gy = 0; gy < kBackH; gy += 22) {
        for (int gx = 0; gx < kBackW; gx += 28) {
            // The marks sit on a 28×22 grid with every second row shifted 14 px, jittered by ±7
            // and ±6 px.
            const double x = gx + (gy / 22 % 2) * 14 + rng.range(-7, 7), y = gy + rng.range(-6, 6);
            const float h = land.at(static_cast<float>(x), static_cast<float>(y));
            const float woods = fbm(static_cast<float>(x) * 0.012f, static_cast<float>(y) * 0.012f, 1106, 3);
            // Mountains appear above 0.72 on 75% of cells, and their scale grows with height: h =
            // 0.82 gives 1.3. The chance draw happens only on high cells, so the random stream
            // used after it depends on the terrain. Forest pairs need woods noise above 0.55 on
            // land above 0.54.
            if (h > 0.72f && rng.chance(0.75)) mountainMark(p, x, y, 0.9 + (h - 0.72) * 4, ink);
            else if (h > 0.54f && woods > 0.55f) {
                treeMark(p, x - 4, y, 1.0, ink);
                treeMark(p, x + 5, y + 2, 0.9, ink);
            }
        }
    }
    // Cities with their names.
    const char* names[] = {"Horizonia", "Plane Valley", "Downwater", "Steamcloud", "Gnomewood", "Knightsbridge",
                           "Nevermore", "Bladesong", "Emerald Harbor", "Arcanium", "Snowstorm", "Al Maharat"};
    std::vector<QPointF> placed;
    p.setFont(letteringFont({kBookItalic, kPlainSerif}, 15));
    for (const char* name : names) {
        // Each city gets up to 400 tries for a lowland spot with height between 0.53 and 0.68, at
        // least 120 px from every city placed before. A name that finds no spot is left off the
        // map.
        for (int tries = 0; tries < 400; ++tries) {
            const QPointF at(rng.range(70, 720), rng.range(70, 540));
            const float h = land.at(static_cast<float>(at.x()), static_cast<float>(at.y()));
            if (h < 0.53f || h > 0.68f) continue;
            bool near = false;
            for (const QPointF& o : placed) near = near || std::hypot(o.x() - at.x(), o.y() - at.y()) < 120;
            if (near) continue;
            placed.push_back(at);
            cityMark(p, at.x(), at.y(), ink);
            p.setPen(QColor(236, 222, 186, 200));
            const QRectF box(at.x() - 80, at.y() + 2, 160, 20);
            // The name is first drawn at nine offsets in parchment colour as a halo, then in ink
            // on top. It stays readable over rivers and marks.
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) p.drawText(box.translated(dx, dy), Qt::AlignHCenter | Qt::AlignTop, QString::fromLatin1(name));
            p.setPen(ink);
            p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, QString::fromLatin1(name));
            break;
        }
    }
    // Compass rose in the lower right.
    {
        const QPointF c(730, 520);
        p.setPen(QPen(ink, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 44, 44);
        p.drawEllipse(c, 38, 38);
        // The eight points start at north. Cardinal points are 56 long and the diagonals 32. Each
        // point is two triangles through a base 8 px out, one dark and one pale, so it looks lit
        // from one side.
        for (int k = 0; k < 8; ++k) {
            const double a = k * 0.7854 - 1.5708;
            const double len = k % 2 == 0 ? 56 : 32;
            const QPointF tip(c.x() + std::cos(a) * len, c.y() + std::sin(a) * len);
            const QPointF l(c.x() + std::cos(a - 0.7854) * 8, c.y() + std::sin(a - 0.7854) * 8);
            const QPointF r(c.x() + std::cos(a + 0.7854) * 8, c.y() + std::sin(a + 0.7854) * 8);
            QPainterPath half1, half2;
            half1.moveTo(c);
            half1.lineTo(l);
            half1.lineTo(tip);
            half1.closeSubpath();
            half2.moveTo(c);
            half2.lineTo(r);
            half2.lineTo(tip);
            half2.closeSubpath();
            p.setPen(QPen(ink, 1));
            // Only the north point's dark half is red.
            p.setBrush(k == 0 ? QColor(176, 48, 36) : ink);
            p.drawPath(half1);
            p.setBrush(QColor(240, 226, 190));
            p.drawPath(half2);
        }
        p.setFont(letteringFont({kBookFace, kPlainSerif}, 18));
        p.setPen(ink);
        // The N sits in a box from y 434 to 458, just above the north tip at y 464.
        p.drawText(QRectF(c.x() - 20, c.y() - 86, 40, 24), Qt::AlignCenter, QStringLiteral("N"));
    }
    // A ship on the sea and a title scroll.
    {
        p.setFont(letteringFont({kTitleFace, kBookItalic}, 34));
        // The title scroll is a rounded, nearly opaque parchment box near the top centre, outlined
        // in ink, with the title centred in it.
        const QRectF scroll(250, 22, 316, 46);
        QPainterPath rib;
        rib.addRoundedRect(scroll, 6, 6);
        p.fillPath(rib, QColor(240, 226, 190, 230));
        p.setPen(QPen(ink, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(rib);
        p.drawText(scroll, Qt::AlignCenter, QStringLiteral("The Realm of Moravelle"));
    }
    // Frame.
    p.setPen(QPen(ink, 3));
    p.setBrush(Qt::NoBrush);
    // A double frame: a 3 px rule inset 16 px and a hairline inset 22 px.
    p.drawRect(QRectF(16, 16, 786, 586));
    p.setPen(QPen(ink, 1));
    p.drawRect(QRectF(22, 22, 774, 574));
    p.end();
    finish(img, 0.2f, 1107, 0.02f);
    return img;
}

// Paints the 256×256 icon on a transparent premultiplied image. A blurred drop shadow of the
// shield comes first, then the blue field, the gold outline, the crescent, the sword and the
// stars.
QImage paintIcon() {
    QImage img(256, 256, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainterPath shield;
    shield.moveTo(128, 16);
    shield.cubicTo(170, 30, 200, 34, 226, 30);
    shield.cubicTo(232, 120, 210, 196, 128, 242);
    shield.cubicTo(46, 196, 24, 120, 30, 30);
    shield.cubicTo(56, 34, 86, 30, 128, 16);
    shield.closeSubpath();
    {
        // The shadow starts as a transparent copy. The shield is filled 5 px lower at alpha 140
        // and blurred by 8 before it is drawn under the shield.
        QImage shadow = img;
        QPainter s(&shadow);
        s.setRenderHint(QPainter::Antialiasing);
        s.translate(0, 5);
        s.fillPath(shield, QColor(0, 0, 0, 140));
        s.end();
        blur(shadow, 8);
        QPainter p(&img);
        p.drawImage(0, 0, shadow);
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient field(0, 16, 0, 242);
    field.setColorAt(0, QColor(52, 82, 150));
    field.setColorAt(1, QColor(14, 24, 60));
    p.fillPath(shield, field);
    QLinearGradient gold(0, 16, 0, 242);
    gold.setColorAt(0, QColor(255, 236, 170));
    gold.setColorAt(0.5, QColor(210, 150, 60));
    gold.setColorAt(1, QColor(130, 80, 24));
    p.setPen(QPen(QBrush(gold), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shield);
    // A crescent moon behind an upright sword.
    QPainterPath moon;
    // The crescent is a circle of radius 62 with an overlapping circle cut away above and to the
    // right of it.
    moon.addEllipse(QPointF(128, 112), 62, 62);
    QPainterPath bite;
    bite.addEllipse(QPointF(150, 96), 54, 54);
    p.fillPath(moon.subtracted(bite), gold);
    p.setPen(Qt::NoPen);
    QLinearGradient steel(116, 0, 140, 0);
    steel.setColorAt(0, QColor(250, 250, 255));
    steel.setColorAt(0.5, QColor(190, 200, 215));
    // The stops at 0.5 and 0.51 make a hard step from light to dark along the middle of the blade,
    // which reads as a bevelled ridge down the centre.
    steel.setColorAt(0.51, QColor(120, 130, 150));
    steel.setColorAt(1, QColor(80, 90, 110));
    QPainterPath blade;
    blade.moveTo(128, 40);
    blade.lineTo(140, 60);
    blade.lineTo(138, 170);
    blade.lineTo(118, 170);
    blade.lineTo(116, 60);
    blade.closeSubpath();
    p.fillPath(blade, steel);
    p.fillRect(QRectF(90, 168, 76, 12), gold);
    p.fillRect(QRectF(121, 180, 14, 32), QColor(90, 54, 30));
    p.setBrush(gold);
    p.drawEllipse(QPointF(128, 218), 10, 10);
    // Three stars.
    p.setBrush(QColor(255, 240, 200));
    for (const QPointF& s : {QPointF(70, 70), QPointF(190, 150), QPointF(76, 160)}) {
        QPainterPath star;
        for (int k = 0; k < 8; ++k) {
            // The eight vertices alternate between radius 9 and 3, which makes four-pointed stars
            // with the points at north, east, south and west.
            const double a = k * 0.7854 - 1.5708, r = k % 2 == 0 ? 9 : 3;
            const QPointF pt(s.x() + std::cos(a) * r, s.y() + std::sin(a) * r);
            if (k == 0) star.moveTo(pt);
            else star.lineTo(pt);
        }
        star.closeSubpath();
        p.drawPath(star);
    }
    p.end();
    // The icon is painted premultiplied and returned as plain ARGB32.
    return img.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace ag
