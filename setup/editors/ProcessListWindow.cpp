/*
 * Shows the process list, ordinary or washing, as a window over a ProcessListing. The window
 * supplies captions, file dialogs and the process editor, while the listing provides the rows and
 * carries out editing, transfer, disk access and printing. After an action that may have changed
 * the records the table is refilled from the listing.
 */
#include "setup/editors/ProcessListWindow.h"

#include "common/prompt/Prompt.h"
#include "setup/editors/EditorOpeners.h"
#include "setup/editors/EditorPrinting.h"
#include "setup/editors/ProgramEditing.h"

namespace setup {

namespace {

// A free function because the base constructor needs the titles before this object, and so
// columnTitles(), can be used.
QStringList titles(const BuildProfile& build)
{
    QStringList t{TfListakrokow::tr("Nr"), TfListakrokow::tr("Nazwa")};
    if (build.kind == BuildKind::SetupQvex500)
        t << TfListakrokow::tr("Warunek");
    return t;
}

}  // namespace

// Titles and column widths both depend on the build and have to agree in number: three for
// Qvex500, two otherwise.
TfListakrokow::TfListakrokow(const EditorContext& context, int rodzaj, QWidget* parent)
    : SectionListWindow(context.build, titles(context.build),
                        context.build.kind == BuildKind::SetupQvex500 ? QList<int>{50, 300, 80} : QList<int>{50, 380},
                        parent)
    , context_(context)
    , listing_(context, rodzaj == 1)
{
    setObjectName(QStringLiteral("fListakrokow"));
    QString caption = tr("Lista procesów");
    if (listing_.washing())
        caption
            += context.build.kind == BuildKind::SetupQvex500 ? QStringLiteral(" MYCIE") : QStringLiteral(" WASHING");
    setWindowTitle(caption);
    finishSetup();
}

QStringList TfListakrokow::columnTitles() const
{
    return titles(context_.build);
}

int TfListakrokow::rowCount() const
{
    return listing_.rowCount();
}

QStringList TfListakrokow::rowTexts(int row) const
{
    return listing_.rowTexts(row);
}

void TfListakrokow::editRow(int row)
{
    const bool washing = listing_.washing();
    // The listing hands the record to the lambda, which opens the editor over this window and
    // reports acceptance. The table is refilled only when edit() returns true.
    if (listing_.edit(listing_.number(row),
                      [this, washing](TProcesProj& p) { return EdytujProces(context_, p, washing, this); }))
        refill();
}

void TfListakrokow::readFromController()
{
    listing_.read();
    // Refilled whatever the outcome of the read, unlike loading from disk, where a failure leaves
    // the table alone.
    refill();
}

void TfListakrokow::sendToController()
{
    listing_.send();
    refill();
}

void TfListakrokow::loadFromDisk()
{
    const QString path
        = context_.prompt.openFileName(tr("Odczyt danych z dysku"), QString(), ProcessListing::fileFilter());
    // An empty path means no file was chosen, and load() is then not called.
    if (!path.isEmpty() && listing_.load(path))
        refill();
}

void TfListakrokow::saveToDisk()
{
    const QString path = withDefaultSuffix(
        context_.prompt.saveFileName(tr("Zapis danych na dysk"), QString(), ProcessListing::fileFilter()),
        QStringLiteral("klw"));
    if (!path.isEmpty())
        listing_.save(path);
}

void TfListakrokow::print()
{
    // The window title goes along as heading, so a washing list is marked as such on paper.
    printSheet(listing_.printout(windowTitle(), columnTitles()), this);
}

}  // namespace setup
