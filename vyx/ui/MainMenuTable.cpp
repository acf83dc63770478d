#include "vyx/ui/MainMenuTable.h"

namespace vyx {

namespace {

MenuItemDef item(const char* name, const char* parent, const char* caption, int tag = 0,
                 MenuShown shown = MenuShown::Always, bool checkable = false)
{
    return {QString::fromUtf8(name), QString::fromUtf8(parent), QString::fromUtf8(caption), tag, shown, checkable};
}

}  // namespace

const QList<MenuItemDef>& mainMenuItems()
{
    static const QList<MenuItemDef> items = {
        item("Plik1", "", "Файл"),
        item("Logowanie1", "Plik1", "Вход в систему"),
        item("Procesy1", "Plik1", "Процесы"),
        item("Serwis1", "Plik1", "Сервис", 100, MenuShown::NotInArchive),
        item("Wystawdanediagnostyczne1", "Plik1", "Создание диагностических данных"),
        item("Zamknijprogram1", "Plik1", "Закройте"),

        item("Sowniki1", "Serwis1", "Словари"),
        item("Identyfikacjaprocesw1", "Sowniki1", "Идентификация"),
        item("Rodzajeidentyfikatorw1", "Identyfikacjaprocesw1", "Виды идентификаторов"),
        item("Grupyidentyfikatorw1", "Identyfikacjaprocesw1", "Группы идентификаторов"),
        item("Grupyoperatorw1", "Sowniki1", "Группы операторов"),
        item("Grupyprogramw1", "Sowniki1", "Группы программ"),
        item("Weryfikacjarejestracji1", "Serwis1", "Верификаци", 100, MenuShown::NotInNetwork),
        item("Listauytkownikw1", "Serwis1", "Перечень потребители", 100),
        item("Listazdarze1", "Serwis1", "Рапорт случаи"),
        item("Kopiabezpieczestwa1", "Serwis1", "Установка копии безопасности", 0, MenuShown::NotInNetwork),
        item("Optymalizacjabazy1", "Serwis1", "Oптимизация базы данных", 0, MenuShown::NotInNetwork),
        item("Ustawieniaautomatycznegoarchiwum1", "Serwis1", "Установки автоматического архива", 0,
             MenuShown::NotInNetworkAutoArchive),
        item("Ustawieniaprogramu2", "Serwis1", "Kонфигурация программы"),
        item("KasowabuforsterownikwTKS1", "Serwis1", "Стереть буфера  (TKS controllers)", 0, MenuShown::Always, true),
        item("Narzdziakonfiguracyjne1", "Serwis1", "Инструменты настройки"),
        item("ftpLista1", "Serwis1", "FTP соединения"),

        item("Konfiguracja1", "", "Установка устройст управления", 0, MenuShown::NotInArchive),
        item("Listasterownikw1", "Konfiguracja1", "Установка пульта", 99),
        item("ListaoperatorwKEV1201", "Konfiguracja1", "KEV-120", 100),
        item("Konfiguracja2", "ListaoperatorwKEV1201", "Конфигурация KEV"),
        item("Programy1", "ListaoperatorwKEV1201", "Программы", 0, MenuShown::Never),

        item("Ustawieniaprogramu1", "", "Опции", 0, MenuShown::NotInArchive),
        item("AlarmDzwiek", "Ustawieniaprogramu1", "Включи/Выключи звуковую сигнализацию тревог", 0,
             MenuShown::Always, true),
        item("Nagwek1", "Ustawieniaprogramu1", "Установка распечатки", 1),
        item("Ustawieniapocztyelektronicznej1", "Ustawieniaprogramu1", "Установки электронной почты", 100,
             MenuShown::NotInNetwork),
        item("Alarmowanie1", "Ustawieniaprogramu1", "Тревога", 100, MenuShown::NotInNetwork),
        item("Poziomypowiadamianiaoalarmach1", "Alarmowanie1", "Список тревожных уровней ", 100),
        item("Bdyrealizacjiprocesu1", "Alarmowanie1",
             "Установка тревожных сигналов в случае ошибок при выполнении процесса", 0,
             MenuShown::ErrorAlarmsVisible),

        item("Pomoc1", "", "Помощь", 0, MenuShown::Never),
        item("Oprogramie1", "Pomoc1", "Помощь"),
        item("Raporty1", "", "Raporty", 0, MenuShown::Never),
    };
    return items;
}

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
    return true;
}

bool isTopLevelItem(const QString& name)
{
    for (const MenuItemDef& i : mainMenuItems())
        if (i.name == name)
            return i.parent.isEmpty();
    return false;
}

bool menuItemEnabledByRights(const MenuItemDef& item, int rightsLevel)
{
    if (item.parent.isEmpty() || !isTopLevelItem(item.parent))
        return true;
    return rightsLevel >= item.tag;
}

QString loginItemCaption(int rightsLevel)
{
    return rightsLevel <= 0 ? QStringLiteral("Вход в систему") : QStringLiteral("Выход из системы");
}

}  // namespace vyx
