#include <QtTest>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QElapsedTimer>

#include "common/bus/SerialLine.h"

// SerialLine against a pseudo-terminal: the test holds the master end and maps
// COM7 to the slave through "ustawienia.ini" of a temporary program folder.
class TestSerialLine : public QObject {
    Q_OBJECT
    QTemporaryDir folder_;
    int master_ = -1;
    int slave_ = -1;
    QString slavePath_;

    void sendFromDevice(const QByteArray& bytes)
    {
        QCOMPARE(::write(master_, bytes.constData(), bytes.size()), ssize_t(bytes.size()));
    }
    // Reads what reached the device side; waits (up to 5 s) until `expected` bytes are there,
    // since the pseudo-terminal passes them on asynchronously.
    QByteArray receiveOnDevice(int expected)
    {
        QByteArray out;
        char buf[256];
        QElapsedTimer t;
        t.start();
        while (out.size() < expected && t.elapsed() < 5000) {
            const ssize_t r = ::read(master_, buf, sizeof buf);
            if (r > 0)
                out.append(buf, r);
            else
                QTest::qWait(5);
        }
        QTest::qWait(20);  // anything beyond `expected` shows up as a mismatch
        for (ssize_t r; (r = ::read(master_, buf, sizeof buf)) > 0;)
            out.append(buf, r);
        return out;
    }

private slots:
    void initTestCase()
    {
        char name[128];
        QVERIFY(openpty(&master_, &slave_, name, nullptr, nullptr) == 0);
        slavePath_ = QString::fromLocal8Bit(name);
        struct termios tio { };
        tcgetattr(slave_, &tio);
        cfmakeraw(&tio);
        tcsetattr(slave_, TCSANOW, &tio);
        fcntl(master_, F_SETFL, O_NONBLOCK);
        QFile ini(folder_.filePath("ustawienia.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Porty]\r\nCOM7=" + slavePath_.toLocal8Bit() + "\r\nCOM8=" + folder_.filePath("none").toLocal8Bit()
                  + "\r\nCOM9=/dev/null\r\n");
        ini.close();
        qputenv("PROGRAM_FOLDER", folder_.path().toLocal8Bit());
    }
    void cleanupTestCase()
    {
        ::close(master_);
        ::close(slave_);
    }

    void opensThroughTheComMap()
    {
        bus::SerialLine line("COM7");
        QVERIFY2(line.open(), qPrintable(line.errorString()));
        QCOMPARE(line.devicePath(), slavePath_);
        QVERIFY(line.isOpen());
        line.close();
        QVERIFY(!line.isOpen());
    }

    void openFailures()
    {
        bus::SerialLine missing("COM8");
        QVERIFY(!missing.open());
        QCOMPARE(missing.openFailure(), bus::OpenFailure::Missing);
        bus::SerialLine notSerial("COM9");
        QVERIFY(!notSerial.open());
        QCOMPARE(notSerial.openFailure(), bus::OpenFailure::Setup);
        QVERIFY(!notSerial.errorString().isEmpty());
    }

    void settingsReachTheDevice_data()
    {
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("stop");
        QTest::newRow("19200 8N1") << 19200 << int(bus::StopBits::One);
        QTest::newRow("115200 8N2") << 115200 << int(bus::StopBits::Two);
        QTest::newRow("56000, no B-constant") << 56000 << int(bus::StopBits::One);
    }
    void settingsReachTheDevice()
    {
        QFETCH(int, baud);
        QFETCH(int, stop);
        bus::SerialLine line("COM7");
        bus::LineSettings s;
        s.baudRate = baud;
        s.stopBits = bus::StopBits(stop);
        s.parity = bus::Parity::Even;  // a pseudo-terminal forces it off: not an error
        QVERIFY(line.setSettings(s));
        QVERIFY2(line.open(), qPrintable(line.errorString()));
        bus::LineSettings back;
        QVERIFY(bus::SerialLine::readBack(slave_, back));
        QCOMPARE(back.baudRate, baud);
        QCOMPARE(back.dataBits, 8);
        QCOMPARE(int(back.stopBits), stop);
        QCOMPARE(int(back.parity), int(bus::Parity::None));
        // RTS is refused by a pseudo-terminal; the line stays usable.
        QVERIFY(!line.setRts(true));
        line.setRtsControl(bus::RtsControl::Toggle);
        QVERIFY(line.isOpen());
    }

    void writeAndRead()
    {
        bus::SerialLine line("COM7");
        QVERIFY(line.open());
        line.setReadTimeouts({-1, 0, 200});
        QCOMPARE(line.write(QByteArray::fromHex("0146010007")), 5);
        QVERIFY(line.writeChar('\x1c'));
        QCOMPARE(receiveOnDevice(6).toHex(), QByteArray("01460100071c"));
        sendFromDevice("abcdef");
        QTRY_COMPARE_WITH_TIMEOUT(line.bytesAvailable(), 6, 30000);
        QCOMPARE(line.read(4), QByteArray("abcd"));
        QCOMPARE(line.read(2), QByteArray("ef"));
    }

    // A reply longer than the terminal layer's 4 KiB buffer (a register block of 4,103
    // bytes) is counted whole once it has come, and read whole in its order.
    void longReplyCountedWhole()
    {
        bus::SerialLine line("COM7");
        QVERIFY(line.open());
        line.setReadTimeouts({-1, 0, 200});
        QByteArray reply(4103, '\0');
        for (int i = 0; i < reply.size(); ++i)
            reply[i] = char(i * 7);
        qsizetype sent = 0;
        QElapsedTimer t;
        t.start();
        while ((sent < reply.size() || line.bytesAvailable() < reply.size()) && t.elapsed() < 5000) {
            const ssize_t w = ::write(master_, reply.constData() + sent, size_t(reply.size() - sent));
            if (w > 0)
                sent += w;
            QTest::qWait(5);
        }
        QCOMPARE(line.bytesAvailable(), 4103);
        QCOMPARE(line.read(3), reply.left(3));
        QCOMPARE(line.read(4100), reply.mid(3));
    }

    void purgeDropsWaitingInput()
    {
        bus::SerialLine line("COM7");
        QVERIFY(line.open());
        line.setReadTimeouts({-1, 0, 30});
        sendFromDevice("stale");
        QTRY_COMPARE_WITH_TIMEOUT(line.bytesAvailable(), 5, 30000);
        QVERIFY(line.purge());
        QCOMPARE(line.bytesAvailable(), 0);
        QCOMPARE(line.read(5), QByteArray());
    }

    void totalTimeout()
    {
        bus::SerialLine line("COM7");
        QVERIFY(line.open());
        line.setReadTimeouts({-1, 2, 100});  // 2 ms x 32 + 100 = 164 ms
        // The two bytes are there before the read starts (however late a loaded machine passes
        // them on): the read takes them and waits out its time-out for the rest.
        sendFromDevice("xy");
        QTRY_COMPARE_WITH_TIMEOUT(line.bytesAvailable(), 2, 30000);
        QElapsedTimer t;
        t.start();
        QCOMPARE(line.read(32), QByteArray("xy"));
        const qint64 ms = t.elapsed();
        // At least the total time-out (a loaded machine only adds to it); the upper bound
        // only catches a read that does not end at it.
        QVERIFY2(ms >= 160 && ms < 10000, qPrintable(QString::number(ms)));
    }

    void intervalTimeout()
    {
        bus::SerialLine line("COM7");
        QVERIFY(line.open());
        line.setReadTimeouts({30, 0, 60000});
        sendFromDevice("xyz");
        QTRY_COMPARE_WITH_TIMEOUT(line.bytesAvailable(), 3, 30000);
        QElapsedTimer t;
        t.start();
        QCOMPARE(line.read(10), QByteArray("xyz"));
        // The gap ended the read, long before the minute's total time-out, on any machine.
        QVERIFY2(t.elapsed() < 30000, qPrintable(QString::number(t.elapsed())));
    }
};

QTEST_GUILESS_MAIN(TestSerialLine)
#include "tst_serialline.moc"
