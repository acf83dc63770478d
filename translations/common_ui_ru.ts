<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ui::MessageBoxes</name>
    <message>
        <location filename="../common/ui/MessageBoxes.cpp" line="+28"/>
        <location filename="../common/ui/WidgetPrompt.cpp" line="+43"/>
        <source>Błąd</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../common/ui/WidgetPrompt.cpp" line="-2"/>
        <source>Uwaga</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../common/ui/WidgetPrompt.cpp" line="-2"/>
        <source>Informacja</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../common/ui/WidgetPrompt.cpp" line="+6"/>
        <source>Pytanie</source>
        <translation>Вопрос</translation>
    </message>
</context>
<context>
    <name>ui::TFMyMessageDLG</name>
    <message>
        <location filename="../common/ui/TFMyMessageDLG.cpp" line="+20"/>
        <source>Tak</source>
        <translation>Да</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nie</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ui::TFormHaslo</name>
    <message>
        <location filename="../common/ui/TFormHaslo.cpp" line="+14"/>
        <location line="+5"/>
        <source>Пароль</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>аннулируй</source>
        <translation>аннулируй</translation>
    </message>
</context>
<context>
    <name>ui::TForm_ProcesInfo2</name>
    <message>
        <location filename="../common/ui/TForm_ProcesInfo2.cpp" line="+55"/>
        <source>Anuluj</source>
        <translation>аннулируй</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stan wykonywanej czynności</source>
        <translation>Состояние выполняемого действия</translation>
    </message>
</context>
<context>
    <name>ui::TMymessageDlg</name>
    <message>
        <location filename="../common/ui/TMymessageDlg.cpp" line="+17"/>
        <source>Komunikat</source>
        <translation>Сообщение</translation>
    </message>
</context>
<context>
    <name>ui::TpasekPostepu</name>
    <message>
        <location filename="../common/ui/TpasekPostepu.cpp" line="+20"/>
        <source>Anuluj</source>
        <translation>аннулируй</translation>
    </message>
</context>
<context>
    <name>ui::Wydruk</name>
    <message>
        <location filename="../common/ui/ReportPreview.cpp" line="+41"/>
        <source>Отсутствие принтера</source>
        <translation>Отсутствие принтера</translation>
    </message>
</context>
</TS>
