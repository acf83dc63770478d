/*
 * Forwards each question to the target prompt through one helper, which decides by the calling
 * thread. On the main thread, or without an application object, the target is called directly.
 * From another thread the call is queued to the main thread and the caller blocks until the answer
 * is there. The target is held by reference and must outlive this object.
 */
#include "common/prompt/GuiThreadPrompt.h"

#include <QCoreApplication>
#include <QThread>

namespace ui {

namespace {

template <typename Call>
auto onMainThread(Call call)
{
    QCoreApplication* app = QCoreApplication::instance();
    // A blocking queued call from the main thread to itself would deadlock, hence the direct call.
    if (app == nullptr || QThread::currentThread() == app->thread())
        return call();
    // The answer's type must be default-constructible and not void.
    decltype(call()) answer{};
    QMetaObject::invokeMethod(
        app, [&] { answer = call(); }, Qt::BlockingQueuedConnection);
    return answer;
}

}  // namespace

void GuiThreadPrompt::message(MessageIcon icon, const QString& caption, const QString& text)
{
    // The returned true is a dummy: the helper needs a value to carry back.
    onMainThread([&] {
        target_.message(icon, caption, text);
        return true;
    });
}

bool GuiThreadPrompt::question(const QString& caption, const QString& text)
{
    return onMainThread([&] { return target_.question(caption, text); });
}

void GuiThreadPrompt::ownMessage(const QString& text)
{
    onMainThread([&] {
        target_.ownMessage(text);
        return true;
    });
}

int GuiThreadPrompt::ownYesNo(const QString& text)
{
    return onMainThread([&] { return target_.ownYesNo(text); });
}

int GuiThreadPrompt::ownYesNoCancel(const QString& text)
{
    // Forwarded explicitly, since the inherited default would ask the plain Yes/No question and
    // lose the target's Cancel.
    return onMainThread([&] { return target_.ownYesNoCancel(text); });
}

QString GuiThreadPrompt::openFileName(const QString& caption, const QString& folder, const QString& filter)
{
    return onMainThread([&] { return target_.openFileName(caption, folder, filter); });
}

QString GuiThreadPrompt::saveFileName(const QString& caption, const QString& folder, const QString& filter)
{
    return onMainThread([&] { return target_.saveFileName(caption, folder, filter); });
}

QStringList GuiThreadPrompt::openFileNames(const QString& caption, const QString& folder, const QString& filter)
{
    // The inherited default would pick one file only, even where the target can pick several.
    return onMainThread([&] { return target_.openFileNames(caption, folder, filter); });
}

QString GuiThreadPrompt::existingFolder(const QString& caption, const QString& folder)
{
    return onMainThread([&] { return target_.existingFolder(caption, folder); });
}

QString GuiThreadPrompt::hiddenText(const QString& label)
{
    return onMainThread([&] { return target_.hiddenText(label); });
}

int GuiThreadPrompt::choice(const QString& caption, const QString& text, const QStringList& options)
{
    return onMainThread([&] { return target_.choice(caption, text, options); });
}

}  // namespace ui
