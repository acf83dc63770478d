/*
 * Shows the computer's and the controller's clocks side by side and writes the computer's time to
 * the controller on request. A timer tick reads the controller on a worker thread, then updates
 * the labels, the warning and the send button. Reads and sends share the window's link-busy flag:
 * a tick skips its read while the link is taken, and a send tries again later. Both stop the timer
 * while they work and start it again on the way out.
 */
#include "vyx/config/controllers/pages/ClockPage.h"

#include <exception>

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "common/platform/Timing.h"
#include "common/platform/WorkerThread.h"
#include "common/text/DelphiTime.h"
#include "common/ui/MessageBoxes.h"
#include "vyx/comm/link/ResultTexts.h"
#include "vyx/comm/commands/TFormLan.h"
#include "vyx/comm/link/TransmitState.h"
#include "vyx/config/controllers/pages/ControllerClockLink.h"
#include "vyx/config/controllers/pages/SettingsPageHost.h"

namespace vyx {

namespace {
constexpr int kOkresZegaraMs = 1000;
constexpr int kPauzaPrzedZapisemMs = 300;
constexpr int kZdarzenieZegar = 5;
constexpr int kPonownieMs = 50;
const QString kBrakCzasu = QStringLiteral("******");
}  // namespace

ClockPage::ClockPage(SettingsPageHost& okno)
    : okno_(okno)
{
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    zegarPc_ = new QLabel(this);
    zegarSterownika_ = new QLabel(this);
    for (QLabel* z : {zegarPc_, zegarSterownika_}) {
        QFont font = z->font();
        font.setPointSizeF(font.pointSizeF() * 1.5);
        font.setBold(true);
        z->setFont(font);
        z->setMinimumWidth(220);
    }
    f->addRow(tr("Дата и время компьютера"), zegarPc_);
    f->addRow(tr("Дата и время контроллера"), zegarSterownika_);
    l->addLayout(f);
    ostrzezenie_ = new QLabel(tr("Запущенный процесс на контроллере !!!"), this);
    QPalette p = ostrzezenie_->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    ostrzezenie_->setPalette(p);
    ostrzezenie_->setVisible(false);
    l->addWidget(ostrzezenie_);
    wyslij_ = new QPushButton(tr("Записать"), this);
    // Disabled until a read succeeds and reports no running process.
    wyslij_->setEnabled(false);
    l->addWidget(wyslij_, 0, Qt::AlignLeft);
    autoSynchronizacja_ = new QCheckBox(tr("автоматически настроить Время и Дату"), this);
    l->addWidget(autoSynchronizacja_);
    l->addStretch();
    connect(wyslij_, &QPushButton::clicked, this, [this] { wyslijCzas(); });

    timer_.setInterval(kOkresZegaraMs);
    connect(&timer_, &QTimer::timeout, this, [this] { tik(); });
    timer_.start();
}

void ClockPage::tik()
{
    // Stopped so that no second tick can begin while this one waits for the worker; each way out
    // of the method starts it again.
    timer_.stop();
    // Hidden on each tick, and shown again only by a successful read that finds a process running.
    ostrzezenie_->setVisible(false);
    if (okno_.stronaBiezaca(this) && !okno_.laczeZajete()) {
        clearBreakTransmit();
        TSterownikUstawienia u;
        if (!okno_.UstawieniaDoTransmisji(u, okno_.stronaLanAktywna())) {
            zegarSterownika_->setText(kBrakCzasu);
            timer_.start();
            return;
        }
        const UslugiStron& k = okno_.uslugi();
        TFormLan& lan = k.lan ? *k.lan : TFormLan::instance();
        OdczytZegara o;
        // Set around the read so that wyslijCzas() sees the link in use and puts itself off.
        okno_.ustawLaczeZajete(true);
        platform::runOnWorker([&] { o = CzytajZegarSterownika(k.kom, lan, u); });
        okno_.ustawLaczeZajete(false);
        if (!okno_.stronaBiezaca(this)) {
            // The page was left during the read: its clock stays cleared.
            timer_.start();
            return;
        }
        try {
            // Taken after the read, so the time the link needed does not add to the difference
            // being compared.
            const QDateTime pc = okno_.teraz();
            zegarPc_->setText(text::DataCzasTekst(pc));
            if (o.wynik != 0) {
                zegarSterownika_->setText(kBrakCzasu);
            } else {
                zegarSterownika_->setText(text::DataCzasTekst(o.czas));
                ostrzezenie_->setVisible(o.pracuje);
                QPalette p = zegarSterownika_->palette();
                // Black while the two clocks agree within the tolerance, red otherwise.
                p.setColor(QPalette::WindowText, ZegarWTolerancji(o.czas, pc) ? Qt::black : Qt::red);
                zegarSterownika_->setPalette(p);
                wyslij_->setEnabled(!o.pracuje);
            }
        } catch (const std::exception&) {
            zegarSterownika_->setText(kBrakCzasu);
        }
    }
    timer_.start();
}

void ClockPage::wyslijCzas()
{
    if (okno_.laczeZajete()) {
        // A clock read is on the line: the send follows it.
        QTimer::singleShot(kPonownieMs, this, [this] { wyslijCzas(); });
        return;
    }
    timer_.stop();
    // The link is claimed before the pause, so nothing that respects the flag starts a
    // transmission during those 300 ms.
    okno_.ustawLaczeZajete(true);
    // Frees the link and restarts the timer on each return, including the one for missing
    // settings. On a failure this happens only after the warning call has returned.
    const auto koniec = qScopeGuard([this] {
        okno_.ustawLaczeZajete(false);
        timer_.start();
    });
    okno_.timing().waitMs(kPauzaPrzedZapisemMs);
    TSterownikUstawienia u;
    if (!okno_.UstawieniaDoTransmisji(u, okno_.stronaLanAktywna()))
        return;
    const UslugiStron& k = okno_.uslugi();
    TFormLan& lan = k.lan ? *k.lan : TFormLan::instance();
    // Read after the pause, so the time sent is not already 300 ms old.
    const QDateTime pc = okno_.teraz();
    int wynik = 200;
    platform::runOnWorker([&] { wynik = UstawZegarSterownika(k.kom, lan, u, pc); });
    if (wynik != 0) {
        // The clock was not set: the result says why, and no event is written.
        ui::PokazOstrzezenie(tr("Предупреждение"), OpisNieudanegoKroku(wynik, okno_.typ(), tr("установка часов")));
        return;
    }
    // The event is optional: it is written only when the window supplies the callback.
    if (k.zapiszZdarzenie)
        k.zapiszZdarzenie(kZdarzenieZegar, okno_.kopia().ID_LOGGER);
}

}  // namespace vyx
