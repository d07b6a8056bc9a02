// Sound synthesis: every sound of the game is made here from oscillators,
// filtered noise and plucked strings, and written as 16-bit mono PCM.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace ag {

constexpr int kSampleRate = 44100;

struct SoundAsset {
    const char* file;
    std::vector<float> (*make)();
};
const std::vector<SoundAsset>& soundAssets();

// Scales to the given peak, silences the first and last milliseconds and fades
// in and out around them so that playback starts and stops without a click.
void shapeForPlayback(std::vector<float>& s, float peak);

QByteArray encodeWav(const std::vector<float>& samples);

}  // namespace ag
