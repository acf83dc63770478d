// The TKS register image end to end: a simulated TKS controller whose registration memory
// holds an image the simulator's builder wrote, the bus master over an in-memory port with
// a manual clock, the image files in the program folder and a database with the program's
// full schema on the embedded engine (counted with isql-fb).
#include <QtTest>

#include <QRegularExpression>

#include "sim/MemoryPort.h"
#include "sim/PersonalityFactory.h"
#include "sim/SimBus.h"
#include "sim/TksImageBuilder.h"
#include "sim/TksPersonality.h"
#include "tests/vyx/comm/logs/ReaderDatabase.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "vyx/comm/workers/CzytnikRejestracji.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/logs/tks/TksReader.h"
#include "vyx/comm/link/TransakcjaCPL.h"
#include "vyx/comm/link/TransmitState.h"
#include "vyx/comm/logs/tks/TksRegistrationFile.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/db/TDataModule1.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/store/ProcessStore.h"

using Builder = sim::TksImageBuilder;
using namespace vyx;

namespace {

// Drives a TKS image read from the first block request to the stored rows, and checks line
// traffic, progress posts, image file and database against what the builder wrote. init gives
// every test row a fresh device, link and controller number, while the temporary folder and the
// database last for the whole run. read() wraps CzytajRejestracjeTKS and gathers what happened on
// the way; the last tests call the file import directly. The rule behind most checks is that the
// image must be on file before the confirm goes out, and that a failed read leaves the controller
// unconfirmed and uncleared.
constexpr std::uint8_t kAddress = 12;

Builder::Header header(int hour, int minute = 0)
{
    Builder::Header h;
    h.year = 2026;
    h.month = 3;
    h.day = 14;
    h.hour = hour;
    h.minute = minute;
    h.interval = 1;
    h.program = 4;
    h.setTemperature = 80;
    h.setCore = 72;
    h.setHumidity = 60;
    // One hour and 30 minutes are stored as a single figure: sixGoodBlocks expects 1 * 60 + 30 =
    // 90 in SET_CYCL_MIN.
    h.setCycleHours = 1;
    h.setCycleMinutes = 30;
    return h;
}

// Two processes, the second one continued over the ring's end.
Builder image()
{
    Builder b;
    Builder::Block first;
    first.processNumber = 31;
    // These eight digits come back joined as the text 44100007 in ID1, checked on the earliest
    // stored row.
    first.digits = {4, 4, 1, 0, 0, 0, 0, 7};
    first.header = header(8);
    b.at(3000).block(first);
    // The third value is the chamber temperature, rising from 60 to 79. At i = 10 it is 70, stored
    // in tenths as 700, which is the value the trigger in failingSampleRollsBack refuses; change
    // the range and that test may have nothing left to refuse.
    for (int i = 0; i < 20; ++i)
        b.sample(40 + i, 30 + i, 60 + i);
    b.empty(4);
    Builder::Block second;
    second.processNumber = 32;
    second.halfDegrees = true;
    second.header = header(10, 30);
    // The start lies close to the ring's end on purpose: from a lower position the twelve samples
    // would fit without wrapping and the continued process would go untested.
    // reimportAndVerification relies on the count of 12 as well.
    b.at(8180).block(second);
    for (int i = 0; i < 12; ++i)
        b.sample(50, 100 + i, 140 + 2 * i);
    return b;
}

}  // namespace

// Members are destroyed in reverse order of declaration, so kom_ goes before the clock and the bus
// it was built on, and dir_ goes last, after the objects that work on the database file inside it.
// Keep that order when adding members.
class TksReaderDbTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;
    std::unique_ptr<TDataModule1> module_;
    sim::SimBus bus_;
    platform::ManualTiming zegar_;
    std::unique_ptr<TFkomunikacja> kom_;
    // Raised by init before every test row, so the first row runs as 101. Database rows and image
    // files are found by this number, which keeps the leftovers of earlier tests out of later
    // counts although folder and database are shared.
    int controller_ = 100;

    // Looks the device up on each call. init replaces the device at this address, so a reference
    // must not be kept from one test to the next. Needs a TKS device at kAddress, which init puts
    // there.
    sim::TksPersonality& device()
    {
        sim::TksPersonality* p = nullptr;
        bus_.withDevice<sim::TksPersonality>(kAddress, [&](sim::TksPersonality& d) { p = &d; });
        return *p;
    }
    sim::TksRegisterMemory& memory() { return device().registerMemory(); }

    // Counts through isql on a connection of its own, so rows that the code under test has not
    // committed do not show up. The result stays text: if isql fails, its output takes the place
    // of the number and appears in the failed comparison.
    QString count(const QString& what, const QString& where)
    {
        const auto r
            = dbtest::isql(dir_.filePath("vyx3.gdb"),
                           QStringLiteral("set list on;\nselect count(*) as N from %1 where %2;\n").arg(what, where));
        if (r.exitCode != 0)
            return QStringLiteral("isql failed: ") + r.output;
        // In list mode the output is the column name and its value, for example "N   2";
        // simplified() squeezes the blanks and the second word is the count.
        const QStringList p = r.output.simplified().split(' ');
        return p.size() >= 2 ? p[1] : r.output;
    }
    // The samples are tied to a controller through their process row, hence the join; a sample
    // whose process row is missing would not be counted.
    QString samplesOf(int id)
    {
        return count(QStringLiteral("PROCES_DATA_026 d join PROCES_MAIN m on m.ID_PROCES = d.ID_PROCES"),
                     QStringLiteral("m.ID_LOGGER = %1").arg(id));
    }
    QString processesOf(int id)
    {
        return count(QStringLiteral("PROCES_MAIN"), QStringLiteral("ID_LOGGER = %1").arg(id));
    }
    QList<QVariantMap> rows(const QString& sql, const QVariantList& params = {})
    {
        return ProcessStore(*module_).select(sql, params);
    }
    // The underscores on both sides of the number keep controller 101 from matching a file of
    // controller 1101. An absent folder gives an empty list, which is what the failure tests
    // expect.
    QStringList dataFiles()
    {
        return QDir(dir_.filePath("data")).entryList({QStringLiteral("*_%1_.log").arg(controller_)}, QDir::Files);
    }
    // Same pattern, but in the program folder itself, where the copy being imported lies for a
    // time; anything found here after a read is a copy left behind.
    QStringList copies()
    {
        return QDir(dir_.path()).entryList({QStringLiteral("*_%1_.log").arg(controller_)}, QDir::Files);
    }

    struct Run {
        // Starts at a value none of the tests expects, so a read that returns without setting its
        // result fails the comparison instead of passing as 0.
        int wynik = -99;
        QList<QPair<int, int>> posts;
        int confirms = 0;
        int clears = 0;
        QStringList filesAtConfirm;
    };
    // Runs one read on the test's thread and returns its traces. The confirm and clear counts are
    // the device's running totals; they equal this run's own because init supplied a new device.
    // extra is called after each post is recorded and may throw to break the read off at a chosen
    // point.
    Run read(bool eraseBuffer = false, int protocol = 1, const std::function<void(int, int)>& extra = {})
    {
        Run run;
        bus_.journal().clear();
        // Takes the list of image files at the moment the confirm command (register 0x0200)
        // arrives. Looking after the read could not tell whether the file was there before the
        // confirm or came later.
        memory().onCommand = [&](int reg) {
            if (reg == 0x0200)
                run.filesAtConfirm = dataFiles();
        };
        TksImageReadOptions o;
        o.programFolder = dir_.path() + QLatin1Char('/');
        o.eraseBuffer = eraseBuffer;
        o.pauseAfterImportMs = 0;
        CzytajRejestracjeTKS(
            *kom_, 1, kAddress, 19200, run.wynik,
            [&](int c, int phase) {
                run.posts << qMakePair(c, phase);
                if (extra)
                    extra(c, phase);
            },
            protocol, controller_, QStringLiteral("tks2100"), *module_, o);
        run.confirms = memory().confirms();
        run.clears = memory().clears();
        // The hook refers to the local run, so it must be removed before returning; a later
        // command would otherwise write into an object that no longer exists.
        memory().onCommand = {};
        return run;
    }

private slots:
    void initTestCase()
    {
        // If this fails, QtTest skips the test functions but still runs cleanupTestCase, which is
        // why the clean-up checks dm_ before using it.
        dm_ = readerdb::openDatabase(dir_);
        QVERIFY(dm_);
        module_ = dm_->UtworzMagazyn(db::AttachmentRole::Worker);
    }

    void cleanupTestCase()
    {
        // The module was made from dm_, so it is released before dm_ is shut down.
        module_.reset();
        if (dm_)
            dm_->DataModuleDestroy();
    }

    void init()
    {
        // Runs before each data row too, not just once per test function, so both rows of a
        // data-driven test start with their own number and an untouched image.
        ++controller_;
        readerdb::exec(
            *module_,
            "insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, PROTOCOL, DEVICETYPE, "
            "ACTIVE_STATUS) values (?, 'TKS', 1, ?, 19200, 1, 'tks2100', 0)",
            {controller_, int(kAddress)});
        bus_.removeDevice(kAddress);
        // The device has to be on the bus before the next line, since memory() finds it by
        // address.
        bus_.addDevice(kAddress, sim::createPersonality("tks2100"));
        memory().setImage(image().image());
        kom_ = std::make_unique<TFkomunikacja>(PortOptions{}, std::make_unique<sim::MemoryPort>(bus_), true, zegar_);
        kom_->setPauzaPrzedTransakcja(0);
        // The flag is global to the program; resetting it here keeps one test's abort from
        // stopping the next one's read.
        vyx::BreakTransmit = false;
    }

    void sixGoodBlocks_data()
    {
        QTest::addColumn<bool>("eraseBuffer");
        QTest::newRow("EraseBuffer off") << false;
        QTest::newRow("EraseBuffer on") << true;
    }
    void sixGoodBlocks()
    {
        QFETCH(bool, eraseBuffer);
        const Builder b = image();
        const Run run = read(eraseBuffer);
        QCOMPARE(run.wynik, 0);
        // The reads, their posts, the end of the read, the import's posts, its end.
        QCOMPARE(memory().blockReads(), (QList<int>{0, 1, 2, 3, 4, 5}));
        // The second number is the phase. Reading posts 0, then 165 per block up to 6 * 165 = 990,
        // then 992; the import posts 0, 1, then 6 to 96 in steps of 5, then 99; a single post in
        // phase 2 closes the run.
        QList<QPair<int, int>> expected{{0, 0}};
        for (int n = 1; n <= 6; ++n)
            expected << qMakePair(165 * n, 0);
        expected << qMakePair(992, 0) << qMakePair(0, 1) << qMakePair(1, 1);
        for (int n = 1; n <= 19; ++n)
            expected << qMakePair(1 + 5 * n, 1);
        expected << qMakePair(99, 1) << qMakePair(0, 2);
        QCOMPARE(run.posts, expected);

        // On the line: the six block reads (4103-byte replies), the confirm, the clear.
        QList<QByteArray> heads;
        for (const sim::JournalEntry& e : bus_.journal().entries()) {
            // The first five bytes tell the requests apart: address 12 (0c), 44, the two register
            // bytes, and for a block read the block number. A third byte of 1 marks a block read,
            // 2 the confirm and 0 the clear.
            heads << e.request.left(5);
            if (e.request.at(2) == 1)
                QCOMPARE(e.reply.size(), 4103);
        }
        QList<QByteArray> expectedHeads;
        for (int n = 0; n < 6; ++n)
            expectedHeads << QByteArray::fromHex("0c440101") + char(n);
        expectedHeads << QByteArray::fromHex("0c44020000");
        if (eraseBuffer)
            expectedHeads << QByteArray::fromHex("0c44000000");
        QCOMPARE(heads, expectedHeads);

        // The image on file, named by the pattern, complete before the confirm went out.
        const QStringList files = dataFiles();
        QCOMPARE(files.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d{6}_%1_\\.log$").arg(controller_))
                     .match(files[0])
                     .hasMatch(),
                 qPrintable(files[0]));
        QCOMPARE(run.filesAtConfirm, files);
        QFile f(dir_.filePath("data/" + files[0]));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray onFile = f.readAll();
        // Six blocks of 4096 bytes make 24576; with the 8192 zero bytes in front, the file comes
        // to 32768. The controller's memory therefore matches the image from offset 8192 on, which
        // the mid(8192) comparisons use.
        QCOMPARE(onFile.size(), 32768);
        QCOMPARE(onFile.left(8192), QByteArray(8192, '\0'));
        QCOMPARE(onFile, b.image());
        QVERIFY(copies().isEmpty());  // the imported copy is gone
        QCOMPARE(run.confirms, 1);
        QCOMPARE(run.clears, eraseBuffer ? 1 : 0);
        // With EraseBuffer off the memory must still equal the image; with it on, the clear must
        // have changed it.
        QCOMPARE(memory().memory() == b.image().mid(8192), !eraseBuffer);

        // The builder's rows, exactly.
        QCOMPARE(processesOf(controller_), QString("2"));
        QCOMPARE(samplesOf(controller_), QString::number(b.expectedRows().size()));
        const auto stored = rows("select d.SAMPLE_DT, d.TEMPERATURE, d.TEMP_BAR, d.HUMIDITY, m.CONTROLLER_PROC_NR, "
                                 "m.ID1, d.SET_TEMPERATURE, d.SET_CYCL_MIN from PROCES_DATA_026 d join PROCES_MAIN m "
                                 "on m.ID_PROCES = d.ID_PROCES where m.ID_LOGGER = ? order by d.SAMPLE_DT",
                                 {controller_});
        const auto want = b.expectedRows();
        // A failed QCOMPARE leaves the function, so the loop below never indexes past the shorter
        // list.
        QCOMPARE(stored.size(), want.size());
        for (qsizetype i = 0; i < want.size(); ++i) {
            const QVariantMap& r = stored[i];
            // The expected time is in UTC and its ISO text ends in Z, while the stored time
            // carries no zone; chopping one character makes the two texts comparable.
            QCOMPARE(r.value("SAMPLE_DT").toDateTime().toString(Qt::ISODate),
                     want[i].time.toString(Qt::ISODate).chopped(1));  // stored as the wall clock
            QCOMPARE(r.value("TEMPERATURE").toInt(), want[i].chamber);
            QCOMPARE(r.value("TEMP_BAR").toInt(), want[i].core);
            QCOMPARE(r.value("HUMIDITY").toInt(), want[i].humidity);
            QCOMPARE(r.value("CONTROLLER_PROC_NR").toInt(), want[i].processNumber);
            QCOMPARE(r.value("SET_TEMPERATURE").toInt(), 80);
            QCOMPARE(r.value("SET_CYCL_MIN").toInt(), 90);
        }
        QCOMPARE(stored.first().value("ID1").toString(), QString("44100007"));
    }

    void blockFailures_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("wynik");
        QTest::newRow("7 failures, the 8th try reads") << 7 << 0;
        QTest::newRow("8 failures end the read") << 8 << kCplBrakOdpowiedzi;
    }
    void blockFailures()
    {
        QFETCH(int, failures);
        QFETCH(int, wynik);
        // Block 3 sits in the middle, so the test can show both that blocks before it were read
        // and that block 4 was never asked for.
        memory().failBlock(3, failures);
        const Run run = read(true);
        QCOMPARE(run.wynik, wynik);
        // A block gets at most eight tries. Seven failures plus the good read make 8; eight
        // failures also make 8, because no ninth try follows. Only the result tells the two rows
        // apart.
        QCOMPARE(memory().blockReads().count(3), std::min(failures + 1, 8));
        if (wynik == 0) {
            QCOMPARE(dataFiles().size(), 1);
            QCOMPARE(samplesOf(controller_), QString::number(image().expectedRows().size()));
            return;
        }
        QVERIFY(!memory().blockReads().contains(4));
        QVERIFY(dataFiles().isEmpty());
        QVERIFY(copies().isEmpty());
        QCOMPARE(run.confirms, 0);
        QCOMPARE(run.clears, 0);
        // EraseBuffer was on for this read, so this shows that a failed read overrides the wish to
        // clear.
        QCOMPARE(memory().memory(), image().image().mid(8192));  // kept for the next read
        QCOMPARE(samplesOf(controller_), QString("0"));
        // Blocks 0, 1 and 2 were posted, the last as 3 * 165 = 495; neither the end of the read
        // nor an import phase may follow.
        QCOMPARE(run.posts.last(), qMakePair(3 * 165, 0));
    }

    // "data" cannot be made: nothing confirmed, cleared or imported.
    void unwritableDataFolder()
    {
        // A folder of its own is needed, since earlier tests have already made "data" in dir_.
        // Here a plain file takes that name, so no folder can be created under it.
        QTemporaryDir other;
        QFile blocker(other.filePath("data"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Run run;
        TksImageReadOptions o;
        o.programFolder = other.path() + QLatin1Char('/');
        o.eraseBuffer = true;
        CzytajRejestracjeTKS(*kom_, 1, kAddress, 19200, run.wynik, {}, 1, controller_, QStringLiteral("tks2100"),
                             *module_, o);
        QCOMPARE(run.wynik, kTksImageNotWritten);
        QCOMPARE(memory().confirms(), 0);
        QCOMPARE(memory().clears(), 0);
        QCOMPARE(samplesOf(controller_), QString("0"));
    }

    void nothingSent_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<bool>("breakTransmit");
        QTest::addColumn<int>("wynik");
        QTest::newRow("PROTOCOL 0") << 0 << false << kTksNoImage;
        QTest::newRow("BreakTransmit at the start") << 1 << true << kCplPrzerwano;
    }
    void nothingSent()
    {
        QFETCH(int, protocol);
        QFETCH(bool, breakTransmit);
        QFETCH(int, wynik);
        vyx::BreakTransmit = breakTransmit;
        const Run run = read(true, protocol);
        // Reset before the comparisons, because a failing QCOMPARE returns at once and would leave
        // the flag set.
        vyx::BreakTransmit = false;
        QCOMPARE(run.wynik, wynik);
        QCOMPARE(bus_.journal().count(), 0);
        QVERIFY(dataFiles().isEmpty());
        QCOMPARE(samplesOf(controller_), QString("0"));
    }

    // An exception during the read: 200, nothing confirmed or imported.
    void exceptionInTheRead()
    {
        // 330 is the post after the second block (2 * 165), so the exception strikes halfway
        // through the read. Import posts stay below 100 and cannot trigger it.
        const Run run = read(true, 1, [](int c, int) {
            if (c == 330)
                throw std::runtime_error("lost");
        });
        QCOMPARE(run.wynik, kTksReadFailed);
        QCOMPARE(run.confirms, 0);
        QCOMPARE(samplesOf(controller_), QString("0"));
    }

    // The generic reader of a tks2100 on its own thread: the record comes back with its key
    // and the result; the rows are stored.
    void genericReader()
    {
        TRekordOdczytu rec;
        rec.IdSterownika = controller_;
        auto reader = UtworzCzytnikRejestracji({1, kAddress, 19200, 1, QStringLiteral("tks2100")}, *kom_, rec,
                                               dm_->parametryMagazynu());
        QVERIFY(reader);
        // The result is fetched from the reader after its thread has ended, so the object must
        // outlive the run.
        reader->setSamoUsuwanie(false);
        reader->setPauzaPostepu(0);
        reader->uruchom();
        // The wait is limited to 30 seconds so that a stuck reader fails the test instead of
        // hanging it.
        QVERIFY(reader->wait(30000));
        QCOMPARE(reader->Dane().WynikOdczytu, 0);
        QCOMPARE(reader->Dane().IdSterownika, controller_);
        QCOMPARE(samplesOf(controller_), QString::number(image().expectedRows().size()));

        // An exception in the read: 200, the key kept, nothing confirmed or stored.
        ++controller_;
        rec.IdSterownika = controller_;
        // The device has served the first reader already, so its count is compared with this
        // starting value and not with 0.
        const int confirms = memory().confirms();
        auto failing = UtworzCzytnikRejestracji({1, kAddress, 19200, 1, QStringLiteral("tks2100")}, *kom_, rec,
                                                dm_->parametryMagazynu(), [](TThreadVYXReadlog::KontekstImportu& k) {
                                                    k.postep = [](int c, int) {
                                                        if (c == 330)
                                                            throw std::runtime_error("lost");
                                                    };
                                                    return TThreadVYXReadlog::CzytajObrazTKS(k);
                                                });
        failing->setSamoUsuwanie(false);
        failing->uruchom();
        QVERIFY(failing->wait(30000));
        QCOMPARE(failing->Dane().WynikOdczytu, kTksReadFailed);
        QCOMPARE(failing->Dane().IdSterownika, controller_);
        QCOMPARE(memory().confirms(), confirms);
        QCOMPARE(samplesOf(controller_), QString("0"));
    }

    // The file imported again stores nothing more; a verification of one process brings back
    // only that process.
    void reimportAndVerification()
    {
        QVERIFY(QDir(dir_.path()).mkpath("data"));
        // Importing leaves this file in place, so the same path serves the repeated imports and
        // the verification below.
        const QString file = dir_.filePath("data/" + NazwaPlikuRejestracji(QDateTime::currentDateTime(), controller_));
        {
            // The inner block closes the file, and so flushes it, before the import opens it.
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(image().image());
        }
        const QString all = QString::number(image().expectedRows().size());
        int wynik = -99;
        PrzetworzPlikRejestracjiTKS({}, file, false, wynik, "tks2100", controller_, *module_);
        QCOMPARE(wynik, 0);
        QCOMPARE(samplesOf(controller_), all);
        PrzetworzPlikRejestracjiTKS({}, file, false, wynik, "tks2100", controller_, *module_);
        QCOMPARE(wynik, 0);
        QCOMPARE(samplesOf(controller_), all);
        QCOMPARE(processesOf(controller_), QString("2"));
        // On the main module, by number, as the verification window imports.
        PrzetworzPlikRejestracjiTKS({}, file, true, wynik, "tks2100", controller_, *dm_);
        QCOMPARE(wynik, 0);
        QCOMPARE(samplesOf(controller_), all);

        // Samples go first: they are found through PROCES_MAIN, and once the process rows are gone
        // the subquery would match nothing.
        readerdb::exec(*module_,
                       "delete from PROCES_DATA_026 where ID_PROCES in (select ID_PROCES from PROCES_MAIN where "
                       "ID_LOGGER = ?)",
                       {controller_});
        readerdb::exec(*module_, "delete from PROCES_MAIN where ID_LOGGER = ?", {controller_});
        // Both processes are in the file, but 32 is asked for: one process and its 12 samples
        // return, and process 31 stays deleted.
        WeryfikujPlikRejestracjiTKS({}, file, wynik, "tks2100", controller_, 32, *module_);
        QCOMPARE(wynik, 0);
        QCOMPARE(processesOf(controller_), QString("1"));
        QCOMPARE(count("PROCES_MAIN", QStringLiteral("ID_LOGGER = %1 and CONTROLLER_PROC_NR = 32").arg(controller_)),
                 QString("1"));
        QCOMPARE(samplesOf(controller_), QString("12"));

        // wynik still holds 0 from the call before, so the import has to set the result itself for
        // a missing file.
        PrzetworzPlikRejestracjiTKS({}, dir_.filePath("none.log"), false, wynik, "tks2100", controller_, *module_);
        QCOMPARE(wynik, kTksNoImage);
    }

    // A sample the database refuses: nothing of the image stays; once it is accepted the
    // next import stores the image whole.
    void failingSampleRollsBack()
    {
        const QString db = dir_.filePath("vyx3.gdb");
        // The trigger body contains semicolons, so isql's terminator is switched to ^ for it and
        // back afterwards.
        const auto made = dbtest::isql(db,
                                       QStringLiteral("create exception TKS_REFUSED 'refused';\n"
                                                      "set term ^;\n"
                                                      "create trigger TKS_REFUSE for PROCES_DATA_026 before insert as\n"
                                                      "begin if (new.TEMPERATURE = 700) then exception TKS_REFUSED;\n"
                                                      "end^\nset term ;^\ncommit;\n"));
        QCOMPARE(made.exitCode, 0);
        const QString file = dir_.filePath("refused.log");
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(image().image());  // the first process's 11th sample: chamber 70.0
        }
        int wynik = -99;
        PrzetworzPlikRejestracjiTKS({}, file, false, wynik, "tks2100", controller_, *module_);
        QCOMPARE(wynik, vyx::tkslog::kTksWalkStoreFailed);
        // Ten samples of the first process come before the refused one, so zero processes and zero
        // samples show that work already done was undone, not merely that it stopped.
        QCOMPARE(processesOf(controller_), QString("0"));
        QCOMPARE(samplesOf(controller_), QString("0"));
        // The trigger uses the exception, so it has to be dropped first; Firebird refuses to drop
        // an exception something still depends on.
        const auto dropped = dbtest::isql(db,
                                          QStringLiteral("drop trigger TKS_REFUSE;\ndrop exception TKS_REFUSED;\n"
                                                         "commit;\n"));
        QCOMPARE(dropped.exitCode, 0);
        PrzetworzPlikRejestracjiTKS({}, file, false, wynik, "tks2100", controller_, *module_);
        QCOMPARE(wynik, 0);
        QCOMPARE(samplesOf(controller_), QString::number(image().expectedRows().size()));
    }
};

// Runs under a QCoreApplication, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TksReaderDbTest)
#include "tst_tksreader_db.moc"
