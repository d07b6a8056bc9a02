#include "window/qt/qtsound.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace mv {

QtSound::QtSound() = default;
QtSound::~QtSound() = default;

void QtSound::play(const std::string& file) {
    const QString path = QString::fromStdString(file);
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
