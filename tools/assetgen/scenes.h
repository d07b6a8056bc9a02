// Every picture of the game, painted from code.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace ag {

struct PictureAsset {
    const char* file;
    QImage (*paint)();
};
const std::vector<PictureAsset>& pictureAssets();  // the .bmp pictures the game shows

// "main.bmp" -> "main@2x.png": the same picture at twice the size.
inline QString sharpName(const QString& file) { return file.left(file.lastIndexOf(QLatin1Char('.'))) + QStringLiteral("@2x.png"); }

QImage paintIcon();  // the application icon, with transparency

// Ornate golden lettering with a flourish, centred on `centre`.
void paintTitle(QImage& img, const QString& text, QPointF centre, int pixelSize);

// The six places of the city hub.
QImage paintDawnValley();
QImage paintHighlands();
QImage paintDuskCity();
QImage paintMoonlitCastle();
QImage paintHarbour();
QImage paintWinterLights();

// The other screens.
QImage paintAvatar();       // the hero's portrait
QImage paintArcanum();      // the arcanist's hall with its circle
QImage paintForge();
QImage paintBattlefield();
QImage paintWorldMap();

}  // namespace ag
