/*
 * Runs the manual reading of one chosen controller or of the whole list, in a window with a choice
 * page and two progress pages. Pokaz fills the list and runs the window; the start button arms
 * timer_, whose handler reopens the query and finds the first row. CzytajSterownikRecznie reads
 * that controller on a worker, files the outcome and arms nastepny_, which goes on to the next row
 * or to Zakoncz. The query's current row and trwa_ carry the state of the chain between these
 * timer calls. Zakoncz shows the summary and lets the window close.
 */
#include "vyx/config/readout/TFormTransmisja.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "common/platform/WorkerThread.h"
#include "common/prompt/Prompt.h"
#include "vyx/comm/link/ResultTexts.h"
#include "vyx/comm/commands/TFormLan.h"
#include "vyx/comm/link/TransmitState.h"
#include "vyx/config/readout/RegistrationAddress.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/controllers/ControllerLists.h"
#include "vyx/core/controllers/Tdm1Sterowniki.h"
#include "vyx/core/db/Query.h"
#include "vyx/core/db/Tdm1.h"

namespace vyx {

namespace {

// Pokaz adds this row first, and the chain compares the current row with it to tell the whole list
// from a single controller.
constexpr int kWszystkie = 0;  // the list's row "< все >"

}  // namespace

TFormTransmisja::TFormTransmisja(KontekstOdczytuRecznego kontekst, QWidget* parent)
    : QDialog(parent)
    , k_(std::move(kontekst))
{
    setObjectName(QStringLiteral("FormTransmisja"));
    setWindowTitle(tr("Передача"));
    // Without a data module there is no query; Pokaz then finds nothing but the first row and
    // returns -1 without opening the window.
    if (k_.dm)
        zapytanie_ = std::make_unique<db::Query>(k_.dm->IBTransactionGet, ZapytanieAktywnychSterownikow());

    auto* glowny = new QVBoxLayout(this);
    strony_ = new QStackedWidget(this);
    glowny->addWidget(strony_);

    // The choice.
    auto* wybor = new QWidget(strony_);
    auto* lw = new QVBoxLayout(wybor);
    lw->addWidget(new QLabel(tr("устройство управления"), wybor));
    lista_ = new QListWidget(wybor);
    lista_->setObjectName(QStringLiteral("ListBox1"));
    lw->addWidget(lista_, 1);
    sb_transmisja_ = new QPushButton(tr("Передача"), wybor);
    sb_transmisja_->setObjectName(QStringLiteral("sb_transmisja"));
    lw->addWidget(sb_transmisja_);
    strony_->addWidget(wybor);

    // Reading and writing: a title, the controller's name, the gauge and "Przerwij".
    const auto strona = [this](const QString& tytul, QLineEdit*& nazwa, QProgressBar*& gauge, QPushButton*& przerwij,
                               const QString& nazwaGauge) {
        // The widgets are handed back through the reference parameters, so one builder fills the
        // members of both progress pages.
        auto* w = new QWidget(strony_);
        auto* l = new QVBoxLayout(w);
        auto* t = new QLabel(tytul, w);
        QFont f = t->font();
        f.setBold(true);
        t->setFont(f);
        l->addWidget(t);
        auto* wiersz = new QHBoxLayout;
        wiersz->addWidget(new QLabel(tr("устройство управления"), w));
        nazwa = new QLineEdit(w);
        nazwa->setReadOnly(true);
        wiersz->addWidget(nazwa, 1);
        l->addLayout(wiersz);
        gauge = new QProgressBar(w);
        gauge->setObjectName(nazwaGauge);
        gauge->setRange(0, 100);
        gauge->setValue(0);
        l->addWidget(gauge);
        l->addStretch(1);
        przerwij = new QPushButton(tr("Przerwij"), w);
        l->addWidget(przerwij, 0, Qt::AlignRight);
        connect(przerwij, &QPushButton::clicked, this, &TFormTransmisja::PrzerwijClick);
        strony_->addWidget(w);
    };
    // The order of these calls fixes the page numbers used elsewhere: 0 is the choice, 1 the
    // overall progress, 2 the page PostepOdczytu switches to.
    strona(tr("Прогресс целого"), nazwa1_, gauge1_, przerwij1_, QStringLiteral("Gauge1"));
    strona(tr("Записывание"), nazwa2_, gauge2_, przerwij2_, QStringLiteral("Gauge2"));
    przerwij1_->setObjectName(QStringLiteral("Przerwij1"));
    przerwij2_->setObjectName(QStringLiteral("Przerwij2"));

    timer_.setSingleShot(true);
    nastepny_.setSingleShot(true);
    zamknij_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &TFormTransmisja::TimerTimer);
    connect(&nastepny_, &QTimer::timeout, this, &TFormTransmisja::NastepnySterownik);
    // The user may have closed the window during the pause, so it is accepted only while still
    // visible.
    connect(&zamknij_, &QTimer::timeout, this, [this] {
        if (isVisible())
            accept();
    });
    connect(sb_transmisja_, &QPushButton::clicked, this, &TFormTransmisja::sb_transmisjaClick);
    connect(lista_, &QListWidget::itemSelectionChanged, this, &TFormTransmisja::odswiezPrzycisk);
    connect(lista_, &QListWidget::currentRowChanged, this, &TFormTransmisja::odswiezPrzycisk);
    resize(420, 320);
}

TFormTransmisja::~TFormTransmisja() = default;

void TFormTransmisja::odswiezPrzycisk()
{
    // The count must exceed 1 because the first row is there even when no controller is listed.
    sb_transmisja_->setEnabled(lista_->currentRow() >= 0 && !lista_->selectedItems().isEmpty() && lista_->count() > 1);
}

int TFormTransmisja::Pokaz()
{
    // The same window can be shown repeatedly, so everything left by an earlier run is cleared:
    // names, gauges, page, result lists and the interruption mark.
    nazwa1_->clear();
    nazwa2_->clear();
    timer_.stop();
    gauge1_->setValue(0);
    gauge2_->setValue(0);
    strony_->setCurrentIndex(0);
    nieudane_.clear();
    odczytane_.clear();
    przerwano_ = false;

    lista_->clear();
    lista_->addItem(tr("< все >"));
    if (zapytanie_) {
        // In the order of the main window's tiles and of the reads of "< все >": by name.
        QStringList nazwy;
        ListaNazwSterownikowTypow(nazwy, *zapytanie_, reczny::typyOdczytuRecznego());
        lista_->addItems(nazwy);
    }
    odswiezPrzycisk();
    if (lista_->count() == 1) {
        ui::prompt().message(ui::MessageIcon::Warning, tr("Заметка"),
                             tr("Контроллеры, активные в программе, не требуют ручного считывания!"));
        return -1;
    }
    const int wynik = exec();
    // The timers must not fire once the window is closed. Stopping nastepny_ here also drops the
    // step armed by a controller whose read ended during closing.
    timer_.stop();
    nastepny_.stop();
    zamknij_.stop();
    if (trwa_) {
        // Closed while a chain ran: it ends with the controller that was being read.
        trwa_ = false;
        wynikTks_ = 0;
        przerwano_ = true;
        pokazPodsumowanie();
    }
    return wynik;
}

void TFormTransmisja::sb_transmisjaClick()
{
    if (!sb_transmisja_->isEnabled())
        return;
    // A stop request left from an earlier run would otherwise end the new chain after its first
    // controller.
    clearBreakTransmit();
    strony_->setCurrentIndex(1);
    // The work starts from the timer rather than in this click, so the handler returns first and
    // the progress page can be painted.
    timer_.start(k_.startMs);
}

void TFormTransmisja::PrzerwijClick()
{
    // The flag is set before the window closes; NastepnySterownik and Zakoncz look at it to end
    // the chain and mark it as interrupted.
    BreakTransmit = true;
    reject();
}

bool TFormTransmisja::doWiersza(bool biezacy)
{
    // With biezacy true the current row is itself a candidate; otherwise the query moves on first.
    // Either way rows of other device types are then skipped. For rows A and C of a readable type
    // with B of another between them, true on A stays at A, and false from A passes B and stops at
    // C.
    if (!biezacy && !zapytanie_->eof())
        zapytanie_->next();
    while (!zapytanie_->eof()
           && !reczny::typyOdczytuRecznego().contains(zapytanie_->field(QStringLiteral("DEVICETYPE")).toString()))
        zapytanie_->next();
    return !zapytanie_->eof();
}

void TFormTransmisja::TimerTimer()
{
    timer_.stop();
    if (!zapytanie_ || !isVisible())
        return;
    // Set before any database work, so that a window closed from here on still gets its summary
    // from Pokaz.
    trwa_ = true;
    nieudane_.clear();
    odczytane_.clear();
    bool jest = false;
    try {
        // Closing and opening runs the query again, so the chain works on the current rows and not
        // on those fetched when the list was filled.
        zapytanie_->close();
        zapytanie_->open();
        zapytanie_->first();
        if (lista_->currentRow() == kWszystkie) {
            jest = doWiersza(true);
        } else {
            const QString wybrany = lista_->currentItem() ? lista_->currentItem()->text() : QString();
            while (!zapytanie_->eof() && zapytanie_->field(QStringLiteral("CAPTION_LOGGER")).toString() != wybrany)
                zapytanie_->next();
            // If no row carries the chosen name, the query is at its end, nothing is read and the
            // chain goes straight to Zakoncz.
            jest = !zapytanie_->eof();
        }
    } catch (const std::exception& e) {
        // No controller is known yet, so the name is empty and the database's message stands alone
        // in the summary.
        dodajNieudany(QString(), QString::fromUtf8(e.what()));
    }
    if (jest)
        CzytajSterownikRecznie();
    else
        Zakoncz();
}

void TFormTransmisja::dodajNieudany(const QString& nazwa, const QString& tekst)
{
    nieudane_ << (nazwa.isEmpty() ? tekst : nazwa + QStringLiteral(": ") + tekst);
}

void TFormTransmisja::dodajOdczytany(const QString& nazwa, int strony)
{
    odczytane_ << (strony > 0 ? tr("%1: считано страниц: %2").arg(nazwa).arg(strony)
                              : tr("%1: новых регистраций нет").arg(nazwa));
}

void TFormTransmisja::pokazPodsumowanie()
{
    QStringList czesci;
    if (przerwano_)
        czesci << tr("Считывание прервано.");
    if (!odczytane_.isEmpty())
        czesci << tr("Регистрации считаны:") + QLatin1Char('\n') + odczytane_.join(QLatin1Char('\n'));
    if (!nieudane_.isEmpty())
        czesci << tr("Регистрации не считаны:") + QLatin1Char('\n') + nieudane_.join(QLatin1Char('\n'));
    if (czesci.isEmpty())
        czesci << tr("Ни один контроллер не считан.");
    // The plain information icon needs all three: no interruption, no failure and at least one
    // controller read.
    const bool ostrzezenie = przerwano_ || !nieudane_.isEmpty() || odczytane_.isEmpty();
    ui::prompt().message(ostrzezenie ? ui::MessageIcon::Warning : ui::MessageIcon::Information,
                         ostrzezenie ? tr("Предупреждение") : tr("Сообщение"), czesci.join(QStringLiteral("\n\n")));
}

void TFormTransmisja::CzytajSterownikRecznie()
{
    const QString nazwa = zapytanie_->field(QStringLiteral("CAPTION_LOGGER")).toString();
    const qint32 id = zapytanie_->field(QStringLiteral("ID_LOGGER")).toInt();
    nazwa1_->setText(nazwa);
    nazwa2_->setText(nazwa);
    gauge1_->setValue(0);
    gauge2_->setValue(0);
    emit sterownikRozpoczety(nazwa);

    reczny::ZlecenieOdczytuRecznego z;
    // A failure in the preparation clears this and skips the read, but the method still runs to
    // its end and arms the next step. One unreadable record therefore does not stop the rest of
    // the list.
    bool gotowe = true;
    try {
        k_.sterowniki->CzytajSterownik(id, z.u, false);
    } catch (const std::exception& e) {
        dodajNieudany(nazwa, QString::fromUtf8(e.what()));
        gotowe = false;
    }
    const QString typ = z.u.DEVICETYPE;
    if (gotowe && !k_.kom) {
        dodajNieudany(nazwa, OpisBleduTransmisji(300, typ));
        gotowe = false;
    }
    if (gotowe) {
        z.baza = k_.dm->parametryMagazynu();
        const ProcessSettings& ustawienia = processSettings();
        z.tks.programFolder = ustawienia.programFolder();
        z.tks.eraseBuffer = ustawienia.EraseBuffer.load();
        TFormLan* lan = k_.lan ? k_.lan : &TFormLan::instance();
        z.czytajLan = [lan](const TSterownikUstawienia& u, int adres, QByteArray& strona, int& pierwszy) {
            return lan->CzytajStrone(u, 2, adres, strona, pierwszy);
        };
        // The address is read here, before the worker starts, because CzytajAdresRejestracji shows
        // windows of its own. If it fails, adresKontrolera keeps its initial value and the reading
        // still goes ahead.
        if (reczny::sciezkaOdczytu(typ) == reczny::Sciezka::Qvex700) {
            qint32 adres = 0;
            const int odczyt
                = k_.czytajAdres ? k_.czytajAdres(adres, z.u) : CzytajAdresRejestracji(adres, z.u, *k_.kom, *lan);
            if (odczyt == 0)
                z.adresKontrolera = adres;
        }

        // The worker reports to the window's gauges through the window's events.
        QPointer<TFormTransmisja> okno(this);
        reczny::PostepReczny postep;
        postep.maksimum = [okno](int m) {
            // Widgets may be touched only in the GUI thread, so each report is posted there. It
            // may be delivered after the window has been destroyed; okno is then null and the
            // report is dropped.
            platform::postToGuiThread([okno, m] {
                if (okno) {
                    // A maximum of 0 would turn the bar into Qt's busy indicator, so at least 1 is
                    // used.
                    okno->gauge1_->setMaximum(qMax(m, 1));
                    okno->gauge1_->setValue(0);
                }
            });
        };
        postep.dodaj = [okno](int n) {
            platform::postToGuiThread([okno, n] {
                // QProgressBar ignores a value outside its range, so the sum is capped: 95 plus 10
                // with a maximum of 100 gives 100 instead of staying at 95.
                if (okno)
                    okno->gauge1_->setValue(qMin(okno->gauge1_->value() + n, okno->gauge1_->maximum()));
            });
        };
        const auto postepTks = [okno](int licznik, int faza) {
            platform::postToGuiThread([okno, licznik, faza] {
                if (okno)
                    okno->PostepOdczytu(licznik, faza);
            });
        };
        reczny::WynikOdczytuRecznego w;
        TFkomunikacja& kom = *k_.kom;
        // Everything is captured by reference, which holds because runOnWorker returns after the
        // read has ended; w is evaluated right below.
        platform::runOnWorker([&] { w = reczny::OdczytajSterownikRecznie(kom, z, postep, postepTks); });

        // The database failure is tested before the path, since it is common to all of them. After
        // it, just the part of the result belonging to the path taken is looked at.
        if (w.bladBazy) {
            dodajNieudany(nazwa, tr("Нет соединения с базой данных"));
        } else if (w.sciezka == reczny::Sciezka::Tks) {
            wynikTks_ = w.wynikTks;
            if (w.wynikTks != 0)
                dodajNieudany(nazwa, OpisBleduTransmisji(w.wynikTks, typ));
            else
                odczytane_ << tr("%1: регистры считаны").arg(nazwa);
        } else if (w.sciezka == reczny::Sciezka::Qvex700) {
            if (w.qvex.wynik != 0)
                ui::prompt().message(ui::MessageIcon::Information, tr("Предупреждение"),
                                     OpisBleduTransmisji(w.qvex.wynik, QString(kTypeQvex700)));
            else if (!w.qvex.blad.isEmpty())
                dodajNieudany(nazwa, tr("Ошибка записи в базу данных: ") + w.qvex.blad);
            else
                dodajOdczytany(nazwa, int(w.qvex.adresy.size()));
        } else if (w.hls.zleWskazniki) {
            dodajNieudany(
                nazwa,
                tr("Неверные номера страниц регистрации (запись %1, чтение %2)").arg(w.hls.zapis).arg(w.hls.odczyt));
        } else if (w.hls.bladZapisu) {
            dodajNieudany(nazwa, tr("Ошибка записи в базу данных: ") + w.hls.blad);
        } else if (w.hls.wynik != 0) {
            const QString tekst = OpisBleduTransmisji(w.hls.wynik, typ);
            // Page 0 is a valid failed page and is named in the text; a negative number means that
            // no particular page is to blame.
            dodajNieudany(nazwa, w.hls.nieudana >= 0 ? tr("страница %1: ").arg(w.hls.nieudana) + tekst : tekst);
        } else {
            dodajOdczytany(nazwa, int(w.hls.strony.size()));
        }
    }
    emit sterownikZakonczony(nazwa);
    // The next controller as a queued call after the pause, so the chain does not nest.
    nastepny_.start(k_.pauzaMs);
}

void TFormTransmisja::NastepnySterownik()
{
    // The chain has already been ended elsewhere, with its summary shown, so a late timer call
    // must do nothing.
    if (!trwa_)
        return;
    // doWiersza moves the query, so it stands last and runs only when all other conditions allow
    // another controller. A single chosen controller fails the row comparison and goes to Zakoncz
    // after its one read.
    if (!BreakTransmit && isVisible() && lista_->currentRow() == kWszystkie && !zapytanie_->eof() && doWiersza(false)) {
        CzytajSterownikRecznie();
        return;
    }
    Zakoncz();
}

void TFormTransmisja::Zakoncz()
{
    wynikTks_ = 0;
    // The stop request has to be taken over before the flag is cleared, or the summary would not
    // mention the interruption.
    przerwano_ = przerwano_ || BreakTransmit;
    clearBreakTransmit();
    trwa_ = false;
    pokazPodsumowanie();
    // Armed after the summary call, so the pause before closing is not used up while that message
    // is being prepared.
    zamknij_.start(k_.pauzaMs);
}

void TFormTransmisja::PostepOdczytu(int wParam, int lParam)
{
    // lParam selects the gauge: 0 moves the first one, any other value brings up page 2 and moves
    // the second. Counts above the gauge's maximum are skipped, leaving the last value; repaint
    // draws at once instead of waiting for the event loop.
    if (lParam != 0) {
        strony_->setCurrentIndex(2);
        if (wParam <= gauge2_->maximum())
            gauge2_->setValue(wParam);
        gauge2_->repaint();
    } else {
        if (wParam <= gauge1_->maximum())
            gauge1_->setValue(wParam);
        gauge1_->repaint();
    }
}

}  // namespace vyx
