/*
 * Builds the window of a project transfer and drives one run of it. The constructor makes a row of
 * widgets for each section that transferRows() gives, visible or not. A click on START goes
 * through the checks in startClicked(), which then arms timer_, and the timer calls run(). There a
 * local ProjectTransfer does the work and reports back through observer callbacks that write into
 * the rows. Three flags tie this together: running_ says what the button means, runActive_ that
 * run() is still on the stack, and cancel_ carries a Stop into it.
 */
#include "setup/app/ProjectTransferDialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "common/prompt/Prompt.h"
#include "setup/app/PieGauge.h"
#include "setup/editors/ProjectLimits.h"
#include "setup/editors/shared/ReadOverEdits.h"
#include "setup/link/bus/LinkFailureText.h"

namespace setup {

namespace {

using setuplink::RowResult;
using setuplink::TransferDirection;
using S = setuplink::TransferSection;

// The wait before run() lets the window repaint the cleared rows and the "Stop" caption, and gives
// a moment in which Stop can still prevent the run altogether.
constexpr int kSendStartDelayMs = 300;
constexpr int kReadStartDelayMs = 100;
// The window frame, the margins and the button row below the scrolled rows.
constexpr int kRoomForFrameAndButtons = 120;
// The window frame and the margins beside the scrolled rows.
constexpr int kRoomForFrame = 40;
// The characters a row's result has room for on one line.
constexpr int kResultChars = 18;

}  // namespace

// The build profile and the references inside Link are kept, not copied, so they must outlive the
// dialog. The direction is fixed here and decides the texts, the comparison button and which
// checks a start makes.
ProjectTransferDialog::ProjectTransferDialog(const BuildProfile& build, TransferDirection direction, Link link,
                                             setuplink::ProjectMembers members, QWidget* parent)
    : QDialog(parent)
    , build_(build)
    , direction_(direction)
    , link_(std::move(link))
    , members_(members)
{
    const bool sending = direction_ == TransferDirection::Send;
    setObjectName(sending ? QStringLiteral("FProjektRsOut") : QStringLiteral("FProjektRSIn"));
    setWindowTitle(sending ? tr("Transmisja projektu do sterownika") : tr(" Odczyt projektu ze sterownika"));
    setModal(true);

    // The rows in two columns inside a scroll area and the buttons below it: the dialog fits
    // a 1024 x 700 screen, and on a smaller one the rows scroll while the buttons stay.
    auto* column = new QVBoxLayout(this);
    // Has no parent yet; setWidget() below hands it to the scroll area, which then owns it and
    // everything laid out in it.
    auto* rowsPage = new QWidget;
    auto* grid = new QGridLayout(rowsPage);
    grid->setContentsMargins(0, 0, 0, 0);
    QList<QWidget*> shown;
    QList<QWidget*> hidden;
    // Counts hidden rows too and starts at 1, so the object names follow a row's place in
    // transferRows(), not its place on the screen.
    int index = 0;
    for (const setuplink::TransferRow& r : setuplink::transferRows(build_.kind)) {
        ++index;
        Row row;
        row.row = r;
        row.box = new QGroupBox(caption(r.section));
        row.box->setObjectName(QStringLiteral("GroupBox%1").arg(index));
        auto* line = new QHBoxLayout(row.box);
        row.tick = new QCheckBox(tr("Do transmisji ?"));
        row.tick->setObjectName(QStringLiteral("CheckBox%1").arg(index));
        row.gauge = new PieGauge;
        row.gauge->setObjectName(QStringLiteral("Gauge%1").arg(index));
        // Its room kept while it is hidden: the rows do not widen when a run shows it.
        QSizePolicy keptRoom = row.gauge->sizePolicy();
        keptRoom.setRetainSizeWhenHidden(true);
        row.gauge->setSizePolicy(keptRoom);
        row.gauge->setVisible(false);
        row.label = new QLabel;
        row.label->setObjectName(QStringLiteral("Wynik%1").arg(index));
        QFont bold = row.label->font();
        bold.setBold(true);
        bold.setPointSize(bold.pointSize() + 2);
        row.label->setFont(bold);
        // Room for a result and the start of its cause; a longer one (a failure and its
        // cause) takes more lines, not more width, so the second column of rows stays inside
        // the window.
        row.label->setMinimumWidth(kResultChars * QFontMetrics(bold).averageCharWidth());
        row.label->setWordWrap(true);
        line->addWidget(row.tick);
        line->addStretch(1);
        line->addWidget(row.gauge);
        line->addWidget(row.label);
        // A hidden row still gets its widgets and its entry in rows_, so rowOf() finds it and its
        // tick counts like that of a visible row.
        row.box->setVisible(r.visible);
        (r.visible ? shown : hidden) << row.box;
        rows_.append(row);
    }

    if (sending) {
        // Kept from the form, hidden, without effect.
        for (const auto& [name, text] : {std::pair{"CheckBoxKasowanie", tr("Kasowanie rejestracji !")},
                                         std::pair{"CheckBoxZegar", tr("Ustaw zegar z PC !")}}) {
            auto* box = new QCheckBox(text);
            box->setObjectName(QString::fromLatin1(name));
            box->setStyleSheet(QStringLiteral("color: red;"));
            box->setVisible(false);
            hidden << box;
        }
    }
    // Down the first column, then down the second, in the order of the transfer.
    const int perColumn = (static_cast<int>(shown.size()) + 1) / 2;
    // With 7 visible rows perColumn is (7 + 1) / 2 = 4: indexes 0 to 3 go down column 0 and 4 to 6
    // down column 1. With none visible perColumn is 0, but the loop body, and so the division, is
    // not reached.
    for (int i = 0; i < shown.size(); ++i)
        grid->addWidget(shown.at(i), i % perColumn, i / perColumn);
    // The hidden boxes share one cell under the visible rows. They take no room there, and being
    // in the layout gives them a parent that deletes them.
    for (QWidget* w : std::as_const(hidden))
        grid->addWidget(w, perColumn, 0);
    // An empty row below everything takes the spare height, so the boxes stay together at the top
    // instead of being spread out.
    grid->setRowStretch(perColumn + 1, 1);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("ScrollRows"));
    scroll->setWidget(rowsPage);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The rows fit the window's width; should one still need more, it scrolls rather than
    // being cut.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // As tall as the rows when the screen has room for them, else what it has.
    const QSize rowsSize = rowsPage->sizeHint();
    int room = rowsSize.height();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        room = std::min(room, screen->availableGeometry().height() - kRoomForFrameAndButtons);
    // On a very low screen the subtraction above can go below zero, which is no valid minimum
    // height.
    scroll->setMinimumHeight(std::max(room, 0));
    // The width of the vertical bar is added in advance; otherwise its appearance would take room
    // from the rows and bring up the horizontal bar as well.
    int rowsWidth = rowsSize.width() + scroll->verticalScrollBar()->sizeHint().width();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        rowsWidth = std::min(rowsWidth, screen->availableGeometry().width() - kRoomForFrame);
    scroll->setMinimumWidth(rowsWidth);
    column->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    start_ = new QPushButton(tr("START"));
    start_->setObjectName(QStringLiteral("ButtonStart"));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press one.
    // A transfer should start only from a deliberate click.
    start_->setAutoDefault(false);
    connect(start_, &QPushButton::clicked, this, &ProjectTransferDialog::startClicked);
    buttons->addWidget(start_);
    selectAll_ = new QPushButton(tr("Zaznacz wszystko"));
    selectAll_->setObjectName(QStringLiteral("ButtonZaznacz"));
    selectAll_->setAutoDefault(false);
    connect(selectAll_, &QPushButton::clicked, this, &ProjectTransferDialog::selectAllClicked);
    buttons->addWidget(selectAll_);
    // Only the read dialog has this button; when sending, compare_ stays null, which run() tests
    // before using it.
    if (!sending) {
        compare_ = new QPushButton(tr(" Porównanie"));
        compare_->setObjectName(QStringLiteral("ButtonPorownanie"));
        compare_->setAutoDefault(false);
        connect(compare_, &QPushButton::clicked, this, &ProjectTransferDialog::comparisonClicked);
        buttons->addWidget(compare_);
    }
    column->addLayout(buttons);

    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &ProjectTransferDialog::run);
}

QString ProjectTransferDialog::caption(S section) const
{
    return setuplink::transferRowCaption(section, direction_);
}

// Gives the step, a comma and the cause. The port's open failure is asked for at the moment of the
// call, so the text belongs to the state of the port right then.
QString ProjectTransferDialog::failureText(const setuplink::SectionFailure& failure) const
{
    const QString step = failedStepText(failure.step);
    // No code: the tool refused a value before sending it (its message named it).
    const QString cause = failure.code == 0
        ? tr("wartość odrzucona")
        : linkFailureCause(failure.code, link_.commands.master().port().openFailure());
    return step + QStringLiteral(", ") + cause;
}

QString ProjectTransferDialog::differenceText(setuplink::TransferSection section,
                                              const setuplink::SectionDifference& difference) const
{
    using Part = setuplink::SectionDifference::Part;
    // The order of the tests matters: a differing count has no member to name, and Setup is
    // numbered by words, so for it the name or values distinction is not looked at.
    if (difference.part == Part::Count)
        return tr("liczba programów");
    if (section == S::Setup)
        return tr("słowo %1").arg(difference.member);
    return difference.part == Part::Name ? tr("pozycja %1, nazwa").arg(difference.member)
                                         : tr("pozycja %1, wartości").arg(difference.member);
}

QString ProjectTransferDialog::resultText(RowResult result) const
{
    switch (result) {
    case RowResult::None:
        break;
    case RowResult::Ok:
        return tr("OK");
    case RowResult::Error:
        return tr("Błąd");
    case RowResult::Difference:
        return tr("Różnica");
    }
    return QString();
}

// The pointer leads into rows_, which is filled in the constructor and not resized afterwards.
// Callers must expect null for a section without a row.
const ProjectTransferDialog::Row* ProjectTransferDialog::rowOf(S section) const
{
    for (const Row& row : rows_)
        if (row.row.section == section)
            return &row;
    return nullptr;
}

QSet<S> ProjectTransferDialog::tickedSections() const
{
    QSet<S> ticked;
    for (const Row& row : rows_)
        if (row.tick->isChecked())
            ticked << row.row.section;
    return ticked;
}

bool ProjectTransferDialog::somethingTicked()
{
    if (!tickedSections().isEmpty())
        return true;
    link_.prompt.ownMessage(tr("Nic nie zaznaczono: zaznacz części projektu do transmisji."));
    return false;
}

void ProjectTransferDialog::startClicked()
{
    // One button starts and stops. Both flags false means idle, running_ alone means the timer is
    // waiting, both true means a run in progress, and runActive_ alone means a stopped run still
    // on its way out.
    if (!running_) {
        if (runActive_)
            return;  // a stopped run has not reached its cancel check yet
        // Nothing ticked: nothing runs, nothing counts as sent.
        if (!somethingTicked())
            return;
        // The checks come before any change to rows or flags, so a refused start leaves the
        // earlier results on the screen.
        if (direction_ == TransferDirection::Send && !valuesWithinLimits())
            return;
        if (direction_ == TransferDirection::Read && !readMayReplaceEdits())
            return;
        for (const Row& row : std::as_const(rows_)) {
            row.label->clear();
            row.label->setToolTip(QString());
            // Only the leading rows lose their gauge here; another row's gauge keeps its last
            // state until sectionStarted resets it.
            if (setuplink::isLeadingRow(row.row.section))
                row.gauge->setVisible(false);
        }
        // Cleared at the start and not when Stop is clicked, because a stopped run still has to
        // read it as true. The runActive_ test above ensures that no such run is left.
        cancel_ = false;
        start_->setText(tr("Stop"));
        running_ = true;
        timer_.start(direction_ == TransferDirection::Send ? kSendStartDelayMs : kReadStartDelayMs);
        return;
    }
    // Stop: the rows keep what they show (the run's end message names what failed and what
    // was not done).
    cancel_ = true;
    start_->setText(tr("Start"));
    running_ = false;
    // Stopped before the timer fired: run() is never entered, so nothing is transferred and the
    // button can stay enabled.
    if (timer_.isActive())
        timer_.stop();
    // The run has yet to notice cancel_; run() enables the button again once the transfer has
    // returned.
    if (runActive_)
        start_->setEnabled(false);
}

bool ProjectTransferDialog::valuesWithinLimits()
{
    QSet<S> ticked;
    for (const Row& row : std::as_const(rows_))
        if (row.tick->isChecked())
            ticked << row.row.section;
    // Stands in when the members carry no as-read copy, so that no value can pass for one already
    // known to be in the controller.
    const setuplink::ProjectAsRead nothingRead;
    const QVector<OutOfLimits> found = projectOutOfLimits(build_, members_.projekt, members_.pids, ticked,
                                                          members_.asRead ? *members_.asRead : nothingRead);
    if (found.isEmpty())
        return true;
    link_.prompt.ownMessage(sendRefusedText(found));
    return false;
}

bool ProjectTransferDialog::readMayReplaceEdits()
{
    // Without the copy from disk there is nothing to tell an edit by, so the read goes ahead
    // without a question.
    if (!members_.onDisk)
        return true;
    const setuplink::ProjectAsRead nothingRead;
    const setuplink::KeptCopies kept{members_.asRead ? *members_.asRead : nothingRead, *members_.onDisk};
    bool edits = false;
    // One section with edits is enough, and later ones are then not examined. In a comparison with
    // Setup and Pid ticked, only Pid is looked at.
    for (const S section : tickedSections())
        edits = edits
            || ((!comparison_ || section == S::Pid)
                && setuplink::sectionHoldsEdits(kept, section, members_.projekt, members_.pids));
    // The namespace is needed: the unqualified name would find this method, which takes no
    // arguments, instead of the free function.
    return setup::readMayReplaceEdits(link_.prompt, edits);
}

void ProjectTransferDialog::selectAllClicked()
{
    // Sets each tick to the row's own flag, so a row whose flag is false is unticked even if the
    // user had ticked it.
    for (const Row& row : std::as_const(rows_))
        row.tick->setChecked(row.row.selectAllTicks);
}

void ProjectTransferDialog::comparisonClicked()
{
    if (!running_ && !runActive_ && !somethingTicked())
        return;
    // Must be set before startClicked(), since readMayReplaceEdits() already depends on the mode
    // and run() passes it on to the read.
    comparison_ = true;
    startClicked();
    compare_->setEnabled(false);
}

void ProjectTransferDialog::run()
{
    // Set before the transfer begins to let events through, so that a click or a close arriving
    // during its waits finds the run marked as active.
    runActive_ = true;
    const QSet<S> ticked = tickedSections();

    // The connection is asked for now, not when the dialog was built. The transfer lives only as
    // long as this call, and the result callback holds a reference to it, so the observer must not
    // be kept beyond it.
    setuplink::ProjectTransfer transfer(link_.commands, link_.settings, link_.prompt, link_.connection(), members_);
    setuplink::ProjectTransfer::Observer observer;
    observer.sectionStarted = [this](S section, int gaugeMax) {
        if (const Row* row = rowOf(section)) {
            row->gauge->setRange(gaugeMax);
            row->gauge->setValue(0);
            row->gauge->setVisible(true);
            row->label->clear();
        }
    };
    observer.progress = [this](S section, int value) {
        if (const Row* row = rowOf(section))
            row->gauge->setValue(value);
    };
    // The failure or difference is fetched from the transfer while it reports the section. The
    // tool tip repeats the whole text, as the label may have to wrap it.
    observer.result = [this, &transfer](S section, RowResult result) {
        if (const Row* row = rowOf(section)) {
            QString text = resultText(result);
            if (result == RowResult::Error)
                text += QStringLiteral(": ") + failureText(transfer.failure(section));
            else if (result == RowResult::Difference)
                text += QStringLiteral(": ") + differenceText(section, transfer.difference(section));
            row->label->setText(text);
            row->label->setToolTip(text);
            row->label->setStyleSheet(result == RowResult::Ok ? QStringLiteral("color: green;")
                                                              : QStringLiteral("color: red;"));
        }
    };
    transfer.setObserver(observer);
    // Stop is clicked on this same thread during one of the transfer's waits, so a plain bool is
    // enough to carry it.
    transfer.setCancelCheck([this] { return cancel_; });

    const setuplink::TransferOutcome outcome
        = direction_ == TransferDirection::Send ? transfer.send(ticked) : transfer.read(ticked, comparison_);
    // A run that moved no programs reports 0 and leaves the number from an earlier run in place.
    if (transfer.blocksPerProgram() > 0)
        blocksPerProgram_ = transfer.blocksPerProgram();
    // The section that was under way gets its own mark, written after the transfer has returned so
    // that it replaces whatever the callbacks put there.
    if (const auto stopped = transfer.stoppedIn())
        if (const Row* row = rowOf(*stopped)) {
            row->label->setText(tr("Przerwano"));
            row->label->setToolTip(row->label->text());
            row->label->setStyleSheet(QStringLiteral("color: red;"));
        }
    // Only ever set, not cleared: a later read that brings nothing does not undo that an earlier
    // one filled the project.
    if (direction_ == TransferDirection::Read && !comparison_ && transfer.projectReplaced())
        projectFilled_ = true;
    runActive_ = false;
    start_->setEnabled(true);
    // After a Stop, startClicked() has already put the caption and running_ back; a run that ended
    // by itself has to do it here.
    if (outcome != setuplink::TransferOutcome::Cancelled) {
        start_->setText(tr("Start"));
        running_ = false;
        if (compare_) {
            comparison_ = false;
            compare_->setEnabled(true);
        }
    }
}

void ProjectTransferDialog::reject()
{
    // Escape ends up here. Closing is refused because run() is still on the stack, using this
    // dialog's rows and flags.
    if (runActive_)
        return;
    QDialog::reject();
}

void ProjectTransferDialog::closeEvent(QCloseEvent* event)
{
    // The close button of the window frame arrives as this event, so it needs the same refusal as
    // reject().
    if (runActive_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace setup
