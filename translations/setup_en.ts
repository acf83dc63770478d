<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>setup::LinkFailureText</name>
    <message>
        <source>brak portu</source>
        <translation>port missing</translation>
    </message>
    <message>
        <source>port zajęty lub niedostępny</source>
        <translation>port busy or not accessible</translation>
    </message>
    <message>
        <source>błąd portu</source>
        <translation>port error</translation>
    </message>
    <message>
        <source>brak odpowiedzi</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>błędna odpowiedź</source>
        <translation>bad answer</translation>
    </message>
    <message>
        <source>przerwano</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>błąd</source>
        <translation>error</translation>
    </message>
    <message>
        <source>%1 (kod %2)</source>
        <translation>%1 (code %2)</translation>
    </message>
</context>
<context>
    <name>setup::ProjectDocument</name>
    <message>
        <source>nowy</source>
        <translation>new</translation>
    </message>
</context>
<context>
    <name>setup::ProjectShell</name>
    <message>
        <source>Nie udało się zapisać projektu.</source>
        <translation>The project could not be saved.</translation>
    </message>
    <message>
        <source>nie ma takiego pliku</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>plik jest za krótki: ma %1 B, a powinien mieć %2 B</source>
        <translation>the file is too short: it has %1 B and should have %2 B</translation>
    </message>
    <message>
        <source>plik jest za długi: ma %1 B, a powinien mieć %2 B</source>
        <translation>the file is too long: it has %1 B and should have %2 B</translation>
    </message>
    <message>
        <source>w miejscu pliku jest folder</source>
        <translation>a folder stands where the file should be</translation>
    </message>
    <message>
        <source>nie można odczytać pliku (%1)</source>
        <translation>the file cannot be read (%1)</translation>
    </message>
    <message>
        <source>nie można zapisać pliku (%1)</source>
        <translation>the file cannot be written (%1)</translation>
    </message>
    <message>
        <source>Plik: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Przyczyna: %1</source>
        <translation>Reason: %1</translation>
    </message>
    <message>
        <source>Otwarty projekt pozostaje bez zmian.</source>
        <translation>The open project stays unchanged.</translation>
    </message>
    <message>
        <source>Nie udało się utworzyć nowego projektu z szablonu.</source>
        <translation>A new project could not be made from the template.</translation>
    </message>
    <message>
        <source>Nie udało się otworzyć projektu.</source>
        <translation>The project could not be opened.</translation>
    </message>
</context>
<context>
    <name>setup::ProjectTransferDialog</name>
    <message>
        <source>Transmisja projektu do sterownika</source>
        <translation>Write to controller</translation>
    </message>
    <message>
        <source> Odczyt projektu ze sterownika</source>
        <translation>Read from controller</translation>
    </message>
    <message>
        <source>Do transmisji ?</source>
        <translation>For transmission?</translation>
    </message>
    <message>
        <source>Kasowanie rejestracji !</source>
        <translation>Clear registrations !</translation>
    </message>
    <message>
        <source>Ustaw zegar z PC !</source>
        <translation>Set clock from PC !</translation>
    </message>
    <message>
        <source>START</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Zaznacz wszystko</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source> Porównanie</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source> Setup </source>
        <translation>Setup</translation>
    </message>
    <message>
        <source> Typ przekaźników </source>
        <translation>Relays</translation>
    </message>
    <message>
        <source> Procesy </source>
        <translation>Processes</translation>
    </message>
    <message>
        <source> Procesy MYCIE </source>
        <translation>Processes WASHING</translation>
    </message>
    <message>
        <source> Alarmy </source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source> Stany specjalne </source>
        <translation>Special statuses</translation>
    </message>
    <message>
        <source> Programy </source>
        <translation>Programs</translation>
    </message>
    <message>
        <source> Program mycia </source>
        <translation>Program WASHING</translation>
    </message>
    <message>
        <source>Program mycia </source>
        <translation>Program WASHING</translation>
    </message>
    <message>
        <source> Typy wejść pomiarowych </source>
        <translation>Measuring input types</translation>
    </message>
    <message>
        <source> Wejścia pomiarowe </source>
        <translation>Measuring inputs</translation>
    </message>
    <message>
        <source> PID </source>
        <translation>PID</translation>
    </message>
    <message>
        <source>PID </source>
        <translation>PID</translation>
    </message>
    <message>
        <source> Wyjścia </source>
        <translation>Analog OUT</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Różnica</source>
        <translation>Difference</translation>
    </message>
</context>
<context>
    <name>setup::SetupMainWindow</name>
    <message>
        <source>Plik</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Nowy</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zapisz jako...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Wyjście</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Projekt</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Odczytaj projekt ze sterownika</source>
        <translation>Read from controller</translation>
    </message>
    <message>
        <source>Wyślij projekt do sterownika</source>
        <translation>Write to controller</translation>
    </message>
    <message>
        <source>Reset urządzenia</source>
        <translation>Device reset</translation>
    </message>
    <message>
        <source>Menu językowe</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>Ustawienia menu językowego</source>
        <translation>Set languages</translation>
    </message>
    <message>
        <source>Emulator HLS</source>
        <translation>Emulator HLS</translation>
    </message>
    <message>
        <source>Programy</source>
        <translation>Programs</translation>
    </message>
    <message>
        <source>Procesy</source>
        <translation>Processes</translation>
    </message>
    <message>
        <source>Procesy MYCIE</source>
        <translation>Processes WASHING</translation>
    </message>
    <message>
        <source>Typ wejść pomiarowych</source>
        <translation>Measuring input types</translation>
    </message>
    <message>
        <source>Program MYCIE</source>
        <translation>Program WASHING</translation>
    </message>
    <message>
        <source>Alarmy</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>Przekaźniki</source>
        <translation>Relays</translation>
    </message>
    <message>
        <source>Stany spec.</source>
        <translation>Special statuses</translation>
    </message>
    <message>
        <source>Odczyty</source>
        <translation>Readouts</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Wyjścia analogowe</source>
        <translation>Analog OUT</translation>
    </message>
    <message>
        <source>PID</source>
        <translation>PID</translation>
    </message>
    <message>
        <source>Test połączenia</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Grafika</source>
        <translation>Graphics</translation>
    </message>
    <message>
        <source>Odczyt DF</source>
        <translation>Read DF</translation>
    </message>
    <message>
        <source>Połączenie</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Prędkość:</source>
        <translation>Baud rate:</translation>
    </message>
    <message>
        <source>Moduł komunikacyjny</source>
        <translation>Communication module</translation>
    </message>
    <message>
        <source>Strona kodowa:</source>
        <translation>Code page</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Cyrylica</source>
        <translation>Cyryllic</translation>
    </message>
    <message>
        <source>Polska</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>PC852 (Słowacja)</source>
        <translation>PC852 (Slovakia)</translation>
    </message>
    <message>
        <source>Nazwy rosyjskie</source>
        <translation>Russian names</translation>
    </message>
    <message>
        <source>Odczyt data flash  </source>
        <translation>Data flash readout  </translation>
    </message>
    <message>
        <source>Brak komunikacji</source>
        <translation>No communication</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ERR</source>
        <translation>ERR</translation>
    </message>
</context>
<context>
    <name>ui::TFMyMessageDLG</name>
    <message>
        <source>Tak</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>ui::TpasekPostepu</name>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>setup::SectionListWindow</name>
    <message>
        <source>Odczyt danych ze sterownika</source>
        <translation>Read from controller</translation>
    </message>
    <message>
        <source>Wysłanie danych do sterownika</source>
        <translation>Write to controller</translation>
    </message>
    <message>
        <source>Odczyt danych z dysku</source>
        <translation>Read from disk</translation>
    </message>
    <message>
        <source>Zapis danych na dysk</source>
        <translation>Write to disk</translation>
    </message>
    <message>
        <source>Edycja</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Wyjście z zatwierdzeniem</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>setup::Tflistaprojektow</name>
    <message>
        <source>Nr</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Lista programów</source>
        <translation>Programs</translation>
    </message>
    <message>
        <source>Odczyt danych z dysku</source>
        <translation>Read from disk</translation>
    </message>
    <message>
        <source>Zapis danych na dysk</source>
        <translation>Write to disk</translation>
    </message>
</context>
<context>
    <name>setup::TFProgramMycia</name>
    <message>
        <source>Program</source>
        <translation>Programs</translation>
    </message>
    <message>
        <source>Odczyt danych ze sterownika</source>
        <translation>Read from controller</translation>
    </message>
    <message>
        <source>Wysłanie danych do sterownika</source>
        <translation>Write to controller</translation>
    </message>
    <message>
        <source>Odczyt danych z dysku</source>
        <translation>Read from disk</translation>
    </message>
    <message>
        <source>Zapis danych na dysk</source>
        <translation>Write to disk</translation>
    </message>
    <message>
        <source>Anuluj zmiany</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Wyjście z zatwierdzeniem</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>PROGRAM: </source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Krok</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Godzina</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>minut</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Temp.Komory</source>
        <translation>Chamber temp.</translation>
    </message>
    <message>
        <source>Temp.Batonu</source>
        <translation>Core temp.</translation>
    </message>
    <message>
        <source>Wilgotnosc </source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message>
        <source>ON/OFFDelta</source>
        <translation>ON/OFF Delta</translation>
    </message>
    <message>
        <source>Dodatek 1</source>
        <translation>Additional 1</translation>
    </message>
    <message>
        <source>Dodatek 2</source>
        <translation>Additional 2</translation>
    </message>
    <message>
        <source>Czas pracy</source>
        <translation>Work time</translation>
    </message>
    <message>
        <source>Czas pauzy</source>
        <translation>Pause time</translation>
    </message>
    <message>
        <source>Brak danych</source>
        <translation>No data</translation>
    </message>
</context>
<context>
    <name>setup::EditorFiles</name>
    <message>
        <source>Nie można zapisać pliku %1: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku %1: %2</source>
        <translation>The file %1 could not be read: %2</translation>
    </message>
    <message>
        <source>Nie można drukować.</source>
        <translation>Printing is not possible.</translation>
    </message>
    <message>
        <source>Plik jest za krótki.</source>
        <translation>The file is too short.</translation>
    </message>
</context>
<context>
    <name>setup::TFsetupKPX</name>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Czytaj</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Wyślij</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Hasła</source>
        <translation>Passwords</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>setup::TFEdycjaParametru</name>
    <message>
        <source>Edycja parametru</source>
        <translation>Parameter edition</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>setup::Tfhasla</name>
    <message>
        <source>Hasła</source>
        <translation>Passwords</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Czytaj</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Wyślij</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
