/*
 * Turns the faults found by a wire check into a message and tells the caller whether the send must
 * stop. refusedForWire runs the encoders against a fresh check; if it fails, wireFaultLines makes
 * one line per fault and wireRefusedText joins the first of them under a heading. The section
 * supplies the name at the start of a line and decides how a field without its own name is looked
 * up.
 */
#include "setup/link/bus/WireRefusal.h"

#include <QCoreApplication>

#include "common/prompt/Prompt.h"
#include "common/records/ProgramStepFields.h"
#include "common/records/ProgramStepWire.h"

namespace setup {

namespace {

// The texts' translation context, the one the out-of-limits messages use.
struct ValueLimits {
    // Gives the struct a tr() in this context, the same one used for the field names that encoders
    // mark with QT_TRANSLATE_NOOP, so both kinds of text share their translations.
    Q_DECLARE_TR_FUNCTIONS(setup::ValueLimits)
};

}  // namespace

// An unknown column gives a null string, which wireFaultLines takes as a sign to leave the field
// out of the line.
QString programFieldName(int column)
{
    namespace pg = programgrid;
    switch (column) {
    case pg::Process:
        return ValueLimits::tr("Proces");
    case pg::Hours:
        return ValueLimits::tr("Godziny");
    case pg::Minutes:
        return ValueLimits::tr("Minuty");
    case pg::Chamber:
        return ValueLimits::tr("Temp. komory");
    case pg::Core:
        return ValueLimits::tr("Temp. batonu");
    case pg::Humidity:
        return ValueLimits::tr("Wilgotność");
    case pg::Delta:
        return ValueLimits::tr("Delta");
    case pg::OnOffDelta:
        return ValueLimits::tr("ON/OFF Delta");
    case pg::Additional1:
        return ValueLimits::tr("Dodatek 1");
    case pg::Additional2:
        return ValueLimits::tr("Dodatek 2");
    case pg::WorkTime:
        return ValueLimits::tr("Czas pracy");
    case pg::PauseTime:
        return ValueLimits::tr("Czas pauzy");
    // Not a grid column, yet it can fail the wire check as well and needs a name in the message.
    case stepwire::kHiddenValueField:
        return ValueLimits::tr("Wartość ukryta kroku");
    default:
        return {};
    }
}

}  // namespace setup

namespace setuplink {

namespace {

using setup::ValueLimits;
constexpr int kShownLines = 10;

QString sectionName(TransferSection section)
{
    switch (section) {
    case TransferSection::Setup:
        return ValueLimits::tr("Setup");
    case TransferSection::Relays:
        return ValueLimits::tr("Przekaźnik");
    case TransferSection::Processes:
        return ValueLimits::tr("Proces");
    case TransferSection::WashingProcesses:
        return ValueLimits::tr("Proces mycia");
    case TransferSection::Alarms:
        return ValueLimits::tr("Alarm");
    case TransferSection::SpecialStates:
        return ValueLimits::tr("Stan specjalny");
    case TransferSection::Programs:
        return ValueLimits::tr("Program");
    case TransferSection::WashingProgram:
        return ValueLimits::tr("Program mycia");
    case TransferSection::InputTypes:
        return ValueLimits::tr("Typ wejścia pomiarowego");
    case TransferSection::Pid:
        return ValueLimits::tr("PID");
    // Leaves the switch for the shared return below, so the function has a result for a value
    // outside the enumerators too.
    case TransferSection::AnalogOutputs:
        break;
    }
    return ValueLimits::tr("Wyjście analogowe");
}

bool isProgram(TransferSection section)
{
    return section == TransferSection::Programs || section == TransferSection::WashingProgram;
}

}  // namespace

// Builds the place from the outside in: section, record, step, field. A fault in program 3, step
// 5, core temperature starts "Program 3, krok 5, Temp. batonu".
QStringList wireFaultLines(TransferSection section, const setup::wire::Faults& faults)
{
    QStringList lines;
    for (const setup::wire::Fault& f : faults) {
        QString where = sectionName(section);
        // A record of 0 or below means no record number is known; the washing program is a single
        // one, so a number would say nothing.
        if (f.record > 0 && section != TransferSection::WashingProgram)
            where += QLatin1Char(' ') + QString::number(f.record);
        if (f.step > 0)
            where += ValueLimits::tr(", krok %1").arg(f.step);
        // A name given by the encoder comes first and is translated only here. Without one,
        // program sections treat the id as a step column, and other sections show the bare number.
        const QString field = f.field.name ? QCoreApplication::translate("setup::ValueLimits", f.field.name)
            : isProgram(section)           ? setup::programFieldName(f.field.id)
                                           : QString::number(f.field.id);
        if (!field.isEmpty())
            where += QStringLiteral(", ") + field;
        const setup::wire::FaultWords words = setup::wire::wordsOf(f);
        // The four texts go in with one arg() call, so a percent sign inside one of them is not
        // taken for a placeholder.
        lines << ValueLimits::tr("%1: %2 (łącze przenosi %3 .. %4)")
                     .arg(where, words.value, words.minimum, words.maximum);
    }
    return lines;
}

QString wireRefusedText(const QStringList& lines)
{
    QString text = ValueLimits::tr("Nic nie wysłano: łącze nie przeniesie tych wartości:");
    for (int k = 0; k < lines.size() && k < kShownLines; ++k)
        text += QLatin1Char('\n') + lines[k];
    // With 12 faults, ten lines are shown and the last one counts the remaining 2.
    if (lines.size() > kShownLines)
        text += QLatin1Char('\n') + ValueLimits::tr("... i %1 więcej").arg(lines.size() - kShownLines);
    return text;
}

bool refusedForWire(ui::Prompt& prompt, TransferSection section,
                    const std::function<void(setup::wire::WireCheck&)>& encode)
{
    setup::wire::WireCheck check;
    // This run serves the check alone: nothing is sent here, so the caller still has to do the
    // send after a false result.
    encode(check);
    if (check.passed())
        return false;
    prompt.ownMessage(wireRefusedText(wireFaultLines(section, check.faults())));
    return true;
}

}  // namespace setuplink
