#pragma once

#include <QList>
#include <QString>

// The main menu of the supervision program as data: names, run-time captions,
// rights tags and when an item is shown. The window builds its menu from it;
// the rules below decide visibility and the enabled state without a window.
namespace vyx {

enum class MenuShown {
    Always,
    NotInArchive,             // hidden in archive mode
    NotInNetwork,             // hidden in network mode
    NotInNetworkAutoArchive,  // hidden in network mode and without "Zalmoro.exe"
    ErrorAlarmsVisible,       // only when vyx3.ini BledyProgram_Visible is "TRUE"
    Never,                    // defined but hidden
};

struct MenuItemDef {
    QString name;     // component name, e.g. "Logowanie1"
    QString parent;   // empty for a top-level menu
    QString caption;  // run-time caption; "-" for a separator
    int tag = 0;      // least rights level that enables the item (direct items of a top menu)
    MenuShown shown = MenuShown::Always;
    bool checkable = false;
};

// What visibility depends on.
struct MenuContext {
    bool archiveMode = false;
    bool networkMode = false;
    bool autoArchiveToolPresent = false;
    bool errorAlarmsVisible = false;
};

const QList<MenuItemDef>& mainMenuItems();

bool menuItemShown(const MenuItemDef& item, const MenuContext& context);

// UstawUprawnienia's rule: an item directly below a top-level menu is enabled
// when the rights level reaches its tag; deeper items follow their parent.
bool menuItemEnabledByRights(const MenuItemDef& item, int rightsLevel);
bool isTopLevelItem(const QString& name);

// Caption of the login item: "Вход в систему" for nobody logged in, else "Выход из системы".
QString loginItemCaption(int rightsLevel);

}  // namespace vyx
