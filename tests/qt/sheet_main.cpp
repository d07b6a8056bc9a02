// Writes one PNG with every screen of the real window side by side, as the
// walk of the screens brings them up (offscreen). Run it in the game's
// folder so that the pictures are found: moravelle_screens OUT.png [SCALE%]
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <memory>

#include "walk.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: moravelle_screens OUT.png [SCALE%%]\n");
        return 2;
    }
    const int scale = argc > 2 ? std::max(10, std::atoi(argv[2])) : 50;
    const auto& scenes = mv::walk::scenes();
    const int columns = 4, w = 800 * scale / 100, h = 600 * scale / 100, caption = 22;
    const int rows = (static_cast<int>(scenes.size()) + columns - 1) / columns;
    QImage sheet(columns * (w + 8) + 8, rows * (h + caption + 8) + 8, QImage::Format_RGB32);
    sheet.fill(QColor(40, 40, 40));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);
    int n = 0, faults = 0;
    for (const auto& scene : scenes) {
        auto stage = std::make_unique<mv::walk::Stage>();
        scene.reach(*stage);
        stage->settle();
        for (const auto& fault : stage->faults) {
            std::fprintf(stderr, "%s: %s\n", scene.name, fault.c_str());
            ++faults;
        }
        const QImage shot = stage->window.grab().toImage();
        const int x = 8 + (n % columns) * (w + 8), y = 8 + (n / columns) * (h + caption + 8);
        p.setPen(Qt::white);
        p.drawText(QRect(x, y, w, caption), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(scene.name));
        p.drawImage(QRect(x, y + caption, w, h), shot);
        ++n;
    }
    p.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    std::printf("%d screens in %s\n", n, argv[1]);
    return faults ? 1 : 0;
}
