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
    void widzetyNaTablicy()
    {
        QWidget scrollBox;
        ListaWPamieci lista;
        for (int id = 1; id <= 3; ++id)
            lista.wiersze.push_back(ListaWPamieci::wiersz(id, "hls2000"));
        lista.otworz();
        FabrykaKafelkowWidzetow fabryka(&scrollBox);
        int wykres = 0, szczegoly = 0;
        fabryka.pokazWykresKafelka = [&](int id) { wykres = id; };
        fabryka.pokazSzczegolyKafelka = [&](int id) { szczegoly = id; };
        TablicaKafelkow kafelki(fabryka);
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
        FabrykaKafelkowWidzetow fabryka(&scrollBox);
        fabryka.pokazSzczegolyKafelka = [](int) {};
        fabryka.szczegolyDostepne = [](const KafelekModel& k) { return k.typSterownika() == QLatin1String("hls2000"); };
        TablicaKafelkow kafelki(fabryka);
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
        FabrykaKafelkowWidzetow fabryka(&scrollBox);
        TablicaKafelkow kafelki(fabryka);
        kafelki.ZbudujKafelki(lista, 1000, 248, 207);
        auto* kafelek = dynamic_cast<KafelekWidzetu*>(kafelki.kafelekSterownika(1));
        QVERIFY(kafelek);
        TVYXSimple2* w = kafelek->widzet();
        const auto kolorNazwy = [w] { return w->EtykietaNazwa->palette().color(QPalette::WindowText); };

        kafelek->setOnline(true);
        QCOMPARE(kolorNazwy(), QColor(0, 255, 0));

        TDaneBiezace dane;
        dane.IdLoggera = 1;
        dane.TypUrzadzenia = QStringLiteral("hls2000");
        dane.StatusTransmisji = 200;
        kafelek->odswiez(dane);
        QCOMPARE(kolorNazwy(), QColor(Qt::white));
        QVERIFY(!w->PanelAlarmu->isHidden());
        QVERIFY(w->PanelWartosci->isHidden());

        w->IkonaWykresu->click();
        QVERIFY(!w->PanelWykresu->isHidden());
        QVERIFY(w->PanelAlarmu->isHidden());
    }
};

QTEST_MAIN(TestCycleBoard)
#include "tst_cycle_board.moc"
