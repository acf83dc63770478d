#include <QtTest>

#include "UrzadzenieSim.h"
#include "common/bus/ByteToolkit.h"
#include "common/platform/Timing.h"
#include "sim/MemoryPort.h"
#include "sim/PersonalityFactory.h"
#include "sim/SimBus.h"
#include "sim/TerminalPersonality.h"
#include "tests/common/platform/TestFolders.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "tests/vyx/core/db/QueryBinding.h"
#include "tests/vyx/core/events/TestDatabase.h"
#include "vyx/comm/commands/DaneTerminala.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/commands/TransferTerminala.h"
#include "vyx/comm/link/TransmitState.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/Tdm1Kev.h"

using namespace vyx;

// Reading and writing a terminal's configuration against the simulated terminal on an
// in-memory line, mirroring its identifier lists into an embedded database.
class TestTerminalConfig : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;
    std::unique_ptr<vyx::Tdm1Kev> kev_;
    sim::SimBus bus_;
    platform::ManualTiming zegar_;
    std::unique_ptr<TFkomunikacja> kom_;

    static constexpr std::uint8_t kAdres = 4;

    sim::TerminalPersonality& terminal() { return urzadzenieSim<sim::TerminalPersonality>(bus_, kAdres); }
    sim::TerminalConfiguration& konfiguracja() { return terminal().state().configuration; }

    // The setup block of the independent Python fixture (fixtures/terminal_setup.py, made at
    // build time).
    static QByteArray blokZPythona()
    {
        QFile f(helpers::testBinaryDir() + QStringLiteral("/fixtures/terminal-setup.hex"));
        return f.open(QIODevice::ReadOnly) ? QByteArray::fromHex(f.readAll().trimmed()) : QByteArray();
    }
    // A setup block naming the lists given (code length 16), the others unnamed.
    static QByteArray blokZListami(const QList<int>& listy)
    {
        TDaneTerminala d;
        d.Nazwa = QStringLiteral("KEV");
        for (int n : listy) {
            d.NazwyList[size_t(n - 1)] = QStringLiteral("L%1").arg(n);
            d.DlugosciKodow[size_t(n - 1)] = 16;
        }
        QByteArray b = packSetupBlock(d, kStronaTerminali);
        b.resize(TerminalConfiguration::kSetupSize, '\0');
        return b;
    }
    using TerminalConfiguration = sim::TerminalConfiguration;

    // The requests the terminal heard, as "F2 3/0" (letter, sub-function, list/block).
    QStringList zapytania() const
    {
        QStringList r;
        for (const auto& w : bus_.journal().entries()) {
            QString s = QChar(w.request[1]) + QString::number(quint8(w.request[2]));
            if (quint8(w.request[2]) == 2)
                s += QStringLiteral(" %1/%2").arg(quint8(w.request[5])).arg(quint8(w.request[6]));
            r << s;
        }
        return r;
    }
    int ileBlokowListy(const QStringList& z, const QString& litera, int lista) const
    {
        return int(z.filter(QRegularExpression(QStringLiteral("^%1 %2/").arg(litera).arg(lista))).size());
    }
    void idWpis(int lista, int numer, const QString& kodHex, const QByteArray& nazwa)
    {
        QByteArray e = QByteArray::fromHex(kodHex.toLatin1());
        e.resize(8, '\0');
        e += nazwa.leftJustified(16, '\0');
        konfiguracja().lists[size_t(lista)].replace(numer * 24, 24, e);
    }
    void sql(const QString& tekst, const QVariantList& wartosci = {})
    {
        db::Query q(dm_->IBTransactionSet, QStringList{tekst});
        dbtest::bindInOrder(q, wartosci);
        QVERIFY2(dm_->WykonajZapis(q), qPrintable(tekst));
    }
    // ID_NUMBER -> "code|name" of list `lista`.
    QMap<int, QString> wiersze(int lista)
    {
        db::Query q(dm_->IBTransactionGet,
                    {QStringLiteral("select ID_NUMBER, ID_CODE, ID_NAME, ID_ACTIVE from KEV120_ID1_ID8 "
                                    "where ID1_ID8 = :L order by 1")});
        q.setParams({lista});
        q.open();
        QMap<int, QString> r;
        for (q.first(); !q.eof(); q.next())
            r.insert(q.field(0).toInt(),
                     q.field(1).toString() + '|' + q.field(2).toString() + '|' + q.field(3).toString());
        return r;
    }
    // The same rows read by isql-fb, an outside reader of the database file.
    QMap<int, QString> wierszeIsql(int lista)
    {
        const auto r = dbtest::isql(dir_.filePath(QStringLiteral("vyx3.gdb")),
                                    QStringLiteral("set list on;\nselect ID_NUMBER, ID_CODE, ID_NAME, ID_ACTIVE "
                                                   "from KEV120_ID1_ID8 where ID1_ID8 = %1 order by 1;\n")
                                        .arg(lista));
        QMap<int, QString> w;
        if (r.exitCode != 0) {
            qWarning().noquote() << r.output;
            return w;
        }
        QMap<QString, QString> pola;
        const auto dodaj = [&] {
            if (pola.contains(QStringLiteral("ID_NUMBER")))
                w.insert(pola.value(QStringLiteral("ID_NUMBER")).toInt(),
                         pola.value(QStringLiteral("ID_CODE")) + '|' + pola.value(QStringLiteral("ID_NAME")) + '|'
                             + pola.value(QStringLiteral("ID_ACTIVE")));
            pola.clear();
        };
        for (const QString& linia : r.output.split('\n')) {
            const QStringList p = linia.simplified().split(' ');
            if (p.size() >= 2)
                pola[p[0]] = p.mid(1).join(' ');
            else
                dodaj();
        }
        dodaj();
        return w;
    }
    int czytaj(TDaneTerminala& d, const TerminalProgress& postep = {}, const QString& typ = QStringLiteral("KEV120"),
               int protokol = 1)
    {
        return CzytajDaneTerminala(*kom_, 2, kAdres, postep, d, typ, protokol, 19200, *kev_, kStronaTerminali);
    }
    int zapisz(const TDaneTerminala& d, const TerminalProgress& postep = {},
               const QString& typ = QStringLiteral("kev120"), int protokol = 1)
    {
        return ZapiszDaneTerminala(*kom_, 2, kAdres, postep, d, typ, protokol, 19200, kStronaTerminali);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        dm_ = nowaBazaTestowa(dir_.path());
        QVERIFY(dm_);
        kev_ = std::make_unique<vyx::Tdm1Kev>(*dm_);
    }
    void init()
    {
        vyx::BreakTransmit = false;
        bus_.removeDevice(kAdres);
        bus_.addDevice(kAdres, sim::createPersonality("kev120"));
        bus_.journal().clear();
        kom_ = std::make_unique<TFkomunikacja>(PortOptions{}, std::make_unique<sim::MemoryPort>(bus_), true, zegar_);
        sql(QStringLiteral("delete from KEV120_ID1_ID8"));
    }
    void cleanup() { vyx::BreakTransmit = false; }

    // The setup block read by its offsets: names, settings, list names and code lengths
    // (low four bits + 1), counter and version; list 8, whose descriptor would overlap the
    // version text, is not taken from it.
    void blokUstawienOdczyt()
    {
        const QByteArray blok = blokZPythona();
        QCOMPARE(blok.size(), 207);
        TDaneTerminala d;
        unpackSetupBlock(blok, d, kStronaTerminali);
        QCOMPARE(d.Nazwa, QStringLiteral("Wedzarnia 1"));
        QCOMPARE(d.Nazwa2, QStringLiteral("Linia B"));
        QCOMPARE(d.UstawienieA, 7);
        QCOMPARE(d.UstawienieB, quint8(0x5A));
        QCOMPARE(d.Licznik, quint16(0x1234));
        QCOMPARE(d.Wersja, QStringLiteral("V1.2"));
        for (int n = 1; n <= 7; ++n) {
            QCOMPARE(d.NazwyList[size_t(n - 1)], QStringLiteral("Lista %1").arg(n));
            QCOMPARE(int(d.DlugosciKodow[size_t(n - 1)]), n + 2);
        }
        QVERIFY(d.NazwyList[7].isEmpty());
        QCOMPARE(int(d.DlugosciKodow[7]), 0);

        // Without its flags byte list 7 stays unnamed.
        TDaneTerminala krotki;
        unpackSetupBlock(blok.left(189), krotki, kStronaTerminali);
        QCOMPARE(krotki.NazwyList[5], QStringLiteral("Lista 6"));
        QVERIFY(krotki.NazwyList[6].isEmpty());
    }

    // Packed again: the fixture's bytes less what the terminal alone sets (setting B, the
    // counter, the flags' high bits, the version text), 191 bytes; a name of list 8 puts
    // nothing over the version text's first byte.
    void blokUstawienZapis()
    {
        const QByteArray blok = blokZPythona();
        TDaneTerminala d;
        unpackSetupBlock(blok, d, kStronaTerminali);
        d.NazwyList[7] = QStringLiteral("Ящик");
        d.DlugosciKodow[7] = 6;
        QByteArray oczekiwany = blok.left(191);
        oczekiwany[0] = 0;
        oczekiwany[2] = 0;
        oczekiwany[3] = 0;
        for (int n = 1; n <= 7; ++n)
            oczekiwany[70 + 17 * n] = char(oczekiwany[70 + 17 * n] & 0x0F);
        oczekiwany[190] = 0;
        const QByteArray spakowany = packSetupBlock(d, kStronaTerminali);
        QCOMPARE(spakowany.size(), 191);
        QCOMPARE(spakowany.toHex(), oczekiwany.toHex());

        // A code length of 0 goes out as 1 (flags 0).
        d.DlugosciKodow[1] = 0;
        QCOMPARE(int(quint8(packSetupBlock(d, kStronaTerminali)[70 + 17 * 2])), 0);
    }

    // Operator entries: PIN big-endian as four digits; the code is the number and zeros.
    void wpisOperatora()
    {
        TOperatorTerminala o{1, QStringLiteral("Kowalski"), QStringLiteral("0042")};
        const QByteArray b = packOperatorEntry(7, o, kStronaTerminali);
        QCOMPARE(b.size(), 27);
        QCOMPARE(b.mid(0, 11).toHex(), QByteArray("01002a0700000000000000"));
        QCOMPARE(b.mid(11, 8), QByteArray("Kowalski"));
        const TOperatorTerminala z = unpackOperatorEntry(b, 0, kStronaTerminali);
        QCOMPARE(z.Pin, QStringLiteral("0042"));
        QCOMPARE(z.Nazwa, o.Nazwa);
        QCOMPARE(int(z.Flaga), 1);
    }

    // The whole read: the setup block, list 1 (100 blocks), the operators (10), the named
    // lists among 2 to 7 (10 each); list 3 has no name and is not asked for, nor list 8,
    // whatever the bytes where its descriptor would lie hold.
    void odczytBezNienazwanejListy()
    {
        konfiguracja().setup = blokZListami({1, 2, 4, 5, 6, 7});
        konfiguracja().setup.replace(190, 16, QByteArray("L8").leftJustified(16, '\0'));
        konfiguracja().setup[206] = char(5);
        TDaneTerminala d;
        QCOMPARE(czytaj(d), 0);
        const QStringList z = zapytania();
        QCOMPARE(z.first(), QStringLiteral("F1"));
        QCOMPARE(ileBlokowListy(z, "F2", 1), 100);
        QCOMPARE(ileBlokowListy(z, "F2", 0), 10);
        QCOMPARE(ileBlokowListy(z, "F2", 3), 0);
        QCOMPARE(ileBlokowListy(z, "F2", 8), 0);
        for (int n : {2, 4, 5, 6, 7})
            QCOMPARE(ileBlokowListy(z, "F2", n), 10);
        QCOMPARE(z.size(), 1 + 100 + 10 + 50);
        QVERIFY(d.NazwyList[7].isEmpty());
        QCOMPARE(d.Wersja, QStringLiteral("L8"));
        QVERIFY(!vyx::BreakTransmit);
    }

    // The database mirror: sixteen zeros delete and insert nothing; a longer code is cut
    // to the list's code length; entries replace what the same positions held.
    void lustroBazy()
    {
        TDaneTerminala wzor;
        wzor.NazwyList[1] = QStringLiteral("Partia");
        wzor.DlugosciKodow[1] = 6;
        QByteArray blok = packSetupBlock(wzor, kStronaTerminali);
        blok.resize(207, '\0');
        konfiguracja().setup = blok;
        idWpis(2, 0, QStringLiteral("0000000000000000"), "pusty");
        idWpis(2, 1, QStringLiteral("1234567890123456"), "Schab");
        idWpis(2, 12, QStringLiteral("0000120000000000"), "Boczek");
        sql(QStringLiteral("insert into KEV120_ID1_ID8 (ID1_ID8, ID_NUMBER, ID_CODE, ID_NAME, ID_ACTIVE) "
                           "values (2, 0, '999', 'stary', 0)"));
        sql(QStringLiteral("insert into KEV120_ID1_ID8 (ID1_ID8, ID_NUMBER, ID_CODE, ID_NAME, ID_ACTIVE) "
                           "values (2, 1, '888', 'stary', 0)"));

        TDaneTerminala d;
        QCOMPARE(czytaj(d), 0);
        const QMap<int, QString> w = wierszeIsql(2);
        QVERIFY(!w.contains(0));
        QCOMPARE(w.value(1), QStringLiteral("123456|Schab|1"));
        QCOMPARE(w.value(12), QStringLiteral("000012|Boczek|1"));
        QCOMPARE(w.size(), 2);
        // The record keeps the code as the terminal holds it.
        QCOMPARE(d.Listy[1][1].Kod, QStringLiteral("1234567890123456"));
    }

    // A database failure in the mirror rolls it back whole: the rows of every list read
    // stay as they were, and the read ends with 200 after every block was read.
    void bladBazyWLustrze()
    {
        TDaneTerminala wzor;
        wzor.NazwyList[1] = QStringLiteral("Partia");
        wzor.DlugosciKodow[1] = 4;
        wzor.NazwyList[2] = QStringLiteral("Linia");
        wzor.DlugosciKodow[2] = 4;
        QByteArray blok = packSetupBlock(wzor, kStronaTerminali);
        blok.resize(207, '\0');
        konfiguracja().setup = blok;
        for (int i = 0; i < 10; ++i)
            idWpis(2, i, QStringLiteral("%1000").arg(i + 1, 1, 16), "nowy");
        idWpis(3, 0, QStringLiteral("9000"), "nowy");
        for (int i = 0; i < 10; ++i)
            sql(QStringLiteral("insert into KEV120_ID1_ID8 (ID1_ID8, ID_NUMBER, ID_CODE, ID_NAME, ID_ACTIVE) "
                               "values (2, ?, ?, 'stary', 1)"),
                {i, QStringLiteral("7%1").arg(i)});
        sql(QStringLiteral("insert into KEV120_ID1_ID8 (ID1_ID8, ID_NUMBER, ID_CODE, ID_NAME, ID_ACTIVE) "
                           "values (3, 0, '5555', 'stary', 1)"));
        sql(QStringLiteral("create exception E_SZOSTY 'sixth insert'"));
        sql(QStringLiteral("create trigger T_SZOSTY for KEV120_ID1_ID8 before insert as begin "
                           "if (new.ID1_ID8 = 2 and new.ID_NUMBER = 5) then exception E_SZOSTY; end"));
        TDaneTerminala d;
        const int wynik = czytaj(d);
        sql(QStringLiteral("drop trigger T_SZOSTY"));
        sql(QStringLiteral("drop exception E_SZOSTY"));
        QCOMPARE(wynik, 200);
        const QMap<int, QString> w = wiersze(2);
        QCOMPARE(w.size(), 10);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(w.value(i), QStringLiteral("7%1|stary|1").arg(i));
        QCOMPARE(wiersze(3), (QMap<int, QString>{{0, QStringLiteral("5555|stary|1")}}));
        QCOMPARE(ileBlokowListy(zapytania(), "F2", 2), terminalListBlocks(2));
        QCOMPARE(ileBlokowListy(zapytania(), "F2", 3), terminalListBlocks(3));
    }

    // Codes that moved to other positions on the terminal (two swapped within a list, one
    // moved to another block): the read replaces the list's rows, the unique code index
    // meets no old row.
    void przeniesionyKod()
    {
        TDaneTerminala wzor;
        wzor.NazwyList[1] = QStringLiteral("Partia");
        wzor.DlugosciKodow[1] = 4;
        QByteArray blok = packSetupBlock(wzor, kStronaTerminali);
        blok.resize(207, '\0');
        konfiguracja().setup = blok;
        const int dalej = kTerminalEntriesPerBlock + 3;  // a position of the second block
        idWpis(2, 0, QStringLiteral("2222"), "drugi");
        idWpis(2, 1, QStringLiteral("1111"), "pierwszy");
        idWpis(2, dalej, QStringLiteral("3333"), "trzeci");
        for (const auto& [numer, kod] : {std::pair{0, "1111"}, std::pair{1, "2222"}, std::pair{2, "3333"}})
            sql(QStringLiteral("insert into KEV120_ID1_ID8 (ID1_ID8, ID_NUMBER, ID_CODE, ID_NAME, ID_ACTIVE) "
                               "values (2, ?, ?, 'stary', 1)"),
                {numer, QString::fromLatin1(kod)});
        TDaneTerminala d;
        QCOMPARE(czytaj(d), 0);
        QCOMPARE(wiersze(2),
                 (QMap<int, QString>{{0, QStringLiteral("2222|drugi|1")},
                                     {1, QStringLiteral("1111|pierwszy|1")},
                                     {dalej, QStringLiteral("3333|trzeci|1")}}));
    }

    // What the write selection and the mask choose goes out, nothing else.
    void wyborZapisu_data()
    {
        QTest::addColumn<int>("wybor");
        QTest::addColumn<int>("maska");
        QTest::addColumn<QStringList>("oczekiwane");  // "G1", or list:blocks
        QTest::newRow("setup block only") << 1 << 0 << QStringList{"G1"};
        QTest::newRow("list 1 named") << 4 << 0 << QStringList{"1:100"};
        QTest::newRow("operators") << 2 << 0 << QStringList{"0:10"};
        QTest::newRow("lists 3 and 5 of the mask") << 0 << ((1 << 3) | (1 << 5)) << QStringList{"3:10", "5:10"};
        QTest::newRow("unnamed list 4 in the mask") << 0 << (1 << 4) << QStringList{};
        QTest::newRow("list 8's entries") << 0 << (1 << 8) << QStringList{"8:10"};
    }
    void wyborZapisu()
    {
        QFETCH(int, wybor);
        QFETCH(int, maska);
        QFETCH(QStringList, oczekiwane);
        TDaneTerminala d;
        for (int n : {1, 2, 3, 5, 6, 7, 8})
            d.NazwyList[size_t(n - 1)] = QStringLiteral("L%1").arg(n);
        d.WyborZapisu = quint8(wybor);
        d.MaskaList = quint16(maska);
        QCOMPARE(zapisz(d), 0);
        const QStringList z = zapytania();
        QStringList wyslane;
        if (z.contains("G1"))
            wyslane << "G1";
        for (int n = 0; n <= 8; ++n)
            if (const int ile = ileBlokowListy(z, "G2", n))
                wyslane << QStringLiteral("%1:%2").arg(n).arg(ile);
        QCOMPARE(wyslane, oczekiwane);
        QCOMPARE(z.size(), z.filter(QRegularExpression("^G")).size());
    }

    // What goes out arrives in the terminal as its tables give it, and reads back.
    void zapisIOdczytWpisow()
    {
        TDaneTerminala d;
        d.Nazwa = QStringLiteral("Komora 3");
        d.NazwyList[0] = QStringLiteral("Produkt");
        d.DlugosciKodow[0] = 5;
        d.Listy[0][13] = {QStringLiteral("1234567"), QStringLiteral("Szynka")};
        d.Operatorzy[7] = {1, QStringLiteral("Nowak"), QStringLiteral("0042")};
        d.WyborZapisu = 0x07;
        QCOMPARE(zapisz(d), 0);
        QCOMPARE(konfiguracja().setup.mid(8, 8), QByteArray("Komora 3"));
        const QByteArray op = konfiguracja().lists[0].mid(7 * 27, 27);
        QCOMPARE(op.left(11).toHex(), QByteArray("01002a0700000000000000"));
        // Five digits of the code: 12 34 50, the rest 0.
        QCOMPARE(konfiguracja().lists[1].mid(13 * 24, 8).toHex(), QByteArray("1234500000000000"));

        TDaneTerminala z;
        QCOMPARE(czytaj(z), 0);
        QCOMPARE(z.Nazwa, d.Nazwa);
        QCOMPARE(z.Operatorzy[7].Pin, QStringLiteral("0042"));
        QCOMPARE(z.Operatorzy[7].Nazwa, QStringLiteral("Nowak"));
        QCOMPARE(z.Listy[0][13].Nazwa, QStringLiteral("Szynka"));
        QCOMPARE(wiersze(1).value(13), QStringLiteral("12345|Szynka|1"));
    }

    // The texts travel as the PC's Windows-1251 bytes, one a letter, and read back letter
    // for letter into the record and the database mirror (a sixteen-letter name included).
    void tekstyWStroniePc()
    {
        const auto w1251 = [](const QString& t) { return text::encode(text::CodePage::Windows1251, t); };
        TDaneTerminala d;
        d.Nazwa = QStringLiteral("Мясокомбинат «Ёлка»");
        d.Nazwa2 = QStringLiteral("Коптильня 1");
        d.NazwyList[0] = QStringLiteral("Продукт");
        d.DlugosciKodow[0] = 6;
        d.Listy[0][2] = {QStringLiteral("123456"), QStringLiteral("Колбаса")};
        d.Listy[0][3] = {QStringLiteral("654321"), QStringLiteral("Ветчинаветчинаве")};
        d.Operatorzy[5] = {1, QStringLiteral("Иванов"), QStringLiteral("1234")};
        d.WyborZapisu = 0x07;
        QCOMPARE(zapisz(d), 0);
        QCOMPARE(konfiguracja().setup.mid(8, 25), w1251(d.Nazwa).leftJustified(25, '\0'));
        QCOMPARE(konfiguracja().setup.mid(33, 11).toHex(' '), QByteArray("ca ee ef f2 e8 eb fc ed ff 20 31"));
        QCOMPARE(konfiguracja().setup.mid(54 + 17, 16), w1251(d.NazwyList[0]).leftJustified(16, '\0'));
        QCOMPARE(konfiguracja().lists[0].mid(5 * 27 + 11, 16).toHex(' '),
                 QByteArray("c8 e2 e0 ed ee e2 00 00 00 00 00 00 00 00 00 00"));
        QCOMPARE(konfiguracja().lists[1].mid(2 * 24 + 8, 16), w1251(QStringLiteral("Колбаса")).leftJustified(16, '\0'));
        QCOMPARE(konfiguracja().lists[1].mid(3 * 24 + 8, 16), w1251(QStringLiteral("Ветчинаветчинаве")));

        TDaneTerminala z;
        QCOMPARE(czytaj(z), 0);
        QCOMPARE(z.Nazwa, d.Nazwa);
        QCOMPARE(z.Nazwa2, d.Nazwa2);
        QCOMPARE(z.NazwyList[0], d.NazwyList[0]);
        QCOMPARE(z.Operatorzy[5].Nazwa, QStringLiteral("Иванов"));
        QCOMPARE(z.Listy[0][2].Nazwa, QStringLiteral("Колбаса"));
        QCOMPARE(z.Listy[0][3].Nazwa, QStringLiteral("Ветчинаветчинаве"));
        const QMap<int, QString> rows
            = {{2, QStringLiteral("123456|Колбаса|1")}, {3, QStringLiteral("654321|Ветчинаветчинаве|1")}};
        QCOMPARE(wiersze(1), rows);
        QCOMPARE(wierszeIsql(1), rows);
    }

    // Refusals before anything is sent, and a reply without the echo of the head.
    void niepowodzenia_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<int>("protokol");
        QTest::addColumn<bool>("zlaLitera");
        QTest::addColumn<int>("wynik");
        QTest::addColumn<int>("zapytan");
        QTest::newRow("not a terminal") << "tks2100" << 1 << false << 300 << 0;
        QTest::newRow("PROTOCOL 0") << "fyn120" << 0 << false << 200 << 0;
        QTest::newRow("no echo of the head") << "rav120" << 1 << true << 320 << 1;
    }
    void niepowodzenia()
    {
        QFETCH(QString, typ);
        QFETCH(int, protokol);
        QFETCH(bool, zlaLitera);
        QFETCH(int, wynik);
        QFETCH(int, zapytan);
        konfiguracja().setup = blokZListami({1, 2});
        if (zlaLitera) {
            sim::FaultRule r;
            r.kind = sim::FaultKind::WrongLetter;
            bus_.addFault(kAdres, r);
        }
        TDaneTerminala d;
        QCOMPARE(czytaj(d, {}, typ, protokol), wynik);
        QCOMPARE(int(zapytania().size()), zapytan);
        bus_.journal().clear();
        d.WyborZapisu = 0x07;
        d.MaskaList = 0xFFFF;
        QCOMPARE(zapisz(d, {}, typ, protokol), wynik);
        QCOMPARE(int(zapytania().size()), zapytan);
    }

    // Cancel (the window's handler sets BreakTransmit) stops at the next block with 201;
    // the progress texts and bars follow the blocks.
    void anulowanie()
    {
        konfiguracja().setup = blokZListami({1});
        QStringList teksty;
        QList<int> paski;
        TerminalProgress postep
            = [&](int, int item, const std::optional<QString>& tekst, const std::optional<QString>&) {
                  if (tekst)
                      teksty << *tekst;
                  paski << item;
                  if (paski.size() == 5)
                      vyx::BreakTransmit = true;
              };
        TDaneTerminala d;
        QCOMPARE(czytaj(d, postep), 201);
        QVERIFY(!vyx::BreakTransmit);
        // setup, item bar 100, list 1 blocks 0 to 2; cancelled during block 3.
        QCOMPARE(paski, (QList<int>{-1, 100, 1, 2, 3}));
        QCOMPARE(teksty.first(), QStringLiteral("Считывание данных установки"));
        QCOMPARE(teksty.last(), QStringLiteral("Считывание данных ID1"));
        QCOMPARE(ileBlokowListy(zapytania(), "F2", 1), 4);
    }

    // With the trace on, no PIN byte of an operator block reaches "trans.txt".
    void sladBezPinow()
    {
        const QString plik = dir_.filePath(QStringLiteral("trans.txt"));
        kom_->ustawSlad(true, plik);
        TDaneTerminala d;
        for (int i = 0; i < 100; ++i)
            d.Operatorzy[size_t(i)] = {1, QStringLiteral("Op"), QStringLiteral("6699")};  // 0x1A2B
        d.WyborZapisu = 0x02;
        QCOMPARE(zapisz(d), 0);
        TDaneTerminala z;
        QCOMPARE(czytaj(z), 0);
        QCOMPARE(z.Operatorzy[99].Pin, QStringLiteral("6699"));
        kom_->ustawSlad(false);
        QFile f(plik);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray slad = f.readAll().toLower();
        QVERIFY(slad.contains("** **"));
        QVERIFY(!slad.contains("1a 2b"));
        QVERIFY(slad.contains("01 ** ** 07 00"));
    }
};

QTEST_GUILESS_MAIN(TestTerminalConfig)
#include "tst_terminal_config.moc"
