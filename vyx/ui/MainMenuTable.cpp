/*
 * Holds the main menu as one flat table and answers questions about its entries: whether an entry
 * shows in the current mode, whether a rights level enables it, and which caption the login entry
 * carries. Entries form a tree through the parent's name, an empty parent marking a top-level
 * menu. Visibility depends on the mode flags passed in, while enabling depends on the entry's tag
 * and its depth in the tree, so the two answers are independent. The table is the only state here
 * and does not change once built.
 */
#include "vyx/ui/MainMenuTable.h"

#include <QCoreApplication>

namespace vyx {

namespace {

// Builds one row. The defaults describe the plain case: tag 0, shown in every mode, not checkable.
MenuItemDef item(const char* name, const char* parent, const char* caption, int tag = 0,
                 MenuShown shown = MenuShown::Always, bool checkable = false)
{
    // The context must match the one in the table's QT_TRANSLATE_NOOP marks. Those only mark the
    // text for extraction, and the lookup happens here; without a match, translate returns the
    // source text.
    return {QString::fromUtf8(name),
            QString::fromUtf8(parent),
            QCoreApplication::translate("vyx::TMainForm", caption),
            tag,
            shown,
            checkable};
}

}  // namespace

// The table is built on the first call and the same list is returned afterwards. Captions are
// therefore translated once, so a translator has to be installed before that call; one installed
// later leaves them unchanged.
const QList<MenuItemDef>& mainMenuItems()
{
    // Names are the keys that link children to parents, so renaming an entry means changing the
    // parent field of its children too. Each parent stands before its children, which allows the
    // tree to be built in a single pass.
    static const QList<MenuItemDef> items = {
        item("Plik1", "", QT_TRANSLATE_NOOP("vyx::TMainForm", "Файл")),
        item("Logowanie1", "Plik1", QT_TRANSLATE_NOOP("vyx::TMainForm", "Вход в систему")),
        item("Procesy1", "Plik1", QT_TRANSLATE_NOOP("vyx::TMainForm", "Процесы")),
        item("Serwis1", "Plik1", QT_TRANSLATE_NOOP("vyx::TMainForm", "Сервис"), 100, MenuShown::NotInArchive),
        // The diagnostic pack holds the database and with it the mail password.
        item("Wystawdanediagnostyczne1", "Plik1",
             QT_TRANSLATE_NOOP("vyx::TMainForm", "Создание диагностических данных"), 100),
        item("Zamknijprogram1", "Plik1", QT_TRANSLATE_NOOP("vyx::TMainForm", "Закройте")),

        item("Sowniki1", "Serwis1", QT_TRANSLATE_NOOP("vyx::TMainForm", "Словари")),
        item("Identyfikacjaprocesw1", "Sowniki1", QT_TRANSLATE_NOOP("vyx::TMainForm", "Идентификация")),
        item("Rodzajeidentyfikatorw1", "Identyfikacjaprocesw1",
             QT_TRANSLATE_NOOP("vyx::TMainForm", "Виды идентификаторов")),
        item("Grupyidentyfikatorw1", "Identyfikacjaprocesw1",
             QT_TRANSLATE_NOOP("vyx::TMainForm", "Группы идентификаторов")),
        item("Grupyoperatorw1", "Sowniki1", QT_TRANSLATE_NOOP("vyx::TMainForm", "Группы операторов")),
        item("Grupyprogramw1", "Sowniki1", QT_TRANSLATE_NOOP("vyx::TMainForm", "Группы программ")),
        item("Weryfikacjarejestracji1", "Serwis1", QT_TRANSLATE_NOOP("vyx::TMainForm", "Верификаци"), 100,
             MenuShown::NotInNetwork),
        item("Listauytkownikw1", "Serwis1", QT_TRANSLATE_NOOP("vyx::TMainForm", "Перечень потребители"), 100),
        item("Listazdarze1", "Serwis1", QT_TRANSLATE_NOOP("vyx::TMainForm", "Рапорт случаи")),
        item("Kopiabezpieczestwa1", "Serwis1", QT_TRANSLATE_NOOP("vyx::TMainForm", "Установка копии безопасности"), 0,
             MenuShown::NotInNetwork),
        item("Optymalizacjabazy1", "Serwis1", QT_TRANSLATE_NOOP("vyx::TMainForm", "Oптимизация базы данных"), 0,
             MenuShown::NotInNetwork),
        item("Ustawieniaautomatycznegoarchiwum1", "Serwis1",
             QT_TRANSLATE_NOOP("vyx::TMainForm", "Установки автоматического архива"), 0,
             MenuShown::NotInNetworkAutoArchive),
        item("Ustawieniaprogramu2", "Serwis1", QT_TRANSLATE_NOOP("vyx::TMainForm", "Kонфигурация программы")),
        item("KasowabuforsterownikwTKS1", "Serwis1",
             QT_TRANSLATE_NOOP("vyx::TMainForm", "Стереть буфера  (TKS controllers)"), 0, MenuShown::Always, true),
        item("Narzdziakonfiguracyjne1", "Serwis1", QT_TRANSLATE_NOOP("vyx::TMainForm", "Инструменты настройки")),
        item("ftpLista1", "Serwis1", QT_TRANSLATE_NOOP("vyx::TMainForm", "FTP соединения")),

        item("Konfiguracja1", "", QT_TRANSLATE_NOOP("vyx::TMainForm", "Установка устройст управления"), 0,
             MenuShown::NotInArchive),
        item("Listasterownikw1", "Konfiguracja1", QT_TRANSLATE_NOOP("vyx::TMainForm", "Установка пульта"), 99),
        item("ListaoperatorwKEV1201", "Konfiguracja1", QT_TRANSLATE_NOOP("vyx::TMainForm", "KEV-120"), 100),
        item("Konfiguracja2", "ListaoperatorwKEV1201", QT_TRANSLATE_NOOP("vyx::TMainForm", "Конфигурация KEV")),
        item("Programy1", "ListaoperatorwKEV1201", QT_TRANSLATE_NOOP("vyx::TMainForm", "Программы"), 0,
             MenuShown::Never),

        item("Ustawieniaprogramu1", "", QT_TRANSLATE_NOOP("vyx::TMainForm", "Опции"), 0, MenuShown::NotInArchive),
        item("AlarmDzwiek", "Ustawieniaprogramu1",
             QT_TRANSLATE_NOOP("vyx::TMainForm", "Включи/Выключи звуковую сигнализацию тревог"), 0, MenuShown::Always,
             true),
        item("Nagwek1", "Ustawieniaprogramu1", QT_TRANSLATE_NOOP("vyx::TMainForm", "Установка распечатки"), 1),
        item("Ustawieniapocztyelektronicznej1", "Ustawieniaprogramu1",
             QT_TRANSLATE_NOOP("vyx::TMainForm", "Установки электронной почты"), 100, MenuShown::NotInNetwork),
        item("Alarmowanie1", "Ustawieniaprogramu1", QT_TRANSLATE_NOOP("vyx::TMainForm", "Тревога"), 100,
             MenuShown::NotInNetwork),
        item("Poziomypowiadamianiaoalarmach1", "Alarmowanie1",
             QT_TRANSLATE_NOOP("vyx::TMainForm", "Список тревожных уровней "), 100),
        item(
            "Bdyrealizacjiprocesu1", "Alarmowanie1",
            QT_TRANSLATE_NOOP("vyx::TMainForm", "Установка тревожных сигналов в случае ошибок при выполнении процесса"),
            0, MenuShown::ErrorAlarmsVisible),

        item("Pomoc1", "", QT_TRANSLATE_NOOP("vyx::TMainForm", "Помощь"), 0, MenuShown::Never),
        item("Oprogramie1", "Pomoc1", QT_TRANSLATE_NOOP("vyx::TMainForm", "Помощь")),
        item("Raporty1", "", QT_TRANSLATE_NOOP("vyx::TMainForm", "Raporty"), 0, MenuShown::Never),
    };
    return items;
}

// Judges the entry by its own condition alone, without looking at its parent. Oprogramie1 yields
// true although its parent Pomoc1 is never shown.
bool menuItemShown(const MenuItemDef& item, const MenuContext& context)
{
    switch (item.shown) {
    case MenuShown::Always:
        return true;
    case MenuShown::NotInArchive:
        return !context.archiveMode;
    case MenuShown::NotInNetwork:
        return !context.networkMode;
    case MenuShown::NotInNetworkAutoArchive:
        return !context.networkMode && context.autoArchiveToolPresent;
    case MenuShown::ErrorAlarmsVisible:
        return context.errorAlarmsVisible;
    case MenuShown::Never:
        return false;
    }
    // Reached only if the value matches none of the cases above; such an entry counts as shown.
    return true;
}

// Searches the table by name. An unknown name gives false, just like a nested entry.
bool isTopLevelItem(const QString& name)
{
    for (const MenuItemDef& i : mainMenuItems())
        if (i.name == name)
            return i.parent.isEmpty();
    return false;
}

// Compares the tag only for direct children of a top-level menu. With level 99, Listasterownikw1
// (tag 99) is enabled and Serwis1 (tag 100) is not.
bool menuItemEnabledByRights(const MenuItemDef& item, int rightsLevel)
{
    // Top-level menus and deeper entries pass whatever their tag. Listauytkownikw1 has tag 100 but
    // sits under Serwis1, itself a child of Plik1, so the limit takes effect at Serwis1.
    if (item.parent.isEmpty() || !isTopLevelItem(item.parent))
        return true;
    return rightsLevel >= item.tag;
}

// Level 0 or below counts as logged out and gives the login text, the same as Logowanie1 has in
// the table; from level 1 on it is the logout text. The translation is looked up on each call,
// unlike the table's captions.
QString loginItemCaption(int rightsLevel)
{
    return rightsLevel <= 0 ? QCoreApplication::translate("vyx::TMainForm", "Вход в систему")
                            : QCoreApplication::translate("vyx::TMainForm", "Выход из системы");
}

}  // namespace vyx
