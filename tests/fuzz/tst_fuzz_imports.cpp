// The files users import into the database, damaged: the TKS registration image files and
// the Qvex 700 registrations file. Each import either refuses the file with the program's
// message or stores what it can read; the same file imported again stores nothing more,
// and the import changes no file in the file's folder.

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cctype>
#include <functional>
#include <memory>

#include "sim/HlsPageBuilder.h"
#include "sim/Qvex700RecordBuilder.h"
#include "sim/TerminalPageBuilder.h"
#include "sim/TksImageBuilder.h"
#include "tests/fuzz/FuzzFiles.h"
#include "tests/vyx/comm/logs/ReaderDatabase.h"
#include "vyx/comm/workers/ServiceLogPages.h"
#include "vyx/comm/logs/qvex700/Qvex700Writer.h"
#include "vyx/comm/logs/tks/TksRegistrationFile.h"
#include "vyx/config/controllers/settings/RegistrationVerification.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"
#include "vyx/core/TextLogs.h"

using namespace vyx;

namespace {

// One row of the test table. formats() calls `seeds` once, makes the damaged cases from them, and
// for each case writes the file and calls `import` twice on it, so an import must bear being
// repeated for the same controller.
struct ImportFormat {
    QString name;
    QString deviceType;
    // Must hold %1: formats() puts the case's controller number there, so no two cases share a
    // path.
    QString fileName;
    // Damaged cases only; the undamaged seeds come before them and are imported too.
    int count = 200;
    std::function<QList<QByteArray>()> seeds;
    // Imports the file for the controller; false with the program's message when refused.
    std::function<bool(const QString& path, int controller, TDataModule1& module, QString& message)> import;
    // Why a file the import took is not one whole record; empty when it is (or nothing to check).
    std::function<QString(const QByteArray& file)> notWhole;
};

// A page file is taken only when its first line is one whole page: `bytes` values of two hex
// digits, one blank between them (one after the last may stand), then the line's end.
QString notOnePage(const QByteArray& file, qsizetype bytes)
{
    // Without a line feed the whole file counts as the first line.
    qsizetype end = file.indexOf('\n');
    QByteArray line = file.left(end < 0 ? file.size() : end);
    // The CR goes first, as it stands after the blank that may end the line. At most one blank is
    // cut: "41 42" with two blanks after it still splits into three values, the last one empty,
    // and fails the count.
    if (line.endsWith('\r'))
        line.chop(1);
    if (line.endsWith(' '))
        line.chop(1);
    const QList<QByteArray> values = line.split(' ');
    if (values.size() != bytes)
        return QStringLiteral("%1 values in its first line, a page has %2").arg(values.size()).arg(bytes);
    // The count alone is not enough: "41", two blanks, "43" splits into three values, as a page of
    // three would, and only the empty middle one gives it away.
    for (const QByteArray& v : values) {
        bool hex = v.size() == 2;
        // The cast matters for damaged bytes from 0x80 up: where char is signed they are negative,
        // and isxdigit is undefined for such values.
        for (char c : v)
            hex = hex && std::isxdigit(static_cast<unsigned char>(c));
        // The value is shown as the hex of its characters, since a damaged one may not be
        // printable: "4G" appears as "34 47".
        if (!hex)
            return QStringLiteral("\"%1\" is not two hex digits").arg(QString::fromLatin1(v.toHex(' ')));
    }
    return {};
}

}  // namespace

// The macro specialises a Qt template and has to stand at global scope, so the unnamed namespace
// is closed before it and opened again after. Without it the struct could not be a column of the
// test data.
Q_DECLARE_METATYPE(ImportFormat)

namespace {

// A fixed moment, not the clock: the seeds must have the same bytes on every run, or a case number
// would no longer name the same input.
const QDateTime kTime(QDate(2026, 3, 14), QTime(8, 30, 0));

// `notWhole` stays unset here, so formats() makes no check of the file's shape when this import
// takes it.
ImportFormat tksRegistrationFile()
{
    ImportFormat f;
    f.name = QStringLiteral("tks_registration_file");
    f.deviceType = QStringLiteral("tks2100");
    f.fileName = QStringLiteral("2026-03-14 083000_%1_.log");
    f.seeds = [] {
        sim::TksImageBuilder image;
        sim::TksImageBuilder::Block block;
        block.processNumber = 3;
        block.digits = {1, 2, 3, 4, 5, 6, 7, 8};
        image.at(sim::TksImageBuilder::kFirstRingWord).block(block);
        for (int i = 0; i < 30; ++i)
            image.sample(60 + i % 5, 450 + i, 700 + i);
        image.event(5, 2).sample(61, 460, 710);
        // The same block object is used again: the digits stay as set above, only the process
        // number and the day differ. It is placed 12 words before the last ring word, so the seed
        // has data near both ends of the ring.
        block.processNumber = 4;
        block.header.day = 15;
        image.at(sim::TksImageBuilder::kLastRingWord - 12).block(block).sample(50, 400, 600).sample(51, 401, 601);
        return QList<QByteArray>{image.image()};
    };
    f.import = [](const QString& path, int controller, TDataModule1& module, QString& message) {
        // The outcome comes back through `result`. Zero is the one value that counts as taken;
        // every other value gets a text, because formats() fails a refusal that has no message.
        int result = 0;
        PrzetworzPlikRejestracjiTKS({}, path, false, result, QStringLiteral("tks2100"), controller, module);
        if (result == kTksNoImage)
            message = QStringLiteral("no register image of 32,768 bytes");
        else if (result != 0)
            message = QStringLiteral("result %1").arg(result);
        return result == 0;
    };
    return f;
}

ImportFormat qvex700RegistrationsFile()
{
    ImportFormat f;
    f.name = QStringLiteral("qvex700_registrations_file");
    f.deviceType = QString(vyx::kTypeQvex700);
    f.fileName = QStringLiteral("rejestracje_%1.bin");
    // Two seeds: all 46 records run together, and a page of the first 20, which are the four
    // opening records and 16 samples. The records are not in time order: the alarm at 900 s
    // follows the last sample, at 2400 s.
    f.seeds = [] {
        using B = sim::Qvex700RecordBuilder;
        const B::Channels channels{712, 650, 455, 300, 0, 0};
        QList<QByteArray> records{
            B::processStart(kTime, 5, 3, channels), B::name(B::ProgramName, kTime, 5, 0, QStringLiteral("Szynka")),
            B::identifier(1, kTime, 5, "4711"), B::allSetValues(kTime, 5, 90, 1, 2, 750, 600, 70)};
        for (int i = 1; i <= 40; ++i)
            records << B::sample(kTime.addSecs(60 * i), 5, channels, 600 + i);
        records << B::event(B::AlarmStart, kTime.addSecs(900), 5, 3)
                << B::record(B::ProcessEnd, kTime.addSecs(3000), 5);
        return QList<QByteArray>{records.join(), B::page(records.mid(0, 20))};
    };
    f.import = [](const QString& path, int controller, TDataModule1& module, QString& message) {
        vyx::TSterownikUstawienia u;
        u.ID_LOGGER = controller;
        u.DEVICETYPE = QString(vyx::kTypeQvex700);
        vyx::Qvex700Writer store(module);
        const vyx::WynikRejestracji w = vyx::ImportujRejestracjeZPliku(path, store, u, {});
        using Koniec = vyx::WynikRejestracji::Koniec;
        // Any other end is a refusal. For a file error the fixed text comes first, so the message
        // is not blank even when `blad` is empty.
        if (w.koniec == Koniec::Gotowe)
            return true;
        // The window's texts: the file error, or the database's message.
        message = w.koniec == Koniec::BladPliku ? QStringLiteral("Ошибка ввода-вывода") + w.blad : w.blad;
        return false;
    };
    return f;
}

// The page files of a service read, one file a page, fed through the analysis. The seed
// pages are written by the readers' own hex writer.
ImportFormat pageFiles(const QString& name, QLatin1StringView type, const std::function<QList<QByteArray>()>& pages)
{
    ImportFormat f;
    f.name = name;
    f.deviceType = QString(type);
    f.fileName = QStringLiteral("%1_7.txt");
    f.seeds = [pages] {
        // The dump writer writes into the program folder's "data" folder.
        const QString file = vyx::processSettings().programFolder() + QStringLiteral("/data/fuzz-seed.txt");
        QList<QByteArray> seeds;
        // Each page gives two seeds. The file is removed before the page but not between the two
        // writes, so the first seed is the file after one write and the second the file after the
        // same page is written again.
        for (const QByteArray& page : pages()) {
            QFile::remove(file);
            vyx::DopiszHexDoPliku(page, QStringLiteral("fuzz-seed.txt"));
            seeds << fuzz::readAll(file);
            vyx::DopiszHexDoPliku(page, QStringLiteral("fuzz-seed.txt"));
            seeds << fuzz::readAll(file);
        }
        QFile::remove(file);
        return seeds;
    };
    f.import = [type](const QString& path, int controller, TDataModule1& module, QString& message) {
        vyx::TSterownikUstawienia u;
        u.ID_LOGGER = controller;
        u.DEVICETYPE = QString(type);
        // The analysis is given the folder, not the file, so the folder may hold only the case
        // under way; formats() removes each file before it writes the next.
        const vyx::serwis::WynikAnalizy w = vyx::serwis::AnalizujStrony(QFileInfo(path).path(), u, module, {});
        message = w.pominiete.join(QLatin1Char('\n'));
        // One skipped entry is enough to count the case as refused; the joined entries are then
        // its message.
        return w.pominiete.isEmpty();
    };
    // The first page, built again, gives the length a whole page must have, so `pages` must return
    // at least one page and the same length on every call.
    f.notWhole = [pages](const QByteArray& file) { return notOnePage(file, pages().first().size()); };
    return f;
}

}  // namespace

// All rows of the table share one database, opened once. What earlier cases stored stays in it, so
// the checks compare counts taken around each import, not absolute numbers.
class FuzzImports : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void formats_data();
    void formats();

private:
    // The row count of every table of the database.
    QMap<QString, qint64> counts();

    // The database with the cases' files: in memory (each case commits several times).
    QTemporaryDir dir_{fuzz::caseFolderTemplate()};
    // Declared after the folder and before `module_`: members are destroyed in reverse, so the
    // module goes first, then this, then the folder.
    std::unique_ptr<Tdm1> dm_;
    std::unique_ptr<TDataModule1> module_;
    // Raised before each use and not reset between rows: the first case gets 101, and a row of one
    // seed and 200 mutations ends at 301, so the next begins at 302.
    int controller_ = 100;
    QString countSql_;
};

void FuzzImports::initTestCase()
{
    dm_ = readerdb::openDatabase(dir_);
    QVERIFY(dm_);
    module_ = dm_->UtworzMagazyn(db::AttachmentRole::Worker);
    QVERIFY(module_);
}

// Also runs when initTestCase() failed, so `dm_` may be null. The module came from `dm_` and is
// released before it is shut down.
void FuzzImports::cleanupTestCase()
{
    module_.reset();
    if (dm_)
        dm_->DataModuleDestroy();
}

QMap<QString, qint64> FuzzImports::counts()
{
    // One statement for all tables (they are read three times a case): the names are the
    // database's own, read once.
    if (countSql_.isEmpty()) {
        QStringList parts;
        // User tables only: the system flag may be null, which counts as 0, and a relation with
        // view BLR is a view.
        const QList<QVariantMap> tables
            = readerdb::rows(*module_,
                             QStringLiteral("select RDB$RELATION_NAME as NAME from RDB$RELATIONS "
                                            "where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$VIEW_BLR is null"));
        for (const QVariantMap& table : tables) {
            const QString name = table.value(QStringLiteral("NAME")).toString().trimmed();
            // One arg() fills both places: LOGGERS gives select cast('LOGGERS' as varchar(63)) as
            // NAME, count(*) as N from "LOGGERS". The cast gives the name column one type in every
            // branch of the union.
            parts << QStringLiteral("select cast('%1' as varchar(63)) as NAME, count(*) as N from \"%1\"").arg(name);
        }
        countSql_ = parts.join(QStringLiteral(" union all "));
    }
    QMap<QString, qint64> counts;
    for (const QVariantMap& row : readerdb::rows(*module_, countSql_))
        counts.insert(row.value(QStringLiteral("NAME")).toString().trimmed(),
                      row.value(QStringLiteral("N")).toLongLong());
    return counts;
}

void FuzzImports::formats_data()
{
    QTest::addColumn<ImportFormat>("format");
    QTest::newRow("tks_registration_file") << tksRegistrationFile();
    QTest::newRow("qvex700_registrations_file") << qvex700RegistrationsFile();
    // The page lambda does not run here; it is kept and called for the seeds and again for the
    // page length.
    QTest::newRow("hls_page_files") << pageFiles(QStringLiteral("hls_page_files"), vyx::kTypeHls2000, [] {
        sim::HlsPageBuilder::Start start;
        start.time = kTime;
        start.processNumber = 17;
        sim::HlsPageBuilder::Status status;
        status.time = kTime.addSecs(60);
        status.setTemperature = 755;
        sim::HlsPageBuilder::Sample sample;
        sample.chamber = 712;
        sample.core = 455;
        sample.flags = 0x80;
        sim::HlsPageBuilder page;
        page.start(start).status(status).measurement(sample, 9);
        sample.flags = 0x04;
        page.measurement(sample, 9).measurement(sample, 9);
        return QList<QByteArray>{page.page()};
    });
    for (QLatin1StringView type : {vyx::kTypeKev120, vyx::kTypeRav120, vyx::kTypeFyn120}) {
        const QString name = QString(type) + QStringLiteral("_page_files");
        // `type` is captured by value, because the lambda is called long after this loop has
        // ended.
        QTest::newRow(qPrintable(name)) << pageFiles(name, type, [type] {
            sim::TerminalPageBuilder page{QString(type)};
            page.start = kTime;
            page.interval = 2;
            page.operatorCode = QStringLiteral("42");
            for (int i = 0; i < 12; ++i)
                page.records.append({700 + i, 450 + i, 300, 60, 0x04, i % 3});
            return QList<QByteArray>{page.processPage()};
        });
    }
}

void FuzzImports::formats()
{
    QFETCH(ImportFormat, format);
    const QList<QByteArray> seeds = format.seeds();
    // Page files are text, yet they too get the binary mutations.
    const QList<fuzz::Case> cases = fuzz::makeCases(seeds, fuzz::Kind::Binary, format.count, fuzz::kRandomSeed);
    QTemporaryDir files(fuzz::caseFolderTemplate());
    QVERIFY(files.isValid());
    int stored = 0;
    for (const fuzz::Case& c : cases) {
        const QString what = format.name + QStringLiteral(" ") + fuzz::describe(c);
        fuzz::setCurrentCase(what);
        // Each case imports for a controller of its own.
        const int controller = ++controller_;
        // Inserted before the first count, so the controller's own row is not taken for something
        // the import stored.
        readerdb::exec(*module_,
                       "insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, PROTOCOL, "
                       "DEVICETYPE, ACTIVE_STATUS) values (?, 'fuzz', 1, 4, 19200, 1, ?, 0)",
                       {controller, format.deviceType});
        const QString path = files.filePath(format.fileName.arg(controller));
        QVERIFY(fuzz::writeAll(path, c.bytes));
        // Taken after the case file is written.
        const QMap<QString, QByteArray> folder = fuzz::snapshot(files.path());

        const QMap<QString, qint64> before = counts();
        QString message;
        const bool ok = format.import(path, controller, *module_, message);
        QVERIFY2(ok || !message.trimmed().isEmpty(), qPrintable(what + QStringLiteral(": refused without a message")));
        if (ok && format.notWhole) {
            const QString why = format.notWhole(c.bytes);
            QVERIFY2(why.isEmpty(), qPrintable(what + QStringLiteral(": taken, but not one whole page: ") + why));
        }
        const QMap<QString, qint64> first = counts();
        if (first != before)
            ++stored;

        QString againMessage;
        // The result is ignored: the second import may take the file or refuse it, as long as the
        // row counts stay.
        format.import(path, controller, *module_, againMessage);
        const QMap<QString, qint64> second = counts();
        QStringList more;
        // Any difference is reported, a loss of rows too; a table going from 44 to 46 rows reads
        // "44 -> 46".
        for (auto it = second.begin(); it != second.end(); ++it)
            if (it.value() != first.value(it.key()))
                more << QStringLiteral("%1: %2 -> %3").arg(it.key()).arg(first.value(it.key())).arg(it.value());
        QVERIFY2(
            more.isEmpty(),
            qPrintable(what + QStringLiteral(": imported again, it stored more: ") + more.join(QStringLiteral(", "))));
        QVERIFY2(fuzz::snapshot(files.path()) == folder,
                 qPrintable(what + QStringLiteral(": the import changed files beside the imported one: ")
                            + fuzz::changes(folder, fuzz::snapshot(files.path())).join(QStringLiteral(", "))));
        QFile::remove(path);
    }
    // Without this a row whose files were all refused with a message would pass every check above.
    QVERIFY2(stored > 0, "no case stored anything: the seeds are not read");
    qInfo("%s: %lld cases, %d stored rows", qPrintable(format.name), static_cast<long long>(cases.size()), stored);
}

QTEST_MAIN(FuzzImports)
#include "tst_fuzz_imports.moc"
