#pragma once

#include <vector>

#include <QList>
#include <QtGlobal>

namespace ui {

// One tone of a signal: its pitch and its length. A pitch of 0 or less is a pause.
struct Tone {
    int frequencyHz;
    int durationMs;
    bool operator==(const Tone&) const = default;
};

// The number of samples a tone lasts at the sample rate (its length, rounded down to
// whole samples).
int toneSampleCount(const Tone& tone, int sampleRate);

// The PCM samples of a tone sequence: mono, signed 16-bit, at the sample rate. Each tone
// is a sine at its pitch for exactly toneSampleCount samples, the tones one after another
// without a gap. Every tone starts at phase 0 and fades in and out over a few milliseconds,
// so the joins do not click.
std::vector<qint16> renderTones(const QList<Tone>& tones, int sampleRate);

}  // namespace ui
