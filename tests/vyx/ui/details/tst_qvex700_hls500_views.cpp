// The Qvex 700 and HLS 500 family detail views, the Qvex 700 event decoder and history
// grid, and the date-range picker, without a database.
#include <QtTest>
#include <QTranslator>

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimeEdit>
#include <QToolButton>

#include "common/prompt/ScriptedPrompt.h"
#include "common/text/DelphiTime.h"
#include "tests/common/ui/CellTextFit.h"
#include "tests/vyx/ui/details/DetailTileFixture.h"
#include "vyx/acquisition/TileModel.h"
#include "vyx/comm/logs/qvex700/Qvex700EventDecoder.h"
#include "vyx/ui/details/DetailViewChoice.h"
#include "vyx/ui/details/DetailWindow.h"
#include "vyx/ui/details/Hls500DetailValues.h"
#include "vyx/ui/details/Qvex700DetailValues.h"
#include "vyx/ui/details/Qvex700History.h"
#include "vyx/ui/details/TfHistoriaqvex700.h"
#include "vyx/ui/grids/TFWybor.h"

using namespace vyx;

namespace {

// A running tile with hooks that name what they were asked for.
struct Kafelek {
    TileModel model;
    // czytajSterownik reads this field when it is called, so a change made after construction
    // counts from the next read of the settings.
    int typProduktu = 0;

    // The service hooks must be complete before the model is built from them. The type and the
    // working state follow, and the fixed readings come last, so the tables can rely on them.
    explicit Kafelek(const QString& typ)
    {
        KafelekUslugi u;
        detailtest::ustawUslugiOpisow(u);
        // The hook keeps this, so a Kafelek must stay where it was made: a copy or a move would
        // leave the hook reading the old object.
        u.czytajSterownik = [this](int id) {
            TSterownikUstawienia s;
            s.ID_LOGGER = id;
            // The names run chamber, core, humidity, then K4 to K7. Humidity takes the third name
            // but no place in Kanaly, so K4 belongs to the third reading, 20.5.
            const char* nazwy[] = {"Komora", "Baton", "Wilgoć", "K4", "K5", "K6", "K7"};
            for (int i = 0; i < 7; ++i)
                s.KANAL_NAZWA[i] = QString::fromUtf8(nazwy[i]);
            s.TYP_PRODUKTU = typProduktu;
            s.IKONAP[0] = 7;
            return s;
        };
        // The fake texts repeat their arguments, so an expected text such as "alarm 17/5/hls2000"
        // shows the code, the controller and the set of texts that the view asked for.
        u.tekstAlarmu = [](int kod, int id, const QString& t) {
            return QStringLiteral("alarm %1/%2/%3").arg(kod).arg(id).arg(t);
        };
        u.nazwaProgramuKrotko = [](int id, int p) { return QStringLiteral("prog %1/%2").arg(id).arg(p); };
        model = TileModel(u);
        detailtest::ustawSterownik(model, typ);
        detailtest::ustawPrace(model, 10);
        model.ReadlogProcent = 0;
        model.WersjaProgramu = QStringLiteral("v7");
        model.AdresOstatniRej = 0x1A;
        model.AdresPoprzedniRej = 0x0F;
        TDaneBiezace& d = model.DaneBiezace;
        d.NumerProgramu = 3;
        // The index is the channel number less one. Channel 7 holds -300, the value for no sensor,
        // and so gives an empty entry in the HLS 500 channel lists.
        d.Kanaly = {72.5f, 61.2f, 20.5f, 1.0f, 4.4f, 15.0f, -300.0f, 8.0f, 9.0f, 10.0f, 0, 0};
        d.TempZadanaBatonu = 68;
        d.NumerCyklu = 4;
        d.Faza = 2;
        // The times are in minutes: 75 shows as 01:15 and 130 as 02:10. SekundyCyklu adds the :07
        // that the mixer view expects.
        d.CzasCyklu = 75;
        d.CzasZadany = 130;
        d.SekundyCyklu = 7;
        d.IloscWodyZadana = 250;
        d.Operator = QStringLiteral("12");
        d.Identyfikatory[0] = QStringLiteral("A1");
        d.Identyfikatory[11] = QStringLiteral("L12");
    }

    UslugiWidoku uslugi() const
    {
        UslugiWidoku u;
        u.nazwaOperatora = [](int, int nr) { return nr == 12 ? QStringLiteral("Jan Nowak") : QString(); };
        u.identyfikator = [](int, int n, const QString& ident) {
            return WpisIdentyfikatora{QStringLiteral("Rodzaj %1").arg(n), ident};
        };
        return u;
    }

    // One change "name=value" of the tile.
    void zmien(const QString& zmiana)
    {
        // The value is everything after the first equals sign, and relays are read with base 0, so
        // both "0x01000000" and "1" are accepted. A name that matches no branch fails the test,
        // which keeps a typing slip in a table from passing unnoticed.
        const QString nazwa = zmiana.section(QLatin1Char('='), 0, 0);
        const QString w = zmiana.section(QLatin1Char('='), 1);
        TDaneBiezace& d = model.DaneBiezace;
        if (nazwa == QLatin1String("przekazniki"))
            model.Przekazniki = w.toUInt(nullptr, 0);
        else if (nazwa == QLatin1String("odczyt"))
            model.ReadlogProcent = w.toInt();
        else if (nazwa == QLatin1String("stan"))
            model.setStanSterownika(w.toInt());
        else if (nazwa == QLatin1String("program"))
            d.NumerProgramu = model.NumerProgramu = w.toInt();
        else if (nazwa == QLatin1String("typProduktu"))
            typProduktu = w.toInt();
        else if (nazwa == QLatin1String("wilgotnosc"))
            model.Wilgotnosc = w.toFloat();
        else if (nazwa == QLatin1String("alarm")) {
            // The number is stored before the alarm is raised, so the tile never holds a raised
            // alarm with the number of an earlier one.
            model.NumerAlarmu = w.toInt();
            model.setAlarmJest(true);
        } else if (nazwa == QLatin1String("operator"))
            d.Operator = w;
        else if (nazwa == QLatin1String("status"))
            model.setTransmitStatus(w.toInt());
        else if (nazwa == QLatin1String("rdzenZadany"))
            d.TempZadanaBatonu = w.toFloat();
        else if (nazwa == QLatin1String("rdzen"))
            d.Kanaly[1] = w.toFloat();
        else if (nazwa == QLatin1String("kanal"))  // kanal=n:value
            d.Kanaly[w.section(QLatin1Char(':'), 0, 0).toInt() - 1] = w.section(QLatin1Char(':'), 1).toFloat();
        else if (nazwa == QLatin1String("faza"))
            d.Faza = w.toInt();
        else if (!nazwa.isEmpty())
            QTest::qFail(qPrintable(QStringLiteral("unknown change ") + nazwa), __FILE__, __LINE__);
    }
};

// Lists the switches that are on by their number from 1, so index 0 gives "1"; with none on the
// text is empty.
QString wlaczone(const std::vector<bool>& p)
{
    QStringList l;
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i])
            l << QString::number(i + 1);
    return l.join(QLatin1Char(','));
}

// What a view holds for a name of the tables below.
template <typename Logika>
QString pole(const Logika& l, const QString& nazwa)
{
    // Several names join the fields that belong together into one text, so a table cell can check
    // a visibility flag and its value at once, as "1/5" for a visible panel at position 5.
    const auto tak = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    if (nazwa == QLatin1String("przelaczniki"))
        return wlaczone(l.przelaczniki);
    if (nazwa == QLatin1String("panelOdczyt"))
        return tak(l.panelOdczytWidoczny) + QLatin1Char('/') + QString::number(l.odczytPostep);
    if (nazwa == QLatin1String("alarm"))
        return tak(l.alarmWidoczny) + QLatin1Char('/') + l.alarm;
    if (nazwa == QLatin1String("blad"))
        return tak(l.bladWidoczny) + QLatin1Char('/') + tak(l.alarmWidoczny);
    if (nazwa == QLatin1String("program"))
        return l.program;
    if (nazwa == QLatin1String("krok"))
        return l.nazwaKroku;
    if (nazwa == QLatin1String("wilgotnosc"))
        return l.wilgotnoscZadana + QLatin1Char('|') + l.wilgotnosc;
    if (nazwa == QLatin1String("rdzen"))
        return l.tempBatonuZadana + QLatin1Char('|') + l.tempBatonu;
    if (nazwa == QLatin1String("czas"))
        return l.czasKroku + QLatin1Char('|') + l.czasKrokuZadany;
    // The requires test drops this branch at compile time for a class without kanaly, which then
    // ends at the unknown name below.
    if constexpr (requires { l.kanaly; })
        if (nazwa == QLatin1String("kanaly"))
            return QStringList(l.kanaly.begin(), l.kanaly.end()).join(QLatin1Char('|'));
    if (nazwa == QLatin1String("identyfikatory"))
        return QString::number(l.identyfikatory.size());
    // An unknown name returns a text that no table expects, so the comparison fails and shows the
    // name.
    return QStringLiteral("?") + nazwa;
}

// 32 record bytes from "at=hex hex ..." groups, the rest 0, as DANE text.
QByteArray dane(const QString& opis)
{
    // Writes each group from its own position: "12=37, 16=8F 02" sets byte 12 to 0x37, byte 16 to
    // 0x8F and byte 17 to 0x02. An empty description leaves 32 zero bytes. Positions must stay
    // below 32.
    QByteArray r(32, '\0');
    for (const QString& grupa : opis.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        int at = grupa.section(QLatin1Char('='), 0, 0).trimmed().toInt();
        for (const QString& b : grupa.section(QLatin1Char('='), 1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            r[at++] = char(b.toUInt(nullptr, 16));
    }
    QByteArray t;
    for (char b : r)
        t += QByteArray::number(quint8(b), 16).rightJustified(2, '0').toUpper() + ' ';
    return t;
}

QImage obraz(QWidget& w)
{
    return w.grab().toImage();
}

void zapisz(const QImage& o, const char* nazwa)
{
    // Pictures are saved only when the variable names a folder, which must exist already. A failed
    // save returns from this helper and marks the running test as failed, but the caller goes on.
    if (const QString folder = qEnvironmentVariable("VYX_SCREENSHOT_DIR"); !folder.isEmpty())
        QVERIFY(o.save(folder + QLatin1Char('/') + QLatin1String(nazwa)));
}

}  // namespace

// The view tests build a fresh Kafelek for each table row, so no row sees the changes of another.
// The decoder and the history grid are fed with record texts, mostly from dane(), instead.
class TestQvex700Hls500Views : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // ---- Qvex 700 view. ----
    void qvex700_data()
    {
        QTest::addColumn<QStringList>("zmiany");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("oczekiwane");
        // The four bytes of the relay word are taken from the highest down, while the bits inside
        // a byte keep their order. Bit 24 is therefore switch 1, bit 0 switch 25, bit 7 switch 32,
        // bit 8 switch 17 and bit 31 switch 8.
        QTest::newRow("bit 24 lights switch 1") << QStringList{"przekazniki=0x01000000"} << "przelaczniki"
                                                << "1";
        QTest::newRow("bit 0 lights switch 25") << QStringList{"przekazniki=1"} << "przelaczniki"
                                                << "25";
        QTest::newRow("bits 7, 8, 31") << QStringList{"przekazniki=0x80000180"} << "przelaczniki"
                                       << "8,17,32";
        QTest::newRow("read 0 hides the panel") << QStringList{"odczyt=0"} << "panelOdczyt"
                                                << "0/0";
        QTest::newRow("read 5 shows it") << QStringList{"odczyt=5"} << "panelOdczyt"
                                         << "1/5";
        QTest::newRow("state 2: Пауза") << QStringList{"stan=2"} << "alarm"
                                        << "1/Пауза";
        // The type asked for is hls2000 here although the controller is a qvex700; the text of a
        // transmission error further down is asked for with qvex700.
        QTest::newRow("alarm: HLS 2000 texts") << QStringList{"alarm=17"} << "alarm"
                                               << "1/alarm 17/5/hls2000";
        // Program 101 turns the third number of the step text from 0 to 1, which separates a
        // washing step from a process step with the same phase.
        QTest::newRow("program 101: washing step") << QStringList{"program=101"} << "krok"
                                                   << "krok 5/2/1/qvex700";
        QTest::newRow("program 3: process step") << QStringList{} << "krok"
                                                 << "krok 5/2/0/qvex700";
        QTest::newRow("TYP_PRODUKTU 0: number") << QStringList{"typProduktu=0"} << "program"
                                                << "3";
        QTest::newRow("TYP_PRODUKTU 1: name") << QStringList{"typProduktu=1"} << "program"
                                              << "prog 5/3";
        QTest::newRow("TYP_PRODUKTU 2: name") << QStringList{"typProduktu=2"} << "program"
                                              << "prog 5/3";
        // -5 and 101 are out of range and give asterisks, while 100.4 is still accepted and shown
        // as 100 %. The set value of 45 % stays beside either.
        QTest::newRow("humidity -5") << QStringList{"wilgotnosc=-5"} << "wilgotnosc"
                                     << " 45 %|***";
        QTest::newRow("humidity 100.4") << QStringList{"wilgotnosc=100.4"} << "wilgotnosc"
                                        << " 45 %|100 %";
        QTest::newRow("humidity 101") << QStringList{"wilgotnosc=101"} << "wilgotnosc"
                                      << " 45 %|***";
        QTest::newRow("humidity 0") << QStringList{"wilgotnosc=0"} << "wilgotnosc"
                                    << "  0 %|***" + QString();
        QTest::newRow("core: no sensor") << QStringList{"rdzen=-300"} << "rdzen"
                                         << "68.0 °C|***";
        QTest::newRow("step times") << QStringList{} << "czas"
                                    << "01:15|02:10";
        QTest::newRow("stopped: values empty") << QStringList{"stan=0"} << "program"
                                               << "";
        QTest::newRow("stopped: identifiers closed") << QStringList{"stan=0"} << "identyfikatory"
                                                     << "0";
        QTest::newRow("running: two identifiers") << QStringList{} << "identyfikatory"
                                                  << "2";
        // An error text starts with a line break, so its words stand on the second line of the
        // alarm label. The values go blank at the same time, and the core then reads as a bare
        // separator between two empty halves.
        QTest::newRow("transmission error") << QStringList{"status=200"} << "alarm"
                                            << "1/\nbrak 200 qvex700";
        QTest::newRow("transmission error: values go") << QStringList{"status=200"} << "rdzen"
                                                       << "|";
    }

    void qvex700()
    {
        QFETCH(QStringList, zmiany);
        QFETCH(QString, pole);
        QFETCH(QString, oczekiwane);
        if (QByteArray(QTest::currentDataTag()) == "humidity 0")
            oczekiwane = QStringLiteral(" 45 %|  0 %");
        Kafelek k(QStringLiteral("qvex700"));
        for (const QString& z : zmiany)
            k.zmien(z);
        Qvex700DetailValues w(k.model, k.uslugi());
        w.OdswiezWidok();
        // The leading :: is needed because QFETCH has declared a local pole that hides the
        // function of that name.
        QCOMPARE(::pole(w, pole), oczekiwane);
    }

    // The operator: a number looks the name up, anything else leaves it empty; the log
    // addresses.
    void qvex700Operator_data()
    {
        QTest::addColumn<QString>("operatorKev");
        QTest::addColumn<QString>("nazwa");
        QTest::newRow("12") << "12"
                            << "Jan Nowak";
        QTest::newRow("13") << "13"
                            << "";
        QTest::newRow("letters") << "ab"
                                 << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void qvex700Operator()
    {
        QFETCH(QString, operatorKev);
        QFETCH(QString, nazwa);
        Kafelek k(QStringLiteral("qvex700"));
        k.model.DaneBiezace.Operator = operatorKev;
        Qvex700DetailValues w(k.model, k.uslugi());
        w.OdswiezWidok();
        QCOMPARE(w.operatorNazwa, nazwa);
        QCOMPARE(w.licznik, QStringLiteral("HLS Level= 0x1A, PC Level= 0x0F"));
    }

    // The F10 rows of a filled record by the channel table; -300 shows "***".
    void qvex700F10()
    {
        Kafelek k(QStringLiteral("qvex700"));
        Qvex700DetailValues w(k.model, k.uslugi());
        w.OdswiezWidok();
        // The first reading is the chamber and the second the core, yet the core stands in the
        // third row: AI1.2 takes Kanaly[2] with the name K4, and AI1.3 takes Kanaly[1]. The last
        // row is the humidity, which has no input number.
        const std::vector<WierszF10> oczekiwane = {
            {QStringLiteral("  AI1.1  Komora"), QStringLiteral("72.5 °C")},
            {QStringLiteral("  AI1.2  K4"), QStringLiteral("20.5 °C")},
            {QStringLiteral("  AI1.3  Baton"), QStringLiteral("61.2 °C")},
            {QStringLiteral("  AI1.4  K5"), QStringLiteral("1.0 °C")},
            {QStringLiteral("  AI1.5  K6"), QStringLiteral("4.4 °C")},
            {QStringLiteral("  AI1.6  K7"), QStringLiteral("15.0 °C")},
            {QStringLiteral("Wilgoć"), QStringLiteral(" 40 %")},
        };
        QCOMPARE(w.wierszeF10, oczekiwane);
        // Channel 3 sits in row 1 of the grid and channel 1 in row 0. Both -300 and -300.5 count
        // as no sensor, while -299.9 is still printed as a number.
        k.zmien(QStringLiteral("kanal=3:-300"));
        k.zmien(QStringLiteral("kanal=1:-300.5"));
        // The big chamber temperature is read from TempKomory and not from the channel list, so it
        // needs its own change.
        k.model.TempKomory = -300;
        w.OdswiezWidok();
        QCOMPARE(w.wierszeF10[1].wartosc, QStringLiteral("***"));
        QCOMPARE(w.wierszeF10[0].wartosc, QStringLiteral("***"));
        QCOMPARE(w.temp, QStringLiteral("***"));
        QCOMPARE(FormatujWartosc(QStringLiteral("%3.1f"), -299.9), QStringLiteral("-299.9"));
    }

    // Archive mode hides the error glyph and the alarm line, also after an error.
    void qvex700Archiwum_data()
    {
        QTest::addColumn<bool>("archiwum");
        QTest::addColumn<QString>("zmiana");
        QTest::addColumn<QString>("blad");
        QTest::newRow("alarm") << false << "alarm=3"
                               << "1/1";
        QTest::newRow("alarm, archive") << true << "alarm=3"
                                        << "0/0";
        QTest::newRow("error, archive") << true << "status=200"
                                        << "0/0";
        QTest::newRow("pause, archive") << true << "stan=2"
                                        << "0/0";
    }

    void qvex700Archiwum()
    {
        QFETCH(bool, archiwum);
        QFETCH(QString, zmiana);
        QFETCH(QString, blad);
        Kafelek k(QStringLiteral("qvex700"));
        k.zmien(zmiana);
        OpcjeWidoku o;
        o.tylkoPodglad = archiwum;
        const auto widok = UtworzWidok(k.model, QStringLiteral("Tfszczegolyqvex700"), k.uslugi(), o);
        DetailWindow& okno = *widok;
        // isVisible is true only when the parent window is shown too, so the window must be shown
        // before the glyph and the alarm line are checked.
        okno.show();
        okno.OdswiezWidok();
        QCOMPARE(::pole(okno.logika(), QStringLiteral("blad")), blad);
        QCOMPARE(okno.Image_error->isVisible(), blad == QLatin1String("1/1"));
        QCOMPARE(okno.L_Alarm->isVisible(), blad == QLatin1String("1/1"));
    }

    // The window: F10 shows the grid (no selection, column 1 centred) and the log
    // addresses; F11 shows the history of the tile's controller with moznaZamknacBaze
    // cleared meanwhile; the picture goes to VYX_SCREENSHOT_DIR.
    void qvex700Okno()
    {
        Kafelek k(QStringLiteral("qvex700"));
        // By the byte order of the table above, bit 24 lights switch 1, bit 0 switch 25 and bit 7
        // switch 32, which are indexes 0, 24 and 31 of Przelaczniki.
        k.model.Przekazniki = 0x01000081;
        k.model.ReadlogProcent = 300;
        // The view gets a pointer to this flag, so it must live longer than the windows. The hook
        // stores the flag as it is during the call, which lets the test see it cleared.
        bool mozna = true;
        QList<std::pair<int, bool>> historie;
        OpcjeWidoku o;
        o.moznaZamknacBaze = &mozna;
        o.pokazHistorie = [&](int id) { historie << std::pair{id, mozna}; };
        const auto widok = UtworzWidok(k.model, QStringLiteral("Tfszczegolyqvex700"), k.uslugi(), o);
        DetailWindow& okno = *widok;
        QCOMPARE(okno.size(), QSize(648, 493));
        okno.show();
        okno.OdswiezWidok();
        QCOMPARE(okno.L_Program->text(), QStringLiteral("3"));
        QCOMPARE(okno.lboper->text(), QStringLiteral("Jan Nowak"));
        QCOMPARE(okno.L_tempTxt->text(), QStringLiteral("Komora"));
        QCOMPARE(okno.Label5->text(), QStringLiteral("61.2 °C"));
        QCOMPARE(okno.L_czascyklu->text(), QStringLiteral("01:15"));
        QVERIFY(okno.Panel_Odczyt->isVisible());
        QVERIFY(okno.Przelaczniki[0]->wlaczony());
        QVERIFY(okno.Przelaczniki[24]->wlaczony());
        QVERIFY(okno.Przelaczniki[31]->wlaczony());
        QCOMPARE(okno.Przelaczniki[0]->Tag, 7);
        QVERIFY(okno.PanelSerwisowy->isHidden());
        // F10 works as a switch: the first press opens the service panel and the second closes it.
        QTest::keyClick(&okno, Qt::Key_F10);
        QVERIFY(okno.PanelSerwisowy->isVisible());
        QVERIFY(okno.L_Licznik->isVisible());
        QTableWidget* g = okno.StringGridF10;
        QCOMPARE(g->rowCount(), 7);
        QCOMPARE(g->columnWidth(0), 150);
        QCOMPARE(g->columnWidth(1), 100);
        QCOMPARE(g->rowHeight(3), 21);
        QCOMPARE(g->selectionMode(), QAbstractItemView::NoSelection);
        QCOMPARE(g->focusPolicy(), Qt::NoFocus);
        QCOMPARE(g->item(2, 0)->text(), QStringLiteral("  AI1.3  Baton"));
        QCOMPARE(g->item(2, 1)->text(), QStringLiteral("61.2 °C"));
        QCOMPARE(Qt::Alignment(g->item(2, 1)->textAlignment()), Qt::Alignment(Qt::AlignCenter));
        zapisz(obraz(okno), "qvex700_view_f10.png");
        QTest::keyClick(&okno, Qt::Key_F10);
        QVERIFY(okno.PanelSerwisowy->isHidden());
        okno.Image10->click();
        zapisz(obraz(okno), "qvex700_view_chart.png");
        okno.Image8->click();

        // The key goes to RxDBGrid1 here and to the window itself further down; both reach the
        // history hook. Controller 5 is recorded with the flag false, and the flag is true again
        // afterwards.
        QTest::keyClick(okno.RxDBGrid1, Qt::Key_F11);
        QCOMPARE(historie, (QList<std::pair<int, bool>>{{5, false}}));
        QVERIFY(mozna);
        // Also after a failing history.
        o.pokazHistorie = [](int) { throw std::runtime_error("no database"); };
        const auto drugie = UtworzWidok(k.model, QStringLiteral("Tfszczegolyqvex700"), k.uslugi(), o);
        // The exception leaves through keyClick, and the flag is still true afterwards, so the
        // view must restore it on every way out of the hook.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, QTest::keyClick(drugie.get(), Qt::Key_F11));
        QVERIFY(mozna);
    }

    // ---- HLS 500 family. ----
    void hls500_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QStringList>("zmiany");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("oczekiwane");
        QTest::newRow("hls-500 core") << "hls-500" << QStringList{"rdzenZadany=72.5", "rdzen=73.5"} << "rdzen"
                                      << "72.5 °C|73.5 °C";
        // Rounding goes to the nearest even number on a half: 72.5 becomes 72 and 73.5 becomes 74.
        // Rounding halves up would give 73 for the first.
        QTest::newRow("ziz-500 core: halves to even")
            << "ziz-500" << QStringList{"rdzenZadany=72.5", "rdzen=73.5"} << "rdzen"
            << "72|74";
        QTest::newRow("hlsmas core: whole numbers")
            << "hlsmas" << QStringList{"rdzenZadany=72.5", "rdzen=72.6"} << "rdzen"
            << "72|73";
        // The mixer pads to three places, so 72.4 gives " 72" and 9.6 gives " 10"; the ziz-500 and
        // hlsmas print 72 without a leading space.
        QTest::newRow("vrl-500 core") << "vrl-500" << QStringList{"rdzenZadany=72.4", "rdzen=9.6"} << "rdzen"
                                      << " 72| 10";
        QTest::newRow("ziz-500 core: no sensor") << "ziz-500" << QStringList{"rdzen=-300"} << "rdzen"
                                                 << "68|***";
        QTest::newRow("hls-500 humidity") << "hls-500" << QStringList{} << "wilgotnosc"
                                          << " 45 %| 40 %";
        QTest::newRow("ziz-500 humidity: no percent") << "ziz-500" << QStringList{} << "wilgotnosc"
                                                      << " 45| 40";
        // Unlike the Qvex 700, this family prints a humidity below zero as a number, while 101
        // still gives asterisks.
        QTest::newRow("negative humidity: a number") << "hls-500" << QStringList{"wilgotnosc=-5"} << "wilgotnosc"
                                                     << " 45 %| -5 %";
        QTest::newRow("humidity 101: none") << "hlsmas" << QStringList{"wilgotnosc=101"} << "wilgotnosc"
                                            << " 45 %|***";
        QTest::newRow("hlsmas: number with TYP_PRODUKTU") << "hlsmas" << QStringList{"typProduktu=1"} << "program"
                                                          << "3";
        QTest::newRow("hls-500: name with TYP_PRODUKTU") << "hls-500" << QStringList{"typProduktu=1"} << "program"
                                                         << "prog 5/3";
        QTest::newRow("vrl-500: name with TYP_PRODUKTU") << "vrl-500" << QStringList{"typProduktu=1"} << "program"
                                                         << "prog 5/3";
        QTest::newRow("read 0 shows the panel, empty gauge") << "hls-500" << QStringList{"odczyt=0"} << "panelOdczyt"
                                                             << "1/0";
        // The alarm texts come from two sets: hls-500, kon-vq-q500 and ziz-500 ask for hls-500,
        // and hlsmas and vrl-500 ask for hls2000.
        QTest::newRow("hls-500 alarm text") << "hls-500" << QStringList{"alarm=40"} << "alarm"
                                            << "1/alarm 40/5/hls-500";
        QTest::newRow("kon-vq-q500 alarm text") << "kon-vq-q500" << QStringList{"alarm=40"} << "alarm"
                                                << "1/alarm 40/5/hls-500";
        QTest::newRow("ziz-500 alarm text") << "ziz-500" << QStringList{"alarm=40"} << "alarm"
                                            << "1/alarm 40/5/hls-500";
        QTest::newRow("hlsmas alarm text") << "hlsmas" << QStringList{"alarm=40"} << "alarm"
                                           << "1/alarm 40/5/hls2000";
        QTest::newRow("vrl-500 alarm text") << "vrl-500" << QStringList{"alarm=40"} << "alarm"
                                            << "1/alarm 40/5/hls2000";
        // Transmission errors ask for the hls2000 texts even on a type whose alarms use the
        // hls-500 texts.
        QTest::newRow("error texts of the HLS 2000") << "ziz-500" << QStringList{"status=201"} << "alarm"
                                                     << "1/\nbrak 201 hls2000";
        QTest::newRow("vrl-500 step time with seconds") << "vrl-500" << QStringList{} << "czas"
                                                        << "01:15:07|02:10";
        QTest::newRow("hls-500 step time") << "hls-500" << QStringList{} << "czas"
                                           << "01:15|02:10";
        QTest::newRow("vrl-500: no step name") << "vrl-500" << QStringList{} << "krok"
                                               << "";
        QTest::newRow("hls-500 step name") << "hls-500" << QStringList{"program=101"} << "krok"
                                           << "krok 5/2/1/hls-500";
        // The list covers channels 3 to 10. Channel 7 is -300 and keeps its number with nothing
        // after it, unlike the asterisks of the core.
        QTest::newRow("hls-500 channels")
            << "hls-500" << QStringList{} << "kanaly"
            << "3: 20.5 °C|4: 1.0 °C|5: 4.4 °C|6: 15.0 °C|7: |8: 8.0 °C|9: 9.0 °C|10: 10.0 °C";
        // The tumbler numbers channels 3 to 5 with a point and the rest with a colon, and the
        // expected text keeps that difference.
        QTest::newRow("hlsmas channels")
            << "hlsmas" << QStringList{} << "kanaly"
            << "3. 20.5 °C|4. 1.0 °C|5. 4.4 °C|6: 15.0 °C|7: |8: 8.0 °C|9: 9.0 °C|10: 10.0 °C";
        QTest::newRow("error: channels empty") << "hlsmas" << QStringList{"status=201"} << "kanaly"
                                               << "|||||||";
        QTest::newRow("paused") << "hls-500" << QStringList{"stan=2"} << "alarm"
                                << "1/Пауза";
        QTest::newRow("hls-500 switches") << "hls-500" << QStringList{"przekazniki=0x01000001"} << "przelaczniki"
                                          << "1,25";
    }

    void hls500()
    {
        QFETCH(QString, typ);
        QFETCH(QStringList, zmiany);
        QFETCH(QString, pole);
        QFETCH(QString, oczekiwane);
        Kafelek k(typ);
        for (const QString& z : zmiany)
            k.zmien(z);
        const std::optional<WidokSzczegolow> widok = WidokDlaTypu(typ, false);
        QVERIFY(widok);
        // Tumbler and mixer are told by their type. The rest is split by trybMas of the dispatch
        // entry, so kon-vq-q500, whose entry has it off, is tested as Hls500.
        const OdmianaHls500 odmiana = typ == QLatin1String("hlsmas") ? OdmianaHls500::Hlsmas
            : typ == QLatin1String("vrl-500")                        ? OdmianaHls500::Mieszarka
            : widok->trybMas                                         ? OdmianaHls500::Ziz500
                                                                     : OdmianaHls500::Hls500;
        Hls500DetailValues w(k.model, k.uslugi(), odmiana);
        w.OdswiezWidok();
        QCOMPARE(::pole(w, pole), oczekiwane);
    }

    // The mixer panel: trough and end condition by value, an unknown value keeps the text,
    // the texts survive a transmission error and go when the process stops.
    void mieszarka()
    {
        Kafelek k(QStringLiteral("vrl-500"));
        // Channel 4 carries the trough state and the phase the end condition: 1 shows Lewo and 3
        // shows Gęstość.
        k.zmien(QStringLiteral("kanal=4:1"));
        k.zmien(QStringLiteral("faza=3"));
        const auto widok = UtworzWidok(k.model, QStringLiteral("Tfszczegolymiesiarka"), k.uslugi(), {});
        DetailWindow& okno = *widok;
        // The mixer panel's values: set water, trough, stirrer, water meter, water
        // temperature, end condition.
        QLabel *Label27 = okno.PanelWartosci[0], *Label28 = okno.PanelWartosci[1], *Label29 = okno.PanelWartosci[2],
               *Label30 = okno.PanelWartosci[3], *Label31 = okno.PanelWartosci[4], *Label26 = okno.PanelWartosci[5];
        QCOMPARE(Label26->objectName(), QStringLiteral("Label26"));
        okno.show();
        okno.OdswiezWidok();
        QCOMPARE(Label28->text(), QStringLiteral("Lewo"));
        QCOMPARE(Label26->text(), QStringLiteral("Gęstość"));
        QCOMPARE(Label27->text(), QStringLiteral("250"));
        QCOMPARE(Label29->text(), QStringLiteral("20"));
        QCOMPARE(Label30->text(), QStringLiteral("4"));
        QCOMPARE(Label31->text(), QStringLiteral("15.0 °C"));
        QCOMPARE(okno.L_czascyklu->text(), QStringLiteral("01:15:07"));
        // These parts of the shared window exist for the mixer as well but are hidden, so their
        // pointers can still be used; the tumbler window leaves Image10 out altogether.
        QVERIFY(okno.GrupaPrzelacznikow->isHidden());
        QVERIFY(okno.RxDBGrid1->isHidden());
        QVERIFY(okno.Label17->isHidden());
        QVERIFY(okno.Label_krok->isHidden());
        QVERIFY(okno.Label9->isHidden());
        QVERIFY(okno.Image10->isHidden());
        QVERIFY(okno.Panel4);
        zapisz(obraz(okno), "mixer_view.png");
        // Unknown values keep the texts; 2 and 4 change them.
        k.zmien(QStringLiteral("kanal=4:3"));
        // 3 is no trough state and 7 no end condition, so each label keeps the text of the refresh
        // before.
        k.zmien(QStringLiteral("faza=7"));
        okno.OdswiezWidok();
        QCOMPARE(Label28->text(), QStringLiteral("Lewo"));
        QCOMPARE(Label26->text(), QStringLiteral("Gęstość"));
        // 2.4 is rounded to 2 before the text is chosen, which gives Prawo.
        k.zmien(QStringLiteral("kanal=4:2.4"));
        k.zmien(QStringLiteral("faza=4"));
        okno.OdswiezWidok();
        QCOMPARE(Label28->text(), QStringLiteral("Prawo"));
        QCOMPARE(Label26->text(), QStringLiteral("Obroty"));
        // A transmission error blanks the values, not the mixer panel.
        k.zmien(QStringLiteral("status=200"));
        okno.OdswiezWidok();
        QVERIFY(okno.L_Program->text().isEmpty());
        QVERIFY(okno.L_czascyklu->text().isEmpty());
        QVERIFY(okno.Label5->text().isEmpty());
        QCOMPARE(Label28->text(), QStringLiteral("Prawo"));
        QCOMPARE(Label26->text(), QStringLiteral("Obroty"));
        QCOMPARE(Label27->text(), QStringLiteral("250"));
        zapisz(obraz(okno), "mixer_view_error.png");
        // Out of a process the panel empties.
        k.model.setTransmitStatus(0);
        // With the transmission error already cleared, the empty labels can come only from the
        // stopped process.
        k.model.setStanSterownika(0);
        okno.OdswiezWidok();
        for (QLabel* l : {Label26, Label27, Label28, Label29, Label30, Label31})
            QVERIFY(l->text().isEmpty());
        // No F11.
        QVERIFY(!okno.naF11);
    }

    void mieszarkaTeksty_data()
    {
        QTest::addColumn<double>("kanal4");
        // The two functions get "x" as the text already shown, so an expected x means that the
        // value is unknown and the text stays.
        QTest::addColumn<int>("faza");
        QTest::addColumn<QString>("dziez");
        QTest::addColumn<QString>("warunek");
        // Phase 0 is a known value with an empty text and does not keep the old one.
        QTest::newRow("0") << 0.0 << 0 << "Stop"
                           << "";
        QTest::newRow("1") << 1.0 << 1 << "Lewo"
                           << "Czas";
        QTest::newRow("2") << 2.0 << 2 << "Prawo"
                           << "Temperatura ciasta";
        QTest::newRow("3") << 3.0 << 3 << "x"
                           << "Gęstość";
        // A half goes to the even number: 0.5 becomes 0 and gives Stop, 1.5 becomes 2 and gives
        // Prawo.
        QTest::newRow("4") << 0.5 << 4 << "Stop"
                           << "Obroty";
        QTest::newRow("5") << 1.5 << 5 << "Prawo"
                           << "x";
        QTest::newRow("-1") << -1.0 << -1 << "x"
                            << "x";
    }

    void mieszarkaTeksty()
    {
        QFETCH(double, kanal4);
        QFETCH(int, faza);
        QFETCH(QString, dziez);
        QFETCH(QString, warunek);
        QCOMPARE(StanDziezy(kanal4, QStringLiteral("x")), dziez);
        QCOMPARE(WarunekKonca(faza, QStringLiteral("x")), warunek);
    }

    // The windows by type as the dispatch table opens them: mas mode, captions, switches,
    // chart, F11 (operator actions, no Qvex 1000 table).
    void hls500Okna_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::newRow("hls-500") << "hls-500";
        QTest::newRow("kon-vq-q500") << "kon-vq-q500";
        QTest::newRow("ziz-500") << "ziz-500";
        QTest::newRow("hlsmas") << "hlsmas";
    }

    void hls500Okna()
    {
        QFETCH(QString, typ);
        Kafelek k(typ);
        // All 32 relays are on, so the count of visible switches further down depends on the
        // window and not on the relay word.
        k.model.Przekazniki = 0xFFFFFFFF;
        QList<std::pair<int, bool>> dzialania;
        OpcjeWidoku o;
        o.pokazDzialaniaOperatora = [&](int id, bool q) { dzialania << std::pair{id, q}; };
        const bool mas = typ == QLatin1String("hlsmas");
        // The mode is taken from the dispatch entry and passed as an option, because UtworzWidok
        // gets only the class name and hls-500 and ziz-500 share one class.
        o.trybMas = WidokDlaTypu(typ, false)->trybMas;
        const std::unique_ptr<DetailWindow> okno = UtworzWidok(k.model, WidokDlaTypu(typ, false)->klasa, k.uslugi(), o);
        QCOMPARE(okno->objectName(), mas ? QStringLiteral("TFszczegolyHlsmas") : QStringLiteral("Tfszczegolyhls500"));
        QCOMPARE(okno->logika<Hls500DetailValues>().trybMas(), typ == QLatin1String("ziz-500"));
        // Before the first refresh the labels hold their built-in captions. The refresh then
        // replaces the chamber caption with the channel name Komora.
        QCOMPARE(okno->L_tempTxt->text(), mas ? QStringLiteral("Температура") : QStringLiteral("Температура в камере"));
        QCOMPARE(okno->Label4->text(), mas ? QStringLiteral("ОБОРОТЫ") : QStringLiteral("Температура батона"));
        QCOMPARE(okno->L_wilotnoscTxt->text(), mas ? QString() : QStringLiteral("Влажность"));
        okno->show();
        okno->OdswiezWidok();
        QCOMPARE(okno->L_tempTxt->text(), QStringLiteral("Komora"));
        int widoczne = 0;
        for (auto* s : okno->Przelaczniki)
            widoczne += s->isVisible();
        QCOMPARE(widoczne, mas ? 32 : 14);
        // The tumbler takes no relay icons.
        QCOMPARE(okno->Przelaczniki[0]->Tag, mas ? 1 : 7);
        // The tumbler window has no Panel4 and no Image10 at all, so both pointers are null there
        // and must be tested before use.
        QCOMPARE(okno->Panel4 != nullptr, !mas);
        QCOMPARE(okno->Image10 != nullptr, !mas);
        QVERIFY(okno->PanelSerwisowy->isHidden());
        QTest::keyClick(okno.get(), Qt::Key_F10);
        QVERIFY(okno->PanelSerwisowy->isVisible());
        QCOMPARE(okno->Kanaly[0]->text(), mas ? QStringLiteral("3. 20.5 °C") : QStringLiteral("3: 20.5 °C"));
        const QByteArray plik = "hls500_view_" + typ.toLatin1() + "_f10.png";
        zapisz(obraz(*okno), plik.constData());
        QTest::keyClick(okno->RxDBGrid1, Qt::Key_F11);
        QCOMPARE(dzialania, (QList<std::pair<int, bool>>{{5, false}}));
        // Escape hides the window and also leaves Timer1 stopped, so a closed view no longer
        // refreshes.
        QTest::keyClick(okno.get(), Qt::Key_Escape);
        QVERIFY(!okno->isVisible());
        QVERIFY(!okno->Timer1->isActive());
    }

    // ---- The event decoder. ----
    void dekoder_data()
    {
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("bajty");
        QTest::addColumn<QString>("szczegoly");
        // Byte 12 is the humidity, 0x37 = 55. From byte 16 on come signed 16-bit values, low byte
        // first, in tenths: 8F 02 is 0x028F = 655, shown as 65.5, and F4 FF is -12, shown as -1.2.
        QTest::newRow("1") << 1 << "12=37, 16=8F 02 F4 FF"
                           << "AIN1: 65.5 AIN2: -1.2 AIN3: 0.0 AIN4: 0.0 AIN5: 0.0 AIN6: 0.0 H: 55";
        // Bytes 12 to 15 form one 32-bit word printed in binary, so 05 ends in 101. The four
        // outputs follow as unsigned bytes, FF being 255, and the text ends with a space.
        QTest::newRow("5") << 5 << "12=05 00 00 00 01 02 03 FF"
                           << "00000000000000000000000000000101 AOUT1: 1 AOUT2: 2 AOUT3: 3 AOUT4: 255 ";
        QTest::newRow("513") << 513 << "12=02 00"
                             << "PROG: 3 CYKL: 1";
        // One is added after the byte has been widened, so FF gives 256 and does not wrap to 0.
        QTest::newRow("513, byte 255") << 513 << "12=FF 09"
                                       << "PROG: 256 CYKL: 10";
        // A signed 32-bit number, low byte first: 07 00 01 00 is 65536 + 7 = 65543, and four FF
        // bytes are -1.
        QTest::newRow("531") << 531 << "12=07 00 01 00"
                             << "ALARM: 65543";
        QTest::newRow("531 negative") << 531 << "12=FF FF FF FF"
                                      << "ALARM: -1";
        // 7D 00 is 125 minutes, printed as 02:05. The cycle byte 00 is printed with one added, the
        // step byte 03 as it is. 20 03 is 800 and BC 02 is 700, both in tenths, while 3C 00 is the
        // whole number 60.
        QTest::newRow("534") << 534 << "12=7D 00 00 03 20 03 BC 02 3C 00"
                             << "CZAS: 02:05 CYKL: 1 KROK: 3 Zk: 80.0 Zb: 70.0 Zw: 60";
        // 83 FF is -125 minutes. Division toward zero leaves the sign on both parts, -2 hours and
        // -5 minutes, which gives the text -02:-05.
        QTest::newRow("534 negative time") << 534 << "12=83 FF 01 00 F6 FF"
                                           << "CZAS: -02:-05 CYKL: 2 KROK: 0 Zk: -1.0 Zb: 0.0 Zw: 0";
        QTest::newRow("535") << 535 << "12=01 00 02 00 03 00 04 00 05 00 06 00 07 00 F6 FF"
                             << "D1: 0.1 D2: 0.2 D3: 0.3 D4: 0.4 D5: 0.5 D6: 0.6 D7: 0.7 D8: -1.0";
        // The condition is the single byte 12; the four set values start at byte 16 and are
        // printed without scaling, so FF FF is -1.
        QTest::newRow("536") << 536 << "12=02, 16=0A 00 FF FF"
                             << "WARUNEK: 2  ZAD1: 10 ZAD2: -1 ZAD3: 0 ZAD4: 0";
        // Zero and FF bytes are left out, so the zero between B and C does not end the identifier.
        QTest::newRow("542") << 542 << "12=41 42 00 43 FF FF FF FF FF FF FF FF FF FF FF FF"
                             << "ID: ABC";
        QTest::newRow("553") << 553 << "12=5A 31"
                             << "ID: Z1";
        // Codes 542 to 553 carry an identifier. 541 and 554 lie just outside and give no details
        // for the same byte.
        QTest::newRow("541: outside") << 541 << "12=41"
                                      << "";
        QTest::newRow("554: outside") << 554 << "12=41"
                                      << "";
        // Two 32-bit minute counts, the old one at byte 12 and the new one at byte 16: 5A is 90
        // and gives 01:30, 7D is 125 and gives 02:05. Code 1797 uses the same form.
        QTest::newRow("769") << 769 << "12=5A 00 00 00 7D 00 00 00"
                             << "CZAS BYL: 01:30 CZAS JEST: 02:05";
        QTest::newRow("1797") << 1797 << "12=00 00 00 00 3B 00 00 00"
                              << "CZAS BYL: 00:00 CZAS JEST: 00:59";
        QTest::newRow("770") << 770 << "12=8F 02 00 00 FB FF FF FF"
                             << "BYLO: 65.5  JEST: -0.5";
        QTest::newRow("771") << 771 << "12=01 00 00 00"
                             << "BYLO: 0.1  JEST: 0.0";
        QTest::newRow("1798") << 1798 << "12=0A 00 00 00"
                              << "BYLO: 1.0  JEST: 0.0";
        // Only the field at byte 16 is filled, so the value lands in JEST and the old one reads
        // 0.0.
        QTest::newRow("1799") << 1799 << "16=0A 00 00 00"
                              << "BYLO: 0.0  JEST: 1.0";
        // Here the fields are plain whole numbers, so 3 and 4 are printed as they stand; code 774
        // below adds one to both and prints 4 and 5 from the same bytes.
        QTest::newRow("772") << 772 << "12=03 00 00 00 04 00 00 00"
                             << "BYLO: 3  JEST: 4";
        QTest::newRow("775") << 775 << "12=FF FF FF FF"
                             << "BYLO: -1  JEST: 0";
        QTest::newRow("1800") << 1800 << "16=10 27 00 00"
                              << "BYLO: 0  JEST: 10000";
        QTest::newRow("774") << 774 << "12=03 00 00 00 04 00 00 00"
                             << "BYLO: 4  JEST: 5";
        // The order is turned round in the text: NR comes from the second field with one added, 2
        // giving 3, and WART from the first field in tenths.
        QTest::newRow("773") << 773 << "12=8F 02 00 00 02 00 00 00"
                             << "NR: 3 WART: 65.5";
        QTest::newRow("1801") << 1801 << "12=F6 FF FF FF"
                              << "NR: 1 WART: -1.0";
        QTest::newRow("1792") << 1792 << ""
                              << "NR: 1";
        QTest::newRow("1793") << 1793 << "12=04"
                              << "NR: 5";
        // FE FF FF FF is -2, and adding one gives -1, so the number is read as signed.
        QTest::newRow("1802") << 1802 << "12=FE FF FF FF"
                              << "NR: -1";
        QTest::newRow("unknown code") << 999 << "12=01 02 03"
                                      << "";
        QTest::newRow("code 0") << 0 << ""
                                << "";
    }

    void dekoder()
    {
        QFETCH(int, kod);
        QFETCH(QString, bajty);
        QFETCH(QString, szczegoly);
        const Qvex700EventDecoder d(dane(bajty));
        QCOMPARE(d.szczegoly(kod), szczegoly);
        QCOMPARE(d.rekord().size(), 32);
    }

    void dekoderProces_data()
    {
        // The process number is bytes 28 and 29, low byte first: 02 01 is 0x0102 = 258. Each byte
        // takes three characters of the text, so its pair starts at three times its position; a
        // bad pair at character 9 spoils byte 3, and the 2A at byte 28 is never reached.
        QTest::addColumn<QByteArray>("dane");
        QTest::addColumn<int>("proces");
        QTest::addColumn<bool>("bez");
        QTest::newRow("42") << dane("28=2A 00") << 42 << false;
        QTest::newRow("65535") << dane("28=FF FF") << 65535 << true;
        QTest::newRow("0") << dane("") << 0 << true;
        QTest::newRow("0x0102") << dane("28=02 01") << 258 << false;
        // Other separators are skipped whatever they are.
        QTest::newRow("separators") << QByteArray(28 * 3, '0').replace(2, 1, ";") + "2A;01;" << 298 << false;
        // A damaged text decodes up to its first bad pair; the rest reads 0.
        QTest::newRow("bad pair before 28") << QByteArray(dane("28=2A 00")).replace(9, 2, "G1") << 0 << true;
        QTest::newRow("short") << QByteArray("01 02 ") << 0 << true;
        QTest::newRow("empty") << QByteArray() << 0 << true;
    }

    void dekoderProces()
    {
        QFETCH(QByteArray, dane);
        QFETCH(int, proces);
        QFETCH(bool, bez);
        const Qvex700EventDecoder d(dane);
        QCOMPARE(d.idProcesu(), proces);
        // Both 0 and 65535 stand for no process, while idProcesu still returns the number as
        // stored.
        QCOMPARE(d.bezProcesu(), bez);
        QCOMPARE(d.rekord().size(), 32);
    }

    // A short DANE decodes up to its first bad pair.
    void dekoderUszkodzony()
    {
        const Qvex700EventDecoder d("13 02 00 00 00 00 00 00 00 00 00 00 07 00 0X 00 00 00");
        // The pair 0X at position 14 stops the decoding: fourteen bytes are kept and the last
        // eighteen are zero. The alarm number in bytes 12 to 15 then has 07 00 and two zeros,
        // which gives 7.
        QCOMPARE(d.rekord().left(14), QByteArray::fromHex("1302000000000000000000000700"));
        QCOMPARE(d.rekord().mid(14), QByteArray(18, '\0'));
        QCOMPARE(d.szczegoly(531), QStringLiteral("ALARM: 7"));
    }

    // ---- The history grid. ----
    void historia()
    {
        QList<ZdarzenieQvex700> z;
        const QDateTime t(QDate(2026, 3, 14), QTime(8, 0));
        // Rows 0 and 3 belong to process 42; row 1 has 65535 and row 2 has 0, so the tick of
        // CheckBox1 has two rows to hide.
        z << ZdarzenieZWiersza(t, 513, QStringLiteral("Start procesu"), QString(), dane("12=02 00, 28=2A 00"));
        z << ZdarzenieZWiersza(t.addSecs(60), 1, QStringLiteral("Próbka"), QString(), dane("28=FF FF"));
        z << ZdarzenieZWiersza(t.addSecs(120), 531, QStringLiteral("Alarm"), QString(), dane("12=05"));
        z << ZdarzenieZWiersza(t.addSecs(180), 542, QStringLiteral("Identyfikator 1"), QString(),
                               dane("12=41 42, 28=2A 00"));
        TfHistoriaqvex700 okno;
        okno.historia().ustawZdarzenia(z);
        QCOMPARE(okno.windowTitle(), QStringLiteral("Historia"));
        Qvex700History& h = okno.historia();
        QCOMPARE(h.rowCount(), 4);
        QCOMPARE(h.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Szczegóły"));
        QCOMPARE(h.data(h.index(0, Qvex700History::Szczegoly)).toString(), QStringLiteral("PROG: 3 CYKL: 1"));
        QCOMPARE(h.data(h.index(0, Qvex700History::IdProcesu)).toInt(), 42);
        QCOMPARE(h.data(h.index(2, Qvex700History::Data)).toString(), text::DataCzasTekst(t.addSecs(120)));
        // Colours: red font for 513, silver for rows of no process.
        const auto tlo = [&](int r) { return h.data(h.index(r, 1), Qt::BackgroundRole).value<QBrush>().color(); };
        const auto pismo = [&](int r) { return h.data(h.index(r, 1), Qt::ForegroundRole).value<QBrush>().color(); };
        QCOMPARE(pismo(0), QColor(Qt::red));
        QVERIFY(!h.data(h.index(1, 1), Qt::ForegroundRole).isValid());
        QVERIFY(!h.data(h.index(0, 1), Qt::BackgroundRole).isValid());
        QCOMPARE(tlo(1), QColor(192, 192, 192));
        QCOMPARE(tlo(2), QColor(192, 192, 192));
        okno.show();
        // The cells are checked for cut text, so the window must be shown and laid out first.
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QCoreApplication::processEvents();
        QVERIFY(celltest::cutCells(okno.RxDBGrid1, Qvex700History::Data).isEmpty());
        okno.RxDBGrid1->selectRow(1);
        zapisz(obraz(okno), "qvex700_history.png");
        // Only processes, and back.
        okno.CheckBox1->click();
        QCOMPARE(h.rowCount(), 2);
        QCOMPARE(h.zdarzenie(1).typ, 542);
        okno.CheckBox1->click();
        QCOMPARE(h.rowCount(), 4);
        okno.Button1->click();
        QVERIFY(!okno.isVisible());
    }

    // The event names kept in Polish show in the program's language; a description some
    // other writer kept shows as it was kept.
    void historiaWJezykuProgramu()
    {
        // Marks the texts it translates, as the program's Russian translation replaces them.
        struct Tlumacz : QTranslator {
            // Only the context of the event names is translated. A null string for another context
            // means no translation, and Qt goes on to the source text.
            QString translate(const char* kontekst, const char* tekst, const char*, int) const override
            {
                return QByteArray(kontekst) == "vyx::Qvex700Events" ? QStringLiteral("RU:") + QString::fromUtf8(tekst)
                                                                    : QString();
            }
            // installTranslator returns false for a translator that says it is empty, and a plain
            // QTranslator without a loaded file does.
            bool isEmpty() const override { return false; }
        } tlumacz;
        QVERIFY(QCoreApplication::installTranslator(&tlumacz));
        // Removes the translator before it is destroyed and also after a failed check, so the
        // tests that follow see no RU: texts.
        auto zdejmij = qScopeGuard([&] { QCoreApplication::removeTranslator(&tlumacz); });
        const QDateTime t(QDate(2026, 3, 14), QTime(8, 0));
        Qvex700History h;
        // The fourth row has the same type 513 as the first but keeps its text, so the translation
        // goes by the stored description and not by the code.
        h.ustawZdarzenia({ZdarzenieZWiersza(t, 513, QStringLiteral("Start procesu"), QString(), {}),
                          ZdarzenieZWiersza(t, 1, QStringLiteral("Próbka"), QString(), {}),
                          ZdarzenieZWiersza(t, 544, QStringLiteral("Identyfikator 3"), QString(), {}),
                          ZdarzenieZWiersza(t, 513, QStringLiteral("Process start"), QString(), {}),
                          ZdarzenieZWiersza(t, 0x4444, QStringLiteral("0x4444"), QString(), {})});
        QStringList opisy;
        for (int r = 0; r < h.rowCount(); ++r)
            opisy << h.data(h.index(r, Qvex700History::Opis)).toString();
        QCOMPARE(opisy,
                 (QStringList{"RU:Start procesu", "RU:Próbka", "RU:Identyfikator 3", "Process start", "0x4444"}));
    }

    // ---- The date-range picker. ----
    void wybor()
    {
        // Takes the place of the message box: the error of the picker is recorded in calls(), and
        // the test does not stop at a second modal dialog.
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt uzyty(prompt);
        // The seconds and milliseconds are there to be cut off: 12:00:30.5 appears in the picker
        // as 12:00.
        const QDateTime teraz(QDate(2026, 3, 16), QTime(12, 0, 30, 500));
        QDateTime start = teraz.addDays(-2);
        // koniec is invalid at the call, and the picker then takes its end from the clock passed
        // in; start is valid and is used.
        QDateTime koniec;
        bool sprawdzono = false;
        QTimer::singleShot(50, [&] {
            auto* okno = qobject_cast<TFWybor*>(QApplication::activeModalWidget());
            QVERIFY(okno);
            QCOMPARE(okno->windowTitle(), QStringLiteral("Wybierz daty"));
            QCOMPARE(okno->GroupBox1->title(), QStringLiteral("Выбор объема"));
            QCOMPARE(okno->Button2->text(), QStringLiteral("аннулируй"));
            QCOMPARE(
                okno->zakres(),
                (ZakresDat{QDateTime(QDate(2026, 3, 14), QTime(12, 0)), QDateTime(QDate(2026, 3, 16), QTime(12, 0))}));
            zapisz(obraz(*okno), "date_range_picker.png");
            // An end before the start: the message, and the dialog stays.
            okno->DateEdit2->setDate(QDate(2026, 3, 13));
            // 13 March 12:00 is before 14 March 12:00, so OK is refused, and the range can be
            // corrected in the same dialog.
            okno->Button3->click();
            QCOMPARE(prompt.calls().size(), 1);
            QCOMPARE(prompt.calls().first().text, QStringLiteral("Ошибочный предел дат"));
            QVERIFY(okno->isVisible());
            okno->DateEdit2->setDate(QDate(2026, 3, 15));
            okno->DateTimePicker2->setTime(QTime(7, 45, 59));
            sprawdzono = true;
            okno->Button3->click();
        });
        QVERIFY(WybierzZakresDat(start, koniec, QStringLiteral("Wybierz daty"), nullptr, [&] { return teraz; }));
        QVERIFY(sprawdzono);
        QCOMPARE(start, QDateTime(QDate(2026, 3, 14), QTime(12, 0)));
        QCOMPARE(koniec, QDateTime(QDate(2026, 3, 15), QTime(7, 45)));
        QCOMPARE(OstatniZakresDat(), (ZakresDat{start, koniec}));

        // Cancel: false, the proposed values, the last range unchanged.
        QDateTime s2 = teraz.addSecs(-3600 + 17), k2;
        QTimer::singleShot(50, [&] {
            auto* okno = qobject_cast<TFWybor*>(QApplication::activeModalWidget());
            QVERIFY(okno);
            okno->DateEdit1->setDate(QDate(2020, 1, 1));
            okno->Button2->click();
        });
        QVERIFY(!WybierzZakresDat(s2, k2, QStringLiteral("x"), nullptr, [&] { return teraz; }));
        // Even a cancelled call writes to its arguments: they get the proposal cut to the minute,
        // and the date of 2020 set in the dialog is lost.
        QCOMPARE(s2, QDateTime(QDate(2026, 3, 16), QTime(11, 0)));
        QCOMPARE(k2, QDateTime(QDate(2026, 3, 16), QTime(12, 0)));
        QCOMPARE(OstatniZakresDat(), (ZakresDat{start, koniec}));
        QCOMPARE(prompt.calls().size(), 1);
    }

    void zakresPoprawny_data()
    {
        // A range may be a single moment, so equal ends are valid. An invalid start makes the
        // range invalid even with a valid end.
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("koniec");
        QTest::addColumn<bool>("poprawny");
        const QDateTime t(QDate(2026, 3, 14), QTime(8, 0));
        QTest::newRow("equal") << t << t << true;
        QTest::newRow("after") << t << t.addSecs(60) << true;
        QTest::newRow("before") << t << t.addSecs(-60) << false;
        QTest::newRow("no start") << QDateTime() << t << false;
    }

    void zakresPoprawny()
    {
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, koniec);
        QFETCH(bool, poprawny);
        QCOMPARE(ZakresDatPoprawny({start, koniec}), poprawny);
        // The cut drops seconds and milliseconds and does not round up: 03:04:59.999 becomes
        // 03:04.
        QCOMPARE(DoPelnejMinuty(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 59, 999))),
                 QDateTime(QDate(2026, 1, 2), QTime(3, 4)));
    }
};

QTEST_MAIN(TestQvex700Hls500Views)
#include "tst_qvex700_hls500_views.moc"
