// Sound through Qt Multimedia: a .wav plays without waiting; a new sound
// replaces the one playing; a missing file or a machine without a sound
// device plays nothing.
#pragma once

#include <memory>

#include "ground/services.h"

class QSoundEffect;

namespace mv {

class QtSound : public Sound {
public:
    QtSound();
    ~QtSound() override;
    void play(const std::string& file) override;
    void stop() override;

private:
    std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace mv
