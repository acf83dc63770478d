/*
 * Converts analog output records to and from the values of an edit window, and runs the list, file
 * and controller actions for the project's outputs. controls() turns a record into plain control
 * values, and accept() writes them back, keeping the old value where a control gives nothing
 * usable. The list class works directly on the project's table and checks limits before a send.
 */
#include "setup/editors/analogoutputs/AnalogOutputEditing.h"

#include <cmath>

#include <QLocale>

#include "common/text/Charsets.h"
#include "common/text/CodePages.h"
#include "setup/editors/shared/SectionListing.h"
#include "setup/editors/shared/SectionTableFiles.h"
#include "setup/editors/analogoutputs/AnalogOutputLimits.h"
#include "setup/editors/shared/AsReadLimits.h"
#include "setup/editors/shared/TransferReport.h"

namespace setup {

namespace {

using S = setuplink::TransferSection;

using Output = TWyjscieAnalogoweProj;

// Seventeen significant digits let any double survive the trip to text and back, so accepting an
// untouched field does not alter it. The cost is that 0.1 shows as 0.10000000000000001.
QString floatText(double v)
{
    return QString::number(v, 'g', 17);
}

// Reads with the C locale, matching the decimal point floatText() writes. Empty text, letters or
// "inf" return the kept value.
double floatOr(const QString& text, double kept)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(v) ? v : kept;
}

}  // namespace

AnalogOutputEditing::AnalogOutputEditing(const EditorContext& context, const Output& record)
    : context_(context)
    , record_(record)
{
}

AnalogOutputControls AnalogOutputEditing::controls() const
{
    const Output& r = record_;
    AnalogOutputControls c;
    c.name = text::decode(text::ansiPageOf(context_.settings.codePage), r.name);
    c.type = r.outputType;
    c.channel = r.channel;
    c.source = r.setValueSource;
    c.pidNumber = r.pidNumber;
    // The order here must match the pointer array in accept(), which pairs values and edited flags
    // by index: place 2 is the stop value in both.
    c.values = {r.valueAt0V,         r.valueAt10V,        r.stopValue,         r.pauseValue,
                r.functionValues[0], r.functionValues[1], r.functionValues[2], r.functionValues[3]};
    // Rounds to a whole number for the box; in the default rounding mode halves go to the even
    // neighbour, so 2.5 shows as 2 and 3.5 as 4.
    c.sampling = int(std::nearbyint(r.pidFrequency));
    c.gain = floatText(r.pidGain);
    c.ti = floatText(r.pidTi);
    c.td = floatText(r.pidTd);
    return c;
}

void AnalogOutputEditing::accept(const AnalogOutputControls& c)
{
    Output& r = record_;
    // The text is cut to NameMax characters before encoding, so the rest of a longer name is
    // dropped without a message.
    r.name = text::encode(text::ansiPageOf(context_.settings.codePage), c.name.left(Output::NameMax));
    // A combo box that shows nothing (the record's value is none of its items) keeps the value.
    const auto chosen = [](int index, quint16 kept) { return index >= 0 ? quint16(index) : kept; };
    r.outputType = chosen(c.type, r.outputType);
    r.channel = chosen(c.channel, r.channel);
    r.setValueSource = chosen(c.source, r.setValueSource);
    // Pointers let one loop treat the eight separate fields alike.
    const std::array<qint32*, 8> fields{&r.valueAt0V,         &r.valueAt10V,        &r.stopValue,
                                        &r.pauseValue,        &r.functionValues[0], &r.functionValues[1],
                                        &r.functionValues[2], &r.functionValues[3]};
    // With 20000 held, an unedited box leaves 20000, while a box edited to 500 stores 500 and one
    // edited to -5 stores 0. A held value within the box's range takes the box's value whether or
    // not it was edited.
    for (std::size_t k = 0; k < fields.size(); ++k) {
        // A value above what the box can show (a controller's 20000) stays unless the box was edited.
        if (!c.edited[k] && *fields[k] > AnalogValueBoxMax)
            continue;
        *fields[k] = std::max(0, c.values[k]);  // no message: a negative value is simply 0
    }
    r.pidFrequency = double(c.sampling);
    // Text that is not a finite number leaves the previous setting in place without a message.
    r.pidGain = floatOr(c.gain, r.pidGain);
    r.pidTi = floatOr(c.ti, r.pidTi);
    r.pidTd = floatOr(c.td, r.pidTd);
    // An index of -1, meaning no selection, keeps the held number.
    r.pidNumber = c.pidNumber >= 0 ? quint8(c.pidNumber) : r.pidNumber;
}

QString AnalogOutputListing::subject()
{
    return subjectText(TransferSubject::AnalogOutputs);
}

AnalogOutputListing::AnalogOutputListing(const EditorContext& context)
    : context_(context)
{
}

int AnalogOutputListing::rowCount() const
{
    // Bounded by the table's real size as well, so a shorter table is not read past its end.
    return std::min(int(ProjectLayout::AnalogOutputCount), int(context_.document.projekt().analogOutputs.size()));
}

QStringList AnalogOutputListing::rowTexts(int row) const
{
    const auto& outputs = context_.document.projekt().analogOutputs;
    // An invalid row gives an empty list rather than an access outside the table.
    if (row < 0 || row >= outputs.size())
        return {};
    const Output& o = outputs[row];
    // Ten texts, starting with the number counted from 1; the titles passed to printout() must
    // follow this order.
    return {QString::number(row + 1),          text::decode(text::ansiPageOf(context_.settings.codePage), o.name),
            QString::number(o.outputType),     QString::number(o.channel),
            QString::number(o.setValueSource), QString::number(o.valueAt0V),
            QString::number(o.valueAt10V),     QString::number(o.stopValue),
            QString::number(o.pauseValue),     QString::number(o.pidNumber)};
}

bool AnalogOutputListing::edit(int nr, const OutputOpener& opener)
{
    return editSlotCopy(context_, context_.document.projekt().analogOutputs, nr, rowCount(), opener);
}

SectionTransferResult AnalogOutputListing::read()
{
    AnalogOutputTransfer transfer(context_);
    return controllerHoldsSection(context_, S::AnalogOutputs, transfer.readOutputs());
}

SectionTransferResult AnalogOutputListing::send()
{
    // A refusal returns Failed before the transfer object exists, so nothing has been sent at that
    // point.
    if (sendRefusedForLimits(context_, S::AnalogOutputs,
                             [](const TProjekt& p, const PidSet&) { return analogOutputTableOutOfLimits(p); }))
        return SectionTransferResult::Failed;
    AnalogOutputTransfer transfer(context_);
    return controllerHoldsSection(context_, S::AnalogOutputs, transfer.sendOutputs());
}

bool AnalogOutputListing::load(const QString& path)
{
    // Loading targets the project's own table, and save() uses the same row count.
    return loadTable(context_, path, context_.document.projekt().analogOutputs, rowCount());
}

bool AnalogOutputListing::save(const QString& path)
{
    return saveRecords<Output>(context_, path, context_.document.projekt().analogOutputs, rowCount());
}

report::SiatkaDoDruku AnalogOutputListing::printout(const QString& title, const QStringList& columnTitles) const
{
    // Uses the list's own row texts, so the print repeats the raw numbers shown there.
    return listPrintout(title, columnTitles, rowCount(), [this](int r) { return rowTexts(r); });
}

}  // namespace setup
