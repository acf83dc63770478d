#include "common/prompt/Prompt.h"

#include <cstdio>
#include <cstdlib>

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
    int ownYesNo(const QString& text) override
    {
        print(QString(), text);
        return kOwnNo;
    }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString existingFolder(const QString&, const QString&) override { return {}; }
    QString hiddenText(const QString&) override { return {}; }

private:
    static void print(const QString& caption, const QString& text)
    {
        const QString line = caption.isEmpty() ? text : caption + QStringLiteral(": ") + text;
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    }
};

// Nobody will ever answer: the box's text goes to the error output, and the program ends
// at once rather than waiting.
class EndingPrompt : public Prompt {
public:
    void message(MessageIcon, const QString& caption, const QString& text) override { end(caption, text); }
    bool question(const QString& caption, const QString& text) override { end(caption, text); }
    void ownMessage(const QString& text) override { end(QString(), text); }
    int ownYesNo(const QString& text) override { end(QString(), text); }
    QString openFileName(const QString& caption, const QString&, const QString&) override { end(caption, {}); }
    QString saveFileName(const QString& caption, const QString&, const QString&) override { end(caption, {}); }
    QString existingFolder(const QString& caption, const QString&) override { end(caption, {}); }
    QString hiddenText(const QString& label) override { end(label, {}); }

private:
    [[noreturn]] static void end(const QString& caption, const QString& text)
    {
        const QString line = caption.isEmpty() ? text
            : text.isEmpty()                   ? caption
                                               : caption + QStringLiteral(": ") + text;
        std::fprintf(stderr, "A box nobody can answer (%s): %s\n", kNobodyToAnswerVariable,
                     line.toLocal8Bit().constData());
        std::fflush(nullptr);
        std::_Exit(kNobodyToAnswerExitCode);
    }
};

Prompt* installed = nullptr;
Prompt* fallbackPrompt = nullptr;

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
    static const bool nobodyToAnswer = qEnvironmentVariableIsSet(kNobodyToAnswerVariable);
    if (nobodyToAnswer && p.waitsForSomeone()) {
        static EndingPrompt ending;
        return ending;
    }
    return p;
}

void setPrompt(Prompt* replacement)
{
    installed = replacement;
}

void setDefaultPrompt(Prompt* fallback)
{
    fallbackPrompt = fallback;
}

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
