/*
 * Shows the relays in twelve columns and passes the list window's actions on to a RelayListing.
 * Rows are fetched again through refill() after a controller transfer, whatever its result, and
 * after an accepted edit or a successful load. Disk actions end quietly when no path is given.
 */
#include "setup/editors/RelayListWindow.h"

#include "common/prompt/Prompt.h"
#include "setup/editors/EditorOpeners.h"
#include "setup/editors/EditorPrinting.h"
#include "setup/editors/ProgramEditing.h"

namespace setup {

// columnTitles() can be called here, before the base class exists, only because it is static. The
// twelve widths pair with its twelve titles in order.
Tflistaprzekaznikow::Tflistaprzekaznikow(const EditorContext& context, QWidget* parent)
    : SectionListWindow(context.build, columnTitles(), {40, 150, 90, 70, 70, 90, 110, 80, 70, 90, 90, 90}, parent)
    , context_(context)
    , listing_(context)
{
    setObjectName(QStringLiteral("flistaprzekaznikow"));
    setWindowTitle(tr("Lista przekaźników"));
    // The column widths add up to 1040, so this width leaves 120 for the rest of the window.
    resize(1160, 640);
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

int Tflistaprzekaznikow::rowCount() const
{
    return listing_.rowCount();
}

QStringList Tflistaprzekaznikow::rowTexts(int row) const
{
    return listing_.rowTexts(row);
}

void Tflistaprzekaznikow::editRow(int row)
{
    // Rows count from 0 and edit() takes a relay number, so row 0 goes in as 1.
    if (listing_.edit(row + 1,
                      [this](TPrzekaznikProj& r, int& icon) { return EdytujPrzekaznik(context_, r, icon, this); }))
        refill();
}

void Tflistaprzekaznikow::readFromController()
{
    listing_.read();
    refill();
}

void Tflistaprzekaznikow::sendToController()
{
    listing_.send();
    refill();
}

void Tflistaprzekaznikow::loadFromDisk()
{
    const QString path
        = context_.prompt.openFileName(tr("Odczyt danych z dysku"), QString(), RelayListing::fileFilter());
    if (!path.isEmpty() && listing_.load(path))
        refill();
}

void Tflistaprzekaznikow::saveToDisk()
{
    const QString path = withDefaultSuffix(
        context_.prompt.saveFileName(tr("Zapis danych na dysk"), QString(), RelayListing::fileFilter()),
        QStringLiteral("rlw"));
    if (!path.isEmpty())
        listing_.save(path);
}

void Tflistaprzekaznikow::print()
{
    printSheet(listing_.printout(printTitle(), columnTitles()), this);
}

}  // namespace setup
