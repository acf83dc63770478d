/*
 * Converts one relay record between its stored form and what a relay window shows. The getters
 * render the record while the window fills its boxes, rangeFault judges a box's text without
 * touching the record, and accept writes all the control values back in one go. Parameters are
 * kept as whole tenths, and the input shares one word with its set-value source.
 */
#include "setup/editors/relays/RelayEditing.h"

#include <cmath>

#include <QCoreApplication>
#include <QLocale>

#include "common/text/Charsets.h"
#include "common/text/CodePages.h"
#include "setup/editors/shared/RecordNames.h"
#include "setup/editors/relays/RelayLimits.h"

namespace setup {

namespace {

constexpr double kHysteresisMax = RelayHysteresisMax / 10.0;
constexpr double kOffsetLimit = RelayOffsetLimit / 10.0;
constexpr int kSourceShift = 8;

}  // namespace

RelayEditing::RelayEditing(const EditorContext& context, const TPrzekaznikProj& record, int icon)
    : context_(context)
    , record_(record)
    , icon_(icon)
{
}

QString RelayEditing::nameText() const
{
    return text::decode(text::ansiPageOf(context_.settings.codePage), record_.name);
}

QString RelayEditing::parameterText(RelayParameter p) const
{
    qint32 v = 0;
    switch (p) {
    case RelayParameter::P8:
        v = record_.upperHysteresis;
        break;
    case RelayParameter::P7:
        v = record_.lowerHysteresis;
        break;
    case RelayParameter::P5:
        v = record_.offset;
        break;
    case RelayParameter::P6:
        v = record_.window;
        break;
    }
    // Written with a dot whatever the system locale, which is the form tenths reads back: 125
    // gives "12.5" and -5 gives "-0.5".
    return QString::number(v / 10.0, 'f', 1);
}

std::optional<int> RelayEditing::tenths(const QString& text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    // Halves go to the even neighbour: 0.25 gives 2 and 0.75 gives 8.
    return int(std::nearbyint(value * 10.0));  // the default rounding: ties to even
}

QString RelayEditing::rangeFault(RelayParameter p, const QString& text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return QCoreApplication::translate("setup::RelayEditing", " To nie jest format numeryczny");
    if (p == RelayParameter::P5) {
        // The typed value is compared before rounding, so 12.54 is refused although tenths would
        // make it 125.
        if (value < -kOffsetLimit || value > kOffsetLimit)
            return QCoreApplication::translate("setup::RelayEditing",
                                               " Nieprawidłowy zakres parametru ! < -12.5 .. 12.5");
        return {};
    }
    if (value < 0 || value > kHysteresisMax)
        return QCoreApplication::translate("setup::RelayEditing", " Nieprawidłowy zakres parametru ! < 0..25.4");
    return {};
}

qint32 RelayEditing::inputWord(int source, int inputIndex)
{
    // Each half is cut to one byte, so neither can spill into the other: source 3 and input 5 give
    // 773.
    return qint32((source & 0xFF) << kSourceShift) + (inputIndex & 0xFF);
}

void RelayEditing::accept(const RelayControls& c)
{
    record_.timingType = c.timingType;
    record_.regulatorType = c.regulatorType;
    record_.timeA = c.timeA;
    record_.timeB = c.timeB;
    // A combo box with no selection reports -1, which the byte mask would turn into 255, so it is
    // stored as 0.
    record_.inputWord = inputWord(std::max(0, c.source), std::max(0, c.inputIndex));
    // A text that is no number becomes 0 here without a message, so the window runs rangeFault on
    // the boxes first.
    record_.upperHysteresis = tenths(c.p8).value_or(0);
    record_.lowerHysteresis = tenths(c.p7).value_or(0);
    record_.offset = tenths(c.p5).value_or(0);
    record_.window = tenths(c.p6).value_or(0);
    record_.name = recordName(c.name, context_.settings.codePage, TPrzekaznikProj::NameMax);
}

}  // namespace setup
