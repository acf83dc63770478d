/*
 * Checks the exact bytes that the trace writes to its file, for frame pairs and for single blocks,
 * and that nothing is written while tracing is off. Each test traces into its own temporary folder
 * with a fixed time, then compares the whole file, so line ends, spacing and the appending of
 * entries all count.
 */
#include <QtTest>

#include "common/bus/FrameTrace.h"
#include "common/text/DelphiTime.h"

class TestFrameTrace : public QObject {
    Q_OBJECT
private:
    static QByteArray readAll(const QString& path)
    {
        // A file that cannot be opened reads as empty, so a missing trace shows up as a failed
        // comparison.
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void entryIsByteExact()
    {
        QTemporaryDir dir;
        bus::FrameTrace trace(dir.filePath("trans.txt"));
        trace.setEnabled(true);
        const QDateTime at(QDate(2026, 3, 4), QTime(5, 6, 7));
        const QByteArray request = QByteArray::fromHex("0146010007 1c8a");
        trace.writeFrames(request, QByteArray::fromHex("0146"), 3, at);
        // An empty reply still gets its S line, with a count of 0 ahead of the result code 8.
        trace.writeFrames(request, {}, 8, at);
        // The expected date comes from the same text helper, so this test fixes the layout around
        // the date and not the date format itself.
        const QByteArray date = text::DataCzasTekst(at).toLocal8Bit();
        QCOMPARE(readAll(trace.filePath()),
                 " \r\n" + date
                     + "\r\n \r\n  M: 01 46 01 00 07 1c 8a    [7]\r\n  S: 01 46    [2] 3\r\n"
                       " \r\n"
                     + date + "\r\n \r\n  M: 01 46 01 00 07 1c 8a    [7]\r\n  S:    [0] 8\r\n");
    }

    void upperCaseHexInFrameLines()
    {
        QTemporaryDir dir;
        bus::FrameTrace trace(dir.filePath("trans.txt"));
        trace.setEnabled(true);
        trace.setUpperCaseHex(true);
        const QDateTime at(QDate(2026, 3, 4), QTime(5, 6, 7));
        trace.writeFrames(QByteArray::fromHex("01461c8a"), QByteArray::fromHex("ab"), 0, at);
        const QByteArray date = text::DataCzasTekst(at).toLocal8Bit();
        QCOMPARE(readAll(trace.filePath()),
                 " \r\n" + date + "\r\n \r\n  M: 01 46 1C 8A    [4]\r\n  S: AB    [1] 0\r\n");
    }

    void blockEntry()
    {
        QTemporaryDir dir;
        bus::FrameTrace trace(dir.filePath("trans.txt"));
        trace.setEnabled(true);
        const QDateTime at(QDate(2026, 3, 4), QTime(0, 0));
        // The count of 3 limits the output: the fourth byte, 0A, is left out.
        trace.writeBlock(QByteArray::fromHex("0103000a"), "Wysylka MOdbus", 3, at);
        // Here the count of 5 exceeds the single byte given, and only that byte is written.
        trace.writeBlock(QByteArray::fromHex("01"), "Odbior block: status:0 odebral: 5 powinien: 1", 5, at);
        const QByteArray date = text::DataCzasTekst(at).toLocal8Bit();
        QCOMPARE(readAll(trace.filePath()),
                 " \r\n" + date
                     + "\r\nWysylka MOdbus\r\n01 03 00 \r\n"
                       " \r\n"
                     + date + "\r\nOdbior block: status:0 odebral: 5 powinien: 1\r\n01 \r\n");
    }

    void disabledWritesNothing()
    {
        QTemporaryDir dir;
        // setEnabled is not called, which shows that a new trace starts switched off.
        bus::FrameTrace trace(dir.filePath("trans.txt"));
        trace.writeFrames("a", "b", 0);
        trace.writeBlock("a", "x", 1);
        QVERIFY(!QFile::exists(trace.filePath()));
        // A folder that cannot be written is swallowed.
        bus::FrameTrace broken("/nonexistent-folder/trans.txt");
        // Without this the write would return early and the bad path would not be tried.
        broken.setEnabled(true);
        broken.writeFrames("a", "b", 0);
    }
};

QTEST_APPLESS_MAIN(TestFrameTrace)
#include "tst_frametrace.moc"
