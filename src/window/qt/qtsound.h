// Sound through Qt Multimedia: a .wav plays without waiting; a new sound
// replaces the one playing; a missing file or a machine without a sound
// device plays nothing.
#pragma once

#include <memory>
#include <string>

#include "ground/services.h"

class QSoundEffect;

namespace mv {

class QtSound : public Sound {
public:
    // Sounds are read from `folder`, or the working directory when it is empty.
    explicit QtSound(std::string folder = {});
    ~QtSound() override;
    void play(const std::string& file) override;
    void stop() override;

private:
    std::unique_ptr<QSoundEffect> effect_;
    std::string folder_;
};

}  // namespace mv
