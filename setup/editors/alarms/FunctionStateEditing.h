#pragma once

#include <functional>

#include <QStringList>

#include "common/report/GridPrintout.h"
#include "setup/editors/alarms/AlarmTransfer.h"
#include "setup/editors/shared/EditorContext.h"
#include "common/records/SectionRecords.h"

// The special-state window and list without their windows. The window works on its own
// copy of one state (its name is shown, not edited), which the opener hands back only
// on accept; the list works on the project's states in place.
namespace setup {

inline constexpr int SwitchOffTimeMin = -1;
inline constexpr int SwitchOffTimeMax = 65000;

class FunctionStateEditing {
public:
    FunctionStateEditing(const EditorContext& context, const TStanSpecProj& record);

    const TStanSpecProj& record() const { return record_; }
    static setuplink::TransferSection section() { return setuplink::TransferSection::SpecialStates; }
    static QVector<TStanSpecProj> TProjekt::*table() { return &TProjekt::specialStates; }
    QString subject() const;
    QString nameText() const;
    // The name label (Polish letters folded), switch-off time, the logic combo, switches.
    // A held value the box or the combo cannot show stays while that control is left.
    void takeControls(const QString& name, int switchOffTime, int relayLogic, const RelayPattern& relays);

    // A read keeps the window's name.
    SectionTransferResult read();
    SectionTransferResult send();

    // "*.s1w": one record; a load keeps the state's number and takes the file's name.
    bool load(const QString& path);
    bool save(const QString& path);
    static QString fileFilter() { return QStringLiteral("HLS (*.s1w)"); }

private:
    const EditorContext& context_;
    TStanSpecProj record_;
};

class SpecialStateListing {
public:
    using StateOpener = std::function<bool(TStanSpecProj&)>;

    explicit SpecialStateListing(const EditorContext& context);

    static setuplink::TransferSection section() { return setuplink::TransferSection::SpecialStates; }
    static QString subject();
    int rowCount() const;  // 10 or 6
    // "nr", "Nazwa", switch-off time, relay logic.
    QStringList rowTexts(int row) const;
    bool edit(int nr, const StateOpener& opener);

    // A read gives the states the build's names.
    SectionTransferResult read();
    SectionTransferResult send();

    // "*.slw": the states in slot order; a load keeps the file's names.
    bool load(const QString& path);
    bool save(const QString& path);
    static QString fileFilter() { return QStringLiteral("HLS (*.slw)"); }

    report::SiatkaDoDruku printout(const QString& title, const QStringList& columnTitles) const;

private:
    const EditorContext& context_;
};

}  // namespace setup
