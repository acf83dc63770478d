/*
 * Shows the controller's readings and steers the window's opening, polling and closing around
 * ReadingsPoller. The first show queues opening(), which reads the program version where the build
 * has one, sets the pickers and starts the poller; its callbacks then bring readings, activity and
 * clock results. Events can be handled while an exchange runs, so closing may have to wait: done()
 * keeps the result while the poller is busy, and closeIfAsked() repeats the request after the
 * exchange.
 */
#include "setup/editors/readings/TFOdczyty.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "common/bus/Frame.h"
#include "setup/editors/readings/ReadingsFormat.h"
#include "setup/editors/shared/TransferReport.h"
#include "setup/link/bus/LinkFailureText.h"
#include "setup/link/bus/SetupLinkSettings.h"

namespace setup {

namespace {

// Both styles have the same border and padding, so the panel keeps its size when the colour
// changes.
const char* kLime = "background-color: #00ff00; border: 1px solid #808080; padding: 2px 8px;";
const char* kButtonFace = "border: 1px solid #808080; padding: 2px 8px;";

}  // namespace

// poller_ keeps a reference to exchange_. Members are initialised in the order of their
// declaration, so exchange_ has to be declared first.
TFOdczyty::TFOdczyty(const EditorContext& context, QWidget* parent, ReadingsPoller::Runner runner)
    : QDialog(parent)
    , context_(context)
    , exchange_(context)
    , poller_(std::make_unique<ReadingsPoller>(exchange_, std::move(runner)))
    , workerPrompt_(context.prompt)
{
    setObjectName(QStringLiteral("FOdczyty"));
    setWindowTitle(tr("Odczyty"));
    auto* layout = new QVBoxLayout(this);

    auto* main = new QGroupBox(tr("Odczyty"));
    auto* grid = new QGridLayout(main);
    QFont valueFont = font();
    valueFont.setFamily(QStringLiteral("DejaVu Sans Mono"));
    valueFont.setPointSize(valueFont.pointSize() + 4);
    valueFont.setBold(true);
    // The order here is the order on screen, four boxes to a row: Smoke has index 5 and lands in
    // row 1, column 1, counted from 0.
    const std::pair<Box, QString> captions[] = {
        {Box::Date, tr("Data")},
        {Box::Time, tr("Czas")},
        {Box::Chamber, tr("Temp.Komory")},
        {Box::Core, tr("Temp.Batonu")},
        {Box::Humidity, tr("Wilgotność")},
        {Box::Smoke, tr("Temp. Dymu ")},
        {Box::Plate, tr("Temp. Plyty")},
        {Box::WetBulb, tr("Czujnik Mokry ")},
        {Box::K6, QStringLiteral(" 6 ")},
        {Box::K7, QStringLiteral(" 7 ")},
        {Box::K8, QStringLiteral(" 8 ")},
        {Box::K9, QStringLiteral(" 9 ")},
        {Box::K10, QStringLiteral(" 10 ")},
        {Box::K11, QStringLiteral(" 11 ")},
        {Box::K12, QStringLiteral(" 12  ")},
    };
    int at = 0;
    for (const auto& [which, caption] : captions) {
        auto* group = new QGroupBox(caption);
        auto* inner = new QVBoxLayout(group);
        auto* value = new QLabel;
        value->setFont(valueFont);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(120);
        inner->addWidget(value);
        // showReadings uses the looked-up label without a null test, so each Box it fills needs an
        // entry in captions.
        boxes_.insert(which, value);
        grid->addWidget(group, at / 4, at % 4);
        ++at;
    }
    layout->addWidget(main);

    auto* registers = new QGridLayout;
    const QString registerCaptions[] = {tr("Adres ostatniej rejestracji"), tr("Adres poprzedniej rejestracji"),
                                        tr("Licznik rejestracji"), tr("Blokada rejestracji")};
    // Two labels to a row. showReadings writes to them by index, so the captions must keep the
    // same order as there.
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(registerCaptions[i]);
        registers_ << label;
        registers->addWidget(label, i / 2, i % 2);
    }
    layout->addLayout(registers);

    auto* bottom = new QHBoxLayout;
    auto* clock = new QGroupBox(tr("Data"));
    clock->setObjectName(QStringLiteral("UstawianieZegara"));
    auto* clockRow = new QHBoxLayout(clock);
    date_ = new QDateEdit;
    date_->setDisplayFormat(QLocale().dateFormat(QLocale::LongFormat));
    date_->setCalendarPopup(true);
    time_ = new QTimeEdit;
    // The seconds are shown, but clockToSend replaces them with 0.
    time_->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    send_ = new QPushButton(tr("Wyślij"));
    send_->setObjectName(QStringLiteral("UstawWSterowniku"));
    connect(send_, &QPushButton::clicked, this, &TFOdczyty::setClock);
    clockRow->addWidget(date_);
    clockRow->addWidget(time_);
    clockRow->addWidget(send_);
    bottom->addWidget(clock);

    auto* side = new QVBoxLayout;
    activity_ = new QLabel(tr("Transmisja"));
    activity_->setObjectName(QStringLiteral("PanelTransmisja"));
    activity_->setAlignment(Qt::AlignCenter);
    activity_->setStyleSheet(QString::fromLatin1(kButtonFace));
    side->addWidget(activity_);
    version_ = new QLabel(tr("Wersja programu"));
    version_->setVisible(exchange_.showsVersion());
    side->addWidget(version_);
    bottom->addLayout(side);
    layout->addLayout(bottom);

    poller_->activityChanged = [this](bool on) { setActivity(on); };
    poller_->readingsArrived = [this](const bus::TOdczyty& r) { showReadings(r); };
    poller_->exchangeEnded = [this] { closeIfAsked(); };
    poller_->clockSent = [this](const QDateTime& when, int result) { sayClockSent(when, result); };
}

TFOdczyty::~TFOdczyty()
{
    poller_->stop();
}

void TFOdczyty::setActivity(bool on)
{
    activity_->setStyleSheet(QString::fromLatin1(on ? kLime : kButtonFace));
    activity_->setProperty("lime", on);
}

void TFOdczyty::showReadings(const bus::TOdczyty& r)
{
    boxes_.value(Box::Date)->setText(readingsDateText(r));
    boxes_.value(Box::Time)->setText(readingsTimeText(r));
    // Values sharing the temperature format; date, time and humidity have formats of their own and
    // are set separately.
    const std::pair<Box, double> temperatures[] = {
        {Box::Chamber, r.TempKom},
        {Box::Core, r.TempBat},
        {Box::Smoke, r.TempDymu},
        {Box::Plate, r.TempPlyty},
        {Box::WetBulb, r.TempKomMokry},
        {Box::K6, r.K6},
        {Box::K7, r.K7},
        {Box::K8, r.K8},
        {Box::K9, r.K9},
        {Box::K10, r.K10},
        {Box::K11, r.K11},
        {Box::K12, r.K12},
    };
    for (const auto& [which, value] : temperatures)
        boxes_.value(which)->setText(readingsTemperatureText(value));
    boxes_.value(Box::Humidity)->setText(readingsHumidityText(r.wilgoc));
    registers_.at(0)->setText(tr("Adres ostatniej rejestracji : ") + QString::number(r.AdresOstRej));
    registers_.at(1)->setText(tr("Adres poprzedniej rejestracji : ") + QString::number(r.AdresPoprzRej));
    registers_.at(2)->setText(tr("Licznik rejestracji : ") + QString::number(r.LicznikRej));
    registers_.at(3)->setText(tr("Blokada rejestracji : ") + QString::number(r.IlBlokRej));
}

void TFOdczyty::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window can be shown more than once, but opening() is queued only the first time. The zero
    // timer lets this show event finish before an exchange starts.
    if (!openingQueued_) {
        openingQueued_ = true;
        QTimer::singleShot(0, this, &TFOdczyty::opening);
    }
}

void TFOdczyty::opening()
{
    // A close can come between the queueing and this call.
    if (closeRequested_ || !isVisible())
        return;
    if (exchange_.showsVersion()) {
        bool ok = false;
        int word = 0;
        // runExchange returns after the work, so capturing the locals by reference holds. If the
        // read fails, ok stays false and the label keeps its caption.
        poller_->runExchange(
            [&](const setuplink::SetupConnection& c) { ok = exchange_.programVersion(c, workerPrompt_, word); });
        if (ok)
            version_->setText(tr("Program version:  ") + QString::number(word));
    }
    // Tested again because the user may have asked to close during the version read; the poller
    // must not start for a closing window.
    if (closeRequested_ || !isVisible())
        return;
    // Activation: the pickers take the current date and time, the timer starts.
    const QDateTime now = QDateTime::currentDateTime();
    date_->setDate(now.date());
    time_->setTime(now.time());
    // Lit at once, although the first tick comes one interval later; the end of that tick turns it
    // off.
    setActivity(true);
    poller_->start();
    opened_ = true;
}

// The result comes through clockSent, at once or, when an exchange is running, after the clock
// kept by the poller has gone out.
void TFOdczyty::setClock()
{
    poller_->setClock(clockToSend(date_->date(), time_->time()));
}

void TFOdczyty::sayClockSent(const QDateTime& when, int result)
{
    if (result != bus::ResultOk) {
        context_.prompt.ownMessage(setup::linkFailureMessage(
            QString::fromUtf8(setuplink::brakKomunikacjiText(context_.build.kind)), setup::sendingStepText(), result,
            context_.commands.master().port().openFailure()));
        return;
    }
    // Names the time that was sent, since the pickers may have been changed during the exchange.
    sayTransferEnd(context_, TransferKind::Send, SectionTransferResult::Completed,
                   subjectText(TransferSubject::Clock) + QLatin1Char(' ')
                       + QLocale().toString(when, QLocale::ShortFormat));
}

void TFOdczyty::done(int result)
{
    // A command on the line ends first; the window closes after it.
    closeRequested_ = true;
    // The base done() is not called yet, so the window stays open. If closing is asked for again
    // meanwhile, the latest result is kept.
    if (poller_->busy()) {
        closeResult_ = result;
        return;
    }
    // The timer stops before the dialog ends, so no tick comes for a closed window.
    poller_->stop();
    QDialog::done(result);
}

void TFOdczyty::closeIfAsked()
{
    // -1 means that no close is waiting; QDialog's own results, 0 and 1, both pass this test.
    if (closeResult_ >= 0) {
        const int result = closeResult_;
        closeResult_ = -1;
        // Queued because this runs inside the poller's own call, which must return before the
        // window may go away. Should another exchange have begun by then, done() keeps the result
        // again and waits for its end.
        QMetaObject::invokeMethod(
            this, [this, result] { done(result); }, Qt::QueuedConnection);
    }
}

}  // namespace setup
