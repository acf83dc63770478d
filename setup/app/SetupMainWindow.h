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
    InputTypes,       // first build
    WashingProgram,   // second and third builds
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

    const BuildProfile& build() const { return m_build; }
    ProjectShell& shell() { return m_shell; }
    ProjectDocument& document() { return m_document; }
    const ToolSettings& settings() const { return m_settings; }
    ToolSettings& settings() { return m_settings; }
    bool firstShowDone() const { return m_firstShowDone; }
    bool moduleLinkOn() const { return m_settings.moduleLink; }
    // The connection values as the window shows them.
    ConnectionSettings connection() const;

    QAction* emulatorAction() const { return m_emulator; }
    QAction* sendAction() const { return m_send; }
    QAction* resetAction() const { return m_reset; }
    QMenu* languageMenu() const { return m_languageMenu; }
    QLabel* testResultLabel() const { return m_testResult; }
    // The cause of a failed connection test, beside the result.
    QLabel* testCauseLabel() const { return m_testCause; }
    // True while a command on the line runs (on a worker; the window stays live).
    bool linkBusy() const { return m_linkBusy; }
    QLabel* projectNameLabel() const { return m_nameLabel; }

    // Replaces the emulator starter (tests).
    void setEmulatorStarter(std::function<bool(const QString&, const QStringList&)> starter);

    // The commands other windows carry out: an editor, reading the project from the
    // controller, sending it. A control whose command is not set is disabled; once set,
    // it follows the window's rules (the editors and the send item by the project).
    void setEditorOpener(EditorKind kind, std::function<void()> opener);
    void setProjectReader(std::function<void()> reader);
    void setProjectSender(std::function<void()> sender);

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

    const BuildProfile& m_build;
    QString m_programFolder;
    StartupOptions m_options;
    ui::Prompt& m_prompt;
    ControllerLink& m_link;
    ProjectDocument m_document;
    ProjectShell m_shell;
    ToolSettings m_settings;
    std::function<bool(const QString&, const QStringList&)> m_emulatorStarter;
    bool m_firstShowDone = false;
    bool m_closing = false;
    bool m_linkBusy = false;
    bool m_linkCancellable = false;
    bool m_closeAfterWork = false;

    QList<QPushButton*> m_editorButtons;
    QHash<EditorKind, std::function<void()>> m_editorOpeners;
    QMultiHash<EditorKind, QObject*> m_editorControls;
    std::function<void()> m_projectReader;
    std::function<void()> m_projectSender;
    QAction* m_read = nullptr;
    QPushButton* m_readouts = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLabel* m_testResult = nullptr;
    QLabel* m_testCause = nullptr;
    QPushButton* m_test = nullptr;
    QPushButton* m_dump = nullptr;
    QCheckBox* m_moduleBox = nullptr;
    QCheckBox* m_russianBox = nullptr;
    QComboBox* m_codePage = nullptr;
    QLabel* m_codePageLabel = nullptr;
    QComboBox* m_port = nullptr;
    QSpinBox* m_address = nullptr;
    QComboBox* m_baud = nullptr;
    QAction* m_send = nullptr;
    QAction* m_reset = nullptr;
    QAction* m_emulator = nullptr;
    QMenu* m_languageMenu = nullptr;
};

}  // namespace setup
