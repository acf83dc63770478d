/*
 * Checks the byte helpers in three groups: numeric reads at good and bad offsets, numeric writes
 * and appends, and two kinds of text field. The read test is driven by a table over one fixed
 * 6-byte buffer, while the others build small buffers and compare them as hex. Two rules run
 * through the tests: a read outside the buffer yields fill bytes, and a write that does not fit
 * returns false and changes nothing.
 */
#include <QtTest>

#include "common/bus/ByteToolkit.h"

using namespace bus;

class TestByteToolkit : public QObject {
    Q_OBJECT
private slots:
    // Every field width in both byte orders over one buffer, inside and across its end,
    // where the missing bytes read as the fill value.
    void reads_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("fill");
        // The columns are qint64 so that unsigned 32-bit values and negative ones both fit without
        // wrapping.
        QTest::addColumn<qint64>("u16be");
        QTest::addColumn<qint64>("u16le");
        QTest::addColumn<qint64>("i16be");
        QTest::addColumn<qint64>("u32be");
        QTest::addColumn<qint64>("u32le");
        QTest::addColumn<qint64>("i32le");
        QTest::newRow("start") << 0 << 0 << qint64(0x0180) << qint64(0x8001) << qint64(0x0180) << qint64(0x0180FF7F)
                               << qint64(0x7FFF8001) << qint64(0x7FFF8001);
        // From offset 1 the bytes are 80 FF 7F 02. As a signed big-endian word, 0x80FF is 33023 -
        // 65536 = -32513.
        QTest::newRow("signed") << 1 << 0 << qint64(0x80FF) << qint64(0xFF80) << qint64(-32513) << qint64(0x80FF7F02)
                                << qint64(0x027FFF80) << qint64(0x027FFF80);
        QTest::newRow("negative 32") << 2 << 0 << qint64(0xFF7F) << qint64(0x7FFF) << qint64(-129) << qint64(0xFF7F0203)
                                     << qint64(0x03027FFF) << qint64(0x03027FFF);
        // Bytes past the end read as 0.
        QTest::newRow("across the end") << 4 << 0 << qint64(0x0203) << qint64(0x0302) << qint64(0x0203)
                                        << qint64(0x02030000) << qint64(0x0302) << qint64(0x0302);
        QTest::newRow("outside") << 9 << 0 << qint64(0) << qint64(0) << qint64(0) << qint64(0) << qint64(0)
                                 << qint64(0);
        // Only the byte before the start is missing: the read sees 00 01 80 FF, so the real bytes
        // keep their places instead of the whole read turning into fill.
        QTest::newRow("negative offset") << -1 << 0 << qint64(0x0001) << qint64(0x0100) << qint64(1)
                                         << qint64(0x000180FF) << qint64(0xFF800100) << qint64(qint32(0xFF800100));
        // Bytes past the end of erased flash read as 0xFF.
        QTest::newRow("erased across the end")
            << 4 << int(kErased) << qint64(0x0203) << qint64(0x0302) << qint64(0x0203) << qint64(0x0203FFFF)
            << qint64(0xFFFF0302) << qint64(qint32(0xFFFF0302));
        QTest::newRow("erased outside") << 9 << int(kErased) << qint64(0xFFFF) << qint64(0xFFFF) << qint64(-1)
                                        << qint64(0xFFFFFFFF) << qint64(0xFFFFFFFF) << qint64(-1);
        QTest::newRow("erased before the start")
            << -1 << int(kErased) << qint64(0xFF01) << qint64(0x01FF) << qint64(qint16(0xFF01)) << qint64(0xFF0180FF)
            << qint64(0xFF8001FF) << qint64(qint32(0xFF8001FF));
    }
    void reads()
    {
        const QByteArray b = QByteArray::fromHex("0180ff7f0203");
        QFETCH(int, offset);
        QFETCH(int, fill);
        QFETCH(qint64, u16be);
        QFETCH(qint64, u16le);
        QFETCH(qint64, i16be);
        QFETCH(qint64, u32be);
        QFETCH(qint64, u32le);
        QFETCH(qint64, i32le);
        QCOMPARE(qint64(getU16Be(b, offset, quint8(fill))), u16be);
        QCOMPARE(qint64(getU16Le(b, offset, quint8(fill))), u16le);
        QCOMPARE(qint64(getI16Be(b, offset, quint8(fill))), i16be);
        // This width has no column of its own; the expected value is the unsigned one
        // reinterpreted as signed, as for the big-endian 32-bit read below.
        QCOMPARE(qint64(getI16Le(b, offset, quint8(fill))), qint64(qint16(quint16(u16le))));
        QCOMPARE(qint64(getU32Be(b, offset, quint8(fill))), u32be);
        QCOMPARE(qint64(getU32Le(b, offset, quint8(fill))), u32le);
        QCOMPARE(qint64(getI32Le(b, offset, quint8(fill))), i32le);
        QCOMPARE(qint64(getI32Be(b, offset, quint8(fill))), qint64(qint32(quint32(u32be))));
    }

    void writesRoundTripAndRefuseWhatDoesNotFit()
    {
        QByteArray b(12, '\0');
        QVERIFY(putU16Be(b, 0, 0x1234));
        QVERIFY(putI16Le(b, 2, -2));
        QVERIFY(putU32Be(b, 4, 0xA1B2C3D4));
        QVERIFY(putI32Le(b, 8, -100000));
        // -2 is stored as FE FF, and -100000, which is 0xFFFE7960, as 60 79 FE FF.
        QCOMPARE(b.toHex(), QByteArray("1234feffa1b2c3d46079feff"));
        QCOMPARE(getI32Le(b, 8), -100000);
        QCOMPARE(getI16Le(b, 2), qint16(-2));
        const QByteArray before = b;
        // Four bytes from offset 9 would end at 12, one past the last index of 11. The comparison
        // with the saved copy shows that no part of a refused value was written.
        QVERIFY(!putU32Le(b, 9, 1));
        QVERIFY(!putU16Be(b, -1, 1));
        QVERIFY(!putU8(b, 12, 1));
        QCOMPARE(b, before);

        QByteArray d(8, '\0');
        QVERIFY(putF64Le(d, 0, 21.5));
        // 21.5 has the IEEE 754 pattern 0x4035800000000000, stored here with its lowest byte
        // first.
        QCOMPARE(d.toHex(), QByteArray("0000000000803540"));
        QCOMPARE(getF64Le(d, 0), 21.5);

        QByteArray a;
        appendU16Be(a, 0x0102);
        appendU16Le(a, 0x0102);
        appendU32Be(a, 0x01020304);
        appendU32Le(a, 0x01020304);
        QCOMPARE(a.toHex(),
                 QByteArray("0102020101020304"
                            "04030201"));
    }

    void fixedTextFields()
    {
        QByteArray b = QByteArray::fromHex("41424300454647");
        // The zero at offset 3 ends the text although the field is 7 bytes wide.
        QCOMPARE(getFixedText(b, 0, 7), QByteArray("ABC"));
        QCOMPARE(getFixedText(b, 4, 3), QByteArray("EFG"));
        QCOMPARE(getFixedText(b, 4, 10), QByteArray("EFG"));  // the buffer ends first
        QCOMPARE(getFixedText(b, 7, 2), QByteArray());
        // Text longer than the field is cut to its width and gets no terminator: XYZW fills all 4
        // bytes, and the old 45 46 47 behind it stay.
        QVERIFY(putFixedText(b, 0, 4, "XYZW12"));
        QCOMPARE(b.toHex(), QByteArray("58595a57454647"));
        QVERIFY(putFixedText(b, 4, 3, "Q", ' '));
        QCOMPARE(b, QByteArray("XYZWQ  "));
        // A field of 3 bytes from offset 5 would pass the end of the 7-byte buffer. Although the
        // text itself would fit, the write is refused, so the field width decides.
        QVERIFY(!putFixedText(b, 5, 3, "no"));
        QCOMPARE(b, QByteArray("XYZWQ  "));
    }

    void shortStrings()
    {
        QByteArray b = QByteArray::fromHex("0341424358");  // "ABC", then a byte of another field
        QCOMPARE(getShortString(b, 0, 3), QByteArray("ABC"));
        // The stored length of 3 is limited to the 2 bytes of room.
        QCOMPARE(getShortString(b, 0, 2), QByteArray("AB"));  // length above the room
        QVERIFY(putShortString(b, 0, 3, "Z"));
        QCOMPARE(b.toHex(), QByteArray("015a424358"));  // bytes after the text stay
        QVERIFY(putShortString(b, 0, 3, "LONGER"));
        // The text is cut to the room of 3 and the length byte says 3, so the X of the next field
        // survives.
        QCOMPARE(b, QByteArray("\x03LONX"));
        // The length byte 9 exceeds the room of 3, so the field already reads as ABC. Writing the
        // same text leaves the odd 9 in place instead of making it 3.
        QByteArray odd = QByteArray::fromHex("09414243");  // out-of-range length kept when unchanged
        QVERIFY(putShortString(odd, 0, 3, "ABC"));
        QCOMPARE(odd.toHex(), QByteArray("09414243"));
        // The length byte plus 3 bytes of room from offset 1 needs 5 bytes in all, and the buffer
        // has 4.
        QVERIFY(!putShortString(odd, 1, 3, "A"));
    }
};

QTEST_APPLESS_MAIN(TestByteToolkit)
#include "tst_bytetoolkit.moc"
