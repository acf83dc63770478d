#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QToolButton>

#include "common/prompt/Prompt.h"
#include "setup/editors/shared/EditorContext.h"
#include "setup/editors/shared/EditorFiles.h"
#include "setup/editors/shared/ReadOverEdits.h"
#include "setup/editors/shared/TransferReport.h"
#include "setup/editors/shared/TransferStep.h"

class QBoxLayout;

namespace setup {

class RelaySwitchPanel;

// The base of the windows that edit their own copy of one record (an alarm, a special
// state, a process): the toolbar read, send, load, save and "Wyjście z zatwierdzeniem"
// (SpeedButton1..4 and 6). The record is taken only when the window is left by that
// last button.
class RecordDialog : public QDialog {
    Q_OBJECT
public:
    bool accepted() const { return accepted_; }
    QToolButton* button(int n) const;  // SpeedButton1..4, 6

    // The controls from the record, and the controls into it.
    virtual void refill() = 0;
    virtual void takeControls() = 0;

protected:
    explicit RecordDialog(QWidget* parent);

    // Adds the toolbar at the top of `column`.
    void addToolbar(QBoxLayout* column);
    // The 32 relay switches under `title`, added to `column`: the project's relay names
    // as hints and, in the builds with a relay icon file, the relays' icons.
    static RelaySwitchPanel* addRelaySwitches(QBoxLayout* column, const EditorContext& context, const QString& title);

    // Wires the toolbar to the record's editing: a read over controls that hold an edit
    // asks first (ReadOverEdits.h); a completed read refills the controls, and then the read
    // says how it ended; send and save take the controls first; a load refills them; the last
    // button takes them and accepts. The files are offered through `Editing::fileFilter()`, a
    // name saved without a suffix gets `suffix`; a record loaded or saved is on disk. The
    // editing gives its section, its table in the project and its subject (TransferReport.h).
    template <typename Editing>
    void wireToolbar(const EditorContext& context, Editing& editing, const QString& suffix)
    {
        connect(buttons_[0], &QToolButton::clicked, this, [this, &context, &editing] {
            takeControls();
            if (!readMayReplaceEdits(context,
                                     recordHoldsEdits(context, editing.section(), editing.table(), editing.record())))
                return;
            const SectionTransferResult result = editing.read();
            if (result == SectionTransferResult::Completed)
                refill();
            sayTransferEnd(context, TransferKind::Read, result, editing.subject());
        });
        connect(buttons_[1], &QToolButton::clicked, this, [this, &editing] {
            takeControls();
            editing.send();
        });
        connect(buttons_[2], &QToolButton::clicked, this, [this, &context, &editing] {
            const QString path = context.prompt.openFileName(loadCaption(), QString(), Editing::fileFilter());
            if (path.isEmpty() || !editing.load(path))
                return;
            recordNowOnDisk(context, editing.section(), editing.table(), editing.record());
            refill();
        });
        connect(buttons_[3], &QToolButton::clicked, this, [this, &context, &editing, suffix] {
            takeControls();
            const QString path = withDefaultSuffix(
                context.prompt.saveFileName(saveCaption(), QString(), Editing::fileFilter()), suffix);
            if (!path.isEmpty() && editing.save(path))
                recordNowOnDisk(context, editing.section(), editing.table(), editing.record());
        });
        connect(buttons_[4], &QToolButton::clicked, this, [this] {
            takeControls();
            accepted_ = true;
            accept();
        });
    }

private:
    static QString loadCaption();  // "Odczyt danych z dysku"
    static QString saveCaption();  // "Zapis danych na dysk"

    QList<QToolButton*> buttons_;
    bool accepted_ = false;
};

}  // namespace setup
