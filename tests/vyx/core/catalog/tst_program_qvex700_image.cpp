/*
 * Checks the conversion between a program record and its fixed-size little-endian image in both
 * directions. One numeric pattern, computed from step and field numbers, feeds the sample records,
 * so an expected value can be recomputed at any place. The round trip compares the packed bytes
 * with an image from a helper script, then unpacks the script's image into a record filled with
 * other data. The remaining tests pin down single rules: how name characters are coded, which
 * bytes stay zero, and what a short or overlong image gives.
 */
#include <QtEndian>
#include <QtTest>

#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/platform/TestFolders.h"
#include "vyx/core/catalog/ProgramQvex700Image.h"

using namespace vyx;

// nameCodes passes its code lists through QTest data columns, which hold values by their meta
// type.
Q_DECLARE_METATYPE(QList<quint16>)

// The Qvex 700 program image: the packer checked against images laid out by hand (a
// Python fixture), the unpacker against them and against hand-made name fields.
class TestProgramQvex700Image : public QObject {
    Q_OBJECT

    // The test pattern of the fixture: field f of step k and reserved byte r of step k.
    static qint32 wartosc(int k, int f)
    {
        // With k and f counted from 1 the value is never zero, and for k up to 50 no two fields
        // share one, so a swapped or skipped field shows up. Step 1 field 1 gives 1009 + 7919 =
        // 8928; step 1 field 2 gives -16847, as 1 + 2 divides by 3, which also tests negative
        // numbers.
        const qint32 v = k * 1009 + f * 7919;
        return (k + f) % 3 == 0 ? -v : v;
    }
    // Wraps at 256: step 10, byte 1 gives 310 + 17 = 327, stored as 71.
    static quint8 rezerwa(int k, int r) { return quint8((k * 31 + r * 17) & 0xFF); }

    // Steps, fields and reserved bytes count from 1 here while the arrays count from 0, hence the
    // k - 1 and r - 1. Steps past kLiczbaKrokow keep their defaults until wypelnijReszte fills
    // them.
    static TProgramQvex700 programWzorcowy(const QString& nazwa, qint32 nrProg)
    {
        TProgramQvex700 p;
        p.nazwa = nazwa;
        p.nr_prog = nrProg;
        for (int k = 1; k <= TProgramQvex700::kLiczbaKrokow; ++k) {
            TKrokQvex700& krok = p.kroki[size_t(k - 1)];
            for (int f = 1; f <= TKrokQvex700::kLiczbaPol; ++f)
                krok.ustawPole(f, wartosc(k, f));
            for (int r = 1; r <= TKrokQvex700::kLiczbaRezerw; ++r)
                krok.rezerwa[size_t(r - 1)] = rezerwa(k, r);
        }
        return p;
    }

    // Fills what the image never carries: steps 51..200, the unused bytes, the name lists.
    static void wypelnijReszte(TProgramQvex700& p, int ziarno)
    {
        for (size_t i = TProgramQvex700::kLiczbaKrokow; i < p.kroki.size(); ++i) {
            p.kroki[i].nazwa_kroku = ziarno + int(i);
            p.kroki[i].dodatki[7] = -ziarno;
            p.kroki[i].rezerwa[3] = quint8(ziarno);
        }
        p.nieuzywane.fill(quint8(ziarno));
        for (int i = 0; i < TProgramQvex700::kLiczbaKrokow; ++i) {
            p.nazwy_krokow[size_t(i)] = QStringLiteral("ST%1-%2").arg(i).arg(ziarno);
            p.nazwy_krokow_mycia[size_t(i)] = QStringLiteral("SW%1-%2").arg(i).arg(ziarno);
        }
    }

    // The name travels as the hex of its UTF-8 bytes, so Cyrillic letters and quotes do not depend
    // on how the command line is encoded. The script answers in hex too. When it fails, the result
    // is an empty array, which the size check in packAndUnpack turns into a test failure.
    static QByteArray obrazZPythona(const QString& nazwa, int nrProg)
    {
        const helpers::HelperRun python
            = helpers::runPython({helpers::testSourceDir() + QStringLiteral("/fixtures/qvex700_program_image.py"),
                                  QString::fromLatin1(nazwa.toUtf8().toHex()), QString::number(nrProg)});
        if (!python.ok) {
            qWarning("%s", qPrintable(python.failure));
            return {};
        }
        return QByteArray::fromHex(python.output.trimmed());
    }

    // Everything outside the given codes is zero, including the mark of the 16-bit name form. At
    // most 50 codes fit: a 51st would land in the first step, at byte 100.
    static QByteArray obrazNazwy(const QList<quint16>& kody)
    {
        QByteArray o(kRozmiarObrazuProgramuQvex700, '\0');
        for (int i = 0; i < kody.size(); ++i)
            qToLittleEndian(kody[i], o.data() + 2 * i);
        return o;
    }

private slots:
    void packAndUnpack_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<int>("nrProg");
        QTest::addColumn<QString>("nazwaPoOdczycie");
        QTest::newRow("latin name") << "Szynka 7" << 6 << "Szynka 7";
        QTest::newRow("15 Cyrillic letters") << "КОПЧЕНИЕвяленая" << 0 << "КОПЧЕНИЕвяленая";
        QTest::newRow("empty name") << "" << 41 << "";
        QTest::newRow("washing program") << "МОЙКА" << 100 << "МОЙКА";
        QTest::newRow("quote and digits") << "L'Aquila 2" << 99 << "L'Aquila 2";
        QTest::newRow("50 characters") << QString(50, u'Ж') << 3 << QString(50, u'Ж');
        QTest::newRow("longer than 50") << QString(50, u'x') + "ABC" << 3 << QString(50, u'x');
        // Letters Windows-1251 lacks: the name keeps its 16-bit characters.
        QTest::newRow("Polish name") << "PARÓWKI" << 4 << "PARÓWKI";
        // One letter outside the code page is enough to put the whole name, Russian part included,
        // in the 16-bit form.
        QTest::newRow("Polish and Russian in one name") << "KIEŁBASA КОЛБАСА Ś" << 7 << "KIEŁBASA КОЛБАСА Ś";
        QTest::newRow("50 Polish letters and more") << QString(52, u'Ł') << 8 << QString(50, u'Ł');
    }
    void packAndUnpack()
    {
        QFETCH(QString, nazwa);
        QFETCH(int, nrProg);
        QFETCH(QString, nazwaPoOdczycie);
        const QByteArray oczekiwany = obrazZPythona(nazwa, nrProg);
        QCOMPARE(oczekiwany.size(), kRozmiarObrazuProgramuQvex700);

        TProgramQvex700 zrodlo = programWzorcowy(nazwa, nrProg);
        wypelnijReszte(zrodlo, 7);  // never part of the image
        // The source carries seed 7 in the parts the image leaves out, so any of it leaking into
        // the image breaks the comparison with the script's bytes.
        const QByteArray obraz = ProgramQvex700NaObraz(zrodlo);
        QCOMPARE(obraz.size(), kRozmiarObrazuProgramuQvex700);
        QCOMPARE(obraz.toHex(), oczekiwany.toHex());

        // programWzorcowy gives the target the same steps as the source, so they are blanked
        // first; otherwise the step comparison would pass without any unpacking. The blanking runs
        // over all steps, so wypelnijReszte has to come after it or its marks in the later steps
        // would be lost.
        TProgramQvex700 cel = programWzorcowy(QStringLiteral("old"), 55);
        for (auto& krok : cel.kroki)
            krok = TKrokQvex700{};
        wypelnijReszte(cel, 200);
        const TProgramQvex700 przed = cel;
        // Unpacks the script's image, not the packer's, so an error shared by packer and unpacker
        // cannot cancel out.
        ObrazNaProgramQvex700(oczekiwany, cel);
        QCOMPARE(cel.nazwa, nazwaPoOdczycie);
        QCOMPARE(cel.nr_prog, nrProg);
        for (int k = 0; k < TProgramQvex700::kLiczbaKrokow; ++k)
            QCOMPARE(cel.kroki[size_t(k)], zrodlo.kroki[size_t(k)]);
        for (size_t i = TProgramQvex700::kLiczbaKrokow; i < cel.kroki.size(); ++i)
            QCOMPARE(cel.kroki[i], przed.kroki[i]);
        QCOMPARE(cel.nieuzywane, przed.nieuzywane);
        QCOMPARE(cel.nazwy_krokow, przed.nazwy_krokow);
        QCOMPARE(cel.nazwy_krokow_mycia, przed.nazwy_krokow_mycia);
    }

    // Cyrillic letters are stored as their Windows-1251 bytes in the low half.
    void cyrillicNameBytes()
    {
        const QString nazwa = QStringLiteral("АБВГДЕЖЗИЙКЛМюя");
        QCOMPARE(nazwa.size(), 15);
        const QByteArray obraz = ProgramQvex700NaObraz(programWzorcowy(nazwa, 1));
        // The Unicode code of these letters is 0x350 above the byte: А is 0x0410 and is stored as
        // 0xC0, я is 0x044F and is stored as 0xFF. Each still takes a two-byte position with a
        // zero high byte.
        const QList<quint16> oczekiwane{0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7,
                                        0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xFE, 0xFF};
        for (int i = 0; i < 50; ++i)
            QCOMPARE(qFromLittleEndian<quint16>(obraz.constData() + 2 * i), i < 15 ? oczekiwane[i] : quint16(0));
        TProgramQvex700 cel;
        ObrazNaProgramQvex700(obraz, cel);
        QCOMPARE(cel.nazwa, nazwa);
    }

    // What the image never holds is zero whatever the record carries.
    void unusedPartsAreZero()
    {
        TProgramQvex700 p = programWzorcowy(QString(), 5);
        wypelnijReszte(p, 0x5A);
        const QByteArray obraz = ProgramQvex700NaObraz(p);
        QVERIFY(obraz.left(100).count('\0') == 100);
        // A second block of 50 steps of 168 bytes, from 8500 up to 16900, stays empty. The four
        // bytes at 16900 are left out of these checks.
        QCOMPARE(obraz.mid(100 + 168 * 50, 168 * 50), QByteArray(168 * 50, '\0'));
        QCOMPARE(obraz.mid(16904, 12), QByteArray(12, '\0'));
        // A step uses its first 76 bytes; the other 92 of its 168 are padding.
        for (int k = 0; k < 50; ++k)
            QCOMPARE(obraz.mid(100 + 168 * k + 76, 92), QByteArray(92, '\0'));
    }

    void nameCodes_data()
    {
        QTest::addColumn<QList<quint16>>("kody");
        QTest::addColumn<bool>("utf16");
        QTest::addColumn<QString>("nazwa");
        QTest::newRow("419 is a question mark") << QList<quint16>{0x41, 419, 0x42} << false << "A?B";
        QTest::newRow("256 gives nothing, the rest closes up") << QList<quint16>{0x41, 256, 0x42} << false << "AB";
        QTest::newRow("a zero does not end the name") << QList<quint16>{0x41, 0, 0, 0x43} << false << "AC";
        // In the byte form 0x0141 becomes 0x41, Latin A, and 0x04C0 becomes 0xC0, Cyrillic А.
        QTest::newRow("high byte dropped") << QList<quint16>{0x0141, 0x04C0} << false << "AА";
        QTest::newRow("Windows-1251 bytes") << QList<quint16>{0xCC, 0xCE, 0xC9, 0xCA, 0xC0} << false << "МОЙКА";
        QTest::newRow("all zero") << QList<quint16>{} << false << "";
        QList<quint16> pelna(50, 0x5A);
        QTest::newRow("50 positions") << pelna << false << QString(50, u'Z');
        // 419 and 256, a question mark and nothing in the byte form, are here the ordinary
        // characters U+01A3 and U+0100.
        QTest::newRow("16-bit form: characters as they stand")
            << QList<quint16>{0x0141, 0x00F3, 0x0434, 419, 256} << true << "Łóдƣ\u0100";
        QTest::newRow("16-bit form: a zero does not end the name") << QList<quint16>{0x0104, 0, 0x0104} << true << "ĄĄ";
    }
    void nameCodes()
    {
        QFETCH(QList<quint16>, kody);
        QFETCH(bool, utf16);
        QFETCH(QString, nazwa);
        TProgramQvex700 p;
        // A name already in the record must be replaced even when the image holds only zeros.
        p.nazwa = QStringLiteral("stale");
        QByteArray obraz = obrazNazwy(kody);
        if (utf16)
            qToLittleEndian(kNazwaUtf16, obraz.data() + kPozycjaFormyNazwy);
        ObrazNaProgramQvex700(obraz, p);
        QCOMPARE(p.nazwa, nazwa);
    }

    // The result is the low byte of the code, except for 419. 256 has a low byte of 0, which the
    // unpacker leaves out of the name.
    void kodZnakuNaAnsi()
    {
        QCOMPARE(KodZnakuNaAnsi(419), quint8('?'));
        QCOMPARE(KodZnakuNaAnsi(0x00C0), quint8(0xC0));
        QCOMPARE(KodZnakuNaAnsi(0x01A4), quint8(0xA4));  // 420: only 419 is special
        QCOMPARE(KodZnakuNaAnsi(256), quint8(0));
    }

    // A name with a character Windows-1251 lacks keeps each character's own 16-bit code and
    // says so after nr_prog; a name it holds whole stays in its bytes with 0 there.
    void characterOutsideTheCodePage()
    {
        const QByteArray obraz = ProgramQvex700NaObraz(programWzorcowy(QStringLiteral("Żur В"), 0));
        // В would fit the code page as 0xC2, yet it is stored as 0x0412, because the form applies
        // to the name as a whole.
        const QList<quint16> oczekiwane{0x017B, 'u', 'r', ' ', 0x0412, 0};
        for (int i = 0; i < oczekiwane.size(); ++i)
            QCOMPARE(qFromLittleEndian<quint16>(obraz.constData() + 2 * i), oczekiwane[i]);
        QCOMPARE(qFromLittleEndian<qint32>(obraz.constData() + kPozycjaFormyNazwy), kNazwaUtf16);
        TProgramQvex700 cel;
        ObrazNaProgramQvex700(obraz, cel);
        QCOMPARE(cel.nazwa, QStringLiteral("Żur В"));

        const QByteArray w1251 = ProgramQvex700NaObraz(programWzorcowy(QStringLiteral("Жур"), 0));
        QCOMPARE(qFromLittleEndian<quint16>(w1251.constData()), quint16(0xC6));
        QCOMPARE(qFromLittleEndian<qint32>(w1251.constData() + kPozycjaFormyNazwy), 0);
    }

    // A short image reads as zero-padded; bytes past the image are ignored.
    void imageOfAnotherSize()
    {
        const QByteArray pelny = ProgramQvex700NaObraz(programWzorcowy(QStringLiteral("Ryba"), 12));
        TProgramQvex700 krotki = programWzorcowy(QStringLiteral("x"), 1);
        // Keeps the 100 name bytes and the first field of step 1. The record starts with non-zero
        // fields and number 1, so the zeros expected below show that the missing part is written
        // as zero and not left as it was.
        ObrazNaProgramQvex700(pelny.left(100 + 4), krotki);
        QCOMPARE(krotki.nazwa, QStringLiteral("Ryba"));
        QCOMPARE(krotki.kroki[0].nazwa_kroku, wartosc(1, 1));
        QCOMPARE(krotki.kroki[0].ai1_1, 0);
        QCOMPARE(krotki.kroki[1], TKrokQvex700{});
        QCOMPARE(krotki.nr_prog, 0);

        TProgramQvex700 dlugi;
        ObrazNaProgramQvex700(pelny + QByteArray(100, '\x7F'), dlugi);
        QCOMPARE(dlugi.nr_prog, 12);
        QCOMPARE(dlugi.nazwa, QStringLiteral("Ryba"));
    }
};

// Runs without a GUI application. The moc include below is needed because the Q_OBJECT class is
// defined in this .cpp.
QTEST_GUILESS_MAIN(TestProgramQvex700Image)
#include "tst_program_qvex700_image.moc"
