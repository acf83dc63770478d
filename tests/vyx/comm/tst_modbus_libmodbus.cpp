#include <QtTest>

#include <atomic>
#include <thread>

#include <modbus/modbus.h>

#include "UrzadzenieSim.h"
#include "sim/PersonalityFactory.h"
#include "sim/PtyEndpoint.h"
#include "sim/SimBus.h"
#include "sim/TksPersonality.h"
#include "tests/common/platform/HelperPrograms.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/link/TransakcjaCPL.h"

using namespace vyx;

// libmodbus as an outside peer on pseudo-terminals: our MODBUS client against its RTU
// server, and its RTU client against our simulator. Each side checks the other's
// framing and CRC independently of our own code.
class TestModbusLibmodbus : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QProcess socat_;

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        qputenv("PROGRAM_FOLDER", dir_.path().toLocal8Bit());
    }

    void cleanupTestCase()
    {
        if (socat_.state() != QProcess::NotRunning) {
            socat_.terminate();
            socat_.waitForFinished(helpers::testLimitMs());
        }
    }

    // TransakcjaCPL with function 4 from register 512 against a libmodbus server. A
    // standard server answers at most 125 registers at once (the TKS controllers' 128
    // are read from the simulator in the other tests).
    void transakcjaPrzeciwSerwerowiLibmodbus_data()
    {
        QTest::addColumn<int>("rejestr");
        QTest::addColumn<int>("ile");
        QTest::newRow("125 from 512") << 512 << 125;
        QTest::newRow("3 from 637") << 637 << 3;
    }
    void transakcjaPrzeciwSerwerowiLibmodbus()
    {
        QFETCH(int, rejestr);
        QFETCH(int, ile);
        if (socat_.state() != QProcess::NotRunning) {
            socat_.terminate();
            socat_.waitForFinished(helpers::testLimitMs());
        }
        // A pseudo-terminal pair: the server on one end, our port (COM9) on the other.
        const QString a = dir_.filePath("serwer"), b = dir_.filePath("klient");
        socat_.start(helpers::program("socat"), {"pty,raw,echo=0,link=" + a, "pty,raw,echo=0,link=" + b});
        QVERIFY(socat_.waitForStarted(helpers::testLimitMs()));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(a) && QFileInfo::exists(b), helpers::testLimitMs());
        {
            QFile ini(dir_.filePath("ustawienia.ini"));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[Porty]\r\nCOM9=" + b.toLocal8Bit() + "\r\n");
        }

        modbus_t* ctx = modbus_new_rtu(a.toLocal8Bit().constData(), 9600, 'N', 8, 2);
        QVERIFY(ctx);
        modbus_set_slave(ctx, 17);
        modbus_set_error_recovery(ctx, MODBUS_ERROR_RECOVERY_PROTOCOL);
        modbus_set_indication_timeout(ctx, 0, 100000);
        QCOMPARE(modbus_connect(ctx), 0);
        modbus_mapping_t* map = modbus_mapping_new_start_address(0, 0, 0, 0, 0, 0, 512, 128);
        QVERIFY(map);
        for (int i = 0; i < 128; ++i)
            map->tab_input_registers[i] = static_cast<uint16_t>(0x0100 * i + (i ^ 0x33));
        std::atomic<bool> koniec{false};
        std::thread serwer([&] {
            uint8_t zapytanie[MODBUS_RTU_MAX_ADU_LENGTH];
            while (!koniec) {
                const int n = modbus_receive(ctx, zapytanie);
                if (n > 0)
                    modbus_reply(ctx, zapytanie, n, map);
            }
        });

        TFkomunikacja kom;
        QByteArray odpowiedz;
        // The reply passes socat and libmodbus's thread: seconds of room for a loaded machine
        // (the reply ends the wait).
        const int wynik = TransakcjaCPL(kom, 9, 9600, 5000, 17, kFunkcjaCzytajRejestry, rejestr, ile, {}, odpowiedz);
        koniec = true;
        serwer.join();
        kom.ZamknijPort();
        QCOMPARE(wynik, 0);
        for (int i = 0; i < ile; ++i) {
            const int wartosc = quint8(odpowiedz[2 * i]) << 8 | quint8(odpowiedz[2 * i + 1]);
            QCOMPARE(wartosc, int(map->tab_input_registers[rejestr - 512 + i]));
        }
        modbus_mapping_free(map);
        modbus_close(ctx);
        modbus_free(ctx);
    }

    // libmodbus's modbus_read_input_registers against the simulated TKS controller.
    void libmodbusPrzeciwSymulatorowi()
    {
        sim::SimBus bus;
        bus.addDevice(9, sim::createPersonality("tks2100"));
        auto& tks = urzadzenieSim<sim::TksPersonality>(bus, 9);
        for (int i = 0; i < 256; ++i)
            tks.setByte(i, (i * 7) & 0xFF);
        tks.state().clock.set(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
        sim::PtyEndpoint linia(bus);
        QVERIFY2(linia.start(), qPrintable(linia.errorString()));

        modbus_t* ctx = modbus_new_rtu(linia.slavePath().toLocal8Bit().constData(), 9600, 'N', 8, 2);
        QVERIFY(ctx);
        modbus_set_slave(ctx, 9);
        modbus_set_response_timeout(ctx, 2, 0);
        QCOMPARE(modbus_connect(ctx), 0);
        uint16_t rejestry[128] = {};
        const int n = modbus_read_input_registers(ctx, 512, 100, rejestry);
        const int n2 = modbus_read_input_registers(ctx, 612, 28, rejestry + 100);
        uint16_t poza[1] = {};
        const int wyjatek = modbus_read_input_registers(ctx, 640, 1, poza);
        const int blad = errno;
        modbus_close(ctx);
        modbus_free(ctx);
        linia.stop();
        QCOMPARE(n, 100);
        QCOMPARE(n2, 28);
        QByteArray blok;
        for (uint16_t r : rejestry) {
            blok.append(char(r >> 8));
            blok.append(char(r & 0xFF));
        }
        for (int i = 0; i < 256; ++i) {
            if (i >= 85 && i <= 90)
                continue;
            QCOMPARE(quint8(blok[i]), quint8((i * 7) & 0xFF));
        }
        QCOMPARE(blok.mid(85, 6), QByteArray::fromHex("1A0102030405"));
        // Outside the block: an exception reply, "illegal data address".
        QCOMPARE(wyjatek, -1);
        QCOMPARE(blad, int(EMBXILADD));
    }
};

QTEST_GUILESS_MAIN(TestModbusLibmodbus)
#include "tst_modbus_libmodbus.moc"
