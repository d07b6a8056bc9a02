/*
 * Plays sound files through one QSoundEffect, made on the first play and reused after; a muted
 * sound or a missing file plays nothing, and each play first stops the sound playing.
 */
#include "window/qt/qtsound.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>
#include <utility>

namespace mv {

QtSound::QtSound(std::string folder) : folder_(std::move(folder)) {}
QtSound::~QtSound() = default;

void QtSound::play(const std::string& file) {
    if (muted) return;
    // With no folder, the name is taken as given, relative to the working directory.
    const QString path = QString::fromStdString(folder_.empty() ? file : folder_ + "/" + file);
    if (!QFileInfo(path).isFile()) return;
    if (!effect_) effect_ = std::make_unique<QSoundEffect>();
    effect_->stop();
    effect_->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    effect_->play();
}

void QtSound::stop() {
    if (effect_) effect_->stop();
}

}  // namespace mv
