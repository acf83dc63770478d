/*
 * Shows one process table as a list window; rows, file and controller work come from listing_, and
 * this class adds titles, widths, caption, row editing and printing.
 */
#include "setup/editors/processes/TfListakrokow.h"

#include "setup/editors/processes/ProcessEditorOpeners.h"
#include "setup/editors/shared/EditorPrinting.h"

namespace setup {

namespace {

// A free function because the base constructor needs the titles before this object is ready; three
// in the first build, two otherwise.
QStringList titles(const BuildProfile& build)
{
    QStringList t{TfListakrokow::tr("Nr"), TfListakrokow::tr("Nazwa")};
    if (build.kind == BuildKind::SetupQvex500)
        t << TfListakrokow::tr("Warunek");
    return t;
}

}  // namespace

// The widths pair with titles() one to one, so a new column must be added in both under the same
// test.
TfListakrokow::TfListakrokow(const EditorContext& context, int rodzaj, QWidget* parent)
    : ListingWindow(context, titles(context.build),
                    context.build.kind == BuildKind::SetupQvex500 ? QList<int>{50, 300, 80} : QList<int>{50, 380},
                    QStringLiteral("klw"), parent, rodzaj == 1)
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

// The process window opens as a child of this list, and the rows are refilled only when the edit
// was accepted.
void TfListakrokow::editRow(int row)
{
    const bool washing = listing_.washing();
    if (listing_.edit(listing_.number(row),
                      [this, washing](TProcesProj& p) { return EdytujProces(context_, p, washing, this); }))
        refill();
}

void TfListakrokow::print()
{
    printSheet(listing_.printout(windowTitle(), columnTitles()), this);
}

}  // namespace setup
