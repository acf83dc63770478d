/*
 * Builds the setup tool's window and routes its buttons and menu items to the project shell, the
 * controller link, the emulator or the editor functions set from outside. Work on the line goes
 * through runLinkWork, which lets one job at a time run on a worker and holds linkBusy_ and the
 * disabled controls meanwhile. Settings are read at the first show, passed to the link, and
 * written back when the window closes. After a project command, refreshProjectState brings the
 * name label and the enabled controls into line with the shell.
 */
#include "setup/app/SetupMainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <atomic>
#include <memory>
#include <tuple>

#include "common/ini/IniFile.h"
#include "common/platform/WorkerThread.h"
#include "common/prompt/Prompt.h"
#include "common/ui/TpasekPostepu.h"
#include "common/ui/UnbuiltControls.h"
#include "common/ui/WindowPlacement.h"
#include "setup/app/DataFlashDump.h"
#include "setup/app/EmulatorLauncher.h"
#include "setup/link/bus/LinkFailureText.h"

namespace setup {

namespace {

// The selectors go by the object names ButtonColumn and ProjectName set in buildControls; renaming
// a widget there without changing this text loses its colours.
const char* kColumnStyle
    = "QWidget#ButtonColumn { background-color: #1f3a5f; }"
      "QWidget#ButtonColumn QPushButton { background-color: #2d5586; color: white; border: 1px solid #5b82b5;"
      " padding: 5px 10px; min-width: 170px; text-align: left; }"
      "QWidget#ButtonColumn QPushButton:hover { background-color: #3b6aa3; }"
      "QWidget#ButtonColumn QPushButton:disabled { color: rgb(128, 128, 128); background-color: #243f62; }"
      "QLabel#ProjectName { color: white; }";

}  // namespace

SetupMainWindow::SetupMainWindow(const BuildProfile& build, const QString& programFolder, const StartupOptions& options,
                                 ui::Prompt& prompt, ControllerLink& link, QWidget* parent)
    : QMainWindow(parent)
    , build_(build)
    , programFolder_(programFolder)
    , options_(options)
    , prompt_(prompt)
    , link_(link)
    , document_(build, programFolder)
    , shell_(document_, prompt, programFolder)
{
    setObjectName(QStringLiteral("Form1"));
    buildMenus();
    buildControls();
    ui::placeWithinScreenWhenFirstShown(this);

    // Until the settings are read at the first show, the module box is
    // unticked: the readings button is hidden.
    readouts_->setVisible(false);
    setWindowTitle(build_.captionBase + QLatin1Char(' ') + build_.version);
    // Needs both build steps done: it uses send_ from buildMenus and nameLabel_ and the editor
    // buttons from buildControls.
    refreshProjectState();
}

SetupMainWindow::~SetupMainWindow() = default;

QString SetupMainWindow::iniPath(const char* fileName) const
{
    return QDir(programFolder_).filePath(QString::fromLatin1(fileName));
}

void SetupMainWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(tr("Plik"));
    file->setObjectName(QStringLiteral("MenuPlik"));
    const auto fileItem = [file](const char* name, const QString& caption) {
        QAction* a = file->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    connect(fileItem("PlikNowy", tr("Nowy")), &QAction::triggered, this, &SetupMainWindow::newProject);
    connect(fileItem("PlikOtworz", tr("Otwórz")), &QAction::triggered, this, &SetupMainWindow::openProject);
    connect(fileItem("PlikZapisz", tr("Zapisz")), &QAction::triggered, this, &SetupMainWindow::saveProject);
    connect(fileItem("PlikZapiszJako", tr("Zapisz jako...")), &QAction::triggered, this,
            &SetupMainWindow::saveProjectAs);
    connect(fileItem("PlikWyjscie", tr("Wyjście")), &QAction::triggered, this, &QWidget::close);

    QMenu* project = menuBar()->addMenu(tr("Projekt"));
    project->setObjectName(QStringLiteral("MenuProjekt"));
    read_ = project->addAction(tr("Odczytaj projekt ze sterownika"));
    read_->setObjectName(QStringLiteral("OdczytajProjekt"));
    ui::markNotBuilt(read_);
    connect(read_, &QAction::triggered, this, [this] {
        if (projectReader_)
            projectReader_();
    });
    send_ = project->addAction(tr("Wyślij projekt do sterownika"));
    send_->setObjectName(QStringLiteral("WyslijProjekt"));
    ui::markNotBuilt(send_);
    connect(send_, &QAction::triggered, this, [this] {
        if (projectSender_)
            projectSender_();
    });
    reset_ = project->addAction(tr("Reset urządzenia"));
    reset_->setObjectName(QStringLiteral("ResetUrzadzenia"));
    reset_->setVisible(build_.kind != BuildKind::SetupQvex500);
    connect(reset_, &QAction::triggered, this, [this] {
        // Tested before markSent, although runLinkWork tests it too: a refused click must not
        // leave the sent mark set.
        if (linkBusy_)
            return;
        // The reset question depends on the sent mark, so setting it here lets the same call serve
        // a reset asked for by hand.
        link_.markSent();
        // Read here and copied into the work, because the worker must not touch widgets.
        const ConnectionSettings c = connection();
        runLinkWork(QString(), false, [this, c] { link_.askResetIfSent(c); });
    });

    languageMenu_ = menuBar()->addMenu(tr("Menu językowe"));
    languageMenu_->setObjectName(QStringLiteral("MenuJezykowe"));
    QAction* languages = languageMenu_->addAction(tr("Ustawienia menu językowego"));
    languages->setObjectName(QStringLiteral("UstawieniaMenuJezykowego"));
    editorControl(languages, EditorKind::DisplayMenu);
    connect(languages, &QAction::triggered, this, [this] { openEditor(EditorKind::DisplayMenu); });
    // A QMenu in the menu bar is shown or hidden through its menuAction, not through the menu
    // itself.
    languageMenu_->menuAction()->setVisible(build_.kind == BuildKind::SetupHLS);

    emulator_ = menuBar()->addAction(tr("Emulator HLS"));
    emulator_->setObjectName(QStringLiteral("EmulatorHLS"));
    emulator_->setVisible(false);
    connect(emulator_, &QAction::triggered, this, &SetupMainWindow::startEmulator);
}

QPushButton* SetupMainWindow::editorButton(const char* name, const QString& caption, EditorKind kind)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    editorControl(button, kind);
    connect(button, &QPushButton::clicked, this, [this, kind] { openEditor(kind); });
    return button;
}

// Starts the control as not built and files it under its kind. One kind can have several controls:
// DisplayMenu has both the language menu's item and the big button "Menu", and setEditorOpener
// updates them together.
QObject* SetupMainWindow::editorControl(QObject* control, EditorKind kind)
{
    ui::markNotBuilt(control);
    editorControls_.insert(kind, control);
    return control;
}

void SetupMainWindow::openEditor(EditorKind kind)
{
    // For a kind without an opener, value() gives an empty function, which tests false, so the
    // request does nothing.
    if (const auto opener = editorOpeners_.value(kind))
        opener();
}

// Setting an empty function takes the editor away again: its controls go back to not built.
void SetupMainWindow::setEditorOpener(EditorKind kind, std::function<void()> opener)
{
    editorOpeners_.insert(kind, opener);
    for (QObject* control : editorControls_.values(kind)) {
        if (opener)
            ui::markBuilt(control);
        else
            ui::markNotBuilt(control);
        // The buttons of the left column follow the project; the others are enabled.
        ui::setEnabledIfBuilt(control,
                              !editorButtons_.contains(qobject_cast<QPushButton*>(control)) || shell_.editorsEnabled());
    }
}

void SetupMainWindow::setProjectReader(std::function<void()> reader)
{
    projectReader_ = std::move(reader);
    if (projectReader_)
        ui::markBuilt(read_);
    ui::setEnabledIfBuilt(read_, true);
}

void SetupMainWindow::setProjectSender(std::function<void()> sender)
{
    projectSender_ = std::move(sender);
    if (projectSender_)
        ui::markBuilt(send_);
    refreshProjectState();
}

void SetupMainWindow::projectReadFromController(bool projectFilled)
{
    // The shell must learn of it first, since the refresh reads the label text and the enabled
    // states from the shell.
    shell_.projectReadFromController(projectFilled);
    refreshProjectState();
}

// Lays the window out in three parts, left to right: editor buttons with the connection test, the
// hidden big buttons, and the connection settings with the options. Controls that do not apply to
// a build are either left out or created and hidden; the hidden ones still exist, so the other
// methods can use their pointers without a test.
void SetupMainWindow::buildControls()
{
    const bool firstBuild = build_.kind == BuildKind::SetupQvex500;

    // Left: project name and the editor buttons.
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("ButtonColumn"));
    column->setAttribute(Qt::WA_StyledBackground, true);
    column->setStyleSheet(QString::fromLatin1(kColumnStyle));
    auto* left = new QVBoxLayout(column);
    nameLabel_ = new QLabel;
    nameLabel_->setObjectName(QStringLiteral("ProjectName"));
    nameLabel_->setWordWrap(true);
    nameLabel_->setMaximumWidth(220);
    left->addWidget(nameLabel_);

    // Being in editorButtons_ is what ties a button to the project state; a button merely placed
    // in the column would not follow it.
    auto add = [&](QPushButton* b) {
        left->addWidget(b);
        editorButtons_.append(b);
        return b;
    };
    add(editorButton("AOLButton5", tr("Programy"), EditorKind::Programs));
    add(editorButton("AOLButton6", tr("Procesy"), EditorKind::Processes));
    if (!firstBuild)
        add(editorButton("AOLButton13", tr("Procesy MYCIE"), EditorKind::WashingProcesses));
    if (firstBuild)
        add(editorButton("AOLButton12", tr("Typ wejść pomiarowych"), EditorKind::InputTypes));
    else {
        // Made by hand rather than with editorButton, whose click handler would open the editor
        // without the step below that comes first.
        QPushButton* washing = add(new QPushButton(tr("Program MYCIE")));
        washing->setObjectName(QStringLiteral("AOLButton12"));
        editorControl(washing, EditorKind::WashingProgram);
        connect(washing, &QPushButton::clicked, this, [this] {
            // The washing program keeps its fixed number and name whatever a file held.
            projectrules::imposeWashingProgramIdentity(document_.projekt(), build_);
            openEditor(EditorKind::WashingProgram);
        });
    }
    add(editorButton("AOLButton7", tr("Alarmy"), EditorKind::Alarms));
    add(editorButton("AOLButton8", tr("Przekaźniki"), EditorKind::Relays));
    add(editorButton("AOLButton9", tr("Stany spec."), EditorKind::SpecialStates));
    // Kept in a member because moduleBoxClicked shows or hides it with the module link.
    readouts_ = add(editorButton("AOLButton11", tr("Odczyty"), EditorKind::Readouts));
    add(editorButton("AOLButton10", tr("Setup"), EditorKind::SetupParameters));
    add(editorButton("AOLButton15", tr("Wyjścia analogowe"), EditorKind::AnalogOutputs));
    add(editorButton("AOLButton16", tr("PID"), EditorKind::Pid));
    left->addSpacing(12);

    auto* testRow = new QHBoxLayout;
    test_ = new QPushButton(tr("Test połączenia"));
    test_->setObjectName(QStringLiteral("AOLButton2"));
    connect(test_, &QPushButton::clicked, this, &SetupMainWindow::connectionTest);
    testRow->addWidget(test_);
    testResult_ = new QLabel;
    testResult_->setObjectName(QStringLiteral("TestResult"));
    QFont big = testResult_->font();
    big.setPointSize(20);
    big.setBold(true);
    testResult_->setFont(big);
    testResult_->setMinimumWidth(70);
    testResult_->setVisible(false);
    testRow->addWidget(testResult_);
    left->addLayout(testRow);
    testCause_ = new QLabel;
    testCause_->setObjectName(QStringLiteral("TestCause"));
    testCause_->setStyleSheet(QStringLiteral("color: white;"));
    testCause_->setWordWrap(true);
    testCause_->setMaximumWidth(220);
    testCause_->setVisible(false);
    left->addWidget(testCause_);
    left->addStretch(1);

    // Middle: the big buttons, kept but hidden in every build.
    auto* middle = new QVBoxLayout;
    auto bigButton = [&](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption);
        b->setObjectName(QString::fromLatin1(name));
        b->setMinimumSize(120, 60);
        b->setVisible(false);
        middle->addWidget(b);
        return b;
    };
    for (const auto& [name, caption, kind] : {std::tuple{"AOLButton1", tr("Menu"), EditorKind::DisplayMenu},
                                              std::tuple{"AOLButton3", tr("Grafika"), EditorKind::Pictures}}) {
        QPushButton* b = bigButton(name, caption);
        editorControl(b, kind);
        // The capture is written kind = kind because C++17 does not let a lambda capture a
        // structured binding by its plain name.
        connect(b, &QPushButton::clicked, this, [this, kind = kind] { openEditor(kind); });
    }
    dump_ = bigButton("AOLButton4", tr("Odczyt DF"));
    connect(dump_, &QPushButton::clicked, this, &SetupMainWindow::dumpDataFlash);
    middle->addStretch(1);

    // Right: connection settings and the tool's options.
    auto* right = new QVBoxLayout;
    auto* link = new QGroupBox(tr("Połączenie"));
    link->setObjectName(QStringLiteral("GroupConnection"));
    auto* form = new QFormLayout(link);
    port_ = new QComboBox;
    port_->setObjectName(QStringLiteral("ComboBoxPort"));
    port_->addItems(portNames());
    address_ = new QSpinBox;
    address_->setObjectName(QStringLiteral("IntEditAdres"));
    address_->setRange(0, MaxRs485Address);
    address_->setValue(1);
    baud_ = new QComboBox;
    baud_->setObjectName(QStringLiteral("ComboBoxPredkosc"));
    baud_->addItems(baudRateNames(build_));
    // Another controller may answer after the port or the address changed.
    connect(port_, &QComboBox::currentIndexChanged, this, [this] { shell_.connectionChanged(); });
    connect(address_, &QSpinBox::valueChanged, this, [this] { shell_.connectionChanged(); });
    form->addRow(tr("Port:"), port_);
    form->addRow(tr("Adres:"), address_);
    form->addRow(tr("Prędkość:"), baud_);
    right->addWidget(link);

    moduleBox_ = new QCheckBox(tr("Moduł komunikacyjny"));
    moduleBox_->setObjectName(QStringLiteral("CheckBox1"));
    moduleBox_->setVisible(build_.moduleLink == ModuleLinkPolicy::UserChoice);
    connect(moduleBox_, &QCheckBox::clicked, this, &SetupMainWindow::moduleBoxClicked);
    right->addWidget(moduleBox_);

    codePageLabel_ = new QLabel(tr("Strona kodowa:"));
    codePageLabel_->setObjectName(QStringLiteral("LabelStronaKodowa"));
    codePage_ = new QComboBox;
    codePage_->setObjectName(QStringLiteral("ComboBox1"));
    codePage_->addItems({tr("Standard"), tr("Cyrylica"), tr("Polska"), tr("PC852 (Słowacja)")});
    codePage_->setCurrentIndex(0);
    codePageLabel_->setVisible(!firstBuild);
    codePage_->setVisible(!firstBuild);
    // activated comes from the user's choice and not from setCurrentIndex, so loading the saved
    // index in firstShow does not send half-read settings to the link.
    connect(codePage_, &QComboBox::activated, this, [this](int index) {
        settings_.codePageIndex = index;
        settings_.codePage = index;
        link_.applySettings(settings_);
    });
    right->addWidget(codePageLabel_);
    right->addWidget(codePage_);

    russianBox_ = new QCheckBox(tr("Nazwy rosyjskie"));
    russianBox_->setObjectName(QStringLiteral("CheckBox2"));
    // Hidden but still in use: it carries the saved value from firstShow to closeEvent, which
    // writes it back.
    russianBox_->setVisible(false);
    right->addWidget(russianBox_);
    right->addStretch(1);

    auto* central = new QWidget;
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 8, 0);
    row->addWidget(column);
    row->addLayout(middle, 1);
    row->addLayout(right);
    setCentralWidget(central);
}

// Reads the widgets, so it belongs to the window thread; link work takes a copy of the result
// beforehand.
ConnectionSettings SetupMainWindow::connection() const
{
    return ConnectionSettings{port_->currentIndex(), baud_->currentIndex(), address_->value()};
}

void SetupMainWindow::setEmulatorStarter(std::function<bool(const QString&, const QStringList&)> starter)
{
    emulatorStarter_ = std::move(starter);
}

void SetupMainWindow::setVisible(bool visible)
{
    // The first show loads the settings and opens the command line's project
    // before anything of the window appears.
    if (visible && !firstShowDone_)
        firstShow();
    QMainWindow::setVisible(visible);
}

void SetupMainWindow::firstShow()
{
    // Set before the loading starts, so that another setVisible(true) arriving meanwhile does not
    // load everything a second time.
    firstShowDone_ = true;

    const ini::IniFile toolFile(iniPath(ToolSettingsFileName));
    settings_ = readToolSettings(toolFile, build_, programFolder_);
    // Comes after readToolSettings, which replaces the whole structure; set earlier, the command
    // line's choice would be lost.
    settings_.frameTrace = options_.frameTrace;
    document_.projekt().washingProgram.number = BuildProfile::WashingProgramNumber;
    moduleBox_->setChecked(settings_.moduleBox);
    codePage_->setCurrentIndex(settings_.codePageIndex);
    russianBox_->setChecked(settings_.russianNames);
    // setChecked does not emit clicked, so the handler is called by hand. It works out moduleLink,
    // sets the visibility of the dependent controls and gives the link its settings for the first
    // time. The box already equals the stored value, so no connection change is reported.
    moduleBoxClicked();

    const ini::IniFile connectionFile(iniPath(ConnectionFileName));
    const ConnectionSettings c = readConnectionSettings(connectionFile, build_);
    // Setting a port or address that differs from the shown one calls connectionChanged on the
    // shell. This is over before the command line's project is opened below.
    port_->setCurrentIndex(c.portIndex);
    baud_->setCurrentIndex(c.baudIndex);
    address_->setValue(c.address);

    if (!options_.projectPath.isEmpty()) {
        shell_.openFromCommandLine(options_.projectPath);
        refreshProjectState();
    }
}

void SetupMainWindow::moduleBoxClicked()
{
    // Must compare before the next line stores the new state. Ticking or unticking the box counts
    // as a change of connection, as a new port or address does.
    if (settings_.moduleBox != moduleBox_->isChecked())
        shell_.connectionChanged();
    settings_.moduleBox = moduleBox_->isChecked();
    // moduleBox is the tick as shown and saved; moduleLink is what the link uses, worked out from
    // the build and the tick. The visibility rules below go by moduleLink.
    settings_.moduleLink = moduleLinkFor(build_, settings_.moduleBox);
    emulator_->setVisible(emulatorOffered(build_, settings_.moduleLink));
    refreshEmulatorState();
    readouts_->setVisible(readoutsButtonShown(build_, settings_.moduleLink));
    link_.applySettings(settings_);
}

// Run after whatever may change the shell's state. It only copies that state to the controls, so
// an extra call does no harm.
void SetupMainWindow::refreshProjectState()
{
    nameLabel_->setText(shell_.nameLabelText());
    for (QPushButton* b : std::as_const(editorButtons_))
        ui::setEnabledIfBuilt(b, shell_.editorsEnabled());
    ui::setEnabledIfBuilt(send_, shell_.sendEnabled());
}

void SetupMainWindow::refreshEmulatorState()
{
    // The emulator is a program of its own: without it in the program folder the item is off.
    emulator_->setEnabled(!EmulatorLauncher(programFolder_).programPath().isEmpty());
}

void SetupMainWindow::newProject()
{
    shell_.newProject();
    refreshProjectState();
}

void SetupMainWindow::openProject()
{
    shell_.openProject();
    refreshProjectState();
}

// The flag given to the shell tells the two commands apart: false for a plain save, true for "save
// as".
void SetupMainWindow::saveProject()
{
    shell_.save(false);
    refreshProjectState();
}

void SetupMainWindow::saveProjectAs()
{
    shell_.save(true);
    refreshProjectState();
}

// The callers' lambdas write to the callers' own local variables, so this must not return before
// the work has ended. Window events are still handled during the wait, which is why the busy flag
// and the disabled controls are needed.
bool SetupMainWindow::runLinkWork(const QString& progressText, bool cancellable, const std::function<void()>& work)
{
    if (linkBusy_)
        return false;
    // Set before the worker starts: a click or a close arriving during the wait must already find
    // it.
    linkBusy_ = true;
    linkCancellable_ = cancellable;
    setLinkControlsEnabled(false);
    ui::TpasekPostepu& progress = ui::pasekPostepu();
    QMetaObject::Connection cancel;
    if (!progressText.isEmpty()) {
        // The progress window is shared, and a cancel left from an earlier job would otherwise
        // count against this one.
        progress.wyczyscPrzerwanie();
        progress.cancelButton()->setVisible(cancellable);
        // Connected for this job alone and disconnected after it, so a later cancel in the shared
        // progress window does not stop the link.
        if (cancellable)
            cancel = connect(&progress, &ui::TpasekPostepu::cancelRequested, this, [this] { link_.stopWork(true); });
        progress.pokaz(0, 0, progressText, false);
    }
    platform::runOnWorker(work);
    if (!progressText.isEmpty()) {
        disconnect(cancel);
        progress.hide();
        // Given back visible, as this job may have hidden it and other users share the window.
        progress.cancelButton()->setVisible(true);
    }
    // The stop mark stays on after a cancel. Cleared only now, with the work over, it can no
    // longer reach this job, and the next command does not start out stopped.
    link_.stopWork(false);
    linkBusy_ = false;
    setLinkControlsEnabled(true);
    // Queued, so the window closes only after this method and its caller have finished; the
    // connection test, for one, still has its result to show.
    if (closeAfterWork_)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return true;
}

void SetupMainWindow::setLinkControlsEnabled(bool on)
{
    // A braced list in a range-for needs one element type, hence the casts of the different
    // widgets to QWidget*.
    for (QWidget* control : {static_cast<QWidget*>(test_), static_cast<QWidget*>(dump_), static_cast<QWidget*>(port_),
                             static_cast<QWidget*>(address_), static_cast<QWidget*>(baud_),
                             static_cast<QWidget*>(moduleBox_), static_cast<QWidget*>(codePage_)})
        control->setEnabled(on);
    reset_->setEnabled(on);
    ui::setEnabledIfBuilt(read_, on);
    // Enabling is not simply the reverse: the emulator item depends on its program being found and
    // the send item on the project, so their own rules decide again.
    if (on) {
        refreshEmulatorState();
        refreshProjectState();
    } else {
        // The emulator takes the port away; the send is a command on the line.
        emulator_->setEnabled(false);
        ui::setEnabledIfBuilt(send_, false);
    }
}

void SetupMainWindow::connectionTest()
{
    // Tested before the labels are hidden, so a refused call leaves the running test's display
    // alone.
    if (linkBusy_)
        return;
    testResult_->setVisible(false);
    testCause_->setVisible(false);
    const ConnectionSettings c = connection();
    const bool moduleLink = settings_.moduleLink;
    int result = 0;
    // Shown with its progress and a cancel button: a dead address takes all its tries.
    runLinkWork(tr("Test połączenia"), true, [&] { result = link_.testConnection(c, moduleLink); });
    // Zero means the controller answered. Any other code, say 3, gives a red ERR with the cause
    // below it, while 0 gives a green OK and leaves the cause hidden.
    testCause_->setText(linkFailureCause(result, link_.portFailure()));
    testCause_->setVisible(result != 0);
    if (result == 0) {
        testResult_->setText(tr("OK"));
        testResult_->setStyleSheet(QStringLiteral("color: #00ff00;"));
    } else {
        testResult_->setText(tr("ERR"));
        testResult_->setStyleSheet(QStringLiteral("color: #ff0000;"));
    }
    testResult_->setVisible(true);
}

void SetupMainWindow::startEmulator()
{
    // The slot is public and can be called while the menu item is hidden, so the rule is tested
    // again here.
    if (!emulatorOffered(build_, settings_.moduleLink))
        return;
    const int portIndex = port_->currentIndex();
    // The port must be released before the emulator starts, since that program needs it for
    // itself.
    link_.closePort();
    EmulatorLauncher(programFolder_, emulatorStarter_).start(portIndex);
}

void SetupMainWindow::dumpDataFlash()
{
    if (linkBusy_)
        return;
    const QString path = prompt_.saveFileName(QString(), programFolder_, QString());
    if (path.isEmpty())
        return;
    ui::TpasekPostepu& progress = ui::pasekPostepu();
    const QString text = tr("Odczyt data flash  ");
    // The worker only notes the page it reached; the window shows the latest one, with
    // at most one update waiting, and none once the dump is over.
    struct Reached {
        std::atomic<int> page{0};
        std::atomic<bool> pending{false};
        std::atomic<bool> over{false};
    };
    // Shared by pointer because an update posted to the window thread may run after this method
    // has returned, when its locals are gone.
    const auto reached = std::make_shared<Reached>();
    DumpObserver observer;
    observer.pageDone = [reached, &progress, text](int page) {
        reached->page.store(page);
        // True means an update is already waiting, and it will pick up the page just stored. If
        // pages 5, 6 and 7 are done before the window gets to it, one update shows 7.
        if (reached->pending.exchange(true))
            return;
        platform::postToGuiThread([reached, &progress, text] {
            // Cleared before the page is read. A page stored after that read then finds no update
            // waiting and posts its own; cleared afterwards, that page could go unshown.
            reached->pending.store(false);
            if (reached->over.load())
                return;
            const int shown = reached->page.load();
            progress.pokaz(shown, FlashPageCount,
                           text + QString::number(shown) + QLatin1Char('/') + QString::number(FlashPageCount), false);
        });
    };
    observer.cancelled = [&progress] { return progress.przerwano(); };
    const ConnectionSettings c = connection();
    const bool moduleLink = settings_.moduleLink;
    DumpResult result = DumpResult::Complete;
    int failureCode = 0;
    // The setup:: prefix is needed: inside the class the plain name means this method, not the
    // free function that does the reading.
    runLinkWork(text, true, [&] { result = setup::dumpDataFlash(link_, path, c, moduleLink, observer, &failureCode); });
    // runLinkWork has hidden the progress window by now; an update still in the queue would bring
    // it up again without this mark.
    reached->over.store(true);
    progress.wyczyscPrzerwanie();
    // Only lost communication is reported here; for the other results this method shows nothing.
    if (result == DumpResult::CommunicationLost)
        prompt_.ownMessage(tr("Brak komunikacji") + QStringLiteral(": ")
                           + linkFailureCause(failureCode, link_.portFailure()));
}

// Closing may take two rounds. While a command runs the event is refused and runLinkWork asks for
// the close again afterwards. With the line free, the reset question comes first, then the
// settings are written, then the save question decides.
void SetupMainWindow::closeEvent(QCloseEvent* event)
{
    if (linkBusy_) {
        // The command on the line ends first (a cancellable one at once); then the window closes.
        closeAfterWork_ = true;
        if (linkCancellable_)
            link_.stopWork(true);
        event->ignore();
        return;
    }
    // The closing steps run once: a close event arriving when they have already begun or finished
    // is accepted without repeating them.
    if (!closing_) {
        closing_ = true;
        const ConnectionSettings c = connection();
        runLinkWork(QString(), false, [this, c] { link_.askResetIfSent(c); });
        // Written before the save question, so the settings are kept even when the user then
        // decides to stay.
        ini::IniFile toolFile(iniPath(ToolSettingsFileName));
        writeToolSettingsOnClose(toolFile, codePage_->currentIndex(), russianBox_->isChecked(),
                                 moduleBox_->isChecked());
        ini::IniFile connectionFile(iniPath(ConnectionFileName));
        writeConnectionSettings(connectionFile, connection());
        if (!shell_.offerSaveBeforeClose()) {
            // The save question cancelled, or "Yes" and no file written: the program stays with
            // the edits.
            closing_ = false;
            event->ignore();
            return;
        }
    }
    event->accept();
}

}  // namespace setup
