<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>setup::LinkFailureText</name>
    <message>
        <source>przekroczony czas oczekiwania</source>
        <translation>timed out</translation>
    </message>
    <message>
        <source>polecenie</source>
        <translation>command</translation>
    </message>
    <message>
        <source>przekazanie do modułu</source>
        <translation>hand-over to the module</translation>
    </message>
    <message>
        <source>oczekiwanie na panel</source>
        <translation>waiting for the panel</translation>
    </message>
    <message>
        <source>odpowiedź modułu</source>
        <translation>module's answer</translation>
    </message>
    <message>
        <source>brak portu</source>
        <translation>port missing</translation>
    </message>
    <message>
        <source>odczyt</source>
        <translation>reading</translation>
    </message>
    <message>
        <source>wysyłanie</source>
        <translation>sending</translation>
    </message>
    <message>
        <source>odczyt stanu sterownika</source>
        <translation>reading the controller&apos;s state</translation>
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
        <source>liczba programów</source>
        <translation>number of programs</translation>
    </message>
    <message>
        <source>słowo %1</source>
        <translation>word %1</translation>
    </message>
    <message>
        <source>pozycja %1, nazwa</source>
        <translation>item %1, name</translation>
    </message>
    <message>
        <source>pozycja %1, wartości</source>
        <translation>item %1, values</translation>
    </message>
    <message>
        <source>wartość odrzucona</source>
        <translation>value refused</translation>
    </message>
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
    <message>
        <source>Przerwano</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>Nic nie zaznaczono: zaznacz części projektu do transmisji.</source>
        <translation>Nothing is ticked: tick the parts of the project to transfer.</translation>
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
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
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
    <message>
        <source>Drukuj</source>
        <translation>Print</translation>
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
    <message>
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Minuta</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Temp komory</source>
        <translation>Chamber temp.</translation>
    </message>
    <message>
        <source>Temp baton</source>
        <translation>Core temp.</translation>
    </message>
    <message>
        <source>Wilgotność</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>DeltaOn</source>
        <translation>DeltaOn</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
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
<context>
    <name>setup::ProcessTexts</name>
    <message>
        <source>1   czas większy od zadanego</source>
        <translation>0   time longer than preset</translation>
    </message>
    <message>
        <source>2   temperatura komory większa od zadanej</source>
        <translation>1 chamber temperature higher than preset</translation>
    </message>
    <message>
        <source>3   temperatura batonu większa od zadanej</source>
        <translation>2   core temperature higher than preset</translation>
    </message>
    <message>
        <source>4   wilgotność większa od zadanej</source>
        <translation>3   humidity higher than preset</translation>
    </message>
    <message>
        <source>5   czas większy od zadanego lub temperatura komory większa od zadanej</source>
        <translation>4   time longer than preset or chamber temperature higher than preset</translation>
    </message>
    <message>
        <source>6   czas większy od zadanego lub temperatura batonu większa od zadanej</source>
        <translation>5   time longer than preset or core temperature higher than preset</translation>
    </message>
    <message>
        <source>7   czas większy od zadanego lub wilgotność większa od zadanej</source>
        <translation>6   time longer than preset or humidity higher than preset</translation>
    </message>
    <message>
        <source>8   czas większy od zadanego i temperatura komory większa od zadanej</source>
        <translation>7   time longer than preset and chamber temperature higher than preset</translation>
    </message>
    <message>
        <source>9   czas większy od zadanego i temperatura batonu większa od zadanej</source>
        <translation>8   time longer than preset and core temperature higher than preset</translation>
    </message>
    <message>
        <source>10   czas większy od zadanego i wilgotność większa od zadanej</source>
        <translation>9   time longer than preset and humidity higher than preset</translation>
    </message>
    <message>
        <source>11 temperatura komory mniejsza od zadanej</source>
        <translation>10.chamber temperature lower than preset</translation>
    </message>
    <message>
        <source>12.temperatura batonu mniejsza od zadanej</source>
        <translation>11.core temperature lower than preset</translation>
    </message>
    <message>
        <source>13.wilgotność mniejsza od zadanej</source>
        <translation>12. humidity lower then preset</translation>
    </message>
    <message>
        <source>14.czas większy od zadanego lub temperatura komory mniejsza od zadanej</source>
        <translation>13.time longer than preset or chamber temperature lower than preset</translation>
    </message>
    <message>
        <source>15.czas większy od zadanego lub temperatura batonu mniejsza od zadanej</source>
        <translation>14.time longer than preset or core temperature lower than preset</translation>
    </message>
    <message>
        <source>16.czas większy od zadanego lub wilgotność mniejsza od zadanej</source>
        <translation>15.time longer than preset or humidity lower than preset</translation>
    </message>
    <message>
        <source>17.czas większy od zadanego i temperatura komory mniejsza od zadanej</source>
        <translation>16.time longer than preset and chamber temperature lower than preset</translation>
    </message>
    <message>
        <source>18.czas większy od zadanego i temperatura batonu mniejsza od zadanej</source>
        <translation>17. time longer than preset and core temperature lower than preset</translation>
    </message>
    <message>
        <source>19.czas większy od zadanego i wilgotność mniejsza od zadanej</source>
        <translation>18. time longer than preset and humidity lower than preset</translation>
    </message>
    <message>
        <source>20.wejście kontrolne lub przekaźnik w stanie „1"</source>
        <translation>19.control input or relay in status “1"</translation>
    </message>
    <message>
        <source>21.czas większy od zadanego i wejście kontrolne lub przekaźnik w stanie „1"</source>
        <translation>20.time longer than preset and control input or relay in status “1"</translation>
    </message>
    <message>
        <source>22.czas większy od zadanego lub wejście kontrolne lub przekaźnik w stanie „1"</source>
        <translation>21.time longer than preset or control input or relay in status “1"</translation>
    </message>
    <message>
        <source>23.wejście kontrolne lub przekaźnik w stanie „0"</source>
        <translation>22.control input or relay in status “0"</translation>
    </message>
    <message>
        <source>24.czas większy od zadanego i wejście kontrolne lub przekaźnik w stanie „0"</source>
        <translation>23.time longer than preset and control input or relay in status “0"</translation>
    </message>
    <message>
        <source>25.czas większy od zadanego lub wejście kontrolne lub przekaźnik w stanie „0"</source>
        <translation>24.time longer than preset or control input or relay in status “0"</translation>
    </message>
</context>
<context>
    <name>setup::RelayChoices</name>
    <message>
        <source>1.temperatura komory</source>
        <translation>1.chamber temperature</translation>
    </message>
    <message>
        <source>2.temperatura batonu</source>
        <translation>2.core temperature</translation>
    </message>
    <message>
        <source>3.wilgotność</source>
        <translation>3.humidity</translation>
    </message>
    <message>
        <source>4.temperatura płyty dymogeneratora</source>
        <translation>4.smoke temperature</translation>
    </message>
    <message>
        <source>5.temperatura dymu</source>
        <translation>5.smoke-generator plate temperature</translation>
    </message>
    <message>
        <source>6. K6</source>
        <translation>6. Channel 6</translation>
    </message>
    <message>
        <source>7. K7</source>
        <translation>7. Channel 7</translation>
    </message>
    <message>
        <source>8. K8</source>
        <translation>8. Channel 8</translation>
    </message>
    <message>
        <source>9. K9</source>
        <translation>9. Channel 9</translation>
    </message>
    <message>
        <source>10. K10</source>
        <translation>10. Channel 10</translation>
    </message>
    <message>
        <source>4.dodatek 1</source>
        <translation>4.Additional 1</translation>
    </message>
    <message>
        <source>5.dodatek 2</source>
        <translation>5.Additional 2</translation>
    </message>
    <message>
        <source>6. płyta setup  (F08)</source>
        <translation>6. smoke-generator plate setup</translation>
    </message>
    <message>
        <source>7. dym setup  (F09)</source>
        <translation>7. smoke setup</translation>
    </message>
    <message>
        <source>8. K6  (F44)</source>
        <translation>8. Channel 6</translation>
    </message>
    <message>
        <source>9. K7  (F45)</source>
        <translation>9. Channel 7</translation>
    </message>
    <message>
        <source>10. K8  (F46)</source>
        <translation>10. Channel 8</translation>
    </message>
    <message>
        <source>11. K9  (F47)</source>
        <translation>11. Channel 9</translation>
    </message>
    <message>
        <source>12. K10  (F48)</source>
        <translation>12. Channel 10</translation>
    </message>
    <message>
        <source>13. K11  (F49)</source>
        <translation>13. Channel 11</translation>
    </message>
    <message>
        <source>14. K12  (F50)</source>
        <translation>14. Channel 12</translation>
    </message>
    <message>
        <source>15 - Wartość zadana kroku ZK1</source>
        <translation>15 - Step preset SP1</translation>
    </message>
    <message>
        <source>16 - Wartość zadana kroku ZK2</source>
        <translation>16 - Step preset SP2</translation>
    </message>
    <message>
        <source>17 - Wartość zadana kroku ZK3</source>
        <translation>17 - Step preset SP3</translation>
    </message>
    <message>
        <source>18 - Wartość zadana kroku ZK4</source>
        <translation>18 - Step preset SP4</translation>
    </message>
    <message>
        <source>19 - Wartość zadana kroku ZK5</source>
        <translation>19 - Step preset SP5</translation>
    </message>
    <message>
        <source>Przekaźnik zablokowany !</source>
        <translation>Relay disabled</translation>
    </message>
    <message>
        <source>Przekaźnik zablokowany</source>
        <translation>Relay disabled</translation>
    </message>
    <message>
        <source>Przekaźnik aktywny !</source>
        <translation>Relay active</translation>
    </message>
    <message>
        <source>Przekaźnik aktywny</source>
        <translation>Relay active</translation>
    </message>
    <message>
        <source>Załączenie z opóźnieniem</source>
        <translation>Switching on with delay</translation>
    </message>
    <message>
        <source>Wyłączenie z opóźnieniem</source>
        <translation>Switching off with delay</translation>
    </message>
    <message>
        <source>Impulsator</source>
        <translation>Pulse generator</translation>
    </message>
    <message>
        <source>Regulacja wyłączona !</source>
        <translation>Control off</translation>
    </message>
    <message>
        <source>Regulacja wyłączona</source>
        <translation>Control off</translation>
    </message>
    <message>
        <source>Grzanie „dochodzenie"</source>
        <translation>Heating progress</translation>
    </message>
    <message>
        <source>Grzanie dochodzenie</source>
        <translation>Heating progress</translation>
    </message>
    <message>
        <source>Chłodzenie „dochodzenie"</source>
        <translation>Cooling progress</translation>
    </message>
    <message>
        <source>Chłodzenie dochodzenie</source>
        <translation>Cooling progress</translation>
    </message>
    <message>
        <source>"HISTEREZA GRZANIE"</source>
        <translation>Heating hysteresis</translation>
    </message>
    <message>
        <source>Histereza grzanie</source>
        <translation>Heating hysteresis</translation>
    </message>
    <message>
        <source>"HISTEREZA CHŁODZENIE"</source>
        <translation>Cooling hysteresis</translation>
    </message>
    <message>
        <source>Histereza chłodzenie</source>
        <translation>Cooling hysteresis</translation>
    </message>
    <message>
        <source>Licznik impulsów</source>
        <translation>Counter</translation>
    </message>
    <message>
        <source>Impuls dodatni</source>
        <translation>Positive pulse</translation>
    </message>
    <message>
        <source>Impuls ujemny</source>
        <translation>Negative pulse</translation>
    </message>
    <message>
        <source>PID</source>
        <translation>PID</translation>
    </message>
</context>
<context>
    <name>setup::RelayEditing</name>
    <message>
        <source> To nie jest format numeryczny</source>
        <translation>This is not numeric format</translation>
    </message>
    <message>
        <source> Nieprawidłowy zakres parametru ! &lt; 0..25.4</source>
        <translation>Wrong parameter range ! &lt; 0..25.4</translation>
    </message>
    <message>
        <source> Nieprawidłowy zakres parametru ! &lt; -12.5 .. 12.5</source>
        <translation>Wrong parameter range ! &lt; -12.5 .. 12.5</translation>
    </message>
</context>
<context>
    <name>setup::TFStanPrzekaznikow</name>
    <message>
        <source>Parametry procesów technologicznych</source>
        <translation>Manufacturing processes parameters</translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Warunki końca kroku</source>
        <translation>Step end condition</translation>
    </message>
    <message>
        <source>Stan wyjść przekaźnikowych</source>
        <translation>Relay outputs condition</translation>
    </message>
    <message>
        <source>Wartości zadane kroku (ZK)</source>
        <translation>Step preset (SP)</translation>
    </message>
</context>
<context>
    <name>setup::TfListakrokow</name>
    <message>
        <source>Nr</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Lista procesów</source>
        <translation>Processes</translation>
    </message>
    <message>
        <source>Warunek</source>
        <translation>Condition</translation>
    </message>
</context>
<context>
    <name>setup::Tflistaprzekaznikow</name>
    <message>
        <source>nr</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Typ czasowy</source>
        <translation>Time type</translation>
    </message>
    <message>
        <source>Czas Ta</source>
        <translation>Time Ta</translation>
    </message>
    <message>
        <source>Czas Tb</source>
        <translation>Time Tb</translation>
    </message>
    <message>
        <source>Typ reg.</source>
        <translation>Regulator type</translation>
    </message>
    <message>
        <source>Kanał pom.</source>
        <translation>Measurement channel</translation>
    </message>
    <message>
        <source>Zadane</source>
        <translation>Set value</translation>
    </message>
    <message>
        <source>Ofset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Okno reg.</source>
        <translation>Regulator window</translation>
    </message>
    <message>
        <source>Hist. dolna</source>
        <translation>Lower hysteresis</translation>
    </message>
    <message>
        <source>Hist. górna</source>
        <translation>Upper hysteresis</translation>
    </message>
    <message>
        <source>Lista przekaźników</source>
        <translation>Relays</translation>
    </message>
    <message>
        <source>Ustawienia przekaźników</source>
        <translation>Relay settings</translation>
    </message>
</context>
<context>
    <name>setup::TFEditParPrzek</name>
    <message>
        <source>Edycja parametrów przekażnika </source>
        <translation>Editing relay parameters</translation>
    </message>
    <message>
        <source>Wyjście z zatwierdzeniem</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Przekaźnik nr </source>
        <translation>Relay No.</translation>
    </message>
    <message>
        <source> Parametry czasowe </source>
        <translation> Time parameters </translation>
    </message>
    <message>
        <source> Typ regulatora </source>
        <translation> Regulator type </translation>
    </message>
    <message>
        <source> Parametry regulatora </source>
        <translation> Regulator parameters </translation>
    </message>
    <message>
        <source>Kanał pomiarowy</source>
        <translation>Measurement channel</translation>
    </message>
    <message>
        <source>Wartość zadana</source>
        <translation>Set value</translation>
    </message>
    <message>
        <source>Ta</source>
        <translation>Ta</translation>
    </message>
    <message>
        <source>Tb</source>
        <translation>Tb</translation>
    </message>
    <message>
        <source>WARNING! For panels older than 4.28 set value MUST be 1.chamber temperature</source>
        <translation>WARNING! For panels older than 4.28 set value MUST be 1.chamber temperature</translation>
    </message>
</context>
<context>
    <name>setup::TypePickerWindow</name>
    <message>
        <source>Anuluj</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>setup::TFTypPrzekTable</name>
    <message>
        <source>Parametry czasowe</source>
        <translation>Time parameters</translation>
    </message>
    <message>
        <source>Typ czasowy %1</source>
        <translation>Time type %1</translation>
    </message>
</context>
<context>
    <name>setup::TFTypReglerTable</name>
    <message>
        <source>Typ regulatora</source>
        <translation>Regulator type</translation>
    </message>
    <message>
        <source>Algorytm %1</source>
        <translation>Algorithm %1</translation>
    </message>
</context>
<context>
    <name>setup::TFOdczyty</name>
    <message>
        <source>Odczyty</source>
        <translation>Readouts</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Time</translation>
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
        <source>Wilgotność</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>Temp. Dymu </source>
        <translation>Smoke temp.</translation>
    </message>
    <message>
        <source>Temp. Plyty</source>
        <translation>Plate temp.</translation>
    </message>
    <message>
        <source>Czujnik Mokry </source>
        <translation>Wet detector</translation>
    </message>
    <message>
        <source>Adres ostatniej rejestracji</source>
        <translation>Last recording address</translation>
    </message>
    <message>
        <source>Adres poprzedniej rejestracji</source>
        <translation>Previous recording address</translation>
    </message>
    <message>
        <source>Licznik rejestracji</source>
        <translation>Recording counter</translation>
    </message>
    <message>
        <source>Blokada rejestracji</source>
        <translation>Recording interlock</translation>
    </message>
    <message>
        <source>Wyślij</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Transmisja</source>
        <translation>Transmission</translation>
    </message>
    <message>
        <source>Wersja programu</source>
        <translation>Program version</translation>
    </message>
    <message>
        <source>Adres ostatniej rejestracji : </source>
        <translation>Last recording address : </translation>
    </message>
    <message>
        <source>Adres poprzedniej rejestracji : </source>
        <translation>Previous recording address : </translation>
    </message>
    <message>
        <source>Licznik rejestracji : </source>
        <translation>Recording counter : </translation>
    </message>
    <message>
        <source>Blokada rejestracji : </source>
        <translation>Recording interlock : </translation>
    </message>
    <message>
        <source>Program version:  </source>
        <translation>Program version:  </translation>
    </message>
</context>
<context>
    <name>setup::Tfobrazki</name>
    <message>
        <source>Obrazki</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>nazwa</source>
        <translation>nazwa</translation>
    </message>
    <message>
        <source>Dodaj plik</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Usuń plik</source>
        <translation>Delete</translation>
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
        <source>Pliki w katalogu bieżącym</source>
        <translation>Files in current directory</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zapis menu</source>
        <translation>Menu record</translation>
    </message>
    <message>
        <source>Za dużo danych: %1 stron, sterownik przyjmuje najwyżej %2 stron.</source>
        <translation>Too much data: %1 pages, the controller takes at most %2 pages.</translation>
    </message>
</context>
<context>
    <name>setup::TFbrakplikow</name>
    <message>
        <source>Raport brakujących plików</source>
        <translation>REPORT</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>setup::Tfmenu</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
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
        <source>Dodaj język</source>
        <translation>Add language</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Cust 1:</source>
        <translation>Cust 1:</translation>
    </message>
    <message>
        <source>Cust 2:</source>
        <translation>Cust 2:</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Polski</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Cust 1</source>
        <translation>Cust 1</translation>
    </message>
    <message>
        <source>Cust 2</source>
        <translation>Cust 2</translation>
    </message>
</context>
<context>
    <name>setup::Tfzmianawpisu</name>
    <message>
        <source>Wpis</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>setup::TForm2</name>
    <message>
        <source>Ustawienia wersji językowej</source>
        <translation>Add language</translation>
    </message>
    <message>
        <source> Strona kodowa </source>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nazwa języka</source>
        <translation>Language name</translation>
    </message>
</context>
<context>
    <name>setup::MenuEditing</name>
    <message>
        <source>Maksymalna ilość języków to 16. Nie można dodać więcej</source>
        <translation>Max languages 16 </translation>
    </message>
    <message>
        <source>Wybrany projekt nie posiada danych o strukturze danych. Proszę odczytać menu ze sterownika</source>
        <translation>Project has no structure information. Please read data from device.</translation>
    </message>
    <message>
        <source>Menu predefiniowane</source>
        <translation>Predefined menu</translation>
    </message>
    <message>
        <source>Menu użytkownika</source>
        <translation>User’s menu</translation>
    </message>
    <message>
        <source>Zapis menu</source>
        <translation>Menu record</translation>
    </message>
    <message>
        <source>Plik struktury menu jest uszkodzony lub za krótki: %1</source>
        <translation>The menu structure file is damaged or too short: %1</translation>
    </message>
    <message>
        <source>Menu nie mieści się w bloku sterownika (%1 bajtów). Nic nie zostało wysłane.</source>
        <translation>The menu does not fit the controller's block (%1 bytes). Nothing was sent.</translation>
    </message>
</context>
<context>
    <name>setup::AlarmChoices</name>
    <message>
        <source>0 - Alarm zablokowany !</source>
        <translation>0 - Alarm disabled !</translation>
    </message>
    <message>
        <source>1 - Alarm przerywający proces </source>
        <translation>1 - Alarm interrupting the process</translation>
    </message>
    <message>
        <source>2 - Alarm nie przerywający procesu </source>
        <translation>2 - Alarm not interrupting the process</translation>
    </message>
    <message>
        <source>0 - przypisanie zadanego stanu do wyjść</source>
        <translation>0 – preset status assignment to outputs</translation>
    </message>
    <message>
        <source>1 - logiczna suma wskazanych przekaźników i wyjść - włączenie dodatkowego wyjścia</source>
        <translation>1 - logic sum of indicated relays and outputs - additional output switching on</translation>
    </message>
    <message>
        <source>2 - logiczny iloczyn wskazanych przekaźników i wyjść - wyłączenie któregoś wyjścia</source>
        <translation>2 - logic product of indicated relays and outputs – an output switching off</translation>
    </message>
</context>
<context>
    <name>setup::TFListaAlarmow</name>
    <message>
        <source>nr</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Czas zwłoki</source>
        <translation>Delay time</translation>
    </message>
    <message>
        <source>Status alarmu</source>
        <translation>Alarm status</translation>
    </message>
    <message>
        <source>Logika przekaźników</source>
        <translation>Relay logics</translation>
    </message>
    <message>
        <source>Lista alarmów</source>
        <translation>Alarms</translation>
    </message>
</context>
<context>
    <name>setup::TFAlarmy</name>
    <message>
        <source>Definiowanie alarmów</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>  Komunikat alarmu </source>
        <translation>Alarm message</translation>
    </message>
    <message>
        <source> Czas zwłoki alarmu  [s] </source>
        <translation>Delay time</translation>
    </message>
    <message>
        <source>  Status alarmu  </source>
        <translation>Alarm status</translation>
    </message>
    <message>
        <source> Logika przekaźników</source>
        <translation>Relay logics</translation>
    </message>
    <message>
        <source>  Stan wyjść przekaźnikowych  </source>
        <translation>Relay outputs condition</translation>
    </message>
</context>
<context>
    <name>setup::Tflistafunkcji</name>
    <message>
        <source>nr</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Czas wyłączenia</source>
        <translation>Switch-off time</translation>
    </message>
    <message>
        <source>Logika przekaźników</source>
        <translation>Relay logics</translation>
    </message>
    <message>
        <source>Funkcje specjalne</source>
        <translation>Special statuses</translation>
    </message>
</context>
<context>
    <name>setup::TFEdycjastanSpec</name>
    <message>
        <source>Ustawienie stanu specjalnego</source>
        <translation>Special statuses</translation>
    </message>
    <message>
        <source> Nazwa </source>
        <translation>Name</translation>
    </message>
    <message>
        <source> Czas wyłączenia [s] </source>
        <translation>Switch-off time</translation>
    </message>
    <message>
        <source> Logika przekaźników</source>
        <translation>Relay logics</translation>
    </message>
    <message>
        <source>  Stan wyjść przekaźnikowych  </source>
        <translation>Relay outputs condition</translation>
    </message>
</context>
<context>
    <name>setup::TfListaWyjAnal</name>
    <message>
        <source>nr</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Typ wyjścia</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Kanał pom.</source>
        <translation>Measurement channel</translation>
    </message>
    <message>
        <source>Zadane</source>
        <translation>Set value</translation>
    </message>
    <message>
        <source>Wartość 0V</source>
        <translation>0 V</translation>
    </message>
    <message>
        <source>Wartość 10V</source>
        <translation>10 V</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>PID</source>
        <translation>PID</translation>
    </message>
    <message>
        <source>Wyjścia analogowe</source>
        <translation>Analog OUT</translation>
    </message>
</context>
<context>
    <name>setup::TFkonfigwyjsc</name>
    <message>
        <source>Konfiguracja wyjść</source>
        <translation>Analog OUT</translation>
    </message>
    <message>
        <source>Wyjście z zatwierdzeniem</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>0. wyłączone</source>
        <translation>0- Switched OFF</translation>
    </message>
    <message>
        <source>1. zadajnik</source>
        <translation>1- Set value</translation>
    </message>
    <message>
        <source>2. PID</source>
        <translation>2- PID</translation>
    </message>
    <message>
        <source>Typ wyjścia</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Kanał pomiarowy</source>
        <translation>Measurement channel</translation>
    </message>
    <message>
        <source>Wartość zadana</source>
        <translation>Set value</translation>
    </message>
    <message>
        <source>Wartość dla 0V (0 mA, 4 mA)</source>
        <translation>Value for 0 V (0 mA,4 mA)</translation>
    </message>
    <message>
        <source>Wartość dla 10V (20 mA)</source>
        <translation>Value for 10 V (20 mA)</translation>
    </message>
    <message>
        <source>Wartość zadana dla STOP</source>
        <translation>Set value Stop</translation>
    </message>
    <message>
        <source>Wartość zadana dla PAUZA</source>
        <translation>Set value Pause</translation>
    </message>
    <message>
        <source>Wartość zadana dla F1</source>
        <translation>Value for F1</translation>
    </message>
    <message>
        <source>Wartość zadana dla F2</source>
        <translation>Value for F2</translation>
    </message>
    <message>
        <source>Wartość zadana dla F3</source>
        <translation>Value for F3</translation>
    </message>
    <message>
        <source>Wartość zadana dla F4</source>
        <translation>Value for F4</translation>
    </message>
    <message>
        <source>Częstotliwość próbkowania</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>Wzmocnienie</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Czas całkowania Ti</source>
        <translation>Time Ti</translation>
    </message>
    <message>
        <source>Czas różniczkowania Td</source>
        <translation>Time Td</translation>
    </message>
    <message>
        <source>Nr PID</source>
        <translation>PID no.</translation>
    </message>
</context>
<context>
    <name>setup::Tflistapid</name>
    <message>
        <source>Nr</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Kanał pom.</source>
        <translation>Measurement channel</translation>
    </message>
    <message>
        <source>Zadane</source>
        <translation>Set value</translation>
    </message>
    <message>
        <source>Ustawienia PID</source>
        <translation>PID settings</translation>
    </message>
</context>
<context>
    <name>setup::TFUstawPID</name>
    <message>
        <source>Wyjście z zatwierdzeniem</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>0 - Grzanie</source>
        <translation>0 - Heating</translation>
    </message>
    <message>
        <source>1 - Chłodzenie</source>
        <translation>1 - Cooling</translation>
    </message>
    <message>
        <source>Kanał pomiarowy</source>
        <translation>Measurement channel</translation>
    </message>
    <message>
        <source>Zadane</source>
        <translation>Set value</translation>
    </message>
    <message>
        <source>Częstotliwość próbkowania Tp[s]</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>Zakres proporcjonalności Xp[%]</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Okres impulsowania dla wyjść cyfrowych To [ms]</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Czas całkowania Ti [s]</source>
        <translation>Time Ti [s]</translation>
    </message>
    <message>
        <source>Czas różniczkowania Td [s]</source>
        <translation>Time Td [s]</translation>
    </message>
</context>
<context>
    <name>setup::ValueLimits</name>
    <message>
        <source>%1: %2 (dozwolone %3 .. %4)</source>
        <translation>%1: %2 (allowed %3 .. %4)</translation>
    </message>
    <message>
        <source>, krok %1</source>
        <translation>, step %1</translation>
    </message>
    <message>
        <source>... i %1 więcej</source>
        <translation>... and %1 more</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Czas pauzy</source>
        <translation>Pause time</translation>
    </message>
    <message>
        <source>Czas pracy</source>
        <translation>Work time</translation>
    </message>
    <message>
        <source>Czas wyłączenia</source>
        <translation>Switch-off time</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>Delta</translation>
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
        <source>Godziny</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Kanał pomiarowy</source>
        <translation>Measuring channel</translation>
    </message>
    <message>
        <source>Logika przekaźników</source>
        <translation>Relay logic</translation>
    </message>
    <message>
        <source>Minuty</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Nic nie wysłano: wartości spoza dozwolonych zakresów:</source>
        <translation>Nothing was sent: values outside their allowed ranges:</translation>
    </message>
    <message>
        <source>Sterownik przechowuje wartości spoza dozwolonych zakresów (wysyłane bez zmian):</source>
        <translation>The controller holds values outside their allowed ranges (sent back unchanged):</translation>
    </message>
    <message>
        <source>Nr PID</source>
        <translation>PID no.</translation>
    </message>
    <message>
        <source>ON/OFF Delta</source>
        <translation>ON/OFF Delta</translation>
    </message>
    <message>
        <source>Opóźnienie</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>P5</source>
        <translation>P5</translation>
    </message>
    <message>
        <source>P6</source>
        <translation>P6</translation>
    </message>
    <message>
        <source>P7</source>
        <translation>P7</translation>
    </message>
    <message>
        <source>P8</source>
        <translation>P8</translation>
    </message>
    <message>
        <source>PID</source>
        <translation>PID</translation>
    </message>
    <message>
        <source>Plik %1 zawiera wartości spoza dozwolonych zakresów (popraw je przed wysłaniem):</source>
        <translation>File %1 holds values outside their allowed ranges (correct them before sending):</translation>
    </message>
    <message>
        <source>Proces</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Proces mycia</source>
        <translation>Process WASHING</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Program mycia</source>
        <translation>Program WASHING</translation>
    </message>
    <message>
        <source>Przekaźnik</source>
        <translation>Relay</translation>
    </message>
    <message>
        <source>Przekaźnik %1</source>
        <translation>Relay %1</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Stan specjalny</source>
        <translation>Special status</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Słowo wejścia</source>
        <translation>Input word</translation>
    </message>
    <message>
        <source>Ta</source>
        <translation>Ta</translation>
    </message>
    <message>
        <source>Tb</source>
        <translation>Tb</translation>
    </message>
    <message>
        <source>Temp. batonu</source>
        <translation>Core temp.</translation>
    </message>
    <message>
        <source>Temp. komory</source>
        <translation>Chamber temp.</translation>
    </message>
    <message>
        <source>Tp</source>
        <translation>Tp</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Typ czasowy</source>
        <translation>Timing type</translation>
    </message>
    <message>
        <source>Typ regulatora</source>
        <translation>Regulator type</translation>
    </message>
    <message>
        <source>Typ wejścia pomiarowego</source>
        <translation>Measuring input type</translation>
    </message>
    <message>
        <source>Typ wyjścia</source>
        <translation>Output type</translation>
    </message>
    <message>
        <source>Wartość dla 0V</source>
        <translation>Value for 0V</translation>
    </message>
    <message>
        <source>Wartość dla 10V</source>
        <translation>Value for 10V</translation>
    </message>
    <message>
        <source>Wartość zadana</source>
        <translation>Set value</translation>
    </message>
    <message>
        <source>Wartość zadana dla F1</source>
        <translation>Set value for F1</translation>
    </message>
    <message>
        <source>Wartość zadana dla F2</source>
        <translation>Set value for F2</translation>
    </message>
    <message>
        <source>Wartość zadana dla F3</source>
        <translation>Set value for F3</translation>
    </message>
    <message>
        <source>Wartość zadana dla F4</source>
        <translation>Set value for F4</translation>
    </message>
    <message>
        <source>Wartość zadana dla PAUZA</source>
        <translation>Set value for PAUSE</translation>
    </message>
    <message>
        <source>Wartość zadana dla STOP</source>
        <translation>Set value for STOP</translation>
    </message>
    <message>
        <source>Warunek końca</source>
        <translation>End condition</translation>
    </message>
    <message>
        <source>Wejście</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Wilgotność</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>Wyjście analogowe</source>
        <translation>Analog OUT</translation>
    </message>
    <message>
        <source>Zadane</source>
        <translation>Set value source</translation>
    </message>
    <message>
        <source>Częstotliwość próbkowania</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>Wzmocnienie</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Czas całkowania Ti</source>
        <translation>Time Ti</translation>
    </message>
    <message>
        <source>Czas różniczkowania Td</source>
        <translation>Time Td</translation>
    </message>
    <message>
        <source>Xp</source>
        <translation>Xp</translation>
    </message>
    <message>
        <source>Ti</source>
        <translation>Ti</translation>
    </message>
    <message>
        <source>Td</source>
        <translation>Td</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Wartość ukryta kroku</source>
        <translation>Hidden step value</translation>
    </message>
    <message>
        <source>%1: %2 (łącze przenosi %3 .. %4)</source>
        <translation>%1: %2 (the line carries %3 .. %4)</translation>
    </message>
    <message>
        <source>Nic nie wysłano: łącze nie przeniesie tych wartości:</source>
        <translation>Nothing was sent: the line cannot carry these values:</translation>
    </message>
</context>
<context>
    <name>setup::TFTypWejscPomiarowych</name>
    <message>
        <source>Typ wejść pomiarowych</source>
        <translation>Measuring input types</translation>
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
        <source>Wyjście z zatwierdzeniem</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Kanał %1</source>
        <translation>Channel %1</translation>
    </message>
</context>
<context>
    <name>setup::Tfwyborikony</name>
    <message>
        <source>Wybierz ikonę</source>
        <translation>Choose an icon</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>setup::SetupParameters</name>
    <message>
        <source>Adres RS-485</source>
        <translation>Address RS-485</translation>
    </message>
    <message>
        <source>Prędkość transmisji</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Menu info</source>
        <translation>Menu info</translation>
    </message>
    <message>
        <source>Czas warunku końca</source>
        <translation>End condition time</translation>
    </message>
    <message>
        <source>Status pauzy</source>
        <translation>Pause status</translation>
    </message>
    <message>
        <source>Sygnał alarmu</source>
        <translation>Alarm BEEP</translation>
    </message>
    <message>
        <source>Jednostka temperatury</source>
        <translation>Temperature unit</translation>
    </message>
    <message>
        <source>Temperatura płyty</source>
        <translation>Plate temperature</translation>
    </message>
    <message>
        <source>Temperatura dymu</source>
        <translation>Smoke temperature</translation>
    </message>
    <message>
        <source>Status delty</source>
        <translation>Delta status</translation>
    </message>
    <message>
        <source>Okres próbkowania (min):</source>
        <translation>Sample rate (min):</translation>
    </message>
    <message>
        <source>Czas do restartu</source>
        <translation>TIME FOR RESTART</translation>
    </message>
    <message>
        <source>Maks. zadana temp. komory</source>
        <translation>CHAMBER MAX. PRESET TEMP.</translation>
    </message>
    <message>
        <source>Maks. zadana temp. batonu</source>
        <translation>CORE MAX. PRESET TEMP.</translation>
    </message>
    <message>
        <source>Typ pomiaru wilgotności</source>
        <translation>HUM.MEAS.TYPE</translation>
    </message>
    <message>
        <source>Czas do mycia</source>
        <translation>TIME TO WASHING</translation>
    </message>
    <message>
        <source>Start z PC</source>
        <translation>START FROM PC</translation>
    </message>
    <message>
        <source>ID wł./wył.</source>
        <translation>ID ON/OFF</translation>
    </message>
    <message>
        <source>Operator wł./wył.</source>
        <translation>OPERATOR ON/OFF</translation>
    </message>
    <message>
        <source>Dźwięk klawiatury</source>
        <translation>KEYBOARD SOUND</translation>
    </message>
    <message>
        <source>Maks. temp. komory</source>
        <translation>MAX.CHAMBER TEMP.</translation>
    </message>
    <message>
        <source>Maks. temp. batonu</source>
        <translation>MAX.CORE TEMP.</translation>
    </message>
    <message>
        <source>Maks. temp. płyty</source>
        <translation>MAX.PLATE TEMP.</translation>
    </message>
    <message>
        <source>Maks. temp. dymu</source>
        <translation>MAX.SMOKE TEMP</translation>
    </message>
    <message>
        <source>Maks. wilgotność</source>
        <translation>MAX.HUMIDITY</translation>
    </message>
    <message>
        <source>Korekta temp. komory S</source>
        <translation> CHAM.T.CORRECTION S</translation>
    </message>
    <message>
        <source>Korekta temp. komory M</source>
        <translation> CHAM.T.CORRECTION M</translation>
    </message>
    <message>
        <source>Korekta temp. batonu</source>
        <translation>CORE T.CORRECTION</translation>
    </message>
    <message>
        <source>Korekta temp. płyty</source>
        <translation>PLATE T.CORRECTION</translation>
    </message>
    <message>
        <source>Korekta temp. dymu</source>
        <translation>SMOKE T.CORRECTION</translation>
    </message>
    <message>
        <source>Korekta wilgotności</source>
        <translation>HUMIDITY CORRECTION</translation>
    </message>
    <message>
        <source>Typ wejść cyfrowych</source>
        <translation>TYPE OF DIG.INPUTS</translation>
    </message>
    <message>
        <source>Zwolnienie końca</source>
        <translation>END RELEASE</translation>
    </message>
    <message>
        <source>Nr zwolnienia końca</source>
        <translation>END RELEASE NO.</translation>
    </message>
    <message>
        <source>Min. zadana temp. komory</source>
        <translation>Min preset chamber temp.</translation>
    </message>
    <message>
        <source>Min. zadana temp. batonu</source>
        <translation>CORE MIN. PRESET TEMP.</translation>
    </message>
    <message>
        <source>Min. zadana wilgotność</source>
        <translation>Min. preset humidity</translation>
    </message>
    <message>
        <source>Maks. zadana wilgotność</source>
        <translation>Max. preset humidity</translation>
    </message>
    <message>
        <source>Min. zadana dodatkowa 1</source>
        <translation>Min. preset additional 1</translation>
    </message>
    <message>
        <source>Maks. zadana dodatkowa 1</source>
        <translation>Max. preset additional 1</translation>
    </message>
    <message>
        <source>Min. zadana dodatkowa 2</source>
        <translation>Min. preset additional 2</translation>
    </message>
    <message>
        <source>Maks. zadana dodatkowa 2</source>
        <translation>Max. preset additional 2</translation>
    </message>
    <message>
        <source>Przekaźnik wędzenia</source>
        <translation>Smoking relay</translation>
    </message>
    <message>
        <source>Wartość zadana 6</source>
        <translation>Set value 6</translation>
    </message>
    <message>
        <source>Wartość zadana 7</source>
        <translation>Set value 7</translation>
    </message>
    <message>
        <source>Wartość zadana 8</source>
        <translation>Set value 8</translation>
    </message>
    <message>
        <source>Wartość zadana 9</source>
        <translation>Set value 9</translation>
    </message>
    <message>
        <source>Wartość zadana 10</source>
        <translation>Set value 10</translation>
    </message>
    <message>
        <source>Wartość zadana 11</source>
        <translation>Set value 11</translation>
    </message>
    <message>
        <source>Wartość zadana 12</source>
        <translation>Set value 12</translation>
    </message>
    <message>
        <source>Korekta kanału 6</source>
        <translation>CORRECTION CHANNEL 6</translation>
    </message>
    <message>
        <source>Korekta kanału 7</source>
        <translation>CORRECTION CHANNEL 7</translation>
    </message>
    <message>
        <source>Korekta kanału 8</source>
        <translation>CORRECTION CHANNEL 8</translation>
    </message>
    <message>
        <source>Korekta kanału 9</source>
        <translation>CORRECTION CHANNEL 9</translation>
    </message>
    <message>
        <source>Korekta kanału 10</source>
        <translation>CORRECTION CHANNEL 10</translation>
    </message>
    <message>
        <source>Korekta kanału 11</source>
        <translation>CORRECTION CHANNEL 11</translation>
    </message>
    <message>
        <source>Korekta kanału 12</source>
        <translation>CORRECTION CHANNEL 12</translation>
    </message>
    <message>
        <source>Czas przód/tył</source>
        <translation>FORWARD/BACK Time</translation>
    </message>
    <message>
        <source>Sterowanie ręczne</source>
        <translation>Manual control</translation>
    </message>
    <message>
        <source>Zadana dodatkowa</source>
        <translation>Additional set</translation>
    </message>
    <message>
        <source>Czas wyłączenia info</source>
        <translation>INFO OFF TIME</translation>
    </message>
    <message>
        <source>Typ psychrometru</source>
        <translation>PSYCHRO. TYPE</translation>
    </message>
    <message>
        <source>Maks. błąd karty</source>
        <translation>Max. card error</translation>
    </message>
    <message>
        <source>Tarowanie wagi</source>
        <translation>Weight taring</translation>
    </message>
    <message>
        <source>Tarowanie licznika</source>
        <translation>Counter taring</translation>
    </message>
    <message>
        <source>Długość impulsu próżni</source>
        <translation>Vacuum pulse length</translation>
    </message>
    <message>
        <source>Odstęp impulsów próżni</source>
        <translation>Vacuum pulse spacing interval</translation>
    </message>
    <message>
        <source>Stała licznika</source>
        <translation>Counter constant</translation>
    </message>
    <message>
        <source>Zapętlenie kroków programu</source>
        <translation>LOOP PROG.STEPS.</translation>
    </message>
    <message>
        <source>Filtr RH 1</source>
        <translation>RH 1 FILTER</translation>
    </message>
    <message>
        <source>Filtr RH 2</source>
        <translation>RH 2 FILTER</translation>
    </message>
    <message>
        <source>Lista kroków</source>
        <translation>STEPS LIST</translation>
    </message>
    <message>
        <source>Moduł HLS VOD</source>
        <translation>HLS VOD MODULE</translation>
    </message>
    <message>
        <source>Dokładność zadawania</source>
        <translation>SET ACCURACY</translation>
    </message>
    <message>
        <source>Dokładność odczytu</source>
        <translation>READ ACCURACY</translation>
    </message>
    <message>
        <source>Tryb panelu</source>
        <translation>PANEL MODE</translation>
    </message>
    <message>
        <source>Alarm stat. maks. TCH</source>
        <translation>STAT AL. MAX TCH</translation>
    </message>
    <message>
        <source>Alarm stat. maks. TCO</source>
        <translation>STAT AL. MAX TCO</translation>
    </message>
    <message>
        <source>Alarm stat. maks. HUM</source>
        <translation>STAT AL. MAX HUM</translation>
    </message>
    <message>
        <source>Alarm stat. maks. TS</source>
        <translation>STAT AL. MAX TS</translation>
    </message>
    <message>
        <source>Alarm stat. maks. TPL</source>
        <translation>STAT AL. MAX TPL</translation>
    </message>
    <message>
        <source>Maks. czas zamrożenia</source>
        <translation>MAX FREEZE TIME</translation>
    </message>
</context>
<context>
    <name>setup::TransferReport</name>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>hasła</source>
        <translation>passwords</translation>
    </message>
    <message>
        <source>typy wejść pomiarowych</source>
        <translation>input types</translation>
    </message>
    <message>
        <source>alarm %1</source>
        <translation>alarm %1</translation>
    </message>
    <message>
        <source>alarmy</source>
        <translation>alarms</translation>
    </message>
    <message>
        <source>stan specjalny %1</source>
        <translation>special status %1</translation>
    </message>
    <message>
        <source>stany specjalne</source>
        <translation>special statuses</translation>
    </message>
    <message>
        <source>proces %1</source>
        <translation>process %1</translation>
    </message>
    <message>
        <source>procesy</source>
        <translation>processes</translation>
    </message>
    <message>
        <source>proces mycia %1</source>
        <translation>washing process %1</translation>
    </message>
    <message>
        <source>procesy mycia</source>
        <translation>washing processes</translation>
    </message>
    <message>
        <source>przekaźniki</source>
        <translation>relays</translation>
    </message>
    <message>
        <source>program %1</source>
        <translation>program %1</translation>
    </message>
    <message>
        <source>programy</source>
        <translation>programs</translation>
    </message>
    <message>
        <source>program mycia</source>
        <translation>washing program</translation>
    </message>
    <message>
        <source>PID</source>
        <translation>PID</translation>
    </message>
    <message>
        <source>wyjścia analogowe</source>
        <translation>analog outputs</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>menu</translation>
    </message>
    <message>
        <source>grafika</source>
        <translation>graphics</translation>
    </message>
    <message>
        <source>zegar</source>
        <translation>clock</translation>
    </message>
    <message>
        <source>Odczytano ze sterownika: %1.</source>
        <translation>Read from the controller: %1.</translation>
    </message>
    <message>
        <source>Wysłano do sterownika: %1.</source>
        <translation>Sent to the controller: %1.</translation>
    </message>
    <message>
        <source>Odczyt przerwany: %1.</source>
        <translation>Reading cancelled: %1.</translation>
    </message>
    <message>
        <source>Wysyłanie przerwane: %1.</source>
        <translation>Sending cancelled: %1.</translation>
    </message>
    <message>
        <source>Odczyt nie powiódł się: %1.</source>
        <translation>Reading failed: %1.</translation>
    </message>
    <message>
        <source>Wysyłanie nie powiodło się: %1.</source>
        <translation>Sending failed: %1.</translation>
    </message>
</context>
<context>
    <name>setup::ReadOverEdits</name>
    <message>
        <source>Odczyt ze sterownika zastąpi zmiany, których nie wysłano do sterownika i nie zapisano w pliku. Czytać?</source>
        <translation>Reading from the controller replaces changes that were neither sent to the controller nor saved to a file. Read?</translation>
    </message>
</context>
<context>
    <name>setuplink::ProjectTransfer</name>
    <message>
        <source>Projekt pozostaje bez zmian.</source>
        <translation>The project stays unchanged.</translation>
    </message>
    <message>
        <source>Zastąpić w otwartym projekcie części odczytane poprawnie (%1)?
Pozostałe części zostają takie, jak przed odczytem.</source>
        <translation>Replace the parts of the open project that were read correctly (%1)?
The other parts stay as they were before the read.</translation>
    </message>
    <message>
        <source>Transmisja przerwana.</source>
        <translation>Transfer stopped.</translation>
    </message>
    <message>
        <source>Operacja zakończona z błędami.</source>
        <translation>Operation complete with errors.</translation>
    </message>
    <message>
        <source>Błąd: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Nie wykonano: %1</source>
        <translation>Not done: %1</translation>
    </message>
</context>
<context>
    <name>ui::MessageBoxes</name>
    <message>
        <source>Informacja</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Uwaga</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Pytanie</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>ui::TMymessageDlg</name>
    <message>
        <source>Komunikat</source>
        <translation>Message</translation>
    </message>
</context>
</TS>
