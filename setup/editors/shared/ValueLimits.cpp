/*
 * Builds the Polish texts that list values outside their limits, and stops a send while there are
 * any. outOfLimitsLine words one value and outOfLimitsMessage puts a heading above a run of such
 * lines. The opened-file and refused-send texts are that message under their own headings.
 */
#include "setup/editors/shared/ValueLimits.h"

#include <QCoreApplication>
#include <QDir>

#include "common/prompt/Prompt.h"

namespace setup {

namespace {

constexpr int kShownLines = 10;

// The texts' translation context, named so that lupdate files them under it too.
struct ValueLimits {
    Q_DECLARE_TR_FUNCTIONS(setup::ValueLimits)
};

}  // namespace

QString outOfLimitsLine(const OutOfLimits& v)
{
    // A record or step of 0 and an empty field are left out: section "Procesy", record 3, step 2
    // and no field give "Procesy 3, krok 2".
    QString where = v.section;
    if (v.record > 0)
        where += QLatin1Char(' ') + QString::number(v.record);
    if (v.step > 0)
        where += ValueLimits::tr(", krok %1").arg(v.step);
    if (!v.field.isEmpty())
        where += QStringLiteral(", ") + v.field;
    // One arg call fills all four places in a single pass, so a "%1" inside a value is not taken
    // for a placeholder.
    return ValueLimits::tr("%1: %2 (dozwolone %3 .. %4)").arg(where, v.value, v.minimum, v.maximum);
}

QString outOfLimitsMessage(const QString& heading, const QVector<OutOfLimits>& values)
{
    QString text = heading;
    for (int k = 0; k < values.size() && k < kShownLines; ++k)
        text += QLatin1Char('\n') + outOfLimitsLine(values[k]);
    // With 12 values, 10 lines are followed by "... i 2 więcej"; with exactly 10 there is no such
    // line.
    if (values.size() > kShownLines)
        text += QLatin1Char('\n') + ValueLimits::tr("... i %1 więcej").arg(values.size() - kShownLines);
    return text;
}

QString openedOutOfLimitsText(const QString& file, const QVector<OutOfLimits>& values)
{
    return outOfLimitsMessage(
        ValueLimits::tr("Plik %1 zawiera wartości spoza dozwolonych zakresów (popraw je przed wysłaniem):")
            .arg(QDir::toNativeSeparators(file)),
        values);
}

QString heldOutOfLimitsHeading()
{
    return ValueLimits::tr("Sterownik przechowuje wartości spoza dozwolonych zakresów (wysyłane bez zmian):");
}

QString sendRefusedText(const QVector<OutOfLimits>& values)
{
    return outOfLimitsMessage(ValueLimits::tr("Nic nie wysłano: wartości spoza dozwolonych zakresów:"), values);
}

bool refusedForLimits(ui::Prompt& prompt, const QVector<OutOfLimits>& values)
{
    if (values.isEmpty())
        return false;
    prompt.ownMessage(sendRefusedText(values));
    return true;
}

}  // namespace setup
