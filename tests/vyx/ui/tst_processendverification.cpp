// The process list's end-of-process verification with the program's own finder and image
// import: zips made by Python's zipfile in the data folder, register images inside them.
#include <QApplication>
#include <QTableView>
#include <QtTest>

#include <atomic>

#include <QThread>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include "common/platform/WorkerThread.h"
#include "common/prompt/ScriptedPrompt.h"
#include "sim/TksImageBuilder.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/vyx/comm/logs/ReaderDatabase.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/history/ProcessList.h"
#include "vyx/history/ProcessEndVerification.h"
#include "vyx/history/TFormProcesyLista.h"
#include "vyx/ui/MainMenuCommands.h"

using namespace vyx;
using Builder = sim::TksImageBuilder;

namespace {

// Processes 31 (six samples) and 32 (four samples) of a TKS 2100.
QByteArray twoProcesses()
{
    Builder b;
    Builder::Block first;
    first.processNumber = 31;
    first.header.hour = 6;
    b.block(first);
    for (int i = 0; i < 6; ++i)
        b.sample(40, 30, 600 + i);
    b.empty(4);
    Builder::Block second;
    second.processNumber = 32;
    second.header.hour = 9;
    b.block(second);
    for (int i = 0; i < 4; ++i)
        b.sample(40, 30, 700 + i);
    return b.image();
}

}  // namespace

class TestProcessEndVerification : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QTemporaryDir images_;
    std::unique_ptr<Tdm1> dm_;
    std::unique_ptr<TDataModule1> module_;
    ui::ScriptedPrompt prompt_;
    std::unique_ptr<ui::ScopedPrompt> promptInUse_;

    QString data() const { return dir_.filePath("data"); }
    QString count(const QString& sql)
    {
        const auto r = dbtest::isql(dir_.filePath("vyx3.gdb"), QStringLiteral("set list on;\n") + sql + ";\n");
        const QStringList p = r.output.simplified().split(' ');
        return r.exitCode == 0 && p.size() >= 2 ? p[1] : r.output;
    }
    // A zip of the data folder made by Python: entry name -> file of the images folder.
    void zip(const QString& name, const QStringList& entries, const QByteArray& content)
    {
        QString script = "import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1],'w')\n";
        for (const QString& e : entries)
            script += QStringLiteral("z.writestr(%1, open(sys.argv[2],'rb').read())\n").arg("'" + e + "'");
        script += "z.close()\n";
        const QString source = images_.filePath(name + ".bin");
        QFile f(source);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        const helpers::HelperRun py = helpers::runPython({"-c", script, QDir(data()).filePath(name), source});
        QVERIFY2(py.ok, qPrintable(py.failure));
    }
    // The list window on process 500, its verification run; the files read, in order.
    QStringList run(int controllerProcNr, bool& ok)
    {
        readerdb::exec(*module_, "update PROCES_MAIN set CONTROLLER_PROC_NR = ? where ID_PROCES = 500",
                       {controllerProcNr});
        ProcessList lista(*dm_);
        TFormProcesyLista okno(lista);
        QStringList read;
        okno.uslugiWeryfikacji = uslugiWeryfikacjiKonca(*dm_);
        const auto import = okno.uslugiWeryfikacji.weryfikujPlik;
        okno.uslugiWeryfikacji.weryfikujPlik = [&](const QString& path, int id, int nr) {
            read << QFileInfo(path).fileName();
            return import(path, id, nr);
        };
        lista.otworz();
        okno.show();
        for (int row = 0; row < lista.IBQueryMain.recordCount(); ++row)
            if (lista.IBQueryMain.model().value(row, 0).toInt() == 500)
                okno.grid()->selectRow(row);
        prompt_.clear();
        okno.akcja("Weryfikacjakocaprocesu1")->trigger();
        ok = prompt_.calls().size() == 1 && prompt_.calls()[0].text == "OK";
        if (!ok && !prompt_.calls().isEmpty())
            lastMessage_ = prompt_.calls().last().text;
        return read;
    }
    QString lastMessage_;

private slots:
    void initTestCase()
    {
        dm_ = readerdb::openDatabase(dir_);
        QVERIFY(dm_);
        module_ = dm_->UtworzMagazyn(db::AttachmentRole::Worker);
        readerdb::exec(*module_,
                       "insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, PROTOCOL, "
                       "DEVICETYPE, ACTIVE_STATUS) values (2, 'Komora 2', 1, 2, 19200, 1, 'tks2100', 1)");
        // The process of the list: ended 4 March 2015 at 17:20 (its controller's process 32).
        readerdb::exec(*module_,
                       "insert into PROCES_MAIN (ID_PROCES, ID_LOGGER, START_DT, END_DT, CONTROLLER_PROC_NR) "
                       "values (500, 2, '2015-03-04 10:00:00', '2015-03-04 17:20:00', 32)");
        // Keys given from here on follow it, as in a database the program has been adding to.
        readerdb::exec(*module_, "alter sequence GEN_ID_PROCES restart with 500");
        promptInUse_ = std::make_unique<ui::ScopedPrompt>(prompt_);

        const QByteArray image = twoProcesses();
        zip("2015_3_3.zip", {"2015-03-04 172500_2_.log"}, "earlier zip, never extracted");
        zip("2015_3_4.zip", {"2015-03-04 172000_2_.log", "2015-03-04 171959_2_.log"}, image);
        zip("2015_3_6.zip",
            {"2015-03-05 172000_2_.log", "2015-03-05 080000_2_.log", "2015-03-05 172001_2_.log",
             "2015-03-05 100000_3_.log"},
            image);
        zip("2015_3_7.zip", {"2015-03-05 090000_2_.log"}, image);
        zip("archiwum.zip", {"2015-03-05 110000_2_.log"}, image);  // not a date: skipped
    }
    void cleanupTestCase()
    {
        promptInUse_.reset();
        module_.reset();
        if (dm_)
            dm_->DataModuleDestroy();
    }

    // Controller process number 0: the zips are extracted, nothing is read.
    void processNumberZeroOnlyExtracts()
    {
        bool ok = false;
        const QStringList read = run(0, ok);
        QVERIFY2(ok, qPrintable(lastMessage_));
        QVERIFY(read.isEmpty());
        QVERIFY(QFile::exists(QDir(data()).filePath("2015-03-04 172000_2_.log")));
        QVERIFY(QFile::exists(QDir(data()).filePath("2015-03-05 172000_2_.log")));
        QVERIFY(!QFile::exists(QDir(data()).filePath("2015-03-04 172500_2_.log")));  // the earlier zip
        QVERIFY(!QFile::exists(QDir(data()).filePath("2015-03-05 090000_2_.log")));  // the second later zip
        QVERIFY(!QFile::exists(QDir(data()).filePath("2015-03-05 110000_2_.log")));
    }

    // The images of the controller from 17:20 on 4 March to 17:20 on 5 March, in name
    // order, bring the deleted process back once, although each of them holds it.
    void deletedProcessComesBack()
    {
        QCOMPARE(count("select count(*) as N from PROCES_MAIN where ID_LOGGER = 2 and CONTROLLER_PROC_NR = 32 "
                       "and ID_PROCES <> 500"),
                 QString("0"));
        bool ok = false;
        const QStringList read = run(32, ok);
        QCOMPARE(read,
                 (QStringList{"2015-03-04 172000_2_.log", "2015-03-05 080000_2_.log", "2015-03-05 172000_2_.log"}));
        QVERIFY2(ok, qPrintable(lastMessage_));
        QCOMPARE(count("select count(*) as N from PROCES_MAIN where ID_LOGGER = 2 and CONTROLLER_PROC_NR = 32 "
                       "and ID_PROCES <> 500"),
                 QString("1"));
        QCOMPARE(count("select count(*) as N from PROCES_DATA_026 d join PROCES_MAIN m on m.ID_PROCES = d.ID_PROCES "
                       "where m.ID_LOGGER = 2 and m.CONTROLLER_PROC_NR = 32"),
                 QString("4"));
        // Process 31 was only walked.
        QCOMPARE(count("select count(*) as N from PROCES_MAIN where CONTROLLER_PROC_NR = 31"), QString("0"));
    }

    // A broken image is named instead of "OK".
    void failedImageIsReported()
    {
        QFile broken(QDir(data()).filePath("2015-03-05 120000_2_.log"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray(100, '\0'));
        broken.close();
        bool ok = true;
        run(32, ok);
        QVERIFY(!ok);
        QVERIFY2(lastMessage_.contains("2015-03-05 120000_2_.log"), qPrintable(lastMessage_));
        QVERIFY(!lastMessage_.contains("2015-03-05 172000_2_.log"));
        QVERIFY(broken.remove());
    }

    // An entry leaving the data folder is not written and is reported.
    void entryOutsideTheFolderIsRefused()
    {
        // An absolute name into this test's own folder (a fixed one in /tmp would be shared).
        const QString absolute = dir_.filePath("abs.log");
        zip("2015_3_5.zip", {"../x.log", absolute, "sub/ok.log"}, "data");
        QFile::remove(dir_.filePath("x.log"));
        bool ok = true;
        run(0, ok);
        QVERIFY(!ok);
        QVERIFY(!QFile::exists(dir_.filePath("x.log")));
        QVERIFY(!QFile::exists(absolute));
        QVERIFY(QFile::exists(QDir(data()).filePath("sub/ok.log")));
        QVERIFY2(lastMessage_.contains("../x.log"), qPrintable(lastMessage_));
        QVERIFY(QFile::remove(QDir(data()).filePath("2015_3_5.zip")));
    }

    // A file already in the data folder is kept.
    void existingFileIsKept()
    {
        QFile mine(QDir(data()).filePath("2015-03-04 171959_2_.log"));
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write("mine");
        mine.close();
        const WynikRozpakowania w = RozpakujArchiwumDnia(QDir(data()).filePath("2015_3_4.zip"), data());
        QVERIFY(w.odczytany);
        QVERIFY(w.pozaFolderem.isEmpty() && w.zaDuze.isEmpty());
        QVERIFY(mine.open(QIODevice::ReadOnly));
        QCOMPARE(mine.readAll(), QByteArray("mine"));
    }

    // A 1 MB zip holding one 1 GiB entry: refused by the limits (nothing of it left), or,
    // with limits raised above it, streamed to its file; either way memory stays small and
    // the extraction runs off the window thread, which answers meanwhile.
    void hugeEntry_data()
    {
        QTest::addColumn<qint64>("entryLimit");
        QTest::addColumn<qint64>("zipLimit");
        QTest::addColumn<bool>("refused");
        QTest::newRow("over the entry limit") << (qint64(64) << 20) << (qint64(512) << 20) << true;
        QTest::newRow("over the zip limit") << (qint64(2) << 30) << (qint64(96) << 20) << true;
        QTest::newRow("streamed with the limits raised") << (qint64(2) << 30) << (qint64(2) << 30) << false;
    }
    void hugeEntry()
    {
        QFETCH(qint64, entryLimit);
        QFETCH(qint64, zipLimit);
        QFETCH(bool, refused);
        QTemporaryDir folder;
        const QString zipPath = folder.filePath("2020_1_1.zip");
        {
            // Made as a stream: one MiB of zeros 1,024 times, never a 1 GiB buffer or file.
            QuaZip z(zipPath);
            QVERIFY(z.open(QuaZip::mdCreate));
            QuaZipFile e(&z);
            QVERIFY(e.open(QIODevice::WriteOnly, QuaZipNewInfo("2020-01-01 120000_2_.log"), nullptr, 0, Z_DEFLATED, 9));
            const QByteArray mib(1 << 20, '\0');
            for (int i = 0; i < 1024; ++i)
                QCOMPARE(e.write(mib), qint64(mib.size()));
            e.close();
            QCOMPARE(e.getZipError(), ZIP_OK);
            z.close();
        }
        QVERIFY(QFileInfo(zipPath).size() < (4 << 20));
        const auto rss = [] {
            QFile f("/proc/self/status");
            if (!f.open(QIODevice::ReadOnly))
                return qint64(-1);
            for (const QByteArray& l : f.readAll().split('\n'))
                if (l.startsWith("VmRSS:"))
                    return l.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
            return qint64(-1);
        };
        const qint64 before = rss();
        QVERIFY(before > 0);
        std::atomic<qint64> highest{before};
        const auto sample = [&] {
            const qint64 now = rss();
            qint64 h = highest.load();
            while (now > h && !highest.compare_exchange_weak(h, now)) {
            }
        };
        bool offTheWindowThread = false;
        int windowAnswers = 0;
        ProcessEndVerification::Uslugi u;
        u.limity.wpis = entryLimit;
        u.limity.archiwum = zipLimit;
        u.postep = [&](int, int, const QString&) {
            offTheWindowThread = QThread::currentThread() != qApp->thread();
            platform::runOnGuiThread([&] { ++windowAnswers; });  // blocks unless the window thread answers
        };
        int blocks = 0;
        u.przerwano = [&] {
            if (++blocks % 64 == 0)
                sample();
            return false;
        };
        ProcessEndVerification v(folder.path(), u);
        ProcessEndVerification::Proces p;
        p.koniec = QDateTime(QDate(2020, 1, 1), QTime(12, 0));
        QCOMPARE(v.Wykonaj(p), !refused);
        sample();
        QVERIFY(offTheWindowThread);
        QCOMPARE(windowAnswers, 1);
        const QString image = folder.filePath("2020-01-01 120000_2_.log");
        if (refused) {
            QCOMPARE(v.bledy().size(), 1);
            QVERIFY2(v.bledy()[0].contains("2020-01-01 120000_2_.log"), qPrintable(v.bledy()[0]));
            QVERIFY(!QFile::exists(image));
            QCOMPARE(blocks, 0);  // refused by its stated size, before a byte was inflated
        } else {
            QVERIFY2(v.bledy().isEmpty(), qPrintable(v.bledy().join('\n')));
            QCOMPARE(QFileInfo(image).size(), qint64(1) << 30);
            QVERIFY(blocks >= (1 << 30) / (64 * 1024));  // really streamed, block by block
            QVERIFY(QFile::remove(image));
        }
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"2020_1_1.zip"});
        QVERIFY2(highest.load() - before < (qint64(50) << 20),
                 qPrintable(QStringLiteral("RSS grew by %1 bytes").arg(highest.load() - before)));
    }

    void zipNamesReadAsDates()
    {
        const QList<ArchiwumDnia> a = ArchiwaDni(data());
        QStringList names;
        for (const ArchiwumDnia& z : a)
            names << z.nazwa;
        QCOMPARE(names, (QStringList{"2015_3_3.zip", "2015_3_4.zip", "2015_3_6.zip", "2015_3_7.zip"}));
        QCOMPARE(a[1].data, QDate(2015, 3, 4));
    }
};

QTEST_MAIN(TestProcessEndVerification)
#include "tst_processendverification.moc"
