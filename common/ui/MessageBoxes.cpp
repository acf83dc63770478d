/*
 * Thin calls that add an icon and, where the caller gives no caption, a translated one, then hand
 * the text to prompt(). Nothing is stored here: prompt() is asked again on each call, so a
 * replaced prompt serves the very next box.
 */
#include "common/ui/MessageBoxes.h"

#include <QCoreApplication>

#include "common/prompt/Prompt.h"

namespace ui {

bool PokazInformacje(const QString& caption, const QString& text)
{
    // message() brings no answer back, so the true below means only that the call returned.
    prompt().message(MessageIcon::Information, caption, text);
    return true;
}

bool PokazOstrzezenie(const QString& caption, const QString& text)
{
    prompt().message(MessageIcon::Warning, caption, text);
    return true;
}

bool PytanieTakNie(const QString& caption, const QString& text)
{
    return prompt().question(caption, text);
}

void PokazBlad(const QString& text)
{
    prompt().message(MessageIcon::Error, QCoreApplication::translate("ui::MessageBoxes", "Błąd"), text);
}

void PokazUwage(const QString& text)
{
    prompt().message(MessageIcon::Warning, QCoreApplication::translate("ui::MessageBoxes", "Uwaga"), text);
}

void PokazInfo(const QString& text)
{
    prompt().message(MessageIcon::Information, QCoreApplication::translate("ui::MessageBoxes", "Informacja"), text);
}

bool ZapytajTakNie(const QString& text)
{
    return prompt().question(QCoreApplication::translate("ui::MessageBoxes", "Pytanie"), text);
}

void PokazKomunikat(const QString& text)
{
    prompt().ownMessage(text);
}

int PytanieWlasne(const QString& text)
{
    // Whatever differs from kOwnYes becomes kOwnNo, so callers have just two values to handle.
    return prompt().ownYesNo(text) == kOwnYes ? kOwnYes : kOwnNo;
}

}  // namespace ui
