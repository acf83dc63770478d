#pragma once

#include <QSet>
#include <QString>
#include <QVector>

#include "common/records/BuildProfile.h"
#include "common/records/Projekt.h"
#include "setup/link/SideRecords.h"
#include "setup/link/bus/TransferRows.h"

// The limits of every field an editor edits, one table per record type, and the check
// of whole records against them: a project or a program file is opened with a list of
// the values outside their limits, and nothing is sent while a value to send lies
// outside them (a file of the right size can hold anything).
namespace ui {
class Prompt;
}

namespace setup {

struct EditorContext;

// Relay times Ta and Tb, seconds.
inline constexpr int RelayTimeMax = 65535;
// Relay regulator parameters, tenths: P5 (offset) within +-12.5, P6..P8 within 0..25.5.
inline constexpr int RelayOffsetLimit = 125;
inline constexpr int RelayHysteresisMax = 255;

// One value outside its limits: where it is and what it may be, as the message shows it.
struct OutOfLimits {
    QString section;
    int record = 0;  // 1-based
    int step = 0;    // program steps: 1-based; 0 elsewhere
    QString field;
    QString value;
    QString minimum;
    QString maximum;
};

// The name a program step column's values go by in the messages ("Temp. komory").
QString programFieldName(int column);
QVector<OutOfLimits> programOutOfLimits(const BuildProfile& build, const TProgramProj& program);
QVector<OutOfLimits> processOutOfLimits(const TProcesProj& record, bool washing, int number);
QVector<OutOfLimits> relayOutOfLimits(const BuildProfile& build, const TPrzekaznikProj& record, int number);
QVector<OutOfLimits> alarmOutOfLimits(const TAlarmProj& record, int number);
QVector<OutOfLimits> specialStateOutOfLimits(const TStanSpecProj& record, int number);
QVector<OutOfLimits> analogOutputOutOfLimits(const TWyjscieAnalogoweProj& record, int number);
QVector<OutOfLimits> pidOutOfLimits(const TPIDProj& record, int number);
QVector<OutOfLimits> inputTypesOutOfLimits(const std::array<qint32, ProjectLayout::InputTypeCount>& types);
template <std::size_t N>
QVector<OutOfLimits> setupOutOfLimits(BuildKind build, const std::array<qint16, N>& words);
// Every word the setup window shows but the firmware word 99, which is sent as read.
QVector<OutOfLimits> setupWordsOutOfLimits(BuildKind build, const qint16* words, int count);

// The sections of a project (all of them, or those of a transfer) in transfer order.
QVector<OutOfLimits> projectOutOfLimits(const BuildProfile& build, const TProjekt& projekt, const PidSet& pids,
                                        const QSet<setuplink::TransferSection>& sections);
QSet<setuplink::TransferSection> allSections(BuildKind build);

// "Procesy 3, Warunek końca: 40 (0 .. 24)"
QString outOfLimitsLine(const OutOfLimits& value);
// The heading and the first values, one a line (and how many more there are).
QString outOfLimitsMessage(const QString& heading, const QVector<OutOfLimits>& values);
// The message of a project or file opened with values outside their limits, and of a refused send.
QString openedOutOfLimitsText(const QString& file, const QVector<OutOfLimits>& values);
QString sendRefusedText(const QVector<OutOfLimits>& values);
// The heading of the list of values a read from the controller brought outside their limits.
QString heldOutOfLimitsHeading();

// Before a send: true (after the refusal message) when a value lies outside its limits.
bool refusedForLimits(ui::Prompt& prompt, const QVector<OutOfLimits>& values);
// The same for sections of the project the editors hold.
bool refusedForLimits(const EditorContext& context, const QSet<setuplink::TransferSection>& sections);

template <std::size_t N>
QVector<OutOfLimits> setupOutOfLimits(BuildKind build, const std::array<qint16, N>& words)
{
    return setupWordsOutOfLimits(build, words.data(), int(N));
}

}  // namespace setup
