/*
 * Runs two modal dictionary windows, one for identifier kinds and one for identifier groups with
 * their identifiers. A button calls a method that goes through a replaceable editor or straight to
 * a GrupyIdent function, and odswiez then rereads the master and returns to the row by its key. In
 * the groups window, refilling the master signals a row change, and this reloads the identifiers
 * without a separate call.
 */
#include "vyx/config/dictionaries/TFGrupyIdent.h"

#include <QHeaderView>

#include "common/prompt/Prompt.h"
#include "common/ui/MessageBoxes.h"
#include "vyx/config/listprintouts/ListPrintouts.h"
#include "vyx/config/dictionaries/Tfeditident.h"
#include "vyx/config/dictionaries/TFNowyCzujnikN.h"
#include "vyx/core/db/Tdm1.h"

namespace vyx {

namespace {

// Turns a query text into the list of lines that db::Query is given: "A\nB" becomes two entries,
// and a text without a line break becomes one.
QStringList linie(const char* sql)
{
    return QString::fromUtf8(sql).split(QLatin1Char('\n'));
}

}  // namespace

TFRodzajeIdent::TFRodzajeIdent(Tdm1& dm, QWidget* parent)
    : DictionaryWindow(dm, QStringLiteral("ID_NAGLOWEK"), parent)
    , rodzaje_(dm.IBTransactionGet, linie(GrupyIdent::kZapytanieRodzajow))
{
    setObjectName(QStringLiteral("FRodzajeIdent"));
    setWindowTitle(tr("Виды идентификаторов"));
    auto* g = new DictionaryGrid(
        rodzaje_, {{QStringLiteral("ID_NAGLOWEK"), tr("№"), {}}, {QStringLiteral("NAZWA"), tr("Наименование"), {}}},
        this);
    g->setObjectName(QStringLiteral("DBGridRodzaje"));
    zbuduj(g, QString(), nullptr);
    // Buttons come after zbuduj, which creates the row they are inserted into.
    dodajPrzycisk(false, "BtnDodaj", tr("Добавить"), tr("Добавить"), [this] { dodaj(); });
    dodajPrzycisk(false, "BtnEdytuj", tr("Издание"), tr("Издание"), [this] { edytuj(); });
    dodajPrzycisk(false, "BtnUsun", tr("Снятие "), tr("Снятие "), [this] { usun(); });
    // dodaj and edytuj look up this member at each call, so a replacement set after construction
    // takes effect.
    edytor = [this](int klucz) {
        EdytujNrNazwa(dm_, klucz, QStringLiteral("IDENT_NAGLOWKI"), QStringLiteral("ID_NAGLOWEK"), this);
    };
}

void TFRodzajeIdent::odswiez()
{
    // The key has to be taken before the statement is closed, because biezacyKlucz reads it from
    // the open statement.
    const int klucz = biezacyKlucz();
    rodzaje_.close();
    otworz(rodzaje_);
    siatkaGlowna()->wypelnij(QStringLiteral("ID_NAGLOWEK"), klucz);
}

// The editor reports no result, so the list is reread whatever happened in it. The row that was
// current before stays current, not the added one.
void TFRodzajeIdent::dodaj()
{
    edytor(-1);
    odswiez();
}

void TFRodzajeIdent::edytuj()
{
    // Key 0 stands for an empty grid, so the editor is skipped and the list is merely reread.
    if (biezacyKlucz() >= 1)
        edytor(biezacyKlucz());
    odswiez();
}

// uzycie starts as Brak, so no message appears unless usunRodzaj reports a use. After a deletion
// odswiez looks for a key that is gone: with keys 1, 4, 6 and 4 deleted, wypelnij finds no match
// and selects the first row, key 1.
void TFRodzajeIdent::usun()
{
    const int klucz = biezacyKlucz();
    if (klucz > 0) {
        GrupyIdent::UzycieRodzaju uzycie = GrupyIdent::UzycieRodzaju::Brak;
        GrupyIdent::usunRodzaj(dm_, klucz, &uzycie);
        switch (uzycie) {
        case GrupyIdent::UzycieRodzaju::IdentyfikatoryGrup:
            ui::PokazKomunikat(tr("Вид не удален: его используют идентификаторы группы идентификаторов"));
            break;
        case GrupyIdent::UzycieRodzaju::IdentyfikatorySterownikow:
            ui::PokazKomunikat(tr("Вид не удален: его используют идентификаторы контроллера"));
            break;
        case GrupyIdent::UzycieRodzaju::Grupy:
            ui::PokazKomunikat(tr("Вид не удален: его использует группа идентификаторов"));
            break;
        case GrupyIdent::UzycieRodzaju::Sterowniki:
            ui::PokazKomunikat(tr("Вид не удален: его использует контроллер"));
            break;
        case GrupyIdent::UzycieRodzaju::Brak:
            break;
        }
    }
    odswiez();
}

int PokazRodzajeIdent(Tdm1& dm, bool wybor, QWidget* parent)
{
    TFRodzajeIdent okno(dm, parent);
    return okno.pokaz(wybor);
}

TFGrupyIdent::TFGrupyIdent(Tdm1& dm, QWidget* parent)
    : DictionaryWindow(dm, QStringLiteral("ID_GRUPY"), parent)
    , grupy_(dm.IBTransactionGet, linie(GrupyIdent::kZapytanieGrup))
    , identyfikatory_(dm.IBTransactionGet, {GrupyIdent::zapytanieIdentyfikatorow(QStringLiteral("IDENTYFIKATOR"))})
{
    setObjectName(QStringLiteral("FGrupyIdent"));
    setWindowTitle(tr("Группы идентификаторов"));
    auto* g = new DictionaryGrid(
        grupy_, {{QStringLiteral("ID_GRUPY"), tr("№"), {}}, {QStringLiteral("NAZWA"), tr("Наименование"), {}}}, this);
    g->setObjectName(QStringLiteral("DBGridGrupy"));
    auto* i = new DictionaryGrid(identyfikatory_,
                                 {{QStringLiteral("IDENTYFIKATOR"), tr("Идентификатор"), {}},
                                  {QStringLiteral("NAZWA_NAG"), tr("Tип"), {}},
                                  {QStringLiteral("NAZWA"), tr("Наименование"), {}}},
                                 this);
    i->setObjectName(QStringLiteral("DBGridIdentyfikatory"));
    i->horizontalHeader()->setSectionsClickable(true);
    connect(i->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFGrupyIdent::sortujIdentyfikatory);
    zbuduj(g, tr("Идентификатор"), i);
    dodajPrzycisk(false, "BtnNowaGrupa", tr("Добавить"), tr("Добавить"), [this] { nowaGrupa(); });
    dodajPrzycisk(false, "BtnEdytujGrupe", tr("Издание"), tr("Издание"), [this] { edytujGrupe(); });
    dodajPrzycisk(false, "BtnUsunGrupe", tr("Снятие "), tr("Снятие "), [this] { usunGrupe(); });
    dodajPrzycisk(false, "BtnDrukuj", tr("Печать"), QString(), [this] { drukuj(); });
    dodajPrzycisk(true, "BtnDodajIdent", tr("Добавить"), tr("Добавить"), [this] { dodajIdentyfikator(); });
    dodajPrzycisk(true, "BtnEdytujIdent", tr("Издание"), tr("Издание"), [this] { edytujIdentyfikator(); });
    dodajPrzycisk(true, "BtnUsunIdent", tr("Снятие "), tr("Снятие "), [this] { usunIdentyfikator(); });
    edytorGrupy
        = [this](int klucz, const GrupyIdent::RodzajePozycji& rodzaje) { EdytujGrupeIdent(dm_, klucz, rodzaje, this); };
    edytorIdentyfikatora = [this](int& rodzaj, QString& identyfikator, QString& nazwa, bool tylkoOdczyt) {
        return EdytujIdentyfikator(dm_, rodzaj, identyfikator, nazwa, tylkoOdczyt, this);
    };
    drukarka = [this](const db::Query& dane) { DrukujListe(dm_, QStringLiteral("ident"), dane, this); };
    // Replaces the size set by zbuduj, so it has to come after that call; the wider window makes
    // room for three identifier columns.
    resize(620, 560);
}

void TFGrupyIdent::odswiez()
{
    const int klucz = biezacyKlucz();
    grupy_.close();
    otworz(grupy_);
    siatkaGlowna()->wypelnij(QStringLiteral("ID_GRUPY"), klucz);
}

// Runs on each row change signalled by the master. The group key is bound while the statement is
// closed, and with no group it is 0. wypelnij gets no key, so the first identifier becomes current
// after each reload.
void TFGrupyIdent::otworzSzczegoly()
{
    identyfikatory_.close();
    identyfikatory_.setParam(QStringLiteral("ID_GRUPY"), biezacyKlucz());
    otworz(identyfikatory_);
    siatkaSzczegolow()->wypelnij();
}

void TFGrupyIdent::sortujIdentyfikatory(int kolumna)
{
    if (kolumna != 0 && kolumna != 2)
        return;
    // The new text stays in the statement, so the chosen order also holds for later reloads.
    // otworzSzczegoly binds ID_GRUPY again before opening it.
    identyfikatory_.setSql(
        GrupyIdent::zapytanieIdentyfikatorow(kolumna == 0 ? QStringLiteral("IDENTYFIKATOR") : QStringLiteral("NAZWA")));
    otworzSzczegoly();
}

void TFGrupyIdent::nowaGrupa()
{
    edytorGrupy(-1, GrupyIdent::kBezRodzajow);
    odswiez();
}

// Collects the group's twelve kind fields for the editor: n = 0 reads ID_NAGLOWEK1 and n = 11
// reads ID_NAGLOWEK12. They are not grid columns, but wartosc takes them from the statement. A
// null field becomes -1, so 3, null, 7 is passed as 3, -1, 7.
void TFGrupyIdent::edytujGrupe()
{
    const int klucz = biezacyKlucz();
    if (klucz > 0) {
        GrupyIdent::RodzajePozycji rodzaje = GrupyIdent::kBezRodzajow;
        for (int n = 0; n < 12; ++n) {
            const QVariant v = siatkaGlowna()->wartosc(QStringLiteral("ID_NAGLOWEK%1").arg(n + 1));
            rodzaje[n] = v.isNull() ? -1 : v.toInt();
        }
        edytorGrupy(klucz, rodzaje);
    }
    odswiez();
}

void TFGrupyIdent::usunGrupe()
{
    const int klucz = biezacyKlucz();
    // The key test comes first, so no question is asked when there is no group to delete.
    if (klucz > 0 && ui::PytanieWlasne(tr("Хочешь ли удалить выбранную группу?")) == ui::kOwnYes)
        GrupyIdent::usunGrupe(dm_, klucz);
    odswiez();
}

// Prints the identifier statement as it is currently open, thus for the current group and in the
// order last chosen.
void TFGrupyIdent::drukuj()
{
    if (biezacyKlucz() > 0)
        drukarka(identyfikatory_);
}

void TFGrupyIdent::dodajIdentyfikator()
{
    const int grupa = biezacyKlucz();
    if (grupa <= 0)
        return;
    // -1 marks that no kind is chosen yet, as with the empty kind positions of a group.
    int rodzaj = -1;
    QString identyfikator, nazwa;
    if (!edytorIdentyfikatora(rodzaj, identyfikator, nazwa, false))
        return;
    // An identifier counts as a duplicate when group, identifier and kind all match; the name is
    // not compared. In that case nothing is written or reread, and the entered values are dropped.
    if (GrupyIdent::jestIdentyfikator(dm_, grupa, identyfikator, rodzaj)) {
        ui::PokazKomunikat(tr("Указанный идентификатор уже записанный"));
        return;
    }
    GrupyIdent::dodajIdentyfikator(dm_, grupa, identyfikator, rodzaj, nazwa);
    odswiez();
}

void TFGrupyIdent::edytujIdentyfikator()
{
    if (siatkaSzczegolow()->pusta())
        return;
    const int grupa = biezacyKlucz();
    int rodzaj = siatkaSzczegolow()->wartosc(QStringLiteral("ID_NAGLOWEK")).toInt();
    QString identyfikator = siatkaSzczegolow()->wartosc(QStringLiteral("IDENTYFIKATOR")).toString();
    QString nazwa = siatkaSzczegolow()->wartosc(QStringLiteral("NAZWA")).toString();
    // The old identifier and kind are kept as the key of the row to change. The editor gets
    // references to the working copies, but of its output only nazwa is stored, so an edit cannot
    // move the row to another key.
    const int staryRodzaj = rodzaj;
    const QString staryIdentyfikator = identyfikator;
    if (!edytorIdentyfikatora(rodzaj, identyfikator, nazwa, true))
        return;
    GrupyIdent::zmienIdentyfikator(dm_, grupa, staryIdentyfikator, staryRodzaj, nazwa);
    odswiez();
}

void TFGrupyIdent::usunIdentyfikator()
{
    if (siatkaSzczegolow()->pusta())
        return;
    // Anything but an explicit yes leaves the identifier in place.
    if (ui::PytanieWlasne(tr("Хочешь ли удалить определение выбранного идентификатора?")) != ui::kOwnYes)
        return;
    GrupyIdent::usunIdentyfikator(dm_, biezacyKlucz(),
                                  siatkaSzczegolow()->wartosc(QStringLiteral("IDENTYFIKATOR")).toString(),
                                  siatkaSzczegolow()->wartosc(QStringLiteral("ID_NAGLOWEK")).toInt());
    odswiez();
}

int PokazGrupyIdent(Tdm1& dm, bool wybor, QWidget* parent)
{
    TFGrupyIdent okno(dm, parent);
    return okno.pokaz(wybor);
}

}  // namespace vyx
