/*
 * Fits the shared ListingWindow to programs by giving it the columns, the file suffix, the row
 * editing and the printing.
 */
#include "setup/editors/programs/Tflistaprojektow.h"

#include "setup/editors/programs/ProgramEditorOpeners.h"
#include "setup/editors/shared/EditorPrinting.h"

namespace setup {

Tflistaprojektow::Tflistaprojektow(const EditorContext& context, QWidget* parent)
    : ListingWindow(context, {tr("Nr"), tr("Nazwa")}, {50, 380}, QStringLiteral("plw"), parent)
{
    setObjectName(QStringLiteral("flistaprojektow"));
    setWindowTitle(tr("Lista programów"));
    // Called from this constructor and not the base's, so virtual calls already reach the
    // overrides below.
    finishSetup();
}

QString Tflistaprojektow::printTitle() const
{
    return tr("Lista programów");
}

QStringList Tflistaprojektow::columnTitles() const
{
    return {tr("Nr"), tr("Nazwa")};
}

void Tflistaprojektow::editRow(int row)
{
    // The row is turned into a program number first; the table is redrawn only when edit reports
    // true.
    if (listing_.edit(listing_.number(row), [this](TProgramProj& p) { return EdytujProgram(context_, p, this); }))
        refill();
}

void Tflistaprojektow::print()
{
    printSheet(listing_.printout(printTitle(), columnTitles()), this);
}

}  // namespace setup
