#include "common/prompt/Prompt.h"

#include <cstdio>

namespace ui {

namespace {

// Nobody to ask: the message goes to the error output and every question gets
// the cautious answer.
class UnattendedPrompt : public Prompt {
public:
    void message(MessageIcon, const QString& caption, const QString& text) override { print(caption, text); }
    bool question(const QString& caption, const QString& text) override
    {
        print(caption, text);
        return false;
    }
    void ownMessage(const QString& text) override { print(QString(), text); }
    // Also answers ownYesNoCancel(), whose default calls this: the result there is No, not Cancel.
    int ownYesNo(const QString& text) override
    {
        print(QString(), text);
        return kOwnNo;
    }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString existingFolder(const QString&, const QString&) override { return {}; }
    // Prints nothing, as the label of a hidden text must not be logged.
    QString hiddenText(const QString&) override { return {}; }

private:
    static void print(const QString& caption, const QString& text)
    {
        const QString line = caption.isEmpty() ? text : caption + QStringLiteral(": ") + text;
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    }
};

Prompt* installed = nullptr;
Prompt* fallbackPrompt = nullptr;
Prompt* nobodyToAnswer = nullptr;

Prompt& chosen()
{
    if (installed)
        return *installed;
    if (fallbackPrompt)
        return *fallbackPrompt;
    static UnattendedPrompt unattended;
    return unattended;
}

}  // namespace

Prompt& prompt()
{
    Prompt& p = chosen();
    if (nobodyToAnswer && p.waitsForSomeone())
        return *nobodyToAnswer;
    return p;
}

void setNobodyToAnswerPrompt(Prompt* standIn)
{
    nobodyToAnswer = standIn;
}

void setPrompt(Prompt* replacement)
{
    installed = replacement;
}

void setDefaultPrompt(Prompt* fallback)
{
    fallbackPrompt = fallback;
}

// Guards may nest but must end in reverse order, as each puts back the pointer it found, which may
// be null.
ScopedPrompt::ScopedPrompt(Prompt& replacement)
    : previous_(installed)
{
    installed = &replacement;
}

ScopedPrompt::~ScopedPrompt()
{
    installed = previous_;
}

}  // namespace ui
