/*
 * Reads a version text from a Modbus RTU server and writes a resistance to it through the real
 * serial port class. socat joins two pseudo-terminals, a thread answers with libmodbus at one end,
 * and the ini file maps COM3 to the other.
 */
#include <QtTest>

#include <atomic>
#include <thread>

#include <modbus/modbus.h>

#include "FakeLink.h"
#include "common/bus/SerialLine.h"
#include "configurators/Vq02BusMaster.h"
#include "tests/common/platform/HelperPrograms.h"

using namespace vq02;

// config_vq02's two Pt100 module commands (MODBUS RTU) against libmodbus's RTU server,
// the independent peer, on a pseudo-terminal pair: the server on one end, the bus
// master's COM3 on the other.
class TestVq02Pt100Libmodbus : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Has to run for the whole test, since both terminal links go away with it.
    QProcess socat_;
    QString serverEnd_;

    static constexpr int kModule = 7;
    static constexpr int kFirstRegister = 0xA000;

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // The port map is looked up in this folder, so it is set before a port is opened.
        qputenv("PROGRAM_FOLDER", dir_.path().toLocal8Bit());
        serverEnd_ = dir_.filePath("server");
        const QString ours = dir_.filePath("ours");
        socat_.start(helpers::program("socat"), {"pty,raw,echo=0,link=" + serverEnd_, "pty,raw,echo=0,link=" + ours});
        QVERIFY(socat_.waitForStarted(helpers::testLimitMs()));
        // socat creates the links some time after it has started, and opening them earlier would
        // fail.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(serverEnd_) && QFileInfo::exists(ours), helpers::testLimitMs());
        QFile ini(dir_.filePath("ustawienia.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Porty]\r\nCOM3=" + ours.toLocal8Bit() + "\r\n");
    }

    void cleanupTestCase()
    {
        socat_.terminate();
        socat_.waitForFinished(helpers::testLimitMs());
    }

    void versionTextAndResistance()
    {
        modbus_t* ctx = modbus_new_rtu(serverEnd_.toLocal8Bit().constData(), 19200, 'N', 8, 2);
        QVERIFY(ctx);
        modbus_set_slave(ctx, kModule);
        // Lets a waiting receive return after 100 ms, so the server loop can notice the done flag.
        modbus_set_indication_timeout(ctx, 0, 100000);
        QCOMPARE(modbus_connect(ctx), 0);
        // Registers 0xA000 to 0xA10F; the table index is the address minus 0xA000, so 0xA100 is
        // index 0x100.
        modbus_mapping_t* map = modbus_mapping_new_start_address(0, 0, 0, 0, kFirstRegister, 0x110, 0, 0);
        QVERIFY(map);
        // Registers 0xA100..0xA107, high byte first: one leading byte, then the 15-byte text.
        const QByteArray version = QByteArray("\x01", 1) + QByteArray("PT100 ver 2.05A");
        for (int i = 0; i < 8; ++i)
            map->tab_registers[0x100 + i] = std::uint16_t(quint8(version[2 * i]) << 8 | quint8(version[2 * i + 1]));
        std::atomic<bool> done{false};
        std::thread server([&] {
            uint8_t request[MODBUS_RTU_MAX_ADU_LENGTH];
            while (!done) {
                const int n = modbus_receive(ctx, request);
                if (n > 0)
                    modbus_reply(ctx, request, n, map);
            }
        });

        bus::SerialLine port;
        RecordingPrompts prompts;
        Vq02BusMaster master(port, prompts);
        // The reply passes socat and libmodbus's thread: seconds of room for a loaded machine
        // (the reply ends the read).
        master.setReadTotalTimeoutConstant(5000);
        TParamTrans t;
        t.port = 3;
        // Code 8 is 19200, the server's rate.
        t.predkosc = 8;
        QString text;
        const int read = master.CzytajSoftVersPt100(text, kModule, t);
        const int written = master.Zapisz_R_Pt100(kModule, t, 0x01020304);
        // The flag comes before join(), which would otherwise wait for a loop that does not end.
        done = true;
        server.join();
        port.close();
        const std::uint16_t r0 = map->tab_registers[0x10], r1 = map->tab_registers[0x11];
        modbus_mapping_free(map);
        modbus_close(ctx);
        modbus_free(ctx);

        // Compared after the clean-up, because a failed check returns at once and would leave the
        // thread joinable.
        QCOMPARE(read, 0);
        QCOMPARE(text, QStringLiteral("PT100 ver 2.05A"));
        QCOMPARE(written, 0);
        QCOMPARE(r0, std::uint16_t(0x0102));
        QCOMPARE(r1, std::uint16_t(0x0304));
    }
};

QTEST_GUILESS_MAIN(TestVq02Pt100Libmodbus)
#include "tst_vq02_pt100_libmodbus.moc"
