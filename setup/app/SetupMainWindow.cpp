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
#include "common/ui/OneBarProgress.h"
#include "common/ui/UnbuiltControls.h"
#include "setup/app/DataFlashDump.h"
#include "setup/app/EmulatorLauncher.h"
#include "setup/app/LinkFailureText.h"

namespace setup {

namespace {

const char* kColumnStyle =
    "QWidget#ButtonColumn { background-color: #1f3a5f; }"
    "QWidget#ButtonColumn QPushButton { background-color: #2d5586; color: white; border: 1px solid #5b82b5;"
    " padding: 5px 10px; min-width: 170px; text-align: left; }"
    "QWidget#ButtonColumn QPushButton:hover { background-color: #3b6aa3; }"
    "QWidget#ButtonColumn QPushButton:disabled { color: rgb(128, 128, 128); background-color: #243f62; }"
    "QLabel#ProjectName { color: white; }";

}  // namespace

SetupMainWindow::SetupMainWindow(const BuildProfile& build, const QString& programFolder,
                                 const StartupOptions& options, ui::Prompt& prompt, ControllerLink& link,
                                 QWidget* parent)
    : QMainWindow(parent)
    , m_build(build)
    , m_programFolder(programFolder)
    , m_options(options)
    , m_prompt(prompt)
    , m_link(link)
    , m_document(build, programFolder)
    , m_shell(m_document, prompt, programFolder)
{
    setObjectName(QStringLiteral("Form1"));
    buildMenus();
    buildControls();

    // Until the settings are read at the first show, the module box is
    // unticked: the readings button is hidden.
    m_readouts->setVisible(false);
    setWindowTitle(m_build.captionBase + QLatin1Char(' ') + m_build.version);
    refreshProjectState();
}

SetupMainWindow::~SetupMainWindow() = default;

QString SetupMainWindow::iniPath(const char* fileName) const
{
    return QDir(m_programFolder).filePath(QString::fromLatin1(fileName));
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
    m_read = project->addAction(tr("Odczytaj projekt ze sterownika"));
    m_read->setObjectName(QStringLiteral("OdczytajProjekt"));
    ui::markNotBuilt(m_read);
    connect(m_read, &QAction::triggered, this, [this] {
        if (m_projectReader)
            m_projectReader();
    });
    m_send = project->addAction(tr("Wyślij projekt do sterownika"));
    m_send->setObjectName(QStringLiteral("WyslijProjekt"));
    ui::markNotBuilt(m_send);
    connect(m_send, &QAction::triggered, this, [this] {
        if (m_projectSender)
            m_projectSender();
    });
    m_reset = project->addAction(tr("Reset urządzenia"));
    m_reset->setObjectName(QStringLiteral("ResetUrzadzenia"));
    m_reset->setVisible(m_build.kind != BuildKind::SetupQvex500);
    connect(m_reset, &QAction::triggered, this, [this] {
        if (m_linkBusy)
            return;
        m_link.markSent();
        const ConnectionSettings c = connection();
        runLinkWork(QString(), false, [this, c] { m_link.askResetIfSent(c); });
    });

    m_languageMenu = menuBar()->addMenu(tr("Menu językowe"));
    m_languageMenu->setObjectName(QStringLiteral("MenuJezykowe"));
    QAction* languages = m_languageMenu->addAction(tr("Ustawienia menu językowego"));
    languages->setObjectName(QStringLiteral("UstawieniaMenuJezykowego"));
    editorControl(languages, EditorKind::DisplayMenu);
    connect(languages, &QAction::triggered, this, [this] { openEditor(EditorKind::DisplayMenu); });
    m_languageMenu->menuAction()->setVisible(m_build.kind == BuildKind::SetupHLS);

    m_emulator = menuBar()->addAction(tr("Emulator HLS"));
    m_emulator->setObjectName(QStringLiteral("EmulatorHLS"));
    m_emulator->setVisible(false);
    connect(m_emulator, &QAction::triggered, this, &SetupMainWindow::startEmulator);
}

QPushButton* SetupMainWindow::editorButton(const char* name, const QString& caption, EditorKind kind)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    editorControl(button, kind);
    connect(button, &QPushButton::clicked, this, [this, kind] { openEditor(kind); });
    return button;
}

QObject* SetupMainWindow::editorControl(QObject* control, EditorKind kind)
{
    ui::markNotBuilt(control);
    m_editorControls.insert(kind, control);
    return control;
}

void SetupMainWindow::openEditor(EditorKind kind)
{
    if (const auto opener = m_editorOpeners.value(kind))
        opener();
}

void SetupMainWindow::setEditorOpener(EditorKind kind, std::function<void()> opener)
{
    m_editorOpeners.insert(kind, opener);
    for (QObject* control : m_editorControls.values(kind)) {
        if (opener)
            ui::markBuilt(control);
        else
            ui::markNotBuilt(control);
        // The buttons of the left column follow the project; the others are enabled.
        ui::setEnabledIfBuilt(
            control, !m_editorButtons.contains(qobject_cast<QPushButton*>(control)) || m_shell.editorsEnabled());
    }
}

void SetupMainWindow::setProjectReader(std::function<void()> reader)
{
    m_projectReader = std::move(reader);
    if (m_projectReader)
        ui::markBuilt(m_read);
    ui::setEnabledIfBuilt(m_read, true);
}

void SetupMainWindow::setProjectSender(std::function<void()> sender)
{
    m_projectSender = std::move(sender);
    if (m_projectSender)
        ui::markBuilt(m_send);
    refreshProjectState();
}

void SetupMainWindow::buildControls()
{
    const bool firstBuild = m_build.kind == BuildKind::SetupQvex500;

    // Left: project name and the editor buttons.
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("ButtonColumn"));
    column->setAttribute(Qt::WA_StyledBackground, true);
    column->setStyleSheet(QString::fromLatin1(kColumnStyle));
    auto* left = new QVBoxLayout(column);
    m_nameLabel = new QLabel;
    m_nameLabel->setObjectName(QStringLiteral("ProjectName"));
    m_nameLabel->setWordWrap(true);
    m_nameLabel->setMaximumWidth(220);
    left->addWidget(m_nameLabel);

    auto add = [&](QPushButton* b) {
        left->addWidget(b);
        m_editorButtons.append(b);
        return b;
    };
    add(editorButton("AOLButton5", tr("Programy"), EditorKind::Programs));
    add(editorButton("AOLButton6", tr("Procesy"), EditorKind::Processes));
    if (!firstBuild)
        add(editorButton("AOLButton13", tr("Procesy MYCIE"), EditorKind::WashingProcesses));
    if (firstBuild)
        add(editorButton("AOLButton12", tr("Typ wejść pomiarowych"), EditorKind::InputTypes));
    else {
        QPushButton* washing = add(new QPushButton(tr("Program MYCIE")));
        washing->setObjectName(QStringLiteral("AOLButton12"));
        editorControl(washing, EditorKind::WashingProgram);
        connect(washing, &QPushButton::clicked, this, [this] {
            // The washing program keeps its fixed number and name whatever a file held.
            projectrules::imposeWashingProgramIdentity(m_document.projekt(), m_build);
            openEditor(EditorKind::WashingProgram);
        });
    }
    add(editorButton("AOLButton7", tr("Alarmy"), EditorKind::Alarms));
    add(editorButton("AOLButton8", tr("Przekaźniki"), EditorKind::Relays));
    add(editorButton("AOLButton9", tr("Stany spec."), EditorKind::SpecialStates));
    m_readouts = add(editorButton("AOLButton11", tr("Odczyty"), EditorKind::Readouts));
    add(editorButton("AOLButton10", tr("Setup"), EditorKind::SetupParameters));
    add(editorButton("AOLButton15", tr("Wyjścia analogowe"), EditorKind::AnalogOutputs));
    add(editorButton("AOLButton16", tr("PID"), EditorKind::Pid));
    left->addSpacing(12);

    auto* testRow = new QHBoxLayout;
    m_test = new QPushButton(tr("Test połączenia"));
    m_test->setObjectName(QStringLiteral("AOLButton2"));
    connect(m_test, &QPushButton::clicked, this, &SetupMainWindow::connectionTest);
    testRow->addWidget(m_test);
    m_testResult = new QLabel;
    m_testResult->setObjectName(QStringLiteral("TestResult"));
    QFont big = m_testResult->font();
    big.setPointSize(20);
    big.setBold(true);
    m_testResult->setFont(big);
    m_testResult->setMinimumWidth(70);
    m_testResult->setVisible(false);
    testRow->addWidget(m_testResult);
    left->addLayout(testRow);
    m_testCause = new QLabel;
    m_testCause->setObjectName(QStringLiteral("TestCause"));
    m_testCause->setStyleSheet(QStringLiteral("color: white;"));
    m_testCause->setWordWrap(true);
    m_testCause->setMaximumWidth(220);
    m_testCause->setVisible(false);
    left->addWidget(m_testCause);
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
        connect(b, &QPushButton::clicked, this, [this, kind = kind] { openEditor(kind); });
    }
    m_dump = bigButton("AOLButton4", tr("Odczyt DF"));
    connect(m_dump, &QPushButton::clicked, this, &SetupMainWindow::dumpDataFlash);
    middle->addStretch(1);

    // Right: connection settings and the tool's options.
    auto* right = new QVBoxLayout;
    auto* link = new QGroupBox(tr("Połączenie"));
    link->setObjectName(QStringLiteral("GroupConnection"));
    auto* form = new QFormLayout(link);
    m_port = new QComboBox;
    m_port->setObjectName(QStringLiteral("ComboBoxPort"));
    m_port->addItems(portNames());
    m_address = new QSpinBox;
    m_address->setObjectName(QStringLiteral("IntEditAdres"));
    m_address->setRange(0, MaxRs485Address);
    m_address->setValue(1);
    m_baud = new QComboBox;
    m_baud->setObjectName(QStringLiteral("ComboBoxPredkosc"));
    m_baud->addItems(baudRateNames(m_build));
    form->addRow(tr("Port:"), m_port);
    form->addRow(tr("Adres:"), m_address);
    form->addRow(tr("Prędkość:"), m_baud);
    right->addWidget(link);

    m_moduleBox = new QCheckBox(tr("Moduł komunikacyjny"));
    m_moduleBox->setObjectName(QStringLiteral("CheckBox1"));
    m_moduleBox->setVisible(m_build.moduleLink == ModuleLinkPolicy::UserChoice);
    connect(m_moduleBox, &QCheckBox::clicked, this, &SetupMainWindow::moduleBoxClicked);
    right->addWidget(m_moduleBox);

    m_codePageLabel = new QLabel(tr("Strona kodowa:"));
    m_codePageLabel->setObjectName(QStringLiteral("LabelStronaKodowa"));
    m_codePage = new QComboBox;
    m_codePage->setObjectName(QStringLiteral("ComboBox1"));
    m_codePage->addItems({tr("Standard"), tr("Cyrylica"), tr("Polska"), tr("PC852 (Słowacja)")});
    m_codePage->setCurrentIndex(0);
    m_codePageLabel->setVisible(!firstBuild);
    m_codePage->setVisible(!firstBuild);
    connect(m_codePage, &QComboBox::activated, this, [this](int index) {
        m_settings.codePageIndex = index;
        m_settings.codePage = index;
        m_link.applySettings(m_settings);
    });
    right->addWidget(m_codePageLabel);
    right->addWidget(m_codePage);

    m_russianBox = new QCheckBox(tr("Nazwy rosyjskie"));
    m_russianBox->setObjectName(QStringLiteral("CheckBox2"));
    m_russianBox->setVisible(false);
    right->addWidget(m_russianBox);
    right->addStretch(1);

    auto* central = new QWidget;
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 8, 0);
    row->addWidget(column);
    row->addLayout(middle, 1);
    row->addLayout(right);
    setCentralWidget(central);
}

ConnectionSettings SetupMainWindow::connection() const
{
    return ConnectionSettings{m_port->currentIndex(), m_baud->currentIndex(), m_address->value()};
}

void SetupMainWindow::setEmulatorStarter(std::function<bool(const QString&, const QStringList&)> starter)
{
    m_emulatorStarter = std::move(starter);
}

void SetupMainWindow::setVisible(bool visible)
{
    // The first show loads the settings and opens the command line's project
    // before anything of the window appears.
    if (visible && !m_firstShowDone)
        firstShow();
    QMainWindow::setVisible(visible);
}

void SetupMainWindow::firstShow()
{
    m_firstShowDone = true;

    const ini::IniFile toolFile(iniPath(ToolSettingsFileName));
    m_settings = readToolSettings(toolFile, m_build, m_programFolder);
    m_settings.frameTrace = m_options.frameTrace;
    m_document.projekt().washingProgram.number = BuildProfile::WashingProgramNumber;
    m_moduleBox->setChecked(m_settings.moduleBox);
    m_codePage->setCurrentIndex(m_settings.codePageIndex);
    m_russianBox->setChecked(m_settings.russianNames);
    moduleBoxClicked();

    const ini::IniFile connectionFile(iniPath(ConnectionFileName));
    const ConnectionSettings c = readConnectionSettings(connectionFile, m_build);
    m_port->setCurrentIndex(c.portIndex);
    m_baud->setCurrentIndex(c.baudIndex);
    m_address->setValue(c.address);

    if (!m_options.projectPath.isEmpty()) {
        m_shell.openFromCommandLine(m_options.projectPath);
        refreshProjectState();
    }
}

void SetupMainWindow::moduleBoxClicked()
{
    m_settings.moduleBox = m_moduleBox->isChecked();
    m_settings.moduleLink = moduleLinkFor(m_build, m_settings.moduleBox);
    m_emulator->setVisible(emulatorOffered(m_build, m_settings.moduleLink));
    refreshEmulatorState();
    m_readouts->setVisible(readoutsButtonShown(m_build, m_settings.moduleLink));
    m_link.applySettings(m_settings);
}

void SetupMainWindow::refreshProjectState()
{
    m_nameLabel->setText(m_shell.nameLabelText());
    for (QPushButton* b : std::as_const(m_editorButtons))
        ui::setEnabledIfBuilt(b, m_shell.editorsEnabled());
    ui::setEnabledIfBuilt(m_send, m_shell.sendEnabled());
}

void SetupMainWindow::refreshEmulatorState()
{
    // The emulator is a program of its own: without it in the program folder the item is off.
    m_emulator->setEnabled(!EmulatorLauncher(m_programFolder).programPath().isEmpty());
}

void SetupMainWindow::newProject()
{
    m_shell.newProject();
    refreshProjectState();
}

void SetupMainWindow::openProject()
{
    m_shell.openProject();
    refreshProjectState();
}

void SetupMainWindow::saveProject()
{
    m_shell.save(false);
    refreshProjectState();
}

void SetupMainWindow::saveProjectAs()
{
    m_shell.save(true);
    refreshProjectState();
}

bool SetupMainWindow::runLinkWork(const QString& progressText, bool cancellable, const std::function<void()>& work)
{
    if (m_linkBusy)
        return false;
    m_linkBusy = true;
    m_linkCancellable = cancellable;
    setLinkControlsEnabled(false);
    ui::TpasekPostepu& progress = ui::pasekPostepu();
    QMetaObject::Connection cancel;
    if (!progressText.isEmpty()) {
        progress.wyczyscPrzerwanie();
        progress.cancelButton()->setVisible(cancellable);
        if (cancellable)
            cancel = connect(&progress, &ui::TpasekPostepu::cancelRequested, this, [this] { m_link.stopWork(true); });
        progress.pokaz(0, 0, progressText, false);
    }
    platform::runOnWorker(work);
    if (!progressText.isEmpty()) {
        disconnect(cancel);
        progress.hide();
        progress.cancelButton()->setVisible(true);
    }
    m_link.stopWork(false);
    m_linkBusy = false;
    setLinkControlsEnabled(true);
    if (m_closeAfterWork)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return true;
}

void SetupMainWindow::setLinkControlsEnabled(bool on)
{
    for (QWidget* control : {static_cast<QWidget*>(m_test), static_cast<QWidget*>(m_dump),
                             static_cast<QWidget*>(m_port), static_cast<QWidget*>(m_address),
                             static_cast<QWidget*>(m_baud), static_cast<QWidget*>(m_moduleBox),
                             static_cast<QWidget*>(m_codePage)})
        control->setEnabled(on);
    m_reset->setEnabled(on);
    ui::setEnabledIfBuilt(m_read, on);
    if (on) {
        refreshEmulatorState();
        refreshProjectState();
    } else {
        // The emulator takes the port away; the send is a command on the line.
        m_emulator->setEnabled(false);
        ui::setEnabledIfBuilt(m_send, false);
    }
}

void SetupMainWindow::connectionTest()
{
    if (m_linkBusy)
        return;
    m_testResult->setVisible(false);
    m_testCause->setVisible(false);
    const ConnectionSettings c = connection();
    const bool moduleLink = m_settings.moduleLink;
    int result = 0;
    runLinkWork(tr("Test połączenia"), false, [&] { result = m_link.testConnection(c, moduleLink); });
    m_testCause->setText(linkFailureCause(result, m_link.portFailure()));
    m_testCause->setVisible(result != 0);
    if (result == 0) {
        m_testResult->setText(tr("OK"));
        m_testResult->setStyleSheet(QStringLiteral("color: #00ff00;"));
    } else {
        m_testResult->setText(tr("ERR"));
        m_testResult->setStyleSheet(QStringLiteral("color: #ff0000;"));
    }
    m_testResult->setVisible(true);
}

void SetupMainWindow::startEmulator()
{
    if (!emulatorOffered(m_build, m_settings.moduleLink))
        return;
    const int portIndex = m_port->currentIndex();
    m_link.closePort();
    EmulatorLauncher(m_programFolder, m_emulatorStarter).start(portIndex);
}

void SetupMainWindow::dumpDataFlash()
{
    if (m_linkBusy)
        return;
    const QString path = m_prompt.saveFileName(QString(), m_programFolder, QString());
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
    const auto reached = std::make_shared<Reached>();
    DumpObserver observer;
    observer.pageDone = [reached, &progress, text](int page) {
        reached->page.store(page);
        if (reached->pending.exchange(true))
            return;
        platform::postToGuiThread([reached, &progress, text] {
            reached->pending.store(false);
            if (reached->over.load())
                return;
            const int shown = reached->page.load();
            progress.pokaz(shown, FlashPageCount, text + QString::number(shown) + QLatin1Char('/')
                                                      + QString::number(FlashPageCount), false);
        });
    };
    observer.cancelled = [&progress] { return progress.przerwano(); };
    const ConnectionSettings c = connection();
    const bool moduleLink = m_settings.moduleLink;
    DumpResult result = DumpResult::Complete;
    int failureCode = 0;
    runLinkWork(text, true, [&] { result = setup::dumpDataFlash(m_link, path, c, moduleLink, observer, &failureCode); });
    reached->over.store(true);
    progress.wyczyscPrzerwanie();
    if (result == DumpResult::CommunicationLost)
        m_prompt.ownMessage(tr("Brak komunikacji") + QStringLiteral(": ")
                            + linkFailureCause(failureCode, m_link.portFailure()));
}

void SetupMainWindow::closeEvent(QCloseEvent* event)
{
    if (m_linkBusy) {
        // The command on the line ends first (a cancellable one at once); then the window closes.
        m_closeAfterWork = true;
        if (m_linkCancellable)
            m_link.stopWork(true);
        event->ignore();
        return;
    }
    if (!m_closing) {
        m_closing = true;
        const ConnectionSettings c = connection();
        runLinkWork(QString(), false, [this, c] { m_link.askResetIfSent(c); });
        ini::IniFile toolFile(iniPath(ToolSettingsFileName));
        writeToolSettingsOnClose(toolFile, m_codePage->currentIndex(), m_russianBox->isChecked(),
                                 m_moduleBox->isChecked());
        m_shell.offerSaveBeforeClose();
        ini::IniFile connectionFile(iniPath(ConnectionFileName));
        writeConnectionSettings(connectionFile, connection());
    }
    event->accept();
}

}  // namespace setup
