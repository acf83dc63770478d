#pragma once

#include <QList>
#include <QQueue>
#include <QString>

#include "common/prompt/Prompt.h"

namespace ui {

// A prompt for headless tests: records every call and answers from scripted
// queues. With nothing scripted it answers as a user who closes the window:
// No to questions, kOwnNo to the own dialog, an empty file name.
class ScriptedPrompt : public Prompt {
public:
    enum class Kind {
        Message,
        Question,
        OwnMessage,
        OwnYesNo,
        OwnYesNoCancel,
        OpenFile,
        SaveFile,
        Folder,
        HiddenText,
        Choice
    };

    struct Call {
        Kind kind;
        MessageIcon icon;  // for Message and Question
        QString caption;
        QString text;  // the message, or the start folder of a picker
    };

    void answerQuestion(bool yes) { questions_.enqueue(yes); }
    // Answers the next own Yes/No or Yes/No/Cancel question.
    void answerOwnYesNo(int result) { ownYesNo_.enqueue(result); }
    // Answers the next file or folder picker (empty: cancelled).
    void answerPicker(const QString& path) { pickers_.enqueue(path); }
    // Answers the next picker of several files (empty: cancelled).
    void answerPickerFiles(const QStringList& paths) { pickers_.enqueue(paths.join(QLatin1Char('\n'))); }
    // Answers the next hidden text question (empty: cancelled); the call records the
    // label only.
    void answerHiddenText(const QString& text) { hiddenTexts_.enqueue(text); }
    // Answers the next choice with the index of an option (-1: cancelled); the call records
    // the text followed by the options, one a line.
    void answerChoice(int index) { choices_.enqueue(index); }

    const QList<Call>& calls() const { return calls_; }
    void clear();

    void message(MessageIcon icon, const QString& caption, const QString& text) override;
    bool question(const QString& caption, const QString& text) override;
    void ownMessage(const QString& text) override;
    int ownYesNo(const QString& text) override;
    // Unanswered: No, as the Yes/No question.
    int ownYesNoCancel(const QString& text) override;
    QString openFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QStringList openFileNames(const QString& caption, const QString& folder, const QString& filter) override;
    QString existingFolder(const QString& caption, const QString& folder) override;
    QString hiddenText(const QString& label) override;
    int choice(const QString& caption, const QString& text, const QStringList& options) override;

private:
    QString nextPicker();

    QList<Call> calls_;
    QQueue<bool> questions_;
    QQueue<int> ownYesNo_;
    QQueue<QString> pickers_;
    QQueue<QString> hiddenTexts_;
    QQueue<int> choices_;
};

}  // namespace ui
