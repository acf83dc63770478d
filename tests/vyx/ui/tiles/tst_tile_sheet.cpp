#include <QtTest>

#include <QPainter>

#include <qcustomplot.h>

#include "tests/vyx/acquisition/TileFixtures.h"
#include "common/text/DelphiTime.h"
#include "vyx/ui/tiles/TVYXSimple2.h"
#include "vyx/acquisition/TileRefresh.h"

using namespace vyx;

// Offscreen pictures of the tile: one tile per device type in each view (values while
// running, stopped, alarm, trend chart), gathered on one sheet.
class TestTileSheet : public QObject {
    Q_OBJECT

    // One tile of the type after a series of polls with the given changes.
    QImage kafelek(const QString& typ, int widok)
    {
        UslugiProbne f;
        f.ust = ustawieniaProbne(typ);
        TVYXSimple2 t(f.uslugi());
        t.setTag(1);
        t.model().setTypSterownika(typ);
        t.model().setNazwaSterownika(QStringLiteral("Komora %1").arg(typ));
        t.model().FormatTemperatury = f.ust.FORMAT_TEMPERATURE;
        t.model().ReadlogProcent = -1;
        TDaneBiezace d = rekordProbny(typ);
        for (int i = 0; i < 12; ++i) {
            d.Kanaly[0] = 60 + i * 1.5f;
            d.Kanaly[1] = 40 + i * 2.0f;
            d.Kanaly[3] = 1 + i * 0.1f;
            d.Wilgotnosc = 70 - i;
            d.CzasSterownika = f.teraz;
            OdswiezKafelek(&t.model(), d, {}, false);
            f.teraz += 2 * text::JednaMinuta();
        }
        if (widok == 2) {
            d.Stan = 0;
            OdswiezKafelek(&t.model(), d, {}, false);
        } else if (widok == 3) {
            d.StatusTransmisji = 200;
            OdswiezKafelek(&t.model(), d, {}, false);
        } else if (widok == 4) {
            t.model().IkonaClick(KafelekModel::Ikona::Wykresu);
        }
        t.pokaz();
        if (widok == 4)
            t.WykresTrendu->replot();
        return t.grab().toImage();
    }

private slots:
    void sheet()
    {
        QLocale::setDefault(QLocale::c());
        const QStringList typy = wszystkieTypy();
        const int w = 248, h = 207, naglowek = 16;
        const int kolumny = 4;
        QImage arkusz(kolumny * (w + 4) + 70, int(typy.size()) * (h + 4) + naglowek, QImage::Format_RGB32);
        arkusz.fill(Qt::darkGray);
        QPainter p(&arkusz);
        p.setPen(Qt::white);
        const QStringList widoki{"values", "stopped", "alarm", "chart"};
        for (int c = 0; c < kolumny; ++c)
            p.drawText(70 + c * (w + 4), 12, widoki[c]);
        for (int r = 0; r < typy.size(); ++r) {
            p.drawText(2, naglowek + r * (h + 4) + 100, typy[r]);
            for (int c = 0; c < kolumny; ++c) {
                const QImage obraz = kafelek(typy[r], c + 1);
                QCOMPARE(obraz.size(), QSize(w, h));
                p.drawImage(70 + c * (w + 4), naglowek + r * (h + 4), obraz);
            }
        }
        p.end();
        QVERIFY(arkusz.save(QStringLiteral("/tmp/tiles-sheet.png")));
        // The same sheet in parts of four types, for a closer look.
        for (int r = 0, n = 1; r < typy.size(); r += 4, ++n)
            arkusz.copy(0, naglowek + r * (h + 4), arkusz.width(), 4 * (h + 4))
                .save(QStringLiteral("/tmp/tiles-sheet-part%1.png").arg(n));
    }

    void widgetsFollowTheModel()
    {
        UslugiProbne f;
        f.ust = ustawieniaProbne("hls2000");
        TVYXSimple2 t(f.uslugi());
        t.model().setTypSterownika("hls2000");
        QVERIFY(t.PanelWartosci->isVisibleTo(&t));
        QVERIFY(!t.PanelAlarmu->isVisibleTo(&t));
        t.IkonaWykresu->click();
        QVERIFY(t.PanelWykresu->isVisibleTo(&t));
        QVERIFY(!t.PanelWartosci->isVisibleTo(&t));
        t.model().setAlarmJest(true);
        QVERIFY(t.PanelAlarmu->isVisibleTo(&t));
        QVERIFY(t.ObrazekBledu->isVisibleTo(&t));
        t.model().setAlarmJest(false);
        QVERIFY(t.PanelWartosci->isVisibleTo(&t));
        t.model().setOnline(true);
        QCOMPARE(t.EtykietaNazwa->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        t.setTag(17);
        QSignalSpy szczegoly(&t, &TVYXSimple2::pokazSzczegoly);
        t.PrzyciskSzczegoly->click();
        QCOMPARE(szczegoly.value(0).value(0).toInt(), 17);
    }
};

QTEST_MAIN(TestTileSheet)
#include "tst_tile_sheet.moc"
