#include <QtTest>

#include <QPainter>

#include <qcustomplot.h>

#include "common/text/DelphiTime.h"
#include "tests/vyx/acquisition/TileFixtures.h"
#include "vyx/acquisition/TileRefresh.h"
#include "vyx/ui/tiles/TVYXSimple2.h"
#include "tests/common/ui/Screenshot.h"

using namespace vyx;

namespace {

// Pixels of the picture's area of a kind of colour (the text's edges blend into the ground).
int countPixels(const QImage& image, const QRect& area, const std::function<bool(const QColor&)>& kind)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += kind(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

bool isCurrentYellow(const QColor& c)  // the current values
{
    return c.red() > 180 && c.green() > 140 && c.blue() < 90;
}

bool isResultRed(const QColor& c)  // the transfer result
{
    return c.red() > 110 && c.green() < 50 && c.blue() < 50;
}

bool isNoteRed(const QColor& c)  // the note of a log not stored
{
    return c.red() > 180 && c.green() < 80 && c.blue() < 80;
}

bool isGreyed(const QColor& c)  // values that are not current
{
    return qAbs(c.red() - c.green()) < 20 && qAbs(c.green() - c.blue()) < 20 && c.red() > 110 && c.red() < 200;
}

}  // namespace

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
            t.model().IkonaClick(TileModel::Ikona::Wykresu);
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
        QVERIFY(testshots::save(arkusz, QStringLiteral("tiles-sheet")));
        // The same sheet in parts of four types, for a closer look.
        for (int r = 0, n = 1; r < typy.size(); r += 4, ++n)
            testshots::save(arkusz.copy(0, naglowek + r * (h + 4), arkusz.width(), 4 * (h + 4)),
                            QStringLiteral("tiles-sheet-part%1").arg(n));
    }

    // A controller that stops answering: the transfer result in the state's place, the last
    // values greyed in the table and the chart, all back once it answers. The pictures go to
    // /tmp/tile-no-answer-<type>.png: answering, no answer (alarm view, table, chart), answering again.
    void noAnswer_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::newRow("hls2000") << "hls2000";
        QTest::newRow("tks026") << "tks026";
        QTest::newRow("kev120") << "kev120";
    }
    void noAnswer()
    {
        QFETCH(QString, typ);
        QLocale::setDefault(QLocale::c());
        UslugiProbne f;
        f.ust = ustawieniaProbne(typ);
        TVYXSimple2 t(f.uslugi());
        t.setTag(1);
        t.model().setTypSterownika(typ);
        t.model().setNazwaSterownika(QStringLiteral("Komora %1").arg(typ));
        t.model().FormatTemperatury = f.ust.FORMAT_TEMPERATURE;
        t.model().ReadlogProcent = -1;
        TDaneBiezace d = rekordProbny(typ);
        for (int i = 0; i < 6; ++i) {
            d.Kanaly[0] = 60 + i * 1.5f;
            OdswiezKafelek(&t.model(), d, {}, false);
            f.teraz += 2 * text::JednaMinuta();
        }
        TDaneBiezace cisza;
        cisza.IdLoggera = 1;
        cisza.TypUrzadzenia = typ;
        cisza.StatusTransmisji = 200;

        const QRect tabela(4 + 177, 54 + 21, 54, 4 * 19);  // the current values
        const QRect linia(6, 23, 233, 26);                 // program and product, or the state line
        std::vector<QImage> obrazy;
        auto snapshot = [&] {
            t.pokaz();
            if (t.PanelWykresu->isVisibleTo(&t))
                t.WykresTrendu->replot();
            obrazy.push_back(t.grab().toImage());
            return obrazy.back();
        };

        QImage obraz = snapshot();
        QVERIFY(countPixels(obraz, tabela, isCurrentYellow) > 5);
        QCOMPARE(countPixels(obraz, linia, isResultRed), 0);

        OdswiezKafelek(&t.model(), cisza, {}, false);
        obraz = snapshot();
        QVERIFY(t.PanelAlarmu->isVisibleTo(&t));
        QVERIFY(countPixels(obraz, linia, isResultRed) > 5);
        QCOMPARE(t.EtykietaStanu->text(), QStringLiteral("Нет связи"));
        // The operator asks for the table, then for the chart, while it still does not answer.
        t.IkonaWykresu->click();
        t.IkonaWartosci->click();
        obraz = snapshot();
        QVERIFY(t.PanelWartosci->isVisibleTo(&t));
        QCOMPARE(countPixels(obraz, tabela, isCurrentYellow), 0);
        QVERIFY(countPixels(obraz, tabela, isGreyed) > 5);
        t.IkonaWykresu->click();
        snapshot();

        OdswiezKafelek(&t.model(), d, {}, false);
        t.IkonaWartosci->click();
        obraz = snapshot();
        QVERIFY(countPixels(obraz, tabela, isCurrentYellow) > 5);
        QCOMPARE(countPixels(obraz, linia, isResultRed), 0);

        QImage pasek(int(obrazy.size()) * (t.width() + 4), t.height(), QImage::Format_RGB32);
        pasek.fill(Qt::darkGray);
        QPainter p(&pasek);
        for (size_t i = 0; i < obrazy.size(); ++i)
            p.drawImage(int(i) * (t.width() + 4), 0, obrazy[i]);
        p.end();
        QVERIFY(testshots::save(pasek, QStringLiteral("tile-no-answer-%1").arg(typ)));
    }

    // A log read that could not store what it read: a red note between the chart and the
    // detail buttons, the store's message in its tip, over the values as they are (the
    // controller still answers); gone once a store goes through. The picture goes to
    // tile-log-not-stored.png: the note, then without it.
    void logNotStored()
    {
        QLocale::setDefault(QLocale::c());
        UslugiProbne f;
        f.ust = ustawieniaProbne("tkr023");
        TVYXSimple2 t(f.uslugi());
        t.setTag(1);
        t.model().setTypSterownika("tkr023");
        t.model().setNazwaSterownika(QStringLiteral("Komora TKR"));
        t.model().ReadlogProcent = -1;
        TDaneBiezace d = rekordProbny("tkr023");
        OdswiezKafelek(&t.model(), d, {}, false);
        const QRect miejsce(42, 166, 62, 32);
        QCOMPARE(countPixels(t.grab().toImage(), miejsce, isNoteRed), 0);

        const QString blad = QStringLiteral("TKR 023 record not stored: lock conflict on no wait transaction");
        t.model().setBladZapisu(blad);
        const QImage z = t.grab().toImage();
        QVERIFY(t.EtykietaZapisu->isVisibleTo(&t));
        QCOMPARE(t.EtykietaZapisu->text(), QStringLiteral("Журнал не записан"));
        QVERIFY(t.EtykietaZapisu->toolTip().endsWith(blad));
        QVERIFY(countPixels(z, miejsce, isNoteRed) > 20);
        // The note stays within its place, clear of the buttons.
        QVERIFY(t.EtykietaZapisu->geometry().right() < t.PrzyciskSzczegoly->geometry().left());
        QVERIFY(t.EtykietaZapisu->geometry().left() > t.PrzyciskWykres->geometry().right());
        QVERIFY(t.PanelWartosci->isVisibleTo(&t));

        t.model().setBladZapisu(QString());
        const QImage bez = t.grab().toImage();
        QVERIFY(!t.EtykietaZapisu->isVisibleTo(&t));
        QCOMPARE(countPixels(bez, miejsce, isNoteRed), 0);

        QImage pasek(2 * (t.width() + 4), t.height(), QImage::Format_RGB32);
        pasek.fill(Qt::darkGray);
        QPainter p(&pasek);
        p.drawImage(0, 0, z);
        p.drawImage(t.width() + 4, 0, bez);
        p.end();
        QVERIFY(testshots::save(pasek, QStringLiteral("tile-log-not-stored")));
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
