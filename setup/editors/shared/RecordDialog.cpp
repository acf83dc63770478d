/*
 * Builds the parts that the record windows share: the five-button toolbar and the relay switch
 * panel. A window has to call addToolbar before wireToolbar, because the wiring reaches into
 * buttons_ by position. Captions and hints are looked up in the section lists' translation
 * context, so both kinds of window show the same wording.
 */
#include "setup/editors/shared/RecordDialog.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QHBoxLayout>

#include "setup/editors/shared/EditorToolbar.h"
#include "setup/editors/shared/RecordNames.h"
#include "setup/editors/shared/RelaySwitchPanel.h"

namespace setup {

namespace {

// The toolbar's hints and the file dialogs' captions are those of the section lists.
QString listText(const char* text)
{
    return QCoreApplication::translate("setup::SectionListWindow", text);
}

}  // namespace

RecordDialog::RecordDialog(QWidget* parent)
    : QDialog(parent)
{
}

void RecordDialog::addToolbar(QBoxLayout* column)
{
    auto* bar = new QHBoxLayout;
    bar->setSpacing(2);
    const auto add
        = [&](ToolbarButton which, const char* hint) { buttons_ << addToolbarButton(bar, which, listText(hint)); };
    // The order of these calls fixes the indexes 0..4 that wireToolbar and button() use; a button
    // inserted between them would shift the actions.
    add(ToolbarButton::Read, "Odczyt danych ze sterownika");
    add(ToolbarButton::Send, "Wysłanie danych do sterownika");
    add(ToolbarButton::Load, "Odczyt danych z dysku");
    add(ToolbarButton::Save, "Zapis danych na dysk");
    add(ToolbarButton::Accept, "Wyjście z zatwierdzeniem");
    bar->addStretch(1);
    column->addLayout(bar);
}

RelaySwitchPanel* RecordDialog::addRelaySwitches(QBoxLayout* column, const EditorContext& context, const QString& title)
{
    auto* switches = new RelaySwitchPanel(title);
    column->addWidget(switches);
    switches->setHints(relayNamesOf(context));
    // Without this call the panel keeps its numbered, green-when-on buttons.
    if (context.build.hasRelayIconFile)
        switches->setIcons(context.document.relayIcons());
    return switches;
}

QToolButton* RecordDialog::button(int n) const
{
    // Number 5 has no button: 3 gives buttons_[2], 6 gives buttons_[4], and 5 gives nullptr. The
    // toolbar must already have been added.
    if (n >= 1 && n <= 4)
        return buttons_[n - 1];
    return n == 6 ? buttons_[4] : nullptr;
}

QString RecordDialog::loadCaption()
{
    return listText("Odczyt danych z dysku");
}

QString RecordDialog::saveCaption()
{
    return listText("Zapis danych na dysk");
}

}  // namespace setup
