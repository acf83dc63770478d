// The data verification window offscreen with a scripted prompt, on a database with the
// program's schema: the file list rule, the limit, cancelling, a process restored from its
// register image.
#include <QtTest>

#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimeEdit>

#include "common/prompt/ScriptedPrompt.h"
#include "sim/TksImageBuilder.h"
#include "tests/vyx/comm/logs/ReaderDatabase.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "vyx/comm/logs/tks/TksRegistrationFile.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/store/ProcessStore.h"
#include "vyx/ui/verification/RegistrationVerification.h"
#include "vyx/ui/verification/TFormWeryfikacja.h"

using namespace vyx;
using Builder = sim::TksImageBuilder;

namespace {

// Fixed to March 2026, the month used in the file names of listRule_data().
QDateTime at(int day, int hour)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, 0));
}

// Creates the file or replaces its content; it is closed on return, so the code under test finds
// the bytes on disk. A failing QVERIFY leaves this helper only, and the test continues.
void touch(const QString& path, const QByteArray& bytes = {})
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Builds an image holding process 31 with six samples and process 32 with four, with an empty
// stretch between them. deletedProcessComesBack() relies on these numbers: two processes and ten
// samples.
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

class VerificationWindowTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;
    std::unique_ptr<TDataModule1> module_;
    // Replaced before each test, so files written by one test are not listed in another.
    std::unique_ptr<QTemporaryDir> folder_;
    ui::ScriptedPrompt prompt_;
    std::unique_ptr<ui::ScopedPrompt> promptInUse_;

    QString dataFolder() const { return folder_->filePath("data"); }
    // Asks through isql, apart from the program's own connection, so it sees committed data. List
    // mode prints the column name and then the value: "N 2" splits into two words and the second
    // is returned. On failure the raw output comes back, which puts the error text into a failing
    // QCOMPARE but turns into 0 under toInt().
    QString count(const QString& sql)
    {
        const auto r = dbtest::isql(dir_.filePath("vyx3.gdb"), QStringLiteral("set list on;\n") + sql + ";\n");
        const QStringList p = r.output.simplified().split(' ');
        return r.exitCode == 0 && p.size() >= 2 ? p[1] : r.output;
    }
    // Uses the current day because PrzygotujWeryfikacje() presets a range from yesterday to
    // tomorrow at 00:00, which takes in any hour of today.
    QString todayName(int hour, int id) const
    {
        return NazwaPlikuRejestracji(QDateTime(QDate::currentDate(), QTime(hour, 0)), id);
    }
    // Splitting an empty text would give one empty line, so it is mapped to an empty list for the
    // isEmpty() check.
    QStringList memo(const TFormWeryfikacja& w) const
    {
        const QString t = w.Memo1->toPlainText();
        return t.isEmpty() ? QStringList() : t.split('\n');
    }

private slots:
    void initTestCase()
    {
        dm_ = readerdb::openDatabase(dir_);
        QVERIFY(dm_);
        module_ = dm_->UtworzMagazyn(db::AttachmentRole::Worker);
        // These two are the only rows added to LOGGERS here; the import checks need controller 2
        // to exist and 99 to be unknown.
        for (int id : {1, 2})
            readerdb::exec(*module_,
                           "insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, BAUDRATE, PROTOCOL, "
                           "DEVICETYPE, ACTIVE_STATUS) values (?, ?, 1, ?, 19200, 1, 'tks2100', 1)",
                           {id, QStringLiteral("Komora %1").arg(id), id});
        promptInUse_ = std::make_unique<ui::ScopedPrompt>(prompt_);
    }
    // Takes things down in the reverse order of their use: the store obtained from dm_ goes before
    // dm_ is shut down. The null check covers a start that failed before the database was opened.
    void cleanupTestCase()
    {
        promptInUse_.reset();
        module_.reset();
        if (dm_)
            dm_->DataModuleDestroy();
    }
    void init()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(folder_->path()).mkpath("data"));
        // Points the global settings at the new folder, so that the window looks for register
        // files in its "data" directory.
        processSettings().setProgramFolder(folder_->path());
        prompt_.clear();
    }

    // An id of -1 accepts files of any controller, provided the name holds a number; 0 counts as
    // one, while an empty or non-numeric part does not. Both ends of the range belong to it:
    // exactly 00:00:00 on the 13th and on the 15th is listed, one second outside is not.
    void listRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("listed");
        QTest::newRow("any controller") << "2026-03-14 083000_17_.log" << -1 << true;
        QTest::newRow("its controller") << "2026-03-14 083000_17_.log" << 17 << true;
        QTest::newRow("another controller") << "2026-03-14 083000_17_.log" << 18 << false;
        QTest::newRow("controller 0") << "2026-03-14 083000_0_.log" << -1 << true;
        QTest::newRow("no number") << "2026-03-14 083000__.log" << -1 << false;
        QTest::newRow("not a number") << "2026-03-14 083000_x_.log" << -1 << false;
        QTest::newRow("no underscore") << "report.log" << -1 << false;
        QTest::newRow("at the start") << "2026-03-13 000000_17_.log" << -1 << true;
        QTest::newRow("at the end") << "2026-03-15 000000_17_.log" << -1 << true;
        QTest::newRow("before the start") << "2026-03-12 235959_17_.log" << -1 << false;
        QTest::newRow("after the end") << "2026-03-15 000001_17_.log" << -1 << false;
        QTest::newRow("no time") << "image_17_.log" << -1 << false;
        // The digits fit the pattern but form no valid date, so the name has no time to compare
        // and is left out.
        QTest::newRow("month 13") << "2026-13-14 083000_17_.log" << -1 << false;
        QTest::newRow("not .log") << "2026-03-14 083000_17_.txt" << -1 << false;
    }
    void listRule()
    {
        QFETCH(QString, name);
        QFETCH(int, id);
        QFETCH(bool, listed);
        touch(QDir(dataFolder()).filePath(name));
        const QStringList l = ListaPlikowRejestracji(dataFolder(), kLimitPlikowRejestracji, id, at(13, 0), at(15, 0));
        QCOMPARE(l.contains(name), listed);
        QCOMPARE(CzasZNazwyPliku("2026-03-14 083015_17_.log"), QDateTime(QDate(2026, 3, 14), QTime(8, 30, 15)));
    }

    void prepared()
    {
        TFormWeryfikacja w(*dm_, 5);
        // Taken on both sides of the call so that the test also holds when midnight passes during
        // it.
        const QDate dayBefore = QDate::currentDate();
        w.PrzygotujWeryfikacje();
        const QDate dayAfter = QDate::currentDate();
        QCOMPARE(w.windowTitle(), QString("Верификаци"));
        QCOMPARE(w.PageControl1->currentWidget(), w.Tab_Ustaw);
        // A day either side of the day it was prepared on (either one, over midnight).
        const QDate today = w.dt_d1->date().addDays(1);
        QVERIFY2(today == dayBefore || today == dayAfter, qPrintable(w.dt_d1->date().toString(Qt::ISODate)));
        QCOMPARE(w.dt_d2->date(), today.addDays(1));
        QCOMPARE(w.dt_t1->time(), QTime(0, 0));
        QCOMPARE(w.dt_t2->time(), QTime(0, 0));
        QCOMPARE(w.co_sterownik->count(), 3);
        QCOMPARE(w.co_sterownik->itemText(0), QString("< все >"));
        QCOMPARE(w.co_sterownik->itemText(1), QString("Komora 1"));
        // Runs parallel to the combo box: entry 0 is -1 for all controllers, then come the ids in
        // the order of the captions.
        QCOMPARE(w.idSterownikow(), (QList<int>{-1, 1, 2}));
        QVERIFY(w.Bit_Wykonaj->isEnabled());
        QCOMPARE(w.Bit_Wykonaj->text(), QString("Старт"));
        QCOMPARE(w.SB_Zamknij->text(), QString("Закройте"));
        QCOMPARE(w.Bit_Anuluj->text(), QString("аннулируй"));
    }

    // Exactly kLimitPlikowRejestracji files are already too many. The run then imports nothing and
    // writes no report, yet it still logs event 31 and ends with the closing message.
    void tooManyFiles()
    {
        const QDir data(dataFolder());
        // One second between the names keeps them distinct: 00:00:00, 00:00:01 and so on, all
        // within today.
        for (int i = 0; i < kLimitPlikowRejestracji; ++i)
            touch(data.filePath(NazwaPlikuRejestracji(QDateTime(QDate::currentDate(), QTime(0, 0).addSecs(i)), 1)));
        // Other tests write to the same database, so the event is checked as a difference and not
        // as a total.
        const QString before = count("select count(*) as N from MYEVENTS where EVENT1 = 31");
        TFormWeryfikacja w(*dm_, 5);
        w.PrzygotujWeryfikacje();
        int imports = 0;
        // Stands in for the real import: the comma expression counts the call and returns 0 as its
        // result.
        w.uslugi().importuj = [&](const QString&, int, const QString&) { return ++imports, 0; };
        w.Bit_WykonajClick();
        QCOMPARE(imports, 0);
        QVERIFY(memo(w).isEmpty());
        QCOMPARE(prompt_.calls().size(), 2);
        QCOMPARE(prompt_.calls()[0].caption, QString());
        QCOMPARE(
            prompt_.calls()[0].text,
            QString("Внимание – слишком большое количество логов! Уменьшить пределы времени и попробовать опять!"));
        QCOMPARE(prompt_.calls()[1].caption, QString("Сообщение"));
        QCOMPARE(prompt_.calls()[1].text, QString(" Верификация регистрации завершена!"));
        QCOMPARE(count("select count(*) as N from MYEVENTS where EVENT1 = 31").toInt(), before.toInt() + 1);
    }

    // Cancelled while the second of five files is imported: no third file, the closing lines,
    // events 31 and 32.
    void cancelDuringTheSecondFile()
    {
        for (int h = 1; h <= 5; ++h)
            touch(QDir(dataFolder()).filePath(todayName(h, 1)), QByteArray(32768, '\0'));
        const QString e31 = count("select count(*) as N from MYEVENTS where EVENT1 = 31 and ID_OPERATOR = 7");
        const QString e32 = count("select count(*) as N from MYEVENTS where EVENT1 = 32 and ID_OPERATOR = 7");
        // The second argument is the operator under whom events 31 and 32 are stored, hence
        // ID_OPERATOR = 7 in the counts.
        TFormWeryfikacja w(*dm_, 7);
        w.PrzygotujWeryfikacje();
        // Entry 0 stands for all controllers, so index 1 picks controller 1, the one in the file
        // names.
        w.co_sterownik->setCurrentIndex(1);
        QStringList seen;
        w.uslugi().importuj = [&](const QString& path, int id, const QString& type) {
            seen << QFileInfo(path).fileName();
            // A failing QCOMPARE executes a plain return, which a lambda returning int cannot
            // contain, so the checks sit in an inner lambda without a result.
            [&] {
                QCOMPARE(id, 1);
                QCOMPARE(type, QString("tks2100"));
                QCOMPARE(w.PageControl1->currentWidget(), w.Tab_Postep);
                QVERIFY(!w.SB_Zamknij->isEnabled());
            }();
            // Pressed from inside the second import, which still finishes; the loop has to notice
            // the request before it starts file three of five.
            if (seen.size() == 2)
                w.Bit_Anuluj->click();
            return 0;
        };
        w.Bit_WykonajClick();
        QCOMPARE(seen, (QStringList{todayName(1, 1), todayName(2, 1)}));
        const QStringList lines = memo(w);
        // The start, a rule, the limits, the controller, a rule and the end: six lines, with no
        // error line because both imports returned 0.
        QCOMPARE(lines.size(), 6);
        QVERIFY(lines[0].startsWith("Старт верификации: "));
        QCOMPARE(lines[1], QString("=========================================="));
        QVERIFY(lines[2].startsWith("Пределы времени: "));
        QCOMPARE(lines[3], QString("Komora 1 ... "));
        QCOMPARE(lines[4], QString("=========================================="));
        QVERIFY(lines[5].startsWith("Конец: "));
        QCOMPARE(w.PageControl1->currentWidget(), w.Tab_Wynik);
        QVERIFY(w.SB_Zamknij->isEnabled());
        QCOMPARE(count("select count(*) as N from MYEVENTS where EVENT1 = 31 and ID_OPERATOR = 7").toInt(),
                 e31.toInt() + 1);
        QCOMPARE(count("select count(*) as N from MYEVENTS where EVENT1 = 32 and ID_OPERATOR = 7").toInt(),
                 e32.toInt() + 1);
    }

    // A process deleted from the database comes back from its image; the other stays as it
    // is; a file of no controller is named in the report and skipped; a broken file too.
    void deletedProcessComesBack()
    {
        const QString file = QDir(dataFolder()).filePath(todayName(3, 2));
        touch(file, twoProcesses());
        // A well-formed image, but controller 99 has no row in LOGGERS, so it is the number in the
        // name that gets it refused.
        touch(QDir(dataFolder()).filePath(todayName(4, 99)), twoProcesses());
        touch(QDir(dataFolder()).filePath(todayName(5, 2)), QByteArray(100, '\0'));
        // Starts at a value other than the expected 0, so the check fails if the import leaves it
        // untouched.
        int wynik = -99;
        // This first import fills the database, so that there is a process to delete and another
        // that has to remain.
        PrzetworzPlikRejestracjiTKS({}, file, false, wynik, "tks2100", 2, *module_);
        QCOMPARE(wynik, 0);
        QCOMPARE(count("select count(*) as N from PROCES_MAIN where ID_LOGGER = 2"), QString("2"));
        // The samples go first, since the subselect finds them through the PROCES_MAIN row that
        // the next statement deletes.
        readerdb::exec(*module_,
                       "delete from PROCES_DATA_026 where ID_PROCES in (select ID_PROCES from PROCES_MAIN where "
                       "ID_LOGGER = 2 and CONTROLLER_PROC_NR = 32)");
        readerdb::exec(*module_, "delete from PROCES_MAIN where ID_LOGGER = 2 and CONTROLLER_PROC_NR = 32");

        TFormWeryfikacja w(*dm_, 5);
        w.PrzygotujWeryfikacje();
        w.Bit_WykonajClick();
        QCOMPARE(count("select count(*) as N from PROCES_MAIN where ID_LOGGER = 2"), QString("2"));
        // Six samples of process 31 and four of process 32 make 10. If the surviving process were
        // stored a second time, the total would be 16.
        QCOMPARE(count("select count(*) as N from PROCES_DATA_026 d join PROCES_MAIN m on m.ID_PROCES = d.ID_PROCES "
                       "where m.ID_LOGGER = 2"),
                 QString("10"));
        QCOMPARE(count("select count(*) as N from PROCES_MAIN where ID_LOGGER = 99"), QString("0"));
        const QStringList lines = memo(w);
        // The combo box was left on entry 0, so the report heads the run with the entry for all
        // controllers.
        QCOMPARE(lines[3], QString("< все >"));
        QVERIFY(lines.contains("Ошибка нр. " + todayName(4, 99)));
        QVERIFY(lines.contains("Ошибка нр. " + todayName(5, 2)));
        QVERIFY(!lines.contains("Ошибка нр. " + todayName(3, 2)));

        // The three pages, for a look (VERIFICATION_SHOTS names a folder).
        if (const QString shots = qEnvironmentVariable("VERIFICATION_SHOTS"); !shots.isEmpty()) {
            w.show();
            for (QWidget* page : {w.Tab_Ustaw, w.Tab_Postep, w.Tab_Wynik}) {
                w.PageControl1->setCurrentWidget(page);
                QVERIFY(w.grab().save(QDir(shots).filePath(page->objectName() + ".png")));
            }
        }
    }
};

QTEST_MAIN(VerificationWindowTest)
#include "tst_verification_window.moc"
