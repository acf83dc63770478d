/*
 * Lets the user choose a controller and a time range, runs the verification over the matching
 * files and shows its report. The constructor builds three stacked pages and fills uslugi_ with
 * lambdas that tie the run to the widgets, the database and the image import. PrzygotujWeryfikacje
 * has to come next, since it fills the controller list that the start button depends on. The run
 * executes inside the start button's click handler; other clicks reach the window while events are
 * pumped, and a cancel travels back through anuluj_.
 */
#include "vyx/ui/verification/TFormWeryfikacja.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "common/platform/Timing.h"
#include "common/prompt/Prompt.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/controllers/ControllerLists.h"
#include "vyx/core/controllers/Tdm1Sterowniki.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/EventTexts.h"
#include "vyx/core/users/EventLog.h"

namespace vyx {

TFormWeryfikacja::TFormWeryfikacja(Tdm1& dm, int idOperatora, QWidget* parent)
    : QDialog(parent)
    , dm_(dm)
    , idOperatora_(idOperatora)
{
    setObjectName(QStringLiteral("TFormWeryfikacja"));
    setWindowTitle(tr("Верификаци"));

    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    Tab_Ustaw = new QWidget;
    Tab_Ustaw->setObjectName(QStringLiteral("Tab_Ustaw"));
    auto* ustaw = new QGridLayout(Tab_Ustaw);
    auto* label1 = new QLabel(tr("Пределы времени"), Tab_Ustaw);
    label1->setObjectName(QStringLiteral("Label1"));
    auto* label2 = new QLabel(tr("С"), Tab_Ustaw);
    label2->setObjectName(QStringLiteral("Label2"));
    auto* label3 = new QLabel(tr("До"), Tab_Ustaw);
    label3->setObjectName(QStringLiteral("Label3"));
    auto* label4 = new QLabel(tr("устройство управления"), Tab_Ustaw);
    label4->setObjectName(QStringLiteral("Label4"));
    dt_d1 = new QDateEdit(Tab_Ustaw);
    dt_d1->setObjectName(QStringLiteral("dt_d1"));
    dt_d1->setCalendarPopup(true);
    dt_t1 = new QTimeEdit(Tab_Ustaw);
    dt_t1->setObjectName(QStringLiteral("dt_t1"));
    dt_d2 = new QDateEdit(Tab_Ustaw);
    dt_d2->setObjectName(QStringLiteral("dt_d2"));
    dt_d2->setCalendarPopup(true);
    dt_t2 = new QTimeEdit(Tab_Ustaw);
    dt_t2->setObjectName(QStringLiteral("dt_t2"));
    co_sterownik = new QComboBox(Tab_Ustaw);
    co_sterownik->setObjectName(QStringLiteral("co_sterownik"));
    Bit_Wykonaj = new QPushButton(tr("Старт"), Tab_Ustaw);
    Bit_Wykonaj->setObjectName(QStringLiteral("Bit_Wykonaj"));
    // Stays off until co_sterownikChange sees a chosen entry; the list is still empty here.
    Bit_Wykonaj->setEnabled(false);
    ustaw->addWidget(label1, 0, 0, 1, 3);
    ustaw->addWidget(label2, 1, 0);
    ustaw->addWidget(dt_d1, 1, 1);
    ustaw->addWidget(dt_t1, 1, 2);
    ustaw->addWidget(label3, 2, 0);
    ustaw->addWidget(dt_d2, 2, 1);
    ustaw->addWidget(dt_t2, 2, 2);
    ustaw->addWidget(label4, 3, 0, 1, 3);
    ustaw->addWidget(co_sterownik, 4, 0, 1, 3);
    ustaw->addWidget(Bit_Wykonaj, 5, 2);
    ustaw->setRowStretch(6, 1);

    Tab_Postep = new QWidget;
    Tab_Postep->setObjectName(QStringLiteral("Tab_Postep"));
    auto* postep = new QVBoxLayout(Tab_Postep);
    auto* label5 = new QLabel(Tab_Postep);
    label5->setObjectName(QStringLiteral("Label5"));
    Gauge1 = new QProgressBar(Tab_Postep);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setValue(0);
    Bit_Anuluj = new QPushButton(tr("аннулируй"), Tab_Postep);
    Bit_Anuluj->setObjectName(QStringLiteral("Bit_Anuluj"));
    postep->addWidget(label5);
    postep->addWidget(Gauge1);
    postep->addWidget(Bit_Anuluj, 0, Qt::AlignRight);
    postep->addStretch(1);

    Tab_Wynik = new QWidget;
    Tab_Wynik->setObjectName(QStringLiteral("Tab_Wynik"));
    auto* wynik = new QVBoxLayout(Tab_Wynik);
    auto* label6 = new QLabel(Tab_Wynik);
    label6->setObjectName(QStringLiteral("Label6"));
    Memo1 = new QPlainTextEdit(Tab_Wynik);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    wynik->addWidget(label6);
    wynik->addWidget(Memo1);

    // The pages were made without a parent; the stack takes ownership of them here, and the first
    // one added becomes the current page.
    PageControl1->addWidget(Tab_Ustaw);
    PageControl1->addWidget(Tab_Postep);
    PageControl1->addWidget(Tab_Wynik);

    SB_Zamknij = new QPushButton(tr("Закройте"), this);
    SB_Zamknij->setObjectName(QStringLiteral("SB_Zamknij"));
    auto* main = new QVBoxLayout(this);
    main->addWidget(PageControl1);
    main->addWidget(SB_Zamknij, 0, Qt::AlignRight);
    resize(600, 360);

    connect(co_sterownik, &QComboBox::currentIndexChanged, this, [this] { co_sterownikChange(); });
    connect(Bit_Wykonaj, &QPushButton::clicked, this, [this] { Bit_WykonajClick(); });
    connect(Bit_Anuluj, &QPushButton::clicked, this, [this] { Bit_AnulujClick(); });
    connect(SB_Zamknij, &QPushButton::clicked, this, &QDialog::reject);

    uslugi_.czytajSterownik = [this](int id, QString& nazwa, QString& typ) {
        TSterownikUstawienia u;
        Tdm1Sterowniki(dm_).CzytajSterownikKrotko(id, u);
        nazwa = u.CAPTION_LOGGER;
        typ = u.DEVICETYPE;
        // Found means that the row read carries the id asked for; id 0 is refused even if the two
        // are equal. The caption and type are written in both cases, so they count only with a
        // true result.
        return u.ID_LOGGER == id && id > 0;
    };
    import_ = std::make_unique<RegistrationImageImport>(dm_.config());
    uslugi_.importuj = [this](const QString& sciezka, int id, const QString& typ) {
        // nrProcesu is left at its default of -1, so the import takes the
        // PrzetworzPlikRejestracjiTKS branch, with the number check switched on by the last
        // argument.
        const int w = import_->importuj(sciezka, id, typ, true);
        // The cancel of the wait for an image is the run's cancel.
        if (import_->anulowano())
            anuluj_ = true;
        return w;
    };
    // Lets the cancel click and repaints through while the run holds the window's thread. The run
    // calls it before and after each file, so the waits alone add about 20 ms a file, or 10
    // seconds for 500 files.
    uslugi_.pompuj = [] {
        QCoreApplication::processEvents();
        platform::Timing::real().waitMs(10);
    };
    uslugi_.postep = [this](int zrobione, int wszystkie) {
        // With no files the total is 0, and a QProgressBar with both ends at 0 shows a busy
        // animation; the minimum of 1 avoids that.
        Gauge1->setMaximum(std::max(wszystkie, 1));
        Gauge1->setValue(zrobione);
    };
    uslugi_.raport = [this](const QString& linia) { Memo1->appendPlainText(linia); };
    uslugi_.anulowano = [this] { return anuluj_; };
    uslugi_.zaDuzo = [] {
        ui::prompt().message(ui::MessageIcon::Warning, QString(),
                             tr("Внимание – слишком большое количество логов! Уменьшить пределы времени и "
                                "попробовать опять!"));
    };
}

// Resets the settings page and rebuilds the controller list. co_sterownik and ids_ are filled in
// step, so that an entry's index also finds its id; anything that adds, removes or sorts entries
// must change both.
void TFormWeryfikacja::PrzygotujWeryfikacje()
{
    PageControl1->setCurrentWidget(Tab_Ustaw);
    const QDate today = QDate::currentDate();
    // The end bound is inclusive, so on 10 March the range from 9 March 00:00 to 11 March 00:00
    // covers all of yesterday and today.
    dt_d1->setDate(today.addDays(-1));
    dt_t1->setTime(QTime(0, 0));
    dt_d2->setDate(today.addDays(1));
    dt_t2->setTime(QTime(0, 0));
    co_sterownik->clear();
    ids_.clear();
    co_sterownik->addItem(tr("< все >"));
    // Entry 0 stands for every controller: a negative id switches off the number filter in
    // ListaPlikowRejestracji.
    ids_ << -1;
    QStringList klucze;
    QStringList nazwy;
    ListaWszystkichSterownikow(dm_, klucze, nazwy);
    for (qsizetype i = 0; i < klucze.size(); ++i) {
        // value() gives an empty caption if there are fewer names than keys, where an index would
        // run past the end.
        co_sterownik->addItem(nazwy.value(i));
        ids_ << klucze[i].toInt();
    }
    co_sterownik->setCurrentIndex(0);
    // Called directly because the index is already 0 once the first entry is added, so
    // setCurrentIndex(0) sends no signal.
    co_sterownikChange();
}

void TFormWeryfikacja::co_sterownikChange()
{
    Bit_Wykonaj->setEnabled(co_sterownik->currentIndex() >= 0);
}

// Runs the whole verification before it returns. The order matters: page, close button and cancel
// flag are set before the run starts to pump events.
void TFormWeryfikacja::Bit_WykonajClick()
{
    const int index = co_sterownik->currentIndex();
    if (index < 0 || index >= ids_.size())
        return;
    PageControl1->setCurrentWidget(Tab_Postep);
    // A click on it would otherwise be delivered in the middle of the run, while this handler is
    // still using the window.
    SB_Zamknij->setEnabled(false);
    // Clears a cancel left from an earlier run, which would stop this one after its first file.
    anuluj_ = false;
    // The run takes a copy of uslugi_, so a service replaced through uslugi() counts from the next
    // start. The copied lambdas still point at this window.
    RegistrationVerification run(QDir(processSettings().programFolder()).filePath(QStringLiteral("data")), uslugi_);
    const QDateTime start(dt_d1->date(), dt_t1->time());
    const QDateTime koniec(dt_d2->date(), dt_t2->time());
    RegistrationVerification::Wynik w = RegistrationVerification::Wynik::Wykonano;
    try {
        w = run.WeryfikujRejestracje(ids_[index], co_sterownik->currentText(), start, koniec);
    } catch (...) {
        // The close button must come back on this path too, or it would stay disabled after an
        // exception.
        SB_Zamknij->setEnabled(true);
        throw;
    }
    SB_Zamknij->setEnabled(true);
    PageControl1->setCurrentWidget(Tab_Wynik);
    ui::prompt().message(ui::MessageIcon::Information, tr("Сообщение"), tr(" Верификация регистрации завершена!"));
    // Written once the message is closed. A cancelled run leaves two events, this one and then
    // WeryfikacjaPrzerwana.
    ZapiszZdarzenie(dm_, kod_zdarzenia::Weryfikacja, idOperatora_);
    if (w == RegistrationVerification::Wynik::Anulowano)
        ZapiszZdarzenie(dm_, kod_zdarzenia::WeryfikacjaPrzerwana, idOperatora_);
}

// Shows the report at once but only sets the flag; the run reads it after the current file, so
// closing lines may still be added to the report.
void TFormWeryfikacja::Bit_AnulujClick()
{
    PageControl1->setCurrentWidget(Tab_Wynik);
    anuluj_ = true;
}

void TFormWeryfikacja::PokazWeryfikacjeRejestracji(Tdm1& dm, int idOperatora, QWidget* parent)
{
    TFormWeryfikacja okno(dm, idOperatora, parent);
    // Needed before exec(): without it the controller list is empty and the start button disabled.
    okno.PrzygotujWeryfikacje();
    okno.exec();
}

}  // namespace vyx
