#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

#include "tests/fuzz/FuzzMutator.h"

// The run of one frame or page format under the mutator: each damaged frame goes through
// the program's decoder, which must end normally (a refusal is a normal end) and find
// nothing wrong in what it gave; an exception it does not document is a failure. The
// decoder gets each frame in an allocation of exactly its size (text::ExactBuffer), so that
// the sanitizer build sees a read one byte past its end.
namespace fuzz {

struct FrameFormat {
    QString name;
    int count = 400;  // mutations besides the seeds
    // The seed frames or pages, made by the simulators' builders.
    std::function<QList<QByteArray>()> seeds;
    // Decodes the bytes; returns what is wrong with the result, empty when nothing is.
    std::function<QString(const QByteArray& bytes)> decode;
};

// Runs the format's cases with Qt Test checks; stops at the first failed case.
void runFrameFormat(const FrameFormat& format);

}  // namespace fuzz
