/*
 * Checks the detail views from the choice of a view class by device type, through the texts
 * computed for the HLS view, to the widgets and pixels of its window. The value and window tests
 * share one path: a tile is built with hooks that echo their arguments, its model is changed, the
 * view is refreshed and the results are compared. Values are read either from HlsDetailValues
 * directly or from the window that UtworzWidok builds. Both work on the caller's model, so the
 * tile is declared first and outlives them.
 */
#include <QtTest>

#include <QGroupBox>
#include <QProgressBar>
#include <QTableWidget>
#include <QToolButton>

#include <qcustomplot.h>

#include "tests/vyx/ui/details/DetailTileFixture.h"
#include "vyx/acquisition/TileModel.h"
#include "vyx/ui/details/DetailFrame.h"
#include "vyx/ui/details/DetailWindow.h"
#include "vyx/ui/details/HlsDetailValues.h"
#include "vyx/ui/details/OperatorMenuNames.h"
#include "vyx/ui/details/TileDetails.h"

using namespace vyx;

namespace {

// A tile of an HLS controller as the refresh leaves it, with hooks that name what they
// were asked for.
struct Kafelek {
    TileModel model;
    // Log of the operator lookups as "id:number", for example "5:12". A test can thus tell an
    // operator without a name from one that was never looked up.
    QStringList zapytaniaOperatora;

    explicit Kafelek(const QString& typ = QStringLiteral("hls2000"))
    {
        KafelekUslugi u;
        detailtest::ustawUslugiOpisow(u);
        u.czytajSterownik = [](int id) {
            TSterownikUstawienia s;
            s.ID_LOGGER = id;
            s.KANAL_NAZWA[0] = QStringLiteral("Komora");
            s.KANAL_NAZWA[1] = QStringLiteral("Baton");
            s.KANAL_NAZWA[2] = QStringLiteral("Wilgoć");
            s.IKONAP[0] = 7;  // relay 1 shows icon 7, the others their own (0)
            return s;
        };
        u.tekstAlarmu = [](int kod, int id, const QString& typ) {
            return QStringLiteral("alarm %1/%2/%3").arg(kod).arg(id).arg(typ);
        };
        // The model is built after the hooks are complete, since it takes them at construction;
        // only then are type, name and state set.
        model = TileModel(u);
        detailtest::ustawSterownik(model, typ);
        ustawPoprawny(10);
    }

    // Puts the model into the good state, with transmit status 0. It serves the constructor and
    // also the recovery step after a transmission error, so it must set again whatever an error
    // test changes in these values.
    void ustawPoprawny(int stan)
    {
        detailtest::ustawPrace(model, stan);
        model.FazaMin = 75;
        model.FazaMinZad = 130;
        model.WersjaProgramu = QStringLiteral("v2.1");
        model.DaneBiezace.Kanaly[1] = 61.2f;
        model.DaneBiezace.TempZadanaBatonu = 68;
        model.DaneBiezace.NumerCyklu = 4;
        model.DaneBiezace.Faza = 2;
        model.DaneBiezace.NumerProgramu = 3;
        model.DaneBiezace.Operator = QStringLiteral("12");
        model.DaneBiezace.Identyfikatory[0] = QStringLiteral("A1");
        // Three blanks must count as no identifier: three slots are filled here, yet the grid is
        // expected to have two rows.
        model.DaneBiezace.Identyfikatory[1] = QStringLiteral("   ");
        model.DaneBiezace.Identyfikatory[2] = QStringLiteral("X9");
    }

    UslugiWidoku uslugi()
    {
        UslugiWidoku u;
        // The hook stores this, so a Kafelek must stay where it is while a view uses its services;
        // a copy would still log into the first object.
        u.nazwaOperatora = [this](int id, int nr) {
            zapytaniaOperatora << QStringLiteral("%1:%2").arg(id).arg(nr);
            return nr == 12 ? QStringLiteral("Jan Nowak") : QString();
        };
        // "A1" is registered, any other is not.
        u.identyfikator = [](int id, int n, const QString& ident) {
            Q_UNUSED(id);
            if (ident == QLatin1String("A1"))
                return WpisIdentyfikatora{QStringLiteral("Partia"), QStringLiteral("Partia 1")};
            return WpisIdentyfikatora{QStringLiteral("Rodzaj %1").arg(n), ident};
        };
        return u;
    }
};

}  // namespace

// A slot ending in _data supplies the rows for the slot of the same name, which Qt Test runs once
// per row with a fresh tile.
class TestDetailViews : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // ---- The dispatch table. ----
    void widokTypu_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<bool>("konwerter026");
        QTest::addColumn<QString>("klasa");
        QTest::addColumn<int>("opcje");  // 1 RAV, 2 FYN, 4 mas
        const std::pair<const char*, const char*> wiersze[] = {
            {"tks026", "TForm0026"},
            {"vq-026", "TForm0026"},
            {"kev120", "TFormKev120"},
            {"rav120", "TFormKev120"},
            {"fyn120", "TFormKev120"},
            {"belora", "TFszczegolyBelora"},
            {"kon-vq", "Tfszczegoly2100"},
            {"tks2100", "Tfszczegoly2100"},
            {"kon-vq-q500", "Tfszczegolyhls500"},
            {"hls-500", "Tfszczegolyhls500"},
            {"ziz-500", "Tfszczegolyhls500"},
            {"prek-50", "Tfszczegolyprek50"},
            {"qvex700", "Tfszczegolyqvex700"},
            {"hls2000", "TFszczegolyHls"},
            {"qvx1000", "TFszczegolyHls"},
            {"vrl-500", "Tfszczegolymiesiarka"},
            {"tkr023", "Tfszczegolytkr023"},
            {"hlsmas", "TFszczegolyHlsmas"},
            {"tks150", "Tfszczegtks100"},
            {"tks051n", "TForm8"},
            {"tks050n", "TFSzczegoly50"},
            {"tks106n", "TfSzczegoly106"},
        };
        for (const auto& [typ, klasa] : wiersze) {
            const QString t = QString::fromLatin1(typ);
            // Types that share a class are told apart by these bits: kev120, rav120 and fyn120 all
            // open TFormKev120, with 0, 1 and 2. In the same way hls-500 and ziz-500 share a class
            // with 0 and 4.
            const int opcje = t == "rav120" ? 1 : t == "fyn120" ? 2 : t == "ziz-500" ? 4 : 0;
            QTest::newRow(typ) << t << false << QString::fromLatin1(klasa) << opcje;
        }
        // A converter flag changes only the kon-vq.
        QTest::newRow("hls2000 with the flag") << "hls2000" << true << "TFszczegolyHls" << 0;
        // An empty class name means that no view opens. The same type without the flag has a view
        // in the table above.
        QTest::newRow("kon-vq behind a TKS 026") << "kon-vq" << true << QString() << 0;
        QTest::newRow("unknown") << "xyz" << false << QString() << 0;
        QTest::newRow("case matters") << "HLS2000" << false << QString() << 0;
    }

    // Every code opens its class (views of later steps stubbed) with the priority
    // controller set meanwhile and 0 afterwards; the others open nothing.
    void widokTypu()
    {
        QFETCH(QString, typ);
        QFETCH(bool, konwerter026);
        QFETCH(QString, klasa);
        QFETCH(int, opcje);

        TileModel kafelek;
        kafelek.Tag = 42;
        kafelek.setTypSterownika(typ);
        kafelek.Konwerter026 = konwerter026;
        TileDetails s;
        s.znajdzKafelek = [&](int id) { return id == 42 ? &kafelek : nullptr; };
        // Every priority set is kept in order, so the test sees both the value during the view and
        // the reset after it.
        QList<int> priorytety;
        s.ustawPriorytet = [&](int id) { priorytety << id; };
        QString otwarta;
        WidokSzczegolow opcjeWidoku;
        int priorytetWWidoku = -1;
        // All fifteen classes are registered, so when nothing opens the cause is the type lookup
        // and not a missing view.
        for (const char* k :
             {"TForm0026", "TFormKev120", "TFszczegolyBelora", "Tfszczegoly2100", "Tfszczegolyhls500",
              "Tfszczegolyprek50", "Tfszczegolyqvex700", "TFszczegolyHls", "Tfszczegolymiesiarka", "Tfszczegolytkr023",
              "TFszczegolyHlsmas", "Tfszczegtks100", "TForm8", "TFSzczegoly50", "TfSzczegoly106"})
            s.dodajWidok(QString::fromLatin1(k), [&, k](TileModel& m, const WidokSzczegolow& w) {
                QCOMPARE(&m, &kafelek);
                otwarta = QString::fromLatin1(k);
                opcjeWidoku = w;
                // Reads the last priority set at the moment the view runs; -1 would mean that none
                // had been set before the view was opened.
                priorytetWWidoku = priorytety.value(priorytety.size() - 1, -1);
            });
        s.PokazSzczegolyKafelka(42);
        QCOMPARE(otwarta, klasa);
        QCOMPARE(s.maWidok(typ, konwerter026), !klasa.isEmpty());
        // Without a view the priority hook must not be called at all, not even with 0.
        if (klasa.isEmpty()) {
            QVERIFY(priorytety.isEmpty());
            return;
        }
        QCOMPARE(priorytetWWidoku, 42);
        QCOMPARE(priorytety, QList<int>({42, 0}));
        // Unpacks the option bits: for ziz-500 the value 4 gives RAV false, FYN false and mas
        // true.
        QCOMPARE(opcjeWidoku.trybRav, bool(opcje & 1));
        QCOMPARE(opcjeWidoku.trybFyn, bool(opcje & 2));
        QCOMPARE(opcjeWidoku.trybMas, bool(opcje & 4));
    }

    // The priority must go back to 0 even when the view throws, otherwise the controller would
    // keep its precedence after the view is gone. The exception itself still reaches the caller.
    void priorytetPoWyjatkuIBezWidoku()
    {
        TileModel kafelek;
        kafelek.Tag = 7;
        kafelek.setTypSterownika(QStringLiteral("hls2000"));
        TileDetails s;
        s.znajdzKafelek = [&](int id) { return id == 7 ? &kafelek : nullptr; };
        // -1 is a value the class does not set here, so it marks that the hook was not called.
        int priorytet = -1;
        s.ustawPriorytet = [&](int id) { priorytet = id; };
        s.dodajWidok(QStringLiteral("TFszczegolyHls"), [&](TileModel&, const WidokSzczegolow&) {
            QCOMPARE(priorytet, 7);
            throw std::runtime_error("view failed");
        });
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, s.PokazSzczegolyKafelka(7));
        QCOMPARE(priorytet, 0);

        // A view not built yet, and a controller without a tile, open nothing.
        priorytet = -1;
        // This type is known to the lookup, but its class was not registered above. Id 8 then
        // takes the other path, where znajdzKafelek returns null. In both cases -1 must survive.
        kafelek.setTypSterownika(QStringLiteral("tks026"));
        s.PokazSzczegolyKafelka(7);
        s.PokazSzczegolyKafelka(8);
        QCOMPARE(priorytet, -1);
    }

    // ---- The frame. ----
    void przelaczniki_data()
    {
        QTest::addColumn<quint32>("przekazniki");
        QTest::addColumn<QList<int>>("wlaczone");
        // Switches are numbered from the top byte down, with the bits of each byte rising. Bits 24
        // to 31 are switches 1 to 8, bits 16 to 23 are 9 to 16, and so on. Bit 15 is thus the last
        // of the third group: 16 + 7 + 1 = 24.
        QTest::newRow("bit 24") << quint32(1u << 24) << QList<int>{1};
        QTest::newRow("bit 0") << quint32(1u) << QList<int>{25};
        QTest::newRow("bit 31") << quint32(1u << 31) << QList<int>{8};
        QTest::newRow("bits 16 and 15") << quint32((1u << 16) | (1u << 15)) << QList<int>{9, 24};
        QTest::newRow("none") << quint32(0) << QList<int>{};
    }

    void przelaczniki()
    {
        QFETCH(quint32, przekazniki);
        QFETCH(QList<int>, wlaczone);
        Kafelek k;
        k.model.Przekazniki = przekazniki;
        HlsDetailValues w(k.model, k.uslugi());
        w.OdswiezWidok();
        QList<int> widziane;
        // Walks the switches in rising order, so the expected lists must be sorted by switch
        // number and not by bit.
        for (int n = 1; n <= 32; ++n)
            if (w.przelaczniki[n - 1])
                widziane << n;
        QCOMPARE(widziane, wlaczone);
    }

    // Icon 0 in the settings gives switch n icon n; the window takes the template glyphs
    // of that number.
    void ikonyPrzelacznikow()
    {
        Kafelek k;
        QList<int> proszone;
        OpcjeWidoku o;
        // Records each icon number asked for, which shows both the numbers used and how often the
        // settings are applied.
        o.ikony = [&](int n) {
            proszone << n;
            return RysowanaIkonaPrzekaznika(n);
        };
        const auto widok = UtworzWidok(k.model, QStringLiteral("TFszczegolyHls"), k.uslugi(), o);
        DetailWindow& okno = *widok;
        okno.OdswiezWidok();
        QCOMPARE(okno.logika().ikonyPrzelacznikow[0], 7);
        QCOMPARE(okno.logika().ikonyPrzelacznikow[1], 2);
        QCOMPARE(okno.logika().ikonyPrzelacznikow[31], 32);
        // Tag holds the icon number, not the switch number: switch 1 has icon 7 from the settings,
        // switch 5 has no setting and falls back to 5.
        QCOMPARE(okno.Przelaczniki[0]->Tag, 7);
        QCOMPARE(okno.Przelaczniki[4]->Tag, 5);
        // Switch 5 is off, so its picture must equal the off glyph. The expected image is scaled
        // with the same size and mode as the window uses, because the comparison is pixel by
        // pixel.
        QCOMPARE(okno.Przelaczniki[4]->pixmap().toImage(),
                 RysowanaIkonaPrzekaznika(5)
                     .wylaczona.scaled(26, 26, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                     .toImage());
        QCOMPARE(proszone.size(), 32);
        // The settings are read once per opening.
        okno.OdswiezWidok();
        QCOMPARE(proszone.size(), 32);
        // Mouse events pass through the group, so the switches only display state and cannot be
        // clicked.
        QVERIFY(okno.GrupaPrzelacznikow->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(okno.L_tempTxt->text(), QStringLiteral("Komora"));
        QCOMPARE(okno.Label4->text(), QStringLiteral("Baton"));
        QCOMPARE(okno.L_wilotnoscTxt->text(), QStringLiteral("Wilgoć"));
    }

    // While the controller does not answer the switches keep the last state read but are
    // drawn greyed and disabled; with the answer back they are live again.
    void przelacznikiBezOdpowiedzi()
    {
        Kafelek k;
        k.model.Przekazniki = 1u << 24;  // switch 1 on
        const auto widok = UtworzWidok(k.model, QStringLiteral("TFszczegolyHls"), k.uslugi(), OpcjeWidoku{});
        DetailWindow& okno = *widok;
        okno.OdswiezWidok();
        QVERIFY(okno.Przelaczniki[0]->wlaczony());
        // Picture of the live switch, compared twice: it must differ during the error and be
        // identical again after recovery.
        const QImage zywy = okno.Przelaczniki[0]->grab().toImage();
        for (auto* s : okno.Przelaczniki)
            QVERIFY(s->isEnabled());

        // Przekazniki is left as it was, so a changed picture can come only from the greyed
        // drawing and not from a switch turning off.
        k.model.setTransmitStatus(200);
        okno.OdswiezWidok();
        QVERIFY(!okno.logika().przelacznikiAktualne);
        for (auto* s : okno.Przelaczniki)
            QVERIFY(!s->isEnabled());
        QVERIFY(okno.Przelaczniki[0]->grab().toImage() != zywy);

        k.model.setTransmitStatus(0);
        okno.OdswiezWidok();
        for (auto* s : okno.Przelaczniki)
            QVERIFY(s->isEnabled());
        QCOMPARE(okno.Przelaczniki[0]->grab().toImage(), zywy);
    }

    // ---- The HLS values. ----
    void wartosciHls_data()
    {
        // The first four columns are inputs written into the tile; the seven after them are the
        // expected results, read by name through QTEST.
        QTest::addColumn<int>("stan");
        QTest::addColumn<QString>("operatorKev");
        QTest::addColumn<float>("tempKomory");
        QTest::addColumn<float>("wilgotnosc");
        QTest::addColumn<QString>("alarm");
        QTest::addColumn<bool>("alarmWidoczny");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("operatorNazwa");
        QTest::addColumn<QString>("temp");
        QTest::addColumn<QString>("wilg");
        QTest::addColumn<int>("identyfikatorow");
        // The reference row; the rows below change one input each. Humidity is padded to three
        // places, hence the blank before 40.
        QTest::newRow("running") << 10 << "12" << 72.5f << 40.0f << "alarm 0/5/hls2000" << false << "3"
                                 << "Jan Nowak"
                                 << "72.5 °C"
                                 << " 40 %" << 2;
        // In state 2 the pause text takes the place of the alarm text and is shown although no
        // alarm is set.
        QTest::newRow("paused keeps the values") << 2 << "12" << 72.5f << 40.0f << "Пауза" << true << "3"
                                                 << "Jan Nowak"
                                                 << "72.5 °C"
                                                 << " 40 %" << 2;
        // State 1 clears the program, its set values and the identifiers, but the measured
        // temperature, the humidity and the operator stay.
        QTest::newRow("auto-start empties them") << 1 << "12" << 72.5f << 40.0f << "alarm 0/5/hls2000" << false << ""
                                                 << "Jan Nowak"
                                                 << "72.5 °C"
                                                 << " 40 %" << 0;
        // A code that is not a number gives an empty name without asking the hook.
        QTest::newRow("operator letters") << 10 << "AB" << 72.5f << 40.0f << "alarm 0/5/hls2000" << false << "3"
                                          << ""
                                          << "72.5 °C"
                                          << " 40 %" << 2;
        QTest::newRow("operator none") << 10 << "" << 72.5f << 40.0f << "alarm 0/5/hls2000" << false << "3"
                                       << ""
                                       << "72.5 °C"
                                       << " 40 %" << 2;
        // -300 is the limit at which a temperature counts as missing and becomes "***"; the next
        // row, just above it, is still printed as a number.
        QTest::newRow("-300 is no sensor") << 10 << "12" << -300.0f << 40.0f << "alarm 0/5/hls2000" << false << "3"
                                           << "Jan Nowak"
                                           << "***"
                                           << " 40 %" << 2;
        QTest::newRow("-299.9 is shown") << 10 << "12" << -299.9f << 40.0f << "alarm 0/5/hls2000" << false << "3"
                                         << "Jan Nowak"
                                         << "-299.9 °C"
                                         << " 40 %" << 2;
        QTest::newRow("humidity 101 is none") << 10 << "12" << 72.5f << 101.0f << "alarm 0/5/hls2000" << false << "3"
                                              << "Jan Nowak"
                                              << "72.5 °C"
                                              << "***" << 2;
        // The limit is tested on the raw value, before rounding: 100.9 passes and is printed as
        // 101, while a raw 101.0 gives "***".
        QTest::newRow("humidity 100.9 is shown") << 10 << "12" << 72.5f << 100.9f << "alarm 0/5/hls2000" << false << "3"
                                                 << "Jan Nowak"
                                                 << "72.5 °C"
                                                 << "101 %" << 2;
    }

    void wartosciHls()
    {
        QFETCH(int, stan);
        QFETCH(QString, operatorKev);
        QFETCH(float, tempKomory);
        QFETCH(float, wilgotnosc);
        Kafelek k;
        // The tile starts as a good one in state 10; only the four inputs of the row are written
        // over, so the other values stay known.
        k.model.setStanSterownika(stan);
        k.model.DaneBiezace.Operator = operatorKev;
        k.model.TempKomory = tempKomory;
        k.model.Wilgotnosc = wilgotnosc;
        HlsDetailValues w(k.model, k.uslugi());
        w.OdswiezWidok();
        QTEST(w.alarm, "alarm");
        QTEST(w.alarmWidoczny, "alarmWidoczny");
        QTEST(w.program, "program");
        QTEST(w.operatorNazwa, "operatorNazwa");
        QTEST(w.temp, "temp");
        QTEST(w.wilgotnosc, "wilg");
        QTEST(int(w.identyfikatory.size()), "identyfikatorow");
        QCOMPARE(w.identyfikatoryOtwarte, stan != 1);
        // Letters never reach the lookup.
        QCOMPARE(k.zapytaniaOperatora.isEmpty(), operatorKev != QLatin1String("12"));
        // The program text decides which branch holds: with a program the set values, times and
        // step name must be there, without one they must be empty as well.
        if (!w.program.isEmpty()) {
            QCOMPARE(w.produkt, QStringLiteral("Szynka"));
            QCOMPARE(w.tempZadana, QStringLiteral("75.0 °C"));
            QCOMPARE(w.tempBatonuZadana, QStringLiteral("68.0 °C"));
            QCOMPARE(w.wilgotnoscZadana, QStringLiteral(" 45 %"));
            // Minutes turned into hours and minutes: 75 = 1 * 60 + 15 and 130 = 2 * 60 + 10.
            QCOMPARE(w.czasKroku, QStringLiteral("01:15"));
            QCOMPARE(w.czasKrokuZadany, QStringLiteral("02:10"));
            // The phase text comes from NumerCyklu, which is 4, while the step name below is asked
            // for with Faza, which is 2.
            QCOMPARE(w.faza, QStringLiteral("4"));
            // The echo reads controller 5, step 2, washing flag false printed as 0, and the type.
            QCOMPARE(w.nazwaKroku, QStringLiteral("krok 5/2/0/hls2000"));
        } else {
            QVERIFY(w.produkt.isEmpty() && w.tempZadana.isEmpty() && w.czasKroku.isEmpty() && w.nazwaKroku.isEmpty());
        }
        // Core temperature and version do not depend on the state, so they are checked for every
        // row.
        QCOMPARE(w.tempBatonu, QStringLiteral("61.2 °C"));
        QCOMPARE(w.wersja, QStringLiteral("HLS 2000 v2.1"));
    }

    void licznikIKanaly()
    {
        // Addresses are printed in upper-case hexadecimal with at least two digits: 0 becomes
        // 0x00, and 0x1234 keeps all four.
        QCOMPARE(LicznikHls(0x1A, 0x0F), QStringLiteral("HLS Level= 0x1A, PC Level= 0x0F"));
        QCOMPARE(LicznikHls(0x1234, 0), QStringLiteral("HLS Level= 0x1234, PC Level= 0x00"));
        Kafelek k;
        k.model.AdresOstatniRej = 0x1A;
        k.model.AdresPoprzedniRej = 0x0F;
        k.model.DaneBiezace.Kanaly[2] = 20.5f;                        // channel 3
        k.model.DaneBiezace.Kanaly[3] = -300;                         // channel 4: none
        k.model.DaneBiezace.Kanaly[9] = TDaneBiezace::kBrakWartosci;  // channel 10: none
        HlsDetailValues w(k.model, k.uslugi());
        w.OdswiezWidok();
        QCOMPARE(w.licznik, QStringLiteral("HLS Level= 0x1A, PC Level= 0x0F"));
        // The list starts at channel 3, so entry i shows Kanaly[i + 2] under the number i + 3;
        // entry 7 is channel 10.
        QCOMPARE(w.kanaly[0], QStringLiteral("3: 20.5 °C"));
        QCOMPARE(w.kanaly[1], QStringLiteral("4: "));
        // This channel was not set and holds 0, which is a real reading and is printed. A missing
        // value leaves just the channel number.
        QCOMPARE(w.kanaly[2], QStringLiteral("5: 0.0 °C"));
        QCOMPARE(w.kanaly[7], QStringLiteral("10: "));
        // A core set value the controller does not give is no number to show.
        k.model.DaneBiezace.TempZadanaBatonu = TDaneBiezace::kBrakWartosci;
        w.OdswiezWidok();
        QCOMPARE(w.tempBatonuZadana, QStringLiteral("***"));
    }

    // A Qvex 1000 shows its picture and names its errors and alarms from the HLS tables.
    void qvx1000()
    {
        Kafelek k(QStringLiteral("qvx1000"));
        k.model.setAlarmJest(true);
        k.model.NumerAlarmu = 3;
        HlsDetailValues w(k.model, k.uslugi());
        w.OdswiezWidok();
        QVERIFY(w.obrazQvex);
        // The echo shows alarm 3 of controller 5 asked for under hls2000, although the tile's own
        // type is qvx1000.
        QCOMPARE(w.alarm, QStringLiteral("alarm 3/5/hls2000"));
        QVERIFY(w.alarmWidoczny);
        QVERIFY(w.bladWidoczny);
        k.model.setTransmitStatus(200);
        w.OdswiezWidok();
        // The alarm is still set on the model, but the transmission error takes over the line. Its
        // text starts with a line break.
        QCOMPARE(w.alarm, QStringLiteral("\nbrak 200 hls2000"));
        // Archive mode hides the glyph and the alarm line.
        HlsDetailValues archiwum(k.model, k.uslugi(), true);
        // The model still has both the alarm and the error, so the hidden fields are the effect of
        // the third constructor argument alone.
        archiwum.OdswiezWidok();
        QVERIFY(!archiwum.alarmWidoczny);
        QVERIFY(!archiwum.bladWidoczny);
        QVERIFY(!archiwum.bladAnimowany);
    }

    // A transmission error empties the values and hides the read panel; the next good
    // poll restores them. The window shows the same.
    void bladTransmisji()
    {
        Kafelek k;
        k.model.Zapis = true;
        k.model.ReadlogProcent = 300;
        const auto widok = UtworzWidok(k.model, QStringLiteral("TFszczegolyHls"), k.uslugi(), OpcjeWidoku{});
        DetailWindow& okno = *widok;
        okno.OdswiezWidok();
        // isHidden is used because the window is never shown here: isVisible would be false for
        // every child, while isHidden tells whether the widget itself was hidden.
        QVERIFY(!okno.Panel_Odczyt->isHidden());
        // Zapis chooses the caption of the same panel: the writing text here, the reading text
        // after it is set to false below.
        QCOMPARE(okno.findChild<QLabel*>("L_odczyt")->text(), QStringLiteral("Записывание"));
        QCOMPARE(okno.Gauge_Odczyt->value(), 300);
        QCOMPARE(okno.Gauge_Odczyt->maximum(), 1000);
        QCOMPARE(okno.L_temp->text(), QStringLiteral("72.5 °C"));
        QCOMPARE(okno.RxDBGrid1->rowCount(), 2);

        k.model.setTransmitStatus(200);
        okno.OdswiezWidok();
        QCOMPARE(okno.L_Alarm->text(), QStringLiteral("\nbrak 200 hls2000"));
        QVERIFY(!okno.L_Alarm->isHidden());
        QVERIFY(!okno.Image_error->isHidden());
        QVERIFY(okno.animacjaBledu());
        QVERIFY(okno.Panel_Odczyt->isHidden());
        // None of these may keep an old value during an error, as it would look like a current
        // reading. The label's object name is the failure message.
        for (QLabel* l : {okno.L_Program, okno.L_produkt, okno.L_tempZad, okno.L_temp, okno.Label2, okno.Label5,
                          okno.L_wilgotnoscZad, okno.L_wilgotnosc, okno.L_CzasCykluZad, okno.L_czascyklu, okno.L_faza,
                          okno.Label_krok, okno.lboper, okno.L_Wersja, okno.L_Data, okno.Kanaly[0]})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName()));
        QCOMPARE(okno.RxDBGrid1->rowCount(), 0);
        QVERIFY(!okno.logika().gauge1Widoczny);

        // Sets transmit status 0 and the same values as at the start, so the texts expected below
        // equal those before the error.
        k.ustawPoprawny(10);
        k.model.Zapis = false;
        okno.OdswiezWidok();
        QVERIFY(okno.L_Alarm->isHidden());
        QVERIFY(okno.Image_error->isHidden());
        QVERIFY(!okno.animacjaBledu());
        QVERIFY(!okno.Panel_Odczyt->isHidden());
        QCOMPARE(okno.findChild<QLabel*>("L_odczyt")->text(), QStringLiteral("Считывание "));
        QCOMPARE(okno.L_temp->text(), QStringLiteral("72.5 °C"));
        QCOMPARE(okno.L_Program->text(), QStringLiteral("3"));
        QCOMPARE(okno.RxDBGrid1->rowCount(), 2);
        QVERIFY(okno.logika().gauge1Widoczny);
    }

    // Identifier grid: registered, unregistered, empty; the selected row survives a refresh.
    void siatkaIdentyfikatorow()
    {
        Kafelek k;
        const auto widok = UtworzWidok(k.model, QStringLiteral("TFszczegolyHls"), k.uslugi(), OpcjeWidoku{});
        DetailWindow& okno = *widok;
        okno.OdswiezWidok();
        QTableWidget* g = okno.RxDBGrid1;
        QCOMPARE(g->rowCount(), 2);
        QCOMPARE(g->item(0, 0)->text(), QStringLiteral("Partia"));
        QCOMPARE(g->item(0, 1)->text(), QStringLiteral("Partia 1"));
        // Rows skip empty slots but keep the slot's own number: "X9" is in slot index 2, so the
        // hook is asked with 3 although it is the second row.
        QCOMPARE(g->item(1, 0)->text(), QStringLiteral("Rodzaj 3"));
        QCOMPARE(g->item(1, 1)->text(), QStringLiteral("X9"));
        QCOMPARE(g->currentRow(), 0);
        g->setCurrentCell(1, 0);
        // A new identifier ahead of the selected one: the selection follows its row.
        k.model.DaneBiezace.Identyfikatory[1] = QStringLiteral("B2");
        // "B2" fills the slot that held blanks and becomes row 1, which moves "X9" from row 1 to
        // row 2. Keeping the row number alone would leave the selection on the wrong identifier.
        okno.OdswiezWidok();
        QCOMPARE(g->rowCount(), 3);
        QCOMPARE(g->currentRow(), 2);
        QCOMPARE(g->item(2, 1)->text(), QStringLiteral("X9"));
        // The selected one gone: back to the first row.
        k.model.DaneBiezace.Identyfikatory[2].clear();
        // "A1" and "B2" remain. The selected identifier no longer exists, so there is nothing to
        // follow.
        okno.OdswiezWidok();
        QCOMPARE(g->rowCount(), 2);
        QCOMPARE(g->currentRow(), 0);
        QCOMPARE(g->horizontalHeaderItem(0)->text(), QStringLiteral("Tип"));
        QCOMPARE(g->horizontalHeaderItem(1)->text(), QStringLiteral("Наименование"));
    }

    // Esc and the close button close the view and stop its timer; F10 toggles the
    // service panel; F11 asks for the operator actions with the Qvex 1000 flag.
    void klawisze_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<bool>("flaga");
        QTest::newRow("hls2000") << "hls2000" << false;
        QTest::newRow("qvx1000") << "qvx1000" << true;
    }

    void klawisze()
    {
        QFETCH(QString, typ);
        QFETCH(bool, flaga);
        Kafelek k(typ);
        QList<std::pair<int, bool>> dzialania;
        OpcjeWidoku o;
        o.pokazDzialaniaOperatora = [&](int id, bool q) { dzialania << std::pair{id, q}; };
        // Two passes, each with a new window: the first closes it with Esc, the second with the
        // button, and both must end the same way.
        for (const bool esc : {true, false}) {
            const auto widok = UtworzWidok(k.model, QStringLiteral("TFszczegolyHls"), k.uslugi(), o);
            DetailWindow& okno = *widok;
            QCOMPARE(okno.size(), QSize(648, 493));
            QVERIFY(okno.windowFlags() & Qt::FramelessWindowHint);
            // Before the first refresh the replacement picture is hidden for both types.
            // isVisibleTo is needed as the window itself is not shown yet.
            QCOMPARE(okno.ObrazZamienny->isVisibleTo(&okno), false);
            okno.show();
            okno.OdswiezWidok();
            // Started by hand, so that the check after closing proves that the timer was stopped
            // and not merely never started.
            okno.Timer1->start();
            QCOMPARE(okno.ObrazZamienny->isVisible(), flaga);
            QCOMPARE(okno.Obraz->isVisible(), !flaga);
            QVERIFY(okno.PanelSerwisowy->isHidden());
            QTest::keyClick(&okno, Qt::Key_F10);
            QVERIFY(!okno.PanelSerwisowy->isHidden());
            QVERIFY(!okno.L_Licznik->isHidden());
            // Sent to the grid this time: the window must react to its keys also when a child
            // widget receives them.
            QTest::keyClick(okno.RxDBGrid1, Qt::Key_F10);
            QVERIFY(okno.PanelSerwisowy->isHidden());
            QTest::keyClick(okno.RxDBGrid1, Qt::Key_F11);
            QCOMPARE(dzialania.size(), 1);
            // takeFirst empties the log, so the count of 1 holds again in the second pass.
            QCOMPARE(dzialania.takeFirst(), std::pair(5, flaga));
            // The chart copy opens and closes.
            okno.Image10->click();
            QVERIFY(!okno.Panel4->isHidden());
            okno.Image8->click();
            QVERIFY(okno.Panel4->isHidden());
            if (esc)
                QTest::keyClick(&okno, Qt::Key_Escape);
            else
                okno.sb_Zamknij->click();
            QVERIFY(!okno.isVisible());
            QVERIFY(!okno.Timer1->isActive());
            // Closing by either way reports Rejected.
            QCOMPARE(okno.result(), int(QDialog::Rejected));
        }
    }

    // The chart copy holds the tile's series.
    void wykres()
    {
        Kafelek k;
        k.model.serie[0].punkty = {{46000.5, 70}, {46000.51, 71}};
        k.model.serie[2].punkty = {{46000.5, 40}};
        k.model.serie[2].os = OsWykresu::Prawa;
        k.model.osLewa = {10, 90};
        const auto widok = UtworzWidok(k.model, QStringLiteral("TFszczegolyHls"), k.uslugi(), OpcjeWidoku{});
        DetailWindow& okno = *widok;
        okno.OdswiezWidok();
        // Graphs follow the indexes of the tile's series, and a series without points gives an
        // empty graph instead of shifting the ones after it.
        QCOMPARE(okno.Chart1->graph(0)->data()->size(), 2);
        QCOMPARE(okno.Chart1->graph(1)->data()->size(), 0);
        QCOMPARE(okno.Chart1->graph(2)->data()->size(), 1);
        // The series marked Prawa is drawn against the second value axis; the left axis takes its
        // range from osLewa.
        QCOMPARE(okno.Chart1->graph(2)->valueAxis(), okno.Chart1->yAxis2);
        QCOMPARE(okno.Chart1->yAxis->range().lower, 10.0);
        QCOMPARE(okno.Chart1->yAxis->range().upper, 90.0);
        // Also during an error.
        k.model.serie[1].punkty = {{46000.52, 65}};
        // Unlike the texts, which an error empties, the chart must still take over the point added
        // to series 1.
        k.model.setTransmitStatus(201);
        okno.OdswiezWidok();
        QCOMPARE(okno.Chart1->graph(1)->data()->size(), 1);
    }

    // A tile that was never measured: empty values and no alarm.
    void nieodczytany()
    {
        TileModel m;
        m.Tag = 3;
        m.setTypSterownika(QStringLiteral("hls2000"));
        // No hooks are given and the model has only an id and a type, so the refresh has to manage
        // without services and without readings.
        HlsDetailValues w(m, {});
        w.OdswiezWidok();
        QVERIFY(!w.alarmWidoczny);
        QVERIFY(!w.bladWidoczny);
        QVERIFY(w.program.isEmpty());
        QVERIFY(w.identyfikatory.isEmpty());
        QVERIFY(w.operatorNazwa.isEmpty());
    }

    // The view painted running (identifiers, relays) and in the error state; the pictures
    // go to the folder VYX_SCREENSHOT_DIR names, when set.
    void obrazWidoku()
    {
        Kafelek k;
        // By the mapping tested above, bit 7 is the last switch, 32, and bit 24 the first, so both
        // ends of the panel are lit in the picture.
        k.model.Przekazniki = (1u << 24) | (1u << 26) | (1u << 17) | (1u << 0) | (1u << 7);
        k.model.ReadlogProcent = 420;
        k.model.DaneBiezace.Kanaly[2] = 20.5f;
        k.model.serie[0].punkty = {{46000.5, 70}, {46000.51, 71}};
        const auto widok = UtworzWidok(k.model, QStringLiteral("TFszczegolyHls"), k.uslugi(), OpcjeWidoku{});
        DetailWindow& okno = *widok;
        // The window is shown before the refresh and stays the same size, so the two images can be
        // compared directly.
        okno.show();
        okno.OdswiezWidok();
        const QImage dzialajacy = okno.grab().toImage();
        k.model.setTransmitStatus(200);
        okno.OdswiezWidok();
        const QImage blad = okno.grab().toImage();
        QCOMPARE(dzialajacy.size(), QSize(648, 493));
        QVERIFY(dzialajacy != blad);
        // The alarm line paints in red in the error state only.
        const auto czerwone = [](const QImage& obraz) {
            // Counts strongly red pixels in a strip of 420 by 44 around the alarm line: red above
            // 200, green and blue below 80. The comparison yields 0 or 1, which is added to the
            // count.
            int n = 0;
            for (int y = 32; y < 76; ++y)
                for (int x = 140; x < 560; ++x) {
                    const QColor c = obraz.pixelColor(x, y);
                    n += c.red() > 200 && c.green() < 80 && c.blue() < 80;
                }
            return n;
        };
        QCOMPARE(czerwone(dzialajacy), 0);
        // A low threshold, since letters cover little of the strip and smoothed edges are not
        // counted as red.
        QVERIFY(czerwone(blad) > 20);
        // An unset variable and an empty one both skip the saving; the checks above run either
        // way.
        if (const QString folder = qEnvironmentVariable("VYX_SCREENSHOT_DIR"); !folder.isEmpty()) {
            QVERIFY(dzialajacy.save(folder + QStringLiteral("/hls_view_running.png")));
            QVERIFY(blad.save(folder + QStringLiteral("/hls_view_error.png")));
        }
    }

    // ---- Operator menu names. ----
    void nazwyMenu_data()
    {
        // Each row gives the name expected for the same number in both menus: hls without the Qvex
        // flag, qvx with it.
        QTest::addColumn<int>("nr");
        QTest::addColumn<QString>("hls");
        QTest::addColumn<QString>("qvx");
        QTest::newRow("0") << 0 << "cm_MainMenu"
                           << "";
        QTest::newRow("1") << 1 << "cm_Password"
                           << "Program edit";
        QTest::newRow("2") << 2 << "cm_Intro"
                           << "";
        // Runs of blanks and the number in brackets belong to the name; the comparison is exact,
        // so they must be kept.
        QTest::newRow("10") << 10 << "cm_TestyMenu       (10)"
                            << "Setup edit";
        QTest::newRow("11") << 11 << "cm_ServiceMenu     (11)"
                            << "Autostart";
        QTest::newRow("12") << 12 << "cm_RelayNo         (12)"
                            << "";
        QTest::newRow("21") << 21 << "cm_ProgramNo    (21)"
                            << "";
        QTest::newRow("74") << 74 << "cm_RelayChannel1Menuxx  (74)"
                            << "";
        // Numbers without a name, such as 78 and 79 inside the range, 87 and -1, must return an
        // empty string in both menus.
        QTest::newRow("78") << 78 << ""
                            << "";
        QTest::newRow("79") << 79 << ""
                            << "";
        QTest::newRow("86") << 86 << "cm_regler_set_source  (86)"
                            << "";
        QTest::newRow("87") << 87 << ""
                            << "";
        QTest::newRow("-1") << -1 << ""
                            << "";
    }

    void nazwyMenu()
    {
        QFETCH(int, nr);
        QTEST(NazwaMenuOperatora(nr, false), "hls");
        QTEST(NazwaMenuOperatora(nr, true), "qvx");
    }
};

QTEST_MAIN(TestDetailViews)
#include "tst_detail_views.moc"
