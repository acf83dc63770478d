#pragma once

#include <array>

#include <QString>

#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/processes/ProcessTransfer.h"
#include "common/records/SectionRecords.h"

// The process window without its window: its own copy of one process (technological
// or washing), which the opener hands back only when the window was left accepted.
// The window's controls go into the record on accept, before a save and before a send.
namespace setup {

class ProcessEditing {
public:
    ProcessEditing(const EditorContext& context, const TProcesProj& record, bool washing);

    const TProcesProj& record() const { return record_; }
    bool washing() const { return washing_; }
    // The process's section and its table in the project.
    setuplink::TransferSection section() const
    {
        return washing_ ? setuplink::TransferSection::WashingProcesses : setuplink::TransferSection::Processes;
    }
    QVector<TProcesProj> TProjekt::*table() const
    {
        return washing_ ? &TProjekt::washingProcesses : &TProjekt::processes;
    }
    QString subject() const;

    QString nameText() const;
    // Name (upper case, 14 characters, Polish letters folded but with "Cyrylica"), end
    // condition (the combo's index; a held one the combo cannot show stays while the combo is
    // left), switches, ZK1..ZK5.
    void takeControls(const QString& name, int endCondition, const RelayPattern& relays,
                      const std::array<qint16, 5>& setValues);

    // A read or send that went through makes the record what the controller holds in its
    // slot; a send refuses a value outside its limits unless the controller holds it so.
    SectionTransferResult read();
    SectionTransferResult send();

    // "*.k1w": one record; a load keeps the process's number. False after a reported failure.
    bool load(const QString& path);
    bool save(const QString& path);
    static QString fileFilter() { return QStringLiteral("HLS (*.k1w)"); }

private:
    const EditorContext& context_;
    TProcesProj record_;
    bool washing_;
};

}  // namespace setup
