/*
 * Supplies what a shared listing window needs to show relays: column titles with their widths, the
 * edit of one row and the printout. An edit goes through the listing to the relay window, and the
 * grid is filled again only when the listing reports success.
 */
#include "setup/editors/relays/Tflistaprzekaznikow.h"

#include "common/ui/WindowPlacement.h"
#include "setup/editors/relays/RelayEditorOpeners.h"
#include "setup/editors/shared/EditorPrinting.h"

namespace setup {

// The twelve widths stand against the twelve texts of columnTitles(), so adding or moving a column
// means changing both lists.
Tflistaprzekaznikow::Tflistaprzekaznikow(const EditorContext& context, QWidget* parent)
    : ListingWindow(context, columnTitles(), {40, 150, 90, 70, 70, 90, 110, 80, 70, 90, 90, 90}, QStringLiteral("rlw"),
                    parent)
{
    setObjectName(QStringLiteral("flistaprzekaznikow"));
    setWindowTitle(tr("Lista przekaźników"));
    ui::resizeWithinScreen(this, QSize(1160, 640));  // the grid scrolls
    finishSetup();
}

QStringList Tflistaprzekaznikow::columnTitles()
{
    return {tr("nr"),         tr("Nazwa"),  tr("Typ czasowy"), tr("Czas Ta"),   tr("Czas Tb"),     tr("Typ reg."),
            tr("Kanał pom."), tr("Zadane"), tr("Ofset"),       tr("Okno reg."), tr("Hist. dolna"), tr("Hist. górna")};
}

QString Tflistaprzekaznikow::printTitle()
{
    return tr("Ustawienia przekaźników");
}

void Tflistaprzekaznikow::editRow(int row)
{
    // Grid rows count from 0 and the listing's relays from 1, so row 0 edits relay 1.
    if (listing_.edit(row + 1,
                      [this](TPrzekaznikProj& r, int& icon) { return EdytujPrzekaznik(context_, r, icon, this); }))
        refill();
}

void Tflistaprzekaznikow::print()
{
    printSheet(listing_.printout(printTitle(), columnTitles()), this);
}

}  // namespace setup
