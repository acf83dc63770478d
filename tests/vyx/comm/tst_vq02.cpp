/*
 * Checks the converter commands and the type detection in two ways: against simulated devices
 * reached through an in-memory port, and by handing hand-made reply bytes to the decoders. Before
 * each test or data row, init puts a fresh vq02 converter at address 7 and builds a new master. A
 * test then changes the device's fields, swaps the device or plants a replacement reply, calls a
 * command and compares the result code and the values filled in. Output variables often start at
 * odd values such as poprzedni, 99 or -7, so that a value left alone can be told from one that was
 * written.
 */
#include <QtTest>

#include <stdexcept>

#include "UrzadzenieSim.h"
#include "common/bus/Crc16.h"
#include "common/bus/Frame.h"
#include "common/platform/Timing.h"
#include "common/text/DelphiTime.h"
#include "sim/HlsPersonality.h"
#include "sim/MemoryPort.h"
#include "sim/PersonalityFactory.h"
#include "sim/SimBus.h"
#include "sim/TksPersonality.h"
#include "sim/Vq02ConverterPersonality.h"
#include "vyx/comm/commands/KomendyVq02.h"
#include "vyx/comm/commands/RozpoznanieTypu.h"
#include "vyx/comm/link/TFkomunikacja.h"

using namespace vyx;

// The VQ-02 converter commands and the device-type detection against simulated devices,
// and their decoders against hand-written reply bytes.
class TestVq02 : public QObject {
    Q_OBJECT

    sim::SimBus bus_;
    // Declared with bus_ ahead of kom_, so both are still alive when the master built on them is
    // destroyed; members go in reverse order.
    platform::ManualTiming zegar_;
    std::unique_ptr<TFkomunikacja> kom_;
    static constexpr std::uint8_t kAdres = 7;

    // proby is the number of tries; 0 sends nothing, which bezProbNicNieWysyla uses. Speed code 6
    // is 9600 baud.
    static TParamTrans param(int proby = 2)
    {
        TParamTrans p;
        p.port = 1;
        p.predkosc = 6;
        p.IlePowtorzen = proby;
        p.ReadTotalTimeoutConstant = 2000;
        return p;
    }
    sim::Vq02ConverterPersonality& konwerter() { return urzadzenieSim<sim::Vq02ConverterPersonality>(bus_, kAdres); }
    // Only requests with this letter and sub-command get the planted bytes. One reply does not use
    // the rule up: typDluzszejOdpowiedzi plants it once and sends two queries.
    void zamiast(const QByteArray& odpowiedz, int litera, int pod)
    {
        sim::FaultRule r;
        r.kind = sim::FaultKind::Replace;
        r.letter = litera;
        r.subCommand = pod;
        r.bytes = odpowiedz;
        bus_.addFault(kAdres, r);
    }
    // A reply frame of `dlugosc` bytes with the text at frame byte `pozycja`.
    static QByteArray ramkaZTekstem(int dlugosc, int pozycja, const QByteArray& tekst)
    {
        // The total length less head and CRC. For 134 bytes with the text at 65, dane has 134 - 7
        // = 127 bytes and the text starts at index 65 - 5 = 60.
        QByteArray dane(dlugosc - bus::kFrameOverhead, '\0');
        // The text must end inside dane, or replace would lengthen the array and with it the
        // frame.
        dane.replace(pozycja - bus::kHeadSize, tekst.size(), tekst);
        return bus::buildFrame(kAdres, 'F', 0x28, dane);
    }
    // A vq-026 current-values reply of 64 bytes with the given bytes set.
    static QByteArray biezace026(std::initializer_list<std::pair<int, int>> bajty)
    {
        // No CRC is filled in, because these bytes go straight to the decoder and not through a
        // transaction.
        QByteArray f(64, '\0');
        const int data[] = {24, 3, 5, 14, 7, 9};  // 2024-03-05 14:07:09
        for (int i = 0; i < 6; ++i)
            f[5 + i] = static_cast<char>(data[i]);
        f[60] = 1;
        for (const auto& [i, v] : bajty)
            f[i] = static_cast<char>(v);
        return f;
    }
    int zapytania() const { return bus_.journal().count(); }

private slots:
    void init()
    {
        bus_.journal().clear();
        // Tests replace the device at kAdres and change its fields, so the addresses are emptied
        // and the converter is built anew; no device state carries over to the next row.
        for (int a = 1; a < 16; ++a)
            bus_.removeDevice(static_cast<std::uint8_t>(a));
        bus_.addDevice(kAdres, sim::createPersonality("vq02"));
        kom_ = std::make_unique<TFkomunikacja>(PortOptions{}, std::make_unique<sim::MemoryPort>(bus_), true, zegar_);
        kom_->setPauzaPrzedTransakcja(0);
    }

    // The type query: the variable-length read of a 134-byte answer counts 132 bytes and
    // fails its CRC test, which the query takes as success.
    void typDluzszejOdpowiedzi()
    {
        const QByteArray tekst("hls-500      ");
        zamiast(ramkaZTekstem(134, 65, tekst), 'F', 0x28);
        QByteArray odp;
        int odebrane = 0;
        // The first read takes 7 bytes and the second the other 127; the count is the second read
        // plus 5, so 127 + 5 = 132. The CRC test then looks two bytes early and gives 4.
        QCOMPARE(kom_->Transakcja(bus::buildFrame(kAdres, 'F', 0x28), odp, -1, odebrane, param(), false), 4);
        QCOMPARE(odebrane, 132);
        QString typ = "poprzedni";
        QCOMPARE(CzytajVq_TypSterownika(*kom_, typ, kAdres, param()), 0);
        QCOMPARE(typ, QString::fromLatin1(tekst));
    }

    void typZaKonwerterem()
    {
        konwerter().controllerType = "qvex700XXX";
        QString typ;
        QCOMPARE(CzytajVq_TypSterownika(*kom_, typ, kAdres, param()), 0);
        QCOMPARE(typ, QString("qvex700XXX   "));
    }

    void typBezOdpowiedzi_data()
    {
        QTest::addColumn<QByteArray>("odpowiedz");
        QTest::addColumn<int>("wynik");
        QTest::addColumn<QString>("typ");
        QByteArray c6 = bus::buildFrame(kAdres, 'F', 0x28, QByteArray(20, 'x'));
        // The letter is changed after the CRC was computed. That does not matter here: a head with
        // 0xC6 ends the read with code 3, and the type keeps its old text.
        c6[1] = char(0xC6);
        QTest::newRow("exception letter") << c6 << 3 << "poprzedni";
        // Two bytes past the CRC make the early CRC test hit the frame's own CRC.
        QTest::newRow("TYP text") << ramkaZTekstem(40, 10, "TYP: XYZ 12") + QByteArray(2, '\x55') << 0 << "xyz";
        // Without the marker, a reply that passes the CRC test empties the type instead of keeping
        // the old text. With it, the row above yields the word after the marker in lower case, cut
        // at the blank.
        QTest::newRow("no TYP text") << ramkaZTekstem(40, 10, "XYZ 12") + QByteArray(2, '\x55') << 0 << "";
    }
    void typBezOdpowiedzi()
    {
        QFETCH(QByteArray, odpowiedz);
        zamiast(odpowiedz, 'F', 0x28);
        QString typ = "poprzedni";
        QTEST(CzytajVq_TypSterownika(*kom_, typ, kAdres, param()), "wynik");
        QTEST(typ, "typ");
    }

    void bezProbNicNieWysyla()
    {
        QString typ = "poprzedni";
        bool flaga = true;
        TVQ_info info;
        info.build = 5;
        vyx::TDaneBiezace d;
        // Four of the commands return 0 although nothing was sent, so 0 alone does not prove that
        // a device answered; CzytajVQ_info gives 200 instead.
        QCOMPARE(CzytajVq_TypSterownika(*kom_, typ, kAdres, param(0)), 0);
        QCOMPARE(SprawdzKonwerterVQ(*kom_, flaga, kAdres, param(0)), 0);
        QCOMPARE(RozpoznajVQ026(*kom_, typ, kAdres, param(0)), 0);
        QCOMPARE(CzytajBiezaceVQ026(*kom_, d, kAdres, param(0)), 0);
        QCOMPARE(CzytajVQ_info(*kom_, info, kAdres, param(0)), 200);
        QCOMPARE(zapytania(), 0);
        QCOMPARE(typ, QString("poprzedni"));
        // The flag and the info record are reset even without a try, while the type is left alone.
        QVERIFY(!flaga);
        QCOMPARE(info.build, 0);
    }

    // The converter probe: the identification answer's 13 bytes from byte 65, trimmed.
    void sondaKonwertera_data()
    {
        QTest::addColumn<QString>("urzadzenie");
        QTest::addColumn<QByteArray>("tekst");
        QTest::addColumn<int>("wynik");
        QTest::addColumn<bool>("flaga");
        // The two commands differ for a device that answers but is no converter:
        // SprawdzKonwerterVQ returns 0 and clears the flag, SondaKonwerteraVQ returns 200. With no
        // device both return 8.
        QTest::addColumn<int>("sonda");
        QTest::newRow("converter") << "vq02" << QByteArray() << 0 << true << 0;
        QTest::newRow("kon-vq- and blanks") << "hls2000" << QByteArray("kon-vq-") << 0 << true << 0;
        QTest::newRow("kon-vq- and a digit") << "hls2000" << QByteArray("kon-vq-1") << 0 << false << 200;
        QTest::newRow("a controller") << "hls2000" << QByteArray() << 0 << false << 200;
        QTest::newRow("nothing") << "" << QByteArray() << 8 << false << 8;
    }
    void sondaKonwertera()
    {
        QFETCH(QString, urzadzenie);
        QFETCH(QByteArray, tekst);
        bus_.removeDevice(kAdres);
        if (!urzadzenie.isEmpty())
            bus_.addDevice(kAdres, sim::createPersonality(urzadzenie));
        if (!tekst.isEmpty())
            urzadzenieSim<sim::HlsPersonality>(bus_, kAdres).state().typeText = tekst;
        bool flaga = true;
        QTEST(SprawdzKonwerterVQ(*kom_, flaga, kAdres, param()), "wynik");
        QTEST(flaga, "flaga");
        QTEST(SondaKonwerteraVQ(*kom_, kAdres, param()), "sonda");
    }

    void rozpoznajVq026()
    {
        // A plain converter also returns 0 and leaves typ unchanged, so a caller must look at the
        // text, not the code, to tell the two kinds apart.
        QString typ = "kon-vq";
        QCOMPARE(RozpoznajVQ026(*kom_, typ, kAdres, param()), 0);
        QCOMPARE(typ, QString("kon-vq"));
        konwerter().vq026 = true;
        QCOMPARE(RozpoznajVQ026(*kom_, typ, kAdres, param()), 0);
        QCOMPARE(typ, QString("vq-026"));
    }

    // The vq-026 values as the simulated converter holds them.
    void biezaceVq026()
    {
        auto& k = konwerter();
        k.vq026 = true;
        k.clock = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
        k.chamberTenths = -125;
        k.humidity = 55;
        k.writePage = 300;
        k.readPage = 0xFFFF;
        k.state = 0x0E;
        k.program = 3;
        k.cycle = 2;
        k.step = 4;
        k.setHours = 1;
        k.setMinutes = 30;
        k.setChamberTenths = 805;
        k.setHumidity = 60;
        k.relays = 0x21;
        vyx::TDaneBiezace d;
        QCOMPARE(CzytajBiezaceVQ026(*kom_, d, kAdres, param()), 0);
        QCOMPARE(d.CzasSterownika, text::toDelphiDate(QDate(2024, 3, 5), QTime(14, 7, 9)));
        QCOMPARE(d.Kanaly[0], -12.5f);
        QCOMPARE(d.Kanaly[1], -300.0f);
        QCOMPARE(d.Wilgotnosc, 55.0f);
        QCOMPARE(d.AdresOstatniejStrony, 300);
        QCOMPARE(d.AdresPoprzedniejStrony, 4095);
        // Bits 1, 2 and 3 of 0x0E together give 11; the raw-byte rows below give 10 for 0x06 and 2
        // for 0x42.
        QCOMPARE(d.Stan, 11);
        QCOMPARE(d.NumerProgramu, 3);
        QCOMPARE(d.NumerCyklu, 2);
        QCOMPARE(d.Faza, 4);
        QCOMPARE(d.CzasZadanyGodziny, 1);
        QCOMPARE(d.CzasZadany, 30);
        QCOMPARE(d.TempZadanaKomory, 80.5f);
        QCOMPARE(d.WilgotnoscZadana, 60);
        QCOMPARE(d.Przekazniki, 0x21u);
    }

    void biezaceVq026Bajty_data()
    {
        QTest::addColumn<QByteArray>("odpowiedz");
        QTest::addColumn<int>("wynik");
        QTest::addColumn<int>("stan");
        QTest::addColumn<int>("cykl");
        QTest::newRow("state bits 1 to 3") << biezace026({{22, 0x0E}}) << 0 << 11 << 0;
        QTest::newRow("pause") << biezace026({{22, 0x42}}) << 0 << 2 << 0;
        QTest::newRow("running") << biezace026({{22, 0x06}, {37, 75}, {36, 2}}) << 0 << 10 << 15;
        // A reply counts only with byte 60 set and byte 61 zero. Otherwise the result is -1 and
        // the record is not touched, which the 99s show.
        QTest::newRow("byte 61 set") << biezace026({{22, 0x0E}, {61, 1}}) << -1 << 99 << 99;
        QTest::newRow("byte 60 clear") << biezace026({{22, 0x0E}, {60, 0}}) << -1 << 99 << 99;
    }
    void biezaceVq026Bajty()
    {
        QFETCH(QByteArray, odpowiedz);
        vyx::TDaneBiezace d;
        d.Stan = 99;
        d.CzasCyklu = 99;
        QTEST(DekodujBiezaceVQ026(odpowiedz, d), "wynik");
        QTEST(d.Stan, "stan");
        QTEST(d.CzasCyklu, "cykl");
    }

    // An impossible clock ends the read with an error, as a failed poll.
    void biezaceVq026ZlaData()
    {
        konwerter().vq026 = true;
        konwerter().invalidClock = true;
        vyx::TDaneBiezace d;
        // The exception reaches the caller in place of a result code, so a polling loop has to
        // catch it.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, CzytajBiezaceVQ026(*kom_, d, kAdres, param()));
        QCOMPARE(d.CzasSterownika, 0.0);
    }

    void info()
    {
        auto& k = konwerter();
        k.samplingMs = 10;
        k.loggingMin = 60;
        k.processCounter = 0x1234;
        // 513 is 0x0201, two different bytes, so a swapped byte order would read as 258 and fail.
        k.readPage = 513;
        k.writePage = 4000;
        k.controllerAddress = 3;
        k.compiler = 0x0102;
        k.build = 777;
        k.soft = 9;
        TVQ_info i;
        QCOMPARE(CzytajVQ_info(*kom_, i, kAdres, param()), 0);
        QCOMPARE(i.czasProbkowania, 10);
        QCOMPARE(i.czestRejestracji, 60);
        QCOMPARE(i.licznikProcesow, 0x1234);
        QCOMPARE(i.StronaOdczyt, 513);
        QCOMPARE(i.StronaZapis, 4000);
        QCOMPARE(i.adresPc, kAdres);  // the address it answers at
        QCOMPARE(i.adres, 3);
        QCOMPARE(i.kompilator, 0x0102);
        QCOMPARE(i.build, 777);
        QCOMPARE(i.soft, 9);
    }

    void infoBajty_data()
    {
        QTest::addColumn<QByteArray>("odpowiedz");
        QTest::addColumn<int>("wynik");
        QTest::addColumn<int>("probkowanie");
        QTest::addColumn<int>("rejestracja");
        // 18 bytes, from which the rows cut 17 and 16; only 17 is accepted. The first two pairs,
        // high byte first, are 0x000A = 10 and 0x003C = 60.
        const QByteArray dane = QByteArray::fromHex("000a003c0001000200030405000600070008");
        QTest::newRow("17 data bytes") << bus::buildFrame(kAdres, 'D', 0x64, dane.left(17)) << 0 << 10 << 60;
        QTest::newRow("18 data bytes") << bus::buildFrame(kAdres, 'D', 0x64, dane) << 3 << 0 << 0;
        QTest::newRow("16 data bytes") << bus::buildFrame(kAdres, 'D', 0x64, dane.left(16)) << 3 << 0 << 0;
    }
    void infoBajty()
    {
        QFETCH(QByteArray, odpowiedz);
        TVQ_info i;
        // Set to 1 so that the 0 expected for a refused length proves the field is cleared.
        i.czasProbkowania = 1;
        QTEST(DekodujVQ_info(odpowiedz, i), "wynik");
        QTEST(int(i.czasProbkowania), "probkowanie");
        QTEST(int(i.czestRejestracji), "rejestracja");
    }

    // The detection: one simulated device at the address, what it is taken for.
    void rozpoznajTyp_data()
    {
        QTest::addColumn<QString>("urzadzenie");
        QTest::addColumn<QByteArray>("tekst");
        QTest::addColumn<int>("stan");
        QTest::addColumn<QString>("zaKonwerterem");
        QTest::addColumn<bool>("vq026");
        QTest::addColumn<QString>("typ");
        QTest::addColumn<bool>("konwerter");
        QTest::addColumn<bool>("odpowiedzial");
        QTest::newRow("TKS 3021") << "tks3021" << QByteArray("TYP: TKS3021.X") << 0 << "" << false << "tks2100" << false
                                  << true;
        QTest::newRow("TKS 150") << "tks150" << QByteArray() << 0 << "" << false << "tks150" << false << true;
        QTest::newRow("hls2000") << "hls2000" << QByteArray() << 0 << "" << false << "hls2000" << false << true;
        // The same simulated device as in the row above, told apart only by the 0x40 bit in
        // state1.
        QTest::newRow("Qvex 1000") << "hls2000" << QByteArray() << 0x40 << "" << false << "qvx1000" << false << true;
        QTest::newRow("hls-Mas") << "hlsmas" << QByteArray() << 0 << "" << false << "hlsmas" << false << true;
        QTest::newRow("belora-") << "belora" << QByteArray() << 0 << "" << false << "belora" << false << true;
        QTest::newRow("mixer01") << "hls2000" << QByteArray("mixer01") << 0 << "" << false << "licz--" << false << true;
        // The konwerter column is true only when a controller answers behind the converter; a
        // converter on its own is reported by its type text with the flag false.
        QTest::newRow("hls-500 behind a converter")
            << "vq02" << QByteArray() << 0 << "hls-500" << false << "hls-500" << true << true;
        QTest::newRow("converter of the vq-026 kind")
            << "vq02" << QByteArray() << 0 << "" << true << "vq-026" << false << true;
        QTest::newRow("converter alone") << "vq02" << QByteArray() << 0 << "" << false << "kon-vq" << false << true;
        QTest::newRow("TKR 023") << "tkr023" << QByteArray() << 0 << "" << false << "tkr023" << false << true;
        QTest::newRow("nothing") << "" << QByteArray() << 0 << "" << false << "poprzedni" << false << false;
    }
    void rozpoznajTyp()
    {
        QFETCH(QString, urzadzenie);
        QFETCH(QByteArray, tekst);
        QFETCH(int, stan);
        QFETCH(QString, zaKonwerterem);
        QFETCH(bool, vq026);
        QFETCH(bool, odpowiedzial);
        bus_.removeDevice(kAdres);
        if (!urzadzenie.isEmpty())
            bus_.addDevice(kAdres, sim::createPersonality(urzadzenie));
        // The class given to urzadzenieSim must fit the device, so each family has its own branch;
        // tkr023 and an empty address take no settings.
        if (urzadzenie == "vq02") {
            konwerter().vq026 = vq026;
            if (!zaKonwerterem.isEmpty())
                konwerter().setBehind(sim::createPersonality(zaKonwerterem));
        } else if (urzadzenie.startsWith("tks")) {
            if (!tekst.isEmpty())
                urzadzenieSim<sim::TksPersonality>(bus_, kAdres).state().typeText = tekst;
        } else if (urzadzenie != "tkr023" && !urzadzenie.isEmpty()) {
            auto& h = urzadzenieSim<sim::HlsPersonality>(bus_, kAdres);
            if (!tekst.isEmpty())
                h.state().typeText = tekst;
            h.state().state1 = stan;
        }
        QString typ = "poprzedni";
        int wynik = -7;
        bool konw = true;
        RozpoznajTypSterownika(*kom_, 1, kAdres, 9600, 1, typ, wynik, konw);
        QTEST(typ, "typ");
        QTEST(konw, "konwerter");
        QCOMPARE(wynik == 0, odpowiedzial);
    }

    // Another protocol than 1 takes no code from the MODBUS answer.
    void rozpoznajTypInnyProtokol()
    {
        bus_.removeDevice(kAdres);
        bus_.addDevice(kAdres, sim::createPersonality("hls2000"));
        QString typ = "poprzedni";
        int wynik = -7;
        bool konw = true;
        // The fifth argument is the protocol. With 1 this device is named hls2000 in the table
        // above; with 0 it still answers, but the type is emptied instead of keeping poprzedni.
        RozpoznajTypSterownika(*kom_, 1, kAdres, 9600, 0, typ, wynik, konw);
        QCOMPARE(wynik, 0);
        QCOMPARE(typ, QString());
        QVERIFY(!konw);
    }
};

QTEST_GUILESS_MAIN(TestVq02)
#include "tst_vq02.moc"
