#pragma once

#include <array>

#include <QVector>

#include "common/records/BuildProfile.h"
#include "common/records/ProjectLayout.h"
#include "setup/editors/shared/ValueLimits.h"

// The limits of the setup parameter and input type windows.
namespace setup {

QVector<OutOfLimits> inputTypesOutOfLimits(const std::array<qint32, ProjectLayout::InputTypeCount>& types);
template <std::size_t N>
QVector<OutOfLimits> setupOutOfLimits(BuildKind build, const std::array<qint16, N>& words);
// Every word the setup window shows but the firmware word 99, which is sent as read.
QVector<OutOfLimits> setupWordsOutOfLimits(BuildKind build, const qint16* words, int count);

template <std::size_t N>
QVector<OutOfLimits> setupOutOfLimits(BuildKind build, const std::array<qint16, N>& words)
{
    return setupWordsOutOfLimits(build, words.data(), int(N));
}

}  // namespace setup
