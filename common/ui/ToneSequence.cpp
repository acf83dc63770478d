/*
 * Turns a list of tones and pauses into one buffer of 16-bit samples. toneSampleCount gives each
 * entry's length, used both to reserve the buffer and to fill it, so the two agree.
 */
#include "common/ui/ToneSequence.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {

namespace {

// Half of full scale: loud enough for an alarm, far from clipping.
constexpr double kAmplitude = 16384.0;
constexpr int kFadeMs = 3;

}  // namespace

int toneSampleCount(const Tone& tone, int sampleRate)
{
    if (tone.durationMs <= 0 || sampleRate <= 0)
        return 0;
    // Widened before multiplying: 60000 ms at 48000 Hz is 2880000000, too much for an int. 25 ms
    // at 44100 Hz gives 1102.
    return int(qint64(tone.durationMs) * sampleRate / 1000);
}

std::vector<qint16> renderTones(const QList<Tone>& tones, int sampleRate)
{
    std::vector<qint16> samples;
    qint64 total = 0;
    for (const Tone& t : tones)
        total += toneSampleCount(t, sampleRate);
    samples.reserve(size_t(total));
    for (const Tone& t : tones) {
        const int n = toneSampleCount(t, sampleRate);
        if (t.frequencyHz <= 0) {
            samples.insert(samples.end(), size_t(n), 0);
            continue;
        }
        // At 48000 Hz the fade is 144 samples; a 2 ms tone has only 96, so it fades over 48 at
        // each end and the ramps do not overlap.
        const int fade = std::min(n / 2, kFadeMs * sampleRate / 1000);
        const double step = 2.0 * std::numbers::pi * t.frequencyHz / sampleRate;
        for (int i = 0; i < n; ++i) {
            double gain = 1.0;
            if (fade > 0) {
                if (i < fade)
                    gain = double(i) / fade;
                else if (i >= n - fade)
                    gain = double(n - 1 - i) / fade;
            }
            samples.push_back(qint16(std::lround(kAmplitude * gain * std::sin(step * i))));
        }
    }
    return samples;
}

}  // namespace ui
