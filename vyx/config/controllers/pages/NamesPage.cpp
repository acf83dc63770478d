/*
 * Fills three grids with program, step and washing-step names and moves them between the database,
 * the technology record, a program group and the controller. The grids are the working copy:
 * dane() gathers them into one structure and pokazDane() spreads such a structure over them. Names
 * go to storage either through zapiszPrzyOk(), which stores them at once or leaves them waiting,
 * or through krokiPoOk() as part of OK. The flag zaladowana_ guards these paths, so that grids
 * which were never filled do not replace stored names with blanks.
 */
#include "vyx/config/controllers/pages/NamesPage.h"

#include <set>

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

#include "common/platform/WorkerThread.h"
#include "common/prompt/Prompt.h"
#include "common/ui/ContentColumns.h"
#include "common/ui/MessageBoxes.h"
#include "vyx/comm/link/ResultTexts.h"
#include "vyx/config/controllers/pages/ControllerDictionaryPages.h"
#include "vyx/config/controllers/pages/SettingsPageHost.h"
#include "vyx/config/controllers/pages/Qvex700NamesPageRead.h"
#include "vyx/config/controllers/pages/Qvex700ProgramOpening.h"
#include "vyx/config/controllers/pages/WashingProgramOpening.h"
#include "vyx/config/dictionaries/Tfeditprog.h"
#include "vyx/config/dictionaries/TFGrupyProgramow.h"
#include "vyx/config/technology/ControllerKnowledge.h"
#include "vyx/config/technology/OdczytNazw.h"
#include "vyx/config/technology/TechnologyFiles.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/DeviceProfile.h"
#include "vyx/core/catalog/TextRoutines.h"
#include "vyx/core/db/Error.h"

namespace vyx {

namespace {

// The names waiting for OK (ControllerKnowledge).
const MiejsceZapisu kZapisNazw{MiejsceZapisu::Rodzaj::NazwyStrony};

// Columns of the program grid. The step grids have just the first two and address them as 0 and 1,
// so these two values must stay as they are.
enum KolumnaProgramu { kNumer, kNazwa, kCzas, kOdchylka };

QTableWidget* siatkaNazw(QWidget* rodzic, int wiersze, const QStringList& naglowki)
{
    auto* s = new QTableWidget(wiersze, int(naglowki.size()), rodzic);
    s->verticalHeader()->setVisible(false);
    s->setHorizontalHeaderLabels(naglowki);
    // The names take what the grid has over its numbers and times.
    ui::ContentColumns::install(s)->markTextColumn(1);
    s->verticalHeader()->setDefaultSectionSize(20);
    return s;
}

// A cell that was never filled has no item at all, and it reads as empty text.
QString tekst(const QTableWidget* s, int wiersz, int kolumna)
{
    const QTableWidgetItem* i = s->item(wiersz, kolumna);
    return i ? i->text() : QString();
}

// The table owns the item and deletes the one it replaces, so a pointer to a cell's item must not
// be kept across this call. The flags start afresh too: a read-only cell has to be written with
// edytowalny false each time.
void ustawTekst(QTableWidget* s, int wiersz, int kolumna, const QString& t, bool edytowalny = true)
{
    auto* i = new QTableWidgetItem(t);
    if (!edytowalny)
        i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    s->setItem(wiersz, kolumna, i);
}

// Blank rows are kept as empty strings, so that entry r stays the name of step r + 1.
QStringList nazwy(const QTableWidget* s)
{
    QStringList wynik;
    for (int r = 0; r < s->rowCount(); ++r)
        wynik << tekst(s, r, 1);
    return wynik;
}

// Rows past the end of the list get an empty name: three names in a grid of 16 rows leave rows 4
// to 16 blank. An empty list therefore clears the names and leaves just the numbers.
void pokazNazwy(QTableWidget* s, const QStringList& n)
{
    for (int r = 0; r < s->rowCount(); ++r) {
        ustawTekst(s, r, 0, QString::number(r + 1), false);
        ustawTekst(s, r, 1, n.value(r));
    }
}

}  // namespace

NamesPage::NamesPage(SettingsPageHost& okno)
    : okno_(okno)
{
    auto* l = new QGridLayout(this);
    programy_ = siatkaNazw(this, kProgramyStronyNazw, {tr("№"), tr("Наименование"), tr("Время"), tr("Отклонение ")});
    // Only the number cells are created here; the other cells have no item until data arrives or
    // the user types.
    for (int r = 0; r < kProgramyStronyNazw; ++r)
        ustawTekst(programy_, r, kNumer, QString::number(r + 1), false);
    kroki_ = siatkaNazw(this, 16, {tr("№"), tr("Наименование")});
    mycie_ = siatkaNazw(this, kKrokiMyciaStronyNazw, {tr("№"), tr("Наименование")});
    for (QTableWidget* s : {kroki_, mycie_})
        pokazNazwy(s, {});
    tytulProgramow_ = new QLabel(tr("Programy"), this);
    tytulKrokow_ = new QLabel(tr("Kroki"), this);
    tytulMycia_ = new QLabel(tr("Kroki mycie"), this);
    czytaj_ = new QPushButton(tr("Czytaj z urządzenia"), this);
    czytaj_->setObjectName(QStringLiteral("czytajNazwy"));
    wskaznik_ = new QProgressBar(this);
    stop_ = new QPushButton(tr("Stop"), this);
    edycja_ = new QPushButton(tr("Edycja"), this);
    edycjaProgramu_ = new QPushButton(tr("Edycja"), this);
    grupa_ = new QPushButton(tr("Pobierz z grupy"), this);
    const bool zBaza = okno_.uslugi().dm != nullptr;
    // Reading from the controller needs the database as well as the communication object; the
    // other actions need only the database.
    czytaj_->setEnabled(zBaza && okno_.uslugi().kom != nullptr);
    edycja_->setEnabled(zBaza);
    edycjaProgramu_->setEnabled(zBaza);
    // A double click opens the program; the cells are edited by typing.
    programy_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                               | QAbstractItemView::SelectedClicked);
    grupa_->setEnabled(zBaza);

    auto* przyciskiProgramow = new QHBoxLayout;
    przyciskiProgramow->addWidget(edycja_);
    przyciskiProgramow->addWidget(grupa_);
    przyciskiProgramow->addStretch();
    l->addWidget(tytulProgramow_, 0, 0);
    l->addWidget(tytulKrokow_, 0, 1);
    l->addWidget(tytulMycia_, 0, 2);
    l->addWidget(programy_, 1, 0);
    l->addWidget(kroki_, 1, 1);
    l->addWidget(mycie_, 1, 2);
    l->addLayout(przyciskiProgramow, 2, 0);
    auto* dol = new QHBoxLayout;
    dol->addWidget(czytaj_);
    dol->addWidget(wskaznik_, 1);
    dol->addWidget(stop_);
    dol->addWidget(edycjaProgramu_);
    l->addLayout(dol, 3, 0, 1, 3);
    l->setColumnStretch(0, 3);
    l->setColumnStretch(1, 2);
    l->setColumnStretch(2, 2);

    connect(edycja_, &QPushButton::clicked, this, [this] { edytujProgram(); });
    connect(edycjaProgramu_, &QPushButton::clicked, this, [this] { otworzProgram(); });
    connect(programy_, &QTableWidget::cellDoubleClicked, this, [this] { otworzProgram(); });
    connect(grupa_, &QPushButton::clicked, this, [this] { zGrupy(); });
    connect(czytaj_, &QPushButton::clicked, this, [this] { czytajZUrzadzenia(); });
    connect(stop_, &QPushButton::clicked, this, [this] { zatrzymaj(); });
}

TechnologyFiles& NamesPage::pliki() const
{
    return okno_.technologia();
}

// Looked up by the type the window names at the moment of the call, so the result follows a change
// of type.
TechnologyRecord& NamesPage::rekord() const
{
    return pliki().rekordTypu(okno_.typ());
}

// An empty text means that there was no error, which lets callers pass on a result's blad without
// testing it first.
void NamesPage::pokazBlad(const QString& tekst) const
{
    if (!tekst.isEmpty())
        ui::PokazOstrzezenie(tr("Предупреждение"), tekst);
}

// Program n sits in row n - 1 and at index n - 1. Time and deviation are taken as the text in the
// cell, with no parsing or range check here.
DaneStronyNazw NamesPage::dane() const
{
    DaneStronyNazw d;
    for (int n = 1; n <= kProgramyStronyNazw; ++n) {
        WierszProgramuPN& w = d.programy[size_t(n - 1)];
        w.nazwa = tekst(programy_, n - 1, kNazwa);
        w.czas = tekst(programy_, n - 1, kCzas);
        w.odchylka = tekst(programy_, n - 1, kOdchylka);
    }
    d.kroki = nazwy(kroki_);
    d.krokiMycia = nazwy(mycie_);
    return d;
}

// Takes the program number counted from 1, not the row, and leaves the read-only number cell
// alone.
void NamesPage::ustawWiersz(int n, const WierszProgramuPN& w)
{
    ustawTekst(programy_, n - 1, kNazwa, w.nazwa);
    ustawTekst(programy_, n - 1, kCzas, w.czas);
    ustawTekst(programy_, n - 1, kOdchylka, w.odchylka);
}

void NamesPage::pokazDane(const DaneStronyNazw& d)
{
    for (int n = 1; n <= kProgramyStronyNazw; ++n)
        ustawWiersz(n, d.programy[size_t(n - 1)]);
    pokazNazwy(kroki_, d.kroki);
    pokazNazwy(mycie_, d.krokiMycia);
}

void NamesPage::zaladuj()
{
    Tdm1* dm = okno_.uslugi().dm;
    if (!dm)
        return;
    // Names kept for OK are the grid's: the database's would replace them unseen.
    if (zaladowana_ && okno_.wiedza().czeka(kZapisNazw))
        return;
    try {
        pokazDane(CzytajNazwyStrony(*dm, okno_.kopia().ID_LOGGER, kroki_->rowCount(), mycie_->rowCount()));
        // Set only after both the read and the filling of the grids went through; from here on
        // zapisz() may store them.
        zaladowana_ = true;
    } catch (const std::exception& e) {
        // Nothing is stored from grids that were not loaded.
        zaladowana_ = false;
        pokazBlad(db::failureText(tr("Не удалось прочитать названия программ."), e));
    }
}

void NamesPage::zapisz()
{
    // Leaving the page before a successful load must store nothing, because the blank grids would
    // replace the names in the database.
    if (!okno_.uslugi().dm || !zaladowana_)
        return;
    const DaneStronyNazw d = dane();
    // Stored with the row at once only while the form names the row's connection; names of
    // another connection (read, or typed while it is named) wait for OK.
    zapiszPrzyOk(d);
    // The record takes the step names whether they were stored just now or still wait for OK.
    NazwyKrokowDoTechnologii(rekord(), d.kroki);
}

// Both the immediate store and the OK steps build their data here, so the row key and the
// kTypeQvex700 flag are set alike in the two paths.
ZapisNazwStrony NamesPage::zapisNazw(const DaneStronyNazw& d) const
{
    return {okno_.kopia().ID_LOGGER, okno_.typ() == kTypeQvex700, d};
}

bool NamesPage::zapiszPrzyOk(const DaneStronyNazw& d)
{
    // Dropped by a change of the connection: the page shows again what the row holds.
    QString blad;
    // The callback captures only this, since it can run long after the call has returned. It
    // reloads the technology file besides the grids, because the step names were put into the
    // record as well.
    const bool odrazu = okno_.wiedza().zapisz(
        zapisNazw(d),
        [this] {
            zaladuj();
            zaladujTechnologie();
        },
        &blad);
    // An error is shown here, so callers use the returned value only to tell stored names from
    // waiting ones.
    pokazBlad(blad);
    return odrazu;
}

// The two parts are independent. The names and the technology file are added only if the names
// changed and the type is in the HLS group; the 2100 file depends on the program editor family
// alone.
void NamesPage::krokiPoOk(ZapisPrzyOk& z)
{
    const QString typ = okno_.typ();
    const qint32 id = okno_.kopia().ID_LOGGER;
    if (okno_.nazwyZmienione() && isSettingsHlsGroup(typ)) {
        if (okno_.uslugi().dm && zaladowana_) {
            const DaneStronyNazw d = dane();
            // The step names must enter the record before PlikTechnologiczny() is called below, or
            // the file would carry the old ones. If the page was never loaded, the file is still
            // added, but from the record without the grid's names.
            NazwyKrokowDoTechnologii(rekord(), d.kroki);
            z.dodaj(zapisNazw(d));
        }
        // The record as it is now, with the step names of the grid.
        z.plik(pliki().PlikTechnologiczny(typ, id));
    }
    if (deviceProfile(typ).programEditor == ProgramEditorFamily::Tks2100)
        z.plik(pliki().Plik2100(id));
}

void NamesPage::zaladujTechnologie()
{
    pokazBlad(pliki().CzytajPlikTechnologiczny(okno_.typ(), okno_.kopia().ID_LOGGER).blad);
}

void NamesPage::zaladujPlik2100()
{
    pokazBlad(pliki().CzytajPlik2100(okno_.kopia().ID_LOGGER).blad);
}

void NamesPage::edytujProgram()
{
    // With no current row currentRow() is -1, and the first program is edited.
    const int wiersz = qMax(0, programy_->currentRow());
    int numer = wiersz + 1;
    QString nazwa = tekst(programy_, wiersz, kNazwa);
    int minuty = CzasZTekstu(tekst(programy_, wiersz, kCzas));
    int odchylka = OdchylkaZTekstu(tekst(programy_, wiersz, kOdchylka));
    // The number is passed as read-only, and the result goes back to the row picked above, not to
    // whatever numer holds afterwards.
    const bool ok = edytorProgramu ? edytorProgramu(numer, nazwa, minuty, odchylka, true)
                                   : EdytujDaneProgramu(numer, nazwa, minuty, odchylka, true, this);
    if (!ok)
        return;
    ustawWiersz(wiersz + 1, {nazwa, CzasJakoTekst(minuty), QString::number(odchylka)});
    // Only the name goes into the record; time and deviation stay in the grid until the page is
    // stored.
    rekord().ustawNazweProgramu(wiersz + 1, nazwa);
}

void NamesPage::otworzProgram()
{
    // Unlike edytujProgram(), this does nothing without a current row: -1 gives y = 0, which the
    // check below turns away.
    const int y = programy_->currentRow() + 1;
    if (y < 1 || y > kProgramyStronyNazw)
        return;
    // The editor receives this page and can change the name cell, so the old name is kept for the
    // comparison after it closes.
    const QString przed = tekst(programy_, y - 1, kNazwa);
    if (deviceProfile(okno_.typ()).programEditor == ProgramEditorFamily::Qvex700)
        OtworzProgramQvex700(okno_, *this, y);
    else
        OtworzProgramMycia(okno_, *this, rekord(), y);
    // A name the editor brought back from a controller on another connection than the row's
    // waits for OK with the rest of the grids, as the names read does.
    if (zaladowana_ && !okno_.wiedza().polaczenieWiersza() && tekst(programy_, y - 1, kNazwa) != przed)
        zapiszPrzyOk(dane());
}

void NamesPage::zGrupy()
{
    Tdm1* dm = okno_.uslugi().dm;
    if (!dm)
        return;
    const int grupa = wyborGrupy ? wyborGrupy() : PokazGrupyProgramow(*dm, true, this);
    if (grupa <= 0)
        return;
    // The group is merged into a copy of the grids. If the read throws, the copy is dropped and
    // the page still shows what it did before.
    DaneStronyNazw d = dane();
    try {
        ProgramyZGrupy(*dm, grupa, d);
    } catch (const std::exception& e) {
        pokazBlad(db::failureText(tr("Не удалось прочитать группу программ."), e));
        return;
    }
    pokazDane(d);
    // Nothing is written to the database here; the new names get there when the page is left or on
    // OK.
    NazwyProgramowDoTechnologii(rekord(), d);
}

// Reads in stages while the window stays responsive, then decides by three things: whether the
// connection changed meanwhile, the result code (0 is success) and whether Stop was pressed. The
// callbacks write each name into the grids as it arrives, so a broken read leaves part of the new
// names on the page.
void NamesPage::czytajZUrzadzenia()
{
    TFkomunikacja* kom = okno_.uslugi().kom;
    // Events are processed during the read, so this method could be entered again; the busy flag
    // set below turns the second call away.
    if (!kom || okno_.laczeZajete())
        return;
    const bool qvex700 = okno_.typ() == kTypeQvex700;
    // Cleared before the start, or a Stop pressed during an earlier read would end this one at
    // once.
    przerwij_ = false;
    wskaznik_->setValue(0);
    wskaznik_->setVisible(true);
    stop_->setVisible(true);
    czytaj_->setEnabled(false);
    okno_.ustawLaczeZajete(true);
    // Stays -1 when the link settings are refused, so that case ends among the failures.
    int wynik = -1;
    // What arrived, for the closing message (a program's name comes with each of its parts).
    struct {
        // Sets count distinct numbers: if the name of program 5 arrives three times, it adds one
        // to the total.
        std::set<int> programy, kroki, krokiMycia;
    } odczytane;
    // Remembered before the settings are taken; a different value after the read means that the
    // names belong to another connection.
    const int pokolenie = okno_.wiedza().pokolenie();
    TSterownikUstawienia u;
    const bool ustawieniaPrzyjete = okno_.UstawieniaDoTransmisji(u, qvex700 && okno_.stronaLanAktywna());
    if (ustawieniaPrzyjete) {
        TParamTrans param;
        const PolaRs485 pola = okno_.polaRs485();
        // The port list counts from 0 and param.port from 1, so index 2 becomes port 3.
        param.port = pola.indeksPortu + 1;
        param.predkosc = WezIndeksBaudRate(pola.predkosc, 6);
        ZdarzeniaOdczytuNazw z;
        z.wskaznik = [this](int maksimum) {
            // Each call starts the bar again from zero with a new maximum.
            wskaznik_->setRange(0, maksimum);
            wskaznik_->setValue(0);
        };
        z.postep = [this] {
            wskaznik_->setValue(wskaznik_->value() + 1);
            // Lets a click on Stop through while the read is running; the handler only sets
            // przerwij_, and the read ends when that flag is next looked at.
            QApplication::processEvents();
        };
        z.program = [this, &odczytane](int n, const QString& nazwa) {
            odczytane.programy.insert(n);
            ustawTekst(programy_, n - 1, kNazwa, nazwa);
        };
        z.krok = [this, &odczytane](int n, const QString& nazwa) {
            odczytane.kroki.insert(n);
            // A number past the last row has no cell to go to; it is counted but not shown.
            if (n <= kroki_->rowCount())
                ustawTekst(kroki_, n - 1, 1, nazwa);
        };
        z.krokMycia = [this, &odczytane](int n, const QString& nazwa) {
            odczytane.krokiMycia.insert(n);
            if (n <= mycie_->rowCount())
                ustawTekst(mycie_, n - 1, 1, nazwa);
        };
        // The link work is run on a worker thread. The atomic przerwij_ can be set by the window's
        // thread while another thread reads it.
        z.naLaczu = [](const std::function<void()>& praca) { platform::runOnWorker(praca); };
        if (qvex700) {
            wynik = CzytajNazwyQvex700(okno_, u, rekord(), przerwij_, std::move(z));
        } else {
            ControllerCodePage strona = StronaKodowaOkna(okno_);
            OdczytNazw odczyt(*kom, ui::prompt(), rekord(), strona, okno_.typ(), std::uint8_t(u.ADDRESS485), param,
                              przerwij_, std::move(z));
            // Each stage starts only if the one before it returned 0 and Stop was not pressed.
            // Types with a direct link skip the washing steps and go straight from programs to
            // steps.
            wynik = odczyt.czytajProgramy();
            if (wynik == 0 && !przerwij_ && !OdczytNazw::laczeBezposrednie(okno_.typ()))
                wynik = odczyt.czytajKroki(true);
            if (wynik == 0 && !przerwij_)
                wynik = odczyt.czytajKroki(false);
            // The code page is confirmed only after a complete read, not after one that failed or
            // was stopped.
            if (wynik == 0 && !przerwij_)
                strona.udany();
        }
    }
    // The controls and the busy flag are restored before the outcome is looked at, so the early
    // return below needs no cleanup of its own.
    wskaznik_->setVisible(false);
    stop_->setVisible(false);
    czytaj_->setEnabled(true);
    okno_.ustawLaczeZajete(false);
    // Events still in the queue are handled before the comparison below, so a change of connection
    // among them is noticed.
    QApplication::processEvents();
    if (okno_.wiedza().pokolenie() != pokolenie) {
        // The connection was changed while the read ran: what came belongs to none the form
        // names; the page shows what the row holds.
        zaladuj();
        // The read was also given the technology record, so the record is loaded again from its
        // file along with the grids.
        zaladujTechnologie();
        ui::PokazInformacje(tr("Сообщение"),
                            tr("Подключение изменилось во время чтения названий: ничего не сохранено."));
        return;
    }
    // What a stopped or failed read brought on a connection the row does not name is never
    // stored with the row on leaving the page: it waits for OK with the rest.
    const bool przyszlo = !odczytane.programy.empty() || !odczytane.kroki.empty() || !odczytane.krokiMycia.empty();
    // Needs a loaded page: otherwise the grids would hold only the fragment that arrived, and
    // storing them would blank the remaining names.
    if ((wynik != 0 || przerwij_) && przyszlo && zaladowana_ && !okno_.wiedza().polaczenieWiersza())
        zapiszPrzyOk(dane());
    if (wynik == 0 && !przerwij_) {
        // A complete read counts as a load, even if the names could not be read from the database
        // earlier, so later stores are allowed.
        zaladowana_ = true;
        // Stored with the row at once while the form names its connection, else on OK.
        const DaneStronyNazw d = dane();
        const bool zapisane = zapiszPrzyOk(d);
        NazwyKrokowDoTechnologii(rekord(), d.kroki);
        const bool zMyciem = !odczytane.krokiMycia.empty();
        const QString wzor = zMyciem
            ? (zapisane ? tr("Названия отсчитаны и сохранены: программ — %1, названий шагов — %2, названий шагов мойки "
                             "— %3.")
                        : tr("Названия отсчитаны: программ — %1, названий шагов — %2, названий шагов мойки — %3."))
            : (zapisane ? tr("Названия отсчитаны и сохранены: программ — %1, названий шагов — %2.")
                        : tr("Названия отсчитаны: программ — %1, названий шагов — %2."));
        QString tekst = wzor.arg(odczytane.programy.size()).arg(odczytane.kroki.size());
        // Only the two patterns with washing steps contain %3, so the third number is filled in
        // under the same condition that chose the pattern.
        if (zMyciem)
            tekst = tekst.arg(odczytane.krokiMycia.size());
        if (!zapisane)
            tekst += QLatin1Char('\n')
                + tr("Окно указывает другое подключение, чем записанное для контроллера: названия будут "
                     "сохранены по OK вместе с этим подключением.");
        ui::PokazInformacje(tr("Сообщение"), tekst);
    } else if (wynik == 0 && przerwij_) {
        // Covers a Stop that ended the read with code 0; if the read also returned an error, the
        // branch below reports that error instead.
        ui::PokazInformacje(tr("Сообщение"), tr("Чтение названий остановлено: ничего не сохранено."));
    } else if (wynik != 0 && wynik != OdczytNazw::kOdmowa && !qvex700) {
        // Nothing went out when the window's link settings were refused: the box says so.
        const QString krok = ustawieniaPrzyjete
            ? tr("чтение названий")
            : tr("чтение названий") + QStringLiteral(", ") + tr("настройки связи не приняты");
        // Not reached for kTypeQvex700 or for the code kOdmowa, which get no message from this
        // method. When the settings were refused, the code passed on is the initial -1.
        ui::PokazInformacje(tr("Сообщение"), OpisNieudanegoKroku(wynik, okno_.typ(), krok));
    }
}

}  // namespace vyx
