// The small interfaces through which the game reaches the world outside its
// state and its window: random draws and sound.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace mv {

class Random {
public:
    virtual ~Random() = default;
    // A uniform integer in 0 .. n-1; 0 when n is 0 or less.
    virtual int32_t random(int32_t n) = 0;
    // The same for a range formed in 64 bits; a range within 32 bits draws
    // through random(n).
    virtual int64_t random64(int64_t n) = 0;
    virtual void seedFromClock() = 0;
};

// The game's generator: a Mersenne twister seeded from the clock.
class ClockRandom : public Random {
public:
    explicit ClockRandom(uint64_t seed = 0) : gen_(seed) {}
    int32_t random(int32_t n) override;
    int64_t random64(int64_t n) override;
    void seedFromClock() override;
    void seed(uint64_t s) { gen_.seed(s); }

private:
    std::mt19937_64 gen_;
};

// A generator for tests whose seeding from the clock changes nothing, so a
// test that seeds it gets the same draws on every run.
class FixedRandom : public ClockRandom {
public:
    explicit FixedRandom(uint64_t seed) : ClockRandom(seed) {}
    void seedFromClock() override {}
};

class Sound {
public:
    virtual ~Sound() = default;
    // Plays a .wav file from the working directory without waiting; a missing
    // or unreadable file plays nothing.
    virtual void play(const std::string& file) = 0;
    // Stops the sound now playing, if any.
    virtual void stop() = 0;
    // While muted, play() plays nothing.
    bool muted = false;
};

class SilentSound : public Sound {
public:
    void play(const std::string& file) override {
        if (!muted) played.push_back(file);
    }
    void stop() override { ++stops; }
    std::vector<std::string> played;
    int stops = 0;
};

}  // namespace mv
