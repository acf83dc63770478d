/*
 * Builds and drives two pages of the controller settings window: the grid of levels assigned to a
 * controller and the table of its alarm names. A level is added or removed through Tdm1Zdarzenia,
 * and the query is then opened again so that the grid shows the stored rows. Alarm names reach the
 * table from the database, the defaults or the controller, and leave it through the window's
 * wiedza(), which stores them or keeps them for OK. A read from the controller runs on a worker
 * with the link marked busy, and its names are taken only if the connection is still the one it
 * began with.
 */
#include "vyx/config/controllers/pages/AlarmLevelsPage.h"

#include <algorithm>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/platform/WorkerThread.h"
#include "common/ui/MessageBoxes.h"
#include "vyx/comm/link/ResultTexts.h"
#include "vyx/config/controllers/pages/ControllerDictionaryPages.h"
#include "vyx/config/controllers/pages/SettingsPageHost.h"
#include "vyx/config/technology/ControllerKnowledge.h"
#include "vyx/config/controllers/pages/LevelPicker.h"
#include "vyx/config/dictionaries/DictionaryGrid.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/dictionaries/AlarmLevels.h"
#include "vyx/core/events/Tdm1Zdarzenia.h"

namespace vyx {

namespace {

// Column 0 shows the row number and is locked; names are read from and written to this column
// alone.
constexpr int kKolumnaNazwy = 1;
// The names read to wait for OK (ControllerKnowledge).
const MiejsceZapisu kZapisNazwAlarmow{MiejsceZapisu::Rodzaj::NazwyAlarmow};

}  // namespace

// The window's widget is the parent of this object and the tab page is the parent of the controls,
// so Qt deletes both. The query and zdarzenia_ are members and go with the object.
AlarmLevelsPage::AlarmLevelsPage(SettingsPageHost& okno, Tdm1& dm)
    : QObject(okno.widget())
    , okno_(okno)
    , dm_(dm)
    , zdarzenia_(std::make_unique<Tdm1Zdarzenia>(dm))
    , poziomy_(dm.IBTransactionGet, ZapytaniePoziomowSterownika())
{
    // The window must supply this page with a QVBoxLayout, because the grid and the buttons are
    // added through the cast pointer.
    QWidget* strona = okno.strona(Strona::AL);
    auto* l = qobject_cast<QVBoxLayout*>(strona->layout());
    siatka_ = new DictionaryGrid(poziomy_,
                                 {{QStringLiteral("LEVEL_NUMBER"), tr("Уровень"), {}},
                                  {QStringLiteral("LEVEL_NAME"), tr("Наименование"), {}},
                                  {QStringLiteral("LEVEL_TIME"), tr("Задержка"), {}}},
                                 strona);
    siatka_->setObjectName(QStringLiteral("DBGridPoziomy"));
    auto* przyciski = new QHBoxLayout;
    auto* dodajB = new QPushButton(tr("Добавить"), strona);
    auto* usunB = new QPushButton(tr("Снятие "), strona);
    auto* odswiezB = new QPushButton(tr("Обновить"), strona);
    dodajB->setObjectName(QStringLiteral("BtnDodajPoziom"));
    usunB->setObjectName(QStringLiteral("BtnUsunPoziom"));
    odswiezB->setObjectName(QStringLiteral("BtnOdswiezPoziomy"));
    for (QPushButton* b : {dodajB, usunB, odswiezB})
        przyciski->addWidget(b);
    przyciski->addStretch();
    l->addWidget(siatka_, 1);
    l->addLayout(przyciski);
    connect(dodajB, &QPushButton::clicked, this, [this] { dodaj(); });
    connect(usunB, &QPushButton::clicked, this, [this] { usun(); });
    connect(odswiezB, &QPushButton::clicked, this, [this] { odswiez(); });
    // The default picker looks up ID_LOGGER when it is called, not when the page is built, so it
    // follows the window's current copy of the row.
    wybierzPoziom = [this] { return WybierzPoziom(dm_, okno_.kopia().ID_LOGGER, okno_.widget()); };
}

// Defined here because the header only forward-declares Tdm1Zdarzenia, and unique_ptr needs the
// complete type to delete it.
AlarmLevelsPage::~AlarmLevelsPage() = default;

void AlarmLevelsPage::odswiez()
{
    // The query has to be opened for the current controller before the grid is filled from it.
    dm_.OtworzDlaSterownika(okno_.kopia().ID_LOGGER, poziomy_);
    siatka_->wypelnij();
    const int szerokosci[] = {58, 188, 103};
    for (int k = 0; k < 3; ++k)
        siatka_->setColumnWidth(k, szerokosci[k]);
}

void AlarmLevelsPage::dodaj()
{
    const int poziom = wybierzPoziom();
    // A cancelled picker returns -1 and stores nothing; the refresh below runs in either case.
    if (poziom > 0)
        zdarzenia_->DodajPoziomSterownika(okno_.kopia().ID_LOGGER, poziom);
    odswiez();
}

void AlarmLevelsPage::usun()
{
    if (siatka_->pusta())
        return;
    // Both parts of the key come from the grid's data and not from the window's copy, so the query
    // must keep returning ID_LOGGER although no column shows it.
    zdarzenia_->UsunPoziomSterownika(siatka_->wartosc(QStringLiteral("ID_LOGGER")).toInt(),
                                     siatka_->wartosc(QStringLiteral("LEVEL_NUMBER")).toInt());
    odswiez();
}

AlarmNamesPage::AlarmNamesPage(SettingsPageHost& okno, Tdm1& dm)
    : QObject(okno.widget())
    , okno_(okno)
    , dm_(dm)
{
    QWidget* strona = okno.strona(Strona::AN);
    auto* l = qobject_cast<QVBoxLayout*>(strona->layout());
    siatka_ = new QTableWidget(kLiczbaNazwAlarmow, 2, strona);
    siatka_->setObjectName(QStringLiteral("GridNazwyAlarmow"));
    siatka_->setHorizontalHeaderLabels({tr("№"), tr("Наименование")});
    siatka_->verticalHeader()->hide();
    siatka_->setColumnWidth(0, 30);
    siatka_->setColumnWidth(kKolumnaNazwy, 261);
    for (int r = 0; r < kLiczbaNazwAlarmow; ++r) {
        auto* numer = new QTableWidgetItem(QString::number(r + 1));
        numer->setFlags(numer->flags() & ~Qt::ItemIsEditable);
        siatka_->setItem(r, 0, numer);
        // Each name cell gets an item now because pokaz() writes through item() without a null
        // test.
        siatka_->setItem(r, kKolumnaNazwy, new QTableWidgetItem);
    }
    auto* dol = new QHBoxLayout;
    czytaj_ = new QPushButton(tr("Czytaj z urządzenia"), strona);
    czytaj_->setObjectName(QStringLiteral("BtnCzytajNazwyAlarmow"));
    wskaznik_ = new QProgressBar(strona);
    // Two steps, one for each part: the read reports 1 after the first part and 2 after the
    // second.
    wskaznik_->setRange(0, 2);
    stopPrzycisk_ = new QPushButton(tr("Stop"), strona);
    wskaznik_->hide();
    stopPrzycisk_->hide();
    dol->addWidget(czytaj_);
    dol->addWidget(wskaznik_, 1);
    dol->addWidget(stopPrzycisk_);
    dol->addStretch();
    l->addWidget(siatka_, 1);
    l->addLayout(dol);
    czytaj_->setEnabled(okno.uslugi().kom != nullptr);
    connect(czytaj_, &QPushButton::clicked, this, [this] { czytaj(); });
    connect(stopPrzycisk_, &QPushButton::clicked, this, [this] { zatrzymaj(); });
    // The defaults go in before itemChanged is connected, so this first fill is not taken for
    // typing.
    pokaz(DomyslneNazwyAlarmow());
    // Names kept for OK are what the grid holds when OK comes: what is typed over them since
    // replaces them.
    connect(siatka_, &QTableWidget::itemChanged, this, [this] {
        // Text set by pokaz() also raises itemChanged. While names wait for OK, a programmatic
        // fill such as domyslne() therefore replaces the waiting names just as typing does.
        if (okno_.wiedza().czeka(kZapisNazwAlarmow))
            zachowaj();
    });
}

NazwyAlarmow AlarmNamesPage::nazwy() const
{
    NazwyAlarmow n;
    for (int r = 0; r < kLiczbaNazwAlarmow; ++r)
        if (QTableWidgetItem* i = siatka_->item(r, kKolumnaNazwy))
            n[static_cast<size_t>(r)] = i->text();
    return n;
}

void AlarmNamesPage::pokaz(const NazwyAlarmow& n)
{
    for (int r = 0; r < kLiczbaNazwAlarmow; ++r)
        siatka_->item(r, kKolumnaNazwy)->setText(n[static_cast<size_t>(r)]);
}

void AlarmNamesPage::zaladuj()
{
    // Names read for OK are the grid's: the database's would replace them unseen.
    if (okno_.wiedza().czeka(kZapisNazwAlarmow))
        return;
    try {
        // If the load throws, pokaz() is not reached and the table keeps its present names behind
        // the warning.
        pokaz(ZaladujNazwyAlarmow(dm_, okno_.kopia().ID_LOGGER));
    } catch (const std::exception& e) {
        ui::PokazOstrzezenie(tr("Предупреждение"), QString::fromUtf8(e.what()));
    }
}

ZapisNazwAlarmow AlarmNamesPage::zapis() const
{
    return {okno_.kopia().ID_LOGGER, nazwy()};
}

bool AlarmNamesPage::zachowaj(QString* blad)
{
    // A change of the connection drops them: the page shows what the row holds.
    return okno_.wiedza().zapisz(
        zapis(), [this] { zaladuj(); }, blad);
}

void AlarmNamesPage::domyslne()
{
    pokaz(DomyslneNazwyAlarmow());
}

void AlarmNamesPage::czytaj()
{
    TFkomunikacja* kom = okno_.uslugi().kom;
    if (!kom || okno_.laczeZajete())
        return;
    // As the program names read: nothing replaces what the page holds unasked.
    if (!ui::PytanieTakNie(tr("Подтверждение"), tr("Отсчитать из установки")))
        return;
    // Cleared before the Stop button appears, so a stop left from an earlier read cannot end this
    // one.
    stop_ = false;
    wskaznik_->setValue(0);
    wskaznik_->show();
    stopPrzycisk_->show();
    czytaj_->setEnabled(false);
    OdczytNazwAlarmow o;
    o.kom = kom;
    o.typ = okno_.typ();
    o.adres = AdresOkna(okno_);
    o.param = ParametryPortuOkna(okno_);
    // The reader polls this flag from the worker while the button sets it on the window's thread,
    // hence the atomic.
    o.stop = &stop_;
    // The progress call comes from the worker, and widgets may be touched only on the GUI thread,
    // so the new value is posted there.
    o.postep = [this](int czesci) { platform::postToGuiThread([this, czesci] { wskaznik_->setValue(czesci); }); };
    o.miedzyOdpytaniami = miedzyOdpytaniami;
    if (o.miedzyOdpytaniami) {
        // The test's hook runs on the window's thread.
        const auto hak = miedzyOdpytaniami;
        o.miedzyOdpytaniami = [hak] { platform::runOnGuiThread(hak); };
    }
    // The read works on a copy, so rows it does not reach keep their text. If part 1 fails, n
    // holds new names 1-12 and the former names 13-21, while przed still has the whole table from
    // before the read.
    const NazwyAlarmow przed = nazwy();
    NazwyAlarmow n = przed;
    WynikOdczytuAlarmow wynik = WynikOdczytuAlarmow::BrakPolaczenia;
    NieudanyOdczytAlarmow blad;
    // Remembered before the read and compared after it: a different number means the connection
    // changed meanwhile and the names belong to another controller.
    const int pokolenie = okno_.wiedza().pokolenie();
    okno_.ustawLaczeZajete(true);
    platform::runOnWorker([&] { wynik = CzytajNazwyAlarmow(o, n, &blad); });
    okno_.ustawLaczeZajete(false);
    // Lets the posted gauge updates run before the gauge is hidden. A Stop click still in the
    // queue is handled here too, ahead of the stop_ test below.
    QCoreApplication::processEvents();
    wskaznik_->hide();
    stopPrzycisk_->hide();
    czytaj_->setEnabled(true);
    if (okno_.wiedza().pokolenie() != pokolenie) {
        // The names came from a controller the form names no more: the page shows the row's.
        zaladuj();
        ui::PokazInformacje(tr("Сообщение"),
                            tr("Подключение изменилось во время чтения названий: ничего не сохранено."));
        return;
    }
    if (wynik == WynikOdczytuAlarmow::BrakPolaczenia) {
        pokaz(n);
        ui::PokazKomunikat(OpisNieudanegoKroku(blad.kod, okno_.typ(),
                                               blad.czesc == 0 ? tr("чтение названий тревог 1-12")
                                                               : tr("чтение названий тревог 13-21")));
        return;
    }
    // stop_ is tested beside the result because Stop can be pressed after the last part has
    // arrived, when the read already counts as complete.
    if (wynik != WynikOdczytuAlarmow::Odczytane || stop_) {
        pokaz(n);
        ui::PokazInformacje(tr("Сообщение"), tr("Чтение названий тревог остановлено: ничего не сохранено."));
        return;
    }
    // A controller that holds only empty texts would blank every name: asked first, and
    // the page keeps what it held on No.
    const bool pusto = std::all_of(n.begin(), n.end(), [](const QString& t) { return t.trimmed().isEmpty(); });
    if (pusto
        && !ui::PytanieTakNie(tr("Подтверждение"),
                              tr("Все названия тревог в контроллере пустые. Заменить ими названия, записанные для "
                                 "контроллера?"))) {
        // Goes back to the table as it was when the read began.
        pokaz(przed);
        ui::PokazInformacje(tr("Сообщение"), tr("Названия тревог не изменены."));
        return;
    }
    pokaz(n);
    // Stored with the row at once while the form names its connection, else on OK; a change
    // of the connection drops them and the page shows what the row holds.
    QString b;
    // There are three outcomes: true with an empty b means stored, true with a text means the
    // store failed for that reason, and false means the names wait for OK.
    const bool zapisane = zachowaj(&b);
    if (zapisane && !b.isEmpty()) {
        ui::PokazOstrzezenie(tr("Предупреждение"),
                             tr("Названия тревог отсчитаны, но не сохранены.") + QLatin1Char('\n') + b);
        return;
    }
    QString tekst = zapisane ? tr("Названия тревог отсчитаны и сохранены: %1").arg(kLiczbaNazwAlarmow)
                             : tr("Названия тревог отсчитаны: %1").arg(kLiczbaNazwAlarmow);
    if (!zapisane)
        tekst += QLatin1Char('\n')
            + tr("Окно указывает другое подключение, чем записанное для контроллера: названия будут сохранены по "
                 "OK вместе с этим подключением.");
    ui::PokazInformacje(tr("Сообщение"), tekst);
}

}  // namespace vyx
