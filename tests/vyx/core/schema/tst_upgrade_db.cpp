#include <QtTest>

#include "SchemaListing.h"
#include "SchemaTestDatabase.h"
#include "vyx/core/schema/KevOperators.h"
#include "vyx/core/schema/GeneratorCheck.h"
#include "vyx/core/schema/SettingsRows.h"
#include "vyx/core/schema/UpgradeChain.h"
#include "vyx/core/schema/UpgradeSteps.h"

using namespace schema;

namespace {

QList<int> stepVersionsAbove(int version)
{
    QList<int> versions;
    for (const UpgradeStep& step : upgradeSteps()) {
        if (step.version > version)
            versions << step.version;
    }
    return versions;
}

// Rows in every base table; three users.
void populateBase(SchemaTestDatabase& d)
{
    QVERIFY2(d.exec("insert into LOGGERS (CAPTION_LOGGER, COM, ADDRESS485, DEVICETYPE) values (?, 1, 2, 'hls-500')",
                    {QStringLiteral("Komora 1")}),
             qPrintable(d.lastError()));
    QVERIFY(d.exec("insert into LOGGERS (CAPTION_LOGGER, COM, ADDRESS485, DEVICETYPE) values ('Komora 2', 1, 3, 'qvex700')"));
    QVERIFY(d.exec("insert into PROCES_MAIN (ID_LOGGER, START_DT, PROGRAM_NR) values (1, '2026-01-05 10:00:00', 4)"));
    QVERIFY(d.exec("insert into PROCES_DATA_026 (ID_PROCES, SAMPLE_DT, TEMPERATURE) values (1, '2026-01-05 10:01:00', 725)"));
    QVERIFY(d.exec("insert into PROCES_DATA_INFO (ID_DATA) values (null)"));
    for (const char* login : {"anna", "borys", "celina"})
        QVERIFY(d.exec("insert into USER_VYX (LOGIN_VYX, USER_NAME, USER_RIGHTS) values (?, ?, 1)",
                       {QString::fromLatin1(login), QString::fromLatin1(login).toUpper()}));
    QVERIFY(d.exec("insert into MYEVENTS (DT, EVENT1) values ('2026-01-05 10:02:00', 7)"));
    QVERIFY(d.exec("insert into MY_BLOB (ID_BLOB, MY_BLOB) values ('HEADER', ?)", {QByteArray("{\\rtf1 x}")}));
    QVERIFY(d.exec("insert into IDENTY_PROG (ID_PROGRAM, CAPTION_PROGRAM) values (1, 'Parzenie')"));
}

// Compares the database's `isql-fb -x` listing with the committed fixture.
void compareWithFixture(const QString& path)
{
    QString out, err;
    QCOMPARE(runTool(QStringLiteral("isql-fb"), {QStringLiteral("-x"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), path},
                     &out, &err),
             0);
    QFile file(QStringLiteral(TEST_SOURCE_DIR "/fixtures/schema-366.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const SchemaListing expected = SchemaListing::fromFixture(QString::fromUtf8(file.readAll()));
    const SchemaListing actual = SchemaListing::fromIsqlExtract(out);
    QCOMPARE(actual.tables.keys(), expected.tables.keys());
    for (auto it = expected.tables.cbegin(); it != expected.tables.cend(); ++it) {
        const QStringList columns = actual.tables.value(it.key());
        if (columns != it.value())
            QFAIL(qPrintable(QStringLiteral("table %1 differs:\n%2\n--- expected ---\n%3")
                                 .arg(it.key(), columns.join('\n'), it.value().join('\n'))));
    }
    QCOMPARE(actual.indexes, expected.indexes);
    QCOMPARE(actual.generators, expected.generators);
    QCOMPARE(actual.triggers, expected.triggers);
}

}  // namespace

class TestUpgradeDb : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString base_;       // version 300, empty
    QString populated_;  // version 300, rows in every base table
    QString at357_;      // version 357, rows in the step-name tables

    // A fresh copy of a template, to be changed by one test.
    QString copyOf(const QString& source, const QString& name)
    {
        const QString path = dir_.filePath(name + QStringLiteral(".fdb"));
        QFile::remove(path);
        if (!QFile::copy(source, path))
            return QString();
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QString error;
        QVERIFY2(setUpEmbeddedFirebird(dir_.filePath(QStringLiteral("firebird")), &error), qPrintable(error));

        base_ = dir_.filePath(QStringLiteral("base.fdb"));
        SchemaTestDatabase::createBase(base_);

        populated_ = copyOf(base_, QStringLiteral("populated"));
        {
            SchemaTestDatabase d(populated_);
            populateBase(d);
        }

        at357_ = copyOf(populated_, QStringLiteral("at357"));
        {
            SchemaTestDatabase d(at357_);
            const ChainResult result = UpgradeChain(d.session(), SchemaNotices{}).run(300, 357);
            QVERIFY2(result.ok(), qPrintable(QString::number(result.failedStep) + ' ' + result.error));
            QCOMPARE(SettingsRows(d.session()).CzytajWersjeBazy(), 357);
            QVERIFY(d.exec("insert into NAZWY_KROKOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG) values (1, 1, ?)",
                           {QStringLiteral("Suszenie")}));
            QVERIFY(d.exec("insert into NAZWY_KROKOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG) values (1, 2, 'Wędzenie')"));
            QVERIFY(d.exec("insert into NAZWY_PROGRAMOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG) values (1, 4, 'Szynka')"));
        }
    }

    void upgradeRunsEveryStepOnce_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<int>("fromVersion");
        QTest::newRow("empty base") << QStringLiteral("base") << 300;
        QTest::newRow("populated base") << QStringLiteral("populated") << 300;
        QTest::newRow("version 357 with step names") << QStringLiteral("at357") << 357;
    }
    void upgradeRunsEveryStepOnce()
    {
        QFETCH(QString, templateName);
        QFETCH(int, fromVersion);
        const QString source = templateName == "base" ? base_ : templateName == "populated" ? populated_ : at357_;
        const QString path = copyOf(source, QStringLiteral("upgrade-") + templateName);

        StartOutcome first = startProgram(path);
        QVERIFY2(first.result.ok(), qPrintable(QString::number(first.result.failedStep) + ' ' + first.result.error));
        QCOMPARE(first.result.storedVersion, fromVersion);
        QCOMPARE(first.result.stepsRun, stepVersionsAbove(fromVersion));
        QCOMPARE(first.warnings, QStringList());
        {
            SchemaTestDatabase d(path);
            QCOMPARE(SettingsRows(d.session()).CzytajWersjeBazy(), lastSchemaVersion());
        }

        compareWithFixture(path);
        if (QTest::currentTestFailed())
            return;

        StartOutcome second = startProgram(path);
        QVERIFY(second.result.ok());
        QCOMPARE(second.result.stepsRun, QList<int>());
        QCOMPARE(second.warnings, QStringList());
        QCOMPARE(second.runLog, QStringList());
    }
};

QTEST_GUILESS_MAIN(TestUpgradeDb)
#include "tst_upgrade_db.moc"
