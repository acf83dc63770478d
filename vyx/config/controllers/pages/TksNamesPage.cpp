/*
 * Lists a controller's program names in a grid and works on two stores: the database rows behind
 * the grid and the name slots of the TKS 2100 record. The buttons lead to methods that change the
 * rows and then call odswiez, which runs the query again for the current controller. Names from
 * the controller or the program editor go through nazwaZeSterownika, which stores them at once or
 * queues them until OK, depending on the connection the form names. nazwyDoRekordu copies names
 * out of the grid, so the grid has to be fresh before it runs.
 */
#include "vyx/config/controllers/pages/TksNamesPage.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "common/platform/WorkerThread.h"
#include "common/prompt/Prompt.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/UnbuiltControls.h"
#include "vyx/config/controllers/pages/ControllerDictionaryPages.h"
#include "vyx/config/controllers/pages/SettingsPageHost.h"
#include "vyx/config/controllers/programs/TFListaProgramow.h"
#include "vyx/config/dictionaries/DictionaryGrid.h"
#include "vyx/config/dictionaries/Tfeditprog.h"
#include "vyx/config/dictionaries/TFGrupyProgramow.h"
#include "vyx/config/technology/ControllerKnowledge.h"
#include "vyx/config/technology/TechnologyFiles.h"
#include "vyx/config/technology/TksProgramNames.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/Tdm1NazwyZapis.h"

namespace vyx {

namespace {
const QString kNumer = QStringLiteral("NR_PROGRAMU");
const QString kNazwa = QStringLiteral("NAZWA_PROG");
const QString kCzas = QStringLiteral("SZAC_CZAS");
const QString kOdchylka = QStringLiteral("ODCHYLKA");
}  // namespace

TksNamesPage::TksNamesPage(SettingsPageHost& okno, Tdm1& dm)
    : QObject(okno.widget())
    , okno_(okno)
    , dm_(dm)
    , programy_(dm.IBTransactionGet, QString::fromUtf8(NazwyProgramowTks::kZapytanie).split(QLatin1Char('\n')))
{
    QWidget* strona = okno.strona(Strona::P2);
    auto* l = qobject_cast<QVBoxLayout*>(strona->layout());
    // The page's skeleton holds a stretch above its bottom row: the grid takes its place.
    if (l->count() > 0 && l->itemAt(0)->spacerItem())
        delete l->takeAt(0);
    // nazwyDoRekordu reads the number from column 0 and the name from column 1, so these two
    // columns must stay first and in this order.
    siatka_ = new DictionaryGrid(programy_,
                                 {{kNumer, tr("№"), {}},
                                  {kNazwa, tr("Наименование"), {}},
                                  {kCzas, tr("Расчетное время "), NazwyProgramowTks::CzasSzacowany},
                                  {kOdchylka, tr("Отклонение "), {}}},
                                 strona);
    siatka_->setObjectName(QStringLiteral("DBGridProgramyTks"));
    auto* przyciski = new QHBoxLayout;
    dodaj_ = new QPushButton(tr("Добавить"), strona);
    edytuj_ = new QPushButton(tr("Изменить"), strona);
    usun_ = new QPushButton(tr("Снятие "), strona);
    grupa_ = new QPushButton(tr("Pobierz z grupy"), strona);
    for (QPushButton* b : {dodaj_, edytuj_, usun_, grupa_})
        przyciski->addWidget(b);
    przyciski->addStretch();
    l->insertWidget(0, siatka_, 1);
    l->insertLayout(1, przyciski);

    // The window's read and program-edit buttons and the gauge of this page.
    czytaj_ = qobject_cast<QPushButton*>(okno.kontrolka(Kontrolka::OdczytTks));
    program_ = qobject_cast<QPushButton*>(okno.kontrolka(Kontrolka::EdycjaP2));
    wskaznik_ = qobject_cast<QProgressBar*>(okno.kontrolka(Kontrolka::WskaznikTks));
    // These controls come from the window and are null when it has none or the cast fails, so each
    // use of them is guarded.
    if (czytaj_) {
        ui::markBuilt(czytaj_);
        czytaj_->setEnabled(okno.uslugi().kom != nullptr);
        connect(czytaj_, &QPushButton::clicked, this, [this] { czytaj(); });
    }
    if (program_) {
        ui::markBuilt(program_);
        program_->setEnabled(true);
        connect(program_, &QPushButton::clicked, this, [this] { edytujProgram(); });
    }
    if (wskaznik_) {
        wskaznik_->setRange(0, NazwyProgramowTks::kProgramyTks2100);
        wskaznik_->setValue(0);
    }
    connect(dodaj_, &QPushButton::clicked, this, [this] { dodaj(); });
    connect(edytuj_, &QPushButton::clicked, this, [this] { edytuj(); });
    connect(usun_, &QPushButton::clicked, this, [this] { usun(); });
    connect(grupa_, &QPushButton::clicked, this, [this] { zGrupy(); });
    connect(siatka_, &QAbstractItemView::doubleClicked, this, [this] { edytuj(); });
    edytor = [this](int& numer, QString& nazwa, int& minuty, int& odchylka, bool tylkoOdczyt) {
        return EdytujDaneProgramu(numer, nazwa, minuty, odchylka, tylkoOdczyt, okno_.widget());
    };
    wybierzGrupe = [this] { return PokazGrupyProgramow(dm_, true, okno_.widget()); };
}

TechnologyFiles& TksNamesPage::pliki() const
{
    return okno_.technologia();
}

Tks2100Record& TksNamesPage::rekord() const
{
    return pliki().tks2100();
}

void TksNamesPage::pokazBlad(const QString& tekst) const
{
    // An empty text means no error, so callers can pass a result on without checking it.
    if (!tekst.isEmpty())
        ui::PokazOstrzezenie(tr("Предупреждение"), tekst);
}

void TksNamesPage::odswiez()
{
    try {
        // The current number is taken from the grid before the query closes and is handed to
        // wypelnij with the new rows. A null QVariant stands for an empty grid.
        const QVariant biezacy = siatka_->pusta() ? QVariant() : siatka_->wartosc(kNumer);
        programy_.close();
        programy_.setParam(QStringLiteral("STER"), okno_.kopia().ID_LOGGER);
        programy_.open();
        siatka_->wypelnij(kNumer, biezacy);
    } catch (const std::exception& e) {
        pokazBlad(db::failureText(tr("Не удалось прочитать названия программ."), e));
    }
}

void TksNamesPage::nazwyDoRekordu()
{
    const QStandardItemModel* m = siatka_->tabela();
    for (int r = 0; r < m->rowCount(); ++r) {
        const int n = m->item(r, 0)->text().toInt();
        // Number 54 is the last with a slot in the record. Numbers from 55 up are skipped, and so
        // is 0, which toInt also gives for text that is no number.
        if (n >= 1 && n < NazwyProgramowTks::kGranicaSlotow)
            rekord().ustawNazweProgramu(n, m->item(r, 1)->text());
    }
}

bool TksNamesPage::nazwaZeSterownika(int n, const QString& nazwa, QString* blad)
{
    ControllerKnowledge& wiedza = okno_.wiedza();
    const qint32 id = okno_.kopia().ID_LOGGER;
    // True means the name went straight to the store, not that storing worked: a failure is
    // reported only through `blad`.
    if (wiedza.polaczenieWiersza()) {
        ZapiszNazweProgramuTks(dm_, id, n, nazwa, blad);
        return true;
    }
    // Two entries are queued, the name for its row and the program record. The callback takes `id`
    // by value because it runs later, when the entry is dropped.
    wiedza.zapisz(ZapisNazwyProgramuTks{id, n, nazwa});
    // Dropped by a change of the connection: the program record as the row's file holds it.
    wiedza.zapisz(ZapisProgramowTks2100{}, [this, id] { pokazBlad(pliki().CzytajPlik2100(id).blad); });
    return false;
}

void TksNamesPage::dodaj()
{
    const qint32 id = okno_.kopia().ID_LOGGER;
    try {
        // The dialog may change the suggested number, because its last argument is false, so the
        // number is checked below before anything is stored.
        int numer = NazwyProgramowTks::nastepnyNumer(dm_, id);
        QString nazwa;
        int minuty = 0;
        int odchylka = 0;
        if (!edytor(numer, nazwa, minuty, odchylka, false))
            return;
        if (NazwyProgramowTks::jestProgram(dm_, id, numer)) {
            ui::PokazKomunikat(tr("Программа с указанным номером уже записанная"));
            return;
        }
        QString blad;
        if (!Tdm1NazwyZapis(dm_).ZapiszNazweProgramu(id, numer, 0, nazwa, minuty, odchylka, false, &blad))
            pokazBlad(blad);
    } catch (const std::exception& e) {
        pokazBlad(db::failureText(tr("Не удалось прочитать названия программ."), e));
    }
    // Reached after a failed store too; a cancelled dialog or a number already taken returns
    // earlier with nothing changed.
    odswiez();
}

void TksNamesPage::usun()
{
    if (siatka_->pusta())
        return;
    if (ui::PytanieWlasne(tr("Хочешь ли удалить определение выбранной программы?")) != ui::kOwnYes)
        return;
    QString blad;
    if (!NazwyProgramowTks::usun(dm_, okno_.kopia().ID_LOGGER, siatka_->wartosc(kNumer).toInt(), &blad))
        pokazBlad(blad);
    odswiez();
}

void TksNamesPage::edytuj()
{
    if (siatka_->pusta())
        return;
    int numer = siatka_->wartosc(kNumer).toInt();
    QString nazwa = siatka_->wartosc(kNazwa).toString();
    int minuty = siatka_->wartosc(kCzas).toInt();
    int odchylka = siatka_->wartosc(kOdchylka).toInt();
    // The number is read-only here because it identifies the row to be stored.
    if (!edytor(numer, nazwa, minuty, odchylka, true))
        return;
    if (numer >= 1 && numer < NazwyProgramowTks::kGranicaSlotow)
        rekord().ustawNazweProgramu(numer, nazwa);
    QString blad;
    if (!Tdm1NazwyZapis(dm_).ZapiszNazweProgramu(okno_.kopia().ID_LOGGER, numer, 0, nazwa, minuty, odchylka, true,
                                                 &blad))
        pokazBlad(blad);
    odswiez();
}

void TksNamesPage::zGrupy()
{
    const int grupa = wybierzGrupe();
    if (grupa > 0) {
        QString blad;
        if (!Tdm1NazwyZapis(dm_).WyslijGrupeProgramow(okno_.kopia().ID_LOGGER, grupa, &blad))
            pokazBlad(blad);
        // Must come before nazwyDoRekordu, which reads the grid: without the refresh the record
        // would get the names from before the copy.
        odswiez();
    }
    nazwyDoRekordu();
}

void TksNamesPage::czytaj()
{
    TFkomunikacja* kom = okno_.uslugi().kom;
    // A read needs the link to itself, so a second one is refused while the link is marked busy.
    if (!kom || okno_.laczeZajete())
        return;
    if (czytaj_)
        czytaj_->setEnabled(false);
    if (wskaznik_) {
        wskaznik_->setRange(0, NazwyProgramowTks::kProgramyTks2100);
        wskaznik_->setValue(0);
        wskaznik_->setVisible(true);
    }
    // Set before the read because processEvents below lets the user go on clicking while it runs.
    // It must be cleared again once the read returns.
    okno_.ustawLaczeZajete(true);
    OdczytProgramowTks2100 o;
    o.kom = kom;
    o.dm = &dm_;
    o.rekord = &rekord();
    o.idLogger = okno_.kopia().ID_LOGGER;
    o.adres = AdresOkna(okno_);
    o.param = ParametryPortuOkna(okno_);
    o.zdarzenia = [] { QApplication::processEvents(); };
    o.postep = [this] {
        if (wskaznik_)
            wskaznik_->setValue(wskaznik_->value() + 1);
    };
    o.naLaczu = [](const std::function<void()>& praca) { platform::runOnWorker(praca); };
    bool zapisane = true;
    // A name that came after the form's connection changed belongs to no controller it names.
    const int pokolenie = okno_.wiedza().pokolenie();
    bool porzucone = false;
    o.zapiszNazwe = [this, &zapisane, pokolenie, &porzucone](int n, const QString& nazwa, QString* b) {
        // Returning true reports no error, so a dropped name is not taken for a failed store;
        // porzucone tells the code after the read.
        if (okno_.wiedza().pokolenie() != pokolenie) {
            porzucone = true;
            return true;
        }
        // Holds the answer for the latest name; false selects the closing message that says the
        // names wait for OK.
        zapisane = nazwaZeSterownika(n, nazwa, b);
        return b->isEmpty();
    };
    QString blad;
    // The callbacks hold references to zapisane and porzucone, so they are valid only while this
    // method runs.
    const int wynik = o.czytaj(&blad);
    okno_.ustawLaczeZajete(false);
    // The record may already hold data read after the change, so it is read back from the row's
    // file.
    if (porzucone)
        pokazBlad(pliki().CzytajPlik2100(okno_.kopia().ID_LOGGER).blad);
    // The grid shows what was stored before the box tells of it.
    odswiez();
    if (wskaznik_)
        wskaznik_->setVisible(false);
    if (czytaj_)
        czytaj_->setEnabled(true);
    // The order sets the priority: a changed connection hides a failed read, and a failed read
    // hides a storing error.
    if (porzucone)
        ui::PokazInformacje(tr("Сообщение"),
                            tr("Подключение изменилось во время чтения названий: прочитанное после изменения "
                               "не сохранено."));
    else if (wynik != 0)
        ui::PokazKomunikat(tr("Нет связи"));
    else if (!blad.isEmpty())
        pokazBlad(blad);
    else if (zapisane)
        ui::PokazInformacje(
            tr("Сообщение"),
            tr("Названия отсчитаны и сохранены: программ — %1.").arg(NazwyProgramowTks::kProgramyTks2100));
    else
        ui::PokazInformacje(
            tr("Сообщение"),
            tr("Названия отсчитаны: программ — %1.").arg(NazwyProgramowTks::kProgramyTks2100) + QLatin1Char('\n')
                + tr("Окно указывает другое подключение, чем записанное для контроллера: названия будут "
                     "сохранены по OK вместе с этим подключением."));
}

void TksNamesPage::edytujProgram()
{
    if (siatka_->pusta())
        return;
    const int numer = siatka_->wartosc(kNumer).toInt();
    // Narrower than the range of name slots: program 54 can carry a name in the record but cannot
    // be opened here.
    if (numer < 1 || numer > NazwyProgramowTks::kProgramyTks2100)
        return;
    QStringList kroki;
    try {
        kroki = NazwyProgramowTks::NazwyKrokow(dm_, okno_.kopia().ID_LOGGER, QString(kTypeTks2100));
    } catch (const std::exception& e) {
        pokazBlad(db::failureText(tr("Не удалось прочитать названия шагов."), e));
        return;
    }
    // The record must hold the listed names before the editor works on it.
    nazwyDoRekordu();
    // The editor shows the name as the list keeps it: letters its page lacks are asked about
    // when it leaves the editor.
    if (!EdytujProgramTKS2100(rekord(), kroki, numer, okno_.polaRs485().adres, ParametryPortuOkna(okno_),
                              okno_.uslugi().kom, okno_.widget(), siatka_->wartosc(kNazwa).toString()))
        return;
    QString blad;
    // The editor has worked on the record, so the accepted name is taken from its slot and not
    // from the grid.
    nazwaZeSterownika(numer, rekord().nazwaProgramu(numer), &blad);
    pokazBlad(blad);
    odswiez();
}

}  // namespace vyx
