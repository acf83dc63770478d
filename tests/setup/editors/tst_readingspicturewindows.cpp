#include <QtTest>

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimeEdit>

#include "EditorBench.h"
#include "setup/editors/pictures/TFbrakplikow.h"
#include "setup/editors/pictures/Tfobrazki.h"
#include "setup/editors/readings/TFOdczyty.h"
#include "tests/common/ui/ControlWalk.h"

using namespace setup;
using editortest::EditorBench;

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Screenshots go to SCREENSHOT_DIR when it is set.
void screenshot(QWidget* w, const QString& name)
{
    const QString folder = qEnvironmentVariable("SCREENSHOT_DIR");
    if (!folder.isEmpty())
        w->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// The elapsed times of the readings requests ('F' 0x00) from `fromMs` on.
QList<qint64> readingTimes(const EditorBench& bench, qint64 fromMs = 0)
{
    QList<qint64> times;
    for (const auto& e : bench.journal())
        if (e.request.size() == 7 && e.request.at(1) == 'F' && e.request.at(2) == 0x00 && e.elapsedMs >= fromMs)
            times << e.elapsedMs;
    return times;
}

void fillDevice(EditorBench& bench)
{
    bench.device([](sim::HlsPersonality& d) {
        d.state().chamber = 853;
        d.state().core = 642;
        d.state().humidity = 200;
        d.state().smoke = 1205;
        d.state().plate = 901;
        d.state().wetBulb = 455;
        d.state().extra = {100, 200, 300, 400, 500};
        d.state().writePage = 12;
        d.state().readPage = 11;
        d.setClock(QDateTime(QDate(2026, 3, 5), QTime(9, 7, 30)));
    });
}

}  // namespace

class TestReadingsPictureWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }

    // The readings come 2 s apart, one exchange at a time: each tick of the 2000 ms timer
    // reads once with the timer stopped and starts it again after. Driven tick by tick, so
    // the machine's speed does not matter. The third build shows the program version read
    // at opening.
    void readingsEveryTwoSeconds()
    {
        EditorBench bench(BuildProfile::setupHls(), true, 599);
        QVERIFY(bench.started);
        fillDevice(bench);
        TFOdczyty w(bench.context);
        w.show();
        QVERIFY(QTest::qWaitFor([&] { return w.opened(); }, 5000));
        QCOMPARE(w.poller().timer().interval(), 2000);
        QVERIFY(w.poller().timer().isActive());
        for (int i = 0; i < 3; ++i) {
            w.poller().timer().stop();
            const qsizetype n = readingTimes(bench).size();
            w.poller().tick();
            QVERIFY(readingTimes(bench).size() > n);  // read (again, should a reply come late)
            QVERIFY(w.poller().timer().isActive());
        }
        QCOMPARE(w.versionLabel()->text(), QStringLiteral("Program version:  599"));
        QVERIFY(w.versionLabel()->isVisibleTo(&w));
        QCOMPARE(w.box(TFOdczyty::Box::Date)->text(), QStringLiteral("05-03-2026"));
        QCOMPARE(w.box(TFOdczyty::Box::Chamber)->text(), QStringLiteral("    85.3"));
        QCOMPARE(w.box(TFOdczyty::Box::Humidity)->text(), QStringLiteral("    XX"));
        QCOMPARE(w.box(TFOdczyty::Box::K10)->text(), QStringLiteral("    50.0"));
        QCOMPARE(w.box(TFOdczyty::Box::K12)->text(), QStringLiteral("  -300.0"));
        QCOMPARE(w.registerLabels()[0]->text(), QStringLiteral("Adres ostatniej rejestracji : 12"));
        QCOMPARE(w.registerLabels()[2]->text(), QStringLiteral("Licznik rejestracji : 0"));
        QVERIFY(bench.prompt.calls().isEmpty());
        screenshot(&w, "readings-SetupHLS");

        // A silent controller: the values stay, no box, the panel back to the button face.
        bench.settings.timeoutStand = 100;
        bench.bus.addFault(1, sim::FaultRule{});
        w.poller().timer().stop();
        w.poller().tick();
        QCOMPARE(w.box(TFOdczyty::Box::Chamber)->text(), QStringLiteral("    85.3"));
        QVERIFY(bench.prompt.calls().isEmpty());
        QVERIFY(QTest::qWaitFor([&] { return !w.poller().busy(); }, 3000));
        QVERIFY(!w.activityPanel()->property("lime").toBool());
        w.reject();
        QVERIFY(!w.poller().timer().isActive());
    }

    // The first build reads no version; its clock goes out by the plain clock write with
    // 0 seconds, and the send says so.
    void firstBuildClock()
    {
        EditorBench bench(BuildProfile::setupQvex500());
        QVERIFY(bench.started);
        fillDevice(bench);
        TFOdczyty w(bench.context);
        w.show();
        QVERIFY(QTest::qWaitFor([&] { return w.opened(); }, 5000));
        QVERIFY(!w.versionLabel()->isVisibleTo(&w));
        QVERIFY(qAbs(w.datePicker()->date().daysTo(QDate::currentDate())) <= 1);
        QVERIFY(QTest::qWaitFor([&] { return !w.box(TFOdczyty::Box::Time)->text().isEmpty(); }, 5000));
        QCOMPARE(w.box(TFOdczyty::Box::Time)->text().left(5), QStringLiteral("09-07"));
        screenshot(&w, "readings-SetupQvex500");

        w.datePicker()->setDate(QDate(2027, 3, 5));
        w.timePicker()->setTime(QTime(10, 15, 42));
        w.sendButton()->click();
        QVERIFY(QTest::qWaitFor([&] { return !w.poller().busy(); }, 5000));
        QByteArray clock;
        for (const auto& e : bench.journal())
            if (e.request.at(1) == 'G' && e.request.at(2) == 0x01)
                clock = e.request;
        QCOMPARE(clock.mid(5, 6), QByteArray::fromHex("0a0f0005031b"));
        QVERIFY(w.poller().timer().isActive());
        // The send says what it did.
        QCOMPARE(bench.ownMessages().size(), 1);
        QVERIFY2(bench.ownMessages().first().startsWith(QStringLiteral("Wysłano do sterownika: zegar ")),
                 qPrintable(bench.ownMessages().first()));
        w.reject();
    }

    // A failed setup read at opening says "No communication" once; the label keeps its text.
    void versionReadFailure()
    {
        EditorBench bench(BuildProfile::setupQvex1000(), true);
        QVERIFY(bench.started);
        bench.settings.timeoutStand = 100;
        bench.bus.addFault(1, sim::FaultRule{});
        TFOdczyty w(bench.context);
        w.show();
        QVERIFY(QTest::qWaitFor([&] { return w.opened(); }, 10000));
        // A failed readings tick after it adds nothing.
        w.poller().timer().stop();
        w.poller().tick();
        QCOMPARE(bench.ownMessages(),
                 QStringList{"No communication: odczyt, przekazanie do modułu, brak odpowiedzi (kod 8)"});
        QCOMPARE(w.versionLabel()->text(), QStringLiteral("Wersja programu"));
        w.reject();
    }

    // The picture window: "+" adds files not yet listed, "-" removes a row and numbers the
    // rest from 0; a missing file brings the report, whose "Anuluj" sends nothing.
    void pictureWindow()
    {
        EditorBench bench(BuildProfile::setupQvex500());
        QVERIFY(bench.started);
        const QDir d(bench.folder.path());
        QVERIFY(writeFile(d.filePath("logo.grf"), "{0x01, 0x02}"));
        QVERIFY(writeFile(d.filePath("piec.grf"), "{0x03}"));
        Tfobrazki w(bench.context, bench.folder.path());
        w.show();
        bench.prompt.answerPickerFiles({d.filePath("logo.grf"), d.filePath("brak.grf"), d.filePath("piec.grf")});
        w.button("DodajPlik")->click();
        bench.prompt.answerPickerFiles({d.filePath("logo.grf"), "C:\\grafika\\ikona.grf"});
        w.button("DodajPlik")->click();
        QCOMPARE(w.grid()->rowCount(), 4);
        QCOMPARE(w.grid()->item(3, 0)->text(), QStringLiteral("3"));
        QVERIFY(!w.button("OdczytZeSterownika")->isEnabled());
        screenshot(&w, "pictures");

        w.grid()->setCurrentCell(0, 1);
        w.button("UsunPlik")->click();
        QCOMPARE(w.grid()->rowCount(), 3);
        QCOMPARE(w.grid()->item(0, 0)->text(), QStringLiteral("0"));
        QCOMPARE(w.grid()->item(0, 1)->text(), d.filePath("brak.grf"));

        QStringList listed;
        const QString opened = controltest::modalOpenedBy([&] { w.button("WyslanieDoSterownika")->click(); }, &w,
                                                          [&](QWidget* report) {
                                                              auto* dialog = qobject_cast<TFbrakplikow*>(report);
                                                              for (int i = 0; i < dialog->list()->count(); ++i)
                                                                  listed << dialog->list()->item(i)->text();
                                                              screenshot(report, "pictures-report");
                                                          });
        QCOMPARE(opened, QStringLiteral("setup::TFbrakplikow"));
        QCOMPARE(listed, (QStringList{d.filePath("brak.grf"), "C:\\grafika\\ikona.grf"}));
        for (const auto& e : bench.journal())
            QVERIFY(!(e.request.size() > 11 && e.request.at(5) == 'D'));

        // With the box ticked the Windows path is taken from the program folder.
        QVERIFY(writeFile(d.filePath("ikona.grf"), "{0x04}"));
        QVERIFY(writeFile(d.filePath("brak.grf"), "{0x05}"));
        w.currentFolderBox()->setChecked(true);
        w.button("WyslanieDoSterownika")->click();
        QCOMPARE(bench.ownMessages(), QStringList{"Wysłano do sterownika: grafika."});
        bench.device([](sim::HlsPersonality& dev) {
            QCOMPARE(dev.dataFlash().area(sim::HlsDataFlash::PictureMgw).left(3), QByteArray::fromHex("050304"));
        });
    }
};

QTEST_MAIN(TestReadingsPictureWindows)
#include "tst_readingspicturewindows.moc"
