/*
 * Checks how a database name is built from a folder, how server names are told from plain paths,
 * how version text is padded, how the shared settings normalise and reset themselves, and which
 * local address is reported. Qt Test runs each slot ending in _data first and then calls the slot
 * of the same base name once per row. The settings tests work on the one object that
 * processSettings() returns, so they call resetToDefaults() before their last checks and leave no
 * value behind for the next test.
 */
#include <QtTest>

#include <QHostAddress>
#include <QNetworkInterface>

#include "vyx/core/DatabaseName.h"
#include "vyx/core/LocalAddress.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/VersionText.h"

using namespace vyx;

class TestProcessSettings : public QObject {
    Q_OBJECT
private slots:
    void databaseName_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("folderAfter");
        QTest::addColumn<bool>("server");
        // An empty folder becomes the program folder: a plain path, embedded engine.
        QTest::newRow("empty") << QString() << QStringLiteral("/opt/vyx/vyx3.gdb") << QStringLiteral("/opt/vyx/")
                               << false;
        QTest::newRow("plain, final slash")
            << QStringLiteral("/srv/db/") << QStringLiteral("/srv/db/vyx3.gdb") << QStringLiteral("/srv/db/") << false;
        // The missing separator is added to the resulting name only; folderAfter shows that the
        // caller's folder stays "/srv/db".
        QTest::newRow("plain, no separator")
            << QStringLiteral("/srv/db") << QStringLiteral("/srv/db/vyx3.gdb") << QStringLiteral("/srv/db") << false;
        QTest::newRow("server, final slash")
            << QStringLiteral("localhost:/srv/db/") << QStringLiteral("localhost:/srv/db/vyx3.gdb")
            << QStringLiteral("localhost:/srv/db/") << true;
        QTest::newRow("server, no separator")
            << QStringLiteral("serwer:/srv/db") << QStringLiteral("serwer:/srv/db/vyx3.gdb")
            << QStringLiteral("serwer:/srv/db") << true;
        QTest::newRow("server with port")
            << QStringLiteral("127.0.0.1/3051:/srv/db/") << QStringLiteral("127.0.0.1/3051:/srv/db/vyx3.gdb")
            << QStringLiteral("127.0.0.1/3051:/srv/db/") << true;
        // The final backslash already counts as a separator, so no slash is added. The second
        // colon, after the drive letter, does not stop the name from counting as a server name.
        QTest::newRow("windows server, final backslash")
            << QStringLiteral("serwer:C:\\Vyx\\") << QStringLiteral("serwer:C:\\Vyx\\vyx3.gdb")
            << QStringLiteral("serwer:C:\\Vyx\\") << true;
    }
    void databaseName()
    {
        QFETCH(QString, folder);
        QFETCH(QString, expected);
        QFETCH(QString, folderAfter);
        QFETCH(bool, server);
        // The folder is an in-out argument: the call may rewrite it, so it is compared again
        // afterwards.
        const QString name = SciezkaBazy(folder, QStringLiteral("/opt/vyx/"), QStringLiteral("vyx3.gdb"));
        QCOMPARE(name, expected);
        QCOMPARE(folder, folderAfter);
        QCOMPARE(isServerDatabaseName(name), server);
    }

    void emptyFolderWithProgramFolderWithoutSlash()
    {
        QString folder;
        QCOMPARE(SciezkaBazy(folder, QStringLiteral("/opt/vyx"), QStringLiteral("DATALOG.gdb")),
                 QStringLiteral("/opt/vyx/DATALOG.gdb"));
        // An empty folder is filled in with the program folder including the added slash, unlike a
        // given folder, which keeps its missing separator.
        QCOMPARE(folder, QStringLiteral("/opt/vyx/"));
    }

    void serverNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("server");
        // A colon alone does not make a server name: this one belongs to a directory below the
        // root.
        QTest::newRow("colon inside a path") << QStringLiteral("/srv/a:b/vyx3.gdb") << false;
        QTest::newRow("relative path") << QStringLiteral("data/vyx3.gdb") << false;
        QTest::newRow("leading colon") << QStringLiteral(":/x.gdb") << false;
        QTest::newRow("port not numeric") << QStringLiteral("a/b:/x.gdb") << false;
        QTest::newRow("host name") << QStringLiteral("firebird.local:vyx") << true;
    }
    void serverNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, server);
        QCOMPARE(isServerDatabaseName(name), server);
    }

    void versionText_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("text");
        QTest::newRow("3.66") << 3 << 66 << QStringLiteral("3.66");
        // The minor number is padded to at least two digits: 5 becomes "05", while 123 is kept
        // whole.
        QTest::newRow("3.05") << 3 << 5 << QStringLiteral("3.05");
        QTest::newRow("10.123") << 10 << 123 << QStringLiteral("10.123");
    }
    void versionText()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(QString, text);
        QCOMPARE(formatVersionText(major, minor), text);
        // The program's own version is not fixed here, so only the dot is required.
        QVERIFY(TekstWersji().contains(QLatin1Char('.')));
    }

    void programFolderGetsItsSeparator()
    {
        ProcessSettings& settings = processSettings();
        settings.setProgramFolder(QStringLiteral("/a/b"));
        QCOMPARE(settings.programFolder(), QStringLiteral("/a/b/"));
        // A folder that already ends in a slash must not gain a second one.
        settings.setProgramFolder(QStringLiteral("/a/b/"));
        QCOMPARE(settings.programFolder(), QStringLiteral("/a/b/"));
        settings.resetToDefaults();
        // After a reset the folder is empty, not "/": the separator is not added to nothing.
        QCOMPARE(settings.programFolder(), QString());
    }

    void resetRestoresTheDefaults()
    {
        ProcessSettings& s = processSettings();
        s.TylkoPodglad = true;
        s.setDebugMode(true);
        s.databaseFolder = QStringLiteral("x:/y");
        s.pasteurisation.JESTPASTER = true;
        s.resetToDefaults();
        QVERIFY(!s.TylkoPodglad);
        QVERIFY(!s.debugMode());
        QVERIFY(s.databaseFolder.isEmpty());
        QCOMPARE(s.databaseCharset, QStringLiteral("UNICODE_FSS"));
        QVERIFY(!s.pasteurisation.JESTPASTER);
    }

    void localAddressIsNotLoopback()
    {
        const QHostAddress address(AdresIP());
        QCOMPARE(address.protocol(), QAbstractSocket::IPv4Protocol);
        bool anyOther = false;
        // The expected answer depends on the machine, so the test first looks for an IPv4 address
        // other than loopback.
        for (const QHostAddress& a : QNetworkInterface::allAddresses())
            anyOther |= a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback();
        if (anyOther) {
            QVERIFY2(!address.isLoopback(), qPrintable(address.toString()));
            // The address must also belong to one of this machine's interfaces, not merely look
            // valid.
            QVERIFY(QNetworkInterface::allAddresses().contains(address));
        } else {
            QCOMPARE(address.toString(), QStringLiteral("127.0.0.1"));
        }
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestProcessSettings)
#include "tst_processsettings.moc"
