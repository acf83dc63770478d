#pragma once

#include <functional>
#include <optional>

#include <QStringList>

#include "common/report/GridPrintout.h"
#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/pid/PidTransfer.h"
#include "setup/link/SideRecords.h"

// The PID list and its dialog without their windows. The list works on the project's
// five PID records directly: an accepted dialog changes its record at once.
namespace setup {

inline constexpr int PidTypeCount = 2;
inline constexpr int PidTpMax = 9999;

// What the dialog shows: the three list indexes, Tp as a whole number, Xp in percent
// (the stored tenths / 10), Ti, Td and To as stored.
struct PidDialogValues {
    int type = 0;
    int channel = 0;
    int source = 0;
    int tp = 0;
    double xp = 0;
    double ti = 0;
    double td = 0;
    double to = 0;

    static PidDialogValues of(const TPIDProj& record);
    // Save: the indexes, Tp whole, Xp x 10 to the nearest whole number (ties to even),
    // Ti, Td, To; the bytes the dialog does not show stay.
    void storeInto(TPIDProj& record) const;
};

// The text of a decimal box, and a typed text taken as a number (nothing when it is none).
QString decimalText(double value);
std::optional<double> decimalValue(const QString& typed);

class PidListing {
public:
    using PidOpener = std::function<bool(TPIDProj&)>;

    explicit PidListing(const EditorContext& context);

    int rowCount() const { return BuildProfile::PidCount; }
    // "Nr", type, channel, set value, Tp, Xp (rounded tenths / 10, "0.0"), Ti, Td, To.
    QStringList rowTexts(int row) const;
    // Nothing for a row without a number.
    bool edit(int nr, const PidOpener& opener);

    SectionTransferResult read();
    SectionTransferResult send();

    report::SiatkaDoDruku printout(const QString& title, const QStringList& columnTitles) const;

private:
    const EditorContext& context_;
};

}  // namespace setup
