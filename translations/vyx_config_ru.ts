<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>vyx::OknoUstawienSterownika</name>
    <message>
        <location filename="../vyx/config/controllers/ControllerSettingsWindow.cpp" line="42"/>
        <source>Ustawienia sterownika</source>
        <translation>Установка устройства управления</translation>
    </message>
    <message>
        <location filename="../vyx/config/controllers/ControllerSettingsWindow.cpp" line="54"/>
        <source>Nr urządz.</source>
        <translation>№</translation>
    </message>
    <message>
        <location filename="../vyx/config/controllers/ControllerSettingsWindow.cpp" line="59"/>
        <source>Urządzenie aktywne</source>
        <translation>Активные</translation>
    </message>
    <message>
        <location filename="../vyx/config/controllers/ControllerSettingsWindow.cpp" line="62"/>
        <source>Nazwa urządzenia</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location filename="../vyx/config/controllers/ControllerSettingsWindow.cpp" line="72"/>
        <source>Transmisja</source>
        <translation>Передача</translation>
    </message>
    <message>
        <location filename="../vyx/config/controllers/ControllerSettingsWindow.cpp" line="73"/>
        <source>Inne</source>
        <translation>Другие</translation>
    </message>
    <message>
        <location filename="../vyx/config/controllers/ControllerSettingsWindow.cpp" line="74"/>
        <source>Nazwy kanałów</source>
        <translation>КАНАЛЫ - Наименование</translation>
    </message>
    <message>
        <location filename="../vyx/config/controllers/ControllerSettingsWindow.cpp" line="75"/>
        <source>Kolumny na liście procesów</source>
        <translation>Колонки в списке процессов</translation>
    </message>
    <message>
        <location filename="../vyx/config/controllers/ControllerSettingsWindow.cpp" line="76"/>
        <source>Przekaźniki</source>
        <translation>РЕЛЕ</translation>
    </message>
    <message>
        <location filename="../vyx/config/controllers/ControllerSettingsWindow.cpp" line="83"/>
        <source>Anuluj</source>
        <translation>аннулируй</translation>
    </message>
    <message>
        <location filename="../vyx/config/controllers/ControllerSettingsWindow.cpp" line="136"/>
        <source>Testuj</source>
        <comment>RS-485</comment>
        <translation>Тест</translation>
    </message>
    <message>
        <location filename="../vyx/config/controllers/ControllerSettingsWindow.cpp" line="157"/>
        <source>Testuj</source>
        <comment>LAN</comment>
        <translation>Тестируй</translation>
    </message>
</context>
</TS>
