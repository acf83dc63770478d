#pragma once

#include <QString>
#include <QStringList>

namespace ui {

enum class MessageIcon { Information, Warning, Error, Question };

// Results of the program's own yes/no dialog.
inline constexpr int kOwnYes = 6;
inline constexpr int kOwnNo = 7;
inline constexpr int kOwnCancel = 2;

// Every question the programs put to the user goes through this interface:
// message boxes, yes/no questions, the program's own dialogs and file pickers.
// The programs make WidgetPrompt (real windows, common/ui) their default; a
// headless test installs ScriptedPrompt and scripts the answers.
class Prompt {
public:
    virtual ~Prompt() = default;

    // Modal box with one OK button.
    virtual void message(MessageIcon icon, const QString& caption, const QString& text) = 0;
    // Modal Yes/No box, No being the default button. True for Yes.
    virtual bool question(const QString& caption, const QString& text) = 0;
    // The program's own OK box (no caption).
    virtual void ownMessage(const QString& text) = 0;
    // The program's own Yes/No dialog: kOwnYes, or kOwnNo for "No" and for any
    // other way of closing it.
    virtual int ownYesNo(const QString& text) = 0;
    // The same dialog with Cancel beside Yes and No, for a question whose command may be
    // called off: kOwnYes, kOwnNo, or kOwnCancel for Cancel and any other way of closing it.
    // A prompt without such a dialog asks its Yes/No question.
    virtual int ownYesNoCancel(const QString& text) { return ownYesNo(text); }
    // File pickers; an empty text when the user cancels.
    virtual QString openFileName(const QString& caption, const QString& folder, const QString& filter) = 0;
    virtual QString saveFileName(const QString& caption, const QString& folder, const QString& filter) = 0;
    // A picker of one or more files; empty when the user cancels. Unless a prompt picks
    // several, the one file of openFileName.
    virtual QStringList openFileNames(const QString& caption, const QString& folder, const QString& filter)
    {
        const QString one = openFileName(caption, folder, filter);
        return one.isEmpty() ? QStringList() : QStringList{one};
    }
    virtual QString existingFolder(const QString& caption, const QString& folder) = 0;
    // A hidden text question (a password): the text typed, empty when the user cancels.
    // Neither the label nor the answer is ever logged.
    virtual QString hiddenText(const QString& label) = 0;
    // A choice among `options` (one button each, beside Cancel): the index chosen, -1 when
    // the user cancels or closes the box. A prompt without buttons of its own shows the text
    // as a message and cancels.
    virtual int choice(const QString& caption, const QString& text, const QStringList& options)
    {
        (void)options;
        message(MessageIcon::Question, caption, text);
        return -1;
    }
    // Whether the prompt shows windows and waits until someone answers them.
    virtual bool waitsForSomeone() const { return false; }
};

// A program started by a test on the offscreen platform would wait at a box for ever: nobody
// looks at that screen. With this environment variable set there, a windowed program shows no
// box of a prompt that waits for someone: the box's caption and text go to the error output, it
// is answered as a cancelled box, and the program ends through its orderly end (its windows
// closed as a user closes them) with kNobodyToAnswerExitCode (common/ui/NobodyToAnswer.h). On
// any other platform the variable changes nothing.
inline constexpr char kNobodyToAnswerVariable[] = "VYX_NOBODY_TO_ANSWER";
inline constexpr int kNobodyToAnswerExitCode = 70;

// The prompt in use: the installed one, else the program's default (a windowed
// program makes WidgetPrompt its default at start), else an unattended prompt
// that writes each message to the error output, answers No and picks no file.
// With a stand-in for nobody set, the stand-in in place of a prompt that waits for someone.
Prompt& prompt();
// The prompt that answers in place of every prompt that waits for someone (nullptr: none); set
// once at start, before any thread asks. The caller keeps ownership.
void setNobodyToAnswerPrompt(Prompt* standIn);
// Installs a prompt (nullptr: back to the default). The caller keeps ownership.
void setPrompt(Prompt* replacement);
// The prompt used when none is installed (nullptr: the unattended one). The
// caller keeps ownership.
void setDefaultPrompt(Prompt* fallback);

// Installs a prompt for the lifetime of the guard and restores the previous one.
class ScopedPrompt {
public:
    explicit ScopedPrompt(Prompt& replacement);
    ~ScopedPrompt();
    ScopedPrompt(const ScopedPrompt&) = delete;
    ScopedPrompt& operator=(const ScopedPrompt&) = delete;

private:
    Prompt* previous_;
};

}  // namespace ui
