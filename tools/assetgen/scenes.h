// Every picture of the game, painted from code.
#pragma once

#include <QImage>

#include <vector>

namespace ag {

struct PictureAsset {
    const char* file;
    QImage (*paint)();
};
const std::vector<PictureAsset>& pictureAssets();  // the .bmp pictures the game shows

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
