/*
 * Checks the controller detail views by filling a TileModel with known readings, calling
 * OdswiezWidok() and comparing the resulting texts, flags and widgets. Kafelek builds the model
 * with stub services; a test then changes the few fields it is about, makes a bare values object
 * or a whole window over the model, and refreshes it. The views read the model at refresh, so a
 * later change to k.model shows only after another OdswiezWidok(). The Kafelek therefore has to
 * outlive the view, which the tests ensure by declaring it first. Slots ending in _data feed the
 * test of the same name one row at a time.
 */
#include <QtTest>

#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <qcustomplot.h>

#include "tests/vyx/ui/details/DetailTileFixture.h"
#include "vyx/acquisition/TileModel.h"
#include "vyx/ui/details/DetailWindow.h"
#include "vyx/ui/details/Prek50DetailValues.h"
#include "vyx/ui/details/TFormKev120.h"
#include "vyx/ui/details/TerminalDetailValues.h"
#include "vyx/ui/details/TkrDetailValues.h"
#include "vyx/ui/details/Tks026DetailValues.h"
#include "vyx/ui/details/Tks026Pictures.h"
#include "vyx/ui/details/TksDetailValues.h"

using namespace vyx;

// Lets QTest::addColumn and QFETCH carry the enum as a column type. The macro has to stand outside
// any namespace, hence the qualified name.
Q_DECLARE_METATYPE(vyx::CzlonTks)

namespace {

// A tile as the refresh leaves it, with hooks that name what they were asked for.
struct Kafelek {
    TileModel model;
    // Read by the czytajSterownik hook at the moment it is called, not when the Kafelek is built,
    // so tksOpcja100 can still set it after construction.
    int eraseBuffer = 0;

    // The order matters: the hooks go into u before the model is made from it, and the controller
    // type and readings are set last, because assigning a new TileModel would throw them away. The
    // tile ends in state 10, which the TKS views treat as running.
    explicit Kafelek(const QString& typ)
    {
        KafelekUslugi u;
        detailtest::ustawUslugiOpisow(u);
        // Captures this to reach eraseBuffer, so a Kafelek must stay where it was built: the hook
        // of a copied or moved one would still point at the first object.
        u.czytajSterownik = [this](int id) {
            TSterownikUstawienia s;
            s.ID_LOGGER = id;
            // Indexes count from 0, so [0] names channel 1. The tests look for these names in the
            // window captions: "Komora" beside the chamber value, "Baton" beside the core value,
            // "Wilgoć" in the 026 window and "Ciśnienie" in the terminals.
            s.KANAL_NAZWA[0] = QStringLiteral("Komora");
            s.KANAL_NAZWA[1] = QStringLiteral("Baton");
            s.KANAL_NAZWA[2] = QStringLiteral("Wilgoć");
            s.KANAL_NAZWA[3] = QStringLiteral("Ciśnienie");
            s.KANAL_JEDN[0] = QStringLiteral("°C");
            s.KANAL_JEDN[1] = QStringLiteral("°C");
            s.KANAL_JEDN[2] = QStringLiteral("%");
            s.ERASEBUFFER = eraseBuffer;
            return s;
        };
        // Prefixing the code makes the expected text prove that the hook was used: code "07" has
        // to appear as "operator 07", not as the bare code.
        u.nazwaOperatoraKEV = [](const QString& kod) { return QStringLiteral("operator ") + kod; };
        model = TileModel(u);
        detailtest::ustawSterownik(model, typ);
        ustawPoprawny(10);
    }

    // Sets the baseline on which the expected texts rest. A test overrides single fields
    // afterwards, so changing a number here changes the expectations of many tests at once.
    void ustawPoprawny(int stan)
    {
        detailtest::ustawPrace(model, stan);
        // The core temperature is stored twice, here and in Kanaly[1] below. The terminals show
        // this field, while the TKS and TKR views show the channel, so a test on ranges has to
        // change the one its view reads.
        model.TempBatonu = 61.2f;
        model.WersjaProgramu = QStringLiteral("v2.1");
        model.ZapelnienieBufora = 30;
        // Bits 0 and 2 are set, so relays 1 and 3 are on and relay 2 is off.
        model.Przekazniki = 0x5;
        model.Faza = 3;
        model.FazaMin = 12;
        model.FazaMinZad = 20;
        model.NumerKroku = 3;
        TDaneBiezace& d = model.DaneBiezace;
        d.Kanaly[1] = 61.2f;
        d.TempZadanaBatonu = 68;
        // This is the 4 that the views show as the phase number while running; the different
        // values in Faza, NumerKroku and d.Faza reveal a view that takes the wrong field.
        d.NumerCyklu = 4;
        d.Faza = 2;
        d.NumerProgramu = 3;
        // Both times are in minutes: 75 is shown as "01:15" and 130 as "02:10".
        d.CzasCyklu = 75;
        d.CzasZadany = 130;
        d.Identyfikatory[0] = QStringLiteral("A1");
        // Slots 2 and 4 hold just zeros and blanks and are to be skipped, slots 1 and 3 hold real
        // text. The grid therefore gets two rows from four filled slots.
        d.Identyfikatory[1] = QStringLiteral(" 00 0 ");
        d.Identyfikatory[2] = QStringLiteral("X9 ");
        d.Identyfikatory[3] = QStringLiteral("000");
    }

    // Builds the lookup services for a view. Since the identifier hook captures nothing, the
    // result does not depend on this Kafelek staying alive.
    UslugiWidoku uslugi()
    {
        UslugiWidoku u;
        // "A1" is registered, any other is not.
        u.identyfikator = [](int, int n, const QString& ident) {
            if (ident == QLatin1String("A1"))
                return WpisIdentyfikatora{QStringLiteral("Partia"), QStringLiteral("Partia 1")};
            return WpisIdentyfikatora{QStringLiteral("Rodzaj %1").arg(n), ident};
        };
        return u;
    }
};

// Maps a family member to the type name given to Kafelek; the same text labels the data rows.
QString typCzlonu(CzlonTks c)
{
    // Without a default branch, compilers that check switches over enums can warn when a new
    // member has no case here. A value outside the cases falls through to the empty string.
    switch (c) {
    case CzlonTks::Tks050n:
        return QStringLiteral("tks050n");
    case CzlonTks::Tks051n:
        return QStringLiteral("tks051n");
    case CzlonTks::Tks106n:
        return QStringLiteral("tks106n");
    case CzlonTks::Tks150:
        return QStringLiteral("tks150");
    case CzlonTks::Tks2100:
        return QStringLiteral("tks2100");
    case CzlonTks::Belora:
        return QStringLiteral("belora");
    }
    return {};
}

// Saves a picture of the window as nazwa.png. A failing QVERIFY here marks the running test as
// failed but returns only from this helper, so the caller goes on to its next picture.
void zapiszObraz(QWidget& okno, const QString& nazwa)
{
    // With the variable unset or empty nothing is written, yet the caller has already built and
    // refreshed its window, so obrazy() still exercises the views on an ordinary run.
    const QString folder = qEnvironmentVariable("VYX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QVERIFY(okno.grab().save(folder + QLatin1Char('/') + nazwa + QStringLiteral(".png")));
}

}  // namespace

// Qt Test finds the private slots by name and runs them in turn; a slot with a matching _data slot
// runs once for each row. Each test builds its own Kafelek and the class has no fields, so no
// state passes from one test to the next apart from the default locale.
class TestTksDetailViews : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests. The expected texts use a decimal point, as in "72.5 °C", and a
    // default locale with a decimal comma would change text formatted through it.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // ---- TKS family. ----

    // Below the running state the set block, step, step name and grid empty; current
    // values, clock, relays and the gauge go on. A Belora runs also at 2 (paused).
    void tksStan_data()
    {
        // Column names and types have to match the QFETCH calls in tksStan(), and the values
        // streamed into a row have to follow the column order. A plain "" becomes an empty
        // QString, which compares equal to QString().
        QTest::addColumn<CzlonTks>("czlon");
        QTest::addColumn<int>("stan");
        QTest::addColumn<bool>("pracuje");
        QTest::addColumn<QString>("alarm");
        // The three members share the same threshold: 0, 1 and 2 count as not running, 10 and 11
        // as running. State 2 is the one to watch, because the Belora rows below treat it as
        // running and paused.
        for (const CzlonTks c : {CzlonTks::Tks050n, CzlonTks::Tks106n, CzlonTks::Tks2100}) {
            const QByteArray t = typCzlonu(c).toLatin1();
            QTest::newRow(t + " 0") << c << 0 << false << "";
            QTest::newRow(t + " 1") << c << 1 << false << "";
            QTest::newRow(t + " 2") << c << 2 << false << "";
            QTest::newRow(t + " 10") << c << 10 << true << "";
            QTest::newRow(t + " 11") << c << 11 << true << "";
        }
        QTest::newRow("belora 1") << CzlonTks::Belora << 1 << false << "";
        QTest::newRow("belora 2 paused") << CzlonTks::Belora << 2 << true << "Пауза";
        QTest::newRow("belora 10") << CzlonTks::Belora << 10 << true << "";
    }

    // Uses the values object without a window, so it checks the texts and flags a view is given
    // and not how the widgets show them.
    void tksStan()
    {
        QFETCH(CzlonTks, czlon);
        QFETCH(int, stan);
        QFETCH(bool, pracuje);
        Kafelek k(typCzlonu(czlon));
        k.model.setStanSterownika(stan);
        k.model.setDataCzasSterownika(46000.5);
        TksDetailValues w(k.model, k.uslugi(), czlon);
        w.OdswiezWidok();
        // The alarm line holds the status text while hidden; the Belora's is empty.
        QFETCH(QString, alarm);
        QCOMPARE(w.alarmWidoczny, !alarm.isEmpty());
        // The text is compared when an alarm is expected or the view is a Belora. For the other
        // members a hidden line may hold status text, so just its visibility counts.
        if (!alarm.isEmpty() || czlon == CzlonTks::Belora)
            QCOMPARE(w.alarm, alarm);
        // From here to the phase number, each field is either the formatted baseline value or
        // empty, depending on pracuje alone. For example, CzasCyklu 75 gives "01:15" in state 10
        // and nothing in state 1.
        QCOMPARE(w.program, pracuje ? QStringLiteral("3") : QString());
        QCOMPARE(w.produkt, pracuje ? QStringLiteral("Szynka") : QString());
        QCOMPARE(w.tempZadana, pracuje ? QStringLiteral("75.0 °C") : QString());
        QCOMPARE(w.tempBatonuZadana, pracuje ? QStringLiteral("68.0 °C") : QString());
        QCOMPARE(w.wilgotnoscZadana, pracuje ? QStringLiteral(" 45 %") : QString());
        QCOMPARE(w.czasKroku, pracuje ? QStringLiteral("01:15") : QString());
        QCOMPARE(w.czasKrokuZadany, pracuje ? QStringLiteral("02:10") : QString());
        QCOMPARE(w.faza, pracuje ? QStringLiteral("4") : QString());
        // Checked for emptiness only; the text of a running step depends on the member and is the
        // subject of tksNazwaKroku() and tksOpcja100().
        if (!pracuje)
            QVERIFY(w.nazwaKroku.isEmpty());
        // The two rows are "A1" and "X9 " from the baseline. The Belora has no identifier grid and
        // a stopped controller clears it, so both expect 0, and the grid's open flag has to agree
        // with the row count.
        const int wierszy = czlon == CzlonTks::Belora || !pracuje ? 0 : 2;
        QCOMPARE(int(w.identyfikatory.size()), wierszy);
        QCOMPARE(w.identyfikatoryOtwarte, wierszy > 0);
        // Always with a good poll.
        QCOMPARE(w.temp, QStringLiteral("72.5 °C"));
        QCOMPARE(w.tempBatonu, QStringLiteral("61.2 °C"));
        // Whole percentages are padded to three places, hence the leading blank before 40.
        QCOMPARE(w.wilgotnosc, QStringLiteral(" 40 %"));
        QVERIFY(!w.data.isEmpty());
        QVERIFY(w.wersja.endsWith(QStringLiteral(" v2.1")));
        if (czlon == CzlonTks::Belora) {
            // Four rows of eight, the bottom row bits 0 to 7.
            QVERIFY(w.przelaczniki[24]);
            QVERIFY(w.przelaczniki[26]);
            QVERIFY(!w.przelaczniki[0]);
            QVERIFY(!w.gauge1Widoczny);
        } else {
            // Here the index is the bit number: 0x5 lights 0 and 2 and leaves 1 dark. The gauge
            // repeats ZapelnienieBufora, 30.
            QVERIFY(w.przelaczniki[0]);
            QVERIFY(!w.przelaczniki[1]);
            QVERIFY(w.przelaczniki[2]);
            QVERIFY(w.gauge1Widoczny);
            QCOMPARE(w.gauge1Postep, 30);
        }
    }

    // The TKS ranges and the Belora's.
    void tksZakresy_data()
    {
        // The rows sit on both sides of each limit, since the limits themselves are excluded in
        // the TKS views: -1000 and 5000 give "***", while -999.9 and 4999.9 are shown.
        QTest::addColumn<CzlonTks>("czlon");
        QTest::addColumn<float>("temp");
        QTest::addColumn<float>("wilg");
        QTest::addColumn<QString>("tempTekst");
        QTest::addColumn<QString>("wilgTekst");
        QTest::newRow("tks -1000") << CzlonTks::Tks2100 << -1000.0f << 40.0f << "***"
                                   << " 40 %";
        QTest::newRow("tks -999.9") << CzlonTks::Tks2100 << -999.9f << 40.0f << "-999.9 °C"
                                    << " 40 %";
        QTest::newRow("tks 5000") << CzlonTks::Tks150 << 5000.0f << 40.0f << "***"
                                  << " 40 %";
        QTest::newRow("tks 4999.9") << CzlonTks::Tks150 << 4999.9f << 40.0f << "4999.9 °C"
                                    << " 40 %";
        QTest::newRow("tks humidity 0") << CzlonTks::Tks051n << 20.0f << 0.0f << "20.0 °C"
                                        << "***";
        QTest::newRow("tks humidity 101") << CzlonTks::Tks051n << 20.0f << 101.0f << "20.0 °C"
                                          << "***";
        // The range is tested before rounding: 100.9 is below 101 and passes, then rounds to "101
        // %". The value 101.0 in the row above is refused.
        QTest::newRow("tks humidity 100.9") << CzlonTks::Tks051n << 20.0f << 100.9f << "20.0 °C"
                                            << "101 %";
        // The Belora differs at both ends: -300 is refused but -299 is shown, there is no upper
        // temperature limit, and a humidity of 0 is a valid "  0 %" where the TKS views give
        // "***".
        QTest::newRow("belora -300") << CzlonTks::Belora << -300.0f << 0.0f << "***"
                                     << "  0 %";
        QTest::newRow("belora -299") << CzlonTks::Belora << -299.0f << 101.0f << "-299.0 °C"
                                     << "***";
        QTest::newRow("belora 5000 has no bound") << CzlonTks::Belora << 5000.0f << 100.0f << "5000.0 °C"
                                                  << "100 %";
    }

    // One temperature goes into the chamber field and into channel 2, so a single expected text
    // covers both values and shows that they share the same limits.
    void tksZakresy()
    {
        QFETCH(CzlonTks, czlon);
        QFETCH(float, temp);
        QFETCH(float, wilg);
        Kafelek k(typCzlonu(czlon));
        k.model.TempKomory = temp;
        // The core value of these views comes from this channel. TempBatonu keeps its 61.2 and
        // must not appear.
        k.model.DaneBiezace.Kanaly[1] = temp;
        k.model.Wilgotnosc = wilg;
        TksDetailValues w(k.model, k.uslugi(), czlon);
        w.OdswiezWidok();
        QTEST(w.temp, "tempTekst");
        QTEST(w.tempBatonu, "tempTekst");
        QTEST(w.wilgotnosc, "wilgTekst");
    }

    // A fill above 100 is taken as no reading, not as full: 101 shows 0 instead of being clamped
    // to 100.
    void tksBufor_data()
    {
        QTest::addColumn<int>("zapelnienie");
        QTest::addColumn<int>("postep");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("100") << 100 << 100;
        QTest::newRow("101 empties the gauge") << 101 << 0;
    }

    void tksBufor()
    {
        QFETCH(int, zapelnienie);
        Kafelek k(QStringLiteral("tks050n"));
        k.model.ZapelnienieBufora = zapelnienie;
        // The window is made by class name, so this also checks that KlasaWidokuTks() returns a
        // name UtworzWidok() knows.
        const auto utworzone = UtworzWidok(k.model, KlasaWidokuTks(CzlonTks::Tks050n), k.uslugi(), {});
        DetailWindow& okno = *utworzone;
        okno.OdswiezWidok();
        QTEST(okno.logika().gauge1Postep, "postep");
        QTEST(okno.Gauge1->value(), "postep");
        // The window is never shown in this test, so isVisible() would be false for any widget.
        // isHidden() tells whether the gauge itself was hidden, which is what the error branch has
        // to do.
        QVERIFY(!okno.Gauge1->isHidden());
        // An error hides it.
        k.model.setTransmitStatus(200);
        okno.OdswiezWidok();
        QVERIFY(okno.Gauge1->isHidden());
    }

    // The TKS 100/050 option: the 2100 view takes any value but 0, the Belora only 1.
    void tksOpcja100_data()
    {
        QTest::addColumn<CzlonTks>("czlon");
        QTest::addColumn<int>("eraseBuffer");
        QTest::addColumn<bool>("opcja");
        QTest::newRow("2100 0") << CzlonTks::Tks2100 << 0 << false;
        QTest::newRow("2100 1") << CzlonTks::Tks2100 << 1 << true;
        QTest::newRow("2100 2") << CzlonTks::Tks2100 << 2 << true;
        QTest::newRow("belora 0") << CzlonTks::Belora << 0 << false;
        QTest::newRow("belora 1") << CzlonTks::Belora << 1 << true;
        QTest::newRow("belora 2") << CzlonTks::Belora << 2 << false;
    }

    // Checks the option from the flag in the values object down to the widgets it switches: the
    // phase text, the step name and the two pictures.
    void tksOpcja100()
    {
        QFETCH(CzlonTks, czlon);
        QFETCH(int, eraseBuffer);
        QFETCH(bool, opcja);
        Kafelek k(typCzlonu(czlon));
        k.eraseBuffer = eraseBuffer;
        // The program number is the same in all rows, so a difference in the result can come only
        // from the member or from ERASEBUFFER.
        k.model.DaneBiezace.NumerProgramu = 101;
        const auto utworzone = UtworzWidok(k.model, KlasaWidokuTks(czlon), k.uslugi(), {});
        DetailWindow& okno = *utworzone;
        // Shown before the checks because isVisible() is true only when the parents are visible
        // too.
        okno.show();
        okno.OdswiezWidok();
        QCOMPARE(okno.logika<TksDetailValues>().trybTks100, opcja);
        // With the option off the phase comes from NumerCyklu, which is 4. With it on, the line
        // shows 3 and the step name is left empty.
        QCOMPARE(okno.L_faza->text(), opcja ? QStringLiteral("3") : QStringLiteral("4"));
        // The 2100 view names the step as a tks2100, not washing; the Belora by its own type.
        const QString nazwa
            = czlon == CzlonTks::Belora ? QStringLiteral("krok 5/2/1/belora") : QStringLiteral("krok 5/2/0/tks2100");
        QCOMPARE(okno.Label_krok->text(), opcja ? QString() : nazwa);
        // The two pictures exclude each other: exactly one of them is visible in each row.
        QCOMPARE(okno.ObrazZamienny->isVisible(), opcja);
        QCOMPARE(okno.Obraz->isVisible(), !opcja);
        // The Belora also hides the step name and Label9 when the option is on. For the 2100 their
        // visibility is not checked here, only that the step name is empty.
        if (czlon == CzlonTks::Belora) {
            QCOMPARE(okno.Label9->isVisible(), !opcja);
            QCOMPARE(okno.Label_krok->isVisible(), !opcja);
        }
    }

    // Only the 2100 and the tks106n name their steps among the others; the tks150 has none.
    void tksNazwaKroku()
    {
        // The 050n and the 106n both look their step name up under the type tks2100, not under
        // their own. The 150 has to leave the label empty and hidden as well, so no blank label
        // stays in the window.
        for (const CzlonTks c : {CzlonTks::Tks050n, CzlonTks::Tks106n, CzlonTks::Tks150}) {
            Kafelek k(typCzlonu(c));
            const auto utworzone = UtworzWidok(k.model, KlasaWidokuTks(c), k.uslugi(), {});
            DetailWindow& okno = *utworzone;
            okno.show();
            okno.OdswiezWidok();
            const bool maNazwe = c != CzlonTks::Tks150;
            QCOMPARE(okno.Label_krok->text(), maNazwe ? QStringLiteral("krok 5/2/0/tks2100") : QString());
            QCOMPARE(okno.Label_krok->isVisible(), maNazwe);
        }
    }

    void tksKanaly_data()
    {
        // The channel limit is the same for both members: -300 leaves just the caption "10: ".
        // That differs from the 2100's chamber value, which is shown down to -999.9.
        QTest::addColumn<CzlonTks>("czlon");
        QTest::addColumn<float>("kanal10");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("belora -300") << CzlonTks::Belora << -300.0f << "10: ";
        QTest::newRow("belora -299") << CzlonTks::Belora << -299.0f << "10: -299.0 °C";
        QTest::newRow("2100 -300") << CzlonTks::Tks2100 << -300.0f << "10: ";
        QTest::newRow("2100 12.5") << CzlonTks::Tks2100 << 12.5f << "10: 12.5 °C";
    }

    // Covers the channels panel and the level line, then checks that a failed poll clears the
    // channel, temperature, program and version texts.
    void tksKanaly()
    {
        QFETCH(CzlonTks, czlon);
        QFETCH(float, kanal10);
        Kafelek k(typCzlonu(czlon));
        // Three numberings meet here: model index 9 is channel 10 and appears in label 7. The
        // panel starts at channel 3, so label i shows Kanaly[i + 2], and index 2 lands in label 0.
        k.model.DaneBiezace.Kanaly[9] = kanal10;
        k.model.DaneBiezace.Kanaly[2] = 20.5f;
        k.model.AdresOstatniRej = 0x1A;
        k.model.AdresPoprzedniRej = 0x0F;
        const auto utworzone = UtworzWidok(k.model, KlasaWidokuTks(czlon), k.uslugi(), {});
        DetailWindow& okno = *utworzone;
        okno.OdswiezWidok();
        QTEST(okno.Kanaly[7]->text(), "tekst");
        QCOMPARE(okno.Kanaly[0]->text(), QStringLiteral("3: 20.5 °C"));
        // Addresses are written in hex with at least two digits, so 15 becomes 0x0F. This view
        // prints both as stored, while the TKR view prints the previous one plus 1.
        QCOMPARE(okno.L_Licznik->text(), QStringLiteral("HLS Level= 0x1A, PC Level= 0x0F"));
        // Cleared in the error branch.
        k.model.setTransmitStatus(201);
        okno.OdswiezWidok();
        QVERIFY(okno.Kanaly[7]->text().isEmpty());
        QVERIFY(okno.L_temp->text().isEmpty());
        QVERIFY(okno.L_Program->text().isEmpty());
        QVERIFY(okno.L_Wersja->text().isEmpty());
    }

    // Relay n shows bit n - 1; the tks106n's second row holds relays 7, 9, 10, 8 in
    // columns 1, 3, 4, 6.
    void tksPrzekazniki_data()
    {
        // Each row sets one bit, names the relay it belongs to and gives its place, with rows and
        // columns counted from 1. Relay 9, for instance, is bit 8, the word 0x100.
        QTest::addColumn<CzlonTks>("czlon");
        QTest::addColumn<quint32>("slowo");
        QTest::addColumn<int>("wlaczony");
        QTest::addColumn<int>("wiersz");
        QTest::addColumn<int>("kolumna");
        QTest::newRow("106 relay 9") << CzlonTks::Tks106n << quint32(0x100) << 9 << 2 << 3;
        QTest::newRow("106 relay 7") << CzlonTks::Tks106n << quint32(0x40) << 7 << 2 << 1;
        QTest::newRow("106 relay 8") << CzlonTks::Tks106n << quint32(0x80) << 8 << 2 << 6;
        QTest::newRow("106 relay 10") << CzlonTks::Tks106n << quint32(0x200) << 10 << 2 << 4;
        QTest::newRow("106 relay 6") << CzlonTks::Tks106n << quint32(0x20) << 6 << 1 << 6;
        // The rows break after a different number of relays: relay 7 starts row 2 in the 150,
        // relay 10 starts it in the 2100, and relay 8 of the 050n is still in row 1.
        QTest::newRow("150 relay 7") << CzlonTks::Tks150 << quint32(0x40) << 7 << 2 << 1;
        QTest::newRow("2100 relay 10") << CzlonTks::Tks2100 << quint32(0x200) << 10 << 2 << 1;
        QTest::newRow("2100 relay 18") << CzlonTks::Tks2100 << quint32(1u << 17) << 18 << 2 << 9;
        QTest::newRow("051 relay 4") << CzlonTks::Tks051n << quint32(0x8) << 4 << 1 << 4;
        QTest::newRow("050 relay 8") << CzlonTks::Tks050n << quint32(0x80) << 8 << 1 << 8;
    }

    // Checks the placement function and the real window against the same row, so the table and the
    // drawn layout cannot drift apart.
    void tksPrzekazniki()
    {
        QFETCH(CzlonTks, czlon);
        QFETCH(quint32, slowo);
        QFETCH(int, wlaczony);
        QFETCH(int, wiersz);
        QFETCH(int, kolumna);
        // The outer parentheses are needed: braces do not shield a comma from the preprocessor,
        // which would otherwise pass QCOMPARE three arguments.
        QCOMPARE(MiejscePrzekaznikaTks(czlon, wlaczony), (MiejscePrzekaznika{wiersz, kolumna}));
        Kafelek k(typCzlonu(czlon));
        k.model.Przekazniki = slowo;
        const auto utworzone = UtworzWidok(k.model, KlasaWidokuTks(czlon), k.uslugi(), {});
        DetailWindow& okno = *utworzone;
        okno.OdswiezWidok();
        QCOMPARE(int(okno.Przelaczniki.size()), LiczbaPrzekaznikowTks(czlon));
        // Compares each switch, not just the expected one, so a bit that also lights a second
        // relay fails the test.
        for (int n = 1; n <= int(okno.Przelaczniki.size()); ++n)
            QCOMPARE(okno.Przelaczniki[n - 1]->wlaczony(), n == wlaczony);
        // The switch stands in its row and column: the lit one is the only one there.
        PrzelacznikPrzekaznika* s = okno.Przelaczniki[wlaczony - 1];
        // Finds the column from the geometry by counting the switches at the same height that lie
        // further left. The switch counts itself in wWierszu, so that is at least 1.
        int wWierszu = 0, naLewo = 0;
        for (PrzelacznikPrzekaznika* inny : okno.Przelaczniki)
            if (inny->y() == s->y()) {
                ++wWierszu;
                naLewo += inny->x() < s->x();
            }
        QVERIFY(wWierszu >= 1);
        QCOMPARE(s->y() > okno.Przelaczniki[0]->y(), wiersz > 1);
        // Counting works only where a row has no gaps. Row 2 of the 106n leaves columns 2 and 5
        // free: relay 9 is in column 3 with just relay 7 to its left, which would count as column
        // 2. There the x position is compared with the switch above it in row 1.
        if (czlon != CzlonTks::Tks106n)
            QCOMPARE(naLewo, kolumna - 1);
        else
            QCOMPARE(s->x(), okno.Przelaczniki[kolumna - 1]->x());  // under relay `kolumna` of row 1
    }

    // Identifiers of nothing but zeros and blanks are skipped; an unregistered one keeps its
    // raw text; the last row added stays current.
    void tksIdentyfikatory()
    {
        Kafelek k(QStringLiteral("tks106n"));
        // The zeros surround a letter, so the identifier is not blank once zeros are removed, and
        // it becomes the third row with its text unchanged.
        k.model.DaneBiezace.Identyfikatory[4] = QStringLiteral("0A0");
        const auto utworzone = UtworzWidok(k.model, KlasaWidokuTks(CzlonTks::Tks106n), k.uslugi(), {});
        DetailWindow& okno = *utworzone;
        okno.OdswiezWidok();
        QTableWidget* g = okno.RxDBGrid1;
        QCOMPARE(g->rowCount(), 3);
        QCOMPARE(g->item(0, 0)->text(), QStringLiteral("Partia"));
        QCOMPARE(g->item(0, 1)->text(), QStringLiteral("Partia 1"));
        // The kind is named by the slot, not by the grid row: "X9 " is in row 1 but comes from
        // slot 3, because the blank slot 2 was skipped.
        QCOMPARE(g->item(1, 0)->text(), QStringLiteral("Rodzaj 3"));
        QCOMPARE(g->item(1, 1)->text(), QStringLiteral("X9 "));
        QCOMPARE(g->item(2, 1)->text(), QStringLiteral("0A0"));
        QCOMPARE(g->currentRow(), 2);
        QCOMPARE(g->horizontalHeaderItem(0)->text(), QStringLiteral("Tип"));
        // Removes the zeros and keeps the blanks, so the result here is two blanks and not an
        // empty string. Code that uses it to detect an unused identifier has to ignore blanks as
        // well.
        QCOMPARE(UsunZera(QStringLiteral(" 0 00")), QStringLiteral("  "));
    }

    // TKS alarms come from the status texts; the Belora shows its alarm line empty, its
    // errors from the HLS table, and in archive mode neither glyph nor line.
    void tksAlarmy()
    {
        Kafelek k(QStringLiteral("tks2100"));
        k.model.setAlarmJest(true);
        k.model.NumerAlarmu = 7;
        TksDetailValues w(k.model, k.uslugi(), CzlonTks::Tks2100);
        w.OdswiezWidok();
        QVERIFY(w.alarmWidoczny);
        QVERIFY(w.bladWidoczny);
        QCOMPARE(w.alarm, QStringLiteral("ERROR-7"));
        // The alarm flag is still set, so this also shows that a failed poll takes precedence: the
        // transmission text replaces "ERROR-7" and the buffer gauge disappears.
        k.model.setTransmitStatus(200);
        w.OdswiezWidok();
        QCOMPARE(w.alarm, QStringLiteral("\nbrak 200 tks2100"));
        QVERIFY(!w.gauge1Widoczny);

        Kafelek b(QStringLiteral("belora"));
        b.model.setAlarmJest(true);
        b.model.NumerAlarmu = 7;
        TksDetailValues wb(b.model, b.uslugi(), CzlonTks::Belora);
        wb.OdswiezWidok();
        // An alarm alone opens the Belora's line without text and without the error glyph. Only
        // the failed poll below brings both, with the text looked up under hls2000 instead of the
        // tile's own type.
        QVERIFY(wb.alarmWidoczny);
        QVERIFY(wb.alarm.isEmpty());
        QVERIFY(!wb.bladWidoczny);
        b.model.setTransmitStatus(200);
        wb.OdswiezWidok();
        QCOMPARE(wb.alarm, QStringLiteral("\nbrak 200 hls2000"));
        QVERIFY(wb.bladWidoczny);
        // The model still has both the alarm and status 200, so the archive flag has to suppress
        // the two on its own.
        TksDetailValues archiwum(b.model, b.uslugi(), CzlonTks::Belora, true);
        archiwum.OdswiezWidok();
        QVERIFY(!archiwum.alarmWidoczny);
        QVERIFY(!archiwum.bladWidoczny);
        // Archive mode leaves the TKS members alone.
        TksDetailValues tks(k.model, k.uslugi(), CzlonTks::Tks2100, true);
        tks.OdswiezWidok();
        QVERIFY(tks.alarmWidoczny);
    }

    // Esc closes every member; F10 (and "Детали" in the 2100) toggles the level line and
    // channels panel in the 2100 and Belora only.
    void tksKlawisze_data()
    {
        QTest::addColumn<CzlonTks>("czlon");
        for (const CzlonTks c : {CzlonTks::Tks050n, CzlonTks::Tks051n, CzlonTks::Tks106n, CzlonTks::Tks150,
                                 CzlonTks::Tks2100, CzlonTks::Belora})
            QTest::newRow(qPrintable(typCzlonu(c))) << c;
    }

    // Runs the same key presses on each member and derives from the member which parts have to
    // react or exist.
    void tksKlawisze()
    {
        QFETCH(CzlonTks, czlon);
        Kafelek k(typCzlonu(czlon));
        const auto utworzone = UtworzWidok(k.model, KlasaWidokuTks(czlon), k.uslugi(), {});
        DetailWindow& okno = *utworzone;
        QCOMPARE(okno.objectName(), KlasaWidokuTks(czlon));
        QVERIFY(okno.windowFlags() & Qt::FramelessWindowHint);
        okno.show();
        okno.OdswiezWidok();
        // Started by hand so that the end of the test can show that Esc stops the timer too; a
        // timer that was never started would pass that check anyway.
        okno.Timer1->start();
        QCOMPARE(okno.Timer1->interval(), 1000);
        QCOMPARE(okno.L_tempTxt->text(), QStringLiteral("Komora"));
        QCOMPARE(okno.Label4->text(), QStringLiteral("Baton"));
        // Keys go to the grid where there is one, since a focused table gets them first and the
        // window still has to react. The cast gives both branches of the conditional a common
        // pointer type.
        QWidget* cel = okno.RxDBGrid1 ? static_cast<QWidget*>(okno.RxDBGrid1) : &okno;
        QTest::keyClick(cel, Qt::Key_F10);
        const bool f10 = czlon == CzlonTks::Tks2100 || czlon == CzlonTks::Belora;
        QCOMPARE(okno.L_Licznik->isVisible(), f10);
        if (f10) {
            QVERIFY(okno.PanelSerwisowy->isVisible());
            // The second F10 is sent to the window itself, so both ways in are covered, and it
            // leaves the panel closed for the button test below.
            QTest::keyClick(&okno, Qt::Key_F10);
            QVERIFY(okno.PanelSerwisowy->isHidden());
        }
        // Only the 2100 has this button. In the other members the pointer is null, so code shared
        // by the family has to test it first.
        QCOMPARE(okno.But_szczegoly != nullptr, czlon == CzlonTks::Tks2100);
        if (okno.But_szczegoly) {
            QCOMPARE(okno.But_szczegoly->text(), QStringLiteral("Детали"));
            okno.But_szczegoly->click();
            QVERIFY(okno.PanelSerwisowy->isVisible());
            QVERIFY(okno.L_Licznik->isVisible());
            // Only the read panel, without its gauge and label.
            QVERIFY(okno.Gauge_Odczyt->isHidden());
        }
        QCOMPARE(okno.RxDBGrid1 != nullptr, czlon != CzlonTks::Belora);
        QCOMPARE(okno.GrupaPrzelacznikow->isVisible(), czlon != CzlonTks::Belora);
        QTest::keyClick(cel, Qt::Key_Escape);
        QVERIFY(!okno.isVisible());
        QVERIFY(!okno.Timer1->isActive());
    }

    // ---- TKR 023. ----
    void tkrOdczyt_data()
    {
        // The addresses run around a ring, and the expected numbers fit 3072 places, 0 to 3071.
        // Progress is 100 minus the unread share in whole percent, cut and not rounded.
        QTest::addColumn<int>("poprzedni");
        QTest::addColumn<int>("ostatni");
        QTest::addColumn<bool>("widoczny");
        QTest::addColumn<int>("postep");
        QTest::addColumn<QString>("licznik");
        // The next address to read is 99 + 1 = 100, which equals the last one written, so nothing
        // is left and the gauge is hidden.
        QTest::newRow("all read") << 99 << 100 << false << 100 << "HLS Level= 0x64, PC Level= 0x64";
        // The next address is 3071 + 1 = 3072, printed as 0xC00 and not turned back to 0. It
        // therefore differs from 0 and the gauge stays visible although progress is 100.
        QTest::newRow("wraps to 0") << 3071 << 0 << true << 100 << "HLS Level= 0x00, PC Level= 0xC00";
        QTest::newRow("half") << 0 << 1536 << true << 50 << "HLS Level= 0x600, PC Level= 0x01";
        // Unread entries across the end are 3072 - 3000 + 10 = 82. That is 2.67 percent, cut to 2,
        // so progress is 98. The level line shows 3001 as 0xBB9.
        QTest::newRow("across the ring end") << 3000 << 10 << true << 98 << "HLS Level= 0x0A, PC Level= 0xBB9";
    }

    void tkrOdczyt()
    {
        QFETCH(int, poprzedni);
        QFETCH(int, ostatni);
        Kafelek k(QStringLiteral("tkr023"));
        k.model.AdresPoprzedniRej = poprzedni;
        k.model.AdresOstatniRej = ostatni;
        const auto utworzone = UtworzWidok(k.model, QStringLiteral("Tfszczegolytkr023"), k.uslugi(), {});
        DetailWindow& okno = *utworzone;
        okno.show();
        okno.OdswiezWidok();
        QTEST(okno.logika().odczytPostep, "postep");
        QTEST(okno.Gauge_Odczyt->isVisible(), "widoczny");
        // The panel stays open even when its gauge is hidden; only an error closes it.
        QVERIFY(okno.Panel_Odczyt->isVisible());
        QVERIFY(!okno.L_odczyt->isVisible());
        QCOMPARE(okno.Gauge_Odczyt->maximum(), 100);
        QTEST(okno.L_Licznik->text(), "licznik");
        // An error hides the panel and shows the glyph.
        k.model.setTransmitStatus(200);
        okno.OdswiezWidok();
        QVERIFY(!okno.Panel_Odczyt->isVisible());
        QVERIFY(okno.Image_error->isVisible());
        QCOMPARE(okno.L_Alarm->text(), QStringLiteral("\nbrak 200 tkr023"));
    }

    void tkrWartosci_data()
    {
        // The step time shown here is what remains: 90 - 30 = 60 minutes gives "01:00". When more
        // has elapsed than was set, 30 - 45, it stops at "00:00" and does not go negative.
        QTest::addColumn<int>("zadany");
        QTest::addColumn<int>("uplynal");
        QTest::addColumn<float>("baton");
        QTest::addColumn<QString>("pozostalo");
        QTest::addColumn<QString>("zadanyTekst");
        QTest::addColumn<QString>("batonTekst");
        QTest::newRow("90 and 30") << 90 << 30 << 72.5f << "01:00"
                                   << "01:30"
                                   << "72";
        // Together with 72.5 giving "72", this fixes rounding of halves to the even number: 73.5
        // goes up to 74. Adding one half and cutting would give 73 in the first row.
        QTest::newRow("73.5") << 90 << 30 << 73.5f << "01:00"
                              << "01:30"
                              << "74";
        QTest::newRow("elapsed beyond set") << 30 << 45 << -300.0f << "00:00"
                                            << "00:30"
                                            << "***";
        // The limit is tested on the raw value: -299.6 is above -300 and passes, then prints as
        // "-300". A raw -300 gives "***".
        QTest::newRow("-299.6 rounds") << 60 << 60 << -299.6f << "00:00"
                                       << "01:00"
                                       << "-300";
    }

    void tkrWartosci()
    {
        QFETCH(int, zadany);
        QFETCH(int, uplynal);
        QFETCH(float, baton);
        Kafelek k(QStringLiteral("tkr023"));
        k.model.DaneBiezace.CzasZadany = zadany;
        k.model.DaneBiezace.CzasCyklu = uplynal;
        k.model.DaneBiezace.Kanaly[1] = baton;
        k.model.DaneBiezace.TempZadanaBatonu = 72.5f;
        TkrDetailValues w(k.model, k.uslugi());
        w.OdswiezWidok();
        QTEST(w.czasKroku, "pozostalo");
        QTEST(w.czasKrokuZadany, "zadanyTekst");
        QTEST(w.tempBatonu, "batonTekst");
        QCOMPARE(w.tempBatonuZadana, QStringLiteral("72"));
        // Set values in this view have no unit; the blank after the number is part of the text.
        QCOMPARE(w.wilgotnoscZadana, QStringLiteral(" 45 "));
        QCOMPARE(w.faza, QStringLiteral("4"));
        QCOMPARE(w.nazwaKroku, QStringLiteral("2"));
        QVERIFY(!w.alarmWidoczny);
        QVERIFY(!w.gauge1Widoczny);
        // Stopped: the set block empties; paused: it stays with "Пауза".
        k.model.setStanSterownika(1);
        w.OdswiezWidok();
        QVERIFY(w.czasKroku.isEmpty() && w.program.isEmpty() && w.nazwaKroku.isEmpty());
        k.model.setStanSterownika(2);
        w.OdswiezWidok();
        QCOMPARE(w.program, QStringLiteral("3"));
        QCOMPARE(w.alarm, QStringLiteral("Пауза"));
        QVERIFY(w.alarmWidoczny);
    }

    // The grid, its caption and the current humidity go; F10 toggles the level line only;
    // the chart copy opens and closes.
    void tkrOkno()
    {
        Kafelek k(QStringLiteral("tkr023"));
        // Bit 9 is relay 10, the last of the ten switches, so the check below also covers the
        // upper end of the row.
        k.model.Przekazniki = 1u << 9;
        k.model.serie[0].punkty = {{46000.5, 70}, {46000.51, 71}};
        const auto utworzone = UtworzWidok(k.model, QStringLiteral("Tfszczegolytkr023"), k.uslugi(), {});
        DetailWindow& okno = *utworzone;
        okno.show();
        okno.OdswiezWidok();
        QVERIFY(!okno.RxDBGrid1->isVisible());
        QVERIFY(!okno.Label17->isVisible());
        QVERIFY(!okno.L_wilgotnosc->isVisible());
        QCOMPARE(okno.L_FazaTxt->text(), QStringLiteral("Фаза"));
        QCOMPARE(okno.Label9->text(), QStringLiteral("Фаза"));
        QCOMPARE(int(okno.Przelaczniki.size()), 10);
        QVERIFY(okno.Przelaczniki[9]->wlaczony());
        // The two points given to the first series have to arrive in the chart after a refresh.
        QCOMPARE(okno.Chart1->graph(0)->data()->size(), 2);
        // Image10 opens the panel with the chart copy and Image8 closes it, so the order of the
        // two clicks matters.
        okno.Image10->click();
        QVERIFY(okno.Panel4->isVisible());
        okno.Image8->click();
        QVERIFY(!okno.Panel4->isVisible());
        QTest::keyClick(&okno, Qt::Key_F10);
        QVERIFY(okno.L_Licznik->isVisible());
        QTest::keyClick(&okno, Qt::Key_F10);
        QVERIFY(!okno.L_Licznik->isVisible());
        QTest::keyClick(&okno, Qt::Key_Escape);
        QVERIFY(!okno.isVisible());
    }

    // ---- TKS 026. ----
    void tks026_data()
    {
        QTest::addColumn<int>("stan");
        QTest::addColumn<int>("krok");
        QTest::addColumn<quint32>("przekazniki");
        QTest::addColumn<float>("temp");
        QTest::addColumn<int>("bufor");
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("swiecacyKrok");  // 0 none
        QTest::addColumn<QString>("tempTekst");
        QTest::addColumn<int>("gauge");
        QTest::newRow("step 3") << 10 << 3 << quint32(8) << 72.5f << 30 << "3" << 3 << "72.5 °C" << 30;
        QTest::newRow("stopped") << 0 << 3 << quint32(0) << 72.5f << 30 << "" << 0 << "72.5 °C" << 30;
        // A stopped controller with relays on is not automatically in manual mode: the word 8
        // leaves the program line empty, while 5 in the next row gives the manual text.
        QTest::newRow("relay word 8 stopped") << 0 << 1 << quint32(8) << 72.5f << 30 << "" << 0 << "72.5 °C" << 30;
        QTest::newRow("relay word 5 manual")
            << 0 << 1 << quint32(5) << 72.5f << 30 << " В Р У Ч Н У Ю " << 0 << "72.5 °C" << 30;
        // Both limits are excluded in this window: -100 and 400 give "***", while -99.9 and 399.9
        // are shown.
        QTest::newRow("-100") << 10 << 1 << quint32(0) << -100.0f << 30 << "3" << 1 << "***" << 30;
        QTest::newRow("400") << 10 << 1 << quint32(0) << 400.0f << 30 << "3" << 1 << "***" << 30;
        QTest::newRow("399.9") << 10 << 1 << quint32(0) << 399.9f << 30 << "3" << 1 << "399.9 °C" << 30;
        QTest::newRow("-99.9") << 10 << 1 << quint32(0) << -99.9f << 30 << "3" << 1 << "-99.9 °C" << 30;
        // As in tksBufor, a fill above 100 empties the gauge instead of filling it.
        QTest::newRow("buffer 150") << 10 << 6 << quint32(0) << 20.0f << 150 << "3" << 6 << "20.0 °C" << 0;
    }

    // Checks one refresh of the window against the values object and the pictures, then repeats it
    // to see that unchanged pictures are not loaded again.
    void tks026()
    {
        QFETCH(int, stan);
        QFETCH(int, krok);
        QFETCH(quint32, przekazniki);
        QFETCH(float, temp);
        QFETCH(int, bufor);
        QFETCH(int, swiecacyKrok);
        Kafelek k(QStringLiteral("tks026"));
        k.model.setStanSterownika(stan);
        k.model.NumerKroku = krok;
        k.model.Przekazniki = przekazniki;
        k.model.TempKomory = temp;
        k.model.ZapelnienieBufora = bufor;
        // The hours and the minutes agree: 150 minutes contain 2 whole hours and 30 minutes, which
        // gives "02:30" below.
        k.model.DaneBiezace.CzasZadanyGodziny = 2;
        k.model.DaneBiezace.CzasZadany = 150;
        const auto utworzone = UtworzWidok(k.model, QStringLiteral("TForm0026"), k.uslugi(), {});
        DetailWindow& okno = *utworzone;
        okno.OdswiezWidok();
        QTEST(okno.L_Program->text(), "program");
        QTEST(okno.L_temp->text(), "tempTekst");
        QTEST(okno.Gauge1->value(), "gauge");
        for (int i = 1; i <= 6; ++i) {
            const bool on = i == swiecacyKrok;
            QCOMPARE(okno.logika<Tks026DetailValues>().ObrazyKrokow[i - 1],
                     on ? Tks026DetailValues::kWlaczony : Tks026DetailValues::kWylaczony);
            // The pixmaps are turned into images because QImage compares by content. Obrazki holds
            // the six step pictures first, at indexes 0 to 5.
            QCOMPARE(okno.Obrazki[i - 1]->pixmap().toImage(), Obraz0026(NazwaObrazuKroku0026(i, on)).toImage());
        }
        for (int i = 1; i <= 8; ++i) {
            const bool on = (przekazniki >> (i - 1)) & 1u;
            // The eight relay pictures follow at indexes 6 to 13, so relay i is at 5 + i. The word
            // 8 is bit 3 and lights relay 4 only.
            QCOMPARE(okno.Obrazki[5 + i]->pixmap().toImage(), Obraz0026(NazwaObrazuPrzekaznika0026(i, on)).toImage());
        }
        if (stan >= 10) {
            QCOMPARE(okno.L_CzasCykluZad->text(), QStringLiteral("02:30"));
            QCOMPARE(okno.L_czascyklu->text(), QStringLiteral("01:15"));
            // The 3 in brackets stays the same while the step runs through 1, 3 and 6 in the data,
            // so it does not follow NumerKroku. The 20 is FazaMinZad and the 12 below is FazaMin.
            QCOMPARE(okno.L_FazaZad->text(), QStringLiteral("[Фаза:3] 20 "));
            QCOMPARE(okno.L_faza->text(), QStringLiteral("12 "));
            QCOMPARE(okno.L_produkt->text(), QStringLiteral("Szynka"));
        } else {
            for (QLabel* l : {okno.L_produkt, okno.L_tempZad, okno.L_wilgotnoscZad, okno.L_CzasCykluZad,
                              okno.L_czascyklu, okno.L_FazaZad, okno.L_faza})
                QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName()));
        }
        // A second refresh with nothing changed loads no bitmap.
        const int zaladowane = okno.zaladowaneObrazy;
        // The first refresh loads one bitmap for each of the 6 steps and 8 relays. The counter
        // must then stand still, which guards against reloading on each timer tick.
        QCOMPARE(zaladowane, 14);
        okno.OdswiezWidok();
        QCOMPARE(okno.zaladowaneObrazy, zaladowane);
    }

    // The bitmap names, the window's size and timer, the error branch, Esc.
    void tks026Okno()
    {
        QCOMPARE(NazwaObrazuKroku0026(3, true), QStringLiteral("0026_STEP_03_1"));
        QCOMPARE(NazwaObrazuPrzekaznika0026(8, false), QStringLiteral("0026_08_0"));
        QCOMPARE(Obraz0026(QStringLiteral("0026_STEP_01_0")).size(), QSize(17, 19));
        QCOMPARE(Obraz0026(QStringLiteral("0026_08_1")).size(), QSize(32, 32));
        // Names outside steps 1 to 6 and relays 1 to 8 give a null pixmap, so a caller can tell an
        // unknown name from a picture.
        QVERIFY(Obraz0026(QStringLiteral("0026_09_1")).isNull());
        QVERIFY(Obraz0026(QStringLiteral("0026_STEP_07_1")).isNull());

        Kafelek k(QStringLiteral("vq-026"));
        // Lights relays 1 and 8. The word stays in the model during the failed poll below, where
        // the program line still reads manual but the relay pictures all go dark.
        k.model.Przekazniki = 0x81;
        k.model.ReadlogProcent = 0;
        const auto utworzone = UtworzWidok(k.model, QStringLiteral("TForm0026"), k.uslugi(), {});
        DetailWindow& okno = *utworzone;
        QCOMPARE(okno.size(), QSize(650, 418));
        QCOMPARE(okno.Timer1->interval(), 1200);
        okno.show();
        okno.OdswiezWidok();
        QCOMPARE(okno.L_tempTxt->text(), QStringLiteral("Komora"));
        QCOMPARE(okno.L_wilotnoscTxt->text(), QStringLiteral("Wilgoć"));
        QVERIFY(okno.L_wilotnoscTxt->isVisible());
        QVERIFY(!okno.Label4->isVisible());
        // The read panel shows from 1 on.
        QVERIFY(!okno.Panel_Odczyt->isVisible());
        k.model.ReadlogProcent = 1;
        okno.OdswiezWidok();
        QVERIFY(okno.Panel_Odczyt->isVisible());
        // This view shows its relays as pictures, so the list of switches used by the other views
        // stays empty.
        QVERIFY(okno.logika().przelaczniki.empty());

        k.model.setTransmitStatus(200);
        okno.OdswiezWidok();
        QCOMPARE(okno.L_Alarm->text(), QStringLiteral("\nbrak 200 vq-026"));
        QVERIFY(okno.L_Alarm->isVisible());
        QCOMPARE(okno.L_Program->text(), QStringLiteral(" В Р У Ч Н У Ю "));
        for (QLabel* l : {okno.L_temp, okno.L_wilgotnosc, okno.L_Data, okno.L_Wersja, okno.L_FazaZad})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName()));
        QVERIFY(okno.Gauge1->isHidden());
        for (int t : okno.logika<Tks026DetailValues>().ObrazyPrzekaznikow)
            QCOMPARE(t, Tks026DetailValues::kWylaczony);
        QTest::keyClick(&okno, Qt::Key_Escape);
        QVERIFY(!okno.isVisible());
    }

    // ---- Terminals. ----
    void terminal_data()
    {
        // The three terminals share one window but treat humidity differently. The fyn takes it
        // from channel 4 with one decimal, and its 40.0 in Wilgotnosc must not appear; the rav
        // shows one decimal without a unit; the kev shows a padded whole percentage.
        QTest::addColumn<QString>("typ");
        QTest::addColumn<float>("temp");
        QTest::addColumn<float>("wilg");
        QTest::addColumn<float>("kanal3");
        QTest::addColumn<float>("kanal4");
        QTest::addColumn<QString>("tempTekst");
        QTest::addColumn<QString>("wilgTekst");
        QTest::addColumn<QString>("kpa");
        QTest::newRow("fyn units") << "fyn120" << 72.46f << 40.0f << 0.0f << 55.0f << "72.5 °C"
                                   << "55.0 %"
                                   << "  0 kPa";
        // The lower limit is one degree higher than the Belora's: -299 is already refused here,
        // and -298.9 in the next row is the first value shown.
        QTest::newRow("fyn -299") << "fyn120" << -299.0f << 40.0f << 0.0f << -299.0f << "***"
                                  << "***"
                                  << "  0 kPa";
        QTest::newRow("fyn -298.9") << "fyn120" << -298.9f << 40.0f << 0.0f << -298.9f << "-298.9 °C"
                                    << "-298.9 %"
                                    << "  0 kPa";
        // The pressure is checked before rounding, so 999.6 passes and prints as 1000, while a raw
        // 1000 in the next row gives "***".
        QTest::newRow("rav 999.6") << "rav120" << 72.5f << 55.24f << 999.6f << 0.0f << "72.5 °C"
                                   << "55.2"
                                   << "1000 kPa";
        QTest::newRow("rav 1000") << "rav120" << 72.5f << 101.0f << 1000.0f << 0.0f << "72.5 °C"
                                  << "***"
                                  << "***";
        QTest::newRow("kev") << "kev120" << 72.5f << 55.24f << 0.0f << 0.0f << "72.5 °C"
                             << " 55 %"
                             << "  0 kPa";
        QTest::newRow("kev -299") << "kev120" << -299.0f << 55.24f << 0.0f << 0.0f << "***"
                                  << " 55 %"
                                  << "  0 kPa";
    }

    void terminal()
    {
        QFETCH(QString, typ);
        QFETCH(float, temp);
        QFETCH(float, wilg);
        QFETCH(float, kanal3);
        QFETCH(float, kanal4);
        Kafelek k(typ);
        k.model.TempKomory = temp;
        // The terminals show the core value from this field and not from channel 2, which keeps
        // its 61.2 here.
        k.model.TempBatonu = temp;
        k.model.Wilgotnosc = wilg;
        k.model.DaneBiezace.Kanaly[2] = kanal3;
        k.model.DaneBiezace.Kanaly[3] = kanal4;
        // The two flags passed to the window choose the variant; a kev is the case where both are
        // false.
        const bool rav = typ == QLatin1String("rav120"), fyn = typ == QLatin1String("fyn120");
        TFormKev120 okno(k.model, k.uslugi(), {}, rav, fyn);
        okno.show();
        okno.OdswiezWidok();
        QTEST(okno.L_temp->text(), "tempTekst");
        QTEST(okno.L_tempB->text(), "tempTekst");
        QTEST(okno.L_wilgotnosc->text(), "wilgTekst");
        // The pressure text is filled in for each type, but the label, its caption and its frame
        // are visible only for the rav.
        QTEST(okno.Label6->text(), "kpa");
        QCOMPARE(okno.Label6->isVisible(), rav);
        QCOMPARE(okno.Label7->isVisible(), rav);
        QCOMPARE(okno.Shape5->isVisible(), rav);
        QCOMPARE(okno.Label7->text(), QStringLiteral("Ciśnienie"));
        QCOMPARE(okno.L_tempTxt->text(), QStringLiteral("Komora"));
    }

    void terminalStan_data()
    {
        QTest::addColumn<int>("stan");
        QTest::addColumn<QString>("tekst");
        // Only 0, 2 and 10 have a text. State 11 counts as running in the TKS views, yet here it
        // leaves the line empty, as 1 does.
        QTest::newRow("0") << 0 << "Стоп";
        QTest::newRow("1") << 1 << "";
        QTest::newRow("2") << 2 << "Пауза";
        QTest::newRow("10") << 10 << "Регистраци";
        QTest::newRow("11") << 11 << "";
    }

    void terminalStan()
    {
        QFETCH(int, stan);
        Kafelek k(QStringLiteral("kev120"));
        k.model.setStanSterownika(stan);
        TerminalDetailValues w(k.model, k.uslugi(), {}, false, false);
        w.OdswiezWidok();
        QTEST(w.stan, "tekst");
    }

    // List captions, the grid of part names, the operator, and an error that leaves them.
    void terminalSiatka()
    {
        Kafelek k(QStringLiteral("kev120"));
        // Bit i - 1 selects list i, so 0x05 selects lists 1 and 3; their captions are black and
        // the others grey.
        k.model.WybranyId = 0x05;
        k.model.Operator = QStringLiteral("07");
        k.model.AdresOstatniRej = 0x2B;
        k.model.AdresPoprzedniRej = 0x0A;
        // Identifier 1: two parts of 16; identifier 2: three parts, the second only zeros;
        // identifier 3: 8 characters a part (its list's length).
        k.model.Identyfikator[0] = QStringLiteral("0000000000000011") + QStringLiteral("0000000000000099");
        k.model.Identyfikator[1]
            = QStringLiteral("0000000000000021") + QString(16, QLatin1Char('0')) + QStringLiteral("0000000000000023");
        k.model.Identyfikator[2] = QStringLiteral("12345678AAAAAAAA87654321");
        UslugiTerminala t;
        QStringList czytane;
        // Captures czytane by reference to record the requested names. czytane is declared before
        // the window, so it is still there whenever the window calls the hook.
        t.czytajUstawienie = [&](const QString& nazwa) {
            czytane << nazwa;
            return nazwa == QLatin1String("KEV120_ID1_NAME") ? QStringLiteral("Produkt") : QString();
        };
        // An unknown code is returned as it is, so a cell shows the code itself when no name
        // exists.
        t.nazwaIdKev = [](int lista, const QString& kod) {
            if (lista == 1 && kod == QLatin1String("0000000000000011"))
                return QStringLiteral("Szynka");
            return kod;
        };
        t.ilosciZnakowId = [] {
            IlosciZnakow z = domyslneIlosciZnakowId();
            // Index 2 is list 3, the only one with shorter parts; the other lists keep their
            // default length.
            z[2] = 8;
            return z;
        };
        TFormKev120 okno(k.model, k.uslugi(), t, false, false);
        // Checked before the first refresh: the constructor alone has read the eight captions, one
        // per list.
        QCOMPARE(czytane.size(), 8);
        QCOMPARE(okno.KomorkiId[0][1]->text(), QStringLiteral("  Produkt"));
        // A caption gets two leading blanks even when its setting is empty, while a part cell
        // starts with one.
        QCOMPARE(okno.KomorkiId[0][2]->text(), QStringLiteral("  "));
        QCOMPARE(okno.KomorkiId[3][5]->text(), QStringLiteral(" "));
        QCOMPARE(okno.KomorkiId[0][1]->objectName(), QStringLiteral("ID_caption1"));
        QCOMPARE(okno.KomorkiId[2][3]->objectName(), QStringLiteral("id2_3"));
        QCOMPARE(okno.KomorkiId[0][8]->geometry(), QRect(81 * 7 + 3, 317, 77, 14));
        // For parts the first index is the list and the second is the part. List 2 gives x = 81 *
        // 1 + 3 = 84, part 3 gives y = 16 * 3 + 320 = 368. In the caption entries, where the first
        // index is 0, the second index is the list and moves the cell sideways.
        QCOMPARE(okno.KomorkiId[2][3]->geometry(), QRect(81 + 3, 16 * 3 + 320, 77, 14));
        QVERIFY(okno.KomorkiId[1][1]->isReadOnly());
        okno.OdswiezWidok();
        const TerminalDetailValues& l = okno.logika();
        QCOMPARE(l.KomorkiId[1][1], QStringLiteral("Szynka"));
        QCOMPARE(l.KomorkiId[1][2], QStringLiteral("0000000000000099"));
        QCOMPARE(l.KomorkiId[1][3], QString());  // beyond the text
        QCOMPARE(l.KomorkiId[2][2], QString());  // only zeros
        QCOMPARE(l.KomorkiId[2][3], QStringLiteral("0000000000000023"));
        // The list's length limits how much of a part is shown, not where the next one starts: 8
        // characters are taken from position 0, the run of A is passed over, and the second part
        // is read from position 16.
        QCOMPARE(l.KomorkiId[3][1], QStringLiteral("12345678"));
        QCOMPARE(l.KomorkiId[3][2], QStringLiteral("87654321"));  // parts start every 16 characters
        QCOMPARE(l.KomorkiId[3][3], QString());
        QCOMPARE(l.KomorkiId[4][1], QString());
        QCOMPARE(okno.KomorkiId[1][1]->text(), QStringLiteral("Szynka"));
        QCOMPARE(okno.L_operator->text(), QStringLiteral("operator 07"));
        QCOMPARE(okno.L_Licznik->text(), QStringLiteral("Kev120 Level= 0x2B, PC Level= 0x0A"));
        for (int i = 1; i <= 8; ++i) {
            const bool czarny = i == 1 || i == 3;
            QCOMPARE(l.podpisCzarny[i], czarny);
            QCOMPARE(okno.KomorkiId[0][i]->palette().color(QPalette::Text),
                     czarny ? QColor(Qt::black) : QColor(192, 192, 192));
        }
        QCOMPARE(okno.L_Stan->text(), QStringLiteral("Регистраци"));

        // An error: the first value, the humidity and the clock empty; the rest stays.
        k.model.setTransmitStatus(200);
        // These changes are made while the poll has failed. The old texts have to stay, which
        // shows that the error branch leaves the state, the operator and the grid alone.
        k.model.setStanSterownika(0);
        k.model.Operator.clear();
        k.model.Identyfikator[0].clear();
        okno.OdswiezWidok();
        QCOMPARE(okno.L_Alarm->text(), QStringLiteral("\nbrak 200 KEV-120"));
        QVERIFY(!okno.Image_error->isHidden());
        QVERIFY(okno.L_temp->text().isEmpty());
        QVERIFY(okno.L_wilgotnosc->text().isEmpty());
        QVERIFY(okno.L_Data->text().isEmpty());
        // Only the chamber value and the humidity are cleared among the readings; the core
        // temperature keeps its last text.
        QCOMPARE(okno.L_tempB->text(), QStringLiteral("61.2 °C"));
        QCOMPARE(okno.L_Stan->text(), QStringLiteral("Регистраци"));
        QCOMPARE(okno.L_operator->text(), QStringLiteral("operator 07"));
        QCOMPARE(okno.KomorkiId[1][1]->text(), QStringLiteral("Szynka"));
        // Recovered: an empty operator code leaves the line empty.
        k.model.setTransmitStatus(0);
        okno.OdswiezWidok();
        QVERIFY(okno.L_operator->text().isEmpty());
        QCOMPARE(okno.L_Stan->text(), QStringLiteral("Стоп"));
        QVERIFY(okno.KomorkiId[1][1]->text().isEmpty());
    }

    void terminalKlawisze()
    {
        Kafelek k(QStringLiteral("kev120"));
        k.model.setAlarmJest(true);
        k.model.NumerAlarmu = 4;
        TFormKev120 okno(k.model, k.uslugi(), {}, false, false);
        QCOMPARE(okno.Timer1->interval(), 1200);
        okno.show();
        okno.OdswiezWidok();
        QCOMPARE(okno.L_Alarm->text(), QStringLiteral("ERROR-4"));
        QVERIFY(okno.L_Alarm->isVisible());
        QVERIFY(!okno.Panel_Odczyt->isVisible());
        QTest::keyClick(&okno, Qt::Key_F10);
        QVERIFY(okno.L_Licznik->isVisible());
        // Started here so that the last check can show that Esc stops the timer as well as closing
        // the window.
        okno.Timer1->start();
        QTest::keyClick(&okno, Qt::Key_Escape);
        QVERIFY(!okno.isVisible());
        QVERIFY(!okno.Timer1->isActive());
    }

    // ---- Prek-50. ----
    void prek50_data()
    {
        QTest::addColumn<int>("stan");
        QTest::addColumn<int>("minuty");
        QTest::addColumn<float>("komora");
        QTest::addColumn<float>("baton");
        QTest::addColumn<QString>("czas");
        QTest::addColumn<QString>("komoraTekst");
        QTest::addColumn<QString>("batonTekst");
        QTest::addColumn<QString>("wilgotnoscTekst");  // the same number, in percent
        // The minute part gets 1 added after the hours are split off: 0 gives "00:01", and 59
        // gives "00:60" because 59 is still hour 0. With 61 the split is 1 and 1, shown as
        // "01:02".
        QTest::newRow("state 4, 0 minutes") << 4 << 0 << 72.5f << 61.2f << "00:01"
                                            << "72.5 °C"
                                            << "61.2 °C"
                                            << " 61 %";
        QTest::newRow("59 minutes") << 4 << 59 << 72.5f << 61.2f << "00:60"
                                    << "72.5 °C"
                                    << "61.2 °C"
                                    << " 61 %";
        QTest::newRow("61 minutes") << 4 << 61 << 72.5f << 61.2f << "01:02"
                                    << "72.5 °C"
                                    << "61.2 °C"
                                    << " 61 %";
        // In this controller 4 is the running state. State 10, which means running in the TKS
        // views, empties the set block here, while the measured values stay.
        QTest::newRow("state 10 empties") << 10 << 59 << 72.5f << 61.2f << ""
                                          << "72.5 °C"
                                          << "61.2 °C"
                                          << " 61 %";
        // The chamber and the core have different limits: -250 is shown for the chamber but
        // refused for the core, and the next row refuses -200 for the core too.
        QTest::newRow("-250") << 4 << 5 << -250.0f << -250.0f << "00:06"
                              << "-250.0 °C"
                              << "***"
                              << "***";
        QTest::newRow("-300 and -200") << 4 << 5 << -300.0f << -200.0f << "00:06"
                                       << "***"
                                       << "***"
                                       << "***";
    }

    void prek50()
    {
        QFETCH(int, stan);
        QFETCH(int, minuty);
        QFETCH(float, komora);
        QFETCH(float, baton);
        Kafelek k(QStringLiteral("prek-50"));
        k.model.setStanSterownika(stan);
        k.model.DaneBiezace.CzasCyklu = minuty;
        k.model.TempKomory = komora;
        k.model.DaneBiezace.Kanaly[1] = baton;
        // Channel 3 is the source of the humidity line, so giving it the same number as the core
        // lets one column drive both: 61.2 appears as "61.2 °C" and " 61 %".
        k.model.DaneBiezace.Kanaly[2] = baton;
        k.model.AdresOstatniRej = 1234;
        // Set in each row so that the checks below can show that this view ignores the alarm.
        k.model.setAlarmJest(true);
        const auto utworzone = UtworzWidok(k.model, QStringLiteral("Tfszczegolyprek50"), k.uslugi(), {});
        DetailWindow& okno = *utworzone;
        okno.show();
        okno.OdswiezWidok();
        QTEST(okno.L_czascyklu->text(), "czas");
        QTEST(okno.L_temp->text(), "komoraTekst");
        QTEST(okno.Label5->text(), "batonTekst");
        QTEST(okno.L_wilgotnosc->text(), "wilgotnoscTekst");
        const bool pracuje = stan == 4;
        QCOMPARE(okno.L_Program->text(), pracuje ? QStringLiteral("3") : QString());
        // The set time is converted without the added minute: 130 gives "02:10".
        QCOMPARE(okno.L_CzasCykluZad->text(), pracuje ? QStringLiteral("02:10") : QString());
        QCOMPARE(okno.Label2->text(), pracuje ? QStringLiteral("68.0 °C") : QString());
        QVERIFY(okno.L_wilgotnoscZad->text().isEmpty());
        // The phase text is still filled in, although its label is hidden in this view.
        QCOMPARE(okno.L_faza->text(), pracuje ? QStringLiteral("4") : QString());
        QVERIFY(!okno.L_faza->isVisible());
        QVERIFY(!okno.Label_krok->isVisible());
        // The alarm is not shown; the read panel shows the write address.
        QVERIFY(!okno.L_Alarm->isVisible());
        QVERIFY(!okno.Image_error->isVisible());
        QCOMPARE(okno.L_odczyt->text(), QStringLiteral("1234"));
        QVERIFY(!okno.Gauge_Odczyt->isVisible());
    }

    // Polish captions; an error shows the glyph and an empty alarm line; Esc does nothing.
    void prek50Okno()
    {
        Kafelek k(QStringLiteral("prek-50"));
        k.model.setStanSterownika(4);
        const auto utworzone = UtworzWidok(k.model, QStringLiteral("Tfszczegolyprek50"), k.uslugi(), {});
        DetailWindow& okno = *utworzone;
        // These labels are looked up by object name, so renaming one makes findChild return null
        // and the test crash instead of failing with a message.
        QCOMPARE(okno.findChild<QLabel*>("Label3")->text(), QStringLiteral("Program:"));
        QCOMPARE(okno.findChild<QLabel*>("L_ZadaneTxt")->text(), QStringLiteral("ZADANE"));
        QCOMPARE(okno.findChild<QLabel*>("L_OdczytaneTxt")->text(), QStringLiteral("ODCZYTANE"));
        QCOMPARE(okno.L_tempTxt->text(), QStringLiteral("Temp. komory"));
        okno.show();
        okno.OdswiezWidok();
        // The caption built into the window is replaced at the first refresh by the channel name
        // from the controller settings.
        QCOMPARE(okno.L_tempTxt->text(), QStringLiteral("Komora"));
        k.model.setTransmitStatus(200);
        okno.OdswiezWidok();
        QVERIFY(okno.L_Alarm->isVisible());
        QVERIFY(okno.L_Alarm->text().isEmpty());
        QVERIFY(okno.Image_error->isVisible());
        QVERIFY(okno.L_temp->text().isEmpty());
        QVERIFY(okno.L_Program->text().isEmpty());
        okno.Timer1->start();
        QTest::keyClick(&okno, Qt::Key_Escape);
        QVERIFY(okno.isVisible());
        QVERIFY(okno.Timer1->isActive());
        // The close button is the way out in this view, since Esc leaves both the window and the
        // timer running; it has to stop the timer too.
        okno.sb_Zamknij->click();
        QVERIFY(!okno.isVisible());
        QVERIFY(!okno.Timer1->isActive());
    }

    // ---- Pictures of every view, running and with an error, when VYX_SCREENSHOT_DIR is set. ----
    void obrazy()
    {
        for (const CzlonTks c : {CzlonTks::Tks050n, CzlonTks::Tks051n, CzlonTks::Tks106n, CzlonTks::Tks150,
                                 CzlonTks::Tks2100, CzlonTks::Belora}) {
            Kafelek k(typCzlonu(c));
            // Bits 0, 2, 4, 6 and 8 light relays 1, 3, 5, 7 and 9, so lit and dark switches
            // alternate in the picture.
            k.model.Przekazniki = 0x155;
            k.model.ReadlogProcent = 420;
            k.model.DaneBiezace.Kanaly[2] = 20.5f;
            const auto utworzone = UtworzWidok(k.model, KlasaWidokuTks(c), k.uslugi(), {});
            DetailWindow& okno = *utworzone;
            okno.show();
            okno.OdswiezWidok();
            // Opens the service panel for the picture. The pointer is tested because not each
            // member has to have the panel.
            if (okno.PanelSerwisowy)
                QTest::keyClick(&okno, Qt::Key_F10);
            zapiszObraz(okno, KlasaWidokuTks(c));
        }
        {
            Kafelek k(QStringLiteral("tkr023"));
            k.model.Przekazniki = 0x203;
            // Half of the ring is unread, so the gauge in the picture stands at 50, as in
            // tkrOdczyt().
            k.model.AdresPoprzedniRej = 0;
            k.model.AdresOstatniRej = 1536;
            const auto utworzone = UtworzWidok(k.model, QStringLiteral("Tfszczegolytkr023"), k.uslugi(), {});
            DetailWindow& okno = *utworzone;
            okno.show();
            okno.OdswiezWidok();
            zapiszObraz(okno, QStringLiteral("Tfszczegolytkr023"));
        }
        {
            Kafelek k(QStringLiteral("tks026"));
            k.model.Przekazniki = 0x29;
            k.model.ReadlogProcent = 40;
            const auto utworzone = UtworzWidok(k.model, QStringLiteral("TForm0026"), k.uslugi(), {});
            DetailWindow& okno = *utworzone;
            okno.show();
            okno.OdswiezWidok();
            zapiszObraz(okno, QStringLiteral("TForm0026"));
        }
        {
            Kafelek k(QStringLiteral("rav120"));
            k.model.Operator = QStringLiteral("07");
            k.model.WybranyId = 0x05;
            k.model.DaneBiezace.Kanaly[2] = 101.3f;
            k.model.Identyfikator[0] = QStringLiteral("0000000000000011") + QStringLiteral("0000000000000099");
            k.model.Identyfikator[2] = QStringLiteral("0000000000000031");
            UslugiTerminala t;
            // Character 9 of a name such as KEV120_ID1_NAME is the list number, so the captions
            // read "Lista 1", "Lista 2" and so on.
            t.czytajUstawienie = [](const QString& n) { return QStringLiteral("Lista ") + n.mid(9, 1); };
            t.nazwaIdKev = [](int lista, const QString& kod) {
                return lista == 1 && kod.endsWith(QLatin1String("11")) ? QStringLiteral("Szynka") : kod;
            };
            TFormKev120 okno(k.model, k.uslugi(), t, true, false);
            okno.show();
            okno.OdswiezWidok();
            zapiszObraz(okno, QStringLiteral("TFormKev120"));
        }
        {
            Kafelek k(QStringLiteral("prek-50"));
            k.model.setStanSterownika(4);
            k.model.AdresOstatniRej = 812;
            const auto utworzone = UtworzWidok(k.model, QStringLiteral("Tfszczegolyprek50"), k.uslugi(), {});
            DetailWindow& okno = *utworzone;
            okno.show();
            okno.OdswiezWidok();
            zapiszObraz(okno, QStringLiteral("Tfszczegolyprek50"));
            // The same window is refreshed again after a failed poll, so the second picture shows
            // what the error branch clears from a filled view.
            k.model.setTransmitStatus(200);
            okno.OdswiezWidok();
            zapiszObraz(okno, QStringLiteral("Tfszczegolyprek50_error"));
        }
    }
};

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestTksDetailViews)
#include "tst_tks_detail_views.moc"
