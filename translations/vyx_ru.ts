<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CzekajNaGotowosc</name>
    <message>
        <location filename="../vyx/comm/commands/CzekajNaGotowosc.cpp" line="+24"/>
        <source>Нет связи</source>
        <translation>Нет связи</translation>
    </message>
</context>
<context>
    <name>DetailFrame</name>
    <message>
        <location filename="../vyx/ui/details/DetailFrame.cpp" line="+146"/>
        <source>Пауза</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Записывание</source>
        <translation>Записывание</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Считывание </source>
        <translation>Считывание </translation>
    </message>
</context>
<context>
    <name>PytajOReset</name>
    <message>
        <location filename="../vyx/comm/commands/PytajOReset.cpp" line="+13"/>
        <source>Вы хотите сбросить драйвер  чтобы отправленные настройки были активными?</source>
        <translation>Вы хотите сбросить драйвер  чтобы отправленные настройки были активными?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Нет связи</source>
        <translation>Нет связи</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Невозможно отправить данные  когда контроллер не находится в режиме остановки</source>
        <translation>Невозможно отправить данные  когда контроллер не находится в режиме остановки</translation>
    </message>
</context>
<context>
    <name>ResultTexts</name>
    <message>
        <location filename="../vyx/comm/link/ResultTexts.cpp" line="+21"/>
        <source>Ошибка нр.</source>
        <translation>Ошибка нр.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+33"/>
        <source>правильная трансмиссия</source>
        <translation>правильная трансмиссия</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Отсутствие связи (</source>
        <translation>Отсутствие связи (</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+27"/>
        <source>Отсутствие связи</source>
        <translation>Отсутствие связи</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+36"/>
        <source>Выбранный порт недоступен</source>
        <translation>Выбранный порт недоступен</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Контроллер в процессе  Отправка настроек будет невозможна </source>
        <translation>Контроллер в процессе  Отправка настроек будет невозможна </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Неверный диапазон параметров</source>
        <translation>Неверный диапазон параметров</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Неправильный пароль </source>
        <translation>Неправильный пароль </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ошибка нр. (49)</source>
        <translation>Ошибка нр. (49)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Трансмиссия аннулирована</source>
        <translation>Трансмиссия аннулирована</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ошибка нр. (301)</source>
        <translation>Ошибка нр. (301)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>База данных недоступна</source>
        <translation>База данных недоступна</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+18"/>
        <source>прервано</source>
        <translation>прервано</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>ответ не получен</source>
        <translation>ответ не получен</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>неверный ответ</source>
        <translation>неверный ответ</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>порт отсутствует</source>
        <translation>порт отсутствует</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ошибка порта</source>
        <translation>ошибка порта</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>нет ответа</source>
        <translation>нет ответа</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>отказ контроллера</source>
        <translation>отказ контроллера</translation>
    </message>
</context>
<context>
    <name>ServerClock</name>
    <message>
        <location filename="../vyx/core/chores/ServerClock.cpp" line="+64"/>
        <source>ПРОВЕРЬТЕ СЕРВЕР VYX</source>
        <translation>ПРОВЕРЬТЕ СЕРВЕР VYX</translation>
    </message>
</context>
<context>
    <name>StartFailure</name>
    <message>
        <location filename="../vyx/core/db/StartFailure.cpp" line="+61"/>
        <source>Основная база данных %1: запуск программы прерван на шаге «%2».<byte value="xd"/></source>
        <translation>Основная база данных %1: запуск программы прерван на шаге «%2».<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>База данных DATALOG %1: запуск программы прерван на шаге «%2».<byte value="xd"/></source>
        <translation>База данных DATALOG %1: запуск программы прерван на шаге «%2».<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Сервер базы данных не ответил в установленное время (vyx3.ini, DataBaseWaitSec = %1 с): проверьте, работает ли сервер и его компьютер.<byte value="xd"/></source>
        <translation>Сервер базы данных не ответил в установленное время (vyx3.ini, DataBaseWaitSec = %1 с): проверьте, работает ли сервер и его компьютер.<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Сервер %1 принял подключение, а затем соединение с ним прервалось (сервер остановлен или перезапущен, сбой сети): проверьте сервер и сеть и запустите программу снова.<byte value="xd"/></source>
        <translation>Сервер %1 принял подключение, а затем соединение с ним прервалось (сервер остановлен или перезапущен, сбой сети): проверьте сервер и сеть и запустите программу снова.<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>TFDzialaniaOperatora</name>
    <message>
        <location filename="../vyx/ui/details/OperatorActions.cpp" line="+40"/>
        <source>Чтение данных</source>
        <translation>Чтение данных</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Удаление данных</source>
        <translation>Удаление данных</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Дата</source>
        <translation>Дата</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Оператор</source>
        <translation>Оператор</translation>
    </message>
</context>
<context>
    <name>TForm0026</name>
    <message>
        <location filename="../vyx/ui/details/Tks026DetailValues.cpp" line="+67"/>
        <source> В Р У Ч Н У Ю </source>
        <translation> В Р У Ч Н У Ю </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Фаза</source>
        <translation>Фаза</translation>
    </message>
</context>
<context>
    <name>TFormKev120</name>
    <message>
        <location filename="../vyx/ui/details/TerminalDetailValues.cpp" line="+88"/>
        <source>Стоп</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Пауза</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Регистраци</source>
        <translation>Регистраци</translation>
    </message>
</context>
<context>
    <name>TFormProbki</name>
    <message>
        <location filename="../vyx/history/SampleColumnSet.cpp" line="+13"/>
        <source>Дата записи</source>
        <translation>Дата записи</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <source>Шаг</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Время шага</source>
        <translation>Время шага</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>З.вре.Шаг</source>
        <translation>З.вре.Шаг</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Фаза 1</source>
        <translation>Фаза 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Фаза 2</source>
        <translation>Фаза 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Тревога</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>ТревогаHLS</source>
        <translation>ТревогаHLS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Licznik wody</source>
        <translation>Счётчик воды</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>F0/P0</source>
        <translation>F0/P0</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+30"/>
        <source>Дополнения</source>
        <translation>Дополнения</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Заданное </source>
        <translation>Заданное </translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Заданное Фаза 1 </source>
        <translation>Заданное Фаза 1 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Заданное Фаза 2</source>
        <translation>Заданное Фаза 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Фаза №</source>
        <translation>Фаза №</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../vyx/ui/TMainForm.cpp" line="+123"/>
        <source>Процесы</source>
        <translation>Процесы</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Отсчёт</source>
        <translation>Отсчёт</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Debug Mode !!!</source>
        <translation>Режим отладки !!!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Опрос приостановлен</source>
        <translation>Опрос приостановлен</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Опрос контроллеров остановлен, пока открыто окно; плитки показывают последние прочитанные значения.</source>
        <translation>Опрос контроллеров остановлен, пока открыто окно; плитки показывают последние прочитанные значения.</translation>
    </message>
</context>
<context>
    <name>Tdm1</name>
    <message>
        <location filename="../vyx/core/db/Tdm1.cpp" line="+106"/>
        <source>Проверьте путь к файлу базы данных и права доступа к нему.<byte value="xd"/></source>
        <translation>Проверьте путь к файлу базы данных и права доступа к нему.<byte value="xd"/></translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Сервер базы данных не ответил в установленное время (vyx3.ini, DataBaseWaitSec): проверьте, работает ли сервер и его компьютер.<byte value="xd"/></source>
        <translation>Сервер базы данных не ответил в установленное время (vyx3.ini, DataBaseWaitSec): проверьте, работает ли сервер и его компьютер.<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Проверьте, запущенный ли сервер Interbase.<byte value="xd"/>
Если проблема будет повторяться проверьте, пожалуйчта,  установлено ли в компьютере протокол TCPIP<byte value="xd"/></source>
        <translation>Проверьте, запущенный ли сервер Interbase.<byte value="xd"/>
Если проблема будет повторяться проверьте, пожалуйчта,  установлено ли в компьютере протокол TCPIP<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Проверьте, запущенный ли сервер Firebird<byte value="xd"/></source>
        <translation>Проверьте, запущенный ли сервер Firebird<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>подключение к базе данных</source>
        <translation>подключение к базе данных</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>начало первой транзакции</source>
        <translation>начало первой транзакции</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>чтение версии базы данных</source>
        <translation>чтение версии базы данных</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>обновление структуры базы данных</source>
        <translation>обновление структуры базы данных</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>проверка генераторов</source>
        <translation>проверка генераторов</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>завершение создания базы данных</source>
        <translation>завершение создания базы данных</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>чтение списков контроллеров и программ</source>
        <translation>чтение списков контроллеров и программ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>чтение настроек терминалов</source>
        <translation>чтение настроек терминалов</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>чтение соединений FTP</source>
        <translation>чтение соединений FTP</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Создание базы данных %1</source>
        <translation>Создание базы данных %1</translation>
    </message>
</context>
<context>
    <name>TfHistoriaqvex700</name>
    <message>
        <location filename="../vyx/ui/details/TfHistoriaqvex700.cpp" line="+60"/>
        <source>Wybierz daty</source>
        <translation>Выберите даты</translation>
    </message>
    <message>
        <location filename="../vyx/ui/details/Qvex700History.cpp" line="+47"/>
        <source>Чтение данных</source>
        <translation>Чтение данных</translation>
    </message>
</context>
<context>
    <name>Tfszczegolymiesiarka</name>
    <message>
        <location filename="../vyx/ui/details/Hls500DetailValues.cpp" line="+39"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lewo</source>
        <translation>Влево</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Prawo</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Czas</source>
        <translation>Время</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Temperatura ciasta</source>
        <translation>Температура теста</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gęstość</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Obroty</source>
        <translation>Обороты</translation>
    </message>
</context>
<context>
    <name>TransferTerminala</name>
    <message>
        <location filename="../vyx/comm/commands/TransferTerminala.cpp" line="+62"/>
        <source>Запись данных операторов</source>
        <translation>Запись данных операторов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Считывание данных операторов</source>
        <translation>Считывание данных операторов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Запись данных ID</source>
        <translation>Запись данных ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Считывание данных ID</source>
        <translation>Считывание данных ID</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Считывание данных установки</source>
        <translation>Считывание данных установки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Прогресс целого</source>
        <translation>Прогресс целого</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Запись данных установки</source>
        <translation>Запись данных установки</translation>
    </message>
</context>
<context>
    <name>db::CallBound</name>
    <message>
        <location filename="../vyx/core/db/CallBound.cpp" line="+94"/>
        <source>База данных не ответила в течение %1 с</source>
        <translation>База данных не ответила в течение %1 с</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Соединение с сервером базы данных потеряно: сервер отвечает, но не получил запрос или его ответ не дошёл (vyx3.ini, DataBaseWaitSec)</source>
        <translation>Соединение с сервером базы данных потеряно: сервер отвечает, но не получил запрос или его ответ не дошёл (vyx3.ini, DataBaseWaitSec)</translation>
    </message>
</context>
<context>
    <name>db::ColumnTextCheck</name>
    <message>
        <location filename="../vyx/core/db/ColumnTextCheck.cpp" line="+202"/>
        <source>символы, которые нельзя сохранить: %1</source>
        <translation>символы, которые нельзя сохранить: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>длина %1, допускается не более %2 символов</source>
        <translation>длина %1, допускается не более %2 символов</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>«%1»: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Данные не сохранены. Текст не может быть сохранён без изменений:</source>
        <translation>Данные не сохранены. Текст не может быть сохранён без изменений:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Не удалось проверить тексты перед сохранением.</source>
        <translation>Не удалось проверить тексты перед сохранением.</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <location filename="../vyx/config/listprintouts/ListPrintouts.cpp" line="+71"/>
        <location line="+12"/>
        <location line="+73"/>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <location line="+65"/>
        <location line="+8"/>
        <source>Установка пульта</source>
        <translation>Установка пульта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tип</source>
        <translation>Tип</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Порт COM</source>
        <translation>Порт COM</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>RS-485</source>
        <translation>RS-485</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Скор.трансм.</source>
        <translation>Скор.трансм.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Серийный номер</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>LAN IP</source>
        <translation>LAN IP</translation>
    </message>
    <message>
        <location filename="../vyx/history/ProcessPrintBands.cpp" line="+100"/>
        <source>Идентификация</source>
        <translation>Идентификация</translation>
    </message>
</context>
<context>
    <name>ui::MessageBoxes</name>
    <message>
        <location filename="../vyx/config/technology/TransmissionPreCheck.cpp" line="+20"/>
        <source>Uwaga</source>
        <translation>Внимание</translation>
    </message>
</context>
<context>
    <name>vyx</name>
    <message>
        <location filename="../vyx/config/listprintouts/ListPrintouts.cpp" line="-110"/>
        <source>Дата: </source>
        <translation>Дата: </translation>
    </message>
    <message>
        <location filename="../vyx/history/ChartPrintout.cpp" line="+42"/>
        <location filename="../vyx/history/TablePrintoutLayout.cpp" line="+255"/>
        <source>F0 / P0</source>
        <translation>F0 / P0</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../vyx/history/TablePrintoutLayout.cpp" line="-215"/>
        <source>Температура</source>
        <translation>Температура</translation>
    </message>
    <message>
        <location filename="../vyx/history/ProcessPrintBands.cpp" line="-56"/>
        <source>Процесс</source>
        <translation>Процесс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>устройство управления</source>
        <translation>устройство управления</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Старт</source>
        <translation>Старт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Конец</source>
        <translation>Конец</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Программа</source>
        <translation>Программа</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Продукт</source>
        <translation>Продукт</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Оператор</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Заметка</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <location filename="../vyx/history/TablePrintoutLayout.cpp" line="-3"/>
        <source>Дата записи</source>
        <translation>Дата записи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Шаг</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+118"/>
        <location line="+63"/>
        <source>Время шага</source>
        <translation>Время шага</translation>
    </message>
    <message>
        <location line="-179"/>
        <source>Влажность</source>
        <translation>Влажность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>З.вре.Шаг</source>
        <translation>З.вре.Шаг</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Заданная температура в камере</source>
        <translation>Заданная температура в камере</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Заданная влажность</source>
        <translation>Заданная влажность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zad. t. batonu</source>
        <translation>Зад. t. батона</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp. batonu</source>
        <translation>Темп. батона</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Заданное </source>
        <translation>Заданное </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Т.батона</source>
        <translation>Т.батона</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Зад.т.батона</source>
        <translation>Зад.т.батона</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Температура батона</source>
        <translation>Температура батона</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Фаза</source>
        <translation>Фаза</translation>
    </message>
</context>
<context>
    <name>vyx::AlarmLevelsPage</name>
    <message>
        <location filename="../vyx/config/controllers/pages/AlarmLevelsPage.cpp" line="+45"/>
        <source>Уровень</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Задержка</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Добавить</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Снятие </source>
        <translation>Снятие </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Обновить</source>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>vyx::AlarmNamesPage</name>
    <message>
        <location line="+52"/>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Czytaj z urządzenia</source>
        <translation>Считывать</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+95"/>
        <source>Предупреждение</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="-68"/>
        <location line="+55"/>
        <source>Подтверждение</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Отсчитать из установки</source>
        <translation>Отсчитать из установки</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+13"/>
        <location line="+11"/>
        <location line="+19"/>
        <source>Сообщение</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Подключение изменилось во время чтения названий: ничего не сохранено.</source>
        <translation>Подключение изменилось во время чтения названий: ничего не сохранено.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Чтение названий тревог остановлено: ничего не сохранено.</source>
        <translation>Чтение названий тревог остановлено: ничего не сохранено.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Все названия тревог в контроллере пустые. Заменить ими названия, записанные для контроллера?</source>
        <translation>Все названия тревог в контроллере пустые. Заменить ими названия, записанные для контроллера?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Названия тревог не изменены.</source>
        <translation>Названия тревог не изменены.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Названия тревог отсчитаны, но не сохранены.</source>
        <translation>Названия тревог отсчитаны, но не сохранены.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Названия тревог отсчитаны и сохранены: %1</source>
        <translation>Названия тревог отсчитаны и сохранены: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Названия тревог отсчитаны: %1</source>
        <translation>Названия тревог отсчитаны: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Окно указывает другое подключение, чем записанное для контроллера: названия будут сохранены по OK вместе с этим подключением.</source>
        <translation>Окно указывает другое подключение, чем записанное для контроллера: названия будут сохранены по OK вместе с этим подключением.</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>чтение названий тревог 1-12</source>
        <translation>чтение названий тревог 1-12</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>чтение названий тревог 13-21</source>
        <translation>чтение названий тревог 13-21</translation>
    </message>
</context>
<context>
    <name>vyx::ClockPage</name>
    <message>
        <location filename="../vyx/config/controllers/pages/ClockPage.cpp" line="+46"/>
        <source>Дата и время компьютера</source>
        <translation>Дата и время компьютера</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Дата и время контроллера</source>
        <translation>Дата и время контроллера</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Запущенный процесс на контроллере !!!</source>
        <translation>Запущенный процесс на контроллере !!!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Записать</source>
        <translation>Записать</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>автоматически настроить Время и Дату</source>
        <translation>автоматически настроить Время и Дату</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Предупреждение</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>установка часов</source>
        <translation>установка часов</translation>
    </message>
</context>
<context>
    <name>vyx::ControllerCodePage</name>
    <message>
        <location filename="../vyx/config/technology/ControllerCodePage.cpp" line="+82"/>
        <source>Не удалось прочитать язык контроллера (кодовую страницу его названий): %1.</source>
        <translation>Не удалось прочитать язык контроллера (кодовую страницу его названий): %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>чтение меню модуля</source>
        <translation>чтение меню модуля</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+17"/>
        <source>Предупреждение</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Подключение изменилось во время чтения языка контроллера: названия не переданы и не сохранены.</source>
        <translation>Подключение изменилось во время чтения языка контроллера: названия не переданы и не сохранены.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Названия не переданы и не сохранены.</source>
        <translation>Названия не переданы и не сохранены.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Кириллица</source>
        <translation>Кириллица</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Польская</source>
        <translation>Польская</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC852 (центральноевропейская)</source>
        <translation>PC852 (центральноевропейская)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Предлагается «%1» — выбрана для этого контроллера пользователем, названия в ней уже были переданы успешно.</source>
        <translation>Предлагается «%1» — выбрана для этого контроллера пользователем, названия в ней уже были переданы успешно.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Предлагается «%1» — страница, которую этот контроллер использовал в последний раз.</source>
        <translation>Предлагается «%1» — страница, которую этот контроллер использовал в последний раз.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Предлагается «%1» — собственная кодовая страница программы.</source>
        <translation>Предлагается «%1» — собственная кодовая страница программы.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Контроллер не сообщил свой язык, поэтому неизвестно, в какой кодовой странице его названия.</source>
        <translation>Контроллер не сообщил свой язык, поэтому неизвестно, в какой кодовой странице его названия.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Названия будут прочитаны в кодовой странице, выбранной сейчас.</source>
        <translation>Названия будут прочитаны в кодовой странице, выбранной сейчас.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Названия будут отправлены в кодовой странице, выбранной сейчас.</source>
        <translation>Названия будут отправлены в кодовой странице, выбранной сейчас.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Выбор действует для этого контроллера, пока окно открыто; после удачной передачи он сохраняется с контроллером по OK и предлагается в следующий раз.</source>
        <translation>Выбор действует для этого контроллера, пока окно открыто; после удачной передачи он сохраняется с контроллером по OK и предлагается в следующий раз.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Кодовая страница названий</source>
        <translation>Кодовая страница названий</translation>
    </message>
</context>
<context>
    <name>vyx::ControllerKnowledge</name>
    <message>
        <location filename="../vyx/config/technology/ZapisCzekajacy.cpp" line="+52"/>
        <source>названия программ и шагов</source>
        <translation>названия программ и шагов</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>названия тревог</source>
        <translation>названия тревог</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>программа Qvex 700 № %1</source>
        <translation>программа Qvex 700 № %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>название программы № %1</source>
        <translation>название программы № %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>названия шагов</source>
        <translation>названия шагов</translation>
    </message>
</context>
<context>
    <name>vyx::ControllerListOperations</name>
    <message>
        <location filename="../vyx/config/listprintouts/ControllerListOperations.cpp" line="+15"/>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tип</source>
        <translation>Tип</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Порт COM</source>
        <translation>Порт COM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Нр RS-485</source>
        <translation>Нр RS-485</translation>
    </message>
    <message>
        <location line="+70"/>
        <location line="+16"/>
        <location line="+10"/>
        <location line="+13"/>
        <source>Предупреждение</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Не удалось прочитать настройки контроллера.</source>
        <translation>Не удалось прочитать настройки контроллера.</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+10"/>
        <source>Пульт управления не может быть удален</source>
        <translation>Пульт управления не может быть удален</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Не удалось проверить процессы пульта управления.</source>
        <translation>Не удалось проверить процессы пульта управления.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>У выбранного пульта управления зарегистрированы процессы</source>
        <translation>У выбранного пульта управления зарегистрированы процессы</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Подтверждение</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Удалить ли выбранный контроллер: %1</source>
        <translation>Удалить ли выбранный контроллер: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Пульт управления не удален</source>
        <translation>Пульт управления не удален</translation>
    </message>
</context>
<context>
    <name>vyx::ControllerListWindow</name>
    <message>
        <location filename="../vyx/config/controllers/list/ControllerListWindow.cpp" line="+60"/>
        <source>Установка пульта</source>
        <translation>Установка пульта</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Добавить</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Издание</source>
        <translation>Издание</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Распечатка</source>
        <translation>Распечатка</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Очистить</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Закройте</source>
        <translation>Закройте</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zamknij okno</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+143"/>
        <source>Предупреждение</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="-142"/>
        <source>Не удалось открыть список контроллеров.</source>
        <translation>Не удалось открыть список контроллеров.</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Не удалось прочитать список соединений FTP.</source>
        <translation>Не удалось прочитать список соединений FTP.</translation>
    </message>
</context>
<context>
    <name>vyx::ControllerSettingsWindow</name>
    <message>
        <location filename="../vyx/config/controllers/pages/ControllerSettingsWindow.cpp" line="+72"/>
        <source>Ustawienia sterownika</source>
        <translation>Установка устройства управления</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Nr urządz.</source>
        <translation>№</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Urządzenie aktywne</source>
        <translation>Активные</translation>
    </message>
    <message>
        <location filename="../vyx/config/controllers/pages/ControllerSettingsForm.cpp" line="+159"/>
        <location filename="../vyx/config/controllers/pages/ControllerSettingsWindow.cpp" line="+4"/>
        <location line="+911"/>
        <source>Nazwa urządzenia</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location filename="../vyx/config/controllers/pages/ControllerSettingsWindow.cpp" line="-895"/>
        <source>Transmisja</source>
        <translation>Передача</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inne</source>
        <translation>Другие</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data i czas</source>
        <translation>Дата и время контроллера</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Rejestracje</source>
        <translation>Регистраци</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarmy</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nazwy alarmów</source>
        <translation>Названия тревог</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Nazwy programów</source>
        <translation>Названия процессов</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Operatorzy</source>
        <translation>Операторы</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Identyfikatory</source>
        <translation>Идентификация</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Identyfikator wyrobu</source>
        <translation>ИД изделия</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nazwy kanałów</source>
        <translation>КАНАЛЫ - Наименование</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kolumny na liście procesów</source>
        <translation>Колонки в списке процессов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nazwy kroków</source>
        <translation>Название шагов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Przekaźniki</source>
        <translation>РЕЛЕ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Anuluj</source>
        <translation>аннулируй</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dane z pliku</source>
        <translation>Данные из файла</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ustaw Licznik</source>
        <translation>Установить счетчик</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Kasowanie bufora</source>
        <translation>Снятие буфера регистрации</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeruj Licznik</source>
        <translation>Удалить счетчик</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nie kasuj ostatnich rejestracji</source>
        <translation>Не удалять последние записи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ilość pozostawionych stron:</source>
        <translation>Количество оставшихся страниц:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Odswież odczyty</source>
        <translation>Обновляй показания</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Odczyt serwisowy</source>
        <translation>техническое считывание</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analizuj</source>
        <translation>Старт верификации</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LD control</source>
        <translation>Управление LD</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+9"/>
        <source>Weryfikacja rejestracji</source>
        <translation>Верификаци</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Czytaj z urządzenia</source>
        <translation>Считывать</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edycja</source>
        <translation>Издание</translation>
    </message>
    <message>
        <location line="+717"/>
        <source>Настройки контроллера сохранены в базе данных, но файлы технологии не записаны (в них осталось прежнее содержимое):</source>
        <translation>Настройки контроллера сохранены в базе данных, но файлы технологии не записаны (в них осталось прежнее содержимое):</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Настройки контроллера не сохранены: ничего не записано, окно остаётся открытым.</source>
        <translation>Настройки контроллера не сохранены: ничего не записано, окно остаётся открытым.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ждёт сохранения по OK: %1</source>
        <translation>Ждёт сохранения по OK: %1</translation>
    </message>
    <message>
        <location line="-748"/>
        <source>Wyslij</source>
        <translation>Записать</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Zgodność ze starszymi ster.</source>
        <translation>Соответствие предыдущим контроллерам</translation>
    </message>
    <message>
        <location line="+125"/>
        <location filename="../vyx/config/controllers/pages/DeviceTestAction.cpp" line="+58"/>
        <location filename="../vyx/config/controllers/pages/Qvex700ProgramOpening.cpp" line="+122"/>
        <location line="+28"/>
        <location line="+25"/>
        <location line="+5"/>
        <location line="+3"/>
        <location filename="../vyx/config/controllers/pages/RegistrationVerificationPage.cpp" line="+195"/>
        <source>Жди ...</source>
        <translation>Жди ...</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Testuj</source>
        <comment>RS-485</comment>
        <translation>Тест</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../vyx/config/controllers/pages/DeviceTestAction.cpp" line="-10"/>
        <location filename="../vyx/config/controllers/pages/RegistrationVerificationPage.cpp" line="+62"/>
        <source>Порт COM</source>
        <translation>Порт COM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aдрес RS-485</source>
        <translation>Aдрес RS-485</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../vyx/config/controllers/pages/DeviceTestAction.cpp" line="+0"/>
        <location filename="../vyx/config/controllers/pages/RegistrationVerificationPage.cpp" line="+5"/>
        <source>Скорость передачи</source>
        <translation>Скорость передачи</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Testuj</source>
        <comment>LAN</comment>
        <translation>Тестируй</translation>
    </message>
    <message>
        <location filename="../vyx/config/controllers/pages/ControllerSettingsForm.cpp" line="+14"/>
        <location filename="../vyx/config/controllers/pages/ControllerSettingsWindow.cpp" line="+1"/>
        <source>IP адрес</source>
        <translation>IP адрес</translation>
    </message>
    <message>
        <location filename="../vyx/config/controllers/pages/ControllerSettingsWindow.cpp" line="+23"/>
        <location line="+191"/>
        <source>Единица</source>
        <translation>Единица</translation>
    </message>
    <message>
        <location line="-189"/>
        <source>Название программа</source>
        <translation>Название программы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Идентификация продукта в соответствии с </source>
        <translation> Идентификация продукта в соответствии с </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Идентификационный номер</source>
        <translation>Идентификационный номер</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>максимальн. значение:</source>
        <translation>максимальн. значение:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>минимальн. значение:</source>
        <translation>минимальн. значение:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Макс</source>
        <translation>Макс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Мин</source>
        <translation>Мин</translation>
    </message>
    <message>
        <location line="+43"/>
        <location filename="../vyx/config/controllers/pages/DeviceTestAction.cpp" line="+61"/>
        <location filename="../vyx/config/controllers/pages/RegistrationBufferPage.cpp" line="+61"/>
        <location line="+31"/>
        <location filename="../vyx/config/controllers/pages/RegistrationVerificationPage.cpp" line="-147"/>
        <source>Подтверждение</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Изменить тип подключения</source>
        <translation>Изменить тип подключения</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>КАНАЛЫ - Наименование</source>
        <translation>КАНАЛЫ - Наименование</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Влажность</source>
        <translation>Влажность</translation>
    </message>
    <message>
        <location line="+236"/>
        <location filename="../vyx/config/controllers/pages/DeviceTestAction.cpp" line="-62"/>
        <location filename="../vyx/config/controllers/pages/RegistrationVerificationPage.cpp" line="+132"/>
        <source>Поля не могут быть пустыми </source>
        <translation>Поля не могут быть пустыми </translation>
    </message>
    <message>
        <location filename="../vyx/config/controllers/pages/ControllerSettingsForm.cpp" line="-8"/>
        <source>Наименование канала %1</source>
        <translation>Наименование канала %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Единица канала %1</source>
        <translation>Единица канала %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Введите допустимое значение: S/N</source>
        <translation>Введите допустимое значение: S/N</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Введите допустимое значение: IP адрес</source>
        <translation>Введите допустимое значение: IP адрес</translation>
    </message>
    <message>
        <location filename="../vyx/config/controllers/pages/ControllerDictionaryPages.cpp" line="+52"/>
        <location filename="../vyx/config/controllers/pages/ControllerSettingsForm.cpp" line="+14"/>
        <location filename="../vyx/config/controllers/pages/ControllerSettingsWindow.cpp" line="+12"/>
        <location line="+10"/>
        <location line="+35"/>
        <location line="+12"/>
        <location filename="../vyx/config/controllers/pages/DeviceTestAction.cpp" line="+38"/>
        <location filename="../vyx/config/controllers/pages/Qvex700ProgramOpening.cpp" line="-129"/>
        <location line="+85"/>
        <location line="+51"/>
        <location line="+22"/>
        <location filename="../vyx/config/controllers/pages/RegistrationBufferPage.cpp" line="-20"/>
        <location line="+26"/>
        <location line="+85"/>
        <location line="+2"/>
        <location filename="../vyx/config/controllers/pages/RegistrationVerificationPage.cpp" line="-187"/>
        <location line="+22"/>
        <location line="+87"/>
        <location line="+46"/>
        <location line="+28"/>
        <location line="+52"/>
        <source>Предупреждение</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Окно указывает другое подключение, чем записанное для контроллера: его регистрации там не читаются и не изменяются. Сначала сохраните подключение кнопкой OK.</source>
        <translation>Окно указывает другое подключение, чем записанное для контроллера: его регистрации там не читаются и не изменяются. Сначала сохраните подключение кнопкой OK.</translation>
    </message>
    <message>
        <location filename="../vyx/config/technology/DeviceTest.cpp" line="+200"/>
        <source>чтение типа контроллера по LAN</source>
        <translation>чтение типа контроллера по LAN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>распознавание типа контроллера</source>
        <translation>распознавание типа контроллера</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Версия программы: </source>
        <translation>Версия программы: </translation>
    </message>
    <message>
        <location filename="../vyx/config/controllers/pages/DeviceTestAction.cpp" line="+12"/>
        <location filename="../vyx/config/controllers/pages/RegistrationBufferPage.cpp" line="-110"/>
        <location line="+26"/>
        <source>Сообщение</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tип</source>
        <translation>Tип</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Предупреждение!!!</source>
        <translation>Предупреждение!!!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Тип контроллера изменился!</source>
        <translation>Тип контроллера изменился!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ранее: </source>
        <translation>Ранее: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Теперь</source>
        <translation>Теперь</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Вы принимаете изменение?</source>
        <translation>Вы принимаете изменение?</translation>
    </message>
    <message>
        <location line="-15"/>
        <location filename="../vyx/config/controllers/pages/SettingsPageLayout.cpp" line="+167"/>
        <source>Tип: </source>
        <translation>Tип: </translation>
    </message>
    <message>
        <location filename="../vyx/config/controllers/pages/RegistrationBufferPage.cpp" line="-40"/>
        <source>Подтвердить удаление буфера регистрации</source>
        <translation>Подтвердить удаление буфера регистрации</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>удаление буфера регистрации</source>
        <translation>удаление буфера регистрации</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Выполнено удаление буфера</source>
        <translation>Выполнено удаление буфера</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Очистить счетчик PC ? </source>
        <translation>Очистить счетчик PC ? </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>обнуление счетчика PC</source>
        <translation>обнуление счетчика PC</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Очищено счетчик записей PC</source>
        <translation>Очищено счетчик записей PC</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>чтение текущих значений</source>
        <translation>чтение текущих значений</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Старт верификации</source>
        <translation>Старт верификации</translation>
    </message>
    <message>
        <location filename="../vyx/config/technology/TransmissionPreCheck.cpp" line="+33"/>
        <source>Пароль:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Требуемая версия прошивки </source>
        <translation>Требуемая версия прошивки </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> контроллера</source>
        <translation> контроллера</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Контроллер в процессе  Отправка настроек будет невозможна </source>
        <translation>Контроллер в процессе  Отправка настроек будет невозможна </translation>
    </message>
    <message>
        <location filename="../vyx/config/controllers/pages/RegistrationVerificationPage.cpp" line="-212"/>
        <source>Ошибка записи в базу данных</source>
        <translation>Ошибка записи в базу данных</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Отсчитать из установки</source>
        <translation>Отсчитать из установки</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Верификаци</source>
        <translation>Верификаци</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>В файле %1 нет ни одной целой записи: ничего не импортировано.</source>
        <translation>В файле %1 нет ни одной целой записи: ничего не импортировано.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Конец</source>
        <translation>Конец</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ошибка ввода-вывода</source>
        <translation>Ошибка ввода-вывода</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Произошло изменение</source>
        <translation>Произошло изменение</translation>
    </message>
    <message>
        <location filename="../vyx/config/controllers/pages/Qvex700ProgramOpening.cpp" line="-138"/>
        <source>Подключение изменилось во время передачи: прочитанная программа не сохранена.</source>
        <translation>Подключение изменилось во время передачи: прочитанная программа не сохранена.</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Не удалось прочитать программу.</source>
        <translation>Не удалось прочитать программу.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Офлайн режим  Сохранение в базу данных без проверки </source>
        <translation>Офлайн режим  Сохранение в базу данных без проверки </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Результат сравнения Настройки ПРОГРАММЫ </source>
        <translation>Результат сравнения Настройки ПРОГРАММЫ </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Обнаружены различия в параметрах программы </source>
        <translation>Обнаружены различия в параметрах программы </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Причиной могут быть ограничения  наложенные в настройках контроллера </source>
        <translation>Причиной могут быть ограничения  наложенные в настройках контроллера </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Настройки успешно отправлены</source>
        <translation>Настройки успешно отправлены</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Жди ... </source>
        <translation>Жди ... </translation>
    </message>
    <message>
        <location filename="../vyx/config/controllers/settings/RegistrationVerification.cpp" line="+120"/>
        <source>%1: последняя запись обрезана (%2 байт из %3)</source>
        <translation>%1: последняя запись обрезана (%2 байт из %3)</translation>
    </message>
    <message>
        <location filename="../vyx/config/controllers/pages/ControllerSettingsWindow.cpp" line="-43"/>
        <source>Этот адрес уже занят активным устройством управления:</source>
        <translation>Этот адрес уже занят активным устройством управления:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Сохранить всё равно?</source>
        <translation>Сохранить всё равно?</translation>
    </message>
    <message>
        <location filename="../vyx/config/controllers/pages/ControllerSettingsForm.cpp" line="-31"/>
        <source>%1: IP адрес %2</source>
        <translation>%1: IP адрес %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: COM%2, адрес %3</source>
        <translation>%1: COM%2, адрес %3</translation>
    </message>
</context>
<context>
    <name>vyx::ControllerStatusText</name>
    <message>
        <location filename="../vyx/core/events/ControllerStatusText.cpp" line="+12"/>
        <source>Нет связи</source>
        <translation>Нет связи</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>допустимое отклонение Влажн. от заданной:</source>
        <translation>допустимое отклонение Влажн. от заданной:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>допустимое отклонение темп. от заданной:</source>
        <translation>допустимое отклонение темп. от заданной:</translation>
    </message>
</context>
<context>
    <name>vyx::DetailWindow</name>
    <message>
        <location filename="../vyx/ui/details/DetailViewDescription.cpp" line="+170"/>
        <source>Температура</source>
        <translation>Температура</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ОБОРОТЫ</source>
        <translation>ОБОРОТЫ</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Ilość wody zadana</source>
        <translation>Заданное количество воды</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stan dzieży</source>
        <translation>Состояние дежи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stan mieszadła</source>
        <translation>Состояние мешалки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stan wodomierza</source>
        <translation>Состояние водомера</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperatura wody</source>
        <translation>Температура воды</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warunek końca:</source>
        <translation>Условие окончания:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Program:</source>
        <translation>Программа:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produkt:</source>
        <translation>Продукт:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ZADANE</source>
        <translation>ЗАДАННЫЕ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ODCZYTANE</source>
        <translation>СЧИТАННЫЕ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Czas cyklu</source>
        <translation>Время цикла</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Odczyt rejestracji</source>
        <translation>Считывание регистрации</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp. komory</source>
        <translation>Темп. камеры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp. batonu</source>
        <translation>Темп. батона</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wilgotność</source>
        <translation>Влажность</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+1"/>
        <location line="+29"/>
        <source>Фаза</source>
        <translation>Фаза</translation>
    </message>
    <message>
        <location filename="../vyx/ui/details/DetailWindow.cpp" line="+108"/>
        <source>Детали</source>
        <translation>Детали</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>Программа</source>
        <translation>Программа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Продукт</source>
        <translation>Продукт</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Оператор</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Заданное</source>
        <translation>Заданное</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Текущее</source>
        <translation>Текущее</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Температура в камере</source>
        <translation>Температура в камере</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Температура батона</source>
        <translation>Температура батона</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Влажность</source>
        <translation>Влажность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Время шага</source>
        <translation>Время шага</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Шаг</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+5"/>
        <source>Zapełnienie bufora rejestracji</source>
        <translation>Заполнение буфера регистрации</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Считывание </source>
        <translation>Считывание </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Идентификация</source>
        <translation>Идентификация</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tип</source>
        <translation>Tип</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Состояние выходов</source>
        <translation>Состояние выходов</translation>
    </message>
</context>
<context>
    <name>vyx::DeviceProfile</name>
    <message>
        <location filename="../vyx/core/catalog/DeviceProfile.cpp" line="+30"/>
        <source>Channel %1</source>
        <translation>Канал %1</translation>
    </message>
</context>
<context>
    <name>vyx::DictionaryWindow</name>
    <message>
        <location filename="../vyx/config/dictionaries/DictionaryWindow.cpp" line="+28"/>
        <source>Чтение данных</source>
        <translation>Чтение данных</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Выберите</source>
        <translation>Выберите</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Закройте</source>
        <translation>Закройте</translation>
    </message>
</context>
<context>
    <name>vyx::IconPicker</name>
    <message>
        <location filename="../vyx/config/controllers/pages/LevelPicker.cpp" line="+58"/>
        <source>Выбор иконок</source>
        <translation>Выбор иконок</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>аннулируй</source>
        <translation>аннулируй</translation>
    </message>
</context>
<context>
    <name>vyx::IdentifiersPage</name>
    <message>
        <location filename="../vyx/config/controllers/pages/IdentifiersPage.cpp" line="+48"/>
        <source>Идентификатор</source>
        <translation>Идентификатор</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tип</source>
        <translation>Tип</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Добавить</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Издание</source>
        <translation>Издание</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Снятие </source>
        <translation>Снятие </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pobierz z grupy</source>
        <translation>Скачать из группы</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Identyfikatory zdefiniowane</source>
        <translation>Определенные идентификаторы</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Если данный идентификатор не будет найден среди определенных идентификаторов, вид будет определяться на основании номера идентификатора</source>
        <translation>Если данный идентификатор не будет найден среди определенных идентификаторов, вид будет определяться на основании номера идентификатора</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Rodzaje według numeru Ident.</source>
        <translation>Виды по идент. номеру</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Разделение идентификатора изделия</source>
        <translation>Разделение идентификатора изделия</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Способ разделения</source>
        <translation>Способ разделения</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kolejne grupy</source>
        <translation>Следующие группы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ilość znaków</source>
        <translation>Количество знаков</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Grupa %1</source>
        <translation>Группа %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Указанный идентификатор уже записанный</source>
        <translation>Указанный идентификатор уже записанный</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+26"/>
        <location line="+11"/>
        <source>Предупреждение</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Хочешь ли удалить определение выбранного идентификатора?</source>
        <translation>Хочешь ли удалить определение выбранного идентификатора?</translation>
    </message>
</context>
<context>
    <name>vyx::KevEditors</name>
    <message>
        <location filename="../vyx/config/kev/TFormOperatorEdit.cpp" line="+29"/>
        <source>аннулируй</source>
        <translation>аннулируй</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Предупреждение</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>vyx::LevelPicker</name>
    <message>
        <location filename="../vyx/config/controllers/pages/LevelPicker.cpp" line="-60"/>
        <source>Записать</source>
        <translation>Записать</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Уровень</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>аннулируй</source>
        <translation>аннулируй</translation>
    </message>
</context>
<context>
    <name>vyx::ListaFtp</name>
    <message>
        <location filename="../vyx/core/ftp/FtpConnections.cpp" line="+114"/>
        <source>&lt;nie podłączony&gt;</source>
        <translation>&lt;не подключено&gt;</translation>
    </message>
</context>
<context>
    <name>vyx::MainMenuCommands</name>
    <message>
        <location filename="../vyx/ui/MainMenuCommands.cpp" line="+328"/>
        <source>Программа закроется  чтобы изменения вступили в силу </source>
        <translation>Программа закроется  чтобы изменения вступили в силу </translation>
    </message>
    <message>
        <location filename="../vyx/history/FValueRecalculation.cpp" line="+19"/>
        <source>Расчёт F0/P0</source>
        <translation>Расчёт F0/P0</translation>
    </message>
    <message>
        <location filename="../vyx/ui/MainMenuCommands.cpp" line="+219"/>
        <source>Расчёт F0/P0 прерван.</source>
        <translation>Расчёт F0/P0 прерван.</translation>
    </message>
</context>
<context>
    <name>vyx::MaintenanceCommands</name>
    <message>
        <location filename="../vyx/ui/MaintenanceCommands.cpp" line="+40"/>
        <source>Создание резервной копии базы данных: ожидание программы %1</source>
        <translation>Создание резервной копии базы данных: ожидание программы %1</translation>
    </message>
</context>
<context>
    <name>vyx::MonthName</name>
    <message>
        <location filename="../vyx/core/catalog/TextRoutines.cpp" line="+14"/>
        <source>Январь</source>
        <translation>Январь</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Февраль</source>
        <translation>Февраль</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Март</source>
        <translation>Март</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Апрель</source>
        <translation>Апрель</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Май</source>
        <translation>Май</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Июнь</source>
        <translation>Июнь</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Июль</source>
        <translation>Июль</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Август</source>
        <translation>Август</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Сентябрь</source>
        <translation>Сентябрь</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Октябрь</source>
        <translation>Октябрь</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ноябрь</source>
        <translation>Ноябрь</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Декабрь</source>
        <translation>Декабрь</translation>
    </message>
</context>
<context>
    <name>vyx::NameLetterCheck</name>
    <message>
        <location filename="../vyx/config/technology/NameLetterCheck.cpp" line="+47"/>
        <source>… и ещё %1</source>
        <translation>… и ещё %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+29"/>
        <source>Кодовая страница контроллера не содержит этих букв:</source>
        <translation>Кодовая страница контроллера не содержит этих букв:</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Контроллер покажет вместо них «?» или другой знак. Отправить?</source>
        <translation>Контроллер покажет вместо них «?» или другой знак. Отправить?</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Кодовая страница файла не содержит этих букв:</source>
        <translation>Кодовая страница файла не содержит этих букв:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>В файле вместо них будет «?». Записать?</source>
        <translation>В файле вместо них будет «?». Записать?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Контроллер покажет вместо них «?». Отправить?</source>
        <translation>Контроллер покажет вместо них «?». Отправить?</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>Подтверждение</source>
        <translation>Подтверждение</translation>
    </message>
</context>
<context>
    <name>vyx::NamesPage</name>
    <message>
        <location filename="../vyx/config/controllers/pages/NamesPage.cpp" line="+90"/>
        <location line="+3"/>
        <location line="+1"/>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+3"/>
        <location line="+1"/>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Время</source>
        <translation>Время</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Отклонение </source>
        <translation>Отклонение </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Programy</source>
        <translation>Программа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kroki</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kroki mycie</source>
        <translation>МОЙКА</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Czytaj z urządzenia</source>
        <translation>Считывать</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Edycja</source>
        <translation>Издание</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pobierz z grupy</source>
        <translation>Скачать из группы</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Предупреждение</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Не удалось прочитать названия программ.</source>
        <translation>Не удалось прочитать названия программ.</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Не удалось прочитать группу программ.</source>
        <translation>Не удалось прочитать группу программ.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Подключение изменилось во время чтения названий: ничего не сохранено.</source>
        <translation>Подключение изменилось во время чтения названий: ничего не сохранено.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Названия отсчитаны и сохранены: программ — %1, названий шагов — %2, названий шагов мойки — %3.</source>
        <translation>Названия отсчитаны и сохранены: программ — %1, названий шагов — %2, названий шагов мойки — %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Названия отсчитаны: программ — %1, названий шагов — %2, названий шагов мойки — %3.</source>
        <translation>Названия отсчитаны: программ — %1, названий шагов — %2, названий шагов мойки — %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Названия отсчитаны и сохранены: программ — %1, названий шагов — %2.</source>
        <translation>Названия отсчитаны и сохранены: программ — %1, названий шагов — %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Названия отсчитаны: программ — %1, названий шагов — %2.</source>
        <translation>Названия отсчитаны: программ — %1, названий шагов — %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Окно указывает другое подключение, чем записанное для контроллера: названия будут сохранены по OK вместе с этим подключением.</source>
        <translation>Окно указывает другое подключение, чем записанное для контроллера: названия будут сохранены по OK вместе с этим подключением.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Чтение названий остановлено: ничего не сохранено.</source>
        <translation>Чтение названий остановлено: ничего не сохранено.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>чтение названий</source>
        <translation>чтение названий</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>настройки связи не приняты</source>
        <translation>настройки связи не приняты</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+29"/>
        <location line="+2"/>
        <location line="+6"/>
        <source>Сообщение</source>
        <translation>Сообщение</translation>
    </message>
</context>
<context>
    <name>vyx::OdczytNazw</name>
    <message>
        <location filename="../vyx/config/technology/OdczytNazw.cpp" line="+125"/>
        <location filename="../vyx/config/technology/OdczytNazwQvex700.cpp" line="+62"/>
        <source>Подтверждение</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../vyx/config/technology/OdczytNazwQvex700.cpp" line="+0"/>
        <source>Отсчитать из установки</source>
        <translation>Отсчитать из установки</translation>
    </message>
    <message>
        <location filename="../vyx/config/technology/OdczytNazwQvex700.cpp" line="-11"/>
        <source>Предупреждение</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>чтение программы %1</source>
        <translation>чтение программы %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>чтение названий шагов мойки</source>
        <translation>чтение названий шагов мойки</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>чтение названий шагов</source>
        <translation>чтение названий шагов</translation>
    </message>
</context>
<context>
    <name>vyx::OperatorsPage</name>
    <message>
        <location filename="../vyx/config/controllers/pages/OperatorsPage.cpp" line="+34"/>
        <source>Операторы</source>
        <translation>Операторы</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Добавить</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Издание</source>
        <translation>Издание</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Снятие </source>
        <translation>Снятие </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pobierz z grupy</source>
        <translation>Скачать из группы</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Оператор с указанным номером уже записанный</source>
        <translation>Оператор с указанным номером уже записанный</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+24"/>
        <location line="+11"/>
        <location line="+13"/>
        <source>Предупреждение</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Хочешь ли удалить выбранного оператора?</source>
        <translation>Хочешь ли удалить выбранного оператора?</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Оператор %1</source>
        <translation>Оператор %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>отправка операторов 1-15</source>
        <translation>отправка операторов 1-15</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>отправка операторов 16-30</source>
        <translation>отправка операторов 16-30</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Операторы 1-15 отправлены в контроллер, операторы 16-30 не отправлены.</source>
        <translation>Операторы 1-15 отправлены в контроллер, операторы 16-30 не отправлены.</translation>
    </message>
</context>
<context>
    <name>vyx::OutOfLimitsMessage</name>
    <message>
        <location filename="../vyx/config/technology/OutOfLimitsMessage.cpp" line="+20"/>
        <source>Шаг %1, %2: %3 (допустимо %4 .. %5)</source>
        <translation>Шаг %1, %2: %3 (допустимо %4 .. %5)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: %2 (линия передаёт %3 .. %4)</source>
        <translation>%1: %2 (линия передаёт %3 .. %4)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>... и ещё %1</source>
        <translation>... и ещё %1</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Шаг %1, %2: %3 (линия передаёт %4 .. %5)</source>
        <translation>Шаг %1, %2: %3 (линия передаёт %4 .. %5)</translation>
    </message>
</context>
<context>
    <name>vyx::PlikStrony</name>
    <message>
        <location filename="../vyx/comm/logs/terminal/TerminalPageImport.cpp" line="+44"/>
        <source>страница не разобрана (код %1)</source>
        <translation>страница не разобрана (код %1)</translation>
    </message>
    <message>
        <location filename="../vyx/comm/logs/PageFileLine.cpp" line="+33"/>
        <source>пустая строка</source>
        <translation>пустая строка</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>байт NUL в позиции %1</source>
        <translation>байт NUL в позиции %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>ожидался пробел в позиции %1</source>
        <translation>ожидался пробел в позиции %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ожидались две шестнадцатеричные цифры в позиции %1</source>
        <translation>ожидались две шестнадцатеричные цифры в позиции %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 байт вместо %2</source>
        <translation>%1 байт вместо %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>строка длиннее страницы из %1 байт</source>
        <translation>строка длиннее страницы из %1 байт</translation>
    </message>
    <message>
        <location filename="../vyx/comm/workers/ServiceLogPages.cpp" line="+194"/>
        <source>Новых страниц в контроллере нет: ничего не считано.</source>
        <translation>Новых страниц в контроллере нет: ничего не считано.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Считано страниц: %1 из %2.</source>
        <translation>Считано страниц: %1 из %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Файлы страниц в папке %1.</source>
        <translation>Файлы страниц в папке %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Из папки %1 ничего не импортировано.</source>
        <translation>Из папки %1 ничего не импортировано.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Импортировано страниц: %1.</source>
        <translation>Импортировано страниц: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Пропущено уже сохранённых измерений: %1.</source>
        <translation>Пропущено уже сохранённых измерений: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Пропущенные файлы:</source>
        <translation>Пропущенные файлы:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>... и ещё %1</source>
        <translation>... и ещё %1</translation>
    </message>
</context>
<context>
    <name>vyx::PorownanieProgramow</name>
    <message>
        <location filename="../vyx/config/controllers/programs/ProgramComparison.cpp" line="+45"/>
        <source>Название программы</source>
        <translation>Название программы</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Номер программы</source>
        <translation>Номер программы</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Шаг </source>
        <translation>Шаг </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Влажность</source>
        <translation>Влажность</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Дельта</source>
        <translation>Дельта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Время</source>
        <translation>Время</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Часы</source>
        <translation>Часы</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Минуты</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Дополнения</source>
        <translation>Дополнения</translation>
    </message>
</context>
<context>
    <name>vyx::ProcessList</name>
    <message>
        <location filename="../vyx/core/history/ProcessList.cpp" line="+157"/>
        <location line="+79"/>
        <location line="+122"/>
        <location line="+49"/>
        <location line="+172"/>
        <source>Чтение списка процессов</source>
        <translation>Чтение списка процессов</translation>
    </message>
    <message>
        <location line="-324"/>
        <source>Не удалось вычислить столбцы процесса.</source>
        <translation>Не удалось вычислить столбцы процесса.</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Чтение списка процессов: %1</source>
        <translation>Чтение списка процессов: %1</translation>
    </message>
    <message>
        <location line="-203"/>
        <location line="+216"/>
        <location line="+48"/>
        <source>Не удалось открыть список процессов.</source>
        <translation>Не удалось открыть список процессов.</translation>
    </message>
</context>
<context>
    <name>vyx::ProcessSamples</name>
    <message>
        <location filename="../vyx/history/ProcessSamples.cpp" line="+103"/>
        <source>Чтение записей процесса</source>
        <translation>Чтение записей процесса</translation>
    </message>
</context>
<context>
    <name>vyx::ProgramQvex700Store</name>
    <message>
        <location filename="../vyx/core/events/ProgramQvex700Store.cpp" line="+29"/>
        <source>Название программы %1</source>
        <translation>Название программы %1</translation>
    </message>
</context>
<context>
    <name>vyx::ProgramTks</name>
    <message>
        <location filename="../vyx/comm/commands/ProgramTks.cpp" line="+62"/>
        <source>Номер программы</source>
        <translation>Номер программы</translation>
    </message>
</context>
<context>
    <name>vyx::ProgramTransferMessages</name>
    <message>
        <location filename="../vyx/config/technology/ProgramTransferMessages.cpp" line="+10"/>
        <source>Программа мойки считана из контроллера.</source>
        <translation>Программа мойки считана из контроллера.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Программа %1 считана из контроллера.</source>
        <translation>Программа %1 считана из контроллера.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Программа мойки записана в контроллер.</source>
        <translation>Программа мойки записана в контроллер.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Программа %1 записана в контроллер.</source>
        <translation>Программа %1 записана в контроллер.</translation>
    </message>
</context>
<context>
    <name>vyx::Qvex700Events</name>
    <message>
        <location filename="../vyx/comm/logs/qvex700/Qvex700EventLog.cpp" line="+21"/>
        <source>Próbka</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wyjścia</source>
        <translation>Выходы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start procesu</source>
        <translation>Старт процесса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start programu</source>
        <translation>Старт программы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Koniec procesu</source>
        <translation>Конец процесса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Potwierdzenie startu programu</source>
        <translation>Подтверждение старта программы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wartości zadane</source>
        <translation>Заданные значения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dodatki kroku</source>
        <translation>Добавления шага</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warunek kroku</source>
        <translation>Условие шага</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Koniec alarmu</source>
        <translation>Конец тревоги</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zmiana czasu zadanego</source>
        <translation>Изменение заданного времени</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zmiana temperatury zadanej</source>
        <translation>Изменение заданной температуры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zmiana temperatury batonu</source>
        <translation>Изменение температуры батона</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zmiana wilgotności zadanej</source>
        <translation>Изменение заданной влажности</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nazwa programu</source>
        <translation>Название программы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nazwa kroku</source>
        <translation>Название шага</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Identyfikator %1</source>
        <translation>Идентификатор %1</translation>
    </message>
</context>
<context>
    <name>vyx::Qvex700History</name>
    <message>
        <location filename="../vyx/ui/details/Qvex700History.cpp" line="+82"/>
        <source>Data i czas</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Typ zdarzenia</source>
        <translation>Тип события</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opis zdarzenia</source>
        <translation>Описание события</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Szczegóły</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Id procesu</source>
        <translation>Id процесса</translation>
    </message>
</context>
<context>
    <name>vyx::RegistrationImageImport</name>
    <message>
        <location filename="../vyx/ui/verification/RegistrationImageImport.cpp" line="+30"/>
        <source>Чтение файла регистрации</source>
        <translation>Чтение файла регистрации</translation>
    </message>
</context>
<context>
    <name>vyx::ServiceTools</name>
    <message>
        <location filename="../vyx/ui/service/ServiceTools.cpp" line="+40"/>
        <source>Программа не установлена: файл не найден:</source>
        <translation>Программа не установлена: файл не найден:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Программа не запустилась:</source>
        <translation>Программа не запустилась:</translation>
    </message>
</context>
<context>
    <name>vyx::SetupFile</name>
    <message>
        <location filename="../vyx/config/controllers/settings/SetupFile.cpp" line="+34"/>
        <source>%1, строка %2: %3</source>
        <translation>%1, строка %2: %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>файл пуст</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>строка содержит байт NUL</source>
        <translation>строка содержит байт NUL</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл обрезан, последняя строка без конца строки</source>
        <translation>файл обрезан, последняя строка без конца строки</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>значение не является целым числом: &quot;%1&quot;</source>
        <translation>значение не является целым числом: &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>vyx::SetupPage</name>
    <message>
        <location filename="../vyx/config/controllers/pages/SetupPage.cpp" line="+61"/>
        <source>Edycja</source>
        <translation>Издание</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Czytaj</source>
        <translation>Считывать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wyslij</source>
        <translation>Записать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Porównaj</source>
        <translation>Сравни</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Otwórz</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zapisz</source>
        <translation>Записать</translation>
    </message>
    <message>
        <location line="+39"/>
        <source> Наименование</source>
        <translation> Наименование</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> Значение</source>
        <translation> Значение</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+207"/>
        <source>Подтверждение</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <location line="-206"/>
        <source>Отсутствие записанных значений SETUP – отсчитать с контроллера?</source>
        <translation>Отсутствие записанных значений SETUP – отсчитать с контроллера?</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+74"/>
        <location line="+65"/>
        <location line="+46"/>
        <location line="+19"/>
        <location line="+21"/>
        <location line="+6"/>
        <location line="+35"/>
        <location line="+40"/>
        <location line="+19"/>
        <source>Предупреждение</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="-324"/>
        <location line="+74"/>
        <source>%1: &quot;%2&quot; не является целым числом</source>
        <translation>%1: &quot;%2&quot; не является целым числом</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Подключение изменилось: значения SETUP, отсчитанные с контроллера прежнего подключения, больше не показаны. Снова показаны значения, записанные для контроллера: %1.</source>
        <translation>Подключение изменилось: значения SETUP, отсчитанные с контроллера прежнего подключения, больше не показаны. Снова показаны значения, записанные для контроллера: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Введённые и отправленные значения остаются.</source>
        <translation>Введённые и отправленные значения остаются.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>чтение SETUP</source>
        <translation>чтение SETUP</translation>
    </message>
    <message>
        <location line="-84"/>
        <location line="+86"/>
        <location line="+6"/>
        <location line="+95"/>
        <location line="+30"/>
        <location line="+11"/>
        <source>Сообщение</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>Подключение изменилось во время чтения SETUP: прочитанные значения не показаны.</source>
        <translation>Подключение изменилось во время чтения SETUP: прочитанные значения не показаны.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Setup - отсчитанный</source>
        <translation>Setup - отсчитанный</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Отправить SETUP в контроллер: %1</source>
        <translation>Отправить SETUP в контроллер: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>SETUP не отправлен: значения вне допустимого диапазона:</source>
        <translation>SETUP не отправлен: значения вне допустимого диапазона:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 (допустимо %3 .. %4)</source>
        <translation>%1: %2 (допустимо %3 .. %4)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>чтение F%1..F%2 контроллера перед отправкой SETUP, ничего не отправлено</source>
        <translation>чтение F%1..F%2 контроллера перед отправкой SETUP, ничего не отправлено</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>отправка SETUP</source>
        <translation>отправка SETUP</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Setup - отправленный</source>
        <translation>Setup - отправленный</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>чтение SETUP для сравнения</source>
        <translation>чтение SETUP для сравнения</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Подключение изменилось во время чтения SETUP: сравнение не выполнено.</source>
        <translation>Подключение изменилось во время чтения SETUP: сравнение не выполнено.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Setup на компьютере и в контроллере выглядят одинаково!</source>
        <translation>Setup на компьютере и в контроллере выглядят одинаково!</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Файл SETUP не прочитан, значения не изменены.</source>
        <translation>Файл SETUP не прочитан, значения не изменены.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Файл SETUP не записан.</source>
        <translation>Файл SETUP не записан.</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>SETUP не отправлен: линия не передаст значения:</source>
        <translation>SETUP не отправлен: линия не передаст значения:</translation>
    </message>
</context>
<context>
    <name>vyx::SetupParameterNames</name>
    <message>
        <location filename="../vyx/core/catalog/SetupParameterNames.cpp" line="+23"/>
        <location line="+59"/>
        <location line="+37"/>
        <location line="+42"/>
        <location line="+38"/>
        <location line="+73"/>
        <location line="+75"/>
        <location line="+74"/>
        <location line="+81"/>
        <source>Aдрес RS-485</source>
        <translation>Aдрес RS-485</translation>
    </message>
    <message>
        <location line="-478"/>
        <location line="+96"/>
        <location line="+42"/>
        <location line="+38"/>
        <source>Время акустического сигнала после завершения программы [с]</source>
        <translation>Время акустического сигнала после завершения программы [с]</translation>
    </message>
    <message>
        <location line="-175"/>
        <location line="+138"/>
        <location line="+38"/>
        <source>Время акустического сигнала при изменении цикла [с]</source>
        <translation>Время акустического сигнала при изменении цикла [с]</translation>
    </message>
    <message>
        <location line="-175"/>
        <location line="+138"/>
        <location line="+38"/>
        <source>Статус блокировки грелок</source>
        <translation>Статус блокировки грелок</translation>
    </message>
    <message>
        <location line="-175"/>
        <location line="+138"/>
        <location line="+38"/>
        <source>Статус блокировки двигателей</source>
        <translation>Статус блокировки двигателей</translation>
    </message>
    <message>
        <location line="-175"/>
        <location line="+138"/>
        <location line="+38"/>
        <source>Время задержки при переключении вентиляторов [с]</source>
        <translation>Время задержки при переключении вентиляторов [с]</translation>
    </message>
    <message>
        <location line="-175"/>
        <location line="+57"/>
        <location line="+35"/>
        <location line="+46"/>
        <location line="+38"/>
        <source>Частота</source>
        <translation>Частота</translation>
    </message>
    <message>
        <location line="-175"/>
        <location line="+57"/>
        <location line="+35"/>
        <location line="+46"/>
        <location line="+38"/>
        <source>Код безопасности SET-UP ч. 1</source>
        <translation>Код безопасности SET-UP ч. 1</translation>
    </message>
    <message>
        <location line="-175"/>
        <location line="+57"/>
        <location line="+35"/>
        <location line="+46"/>
        <location line="+38"/>
        <source> Код безопасности SET-UP ч. 2</source>
        <translation> Код безопасности SET-UP ч. 2</translation>
    </message>
    <message>
        <location line="-175"/>
        <location line="+57"/>
        <location line="+35"/>
        <location line="+46"/>
        <location line="+38"/>
        <source> Код безопасности PROG ч. 1</source>
        <translation> Код безопасности PROG ч. 1</translation>
    </message>
    <message>
        <location line="-175"/>
        <location line="+57"/>
        <location line="+35"/>
        <location line="+46"/>
        <location line="+38"/>
        <source> Код безопасности PROG ч. 2</source>
        <translation> Код безопасности PROG ч. 2</translation>
    </message>
    <message>
        <location line="-175"/>
        <location line="+92"/>
        <location line="+46"/>
        <location line="+38"/>
        <source>Время продолжения программы после исчезновения питания [мин]</source>
        <translation>Время продолжения программы после исчезновения питания [мин]</translation>
    </message>
    <message>
        <location line="-175"/>
        <location line="+92"/>
        <location line="+46"/>
        <location line="+38"/>
        <source>Статус реакции на возникновение ошибки ERROR-17</source>
        <translation>Статус реакции на возникновение ошибки ERROR-17</translation>
    </message>
    <message>
        <location line="-175"/>
        <location line="+92"/>
        <location line="+46"/>
        <location line="+38"/>
        <location line="+80"/>
        <location line="+148"/>
        <location line="+81"/>
        <source>МАКС.ТЕМП.КАМЕРЫ</source>
        <translation>МАКС.ТЕМП.КАМЕРЫ</translation>
    </message>
    <message>
        <location line="-484"/>
        <location line="+92"/>
        <location line="+46"/>
        <location line="+38"/>
        <location line="+80"/>
        <location line="+148"/>
        <location line="+81"/>
        <source>МАКС.ТЕМП.БАТОНА</source>
        <translation>МАКС.ТЕМП.БАТОНА</translation>
    </message>
    <message>
        <location line="-484"/>
        <location line="+176"/>
        <source>Время подачи воды на брызгало парогенератора [с]</source>
        <translation>Время подачи воды на брызгало парогенератора [с]</translation>
    </message>
    <message>
        <location line="-175"/>
        <location line="+176"/>
        <source>Время перерыва подачи воды на брызгало парогенератора [с]</source>
        <translation>Время перерыва подачи воды на брызгало парогенератора [с]</translation>
    </message>
    <message>
        <location line="-174"/>
        <source>Блокировка выключения клапана моющего средства при введении прогр.</source>
        <translation>Блокировка выключения клапана моющего средства при введении прогр.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+173"/>
        <source>Блокировка выключения клапана моющего средства при ручной работе</source>
        <translation>Блокировка выключения клапана моющего средства при ручной работе</translation>
    </message>
    <message>
        <location line="-172"/>
        <location line="+85"/>
        <location line="+88"/>
        <source>Время выключения функции PAUZA [с]</source>
        <translation>Время выключения функции PAUZA [с]</translation>
    </message>
    <message>
        <location line="-172"/>
        <location line="+61"/>
        <location line="+24"/>
        <location line="+46"/>
        <location line="+42"/>
        <location line="+59"/>
        <location line="+75"/>
        <location line="+74"/>
        <location line="+81"/>
        <source>Температура</source>
        <translation>Температура</translation>
    </message>
    <message>
        <location line="-461"/>
        <location line="+38"/>
        <location line="+47"/>
        <location line="+46"/>
        <location line="+42"/>
        <location line="+61"/>
        <location line="+75"/>
        <location line="+74"/>
        <location line="+81"/>
        <source>Статус дельты</source>
        <translation>Статус дельты</translation>
    </message>
    <message>
        <location line="-463"/>
        <location line="+131"/>
        <source>Вид регулятора температуры</source>
        <translation>Вид регулятора температуры</translation>
    </message>
    <message>
        <location line="-130"/>
        <location line="+84"/>
        <location line="+47"/>
        <location line="+41"/>
        <source>Пределы действия алгоритма &quot;подтаскивания&quot;</source>
        <translation>Пределы действия алгоритма &quot;подтаскивания&quot;</translation>
    </message>
    <message>
        <location line="-171"/>
        <location line="+84"/>
        <location line="+47"/>
        <location line="+41"/>
        <source>Задержка срабатывания регулятора температуры [с]</source>
        <translation>Задержка срабатывания регулятора температуры [с]</translation>
    </message>
    <message>
        <location line="-171"/>
        <location line="+84"/>
        <location line="+47"/>
        <location line="+41"/>
        <source>Нижний гистерезис регулятора температуры K1</source>
        <translation>Нижний гистерезис регулятора температуры K1</translation>
    </message>
    <message>
        <location line="-171"/>
        <location line="+84"/>
        <location line="+47"/>
        <location line="+41"/>
        <source>Верхний гистерезис регулятора температуры K1</source>
        <translation>Верхний гистерезис регулятора температуры K1</translation>
    </message>
    <message>
        <location line="-171"/>
        <location line="+131"/>
        <source>Нижний гистерезис регулятора температуры K2</source>
        <translation>Нижний гистерезис регулятора температуры K2</translation>
    </message>
    <message>
        <location line="-130"/>
        <location line="+131"/>
        <source>Верхний гистерезис регулятора температуры K2</source>
        <translation>Верхний гистерезис регулятора температуры K2</translation>
    </message>
    <message>
        <location line="-130"/>
        <location line="+82"/>
        <location line="+49"/>
        <location line="+39"/>
        <source>Допустимое превышение заданной температуры КОТЛА/КАМЕРЫ</source>
        <translation>Допустимое превышение заданной температуры КОТЛА/КАМЕРЫ</translation>
    </message>
    <message>
        <location line="-168"/>
        <location line="+170"/>
        <source>Передвижение границы заданного значения рег. темп. секции 2 по отношению к секции 1</source>
        <translation>Передвижение границы заданного значения рег. темп. секции 2 по отношению к секции 1</translation>
    </message>
    <message>
        <location line="-168"/>
        <location line="+170"/>
        <source>Время выключения выхода &quot;ДЫМОГЕНЕРАТОР&quot; [мин]</source>
        <translation>Время выключения выхода &quot;ДЫМОГЕНЕРАТОР&quot; [мин]</translation>
    </message>
    <message>
        <location line="-169"/>
        <source>Статус выхода &quot;ДУШ&quot;</source>
        <translation>Статус выхода &quot;ДУШ&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Время подачи воды на брызгало системы тушения дымогенератора [с]</source>
        <translation>Время подачи воды на брызгало системы тушения дымогенератора [с]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Перерыв подачи воды на брызгало системы тушения дымогенератора [с]</source>
        <translation>Перерыв подачи воды на брызгало системы тушения дымогенератора [с]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Заданная темп. включения системы тушения дымогенератора</source>
        <translation>Заданная темп. включения системы тушения дымогенератора</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+77"/>
        <location line="+86"/>
        <source>ВЫКЛ/ВКЛ регулировки влажности при помощи воздушного клапана</source>
        <translation>ВЫКЛ/ВКЛ регулировки влажности при помощи воздушного клапана</translation>
    </message>
    <message>
        <location line="-162"/>
        <location line="+163"/>
        <source>Нижний гистерезис регулировки влажности</source>
        <translation>Нижний гистерезис регулировки влажности</translation>
    </message>
    <message>
        <location line="-162"/>
        <location line="+163"/>
        <source>Верхний гистерезис регулировки влажности</source>
        <translation>Верхний гистерезис регулировки влажности</translation>
    </message>
    <message>
        <location line="-162"/>
        <location line="+77"/>
        <location line="+40"/>
        <location line="+46"/>
        <source>Частота распечатки термическим принтером [с]</source>
        <translation>Частота распечатки термическим принтером [с]</translation>
    </message>
    <message>
        <location line="-162"/>
        <location line="+117"/>
        <location line="+46"/>
        <source>Шкала распечатки на оси x</source>
        <translation>Шкала распечатки на оси x</translation>
    </message>
    <message>
        <location line="-162"/>
        <location line="+76"/>
        <location line="+41"/>
        <location line="+46"/>
        <source>Уровень распечатки базовой линии для температуры камеры</source>
        <translation>Уровень распечатки базовой линии для температуры камеры</translation>
    </message>
    <message>
        <location line="-162"/>
        <location line="+76"/>
        <location line="+41"/>
        <location line="+46"/>
        <source>Уровень распечатки базовой линии для температуры батона</source>
        <translation>Уровень распечатки базовой линии для температуры батона</translation>
    </message>
    <message>
        <location line="-162"/>
        <location line="+76"/>
        <location line="+41"/>
        <location line="+46"/>
        <location line="+36"/>
        <location line="+75"/>
        <location line="+74"/>
        <location line="+81"/>
        <source>Скорость передачи</source>
        <translation>Скорость передачи</translation>
    </message>
    <message>
        <location line="-428"/>
        <location line="+37"/>
        <location line="+39"/>
        <location line="+41"/>
        <location line="+46"/>
        <location line="+12"/>
        <source>Протокол передачи</source>
        <translation>Протокол передачи</translation>
    </message>
    <message>
        <location line="-174"/>
        <location line="+30"/>
        <location line="+46"/>
        <location line="+41"/>
        <location line="+46"/>
        <location line="+50"/>
        <location line="+74"/>
        <source>ВКЛ/ВЫКЛ ID</source>
        <translation>ВКЛ/ВЫКЛ ID</translation>
    </message>
    <message>
        <location line="-286"/>
        <location line="+32"/>
        <location line="+45"/>
        <location line="+40"/>
        <location line="+46"/>
        <source>Точность регистрации</source>
        <translation>Точность регистрации</translation>
    </message>
    <message>
        <location line="-157"/>
        <location line="+196"/>
        <location line="+149"/>
        <location line="+81"/>
        <source>Температура плиты</source>
        <translation>Температура плиты</translation>
    </message>
    <message>
        <location line="-425"/>
        <location line="+196"/>
        <location line="+149"/>
        <location line="+81"/>
        <source>Температура дыма</source>
        <translation>Температура дыма</translation>
    </message>
    <message>
        <location line="-419"/>
        <source>Первое число кода безопасности настройки ЧАСОВ</source>
        <translation>Первое число кода безопасности настройки ЧАСОВ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Второе число кода безопасности настройки ЧАСОВ</source>
        <translation>Второе число кода безопасности настройки ЧАСОВ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Максимальная заданная темп.</source>
        <translation>Максимальная заданная темп.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Максимальная заданная темп. батона</source>
        <translation>Максимальная заданная темп. батона</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Время после выключения питания</source>
        <translation>Время после выключения питания</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Превышение Tk зад</source>
        <translation>Превышение Tk зад</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Частота распечатки термическим принтером</source>
        <translation>Частота распечатки термическим принтером</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+165"/>
        <source>Скорость трансмисси</source>
        <translation>Скорость трансмисси</translation>
    </message>
    <message>
        <location line="-164"/>
        <source>Номер реле, по которому проветривание</source>
        <translation>Номер реле, по которому проветривание</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Время проветривания</source>
        <translation>Время проветривания</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Реле, по которому время между проц. мойки</source>
        <translation>Реле, по которому время между проц. мойки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Допустимое количество часов между проц. мойки</source>
        <translation>Допустимое количество часов между проц. мойки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>№ реле конец процесса</source>
        <translation>№ реле конец процесса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Время действия реле конца процесса</source>
        <translation>Время действия реле конца процесса</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <source>Запуск процесса с компьютера</source>
        <translation>Запуск процесса с компьютера</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Точность высвечивания температуры</source>
        <translation>Точность высвечивания температуры</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Измерение температуры камеры</source>
        <translation>Измерение температуры камеры</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+154"/>
        <source>тип измерения влажности</source>
        <translation>тип измерения влажности</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>Вкл/Выкл токовый выход для регулятора</source>
        <translation>Вкл/Выкл токовый выход для регулятора</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Петля On/Off</source>
        <translation>Петля вкл./выкл.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Максимальная темп. кожуха (Error-22)</source>
        <translation>Максимальная темп. кожуха (Error-22)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Расстояние&quot; регулировки темп. кожуха от заданной темп. котла</source>
        <translation>&quot;Расстояние&quot; регулировки темп. кожуха от заданной темп. котла</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Нижний гистерезис регулятора температуры кожуха</source>
        <translation>Нижний гистерезис регулятора температуры кожуха</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Верхний гистерезис регулятора темп. кожуха</source>
        <translation>Верхний гистерезис регулятора темп. кожуха</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Контроль температуры кожуха</source>
        <translation>Контроль температуры кожуха</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Время открытия клапана регулировки влажности</source>
        <translation>Время открытия клапана регулировки влажности</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Время закрытия клапана регулировки влажности</source>
        <translation>Время закрытия клапана регулировки влажности</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>ВКЛ/ВЫКЛ регистрации после STOP</source>
        <translation>ВКЛ/ВЫКЛ регистрации после STOP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Время регистрации после STOP</source>
        <translation>Время регистрации после STOP</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Период для регулировки влажности [с]</source>
        <translation>Период для регулировки влажности [с]</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Номер в сети RS-485</source>
        <translation>Номер в сети RS-485</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Продолжительность сигнала в конце выполнения программы [сек]</source>
        <translation>Продолжительность сигнала в конце выполнения программы [сек]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Нижний гистерезис регулятора температуры</source>
        <translation>Нижний гистерезис регулятора температуры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Верхний гистерезис регулятора температуры</source>
        <translation>Верхний гистерезис регулятора температуры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Задержка изменения направления вращения вентилятора</source>
        <translation>Задержка изменения направления вращения вентилятора</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Гистерезис для регулятора осушки [%]</source>
        <translation>Гистерезис для регулятора осушки [%]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Гистерезис для регулятора увлажнения [%] </source>
        <translation>Гистерезис для регулятора увлажнения [%] </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Первое число кода безопасности настройки SETUP</source>
        <translation>Первое число кода безопасности настройки SETUP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Второе число кода безопасности настройки SETUP</source>
        <translation>Второе число кода безопасности настройки SETUP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Первое число кода безопасности для УСТАНОВКИ</source>
        <translation>Первое число кода безопасности для УСТАНОВКИ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Второе число кода безопасности для УСТАНОВКИ</source>
        <translation>Второе число кода безопасности для УСТАНОВКИ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Время выключения функции монитора [сек] </source>
        <translation>Время выключения функции монитора [сек] </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Допустимое превышение температуры</source>
        <translation>Допустимое превышение температуры</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Способ высвечивания времени цикла и фазы 0 - &quot;ВПЕРЕД&quot; 1 - &quot;НАЗАД &quot;</source>
        <translation>Способ высвечивания времени цикла и фазы 0 - &quot;ВПЕРЕД&quot; 1 - &quot;НАЗАД &quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>временная задержка для условия влажности</source>
        <translation>временная задержка для условия влажности</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>время стробирования</source>
        <translation>время стробирования</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Регулятор температуры если появится ERROR-21</source>
        <translation>Регулятор температуры если появится ERROR-21</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Состояние вентиляторов если появился ERROR-21</source>
        <translation>Состояние вентиляторов если появился ERROR-21</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+75"/>
        <source>Menu info</source>
        <translation>Меню инфо</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+75"/>
        <location line="+74"/>
        <location line="+81"/>
        <source>ВРЕМЯ УСЛОВИЯ ЗАВЕР</source>
        <translation>ВРЕМЯ УСЛОВИЯ ЗАВЕР</translation>
    </message>
    <message>
        <location line="-229"/>
        <location line="+75"/>
        <location line="+74"/>
        <location line="+81"/>
        <source>СТАТУС ПАУЗЫ</source>
        <translation>СТАТУС ПАУЗЫ</translation>
    </message>
    <message>
        <location line="-229"/>
        <location line="+75"/>
        <location line="+74"/>
        <location line="+81"/>
        <source>ТРЕВОГА BEEP</source>
        <translation>ЗВУК ТРЕВОГИ</translation>
    </message>
    <message>
        <location line="-225"/>
        <location line="+75"/>
        <location line="+74"/>
        <location line="+81"/>
        <source>Частота записи (мин):</source>
        <translation>Частота записи (мин):</translation>
    </message>
    <message>
        <location line="-229"/>
        <location line="+75"/>
        <location line="+74"/>
        <location line="+81"/>
        <source>ВРЕМЯ ДЛЯ РЕСТАРТА</source>
        <translation>ВРЕМЯ ДЛЯ РЕСТАРТА</translation>
    </message>
    <message>
        <location line="-229"/>
        <location line="+149"/>
        <location line="+81"/>
        <source>МАКС.ЗАД.ТЕМП.КАМ</source>
        <translation>МАКС.ЗАД.ТЕМП.КАМ</translation>
    </message>
    <message>
        <location line="-229"/>
        <location line="+149"/>
        <location line="+81"/>
        <source>МАКС.ЗАД.ТЕМП.БАТ</source>
        <translation>МАКС.ЗАД.ТЕМП.БАТ</translation>
    </message>
    <message>
        <location line="-229"/>
        <location line="+149"/>
        <location line="+81"/>
        <source>ТИП ИЗМ.ВЛАЖН.</source>
        <translation>ТИП ИЗМ.ВЛАЖН.</translation>
    </message>
    <message>
        <location line="-229"/>
        <location line="+74"/>
        <location line="+104"/>
        <location line="+95"/>
        <source>ВРЕМЯ ДЛЯ МОЙКИ</source>
        <translation>ВРЕМЯ ДЛЯ МОЙКИ</translation>
    </message>
    <message>
        <location line="-272"/>
        <location line="+74"/>
        <source>СТАРТ С PC</source>
        <translation>СТАРТ С PC</translation>
    </message>
    <message>
        <location line="-72"/>
        <location line="+74"/>
        <source>ВКЛ/ВЫКЛ ОПЕРАТОР</source>
        <translation>ВКЛ/ВЫКЛ ОПЕРАТОР</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+74"/>
        <location line="+74"/>
        <location line="+81"/>
        <source>ЗВУК КЛАВИАТ.</source>
        <translation>ЗВУК КЛАВИАТ.</translation>
    </message>
    <message>
        <location line="-226"/>
        <location line="+148"/>
        <location line="+81"/>
        <source>МАКС.ТЕМП.ПЛИТЫ</source>
        <translation>МАКС.ТЕМП.ПЛИТЫ</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+148"/>
        <location line="+81"/>
        <source>МАКС.ТЕМП.ДЫМА</source>
        <translation>МАКС.ТЕМП.ДЫМА</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+74"/>
        <location line="+74"/>
        <location line="+81"/>
        <source>МАКС.ВЛАЖНОСТЬ</source>
        <translation>МАКС.ВЛАЖНОСТЬ</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+148"/>
        <location line="+81"/>
        <source>КОРРЕКТИРОВКА T.КАМ.S</source>
        <translation>КОРРЕКТИРОВКА T.КАМ.S</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+148"/>
        <location line="+81"/>
        <source>КОРРЕКТИРОВКА T.КАМ.M</source>
        <translation>КОРРЕКТИРОВКА T.КАМ.M</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+148"/>
        <location line="+81"/>
        <source>КОРРЕКТИРОВКА T.БАТ</source>
        <translation>КОРРЕКТИРОВКА T.БАТ</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+148"/>
        <location line="+81"/>
        <source>КОРРЕКТИРОВКА T.ПЛИТЫ</source>
        <translation>КОРРЕКТИРОВКА T.ПЛИТЫ</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+148"/>
        <location line="+81"/>
        <source>КОРРЕКТИРОВКА T.ДЫМА</source>
        <translation>КОРРЕКТИРОВКА T.ДЫМА</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+74"/>
        <location line="+74"/>
        <location line="+81"/>
        <source>Корректировка влажности</source>
        <translation>Корректировка влажности</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+74"/>
        <location line="+74"/>
        <location line="+81"/>
        <source>ВИД ЦИФР. ВХОДОВ</source>
        <translation>ВИД ЦИФР. ВХОДОВ</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+74"/>
        <location line="+74"/>
        <location line="+81"/>
        <source>РАСЦЕПИТЕЛЬ КОНЦА</source>
        <translation>РАСЦЕПИТЕЛЬ КОНЦА</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+74"/>
        <location line="+74"/>
        <location line="+81"/>
        <source>НОМ.РАСЦ.КОНЦА</source>
        <translation>НОМ.РАСЦ.КОНЦА</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+148"/>
        <location line="+81"/>
        <source>МИН.ЗАД.TЕМП.КАМ</source>
        <translation>МИН.ЗАД.TЕМП.КАМ</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+148"/>
        <location line="+81"/>
        <source>МИН.ЗАД.TЕМП.БАТ</source>
        <translation>МИН.ЗАД.TЕМП.БАТ</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+74"/>
        <location line="+74"/>
        <location line="+81"/>
        <source>МИН.ЗАД.ВЛАЖНОСТ</source>
        <translation>МИН.ЗАД.ВЛАЖНОСТ</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+74"/>
        <location line="+74"/>
        <location line="+81"/>
        <source>MAX.ЗАД.ВЛАЖНОСТ</source>
        <translation>MAX.ЗАД.ВЛАЖНОСТ</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+74"/>
        <location line="+74"/>
        <location line="+81"/>
        <source>МИН.ЗАД.ЗН.ДОД 1</source>
        <translation>МИН.ЗАД.ЗН.ДОД 1</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+74"/>
        <location line="+74"/>
        <location line="+81"/>
        <source>МAX.ЗАД.ЗН.ДОД 1</source>
        <translation>МAX.ЗАД.ЗН.ДОД 1</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+74"/>
        <location line="+74"/>
        <location line="+81"/>
        <source>МИН.ЗАД.ЗН.ДОД 2</source>
        <translation>МИН.ЗАД.ЗН.ДОД 2</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+74"/>
        <location line="+74"/>
        <location line="+81"/>
        <source>МAX.ЗАД.ЗН.ДОД 2</source>
        <translation>МAX.ЗАД.ЗН.ДОД 2</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+74"/>
        <location line="+155"/>
        <source>Реле копчение</source>
        <translation>Реле копчение</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+74"/>
        <location line="+155"/>
        <source>Заданное значение 6</source>
        <translation>Заданное значение 6</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+74"/>
        <location line="+155"/>
        <source>Заданное значение 7</source>
        <translation>Заданное значение 7</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+74"/>
        <location line="+155"/>
        <source>Заданное значение 8</source>
        <translation>Заданное значение 8</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+74"/>
        <location line="+155"/>
        <source>Заданное значение 9</source>
        <translation>Заданное значение 9</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+74"/>
        <location line="+155"/>
        <source>Заданное значение 10</source>
        <translation>Заданное значение 10</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+74"/>
        <location line="+155"/>
        <source>Заданное значение 11</source>
        <translation>Заданное значение 11</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+74"/>
        <location line="+155"/>
        <source>Заданное значение 12</source>
        <translation>Заданное значение 12</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+74"/>
        <location line="+155"/>
        <source>Корректировка канала 6</source>
        <translation>Корректировка канала 6</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+74"/>
        <location line="+155"/>
        <source>Корректировка канала 7</source>
        <translation>Корректировка канала 7</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+74"/>
        <location line="+155"/>
        <source>Корректировка канала 8</source>
        <translation>Корректировка канала 8</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+74"/>
        <location line="+155"/>
        <source>Корректировка канала 9</source>
        <translation>Корректировка канала 9</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+74"/>
        <location line="+155"/>
        <source>Корректировка канала 10</source>
        <translation>Корректировка канала 10</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+74"/>
        <location line="+155"/>
        <source>Корректировка канала 11</source>
        <translation>Корректировка канала 11</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+74"/>
        <location line="+155"/>
        <source>Корректировка канала 12</source>
        <translation>Корректировка канала 12</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+74"/>
        <source>Время ПЕРЕД/ЗАД</source>
        <translation>Время ПЕРЕД/ЗАД</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+74"/>
        <source>РУЧНАЯ РАБОТА</source>
        <translation>РУЧНАЯ РАБОТА</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+74"/>
        <source>ДОПОЛ.ЗАДАННЫЕ</source>
        <translation>ДОПОЛ.ЗАДАННЫЕ</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+74"/>
        <source>ВРЕМя ВЫКЛ. INFO</source>
        <translation>ВРЕМЯ ВЫКЛ. ИНФО</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+74"/>
        <source>ТИП ПСИХРОМЕТРИЧ</source>
        <translation>ТИП ПСИХРОМЕТРИЧ</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+74"/>
        <source>MAX ОШИБКА КАРТ </source>
        <translation>MAX ОШИБКА КАРТ </translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+74"/>
        <location line="+155"/>
        <source>ТАРИРОВАНИЕ ВЕСОВ</source>
        <translation>ТАРИРОВАНИЕ ВЕСОВ</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+74"/>
        <source>ТАРИРОВ. СЧЕТЧИК</source>
        <translation>ТАРИРОВ. СЧЕТЧИК</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+74"/>
        <source>ДЛИНА ИМП.ВАККУМА</source>
        <translation>ДЛИНА ИМП.ВАККУМА</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+74"/>
        <source>ДОСТУП ИМП.ВАКУУМ</source>
        <translation>ДОСТУП ИМП.ВАКУУМ</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+74"/>
        <location line="+55"/>
        <location line="+97"/>
        <source>Постоянная счетчика</source>
        <translation>Постоянная счетчика</translation>
    </message>
    <message>
        <location line="-225"/>
        <location line="+74"/>
        <location line="+152"/>
        <source>ЗАЦИКЛИВАНИЕ</source>
        <translation>ЗАЦИКЛИВАНИЕ</translation>
    </message>
    <message>
        <location line="-225"/>
        <location line="+74"/>
        <location line="+54"/>
        <location line="+98"/>
        <source>ФИЛЬТР RH 1</source>
        <translation>ФИЛЬТР RH 1</translation>
    </message>
    <message>
        <location line="-225"/>
        <location line="+74"/>
        <location line="+54"/>
        <location line="+98"/>
        <source>ФИЛЬТР RH 2</source>
        <translation>ФИЛЬТР RH 2</translation>
    </message>
    <message>
        <location line="-214"/>
        <source>ЗАД.ЗНАч.КАН 4</source>
        <translation>ЗАД.ЗНАч.КАН 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ЗАД.ЗНАч.КАН 5</source>
        <translation>ЗАД.ЗНАч.КАН 5</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MAX.ЗАД.TЕМП</source>
        <translation>MAX.ЗАД.TЕМП</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>МАКС.ЗАД.ОБОРОТЫ</source>
        <translation>МАКС.ЗАД.ОБОРОТЫ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>MAX.ТЕМП.</source>
        <translation>MAX.ТЕМП.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>МАКС. ОБОРОТЫ</source>
        <translation>МАКС. ОБОРОТЫ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>МАКС.  КАНАЛ 4</source>
        <translation>МАКС.  КАНАЛ 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>МАКС.  КАНАЛ 5</source>
        <translation>МАКС.  КАНАЛ 5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>КОРРЕКТИР. ВЕСОВ</source>
        <translation>КОРРЕКТИР. ВЕСОВ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>КОРРЕКТ. ТЕМП.</source>
        <translation>КОРРЕКТ. ТЕМП.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>КОРРЕКТИР. ВАКУУ</source>
        <translation>КОРРЕКТИР. ВАКУУ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>КОРРЕКТИР КАНАЛ 3</source>
        <translation>КОРРЕКТИР КАНАЛ 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>КОРРЕКТИР КАНАЛ 4</source>
        <translation>КОРРЕКТИР КАНАЛ 4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>МИН.ЗАД.ТЕМП.</source>
        <translation>МИН.ЗАД.ТЕМП.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>МИН.ЗАД.ОБОРОТЫ</source>
        <translation>МИН.ЗАД.ОБОРОТЫ</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+81"/>
        <source>Уровень подсветки</source>
        <translation>Уровень подсветки</translation>
    </message>
    <message>
        <location line="-68"/>
        <location line="+81"/>
        <source>Реле с ручным управлением</source>
        <translation>Реле с ручным управлением</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+81"/>
        <source>Дельта актив</source>
        <translation>Дельта актив</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+81"/>
        <source>Активная влажность</source>
        <translation>Активная влажность</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+95"/>
        <source>Техосмотр</source>
        <translation>Техосмотр</translation>
    </message>
    <message>
        <location line="-94"/>
        <location line="+95"/>
        <source>реле капчение</source>
        <translation>реле капчение</translation>
    </message>
    <message>
        <location line="-93"/>
        <location line="+95"/>
        <source>Пароль програмирования вкл</source>
        <translation>Пароль програмирования вкл</translation>
    </message>
    <message>
        <location line="-94"/>
        <location line="+95"/>
        <source>Пароль пользователя вкл</source>
        <translation>Пароль пользователя вкл</translation>
    </message>
    <message>
        <location line="-91"/>
        <location line="+98"/>
        <source>Реле двигателя скорость В1</source>
        <translation>Реле двигателя скорость В1</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+98"/>
        <source>Реле двигателя скорость В2</source>
        <translation>Реле двигателя скорость В2</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+98"/>
        <source>Время разгона двигателя</source>
        <translation>Время разгона двигателя</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+98"/>
        <source>Время торможения двигателя</source>
        <translation>Время торможения двигателя</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+98"/>
        <source>Тип аналогового выхода</source>
        <translation>Тип аналогового выхода</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+98"/>
        <source>Время отображения инфо</source>
        <translation>Время отображения инфо</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+98"/>
        <source>I1 min</source>
        <translation>I1 min</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+98"/>
        <source>I1 max</source>
        <translation>I1 max</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+98"/>
        <source>I2 min</source>
        <translation>I2 min</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+98"/>
        <source>I2 max</source>
        <translation>I2 max</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+98"/>
        <source>I3 min</source>
        <translation>I3 min</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+98"/>
        <source>I3 max</source>
        <translation>I3 max</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+98"/>
        <source>I4 min</source>
        <translation>I4 min</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+98"/>
        <source>I4 max</source>
        <translation>I4 max</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+98"/>
        <source>p  min</source>
        <translation>p  min</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+98"/>
        <source>p  max</source>
        <translation>p  max</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+98"/>
        <source>Приложение 1 активно</source>
        <translation>Приложение 1 активно</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+98"/>
        <source>Приложение 2 активно</source>
        <translation>Приложение 2 активно</translation>
    </message>
    <message>
        <location line="-97"/>
        <source>F1 </source>
        <translation>F1 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F2 </source>
        <translation>F2 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F3 </source>
        <translation>F3 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F4 </source>
        <translation>F4 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F5 </source>
        <translation>F5 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F6 </source>
        <translation>F6 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F7 </source>
        <translation>F7 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F8 </source>
        <translation>F8 </translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+90"/>
        <source>редактирование шага в цикле</source>
        <translation>редактирование шага в цикле</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Логика входов отрицательная</source>
        <translation>Логика входов отрицательная</translation>
    </message>
</context>
<context>
    <name>vyx::SetupParameterTable</name>
    <message>
        <location filename="../vyx/core/catalog/SetupParameterTable.cpp" line="+27"/>
        <location line="+162"/>
        <location line="+30"/>
        <location line="+71"/>
        <location line="+35"/>
        <source>0 - 9600 </source>
        <translation>0 - 9600 </translation>
    </message>
    <message>
        <location line="-297"/>
        <location line="+298"/>
        <source>1 - 19200 </source>
        <translation>1 - 19200 </translation>
    </message>
    <message>
        <location line="-293"/>
        <location line="+126"/>
        <location line="+106"/>
        <source>0 - Цельсия</source>
        <translation>0 - Цельсия</translation>
    </message>
    <message>
        <location line="-231"/>
        <location line="+126"/>
        <location line="+106"/>
        <source>1 - Фаренгейта</source>
        <translation>1 - Фаренгейта</translation>
    </message>
    <message>
        <location line="-134"/>
        <source>0 – Отсутствие блокировки</source>
        <translation>0 – Отсутствие блокировки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 – Блокировка если Вент.1=0</source>
        <translation>1 – Блокировка если Вент.1=0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 – Блокировка если Вент.2=0</source>
        <translation>2 – Блокировка если Вент.2=0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 – Блокировка если Вент.1=0 или Вент.2=0</source>
        <translation>3 – Блокировка если Вент.1=0 или Вент.2=0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 – Блокировка если Вент.1=0 и Вент.2=0</source>
        <translation>4 – Блокировка если Вент.1=0 и Вент.2=0</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 – Возможное одновременное включение. Вент.1 и Вент.2</source>
        <translation>0 – Возможное одновременное включение. Вент.1 и Вент.2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 – Блокировка включ. двух вентиляторов</source>
        <translation>1 – Блокировка включ. двух вентиляторов</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>0 – Выключение контроля ошибки ERROR-17</source>
        <translation>0 – Выключение контроля ошибки ERROR-17</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 - Сигнализация ERROR-17 без приостановки программы</source>
        <translation>1 - Сигнализация ERROR-17 без приостановки программы</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2 - Сигнализация ERROR-17 и приостановка программы</source>
        <translation>2 - Сигнализация ERROR-17 и приостановка программы</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+102"/>
        <source>0 – распечатка выключена</source>
        <translation>0 – распечатка выключена</translation>
    </message>
    <message>
        <location line="-101"/>
        <location line="+102"/>
        <source>1 – Распечатка через каждую 1 минуту</source>
        <translation>1 – Распечатка через каждую 1 минуту</translation>
    </message>
    <message>
        <location line="-101"/>
        <location line="+102"/>
        <source>2 - Распечатка через каждые 30 секунд</source>
        <translation>2 - Распечатка через каждые 30 секунд</translation>
    </message>
    <message>
        <location line="-101"/>
        <location line="+102"/>
        <source>3 - Распечатка через каждые 15 секунд</source>
        <translation>3 - Распечатка через каждые 15 секунд</translation>
    </message>
    <message>
        <location line="-101"/>
        <location line="+102"/>
        <source>4 - Распечатка через каждые 10 секунд</source>
        <translation>4 - Распечатка через каждые 10 секунд</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+30"/>
        <location line="+71"/>
        <source>1 - 19200 [b/s]</source>
        <translation>1 - 19200 [b/s]</translation>
    </message>
    <message>
        <location line="-100"/>
        <location line="+101"/>
        <source>0 - TAVERON BUS</source>
        <translation>0 - TAVERON_BUS</translation>
    </message>
    <message>
        <location line="-100"/>
        <location line="+51"/>
        <location line="+50"/>
        <location line="+17"/>
        <source>1 - MODBUS</source>
        <translation>1 - MODBUS</translation>
    </message>
    <message>
        <location line="-117"/>
        <source>0 - выключен</source>
        <translation>0 - выключен</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 - включен</source>
        <translation>1 - включен</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+103"/>
        <source>0 - 1</source>
        <translation>0 - 1</translation>
    </message>
    <message>
        <location line="-102"/>
        <location line="+103"/>
        <source>1 - 0.2</source>
        <translation>1 - 0.2</translation>
    </message>
    <message>
        <location line="-72"/>
        <location line="+2"/>
        <location line="+15"/>
        <location line="+2"/>
        <location line="+31"/>
        <location line="+2"/>
        <location line="+15"/>
        <location line="+2"/>
        <location line="+4"/>
        <source>0 - Выключено</source>
        <translation>0 - Выключено</translation>
    </message>
    <message>
        <location line="-72"/>
        <location line="+2"/>
        <location line="+15"/>
        <location line="+2"/>
        <location line="+31"/>
        <location line="+2"/>
        <location line="+15"/>
        <location line="+2"/>
        <location line="+4"/>
        <source>1 - Включено</source>
        <translation>1 - Включено</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>0 - C</source>
        <translation>0 - C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 - F</source>
        <translation>1 - F</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>0 - 1 C</source>
        <translation>0 - 1 C</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>1 - 0.1 C</source>
        <translation>1 - 0.1 C</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 - 0.2 C</source>
        <translation>1 - 0.2 C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 - Channel 1</source>
        <translation>0 - Канал 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 - Channel 6</source>
        <translation>1 - Канал 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 - психометрическое измерение</source>
        <translation>0 - психометрическое измерение</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 - измерение при помощи токового преобразователя</source>
        <translation>1 - измерение при помощи токового преобразователя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 - TAVERON_BUS</source>
        <translation>0 - TAVERON_BUS</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>0 - TAVERONBUS</source>
        <translation>0 - TAVERONBUS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 - ВПЕРЕД</source>
        <translation>0 - ВПЕРЕД</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 -  НАЗАД</source>
        <translation>0 -  НАЗАД</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 -  9600  </source>
        <translation>0 -  9600  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 - 19200  </source>
        <translation>1 - 19200  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 - измерение при помощи токового преобразователя</source>
        <translation>0 - измерение при помощи токового преобразователя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 - психометрическое измерение</source>
        <translation>1 - психометрическое измерение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 - регулятор ВЫКЛЮЧЕН</source>
        <translation>0 - регулятор ВЫКЛЮЧЕН</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 - регулятор ВКЛЮЧЕН</source>
        <translation>1 - регулятор ВКЛЮЧЕН</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>2 - 38600 </source>
        <translation>2 - 38600 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 - 58600 </source>
        <translation>3 - 58600 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 - 115200 </source>
        <translation>4 - 115200 </translation>
    </message>
</context>
<context>
    <name>vyx::Slowniki</name>
    <message>
        <location filename="../vyx/config/dictionaries/DictionaryForms.cpp" line="+29"/>
        <location line="+2"/>
        <source>Записать</source>
        <translation>Записать</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>аннулируй</source>
        <translation>аннулируй</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
</context>
<context>
    <name>vyx::TFDzialaniaOperatora</name>
    <message>
        <location filename="../vyx/ui/details/TFDzialaniaOperatora.cpp" line="+51"/>
        <source>Операции</source>
        <translation>Операции</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Закройте</source>
        <translation>Закройте</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Снятие </source>
        <translation>Снятие </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Drukuj</source>
        <translation>Печать</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Подтверждение</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Удалить все операции оператора этого контроллера?</source>
        <translation>Удалить все операции оператора этого контроллера?</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Отсутствие принтера</source>
        <translation>Отсутствие принтера</translation>
    </message>
</context>
<context>
    <name>vyx::TFGrupyIdent</name>
    <message>
        <location filename="../vyx/config/dictionaries/TFGrupyIdent.cpp" line="+101"/>
        <source>Группы идентификаторов</source>
        <translation>Группы идентификаторов</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+7"/>
        <source>Идентификатор</source>
        <translation>Идентификатор</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Tип</source>
        <translation>Tип</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+4"/>
        <source>Добавить</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>Издание</source>
        <translation>Издание</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>Снятие </source>
        <translation>Снятие </translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Печать</source>
        <translation>Печать</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Хочешь ли удалить выбранную группу?</source>
        <translation>Хочешь ли удалить выбранную группу?</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Указанный идентификатор уже записанный</source>
        <translation>Указанный идентификатор уже записанный</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Хочешь ли удалить определение выбранного идентификатора?</source>
        <translation>Хочешь ли удалить определение выбранного идентификатора?</translation>
    </message>
</context>
<context>
    <name>vyx::TFGrupyOperatorow</name>
    <message>
        <location filename="../vyx/config/dictionaries/TFGrupyOperatorow.cpp" line="+27"/>
        <source>Группы операторов</source>
        <translation>Группы операторов</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+3"/>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Операторы</source>
        <translation>Операторы</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Добавить</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>Издание</source>
        <translation>Издание</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>Снятие </source>
        <translation>Снятие </translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Хочешь ли удалить выбранную группу?</source>
        <translation>Хочешь ли удалить выбранную группу?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Оператор с указанным номером уже записанный</source>
        <translation>Оператор с указанным номером уже записанный</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Хочешь ли удалить выбранного оператора?</source>
        <translation>Хочешь ли удалить выбранного оператора?</translation>
    </message>
</context>
<context>
    <name>vyx::TFGrupyProgramow</name>
    <message>
        <location filename="../vyx/config/dictionaries/TFGrupyProgramow.cpp" line="+21"/>
        <source>Группы программ</source>
        <translation>Группы программ</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Szacowany czas procesu</source>
        <translation>Оценочное время процесса</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Odchyłka</source>
        <translation>Отклонение</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Программы</source>
        <translation>Программы</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Добавить</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>Издание</source>
        <translation>Издание</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>Снятие </source>
        <translation>Снятие </translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Печать</source>
        <translation>Печать</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Хочешь ли удалить выбранную группу?</source>
        <translation>Хочешь ли удалить выбранную группу?</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Программа с указанным номером уже записанная</source>
        <translation>Программа с указанным номером уже записанная</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Хочешь ли удалить определение выбранной программы?</source>
        <translation>Хочешь ли удалить определение выбранной программы?</translation>
    </message>
</context>
<context>
    <name>vyx::TFInfoDaneDiagn</name>
    <message>
        <location filename="../vyx/ui/diagnostics/TFInfoDaneDiagn.cpp" line="+23"/>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>vyx::TFKonfiguracja</name>
    <message>
        <location filename="../vyx/ui/TFKonfiguracja.cpp" line="+27"/>
        <source>Kонфигурация программы</source>
        <translation>Kонфигурация программы</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tип работы</source>
        <translation>Tип работы</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Прямый</source>
        <translation>Прямый</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Сетевой</source>
        <translation>Сетевой</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Наименование сервера (сервер:&lt;дорожка на сервере &gt;)</source>
        <translation>Наименование сервера (сервер:&lt;дорожка на сервере &gt;)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Опции</source>
        <translation>Опции</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>офлайн режим разрешен</source>
        <translation>офлайн режим разрешен</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Установка устройст управления</source>
        <translation>Установка устройст управления</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>аннулируй</source>
        <translation>аннулируй</translation>
    </message>
</context>
<context>
    <name>vyx::TFListaProgramow</name>
    <message>
        <location filename="../vyx/config/controllers/programs/TFListaProgramow.cpp" line="+44"/>
        <source>Lista programów</source>
        <translation>Список программ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PROGRAM: </source>
        <translation>ПРОГРАММА: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Odczyt danych ze sterownika</source>
        <translation>Считывание данных из контроллера</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wysłanie danych do sterownika</source>
        <translation>Отправка данных в контроллер</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+164"/>
        <source>Odczyt danych z dysku</source>
        <translation>Считывание данных с диска</translation>
    </message>
    <message>
        <location line="-164"/>
        <location line="+183"/>
        <source>Zapis danych na dysk</source>
        <translation>Запись данных на диск</translation>
    </message>
    <message>
        <location line="-180"/>
        <source>Wyjście z zatwierdzeniem</source>
        <translation>Выход с подтверждением</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Brak danych !</source>
        <translation>Нет данных !</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Программа %1</source>
        <translation>Программа %1</translation>
    </message>
    <message>
        <location line="+66"/>
        <location line="+39"/>
        <source>Нет связи</source>
        <translation>Нет связи</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Программа не отправлена: значения вне допустимого диапазона:</source>
        <translation>Программа не отправлена: значения вне допустимого диапазона:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Программа не отправлена: линия не передаст значения:</source>
        <translation>Программа не отправлена: линия не передаст значения:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>В файле %1 значения вне допустимого диапазона:</source>
        <translation>В файле %1 значения вне допустимого диапазона:</translation>
    </message>
</context>
<context>
    <name>vyx::TFNowyCzujnikN</name>
    <message>
        <location filename="../vyx/config/dictionaries/TFNowyCzujnikN.cpp" line="+22"/>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Хочешь ли выйти из режима редактирования без записи изменений?</source>
        <translation>Хочешь ли выйти из режима редактирования без записи изменений?</translation>
    </message>
</context>
<context>
    <name>vyx::TFPmocIdentyfikator</name>
    <message>
        <location filename="../vyx/history/TFPmocIdentyfikator.cpp" line="+18"/>
        <location line="+4"/>
        <source>Идентификатор</source>
        <translation>Идентификатор</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Выберите</source>
        <translation>Выберите</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>аннулируй</source>
        <translation>аннулируй</translation>
    </message>
</context>
<context>
    <name>vyx::TFProgramMycia</name>
    <message>
        <location filename="../vyx/config/controllers/programs/TFProgramMycia.cpp" line="+43"/>
        <source>Считывать с контроллера</source>
        <translation>Считывать с контроллера</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Записать в контроллер</source>
        <translation>Записать в контроллер</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+151"/>
        <source>Считывать с диска</source>
        <translation>Считывать с диска</translation>
    </message>
    <message>
        <location line="-150"/>
        <location line="+163"/>
        <source>Записать на диск</source>
        <translation>Записать на диск</translation>
    </message>
    <message>
        <location line="-162"/>
        <source>аннулируй</source>
        <translation>аннулируй</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Записать</source>
        <translation>Записать</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Program</source>
        <translation>Программа</translation>
    </message>
</context>
<context>
    <name>vyx::TFRodzajeIdent</name>
    <message>
        <location filename="../vyx/config/dictionaries/TFGrupyIdent.cpp" line="-198"/>
        <source>Виды идентификаторов</source>
        <translation>Виды идентификаторов</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Добавить</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Издание</source>
        <translation>Издание</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Снятие </source>
        <translation>Снятие </translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Вид не удален: его используют идентификаторы группы идентификаторов</source>
        <translation>Вид не удален: его используют идентификаторы группы идентификаторов</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Вид не удален: его используют идентификаторы контроллера</source>
        <translation>Вид не удален: его используют идентификаторы контроллера</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Вид не удален: его использует группа идентификаторов</source>
        <translation>Вид не удален: его использует группа идентификаторов</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Вид не удален: его использует контроллер</source>
        <translation>Вид не удален: его использует контроллер</translation>
    </message>
</context>
<context>
    <name>vyx::TFUstawieniawykresu</name>
    <message>
        <location filename="../vyx/history/TFUstawieniawykresu.cpp" line="+27"/>
        <source>Установка графика</source>
        <translation>Установка графика</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>сетка</source>
        <translation>сетка</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Минимальная</source>
        <translation>Минимальная</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Максимальная</source>
        <translation>Максимальная</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ось температуры</source>
        <translation>Ось температуры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ось влажности</source>
        <translation>Ось влажности</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Дата, час</source>
        <translation>Дата, час</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Настройки оси диафрагмы</source>
        <translation>Настройки оси диафрагмы</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Цвет фазы</source>
        <translation>Цвет фазы</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Шаг</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Фаза</source>
        <translation>Фаза</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Цвет графика</source>
        <translation>Цвет графика</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Цвета</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>аннулируй</source>
        <translation>аннулируй</translation>
    </message>
</context>
<context>
    <name>vyx::TFWybor</name>
    <message>
        <location filename="../vyx/ui/grids/TFWybor.cpp" line="+20"/>
        <location line="+3"/>
        <source>Выбор объема</source>
        <translation>Выбор объема</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>С</source>
        <translation>С</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>До</source>
        <translation>До</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>аннулируй</source>
        <translation>аннулируй</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Ошибочный предел дат</source>
        <translation>Ошибочный предел дат</translation>
    </message>
</context>
<context>
    <name>vyx::TFdanediag</name>
    <message>
        <location filename="../vyx/ui/diagnostics/TFdanediag.cpp" line="+36"/>
        <source>Создание диагностических данных</source>
        <translation>Создание диагностических данных</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Наименование фирмы</source>
        <translation>Наименование фирмы</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Отправить через интернет</source>
        <translation>Отправить через интернет</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+42"/>
        <source>Отправить в файл</source>
        <translation>Отправить в файл</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Диагностические данные не отправлены: в файле vyx3.ini не задан параметр %1 (раздел [%2]).</source>
        <translation>Диагностические данные не отправлены: в файле vyx3.ini не задан параметр %1 (раздел [%2]).</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+12"/>
        <source>Не удалось создать диагностические данные:</source>
        <translation>Не удалось создать диагностические данные:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Не удалось отправить диагностические данные:</source>
        <translation>Не удалось отправить диагностические данные:</translation>
    </message>
</context>
<context>
    <name>vyx::TForm1</name>
    <message>
        <location filename="../vyx/ui/header/TForm1.cpp" line="+34"/>
        <location line="+2"/>
        <source>Заглавие</source>
        <translation>Заглавие</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>НАЗВАНИЕ ПРЕДПРИЯТИЯ</source>
        <translation>НАЗВАНИЕ ПРЕДПРИЯТИЯ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>улица, дом</source>
        <translation>улица, дом</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>индекс, город</source>
        <translation>индекс, город</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>KONIEC WYDRUKU</source>
        <translation>КОНЕЦ РАСПЕЧАТКИ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Нижний колонтитул распечатки</source>
        <translation>Нижний колонтитул распечатки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ступень диафрагмы</source>
        <translation>Нижний колонтитул графика</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Второй канал на распечатке</source>
        <translation>Второй канал на распечатке</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Влажность</source>
        <translation>Влажность</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Температура Батона</source>
        <translation>Температура батона</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Температура Батона (and) Влажность</source>
        <translation>Температура батона и влажность</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Температура Батона (and) F0/P0</source>
        <translation>Температура батона и F0/P0</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>аннулируй</source>
        <translation>аннулируй</translation>
    </message>
</context>
<context>
    <name>vyx::TForm2</name>
    <message>
        <location filename="../vyx/ui/alarms/TForm2.cpp" line="+48"/>
        <source>Установка тревожных сигналов в случае ошибок при выполнении процесса</source>
        <translation>Установка тревожных сигналов в случае ошибок при выполнении процесса</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Активные</source>
        <translation>Активные</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>допустимое отклонение темп. от заданной:</source>
        <translation>допустимое отклонение темп. от заданной:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>через какое время подавать тревожные сигналы:</source>
        <translation>через какое время подавать тревожные сигналы:</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>допустимое отклонение Влажн. от заданной:</source>
        <translation>допустимое отклонение Влажн. от заданной:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>аннулируй</source>
        <translation>аннулируй</translation>
    </message>
</context>
<context>
    <name>vyx::TForm5</name>
    <message>
        <location filename="../vyx/ui/alarms/TForm5.cpp" line="+23"/>
        <source>Список тревожных уровней </source>
        <translation>Список тревожных уровней </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Добавить</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Издание</source>
        <translation>Издание</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Уровень</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Задержка</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Адрес E-Mail</source>
        <translation>Адрес E-Mail</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Закройте</source>
        <translation>Закройте</translation>
    </message>
</context>
<context>
    <name>vyx::TForm6</name>
    <message>
        <location filename="../vyx/ui/alarms/TForm6.cpp" line="+20"/>
        <location line="+19"/>
        <source>Уровень</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Задержка</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Адрес E-Mail</source>
        <translation>Адрес E-Mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Записать</source>
        <translation>Записать</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>аннулируй</source>
        <translation>аннулируй</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Адрес E-Mail: &quot;%1&quot; не является адресом электронной почты (имя@домен).</source>
        <translation>Адрес E-Mail: &quot;%1&quot; не является адресом электронной почты (имя@домен).</translation>
    </message>
</context>
<context>
    <name>vyx::TForm9</name>
    <message>
        <location filename="../vyx/config/dictionaries/Tfeditident.cpp" line="+99"/>
        <source>Группы идентификаторов</source>
        <translation>Группы идентификаторов</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>ID%1: </source>
        <translation>ID%1: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Если данный идентификатор не будет найден среди определенных идентификаторов, вид будет определяться на основании номера идентификатора</source>
        <translation>Если данный идентификатор не будет найден среди определенных идентификаторов, вид будет определяться на основании номера идентификатора</translation>
    </message>
</context>
<context>
    <name>vyx::TFormEditId</name>
    <message>
        <location filename="../vyx/history/TFormEditId.cpp" line="+41"/>
        <source>Редактировать процесс ID</source>
        <translation>Редактировать процесс ID</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Процесс</source>
        <translation>Процесс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>устройство управления</source>
        <translation>устройство управления</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Старт</source>
        <translation>Старт</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Нет ID процесса для данного типа контроллера</source>
        <translation>Нет ID процесса для данного типа контроллера</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ID %1</source>
        <translation>ID %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>аннулируй</source>
        <translation>аннулируй</translation>
    </message>
</context>
<context>
    <name>vyx::TFormFiltrProcesow</name>
    <message>
        <location filename="../vyx/history/TFormFiltrProcesow.cpp" line="+46"/>
        <source>Фильтр</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Выбор объема</source>
        <translation>Выбор объема</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>С</source>
        <translation>С</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>До</source>
        <translation>До</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>устройство управления</source>
        <translation>устройство управления</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Выбранная программа</source>
        <translation>Выбранная программа</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Номер программа</source>
        <translation>Номер программа</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Диапазон номеров процессов</source>
        <translation>Диапазон номеров процессов</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Расширенные</source>
        <translation>Расширенные</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Виды идентификаторов</source>
        <translation>Виды идентификаторов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Значение</source>
        <translation>Значение</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>i (and)</source>
        <translation>и</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lub (or)</source>
        <translation>или</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Очистить</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Идентификация</source>
        <translation>Идентификация</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Оператор</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>аннулируй</source>
        <translation>аннулируй</translation>
    </message>
    <message>
        <location line="+62"/>
        <source> &lt; все &gt; </source>
        <translation> &lt; все &gt; </translation>
    </message>
    <message>
        <location line="+57"/>
        <source>&lt; все &gt;</source>
        <translation>&lt; все &gt;</translation>
    </message>
</context>
<context>
    <name>vyx::TFormFtp</name>
    <message>
        <location filename="../vyx/config/ftp/TFormFtp.cpp" line="+32"/>
        <source>Połączenie FTP</source>
        <translation>Соединение FTP</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nazwa połączenia</source>
        <translation>Название соединения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serwer FTP</source>
        <translation>Сервер FTP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Użytkownik</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hasło</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Katalog główny</source>
        <translation>Главный каталог</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anuluj</source>
        <translation>аннулируй</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Предупреждение</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location filename="../vyx/core/mail/MailPassword.cpp" line="+137"/>
        <source>Hasło może zawierać tylko znaki łacińskie.</source>
        <translation>Пароль может содержать только латинские знаки.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hasło może mieć najwyżej %1 znaków.</source>
        <translation>Пароль может иметь не более %1 знаков.</translation>
    </message>
</context>
<context>
    <name>vyx::TFormFtpLista</name>
    <message>
        <location filename="../vyx/config/ftp/TFormFtpLista.cpp" line="+23"/>
        <source>FTP Lista połączeń</source>
        <translation>FTP Список соединений</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nazwa połączenia</source>
        <translation>Название соединения</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>serwer FTP</source>
        <translation>сервер FTP</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Użytkownik</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Nowy</source>
        <translation>Новый</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edycja</source>
        <translation>Редакция</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usuń</source>
        <translation>Удали</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zamknij</source>
        <translation>Закрой</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Предупреждение</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Po dodaniu pozycji uruchom ponownie program!</source>
        <translation>После добавления позиции перезапустите программу!</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Подтверждение</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Usunąć pozycję?</source>
        <translation>Удалить позицию?</translation>
    </message>
</context>
<context>
    <name>vyx::TFormKev</name>
    <message>
        <location filename="../vyx/config/kev/TFormKev.cpp" line="+313"/>
        <source>Установки KEV не сохранены в базе данных, ничего не отправлено.</source>
        <translation>Установки KEV не сохранены в базе данных, ничего не отправлено.</translation>
    </message>
    <message>
        <location filename="../vyx/config/kev/KevConfiguration.cpp" line="+328"/>
        <location filename="../vyx/config/kev/TFormKev.cpp" line="+23"/>
        <source>Конфигурация KEV не отправлена.</source>
        <translation>Конфигурация KEV не отправлена.</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>Запись установок KEV-120: </source>
        <translation>Запись установок KEV-120: </translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Оператор № %1</source>
        <translation>Оператор № %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ID%1, № %2</source>
        <translation>ID%1, № %2</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Список ID8 «%1»: записи отправлены.</source>
        <translation>Список ID8 «%1»: записи отправлены.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Название и длина кода ID8 в терминал не отправлены: в блоке установки терминала для них нет места.</source>
        <translation>Название и длина кода ID8 в терминал не отправлены: в блоке установки терминала для них нет места.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Список ID8 не считан: в блоке установки терминала нет места для его названия и длины кода. Название, длина кода и записи ID8 в программе не изменены.</source>
        <translation>Список ID8 не считан: в блоке установки терминала нет места для его названия и длины кода. Название, длина кода и записи ID8 в программе не изменены.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Конфигурация KEV отправлена не всем терминалам.</source>
        <translation>Конфигурация KEV отправлена не всем терминалам.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Получили установки: %1</source>
        <translation>Получили установки: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не получили установки: %1</source>
        <translation>Не получили установки: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Результат трансмисси </source>
        <translation>Результат трансмисси </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Считывание установок KEV </source>
        <translation>Считывание установок KEV </translation>
    </message>
    <message>
        <location filename="../vyx/config/kev/TFormKev.cpp" line="-281"/>
        <source>Конфигурация KEV</source>
        <translation>Конфигурация KEV</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Выберите устройство</source>
        <translation>Выберите устройство</translation>
    </message>
    <message>
        <location filename="../vyx/config/kev/KevConfiguration.cpp" line="-177"/>
        <location filename="../vyx/config/kev/TFormKev.cpp" line="+4"/>
        <source>Наименование фирмы</source>
        <translation>Наименование фирмы</translation>
    </message>
    <message>
        <location filename="../vyx/config/kev/TFormKev.cpp" line="+5"/>
        <source>Скачать данные из списка контроллеров</source>
        <translation>Скачать данные из списка контроллеров</translation>
    </message>
    <message>
        <location filename="../vyx/config/kev/KevConfiguration.cpp" line="+2"/>
        <location line="+58"/>
        <location filename="../vyx/config/kev/TFormKev.cpp" line="+6"/>
        <location line="+36"/>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location filename="../vyx/config/kev/TFormKev.cpp" line="-31"/>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Операторы KEV</source>
        <translation>Операторы KEV</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Основные информации</source>
        <translation>Основные информации</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Сколько знаков</source>
        <translation>Сколько знаков</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Идентификация</source>
        <translation>Идентификация</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Записать</source>
        <translation>Записать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Считывать</source>
        <translation>Считывать</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>аннулируй</source>
        <translation>аннулируй</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;Выберите устройство&gt;</source>
        <translation>&lt;Выберите устройство&gt;</translation>
    </message>
    <message>
        <location line="+77"/>
        <location line="+11"/>
        <source>Установки KEV не прочитаны из базы данных; они не будут сохранены.</source>
        <translation>Установки KEV не прочитаны из базы данных; они не будут сохранены.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Текущая задача:</source>
        <translation>Текущая задача:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Прогресс целого</source>
        <translation>Прогресс целого</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Всех установок</source>
        <translation>Всех установок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Отправить установки до %1 ?</source>
        <translation>Отправить установки до %1 ?</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+1"/>
        <source>Выбрать для отправления</source>
        <translation>Выбрать для отправления</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+40"/>
        <source>Сообщение</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <location line="-131"/>
        <location line="+72"/>
        <location line="+23"/>
        <location line="+29"/>
        <location line="+30"/>
        <source>Предупреждение</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Подтверждение</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Выбор считывания установок из оборудования станет причиной удаления актуальных установок.</source>
        <translation>Выбор считывания установок из оборудования станет причиной удаления актуальных установок.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Принять ли установки из %1 ?</source>
        <translation>Принять ли установки из %1 ?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Конфигурация отсчитанная</source>
        <translation>Конфигурация отсчитанная</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Не удалось сохранить установки</source>
        <translation>Не удалось сохранить установки</translation>
    </message>
</context>
<context>
    <name>vyx::TFormKev120</name>
    <message>
        <location filename="../vyx/ui/details/TFormKev120.cpp" line="+45"/>
        <source>Состояние</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Оператор</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Текущее</source>
        <translation>Текущее</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Температура в камере</source>
        <translation>Температура в камере</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Температура батона</source>
        <translation>Температура батона</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Влажность</source>
        <translation>Влажность</translation>
    </message>
</context>
<context>
    <name>vyx::TFormKev120IdEdit</name>
    <message>
        <location filename="../vyx/config/kev/TFormOperatorEdit.cpp" line="+77"/>
        <source>Издание</source>
        <translation>Издание</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Код</source>
        <translation>Код</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Требуемая длина кода: %1</source>
        <translation>Требуемая длина кода: %1</translation>
    </message>
</context>
<context>
    <name>vyx::TFormKev120Wysylanie</name>
    <message>
        <location line="+25"/>
        <source>Параметры</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Операторы</source>
        <translation>Операторы</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Записать</source>
        <translation>Записать</translation>
    </message>
</context>
<context>
    <name>vyx::TFormListaID</name>
    <message>
        <location filename="../vyx/config/kev/TFormListaOperKev120.cpp" line="+133"/>
        <source>Наименование </source>
        <translation>Наименование </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Код </source>
        <translation>Код </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Список:  %1</source>
        <translation>Список:  %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Добавить</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Издание</source>
        <translation>Издание</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>печатай</source>
        <translation>печатай</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Обновить</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Закройте</source>
        <translation>Закройте</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Подтверждение</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Удалить: %1</source>
        <translation>Удалить: %1</translation>
    </message>
</context>
<context>
    <name>vyx::TFormListaOperKev120</name>
    <message>
        <location line="-86"/>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Фамилия</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Код</source>
        <translation>Код</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Список</source>
        <translation>Список</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Издание</source>
        <translation>Издание</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Обновить</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Закройте</source>
        <translation>Закройте</translation>
    </message>
</context>
<context>
    <name>vyx::TFormListaProcesowUstaw</name>
    <message>
        <location filename="../vyx/history/TFormListaProcesowUstaw.cpp" line="+17"/>
        <source>Установить свойства окна</source>
        <translation>Установить свойства окна</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ширина</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>аннулируй</source>
        <translation>аннулируй</translation>
    </message>
</context>
<context>
    <name>vyx::TFormOperatorEdit</name>
    <message>
        <location filename="../vyx/config/kev/TFormOperatorEdit.cpp" line="-112"/>
        <source>Издание</source>
        <translation>Издание</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Код</source>
        <translation>Код</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Требуемая длина кода: %1</source>
        <translation>Требуемая длина кода: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Требуемая длина PIN: %1</source>
        <translation>Требуемая длина PIN: %1</translation>
    </message>
</context>
<context>
    <name>vyx::TFormPorownaj</name>
    <message>
        <location filename="../vyx/config/controllers/programs/TFormPorownaj.cpp" line="+20"/>
        <location line="+49"/>
        <source>Закройте</source>
        <translation>Закройте</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+46"/>
        <source>Нр</source>
        <translation>Нр</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>Nazwa pozycji</source>
        <translation>Название позиции</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>W programie</source>
        <translation>В программе</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>W sterowniku</source>
        <translation>В контроллере</translation>
    </message>
</context>
<context>
    <name>vyx::TFormProbki</name>
    <message>
        <location filename="../vyx/history/TFormProbki.cpp" line="+35"/>
        <source>Список записей</source>
        <translation>Список записей</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Процесс</source>
        <translation>Процесс</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>устройство управления</source>
        <translation>устройство управления</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Старт</source>
        <translation>Старт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Конец</source>
        <translation>Конец</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Продукт</source>
        <translation>Продукт</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+116"/>
        <source>Экспортировать в файл</source>
        <translation>Экспортировать в файл</translation>
    </message>
    <message>
        <location line="-96"/>
        <source>Закройте</source>
        <translation>Закройте</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Выгрузка завершена</source>
        <translation>Выгрузка завершена</translation>
    </message>
</context>
<context>
    <name>vyx::TFormProcesyLista</name>
    <message>
        <location filename="../vyx/core/history/ProcessListColumns.cpp" line="+24"/>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Начало процесса</source>
        <translation>Начало процесса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>устройство управления</source>
        <translation>устройство управления</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program</source>
        <translation>Программа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Продукт</source>
        <translation>Продукт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nr prog.</source>
        <translation>Нр прог.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Конец</source>
        <translation>Конец</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Оператор</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Значение 1</source>
        <translation>Значение 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Значение 2</source>
        <translation>Значение 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Значение 3</source>
        <translation>Значение 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Время суда </source>
        <translation>Время суда </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Расчетное время </source>
        <translation>Расчетное время </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Разница</source>
        <translation>Разница</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../vyx/history/TFormProcesyLista.cpp" line="+633"/>
        <location line="+12"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Licznik wody</source>
        <translation>Счётчик воды</translation>
    </message>
    <message>
        <location filename="../vyx/history/TFormProcesyLista.cpp" line="-586"/>
        <source>Перечень процессов</source>
        <translation>Перечень процессов</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+76"/>
        <source>Диаграмма</source>
        <translation>Диаграмма</translation>
    </message>
    <message>
        <location line="-75"/>
        <source>Фильтр</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+75"/>
        <source>Список записей</source>
        <translation>Список записей</translation>
    </message>
    <message>
        <location line="-69"/>
        <location line="+70"/>
        <source>Распечатка записи</source>
        <translation>Распечатка записи</translation>
    </message>
    <message>
        <location line="-65"/>
        <location line="+66"/>
        <source>Заметка</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>Экспортировать в файл</source>
        <translation>Экспортировать в файл</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>печатай краткий...</source>
        <translation>печатай краткий...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wystaw szczegółowy raport do CSV</source>
        <translation>Подробный рапорт в CSV</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Первая запись</source>
        <translation>Первая запись</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Предыдущая запись</source>
        <translation>Предыдущая запись</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Следующая запись</source>
        <translation>Следующая запись</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Последняя запись</source>
        <translation>Последняя запись</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+433"/>
        <source>Удалить запись</source>
        <translation>Удалить запись</translation>
    </message>
    <message>
        <location line="-430"/>
        <source>Przelicz F0/P0</source>
        <translation>Пересчитай F0/P0</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Закройте</source>
        <translation>Закройте</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Установить свойства окна</source>
        <translation>Установить свойства окна</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+409"/>
        <source>Проверка комплектности процесса</source>
        <translation>Проверка комплектности процесса</translation>
    </message>
    <message>
        <location line="-406"/>
        <location line="+418"/>
        <source>Проверка комплектности всех процессов в списке</source>
        <translation>Проверка комплектности всех процессов в списке</translation>
    </message>
    <message>
        <location line="-416"/>
        <source>Проверка завершения процесса</source>
        <translation>Проверка завершения процесса</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Редактировать процесс ID</source>
        <translation>Редактировать процесс ID</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Включить/Выключить печатание</source>
        <translation>Включить/Выключить печатание</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+7"/>
        <source>Идентификация</source>
        <translation>Идентификация</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Tип</source>
        <translation>Tип</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Trwa generowanie raportu.<byte value="xd"/>
Proszę czekać...</source>
        <translation>Идёт создание рапорта.<byte value="xd"/>
Пожалуйста, подождите...</translation>
    </message>
    <message>
        <location line="+280"/>
        <source>Идентификаторы не сохранены</source>
        <translation>Идентификаторы не сохранены</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Подтверждение</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Удалить ли выбранный процесс: %1</source>
        <translation>Удалить ли выбранный процесс: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+2"/>
        <source>примечания</source>
        <translation>примечания</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Процесс был удален</source>
        <translation>Процесс был удален</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Процесс не удален: %1</source>
        <translation>Процесс не удален: %1</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Распаковка архивов данных</source>
        <translation>Распаковка архивов данных</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Не всё прочитано:</source>
        <translation>Не всё прочитано:</translation>
    </message>
    <message>
        <location filename="../vyx/history/DetailedReport.cpp" line="+30"/>
        <source>Подробный отчёт</source>
        <translation>Подробный отчёт</translation>
    </message>
    <message>
        <location filename="../vyx/history/ProcessEndVerification.cpp" line="+183"/>
        <source>Архив не прочитан: %1</source>
        <translation>Архив не прочитан: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Файл вне папки данных пропущен: %1 (%2)</source>
        <translation>Файл вне папки данных пропущен: %1 (%2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Файл в архиве больше допустимого, пропущен: %1 (%2)</source>
        <translation>Файл в архиве больше допустимого, пропущен: %1 (%2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Распаковка прервана: %1</source>
        <translation>Распаковка прервана: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Файл не прочитан: %1</source>
        <translation>Файл не прочитан: %1</translation>
    </message>
</context>
<context>
    <name>vyx::TFormProgram</name>
    <message>
        <location filename="../vyx/config/kev/TFormListaOperKev120.cpp" line="+90"/>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Код</source>
        <translation>Код</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Список продуктов KEV</source>
        <translation>Список продуктов KEV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Добавить</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Издание</source>
        <translation>Издание</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>печатай</source>
        <translation>печатай</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Обновить</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Закройте</source>
        <translation>Закройте</translation>
    </message>
</context>
<context>
    <name>vyx::TFormProgramEdit</name>
    <message>
        <location filename="../vyx/config/dictionaries/Tfeditprog.cpp" line="+78"/>
        <source>Параметры программа</source>
        <translation>Параметры программа</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>тип</source>
        <translation>тип</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>vyx::TFormProgramQvex700</name>
    <message>
        <location filename="../vyx/config/controllers/programs/TFormProgramQvex700.cpp" line="+50"/>
        <source>Чтение</source>
        <translation>Чтение</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <location line="+89"/>
        <source>Записать</source>
        <translation>Записать</translation>
    </message>
    <message>
        <location line="-95"/>
        <location line="+291"/>
        <source>Открыть</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <location line="-290"/>
        <location line="+308"/>
        <source>Запиши</source>
        <translation>Запиши</translation>
    </message>
    <message>
        <location line="-307"/>
        <source>Очистить</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Сравни (PC &lt;--&gt; Qvex 700)</source>
        <translation>Сравни (PC &lt;--&gt; Qvex 700)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>«Чтение» и «Записать» работают только в режиме OFFLINE</source>
        <translation>«Чтение» и «Записать» работают только в режиме офлайн</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>аннулируй</source>
        <translation>аннулируй</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Правка параметров программ</source>
        <translation>Правка параметров программ</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Правка параметров программ - OFFLINE </source>
        <translation>Правка параметров программ - офлайн </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Правка параметров программ - online </source>
        <translation>Правка параметров программ - онлайн </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Записать в контроллер</source>
        <translation>Записать в контроллер</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>В режиме online программу отправляет кнопка «Записать в контроллер», после чего она читается из контроллера и сравнивается. «Чтение» и «Записать» работают только в режиме OFFLINE.</source>
        <translation>В режиме онлайн программу отправляет кнопка «Записать в контроллер», после чего она читается из контроллера и сравнивается. «Чтение» и «Записать» работают только в режиме офлайн.</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+2"/>
        <source>МОЙКА</source>
        <translation>МОЙКА</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Предупреждение</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>чтение программы</source>
        <translation>чтение программы</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+1"/>
        <source>Жди ...</source>
        <translation>Жди ...</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+45"/>
        <source>Подтверждение</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Вы подтверждаете сброс данных для текущего окна </source>
        <translation>Вы подтверждаете сброс данных для текущего окна </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Результат сравнения Настройки ПРОГРАММЫ </source>
        <translation>Результат сравнения Настройки ПРОГРАММЫ </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Обнаружены различия в параметрах программы </source>
        <translation>Обнаружены различия в параметрах программы </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Причиной могут быть ограничения  наложенные в настройках контроллера </source>
        <translation>Причиной могут быть ограничения  наложенные в настройках контроллера </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Установка ПРОГРАММЫ контроллера в соответствии с программой.</source>
        <translation>Установка ПРОГРАММЫ контроллера в соответствии с программой.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Примечание  Изменения не сохранились  Выйти из настроек </source>
        <translation>Примечание  Изменения не сохранились  Выйти из настроек </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Примечание  Изменения не были отправлены на контроллер  Выйти из настроек </source>
        <translation>Примечание  Изменения не были отправлены на контроллер  Выйти из настроек </translation>
    </message>
    <message>
        <location filename="../vyx/config/controllers/programs/Qvex700ProgramGrid.cpp" line="+25"/>
        <source>Неверный диапазон параметров  </source>
        <translation>Неверный диапазон параметров  </translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Шаг</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Название шага</source>
        <translation>Название шага</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>часов</source>
        <translation>часов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>минут</source>
        <translation>минут</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Влажность</source>
        <translation>Влажность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Дельта</source>
        <translation>Дельта</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ДОБАВЛЕНИЕ</source>
        <translation>ДОБАВЛЕНИЕ</translation>
    </message>
    <message>
        <location line="-96"/>
        <source>Это не числовой формат</source>
        <translation>Это не числовой формат</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>Не удалось открыть файл </source>
        <translation>Не удалось открыть файл </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Неверный размер файла </source>
        <translation>Неверный размер файла </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Не удалось прочитать файл </source>
        <translation>Не удалось прочитать файл </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Не удалось записать файл </source>
        <translation>Не удалось записать файл </translation>
    </message>
    <message>
        <location filename="../vyx/config/controllers/programs/TFormProgramQvex700.cpp" line="-110"/>
        <source>Программа не отправлена: значения вне допустимого диапазона:</source>
        <translation>Программа не отправлена: значения вне допустимого диапазона:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>В файле %1 значения вне допустимого диапазона:</source>
        <translation>В файле %1 значения вне допустимого диапазона:</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>проверка перед чтением</source>
        <translation>проверка перед чтением</translation>
    </message>
    <message>
        <location line="-234"/>
        <source>Название программы</source>
        <translation>Название программы</translation>
    </message>
    <message>
        <location line="+282"/>
        <source>отправка программы</source>
        <translation>отправка программы</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>проверка перед отправкой</source>
        <translation>проверка перед отправкой</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Программа не отправлена: линия не передаст значения:</source>
        <translation>Программа не отправлена: линия не передаст значения:</translation>
    </message>
</context>
<context>
    <name>vyx::TFormSetupEdit</name>
    <message>
        <location filename="../vyx/config/controllers/pages/TFormSetupEdit.cpp" line="+53"/>
        <source>%1 do %2</source>
        <translation>%1 до %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Редактирование Значения Функции</source>
        <translation>Редактирование Значения Функции</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+8"/>
        <location line="+8"/>
        <source>Значение</source>
        <translation>Значение</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+16"/>
        <source>допустимые пределы</source>
        <translation>допустимые пределы</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Запиши</source>
        <translation>Запиши</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>аннулируй</source>
        <translation>аннулируй</translation>
    </message>
</context>
<context>
    <name>vyx::TFormSterSetLicznik</name>
    <message>
        <location filename="../vyx/config/readout/RegistrationAddress.cpp" line="+41"/>
        <source>Жди ...</source>
        <translation>Жди ...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Предупреждение</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location filename="../vyx/config/controllers/pages/TFormSterSetLicznik.cpp" line="+21"/>
        <source>Установить счетчик регистрации</source>
        <translation>Установить счетчик регистрации</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Текущее состояние устройство управления</source>
        <translation>Текущее состояние устройство управления</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Текущее состояние Vyx</source>
        <translation>Текущее состояние Vyx</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Выберите</source>
        <translation>Выберите</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>установить ноль в программе Vyx</source>
        <translation>установить ноль в программе Vyx</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>установить в программе = сейчас в контроллере</source>
        <translation>установить в программе = сейчас в контроллере</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>с выбранной даты</source>
        <translation>с выбранной даты</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Рекомендуется  если возможно  внести изменения  пока контроллер находится в состоянии СТОП </source>
        <translation>Рекомендуется  если возможно  внести изменения  пока контроллер находится в состоянии СТОП </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>аннулируй</source>
        <translation>аннулируй</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Not supported for this controller type</source>
        <translation>Не поддерживается для этого типа контроллера</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Подтверждение</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Вы хотите перемен </source>
        <translation>Вы хотите перемен </translation>
    </message>
</context>
<context>
    <name>vyx::TFormTestFtp</name>
    <message>
        <location filename="../vyx/config/controllers/pages/FtpGatewayTest.cpp" line="+61"/>
        <source>...brak odczytów </source>
        <translation>...нет считываний </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (opóźnienie: </source>
        <translation> (задержка: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>przekracza dzień )</source>
        <translation>превышает сутки )</translation>
    </message>
    <message>
        <location filename="../vyx/config/controllers/pages/TFormTestFtp.cpp" line="+22"/>
        <source>Testowanie połączenia FTP</source>
        <translation>Тестирование соединения FTP</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ostatni odczyt:</source>
        <translation>Последнее считывание:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zamknij</source>
        <translation>Закрой</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Sprawdź czy uruchomiony jest: zedidez.exe</source>
        <translation>Проверьте, запущен ли: zedidez.exe</translation>
    </message>
</context>
<context>
    <name>vyx::TFormTransmisja</name>
    <message>
        <location filename="../vyx/config/readout/TFormTransmisja.cpp" line="+39"/>
        <location line="+15"/>
        <source>Передача</source>
        <translation>Передача</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+20"/>
        <source>устройство управления</source>
        <translation>устройство управления</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Przerwij</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Прогресс целого</source>
        <translation>Прогресс целого</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Записывание</source>
        <translation>Записывание</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>&lt; все &gt;</source>
        <translation>&lt; все &gt;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Заметка</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Контроллеры, активные в программе, не требуют ручного считывания!</source>
        <translation>Контроллеры, активные в программе, не требуют ручного считывания!</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>%1: считано страниц: %2</source>
        <translation>%1: считано страниц: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: новых регистраций нет</source>
        <translation>%1: новых регистраций нет</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Считывание прервано.</source>
        <translation>Считывание прервано.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Регистрации считаны:</source>
        <translation>Регистрации считаны:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ни один контроллер не считан.</source>
        <translation>Ни один контроллер не считан.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+80"/>
        <source>Предупреждение</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Регистрации не считаны:</source>
        <translation>Регистрации не считаны:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Сообщение</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Нет соединения с базой данных</source>
        <translation>Нет соединения с базой данных</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: регистры считаны</source>
        <translation>%1: регистры считаны</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+8"/>
        <source>Ошибка записи в базу данных: </source>
        <translation>Ошибка записи в базу данных: </translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Неверные номера страниц регистрации (запись %1, чтение %2)</source>
        <translation>Неверные номера страниц регистрации (запись %1, чтение %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>страница %1: </source>
        <translation>страница %1: </translation>
    </message>
</context>
<context>
    <name>vyx::TFormUser</name>
    <message>
        <location filename="../vyx/ui/users/TFormUser.cpp" line="+20"/>
        <source>Пользователи программы – модификация</source>
        <translation>Пользователи программы – модификация</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Потребитель:</source>
        <translation>Потребитель:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Фамилия</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Пароль</source>
        <translation>&amp;Пароль</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Повтори новый пароль</source>
        <translation>Повтори новый пароль</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Степень доступа</source>
        <translation>Степень доступа</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>аннулируй</source>
        <translation>аннулируй</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+9"/>
        <source>Заметка</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Введенные пароли не совпадают. Еще раз введите пароли</source>
        <translation>Введенные пароли не совпадают. Еще раз введите пароли</translation>
    </message>
</context>
<context>
    <name>vyx::TFormUserList</name>
    <message>
        <location filename="../vyx/ui/users/TFormUserList.cpp" line="+26"/>
        <source>Перечень потребители</source>
        <translation>Перечень потребители</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Добавить</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Издание</source>
        <translation>Издание</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Потребитель</source>
        <translation>Потребитель</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Фамилия</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Степень доступа</source>
        <translation>Степень доступа</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Закройте</source>
        <translation>Закройте</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Пользователь не сохранён.</source>
        <translation>Пользователь не сохранён.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Заметка</source>
        <translation>Заметка</translation>
    </message>
</context>
<context>
    <name>vyx::TFormUstawKopia</name>
    <message>
        <location filename="../vyx/ui/TFormUstawKopia.cpp" line="+27"/>
        <source>Установка копии безопасности</source>
        <translation>Установка копии безопасности</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Выключено</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Один раз в день</source>
        <translation>Один раз в день</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Один раз в неделю</source>
        <translation>Один раз в неделю</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Один раз в месяц</source>
        <translation>Один раз в месяц</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>аннулируй</source>
        <translation>аннулируй</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Выполнять сейчас</source>
        <translation>Выполнять сейчас</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Частота</source>
        <translation>Частота</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Час</source>
        <translation>Час</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Результирующая дорожка архива ( Выбранный .\BACKUP )</source>
        <translation>Результирующая дорожка архива ( Выбранный .\BACKUP )</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Выбрать каталог</source>
        <translation>Выбрать каталог</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Подтвердите создание резервной копии</source>
        <translation>Подтвердите создание резервной копии</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Резервная копия не создана: копирование прервано.</source>
        <translation>Резервная копия не создана: копирование прервано.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Создание резервной копии завершено: %1</source>
        <translation>Создание резервной копии завершено: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Создание резервной копии завершено. Папка копий: %1</source>
        <translation>Создание резервной копии завершено. Папка копий: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Резервное копирование завершилось с ошибкой </source>
        <translation>Резервное копирование завершилось с ошибкой </translation>
    </message>
</context>
<context>
    <name>vyx::TFormUstawMail</name>
    <message>
        <location filename="../vyx/ui/alarms/TFormUstawMail.cpp" line="+36"/>
        <location line="+3"/>
        <source>Отправить уведомление о тревожных сигналах по электронной почте</source>
        <translation>Отправить уведомление о тревожных сигналах по электронной почте</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+18"/>
        <source>Сервер исходящей почты (SMTP):</source>
        <translation>Сервер исходящей почты (SMTP):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Порт</source>
        <translation>Порт</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aдрес E-mail отправителя:</source>
        <translation>Aдрес E-mail отправителя:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Потребитель</source>
        <translation>Потребитель</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Пароль</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Отправить уведомление о состоянии системы</source>
        <translation>Отправить уведомление о состоянии системы</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>с часа</source>
        <translation>с часа</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>что</source>
        <translation>что</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>часов</source>
        <translation>часов</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>аннулируй</source>
        <translation>аннулируй</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Сервер исходящей почты (SMTP): не указан. Без него уведомления о тревожных сигналах не могут быть отправлены.</source>
        <translation>Сервер исходящей почты (SMTP): не указан. Без него уведомления о тревожных сигналах не могут быть отправлены.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Aдрес E-mail отправителя: &quot;%1&quot; не является адресом электронной почты (имя@домен).</source>
        <translation>Aдрес E-mail отправителя: &quot;%1&quot; не является адресом электронной почты (имя@домен).</translation>
    </message>
</context>
<context>
    <name>vyx::TFormUwagi</name>
    <message>
        <location filename="../vyx/history/TFormUwagi.cpp" line="+25"/>
        <source>Заметка</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Начало процесса</source>
        <translation>Начало процесса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>устройство управления</source>
        <translation>устройство управления</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Программа</source>
        <translation>Программа</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Продукт</source>
        <translation>Продукт</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Процесс принято</source>
        <translation>Процесс принято</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Нет</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Да</source>
        <translation>Да</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>аннулируй</source>
        <translation>аннулируй</translation>
    </message>
</context>
<context>
    <name>vyx::TFormWeryfikacja</name>
    <message>
        <location filename="../vyx/ui/verification/RegistrationVerification.cpp" line="+92"/>
        <source>Старт верификации: </source>
        <translation>Старт верификации: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Пределы времени: </source>
        <translation>Пределы времени: </translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../vyx/ui/verification/TFormWeryfikacja.cpp" line="+161"/>
        <source>&lt; все &gt;</source>
        <translation>&lt; все &gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+6"/>
        <source>Ошибка нр. %1</source>
        <translation>Ошибка нр. %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ошибка нр. Фаил: %1, устройство управления: %2,  (%3)</source>
        <translation>Ошибка нр. Фаил: %1, устройство управления: %2,  (%3)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Конец: </source>
        <translation>Конец: </translation>
    </message>
    <message>
        <location filename="../vyx/ui/verification/TFormWeryfikacja.cpp" line="-128"/>
        <source>Верификаци</source>
        <translation>Верификаци</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Пределы времени</source>
        <translation>Пределы времени</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>С</source>
        <translation>С</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>До</source>
        <translation>До</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>устройство управления</source>
        <translation>устройство управления</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Старт</source>
        <translation>Старт</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>аннулируй</source>
        <translation>аннулируй</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Закройте</source>
        <translation>Закройте</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Внимание – слишком большое количество логов! Уменьшить пределы времени и попробовать опять!</source>
        <translation>Внимание – слишком большое количество логов! Уменьшить пределы времени и попробовать опять!</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Сообщение</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> Верификация регистрации завершена!</source>
        <translation> Верификация регистрации завершена!</translation>
    </message>
</context>
<context>
    <name>vyx::TFormWykres</name>
    <message>
        <location filename="../vyx/history/ChartLayout.cpp" line="+75"/>
        <source>Температура [</source>
        <translation>Температура [</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Влажность [%]</source>
        <translation>Влажность [%]</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Температура в камере</source>
        <translation>Температура в камере</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Gęstość [%]</source>
        <translation>Плотность [%]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> F0</source>
        <translation> F0</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Температура</source>
        <translation>Температура</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Próżnia</source>
        <translation>Вакуум</translation>
    </message>
    <message>
        <location filename="../vyx/history/ChartTableColumns.cpp" line="+13"/>
        <source>Заданное </source>
        <translation>Заданное </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Дата записи</source>
        <translation>Дата записи</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <location filename="../vyx/history/TFormWykres.cpp" line="+270"/>
        <source>Шаг</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Время шага</source>
        <translation>Время шага</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>З.вре.Шаг</source>
        <translation>З.вре.Шаг</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Заданное Фаза 1 </source>
        <translation>Заданное Фаза 1 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Фаза 1</source>
        <translation>Фаза 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Заданное Фаза 2</source>
        <translation>Заданное Фаза 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Фаза 2</source>
        <translation>Фаза 2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Фаза №</source>
        <translation>Фаза №</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Тревога</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ТревогаHLS</source>
        <translation>ТревогаHLS</translation>
    </message>
    <message>
        <location filename="../vyx/history/TFormWykres.cpp" line="-184"/>
        <source>Диаграмма</source>
        <translation>Диаграмма</translation>
    </message>
    <message>
        <location line="+66"/>
        <location line="+1"/>
        <location line="+106"/>
        <source>печатай</source>
        <translation>печатай</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Настройки оси диафрагмы</source>
        <translation>Настройки оси диафрагмы</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Процесс</source>
        <translation>Процесс</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>устройство управления</source>
        <translation>устройство управления</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Старт</source>
        <translation>Старт</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Конец</source>
        <translation>Конец</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Программа</source>
        <translation>Программа</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Продукт</source>
        <translation>Продукт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Время</source>
        <translation>Время</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Отклонение </source>
        <translation>Отклонение </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Оператор</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Время суда </source>
        <translation>Время суда </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Видимые измерительные точки</source>
        <translation>Видимые измерительные точки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Показатель</source>
        <translation>Показатель</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>трехмерный вид</source>
        <translation>трехмерный вид</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Толщина линии</source>
        <translation>Толщина линии</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>показать фазы</source>
        <translation>показать фазы</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Идентификация</source>
        <translation>Идентификация</translation>
    </message>
    <message>
        <location filename="../vyx/history/ChartRead.cpp" line="+60"/>
        <source>Жди ...</source>
        <translation>Жди ...</translation>
    </message>
</context>
<context>
    <name>vyx::TFormZdarzenia</name>
    <message>
        <location filename="../vyx/core/events/EventList.cpp" line="+12"/>
        <source>&lt; все &gt;</source>
        <translation>&lt; все &gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Параметры</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Установка оборудования</source>
        <translation>Установка оборудования</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Уведомление по eMail</source>
        <translation>Уведомление по eMail</translation>
    </message>
    <message>
        <location filename="../vyx/ui/events/TFormZdarzenia.cpp" line="+32"/>
        <source>Рапорт случаи</source>
        <translation>Рапорт случаи</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Дата</source>
        <translation>Дата</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oписание</source>
        <translation>Oписание</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Потребитель:</source>
        <translation>Потребитель:</translation>
    </message>
</context>
<context>
    <name>vyx::TForm_Setup_Porownanie</name>
    <message>
        <location filename="../vyx/config/controllers/pages/TForm_Setup_Porownanie.cpp" line="+22"/>
        <location line="+2"/>
        <source>Разница</source>
        <translation>Разница</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>устройство управления</source>
        <translation>устройство управления</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> VYX  </source>
        <translation> VYX  </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Закройте</source>
        <translation>Закройте</translation>
    </message>
</context>
<context>
    <name>vyx::TFrameOknoGrid</name>
    <message>
        <location filename="../vyx/widgets/TFrameOknoGrid.cpp" line="+44"/>
        <source>Закройте</source>
        <translation>Закройте</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Чтение данных</source>
        <translation>Чтение данных</translation>
    </message>
</context>
<context>
    <name>vyx::TMainForm</name>
    <message>
        <location filename="../vyx/ui/MainMenuTable.cpp" line="+25"/>
        <source>Файл</source>
        <translation>Файл</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+100"/>
        <source>Вход в систему</source>
        <translation>Вход в систему</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>Процесы</source>
        <translation>Процесы</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../vyx/ui/SidePane.cpp" line="+22"/>
        <source>Сервис</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Создание диагностических данных</source>
        <translation>Создание диагностических данных</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Закройте</source>
        <translation>Закройте</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../vyx/ui/SidePane.cpp" line="+1"/>
        <source>Словари</source>
        <translation>Словари</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Идентификация</source>
        <translation>Идентификация</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../vyx/ui/SidePane.cpp" line="+35"/>
        <source>Виды идентификаторов</source>
        <translation>Виды идентификаторов</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../vyx/ui/SidePane.cpp" line="+2"/>
        <source>Группы идентификаторов</source>
        <translation>Группы идентификаторов</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../vyx/ui/SidePane.cpp" line="+4"/>
        <source>Группы операторов</source>
        <translation>Группы операторов</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../vyx/ui/SidePane.cpp" line="-2"/>
        <source>Группы программ</source>
        <translation>Группы программ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Верификаци</source>
        <translation>Верификаци</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../vyx/ui/SidePane.cpp" line="-15"/>
        <source>Перечень потребители</source>
        <translation>Перечень потребители</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../vyx/ui/SidePane.cpp" line="+2"/>
        <source>Рапорт случаи</source>
        <translation>Рапорт случаи</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../vyx/ui/SidePane.cpp" line="+1"/>
        <source>Установка копии безопасности</source>
        <translation>Установка копии безопасности</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../vyx/ui/SidePane.cpp" line="+2"/>
        <source>Oптимизация базы данных</source>
        <translation>Oптимизация базы данных</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../vyx/ui/SidePane.cpp" line="+2"/>
        <source>Установки автоматического архива</source>
        <translation>Установки автоматического архива</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../vyx/ui/SidePane.cpp" line="+2"/>
        <source>Kонфигурация программы</source>
        <translation>Kонфигурация программы</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Стереть буфера  (TKS controllers)</source>
        <translation>Стереть буфера  (контроллеры TKS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Инструменты настройки</source>
        <translation>Инструменты настройки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FTP соединения</source>
        <translation>FTP соединения</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../vyx/ui/SidePane.cpp" line="-36"/>
        <source>Установка устройст управления</source>
        <translation>Установка устройст управления</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../vyx/ui/SidePane.cpp" line="+23"/>
        <source>Установка пульта</source>
        <translation>Установка пульта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KEV-120</source>
        <translation>KEV-120</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../vyx/ui/SidePane.cpp" line="+2"/>
        <source>Конфигурация KEV</source>
        <translation>Конфигурация KEV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Программы</source>
        <translation>Программы</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../vyx/ui/SidePane.cpp" line="-21"/>
        <source>Опции</source>
        <translation>Опции</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Включи/Выключи звуковую сигнализацию тревог</source>
        <translation>Включи/Выключи звуковую сигнализацию тревог</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../vyx/ui/SidePane.cpp" line="+42"/>
        <source>Установка распечатки</source>
        <translation>Установка распечатки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Установки электронной почты</source>
        <translation>Установки электронной почты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Тревога</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Список тревожных уровней </source>
        <translation>Список тревожных уровней </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Установка тревожных сигналов в случае ошибок при выполнении процесса</source>
        <translation>Установка тревожных сигналов в случае ошибок при выполнении процесса</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Помощь</source>
        <translation>Помощь</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raporty</source>
        <translation>Рапорты</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Выход из системы</source>
        <translation>Выход из системы</translation>
    </message>
    <message>
        <location filename="../vyx/ui/MainWindowState.cpp" line="+45"/>
        <source>Сетевой режим</source>
        <translation>Сетевой режим</translation>
    </message>
    <message>
        <location filename="../vyx/ui/SidePane.cpp" line="-45"/>
        <source>KEV 120</source>
        <translation>KEV 120</translation>
    </message>
    <message>
        <location filename="../vyx/core/chores/AlarmSignals.cpp" line="+10"/>
        <source>ПРОВЕРКА СООБЩЕНИЯ ДЛЯ ОТПРАВЛЕНИЯ .... </source>
        <translation>ПРОВЕРКА СООБЩЕНИЯ ДЛЯ ОТПРАВЛЕНИЯ .... </translation>
    </message>
</context>
<context>
    <name>vyx::TPasswordDlg</name>
    <message>
        <location filename="../vyx/ui/MainMenuCommands.cpp" line="-464"/>
        <location line="+4"/>
        <location line="+18"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Введен неправильный пароль</source>
        <translation>Введен неправильный пароль</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>В базе данных ещё нет ни одного пользователя.
Первого администратора создаёт команда установки:
vyxfolder &lt;папка программы&gt; --admin &lt;логин&gt;</source>
        <translation>В базе данных ещё нет ни одного пользователя.
Первого администратора создаёт команда установки:
vyxfolder &lt;папка программы&gt; --admin &lt;логин&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>У пользователя %1 нет пароля. Задайте пароль для входа:</source>
        <translation>У пользователя %1 нет пароля. Задайте пароль для входа:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Повторите пароль:</source>
        <translation>Повторите пароль:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Пароли не совпадают.</source>
        <translation>Пароли не совпадают.</translation>
    </message>
    <message>
        <location filename="../vyx/ui/users/TPasswordDlg.cpp" line="+14"/>
        <source>Вход в систему</source>
        <translation>Вход в систему</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Потребитель:</source>
        <translation>Потребитель:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Пароль</source>
        <translation>&amp;Пароль</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>аннулируй</source>
        <translation>аннулируй</translation>
    </message>
</context>
<context>
    <name>vyx::TVYXSimple2</name>
    <message>
        <location filename="../vyx/ui/tiles/TVYXSimple2.cpp" line="+172"/>
        <source>Цвет названия:
белый — ожидание опроса, показаны последние прочитанные значения
зелёный — идёт опрос текущих значений
жёлтый — идёт считывание регистраций
красный — часы контроллера расходятся с часами компьютера более чем на час</source>
        <translation>Цвет названия:
белый — ожидание опроса, показаны последние прочитанные значения
зелёный — идёт опрос текущих значений
жёлтый — идёт считывание регистраций
красный — часы контроллера расходятся с часами компьютера более чем на час</translation>
    </message>
</context>
<context>
    <name>vyx::Tdm1NazwyZapis</name>
    <message>
        <location filename="../vyx/core/events/Tdm1NazwyZapis.cpp" line="+107"/>
        <source>Название программы %1</source>
        <translation>Название программы %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Название шага %1</source>
        <translation>Название шага %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Оператор %1</source>
        <translation>Оператор %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Идентификатор</source>
        <translation>Идентификатор</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Название идентификатора %1</source>
        <translation>Название идентификатора %1</translation>
    </message>
</context>
<context>
    <name>vyx::Tdm1Sterowniki</name>
    <message>
        <location filename="../vyx/core/controllers/Tdm1Sterowniki.cpp" line="+196"/>
        <source>Настройки контроллера не сохранены.</source>
        <translation>Настройки контроллера не сохранены.</translation>
    </message>
</context>
<context>
    <name>vyx::TechnologyFiles</name>
    <message>
        <location filename="../vyx/config/technology/TechnologyFiles.cpp" line="+26"/>
        <source>Не удалось прочитать файл %1: %2</source>
        <translation>Не удалось прочитать файл %1: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Файл %1 поврежден: %2 байт вместо %3. Файл не будет перезаписан.</source>
        <translation>Файл %1 поврежден: %2 байт вместо %3. Файл не будет перезаписан.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Не удалось записать файл %1: %2</source>
        <translation>Не удалось записать файл %1: %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Не удалось создать папку %1</source>
        <translation>Не удалось создать папку %1</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Файл %1 не был прочитан и не будет перезаписан.</source>
        <translation>Файл %1 не был прочитан и не будет перезаписан.</translation>
    </message>
</context>
<context>
    <name>vyx::TfHistoriaqvex700</name>
    <message>
        <location filename="../vyx/ui/details/TfHistoriaqvex700.cpp" line="-36"/>
        <source>Historia</source>
        <translation>История</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Zamknij</source>
        <translation>Закрой</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tylko procesy</source>
        <translation>Только процессы</translation>
    </message>
</context>
<context>
    <name>vyx::TfMiesiac</name>
    <message>
        <location filename="../vyx/history/TfMiesiac.cpp" line="+23"/>
        <source>Пон</source>
        <translation>Пон</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Вто</source>
        <translation>Вто</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Сре</source>
        <translation>Сре</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Чет</source>
        <translation>Чет</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Пят</source>
        <translation>Пят</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Суб</source>
        <translation>Суб</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Вос</source>
        <translation>Вос</translation>
    </message>
</context>
<context>
    <name>vyx::TfOczekiwanieopty</name>
    <message>
        <location filename="../vyx/ui/TfOczekiwanieopty.cpp" line="+22"/>
        <source>Подождите, пожалуйста... Сервер осуществляет оптимизацию базы.</source>
        <translation>Подождите, пожалуйста... Сервер осуществляет оптимизацию базы.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Oczekiwanie na serwer</source>
        <translation>Ожидание сервера</translation>
    </message>
</context>
<context>
    <name>vyx::TfProgramySerwisowe</name>
    <message>
        <location filename="../vyx/ui/service/TfProgramySerwisowe.cpp" line="+15"/>
        <source>Инструменты настройки</source>
        <translation>Инструменты настройки</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Предупреждение</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Закройте</source>
        <translation>Закройте</translation>
    </message>
</context>
<context>
    <name>vyx::Tfeditident</name>
    <message>
        <location filename="../vyx/config/dictionaries/Tfeditident.cpp" line="-69"/>
        <source>Издание</source>
        <translation>Издание</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tип</source>
        <translation>Tип</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Идентификатор</source>
        <translation>Идентификатор</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Укажите, пожалуйста вид идентификатора</source>
        <translation>Укажите, пожалуйста вид идентификатора</translation>
    </message>
</context>
<context>
    <name>vyx::Tfeditprog</name>
    <message>
        <location filename="../vyx/config/dictionaries/Tfeditprog.cpp" line="-75"/>
        <source>Издание</source>
        <translation>Издание</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Расчетное время </source>
        <translation>Расчетное время </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Отклонение </source>
        <translation>Отклонение </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Укажите, пожалуйста расчетное время в формате 000:00</source>
        <translation>Укажите, пожалуйста расчетное время в формате 000:00</translation>
    </message>
</context>
<context>
    <name>vyx::Tfgrubosclinii</name>
    <message>
        <location filename="../vyx/history/Tfgrubosclinii.cpp" line="+18"/>
        <source>толщина линии графика</source>
        <translation>толщина линии графика</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Zapisanie zmian</source>
        <translation>Сохранение изменений</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zamknij</source>
        <translation>Закрой</translation>
    </message>
</context>
<context>
    <name>vyx::Tfmiesiacduzy</name>
    <message>
        <location filename="../vyx/history/TfMiesiac.cpp" line="+5"/>
        <source>Понедельник</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Вторник</source>
        <translation>Вторник</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Среда</source>
        <translation>Среда</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Четверг</source>
        <translation>Четверг</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Пятница</source>
        <translation>Пятница</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Суббота</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Воскресенье</source>
        <translation>Воскресенье</translation>
    </message>
</context>
<context>
    <name>vyx::Tfoperedit</name>
    <message>
        <location filename="../vyx/config/dictionaries/Tfoperedit.cpp" line="+16"/>
        <source>Издание</source>
        <translation>Издание</translation>
    </message>
</context>
<context>
    <name>vyx::TfprocesBrowser</name>
    <message>
        <location filename="../vyx/history/TfprocesBrowser.cpp" line="+81"/>
        <source>Процесы</source>
        <translation>Процесы</translation>
    </message>
    <message>
        <location line="+334"/>
        <source>Все</source>
        <translation>Все</translation>
    </message>
    <message>
        <location filename="../vyx/core/history/ProcessCalendarReads.cpp" line="+25"/>
        <source>Чтение процессов</source>
        <translation>Чтение процессов</translation>
    </message>
</context>
<context>
    <name>vyx::Tfwybortrybuwydruku</name>
    <message>
        <location filename="../vyx/history/Tfwybortrybuwydruku.cpp" line="+33"/>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tип</source>
        <translation>Tип</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Все отсчеты</source>
        <translation>Все отсчеты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Диапазон</source>
        <translation>Диапазон</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Предел каждые</source>
        <translation>Предел каждые</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>[min]</source>
        <translation>[мин]</translation>
    </message>
</context>
<context>
    <name>vyx::TileModel</name>
    <message>
        <location filename="../vyx/acquisition/PollingCycle.cpp" line="+603"/>
        <source>Считывание </source>
        <translation>Считывание </translation>
    </message>
    <message>
        <source>Журнал не записан</source>
        <translation>Журнал не записан</translation>
    </message>
    <message>
        <source>Считанные регистрации не записаны в базу данных; считывание будет повторено.
%1</source>
        <translation>Считанные регистрации не записаны в базу данных; считывание будет повторено.
%1</translation>
    </message>
    <message>
        <location filename="../vyx/acquisition/TileModel.cpp" line="+25"/>
        <location line="+9"/>
        <source> В Р У Ч Н У Ю </source>
        <translation> В Р У Ч Н У Ю </translation>
    </message>
    <message>
        <location line="-8"/>
        <source> С Т О П </source>
        <translation> С Т О П </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> А В Т О - С Т А Р Т </source>
        <translation> А В Т О - С Т А Р Т </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> П А У З А </source>
        <translation> П А У З А </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> С Т А Р Т </source>
        <translation> С Т А Р Т </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Программа</source>
        <translation>Программа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Продукт</source>
        <translation>Продукт</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Заданное</source>
        <translation>Заданное</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Текущее</source>
        <translation>Текущее</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+260"/>
        <source>Время шага</source>
        <translation>Время шага</translation>
    </message>
    <message>
        <location line="-259"/>
        <location line="+1"/>
        <source>Шаг</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <location line="+243"/>
        <source>Состояние</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Оператор</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+56"/>
        <source>Фаза</source>
        <translation>Фаза</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>[Фаза:%1] %2 </source>
        <translation>[Фаза:%1] %2 </translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Стоп</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Пауза</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Регистраци</source>
        <translation>Регистраци</translation>
    </message>
    <message>
        <location filename="../vyx/acquisition/TileRefresh.cpp" line="+169"/>
        <source>Программа %1 </source>
        <translation>Программа %1 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Программа %1, Шаг %2</source>
        <translation>Программа %1, Шаг %2</translation>
    </message>
</context>
<context>
    <name>vyx::Tks2100Program</name>
    <message>
        <location filename="../vyx/config/technology/Tks2100Program.cpp" line="+89"/>
        <location line="+1"/>
        <source>Шаг</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>час</source>
        <translation>час</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>минуты</source>
        <translation>минуты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Температура в камере</source>
        <translation>Температура в камере</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Т.батона</source>
        <translation>Т.батона</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Влажность</source>
        <translation>Влажность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Delta</source>
        <translation> Дельта</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Отсутствие данных</source>
        <translation>Отсутствие данных</translation>
    </message>
    <message>
        <location line="+50"/>
        <source> To nie jest format numeryczny</source>
        <translation> Это не числовой формат</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> Nieprawidłowy zakres parametru ! 0..</source>
        <translation> Неправильный диапазон параметра ! 0..</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> Brak pliku o podanej nazwie !</source>
        <translation> Нет файла с указанным названием !</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Plik %1 nie jest programem (oczekiwano %2 bajtów).</source>
        <translation>Файл %1 не является программой (ожидалось %2 байтов).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Nie można zapisać pliku %1: %2</source>
        <translation>Невозможно записать файл %1: %2</translation>
    </message>
</context>
<context>
    <name>vyx::Tks2100StepsPage</name>
    <message>
        <location filename="../vyx/config/controllers/pages/Tks2100StepsPage.cpp" line="+25"/>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Предупреждение</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Не удалось прочитать названия шагов.</source>
        <translation>Не удалось прочитать названия шагов.</translation>
    </message>
</context>
<context>
    <name>vyx::TksNamesPage</name>
    <message>
        <location filename="../vyx/config/controllers/pages/TksNamesPage.cpp" line="+49"/>
        <source>№</source>
        <translation>№</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Расчетное время </source>
        <translation>Расчетное время </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Отклонение </source>
        <translation>Отклонение </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Добавить</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Изменить</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Снятие </source>
        <translation>Снятие </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pobierz z grupy</source>
        <translation>Скачать из группы</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Предупреждение</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+46"/>
        <source>Не удалось прочитать названия программ.</source>
        <translation>Не удалось прочитать названия программ.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Программа с указанным номером уже записанная</source>
        <translation>Программа с указанным номером уже записанная</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Хочешь ли удалить определение выбранной программы?</source>
        <translation>Хочешь ли удалить определение выбранной программы?</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Подключение изменилось во время чтения названий: прочитанное после изменения не сохранено.</source>
        <translation>Подключение изменилось во время чтения названий: прочитанное после изменения не сохранено.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Нет связи</source>
        <translation>Нет связи</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+9"/>
        <location line="+4"/>
        <source>Сообщение</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Названия отсчитаны и сохранены: программ — %1.</source>
        <translation>Названия отсчитаны и сохранены: программ — %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Названия отсчитаны: программ — %1.</source>
        <translation>Названия отсчитаны: программ — %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Окно указывает другое подключение, чем записанное для контроллера: названия будут сохранены по OK вместе с этим подключением.</source>
        <translation>Окно указывает другое подключение, чем записанное для контроллера: названия будут сохранены по OK вместе с этим подключением.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Не удалось прочитать названия шагов.</source>
        <translation>Не удалось прочитать названия шагов.</translation>
    </message>
</context>
<context>
    <name>vyx::UserRights</name>
    <message>
        <location filename="../vyx/core/users/UserRights.cpp" line="+16"/>
        <source>&lt;Отсутствие&gt;</source>
        <translation>&lt;Отсутствие&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Минимум</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Оператор</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Технолог</source>
        <translation>Технолог</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Администратор</source>
        <translation>Администратор</translation>
    </message>
</context>
<context>
    <name>vyx::UserStore</name>
    <message>
        <location filename="../vyx/core/users/UserStore.cpp" line="+62"/>
        <source>Потребитель</source>
        <translation>Потребитель</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Фамилия</source>
        <translation>Фамилия</translation>
    </message>
</context>
<context>
    <name>vyx::WashingProgramEditing</name>
    <message>
        <location filename="../vyx/config/technology/WashingProgramEditing.cpp" line="+51"/>
        <source> Неверный диапазон параметров ! </source>
        <translation> Неверный диапазон параметров ! </translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Подтверждение</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Файл %1 не указывает кодовую страницу названия программы, а язык контроллера неизвестен. В какой кодовой странице прочитать название?</source>
        <translation>Файл %1 не указывает кодовую страницу названия программы, а язык контроллера неизвестен. В какой кодовой странице прочитать название?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Кириллица</source>
        <translation>Кириллица</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Польская</source>
        <translation>Польская</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC852 (центральноевропейская)</source>
        <translation>PC852 (центральноевропейская)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Шаг</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Наименование</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>час</source>
        <translation>час</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>минут</source>
        <translation>минут</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> &gt;&gt;Темп.Камеры</source>
        <translation> &gt;&gt;Темп.Камеры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> &gt;&gt;Tемп.Батона</source>
        <translation> &gt;&gt;Tемп.Батона</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> &gt;&gt;Влажность</source>
        <translation> &gt;&gt;Влажность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delta</source>
        <translation>Дельта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delta On/Off</source>
        <translation>Дельта вкл./выкл.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ДОБАВЛЕНИЕ 1</source>
        <translation>ДОБАВЛЕНИЕ 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ДОБАВЛЕНИЕ 2</source>
        <translation>ДОБАВЛЕНИЕ 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>РАБОЧЕЕ ВРЕМЯ</source>
        <translation>РАБОЧЕЕ ВРЕМЯ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ВРЕМЯ ПАУЗЫ</source>
        <translation>ВРЕМЯ ПАУЗЫ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Отсутствие данных</source>
        <translation>Отсутствие данных</translation>
    </message>
    <message>
        <location line="-107"/>
        <source> Это не числовой формат</source>
        <translation> Это не числовой формат</translation>
    </message>
    <message>
        <location line="+229"/>
        <source>Значения вне допустимого диапазона:</source>
        <translation>Значения вне допустимого диапазона:</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Файл %1 не является программой (ожидается %2 байт).</source>
        <translation>Файл %1 не является программой (ожидается %2 байт).</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Программа %1</source>
        <translation>Программа %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Не удалось записать файл %1: %2</source>
        <translation>Не удалось записать файл %1: %2</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>Программа не отправлена: значения вне допустимого диапазона:</source>
        <translation>Программа не отправлена: значения вне допустимого диапазона:</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>В файле %1 значения вне допустимого диапазона:</source>
        <translation>В файле %1 значения вне допустимого диапазона:</translation>
    </message>
    <message>
        <location line="-123"/>
        <source>Скрытое значение шага</source>
        <translation>Скрытое значение шага</translation>
    </message>
</context>
<context>
    <name>vyx::WashingProgramTransfer</name>
    <message>
        <location filename="../vyx/config/technology/WashingProgramTransfer.cpp" line="+84"/>
        <source>Нет связи</source>
        <translation>Нет связи</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Невозможно отправить данные  когда контроллер не находится в режиме остановки</source>
        <translation>Невозможно отправить данные  когда контроллер не находится в режиме остановки</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Программа не отправлена: линия не передаст значения:</source>
        <translation>Программа не отправлена: линия не передаст значения:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Программа %1</source>
        <translation>Программа %1</translation>
    </message>
</context>
<context>
    <name>vyx::WydrukTabeli</name>
    <message>
        <location filename="../vyx/history/ProcessPrintData.cpp" line="+21"/>
        <source>Дата: </source>
        <translation>Дата: </translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Подготовка печати</source>
        <translation>Подготовка печати</translation>
    </message>
</context>
<context>
    <name>vyx::ZapisPrzyOk</name>
    <message>
        <location filename="../vyx/config/technology/ZapisPrzyOk.cpp" line="+39"/>
        <source>Не удалось создать папку %1</source>
        <translation>Не удалось создать папку %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+7"/>
        <location line="+60"/>
        <source>Не удалось записать файл %1: %2</source>
        <translation>Не удалось записать файл %1: %2</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Нет соединения с базой данных.</source>
        <translation>Нет соединения с базой данных.</translation>
    </message>
</context>
<context>
    <name>vyx::schema::SchemaNotices</name>
    <message>
        <location filename="../vyx/core/schema/SchemaNotices.h" line="+45"/>
        <source>Предупреждение</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location filename="../vyx/core/schema/Tdm1SchemaSession.cpp" line="+32"/>
        <source>Создание структуры базы данных</source>
        <translation>Создание структуры базы данных</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Обновление структуры базы данных</source>
        <translation>Обновление структуры базы данных</translation>
    </message>
</context>
<context>
    <name>vyxapp::FirebirdDatabaseParts</name>
    <message>
        <location filename="../vyx/app/FirebirdDatabaseParts.cpp" line="+89"/>
        <source>первое чтение (таблица PROCESY)</source>
        <translation>первое чтение (таблица PROCESY)</translation>
    </message>
</context>
<context>
    <name>vyxapp::ProgramBody</name>
    <message>
        <location filename="../vyx/app/ProgramBody.cpp" line="+62"/>
        <source>Программа уже запущена.</source>
        <translation>Программа уже запущена.</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>вход пользователя из vyx3.ini</source>
        <translation>вход пользователя из vyx3.ini</translation>
    </message>
</context>
</TS>
