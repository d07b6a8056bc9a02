// The asset generator: paints every picture and synthesises every sound of
// the game and writes them into a folder (the game's working directory).
//
//   moravelle_assetgen OUTDIR             write all pictures and sounds
//   moravelle_assetgen --sheet DIR OUT    one PNG of all pictures in DIR, named
//
// The output is the same, byte for byte, on every run: all randomness comes
// from fixed seeds. Files are replaced atomically, so a build running beside
// the game (or another build) never sees half a file.
#include <QElapsedTimer>
#include <QFileInfo>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "common.h"
#include "scenes.h"
#include "sound.h"

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        std::fprintf(stderr, "moravelle_assetgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool writeImage(const QString& path, const QImage& img, const char* format) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || !img.save(&f, format) || !f.commit()) {
        std::fprintf(stderr, "moravelle_assetgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

int generate(const QString& dir) {
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "moravelle_assetgen: cannot create %s\n", qPrintable(dir));
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    bool ok = true;
    const bool verbose = qEnvironmentVariableIsSet("MORAVELLE_ASSETGEN_VERBOSE");
    // Pictures are independent of each other: paint them on all cores. Each
    // has its own seeds, so the order in which they finish changes nothing.
    ag::letteringFont({ag::kTitleFace}, 12);  // load the font files before the threads start
    ag::letteringFont({ag::kBookFace}, 12);
    ag::letteringFont({ag::kBookItalic}, 12);
    ag::letteringFont({ag::kPlainSerif}, 12);
    // Every picture is painted twice: at the game's own size into the .bmp
    // the game has always read, and at twice the size into name@2x.png, drawn
    // on screens of more device pixels than pixels.
    const auto& pictures = ag::pictureAssets();
    const size_t jobs = pictures.size() * 2;
    std::vector<QImage> painted(jobs);
    std::vector<qint64> took(jobs);
    // The world map writes its names with the font's glyph cache, which
    // renders differently when two threads fill it at once: its two sizes
    // are painted after the others, one after the other.
    auto alone = [&](size_t i) { return pictures[i % pictures.size()].paint == ag::paintWorldMap; };
    auto paintJob = [&](size_t i) {
        QElapsedTimer t;
        t.start();
        ag::setPaintScale(i < pictures.size() ? 1 : 2);
        painted[i] = pictures[i % pictures.size()].paint().convertToFormat(QImage::Format_RGB888);
        took[i] = t.elapsed();
    };
    std::atomic<size_t> nextPicture{0};
    auto worker = [&] {
        for (size_t i; (i = nextPicture++) < jobs;)
            if (!alone(i)) paintJob(i);
    };
    std::vector<std::thread> threads;
    for (unsigned k = 1; k < std::max(1u, std::min(4u, std::thread::hardware_concurrency())); ++k) threads.emplace_back(worker);
    worker();
    for (auto& t : threads) t.join();
    for (size_t i = 0; i < jobs; ++i)
        if (alone(i)) paintJob(i);
    for (size_t i = 0; i < jobs; ++i) {
        const QString file = QLatin1String(pictures[i % pictures.size()].file);
        const bool sharp = i >= pictures.size();
        const QString name = sharp ? ag::sharpName(file) : file;
        if (verbose) std::printf("  %-14s %5lld ms\n", qPrintable(name), static_cast<long long>(took[i]));
        ok = writeImage(dir + QLatin1Char('/') + name, painted[i], sharp ? "PNG" : "BMP") && ok;
    }
    // The icon at 256 pixels, and smaller for the desktop's icon theme.
    const QImage icon = ag::paintIcon();
    ok = writeImage(dir + QStringLiteral("/moravelle.png"), icon, "PNG") && ok;
    for (int size : {48, 64, 128})
        ok = writeImage(dir + QStringLiteral("/moravelle-%1.png").arg(size),
                        icon.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation), "PNG") && ok;
    for (const auto& snd : ag::soundAssets()) {
        const qint64 t0 = clock.elapsed();
        std::vector<float> s = snd.make();
        if (verbose) std::printf("  %-12s %5lld ms\n", snd.file, static_cast<long long>(clock.elapsed() - t0));
        ag::shapeForPlayback(s, 0.7f);
        ok = writeFile(dir + QLatin1Char('/') + QLatin1String(snd.file), ag::encodeWav(s)) && ok;
    }
    std::printf("moravelle_assetgen: %zu pictures at 1x and 2x, an icon and %zu sounds in %s (%lld ms)\n",
                ag::pictureAssets().size(), ag::soundAssets().size(), qPrintable(dir),
                static_cast<long long>(clock.elapsed()));
    return ok ? 0 : 1;
}

// A contact sheet: every picture of DIR scaled into a grid cell, with its name.
int contactSheet(const QString& dir, const QString& out) {
    std::vector<std::pair<QString, QImage>> pics;
    for (const auto& pic : ag::pictureAssets())
        pics.emplace_back(QLatin1String(pic.file), QImage(dir + QLatin1Char('/') + QLatin1String(pic.file)));
    pics.emplace_back(QStringLiteral("moravelle.png"), QImage(dir + QStringLiteral("/moravelle.png")));
    const int cols = 4, cellW = 445, cellH = 348, label = 26, pad = 10;
    const int rows = static_cast<int>((pics.size() + cols - 1) / cols);
    QImage sheet(cols * (cellW + pad) + pad, rows * (cellH + label + pad) + pad, QImage::Format_RGB32);
    sheet.fill(QColor(34, 30, 28));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setFont(ag::letteringFont({ag::kPlainSerif}, 18));
    int missing = 0;
    for (size_t i = 0; i < pics.size(); ++i) {
        const int cx = pad + static_cast<int>(i % cols) * (cellW + pad);
        const int cy = pad + static_cast<int>(i / cols) * (cellH + label + pad);
        const QImage& img = pics[i].second;
        QString name = pics[i].first;
        if (img.isNull()) {
            ++missing;
            name += QStringLiteral(" (missing)");
        } else {
            const QSize s = img.size().scaled(cellW, cellH, Qt::KeepAspectRatio);
            p.drawImage(QRect(cx + (cellW - s.width()) / 2, cy + (cellH - s.height()) / 2, s.width(), s.height()), img);
            name += QStringLiteral("  %1 × %2").arg(img.width()).arg(img.height());
        }
        p.setPen(QColor(235, 225, 200));
        p.drawText(QRect(cx, cy + cellH, cellW, label), Qt::AlignCenter, name);
    }
    p.end();
    if (!writeImage(out, sheet, "PNG")) return 1;
    std::printf("%s\n", qPrintable(QFileInfo(out).absoluteFilePath()));
    return missing == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing text needs a GUI application, but never a screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 2 && !args[1].startsWith(QLatin1Char('-'))) return generate(args[1]);
    if (args.size() == 4 && args[1] == QLatin1String("--sheet")) return contactSheet(args[2], args[3]);
    std::fprintf(stderr, "usage: moravelle_assetgen OUTDIR\n       moravelle_assetgen --sheet DIR OUT.png\n");
    return 2;
}
