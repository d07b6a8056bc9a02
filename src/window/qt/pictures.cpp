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
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <utility>

namespace mv {

namespace {

// A stored part's pixels begin at a page of their own.
constexpr qint64 kPixelsAt = 4096;

struct Mapping {
    void* at;
    size_t length;
    static void release(void* m) {
        auto* self = static_cast<Mapping*>(m);
        ::munmap(self->at, self->length);
        delete self;
    }
};

// What a stored part starts with: its mark, then the file it came from as
// it was, then its place and its pixels.
constexpr quint32 kMark = 0x4d565032;  // "MVP2"

}  // namespace

void returnFreedMemory() { malloc_trim(0); }

PicturePart decodePicture(const PictureWish& wish) {
    const QFileInfo info(wish.path);
    if (!info.isFile() || wish.box.isEmpty()) return {};
    PicturePart p;
    p.modified = info.lastModified();
    p.bytes = info.size();
    QImageReader reader(wish.path);
    QImage img = reader.read();
    if (img.isNull()) return {};
    p.picture = img.size();
    // In the form the screen draws from, stretched over the box as a label
    // stretches it, then cut to what is seen.
    img = std::move(img).convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (img.size() != wish.box) img = img.scaled(wish.box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    p.box = wish.box;
    p.from = wish.seen.isEmpty() ? img.rect() : wish.seen & img.rect();
    if (p.from != img.rect()) img = img.copy(p.from);
    p.part = std::move(img);
    return p;
}

// --- the box ---

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) {}

void PictureBox::showPart(const QPixmap& part, const PicturePart& made, const PictureWish& wish) {
    from_ = made.from;
    box_ = made.box;
    picture_ = made.picture;
    wish_ = wish;
    modified_ = made.modified;
    bytes_ = made.bytes;
    setPixmap(part);
    update();
}

void PictureBox::empty() {
    wish_ = PictureWish{};
    bytes_ = -1;
    picture_ = QSize();
    clear();
}

bool PictureBox::shows(const PictureWish& wish, const QDateTime& modified, qint64 bytes) const {
    return !pixmap().isNull() && wish_ == wish && modified_ == modified && bytes_ == bytes;
}

void PictureBox::paintEvent(QPaintEvent*) {
    const QPixmap part = pixmap();
    if (part.isNull() || box_.isEmpty()) return;
    QPainter painter(this);
    const qreal dpr = part.devicePixelRatio();
    if (QSize(width(), height()) * devicePixelRatioF() == box_) {
        // Made for the box as it is: drawn pixel for pixel.
        painter.drawPixmap(QPointF(from_.left() / dpr, from_.top() / dpr), part);
        return;
    }
    // A box of another size than the part was made for, until the part is
    // made anew: the part stretched to where it lies in the box.
    const double sx = width() * devicePixelRatioF() / box_.width(), sy = height() * devicePixelRatioF() / box_.height();
    const QRectF to(from_.left() * sx / dpr, from_.top() * sy / dpr, from_.width() * sx / dpr, from_.height() * sy / dpr);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(to, part, QRectF(part.rect()));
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

void PictureStore::setFolder(const QString& folder, qint64 limit) {
    {
        // The worker reads the folder's name while it works on a picture.
        std::unique_lock lock(mutex_);
        queue_.clear();
        changed_.wait(lock, [&] { return !busy_; });
        hurried_.clear();
        folder_ = folder;
        if (!folder_.isEmpty()) QDir().mkpath(folder_);
        pruneTo_ = folder_.isEmpty() ? -1 : limit;
    }
    changed_.notify_all();
}

void PictureStore::prune(const QString& folder, qint64 limit) {
    QFileInfoList parts = QDir(folder).entryInfoList({QStringLiteral("*.part")}, QDir::Files, QDir::Time);
    qint64 total = 0;
    for (const QFileInfo& f : parts) total += f.size();
    // Newest first: the parts at the end were used longest ago. A part on
    // screen may go as well: its pixels stay mapped until the box lets go.
    while (total > limit && !parts.isEmpty()) {
        const QFileInfo oldest = parts.takeLast();
        if (QFile::remove(oldest.filePath())) total -= oldest.size();
    }
}

QString PictureStore::fileFor(const PictureWish& w) const {
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(QFileInfo(w.path).absoluteFilePath().toUtf8());
    h.addData(QStringLiteral("|%1x%2|%3,%4,%5,%6")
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
    QSize box, picture, partSize;
    in >> mark >> ms >> size >> format >> from >> box >> picture >> partSize;
    if (in.status() != QDataStream::Ok || mark != kMark || ms != modified.toMSecsSinceEpoch() || size != bytes) return {};
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) return {};
    if (partSize.isEmpty() || partSize != from.size()) return {};
    const qint64 want = qint64(partSize.width()) * partSize.height() * 4;
    if (f.size() != kPixelsAt + want) return {};
    PicturePart p;
    if (pixels) {
        // The pixels are not copied: the part is the file's pages, mapped
        // as they lie in the system's cache, and let go when the picture is.
        // Private, so that a write (none is made) would touch a copy; and
        // not filled in ahead, which for a writable mapping would copy
        // every page.
        const auto length = static_cast<size_t>(f.size());
        void* at = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE, f.handle(), 0);
        if (at == MAP_FAILED) return {};
        auto* mapping = new Mapping{at, length};
        p.part = QImage(static_cast<uchar*>(at) + kPixelsAt, partSize.width(), partSize.height(), partSize.width() * 4,
                        static_cast<QImage::Format>(format), &Mapping::release, mapping);
        if (p.part.isNull()) return {};
    } else {
        p.part = QImage(1, 1, QImage::Format_RGB32);
    }
    p.from = from;
    p.box = box;
    p.picture = picture;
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
        out << kMark << p.modified.toMSecsSinceEpoch() << p.bytes << static_cast<qint32>(p.part.format()) << p.from << p.box << p.picture
            << p.part.size();
    }
    if (f.pos() > kPixelsAt) return;
    f.write(QByteArray(static_cast<qsizetype>(kPixelsAt - f.pos()), '\0'));
    f.write(reinterpret_cast<const char*>(p.part.constBits()), p.part.sizeInBytes());
    f.commit();
}

PicturePart PictureStore::take(const PictureWish& wish, bool keep) {
    {
        // The worker may be at it now; one not begun is done here instead.
        std::unique_lock lock(mutex_);
        std::erase(queue_, wish);
        std::erase(hurried_, wish);
        changed_.wait(lock, [&] { return !busy_ || !(*busy_ == wish); });
    }
    const QFileInfo info(wish.path);
    if (!info.isFile()) return {};
    if (PicturePart p = readStored(wish, info.lastModified(), info.size()); !p.null()) {
        // Used now: the part is among the last the folder lets go.
        ::utimensat(AT_FDCWD, QFile::encodeName(fileFor(wish)).constData(), nullptr, 0);
        return p;
    }
    PicturePart p = decodePicture(wish);
    if (keep) store(wish, p);
    return p;
}

void PictureStore::hurry(const PictureWish& wish) {
    if (std::find(hurried_.begin(), hurried_.end(), wish) == hurried_.end()) hurried_.push_back(wish);
}

PicturePart PictureStore::takeIfStored(const PictureWish& wish) {
    if (folder_.isEmpty()) return take(wish);
    const QFileInfo info(wish.path);
    if (!info.isFile()) return {};
    {
        // The worker at it now says so when it is done.
        std::lock_guard lock(mutex_);
        if (busy_ && *busy_ == wish) {
            hurry(wish);
            return {};
        }
    }
    if (PicturePart p = readStored(wish, info.lastModified(), info.size()); !p.null()) {
        ::utimensat(AT_FDCWD, QFile::encodeName(fileFor(wish)).constData(), nullptr, 0);
        return p;
    }
    {
        // Made next; one the worker has stored since the look above is
        // found there and told at once.
        std::lock_guard lock(mutex_);
        std::erase(queue_, wish);
        if (!(busy_ && *busy_ == wish)) queue_.push_front(wish);
        hurry(wish);
    }
    changed_.notify_all();
    return {};
}

void PictureStore::whenReady(std::function<void(const PictureWish&)> ready) {
    std::lock_guard lock(mutex_);
    ready_ = std::move(ready);
}

void PictureStore::expect(const PictureWish& wish) {
    {
        std::lock_guard lock(mutex_);
        if (folder_.isEmpty() || std::find(queue_.begin(), queue_.end(), wish) != queue_.end()) return;
        queue_.push_back(wish);
    }
    changed_.notify_all();
}

void PictureStore::hold(bool held) {
    {
        std::lock_guard lock(mutex_);
        held_ = held;
    }
    changed_.notify_all();
}

void PictureStore::drain() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return queue_.empty() && !busy_ && pruneTo_ < 0 && telling_ == 0; });
}

void PictureStore::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || (!held_ && (!queue_.empty() || pruneTo_ >= 0)); });
        if (stopping_) return;
        if (pruneTo_ >= 0) {
            const QString folder = folder_;
            const qint64 limit = std::exchange(pruneTo_, -1);
            busy_ = PictureWish{};
            lock.unlock();
            prune(folder, limit);
            lock.lock();
            busy_.reset();
            changed_.notify_all();
            continue;
        }
        busy_ = queue_.front();
        queue_.pop_front();
        const PictureWish wish = *busy_;
        lock.unlock();
        const QFileInfo info(wish.path);
        if (info.isFile() && readStored(wish, info.lastModified(), info.size(), false).null()) store(wish, decodePicture(wish));
        lock.lock();
        busy_.reset();
        if (auto it = std::find(hurried_.begin(), hurried_.end(), wish); it != hurried_.end()) {
            hurried_.erase(it);
            if (auto ready = ready_) {
                ++telling_;
                lock.unlock();
                ready(wish);
                lock.lock();
                --telling_;
            }
        }
        changed_.notify_all();
    }
}

}  // namespace mv
