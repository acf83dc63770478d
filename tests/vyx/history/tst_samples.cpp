/*
 * Runs the sample code of a process against a temporary database built once in initTestCase:
 * F-value computation, process deletion, blobs and remarks, the samples window with its text
 * export, and the detailed report. The test functions share that database and run in the order
 * they are declared, so rows changed by one are what the next one sees, and several tests reset or
 * delete rows first for this reason. Database results are mostly read back through isql and
 * exported files through iconv, so the checks do not lean on the code being tested. Processes 10
 * to 14 belong to logger 1 and 20 and 21 to logger 2.
 */
#include <memory>

#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "common/prompt/ScriptedPrompt.h"
#include "tests/common/ui/Screenshot.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "tests/vyx/core/db/QueryBinding.h"
#include "tests/vyx/core/users/CurrentSchemaModule.h"
#include "vyx/core/catalog/DeviceProfile.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/events/Tdm1Nazwy.h"
#include "vyx/core/history/ProcessList.h"
#include "vyx/core/history/ProcessListStore.h"
#include "vyx/core/store/FValue.h"
#include "vyx/core/store/ProcessBlobs.h"
#include "vyx/core/store/ProcessDeletion.h"
#include "vyx/history/DetailedReport.h"
#include "vyx/history/ProcessSamples.h"
#include "vyx/history/SamplesExport.h"
#include "vyx/history/SamplesModel.h"
#include "vyx/history/TFormProbki.h"

using namespace vyx;

// The samples of a process on a seeded database: step extras, F-value, delete, printout
// texts, the samples window with its text export, and the detailed report.
class TestSamples : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Declared after dir_, so it is destroyed first: the module goes before the directory holding
    // its database file is removed.
    std::unique_ptr<Tdm1> dm_;
    // Base time of the samples; their offsets in seconds from here decide how many minutes the
    // F-value counts.
    const QDateTime t0_{QDate(2026, 3, 1), QTime(8, 0)};

    // The module and isql both open this file, so the two must keep getting the same path.
    QString dbPath() const { return dir_.filePath(QStringLiteral("vyx3.gdb")); }

    // Runs one write statement, binding the values to the placeholders by position, not by name.
    // On failure QFAIL marks the running test as failed but returns only from this helper, so the
    // caller goes on with its next statement.
    void exec(const QString& sql, const QVariantList& values = {})
    {
        db::Query q(dm_->IBTransactionSet, QStringList{sql});
        dbtest::bindInOrder(q, values);
        QString error;
        if (!db::runWrite(q, &error))
            QFAIL(qPrintable(error));
    }

    // Adds one sample, sekundy after t0_. tempBar is in tenths of a degree, so 820 means 82.0.
    // TEMPERATURE is the same for all of them, which means that differing F-values can come only
    // from TEMP_BAR and the times. Leave fp out for a sample whose F-value is still to be
    // computed.
    void probka(int idData, int idProces, int sekundy, int tempBar, const QVariant& fp = {})
    {
        exec("insert into PROCES_DATA_026 (ID_DATA, ID_PROCES, SAMPLE_DT, TEMP_BAR, TEMPERATURE, F_P) values "
             "(:A, :B, :C, :D, :E, :F)",
             {idData, idProces, t0_.addSecs(sekundy), tempBar, 653, fp});
    }

    // F_P of the process's samples by ID_DATA, read with isql-fb.
    QStringList fpIsql(int idProces)
    {
        // coalesce is needed because joining 'FP=' to a NULL gives NULL, and a sample without an
        // F-value would then drop out of the list instead of showing as "NULL".
        const auto r = dbtest::isql(
            dbPath(),
            QStringLiteral("select 'FP=' || coalesce(cast(F_P as varchar(20)), 'NULL') from PROCES_DATA_026 "
                           "where ID_PROCES = %1 order by ID_DATA;\n")
                .arg(idProces));
        QStringList fp;
        // Only the marked values are picked out, so column headings and blank lines in the isql
        // output do not matter.
        auto it = QRegularExpression("FP=(\\S+)").globalMatch(r.output);
        while (it.hasNext())
            fp << it.next().captured(1);
        return fp;
    }

    // Gives the raw bytes, with no text mode that could change line ends. A file that cannot be
    // opened gives an empty array, which then fails the caller's check.
    static QByteArray czytajPlik(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The file read back through iconv from Windows-1251.
    static QString iconv1251(const QString& path)
    {
        // An outside converter decodes the file, so a wrong encoding on the writing side cannot be
        // cancelled out by the same mistake on the reading side. If it fails, the warning tells
        // why and the text compared is whatever came out.
        const helpers::HelperRun iconv = helpers::run(
            helpers::program("iconv"),
            {QStringLiteral("-f"), QStringLiteral("CP1251"), QStringLiteral("-t"), QStringLiteral("UTF-8"), path});
        if (!iconv.ok)
            qWarning("%s", qPrintable(iconv.failure));
        return QString::fromUtf8(iconv.output);
    }

private slots:
    // Order matters here: the directory must be valid before the path is used, and the module
    // connected before the first exec. The rows below are the common ground of all the tests.
    void initTestCase()
    {
        // Fixes number formatting, so that the expected texts do not depend on the machine's
        // locale.
        QLocale::setDefault(QLocale::c());
        QVERIFY(dir_.isValid());
        dm_ = currentSchemaModule(dbPath());
        QCOMPARE(dm_->DataModuleCreate(), Tdm1::StartStatus::Connected);
        const QString logger = "insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, DEVICETYPE, ID_NAGLOWEK1, ID_NAGLOWEK2)"
                               " values (:ID, :CAPTION, :TYPE, 1, 2)";
        // The device type differs between the two loggers because step extras are given for
        // qvex700 and not for hls-500.
        exec(logger, {1, "Komora 1", "hls-500"});
        exec(logger, {2, "Qvex", "qvex700"});
        exec("insert into IDENT_NAGLOWKI (ID_NAGLOWEK, NAZWA) values (:A, :B)", {1, "Partia"});
        exec("insert into IDENT_NAGLOWKI (ID_NAGLOWEK, NAZWA) values (:A, :B)", {2, "Produkt"});
        // Gives the stored identifier P7 of logger 1 a name; detailedExport expects "Szynka" in
        // its place, while L-1 has no such row and stays as it is.
        exec("insert into IDENTYFIKATORY2 (ID_LOGGER, IDENTYFIKATOR, ID_RODZAJ, NAZWA) values (:A, :B, :C, :D)",
             {1, "P7", 2, "Szynka"});
        const QString proces = "insert into PROCES_MAIN (ID_PROCES, ID_LOGGER, START_DT, PROGRAM_NR, ID1, ID2) values "
                               "(:ID, :LOGGER, :START, 1, :ID1, :ID2)";
        // Ids from 20 up go to logger 2, the rest to logger 1. Adding the id as seconds gives each
        // process its own start time.
        for (int id : {10, 11, 12, 13, 14, 20, 21})
            exec(proces, {id, id >= 20 ? 2 : 1, t0_.addSecs(id), "L-1", "P7"});
        // 10: 82.0 first (one minute: 10), 72.0 a minute later (+1), 51.9 (carries), 82.0 a
        // minute later (+10), 82.0 half a minute later (+5).
        probka(100, 10, 0, 820);
        probka(101, 10, 60, 720);
        probka(102, 10, 120, 519);
        probka(103, 10, 180, 820);
        probka(104, 10, 210, 820);
        // 11: below the minimum first; the first qualifying sample counts the two minutes since it.
        probka(110, 11, 0, 500);
        probka(111, 11, 120, 820);
        // 12: already computed (last F_P 5.0).
        probka(120, 12, 0, 820, 1.0);
        probka(121, 12, 60, 820, 5.0);
        // 13: no samples. 14: for the delete test.
        probka(140, 14, 0, 700);
        // D1 and D3 are in tenths: 125 is shown as 12.5 and -40 as -4.0. The D columns left out
        // are not printed.
        exec("insert into NAZWY_KROKOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, ID_PROCES, ID_DATA, D1, D3) values "
             "(2, 4, 'Parzenie', 20, 200, 125, -40)");
        exec("insert into NAZWY_KROKOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, ID_PROCES, ID_DATA) values "
             "(2, 5, 'Suszenie', 20, 201)");
    }

    void stepExtras()
    {
        Tdm1Nazwy n(*dm_);
        // Asks for the very sample the step row is tied to, ID_DATA 200.
        QCOMPARE(n.DodatkiKroku(2, 4, "qvex700", 20, false, 200), QStringLiteral("D1: 12.5  D3: -4.0"));
        // The sample after it, for a step above 1.
        QCOMPARE(n.DodatkiKroku(2, 4, "qvex700", 20, false, 201), QStringLiteral("D1: 12.5  D3: -4.0"));
        QCOMPARE(n.DodatkiKroku(2, 5, "qvex700", 20, false, 201), QString());  // all eight 0
        // The same step row as in the first check, but the device type hls-500 yields no extras.
        QCOMPARE(n.DodatkiKroku(2, 4, "hls-500", 20, false, 200), QString());
    }

    void fValue_data()
    {
        QTest::addColumn<int>("idProces");
        QTest::addColumn<bool>("wymus");
        QTest::addColumn<QStringList>("fp");
        // At 82.0 a minute adds 10^((82-72)/10) = 10 and at 72.0 it adds 1. The sums are 10, 11,
        // 11 for the sample under 52.0, then 21, and 26 after half a minute.
        QTest::newRow("82, 72, 51.9, 82, 82")
            << 10 << false << QStringList{"10.00", "11.00", "11.00", "21.00", "26.00"};
        QTest::newRow("first qualifying later") << 11 << false << QStringList{"0.00", "20.00"};
        // Must stay ahead of the forced row: both work on process 12, and forcing overwrites the
        // stored 1.00 and 5.00 that this row expects to find untouched.
        QTest::newRow("computed, not forced") << 12 << false << QStringList{"1.00", "5.00"};
        // Two samples at 82.0 a minute apart: the first counts as one minute and gives 10, the
        // second adds another 10.
        QTest::newRow("computed, forced") << 12 << true << QStringList{"10.00", "20.00"};
        // A process without samples is still a success, not an error.
        QTest::newRow("no samples") << 13 << false << QStringList{};
    }

    void fValue()
    {
        QFETCH(int, idProces);
        QFETCH(bool, wymus);
        QFETCH(QStringList, fp);
        QString blad;
        QVERIFY2(PrzeliczF0(*dm_, idProces, wymus, PasteurisationSettings{}, &blad), qPrintable(blad));
        QCOMPARE(fpIsql(idProces), fp);
    }

    // The same formula computed apart by Python over the samples of process 10.
    void fValueAgainstPython()
    {
        // Temperatures are in tenths, so 520 is the 52.0 minimum. prev moves on at every sample,
        // also at one below the minimum; the fourth sample therefore counts 180 - 120 = 60 seconds
        // and not the 120 since the last qualifying one.
        const QString skrypt = QStringLiteral("s=0\nprev=None\nout=[]\n"
                                              "for t,tb in [(0,820),(60,720),(120,519),(180,820),(210,820)]:\n"
                                              "    if tb>=520:\n        sec=60 if prev is None else round(t-prev)\n"
                                              "        s+=10**((tb/10-72)/10)*sec/60\n"
                                              "    out.append('%.2f'%s)\n    prev=t\nprint(' '.join(out))\n");
        const helpers::HelperRun python = helpers::runPython({QStringLiteral("-c"), skrypt});
        QVERIFY2(python.ok, qPrintable(python.failure));
        // Forced, because fValue has already stored values for process 10 and an unforced call
        // could leave them as they are.
        QVERIFY(PrzeliczF0(*dm_, 10, true, PasteurisationSettings{}));
        QCOMPARE(fpIsql(10).join(' '), QString::fromUtf8(python.output).trimmed());
    }

    void openingOneProcessComputesUnderPasteurisation_data()
    {
        QTest::addColumn<bool>("jestPaster");
        QTest::addColumn<QStringList>("fp");
        QTest::newRow("JESTPASTER 0") << false << QStringList{"NULL", "NULL"};
        QTest::newRow("JESTPASTER 1") << true << QStringList{"0.00", "20.00"};
    }

    void openingOneProcessComputesUnderPasteurisation()
    {
        QFETCH(bool, jestPaster);
        QFETCH(QStringList, fp);
        // fValue has already filled process 11, and this function runs once per data row. Without
        // the reset the "JESTPASTER 0" row would find old values instead of NULL.
        exec("update PROCES_DATA_026 set F_P = null where ID_PROCES = 11");
        ProcessList lista(*dm_);
        lista.jestPaster = jestPaster;
        // The list does the computing through this hook. Unforced is enough here, as the values
        // have just been cleared.
        lista.przeliczF0 = [this](int id) { PrzeliczF0(*dm_, id, false, PasteurisationSettings{}); };
        bool pokazany = false;
        // The callback writes to a local variable, and the next line expects it to have run by the
        // time OtworzProces returns.
        lista.OtworzProces(11, [&] { pokazany = true; });
        QVERIFY(pokazany);
        QCOMPARE(fpIsql(11), fp);
    }

    // Checks that deletion is all or nothing: a trigger refuses the delete of samples, and
    // afterwards both the process row and its sample must still be there.
    void deleteFailureKeepsBothRows()
    {
        exec("create exception TEST_BLAD 'no'");
        {
            // Not run through exec, because this query needs its parameter check switched off
            // before it is run.
            db::Query ddl(dm_->IBTransactionSet,
                          QStringList{"create trigger TEST_NO_DELETE for PROCES_DATA_026 before delete as begin "
                                      "exception TEST_BLAD; end"});
            ddl.setParamCheck(false);
            QString e;
            QVERIFY2(db::runWrite(ddl, &e), qPrintable(e));
        }
        QString blad;
        QVERIFY(!UsunProces(*dm_, 14, &blad));
        QVERIFY(!blad.isEmpty());
        auto r = dbtest::isql(dbPath(),
                              "select 'N=' || count(*) from PROCES_MAIN where ID_PROCES = 14;\n"
                              "select 'N=' || count(*) from PROCES_DATA_026 where ID_PROCES = 14;\n");
        // One match for the process row and one for its single sample.
        QCOMPARE(r.output.count("N=1"), 2);
        // Must go before the second attempt, and also before detailedExport, which deletes samples
        // of process 10.
        exec("drop trigger TEST_NO_DELETE");
        QVERIFY(UsunProces(*dm_, 14, &blad));
        r = dbtest::isql(dbPath(),
                         "select 'N=' || count(*) from PROCES_MAIN where ID_PROCES = 14;\n"
                         "select 'N=' || count(*) from PROCES_DATA_026 where ID_PROCES = 14;\n");
        QCOMPARE(r.output.count("N=0"), 2);
    }

    void blobsAndRemarks()
    {
        ProcessBlobs b(*dm_);
        QCOMPARE(b.CzytajBlob("FOOTER"), QByteArray());
        // After the read there is exactly one FOOTER row. The update that follows depends on it,
        // as an update of a missing row would change nothing.
        auto r = dbtest::isql(dbPath(), "select 'N=' || count(*) from MY_BLOB where ID_BLOB = 'FOOTER';\n");
        QVERIFY2(r.output.contains("N=1"), qPrintable(r.output));
        exec("update MY_BLOB set MY_BLOB = 'Stopka linia 2' where ID_BLOB = 'FOOTER'");
        QCOMPARE(b.CzytajBlob("FOOTER"), QByteArray("Stopka linia 2"));
        QVERIFY(b.ZapiszUwagi(10, "uwagi"));
        QCOMPARE(b.CzytajUwagi(10), QByteArray("uwagi"));
        // An unknown process gives empty remarks.
        QCOMPARE(b.CzytajUwagi(999), QByteArray());
    }

    void samplesWindowAndExport()
    {
        // The three samples differ in HUMIDITY, ALARM and ALARM_HLS, and each combination drives
        // one of the colour checks below: -300 with no alarm, then ALARM_HLS 5 alone, then
        // ALARM_HLS 5 together with ALARM 75.
        exec("insert into PROCES_DATA_026 (ID_DATA, ID_PROCES, SAMPLE_DT, TEMPERATURE, TEMP_BAR, HUMIDITY, ALARM, "
             "ALARM_HLS, PHASE) values (:ID, 20, :T, 653, 700, :H, :A, :AH, 4)",
             {300, t0_, -300, 0, 0});
        exec("insert into PROCES_DATA_026 (ID_DATA, ID_PROCES, SAMPLE_DT, TEMPERATURE, TEMP_BAR, HUMIDITY, ALARM, "
             "ALARM_HLS, PHASE) values (:ID, 20, :T, 653, 700, :H, :A, :AH, 4)",
             {301, t0_.addSecs(60), 500, 0, 5});
        exec("insert into PROCES_DATA_026 (ID_DATA, ID_PROCES, SAMPLE_DT, TEMPERATURE, TEMP_BAR, HUMIDITY, ALARM, "
             "ALARM_HLS, PHASE) values (:ID, 20, :T, 653, 700, :H, :A, :AH, 4)",
             {302, t0_.addSecs(120), 500, 75, 5});
        // Ties a step row to sample 300, the first of this process, so that the first grid row has
        // extras to show.
        exec("insert into NAZWY_KROKOW (ID_LOGGER, NR_PROGRAMU, NAZWA_PROG, ID_PROCES, ID_DATA, D1, D3) values "
             "(2, 4, 'Parzenie', 20, 300, 125, -40)");
        ui::ScriptedPrompt prompt;
        // Puts the scripted prompt in place for this scope, so the message at the end of the
        // export is recorded and can be compared below.
        ui::ScopedPrompt zakres(prompt);
        ProcessList lista(*dm_);
        lista.OtworzProces(20, [&] {
            TFormProbki okno(lista);
            lista.PokazProbki([&] {
                // Loads the samples; the counts, colours and export below all rely on it having
                // run.
                okno.sb_detalRefreshClick();
                QCOMPARE(okno.probki().liczba(), 3);
                QVERIFY(!okno.grid()->isColumnHidden(29));  // qvex700 extras
                // -300 hidden in the grid.
                QAbstractItemModel* m = okno.grid()->model();
                // The value stays in the model and is only hidden by drawing it in the background
                // colour, which is why the export further down still contains -300.
                const QModelIndex t = m->index(0, 5);
                QCOMPARE(m->data(t).toString(), QStringLiteral("-300"));
                QCOMPARE(m->data(t, Qt::ForegroundRole).value<QBrush>().color(),
                         QApplication::palette().color(QPalette::Base));
                // Positive ALARM_HLS: red row; with ALARM 75 the code itself is hidden.
                QCOMPARE(m->data(m->index(1, 4), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
                QCOMPARE(m->data(m->index(2, 24), Qt::ForegroundRole).value<QBrush>().color(),
                         QApplication::palette().color(QPalette::Base));
                // ALARM_HLS is 5 here as in the row above, yet this row is not red: ALARM 75 takes
                // the colour away.
                QVERIFY(!m->data(m->index(2, 4), Qt::ForegroundRole).isValid());
                QCOMPARE(m->data(m->index(0, 29)).toString(), QStringLiteral("D1: 12.5  D3: -4.0"));
                okno.resize(1000, 400);
                QVERIFY(testshots::save(okno, QStringLiteral("samples")));

                const QString plik = dir_.filePath("probki.txt");
                QVERIFY(okno.EksportujProbkiTXT(plik));
                QCOMPARE(prompt.calls().last().text, QStringLiteral("Выгрузка завершена"));
                // The line end is checked on the raw bytes, before any conversion.
                const QByteArray bajty = czytajPlik(plik);
                QVERIFY(bajty.endsWith("\r\n"));
                const QStringList linie = iconv1251(plik).split("\r\n");
                // The title line is made of the process id, the logger caption and the product
                // name.
                QCOMPARE(linie.value(0), QStringLiteral("20 Qvex ") + lista.wyliczony(0).PRODUKT_NAME);
                QVERIFY2(linie.value(1).startsWith(QStringLiteral("Дата записи\t")), qPrintable(linie.value(1)));
                QVERIFY(linie.value(1).endsWith(QStringLiteral("\tДополнения")));
                QVERIFY2(linie.value(2).contains(QStringLiteral("\t-300\t")), qPrintable(linie.value(2)));
                QVERIFY(linie.value(2).endsWith(QStringLiteral("\tD1: 12.5  D3: -4.0")));
                // Title, header and three samples make five; splitting after the last CR LF adds
                // an empty sixth.
                QCOMPARE(linie.size(), 6);  // the last CR LF ends the last line
            });
        });
    }

    void samplesExportWithoutSamples()
    {
        ProcessList lista(*dm_);
        lista.OtworzProces(13, [&] {
            TFormProbki okno(lista);
            okno.sb_detalRefreshClick();
            const QString plik = dir_.filePath("puste.txt");
            QString blad;
            // The free function is called, not the window's method of the same name, so the title
            // is passed in and the error text comes back in blad.
            QVERIFY(vyx::EksportujProbkiTXT(plik, "13 Komora 1 x", okno.kolumny(), okno.probki(), &blad));
            // Title, header and the empty piece after the last CR LF: no samples still gives a
            // complete file.
            QCOMPARE(iconv1251(plik).split("\r\n").size(), 3);
        });
    }

    void detailedExport()
    {
        // Clears the F-values left by the earlier tests, in every process.
        exec("update PROCES_DATA_026 set F_P = null");
        QList<KolumnaProbek> kolumny = domyslneKolumnyProbek();
        UstawieniaKolumnProbek u;
        u.kanaly[0] = "Temp";
        UstawKolumnyProbek(kolumny, deviceProfile(u"hls-500"), u);
        // The identifiers as stored: their names are looked up with the samples.
        const QStringList ids10{"L-1", "P7", " "};
        const QStringList ids13{"L-1"};
        // L-1 has no name and stays as stored, P7 becomes its name, and the single blank becomes
        // an empty text. Only the first three entries are compared.
        QCOMPARE(identyfikatoryEksportu(*dm_, 1, ids10).mid(0, 3), (QStringList{"L-1", "Szynka", ""}));
        // The last member, the identifiers, is left empty; the stored ones are handed to the
        // report separately, in the same order as the processes.
        const ProcesEksportu p10{ProcesProbek{"hls-500", 1, 10, 1}, {"10", "Komora 1"}, {}};
        const ProcesEksportu p13{ProcesProbek{"hls-500", 1, 13, 1}, {"13", "Komora 1"}, {}};
        // Three samples (the first three of process 10) and none.
        exec("delete from PROCES_DATA_026 where ID_PROCES = 10 and ID_DATA > 102");
        // Written as the process list writes it: one job of a worker, the window waiting.
        const QString plik = dir_.filePath("raport.csv");
        DatabaseWorker watek(dm_->config());
        const DatabaseWorker::Outcome o
            = ZapiszRaportSzczegolowy(watek, {plik, {"Процесс", "Камера"}, {p10, p13}, {ids10, ids13}, kolumny});
        QVERIFY2(o.done, qPrintable(o.error));
        // The export tells each process done, on the samples of a job on a worker's module.
        auto postep = std::make_shared<int>(0);
        auto blad = std::make_shared<QString>();
        const DatabaseWorker::Outcome e = watek.runAndWait(
            [plik = dir_.filePath("raport2.csv"), p10, p13, kolumny, postep, blad](Tdm1& w, const JobControl& c) {
                // Built on the worker's own module w, not on dm_, which belongs to the test's
                // thread.
                ProcessSamples probki(w, c);
                // A false result is turned into an exception, so that the failure reaches the
                // outcome and its text shows up in the check below.
                if (!EksportSzczegolowy(
                        plik, {"Процесс", "Камера"}, {p10, p13}, kolumny, probki, [=](int n) { *postep = n; },
                        blad.get()))
                    throw db::Error(*blad);
            },
            QStringLiteral("export"));
        QVERIFY2(e.done, qPrintable(e.error));
        // Process 13 counts as done as well, although it has no samples.
        QCOMPARE(*postep, 2);
        const QStringList linie = iconv1251(plik).split("\r\n");
        // The header, three samples of process 10 and the empty piece after the last CR LF;
        // process 13 adds no line.
        QCOMPARE(linie.size(), 5);
        QVERIFY2(linie[0].startsWith(QStringLiteral("Дата записи\tПроцесс\tКамера\tID 1\tID 2\t")),
                 qPrintable(linie[0]));
        QVERIFY(linie[0].contains(QStringLiteral("ID 12\t\t")));
        for (int i = 0; i < 4; ++i)
            QVERIFY2(linie[i].endsWith('\t'), qPrintable(linie[i]));
        // After the process fields come the identifiers with names already looked up; the blank
        // third one is an empty field.
        QVERIFY2(linie[1].contains(QStringLiteral("\t10\tKomora 1\tL-1\tSzynka\t\t")), qPrintable(linie[1]));
        // Fields per line: the header's and the sample lines' agree.
        QCOMPARE(linie[1].count('\t'), linie[0].count('\t'));
    }
};

// The window tests need the QApplication that this macro creates. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSamples)
#include "tst_samples.moc"
