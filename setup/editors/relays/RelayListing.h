#pragma once

#include <functional>

#include <QStringList>

#include "common/report/GridPrintout.h"
#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/relays/RelayTransfer.h"
#include "common/records/SectionRecords.h"

// The relay list without its window: the project's 32 relays (and, in the first
// build, their icon numbers), worked on in place; every change is told to the main
// window.
namespace setup {

class RelayListing {
public:
    // The relay window on a copy of the relay and of its icon number.
    using RelayOpener = std::function<bool(TPrzekaznikProj&, int&)>;

    explicit RelayListing(const EditorContext& context);

    static setuplink::TransferSection section() { return setuplink::TransferSection::Relays; }
    static QString subject();
    int rowCount() const;
    // "nr", "Nazwa", timing type, Ta, Tb, regulator type, the input word's low and
    // second byte, P5..P8 / 10 with one decimal.
    QStringList rowTexts(int row) const;

    bool edit(int nr, const RelayOpener& opener);

    SectionTransferResult read();
    SectionTransferResult send();

    // "*.rlw": the 32 records in slot order.
    bool load(const QString& path);
    bool save(const QString& path);
    static QString fileFilter() { return QStringLiteral("HLS (*.rlw)"); }

    report::SiatkaDoDruku printout(const QString& title, const QStringList& columnTitles) const;

private:
    const EditorContext& context_;
};

}  // namespace setup
