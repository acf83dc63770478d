/*
 * Exercises the mapping between a controller record and the state of its settings form, then the
 * column, filter and sorting rules of the controller list and the page layout by device type. The
 * record tests load a TSterownikUstawienia with ZaladujFormularz, sometimes edit the form as a
 * user would, write it back with UstawieniaZFormularza and compare the result. Each test builds
 * its own records, so the slots share no state and need no fixed order. Slots ending in _data
 * supply the rows that the slot of the same name fetches.
 */
#include <QtTest>

#include "vyx/core/db/GridFilter.h"

#include "common/prompt/ScriptedPrompt.h"
#include "vyx/config/listprintouts/ControllerListOperations.h"
#include "vyx/config/controllers/pages/ControllerSettingsForm.h"
#include "vyx/config/controllers/pages/SettingsPageLayout.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Transaction.h"

using namespace vyx;

// The controller settings window's record mapping and the list's query, sort and filter
// rules, without windows or a database.
class TestSettingsForm : public QObject {
    Q_OBJECT

    static QStringList ftp() { return {QStringLiteral("0"), QStringLiteral("7"), QStringLiteral("9")}; }

    // Sends a record through the form and back without an edit, so any difference from r comes
    // from the mapping itself.
    static TSterownikUstawienia stored(const TSterownikUstawienia& r)
    {
        // Starts from a copy of r, so a field the mapping does not write keeps its old value
        // instead of showing up as a difference.
        TSterownikUstawienia out = r;
        UstawieniaZFormularza(ZaladujFormularz(r, ftp()), ftp(), out);
        return out;
    }

private slots:
    // The values are ones the mapping accepts unchanged: product 4, page limit 2000 and FTP id 9
    // from ftp(). A value outside its accepted set would be replaced, as the edgeValues rows show,
    // and the comparison would fail.
    void loadStoreKeepsEveryField()
    {
        TSterownikUstawienia r;
        r.ID_LOGGER = 12;
        r.CAPTION_LOGGER = QStringLiteral("Komora 1");
        r.COM = 3;
        r.BAUDRATE = 38400;
        r.ADDRESS485 = 17;
        r.DEVICETYPE = QStringLiteral("hls-500");
        r.ACTIVE_STATUS = 1;
        r.DEVICETYPEINT = 5;
        r.FORMAT_TEMPERATURE = QStringLiteral("%3.0f F");
        r.TYP_PRODUKTU = 1;
        r.NUMER_PRODUKTU = 4;
        r.ERASEBUFFER = 1;
        r.READ_MAX_PAGE_NUM_KEV120 = 2000;
        for (int i = 0; i < 13; ++i)
            r.KANAL_NAZWA[i] = QStringLiteral("K%1").arg(i + 1);
        r.MAXK = {10.5, 20.0, -3.5};
        r.MINK = {1.5, 2.5, 3.5};
        r.TYP_WARTOSCI = {1, 0, 1};
        // Runs from 32 down to 1, so no icon is 0, which would be replaced, and none equals its
        // own number i + 1. A fallback to the own number would therefore be noticed.
        for (int i = 0; i < 32; ++i)
            r.IKONAP[i] = 32 - i;
        // With the LAN page active the IP below is written from the form; on the serial page it
        // would merely survive from the copy.
        r.LAN_ACTIVE = 1;
        r.LAN_IP = QStringLiteral("10.0.0.5");
        // Above 65535, so a 16-bit step on the way would lose it.
        r.NUMER_SERYJNY = 70000;
        r.FTP_ID = 9;
        r.FTP_DIR = QStringLiteral("dir");
        r.ID_NAGLOWEK = {3, -1, 0, 7, 1, 2, 3, 4, 5, 6, 8, 9};
        r.PODZIEL_ID_WYROBU = true;
        r.DLUGOSC_PODZIAL = {1, 2, 3, 4, 5, 6, 7, 8};
        TSterownikUstawienia expected = r;
        // r never sets these two fields, yet the stored record has to come out with 2 and 1000.
        // Everything else is expected just as r holds it.
        expected.LiczbaProb = 2;
        expected.TimeoutOdczytu = 1000;
        QCOMPARE(stored(r), expected);
    }

    // The identifier kinds and the product-identifier split travel through the form (a
    // blank record takes them).
    void identifierFieldsThroughTheForm()
    {
        TSterownikUstawienia r;
        r.ID_NAGLOWEK = {3, -1, 0, 7, 1, 2, 3, 4, 5, 6, 8, 9};
        r.PODZIEL_ID_WYROBU = true;
        r.DLUGOSC_PODZIAL = {1, 2, 3, 4, 5, 6, 7, 8};
        // Not a copy of r as in stored(), so a field the mapping skips cannot pass by keeping its
        // old value.
        TSterownikUstawienia out;
        UstawieniaZFormularza(ZaladujFormularz(r, ftp()), ftp(), out);
        QCOMPARE(out.ID_NAGLOWEK, r.ID_NAGLOWEK);
        QVERIFY(out.PODZIEL_ID_WYROBU);
        QCOMPARE(out.DLUGOSC_PODZIAL, r.DLUGOSC_PODZIAL);
    }

    // Each row puts one integer into the named field and gives the stored result as text.
    // Fallbacks differ by field: an unlisted baud rate is kept, an unlisted FTP id becomes 0, a
    // product outside the range becomes 1.
    void edgeValues_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("unknown baud stays") << "BAUDRATE" << 14400 << "14400";
        QTest::newRow("listed baud") << "BAUDRATE" << 115200 << "115200";
        QTest::newRow("unknown ftp -> 0") << "FTP_ID" << 5 << "0";
        QTest::newRow("known ftp") << "FTP_ID" << 7 << "7";
        QTest::newRow("product 0 -> 1") << "NUMER_PRODUKTU" << 0 << "1";
        QTest::newRow("product 13 -> 1") << "NUMER_PRODUKTU" << 13 << "1";
        QTest::newRow("product 12") << "NUMER_PRODUKTU" << 12 << "12";
        QTest::newRow("page limit below 1000 -> 3920") << "READ_MAX_PAGE_NUM_KEV120" << 999 << "3920";
        // The fifth icon sits at index 4. The name matches no branch in edgeValues and so reaches
        // the final else, which handles the icon.
        QTest::newRow("icon 0 -> own number") << "IKONAP5" << 0 << "5";
    }
    void edgeValues()
    {
        QFETCH(QString, field);
        QFETCH(int, value);
        QFETCH(QString, expected);
        TSterownikUstawienia r;
        // A row with a new field name needs a branch both here and in the conditional that reads
        // the result, otherwise it would set and check the icon instead.
        if (field == "BAUDRATE")
            r.BAUDRATE = value;
        else if (field == "FTP_ID")
            r.FTP_ID = value;
        else if (field == "NUMER_PRODUKTU")
            r.NUMER_PRODUKTU = value;
        else if (field == "READ_MAX_PAGE_NUM_KEV120")
            r.READ_MAX_PAGE_NUM_KEV120 = qint16(value);
        else
            r.IKONAP[4] = value;
        const TSterownikUstawienia s = stored(r);
        const int got = field == "BAUDRATE"       ? s.BAUDRATE
            : field == "FTP_ID"                   ? s.FTP_ID
            : field == "NUMER_PRODUKTU"           ? s.NUMER_PRODUKTU
            : field == "READ_MAX_PAGE_NUM_KEV120" ? s.READ_MAX_PAGE_NUM_KEV120
                                                  : s.IKONAP[4];
        QCOMPARE(QString::number(got), expected);
    }

    // An unlisted format selects index 1 on loading, and storing writes the text of that index, so
    // the original "%5.2f K" is not preserved.
    void unknownTemperatureFormatStoredAsOneDecimalCelsius()
    {
        TSterownikUstawienia r;
        r.FORMAT_TEMPERATURE = QStringLiteral("%5.2f K");
        QCOMPARE(ZaladujFormularz(r, ftp()).indeksFormatu, 1);
        QCOMPARE(stored(r).FORMAT_TEMPERATURE, QStringLiteral("%3.1f °C"));
    }

    void serialPageKeepsLanIp()
    {
        TSterownikUstawienia r;
        r.LAN_IP = QStringLiteral("1.2.3.4");
        StanFormularzaSterownika f = ZaladujFormularz(r, ftp());
        f.lanIp = QStringLiteral("9.9.9.9");
        UstawieniaZFormularza(f, ftp(), r);
        QCOMPARE(r.LAN_ACTIVE, 0);
        QCOMPARE(r.LAN_IP, QStringLiteral("1.2.3.4"));
        f.stronaLan = true;
        // Has 17 characters; the first 15 are stored, which cuts off the final ".1".
        f.lanIp = QStringLiteral("192.168.100.200.1");  // longer than 15
        UstawieniaZFormularza(f, ftp(), r);
        QCOMPARE(r.LAN_ACTIVE, 1);
        QCOMPARE(r.LAN_IP, QStringLiteral("192.168.100.200"));
    }

    // The rows of this type do not follow channel order: row 2 (index 1) shows channel 4 and row 7
    // (index 6) shows channel 3. Storing must undo the same order, so an edit in row 2 lands in
    // KANAL_NAZWA[3] and one in row 7 in KANAL_NAZWA[2].
    void qvex700ChannelRows()
    {
        TSterownikUstawienia r;
        r.DEVICETYPE = QStringLiteral("qvex700");
        for (int i = 0; i < 13; ++i)
            r.KANAL_NAZWA[i] = QStringLiteral("ch%1").arg(i + 1);
        StanFormularzaSterownika f = ZaladujFormularz(r, ftp());
        QCOMPARE(LiczbaKanalow(f.typ), 7);
        QCOMPARE(f.kanalNazwa[1], QStringLiteral("ch4"));
        QCOMPARE(f.kanalNazwa[6], QStringLiteral("ch3"));
        f.kanalNazwa[1] = QStringLiteral("row two");
        f.kanalNazwa[6] = QStringLiteral("row seven");
        UstawieniaZFormularza(f, ftp(), r);
        QCOMPARE(r.KANAL_NAZWA[3], QStringLiteral("row two"));
        QCOMPARE(r.KANAL_NAZWA[2], QStringLiteral("row seven"));
        QCOMPARE(r.KANAL_NAZWA[7], QStringLiteral("ch8"));  // not shown: kept
    }

    void unitsOnlyForFyn120()
    {
        TSterownikUstawienia r;
        r.DEVICETYPE = QStringLiteral("hls-500");
        r.KANAL_JEDN[0] = QStringLiteral("°C");
        StanFormularzaSterownika f = ZaladujFormularz(r, ftp());
        f.kanalJednostka[0] = QStringLiteral("bar");
        UstawieniaZFormularza(f, ftp(), r);
        QCOMPARE(r.KANAL_JEDN[0], QStringLiteral("°C"));
        // Only the type in the form changes; the unit edited earlier is now stored, so the form's
        // type decides at the time of writing.
        f.typ = QStringLiteral("fyn120");
        UstawieniaZFormularza(f, ftp(), r);
        QCOMPARE(r.KANAL_JEDN[0], QStringLiteral("bar"));
    }

    // The serial number must lie from 60000 to 500000 inclusive, with both limits and their outer
    // neighbours tested. An IP of spaces counts as empty. An empty warning column means the check
    // passes.
    void lanCheck_data()
    {
        QTest::addColumn<int>("serial");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("warning");
        QTest::newRow("59999") << 59999 << "1.1.1.1"
                               << "Введите допустимое значение: S/N";
        QTest::newRow("500001") << 500001 << "1.1.1.1"
                                << "Введите допустимое значение: S/N";
        QTest::newRow("60000") << 60000 << "1.1.1.1"
                               << "";
        QTest::newRow("500000") << 500000 << "1.1.1.1"
                                << "";
        QTest::newRow("blank ip") << 70000 << "   "
                                  << "Введите допустимое значение: IP адрес";
        QTest::newRow("both bad: S/N first") << 1 << ""
                                             << "Введите допустимое значение: S/N";
    }
    void lanCheck()
    {
        QFETCH(int, serial);
        QFETCH(QString, ip);
        QFETCH(QString, warning);
        StanFormularzaSterownika f;
        f.stronaLan = true;
        f.numerSeryjny = serial;
        f.lanIp = ip;
        // Records the messages instead of showing them. It is declared before the ScopedPrompt
        // that refers to it, so it is destroyed after it.
        ui::ScriptedPrompt prompt;
        ui::ScopedPrompt scoped(prompt);
        TSterownikUstawienia r;
        r.CAPTION_LOGGER = QStringLiteral("stale");
        QCOMPARE(UstawieniaDoTransmisji(f, ftp(), r, true), warning.isEmpty());
        // Holds for the failing rows too: the record is filled from the form even when the
        // function returns false.
        QCOMPARE(r.LAN_ACTIVE, 1);
        QCOMPARE(r.CAPTION_LOGGER, QString());  // zeroed first
        // At most one message appears, so with both values bad only the serial number is reported.
        QCOMPARE(prompt.calls().size(), warning.isEmpty() ? 0 : 1);
        if (!warning.isEmpty()) {
            QCOMPARE(prompt.calls()[0].caption, QStringLiteral("Предупреждение"));
            QCOMPARE(prompt.calls()[0].text, warning);
        }
        // The serial connection needs no LAN check.
        QVERIFY(UstawieniaDoTransmisji(f, ftp(), r, false));
    }

    void activityAndName()
    {
        // A controller without a device type cannot be switched on, even when the click asks for
        // it.
        QVERIFY(!AktywnoscPoKliknieciu(QString(), true));
        QVERIFY(AktywnoscPoKliknieciu(QStringLiteral("hls-500"), true));
        QVERIFY(!AktywnoscPoKliknieciu(QStringLiteral("hls-500"), false));
        QVERIFY(!NazwaPoprawna(QStringLiteral("   ")));
        QVERIFY(NazwaPoprawna(QStringLiteral(" a ")));
        // The LAN page is offered while no type is chosen yet, and afterwards depends on the type.
        QVERIFY(PokazujStroneLan(QString()));
        QVERIFY(PokazujStroneLan(QStringLiteral("qvex700")));
        QVERIFY(!PokazujStroneLan(QStringLiteral("hls-500")));
    }

    void listColumnsForTheFilterPanel()
    {
        const KolumnySiatki k = KolumnySiatkiListySterownikow();
        QCOMPARE(k.size(), KolumnyListySterownikow().size());
        QStringList doSql;
        for (const KolumnaSiatki& c : k)
            if (c.zZapytania())
                doSql << c.pole;
        // The calculated columns are filtered on the fetched rows, never in SQL.
        QCOMPARE(doSql, (QStringList{"CAPTION_LOGGER", "NUMER_SERYJNY", "LAN_IP"}));
    }

    // A condition matches part of the text regardless of case, so "qvex" finds "Qvex 700".
    // Conditions add up: the second one, "1" against "3", rejects a row the first accepted. A
    // filter without conditions accepts the row.
    void calculatedColumnFilter()
    {
        KolumnyWyliczoneSterownika w;
        w.DEVICETYPE_STR = QStringLiteral("Qvex 700");
        w.comStr = QStringLiteral("3");
        const auto wartosc = [&w](const QString& pole) { return WartoscWyliczona(w, pole); };
        db::GridFilter f;
        f.dodaj(QStringLiteral("DEVICETYPE_STR"), QStringLiteral("qvex"), false);
        QVERIFY(f.przyjmuje(wartosc));
        f.dodaj(QStringLiteral("comStr"), QStringLiteral("1"), false);
        QVERIFY(!f.przyjmuje(wartosc));
        QVERIFY(db::GridFilter().przyjmuje(wartosc));
    }

    // klik returns false for a calculated column and leaves the sort field as it was. The first
    // click on a column sorts ascending, a second one on the same column reverses it, and a
    // different column starts ascending again.
    void sorting()
    {
        SortowanieListy s;
        QVERIFY(!s.klik(QStringLiteral("DEVICETYPE_STR")));
        QVERIFY(!s.klik(QStringLiteral("comStr")));
        QVERIFY(!s.klik(QStringLiteral("ADDRESS485str")));
        QCOMPARE(s.pole(), QString());
        QVERIFY(s.klik(QStringLiteral("CAPTION_LOGGER")));
        QVERIFY(s.rosnaco());
        QVERIFY(s.klik(QStringLiteral("CAPTION_LOGGER")));
        QVERIFY(!s.rosnaco());
        QVERIFY(s.klik(QStringLiteral("LAN_IP")));
        QVERIFY(s.rosnaco());
        s.klik(QStringLiteral("LAN_IP"));
        // The previous click left LAN_IP descending; showing the list again restores ascending
        // order but keeps the column.
        s.pokazanie();
        QVERIFY(s.rosnaco());
        QCOMPARE(s.pole(), QStringLiteral("LAN_IP"));
    }

    void rights()
    {
        QVERIFY(!MozeDodacSterownik(99));
        QVERIFY(MozeDodacSterownik(100));
    }

    // The page controls of the layout rules, without a window: shown (+) and hidden (-).
    void layoutControls_data()
    {
        // Control names are separated by single spaces and must be spelled as in the names table
        // of layoutControls. A control listed in neither column is not checked for that type.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("hidden");
        QTest::newRow("hls2000") << "hls2000"
                                 << "OdczytSerwisowy WskaznikSerwisowy PozostawStrony WyslijOperatorow SiatkaMycia"
                                 << "ZerujLicznik DaneZPliku OdczytTks KasujBufor";
        QTest::newRow("qvex700") << "qvex700"
                                 << "DaneZPliku SiatkaMycia"
                                 << "WyslijOperatorow ZerujLicznik";
        QTest::newRow("hls-500") << "hls-500"
                                 << "OdczytSerwisowy"
                                 << "SiatkaMycia";
        QTest::newRow("vrl-500") << "vrl-500"
                                 << "WskaznikNazw"
                                 << "OdczytNazw SiatkaKrokow SiatkaMycia WyslijOperatorow EdycjaPN";
        QTest::newRow("belora") << "belora"
                                << "OdczytSerwisowy PozostawStrony"
                                << "ZerujLicznik OdczytNazw WskaznikNazw WyslijOperatorow SiatkaMycia";
        QTest::newRow("kon-vq") << "kon-vq"
                                << "KasujBufor EdycjaP2 WskaznikTks PozostawStrony"
                                << "OdczytTks ZerujLicznik OdczytNazw SiatkaMycia";
        QTest::newRow("tks2100") << "tks2100"
                                 << "OdczytTks WskaznikTks EdycjaP2"
                                 << "OdczytSerwisowy WskaznikSerwisowy";
        QTest::newRow("kev120") << "kev120"
                                << "Odswiez ZerujLicznik"
                                << "PozostawStrony OdczytSerwisowy";
    }
    void layoutControls()
    {
        QFETCH(QString, type);
        QFETCH(QString, shown);
        QFETCH(QString, hidden);
        // The position in this list is cast to Kontrolka, so the order must match the enum. The
        // size check below notices a missing or extra name, but not two that are swapped.
        static const QStringList names{"KasujBufor",       "PozostawStrony",    "Odswiez",         "OdczytSerwisowy",
                                       "Analiza",          "WskaznikSerwisowy", "ZerujLicznik",    "OdczytTks",
                                       "WskaznikTks",      "EdycjaP2",          "OdczytNazw",      "WskaznikNazw",
                                       "EdycjaPN",         "SiatkaKrokow",      "SiatkaProgramow", "SiatkaMycia",
                                       "WyslijOperatorow", "DaneZPliku",        "Licznik"};
        QCOMPARE(names.size(), kLiczbaKontrolek);
        UkladStron u = UkladPoczatkowy();
        // Made visible beforehand for vrl-500, whose row expects it hidden, so that row proves
        // UstawStronyTypu hides it rather than finding it hidden.
        u.pokaz(Kontrolka::EdycjaPN, type == QLatin1String("vrl-500"));
        WejscieUkladu w;
        w.typ = type;
        UstawStronyTypu(u, w);
        for (const QString& n : shown.split(' '))
            QVERIFY2(u.widoczna(static_cast<Kontrolka>(names.indexOf(n))), qPrintable(n));
        for (const QString& n : hidden.split(' '))
            QVERIFY2(!u.widoczna(static_cast<Kontrolka>(names.indexOf(n))), qPrintable(n));
        // Re-laid after a test: the device pages go first, the rows decide again.
        UkryjStrony(u);
        // These checks come after the loops because UkryjStrony changes u: the counter and page AL
        // are gone, while page Tr stays.
        QVERIFY(!u.widoczna(Kontrolka::Licznik));
        QVERIFY(u.widoczna(Strona::Tr));
        QVERIFY(!u.widoczna(Strona::AL));
    }
};

// Generates main for this one class. The moc file is included below because the Q_OBJECT class is
// defined in a source file, not a header.
QTEST_MAIN(TestSettingsForm)
#include "tst_settings_form.moc"
