#pragma once

#include <functional>

#include <QDialog>
#include <QList>
#include <QTimer>

#include "common/records/BuildProfile.h"
#include "setup/link/bus/ProjectTransfer.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace setup {

class PieGauge;

// The send and read-back dialogs: one row per section (tick box, pie gauge, result),
// START / Stop, "Zaznacz wszystko" and, when reading, " Porównanie" (with nothing ticked
// they say so and run nothing). The run starts
// from a one-shot timer and runs on the window thread through ProjectTransfer, whose
// waits let events through, so Stop is taken during a run; the run stops at its next
// cancel check, and until then START stays disabled and the dialog does not close. After a
// Stop the rows keep what they show, and the end message names the sections that failed or
// were not done.
class ProjectTransferDialog : public QDialog {
    Q_OBJECT
public:
    struct Link {
        setuplink::SetupCommands& commands;
        setuplink::SetupLinkSettings& settings;
        ui::Prompt& prompt;
        std::function<setuplink::SetupConnection()> connection;  // taken when a run starts
    };

    ProjectTransferDialog(const BuildProfile& build, setuplink::TransferDirection direction, Link link,
                          setuplink::ProjectMembers members, QWidget* parent = nullptr);

    setuplink::TransferDirection direction() const { return direction_; }
    bool running() const { return running_; }
    bool runActive() const { return runActive_; }
    bool comparisonMode() const { return comparison_; }
    // Blocks per program of the last program transfer (0: none ran).
    int blocksPerProgram() const { return blocksPerProgram_; }
    // True once a read (not a comparison) has put something into the project (a read stopped
    // or with failures only when the user chose to keep what it read well).
    bool projectFilled() const { return projectFilled_; }

    QPushButton* startButton() const { return start_; }
    QPushButton* selectAllButton() const { return selectAll_; }
    QPushButton* comparisonButton() const { return compare_; }
    QCheckBox* tickBox(setuplink::TransferSection section) const { return partOf(section, &Row::tick); }
    QLabel* resultLabel(setuplink::TransferSection section) const { return partOf(section, &Row::label); }
    PieGauge* gauge(setuplink::TransferSection section) const { return partOf(section, &Row::gauge); }
    QGroupBox* rowBox(setuplink::TransferSection section) const { return partOf(section, &Row::box); }

    // The row caption and result texts (translated in the English builds).
    QString caption(setuplink::TransferSection section) const;
    QString resultText(setuplink::RowResult result) const;
    // Beside "Błąd": the step that failed and why ("polecenie, brak odpowiedzi (kod 8)").
    QString failureText(const setuplink::SectionFailure& failure) const;
    // Where a section marked "Różnica" first differs ("pozycja 3, nazwa", "słowo 12").
    QString differenceText(setuplink::TransferSection section, const setuplink::SectionDifference& difference) const;

public slots:
    void startClicked();
    void selectAllClicked();
    void comparisonClicked();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Row {
        setuplink::TransferRow row;
        QGroupBox* box = nullptr;
        QCheckBox* tick = nullptr;
        PieGauge* gauge = nullptr;
        QLabel* label = nullptr;
    };
    const Row* rowOf(setuplink::TransferSection section) const;
    // A widget of a section's row; none for a section the dialog does not show.
    template <typename Part>
    Part* partOf(setuplink::TransferSection section, Part* Row::*part) const
    {
        const Row* row = rowOf(section);
        return row ? row->*part : nullptr;
    }
    QSet<setuplink::TransferSection> tickedSections() const;
    // True when a section is ticked; otherwise the user is told that nothing was chosen.
    bool somethingTicked();
    // A send starts only while every value of the ticked sections lies within its limits
    // or is what the controller holds (as the members' as-read copy says); otherwise the
    // first ones outside are shown.
    bool valuesWithinLimits();
    // A read starts over the ticked sections (a comparison: over the PID records, which keep
    // what it reads) only after a question when they hold an edit (ReadOverEdits.h).
    bool readMayReplaceEdits();
    void run();

    const BuildProfile& build_;
    setuplink::TransferDirection direction_;
    Link link_;
    setuplink::ProjectMembers members_;
    QList<Row> rows_;
    QPushButton* start_ = nullptr;
    QPushButton* selectAll_ = nullptr;
    QPushButton* compare_ = nullptr;
    QTimer timer_;
    bool running_ = false;
    bool cancel_ = false;
    bool comparison_ = false;
    bool runActive_ = false;
    int blocksPerProgram_ = 0;
    bool projectFilled_ = false;
};

// "Transmisja projektu do sterownika".
class TFProjektRsOut final : public ProjectTransferDialog {
    Q_OBJECT
public:
    TFProjektRsOut(const BuildProfile& build, Link link, setuplink::ProjectMembers members, QWidget* parent = nullptr)
        : ProjectTransferDialog(build, setuplink::TransferDirection::Send, std::move(link), members, parent)
    {
    }
};

// " Odczyt projektu ze sterownika".
class TFProjektRSIn final : public ProjectTransferDialog {
    Q_OBJECT
public:
    TFProjektRSIn(const BuildProfile& build, Link link, setuplink::ProjectMembers members, QWidget* parent = nullptr)
        : ProjectTransferDialog(build, setuplink::TransferDirection::Read, std::move(link), members, parent)
    {
    }
};

}  // namespace setup
