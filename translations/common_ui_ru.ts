<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ui::MessageBoxes</name>
    <message>
        <location filename="../common/ui/MessageBoxes.cpp" line="28"/>
        <source>Błąd</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location filename="../common/ui/MessageBoxes.cpp" line="33"/>
        <source>Uwaga</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <location filename="../common/ui/MessageBoxes.cpp" line="38"/>
        <source>Informacja</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location filename="../common/ui/MessageBoxes.cpp" line="43"/>
        <source>Pytanie</source>
        <translation>Вопрос</translation>
    </message>
</context>
<context>
    <name>ui::TFMyMessageDLG</name>
    <message>
        <location filename="../common/ui/TFMyMessageDLG.cpp" line="14"/>
        <source>Tak</source>
        <translation>Да</translation>
    </message>
    <message>
        <location filename="../common/ui/TFMyMessageDLG.cpp" line="15"/>
        <source>Nie</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>ui::TForm_ProcesInfo2</name>
    <message>
        <location filename="../common/ui/TForm_ProcesInfo2.cpp" line="55"/>
        <source>Anuluj</source>
        <translation>аннулируй</translation>
    </message>
    <message>
        <location filename="../common/ui/TForm_ProcesInfo2.cpp" line="58"/>
        <source>Stan wykonywanej czynności</source>
        <translation>Состояние выполняемого действия</translation>
    </message>
</context>
<context>
    <name>ui::TpasekPostepu</name>
    <message>
        <location filename="../common/ui/TpasekPostepu.cpp" line="20"/>
        <source>Anuluj</source>
        <translation>аннулируй</translation>
    </message>
</context>
</TS>
