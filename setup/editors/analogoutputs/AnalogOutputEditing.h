#pragma once

#include <array>
#include <functional>

#include <QStringList>

#include "common/report/GridPrintout.h"
#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/analogoutputs/AnalogOutputTransfer.h"
#include "common/records/SectionRecords.h"

// The analog-output window and list without their windows. The window edits a copy of
// one output and hands it back only on accept; the list works on the project's five
// outputs in place.
namespace setup {

inline constexpr int AnalogValueBoxMax = 9999;
inline constexpr int AnalogOutputTypeCount = 3;

// What the window's controls show. `values`: 0 V, 10 V, STOP, PAUSE, F1..F4, and which of
// them the user changed. A combo box's index is -1 when it shows none of its items. The PID
// settings sit in a group no build shows; they are still filled and taken.
struct AnalogOutputControls {
    QString name;
    int type = 0;
    int channel = 0;
    int source = 0;
    int pidNumber = 0;
    std::array<int, 8> values{};
    std::array<bool, 8> edited{};
    int sampling = 0;  // whole number
    QString gain, ti, td;
};

class AnalogOutputEditing {
public:
    AnalogOutputEditing(const EditorContext& context, const TWyjscieAnalogoweProj& record);

    const TWyjscieAnalogoweProj& record() const { return record_; }
    AnalogOutputControls controls() const;
    // Accept: the name as typed (100 characters), the combos' indexes, every negative
    // value as 0, the sampling as a whole number, the float boxes (a box that holds no
    // number keeps the record's value). What the controls cannot show is kept unless the
    // user changed it: a combo showing none of its items, a value above the boxes' 9999.
    void accept(const AnalogOutputControls& c);

private:
    const EditorContext& context_;
    TWyjscieAnalogoweProj record_;
};

class AnalogOutputListing {
public:
    using OutputOpener = std::function<bool(TWyjscieAnalogoweProj&)>;

    explicit AnalogOutputListing(const EditorContext& context);

    static setuplink::TransferSection section() { return setuplink::TransferSection::AnalogOutputs; }
    static QString subject();
    int rowCount() const;  // 5
    // "nr", "Nazwa", type, channel, set-value source, 0 V, 10 V, STOP, PAUSE, PID number.
    QStringList rowTexts(int row) const;
    bool edit(int nr, const OutputOpener& opener);

    SectionTransferResult read();
    SectionTransferResult send();

    // "*.aou": the five records; a load takes at most five.
    bool load(const QString& path);
    bool save(const QString& path);
    static QString fileFilter() { return QStringLiteral("HLS (*.aou)"); }

    report::SiatkaDoDruku printout(const QString& title, const QStringList& columnTitles) const;

private:
    const EditorContext& context_;
};

}  // namespace setup
