#pragma once

#include <QString>
#include <QStringList>

#include "common/report/GridPrintout.h"
#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/programs/ProgramTransfer.h"
#include "common/records/ProgramRecord.h"

// The program editor without its window: its own copy of one program, kept current
// by every commit and every change of the name; the opener hands it back only when
// the window was left accepted.
namespace setup {

class ProgramEditing {
public:
    ProgramEditing(const EditorContext& context, const TProgramProj& record);

    const TProgramProj& record() const { return record_; }
    bool isWashingProgram() const { return record_.number == BuildProfile::WashingProgramNumber; }
    int rows() const;
    QString cell(int step, int column, const QString& noData) const;
    QStringList processItems(const QString& noData) const;

    // The name as the box shows it, and a change typed into the box (upper case, 14
    // characters; Polish letters folded; at most 50 kept).
    QString nameText() const;
    void setNameText(const QString& typed);

    // The value a cell editor starts with: the process number, the field, Delta / 10.
    QString editorText(int step, int column) const;
    // Commits of the cell editors; a failing value (not a number, out of range) shows its
    // message and leaves the field as it was.
    // The combo's index (below 0 taken as 0) is the process number.
    void takeProcess(int step, int itemIndex);
    void takeTyped(int step, int column, const QString& typed);

    // A read keeps what the controller holds (heldOutOfLimitsNote lists the values outside the
    // limits); a send is refused for a value outside its limits that differs from what the record held when
    // the editor opened or was last read, so a program read is always sent back as it came.
    ProgramTransferResult read();
    ProgramTransferResult send();
    // Whether the record holds an edit a read would lose (ReadOverEdits.h), and the record now
    // in a file (loaded or saved).
    bool holdsEdits() const;
    // After a read: the values of the record outside their limits, kept as the controller
    // holds them; empty when there are none.
    QString heldOutOfLimitsNote() const;
    void nowOnDisk() const;
    // The closing words' name of the record (TransferReport.h).
    QString subject() const { return ProgramTransfer::subject(record_); }

    // "*.p1w": one record; a load keeps the record's number. False after a failure,
    // which has been reported.
    bool load(const QString& path);
    bool save(const QString& path);
    static QString fileFilter() { return QStringLiteral("HLS (*.p1w)"); }

    // "Drukuj": the step rows' columns 0..10, trimmed, titled "Program n: name".
    report::SiatkaDoDruku printout(const QStringList& columnTitles, const QString& noData) const;

private:
    // After a read or send went through: the project's copy as the controller holds it
    // takes the record in its slot.
    void controllerHolds();

    const EditorContext& context_;
    TProgramProj record_;
    TProgramProj held_;  // as opened or last read
};

}  // namespace setup
