// The FTP connections over a database with the program's full schema, on the embedded
// engine.

#include <memory>
#include <thread>

#include <QtTest>

#include "vyx/core/db/Error.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/ftp/FtpConnections.h"
#include "vyx/core/ftp/FtpPassword.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"

using namespace vyx;

// The test functions share one database file in dir_ and one open module, dm_. QtTest calls init()
// before every test function and every data row, so each starts with an empty FTP table and can't
// depend on rows left by another.
class TestFtpConnections : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;

    // Opens a further module on the same database file and returns null unless the start ends as
    // Connected. With zSchematem the schema steps are added to the start, which initTestCase needs
    // once. The writer threads pass false and so rely on the schema already being there.
    std::unique_ptr<Tdm1> otworz(bool zSchematem)
    {
        Tdm1Config config;
        config.databaseName = dir_.filePath(QStringLiteral("vyx3.gdb"));
        Tdm1Services services;
        services.pokazKomunikat = [](const QString& text) { qWarning() << text; };
        services.zapiszErrorLog = [](const QString&) {};
        services.zapiszRaportSystem = [](const QString&) {};
        Tdm1StartSteps steps;
        if (zSchematem)
            schema::installSchemaStartSteps(steps, schema::SchemaNotices{});
        auto dm = std::make_unique<Tdm1>(config, services, steps);
        if (dm->DataModuleCreate() != Tdm1::StartStatus::Connected)
            return nullptr;
        return dm;
    }

    void wyczysc()
    {
        db::Query q(dm_->IBTransactionSet, {QStringLiteral("delete from FTP")});
        QVERIFY(db::runWrite(q));
    }

    // Writes the column directly, bypassing the encoding done by ZapiszFtp, so a test can plant
    // text that a normal save would not produce. A failing QVERIFY here leaves only this helper;
    // the calling test runs on.
    void zapiszHasloWprost(qint32 id, const QString& zapisane)
    {
        db::Query q(dm_->IBTransactionSet, {QStringLiteral("update FTP set FTP_PASSWORD = :P where FTP_ID = :ID")});
        q.setParam(QStringLiteral("P"), zapisane);
        q.setParam(QStringLiteral("ID"), id);
        QVERIFY(db::runWrite(q));
    }

    // FTP_ID and FTP_KEEP_DATA_DAYS keep their defaults, so saving the result adds a new row. The
    // default password is the value longPasswordRefusedNotCut expects to find again, and the user
    // name holds a non-ASCII letter to take one through the database.
    static TPolaczenieFtp polaczenie(const QString& nazwa, const QString& haslo = QStringLiteral("tajne"))
    {
        TPolaczenieFtp p;
        p.FTP_SESSION_NAME = nazwa;
        p.FTP_HOST = QStringLiteral("ftp.example.org");
        p.FTP_USER = QStringLiteral("zakład");
        p.FTP_PASSWORD = haslo;
        p.FTP_BASE_DIRECTORY = QStringLiteral("/dane");
        return p;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        dm_ = otworz(true);
        QVERIFY(dm_);
    }
    void cleanupTestCase()
    {
        // QtTest runs this even when initTestCase failed, and dm_ is then null.
        if (dm_)
            dm_->DataModuleDestroy();
    }
    void init() { wyczysc(); }

    void emptyTable()
    {
        // The entry put in beforehand shows that ListaFtp replaces the contents of the lists
        // instead of appending to them.
        QStringList nazwy{QStringLiteral("stale")}, id;
        ListaFtp(*dm_, nazwy, id);
        QCOMPARE(nazwy, QStringList{QStringLiteral("<nie podłączony>")});
        QCOMPARE(id, QStringList{QStringLiteral("0")});
        QVERIFY(BrakPolaczenFtp(*dm_));
        // A key without a row gives a default record, not an exception; the exception is kept for
        // a row whose password can't be decoded.
        QCOMPARE(CzytajFtp(*dm_, 12345), TPolaczenieFtp{});
    }

    // The expected digit counts follow 2 * (max(length, 40) + 1): up to forty characters give 2 *
    // 41 = 82, and forty-nine give 2 * 50 = 100. A short password therefore doesn't show its
    // length in the table.
    void storesAndReadsBack_data()
    {
        QTest::addColumn<QString>("haslo");
        QTest::addColumn<int>("cyfry");
        QTest::newRow("empty") << QString() << 82;
        QTest::newRow("one") << QStringLiteral("q") << 82;
        QTest::newRow("ten") << QStringLiteral("0123456789") << 82;
        QTest::newRow("forty") << QString(40, QLatin1Char('w')) << 82;
        QTest::newRow("forty-nine") << QString(49, QLatin1Char('w')) << 100;
    }
    void storesAndReadsBack()
    {
        QFETCH(QString, haslo);
        QFETCH(int, cyfry);
        TPolaczenieFtp p = polaczenie(QStringLiteral("Zakład 1"), haslo);
        p.FTP_KEEP_DATA_DAYS = 14;
        const std::optional<qint32> id = ZapiszFtp(*dm_, p);
        QVERIFY(id && *id > 0);
        // The column is read by a plain query because CzytajFtp returns the decoded password,
        // which would hide the stored length.
        db::Query q(dm_->IBTransactionGet, {QStringLiteral("select FTP_PASSWORD from FTP where FTP_ID = :ID")});
        q.setParam(QStringLiteral("ID"), *id);
        q.open();
        QCOMPARE(q.field(0).toString().size(), cyfry);
        // ZapiszFtp hands the new key back only as its result, so it is copied into the expected
        // record before whole records are compared.
        p.FTP_ID = *id;
        QCOMPARE(CzytajFtp(*dm_, *id), p);
        QVERIFY(!BrakPolaczenFtp(*dm_));
    }

    // Fifty characters is one more than the longest password accepted. The save must fail as a
    // whole, give a reason in blad and leave the earlier password in the row, since a shortened
    // password would look saved but no longer log in.
    void longPasswordRefusedNotCut()
    {
        const std::optional<qint32> id = ZapiszFtp(*dm_, polaczenie(QStringLiteral("A")));
        QVERIFY(id);
        TPolaczenieFtp p = CzytajFtp(*dm_, *id);
        p.FTP_PASSWORD = QString(50, QLatin1Char('z'));
        QString blad;
        QVERIFY(!ZapiszFtp(*dm_, p, &blad));
        QVERIFY(!blad.isEmpty());
        QCOMPARE(CzytajFtp(*dm_, *id).FTP_PASSWORD, QStringLiteral("tajne"));
    }

    // Unlike the password, these texts are shortened without an error: the save succeeds and 120
    // characters of session name come back as 100, while 60 of host, user or directory come back
    // as 50.
    void textsCutToTheirWidths()
    {
        TPolaczenieFtp p = polaczenie(QString(120, QLatin1Char('n')));
        p.FTP_HOST = QString(60, QLatin1Char('h'));
        p.FTP_USER = QString(60, QLatin1Char('u'));
        p.FTP_BASE_DIRECTORY = QString(60, QLatin1Char('d'));
        const std::optional<qint32> id = ZapiszFtp(*dm_, p);
        QVERIFY(id);
        const TPolaczenieFtp r = CzytajFtp(*dm_, *id);
        QCOMPARE(r.FTP_SESSION_NAME, QString(100, QLatin1Char('n')));
        QCOMPARE(r.FTP_HOST, QString(50, QLatin1Char('h')));
        QCOMPARE(r.FTP_USER, QString(50, QLatin1Char('u')));
        QCOMPARE(r.FTP_BASE_DIRECTORY, QString(50, QLatin1Char('d')));
    }

    void updateKeepsKeyAndDays()
    {
        TPolaczenieFtp p = polaczenie(QStringLiteral("B"));
        p.FTP_KEEP_DATA_DAYS = 30;
        const std::optional<qint32> id = ZapiszFtp(*dm_, p);
        QVERIFY(id);
        // The record read back carries its key, and that is what makes the next ZapiszFtp update
        // the row and return the same key instead of adding another.
        p = CzytajFtp(*dm_, *id);
        p.FTP_HOST = QStringLiteral("other.example.org");
        QCOMPARE(ZapiszFtp(*dm_, p), id);
        const TPolaczenieFtp r = CzytajFtp(*dm_, *id);
        QCOMPARE(r.FTP_HOST, QStringLiteral("other.example.org"));
        QCOMPARE(r.FTP_KEEP_DATA_DAYS, 30);
    }

    void listInNameOrderAfterTheFirstEntry()
    {
        // Bravo is saved first so that the order of insertion differs from the order of names.
        // Both lists run in parallel, with the fixed entry and its id 0 at index 0.
        const std::optional<qint32> b = ZapiszFtp(*dm_, polaczenie(QStringLiteral("Bravo")));
        const std::optional<qint32> a = ZapiszFtp(*dm_, polaczenie(QStringLiteral("Alfa")));
        QVERIFY(a && b);
        QStringList nazwy, id;
        ListaFtp(*dm_, nazwy, id);
        QCOMPARE(nazwy,
                 (QStringList{QStringLiteral("<nie podłączony>"), QStringLiteral("Alfa"), QStringLiteral("Bravo")}));
        QCOMPARE(id, (QStringList{QStringLiteral("0"), QString::number(*a), QString::number(*b)}));
        QVERIFY(UsunFtp(*dm_, *a));
        ListaFtp(*dm_, nazwy, id);
        // The fixed entry and Bravo remain. The lists still held three entries before this call,
        // so the count also shows they were refilled.
        QCOMPARE(nazwy.size(), 2);
        QVERIFY(UsunFtp(*dm_, *b));
        QVERIFY(BrakPolaczenFtp(*dm_));
    }

    // Each row breaks the stored form differently: letters that aren't hexadecimal, an odd number
    // of digits, and valid digits cut to 30, which is 15 bytes where a full form has at least 41.
    void storedPasswordNotHexIsAnError_data()
    {
        QTest::addColumn<QString>("zapisane");
        QTest::newRow("plain") << QStringLiteral("haslo");
        QTest::newRow("odd") << QStringLiteral("ABC");
        QTest::newRow("cut") << HasloFtpDoZapisu(QStringLiteral("x")).left(30);
    }
    void storedPasswordNotHexIsAnError()
    {
        QFETCH(QString, zapisane);
        const std::optional<qint32> id = ZapiszFtp(*dm_, polaczenie(QStringLiteral("C")));
        QVERIFY(id);
        zapiszHasloWprost(*id, zapisane);
        QVERIFY_THROWS_EXCEPTION(db::Error, CzytajFtp(*dm_, *id));
    }

    // Each thread opens its own module, so the keys are handed out over two separate connections
    // at once. Each thread writes only to its own index of wyniki and polaczone, and the test
    // reads them after both joins, so no lock is needed. Checks are left to the main thread.
    void twoWritersGetTheirOwnKeys()
    {
        constexpr int kIle = 25;
        QList<std::pair<qint32, QString>> wyniki[2];
        bool polaczone[2] = {false, false};
        std::thread watki[2];
        for (int w = 0; w < 2; ++w)
            watki[w] = std::thread([&, w] {
                std::unique_ptr<Tdm1> dm = otworz(false);
                polaczone[w] = bool(dm);
                if (!dm)
                    return;
                for (int i = 0; i < kIle; ++i) {
                    const QString nazwa = QStringLiteral("w%1-%2").arg(w).arg(i);
                    // A failed save is just left out here and shows up later as a list shorter
                    // than kIle.
                    if (const std::optional<qint32> id = ZapiszFtp(*dm, polaczenie(nazwa)))
                        wyniki[w] << std::pair{*id, nazwa};
                }
                dm->DataModuleDestroy();
            });
        for (std::thread& t : watki)
            t.join();
        QVERIFY(polaczone[0] && polaczone[1]);
        QSet<qint32> klucze;
        for (const auto& lista : wyniki) {
            QCOMPARE(lista.size(), kIle);
            for (const auto& [id, nazwa] : lista) {
                QCOMPARE(CzytajFtp(*dm_, id).FTP_SESSION_NAME, nazwa);
                klucze.insert(id);
            }
        }
        // The set drops duplicates, so a key given to both writers would leave fewer than 50.
        QCOMPARE(klucze.size(), 2 * kIle);
    }
};

QTEST_GUILESS_MAIN(TestFtpConnections)
#include "tst_ftpconnections.moc"
