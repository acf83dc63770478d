/*
 * Compares the results of the event and alarm text functions with fixed strings, character for
 * character, so double and trailing blanks count. The table-driven cases come in pairs: a _data
 * slot fills named rows, and Qt Test runs the slot of the same name once per row, where QFETCH
 * reads the columns back by name and type. No database is opened: looked-up names are passed in as
 * arguments, and the alarm settings are read through a lambda over a hash. The cases share no
 * state, so their order does not matter.
 */
#include <QtTest>

#include "vyx/core/events/ControllerStatusText.h"
#include "vyx/core/events/EventTexts.h"
#include "vyx/core/events/ProcessAlarmSettings.h"
#include "vyx/core/events/Tdm1Nazwy.h"

using namespace vyx;

// Event and alarm texts, the controller status line, the alarm-mail status packing and
// the process-deviation alarm settings.
class TestEventTexts : public QObject {
    Q_OBJECT
private slots:
    void sampleEventTexts_data()
    {
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("0") << 0 << QString();
        QTest::newRow("1") << 1 << QStringLiteral("Начало процесса");
        QTest::newRow("4") << 4 << QStringLiteral(" П А У З А ");
        QTest::newRow("67") << 67 << QStringLiteral("Тревога,  П А У З А ");
        // A code without a text of its own falls back to the general word and its number, so 74
        // and 68 stay distinguishable.
        QTest::newRow("74 unknown") << 74 << QStringLiteral("Тревога 74");
        QTest::newRow("68 unknown") << 68 << QStringLiteral("Тревога 68");
        QTest::newRow("3349") << 3349 << QStringLiteral("Превышение заданной температуры (Error-21) ");
    }
    void sampleEventTexts()
    {
        QFETCH(int, kod);
        QFETCH(QString, tekst);
        QCOMPARE(TekstZdarzenia(kod), tekst);
    }

    // A controller alarm code holds a class from bit 8 up and an index in the low byte: 258 is 1 *
    // 256 + 2, and the text counts the index from one, hence 3. The negated code is the end of the
    // same alarm and adds a suffix.
    void qvexAlarmCodes_data()
    {
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("258") << 258 << QStringLiteral("Przekroczona temperatura 3");
        QTest::newRow("-258") << -258 << QStringLiteral("Przekroczona temperatura 3 - Конец");
        QTest::newRow("0") << 0 << QString();
        // Class 15 has no text. Its negative must be empty too, not a suffix standing alone.
        QTest::newRow("class 15") << (15 << 8) << QString();
        QTest::newRow("-class 15") << -(15 << 8) << QString();
        QTest::newRow("card") << (4 << 8) + 3 << QStringLiteral("Brak karty AIN ");
        QTest::newRow("humidity") << (11 << 8) << QStringLiteral("Przekroczona wilgotnosc");
    }
    void qvexAlarmCodes()
    {
        QFETCH(int, kod);
        QFETCH(QString, tekst);
        QCOMPARE(TekstKoduAlarmuSterownika(kod), tekst);
    }

    // One status code reads differently by controller type, so each row pairs a code with a type.
    // tekst is the alarm name supplied by the caller; where the format leaves it out, the x must
    // not turn up in the result.
    void controllerStatus_data()
    {
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("wynik");
        QTest::newRow("no connection") << 200 << "tks2100"
                                       << "x" << QStringLiteral("Нет связи");
        QTest::newRow("plain type") << 12 << "tks2100"
                                    << "x" << QStringLiteral("ERROR-12");
        QTest::newRow("4119 hls2000") << 4119 << "hls2000"
                                      << "x" << QStringLiteral("допустимое отклонение Влажн. от заданной:");
        QTest::newRow("199 hlsmas") << 199 << "hlsmas"
                                    << "x" << QStringLiteral("допустимое отклонение темп. от заданной:");
        // The name replaces the number here, so 50 does not show.
        QTest::newRow("50 hls-500") << 50 << "hls-500"
                                    << "Brak" << QStringLiteral("ERROR-Brak");
        // This type shows the code plus one: 11 becomes ERROR-12.
        QTest::newRow("11 belora") << 11 << "belora"
                                   << "Brak" << QStringLiteral("ERROR-12 Brak");
        QTest::newRow("95 qvx1000") << 95 << "qvx1000"
                                    << "Operator" << QStringLiteral("Operator");
        QTest::newRow("199 qvex700 unrefined") << 199 << "qvex700"
                                               << "x" << QStringLiteral("ERROR-199");
    }
    void controllerStatus()
    {
        QFETCH(int, kod);
        QFETCH(QString, typ);
        QFETCH(QString, tekst);
        QFETCH(QString, wynik);
        QCOMPARE(OpisStatusuSterownika(kod, typ, tekst), wynik);
    }

    // Turns a status code into the number its name is stored under: 4005 - 4001 = 4 and 12 - 1 =
    // 11, while 88, 199 and 4000 come back unchanged.
    void alarmNameCodes()
    {
        QCOMPARE(KodNazwyAlarmu(4005), 4);
        QCOMPARE(KodNazwyAlarmu(12), 11);
        QCOMPARE(KodNazwyAlarmu(88), 88);
        QCOMPARE(KodNazwyAlarmu(199), 199);
        QCOMPARE(KodNazwyAlarmu(4000), 4000);
    }

    // The controller key takes the low 16 bits, the alarm number the next 8 and the level the top
    // 8: 7 + 12 * 65536 + 2 * 16777216 = 34340871.
    void alarmMailStatus()
    {
        QCOMPARE(StatusAlarmuEmail(7, 12, 2), 34340871);
        // Key and alarm number are at their maximum, and level 200 sets the sign bit of the 32-bit
        // status; unpacking must still give 200, not a negative level.
        const CzesciStatusuAlarmu c = RozlozStatusAlarmuEmail(StatusAlarmuEmail(65535, 255, 200));
        QCOMPARE(c.idLogger, 65535);
        QCOMPARE(c.numerAlarmu, 255);
        QCOMPARE(c.poziom, 200);
    }

    void eventListTexts()
    {
        QCOMPARE(OpisZdarzenia(5, 7, QStringLiteral("K1")), QStringLiteral("Изменение времени оборудования: K1"));
        QCOMPARE(OpisZdarzenia(43, 7, QStringLiteral("K1")), QStringLiteral("Отправление ID3 : K1"));
        // Error 12 and level 2 come out of the packed status. The key 7 in it is not printed; the
        // caller's name K1 stands for the controller.
        QCOMPARE(OpisZdarzenia(50, StatusAlarmuEmail(7, 12, 2), QStringLiteral("K1")),
                 QStringLiteral(
                     "Отправить уведомление о тревожных сигналах по электронной почте  K1 Ошибка: 12 Уровень: 2"));
        QCOMPARE(OpisZdarzenia(60, 17), QStringLiteral("устройство управления - Подтверждение смены типа 17"));
        QCOMPARE(OpisZdarzenia(99, 0), QStringLiteral("Случаи 99"));
        QVERIFY(ZdarzenieSterownika(52));
        QVERIFY(!ZdarzenieSterownika(36));
    }

    // The events list's table: code and status to text, with the name the caller looked up.
    void eventListTable_data()
    {
        QTest::addColumn<int>("kod");
        QTest::addColumn<qint32>("status");
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("tekst");
        // Packed by hand and not through StatusAlarmuEmail, so a mistake shared by packing and
        // unpacking would show: the sum is 50790412.
        QTest::newRow("50: controller 12, error 7, level 3")
            << 50 << qint32(3 * 16777216 + 7 * 65536 + 12) << QStringLiteral("K12")
            << QStringLiteral(
                   "Отправить уведомление о тревожных сигналах по электронной почте  K12 Ошибка: 7 Уровень: 3");
        // A level of 128 and above reads as unsigned (not as a negative status).
        QTest::newRow("50: level 200") << 50 << StatusAlarmuEmail(5, 130, 200) << QStringLiteral("K5")
                                       << QStringLiteral("Отправить уведомление о тревожных сигналах по электронной "
                                                         "почте  K5 Ошибка: 130 Уровень: 200");
        QTest::newRow("51") << 51 << qint32(0) << QString()
                            << QStringLiteral("Отправить уведомление о тревожных сигналах по электронной почте VYX "
                                              "Уровень: 0 ");
        QTest::newRow("60 shows the number") << 60 << qint32(1234) << QStringLiteral("unused")
                                             << QStringLiteral("устройство управления - Подтверждение смены типа 1234");
        QTest::newRow("3") << 3 << qint32(0) << QString() << QStringLiteral("Случаи 3");
        QTest::newRow("49") << 49 << qint32(7) << QString() << QStringLiteral("Случаи 49");
        QTest::newRow("34 two blanks") << 34 << qint32(0) << QString()
                                       << QStringLiteral("Установки контроллеров  -> Конфигурация KEV");
        // 41 and 48 are the ends of a run of codes in which the printed ID number is the code
        // minus 40.
        QTest::newRow("41") << 41 << qint32(7) << QStringLiteral("T") << QStringLiteral("Отправление ID1 : T");
        QTest::newRow("48") << 48 << qint32(7) << QStringLiteral("T") << QStringLiteral("Отправление ID8 : T");
        // An empty name leaves the prefix standing; the key 99 does not take its place.
        QTest::newRow("53 deleted controller")
            << 53 << qint32(99) << QString() << QStringLiteral("Отправление Setup : ");
    }
    void eventListTable()
    {
        QFETCH(int, kod);
        QFETCH(qint32, status);
        QFETCH(QString, nazwa);
        QFETCH(QString, tekst);
        QCOMPARE(OpisZdarzenia(kod, status, nazwa), tekst);
    }

    void defaultStepNames()
    {
        QCOMPARE(DomyslnaNazwaKroku(2, QStringLiteral("tks2100")), QStringLiteral("СУШКА 1"));
        QCOMPARE(DomyslnaNazwaKroku(12, QStringLiteral("kon-vq")), QStringLiteral("МОЙКА"));
        QCOMPARE(DomyslnaNazwaKroku(13, QStringLiteral("tks2100")), QString());
        QCOMPARE(DomyslnaNazwaKroku(2, QStringLiteral("tks026")), QString());
    }

    // The flag alone does not switch the alarm on: an empty time or a difference that is not a
    // number turns it off as well. The flag is read without regard to case, the time with or
    // without seconds.
    void processAlarmSettings_data()
    {
        QTest::addColumn<QString>("aktywny");
        QTest::addColumn<QString>("czas");
        QTest::addColumn<QString>("roznica");
        QTest::addColumn<bool>("wynik");
        QTest::newRow("complete") << "true"
                                  << "0:10:00"
                                  << "3" << true;
        QTest::newRow("upper case") << "TRUE"
                                    << "00:10"
                                    << "3" << true;
        QTest::newRow("off") << "FALSE"
                             << "0:10:00"
                             << "3" << false;
        QTest::newRow("empty time") << "TRUE"
                                    << ""
                                    << "3" << false;
        QTest::newRow("bad number") << "TRUE"
                                    << "0:10:00"
                                    << "x" << false;
    }
    void processAlarmSettings()
    {
        QFETCH(QString, aktywny);
        QFETCH(QString, czas);
        QFETCH(QString, roznica);
        QFETCH(bool, wynik);
        const QHash<QString, QString> wiersze{{"ALARM_PROCES_ACTIVE", aktywny},
                                              {"ALARM_PROCES_TIME", czas},
                                              {"ALARM_PROCES_TEMP_DIFF", roznica},
                                              {"ALARM_PROCES_TIME_HUM", "0:20:00"},
                                              {"ALARM_PROCES_HUM_DIFF", "5"}};
        const UstawieniaAlarmuProcesu u = CzytajAlarmProcesu([&](const QString& n) { return wiersze.value(n); });
        QCOMPARE(u.aktywny, wynik);
        // The numbers are compared only for an active alarm; their content is left open when it is
        // off.
        if (wynik) {
            // Times are fractions of a day, so 10 minutes are 10 / 1440.
            QCOMPARE(u.czasTemp, 10.0 / 1440.0);
            QCOMPARE(u.roznicaTemp, 3);
            QCOMPARE(u.czasWilg, 20.0 / 1440.0);
            QCOMPARE(u.roznicaWilg, 5);
        }
    }
};

QTEST_GUILESS_MAIN(TestEventTexts)
#include "tst_event_texts.moc"
