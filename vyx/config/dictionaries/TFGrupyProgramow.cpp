/*
 * Runs a two-level dictionary window: one query lists the program groups, a second lists the
 * programs of the current group, and that group's key is the parameter that ties them together.
 * The buttons call the public methods; those that change data ask the user, leave the write to an
 * editor or a GrupyProgramow function, then reload through odswiez. The editors and the printout
 * are called through replaceable function members, so the same paths can run without the real
 * dialogs. A click on a programs column title swaps the statement and reopens only the lower list.
 */
#include "vyx/config/dictionaries/TFGrupyProgramow.h"

#include <QHeaderView>

#include "common/prompt/Prompt.h"
#include "common/ui/MessageBoxes.h"
#include "vyx/config/listprintouts/ListPrintouts.h"
#include "vyx/config/dictionaries/TFNowyCzujnikN.h"
#include "vyx/config/dictionaries/Tfeditprog.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/dictionaries/ProgramGroups.h"

namespace vyx {

// Both queries work in the data module's IBTransactionGet. The programs start ordered by
// ID_PROGRAMU, the same order a click on column 0 brings back.
TFGrupyProgramow::TFGrupyProgramow(Tdm1& dm, QWidget* parent)
    : DictionaryWindow(dm, QStringLiteral("ID_GRUPY"), parent)
    , grupy_(dm.IBTransactionGet, {QString::fromLatin1(GrupyProgramow::kZapytanieGrup)})
    , programy_(dm.IBTransactionGet, {GrupyProgramow::zapytanieProgramow(QStringLiteral("ID_PROGRAMU"))})
{
    setObjectName(QStringLiteral("FGrupyProgramow"));
    setWindowTitle(tr("Группы программ"));
    auto* g = new DictionaryGrid(
        grupy_, {{QStringLiteral("ID_GRUPY"), tr("№"), {}}, {QStringLiteral("NAZWA"), tr("Наименование"), {}}}, this);
    g->setObjectName(QStringLiteral("DBGridGrupy"));
    auto* p = new DictionaryGrid(programy_,
                                 {{QStringLiteral("ID_PROGRAMU"), tr("№"), {}},
                                  {QStringLiteral("NAZWA"), tr("Наименование"), {}},
                                  {QStringLiteral("SZAC_CZAS"), tr("Szacowany czas procesu"),
                                   [](const QVariant& v) { return GrupyProgramow::czasDoSiatki(v.toInt()); }},
                                  {QStringLiteral("ODCHYLKA"), tr("Odchyłka"), {}}},
                                 this);
    p->setObjectName(QStringLiteral("DBGridProgramy"));
    // QHeaderView emits sectionClicked only while its sections are clickable, so sorting depends
    // on this call.
    p->horizontalHeader()->setSectionsClickable(true);
    connect(p->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFGrupyProgramow::sortujProgramy);
    zbuduj(g, tr("Программы"), p);
    // The first argument separates the two sets of buttons: false for the group actions, true for
    // the program actions. Captions repeat between the sets, so the object names are what tells
    // the buttons apart.
    dodajPrzycisk(false, "BtnNowaGrupa", tr("Добавить"), tr("Добавить"), [this] { nowaGrupa(); });
    dodajPrzycisk(false, "BtnEdytujGrupe", tr("Издание"), tr("Издание"), [this] { edytujGrupe(); });
    dodajPrzycisk(false, "BtnUsunGrupe", tr("Снятие "), tr("Снятие "), [this] { usunGrupe(); });
    dodajPrzycisk(false, "BtnDrukuj", tr("Печать"), tr("Печать"), [this] { drukuj(); });
    dodajPrzycisk(true, "BtnDodajProgram", tr("Добавить"), tr("Добавить"), [this] { dodajProgram(); });
    dodajPrzycisk(true, "BtnEdytujProgram", tr("Издание"), tr("Издание"), [this] { edytujProgram(); });
    dodajPrzycisk(true, "BtnUsunProgram", tr("Снятие "), tr("Снятие "), [this] { usunProgram(); });
    // These defaults use the window as the parent of each dialog. The methods call the members at
    // the time of use, so a function assigned after construction replaces the dialog.
    edytorGrupy = [this](int klucz) {
        EdytujNrNazwa(dm_, klucz, QStringLiteral("GRUPY_PROGRAMOW"), QStringLiteral("id_grupy"), this);
    };
    edytorProgramu = [this](int& numer, QString& nazwa, int& minuty, int& odchylka, bool tylkoOdczyt) {
        return EdytujDaneProgramu(numer, nazwa, minuty, odchylka, tylkoOdczyt, this);
    };
    drukarka = [this](const db::Query& dane) { DrukujListe(dm_, QStringLiteral("new"), dane, this); };
}

void TFGrupyProgramow::odswiez()
{
    // The key is read before the query closes and goes to wypelnij, so the refill knows which
    // group was current.
    const int klucz = biezacyKlucz();
    grupy_.close();
    otworz(grupy_);
    siatkaGlowna()->wypelnij(QStringLiteral("ID_GRUPY"), klucz);
}

// The parameter is set again on each opening, so a statement just replaced by sortujProgramy also
// gets its group.
void TFGrupyProgramow::otworzSzczegoly()
{
    programy_.close();
    programy_.setParam(QStringLiteral("ID_GRUPY"), biezacyKlucz());
    otworz(programy_);
    siatkaSzczegolow()->wypelnij();
}

void TFGrupyProgramow::sortujProgramy(int kolumna)
{
    // Columns 2 and 3, time and deviation, have no ordering and leave the list as it is. The
    // chosen order stays in force for groups visited later, because otworzSzczegoly reuses the
    // statement.
    if (kolumna != 0 && kolumna != 1)
        return;
    programy_.setSql(
        GrupyProgramow::zapytanieProgramow(kolumna == 0 ? QStringLiteral("ID_PROGRAMU") : QStringLiteral("NAZWA")));
    otworzSzczegoly();
}

void TFGrupyProgramow::nowaGrupa()
{
    // -1 asks for a new row. The editor reports no result, so the list is reloaded even when
    // nothing was saved.
    edytorGrupy(-1);
    odswiez();
}

void TFGrupyProgramow::edytujGrupe()
{
    if (biezacyKlucz() >= 1)
        edytorGrupy(biezacyKlucz());
    odswiez();
}

void TFGrupyProgramow::usunGrupe()
{
    const int klucz = biezacyKlucz();
    // The key is tested first, so no question appears without a current group. The key read above
    // is used for the delete, so the group removed is the one that was current when the question
    // was asked.
    if (klucz > 0 && ui::PytanieWlasne(tr("Хочешь ли удалить выбранную группу?")) == ui::kOwnYes)
        GrupyProgramow::usunGrupe(dm_, klucz);
    odswiez();
}

void TFGrupyProgramow::dodajProgram()
{
    const int grupa = biezacyKlucz();
    if (grupa <= 0)
        return;
    // The number is only a proposal: the false passed to the editor leaves it open to change.
    int numer = GrupyProgramow::nastepnyProgram(dm_, grupa);
    QString nazwa;
    int minuty = 0, odchylka = 0;
    if (!edytorProgramu(numer, nazwa, minuty, odchylka, false))
        return;
    // Checked after the editor because the user may have typed another number. If 5 was proposed
    // and 2 was entered while the group already holds 2, the message appears and nothing is
    // written.
    if (GrupyProgramow::jestProgram(dm_, grupa, numer)) {
        ui::PokazKomunikat(tr("Программа с указанным номером уже записанная"));
        return;
    }
    GrupyProgramow::dodajProgram(dm_, grupa, numer, nazwa, minuty, odchylka);
    odswiez();
}

void TFGrupyProgramow::edytujProgram()
{
    if (siatkaSzczegolow()->pusta())
        return;
    const int grupa = biezacyKlucz();
    int numer = siatkaSzczegolow()->wartosc(QStringLiteral("ID_PROGRAMU")).toInt();
    QString nazwa = siatkaSzczegolow()->wartosc(QStringLiteral("NAZWA")).toString();
    int minuty = siatkaSzczegolow()->wartosc(QStringLiteral("SZAC_CZAS")).toInt();
    int odchylka = siatkaSzczegolow()->wartosc(QStringLiteral("ODCHYLKA")).toInt();
    // The editor takes numer by reference and may write to it, so the row to change is addressed
    // by the number read from the grid.
    const int staryNumer = numer;
    if (!edytorProgramu(numer, nazwa, minuty, odchylka, true))
        return;
    GrupyProgramow::zmienProgram(dm_, grupa, staryNumer, nazwa, minuty, odchylka);
    odswiez();
}

void TFGrupyProgramow::usunProgram()
{
    if (siatkaSzczegolow()->pusta())
        return;
    if (ui::PytanieWlasne(tr("Хочешь ли удалить определение выбранной программы?")) != ui::kOwnYes)
        return;
    // A program is addressed by its group and its number together, so both keys are passed.
    GrupyProgramow::usunProgram(dm_, biezacyKlucz(),
                                siatkaSzczegolow()->wartosc(QStringLiteral("ID_PROGRAMU")).toInt());
    odswiez();
}

void TFGrupyProgramow::drukuj()
{
    // The printout receives the window's own programs query, so it follows the current group and
    // the order last chosen.
    if (biezacyKlucz() > 0)
        drukarka(programy_);
}

int PokazGrupyProgramow(Tdm1& dm, bool wybor, QWidget* parent)
{
    TFGrupyProgramow okno(dm, parent);
    return okno.pokaz(wybor);
}

}  // namespace vyx
