/*
 * Shows the programs as a two-column list and passes the list window's actions on to a
 * ProgramListing. The window keeps no records of its own, so after an action that may have altered
 * them it calls refill(). Disk actions first ask for a path, and an empty one ends them.
 */
#include "setup/editors/ProgramListWindow.h"

#include "common/prompt/Prompt.h"
#include "setup/editors/EditorOpeners.h"
#include "setup/editors/EditorPrinting.h"
#include "setup/editors/ProgramEditing.h"

namespace setup {

// The titles are written out because columnTitles() is not static and must not be called before
// the base class is built; keep both lists alike.
Tflistaprojektow::Tflistaprojektow(const EditorContext& context, QWidget* parent)
    : SectionListWindow(context.build, {tr("Nr"), tr("Nazwa")}, {50, 380}, parent)
    , context_(context)
    , listing_(context)
{
    setObjectName(QStringLiteral("flistaprojektow"));
    setWindowTitle(tr("Lista programów"));
    // Stays in this constructor: while the base constructor runs, virtual calls do not reach the
    // overrides here.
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

int Tflistaprojektow::rowCount() const
{
    return listing_.rowCount();
}

QStringList Tflistaprojektow::rowTexts(int row) const
{
    return {QString::number(listing_.number(row)), listing_.name(row)};
}

void Tflistaprojektow::editRow(int row)
{
    if (listing_.edit(listing_.number(row), [this](TProgramProj& p) { return EdytujProgram(context_, p, this); }))
        refill();
}

void Tflistaprojektow::readFromController()
{
    // Whatever the outcome, whole programs read so far are in the project.
    listing_.read();
    refill();
}

void Tflistaprojektow::sendToController()
{
    listing_.send();
    refill();
}

void Tflistaprojektow::loadFromDisk()
{
    const QString path
        = context_.prompt.openFileName(tr("Odczyt danych z dysku"), QString(), ProgramListing::fileFilter());
    if (!path.isEmpty() && listing_.load(path))
        refill();
}

void Tflistaprojektow::saveToDisk()
{
    const QString path = withDefaultSuffix(
        context_.prompt.saveFileName(tr("Zapis danych na dysk"), QString(), ProgramListing::fileFilter()),
        QStringLiteral("plw"));
    if (!path.isEmpty())
        listing_.save(path);
}

void Tflistaprojektow::print()
{
    printSheet(listing_.printout(printTitle(), columnTitles()), this);
}

}  // namespace setup
