/*
 * Drives TileBoard with real widgets, without a database or controllers: ListaWPamieci supplies
 * the controller rows from memory and TileWidgetFactory creates the widgets as children of a plain
 * QWidget. The factory's callbacks are set before ZbudujKafelki. Tests reach a widget through
 * kafelekSterownika and a cast to KafelekWidzetu, then compare positions, colours and panel
 * states. The parent widget is never shown, so panels are checked with isHidden.
 */
#include <QtTest>

#include <QLabel>
#include <QToolButton>
#include <QWidget>

#include "tests/vyx/acquisition/CycleFakes.h"
#include "vyx/acquisition/TileBoard.h"
#include "vyx/ui/tiles/TileWidgetFactory.h"

using namespace vyx;

// The tile board with the tile widgets: one widget per active controller on the scroll
// box, laid out by the placement rule, buttons reporting their controller.
class TestCycleBoard : public QObject {
    Q_OBJECT
private slots:
    // Clicks on the second of three tiles must report id 2, which shows that the callbacks receive
    // the tile's own controller and not the first or last one built.
    void widzetyNaTablicy()
    {
        QWidget scrollBox;
        ListaWPamieci lista;
        for (int id = 1; id <= 3; ++id)
            lista.wiersze.push_back(ListaWPamieci::wiersz(id, "hls2000"));
        lista.otworz();
        TileWidgetFactory fabryka(&scrollBox);
        int wykres = 0, szczegoly = 0;
        fabryka.pokazWykresKafelka = [&](int id) { wykres = id; };
        fabryka.pokazSzczegolyKafelka = [&](int id) { szczegoly = id; };
        TileBoard kafelki(fabryka);
        // The width of 506 just holds two tiles: the second starts at 5 + 248 + 5 = 258 and ends
        // at 506. The third no longer fits and begins a new row at x = 5, y = 4 + 207 + 10 = 221.
        kafelki.ZbudujKafelki(lista, 248 * 2 + 10, 248, 207);
        QCOMPARE(scrollBox.findChildren<TVYXSimple2*>().size(), 3);
        auto* k2 = dynamic_cast<KafelekWidzetu*>(kafelki.kafelekSterownika(2));
        QVERIFY(k2);
        QCOMPARE(k2->widzet()->pos(), QPoint(5 + 248 + 5, 4));
        QCOMPARE(dynamic_cast<KafelekWidzetu*>(kafelki.kafelekSterownika(3))->widzet()->pos(), QPoint(5, 4 + 207 + 10));
        k2->widzet()->PrzyciskWykres->click();
        k2->widzet()->PrzyciskSzczegoly->click();
        QCOMPARE(wykres, 2);
        QCOMPARE(szczegoly, 2);
        kafelki.UsunKafelki();
        // No event loop runs between the removal and this check, so the widgets have to be gone at
        // once and not merely marked for later deletion.
        QVERIFY(scrollBox.findChildren<TVYXSimple2*>().isEmpty());
    }

    // A tile whose detail view is not built keeps its details button disabled.
    void szczegolyTylkoZbudowanychWidokow()
    {
        QWidget scrollBox;
        ListaWPamieci lista;
        lista.wiersze.push_back(ListaWPamieci::wiersz(1, "hls2000"));
        lista.wiersze.push_back(ListaWPamieci::wiersz(2, "tks026"));
        lista.otworz();
        TileWidgetFactory fabryka(&scrollBox);
        // The callback is set for both tiles, so the disabled button of the second can only come
        // from the answer of szczegolyDostepne.
        fabryka.pokazSzczegolyKafelka = [](int) {};
        fabryka.szczegolyDostepne = [](const TileModel& k) { return k.typSterownika() == QLatin1String("hls2000"); };
        TileBoard kafelki(fabryka);
        kafelki.ZbudujKafelki(lista, 1000, 248, 207);
        QVERIFY(dynamic_cast<KafelekWidzetu*>(kafelki.kafelekSterownika(1))->widzet()->PrzyciskSzczegoly->isEnabled());
        QVERIFY(!dynamic_cast<KafelekWidzetu*>(kafelki.kafelekSterownika(2))->widzet()->PrzyciskSzczegoly->isEnabled());
    }

    // What the cycle sets reaches the widget, and the widget's own clicks still show
    // their change afterwards.
    void widzetPokazujeZmianyCyklu()
    {
        QWidget scrollBox;
        ListaWPamieci lista;
        lista.wiersze.push_back(ListaWPamieci::wiersz(1, "hls2000"));
        lista.otworz();
        TileWidgetFactory fabryka(&scrollBox);
        TileBoard kafelki(fabryka);
        kafelki.ZbudujKafelki(lista, 1000, 248, 207);
        auto* kafelek = dynamic_cast<KafelekWidzetu*>(kafelki.kafelekSterownika(1));
        QVERIFY(kafelek);
        TVYXSimple2* w = kafelek->widzet();
        // Reads the palette at each call, so the same lambda gives the colour before and after an
        // update.
        const auto kolorNazwy = [w] { return w->EtykietaNazwa->palette().color(QPalette::WindowText); };

        kafelek->setOnline(true);
        QCOMPARE(kolorNazwy(), QColor(0, 255, 0));

        TDaneBiezace dane;
        dane.IdLoggera = 1;
        dane.TypUrzadzenia = QStringLiteral("hls2000");
        dane.StatusTransmisji = 200;
        // A reading with StatusTransmisji 200 replaces the green of setOnline with white and puts
        // the alarm panel in place of the values.
        kafelek->odswiez(dane);
        QCOMPARE(kolorNazwy(), QColor(Qt::white));
        QVERIFY(!w->PanelAlarmu->isHidden());
        QVERIFY(w->PanelWartosci->isHidden());

        // The click comes after the update on purpose: the chart must take the alarm panel's place
        // although the cycle has just chosen what to show.
        w->IkonaWykresu->click();
        QVERIFY(!w->PanelWykresu->isHidden());
        QVERIFY(w->PanelAlarmu->isHidden());
    }

    // A window that stops the polling sets the tiles aside and builds them again when it
    // closes: a controller whose row is unchanged keeps its tile as it was (layout, last
    // values) until its next visit; a changed row gets a new tile of its own family, and
    // a controller no longer listed loses its tile.
    void kafelkiPoOknie_data()
    {
        QTest::addColumn<QString>("typPo");
        QTest::addColumn<QString>("nazwaPo");
        QTest::addColumn<bool>("naLiscie");
        QTest::addColumn<bool>("tenSam");
        // "S001" has to equal the name that wiersz gives controller 1 by default; otherwise the
        // row would count as changed and get a new tile. In the last case tenSam is not used, as
        // the test returns before reading it.
        QTest::newRow("unchanged") << "hls2000"
                                   << "S001" << true << true;
        QTest::newRow("other family") << "tks026"
                                      << "S001" << true << false;
        QTest::newRow("renamed") << "hls2000"
                                 << "Komora" << true << false;
        QTest::newRow("removed") << "hls2000"
                                 << "S001" << false << false;
    }

    void kafelkiPoOknie()
    {
        QFETCH(QString, typPo);
        QFETCH(QString, nazwaPo);
        QFETCH(bool, naLiscie);
        QFETCH(bool, tenSam);
        QWidget scrollBox;
        ListaWPamieci lista;
        lista.wiersze.push_back(ListaWPamieci::wiersz(1, "hls2000"));
        lista.wiersze.push_back(ListaWPamieci::wiersz(2, "hls2000"));
        lista.otworz();
        TileWidgetFactory fabryka(&scrollBox);
        TileBoard kafelki(fabryka);
        kafelki.ZbudujKafelki(lista, 248 + 10, 248, 207);
        auto* przed = dynamic_cast<KafelekWidzetu*>(kafelki.kafelekSterownika(1));
        QVERIFY(przed);
        // Gives the tile a state that a newly built one lacks: a colour, the alarm panel and a
        // last reading of 46000.5. Without it a kept tile and a new one could look alike.
        przed->setOnline(true);
        TDaneBiezace dane;
        dane.IdLoggera = 1;
        dane.TypUrzadzenia = QStringLiteral("hls2000");
        dane.StatusTransmisji = 200;
        dane.OstatniOdczyt = 46000.5;
        przed->odswiez(dane);
        const QImage obraz = przed->widzet()->grab().toImage();
        const QPoint miejsce = przed->widzet()->pos();

        // Setting aside takes the tiles out of the board's count but leaves their widgets on the
        // parent, so the window does not go blank before the next build.
        kafelki.OdlozKafelki();
        QCOMPARE(kafelki.liczbaKafelkow(), 0);
        // Meanwhile the board still shows them.
        QCOMPARE(scrollBox.findChildren<TVYXSimple2*>().size(), 2);
        lista.wiersze[0] = ListaWPamieci::wiersz(1, typPo, nazwaPo);
        if (!naLiscie)
            lista.wiersze.erase(lista.wiersze.begin());
        // Same sizes as in the first build, so a kept tile has no reason to move and its position
        // can be compared exactly.
        kafelki.ZbudujKafelki(lista, 248 + 10, 248, 207);

        // Controller 2 is unchanged in all four cases and keeps its tile. The total therefore
        // depends on controller 1 alone, and a replaced tile must not leave its old widget behind.
        QCOMPARE(scrollBox.findChildren<TVYXSimple2*>().size(), naLiscie ? 2 : 1);
        QVERIFY(kafelki.kafelekSterownika(2));
        auto* po = dynamic_cast<KafelekWidzetu*>(kafelki.kafelekSterownika(1));
        QCOMPARE(po != nullptr, naLiscie);
        if (!naLiscie)
            return;
        QCOMPARE(po == przed, tenSam);
        QCOMPARE(po->typSterownika(), typPo);
        if (tenSam) {
            QCOMPARE(po->widzet()->pos(), miejsce);
            QCOMPARE(po->ostatniOdczyt(), 46000.5);
            // Compares the pictures pixel by pixel, which also covers parts of the tile that no
            // other check reads.
            QCOMPARE(po->widzet()->grab().toImage(), obraz);
        } else {
            // A new tile takes over nothing from the one it replaces: its last reading stays 0
            // until its first update.
            QCOMPARE(po->ostatniOdczyt(), 0.0);
        }
    }
};

QTEST_MAIN(TestCycleBoard)
#include "tst_cycle_board.moc"
