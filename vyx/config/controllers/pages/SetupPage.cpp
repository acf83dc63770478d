/*
 * Shows the SETUP values of a controller in a grid and moves them between the grid, the window's
 * SetupKnowledge, the controller and a file. That store is the shared state: typed, read, sent and
 * loaded values are recorded there, and pokazWartosci copies them back to the grid. Transmissions
 * run through a worker while the link is marked busy and the buttons are locked. Each command
 * notes the connection generation first and records its result only if the generation is unchanged
 * afterwards. typSiatki_ holds the type the rows were built for, which can differ from the
 * window's current type.
 */
#include "vyx/config/controllers/pages/SetupPage.h"

#include <exception>
#include <vector>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "common/platform/WorkerThread.h"
#include "common/prompt/Prompt.h"
#include "common/ui/MessageBoxes.h"
#include "vyx/comm/link/ResultTexts.h"
#include "vyx/comm/commands/SetupSterownika.h"
#include "vyx/comm/link/TransmitState.h"
#include "vyx/config/controllers/pages/SettingsPageHost.h"
#include "vyx/config/controllers/pages/TForm_Setup_Porownanie.h"
#include "vyx/config/controllers/settings/SetupFile.h"
#include "vyx/config/technology/ControllerKnowledge.h"
#include "vyx/config/technology/OutOfLimitsMessage.h"
#include "vyx/config/controllers/pages/TFormSetupEdit.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/SetupParameterTable.h"

namespace vyx {

namespace {
constexpr int kKolumnaNumeru = 0;
constexpr int kKolumnaNazwy = 1;
constexpr int kKolumnaWartosci = 2;
// Passed to the read and the send as the last index, and shown as the upper end of the F range in
// the failed read-back message.
constexpr int kOstatniIndeks = 99;
constexpr int kCzasOdczytuMs = 400;
constexpr int kCzasWysylkiMs = 1000;
constexpr int kProtokol = 1;
constexpr int kMiejscaDziesietne = 1;
constexpr int kZdarzenieSetup = 53;
// Stands for a failure before any result is known: without a link object, at the start of a
// transmission and after an exception. It must stay different from 0, which means success.
constexpr int kBrakOdpowiedzi = 200;
// Delay before a command tries again while the link is busy.
constexpr int kPonownieMs = 50;
}  // namespace

SetupPage::SetupPage(SettingsPageHost& okno)
    : okno_(okno)
{
    auto* l = new QVBoxLayout(this);
    informacja_ = new QLabel(this);
    l->addWidget(informacja_);
    auto* srodek = new QHBoxLayout;
    siatka_ = new QTableWidget(0, 3, this);
    siatka_->verticalHeader()->setVisible(false);
    siatka_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    siatka_->setSelectionMode(QAbstractItemView::SingleSelection);
    // A value is typed in place or edited in the value editor (double click, "Edycja").
    siatka_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    srodek->addWidget(siatka_, 1);
    auto* przyciski = new QVBoxLayout;
    edycja_ = new QPushButton(tr("Edycja"), this);
    czytaj_ = new QPushButton(tr("Czytaj"), this);
    wyslij_ = new QPushButton(tr("Wyslij"), this);
    porownaj_ = new QPushButton(tr("Porównaj"), this);
    otworz_ = new QPushButton(tr("Otwórz"), this);
    zapisz_ = new QPushButton(tr("Zapisz"), this);
    for (QPushButton* b : {edycja_, czytaj_, wyslij_, porownaj_})
        przyciski->addWidget(b);
    przyciski->addSpacing(16);
    przyciski->addWidget(otworz_);
    przyciski->addWidget(zapisz_);
    przyciski->addStretch();
    srodek->addLayout(przyciski);
    l->addLayout(srodek, 1);
    // Needs the buttons created above. Without a link object the three commands that talk to the
    // controller stay disabled, while editing and the file buttons still work.
    for (QPushButton* b : przyciskiUrzadzenia())
        b->setEnabled(okno_.uslugi().kom != nullptr);

    connect(siatka_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) { komorkaZmieniona(i); });
    connect(edycja_, &QPushButton::clicked, this, [this] { edytuj(); });
    // Double click is not among the edit triggers set above, so it opens the value editor without
    // also starting an edit in the cell.
    connect(siatka_, &QTableWidget::cellDoubleClicked, this, [this] { edytuj(); });
    connect(czytaj_, &QPushButton::clicked, this, [this] { czytaj(); });
    connect(wyslij_, &QPushButton::clicked, this, [this] { wyslij(); });
    connect(porownaj_, &QPushButton::clicked, this, [this] { porownaj(); });
    connect(otworz_, &QPushButton::clicked, this, [this] { otworz(); });
    connect(zapisz_, &QPushButton::clicked, this, [this] { zapisz(); });
}

QList<QPushButton*> SetupPage::przyciski() const
{
    return {edycja_, czytaj_, porownaj_, wyslij_, otworz_, zapisz_};
}

QList<QPushButton*> SetupPage::przyciskiUrzadzenia() const
{
    return {czytaj_, porownaj_, wyslij_};
}

// Rebuilds the grid for the window's current type each time the page is entered. The old contents
// are taken first, while typSiatki_ still names the type they belong to; after that the type, the
// headers and the rows are replaced.
void SetupPage::przyWejsciu()
{
    // Values typed into the grid before the page was left are kept, each at the position its
    // row showed (a device test may have changed the type since).
    if (siatka_->rowCount() > 0)
        wezSiatke();
    const QString typ = okno_.typ();
    typSiatki_ = typ;
    siatka_->setColumnCount(3);
    siatka_->setHorizontalHeaderLabels({QString(), tr(" Наименование"), tr(" Значение")});
    siatka_->setColumnWidth(kKolumnaNumeru, 34);
    siatka_->setColumnWidth(kKolumnaNazwy, 262);
    siatka_->setColumnWidth(kKolumnaWartosci, 76);
    const SetupKnowledge& setup = okno_.wiedza().setup();
    const QList<WierszSiatkiSetup> wiersze = WierszeSiatkiSetup(typ, setup.wartosci());
    {
        // Setting items emits itemChanged; without this guard komorkaZmieniona would record every
        // filled cell as typed by the user. The inner block ends the guard before the question and
        // the read below.
        const QScopedValueRollback<bool> wypelnianie(wypelnianie_, true);
        siatka_->clearContents();
        siatka_->setRowCount(int(wiersze.size()));
        for (int i = 0; i < wiersze.size(); ++i) {
            for (int k : {kKolumnaNumeru, kKolumnaNazwy}) {
                auto* item = new QTableWidgetItem(k == kKolumnaNumeru ? wiersze[i].etykieta : wiersze[i].nazwa);
                // Leaving out Qt::ItemIsEditable keeps the number and name columns read-only; only
                // values can be typed.
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                siatka_->setItem(i, k, item);
            }
            auto* wartosc = new QTableWidgetItem(wiersze[i].wartosc);
            wartosc->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            siatka_->setItem(i, kKolumnaWartosci, wartosc);
        }
    }
    // Stays true only while every value shown in the grid is 0; a single non-zero value suppresses
    // the question.
    bool zera = true;
    for (int r = 1; r <= wiersze.size(); ++r)
        zera = zera && setup.wartosci()[size_t(PozycjaWiersza(typ, r))] == 0;
    if (zera
        && ui::PytanieTakNie(tr("Подтверждение"),
                             tr("Отсутствие записанных значений SETUP – отсчитать с контроллера?")))
        czytaj();
    // Needed even after czytaj, which may have failed or only scheduled itself for later because
    // the link was busy. The grid then shows the stored values.
    pokazWartosci();
}

QStringList SetupPage::komorkiWartosci() const
{
    QStringList k;
    // A missing item gives an empty string instead of being skipped, so list index and grid row
    // stay the same.
    for (int i = 0; i < siatka_->rowCount(); ++i)
        k << (siatka_->item(i, kKolumnaWartosci) ? siatka_->item(i, kKolumnaWartosci)->text() : QString());
    return k;
}

QStringList SetupPage::nazwyWierszy() const
{
    QStringList n;
    // The index must match the row here too, since the comparison takes the function number from
    // the position of the name.
    for (int i = 0; i < siatka_->rowCount(); ++i)
        n << (siatka_->item(i, kKolumnaNazwy) ? siatka_->item(i, kKolumnaNazwy)->text() : QString());
    return n;
}

// Records a typed value in the store at once. Text that is no number is left in the cell and the
// stored value stays as it was, until wezSiatke reports the cell.
void SetupPage::komorkaZmieniona(const QTableWidgetItem* item)
{
    if (wypelnianie_ || !item || item->column() != kKolumnaWartosci)
        return;
    bool ok = false;
    const int wartosc = item->text().trimmed().toInt(&ok);
    if (!ok)
        return;  // named when the grid is taken
    // The position comes from the type the rows were built for, not from okno_.typ(), which a
    // device test may already have changed.
    okno_.wiedza().setup().wpisz(PozycjaWiersza(typSiatki_, item->row() + 1), wartosc);
}

// Takes the whole value column into the store and returns true, or names the first bad cell,
// selects it and returns false without storing anything. Callers that send, compare or save stop
// on false.
bool SetupPage::wezSiatke()
{
    const QStringList komorki = komorkiWartosci();
    SetupKnowledge& setup = okno_.wiedza().setup();
    WartosciSetup w = setup.wartosci();
    const std::optional<int> zly = WezWartosciZSiatki(typSiatki_, komorki, w);
    if (!zly) {
        // Only positions that differ are written, so a value the user left alone is not recorded
        // as typed and keeps its known origin.
        for (int i = 0; i < SetupKnowledge::kLiczba; ++i)
            if (w[size_t(i)] != setup.wartosci()[size_t(i)])
                setup.wpisz(i, w[size_t(i)]);
        return true;
    }
    // The index serves as grid row and list position; the label counts rows from 1, so index 4 is
    // reported as row 5.
    siatka_->setCurrentCell(*zly, kKolumnaWartosci);
    ui::PokazOstrzezenie(tr("Предупреждение"),
                         tr("%1: \"%2\" не является целым числом")
                             .arg(EtykietaFunkcjiSetup(typSiatki_, *zly + 1).trimmed(), komorki[*zly].trimmed()));
    return false;
}

// Copies the store into the value column of the existing rows without touching their number or
// names. The guard keeps these writes from coming back through komorkaZmieniona as typed values.
void SetupPage::pokazWartosci()
{
    const QString& typ = typSiatki_;
    const WartosciSetup& w = okno_.wiedza().setup().wartosci();
    const QScopedValueRollback<bool> wypelnianie(wypelnianie_, true);
    // Stops at the first row whose position lies past the stored values, so the array is never
    // read beyond its end.
    for (int i = 0; i < siatka_->rowCount() && PozycjaWiersza(typ, i + 1) < TSterownikUstawienia::kLiczbaSetup; ++i) {
        auto* item = siatka_->item(i, kKolumnaWartosci);
        if (!item) {
            item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            siatka_->setItem(i, kKolumnaWartosci, item);
        }
        item->setText(TekstWartosciSetup(w[size_t(PozycjaWiersza(typ, i + 1))]));
    }
}

// Called with the positions whose values were affected by a change of connection. Refreshes the
// rows that show them, then tells the user which functions now show the values recorded for the
// controller.
void SetupPage::poZmianiePolaczenia(const QList<int>& pozycje)
{
    // The information text of a read is that controller's: it goes with the connection.
    informacja_->clear();
    const QString& typ = typSiatki_;
    const WartosciSetup& w = okno_.wiedza().setup().wartosci();
    QStringList funkcje;
    const QScopedValueRollback<bool> wypelnianie(wypelnianie_, true);
    for (int r = 1; r <= siatka_->rowCount(); ++r) {
        const int pozycja = PozycjaWiersza(typ, r);
        // A position outside the store or not in the list leaves its row and the message
        // unchanged.
        if (pozycja >= SetupKnowledge::kLiczba || !pozycje.contains(pozycja))
            continue;
        funkcje << EtykietaFunkcjiSetup(typ, r).trimmed();
        QTableWidgetItem* item = siatka_->item(r - 1, kKolumnaWartosci);
        // A cell typed over with what is no number keeps the user's text.
        if (item && !item->text().trimmed().isEmpty()) {
            bool liczba = false;
            item->text().trimmed().toInt(&liczba);
            if (!liczba)
                continue;
        }
        if (!item) {
            item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            siatka_->setItem(r - 1, kKolumnaWartosci, item);
        }
        item->setText(TekstWartosciSetup(w[size_t(pozycja)]));
    }
    // If none of the affected positions has a row in the grid, nothing visible changed and no
    // message appears.
    if (funkcje.isEmpty())
        return;
    // Looks through the whole store, not just the rows shown: one typed or sent value is enough to
    // add the sentence that such values remain.
    bool wpisane = false;
    for (int i = 0; i < SetupKnowledge::kLiczba; ++i)
        wpisane = wpisane || okno_.wiedza().setup().skad(i) == SetupKnowledge::Skad::Wpisana
            || okno_.wiedza().setup().skad(i) == SetupKnowledge::Skad::Wyslana;
    ui::PokazInformacje(
        tr("Сообщение"),
        tr("Подключение изменилось: значения SETUP, отсчитанные с контроллера прежнего подключения, больше не "
           "показаны. Снова показаны значения, записанные для контроллера: %1.")
                .arg(funkcje.join(QStringLiteral(", ")))
            + (wpisane ? QLatin1Char('\n') + tr("Введённые и отправленные значения остаются.") : QString()));
}

// Opens the value editor for the selected row with the options, kind and limits from the
// catalogue. A cell that holds no whole number, an empty one included, is reported instead,
// because the editor needs a starting value.
void SetupPage::edytuj()
{
    const int i = siatka_->currentRow();
    // Data row i is grid row i + 1 under the title row.
    if (i < 0 || siatka_->rowCount() + 1 <= 3)
        return;
    const QString tekst
        = siatka_->item(i, kKolumnaWartosci) ? siatka_->item(i, kKolumnaWartosci)->text().trimmed() : QString();
    bool ok = false;
    int wartosc = tekst.toInt(&ok);
    if (!ok) {
        ui::PokazOstrzezenie(
            tr("Предупреждение"),
            tr("%1: \"%2\" не является целым числом").arg(EtykietaFunkcjiSetup(typSiatki_, i + 1).trimmed(), tekst));
        return;
    }
    // Goes through TypSetup like the read and the send, so that limits and options come from the
    // same type as the transmitted values.
    const int wiersz = IndeksUrzadzenia(TypSetup(typSiatki_));
    const QStringList opcje = OpcjeParametruSetup(wiersz, i);
    ParametrSetup opis;
    ZakresParametruSetup(wiersz, i, opis);
    const QString nazwa = siatka_->item(i, kKolumnaNazwy) ? siatka_->item(i, kKolumnaNazwy)->text() : QString();
    EdytujWartoscSetup(NumerFunkcjiWiersza(typSiatki_, i + 1), nazwa, opcje, opis.rodzaj, opis.minimum, opis.maksimum,
                       kMiejscaDziesietne, wartosc, this, okno_.uslugi().pokazOkno);
    // The guard is not set here, so the changed text reaches komorkaZmieniona, and that is what
    // puts the edited value into the store.
    if (auto* item = siatka_->item(i, kKolumnaWartosci))
        item->setText(TekstWartosciSetup(wartosc));
}

// The values known from the controller itself, or nothing if there are none. wyslij hands them to
// the limit check, which accepts a value outside the limits if the controller already had it.
std::optional<WartosciSetup> SetupPage::odczytane() const
{
    const auto& sterownika = okno_.wiedza().setup().sterownika();
    if (!sterownika)
        return std::nullopt;
    return sterownika->wartosci;
}

// Reads SETUP over the link and returns 0 on success or a code that the callers turn into a
// message. It neither writes to the store nor shows anything, and w changes only on success.
int SetupPage::odczytaj(WartosciSetup& w)
{
    TFkomunikacja* kom = okno_.uslugi().kom;
    if (!kom)
        return kBrakOdpowiedzi;
    TSterownikUstawienia u;
    okno_.UstawieniaDoTransmisji(u, false);
    // Starts as a copy of w, so a position the transmission does not fill comes back with the
    // caller's value.
    std::vector<int> wartosci(w.begin(), w.end());
    int wynik = kBrakOdpowiedzi;
    clearBreakTransmit();
    // Must be set before the worker starts and cleared on every way out: czytaj, wyslij and
    // porownaj test it and postpone themselves while it is set.
    okno_.ustawLaczeZajete(true);
    // The lambda captures locals by reference and wynik is used right after the call, so the
    // worker must have finished by the time this returns.
    platform::runOnWorker([&] {
        // Exceptions are stopped inside the worker function. The handler sets the code again,
        // because the call may already have changed wynik before throwing, even to 0.
        try {
            OdczytajSetup(*kom, u.COM, u.ADDRESS485, wynik, kOstatniIndeks, wartosci, TypSetup(u.DEVICETYPE),
                          kCzasOdczytuMs, kProtokol, u.BAUDRATE);
        } catch (const std::exception&) {
            wynik = kBrakOdpowiedzi;
        }
    });
    okno_.ustawLaczeZajete(false);
    if (wynik == 0)
        for (size_t i = 0; i < w.size(); ++i)
            w[i] = wartosci[i];
    return wynik;
}

// Reads the controller's values and makes them the stored ones. A failed read, or a connection
// changed meanwhile, leaves both store and grid as they were.
void SetupPage::czytaj()
{
    if (okno_.laczeZajete()) {
        // A clock read is on the line: the command follows it.
        QTimer::singleShot(kPonownieMs, this, [this] { czytaj(); });
        return;
    }
    okno_.ZablokujPrzyciski(true);
    WyczyscInformacjeSetup();
    informacja_->clear();
    // The values belong to the connection the read began on.
    const PolaczenieSterownika polaczenie = okno_.wiedza().polaczenie();
    // Compared after the read: a different number means the values came from a connection that is
    // no longer the current one.
    const int pokolenie = okno_.wiedza().pokolenie();
    WartosciSetup w = okno_.wiedza().setup().wartosci();
    const int wynik = odczytaj(w);
    if (wynik != 0) {
        ui::PokazOstrzezenie(tr("Предупреждение"), OpisNieudanegoKroku(wynik, okno_.typ(), tr("чтение SETUP")));
    } else if (okno_.wiedza().pokolenie() != pokolenie) {
        ui::PokazInformacje(tr("Сообщение"),
                            tr("Подключение изменилось во время чтения SETUP: прочитанные значения не показаны."));
    } else {
        // Has to come before pokazWartosci, which displays the store and not w.
        okno_.wiedza().setup().odczytano(w, polaczenie);
        informacja_->setText(InformacjaSetup());
        pokazWartosci();
        ui::PokazInformacje(tr("Сообщение"), tr("Setup - отсчитанный"));
    }
    okno_.ZablokujPrzyciski(false);
}

// Sends the stored values after a confirmation and three checks: each cell is a number, each value
// is within its limits, and each fits the line. The checks run with the buttons locked, so every
// early return has to unlock them itself.
void SetupPage::wyslij()
{
    TFkomunikacja* kom = okno_.uslugi().kom;
    if (!kom)
        return;
    // Tested ahead of the question, so a postponed send asks for confirmation only once, when the
    // link is free.
    if (okno_.laczeZajete()) {
        QTimer::singleShot(kPonownieMs, this, [this] { wyslij(); });
        return;
    }
    if (!ui::PytanieTakNie(tr("Подтверждение"), tr("Отправить SETUP в контроллер: %1").arg(okno_.nazwaUrzadzenia())))
        return;
    okno_.ZablokujPrzyciski(true);
    // If the first value cell is missing or empty the grid is not taken, and the values already in
    // the store are the ones checked and sent.
    const bool jestWartosc = siatka_->rowCount() > 0 && siatka_->item(0, kKolumnaWartosci)
        && !siatka_->item(0, kKolumnaWartosci)->text().isEmpty();
    if (jestWartosc && !wezSiatke()) {
        okno_.ZablokujPrzyciski(false);
        return;
    }
    // Nothing goes out while a value lies outside the limits its edit dialog keeps, unless
    // it is as the controller gave it.
    const SetupKnowledge& setup = okno_.wiedza().setup();
    // Kept in a local because the check receives a pointer into it.
    const std::optional<WartosciSetup> sterownika = odczytane();
    const QList<WartoscSetupPozaZakresem> poza
        = WartosciSetupPozaZakresem(okno_.typ(), setup.wartosci(), sterownika ? &*sterownika : nullptr);
    if (!poza.isEmpty()) {
        QString tekst = tr("SETUP не отправлен: значения вне допустимого диапазона:");
        for (const WartoscSetupPozaZakresem& p : poza)
            tekst += QLatin1Char('\n')
                + tr("%1: %2 (допустимо %3 .. %4)")
                      .arg(p.etykieta.trimmed())
                      .arg(p.wartosc)
                      .arg(p.minimum)
                      .arg(p.maksimum);
        ui::PokazOstrzezenie(tr("Предупреждение"), tekst);
        okno_.ZablokujPrzyciski(false);
        return;
    }
    TSterownikUstawienia u;
    okno_.UstawieniaDoTransmisji(u, false);
    const PolaczenieSterownika polaczenie = okno_.wiedza().polaczenie();
    // Noted after the confirmation and the checks, just before the transmission, so it identifies
    // the connection the values really go to.
    const int pokolenie = okno_.wiedza().pokolenie();
    // A separate copy for the transmission; after a successful send the stored result is built
    // from it, not from the grid.
    std::vector<int> wartosci(setup.wartosci().begin(), setup.wartosci().end());
    // Nor while a value cannot travel in its word.
    if (const setup::wire::Faults naLinii = SetupPozaLinia(TypSetup(u.DEVICETYPE), kOstatniIndeks, wartosci);
        !naLinii.isEmpty()) {
        QString tekst = tr("SETUP не отправлен: линия не передаст значения:");
        for (const setup::wire::Fault& f : naLinii)
            tekst
                += QLatin1Char('\n')
                + LiniaPozaLinia(
                       f,
                       EtykietaFunkcjiSetup(okno_.typ(), f.field.id + 1 - PierwszaPozycjaSetup(okno_.typ())).trimmed());
        ui::PokazOstrzezenie(tr("Предупреждение"), tekst);
        okno_.ZablokujPrzyciski(false);
        return;
    }
    bool odczytNieudany = false;
    int wynik = kBrakOdpowiedzi;
    clearBreakTransmit();
    okno_.ustawLaczeZajete(true);
    platform::runOnWorker([&] {
        try {
            WyslijSetup(*kom, u.COM, u.ADDRESS485, wynik, kOstatniIndeks, wartosci, TypSetup(u.DEVICETYPE),
                        kCzasWysylkiMs, kProtokol, u.BAUDRATE, &odczytNieudany);
        } catch (const std::exception&) {
            wynik = kBrakOdpowiedzi;
        }
    });
    okno_.ustawLaczeZajete(false);
    // Tested before wynik, so that a failure of the preliminary read is reported as nothing sent
    // and not as a failed send.
    if (odczytNieudany) {
        // The values the last read did not bring could not be read back: nothing went out.
        const int od = PierwszyNieodczytanySetup(TypSetup(u.DEVICETYPE));
        ui::PokazOstrzezenie(
            tr("Предупреждение"),
            OpisNieudanegoKroku(wynik, okno_.typ(),
                                tr("чтение F%1..F%2 контроллера перед отправкой SETUP, ничего не отправлено")
                                    .arg(od)
                                    .arg(kOstatniIndeks)));
    } else if (wynik != 0) {
        ui::PokazOstrzezenie(tr("Предупреждение"), OpisNieudanegoKroku(wynik, okno_.typ(), tr("отправка SETUP")));
    } else {
        // The controller now holds what went out, the values read back before the send as it
        // held them: what went is the user's, kept whatever the connection is later.
        if (okno_.wiedza().pokolenie() == pokolenie) {
            WartosciSetup poszly{};
            // Bounded by both sizes; positions the vector does not reach would stay 0.
            for (size_t i = 0; i < poszly.size() && i < wartosci.size(); ++i)
                poszly[i] = wartosci[i];
            okno_.wiedza().setup().wyslano(poszly, polaczenie, PierwszyNieodczytanySetup(TypSetup(u.DEVICETYPE)));
            pokazWartosci();
        }
        ui::PokazInformacje(tr("Сообщение"), tr("Setup - отправленный"));
        // The event service is optional, so the callback is tested before use.
        if (okno_.uslugi().zapiszZdarzenie)
            okno_.uslugi().zapiszZdarzenie(kZdarzenieSetup, okno_.kopia().ID_LOGGER);
    }
    okno_.ZablokujPrzyciski(false);
}

// Reads the controller into a separate array and lists the rows where it differs from the stored
// values. The grid is taken first, so a bad cell stops the command before the link is used and
// typed values take part in the comparison.
void SetupPage::porownaj()
{
    if (okno_.laczeZajete()) {
        // A clock read is on the line: the command follows it.
        QTimer::singleShot(kPonownieMs, this, [this] { porownaj(); });
        return;
    }
    okno_.ZablokujPrzyciski(true);
    if (!wezSiatke()) {
        okno_.ZablokujPrzyciski(false);
        return;
    }
    const PolaczenieSterownika polaczenie = okno_.wiedza().polaczenie();
    const int pokolenie = okno_.wiedza().pokolenie();
    WartosciSetup sterownik{};
    const int wynik = odczytaj(sterownik);
    if (wynik != 0) {
        ui::PokazOstrzezenie(tr("Предупреждение"),
                             OpisNieudanegoKroku(wynik, okno_.typ(), tr("чтение SETUP для сравнения")));
        okno_.ZablokujPrzyciski(false);
        return;
    }
    // Comparing with values from another connection would list false differences, so the result is
    // discarded before anything is recorded.
    if (okno_.wiedza().pokolenie() != pokolenie) {
        ui::PokazInformacje(tr("Сообщение"),
                            tr("Подключение изменилось во время чтения SETUP: сравнение не выполнено."));
        okno_.ZablokujPrzyciski(false);
        return;
    }
    // The grid keeps its values: the controller's are known apart.
    okno_.wiedza().setup().porownano(sterownik, polaczenie);
    pokazWartosci();
    // Names and numbers follow typSiatki_, the type of the rows on screen, so that the list
    // matches the grid.
    const QList<RoznicaSetup> roznice
        = RozniceSetup(typSiatki_, nazwyWierszy(), okno_.wiedza().setup().wartosci(), sterownik);
    if (roznice.isEmpty()) {
        ui::PokazInformacje(tr("Сообщение"), tr("Setup на компьютере и в контроллере выглядят одинаково!"));
    } else {
        TForm_Setup_Porownanie lista(this);
        lista.WyczyscRozniceSetup();
        for (const RoznicaSetup& r : roznice)
            lista.DodajRozniceSetup(r.nazwa, r.numer, r.sterownik, r.pc);
        // The window may supply its own way of showing dialogs; without one the list runs modally
        // here.
        if (okno_.uslugi().pokazOkno)
            okno_.uslugi().pokazOkno(lista);
        else
            lista.exec();
    }
    okno_.ZablokujPrzyciski(false);
}

// Loads values from a file into the store and then shows them. An empty path means the user
// cancelled, and nothing happens.
void SetupPage::otworz()
{
    const QString sciezka = ui::prompt().openFileName(QString(), QString(), QLatin1String(kFiltrPlikuSetup));
    if (sciezka.isEmpty())
        return;
    SetupKnowledge& setup = okno_.wiedza().setup();
    // Reading goes into a copy, so a file that fails halfway leaves the store unchanged.
    WartosciSetup w = setup.wartosci();
    const WynikPlikuSetup wynik = CzytajPlikSetup(sciezka, w);
    if (!wynik.ok) {
        ui::PokazOstrzezenie(tr("Предупреждение"),
                             tr("Файл SETUP не прочитан, значения не изменены.") + QLatin1Char('\n') + sciezka
                                 + QLatin1Char('\n') + wynik.blad);
        return;
    }
    // The file's values are the user's, as typed.
    for (int i = 0; i < wynik.wartosci && i < SetupKnowledge::kLiczba; ++i)
        setup.wpisz(i, w[size_t(i)]);
    pokazWartosci();
}

// Writes the stored values to a file after taking the grid, so the file also holds what was just
// typed. A cell that is no number stops the save with its warning.
void SetupPage::zapisz()
{
    const QString sciezka
        = ZRozszerzeniemSetup(ui::prompt().saveFileName(QString(), QString(), QLatin1String(kFiltrPlikuSetup)));
    // The path is tested first, so cancelling the dialog does not bring up a warning about a bad
    // cell. The test relies on ZRozszerzeniemSetup returning an empty path unchanged.
    if (sciezka.isEmpty() || !wezSiatke())
        return;
    const WynikPlikuSetup wynik = ZapiszPlikSetup(sciezka, okno_.wiedza().setup().wartosci());
    if (!wynik.ok)
        ui::PokazOstrzezenie(tr("Предупреждение"),
                             tr("Файл SETUP не записан.") + QLatin1Char('\n') + sciezka + QLatin1Char('\n')
                                 + wynik.blad);
}

}  // namespace vyx
