#include "window/qt/pictures.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <malloc.h>

namespace mv {

namespace {

// The part of a picture of `whole` pixels that the seen part of the box
// covers, widened to whole pixels.
QRect partSeen(const QSize& whole, const PictureWish& w) {
    const QRect all(QPoint(0, 0), whole);
    if (w.box.isEmpty() || w.seen.isEmpty()) return all;
    const double sx = double(whole.width()) / w.box.width(), sy = double(whole.height()) / w.box.height();
    const int left = static_cast<int>(std::floor(w.seen.left() * sx));
    const int top = static_cast<int>(std::floor(w.seen.top() * sy));
    const int right = static_cast<int>(std::ceil((w.seen.left() + w.seen.width()) * sx));
    const int bottom = static_cast<int>(std::ceil((w.seen.top() + w.seen.height()) * sy));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).intersected(all);
}

// What a stored part starts with: its mark, then the file it came from as
// it was, then its place and its pixels.
constexpr quint32 kMark = 0x4d565031;  // "MVP1"

}  // namespace

void returnFreedMemory() { malloc_trim(0); }

PicturePart decodePicture(const PictureWish& wish) {
    const QFileInfo info(wish.path);
    if (!info.isFile()) return {};
    PicturePart p;
    p.modified = info.lastModified();
    p.bytes = info.size();
    QImageReader reader(wish.path);
    QImage img = reader.read();
    if (img.isNull()) return {};
    p.whole = img.size();
    p.from = partSeen(p.whole, wish);
    if (p.from != img.rect()) img = img.copy(p.from);
    // The form the screen draws from without converting.
    img = std::move(img).convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    p.part = std::move(img);
    return p;
}

// --- the box ---

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) {}

void PictureBox::showPart(const QPixmap& part, const QRect& from, const QSize& whole, const PictureWish& wish,
                          const QDateTime& modified, qint64 bytes) {
    from_ = from;
    whole_ = whole;
    wish_ = wish;
    modified_ = modified;
    bytes_ = bytes;
    scaled_ = QPixmap();
    setPixmap(part);
    update();
}

void PictureBox::empty() {
    wish_ = PictureWish{};
    bytes_ = -1;
    scaled_ = QPixmap();
    clear();
}

bool PictureBox::shows(const PictureWish& wish, const QDateTime& modified, qint64 bytes) const {
    return !pixmap().isNull() && wish_ == wish && modified_ == modified && bytes_ == bytes;
}

void PictureBox::paintEvent(QPaintEvent*) {
    const QPixmap part = pixmap();
    if (part.isNull() || whole_.isEmpty()) return;
    // The whole picture stretched over the box; the part drawn where it
    // lies in it.
    const double sx = double(width()) / whole_.width(), sy = double(height()) / whole_.height();
    const QRectF to(from_.left() * sx, from_.top() * sy, from_.width() * sx, from_.height() * sy);
    QPainter painter(this);
    const qreal dpr = devicePixelRatioF();
    const QSizeF drawn = part.deviceIndependentSize();
    if (std::abs(drawn.width() - to.width()) < 1e-6 && std::abs(drawn.height() - to.height()) < 1e-6 && part.devicePixelRatio() == dpr) {
        painter.drawPixmap(to.topLeft(), part);
        return;
    }
    // A zoomed window: the part scaled once to the size it is drawn at.
    const QSize device(static_cast<int>(std::lround(to.width() * dpr)), static_cast<int>(std::lround(to.height() * dpr)));
    if (scaled_.size() != device) {
        scaled_ = part.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled_.setDevicePixelRatio(dpr);
    }
    painter.drawPixmap(to.topLeft(), scaled_);
}

// --- the store ---

PictureStore::PictureStore() : worker_([this] { work(); }) {
    // A picture's pixels, and the buffers that decode it, go back to the
    // system when freed: left to itself the allocator raises its bar for
    // such blocks after the first is freed, and keeps the later ones in its
    // heaps, where the window's memory grows with every picture shown.
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);
}

PictureStore::~PictureStore() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    changed_.notify_all();
    worker_.join();
}

void PictureStore::setFolder(const QString& folder) {
    std::lock_guard lock(mutex_);
    folder_ = folder;
    if (!folder_.isEmpty()) QDir().mkpath(folder_);
}

QString PictureStore::fileFor(const PictureWish& w) const {
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(QFileInfo(w.path).absoluteFilePath().toUtf8());
    h.addData(QStringLiteral("|%1|%2x%3|%4,%5,%6,%7")
                  .arg(w.ratio)
                  .arg(w.box.width())
                  .arg(w.box.height())
                  .arg(w.seen.left())
                  .arg(w.seen.top())
                  .arg(w.seen.width())
                  .arg(w.seen.height())
                  .toUtf8());
    return folder_ + QLatin1Char('/') + QString::fromLatin1(h.result().toHex()) + QStringLiteral(".part");
}

PicturePart PictureStore::readStored(const PictureWish& wish, const QDateTime& modified, qint64 bytes, bool pixels) const {
    if (folder_.isEmpty()) return {};
    QFile f(fileFor(wish));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QDataStream in(&f);
    quint32 mark = 0;
    qint64 ms = 0, size = 0;
    qint32 format = 0;
    QRect from;
    QSize whole, partSize;
    in >> mark >> ms >> size >> format >> from >> whole >> partSize;
    if (in.status() != QDataStream::Ok || mark != kMark || ms != modified.toMSecsSinceEpoch() || size != bytes) return {};
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) return {};
    if (partSize.isEmpty() || partSize != from.size()) return {};
    QImage img(pixels ? partSize : QSize(1, 1), static_cast<QImage::Format>(format));
    if (img.isNull()) return {};
    const qint64 want = qint64(partSize.width()) * partSize.height() * 4;
    if (!pixels) {
        if (f.size() - f.pos() != want) return {};
    } else if (img.sizeInBytes() != want || f.read(reinterpret_cast<char*>(img.bits()), want) != want) {
        return {};
    }
    PicturePart p;
    p.part = std::move(img);
    p.from = from;
    p.whole = whole;
    p.modified = modified;
    p.bytes = bytes;
    return p;
}

void PictureStore::store(const PictureWish& wish, const PicturePart& p) const {
    if (folder_.isEmpty() || p.null()) return;
    // Written whole under another name and then renamed: a reader never
    // meets half a part.
    QSaveFile f(fileFor(wish));
    if (!f.open(QIODevice::WriteOnly)) return;
    {
        QDataStream out(&f);
        out << kMark << p.modified.toMSecsSinceEpoch() << p.bytes << static_cast<qint32>(p.part.format()) << p.from << p.whole
            << p.part.size();
    }
    f.write(reinterpret_cast<const char*>(p.part.constBits()), p.part.sizeInBytes());
    f.commit();
}

PicturePart PictureStore::take(const PictureWish& wish) {
    {
        // The worker may be at it now; one not begun is done here instead.
        std::unique_lock lock(mutex_);
        std::erase(queue_, wish);
        changed_.wait(lock, [&] { return !busy_ || !(*busy_ == wish); });
    }
    const QFileInfo info(wish.path);
    if (!info.isFile()) return {};
    if (PicturePart p = readStored(wish, info.lastModified(), info.size()); !p.null()) return p;
    PicturePart p = decodePicture(wish);
    store(wish, p);
    return p;
}

void PictureStore::expect(const PictureWish& wish) {
    {
        std::lock_guard lock(mutex_);
        if (folder_.isEmpty() || std::find(queue_.begin(), queue_.end(), wish) != queue_.end()) return;
        queue_.push_back(wish);
    }
    changed_.notify_all();
}

void PictureStore::drain() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return queue_.empty() && !busy_; });
}

void PictureStore::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        busy_ = queue_.front();
        queue_.pop_front();
        const PictureWish wish = *busy_;
        lock.unlock();
        const QFileInfo info(wish.path);
        if (info.isFile() && readStored(wish, info.lastModified(), info.size(), false).null()) store(wish, decodePicture(wish));
        lock.lock();
        busy_.reset();
        changed_.notify_all();
    }
}

}  // namespace mv
