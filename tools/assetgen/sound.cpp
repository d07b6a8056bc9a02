/*
 * Synthesises each game sound as a buffer of float samples at kSampleRate, shapes buffers for
 * playback and encodes them as WAV. Most makers start from a silent buffer of fixed length and add
 * layers from a few generators: swept band-passed noise, decaying detuned sine partials, a sine
 * with falling pitch, noise bursts and a Karplus-Strong string. Each generator starts at a given
 * time and stops at the buffer's end. arcane, skill and roar instead compute every sample from
 * oscillators and Svf filters. Fixed seeds for Noise and Rng fix every random choice, so the same
 * code yields the same sound. shapeForPlayback removes offset, normalises and fades a buffer;
 * encodeWav writes it as 16-bit mono PCM in a RIFF file.
 */
#include "sound.h"

#include <algorithm>
#include <cmath>

#include "common.h"

namespace ag {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kSr = static_cast<float>(kSampleRate);

using Buf = std::vector<float>;

// The length truncates to whole samples: 1.25 s at 44100 Hz gives 55125 samples.
Buf silence(float seconds) { return Buf(static_cast<size_t>(seconds * kSr), 0.0f); }
int at(float seconds) { return static_cast<int>(seconds * kSr); }

// State-variable filter (trapezoidal), stable under fast cutoff changes.
struct Svf {
    // The two integrator states persist across calls, so each Svf instance must filter only one
    // stream, one sample per call.
    float ic1 = 0, ic2 = 0;
    struct Out {
        float low, band, high;
    };
    Out run(float v0, float cutoff, float q) {
        // g is the prewarped gain tan(pi·fc/sr). Clamping the cutoff to 20 Hz through 0.45·sr
        // (19845 Hz) keeps the tangent finite and the filter stable.
        const float g = std::tan(kPi * std::clamp(cutoff, 20.0f, kSr * 0.45f) / kSr);
        const float k = 1.0f / q;
        const float a1 = 1.0f / (1.0f + g * (g + k)), a2 = g * a1, a3 = g * a2;
        const float v3 = v0 - ic2;
        const float v1 = a1 * ic1 + a2 * v3;
        const float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        // The high-pass output is the input minus the damped band-pass and the low-pass, so all
        // three outputs come from one update.
        return {v2, v1, v0 - k * v1 - v2};
    }
};

struct Noise {
    Rng rng;
    explicit Noise(uint64_t seed) : rng(seed) {}
    // The unit draw is scaled by 2 and shifted by -1, so a draw in [0,1) becomes white noise in
    // [-1,1).
    float operator()() { return static_cast<float>(rng.unit() * 2.0 - 1.0); }
};

// Rises as sin² to its peak at `peak` (share of the length), then falls.
float swell(float t, float peak) {
    // The result is zero outside (0,1). For example, with peak 0.45, t=0.225 is halfway up, and
    // sin²(pi/4) gives 0.5.
    if (t <= 0 || t >= 1) return 0;
    if (t < peak) return std::pow(std::sin(0.5f * kPi * t / peak), 2.0f);
    return std::pow(std::cos(0.5f * kPi * (t - peak) / (1 - peak)), 2.0f);
}

// Band-passed noise whose centre glides from f0 to f1: the air cut by a blade.
void whoosh(Buf& b, float start, float dur, float f0, float f1, float q, float amp, uint64_t seed, float peak = 0.45f) {
    Noise n(seed);
    Svf f, g;
    const int s0 = at(start), len = at(dur);
    for (int i = 0; i < len && s0 + i < static_cast<int>(b.size()); ++i) {
        const float t = static_cast<float>(i) / len;
        // The centre glides exponentially, that is, evenly in pitch: from 500 Hz to 2600 Hz, the
        // halfway point t=0.5 gives about 1140 Hz.
        const float fc = f0 * std::pow(f1 / f0, t);
        // Two band-passes in series, the second set 1.2 times higher, narrow the noise band. The
        // factor of 3 below makes up the level lost in the filters.
        const float v = g.run(f.run(n(), fc, q).band, fc * 1.2f, q).band;
        b[static_cast<size_t>(s0 + i)] += v * amp * swell(t, peak) * 3.0f;
    }
}

// Inharmonic partials with their own decays: struck metal.
struct Partial {
    float ratio, amp, decay;
};
void strike(Buf& b, float start, float f0, const std::vector<Partial>& partials, float amp, uint64_t seed) {
    Rng rng(seed);
    const int s0 = at(start);
    for (const Partial& p : partials) {
        // The twin partial is detuned by 0.5 to 3 Hz, which gives a slow beating per partial.
        const double beat = rng.range(0.5, 3.0);  // a slightly detuned twin makes it ring
        const double ph = rng.unit() * 2 * 3.14159265358979;
        // Two rotating phasors: exact sines without a sin() per sample.
        double c1 = std::cos(ph), s1 = std::sin(ph), c2 = 1, s2 = 0;
        const double w1 = 2 * 3.14159265358979 * f0 * p.ratio / kSampleRate;
        const double w2 = 2 * 3.14159265358979 * (f0 * p.ratio + beat) / kSampleRate;
        const double cw1 = std::cos(w1), sw1 = std::sin(w1), cw2 = std::cos(w2), sw2 = std::sin(w2);
        // fall is the per-sample factor that makes the envelope drop by a factor of e every
        // `decay` seconds.
        const double fall = std::exp(-1.0 / (p.decay * kSampleRate));
        double e = 1.0;
        // A partial stops at the buffer's end or once its envelope falls below 1e-4. With decay
        // 0.55 s, that would take about 5 s, so the buffer length usually ends it.
        for (int i = 0; s0 + i < static_cast<int>(b.size()) && e > 1e-4; ++i) {
            // The attack ramps linearly to full level over 22 samples, about 0.5 ms, so the onset
            // does not click.
            const double attack = std::min(1.0, i * (2000.0 / kSampleRate));
            b[static_cast<size_t>(s0 + i)] += static_cast<float>((s1 + 0.6 * s2) * p.amp * e * amp * attack);
            // Each step rotates (cos, sin) by the per-sample angle. The rotation keeps the phasor
            // on the unit circle apart from slow rounding drift.
            const double n1 = c1 * cw1 - s1 * sw1, m1 = s1 * cw1 + c1 * sw1;
            const double n2 = c2 * cw2 - s2 * sw2, m2 = s2 * cw2 + c2 * sw2;
            c1 = n1, s1 = m1, c2 = n2, s2 = m2;
            e *= fall;
        }
    }
}

// A sine whose pitch falls from f0 to f1: the body of a blow.
void thump(Buf& b, float start, float f0, float f1, float decay, float amp) {
    const int s0 = at(start);
    float phase = 0;
    for (int i = 0; s0 + i < static_cast<int>(b.size()); ++i) {
        const float t = i / kSr;
        const float e = std::exp(-t / decay);
        if (e < 1e-4f) break;
        // Pitch falls from f0 toward f1 with a time constant 0.6 times the amplitude decay, so the
        // glide is mostly over while the tone still sounds.
        const float f = f1 + (f0 - f1) * std::exp(-t / (decay * 0.6f));
        // Pitch is integrated into the phase rather than computed as sin(2·pi·f·t), so the glide
        // has no phase jumps.
        phase += 2 * kPi * f / kSr;
        b[static_cast<size_t>(s0 + i)] += std::sin(phase) * e * amp * std::min(1.0f, t * 1500.0f);
    }
}

// A short burst of filtered noise: slap, click or snap.
void burst(Buf& b, float start, float decay, float fc, float q, float amp, uint64_t seed, bool highpass = false) {
    Noise n(seed);
    Svf f;
    const int s0 = at(start);
    for (int i = 0; s0 + i < static_cast<int>(b.size()); ++i) {
        const float t = i / kSr;
        const float e = std::exp(-t / decay);
        if (e < 1e-4f) break;
        const auto o = f.run(n(), fc, q);
        // highpass picks the high-pass output for a bright snap instead of the band-pass. The
        // onset ramp lasts 1/3000 s.
        b[static_cast<size_t>(s0 + i)] += (highpass ? o.high : o.band) * e * amp * std::min(1.0f, t * 3000.0f);
    }
}

// Plucked string (Karplus-Strong).
void pluck(Buf& b, float start, float freq, float seconds, float damping, float amp, uint64_t seed) {
    Noise n(seed);
    // The period truncates to whole samples and so sets the pitch: 98 Hz gives 450 samples,
    // exactly 98 Hz, but 196.5 Hz gives 224 samples, about 196.9 Hz.
    const size_t period = static_cast<size_t>(kSr / freq);
    std::vector<float> line(period);
    Svf soft;
    // The delay line is seeded with noise low-passed at 3000 Hz, which softens the initial pluck.
    for (auto& v : line) v = soft.run(n(), 3000, 0.7f).low;
    size_t idx = 0;
    const int s0 = at(start), len = at(seconds);
    float prev = 0;
    for (int i = 0; i < len && s0 + i < static_cast<int>(b.size()); ++i) {
        const float cur = line[idx];
        // Averaging two successive samples is a low-pass filter inside the loop, so the upper
        // harmonics die out faster than the fundamental. Damping below 1 shortens the whole ring.
        const float nxt = damping * 0.5f * (cur + prev);
        prev = cur;
        line[idx] = nxt;
        idx = (idx + 1) % period;
        // A linear fade brings the string to zero exactly at `seconds`, however long it would
        // ring.
        const float fade = 1.0f - static_cast<float>(i) / len;
        b[static_cast<size_t>(s0 + i)] += cur * amp * fade;
    }
}

// A bell: a few harmonic and inharmonic partials.
void bell(Buf& b, float start, float f, float decay, float amp, uint64_t seed) {
    // Ratios 1 and 2 are harmonic, while 3.01 and 4.17 are slightly off, which gives the bell
    // colour. The higher partials decay faster.
    strike(b, start, f,
           {{1.0f, 1.0f, decay}, {2.0f, 0.35f, decay * 0.5f}, {3.01f, 0.12f, decay * 0.3f}, {4.17f, 0.18f, decay * 0.25f}},
           amp, seed);
}

// The returned correction is subtracted near the wrap of the saw's phase to round off its jump and
// reduce aliasing. t is the phase in [0,1) and dt is the phase step per sample.
float polyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// --- The sounds ---

Buf sword() {
    Buf b = silence(1.25f);
    whoosh(b, 0.01f, 0.24f, 500, 2600, 1.4f, 0.55f, 101, 0.6f);
    // The impact at 0.225 s lands just before the whoosh ends at 0.25 s.
    burst(b, 0.225f, 0.012f, 4000, 0.8f, 0.9f, 102, true);
    strike(b, 0.225f, 1180,
           {{1.0f, 0.5f, 0.55f}, {1.51f, 0.35f, 0.42f}, {2.27f, 0.3f, 0.33f}, {2.76f, 0.28f, 0.5f}, {3.63f, 0.18f, 0.22f},
            {5.4f, 0.12f, 0.12f}, {0.5f, 0.15f, 0.25f}},
           0.7f, 103);
    return b;
}

Buf fairy() {
    Buf b = silence(1.7f);
    const float notes[] = {1318.5f, 1568.0f, 1760.0f, 2093.0f, 2637.0f, 3136.0f};
    // Six chimes enter 75 ms apart, each 0.02 quieter than the one before and each with its own
    // seed.
    for (int i = 0; i < 6; ++i) bell(b, 0.01f + i * 0.075f, notes[i], 0.45f, 0.32f - i * 0.02f, 200 + static_cast<uint64_t>(i));
    Rng rng(210);
    for (int i = 0; i < 40; ++i) {  // glitter
        // Glitter amplitude is 0.05·(1.1−t), so sparkles that land later are fainter.
        const float t = static_cast<float>(rng.range(0.02, 1.0));
        const float f = static_cast<float>(rng.range(4000, 8500));
        strike(b, t, f, {{1.0f, 1.0f, 0.03f}}, 0.05f * (1.1f - t), 300 + static_cast<uint64_t>(i));
    }
    // A soft airy pad under the chimes.
    Noise n(211);
    Svf f;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = i / kSr;
        // Dividing by 1.5 stretches the pad's swell over the first 1.5 s of the 1.7 s buffer.
        b[i] += f.run(n(), 6000, 3.0f).band * 0.05f * swell(t / 1.5f, 0.25f);
    }
    return b;
}

Buf martialStrike() {
    Buf b = silence(0.6f);
    whoosh(b, 0.005f, 0.12f, 350, 1500, 1.0f, 0.35f, 301, 0.7f);
    // The thump and both bursts start at 0.115 s, 10 ms before the whoosh ends at 0.125 s.
    thump(b, 0.115f, 170, 55, 0.11f, 1.0f);
    burst(b, 0.115f, 0.022f, 1600, 0.7f, 1.4f, 302);
    burst(b, 0.117f, 0.05f, 500, 0.9f, 0.6f, 303);
    return b;
}

Buf spear() {
    Buf b = silence(0.7f);
    whoosh(b, 0.005f, 0.17f, 280, 2400, 3.5f, 0.5f, 401, 0.75f);
    thump(b, 0.165f, 240, 110, 0.07f, 0.7f);
    burst(b, 0.165f, 0.03f, 900, 1.2f, 0.9f, 402);
    strike(b, 0.165f, 2450, {{1.0f, 0.6f, 0.16f}, {1.73f, 0.3f, 0.09f}, {2.61f, 0.2f, 0.05f}}, 0.25f, 403);
    return b;
}

Buf arcane() {
    Buf b = silence(1.9f);
    const float len = 1.85f;
    Svf lp1, lp2;
    Noise n(501);
    float ph[3] = {0, 0, 0};
    // 55 Hz and 55.6 Hz beat at 0.6 Hz. 82.4 Hz adds a fifth above, mixed at 0.6.
    const float base[3] = {55.0f, 55.6f, 82.4f};
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = i / kSr, u = t / len;
        float saw = 0;
        for (int k = 0; k < 3; ++k) {
            const float dt = base[k] / kSr;
            ph[k] += dt;
            if (ph[k] >= 1) ph[k] -= 1;
            saw += (2 * ph[k] - 1 - polyBlep(ph[k], dt)) * (k == 2 ? 0.6f : 1.0f);
        }
        // The low-pass cutoff opens from 180 Hz up to 1080 Hz at the swell's peak and closes
        // again.
        const float cutoff = 180 + 900 * swell(u, 0.45f);
        float v = lp2.run(lp1.run(saw, cutoff, 2.2f).low, cutoff * 1.5f, 0.8f).low * 0.45f;
        // Shimmer: high partials that flutter.
        const float shim[4] = {880.0f, 1320.0f, 1760.0f, 2640.0f};
        for (int k = 0; k < 4; ++k) {
            const float trem = 0.5f + 0.5f * std::sin(2 * kPi * (6.0f + 1.7f * k) * t + k);
            // Phase is computed directly from t in double precision. The vibrato is 0.3% at 0.7
            // Hz.
            const double phase = 2.0 * 3.14159265358979 * shim[k] * (1 + 0.003 * std::sin(2 * kPi * 0.7f * t)) * static_cast<double>(t);
            v += static_cast<float>(std::sin(phase)) * trem * 0.06f / (1 + k * 0.4f) * swell(u, 0.55f);
        }
        v += n() * 0.015f * swell(u, 0.5f);
        // The outer swell is zero from u=1 onward, so the last 0.05 s of the 1.9 s buffer is
        // silent.
        b[i] = v * swell(u, 0.3f);
    }
    return b;
}

Buf bow() {
    Buf b = silence(0.72f);
    burst(b, 0.004f, 0.004f, 3500, 1.0f, 0.8f, 601, true);
    // The two strings are tuned an octave apart at 98 Hz and 196.5 Hz. The upper one is quieter
    // and shorter.
    pluck(b, 0.004f, 98, 0.6f, 0.997f, 1.6f, 602);
    pluck(b, 0.004f, 196.5f, 0.4f, 0.994f, 0.6f, 603);
    thump(b, 0.004f, 120, 70, 0.06f, 0.6f);
    whoosh(b, 0.06f, 0.55f, 3000, 700, 2.5f, 0.3f, 604, 0.2f);
    return b;
}

Buf skill() {
    Buf b = silence(1.6f);
    const float rise = 1.1f;
    float ph[3] = {0, 0, 0};
    const float ratio[3] = {1.0f, 1.5f, 2.0f};
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = i / kSr;
        const float u = std::min(t / rise, 1.0f);
        // Pitch rises two octaves, from 220 Hz to 880 Hz, over `rise`, with a 0.6% vibrato at 5.5
        // Hz.
        const float f0 = 220.0f * std::pow(4.0f, u) * (1 + 0.006f * std::sin(2 * kPi * 5.5f * t));
        float v = 0;
        for (int k = 0; k < 3; ++k) {
            // Wrapping the phase at 2·pi keeps it small, so float precision does not wear away
            // over the 1.6 s.
            ph[k] = std::fmod(ph[k] + 2 * kPi * f0 * ratio[k] / kSr, 2 * kPi);
            v += (std::sin(ph[k]) + 0.25f * std::sin(2 * ph[k])) * 0.12f;
        }
        // The envelope fades in over 0.25 s and grows from half to full level during the rise.
        // After the rise it decays with a 0.12 s time constant.
        const float env = t < rise ? smoothstep(0, 0.25f, t) * (0.5f + 0.5f * u) : std::exp(-(t - rise) / 0.12f);
        b[i] += v * env;
    }
    whoosh(b, 0.02f, 1.15f, 400, 5500, 2.0f, 0.28f, 701, 0.85f);
    // The bells strike at the end of the rise, when the tone stops climbing and starts to decay.
    bell(b, rise, 1760, 0.35f, 0.4f, 702);
    bell(b, rise + 0.01f, 2637, 0.25f, 0.2f, 703);
    Rng rng(704);
    for (int i = 0; i < 30; ++i) {
        // The square root of a uniform draw favours values near 1, so sparkles crowd toward the
        // end of the rise.
        const float t = static_cast<float>(std::sqrt(rng.unit()) * (rise + 0.15));
        strike(b, t, static_cast<float>(rng.range(3000, 7000)), {{1.0f, 1.0f, 0.025f}}, 0.06f, 710 + static_cast<uint64_t>(i));
    }
    return b;
}

Buf assassin() {
    Buf b = silence(0.75f);
    for (int k = 0; k < 2; ++k) {
        const float t = 0.01f + k * 0.17f;
        // There are two cuts 0.17 s apart. The second is lower in every band, and each cut has its
        // own seeds.
        whoosh(b, t, 0.075f, 1400 - k * 200, 6000 - k * 800, 2.0f, 0.6f, 801 + static_cast<uint64_t>(k), 0.7f);
        strike(b, t + 0.06f, 3300 - k * 350, {{1.0f, 0.5f, 0.14f}, {1.41f, 0.35f, 0.1f}, {2.3f, 0.25f, 0.06f}}, 0.22f,
               810 + static_cast<uint64_t>(k));
        burst(b, t + 0.06f, 0.01f, 5000, 0.7f, 0.5f, 820 + static_cast<uint64_t>(k), true);
    }
    return b;
}

Buf roar() {
    Buf b = silence(1.5f);
    const float len = 1.45f;
    Noise n(901), jitterNoise(902);
    Svf jitter, body, f1, f2, f3, breath;
    float ph = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = i / kSr, u = t / len;
        const float contour = 70.0f + 30.0f * swell(u, 0.35f);
        // Noise low-passed at 25 Hz gives a slow random wobble of about ±60 Hz. The max() call
        // keeps the pitch at 30 Hz or above.
        const float wobble = jitter.run(jitterNoise(), 25, 0.7f).low * 60.0f;
        const float f = std::max(30.0f, contour + wobble);
        const float dt = f / kSr;
        ph += dt;
        if (ph >= 1) ph -= 1;
        float src = 2 * ph - 1 - polyBlep(ph, dt);
        src *= 0.7f + 0.3f * std::sin(2 * kPi * 31.0f * t);  // growl
        src += n() * 0.12f;
        const float open = swell(u, 0.3f);
        // The two middle band-passes rise with `open`, moving the formants like a mouth opening
        // and closing.
        const float v = body.run(src, 260, 1.2f).low * 0.9f + f1.run(src, 380 + 320 * open, 3.5f).band * 1.0f +
                        f2.run(src, 850 + 450 * open, 4.0f).band * 0.55f + f3.run(src, 2300, 5.0f).band * 0.15f +
                        breath.run(n(), 1200, 0.6f).band * 0.08f;
        // The sound fades in over 0.12 s and holds until u=0.55. It then falls along (1−x)^1.5 to
        // zero at u=1, that is, at 1.45 s of the 1.5 s buffer.
        const float env = smoothstep(0, 0.12f, t) * (0.75f + 0.25f * swell(u, 0.3f)) *
                          (u < 0.55f ? 1.0f : std::pow(clamp01(1 - (u - 0.55f) / 0.45f), 1.5f));
        // tanh softly clips the sum, adding the grit of an overdriven voice.
        b[i] = std::tanh(v * 1.6f) * env;
    }
    return b;
}

void writeLe(QByteArray& out, uint32_t v, int bytes) {
    // Bytes are written least significant first, as WAV requires.
    for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

void shapeForPlayback(std::vector<float>& s, float peak) {
    // Remove any offset from zero first (a one-pole high-pass at ~20 Hz):
    // an offset clicks when playback starts or stops.
    float prevIn = 0, prevOut = 0;
    for (float& v : s) {
        // This is the high-pass y = x − x_prev + 0.9972·y_prev. The 0.9972 factor sets a corner of
        // about 20 Hz at 44100 Hz.
        const float out = v - prevIn + 0.9972f * prevOut;
        prevIn = v;
        prevOut = out;
        v = out;
    }
    float top = 0;
    for (float v : s) top = std::max(top, std::fabs(v));
    // An all-zero buffer is left unscaled, which avoids dividing by zero.
    if (top > 0)
        for (float& v : s) v *= peak / top;
    // At 44100 Hz this gives 132 quiet samples, a 176-sample fade-in and an 882-sample fade-out.
    const size_t quiet = static_cast<size_t>(0.003f * kSr);  // 3 ms of silence at each end
    const size_t fadeIn = static_cast<size_t>(0.004f * kSr), fadeOut = static_cast<size_t>(0.02f * kSr);
    const size_t n = s.size();
    for (size_t i = 0; i < n; ++i) {
        float g = 1.0f;
        // Both fades are raised-cosine curves. For example, 88 samples into the fade-in the gain
        // is 0.5.
        if (i < quiet || i + quiet >= n) g = 0.0f;
        else if (i < quiet + fadeIn) g = 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i - quiet) / fadeIn);
        else if (i + quiet + fadeOut >= n) g = 0.5f - 0.5f * std::cos(kPi * static_cast<float>(n - quiet - 1 - i) / fadeOut);
        s[i] *= g;
    }
}

QByteArray encodeWav(const std::vector<float>& samples) {
    QByteArray out;
    // Each sample takes 2 bytes. The RIFF size field counts the 36 header bytes that follow it
    // plus the data.
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.append("RIFF");
    writeLe(out, 36 + dataBytes, 4);
    out.append("WAVEfmt ");
    writeLe(out, 16, 4);
    writeLe(out, 1, 2);  // PCM
    writeLe(out, 1, 2);  // mono
    writeLe(out, kSampleRate, 4);
    // The byte rate is sr·2 and the block align is 2, because one channel of 16-bit samples takes
    // 2 bytes per frame.
    writeLe(out, kSampleRate * 2, 4);
    writeLe(out, 2, 2);
    writeLe(out, 16, 2);
    out.append("data");
    writeLe(out, dataBytes, 4);
    for (float v : samples) {
        // Samples are clamped to [-1,1] and scaled to ±32767. The int16-then-uint16 casts keep the
        // two's-complement bit pattern for writeLe.
        const long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        writeLe(out, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(q))), 2);
    }
    return out;
}

const std::vector<SoundAsset>& soundAssets() {
    static const std::vector<SoundAsset> all = {
        {"weapon1.wav", sword},  {"weapon2.wav", fairy}, {"weapon3.wav", martialStrike},
        {"weapon4.wav", spear},  {"weapon5.wav", arcane}, {"weapon6.wav", bow},
        {"skill.wav", skill},    {"assassin.wav", assassin}, {"enemy.wav", roar},
    };
    return all;
}

}  // namespace ag
