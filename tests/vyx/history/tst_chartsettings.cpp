/*
 * Writes small ini files, reads them through the chart settings functions and compares the result
 * with the expected values. The read tests cover present, missing and malformed values, including
 * the rule that an axis pair is taken or dropped as a whole. The write test goes the other way: it
 * stores settings as the window's close and the settings dialog do, then lets Python parse the
 * file, so the check does not lean on the reader under test. Each case gets its own file in one
 * temporary folder.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "common/ini/IniFile.h"
#include "tests/common/platform/HelperPrograms.h"
#include "vyx/history/ChartSettings.h"

using namespace vyx;

// The "chart" section of "vyx3.ini": axis pairs, switches, what the dialog and the close
// write.
class TestChartSettings : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Returns the path of a new file holding tresc. The local QFile closes, and so flushes, before
    // the caller goes on, so the file can be read at once.
    QString plik(const QByteArray& tresc)
    {
        // Shared by all calls, so names run vyx3-1.ini, vyx3-2.ini and so on, and no data row
        // reads another row's file.
        static int n = 0;
        const QString p = dir_.filePath(QStringLiteral("vyx3-%1.ini").arg(++n));
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(tresc);
        return p;
    }

private slots:
    void axes_data()
    {
        QTest::addColumn<QByteArray>("tresc");
        QTest::addColumn<QList<int>>("osie");  // temp from, to, humidity from, to
        QTest::newRow("missing") << QByteArray() << QList<int>{0, 150, 0, 100};
        QTest::newRow("set") << QByteArray("[chart]\r\nTemp_Y_axis_start=20\r\nTemp_Y_axis_end=250\r\n"
                                           "Hum_Y_axis_start=-10\r\nHum_Y_axis_end=90\r\n")
                             << QList<int>{20, 250, -10, 90};
        // The valid start 20 is dropped along with the unreadable end: the pair falls back to 0
        // and 150 together.
        QTest::newRow("end abc, start 20")
            << QByteArray("[chart]\r\nTemp_Y_axis_start=20\r\nTemp_Y_axis_end=abc\r\n") << QList<int>{0, 150, 0, 100};
        QTest::newRow("start abc") << QByteArray("[chart]\r\nHum_Y_axis_start=x\r\nHum_Y_axis_end=80\r\n")
                                   << QList<int>{0, 150, 0, 100};
        // Equal ends are refused too; the start must be strictly below the end.
        QTest::newRow("start not below end")
            << QByteArray("[chart]\r\nTemp_Y_axis_start=90\r\nTemp_Y_axis_end=90\r\n") << QList<int>{0, 150, 0, 100};
        QTest::newRow("start above end") << QByteArray("[chart]\r\nHum_Y_axis_start=80\r\nHum_Y_axis_end=20\r\n")
                                         << QList<int>{0, 150, 0, 100};
    }
    void axes()
    {
        QFETCH(QByteArray, tresc);
        QFETCH(QList<int>, osie);
        const UstawieniaWykresu u = CzytajUstawieniaWykresu(ini::IniFile(plik(tresc)));
        QCOMPARE((QList<int>{u.tempOd, u.tempDo, u.wilgOd, u.wilgDo}), osie);
    }

    void switches_data()
    {
        QTest::addColumn<QByteArray>("wartosc");
        QTest::addColumn<bool>("wlaczony");
        QTest::addColumn<bool>("kursor");  // default 1: a value without digits keeps it
        // Just 1 turns a switch on. Any other number turns it off, even where the default is 1,
        // while text leaves the default.
        QTest::newRow("1") << QByteArray("1") << true << true;
        QTest::newRow("0") << QByteArray("0") << false << false;
        QTest::newRow("2") << QByteArray("2") << false << false;
        QTest::newRow("text") << QByteArray("yes") << false << true;
    }
    void switches()
    {
        QFETCH(QByteArray, wartosc);
        QFETCH(bool, wlaczony);
        // One value goes to two keys with default 0 (3D_view, k6) and two with default 1
        // (Show_Cursor, tempK), so "yes" must give off for the first two and on for the others.
        const ini::IniFile ini(plik("[chart]\r\n3D_view=" + wartosc + "\r\nShow_Cursor=" + wartosc
                                    + "\r\ntempK=" + wartosc + "\r\nk6=" + wartosc + "\r\n"));
        const UstawieniaWykresu u = CzytajUstawieniaWykresu(ini);
        QCOMPARE(u.widok3D, wlaczony);
        QTEST(u.kursor, "kursor");
        const auto z = CzytajZaznaczeniaKanalow(ini);
        QTEST(z[WierszKomory], "kursor");
        QCOMPARE(z[WierszK6], wlaczony);
        QVERIFY(z[WierszBatonu]);  // default 1
        QVERIFY(!z[WierszF0P0]);   // default 0
    }

    void defaults()
    {
        const ini::IniFile ini(plik(QByteArray()));
        const UstawieniaWykresu u = CzytajUstawieniaWykresu(ini);
        // In hexadecimal the four colours are F2F2F2, FF0000, 008000 and 0000FF.
        QCOMPARE(u.kolorTla, 15921906u);
        QCOMPARE(u.kolorNazwyFazy, 16711680u);
        QCOMPARE(u.kolorFazy, 32768u);
        QCOMPARE(u.kolorCyklu, 255u);
        QVERIFY(u.siatkaTemp && !u.siatkaWilg && u.siatkaCzasu && !u.punkty && u.kursor && !u.widok3D);
        QCOMPARE(u.gruboscLinii, 2);
        const StanOknaWykresu s = czytajStanOknaWykresu(ini);
        QCOMPARE(s.wysokoscPanelu, 200);
        QCOMPARE(s.szerokoscPanelu, 433);
        QCOMPARE(s.grubosci[12], 1);
    }

    // What the close writes reads back with Python's configparser (3D_view never written);
    // the dialog writes its eleven keys.
    void writtenFileReadsBack()
    {
        const QString p = plik("[main]\r\nJESTPASTER=1\r\n[chart]\r\n3D_view=1\r\n");
        ini::IniFile ini(p);
        UstawieniaWykresu u;
        u.punkty = true;
        u.linieFaz = true;
        u.gruboscLinii = 3;
        // Differs from the 1 in the file on purpose: if the close wrote this key, Python would
        // read 0.
        u.widok3D = false;
        StanOknaWykresu s;
        s.wysokoscPanelu = 250;
        // Index 4 is stored as grubosc_5; the keys count from 1.
        s.grubosci[4] = 5;
        std::array<bool, kLiczbaWierszyKanalow> z{};
        z[WierszKomory] = z[WierszK12] = true;
        QVERIFY(zapiszPrzyZamknieciu(ini, u, s, z));
        u.tempOd = -5;
        u.tempDo = 300;
        u.kolorTla = 0x123456;
        QVERIFY(zapiszUstawieniaDialogu(ini, u));

        const helpers::HelperRun py = helpers::runPython(
            {QStringLiteral("-c"),
             QStringLiteral("import configparser,sys\n"
                            "c=configparser.ConfigParser(interpolation=None)\n"
                            "c.read(sys.argv[1],encoding='utf-8')\n"
                            "s=c['chart']\n"
                            "print(','.join(s[k] for k in ['grubosc_5','SamplesPanelHeight','Show_Points',"
                            "'Show_Phase_lines','Show_Cycle_lines','Linie_Width','tempK','tempB','k12','f0p0',"
                            "'3D_view','Temp_Y_axis_start','Temp_Y_axis_end','Background_COLOR','Time_Show_Grid']))\n"
                            "print(len(s), c['main']['JESTPASTER'])"),
             p});
        QVERIFY2(py.ok, qPrintable(py.failure));
        // value() gives an empty string for a missing line, so short output fails the comparison
        // instead of reading out of range.
        const QStringList linie = QString::fromUtf8(py.output).trimmed().split('\n');
        // The 0 for tempB comes from z, which the close writes even where the default is 1;
        // 1193046 is 0x123456.
        QCOMPARE(linie.value(0).trimmed(), QStringLiteral("5,250,1,1,0,3,1,0,1,0,1,-5,300,1193046,1"));
        // 13 widths, 2 panel keys, 4 switches, the width, 14 rows, 3D_view and 11 dialog keys.
        QCOMPARE(linie.value(1).trimmed(), QStringLiteral("46 1"));
    }
};

QTEST_APPLESS_MAIN(TestChartSettings)
#include "tst_chartsettings.moc"
