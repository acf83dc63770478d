#pragma once

#include <functional>

#include <QStringList>

#include "common/report/GridPrintout.h"
#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/processes/ProcessTransfer.h"
#include "common/records/SectionRecords.h"

// The process list without its window: the technological (kind 0) or the washing
// (kind 1) table of the project, worked on in place; every change is told to the main
// window.
namespace setup {

class ProcessListing {
public:
    using ProcessOpener = std::function<bool(TProcesProj&)>;

    ProcessListing(const EditorContext& context, bool washing);

    bool washing() const { return washing_; }
    // The list's section of a whole-project transfer.
    setuplink::TransferSection section() const
    {
        return washing_ ? setuplink::TransferSection::WashingProcesses : setuplink::TransferSection::Processes;
    }
    QString subject() const;
    int rowCount() const;
    int number(int row) const;  // "nr": the slot number
    QString name(int row) const;
    int endConditionColumn(int row) const;  // "Warunek": end condition + 1
    bool hasEndConditionColumn() const;     // first build
    QStringList rowTexts(int row) const;

    bool edit(int nr, const ProcessOpener& opener);

    SectionTransferResult read();
    SectionTransferResult send();

    // "*.klw": the table's records in slot order; a load fills slots 1, 2, ... of the
    // same table. False after a reported failure.
    bool load(const QString& path);
    bool save(const QString& path);
    static QString fileFilter() { return QStringLiteral("HLS (*.klw)"); }

    report::SiatkaDoDruku printout(const QString& title, const QStringList& columnTitles) const;

private:
    QVector<TProcesProj>& table() const;

    const EditorContext& context_;
    bool washing_;
};

}  // namespace setup
