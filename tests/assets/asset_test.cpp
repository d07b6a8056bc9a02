// The pictures and sounds the build made in game/: every file the game
// loads is there, decodes with the loaders the game uses, looks like a
// picture (not a flat fill, not noise), sounds like something and plays
// without clicks or clipping; and the generator writes the same bytes twice.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

// Both paths come from preprocessor macros, so the build must define them; every loader below
// joins file names onto kGameDir.
const QString kGameDir = QStringLiteral(MORAVELLE_GAME_DIR);
const QString kGenerator = QStringLiteral(MORAVELLE_ASSETGEN);

// The backgrounds are stretched to 890 × 695 behind the window; the portrait
// is shown in boxes up to 178 × 160.
struct PictureCase {
    const char* file;
    int minWidth, minHeight;
};
// Every entry except avatar.bmp shares the window's background minimum; the twelve entries also
// drive the 2x twin check and the generator's file list.
const PictureCase kPictures[] = {
    {"main.bmp", 890, 695},  {"pic1.bmp", 890, 695},  {"pic2.bmp", 890, 695},  {"pic3.bmp", 890, 695},
    {"pic4.bmp", 890, 695},  {"pic5.bmp", 890, 695},  {"pic6.bmp", 890, 695},  {"avatar.bmp", 178, 160},
    {"magic.bmp", 890, 695}, {"forge.bmp", 890, 695}, {"battle.bmp", 890, 695}, {"world.bmp", 890, 695},
};
// These six are compared pairwise, so the hub test checks fifteen pairs.
const char* const kHubPictures[] = {"pic1.bmp", "pic2.bmp", "pic3.bmp", "pic4.bmp", "pic5.bmp", "pic6.bmp"};
const char* const kSounds[] = {"weapon1.wav", "weapon2.wav", "weapon3.wav", "weapon4.wav",  "weapon5.wav",
                               "weapon6.wav", "skill.wav",   "assassin.wav", "enemy.wav"};

QString gameFile(const char* name) { return kGameDir + QLatin1Char('/') + QLatin1String(name); }

QByteArray readAll(const QString& path) {
    QFile f(path);
    // A file that cannot be opened yields an empty array, which parseWav reports as not a
    // RIFF/WAVE file because it is under 12 bytes.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// --- A small WAV reader: RIFF chunks, the format chunk and 16-bit samples ---

struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;
};

// Reads `bytes` bytes little-endian from `at`; callers keep at + bytes within b. The uint8_t cast
// stops a negative char from sign-extending: bytes 0x44 0xAC give 0x44 + (0xAC << 8) = 44100.
uint32_t le(const QByteArray& b, qsizetype at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(b[at + i])) << (8 * i);
    return v;
}

// Returns the sound, or an error describing what is wrong with the file.
std::optional<Wav> parseWav(const QByteArray& b, std::string& error) {
    // The 12-byte header is "RIFF", a 32-bit size, then "WAVE".
    if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE") {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    // The RIFF size must equal exactly the bytes after the first eight, so a truncated file fails
    // here rather than later.
    if (le(b, 4, 4) != static_cast<uint32_t>(b.size() - 8)) {
        error = "RIFF size " + std::to_string(le(b, 4, 4)) + " but " + std::to_string(b.size() - 8) + " bytes follow";
        return std::nullopt;
    }
    Wav w;
    bool haveFormat = false, haveData = false;
    // Chunks start at offset 12, each behind an 8-byte id and size header; the walk stops once
    // fewer than eight bytes remain.
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        // The size is read as an unsigned 32-bit value, so it is never negative.
        const qsizetype size = le(b, at + 4, 4);
        // Checked before any payload is read, so a size field pointing past the end is refused
        // instead of read out of range.
        if (size > b.size() - at - 8) {
            error = "chunk " + id.toStdString() + " runs past the end of the file";
            return std::nullopt;
        }
        if (id == "fmt ") {
            // The fields read below sit at payload offsets 0, 2, 4, 8, 12 and 14, so at least 16
            // bytes are needed.
            if (size < 16) {
                error = "format chunk too short";
                return std::nullopt;
            }
            w.format = static_cast<int>(le(b, at + 8, 2));
            w.channels = static_cast<int>(le(b, at + 10, 2));
            w.rate = static_cast<int>(le(b, at + 12, 4));
            const uint32_t byteRate = le(b, at + 16, 4), blockAlign = le(b, at + 20, 2);
            w.bits = static_cast<int>(le(b, at + 22, 2));
            // For mono 16-bit audio at 44100 Hz, blockAlign must be 1 × 16 / 8 = 2 and byteRate
            // 44100 × 2 = 88200; any other pair is refused.
            if (blockAlign != static_cast<uint32_t>(w.channels * w.bits / 8) ||
                byteRate != static_cast<uint32_t>(w.rate) * blockAlign) {
                error = "inconsistent byte rate or block alignment";
                return std::nullopt;
            }
            haveFormat = true;
        } else if (id == "data") {
            // The format must come before the data, because the sample width decides how the data
            // is split.
            if (!haveFormat || w.bits != 16) {
                error = "data before a 16-bit format chunk";
                return std::nullopt;
            }
            // 16-bit samples take two bytes each, so an odd size cannot split evenly.
            if (size % 2 != 0) {
                error = "odd number of data bytes";
                return std::nullopt;
            }
            // Each byte pair is read unsigned, then cast to int16_t, so 0xFF 0xFF becomes 65535
            // and then -1.
            for (qsizetype i = 0; i < size; i += 2)
                w.samples.push_back(static_cast<int16_t>(static_cast<uint16_t>(le(b, at + 8 + i, 2))));
            haveData = true;
        }
        // Chunk payloads are padded to an even length: a 3-byte chunk advances 8 + 3 + 1 = 12
        // bytes.
        at += 8 + size + (size % 2);
    }
    if (!haveFormat || !haveData) {
        // When both are missing, the format chunk is the one named.
        error = haveFormat ? "no data chunk" : "no format chunk";
        return std::nullopt;
    }
    return w;
}

// --- What makes an image a picture ---

struct Texture {
    size_t colours = 0;     // distinct colours
    double smooth = 0;      // share of neighbouring pixels that differ by at most a few steps
    double edges = 0;       // share of neighbouring pixels that differ a lot: shapes, outlines
};

// The image is converted to RGB32 so each scan line can be read as QRgb. Each pixel is paired with
// its right and lower neighbours, so a W×H image gives (W−1)H + W(H−1) pairs. The difference of a
// pair is its largest channel difference.
Texture measure(const QImage& source) {
    const QImage img = source.convertToFormat(QImage::Format_RGB32);
    std::unordered_set<uint32_t> colours;
    size_t pairs = 0, smooth = 0, edges = 0;
    auto diff = [](QRgb a, QRgb b) {
        return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
    };
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        const auto* below = y + 1 < img.height() ? reinterpret_cast<const QRgb*>(img.constScanLine(y + 1)) : nullptr;
        for (int x = 0; x < img.width(); ++x) {
            // Masking off the top byte ignores alpha, so colours differing only in alpha count
            // once.
            colours.insert(line[x] & 0xFFFFFF);
            for (const QRgb* other : {x + 1 < img.width() ? &line[x + 1] : nullptr, below ? &below[x] : nullptr}) {
                if (!other) continue;
                const int d = diff(line[x], *other);
                ++pairs;
                // A difference of 7 to 31 counts as neither smooth nor edge.
                smooth += d <= 6;
                edges += d >= 32;
            }
        }
    }
    // An image with no pairs, such as 1×1 or empty, yields zero shares instead of dividing by
    // zero.
    return {colours.size(), pairs ? static_cast<double>(smooth) / pairs : 0, pairs ? static_cast<double>(edges) / pairs : 0};
}

// A painted scene has many colours, is mostly smooth between neighbours (not
// noise), yet has shapes with edges (not a bare gradient).
bool looksPainted(const Texture& t) { return t.colours >= 2000 && t.smooth >= 0.5 && t.edges >= 0.002 && t.edges <= 0.2; }

// Mean difference per channel (0..255) of two pictures seen small.
double difference(const QImage& a, const QImage& b) {
    // Both images are squeezed to 64×50 regardless of aspect, so pictures of different sizes
    // compare pixel by pixel.
    const QImage sa = a.scaled(64, 50, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    const QImage sb = b.scaled(64, 50, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb p = sa.pixel(x, y), q = sb.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    // The divisor is 64 × 50 × 3 = 9600 channel values, so a uniform shift of 20 in every channel
    // gives exactly 20.
    return sum / (64.0 * 50 * 3);
}

// The offscreen platform lets the generator's Qt run without a display. The result is -1 after the
// ten-minute wait (600000 ms), when the process never started, or when it crashed; otherwise it is
// the exit code.
int runGenerator(const QStringList& args) {
    QProcess gen;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    gen.setProcessEnvironment(env);
    gen.start(kGenerator, args);
    if (!gen.waitForFinished(600000)) return -1;  // every picture twice, on a busy machine
    return gen.exitStatus() == QProcess::NormalExit ? gen.exitCode() : -1;
}

// --- Pictures ---

TEST(Pictures, EveryPictureDecodesAtTheSizeItIsShown) {
    // ASSERT inside the loop ends the whole test at the first picture that fails to load.
    for (const auto& c : kPictures) {
        SCOPED_TRACE(c.file);
        const QImage img(gameFile(c.file));
        ASSERT_FALSE(img.isNull()) << "cannot load " << gameFile(c.file).toStdString();
        EXPECT_GE(img.width(), c.minWidth);
        EXPECT_GE(img.height(), c.minHeight);
    }
}

TEST(Pictures, EveryPictureIsPaintedNotFlatNorNoise) {
    for (const auto& c : kPictures) {
        SCOPED_TRACE(c.file);
        const QImage img(gameFile(c.file));
        ASSERT_FALSE(img.isNull());
        const Texture t = measure(img);
        // The three numbers are printed so a failure shows which clause of looksPainted missed.
        EXPECT_TRUE(looksPainted(t)) << t.colours << " colours, " << t.smooth * 100 << "% smooth, " << t.edges * 100
                                     << "% edges";
    }
}

// The measure itself must tell pictures from the usual ways a generator goes
// wrong: a single fill, random pixels, a bare gradient.
TEST(Pictures, TheMeasureRejectsFillsNoiseAndBareGradients) {
    // Each synthetic image breaks one clause: the fill has a single colour, the noise is hardly
    // ever smooth, and the gradient steps by at most a few levels per pixel, so it has no edges.
    QImage flat(300, 200, QImage::Format_RGB32);
    flat.fill(QColor(40, 60, 90));
    QImage noise(300, 200, QImage::Format_RGB32);
    uint32_t s = 12345;
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) {
            // A fixed seed makes the noise identical on every run; shifting right by 8 keeps the
            // top 24 bits as the pixel's RGB.
            s = s * 1664525u + 1013904223u;
            noise.setPixel(x, y, s >> 8);
        }
    QImage gradient(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < gradient.height(); ++y)
        for (int x = 0; x < gradient.width(); ++x) gradient.setPixel(x, y, qRgb(x * 255 / 300, y * 255 / 200, (x + y) * 255 / 500));
    struct Case {
        const char* name;
        const QImage* img;
    };
    for (const Case& c : {Case{"flat", &flat}, Case{"noise", &noise}, Case{"gradient", &gradient}}) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(looksPainted(measure(*c.img)));
    }
}

TEST(Pictures, TheSixHubPlacesDifferClearly) {
    std::vector<QImage> hub;
    // A missing file gives a null QImage, which the assertion below reports for the pair.
    for (const char* f : kHubPictures) hub.emplace_back(gameFile(f));
    for (size_t i = 0; i < hub.size(); ++i)
        for (size_t j = i + 1; j < hub.size(); ++j) {
            SCOPED_TRACE(std::string(kHubPictures[i]) + " and " + kHubPictures[j]);
            ASSERT_FALSE(hub[i].isNull() || hub[j].isNull());
            // The threshold is on difference's 0 to 255 scale, averaged over all three channels.
            EXPECT_GE(difference(hub[i], hub[j]), 20.0);
        }
}

TEST(Pictures, TheIconIsASquareWithTransparentCorners) {
    const QImage icon(kGameDir + QStringLiteral("/moravelle.png"));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.width(), icon.height());
    EXPECT_GE(icon.width(), 128);
    ASSERT_TRUE(icon.hasAlphaChannel());
    // Both top corners must be fully transparent and the centre fully opaque.
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(icon.width() - 1, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(icon.width() / 2, icon.height() / 2)), 255);
}

// Every picture is made a second time at twice the size, beside it: the
// same scene (seen small they agree), with detail of its own where the 1x
// picture enlarged would only be soft.
TEST(Pictures, EveryPictureHasATwinAtTwiceTheSizeWithItsOwnDetail) {
    for (const auto& c : kPictures) {
        SCOPED_TRACE(c.file);
        const QString base = QString::fromLatin1(c.file).chopped(4);
        const QImage one(gameFile(c.file));
        const QImage two(kGameDir + QLatin1Char('/') + base + QStringLiteral("@2x.png"));
        ASSERT_FALSE(one.isNull());
        ASSERT_FALSE(two.isNull()) << "no " << base.toStdString() << "@2x.png";
        // The size must be exactly double the 1x picture's actual size, for example 890×695
        // becomes 1780×1390.
        EXPECT_EQ(two.size(), one.size() * 2);
        EXPECT_LT(difference(one, two), 3.0) << "not the same scene";
        const QImage enlarged = one.scaled(two.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const Texture sharp = measure(two), soft = measure(enlarged);
        // The 2x picture needs over 1.2 times the edge share of the 1x picture smoothly enlarged;
        // a soft share of 1% requires more than 1.2%.
        EXPECT_GT(sharp.edges, soft.edges * 1.2) << "edges: " << sharp.edges * 100 << "% at 2x, " << soft.edges * 100
                                                 << "% in the 1x picture enlarged";
    }
}

TEST(Pictures, TheIconComesInTheSizesOfTheDesktopsIconTheme) {
    for (int size : {48, 64, 128}) {
        SCOPED_TRACE(size);
        // This loads moravelle-48.png, moravelle-64.png and moravelle-128.png in turn.
        const QImage icon(kGameDir + QStringLiteral("/moravelle-%1.png").arg(size));
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(size, size));
        ASSERT_TRUE(icon.hasAlphaChannel());
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }
}

TEST(Pictures, TheDesktopEntryNamesTheIconTheBuildMakes) {
    QFile f(QStringLiteral(MORAVELLE_SOURCE_DIR "/moravelle.desktop"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    // The file is opened in text mode, so line endings are already newlines when split. If several
    // Icon= lines exist, the last one wins.
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("[Desktop Entry]"));
    QString icon;
    for (const QString& l : lines)
        if (l.startsWith(QLatin1String("Icon="))) icon = l.mid(5);
    EXPECT_TRUE(lines.contains(QStringLiteral("Type=Application")));
    ASSERT_FALSE(icon.isEmpty());
    // The Icon value is a bare name, so ".png" is appended before looking in the game folder.
    EXPECT_TRUE(QFile::exists(kGameDir + QLatin1Char('/') + icon + QStringLiteral(".png"))) << icon.toStdString();
}

// --- Sounds ---

TEST(Sounds, EverySoundIsSixteenBitMonoPcmAt44100) {
    for (const char* name : kSounds) {
        SCOPED_TRACE(name);
        std::string error;
        const auto w = parseWav(readAll(gameFile(name)), error);
        ASSERT_TRUE(w) << error;
        // Format code 1 is uncompressed PCM.
        EXPECT_EQ(w->format, 1);
        EXPECT_EQ(w->channels, 1);
        EXPECT_EQ(w->rate, 44100);
        EXPECT_EQ(w->bits, 16);
        // With one channel, samples equal frames: 0.15 s is 6615 samples and 2.5 s is 110250.
        const double seconds = static_cast<double>(w->samples.size()) / 44100;
        EXPECT_GE(seconds, 0.15);
        EXPECT_LE(seconds, 2.5);
    }
}

TEST(Sounds, EverySoundIsAudibleUnclippedAndStartsAndEndsInSilence) {
    for (const char* name : kSounds) {
        SCOPED_TRACE(name);
        std::string error;
        const auto w = parseWav(readAll(gameFile(name)), error);
        ASSERT_TRUE(w) << error;
        const auto& s = w->samples;
        // More than 4410 samples (0.1 s) also keeps the 44-sample edge scan below from overlapping
        // or running out of range.
        ASSERT_GT(s.size(), 4410u);
        int peak = 0;
        double energy = 0, sum = 0;
        for (int16_t v : s) {
            peak = std::max(peak, std::abs(static_cast<int>(v)));
            energy += static_cast<double>(v) * v;
            sum += v;
        }
        // RMS is scaled to full scale 32768; a sine peaking at 16384 gives about 0.354.
        const double rms = std::sqrt(energy / static_cast<double>(s.size())) / 32768.0;
        EXPECT_LT(peak, 29500) << "too close to full scale";
        EXPECT_GT(peak, 8000) << "too quiet";
        EXPECT_GT(rms, 0.02) << "hardly any energy";
        // The mean sample is the DC offset; with 44100 samples, a sum of 7,056,000 would just
        // reach the 160 limit.
        EXPECT_LT(std::fabs(sum / static_cast<double>(s.size())), 160.0) << "offset from zero: clicks on start and stop";
        // 44 samples is one millisecond at 44100 Hz; edge is the largest magnitude among the first
        // and last 44.
        const size_t ms = 44;
        int edge = 0;
        for (size_t i = 0; i < ms; ++i) edge = std::max({edge, std::abs(static_cast<int>(s[i])), std::abs(static_cast<int>(s[s.size() - 1 - i]))});
        EXPECT_LE(edge, 16) << "the first and last millisecond must be silent";
    }
}

TEST(Sounds, EverySoundIsItsOwn) {
    std::set<QByteArray> seen;
    for (const char* name : kSounds) {
        const QByteArray bytes = readAll(gameFile(name));
        ASSERT_FALSE(bytes.isEmpty()) << name;
        // SHA-256 digests stand for whole files; insert's second value is false when identical
        // bytes were already seen.
        EXPECT_TRUE(seen.insert(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)).second) << name << " repeats another sound";
    }
}

// The reader must refuse the faults it is there to find.
TEST(Sounds, TheReaderRefusesDamagedFiles) {
    // The damaged copies patch fixed offsets of weapon1.wav. They assume its format chunk sits at
    // 12, placing byte rate at 28 and bits at 34, with the data size field at 40.
    const QByteArray good = readAll(gameFile("weapon1.wav"));
    ASSERT_GT(good.size(), 100);
    std::string error;
    ASSERT_TRUE(parseWav(good, error)) << error;
    // Copies the good file and overwrites consecutive bytes starting at `at`.
    auto with = [&](qsizetype at, std::initializer_list<uint8_t> bytes) {
        QByteArray b = good;
        qsizetype i = at;
        for (uint8_t v : bytes) b[i++] = static_cast<char>(v);
        return b;
    };
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"truncated", good.left(good.size() - 10)},
        {"not RIFF", with(0, {'R', 'I', 'F', 'X'})},
        {"data chunk longer than the file", with(40, {0xFF, 0xFF, 0xFF, 0x0F})},
        {"8-bit samples", with(34, {8, 0})},
        {"byte rate that does not match", with(28, {0, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        EXPECT_FALSE(parseWav(c.bytes, why));
        // Every refusal must also explain itself, not merely return nothing.
        EXPECT_FALSE(why.empty());
    }
}

// --- The generator ---

// The build has painted game/ with this very generator (the test depends on
// it): a second run, in another process, must write the same bytes. One run
// here, not two: painting every picture at both sizes is the suite's longest
// step.
TEST(Generator, WritesTheSameBytesOnEveryRun) {
    // The temporary directory and the second run's output are removed when `again` goes out of
    // scope.
    QTemporaryDir again;
    ASSERT_TRUE(again.isValid());
    ASSERT_EQ(runGenerator({again.path()}), 0);
    const QString built = QStringLiteral(MORAVELLE_GAME_DIR);
    // Every file the second run wrote is compared. An extra file missing from the build folder
    // reads as empty there and so fails the comparison.
    const QStringList files = QDir(again.path()).entryList(QDir::Files, QDir::Name);
    for (const auto& c : kPictures) {
        EXPECT_TRUE(files.contains(QLatin1String(c.file))) << c.file;
        EXPECT_TRUE(files.contains(QString::fromLatin1(c.file).chopped(4) + QStringLiteral("@2x.png"))) << c.file;
    }
    for (const char* s : kSounds) EXPECT_TRUE(files.contains(QLatin1String(s))) << s;
    for (const QString& f : files) {
        SCOPED_TRACE(f.toStdString());
        const QByteArray now = readAll(again.path() + QLatin1Char('/') + f);
        EXPECT_FALSE(now.isEmpty());
        EXPECT_TRUE(now == readAll(built + QLatin1Char('/') + f)) << "differs from the build's run";
    }
}

TEST(Generator, FailsLoudlyWhenItCannotWrite) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A plain file sits where the generator must create a folder, so writing under blocker/game
    // cannot succeed.
    const QString blocker = dir.path() + QStringLiteral("/a-file");
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_NE(runGenerator({blocker + QStringLiteral("/game")}), 0);
    EXPECT_NE(runGenerator({}), 0) << "no folder given";
}

}  // namespace
