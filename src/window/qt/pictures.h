// The window's pictures: the boxes that show them, and the store that reads
// them.
//
// A picture box shows its picture stretched over the box, as the toolkit's
// labels do, but keeps only the part that the stage lets the player see
// (the backgrounds reach past the window's edges), already at the size the
// screen draws it. A picture is kept in memory only while a box
// shows it. Decoding a large picture takes a good part of a second's tenth,
// so the store keeps, in a folder of its own, each part already decoded, in
// a form that reads in a few milliseconds: a worker thread fills it with the
// pictures the game names as likely to come, and a box that needs a picture
// reads it from there; one not there yet is made by the worker next, and the
// box shows it when it is made. A picture changed on disk is decoded anew.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace mv {

// Which picture a box asks for, at which size, and which of it is seen.
struct PictureWish {
    QString path;    // the file
    QSize box;       // the box's size in device pixels: the picture is stretched over it
    QRect seen;      // the part of the box the player can see, in device pixels
    bool operator==(const PictureWish&) const = default;
};

// A picture as decoded: the part seen, stretched as the box stretches it,
// and which file, as it was on disk, it came from.
struct PicturePart {
    QImage part;
    QRect from;      // where the part lies in the box, in device pixels
    QSize box;       // the box's size in device pixels it was made for
    QSize picture;   // the picture's own size in the file
    QDateTime modified;
    qint64 bytes = -1;
    bool null() const { return part.isNull(); }
};

// Gives the memory freed since, in every heap of the allocator, back to the
// system: what a picture left behind when the screen changed, and the
// small blocks the screens' texts and lists went through.
void returnFreedMemory();

// Decodes the part of the file that `wish` sees; empty when the file is
// missing or unreadable.
PicturePart decodePicture(const PictureWish& wish);

// A box that draws the seen part of its picture where the whole picture,
// stretched over the box, would draw it.
class PictureBox : public QLabel {
public:
    explicit PictureBox(QWidget* parent);
    // The part, of the device pixel ratio the box is drawn at.
    void showPart(const QPixmap& part, const PicturePart& made, const PictureWish& wish);
    void empty();
    // Whether it shows this wish from this file as it is on disk now.
    bool shows(const PictureWish& wish, const QDateTime& modified, qint64 bytes) const;
    // The size of the picture shown, in the file.
    QSize pictureSize() const { return picture_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QRect from_;
    QSize box_;
    QSize picture_;
    PictureWish wish_;
    QDateTime modified_;
    qint64 bytes_ = -1;
};

class PictureStore {
public:
    PictureStore();
    ~PictureStore();
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    // What the folder may hold before the parts used longest ago go:
    // about three windows' sizes of every picture at twice the size.
    static constexpr qint64 kLimit = qint64(256) << 20;

    // The folder of decoded parts; none: every picture is decoded when it
    // is shown, and nothing is read ahead. The worker first cuts the folder
    // down to `limit` bytes, by the parts used longest ago.
    void setFolder(const QString& folder, qint64 limit = kLimit);
    QString folder() const { return folder_; }

    // The picture as it is on disk now, decoded or read from the folder;
    // one decoded goes into the folder when `keep` says so.
    PicturePart take(const PictureWish& wish, bool keep = true);
    // The picture when the folder holds it already, as it is on disk now:
    // read in a few milliseconds. Otherwise nothing, and the worker makes it
    // before any other and then says so through the call `whenReady` gave.
    // With no folder it is decoded here, as by take.
    PicturePart takeIfStored(const PictureWish& wish);
    // Called on the worker's thread for each picture takeIfStored asked for,
    // once it is in the folder or has turned out not to decode.
    void whenReady(std::function<void(const PictureWish&)> ready);
    // Pictures likely to be shown soon: the worker puts them in the folder.
    void expect(const PictureWish& wish);
    // While held, the worker begins no picture: what the window shows while
    // a picture is being made can be looked at. (drain waits for the
    // worker: it is not called while the worker is held.)
    void hold(bool held);
    // Waits until the worker has nothing left to do, and has said what it
    // made for takeIfStored.
    void drain();

private:
    QString fileFor(const PictureWish& wish) const;
    // The stored part, when it was made from the file as it is now; with no
    // pixels, only whether it is there whole.
    PicturePart readStored(const PictureWish& wish, const QDateTime& modified, qint64 bytes, bool pixels = true) const;
    void store(const PictureWish& wish, const PicturePart& p) const;
    void work();
    // Marks the picture as one the window waits for; the mutex is held.
    void hurry(const PictureWish& wish);
    // Removes the parts used longest ago until the folder holds no more
    // than `limit` bytes.
    static void prune(const QString& folder, qint64 limit);

    QString folder_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<PictureWish> queue_;
    std::optional<PictureWish> busy_;
    std::vector<PictureWish> hurried_;  // asked for by takeIfStored, not made yet
    std::function<void(const PictureWish&)> ready_;
    int telling_ = 0;  // calls of ready_ under way
    bool stopping_ = false;
    bool held_ = false;
    qint64 pruneTo_ = -1;  // the folder is to be cut down to this, when not negative
    std::thread worker_;
};

}  // namespace mv
