/*
 * Each call is first appended to a single log, then answered from the front of the queue that
 * serves its kind of question, so a test can check afterwards what was asked and in what order. An
 * empty queue is no error: the call falls back to a refusing or empty answer. Yes/No and
 * Yes/No/Cancel share one queue, and the file and folder pickers share another, so answers must be
 * scripted in the order the questions will come.
 */
#include "common/prompt/ScriptedPrompt.h"

namespace ui {

// Drops unused answers along with the log, so that nothing scripted for one scenario answers a
// question in the next.
void ScriptedPrompt::clear()
{
    calls_.clear();
    questions_.clear();
    ownYesNo_.clear();
    pickers_.clear();
    hiddenTexts_.clear();
    choices_.clear();
}

void ScriptedPrompt::message(MessageIcon icon, const QString& caption, const QString& text)
{
    calls_.append({Kind::Message, icon, caption, text});
}

bool ScriptedPrompt::question(const QString& caption, const QString& text)
{
    calls_.append({Kind::Question, MessageIcon::Question, caption, text});
    return questions_.isEmpty() ? false : questions_.dequeue();
}

void ScriptedPrompt::ownMessage(const QString& text)
{
    calls_.append({Kind::OwnMessage, MessageIcon::Information, QString(), text});
}

int ScriptedPrompt::ownYesNo(const QString& text)
{
    calls_.append({Kind::OwnYesNo, MessageIcon::Question, QStringLiteral("Brindelax"), text});
    return ownYesNo_.isEmpty() ? kOwnNo : ownYesNo_.dequeue();
}

int ScriptedPrompt::ownYesNoCancel(const QString& text)
{
    calls_.append({Kind::OwnYesNoCancel, MessageIcon::Question, QString(), text});
    return ownYesNo_.isEmpty() ? kOwnNo : ownYesNo_.dequeue();
}

QString ScriptedPrompt::nextPicker()
{
    return pickers_.isEmpty() ? QString() : pickers_.dequeue();
}

QString ScriptedPrompt::openFileName(const QString& caption, const QString& folder, const QString&)
{
    calls_.append({Kind::OpenFile, MessageIcon::Question, caption, folder});
    return nextPicker();
}

QStringList ScriptedPrompt::openFileNames(const QString& caption, const QString& folder, const QString&)
{
    // Logged under the same kind as the single-file picker, so the log alone does not tell the two
    // apart.
    calls_.append({Kind::OpenFile, MessageIcon::Question, caption, folder});
    const QString answer = nextPicker();
    // An answer "a\nb" becomes two names. The empty case is handled first because splitting an
    // empty string yields a list holding one empty name, which would not look cancelled.
    return answer.isEmpty() ? QStringList() : answer.split(QLatin1Char('\n'));
}

QString ScriptedPrompt::saveFileName(const QString& caption, const QString& folder, const QString&)
{
    calls_.append({Kind::SaveFile, MessageIcon::Question, caption, folder});
    return nextPicker();
}

QString ScriptedPrompt::existingFolder(const QString& caption, const QString& folder)
{
    calls_.append({Kind::Folder, MessageIcon::Question, caption, folder});
    return nextPicker();
}

QString ScriptedPrompt::hiddenText(const QString& label)
{
    calls_.append({Kind::HiddenText, MessageIcon::Question, QString(), label});
    return hiddenTexts_.isEmpty() ? QString() : hiddenTexts_.dequeue();
}

int ScriptedPrompt::choice(const QString& caption, const QString& text, const QStringList& options)
{
    calls_.append({Kind::Choice, MessageIcon::Question, caption,
                   (QStringList{text} + options).join(QLatin1Char(QChar::LineFeed))});
    const int index = choices_.isEmpty() ? -1 : choices_.dequeue();
    // The scripted index is checked against the options of this very call: with three options, 3
    // comes back as -1, and the answer is used up all the same.
    return index >= 0 && index < options.size() ? index : -1;
}

}  // namespace ui
