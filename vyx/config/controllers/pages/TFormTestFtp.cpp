/*
 * Shows, second by second, when a controller was last active over FTP. Pokaz() sets the logger
 * key, starts the timer and blocks in the modal loop, while each timeout runs SprawdzFtp(), which
 * looks for the gateway process and then asks the database. The timer is meant to run only while
 * the window is open.
 */
#include "vyx/config/controllers/pages/TFormTestFtp.h"

#include <exception>

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/platform/RunningProcesses.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/ftp/FtpConnections.h"

namespace vyx {

TFormTestFtp::TFormTestFtp(Tdm1& dm, const QString& folderProgramu, QWidget* parent)
    : QDialog(parent)
    , dm_(dm)
{
    // The window shows the Polish texts of its definition.
    setWindowTitle(tr("Testowanie połączenia FTP"));
    ustawienia_.folderProgramu = folderProgramu;
    CzytajUstawieniaGftp(QDir(folderProgramu).filePath(QLatin1String(kPlikGftp)), QLatin1String(kSekcjaGftp),
                         ustawienia_);
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(tr("Ostatni odczyt:"), this));
    wynik_ = new QLabel(this);
    l->addWidget(wynik_);
    postep_ = new QProgressBar(this);
    l->addWidget(postep_);
    zamknij_ = new QPushButton(tr("Zamknij"), this);
    l->addWidget(zamknij_, 0, Qt::AlignRight);
    connect(zamknij_, &QPushButton::clicked, this, [this] {
        timer_.stop();
        accept();
    });
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &TFormTestFtp::SprawdzFtp);
    resize(460, 140);
}

void TFormTestFtp::Pokaz(qint32 idLogger)
{
    idLogger_ = idLogger;
    wynik_->setText(QStringLiteral(" ... "));
    // One step stands for one tick of 1000 ms, so a delayOk of 60000 gives a bar of 60 steps.
    postep_->setRange(0, ustawienia_.delayOk / 1000);
    postep_->setValue(0);
    timer_.start();
    if (pokaz)
        pokaz(*this);
    else
        exec();
    // Closing with Esc or the title bar bypasses the button's handler, so the timer is stopped
    // here as well.
    timer_.stop();
}

void TFormTestFtp::SprawdzFtp()
{
    // Without the gateway process the tick ends early: the database is not asked and the bar
    // stands still.
    if (!platform::JestProcesUruchomiony(QLatin1String(kProgramGftp))) {
        wynik_->setText(tr("Sprawdź czy uruchomiony jest: zedidez.exe"));
        return;
    }
    wynik_->setText(TekstOstatniegoOdczytu(OstatniaAktywnoscFtp(dm_, idLogger_), QDateTime::currentDateTime(),
                                           idLogger_, QLocale()));
    // The bar wraps to its start after its maximum, as a step bar does.
    postep_->setValue(postep_->value() >= postep_->maximum() ? postep_->minimum() : postep_->value() + 1);
}

}  // namespace vyx
