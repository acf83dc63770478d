/*
 * Runs the controller code against a real embedded database, created once in initTestCase and
 * brought to the current schema by the module's start steps. Tests write through Tdm1Sterowniki or
 * the free store routines, then read back either with the readers under test or with raw SQL from
 * row and scalar, so a writer and a reader that share a mistake do not hide it. The database and
 * both modules are shared by all tests and rows stay behind, so a test works with the key it got
 * from its own insert or empties LOGGERS first. Messages meant for the user are collected in
 * shown_.
 */
#include <QtTest>

#include "tests/vyx/core/db/DbTestSupport.h"

#include "tests/vyx/core/db/QueryBinding.h"
#include "vyx/core/controllers/ControllerLists.h"
#include "vyx/core/controllers/StoreControllerRoutines.h"
#include "vyx/core/controllers/Tdm1Sterowniki.h"
#include "vyx/core/db/BaseSchema.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"

using namespace vyx;

// Controller rows on an embedded database brought to the current schema: the settings
// record's readers and writers, delete and count, pick-lists, list columns, the live
// write and the read-pointer writers.
class TestControllersDb : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Messages from the module and warnings from the schema upgrade land here instead of on a
    // screen. Tests check it both for silence and for the one message a failed update must give.
    QStringList shown_;
    std::unique_ptr<Tdm1> dm_;
    // Built on *dm_, so it must go first. Being declared after dm_, it is also destroyed before it
    // if cleanupTestCase does not run.
    std::unique_ptr<Tdm1Sterowniki> st_;

    // Runs a statement on the module's scratch writer with bound values.
    void exec(const QString& sql, const QVariantList& values = {})
    {
        db::Query q(dm_->IBTransactionSet, QStringList{sql});
        dbtest::bindInOrder(q, values);
        // A failure here is recorded and leaves only this helper; the calling test goes on with
        // its next statement.
        QVERIFY2(dm_->WykonajZapis(q), qPrintable(sql));
    }
    // Gives the first row of the result as a list of columns, or an empty list when the query
    // finds nothing. Further rows are ignored.
    QVariantList row(const QString& sql, const QVariantList& values = {})
    {
        db::Query q(dm_->IBTransactionGet, QStringList{sql});
        dbtest::bindInOrder(q, values);
        q.open();
        QVariantList r;
        if (!q.isEmpty()) {
            for (int c = 0; c < q.fieldCount(); ++c)
                r << q.field(c);
        }
        return r;
    }
    // Without a row this is an invalid QVariant, which toInt() turns into 0 and toString() into an
    // empty text.
    QVariant scalar(const QString& sql, const QVariantList& values = {}) { return row(sql, values).value(0); }

    // Stores a new active controller and returns its key, or 0 when the insert fails. Callers that
    // go on to use the row can check for a key above 0.
    qint32 addController(const QString& caption, const QString& type)
    {
        TSterownikUstawienia r = NowySterownik();
        r.CAPTION_LOGGER = caption;
        r.DEVICETYPE = type;
        r.ACTIVE_STATUS = 1;
        if (!st_->DodajSterownik(r))
            return 0;
        return r.ID_LOGGER;
    }

    // A record with a distinct value in every field the writers store.
    static TSterownikUstawienia filledRecord()
    {
        // ID_LOGGER and the read pointers are not set here: the key comes from the insert, and the
        // pointers have writers of their own.
        TSterownikUstawienia r;
        r.CAPTION_LOGGER = QStringLiteral("Komora wędzarnicza 3");
        r.COM = 4;
        r.BAUDRATE = 19200;
        r.ADDRESS485 = 17;
        r.PROTOCOL = 1;
        r.DEVICETYPEINT = 24;
        r.DEVICETYPE = QStringLiteral("qvex700");
        r.DEVICECODE = QStringLiteral("VQ");
        r.ERASEBUFFER = 1;
        r.POS_X = 120;
        r.POS_Y = 240;
        r.POS_PAGE = 2;
        r.ACTIVE_STATUS = 1;
        r.FORMAT_TEMPERATURE = QStringLiteral("%3.1f °C");
        // Gives 850 for F00, 853 for F01 and so on up to 1147 for F99, so two swapped columns show
        // up in the comparison.
        for (int i = 0; i < TSterownikUstawienia::kLiczbaSetup; ++i)
            r.SETUP[i] = 1000 + i * 3 - 150;
        r.READ_MAX_PAGE_NUM_KEV120 = 3920;
        r.PODZIEL_ID_WYROBU = true;
        for (int i = 0; i < 8; ++i)
            r.DLUGOSC_PODZIAL[i] = i + 2;
        // The headers get 30 to 41 except the sixth, which is -1, to show that a negative number
        // survives the round trip.
        for (int i = 0; i < 12; ++i)
            r.ID_NAGLOWEK[i] = i == 5 ? -1 : 30 + i;
        r.HLS_IDENT_STARY = true;
        r.HLS_IDENT_PREFIX = true;
        r.HLS_IDENT_PREFIX_DL = 3;
        // Names carry letters outside ASCII to test the character set both ways. Units alternate,
        // with "%" on the even indexes, so the thirteenth channel (index 12) has "%".
        for (int i = 0; i < 13; ++i) {
            r.KANAL_NAZWA[i] = QStringLiteral("Kanał %1 ąę").arg(i + 1);
            r.KANAL_JEDN[i] = i % 2 ? QStringLiteral("°C") : QStringLiteral("%");
        }
        // Thresholds are stored as whole tenths, 12.4 as 124 and -3.5 as -35, so values with one
        // decimal come back equal.
        r.MAXK = {12.4, 80.5, -3.5};
        r.MINK = {1.1, -20.0, 0.5};
        r.TYP_WARTOSCI = {0, 1, 1};
        // Runs from 40 down to 9 and so never holds 0, which the reader would replace by the
        // icon's own position and spoil the comparison.
        for (int i = 0; i < 32; ++i)
            r.IKONAP[i] = 40 - i;
        r.AUTO_SYNCHR_TIME = true;
        r.LD_CONTROL = true;
        r.TYP_PRODUKTU = 1;
        r.NUMER_PRODUKTU = 7;
        r.FTP_ID = 2;
        r.FTP_DIR = QStringLiteral("zaklad/komora3");
        r.NUMER_SERYJNY = 123456;
        r.LAN_ACTIVE = 1;
        r.LAN_IP = QStringLiteral("192.168.100.200");
        r.TKS026 = true;
        return r;
    }

    // A new controller edited to filledRecord(), with its SETUP values and read pointer
    // stored, as the controller list does it; ID_LOGGER 0 when a step failed.
    TSterownikUstawienia storeFilledController(qint32 readPointer)
    {
        // Takes two steps because the insert leaves some columns NULL, among them the serial
        // number and the LAN and FTP fields. A fresh record is inserted first, then the filled one
        // is written over it.
        TSterownikUstawienia r = NowySterownik();
        TSterownikUstawienia edited = filledRecord();
        if (!st_->DodajSterownik(r))
            return {};
        // The insert put the new key into r; the update and the two writers after it find the row
        // by this key.
        edited.ID_LOGGER = r.ID_LOGGER;
        // UstawPoziomRejestracji reports success with 0, while the two calls before it return
        // true. The chain stops at the first step that fails.
        if (!st_->ZmienSterownik(edited) || !st_->ZapiszSetup(edited.ID_LOGGER, edited.SETUP)
            || st_->UstawPoziomRejestracji(edited.ID_LOGGER, readPointer) != 0)
            return {};
        return edited;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        Tdm1Config config;
        config.databaseName = dir_.filePath(QStringLiteral("vyx3.gdb"));
        config.login.user = QStringLiteral("SYSDBA");
        {
            // A test database needs no flush per commit: the upgrade chain then takes a
            // fraction of the time.
            db::Connection c(db::ConnectionParams{config.databaseName, config.login.user, {}},
                             db::AttachmentRole::Window);
            c.createDatabase();
            db::createBaseSchema(c);
            // Detached before gfix runs, since that is a separate process which opens the same
            // file to change its write mode.
            c.detach();
            QCOMPARE(dbtest::runTool(QStringLiteral("gfix"),
                                     {QStringLiteral("-write"), QStringLiteral("async"), QStringLiteral("-user"),
                                      QStringLiteral("SYSDBA"), config.databaseName})
                         .exitCode,
                     0);
        }
        Tdm1Services services;
        // The callbacks must be in place before the module is built, because the services, the
        // start steps and the notices they use are passed to it at construction.
        services.pokazKomunikat = [this](const QString& t) { shown_ << t; };
        Tdm1StartSteps steps;
        schema::SchemaNotices notices;
        notices.warning = [this](const QString& caption, const QString& text) { shown_ << caption + '|' + text; };
        schema::installSchemaStartSteps(steps, notices);
        dm_ = std::make_unique<Tdm1>(config, services, steps);
        QCOMPARE(dm_->DataModuleCreate(), Tdm1::StartStatus::Connected);
        // The whole upgrade from the base schema has to pass without a single message. Later tests
        // rely on shown_ holding only what they caused themselves.
        QVERIFY2(shown_.isEmpty(), qPrintable(shown_.join('\n')));
        st_ = std::make_unique<Tdm1Sterowniki>(*dm_);
    }

    void cleanupTestCase()
    {
        // Released before the module it was built on.
        st_.reset();
        dm_.reset();
    }

    // QtTest calls this before each test function and again for each of its data rows, so messages
    // never carry over.
    void init() { shown_.clear(); }

    void newKeyComesFromTheInsert()
    {
        // Another copy has stored a row with a higher key meanwhile: the greatest key is
        // not the new row's.
        exec("insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER) values (:ID, :C)", {5000, "other copy"});
        TSterownikUstawienia r = NowySterownik();
        r.CAPTION_LOGGER = QStringLiteral("nowy");
        QVERIFY(st_->DodajSterownik(r));
        QVERIFY(r.ID_LOGGER > 0);
        // A key fetched with a query for the greatest ID_LOGGER would give 5000 here, the row of
        // the other copy.
        QVERIFY(r.ID_LOGGER != 5000);
        QCOMPARE(scalar("select CAPTION_LOGGER from LOGGERS where ID_LOGGER = :ID", {r.ID_LOGGER}).toString(),
                 QStringLiteral("nowy"));
        TSterownikUstawienia second = NowySterownik();
        QVERIFY(st_->DodajSterownik(second));
        QVERIFY(second.ID_LOGGER != r.ID_LOGGER);
        // Takes the foreign row out again so that its high key does not linger in the shared
        // database.
        exec("delete from LOGGERS where ID_LOGGER = :ID", {5000});
    }

    void insertStoresItsColumnsOnly()
    {
        TSterownikUstawienia r = filledRecord();
        // The record holds a value for every column read below, so a NULL there means the insert
        // left the column out, not that it had nothing to store.
        QVERIFY(st_->DodajSterownik(r));
        const QVariantList lan = row("select NUMER_SERYJNY, LAN_ACTIVE, LAN_IP, FTP_DIR, IKONAP1, MAXK1, LD_CONTROL "
                                     "from LOGGERS where ID_LOGGER = :ID",
                                     {r.ID_LOGGER});
        QCOMPARE(lan.size(), 7);
        for (const QVariant& v : lan)
            QVERIFY(v.isNull());
        // Channel names and units, like AUTO_SYNCHR_TIME, do belong to the insert. Index 12 is
        // even, so filledRecord gave it "%".
        QCOMPARE(scalar("select KANAL13_JEDN from LOGGERS where ID_LOGGER = :ID", {r.ID_LOGGER}).toString(),
                 QStringLiteral("%"));
        QCOMPARE(scalar("select AUTO_SYNCHR_TIME from LOGGERS where ID_LOGGER = :ID", {r.ID_LOGGER}).toInt(), 1);

        TSterownikUstawienia back;
        st_->CzytajSterownik(r.ID_LOGGER, back, true);
        // Columns left NULL read as 0 or as an empty text, even though the record inserted had a
        // serial number and an address.
        QCOMPARE(back.NUMER_SERYJNY, 0);
        QCOMPARE(back.LAN_ACTIVE, 0);
        QVERIFY(back.LAN_IP.isEmpty());
    }

    void failedInsertKeepsTheKey()
    {
        TSterownikUstawienia r = NowySterownik();
        r.CAPTION_LOGGER = QString(101, QLatin1Char('x'));  // longer than its column
        const int before = scalar("select count(*) from LOGGERS").toInt();
        QVERIFY(!st_->DodajSterownik(r));
        // The key is set only once a row is stored, so 0 tells the caller that there is none.
        // Unlike a failed update, a failed insert shows no message, and the write transaction is
        // closed again.
        QCOMPARE(r.ID_LOGGER, 0);
        QCOMPARE(scalar("select count(*) from LOGGERS").toInt(), before);
        QVERIFY(shown_.isEmpty());
        QVERIFY(!dm_->IBTransactionSet.isActive());
    }

    void insertUpdateFullReadReturnsEveryField()
    {
        const TSterownikUstawienia edited = storeFilledController(777);
        QVERIFY(edited.ID_LOGGER > 0);
        TDaneBiezace d;
        d.IdLoggera = edited.ID_LOGGER;
        // The same position that storeFilledController stored, so the expected value is 777
        // whether or not the live write touches this column.
        d.AdresPoprzedniejStrony = 777;
        d.AdresOstatniejStrony = 901;
        QVERIFY(st_->ZapiszStanBiezacy(d));

        TSterownikUstawienia back;
        back.LiczbaProb = 2;  // cleared by the reader: no column
        st_->CzytajSterownik(edited.ID_LOGGER, back, true);
        TSterownikUstawienia expected = edited;
        expected.READ_ADDRESSPREVREG = 777;
        expected.READ_ADDRESSLASTREG = 901;
        // The single comparisons come first only to name the field that differs; the comparison of
        // whole records below covers the rest.
        QCOMPARE(back.CAPTION_LOGGER, expected.CAPTION_LOGGER);
        QCOMPARE(back.SETUP, expected.SETUP);
        QCOMPARE(back.KANAL_NAZWA, expected.KANAL_NAZWA);
        QCOMPARE(back.MAXK, expected.MAXK);
        QCOMPARE(back.MINK, expected.MINK);
        QCOMPARE(back.IKONAP, expected.IKONAP);
        QCOMPARE(back.ID_NAGLOWEK, expected.ID_NAGLOWEK);
        QCOMPARE(back.LAN_IP, expected.LAN_IP);
        QVERIFY(back == expected);

        // Writing what was read stores the same row again.
        QVERIFY(st_->ZmienSterownik(back));
        TSterownikUstawienia again;
        st_->CzytajSterownik(edited.ID_LOGGER, again, true);
        QVERIFY(again == expected);
        QVERIFY(shown_.isEmpty());
    }

    void shortAndThreadReadersTakeTheirColumns()
    {
        const TSterownikUstawienia edited = storeFilledController(55);
        QVERIFY(edited.ID_LOGGER > 0);

        TSterownikUstawienia k;
        // The row has a value in every column, so an empty or zero field below shows that the
        // short reader does not take that column. The SETUP values do come along without being
        // asked for.
        st_->CzytajSterownikKrotko(edited.ID_LOGGER, k);
        QCOMPARE(k.ID_LOGGER, edited.ID_LOGGER);
        QCOMPARE(k.CAPTION_LOGGER, edited.CAPTION_LOGGER);
        QCOMPARE(k.DLUGOSC_PODZIAL, edited.DLUGOSC_PODZIAL);
        QCOMPARE(k.ID_NAGLOWEK, edited.ID_NAGLOWEK);
        QCOMPARE(k.SETUP, edited.SETUP);
        QVERIFY(k.LD_CONTROL);
        // Stored as true in the row, false here because this reader skips it; the reader used on
        // the store below does take it.
        QVERIFY(!k.AUTO_SYNCHR_TIME);
        QVERIFY(k.KANAL_NAZWA[0].isEmpty());
        QCOMPARE(k.IKONAP[0], 0);
        QCOMPARE(k.MAXK[0], 0.0);
        QCOMPARE(k.LAN_ACTIVE, 0);
        QCOMPARE(k.READ_ADDRESSPREVREG, 0);
        QVERIFY(k.FTP_DIR.isEmpty());

        std::unique_ptr<TDataModule1> store = dm_->UtworzMagazyn(db::AttachmentRole::Window);
        TSterownikUstawienia t;
        // This reader takes the fields the short one leaves out, such as the read pointer,
        // thresholds and LAN address, but not the channel names, icons or FTP settings.
        CzytajUstawieniaSterownika(*store, edited.ID_LOGGER, t);
        QCOMPARE(t.CAPTION_LOGGER, edited.CAPTION_LOGGER);
        QCOMPARE(t.SETUP, edited.SETUP);
        QVERIFY(t.AUTO_SYNCHR_TIME);
        QCOMPARE(t.READ_ADDRESSPREVREG, 55);
        QCOMPARE(t.MAXK, edited.MAXK);
        QCOMPARE(t.TYP_WARTOSCI, edited.TYP_WARTOSCI);
        QCOMPARE(t.NUMER_SERYJNY, edited.NUMER_SERYJNY);
        QCOMPARE(t.LAN_ACTIVE, 1);
        QCOMPARE(t.LAN_IP, edited.LAN_IP);
        QVERIFY(t.KANAL_NAZWA[0].isEmpty());
        QCOMPARE(t.IKONAP[0], 0);
        QCOMPARE(t.FTP_ID, 0);

        TSterownikUstawienia missing;
        missing.CAPTION_LOGGER = QStringLiteral("stale");
        CzytajUstawieniaSterownika(*store, 987654, missing);
        // For an unknown key the old content is cleared to a plain default record. CzytajSterownik
        // differs: it also fills in default channel names and icon numbers.
        QVERIFY(missing == TSterownikUstawienia{});
    }

    void deletedControllerReadsAsDefaultRecord()
    {
        const qint32 id = addController(QStringLiteral("do usunięcia"), QStringLiteral("belora"));
        QVERIFY(id > 0);
        // Makes the SETUP row, which is later expected to outlive the controller.
        QVERIFY(st_->ZapiszSetup(id, TSterownikUstawienia{}.SETUP));
        exec("insert into NAZWY_ALARMOW (ID_LOGGER, NR_ALARMU, NAZWA_AL) values (:I, 1, 'a')", {id});
        exec("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, ID_PROCES) values (:I, 1, 'p', 0)",
             {id});
        exec("insert into NAZWY_KROKOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, ID_PROCES) values (:I, 1, 'k', 0)", {id});
        QString blad;
        // The answer is an optional bool, so "no processes" has to be an actual false and not an
        // empty value.
        QCOMPARE(st_->MaProcesy(id, blad), std::optional<bool>(false));
        exec("insert into PROCES_MAIN (ID_LOGGER, PROGRAM_NR) values (:I, 3)", {id});
        exec("insert into PROCES_MAIN (ID_LOGGER, PROGRAM_NR) values (:I, 4)", {id});
        QCOMPARE(st_->MaProcesy(id, blad), std::optional<bool>(true));

        QVERIFY(st_->UsunSterownik(id));
        for (const char* table : {"LOGGERS", "NAZWY_ALARMOW", "NAZWY_PROGRAMOW", "NAZWY_KROKOW"})
            QCOMPARE(scalar(QStringLiteral("select count(*) from %1 where ID_LOGGER = :I").arg(table), {id}).toInt(),
                     0);
        // Processes and the SETUP row stay.
        QCOMPARE(scalar("select count(*) from PROCES_MAIN where ID_LOGGER = :I", {id}).toInt(), 2);
        QCOMPARE(scalar("select count(*) from SETUP where ID_LOGGER = :I", {id}).toInt(), 1);

        // Starts from a filled record to prove that reading a deleted controller clears every
        // field.
        TSterownikUstawienia r = filledRecord();
        st_->CzytajSterownik(id, r, true);
        TSterownikUstawienia expected;
        // Icons without a stored number take their own position, 1 to 32, and the channels get the
        // default names for an empty device type.
        for (int n = 1; n <= 32; ++n)
            expected.IKONAP[n - 1] = n;
        expected.KANAL_NAZWA = DomyslneNazwyKanalow(QString());
        QVERIFY(r == expected);
        QCOMPARE(r.KANAL_NAZWA[3], QStringLiteral("T. дыма"));
        QCOMPARE(st_->MaProcesy(-5, blad), std::optional<bool>(false));
        QVERIFY(blad.isEmpty());
    }

    void readerConversions()
    {
        const qint32 id = addController(QStringLiteral("konwersje"), QStringLiteral("belora"));
        // Each value exercises one rule of the reader: a blank first name brings the default
        // names, icon 0 becomes its position, tenths become decimals, and a flag is true for 1 but
        // not for 2 or -1.
        exec("update LOGGERS set KANAL1_NAZWA = ' ', IKONAP3 = 0, IKONAP4 = 9, MAXK1 = 124, MINK2 = -5, "
             "LD_CONTROL = 2, TKS026 = 1, HLS_IDENT_STARY = -1, COM = 260, READ_MAX_PAGE_NUM_KEV120 = 3920 "
             "where ID_LOGGER = :I",
             {id});
        TSterownikUstawienia r;
        st_->CzytajSterownik(id, r, false);
        QCOMPARE(r.KANAL_NAZWA, DomyslneNazwyKanalow(QStringLiteral("belora")));
        QCOMPARE(r.KANAL_NAZWA[12], QStringLiteral("K 12"));
        QCOMPARE(r.IKONAP[2], 3);
        QCOMPARE(r.IKONAP[3], 9);
        QCOMPARE(r.MAXK[0], 12.4);
        QCOMPARE(r.MINK[1], -0.5);
        QVERIFY(!r.LD_CONTROL);
        QVERIFY(r.TKS026);
        QVERIFY(!r.HLS_IDENT_STARY);
        // The field is one byte wide, so 260 keeps only its low eight bits: 260 - 256 = 4.
        QCOMPARE(r.COM, quint8(4));
        QCOMPARE(r.READ_MAX_PAGE_NUM_KEV120, qint16(3920));

        // A set first channel name keeps all thirteen names and units as stored.
        exec("update LOGGERS set KANAL1_NAZWA = 'Komora', KANAL2_NAZWA = NULL, KANAL5_NAZWA = '', KANAL4_JEDN = 'bar' "
             "where ID_LOGGER = :I",
             {id});
        st_->CzytajSterownik(id, r, false);
        QCOMPARE(r.KANAL_NAZWA[0], QStringLiteral("Komora"));
        QVERIFY(r.KANAL_NAZWA[1].isEmpty());
        QVERIFY(r.KANAL_NAZWA[4].isEmpty());
        QCOMPARE(r.KANAL_JEDN[3], QStringLiteral("bar"));

        // Writing back stores the icon numbers the reader gave; thresholds halves to even.
        r.MAXK = {12.25, 12.75, 0};
        QVERIFY(st_->ZmienSterownik(r));
        // 12.25 is 122.5 tenths and goes down to the even 122; 12.75 is 127.5 tenths and goes up
        // to the even 128. IKONAP3 was 0 in the row and is now stored as the 3 the reader gave.
        QCOMPARE(row("select IKONAP3, MAXK1, MAXK2 from LOGGERS where ID_LOGGER = :I", {id}),
                 (QVariantList{3, 122, 128}));
    }

    void failedUpdateShowsTheMessage()
    {
        const qint32 id = addController(QStringLiteral("przed"), QStringLiteral("qvex700"));
        TSterownikUstawienia r;
        st_->CzytajSterownik(id, r, false);
        r.CAPTION_LOGGER = QStringLiteral("po");
        r.LAN_IP = QStringLiteral("1234567890123456");  // longer than its column
        // The address has 16 characters and makes the whole statement fail, so the new caption
        // must not be stored either. The user sees exactly one message and no write transaction
        // stays open.
        QVERIFY(!st_->ZmienSterownik(r));
        QCOMPARE(shown_.size(), 1);
        QVERIFY(!shown_.first().isEmpty());
        QVERIFY(!dm_->IBTransactionSet.isActive());
        QCOMPARE(scalar("select CAPTION_LOGGER from LOGGERS where ID_LOGGER = :I", {id}).toString(),
                 QStringLiteral("przed"));
    }

    void setupRowCreatedOnceAndOverwritten()
    {
        const qint32 id = addController(QStringLiteral("setup"), QStringLiteral("hls-500"));
        QVERIFY(st_->UtworzWierszSetup(id));
        // The second call finds the row already there and still reports success; the count below
        // shows that it added nothing.
        QVERIFY(st_->UtworzWierszSetup(id));
        QCOMPARE(scalar("select count(*) from SETUP where ID_LOGGER = :I", {id}).toInt(), 1);
        std::array<qint32, 100> v{};
        v[0] = 5;
        v[99] = -7;
        QVERIFY(st_->ZapiszSetup(id, v));
        QCOMPARE(row("select F00, F01, F99 from SETUP where ID_LOGGER = :I", {id}), (QVariantList{5, 0, -7}));
        TSterownikUstawienia r;
        st_->CzytajSterownik(id, r, false);
        // The last argument of CzytajSterownik decides whether the SETUP values are read; with
        // false they stay at 0 though the row has others.
        QCOMPARE(r.SETUP[0], 0);  // not asked for
        st_->CzytajSterownik(id, r, true);
        QCOMPARE(r.SETUP, v);
    }

    void liveWriteValues()
    {
        const qint32 id = addController(QStringLiteral("live"), QStringLiteral("qvex700"));
        // Filled beforehand so that the NULLs checked at the end prove the live write clears these
        // columns.
        exec("update LOGGERS set READ_ID1 = 3, READ_ID8 = 4, READ_OPERATOR_LOGGED = 5 where ID_LOGGER = :I", {id});
        TDaneBiezace d;
        d.IdLoggera = id;
        // Measurements are stored as tenths cut towards zero, not rounded: 21.97 gives 219.7 and
        // is stored as 219, -3.45 gives -34.5 and is stored as -34.
        d.Kanaly[0] = 21.97f;
        d.Kanaly[1] = -3.45f;
        d.TempZadanaBatonu = -200000.0f;
        d.TempZadanaKomory = -200000.0f;
        d.Wilgotnosc = 65.5f;
        d.WilgotnoscZadana = 70;
        // Longer than what is kept: the first ten characters, "QVEX700 fi", are stored and the
        // write does not fail.
        d.WersjaOprogramowania = QStringLiteral("QVEX700 firmware 2.17.4 build 2026");
        d.Identyfikatory[0] = QStringLiteral("PARTIA-1");
        d.Operator = QStringLiteral("12");
        d.Alarm = true;
        d.NumerAlarmu = 3;
        // The top bit is set, so in a signed 32-bit column this is -16777215. The check below
        // casts back to unsigned to compare the bits.
        d.Przekazniki = 0xFF000001u;
        // Days since 30 December 1899, with the time of day as the fraction; .5 is noon.
        d.CzasSterownika = 46000.5;  // 2025-12-09 12:00
        const QDateTime now(QDate(2026, 12, 13), QTime(10, 0, 0));
        // The time is passed in so that READ_LASTREADED can be compared exactly.
        QVERIFY(st_->ZapiszStanBiezacy(d, now));
        const QVariantList v
            = row("select READ_TEMPCHAMBER, READ_TEMPBAR, READ_SETTEMPBAR, READ_SETTEMPCHAMBER, READ_HUMIDITY, "
                  "READ_SETHUMIDITY, READ_SOFTVER, READ_KEV_ID1, READ_OPERATOR_KEV, READ_ALARM, READ_ALARM_NUMBER, "
                  "READ_RELAYS32, READ_LASTREADED, READ_DEVICEDATETIME, READ_ID1, READ_ID8, READ_OPERATOR_LOGGED "
                  "from LOGGERS where ID_LOGGER = :I",
                  {id});
        QCOMPARE(v.size(), 17);
        QCOMPARE(v[0].toInt(), 219);
        QCOMPARE(v[1].toInt(), -34);
        QCOMPARE(v[2].toInt(), 0);
        QCOMPARE(v[3].toInt(), 0);  // a missing set chamber temperature reads as absent, like the others
        QCOMPARE(v[4].toInt(), 655);
        QCOMPARE(v[5].toInt(), 700);
        QCOMPARE(v[6].toString(), QStringLiteral("QVEX700 fi"));
        QCOMPARE(v[7].toString(), QStringLiteral("PARTIA-1"));
        QCOMPARE(v[8].toString(), QStringLiteral("12"));
        QCOMPARE(v[9].toInt(), 1);
        QCOMPARE(v[10].toInt(), 3);
        QCOMPARE(quint32(v[11].toInt()), 0xFF000001u);
        QCOMPARE(v[12].toDateTime(), now);
        QCOMPARE(v[13].toDateTime(), QDateTime(QDate(2025, 12, 9), QTime(12, 0)));
        QVERIFY(v[14].isNull());
        QVERIFY(v[15].isNull());
        QVERIFY(v[16].isNull());
    }

    // The poll's pointers are stored after a successful poll only; the read position of a
    // type whose log reader keeps it in the row is the reader's alone (a poll's copy of it may
    // be older than the reader's last commit, or 0xFFFF when the counter did not answer).
    void liveWriteKeepsPointersOnFailedPoll_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("polledPrev");
        QTest::addColumn<int>("prev");
        QTest::addColumn<int>("last");
        // The row starts with pointers 10 and 20 and the poll brings 32 as the last one. For this
        // type a successful poll replaces both, giving 31 and 32.
        QTest::newRow("hls2000, result 0 overwrites") << "hls2000" << 0 << 31 << 31 << 32;
        QTest::newRow("qvex700, result 0 keeps the reader's position") << "qvex700" << 0 << 31 << 10 << 32;
        // The poll brings 65535 as its position; the stored 10 must survive while the last pointer
        // still moves to 32.
        QTest::newRow("tkr023, counter not read") << "tkr023" << 0 << 0xFFFF << 10 << 32;
        QTest::newRow("result 4 keeps") << "hls2000" << 4 << 31 << 10 << 20;
        QTest::newRow("result 200 keeps") << "qvex700" << 200 << 31 << 10 << 20;
    }

    void liveWriteKeepsPointersOnFailedPoll()
    {
        QFETCH(QString, type);
        QFETCH(int, result);
        QFETCH(int, polledPrev);
        const qint32 id = addController(QStringLiteral("pointers"), type);
        exec("update LOGGERS set READ_ADDRESSPREVREG = 10, READ_ADDRESSLASTREG = 20 where ID_LOGGER = :I", {id});
        TDaneBiezace d;
        d.IdLoggera = id;
        // The type is given in the poll data as well as in the controller's row.
        d.TypUrzadzenia = type;
        d.StatusTransmisji = result;
        d.AdresPoprzedniejStrony = polledPrev;
        d.AdresOstatniejStrony = 32;
        d.Kanaly[0] = 50.0f;
        QVERIFY(st_->ZapiszStanBiezacy(d));
        const QVariantList v
            = row("select READ_ADDRESSPREVREG, READ_ADDRESSLASTREG, READ_STATUSTRANSMISJI, READ_TEMPCHAMBER "
                  "from LOGGERS where ID_LOGGER = :I",
                  {id});
        QTEST(v[0].toInt(), "prev");
        QTEST(v[1].toInt(), "last");
        // A failed poll holds back only the pointers: its status and the measured values are
        // stored all the same, 50.0 as 500.
        QCOMPARE(v[2].toInt(), result);
        QCOMPARE(v[3].toInt(), 500);
    }

    void failedLiveWriteKeepsThePreviousPoll()
    {
        const qint32 id = addController(QStringLiteral("keep"), QStringLiteral("qvex700"));
        TDaneBiezace d;
        d.IdLoggera = id;
        d.Kanaly[0] = 20.0f;
        QVERIFY(st_->ZapiszStanBiezacy(d));
        // An operator text cannot fail the write (cut to its column); a database that refuses
        // the row can: a check constraint stands in for such a refusal.
        exec("alter table LOGGERS add constraint CHK_TEST_LIVE check (READ_TEMPCHAMBER < 1000)");
        // Stored as 1500 tenths, which the constraint refuses, while the first poll's 20.0 was 200
        // and passed.
        d.Kanaly[0] = 150.0f;
        d.Stan = 10;
        QVERIFY(!st_->ZapiszStanBiezacy(d));
        QVERIFY(!dm_->IBTransactionSet.isActive());
        // Both columns still hold the first poll, so the refused write left no part behind.
        QCOMPARE(row("select READ_TEMPCHAMBER, READ_STAN_STEROWNIKA from LOGGERS where ID_LOGGER = :I", {id}),
                 (QVariantList{200, 0}));
        // The table is shared, so the constraint is removed before later tests store their rows.
        exec("alter table LOGGERS drop constraint CHK_TEST_LIVE");
    }

    void readPointerWriters()
    {
        const qint32 id = addController(QStringLiteral("wskaznik"), QStringLiteral("tkr023"));
        QCOMPARE(st_->UstawPoziomRejestracji(id, 4095), 0);
        QCOMPARE(scalar("select READ_ADDRESSPREVREG from LOGGERS where ID_LOGGER = :I", {id}).toInt(), 4095);

        std::unique_ptr<TDataModule1> store = dm_->UtworzMagazyn(db::AttachmentRole::Window);
        // 131071 is 2 * 65536 - 1 and needs 17 bits, so the column, the writer and the record's
        // field must all be wider than 16 bits.
        QVERIFY(ZapiszWskaznikRejestracji(*store, 131071, id));
        QCOMPARE(scalar("select READ_ADDRESSPREVREG from LOGGERS where ID_LOGGER = :I", {id}).toInt(), 131071);
        TSterownikUstawienia r;
        st_->CzytajSterownik(id, r, false);
        QCOMPARE(r.READ_ADDRESSPREVREG, 131071);
    }

    void pickListsFilterByDeviceType()
    {
        // The lists cover every stored controller, so rows left by earlier tests have to go first.
        exec("delete from LOGGERS");
        addController(QStringLiteral("Wędzarnia B"), QStringLiteral("qvex700"));
        addController(QStringLiteral("Autoklaw"), QStringLiteral("rav120"));
        const qint32 a = addController(QStringLiteral("Komora A"), QStringLiteral("qvex700"));
        addController(QStringLiteral("Komora C"), QStringLiteral("QVEX700"));
        addController(QStringLiteral("Bęben"), QStringLiteral("hls-500"));

        // The entry already in the list must still come first afterwards: the names are appended
        // to it.
        QStringList names{QStringLiteral("kept")};
        ListaNazwSterownikow(names, dm_->IBQuerySterownikiAll, QStringLiteral("qvex700"));
        // The type is matched with its exact case, so "Komora C" with type "QVEX700" is left out.
        // The names come sorted by caption, not in the order they were inserted.
        QCOMPARE(names, (QStringList{"kept", "Komora A", "Wędzarnia B"}));
        QVERIFY(dm_->IBQuerySterownikiAll.isOpen());

        QStringList keys, captions;
        ListaSterownikow(keys, captions, dm_->IBQuerySterownikiAll, QStringLiteral("qvex700"));
        QCOMPARE(captions, (QStringList{"Komora A", "Wędzarnia B"}));
        // Keys and captions run in parallel, so the first key belongs to "Komora A", although that
        // controller was the third to be inserted.
        QCOMPARE(keys.first(), QString::number(a));

        keys.clear();
        captions.clear();
        // An empty type switches the filter off, and all five controllers are listed.
        ListaSterownikow(keys, captions, dm_->IBQuerySterownikiAll, QString());
        QCOMPARE(captions, (QStringList{"Autoklaw", "Bęben", "Komora A", "Komora C", "Wędzarnia B"}));
        QCOMPARE(keys.size(), 5);
    }

    void listColumnsOfRows()
    {
        exec("delete from LOGGERS");
        exec("insert into LOGGERS (CAPTION_LOGGER, DEVICETYPE, DEVICECODE, BAUDRATE, COM, ADDRESS485, LAN_ACTIVE) "
             "values ('A', 'hls2000', 'VQ', 19200, 3, 12, 0)");
        exec("insert into LOGGERS (CAPTION_LOGGER, DEVICETYPE, DEVICECODE, BAUDRATE, COM, ADDRESS485, LAN_ACTIVE) "
             "values ('B', 'qvex700', NULL, 19200, 3, 12, 1)");
        exec("insert into LOGGERS (CAPTION_LOGGER, DEVICETYPE) values ('C', 'tks026')");
        db::Query& q = dm_->IBQuerySterownikiAll;
        // A list filled earlier can leave this query open; closing it first makes it run again and
        // see the three new rows.
        q.close();
        q.open();
        QCOMPARE(q.recordCount(), 3);
        // Without a row number the first row is used, here controller A on a serial port.
        KolumnyWyliczoneSterownika k = IBQuerySterownikiAllCalcFields(q);
        QCOMPARE((QStringList{k.DEVICETYPE_STR, k.baudRateStr, k.comStr, k.ADDRESS485str}),
                 (QStringList{"HLS 2000 (VQ-02)", "19200", "3", "12"}));
        k = IBQuerySterownikiAllCalcFields(q, 1);
        // With LAN_ACTIVE at 1 the serial columns stay blank although the row has a baud rate, a
        // port and an address. A NULL device code adds nothing after the name.
        QCOMPARE((QStringList{k.DEVICETYPE_STR, k.baudRateStr, k.comStr, k.ADDRESS485str}),
                 (QStringList{"Qvex 700", "", "", ""}));
        k = IBQuerySterownikiAllCalcFields(q, 2);
        // Nothing but caption and type was stored for C: baud rate and port come out blank, the
        // address as "0".
        QCOMPARE((QStringList{k.DEVICETYPE_STR, k.baudRateStr, k.comStr, k.ADDRESS485str}),
                 (QStringList{"TKS - 026", "", "", "0"}));
    }
};

// Runs with a QCoreApplication and no display, which is enough as messages only go into shown_.
QTEST_GUILESS_MAIN(TestControllersDb)
#include "tst_controllers_db.moc"
