#pragma once

#include <functional>

#include <QHash>
#include <QMainWindow>
#include <QMultiHash>

#include "setup/app/ConnectionSettings.h"
#include "setup/app/ControllerLink.h"
#include "setup/app/ProjectShell.h"
#include "setup/app/StartupOptions.h"
#include "setup/app/ToolSettings.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QSpinBox;

namespace ui {
class Prompt;
}

namespace setup {

// The editors the buttons of the left column open.
enum class EditorKind {
    Programs,
    Processes,
    WashingProcesses,
    InputTypes,      // first build
    WashingProgram,  // second and third builds
    Alarms,
    Relays,
    SpecialStates,
    Readouts,
    SetupParameters,
    AnalogOutputs,
    Pid,
    DisplayMenu,
    Pictures,
};

// The setup tool's main window, the same for the three builds: project
// commands, the editor buttons, the connection settings of the one
// controller, the connection test, the emulator and the data-flash dump.
// The settings files live in the program folder.
class SetupMainWindow : public QMainWindow {
    Q_OBJECT
public:
    SetupMainWindow(const BuildProfile& build, const QString& programFolder, const StartupOptions& options,
                    ui::Prompt& prompt, ControllerLink& link, QWidget* parent = nullptr);
    ~SetupMainWindow() override;

    const BuildProfile& build() const { return build_; }
    ProjectShell& shell() { return shell_; }
    ProjectDocument& document() { return document_; }
    const ToolSettings& settings() const { return settings_; }
    ToolSettings& settings() { return settings_; }
    bool firstShowDone() const { return firstShowDone_; }
    bool moduleLinkOn() const { return settings_.moduleLink; }
    // The connection values as the window shows them.
    ConnectionSettings connection() const;

    QAction* emulatorAction() const { return emulator_; }
    QAction* sendAction() const { return send_; }
    QAction* resetAction() const { return reset_; }
    QMenu* languageMenu() const { return languageMenu_; }
    QLabel* testResultLabel() const { return testResult_; }
    // The cause of a failed connection test, beside the result.
    QLabel* testCauseLabel() const { return testCause_; }
    // True while a command on the line runs (on a worker; the window stays live).
    bool linkBusy() const { return linkBusy_; }
    QLabel* projectNameLabel() const { return nameLabel_; }

    // Replaces the emulator starter (tests).
    void setEmulatorStarter(std::function<bool(const QString&, const QStringList&)> starter);

    // The commands other windows carry out: an editor, reading the project from the
    // controller, sending it. A control whose command is not set is disabled; once set,
    // it follows the window's rules (the editors and the send item by the project).
    void setEditorOpener(EditorKind kind, std::function<void()> opener);
    void setProjectReader(std::function<void()> reader);
    void setProjectSender(std::function<void()> sender);
    // A project was read from the controller: the editor buttons and the send item follow.
    void projectReadFromController(bool projectFilled);

    void setVisible(bool visible) override;

public slots:
    void newProject();
    void openProject();
    void saveProject();
    void saveProjectAs();
    void connectionTest();
    void startEmulator();
    void dumpDataFlash();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildControls();
    QPushButton* editorButton(const char* name, const QString& caption, EditorKind kind);
    void firstShow();
    void moduleBoxClicked();
    void refreshProjectState();
    QString iniPath(const char* fileName) const;
    QObject* editorControl(QObject* control, EditorKind kind);
    void openEditor(EditorKind kind);
    void refreshEmulatorState();
    // Runs `work` (a command on the line) on a worker while the window stays live, with
    // `progressText` in the progress window when given. Refused (false) while another
    // runs. With `cancellable` the progress window's cancel sets the link's end of work.
    bool runLinkWork(const QString& progressText, bool cancellable, const std::function<void()>& work);
    void setLinkControlsEnabled(bool on);

    const BuildProfile& build_;
    QString programFolder_;
    StartupOptions options_;
    ui::Prompt& prompt_;
    ControllerLink& link_;
    ProjectDocument document_;
    ProjectShell shell_;
    ToolSettings settings_;
    std::function<bool(const QString&, const QStringList&)> emulatorStarter_;
    bool firstShowDone_ = false;
    bool closing_ = false;
    bool linkBusy_ = false;
    bool linkCancellable_ = false;
    bool closeAfterWork_ = false;

    QList<QPushButton*> editorButtons_;
    QHash<EditorKind, std::function<void()>> editorOpeners_;
    QMultiHash<EditorKind, QObject*> editorControls_;
    std::function<void()> projectReader_;
    std::function<void()> projectSender_;
    QAction* read_ = nullptr;
    QPushButton* readouts_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QLabel* testResult_ = nullptr;
    QLabel* testCause_ = nullptr;
    QPushButton* test_ = nullptr;
    QPushButton* dump_ = nullptr;
    QCheckBox* moduleBox_ = nullptr;
    QCheckBox* russianBox_ = nullptr;
    QComboBox* codePage_ = nullptr;
    QLabel* codePageLabel_ = nullptr;
    QComboBox* port_ = nullptr;
    QSpinBox* address_ = nullptr;
    QComboBox* baud_ = nullptr;
    QAction* send_ = nullptr;
    QAction* reset_ = nullptr;
    QAction* emulator_ = nullptr;
    QMenu* languageMenu_ = nullptr;
};

}  // namespace setup
