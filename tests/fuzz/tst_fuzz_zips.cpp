// The day zips of the "data" folder, damaged: the program zips the page dumps into
// "data/<y>_<m>_<d>.zip" (adding to the day's zip when there is one), and the end-of-process
// verification extracts such zips. A damaged zip is either refused or read; an extraction
// writes only inside its folder and a second one writes nothing more; the zipper either
// keeps every dump and the old zip as they were, or writes a zip that holds the dump.

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "tests/fuzz/FuzzFiles.h"
#include "vyx/core/chores/PeriodicChores.h"
#include "vyx/history/ProcessEndVerification.h"

namespace {

const QDateTime kNow(QDate(2026, 3, 14), QTime(12, 0));
const QString kZipName = QStringLiteral("2026_3_14.zip");

vyx::UslugiObowiazkow services(const QString& programFolder)
{
    vyx::UslugiObowiazkow u;
    u.folderProgramu = programFolder;
    u.teraz = [] { return kNow; };
    u.dziennik = [](const QString&) {};
    return u;
}

// The dumps a day of reading leaves in "data", zipped by the program.
QList<QByteArray> seedZips(const QString& folder)
{
    const QString data = folder + QStringLiteral("/data");
    QDir().mkpath(data);
    fuzz::writeAll(data + QStringLiteral("/12.txt"), "0F 1A 03 0E 08 1E 00 01\r\n11 1A 03 0E 08 1F\r\n");
    fuzz::writeAll(data + QStringLiteral("/PREK_3.txt"), "20 1A 0E 03 08 1E 0F 02 C8 01 90\r\n");
    fuzz::writeAll(data + QStringLiteral("/raport.log"), "2026-03-14 08:30 start\r\n");
    vyx::PeriodicChores chores(services(folder));
    fuzz::expect(chores.SpakujDaneLogow(), "the seed zip is not written");
    QList<QByteArray> seeds{fuzz::readAll(data + QLatin1Char('/') + kZipName)};
    // A second zip of the day adds to the first.
    fuzz::writeAll(data + QStringLiteral("/12.txt"), "0F 1A 03 0E 09 00 00 02\r\n");
    fuzz::expect(chores.SpakujDaneLogow(), "the second seed zip is not written");
    seeds << fuzz::readAll(data + QLatin1Char('/') + kZipName);
    return seeds;
}

QMap<QString, QByteArray> outside(QMap<QString, QByteArray> files, const QString& folder)
{
    for (auto it = files.begin(); it != files.end();)
        it = it.key() == folder || it.key().startsWith(folder + QLatin1Char('/')) ? files.erase(it) : std::next(it);
    return files;
}

}  // namespace

class FuzzZips : public QObject {
    Q_OBJECT
private slots:
    void dataZips_data();
    void dataZips();
};

void FuzzZips::dataZips_data()
{
    QTest::addColumn<bool>("extract");
    QTest::newRow("data_zip_extract") << true;
    QTest::newRow("data_zip_add") << false;
}

void FuzzZips::dataZips()
{
    QFETCH(bool, extract);
    // In memory: each case writes, zips and reads back, which beside other disk work would
    // wait on the disk rather than on the code.
    QTemporaryDir root(fuzz::caseFolderTemplate());
    QVERIFY(root.isValid());
    QList<QByteArray> seeds;
    {
        QTemporaryDir seedFolder(fuzz::caseFolderTemplate());
        seeds = seedZips(seedFolder.path());
    }
    if (QTest::currentTestFailed())
        return;
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("beside"))));
    QVERIFY(fuzz::writeAll(root.filePath(QStringLiteral("beside/keep.txt")), "keep\r\n"));
    const QString work = root.filePath(QStringLiteral("work"));
    const QString data = work + QStringLiteral("/data");
    const QString zip = data + QLatin1Char('/') + kZipName;
    const QByteArray dump = "0F 1A 03 0E 0A 00 00 03\r\n";
    int read = 0;
    const QList<fuzz::Case> cases = fuzz::makeCases(seeds, fuzz::Kind::Binary, 300, fuzz::kRandomSeed);
    for (const fuzz::Case& c : cases) {
        const QString what = QStringLiteral("data zip ") + fuzz::describe(c);
        fuzz::setCurrentCase(what);
        QDir(work).removeRecursively();
        QVERIFY(QDir().mkpath(data));
        QVERIFY(fuzz::writeAll(zip, c.bytes));
        const QMap<QString, QByteArray> before = fuzz::snapshot(root.path());
        if (extract) {
            // The verification's extraction into its folder, twice.
            const QString folder = work + QStringLiteral("/extracted");
            const bool ok = vyx::RozpakujArchiwumDnia(zip, folder).odczytany;
            const QMap<QString, QByteArray> after = fuzz::snapshot(root.path());
            QVERIFY2(outside(before, QStringLiteral("work/extracted"))
                         == outside(after, QStringLiteral("work/extracted")),
                     qPrintable(what + QStringLiteral(": written outside the extraction folder: ")
                                + fuzz::changes(before, after).join(QStringLiteral(", "))));
            vyx::RozpakujArchiwumDnia(zip, folder);
            QVERIFY2(fuzz::snapshot(root.path()) == after,
                     qPrintable(what + QStringLiteral(": extracted again, it wrote more: ")
                                + fuzz::changes(after, fuzz::snapshot(root.path())).join(QStringLiteral(", "))));
            read += ok ? 1 : 0;
            continue;
        }
        // The zipper meets the damaged day zip with a new dump beside it.
        QVERIFY(fuzz::writeAll(data + QStringLiteral("/13.txt"), dump));
        const QMap<QString, QByteArray> withDump = fuzz::snapshot(root.path());
        vyx::PeriodicChores chores(services(work));
        const bool ok = chores.SpakujDaneLogow();
        const QMap<QString, QByteArray> after = fuzz::snapshot(root.path());
        QVERIFY2(outside(withDump, QStringLiteral("work/data")) == outside(after, QStringLiteral("work/data")),
                 qPrintable(what + QStringLiteral(": written outside the data folder: ")
                            + fuzz::changes(withDump, after).join(QStringLiteral(", "))));
        if (!ok) {
            QVERIFY2(after == withDump,
                     qPrintable(what + QStringLiteral(": refused, but the data folder changed: ")
                                + fuzz::changes(withDump, after).join(QStringLiteral(", "))));
            continue;
        }
        ++read;
        // The dump is gone only into the zip: extracted, one file holds it.
        QVERIFY2(!QFile::exists(data + QStringLiteral("/13.txt")),
                 qPrintable(what + QStringLiteral(": the dump was kept")));
        const QString check = work + QStringLiteral("/check");
        QVERIFY2(vyx::RozpakujArchiwumDnia(zip, check).odczytany,
                 qPrintable(what + QStringLiteral(": its own zip is unreadable")));
        bool found = false;
        for (const QString& name : QDir(check).entryList(QDir::Files))
            found = found || fuzz::readAll(check + QLatin1Char('/') + name) == dump;
        QVERIFY2(found, qPrintable(what + QStringLiteral(": the zip does not hold the dump")));
    }
    qInfo("%s: %lld cases, %d read", extract ? "extract" : "add", static_cast<long long>(cases.size()), read);
}

QTEST_MAIN(FuzzZips)
#include "tst_fuzz_zips.moc"
