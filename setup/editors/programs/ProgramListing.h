#pragma once

#include <functional>

#include <QStringList>

#include "common/report/GridPrintout.h"
#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/programs/ProgramTransfer.h"
#include "common/records/ProgramRecord.h"

// The program list without its window: programs 1..100 (first build) or 1..99 of the
// project, worked on in place. Every change it makes to the project (an accepted
// edit, a load, a read, the renumbering before a send) is told to the main window.
namespace setup {

class ProgramListing {
public:
    using ProgramOpener = std::function<bool(TProgramProj&)>;

    explicit ProgramListing(const EditorContext& context);

    static setuplink::TransferSection section() { return setuplink::TransferSection::Programs; }
    static QString subject();
    int rowCount() const;
    int number(int row) const;  // "nr": the slot number
    QString name(int row) const;
    QStringList rowTexts(int row) const;  // "nr", name

    // Edits slot `nr` (above 0) through the single-record opener on a copy numbered
    // `nr`; an accepted copy goes back into the slot. True when it did.
    bool edit(int nr, const ProgramOpener& opener);

    ProgramTransferResult read();
    ProgramTransferResult send();

    // "*.plw": the listed programs in slot order; a load fills slots 1, 2, ... until the
    // file or the list ends. False after a failure, which has been reported.
    bool load(const QString& path);
    bool save(const QString& path);
    static QString fileFilter() { return QStringLiteral("HLS (*.plw)"); }

    report::SiatkaDoDruku printout(const QString& title, const QStringList& columnTitles) const;

private:
    const EditorContext& context_;
};

}  // namespace setup
