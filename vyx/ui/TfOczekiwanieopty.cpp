/*
 * Holds the user in a modal window while another program works on the database, driven by three
 * timers. Timer1 starts the wait by releasing the database, Timersprawdz polls until the request
 * is withdrawn, and TimerMaxCzekanie ends the wait if that takes too long. Both endings reconnect
 * and set mozliwe_, the flag that done() and closeEvent() check before letting the window go.
 */
#include "vyx/ui/TfOczekiwanieopty.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QVBoxLayout>

#include "common/platform/ProgramEnd.h"

namespace vyx {

TfOczekiwanieopty::TfOczekiwanieopty(UslugiOczekiwania uslugi, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , uslugi_(std::move(uslugi))
{
    setObjectName(QStringLiteral("fOczekiwanieopty"));
    setWindowTitle(tr("Oczekiwanie na serwer"));
    setFixedSize(430, 100);
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(tr("Подождите, пожалуйста... Сервер осуществляет оптимизацию базы."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    Label1->setFont(f);
    Label1->setStyleSheet(QStringLiteral("color: navy;"));
    layout->addWidget(Label1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(1);
    ProgressBar1->setTextVisible(false);
    layout->addWidget(ProgressBar1);

    Timer1.setInterval(200);
    // The short delay returns control to the event loop, so the window can be painted before the
    // disconnect runs.
    Timer1.setSingleShot(true);
    Timersprawdz.setInterval(2000);
    TimerMaxCzekanie.setInterval(uslugi_.maksCzekanieMs);
    connect(&Timer1, &QTimer::timeout, this, &TfOczekiwanieopty::Timer1Timer);
    connect(&Timersprawdz, &QTimer::timeout, this, &TfOczekiwanieopty::TimersprawdzTimer);
    connect(&TimerMaxCzekanie, &QTimer::timeout, this, &TfOczekiwanieopty::TimerMaxCzekanieTimer);
}

void TfOczekiwanieopty::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Timer1.start();
}

void TfOczekiwanieopty::Timer1Timer()
{
    Timer1.stop();
    if (uslugi_.rozlaczBaze)
        uslugi_.rozlaczBaze();
    // Reported after the disconnect, so the acknowledgement is not given while rozlaczBaze is
    // still running.
    if (uslugi_.ustawZamykanie)
        uslugi_.ustawZamykanie(2);
    Timersprawdz.start();
    TimerMaxCzekanie.start();
}

void TfOczekiwanieopty::TimersprawdzTimer()
{
    // Stopped during the check and restarted after it, so a slow check cannot overlap the next one
    // and the 2 s count from its end.
    Timersprawdz.stop();
    if (uslugi_.zamykanieTrwa && uslugi_.zamykanieTrwa()) {
        Timersprawdz.start();
        return;
    }
    // Must stop before the loop, which may process events; otherwise the timeout handler could run
    // in the middle of it.
    TimerMaxCzekanie.stop();
    // The bar does not measure the optimisation: it runs after the wait, 99 steps of 20 ms or
    // about 2 s by default, and breaks off when the program ends.
    for (int i = 1; i <= 99 && !platform::programEnding(); ++i) {
        ProgressBar1->setValue(i);
        if (uslugi_.pauza) {
            uslugi_.pauza(20);
        } else {
            QCoreApplication::processEvents();
            QThread::msleep(20);
        }
    }
    mozliwe_ = true;
    if (!platform::programEnding())
        polacz();
    accept();
}

void TfOczekiwanieopty::TimerMaxCzekanieTimer()
{
    Timersprawdz.stop();
    TimerMaxCzekanie.stop();
    polacz();
    // Needed before accept(), which goes through done() and would be refused while the flag is
    // false.
    mozliwe_ = true;
    if (uslugi_.ustawZamykanie)
        uslugi_.ustawZamykanie(0);
    accept();
}

void TfOczekiwanieopty::polacz()
{
    // A failed connection must not stop the handlers from reaching accept(), or the window would
    // stay open.
    try {
        if (uslugi_.polaczBaze)
            uslugi_.polaczBaze();
    } catch (const std::exception&) {
        // The polling passes connect again.
    }
}

bool TfOczekiwanieopty::moznaZamknac()
{
    if (mozliwe_)
        return true;
    // The program's end does not wait for the optimisation: the window goes without connecting
    // again (the end closes the databases anyway).
    if (!platform::programEnding())
        return false;
    // Stopped so that no handler reconnects the database after the window has gone.
    Timer1.stop();
    Timersprawdz.stop();
    TimerMaxCzekanie.stop();
    return true;
}

void TfOczekiwanieopty::done(int result)
{
    // Escape and the close button end here as well.
    if (moznaZamknac())
        QDialog::done(result);
}

void TfOczekiwanieopty::closeEvent(QCloseEvent* event)
{
    // QDialog::closeEvent calls reject(), which leads to done() and a second moznaZamknac(); that
    // is harmless, as the answer stays true.
    if (moznaZamknac())
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void PokazOczekiwanie(const UslugiOczekiwania& uslugi, QWidget* parent)
{
    // The dialog works on its own copy of the services, and exec() blocks until one of the endings
    // closes it.
    TfOczekiwanieopty okno(uslugi, parent);
    okno.exec();
}

}  // namespace vyx
