/*
 * Paints the title-screen picture in back-to-front layers and overlays the golden title, and lists
 * every picture file with the function that paints it. paintMain calls the shared painters in
 * stacking order: sky, stars, clouds, sun, the far and middle ridges, the crag with its castle,
 * the forested hills, water and mist, then the pine shore, the title and a final finish pass. Each
 * layer covers whatever was drawn before it, so reordering the calls changes what hides what.
 * paintTitle turns the text into a path, composites a blurred shadow and an added glow under it,
 * then fills the letters with a vertical gold gradient and draws the flourish. pictureAssets holds
 * its table in a function-local static, so the table is built once.
 */
#include "scenes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "common.h"
#include "landscape.h"

namespace ag {

namespace {

QImage paintMain() {
    QImage img = canvas();
    // One sun position drives the sky glow, the sun disc, the terrain lightX and the water
    // sparkle, so every highlight lines up with the disc.
    const QPointF sun(408, 392);
    Sky sky{{{0.0f, rgb(0x141539)}, {0.3f, rgb(0x3d2f6b)}, {0.6f, rgb(0x9c4f78)}, {0.85f, rgb(0xe98a5a)}, {1.0f, rgb(0xffc98a)}},
            0.62f, sun, rgb(0xffb060), 150, 0.9f};
    paintSky(img, sky);
    paintStars(img, 41, 260, 0.25f, 0.6f);
    Clouds cl;
    cl.seed = 42;
    cl.top = 0.12f;
    cl.bottom = 0.56f;
    cl.cover = 0.42f;
    cl.scaleX = 0.0028f;
    cl.scaleY = 0.018f;
    cl.lit = rgb(0xffb27a);
    cl.shade = rgb(0x5b3566);
    cl.light = {0, 1};
    cl.opacity = 0.85f;
    paintClouds(img, cl);
    paintSunDisc(img, sun, 26, rgb(0xfff1c8), rgb(0xffa050));

    // The farthest ridge is painted first so that every nearer ridge covers its lower part.
    Ridge far = makeRidge(kBackW, 43, 430, 150, 260, 0.7f);
    Terrain tf;
    tf.lit = rgb(0xb07c9a);
    tf.shade = rgb(0x5e4a7a);
    tf.haze = rgb(0xd08a88);
    tf.hazeAmount = 0.45f;
    tf.lightX = sun.x();
    tf.snowLine = 330;
    tf.snow = rgb(0xf3c6b8);
    tf.seed = 44;
    paintTerrain(img, far, tf);

    Ridge mid = makeRidge(kBackW, 45, 470, 90, 200, 0.5f);
    // Copying tf carries lightX over; only the colours, haze, snow line and seed change for the
    // middle ridge.
    Terrain tm = tf;
    tm.lit = rgb(0x6e4d6c);
    tm.shade = rgb(0x3a2c4e);
    tm.haze = rgb(0xb87080);
    tm.hazeAmount = 0.3f;
    tm.snowLine = -1;
    tm.seed = 46;
    paintTerrain(img, mid, tm);

    // The castle's crag on the right and the forest hills on the left.
    Ridge crag = makeRidge(kBackW, 47, 505, 60, 90, 0.8f);
    // Both calls use x=700, the same x the castle is placed at, so the castle stands on the shaped
    // part of the crag.
    raise(crag, 700, 120, 120);
    flatten(crag, 700, 75);
    Terrain tc;
    tc.lit = rgb(0x5a3c4a);
    tc.shade = rgb(0x221a2c);
    tc.haze = rgb(0x8a5a70);
    tc.hazeAmount = 0.1f;
    tc.lightX = sun.x();
    tc.mistAtBase = 0.5f;
    tc.mistLength = 150;
    tc.seed = 48;
    {
        // The copy is the one trimmed and painted, so the castle's base below still reads the
        // crag's height from the unchanged ridge.
        Ridge c2 = crag;
        for (size_t x = 0; x < c2.y.size(); ++x)
            c2.y[x] = lerp(c2.y[x], 900, smoothstep(560, 500, static_cast<float>(x)));  // only the right-hand crag
        paintTerrain(img, c2, tc);
        QPainter p(&img);
        Castle c;
        c.x = 700;
        // Adding 6 sinks the castle's base 6 pixels below the ridge line, because image y grows
        // downward, so no gap shows under the walls.
        c.baseY = crag.at(700) + 6;
        c.scale = 0.72f;
        c.body = QColor(58, 40, 62);
        c.shade = QColor(32, 22, 40);
        c.roof = QColor(46, 30, 52);
        c.windowLight = QColor(255, 200, 110);
        c.litWindows = true;
        c.flag = QColor(150, 30, 40);
        c.seed = 49;
        // The castle is drawn after the crag's terrain so that it sits on top of the rock.
        paintCastle(p, c);
    }
    Ridge hills = makeRidge(kBackW, 50, 500, 80, 180, 0.2f);
    // This lowers the hills toward the right by up to 120 pixels between x=150 and x=380, so the
    // crag and castle stay clear.
    for (size_t x = 0; x < hills.y.size(); ++x) hills.y[x] += smoothstep(150, 380, static_cast<float>(x)) * 120;
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        Forest f;
        f.x0 = -10;
        f.x1 = 360;
        f.minH = 22;
        f.maxH = 46;
        f.spacing = 7;
        f.colour = rgb(0x2a1f33);
        f.seed = 51;
        // The trees are painted before the hills' own terrain, which is then drawn over their
        // bases.
        paintForest(p, hills, f);
    }
    // Copying tc keeps its lightX and base mist; haze is turned off for these near hills.
    Terrain th = tc;
    th.lit = rgb(0x3a2a3e);
    th.shade = rgb(0x2a1f33);
    th.hazeAmount = 0.0f;
    th.seed = 52;
    paintTerrain(img, hills, th);

    Water w;
    w.top = 512;
    w.tint = rgb(0x2a2850);
    w.tintAmount = 0.25f;
    // The sparkle column sits under the sun's x, so it reads as the sun's reflection.
    w.sparkleX = sun.x();
    w.sparkleWidth = 40;
    w.sparkle = rgb(0xffc070);
    w.seed = 53;
    paintWater(img, w);
    paintMist(img, 510, 16, rgb(0xe6a08c), 0.45f, 54);

    // Foreground: a dark shore with pines on the left and reeds on the right.
    Ridge shore = makeRidge(kBackW, 55, 640, 40, 160, 0.2f);
    // The shore drops by up to 200 pixels between x=120 and x=300, leaving high ground on the left
    // for the pines.
    for (size_t x = 0; x < shore.y.size(); ++x) shore.y[x] += smoothstep(120, 300, static_cast<float>(x)) * 200;
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        Forest f;
        f.x0 = -20;
        f.x1 = 230;
        f.minH = 90;
        f.maxH = 170;
        f.spacing = 34;
        f.colour = rgb(0x140e1a);
        f.rim = rgb(0xd07848);
        f.rimAmount = 0.35f;
        f.lightDir = 1;
        f.seed = 56;
        paintForest(p, shore, f);
    }
    // ts is built fresh rather than copied, so any field not set here keeps the Terrain default.
    Terrain ts;
    ts.lit = rgb(0x1e1624);
    ts.shade = rgb(0x140e1a);
    ts.haze = rgb(0x140e1a);
    ts.mistAtBase = 0;
    ts.seed = 57;
    paintTerrain(img, shore, ts);

    // The title is centred on the sun's x (408), so it stands above the sun.
    paintTitle(img, QStringLiteral("Moravelle"), QPointF(408, 118), 150);
    finish(img, 0.45f, 58);
    return img;
}

}  // namespace

void paintTitle(QImage& img, const QString& text, QPointF centre, int pixelSize) {
    const QFont font = letteringFont({kTitleFace, kBookFace}, pixelSize);
    QPainterPath path;
    // The text is first laid out at the origin. Its bounding-box centre is then moved onto
    // `centre`: with a box centred at (300, -50) and centre (408, 118), the path shifts by (108,
    // 168).
    path.addText(0, 0, font, text);
    const QRectF br = path.boundingRect();
    path.translate(centre.x() - br.center().x(), centre.y() - br.center().y());
    // The box is taken after the move, so the flourish and the gold gradient both use the letters'
    // final position.
    const QRectF box = path.boundingRect();

    // Flourish under the title: two curling swashes and a diamond.
    QPainterPath swash;
    // The flourish sits 14 pixels below the lowest point of the letters and is centred on the
    // requested x, not on the box.
    const float y = static_cast<float>(box.bottom()) + 14, cx = static_cast<float>(centre.x());
    const float half = static_cast<float>(box.width()) * 0.46f;
    // side is -1 and then +1, so each swash is the mirror image of the other. For a 500-pixel-wide
    // title, half is 230: a swash starts 16 pixels from the centre and curls back near 224.
    for (int side = -1; side <= 1; side += 2) {
        swash.moveTo(cx + side * 16, y);
        swash.cubicTo(cx + side * half * 0.4f, y - 6, cx + side * half * 0.7f, y + 8, cx + side * half, y - 2);
        swash.cubicTo(cx + side * (half + 14), y - 8, cx + side * (half + 4), y - 20, cx + side * (half - 6), y - 10);
    }
    QPainterPath diamond;
    // The diamond is 20 pixels wide and 16 pixels tall and is centred where the two swashes begin.
    diamond.moveTo(cx, y - 8);
    diamond.lineTo(cx + 10, y);
    diamond.lineTo(cx, y + 8);
    diamond.lineTo(cx - 10, y);
    diamond.closeSubpath();

    // Shadow and a warm glow behind the letters.
    QImage glow = layer(img);
    {
        QPainter p(&glow);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(path, QColor(255, 190, 90, 200));
        p.setPen(QPen(QColor(255, 190, 90, 160), 4));
        p.drawPath(swash);
    }
    QImage shadow = layer(img);
    {
        QPainter p(&shadow);
        p.setRenderHint(QPainter::Antialiasing);
        // The shadow is offset 4 pixels right and 6 pixels down, and it is blurred before
        // compositing, so it falls soft and below the letters.
        p.translate(4, 6);
        p.fillPath(path, QColor(10, 5, 15, 230));
        p.setPen(QPen(QColor(10, 5, 15, 200), 6));
        p.drawPath(swash);
    }
    blur(shadow, 10);
    {
        QPainter p(&img);
        // The shadow goes onto the image before the glow and the gold letters, so both of those
        // cover it.
        p.drawImage(0, 0, shadow);
    }
    addGlow(img, glow, 28, 0.55f);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient runs from the box's top to its bottom, so its darker middle band at 0.5 crosses
    // every letter at the same height.
    QLinearGradient gold(0, box.top(), 0, box.bottom());
    gold.setColorAt(0.0, QColor(255, 246, 200));
    gold.setColorAt(0.35, QColor(246, 202, 96));
    gold.setColorAt(0.5, QColor(178, 112, 34));
    gold.setColorAt(0.62, QColor(236, 180, 80));
    gold.setColorAt(1.0, QColor(130, 74, 20));
    p.setPen(QPen(QColor(52, 26, 8), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(path);
    // A thin light edge on the upper side of the strokes.
    p.save();
    // The clip is set before the shift. The outline, moved 2 pixels down, shows only inside the
    // letters, just under their upper edges.
    p.setClipPath(path);
    p.translate(0, 2);
    p.setPen(QPen(QColor(255, 250, 225, 150), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
    // A wide dark stroke followed by a 3-pixel gold stroke leaves a 1.5-pixel dark border on each
    // side of the swash.
    p.setPen(QPen(QColor(52, 26, 8), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(swash);
    p.setPen(QPen(QBrush(gold), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(swash);
    p.setPen(QPen(QColor(52, 26, 8), 2));
    p.setBrush(QColor(250, 210, 120));
    p.drawPath(diamond);
}

const std::vector<PictureAsset>& pictureAssets() {
    static const std::vector<PictureAsset> all = {
        {"main.bmp", paintMain},          {"pic1.bmp", paintDawnValley}, {"pic2.bmp", paintHighlands},
        {"pic3.bmp", paintDuskCity},      {"pic4.bmp", paintMoonlitCastle}, {"pic5.bmp", paintHarbour},
        {"pic6.bmp", paintWinterLights},  {"avatar.bmp", paintAvatar},    {"magic.bmp", paintArcanum},
        {"forge.bmp", paintForge},        {"battle.bmp", paintBattlefield}, {"world.bmp", paintWorldMap},
    };
    return all;
}

}  // namespace ag
