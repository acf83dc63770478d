/*
 * Checks how the serial link's settings and result codes are converted, listed, loaded and worded.
 * The functions under test are compared with literal values, so the slots share no state and may
 * run in any order. Where a slot has a partner ending in _data, Qt Test runs that first and then
 * calls the slot once per row. The option tests write their own "ustawienia.ini" in a temporary
 * directory that goes away with the test.
 */
#include <QtTest>

#include "common/bus/BaudRates.h"
#include "vyx/comm/link/ControllerPortParams.h"
#include "vyx/comm/link/PortOptions.h"
#include "vyx/comm/link/ResultTexts.h"

using namespace vyx;

class TestCommSettings : public QObject {
    Q_OBJECT
private slots:
    // 6 is both the code of 9600 and the second argument passed by baudCodes. The rows for 14400
    // and 4800 therefore expect the caller's value back, which here means 9600.
    void baudCodes_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("code");
        QTest::newRow("9600") << 9600 << 6;
        QTest::newRow("14400 has no code") << 14400 << 6;
        QTest::newRow("19200") << 19200 << 8;
        QTest::newRow("38400") << 38400 << 9;
        QTest::newRow("56000") << 56000 << 10;
        QTest::newRow("57600") << 57600 << 11;
        QTest::newRow("115200") << 115200 << 12;
        QTest::newRow("4800") << 4800 << 6;
    }
    void baudCodes()
    {
        QFETCH(int, rate);
        QFETCH(int, code);
        QCOMPARE(WezKodBaudRate(rate, 6), code);
        if (rate != 14400 && rate != 4800)
            QCOMPARE(predkoscKodu(code), rate);
    }

    void speedTexts()
    {
        // Text positions run one above the codes of baudCodes: 19200 is code 8 but position 9, and
        // 115200 is code 12 but position 13. The two numberings must not be mixed.
        QCOMPARE(wezBaudRate("110"), 1);
        QCOMPARE(wezBaudRate("19200"), 9);
        QCOMPARE(wezBaudRate("115200"), 13);
        // An unlisted speed and an empty text both give position 7, one above 9600's code 6.
        QCOMPARE(wezBaudRate("128000"), 7);
        QCOMPARE(wezBaudRate(""), 7);
        QCOMPARE(WezOpisBaudRate(9), QStringLiteral("19200"));
        QCOMPARE(WezOpisBaudRate(0), QStringLiteral("9600"));
        QCOMPARE(WezOpisBaudRate(14), QStringLiteral("9600"));
        // A code outside the range gives 0, whereas a position outside the range above reads as
        // 9600.
        QCOMPARE(predkoscKodu(-1), 0);
        QCOMPARE(predkoscKodu(13), 0);
        QCOMPARE(wezBityStopu("1"), 0);
        QCOMPARE(wezBityStopu("1.5"), 1);
        // Stop bits count from 0. The unknown text "3" gives 2 and the out-of-range 7 below reads
        // as "2", so both directions fall back alike.
        QCOMPARE(wezBityStopu("3"), 2);
        QCOMPARE(WezOpisBityStopu(0), QStringLiteral("1"));
        QCOMPARE(WezOpisBityStopu(1), QStringLiteral("1.5"));
        QCOMPARE(WezOpisBityStopu(7), QStringLiteral("2"));
    }

    void lists()
    {
        // Both limits are inclusive. 56000 is left out although it has a code, just as 110 is
        // missing from the list for 0 to 1000.
        QCOMPARE(ListaPredkosci(9600, 115200), (QStringList{"9600", "19200", "38400", "57600", "115200"}));
        QCOMPARE(ListaPredkosci(0, 1000), (QStringList{"300", "600"}));
        QCOMPARE(ListaPredkosci(200000, 1), QStringList());
        const QStringList ports = ListaPortowCOM(255);
        QCOMPARE(ports.size(), 255);
        QCOMPARE(ports.first(), QStringLiteral("COM 1"));
        QCOMPARE(ports.last(), QStringLiteral("COM 255"));
        QVERIFY(ListaPortowCOM(0).isEmpty());
    }

    void paramTrans()
    {
        TParamTrans t;
        UstawParamTrans(t, 3, 19200, 2, 1000);
        QCOMPARE(t.port, 3);
        // The rate is stored as given and is not turned into its code 8.
        QCOMPARE(t.predkosc, 19200);
        QCOMPARE(t.IlePowtorzen, 2);
        QCOMPARE(t.ReadTotalTimeoutConstant, 1000);
    }

    void portOptionDefaults()
    {
        const PortOptions o = readPortOptions([](const QString&) { return QString(); });
        QCOMPARE(o.TransmisjaNT, false);
        QCOMPARE(o.IleSleep, 5);
        QCOMPARE(o.ReadInterval, -1);
        QCOMPARE(o.TotalMultipler, 2);
        QCOMPARE(o.timeoutStand, 1000);
        for (bool on : o.UjemneOfesty)
            QVERIFY(!on);
    }

    void portOptionsFromFile()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath("ustawienia.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The x for TotalMultipler is not a number, so that field must keep its default 2 while
        // ReadInterval and timeoutStand are taken from the file.
        f.write("[Parametry]\r\nTransmisjaNT=1\r\nIleSleep=10\r\nReadInterval=20\r\nTotalMultipler=x\r\n"
                "timeoutStand=300\r\nCOM1MinusOffset=1\r\nCOM2MinusOffset=2\r\nCOM16MinusOffset=1\r\nCOM17MinusOffset="
                "1\r\n");
        // Closing flushes the buffered text to disk before loadPortOptions opens the file by name.
        f.close();
        const PortOptions o = loadPortOptions(f.fileName());
        QCOMPARE(o.TransmisjaNT, true);
        QCOMPARE(o.IleSleep, 5);  // a stored 10 is taken as 5
        QCOMPARE(o.ReadInterval, 20);
        QCOMPARE(o.TotalMultipler, 2);
        QCOMPARE(o.timeoutStand, 300);
        QVERIFY(o.UjemneOfesty[1]);
        QVERIFY(!o.UjemneOfesty[2]);  // 2 counts as off
        QVERIFY(o.UjemneOfesty[16]);
        // A stored 0 is a real value and must not turn into the default 5. A TransmisjaNT of 2
        // counts as off.
        const PortOptions zero = readPortOptions([](const QString& key) {
            return key == "IleSleep" ? QStringLiteral("0") : key == "TransmisjaNT" ? QStringLiteral("2") : QString();
        });
        QCOMPARE(zero.IleSleep, 0);
        QCOMPARE(zero.TransmisjaNT, false);
    }

    // A program folder without "ustawienia.ini" gives the defaults; "[parametry]" is
    // "[Parametry]", and a stored IleSleep of 10 is taken as 5 there too.
    void portOptionsOfTheProgramFolder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ustawienia.ini"));
        const PortOptions none = loadPortOptions(path);
        QCOMPARE(none.IleSleep, 5);
        QCOMPARE(none.timeoutStand, 1000);
        QCOMPARE(none.ReadInterval, -1);
        QCOMPARE(none.TotalMultipler, 2);

        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[parametry]\r\nIleSleep=10\r\nReadInterval=20\r\nCoIleWymusOdczytRej=0\r\n");
        f.close();
        const PortOptions stored = loadPortOptions(path);
        QCOMPARE(stored.IleSleep, 5);
        // This value proves that "[parametry]" was found: IleSleep would be 5 by default too, but
        // ReadInterval would be -1.
        QCOMPARE(stored.ReadInterval, 20);
    }

    void resultTexts_data()
    {
        // The type picks one of two tables, and one code can differ between them: 10 has a link
        // text for hls-500 but just its number for qvex700, and 9 is the other way round.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("10 first table") << 10 << "hls-500" << QStringLiteral("Отсутствие связи (10)");
        QTest::newRow("10 second table") << 10 << "qvex700" << QStringLiteral("Ошибка нр.10");
        QTest::newRow("9 first table") << 9 << "hls-500" << QStringLiteral("Ошибка нр.9");
        QTest::newRow("9 second table") << 9 << "qvex700" << QStringLiteral("Отсутствие связи");
        QTest::newRow("0") << 0 << "belora" << QStringLiteral("правильная трансмиссия");
        QTest::newRow("1 first") << 1 << "hlsmas" << QString();
        QTest::newRow("2 first") << 2 << "vrl-500" << QStringLiteral("Отсутствие связи (2)");
        QTest::newRow("200 first") << 200 << "kon-vq" << QStringLiteral("Отсутствие связи");
        QTest::newRow("300 first") << 300 << "qvx1000" << QStringLiteral("Выбранный порт недоступен");
        QTest::newRow("201 first") << 201 << "hls2000" << QStringLiteral("Ошибка нр.201");
        // The type is compared with its case, so HLS-500 does not count as hls-500 and gets the
        // second table's answer.
        QTest::newRow("case matters") << 10 << "HLS-500" << QStringLiteral("Ошибка нр.10");
        QTest::newRow("-1 second") << -1 << "tks" << QString();
        QTest::newRow("2 second") << 2 << "tks"
                                  << QStringLiteral("Контроллер в процессе  Отправка настроек будет невозможна ");
        QTest::newRow("5 second") << 5 << "tks" << QStringLiteral("Неверный диапазон параметров");
        QTest::newRow("7 second") << 7 << "tks" << QStringLiteral("Ошибка нр.7");
        QTest::newRow("11 second") << 11 << "tks" << QStringLiteral("Неправильный пароль ");
        QTest::newRow("49 second") << 49 << "tks" << QStringLiteral("Ошибка нр. (49)");
        QTest::newRow("201 second") << 201 << "tks" << QStringLiteral("Трансмиссия аннулирована");
        QTest::newRow("212 second") << 212 << "tks" << QStringLiteral("Выбранный порт недоступен");
        QTest::newRow("216 second") << 216 << "tks" << QString();
        QTest::newRow("217 second") << 217 << "tks" << QStringLiteral("Controller in the process");
        QTest::newRow("301 second") << 301 << "tks" << QStringLiteral("Ошибка нр. (301)");
        QTest::newRow("334 second") << 334 << "tks" << QStringLiteral("Błąd połączenia LAN");
        QTest::newRow("337 second") << 337 << "tks" << QStringLiteral("Ошибка нр.337");
    }
    void resultTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, type);
        QFETCH(QString, text);
        QCOMPARE(OpisBleduTransmisji(code, type), text);
        // Some rows expect an empty text; the old content shows whether the overload overwrites
        // its output in that case too.
        QString out = "old";
        OpisBleduTransmisji(code, type, out);
        QCOMPARE(out, text);
    }

    // A failed link action's box: the result's text (its code when the table has none),
    // then the step.
    void failedStepTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("no answer") << 8 << "hls2000" << QStringLiteral("Отсутствие связи (8): чтение SETUP");
        QTest::newRow("port") << 300 << "hls2000" << QStringLiteral("Выбранный порт недоступен: чтение SETUP");
        // A bare code says what kind of failure it is.
        QTest::newRow("bare code") << -1 << "hls2000"
                                   << QStringLiteral("Ошибка нр.-1: чтение SETUP (ответ не получен)");
        QTest::newRow("code without text")
            << -1 << "tks" << QStringLiteral("Ошибка нр.-1: чтение SETUP (ответ не получен)");
        QTest::newRow("cancelled conversation")
            << -2 << "qvex700" << QStringLiteral("Ошибка нр.-2: чтение SETUP (прервано)");
        QTest::newRow("bad reply") << 320 << "qvex700"
                                   << QStringLiteral("Ошибка нр.320: чтение SETUP (неверный ответ)");
        QTest::newRow("bad CRC bare") << 4 << "qvex700" << QStringLiteral("Отсутствие связи: чтение SETUP");
        // For qvex700 code 10 has just its number, as resultTexts shows, so the reason is added in
        // brackets.
        QTest::newRow("other address") << 10 << "qvex700"
                                       << QStringLiteral("Ошибка нр.10: чтение SETUP (неверный ответ)");
        // Code 1 has an empty text in the first table, so the number is put in its place before
        // the step.
        QTest::newRow("port error") << 1 << "hls2000" << QStringLiteral("Ошибка нр.1: чтение SETUP (ошибка порта)");
        QTest::newRow("command's own code")
            << 337 << "tks" << QStringLiteral("Ошибка нр.337: чтение SETUP (отказ контроллера)");
    }
    void failedStepTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, type);
        QFETCH(QString, text);
        QCOMPARE(OpisNieudanegoKroku(code, type, QStringLiteral("чтение SETUP")), text);
    }
};

// This main creates no application object, so tests that need QCoreApplication cannot run here.
// The moc file is included because the Q_OBJECT class sits in a .cpp file.
QTEST_APPLESS_MAIN(TestCommSettings)
#include "tst_comm_settings.moc"
