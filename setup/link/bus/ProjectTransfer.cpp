/*
 * Runs a whole transfer of the ticked project sections to or from the controller and reports how
 * it went. send and read walk the sections in the build's order; runSection picks the method for a
 * section, which works through groups or blocks, and showSectionEnd turns its Step into a row
 * result. On the direct link a group is one command, while on the module link it is a hand-over, a
 * wait for the panel and a collect. A failed section does not end the run; cancelling does. start
 * must open each section, because it resets the gauge, result and failure that later steps fill.
 */
#include "setup/link/bus/ProjectTransfer.h"

#include <span>

#include <QCoreApplication>

#include "common/bus/TOdczyty.h"
#include "setup/link/bus/AlarmCommands.h"
#include "setup/link/bus/AnalogOutputCommands.h"
#include "setup/link/bus/InputTypeCommands.h"
#include "setup/link/bus/PidCommands.h"
#include "setup/link/bus/ProcessCommands.h"
#include "setup/link/bus/ProgramCommands.h"
#include "setup/link/bus/ProjectWireCheck.h"
#include "setup/link/bus/WireRefusal.h"
#include "setup/link/bus/ProjectComparison.h"
#include "setup/link/bus/RelayCommands.h"
#include "setup/link/bus/ResetQuestion.h"
#include "setup/link/bus/SetupBlockWrite.h"
#include "setup/link/bus/SetupFrames.h"
#include "setup/link/bus/StateTableCommands.h"
#include "setup/link/bus/TransferGroups.h"

namespace setuplink {

namespace {

using S = TransferSection;
using setup::BuildKind;
using setup::BuildProfile;
using setup::ProjectLayout;

constexpr int kStoppedStateMax = 1;  // stan1 above this: the controller is not in STOP
constexpr int kIconLimit = 20;       // icon numbers from this on become kIconFallback when relays are sent
constexpr int kIconFallback = 16;
constexpr int kSetupBlockWord = 99;  // the controller's version word: blocks per program
// Index on the wire, one below the washing program's number 101.
constexpr int kWashingProgramIndex = 100;
// A type read from the controller outside 1..12 is not taken over; see readInputTypes.
constexpr int kLowestInputType = 1;
constexpr int kHighestInputType = 12;
constexpr int kRegulatorsReadBack = 4;  // PID regulator 5 and analog output 5 keep their values
constexpr int kProcessesPerGroup = kProcessesPerPart;

// The whole list as a span (the commands take spans).
template <typename Record>
std::span<Record> all(QVector<Record>& list, int count)
{
    return std::span<Record>(list.data(), std::size_t(std::min(count, int(list.size()))));
}

template <typename Record>
std::span<const Record> all(const QVector<Record>& list)
{
    return std::span<const Record>(list.constData(), std::size_t(list.size()));
}

// Places group x size .. inside the first `count` records (a shorter span for the last group).
template <typename Record>
std::span<Record> groupSpan(QVector<Record>& list, int count, int groupSize, int group)
{
    // With 25 records in groups of 10, group 2 starts at 20 and gets min(10, 25 - 20) = 5 places.
    // The max() keeps a list that is too short from giving a negative size, which would turn huge
    // as size_t.
    const int first = group * groupSize;
    const int size = std::max(0, std::min(groupSize, std::min(count, int(list.size())) - first));
    return std::span<Record>(list.data() + first, std::size_t(size));
}

// Send: the checks after a section. The first build checks after sections 1..7, the
// others after every section but the last.
bool checkAfterSend(S section, BuildKind build)
{
    if (build == BuildKind::SetupQvex500)
        return int(section) <= int(S::Programs);
    return section != transferOrder(build).last();
}

// These two sections also look for a cancel before they start, in sends and in reads.
bool checkAtStart(S section)
{
    return section == S::Pid || section == S::AnalogOutputs;
}

}  // namespace

const char* notInStopText(BuildKind build)
{
    return build == BuildKind::SetupQvex500 ? "Nie można wysłać danych gdy sterownik nie jest w trybie stop"
                                            : "Controller must be in STOP mode";
}

const char* operationCompleteText(BuildKind build)
{
    return build == BuildKind::SetupQvex500 ? "Operacja zakończona" : "Operation complete";
}

// Word 99 at 500 or below means 2 blocks, 501..899 means 3, and 900 or more means 5. SetupQvex500
// uses 3 whatever the word says.
int programBlocksFor(BuildKind build, int setupWord99)
{
    if (build == BuildKind::SetupQvex500)
        return 3;
    if (setupWord99 <= 500)
        return 2;
    return setupWord99 < 900 ? 3 : 5;
}

// The same lower limit as for programs, but with no step up to 5: a word of 900 gives 3 blocks
// here.
int washingProgramBlocksFor(BuildKind build, int setupWord99)
{
    if (build == BuildKind::SetupQvex500)
        return 3;
    return setupWord99 <= 500 ? 2 : 3;
}

// A failed reading is kept apart from a running controller, so the caller can show an error and
// not ask for STOP. States 0 and 1 count as stopped.
StopCheck stopCheck(SetupCommands& cmds, const SetupConnection& connection)
{
    bus::TOdczyty readings;
    if (cmds.CzytajBiezace(readings, connection.adres, connection.param) != bus::ResultOk)
        return StopCheck::StateUnknown;
    return readings.stan1 > kStoppedStateMax ? StopCheck::NotInStop : StopCheck::Stopped;
}

ProjectTransfer::ProjectTransfer(SetupCommands& cmds, SetupLinkSettings& settings, ui::Prompt& prompt,
                                 const SetupConnection& connection, ProjectMembers members)
    : cmds_(cmds)
    , settings_(settings)
    , prompt_(prompt)
    , connection_(connection)
    , m_(members)
{
}

// Looked up from the settings at each call, so it follows a change of settings_.build.
const BuildProfile& ProjectTransfer::build() const
{
    return BuildProfile::forKind(settings_.build);
}

// Events are processed first, so that a cancel the user has just clicked can register before the
// callback is asked. With no callback set, the run cannot be cancelled.
bool ProjectTransfer::cancelCheck()
{
    cmds_.master().timing().processEvents();
    return cancelled_ && cancelled_();
}

// Clears what an earlier run left for this section. lastFailure_ is emptied too, so a section that
// fails without a command code does not inherit the code of the section before it.
void ProjectTransfer::start(S section, int gaugeMax)
{
    gauges_[section] = 0;
    gaugeMax_[section] = gaugeMax;
    results_.remove(section);
    failures_.remove(section);
    lastFailure_ = {};
    if (observer_.sectionStarted)
        observer_.sectionStarted(section, gaugeMax);
    cmds_.master().timing().processEvents();
}

void ProjectTransfer::progress(S section, int value)
{
    gauges_[section] = value;
    if (observer_.progress)
        observer_.progress(section, value);
    // Lets the window repaint between commands; the transfer runs in the same call chain and would
    // otherwise hold the events up.
    cmds_.master().timing().processEvents();
}

// Stores the result before telling the observer, so result() already agrees when the callback
// runs. endMessage and read work from the stored value.
void ProjectTransfer::show(S section, RowResult r)
{
    results_[section] = r;
    if (observer_.result)
        observer_.result(section, r);
}

// --- groups ---

ProjectTransfer::Step ProjectTransfer::writeGroup(const Call& direct, const Call& handOver, const StepHook& stepDone)
{
    // The direct command is a single exchange: there is no STOP query here and stepDone is not
    // called.
    if (!moduleLink())
        return passed(FailedStep::Command, direct());
    const std::uint8_t adres = connection_.adres;
    const TParamTrans& param = connection_.param;
    switch (stopCheck(cmds_, connection_)) {
    case StopCheck::Stopped:
        break;
    case StopCheck::NotInStop:
        prompt_.ownMessage(QString::fromUtf8(notInStopText(settings_.build)));
        // Apart from Failed on purpose: the user has seen the message, so showSectionEnd sets no
        // row result for it.
        return Step::NotInStop;
    case StopCheck::StateUnknown:
        return Step::Failed;  // nothing written: the row says "Błąd"
    }
    // For a write the collect step fetches just the acknowledgement, with the length of a write
    // answer.
    return handOverAndCollect(
        handOver, [&] { return cmds_.ModulOdbierzOdpowiedz(kWriteAnswerLength, adres, param); }, stepDone);
}

// For sections that travel as one group with a gauge of 1; the gauge moves after success.
ProjectTransfer::Step ProjectTransfer::writeOneGroup(S section, const Call& direct, const Call& handOver)
{
    const Step s = writeGroup(direct, handOver);
    if (s == Step::Ok)
        progress(section, 1);
    return s;
}

// Reads make no STOP check, unlike writeGroup.
ProjectTransfer::Step ProjectTransfer::readGroup(const Call& direct, const Call& handOver, const Call& collect,
                                                 const StepHook& stepDone)
{
    if (!moduleLink())
        return passed(FailedStep::Command, direct());
    return handOverAndCollect(handOver, collect, stepDone);
}

// The order is fixed: the module must have the command before the panel is waited for, and the
// answer can be collected after that wait. stepDone gets 1 and 2; the caller moves the gauge to 3
// itself once its data is in place.
ProjectTransfer::Step ProjectTransfer::handOverAndCollect(const Call& handOver, const Call& collect,
                                                          const StepHook& stepDone)
{
    if (passed(FailedStep::HandOver, handOver()) != Step::Ok)
        return Step::Failed;
    if (stepDone)
        stepDone(1);
    if (passed(FailedStep::PanelWait, cmds_.waitForPanel(connection_.adres, connection_.param)) != Step::Ok)
        return Step::Failed;
    if (stepDone)
        stepDone(2);
    return passed(FailedStep::Answer, collect());
}

// Turns a command's code into a Step and, on failure, remembers which stage failed with what code.
// showSectionEnd later files that under the section.
ProjectTransfer::Step ProjectTransfer::passed(FailedStep step, int code)
{
    if (code == bus::ResultOk)
        return Step::Ok;
    lastFailure_ = {step, code};
    return Step::Failed;
}

// Runs groups 0..count-1 and stops at the first that is not Ok. A cancel also returns Failed, so
// `cancelled` is what tells the two apart; showSectionEnd looks at it first.
ProjectTransfer::Step ProjectTransfer::eachGroup(S section, int count, bool& cancelled,
                                                 const std::function<Step(int)>& runGroup)
{
    for (int g = 0; g < count; ++g) {
        // Asked before each group, so a group already begun is finished. Cancelling before group 2
        // leaves groups 0 and 1 transferred.
        if (cancelCheck()) {
            cancelled = true;
            return Step::Failed;
        }
        const Step s = runGroup(g);
        if (s != Step::Ok)
            return s;
        progress(section, g + 1);
    }
    return Step::Ok;
}

// Does not look for a cancel between blocks, so a program under way is not cut in two by the user.
// blockDone gets the count of finished blocks, from 1.
ProjectTransfer::Step ProjectTransfer::eachBlock(int blocks, const std::function<Step(int)>& runBlock,
                                                 const StepHook& blockDone)
{
    for (int b = 0; b < blocks; ++b) {
        const Step s = runBlock(b);
        if (s != Step::Ok)
            return s;
        if (blockDone)
            blockDone(b + 1);
    }
    return Step::Ok;
}

// setValueHalves decides from the link and the build which halves are run. There is neither a
// cancel check nor a gauge step here, so the gauge stays full from the names while the set values
// travel.
ProjectTransfer::Step ProjectTransfer::eachSetValueHalf(bool washing, const std::function<Step(int)>& runHalf)
{
    for (const int half : setValueHalves(moduleLink(), washing, build())) {
        const Step s = runHalf(half);
        if (s != Step::Ok)
            return s;
    }
    return Step::Ok;
}

ProjectTransfer::Step ProjectTransfer::writeProgramBlock(const setup::TProgramProj& program, int blocks, int block)
{
    const std::uint8_t adres = connection_.adres;
    const TParamTrans& param = connection_.param;
    return writeGroup([&] { return ZapiszKomProgram(cmds_, program, blocks, block, adres, param); },
                      [&] { return ModulZapiszProgram(cmds_, program, blocks, block, adres, param); });
}

// `index` counts from 0 and goes into the request as it stands. On the module link the collect
// must get the same blocks and block as the request, since they fix the answer's length and where
// its steps are stored.
ProjectTransfer::Step ProjectTransfer::readProgramBlock(setup::TProgramProj& program, int index, int blocks, int block)
{
    const std::uint8_t adres = connection_.adres;
    const TParamTrans& param = connection_.param;
    return readGroup([&] { return CzytajKomProgram(cmds_, program, index, blocks, block, adres, param); },
                     [&] { return ModulCzytajProgram(cmds_, index, block, adres, param); },
                     [&] { return ModulOdbierzProgram(cmds_, program, blocks, block, adres, param); });
}

// Packs the program through a check without sending it, in the layout of the block count just read
// from the controller. Returns true when nothing was refused.
bool ProjectTransfer::programFitsWire(S section, const setup::TProgramProj& program, int blocks)
{
    const ProgramBlockLayout layout = programBlockLayout(settings_.build, blocks);
    return !refusedForWire(prompt_, section, [&](auto& check) { checkProgramWire(program, layout, check); });
}

// Opens a program section and finds the number of blocks from the controller's own setup, not from
// the project's. An empty result means that read failed: the section then ends without a row
// result.
std::optional<int> ProjectTransfer::startProgramSection(S section)
{
    const bool washing = section == S::WashingProgram;
    // The washing program's gauge counts blocks, which are not known yet, so it opens with 3 and
    // is started again below with the true number.
    start(section, washing ? 3 : build().programsNumberedAtStart);
    SetupBlock block{};
    if (!CzytajSetupSterownika(cmds_, prompt_, connection_, block))
        return std::nullopt;
    const int word = block[kSetupBlockWord];
    blocksPerProgram_
        = washing ? washingProgramBlocksFor(settings_.build, word) : programBlocksFor(settings_.build, word);
    if (washing)
        start(section, blocksPerProgram_);
    return blocksPerProgram_;
}

// --- runs ---

TransferOutcome ProjectTransfer::send(const QSet<S>& ticked)
{
    // Nothing goes out while a value of a ticked section cannot travel.
    if (projectRefusedForWire(prompt_, settings_.build, m_.projekt, m_.pids, ticked))
        return TransferOutcome::Refused;
    // Set before the first frame goes out, so it also holds for a run that later fails or is
    // cancelled.
    settings_.WyslanoDoSterownika = true;
    stoppedIn_.reset();
    bool cancelled = false;
    for (const S section : transferOrder(settings_.build)) {
        if (!ticked.contains(section))
            continue;
        if (checkAtStart(section) && cancelCheck()) {
            cancelled = true;
            break;
        }
        // runSection returns false for a cancel alone; a section that failed returns true and the
        // loop goes on to the next one.
        if (!runSection(section, true)) {
            stoppedIn_ = section;
            cancelled = true;
            break;
        }
        noteControllerHolds(section, true);
        // A cancel here falls after a finished section, so stoppedIn_ stays empty and the section
        // keeps its result.
        if (checkAfterSend(section, settings_.build) && cancelCheck()) {
            cancelled = true;
            break;
        }
    }
    prompt_.ownMessage(endMessage(ticked, cancelled, TransferDirection::Send));
    // The callback gets its own copy of the connection and does not refer back to this object.
    const SetupConnection c = connection_;
    PytajOResetPoWysylce(cmds_, settings_, prompt_, [c] { return c; });
    return cancelled ? TransferOutcome::Cancelled : TransferOutcome::Completed;
}

TransferOutcome ProjectTransfer::read(const QSet<S>& ticked, bool comparison)
{
    // The project as it was: a comparison puts it back, and so does a read that is not kept.
    const setup::TProjekt before = m_.projekt;
    const setup::PidSet pidsBefore = m_.pids;
    const setup::RelayIcons iconsBefore = m_.relayIcons;
    // Runs after a section that was read well, and turns its Ok into Difference when the values
    // are not those of `before`. A failed section is skipped, since its records may be half read.
    const auto compare = [&](S section) {
        if (!comparison || result(section) != RowResult::Ok)
            return;
        const std::optional<SectionDifference> difference = sectionDifference(
            section, ProjectSnapshot{m_.projekt, m_.pids}, ProjectSnapshot{before, pidsBefore}, build());
        if (difference)
            differences_[section] = *difference;
        else
            differences_.remove(section);
        show(section, difference ? RowResult::Difference : RowResult::Ok);
    };

    stoppedIn_.reset();
    projectReplaced_ = false;
    bool cancelled = false;
    for (const S section : transferOrder(settings_.build)) {
        if (!ticked.contains(section))
            continue;
        // Sections up to Programs look for a cancel after they have run, as at the end of this
        // loop.
        const bool leading = int(section) <= int(S::Programs);
        if (!leading && checkAtStart(section) && cancelCheck()) {
            cancelled = true;
            break;
        }
        // A section that fails or is stopped leaves the project as it was before it (its
        // records are cleared before each group is read): a failed read is never a value.
        struct Before {
            setup::TProjekt projekt;
            setup::PidSet pids;
            setup::RelayIcons relayIcons;
        };
        std::optional<Before> sectionBefore;
        // A comparison needs no copy per section, because the whole project is put back at the
        // end.
        if (!comparison)
            sectionBefore = Before{m_.projekt, m_.pids, m_.relayIcons};
        const bool ran = runSection(section, false);
        // Covers a cancel, an error and a section without a result alike. Sections read before
        // this one keep their new values.
        if (sectionBefore && (!ran || result(section) != RowResult::Ok)) {
            m_.projekt = std::move(sectionBefore->projekt);
            m_.pids = sectionBefore->pids;
            m_.relayIcons = sectionBefore->relayIcons;
        }
        if (!ran) {
            stoppedIn_ = section;
            cancelled = true;
            break;
        }
        // Done at once and not at the end: the controller holds these values even if the user
        // later declines to take them into the project.
        if (!comparison)
            noteControllerHolds(section, false);
        compare(section);
        if (leading && cancelCheck()) {
            cancelled = true;
            break;
        }
    }
    const TransferOutcome outcome = cancelled ? TransferOutcome::Cancelled : TransferOutcome::Completed;
    const QString message = endMessage(ticked, cancelled, TransferDirection::Read);
    if (comparison) {
        // The copy restores the project only: the PID records and the relay icons keep the
        // values read.
        m_.projekt = before;
        prompt_.ownMessage(message);
        return outcome;
    }
    // From here on this is a plain read. `whole` stays true when the run was not cancelled and the
    // ticked sections all ended Ok.
    QList<S> readWell;
    bool whole = !cancelled;
    for (const S section : transferOrder(settings_.build)) {
        if (!ticked.contains(section))
            continue;
        if (result(section) == RowResult::Ok)
            readWell << section;
        else
            whole = false;
    }
    if (whole) {
        // With nothing ticked the run is whole but brought nothing, so the project does not count
        // as replaced.
        projectReplaced_ = !readWell.isEmpty();
        prompt_.ownMessage(message);
        return outcome;
    }
    // What the read brought, and the project put back as it was.
    const setup::TProjekt read = m_.projekt;
    // The read values are set aside before the old project goes back, so that the good sections
    // can be copied in again if the user agrees.
    const setup::PidSet readPids = m_.pids;
    const setup::RelayIcons readIcons = m_.relayIcons;
    m_.projekt = before;
    m_.pids = pidsBefore;
    m_.relayIcons = iconsBefore;
    if (readWell.isEmpty()) {
        prompt_.ownMessage(message + QLatin1Char('\n')
                           + QCoreApplication::translate("setuplink::ProjectTransfer", "Projekt pozostaje bez zmian."));
        return outcome;
    }
    QStringList names;
    for (const S section : readWell)
        names << transferRowCaption(section, TransferDirection::Read).trimmed();
    const QString question
        = QCoreApplication::translate("setuplink::ProjectTransfer",
                                      "Zastąpić w otwartym projekcie części odczytane poprawnie (%1)?\n"
                                      "Pozostałe części zostają takie, jak przed odczytem.")
              .arg(names.join(QStringLiteral(", ")));
    // Answering no leaves the old project in place, with projectReplaced_ still false.
    if (prompt_.ownYesNo(message + QStringLiteral("\n\n") + question) != ui::kOwnYes)
        return outcome;
    for (const S section : readWell) {
        const bool washing = section == S::WashingProgram;
        // The washing program is record 0, so its range is 0..0; the other sections run from 1 to
        // their count. Counts come from the project as read, since its tables are the source.
        copySectionRecords(section, read, readPids, washing ? 0 : 1, washing ? 0 : sectionRecordCount(section, read),
                           m_.projekt, m_.pids);
        // The icons lie outside the project record, so copySectionRecords does not bring them.
        if (section == S::Relays)
            m_.relayIcons = readIcons;
    }
    projectReplaced_ = true;
    return outcome;
}

// Sorts the ticked sections without a good result into failed and not done, and adds a line for
// each list that has entries. Difference counts as done, because the section was read.
QString ProjectTransfer::endMessage(const QSet<S>& ticked, bool cancelled, TransferDirection direction) const
{
    QStringList failed;
    QStringList notDone;
    for (const S section : transferOrder(settings_.build)) {
        if (!ticked.contains(section))
            continue;
        const RowResult r = result(section);
        if (r == RowResult::Ok || r == RowResult::Difference)
            continue;
        const QString name = transferRowCaption(section, direction).trimmed();
        // A section that ran to its end without a result reported its failure itself (the
        // STOP refusal, "Brak komunikacji", a value refused for the wire).
        if (r == RowResult::Error || (sectionRan(section) && stoppedIn_ != section))
            failed << name;
        else
            notDone << name;
    }
    // A cancelled run gets the interrupted text even when the ticked sections all came through, as
    // when the cancel falls after the last one.
    if (!cancelled && failed.isEmpty() && notDone.isEmpty())
        return QString::fromUtf8(operationCompleteText(settings_.build));
    QStringList lines;
    lines << (cancelled ? QCoreApplication::translate("setuplink::ProjectTransfer", "Transmisja przerwana.")
                        : QCoreApplication::translate("setuplink::ProjectTransfer", "Operacja zakończona z błędami."));
    if (!failed.isEmpty())
        lines << QCoreApplication::translate("setuplink::ProjectTransfer", "Błąd: %1")
                     .arg(failed.join(QStringLiteral(", ")));
    if (!notDone.isEmpty())
        lines << QCoreApplication::translate("setuplink::ProjectTransfer", "Nie wykonano: %1")
                     .arg(notDone.join(QStringLiteral(", ")));
    return lines.join(QLatin1Char('\n'));
}

// Returns false for a cancel and true otherwise, failures included. An empty step and NotInStop
// leave the row without a result, because the user has already had a message.
bool ProjectTransfer::showSectionEnd(S section, std::optional<Step> step, bool cancelled)
{
    if (cancelled)
        return false;
    if (step == Step::Ok) {
        show(section, RowResult::Ok);
    } else if (step == Step::Failed) {
        // Holds an empty failure when no command code was recorded, as when the STOP state could
        // not be read.
        failures_[section] = lastFailure_;
        show(section, RowResult::Error);
    }
    return true;
}

bool ProjectTransfer::runSection(S section, bool send)
{
    bool cancelled = false;
    // Optional because the two program sections can end before their first block, when the
    // controller's setup cannot be read.
    std::optional<Step> step;
    switch (section) {
    case S::Setup:
        step = send ? sendSetup() : readSetup();
        break;
    case S::Relays:
        step = send ? sendRelays(cancelled) : readRelays(cancelled);
        break;
    case S::Processes:
    case S::WashingProcesses: {
        const bool washing = section == S::WashingProcesses;
        step = send ? sendProcesses(washing, cancelled) : readProcesses(washing, cancelled);
        break;
    }
    case S::Alarms:
        step = send ? sendAlarms(cancelled) : readAlarms(cancelled);
        break;
    case S::SpecialStates:
        step = send ? sendSpecialStates(cancelled) : readSpecialStates();
        break;
    case S::Programs:
        step = send ? sendPrograms(cancelled) : readPrograms(cancelled);
        break;
    case S::WashingProgram:
        step = send ? sendWashingProgram() : readWashingProgram();
        break;
    case S::InputTypes:
        step = send ? sendInputTypes() : readInputTypes();
        break;
    case S::Pid:
        step = send ? sendPid() : readPid();
        break;
    case S::AnalogOutputs:
        step = send ? sendAnalogOutputs() : readAnalogOutputs();
        break;
    }
    return showSectionEnd(section, step, cancelled);
}

// Copies a section into the record of what the controller holds, provided it ended Ok and such a
// record is attached. The limit must match what really travelled: programs up to the build's
// number, and 4 PID or analog output records after a read, but the full table after a send.
void ProjectTransfer::noteControllerHolds(S section, bool send)
{
    if (!m_.asRead || result(section) != RowResult::Ok)
        return;
    int upTo = -1;
    if (section == S::Programs)
        upTo = build().programsNumberedAtStart;
    else if (!send && (section == S::Pid || section == S::AnalogOutputs))
        upTo = kRegulatorsReadBack;
    m_.asRead->take(section, m_.projekt, m_.pids, upTo);
}

// --- send sections ---

ProjectTransfer::Step ProjectTransfer::sendSetup()
{
    start(S::Setup, 3);
    const SetupBlock& block = m_.projekt.setupBlock;
    const std::uint8_t adres = connection_.adres;
    const TParamTrans& param = connection_.param;
    // On the module link the gauge goes 1, 2 and then 3 below; on the direct link it jumps from 0
    // to 3.
    const Step s = writeGroup([&] { return ZapiszKomSetup(cmds_, block, adres, param); },
                              [&] { return ModulZapiszSetup(cmds_, block, adres, param); },
                              [&](int step) { progress(S::Setup, step); });
    if (s == Step::Ok)
        progress(S::Setup, 3);
    return s;
}

// Sends the relays in groups and then, in builds with icon commands, the icons in one further
// command.
ProjectTransfer::Step ProjectTransfer::sendRelays(bool& cancelled)
{
    const int count = ProjectLayout::RelayCount;
    const int groups = groupCount(count, kRelaysPerBlock);
    start(S::Relays, groups);
    auto& relays = m_.projekt.relays;
    // Works on the project itself, so the numbering stays changed after the send.
    renumber(relays, count);
    const std::uint8_t adres = connection_.adres;
    const TParamTrans& param = connection_.param;
    const Step s = eachGroup(S::Relays, groups, cancelled, [&](int g) {
        const auto group = memberGroup(relays, count, kRelaysPerBlock, g);
        const auto items = all(group);
        return writeGroup([&] { return ZapiszPrzekazniki(cmds_, items, g, adres, param); },
                          [&] { return ModulZapiszPrzekazniki(cmds_, items, g, adres, param); });
    });
    if (s != Step::Ok)
        return s;
    if (build().hasRelayIconCommands) {
        // Changes the project's own icons: 19 stays, while 20 and above become 16.
        for (quint8& icon : m_.relayIcons)
            if (icon >= kIconLimit)
                icon = kIconFallback;
        ZapiszIkonyPrzekaznikow(cmds_, m_.relayIcons, adres, param);  // its result does not decide the row
    }
    return Step::Ok;
}

// Sends either process table in two passes, the names in groups and then the set values. A failure
// in the names ends the section before a set value goes out.
ProjectTransfer::Step ProjectTransfer::sendProcesses(bool washing, bool& cancelled)
{
    const S section = washing ? S::WashingProcesses : S::Processes;
    auto& list = washing ? m_.projekt.washingProcesses : m_.projekt.processes;
    const int count = washing ? build().washingProcessCount : build().processCount;
    const int groups = groupCount(count, kProcessesPerGroup);
    start(section, groups);
    // Both tables are renumbered, whichever of them is being sent.
    renumber(m_.projekt.processes, build().processCount);
    renumber(m_.projekt.washingProcesses, build().washingProcessCount);
    const std::uint8_t adres = connection_.adres;
    const TParamTrans& param = connection_.param;
    const Step names = eachGroup(section, groups, cancelled, [&](int g) {
        const auto group = memberGroup(list, count, kProcessesPerGroup, g);
        const auto items = all(group);
        return writeGroup([&] { return ZapiszProcesyNazwy(cmds_, items, washing, g, adres, param); },
                          [&] { return ModulZapiszProcesyNazwy(cmds_, items, washing, g, adres, param); });
    });
    if (names != Step::Ok)
        return names;
    // The set values: the section is "OK" only when they went through too.
    const auto processes = std::span<const setup::TProcesProj>(all(list, count));
    // The direct command takes the whole list and has no use for `half`; the module command is
    // given the half to carry.
    return eachSetValueHalf(washing, [&](int half) {
        return writeGroup([&] { return ZapiszProcesyZadane(cmds_, processes, washing, adres, param); },
                          [&] { return ModulZapiszProcesyZadane(cmds_, processes, washing, half, adres, param); });
    });
}

ProjectTransfer::Step ProjectTransfer::sendAlarms(bool& cancelled)
{
    const int count = ProjectLayout::AlarmCount;
    const int groups = groupCount(count, kAlarmsPerPart);
    start(S::Alarms, groups);
    auto& alarms = m_.projekt.alarms;
    renumber(alarms, count);
    const std::uint8_t adres = connection_.adres;
    const TParamTrans& param = connection_.param;
    return eachGroup(S::Alarms, groups, cancelled, [&](int g) {
        const auto group = memberGroup(alarms, count, kAlarmsPerPart, g);
        const auto items = all(group);
        return writeGroup([&] { return ZapiszAlarmy(cmds_, items, g, adres, param); },
                          [&] { return ModulZapiszAlarmy(cmds_, items, g, adres, param); });
    });
}

// One group, so the cancel that eachGroup would look for is asked here by hand, after the
// renumbering and before the write.
ProjectTransfer::Step ProjectTransfer::sendSpecialStates(bool& cancelled)
{
    start(S::SpecialStates, 1);
    auto& states = m_.projekt.specialStates;
    renumber(states, build().specialStateCount);
    if (cancelCheck()) {
        cancelled = true;
        return Step::Failed;
    }
    const auto items = std::span<const setup::TStanSpecProj>(all(states, build().specialStateCount));
    const std::uint8_t adres = connection_.adres;
    const TParamTrans& param = connection_.param;
    return writeOneGroup(
        S::SpecialStates, [&] { return ZapiszFunkcjeSpec(cmds_, items, adres, param); },
        [&] { return ModulZapiszFunkcjeSpec(cmds_, items, adres, param); });
}

// Sends the programs one after another in blocks, with the gauge counting programs. Numbering must
// come before the frames, because programWriteInner takes the controller's index from
// program.number.
std::optional<ProjectTransfer::Step> ProjectTransfer::sendPrograms(bool& cancelled)
{
    const int count = build().programsNumberedAtStart;
    const std::optional<int> programBlocks = startProgramSection(S::Programs);
    if (!programBlocks)
        return std::nullopt;
    const int blocks = *programBlocks;
    auto& programs = m_.projekt.programs;
    renumber(programs, count);
    // The programs are checked ahead of the first write, so a value that cannot travel in the last
    // one does not leave the earlier ones already replaced in the controller.
    for (int p = 0; p < count && p < programs.size(); ++p) {
        if (!programFitsWire(S::Programs, programs[p], blocks))
            return Step::Failed;
    }
    return eachGroup(S::Programs, std::min(count, int(programs.size())), cancelled, [&](int p) {
        const setup::TProgramProj& program = programs[p];
        return eachBlock(blocks, [&](int b) { return writeProgramBlock(program, blocks, b); });
    });
}

// Sends a single program with the gauge counting its blocks. There is no cancel check on the way,
// hence no `cancelled` parameter.
std::optional<ProjectTransfer::Step> ProjectTransfer::sendWashingProgram()
{
    const std::optional<int> programBlocks = startProgramSection(S::WashingProgram);
    if (!programBlocks)
        return std::nullopt;
    const int blocks = *programBlocks;
    setup::TProgramProj& program = m_.projekt.washingProgram;
    // Fixes the index on the wire at number - 1, the place from which readWashingProgram reads it
    // back.
    program.number = BuildProfile::WashingProgramNumber;
    if (!programFitsWire(S::WashingProgram, program, blocks))
        return Step::Failed;
    return eachBlock(
        blocks, [&](int b) { return writeProgramBlock(program, blocks, b); },
        [&](int done) { progress(S::WashingProgram, done); });
}

// Narrows the stored types to bytes and writes them in one command, without the STOP query that
// writeGroup makes on the module link.
ProjectTransfer::Step ProjectTransfer::sendInputTypes()
{
    start(S::InputTypes, 1);
    InputTypes types{};
    for (std::size_t i = 0; i < types.size(); ++i)
        types[i] = std::uint8_t(m_.projekt.inputTypes[i]);
    // A direct command on both links.
    if (ZapiszTypWejscPomiarowych(cmds_, types, connection_.adres, connection_.param) != bus::ResultOk)
        return Step::Failed;
    progress(S::InputTypes, 1);
    return Step::Ok;
}

// Sends the whole PID set, the fifth regulator included, although a read takes back the first
// four.
ProjectTransfer::Step ProjectTransfer::sendPid()
{
    start(S::Pid, 1);
    const auto items = std::span<const setup::TPIDProj>(m_.pids);
    const std::uint8_t adres = connection_.adres;
    const TParamTrans& param = connection_.param;
    return writeOneGroup(
        S::Pid, [&] { return ZapiszPID(cmds_, items, adres, param); },
        [&] { return ModulZapiszPID(cmds_, items, adres, param); });
}

ProjectTransfer::Step ProjectTransfer::sendAnalogOutputs()
{
    start(S::AnalogOutputs, 1);
    const auto items = all(m_.projekt.analogOutputs);
    const std::uint8_t adres = connection_.adres;
    const TParamTrans& param = connection_.param;
    return writeOneGroup(
        S::AnalogOutputs, [&] { return ZapiszWyjsciaAnalogowe(cmds_, items, adres, param); },
        [&] { return ModulZapiszWyjsciaAnalogowe(cmds_, items, adres, param); });
}

// --- read sections ---

ProjectTransfer::Step ProjectTransfer::readSetup()
{
    start(S::Setup, 3);
    // Reads into a local block, so a failed exchange leaves the project's setup words untouched.
    SetupBlock block{};
    const std::uint8_t adres = connection_.adres;
    const TParamTrans& param = connection_.param;
    const Step s = readGroup([&] { return CzytajKomSetup(cmds_, block, adres, param); },
                             [&] { return ModulCzytajSetup(cmds_, adres, param); },
                             [&] { return ModulOdbierzSetup(cmds_, block, adres, param); },
                             [&](int step) { progress(S::Setup, step); });
    if (s != Step::Ok)
        return s;
    m_.projekt.setupBlock = block;
    progress(S::Setup, 3);
    return s;
}

// Reads the relays group by group straight into their places in the project. A failure part way
// leaves some groups new and some old; read() puts the section back in that case.
ProjectTransfer::Step ProjectTransfer::readRelays(bool& cancelled)
{
    const int count = ProjectLayout::RelayCount;
    const int groups = groupCount(count, kRelaysPerBlock);
    start(S::Relays, groups);
    const std::uint8_t adres = connection_.adres;
    const TParamTrans& param = connection_.param;
    // Relays, processes, alarms and special states pass their size less one to the read commands,
    // while the PID and analog output reads pass kPidCount and kAnalogOutputCount as they are.
    const int n = kRelaysPerBlock - 1;
    const Step s = eachGroup(S::Relays, groups, cancelled, [&](int g) {
        const auto places = groupSpan(m_.projekt.relays, count, kRelaysPerBlock, g);
        return readGroup([&] { return CzytajPrzekazniki(cmds_, places, n, g, adres, param); },
                         [&] { return ModulCzytajPrzekazniki(cmds_, g, adres, param); },
                         [&] { return ModulOdbierzPrzekazniki(cmds_, places, n, g, adres, param); });
    });
    if (s != Step::Ok)
        return s;
    if (build().hasRelayIconCommands)
        CzytajIkonyPrzekaznikow(cmds_, m_.relayIcons, adres, param);  // its failure is ignored
    return Step::Ok;
}

// The mirror of sendProcesses: names by group, then the set values into the same records. Both
// passes must succeed for the section to be Ok.
ProjectTransfer::Step ProjectTransfer::readProcesses(bool washing, bool& cancelled)
{
    const S section = washing ? S::WashingProcesses : S::Processes;
    auto& list = washing ? m_.projekt.washingProcesses : m_.projekt.processes;
    const int count = washing ? build().washingProcessCount : build().processCount;
    const int groups = groupCount(count, kProcessesPerGroup);
    start(section, groups);
    const std::uint8_t adres = connection_.adres;
    const TParamTrans& param = connection_.param;
    const int n = kProcessesPerGroup - 1;
    const Step names = eachGroup(section, groups, cancelled, [&](int g) {
        const auto places = groupSpan(list, count, kProcessesPerGroup, g);
        return readGroup([&] { return CzytajProcesyNazwy(cmds_, places, n, washing, g, adres, param); },
                         [&] { return ModulCzytajProcesyNazwy(cmds_, washing, g, adres, param); },
                         [&] { return ModulOdbierzProcesyNazwy(cmds_, places, n, washing, g, adres, param); });
    });
    if (names != Step::Ok)
        return names;
    // The span covers the whole table, because a half of the set values is not tied to one group
    // of names.
    const auto processes = all(list, count);
    return eachSetValueHalf(washing, [&](int half) {
        return readGroup([&] { return CzytajProcesyZadane(cmds_, processes, washing, adres, param); },
                         [&] { return ModulCzytajProcesyZadane(cmds_, washing, half, adres, param); },
                         [&] { return ModulOdbierzProcesyZadane(cmds_, processes, adres, param); });
    });
}

// Reads the alarms straight into the project by groups, with a cancel possible between two groups.
ProjectTransfer::Step ProjectTransfer::readAlarms(bool& cancelled)
{
    const int count = ProjectLayout::AlarmCount;
    const int groups = groupCount(count, kAlarmsPerPart);
    start(S::Alarms, groups);
    const std::uint8_t adres = connection_.adres;
    const TParamTrans& param = connection_.param;
    const int n = kAlarmsPerPart - 1;
    return eachGroup(S::Alarms, groups, cancelled, [&](int g) {
        const auto places = groupSpan(m_.projekt.alarms, count, kAlarmsPerPart, g);
        return readGroup([&] { return CzytajAlarmy(cmds_, places, n, g, adres, param); },
                         [&] { return ModulCzytajAlarmy(cmds_, g, adres, param); },
                         [&] { return ModulOdbierzAlarmy(cmds_, places, n, g, adres, param); });
    });
}

// One exchange with a gauge of 3: two module steps and the finished read. It takes no cancel flag;
// read() looks for a cancel after the section.
ProjectTransfer::Step ProjectTransfer::readSpecialStates()
{
    start(S::SpecialStates, 3);
    const int count = build().specialStateCount;
    const auto states = all(m_.projekt.specialStates, count);
    const std::uint8_t adres = connection_.adres;
    const TParamTrans& param = connection_.param;
    const Step s = readGroup([&] { return CzytajFunkcjeSpec(cmds_, states, count - 1, adres, param); },
                             [&] { return ModulCzytajFunkcjeSpec(cmds_, adres, param); },
                             [&] { return ModulOdbierzFunkcjeSpec(cmds_, states, count - 1, adres, param); },
                             [&](int step) { progress(S::SpecialStates, step); });
    if (s == Step::Ok)
        progress(S::SpecialStates, 3);
    // Applied after a failed read as well; read() then puts the old project back, so it does not
    // last.
    setup::projectrules::imposeSpecialStateNames(m_.projekt, build(), count);
    return s;
}

// Place p in the list is also the index asked of the controller. A list shorter than the build's
// number limits the read, since no places are added here.
std::optional<ProjectTransfer::Step> ProjectTransfer::readPrograms(bool& cancelled)
{
    const int count = build().programsNumberedAtStart;
    const std::optional<int> programBlocks = startProgramSection(S::Programs);
    if (!programBlocks)
        return std::nullopt;
    const int blocks = *programBlocks;
    auto& programs = m_.projekt.programs;
    return eachGroup(S::Programs, std::min(count, int(programs.size())), cancelled, [&](int p) {
        setup::TProgramProj& program = programs[p];
        return eachBlock(blocks, [&](int b) { return readProgramBlock(program, p, blocks, b); });
    });
}

// Reads into the one washing program record, using the fixed index 100 instead of a place in the
// list.
std::optional<ProjectTransfer::Step> ProjectTransfer::readWashingProgram()
{
    const std::optional<int> programBlocks = startProgramSection(S::WashingProgram);
    if (!programBlocks)
        return std::nullopt;
    const int blocks = *programBlocks;
    setup::TProgramProj& program = m_.projekt.washingProgram;
    const Step s = eachBlock(
        blocks, [&](int b) { return readProgramBlock(program, kWashingProgramIndex, blocks, b); },
        [&](int done) { progress(S::WashingProgram, done); });
    // Runs whatever the outcome, so that the values just decoded do not decide the program's
    // identity.
    setup::projectrules::imposeWashingProgramIdentity(m_.projekt, build());
    return s;
}

ProjectTransfer::Step ProjectTransfer::readInputTypes()
{
    start(S::InputTypes, 1);
    InputTypes types{};
    // A direct command on both links.
    if (passed(FailedStep::Command, CzytajTypWejscPomiarowych(cmds_, types, connection_.adres, connection_.param))
        != Step::Ok)
        return Step::Failed;
    // A type of 0 or 13, for example, is skipped and the project keeps its own value for that
    // input; the section still ends Ok.
    for (std::size_t i = 0; i < types.size(); ++i)
        if (types[i] >= kLowestInputType && types[i] <= kHighestInputType)
            m_.projekt.inputTypes[i] = types[i];
    progress(S::InputTypes, 1);
    return Step::Ok;
}

ProjectTransfer::Step ProjectTransfer::readPid()
{
    start(S::Pid, 1);
    // A separate set takes the answer, so that the fifth regulator can be held back and a failed
    // read changes nothing.
    setup::PidSet read{};
    const auto items = std::span<setup::TPIDProj>(read);
    const std::uint8_t adres = connection_.adres;
    const TParamTrans& param = connection_.param;
    const Step s = readGroup([&] { return CzytajPID(cmds_, items, kPidCount, adres, param); },
                             [&] { return ModulCzytajPID(cmds_, adres, param); },
                             [&] { return ModulOdbierzPID(cmds_, items, kPidCount, adres, param); });
    if (s != Step::Ok)
        return s;
    // Regulators 1 to 4 are taken over. noteControllerHolds uses the same limit after a read, so
    // the two must change together.
    for (int i = 0; i < kRegulatorsReadBack; ++i)
        m_.pids[std::size_t(i)] = read[std::size_t(i)];
    progress(S::Pid, 1);
    return s;
}

// Works like readPid: the answer goes into a local array and the first four outputs are copied
// over after success.
ProjectTransfer::Step ProjectTransfer::readAnalogOutputs()
{
    start(S::AnalogOutputs, 1);
    std::array<setup::TWyjscieAnalogoweProj, kAnalogOutputCount> read{};
    const auto items = std::span<setup::TWyjscieAnalogoweProj>(read);
    const std::uint8_t adres = connection_.adres;
    const TParamTrans& param = connection_.param;
    const Step s
        = readGroup([&] { return CzytajWyjsciaAnalogowe(cmds_, items, kAnalogOutputCount, adres, param); },
                    [&] { return ModulCzytajWyjsciaAnalogowe(cmds_, adres, param); },
                    [&] { return ModulOdbierzWyjsciaAnalogowe(cmds_, items, kAnalogOutputCount, adres, param); });
    if (s != Step::Ok)
        return s;
    auto& outputs = m_.projekt.analogOutputs;
    // The second bound covers a project whose output table has fewer than four entries.
    for (int i = 0; i < kRegulatorsReadBack && i < outputs.size(); ++i)
        outputs[i] = read[std::size_t(i)];
    progress(S::AnalogOutputs, 1);
    return s;
}

}  // namespace setuplink
