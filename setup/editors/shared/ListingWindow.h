#pragma once

#include <utility>

#include <QString>
#include <QStringList>

#include "common/prompt/Prompt.h"
#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/shared/EditorFiles.h"
#include "setup/editors/shared/ReadOverEdits.h"
#include "setup/editors/shared/SectionListWindow.h"
#include "setup/editors/shared/TransferReport.h"

namespace setup {

// A section list over a listing of one project table: the rows are the listing's; read
// and send go through it and refill the rows (a read over rows that hold an edit asks
// first, ReadOverEdits.h, and says how it ended once the rows show it); its section file is
// loaded ("Odczyt danych z dysku", the rows refilled) and saved ("Zapis danych na dysk",
// `suffix` added to a name without one), and the rows are then on disk. The listing gives
// its section and its subject (TransferReport.h). The window edits and prints the rows
// itself.
template <typename Listing>
class ListingWindow : public SectionListWindow {
public:
    Listing& listing() { return listing_; }

protected:
    template <typename... ListingArgs>
    ListingWindow(const EditorContext& context, const QStringList& columnTitles, const QList<int>& columnWidths,
                  const QString& suffix, QWidget* parent, ListingArgs&&... listingArgs)
        : SectionListWindow(context.build, columnTitles, columnWidths, parent)
        , context_(context)
        , listing_(context, std::forward<ListingArgs>(listingArgs)...)
        , suffix_(suffix)
    {
    }

    int rowCount() const override { return listing_.rowCount(); }
    QStringList rowTexts(int row) const override { return listing_.rowTexts(row); }

    void readFromController() override
    {
        if (!readMayReplaceEdits(context_, sectionHoldsEdits(context_, listing_.section(), listing_.rowCount())))
            return;
        const SectionTransferResult result = sectionResultOf(listing_.read());
        refill();
        sayTransferEnd(context_, TransferKind::Read, result, listing_.subject());
    }

    void sendToController() override
    {
        listing_.send();
        refill();
    }

    void loadFromDisk() override
    {
        const QString path = context_.prompt.openFileName(SectionListWindow::tr("Odczyt danych z dysku"), QString(),
                                                          Listing::fileFilter());
        if (path.isEmpty() || !listing_.load(path))
            return;
        sectionNowOnDisk(context_, listing_.section(), listing_.rowCount());
        refill();
    }

    void saveToDisk() override
    {
        const QString path
            = withDefaultSuffix(context_.prompt.saveFileName(SectionListWindow::tr("Zapis danych na dysk"), QString(),
                                                             Listing::fileFilter()),
                                suffix_);
        if (!path.isEmpty() && listing_.save(path))
            sectionNowOnDisk(context_, listing_.section(), listing_.rowCount());
    }

    const EditorContext& context_;
    Listing listing_;

private:
    QString suffix_;
};

}  // namespace setup
