/*
 * Drives the alarm, special-state, process, analog-output and PID editors and the section lists
 * through their real widgets, then compares the records, project data, files and prompts that
 * result. Each test builds its own EditorBench, which supplies the project, the window context and
 * a scripted prompt, and the answers a click will ask for are queued before that click. The
 * data-driven tests pass a build name and a kind string; recordWindow(), listWindow() and
 * firstName() turn the kind into a window or a project field, so their strings must agree with the
 * data rows. Translators are installed on the whole application and are taken off again after each
 * run.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include "common/ui/ColumnTitleHeader.h"
#include "setup/app/SetupTranslations.h"
#include "setup/editors/alarms/TFListaAlarmow.h"
#include "setup/editors/analogoutputs/TfListaWyjAnal.h"
#include "setup/editors/alarms/Tflistafunkcji.h"
#include "setup/editors/pid/Tflistapid.h"
#include "setup/editors/processes/TFStanPrzekaznikow.h"
#include "setup/editors/processes/TfListakrokow.h"
#include "setup/editors/programs/Tflistaprojektow.h"
#include "setup/editors/relays/Tflistaprzekaznikow.h"
#include "setup/editors/shared/RelaySwitchPanel.h"
#include "setup/editors/alarms/AlarmEditorOpeners.h"
#include "setup/editors/analogoutputs/AnalogOutputEditorOpeners.h"
#include "setup/editors/pid/PidEditorOpeners.h"
#include "tests/common/ui/CellTextFit.h"
#include "tests/setup/editors/EditorBench.h"

using namespace setup;
using editortest::EditorBench;
using editortest::profileOf;

namespace {

// Runs `act` once the modal window of class T is up.
template <typename T>
void whenOpen(const std::function<void(T*)>& act)
{
    // The call that opens a modal window does not return until the window closes, so the caller
    // arms this timer first and the window's own event loop fires it. It lives on the heap because
    // this function returns long before the first tick.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        // Top-level widgets include hidden ones, so the visibility test in the loop passes over a
        // T that exists but is not up yet; the next tick, 10 ms later, looks again.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) {
                // Stopped before `act` runs, so that any event loop `act` enters cannot tick again
                // and run it twice.
                timer->stop();
                // Deleted later rather than at once, since this code runs inside the timer's own
                // signal.
                timer->deleteLater();
                // `act` usually closes the window, so the loop is left straight after it; the
                // widget list is a snapshot whose pointers may be stale by then.
                act(t);
                return;
            }
    });
    timer->start();
}

// Takes off the translators that are children of the application object. They are only
// uninstalled, not deleted, so a later call finds them again; removing one that is no longer
// installed does nothing.
void dropTranslations()
{
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
        QCoreApplication::removeTranslator(t);
}

// A record window of the given kind over the project's first record of that kind, with
// its relay switches.
struct RecordWindow {
    // Owns the dialog through its base class, whichever of the three windows was made.
    std::unique_ptr<RecordDialog> window;
    // Taken from the window and not owned here, so it may be used only while `window` lives.
    RelaySwitchPanel* switches = nullptr;
};

// The switches are reached through the concrete class, so each branch keeps a raw pointer of that
// type until the window is stored as a RecordDialog. A kind other than "alarm" or "state" gives
// the process window.
RecordWindow recordWindow(const QString& kind, EditorBench& b)
{
    TProjekt& p = b.doc.projekt();
    if (kind == QLatin1String("alarm")) {
        auto* w = new TFAlarmy(b.context, p.alarms[0]);
        return {std::unique_ptr<RecordDialog>(w), w->switches()};
    }
    if (kind == QLatin1String("state")) {
        auto* w = new TFEdycjastanSpec(b.context, p.specialStates[0]);
        return {std::unique_ptr<RecordDialog>(w), w->switches()};
    }
    auto* w = new TFStanPrzekaznikow(b.context, p.processes[0], false);
    return {std::unique_ptr<RecordDialog>(w), w->switches()};
}

// A section list of the given kind, and the name (message) of its first record.
std::unique_ptr<SectionListWindow> listWindow(const QString& kind, EditorBench& b)
{
    // The kind strings here are the plural ones of the list tests, unlike the singular ones
    // recordWindow() takes.
    if (kind == QLatin1String("alarms"))
        return std::make_unique<TFListaAlarmow>(b.context);
    if (kind == QLatin1String("states"))
        return std::make_unique<Tflistafunkcji>(b.context);
    if (kind == QLatin1String("outputs"))
        return std::make_unique<TfListaWyjAnal>(b.context);
    if (kind == QLatin1String("processes"))
        return std::make_unique<TfListakrokow>(b.context, 0);
    if (kind == QLatin1String("programs"))
        return std::make_unique<Tflistaprojektow>(b.context);
    if (kind == QLatin1String("pid"))
        return std::make_unique<Tflistapid>(b.context);
    // Reached by "relays" and also by a string that matches nothing above, so a mistyped kind
    // tests the relay list instead of failing here.
    return std::make_unique<Tflistaprzekaznikow>(b.context);
}

// Gives the project's own field, not a copy: a test writes through it and later reads what a load
// put there. That holds only while the element stays in its place. There is no branch for "pid",
// which would end at the relay name, so the tests that use this function have no "pid" row.
QByteArray& firstName(const QString& kind, TProjekt& p)
{
    if (kind == QLatin1String("alarms"))
        return p.alarms[0].message;
    if (kind == QLatin1String("states"))
        return p.specialStates[0].name;
    if (kind == QLatin1String("outputs"))
        return p.analogOutputs[0].name;
    if (kind == QLatin1String("processes"))
        return p.processes[0].name;
    if (kind == QLatin1String("programs"))
        return p.programs[0].name;
    return p.relays[0].name;
}

// The record as the bytes it is stored in, so that two states can be compared whole and not field
// by field. The buffer starts as zeros, which keeps the comparison steady for bytes packInto()
// does not write.
QByteArray packed(const TPIDProj& p)
{
    QByteArray b(TPIDProj::Size, '\0');
    p.packInto(b, 0);
    return b;
}

}  // namespace

// The alarm, special-state, analog-output and PID windows: what each takes on accept,
// what its boxes refuse, each build's texts, and pictures of every window in each build
// (into $SETUP_EDITOR_SHOTS when set).
class TestAlarmStatePidWindows : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every test function and after every data row, so the language of
    // one build does not carry over into the next row.
    void cleanup() { dropTranslations(); }
    void alarmWindow();
    void stateWindow();
    void outputWindow();
    void outputWindowKeepsWhatItCannotShow();
    void recordWindowsKeepWhatTheyCannotShow();
    void pidDialog_data();
    void pidDialog();
    void pidDecimalRefusesText();
    void windowsOfEachBuild_data();
    void windowsOfEachBuild();
    void recordWindowToolbar_data();
    void recordWindowToolbar();
    void listWindowFiles_data();
    void listWindowFiles();
    void listsAtFirstSize_data();
    void listsAtFirstSize();
    void listReadAsksOverAnEdit_data();
    void listReadAsksOverAnEdit();
    void recordReadAsksOverAnEdit_data();
    void recordReadAsksOverAnEdit();
};

// The message folded and cut to 14, delay, status, logic and switches taken on accept;
// the close box takes nothing.
void TestAlarmStatePidWindows::alarmWindow()
{
    EditorBench b(BuildProfile::setupQvex500());
    // Switches are numbered from 1 and relays from 0: relays[9] supplies the hint and the state of
    // switch 10.
    b.doc.projekt().relays[9].name = "POMPA";
    TAlarmProj a;
    a.number = 4;
    a.message = "STARY";
    a.relays[9] = 1;
    {
        // The block ends this window before the second one opens over the same record.
        TFAlarmy w(b.context, a);
        QCOMPARE(w.messageBox()->text(), QStringLiteral("STARY"));
        QCOMPARE(w.switches()->relaySwitch(10)->toolTip(), QStringLiteral("POMPA"));
        QVERIFY(w.switches()->relaySwitch(10)->isChecked());
        QCOMPARE(w.delayBox()->maximum(), 65000);
        QCOMPARE(w.statusBox()->count(), 3);
        QCOMPARE(w.logicBox()->itemText(0), QStringLiteral("0 - przypisanie zadanego stanu do wyjść"));
        // Fifteen characters typed for a box of fourteen: the last "a" is dropped at once, and the
        // Polish letters are folded in the record, giving "Lodz przegrzan".
        w.messageBox()->setText(QStringLiteral("Łódź przegrzana"));
        QCOMPARE(w.messageBox()->text().size(), 14);
        w.delayBox()->setValue(65000);
        w.statusBox()->setCurrentIndex(2);
        w.logicBox()->setCurrentIndex(1);
        // Switch 32 lands in relays[31], as checked below.
        w.switches()->relaySwitch(32)->setChecked(true);
        // Button 6 is the one that accepts in the record windows; the other toolbar buttons leave
        // accepted() false.
        w.button(6)->click();
        QVERIFY(w.accepted());
        const TAlarmProj& r = w.editing().record();
        QCOMPARE(r.message, QByteArray("Lodz przegrzan"));
        QCOMPARE(r.delay, 65000);
        QCOMPARE(r.status, 2);
        QCOMPARE(r.relayLogic, 1);
        QCOMPARE(r.relays[31], quint8(1));
        // No control was touched for the number, so it has to come through from the record the
        // window was opened with.
        QCOMPARE(r.number, 4);
    }
    TFAlarmy w(b.context, a);
    w.show();
    // A changed value makes the close meaningful: there is an edit that must not count as
    // accepted.
    w.delayBox()->setValue(9);
    w.close();
    QVERIFY(!w.accepted());
}

// The name shows as a label and is kept; the switch-off time takes -1.
void TestAlarmStatePidWindows::stateWindow()
{
    EditorBench b(BuildProfile::setupHls());
    // A copy, so the edits below stay out of the project. The second special state is used because
    // its name in this build is the "Pause mode" the label is checked for.
    TStanSpecProj s = b.doc.projekt().specialStates[1];
    s.number = 2;
    s.switchOffTime = 30;
    TFEdycjastanSpec w(b.context, s);
    QCOMPARE(w.nameLabel()->text(), QStringLiteral("Pause mode"));
    QCOMPARE(w.switchOffBox()->minimum(), -1);
    // -1 is the lowest value the box takes, and it must reach the record as -1, not as 0 or an
    // unsigned value.
    w.switchOffBox()->setValue(-1);
    w.logicBox()->setCurrentIndex(2);
    w.switches()->relaySwitch(1)->setChecked(true);
    w.button(6)->click();
    QVERIFY(w.accepted());
    QCOMPARE(w.editing().record().switchOffTime, -1);
    QCOMPARE(w.editing().record().relayLogic, 2);
    QCOMPARE(w.editing().record().relays[0], quint8(1));
    QCOMPARE(w.editing().record().name, QByteArray("Pause mode"));
}

// STOP -5 held in the record is stored as 0; the PID group is never shown but its
// values stay; "Anuluj" keeps nothing.
void TestAlarmStatePidWindows::outputWindow()
{
    EditorBench b(BuildProfile::setupQvex1000());
    TWyjscieAnalogoweProj o;
    o.name = "WYJSCIE";
    // Below what the save keeps: the record read after the save holds 0. The other numbers differ
    // from each other, so a mix-up of fields would show.
    o.stopValue = -5;
    o.pauseValue = 77;
    o.pidGain = 1.5;
    o.pidTi = 12.25;
    o.pidNumber = 3;
    o.setValueSource = 18;
    {
        TFkonfigwyjsc w(b.context, o);
        w.show();
        QVERIFY(!w.pidGroup()->isVisible());
        QCOMPARE(w.pidBox()->count(), 5);
        // Entry 0 reads "PID 1", so stored PID numbers count from 0 and pidNumber 3 selects index
        // 3 of the five entries.
        QCOMPARE(w.pidBox()->itemText(0), QStringLiteral("0. PID 1"));
        QCOMPARE(w.pidBox()->currentIndex(), 3);
        QCOMPARE(w.sourceBox()->count(), 19);
        QCOMPARE(w.channelBox()->count(), 10);
        QCOMPARE(w.typeBox()->count(), 3);
        // The value boxes are reached by index: 3 holds the pause value here, while 0 and 1 hold
        // the values at 0 V and 10 V in outputWindowKeepsWhatItCannotShow().
        QCOMPARE(w.valueBox(3)->value(), 77);
        // Typed key by key onto the end of the name already there; the record then holds the whole
        // name in capitals, "WYJSCIE NOWE".
        QTest::keyClicks(w.nameBox(), QStringLiteral(" nowe"));
        w.saveButton()->click();
        QVERIFY(w.accepted());
        const TWyjscieAnalogoweProj& r = w.editing().record();
        QCOMPARE(r.stopValue, 0);
        QCOMPARE(r.pauseValue, 77);
        // The PID values belong to a group the user never sees, so the save must hand them back
        // exactly as they were given.
        QCOMPARE(r.pidGain, 1.5);
        QCOMPARE(r.pidTi, 12.25);
        QCOMPARE(r.pidNumber, quint8(3));
        QCOMPARE(r.setValueSource, quint16(18));
        QCOMPARE(r.name, QByteArray("WYJSCIE NOWE"));
    }
    TFkonfigwyjsc w(b.context, o);
    w.show();
    w.valueBox(0)->setValue(5);
    w.cancelButton()->click();
    QVERIFY(!w.accepted());
}

// A controller's values beyond the boxes and lists of the alarm, special-state and process
// windows stay through a save; a box the user changes gives its own value.
void TestAlarmStatePidWindows::recordWindowsKeepWhatTheyCannotShow()
{
    EditorBench b(BuildProfile::setupHls());
    TAlarmProj a;
    a.number = 1;
    // Above the box's maximum of 65000; status 7 lies beyond the box's three entries, and logic 9
    // is likewise a value the user could not pick.
    a.delay = 65535;
    a.status = 7;
    a.relayLogic = 9;
    {
        TFAlarmy w(b.context, a);
        // The box can show no more than 65000, yet the save must give back 65535: an untouched box
        // must not write its clamped value over the record.
        QCOMPARE(w.delayBox()->value(), 65000);
        w.button(6)->click();
        QCOMPARE(w.editing().record().delay, 65535);
        QCOMPARE(w.editing().record().status, 7);
        QCOMPARE(w.editing().record().relayLogic, 9);
    }
    {
        // Each field is kept or replaced on its own. Delay and status are changed and give 100 and
        // 1, while the untouched logic keeps its 9.
        TFAlarmy w(b.context, a);
        w.delayBox()->setValue(100);
        w.statusBox()->setCurrentIndex(1);
        w.button(6)->click();
        QCOMPARE(w.editing().record().delay, 100);
        QCOMPARE(w.editing().record().status, 1);
        QCOMPARE(w.editing().record().relayLogic, 9);
    }
    TStanSpecProj s = b.doc.projekt().specialStates[0];
    // The same rule for the switch-off time, and below for the process window's end condition: a
    // save with nothing touched changes nothing.
    s.switchOffTime = 65534;
    TFEdycjastanSpec state(b.context, s);
    state.button(6)->click();
    QVERIFY(state.accepted());
    QCOMPARE(state.editing().record().switchOffTime, 65534);
    TProcesProj p = b.doc.projekt().processes[0];
    p.endCondition = 30;
    TFStanPrzekaznikow process(b.context, p, false);
    process.button(6)->click();
    QVERIFY(process.accepted());
    QCOMPARE(process.editing().record().endCondition, 30);
}

// What the boxes cannot show (a controller's 20000 or 65535, an output type beyond the list)
// stays through a save unless the user changes that box.
void TestAlarmStatePidWindows::outputWindowKeepsWhatItCannotShow()
{
    EditorBench b(BuildProfile::setupHls());
    TWyjscieAnalogoweProj o;
    // The type list has three entries, so 5 matches none and the box shows no selection, index -1.
    // The save must not turn that -1 into a stored type.
    o.outputType = 5;
    o.valueAt0V = 20000;
    o.valueAt10V = 65535;
    o.functionValues = {65535, 9999, 0, 0};
    TFkonfigwyjsc w(b.context, o);
    w.show();
    QCOMPARE(w.typeBox()->currentIndex(), -1);
    // 20000 is shown as 9999, but since this box is left alone the record keeps 20000.
    QCOMPARE(w.valueBox(0)->value(), 9999);
    // The only box changed: its 65535 becomes 500, while its neighbours keep their values.
    w.valueBox(1)->setValue(500);
    w.saveButton()->click();
    QVERIFY(w.accepted());
    const TWyjscieAnalogoweProj& r = w.editing().record();
    QCOMPARE(r.outputType, quint16(5));
    QCOMPARE(r.valueAt0V, 20000);
    QCOMPARE(r.valueAt10V, 500);
    // The outer parentheses keep the commas of the type and the braces from splitting the macro's
    // arguments.
    QCOMPARE(r.functionValues, (std::array<qint32, 4>{65535, 9999, 0, 0}));
}

// Each row gives what is stored, what is typed and what must then be shown, saved and listed. The
// dialog and the list both show Xp as a tenth of the stored number.
void TestAlarmStatePidWindows::pidDialog_data()
{
    QTest::addColumn<double>("storedTp");
    QTest::addColumn<QString>("typedXp");  // empty: the dialog is cancelled
    QTest::addColumn<int>("shownTp");
    QTest::addColumn<double>("savedXp");
    QTest::addColumn<QString>("listed");
    // 12.34 x 10 is 123.4, rounded to 123, which the list shows as 12.3: the second decimal is
    // lost on the way.
    QTest::newRow("Xp 12.34") << 5.0 << "12.34" << 5 << 123.0 << "12.3";
    // A stored Tp of 2.6 shows as 3, the nearest whole number, and 12.5 is stored as 125 without
    // loss.
    QTest::newRow("Tp 2.6") << 2.6 << "12.5" << 3 << 125.0 << "12.5";
    // Nothing is saved, so the Xp of 100 set by the test stays and is listed as 10.0.
    QTest::newRow("cancel") << 2.6 << "" << 3 << 100.0 << "10.0";
}

// Through the list: the dialog opens with Tp whole and Xp / 10; a save stores Xp x 10
// rounded and Tp whole; a cancel leaves the record byte for byte.
void TestAlarmStatePidWindows::pidDialog()
{
    QFETCH(double, storedTp);
    QFETCH(QString, typedXp);
    QFETCH(int, shownTp);
    QFETCH(double, savedXp);
    QFETCH(QString, listed);
    EditorBench b(BuildProfile::setupQvex500());
    // A reference into the project, so the dialog's save is seen through it. Index 1 is also the
    // grid row selected below.
    TPIDProj& p = b.doc.pids()[1];
    p.tp = storedTp;
    p.xp = 100;
    p.ti = 3.5;
    // A filler other than zero, so that a stored byte wiped by the save would show when the packed
    // records are compared.
    p.raw = QByteArray(TPIDProj::Size, '\x42');
    const QByteArray before = packed(p);
    Tflistapid list(b.context);
    // The list is never shown in this test, so plain isVisible() would be false for each of its
    // buttons; isVisibleTo() tells whether the button itself is hidden.
    QVERIFY(!list.button(3)->isVisibleTo(&list));
    QVERIFY(!list.button(4)->isVisibleTo(&list));
    list.grid()->setCurrentCell(1, 0);
    // -1 matches no expected Tp, so the check fails if the dialog never came up and the handler
    // did not run.
    int shown = -1;
    QString shownXp;
    // Armed before the click on button 5, which returns only once the dialog is closed. That is
    // also why the handler may capture the locals by reference.
    whenOpen<TFUstawPID>([&](TFUstawPID* d) {
        shown = d->tpBox()->value();
        shownXp = d->decimalBox(TFUstawPID::Decimal::Xp)->text();
        if (typedXp.isEmpty()) {
            // An edit made just before the cancel, so that the byte comparison proves the edit was
            // thrown away.
            d->tpBox()->setValue(99);
            d->cancelButton()->click();
            return;
        }
        d->decimalBox(TFUstawPID::Decimal::Xp)->setText(typedXp);
        d->saveButton()->click();
    });
    list.button(5)->click();
    QCOMPARE(shown, shownTp);
    QCOMPARE(shownXp, QStringLiteral("10"));
    if (typedXp.isEmpty()) {
        QCOMPARE(packed(p), before);
    } else {
        QCOMPARE(p.xp, savedXp);
        // The save stores the whole number the box showed, even though Tp was not touched: in the
        // second row 2.6 becomes 3.
        QCOMPARE(p.tp, double(shownTp));
        QCOMPARE(p.ti, 3.5);
        // Besides the named fields, the first 102 bytes of the packed record must be the same as
        // before the save.
        QCOMPARE(packed(p).mid(0, 102), before.mid(0, 102));
    }
    // Reads the cell after the dialog has closed, so it also checks that the list refreshed its
    // row.
    QCOMPARE(list.grid()->item(1, 5)->text(), listed);
}

// A decimal box left holding no number: the setup tool's not-numeric message, the value
// back.
void TestAlarmStatePidWindows::pidDecimalRefusesText()
{
    // No translator is installed here, so the wording compared below has to follow from the build
    // profile alone.
    for (const QString build : {QStringLiteral("SetupQvex500"), QStringLiteral("SetupHLS")}) {
        const BuildProfile& profile = profileOf(build);
        EditorBench b(profile);
        TPIDProj p;
        p.td = 7.5;
        TFUstawPID d(b.context, p);
        QLineEdit* td = d.decimalBox(TFUstawPID::Decimal::Td);
        td->setText(QStringLiteral("abc"));
        // The check is called directly, without a change of focus. It returns false, and the box
        // goes back to the record's 7.5.
        QVERIFY(!d.checkBox(TFUstawPID::Decimal::Td));
        QCOMPARE(td->text(), QStringLiteral("7.5"));
        // The whole list is compared, so exactly one message may appear. The texts must match to
        // the character, with the leading space in the Polish one and the no-break space in the
        // English one.
        QCOMPARE(b.ownMessages(),
                 QStringList{build == "SetupQvex500" ? QStringLiteral(" To nie jest format numeryczny")
                                                     : QStringLiteral("This\u00A0is not numeric format")});
        // After a refusal the same box must still take a good number and save it.
        td->setText(QStringLiteral("8.25"));
        d.saveButton()->click();
        QVERIFY(d.accepted());
        QCOMPARE(d.record().td, 8.25);
    }
}

// One row for each build with the texts that tell the builds apart. They are compared exactly,
// including the space that ends the Polish status text.
void TestAlarmStatePidWindows::windowsOfEachBuild_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<QStringList>("captions");  // alarm list, alarm, state list, state, outputs, output
    QTest::addColumn<QString>("logic0");
    QTest::addColumn<QString>("status1");
    QTest::addColumn<QString>("pidLabel");
    QTest::newRow("SetupQvex500") << "SetupQvex500" << QStringList{"Lista alarmów",     "Definiowanie alarmów",
                                                                   "Funkcje specjalne", "Ustawienie stanu specjalnego",
                                                                   "Wyjścia analogowe", "Konfiguracja wyjść"}
                                  << "0 - przypisanie zadanego stanu do wyjść"
                                  << "1 - Alarm przerywający proces "
                                  << "Zakres proporcjonalności Xp[%]";
    // This build and SetupHLS expect the same English texts, with an en dash in the logic entry
    // where SetupQvex500 has a plain hyphen.
    QTest::newRow("SetupQvex1000") << "SetupQvex1000"
                                   << QStringList{"Alarms",           "Alarm",      "Special statuses",
                                                  "Special statuses", "Analog OUT", "Analog OUT"}
                                   << QStringLiteral("0 \u2013 preset status assignment to outputs")
                                   << "1 - Alarm interrupting the process"
                                   << "Gain";
    QTest::newRow("SetupHLS") << "SetupHLS" << QStringList{"Alarms",           "Alarm",      "Special statuses",
                                                           "Special statuses", "Analog OUT", "Analog OUT"}
                              << QStringLiteral("0 \u2013 preset status assignment to outputs")
                              << "1 - Alarm interrupting the process"
                              << "Gain";
}

// Each build's lists and windows with their texts; pictures of them.
void TestAlarmStatePidWindows::windowsOfEachBuild()
{
    QFETCH(QString, build);
    QFETCH(QStringList, captions);
    QFETCH(QString, logic0);
    QFETCH(QString, status1);
    QFETCH(QString, pidLabel);
    const BuildProfile& profile = profileOf(build);
    // Installed before the bench and the windows are made, so texts fetched while they are built
    // are already in the build's language.
    QVERIFY(installSetupTranslations(*QCoreApplication::instance(), profile));
    EditorBench b(profile);
    TProjekt& p = b.doc.projekt();
    // Values follow from the index, so a cell can be predicted: row 12 is "ALARM 13" with a delay
    // of 10 x 12 = 120.
    for (int i = 0; i < p.alarms.size(); ++i) {
        p.alarms[i].message = "ALARM " + QByteArray::number(i + 1);
        p.alarms[i].delay = 10 * i;
        p.alarms[i].status = i % 3;
        p.alarms[i].relayLogic = (i + 1) % 3;
    }
    for (int i = 0; i < p.relays.size(); ++i)
        p.relays[i].name = "RELAY " + QByteArray::number(i + 1);
    // Starts at -1 for the first state, the lowest value its box takes, and the state list must
    // show it as it is.
    for (int i = 0; i < p.specialStates.size(); ++i)
        p.specialStates[i].switchOffTime = i - 1;
    // Outputs and PID records are filled together by index. Output row 3 then shows 1000 x 3 =
    // 3000 and PID number 3, and PID row 0 has Xp 123, listed as 12.3.
    for (int i = 0; i < 5; ++i) {
        p.analogOutputs[i].name = "OUTPUT " + QByteArray::number(i + 1);
        p.analogOutputs[i].outputType = quint16(i % 3);
        p.analogOutputs[i].valueAt10V = 1000 * i;
        p.analogOutputs[i].pidNumber = quint8(i);
        TPIDProj& pid = b.doc.pids()[std::size_t(i)];
        pid.type = quint16(i % 2);
        pid.channel = quint16(i);
        pid.setValueSource = quint16(14 + i);
        pid.tp = 2 + i;
        pid.xp = 123 + i;
        pid.ti = 60;
        pid.td = 1.5;
        pid.to = 1000;
    }
    b.doc.relayIcons() = sidefile::iconsInOrder();
    const QString shots = qEnvironmentVariable("SETUP_EDITOR_SHOTS");
    // Does nothing unless a picture folder is set, so a normal run does not show the windows. The
    // short wait lets the window lay out and paint before it is grabbed.
    const auto shoot = [&](QWidget* w, const QString& name) {
        if (shots.isEmpty())
            return;
        w->show();
        QTest::qWait(20);
        w->grab().save(QDir(shots).filePath(build + "-" + name + ".png"));
    };

    TFListaAlarmow alarms(b.context);
    QCOMPARE(alarms.windowTitle(), captions[0]);
    QCOMPARE(alarms.grid()->rowCount(), 21);
    QCOMPARE(alarms.grid()->columnCount(), 5);
    QCOMPARE(alarms.grid()->item(12, 1)->text(), QStringLiteral("ALARM 13"));
    QCOMPARE(alarms.grid()->item(12, 2)->text(), QStringLiteral("120"));
    // Only SetupQvex500 has a button 7 in the alarm list; in the other builds the lookup must give
    // null.
    QCOMPARE(alarms.button(7) != nullptr, build == "SetupQvex500");
    shoot(&alarms, "alarm-list");

    TAlarmProj a = p.alarms[2];
    a.number = 3;
    a.relays = {1, 0, 1, 1, 0, 0, 0, 1, 1};
    TFAlarmy alarm(b.context, a);
    QCOMPARE(alarm.windowTitle(), captions[1]);
    QCOMPARE(alarm.logicBox()->itemText(0), logic0);
    QCOMPARE(alarm.statusBox()->itemText(1), status1);
    QCOMPARE(alarm.switches()->relaySwitch(2)->toolTip(), QStringLiteral("RELAY 2"));
    shoot(&alarm, "alarm-window");

    Tflistafunkcji states(b.context);
    QCOMPARE(states.windowTitle(), captions[2]);
    // The number of special states differs by profile, so the expected count is read from it and
    // not written here.
    QCOMPARE(states.grid()->rowCount(), profile.specialStateCount);
    QCOMPARE(states.grid()->item(0, 2)->text(), QStringLiteral("-1"));
    shoot(&states, "state-list");

    TStanSpecProj s = p.specialStates[0];
    s.number = 1;
    s.relays = {0, 1, 1};
    TFEdycjastanSpec state(b.context, s);
    QCOMPARE(state.windowTitle(), captions[3]);
    QCOMPARE(state.nameLabel()->text(), build == "SetupQvex500" ? "stan Stop" : "Stop mode");
    shoot(&state, "state-window");

    TfListaWyjAnal outputs(b.context);
    QCOMPARE(outputs.windowTitle(), captions[4]);
    QCOMPARE(outputs.grid()->rowCount(), 5);
    QCOMPARE(outputs.grid()->columnCount(), 10);
    QCOMPARE(outputs.grid()->item(3, 6)->text(), QStringLiteral("3000"));
    QCOMPARE(outputs.grid()->item(3, 9)->text(), QStringLiteral("3"));
    shoot(&outputs, "output-list");

    TFkonfigwyjsc output(b.context, p.analogOutputs[1]);
    QCOMPARE(output.windowTitle(), captions[5]);
    QCOMPARE(output.typeBox()->itemText(2), build == "SetupQvex500" ? "2. PID" : "2- PID");
    shoot(&output, "output-window");

    Tflistapid pids(b.context);
    QCOMPARE(pids.windowTitle(), QStringLiteral("PID"));
    QCOMPARE(pids.grid()->columnCount(), 9);
    QCOMPARE(pids.grid()->item(0, 5)->text(), QStringLiteral("12.3"));
    QCOMPARE(pids.grid()->horizontalHeaderItem(1)->text(), build == "SetupQvex500" ? "Typ" : "Type");
    shoot(&pids, "pid-list");

    TFUstawPID pid(b.context, b.doc.pids()[1]);
    QCOMPARE(pid.windowTitle(), QStringLiteral("PID"));
    // The labels are searched by text among all the dialog's labels, and on failure the joined
    // list is printed to show what was there instead.
    QStringList labels;
    for (QLabel* l : pid.findChildren<QLabel*>())
        labels << l->text();
    QVERIFY2(labels.contains(pidLabel), qPrintable(labels.join('|')));
    QVERIFY(labels.contains(build == "SetupQvex500" ? QStringLiteral("Czas całkowania Ti [s]")
                                                    : QStringLiteral("Time Ti [s]")));
    QCOMPARE(pid.typeBox()->itemText(1), build == "SetupQvex500" ? "1 - Chłodzenie" : "1 - Cooling");
    shoot(&pid, "pid-dialog");
}

// Six rows: two builds times three window kinds. The Polish and English hints stand in the same
// order, and the test reads them by position.
void TestAlarmStatePidWindows::recordWindowToolbar_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("hints");  // buttons 1..4 and 6, then the load and save captions
    const QStringList polish{"Odczyt danych ze sterownika", "Wysłanie danych do sterownika", "Odczyt danych z dysku",
                             "Zapis danych na dysk", "Wyjście z zatwierdzeniem"};
    const QStringList english{"Read from controller", "Write to controller", "Read from disk", "Write to disk", "Save"};
    for (const char* build : {"SetupQvex500", "SetupHLS"}) {
        const QStringList& hints = QLatin1String(build) == QLatin1String("SetupQvex500") ? polish : english;
        // The first pair is written out so that the list's element type can be deduced; the other
        // pairs take that type.
        for (const auto& [kind, suffix] : {std::pair{"alarm", "a1w"}, {"state", "s1w"}, {"process", "k1w"}})
            QTest::addRow("%s-%s", build, kind) << build << kind << suffix << hints;
    }
}

// The toolbar the alarm, special-state and process windows share: each build's hints;
// a save takes the controls and adds the window's suffix, a load refills the controls,
// neither accepts the window; "Wyjście z zatwierdzeniem" does.
void TestAlarmStatePidWindows::recordWindowToolbar()
{
    QFETCH(QString, build);
    QFETCH(QString, kind);
    QFETCH(QString, suffix);
    QFETCH(QStringList, hints);
    const BuildProfile& profile = profileOf(build);
    QVERIFY(installSetupTranslations(*QCoreApplication::instance(), profile));
    EditorBench b(profile);
    // Given to the picker without a suffix, so that the window has to add its own: the alarm
    // window must write "record.a1w".
    const QString path = b.folder.filePath(QStringLiteral("record"));

    RecordWindow saving = recordWindow(kind, b);
    // Button numbers, not positions: 5 is left out, so hints[4] belongs to button 6.
    const QList<int> buttons{1, 2, 3, 4, 6};
    for (int i = 0; i < buttons.size(); ++i)
        QCOMPARE(saving.window->button(buttons[i])->toolTip(), hints[i]);
    QVERIFY(!saving.switches->relaySwitch(5)->isChecked());
    saving.switches->relaySwitch(5)->setChecked(true);
    // The answer is queued first, because the click asks for the file name before it returns.
    b.prompt.answerPicker(path);
    saving.window->button(4)->click();
    QCOMPARE(b.prompt.calls().last().kind, ui::ScriptedPrompt::Kind::SaveFile);
    QCOMPARE(b.prompt.calls().last().caption, hints[3]);
    QVERIFY(QFile::exists(path + "." + suffix));
    QVERIFY(!saving.window->accepted());

    // A second window over the same project record starts with switch 5 off, which shows that the
    // save wrote the edit to the file and not into the project.
    RecordWindow loading = recordWindow(kind, b);
    QVERIFY(!loading.switches->relaySwitch(5)->isChecked());
    b.prompt.answerPicker(path + "." + suffix);
    loading.window->button(3)->click();
    QCOMPARE(b.prompt.calls().last().kind, ui::ScriptedPrompt::Kind::OpenFile);
    QCOMPARE(b.prompt.calls().last().caption, hints[2]);
    // The switch can have come only from the file, since the project record still has it off.
    QVERIFY(loading.switches->relaySwitch(5)->isChecked());
    QVERIFY(!loading.window->accepted());
    loading.window->button(6)->click();
    QVERIFY(loading.window->accepted());
}

// Twelve rows: two builds times six kinds. The PID list is left out; pidDialog() checks that its
// buttons 3 and 4 are hidden.
void TestAlarmStatePidWindows::listWindowFiles_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("captions");  // load, save
    for (const char* build : {"SetupQvex500", "SetupHLS"}) {
        const QStringList captions = QLatin1String(build) == QLatin1String("SetupQvex500")
            ? QStringList{"Odczyt danych z dysku", "Zapis danych na dysk"}
            : QStringList{"Read from disk", "Write to disk"};
        for (const auto& [kind, suffix] : {std::pair{"alarms", "alw"},
                                           {"states", "slw"},
                                           {"outputs", "aou"},
                                           {"processes", "klw"},
                                           {"programs", "plw"},
                                           {"relays", "rlw"}})
            QTest::addRow("%s-%s", build, kind) << build << kind << suffix << captions;
    }
}

// The section lists' files: a save adds the list's suffix; a load puts the file's
// records into the project and the rows.
void TestAlarmStatePidWindows::listWindowFiles()
{
    QFETCH(QString, build);
    QFETCH(QString, kind);
    QFETCH(QString, suffix);
    QFETCH(QStringList, captions);
    const BuildProfile& profile = profileOf(build);
    QVERIFY(installSetupTranslations(*QCoreApplication::instance(), profile));
    EditorBench b(profile);
    const QString path = b.folder.filePath(QStringLiteral("list"));
    // Kept through the whole test: the same field is set, changed behind the window's back and
    // read again after the load.
    QByteArray& name = firstName(kind, b.doc.projekt());
    name = "SAVED";

    const std::unique_ptr<SectionListWindow> w = listWindow(kind, b);
    b.prompt.answerPicker(path);
    w->button(4)->click();
    QCOMPARE(b.prompt.calls().last().kind, ui::ScriptedPrompt::Kind::SaveFile);
    QCOMPARE(b.prompt.calls().last().caption, captions[1]);
    QVERIFY(QFile::exists(path + "." + suffix));

    name = "CHANGED";
    // The name was changed directly in the project, so the rows are rebuilt to prove that the grid
    // no longer shows "SAVED" before the load.
    w->refill();
    QCOMPARE(w->grid()->item(0, 1)->text(), QStringLiteral("CHANGED"));
    b.prompt.answerPicker(path + "." + suffix);
    w->button(3)->click();
    QCOMPARE(b.prompt.calls().last().kind, ui::ScriptedPrompt::Kind::OpenFile);
    QCOMPARE(b.prompt.calls().last().caption, captions[0]);
    // The load must reach both places: the project's field here and the visible row in the next
    // check.
    QCOMPARE(name, QByteArray("SAVED"));
    QCOMPARE(w->grid()->item(0, 1)->text(), QStringLiteral("SAVED"));
}

// Every build with every list, 21 rows, including the PID list that the file tests leave out.
void TestAlarmStatePidWindows::listsAtFirstSize_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<QString>("kind");
    for (const char* build : {"SetupQvex500", "SetupQvex1000", "SetupHLS"})
        for (const char* kind : {"alarms", "states", "outputs", "processes", "programs", "relays", "pid"})
            QTest::addRow("%s-%s", build, kind) << build << kind;
}

// Every section list at its first size on the smallest screen (1024 x 700), its records
// holding the longest names and the widest times and values they take: the window within
// the screen, every title whole, every time, number and code in sight whole, the names
// taking what the grid has over.
void TestAlarmStatePidWindows::listsAtFirstSize()
{
    QFETCH(QString, build);
    QFETCH(QString, kind);
    const BuildProfile& profile = profileOf(build);
    QVERIFY(installSetupTranslations(*QCoreApplication::instance(), profile));
    EditorBench b(profile);
    TProjekt& p = b.doc.projekt();
    // Makes a name of exactly `max` characters: "ALARM 1", for instance, is filled up with the
    // wide letter M, and a longer one would be cut.
    const auto name = [](const char* what, int i, int max) {
        return QByteArray(what).append(' ').append(QByteArray::number(i + 1)).leftJustified(max, 'M', true);
    };
    for (int i = 0; i < p.alarms.size(); ++i) {
        p.alarms[i].message = name("ALARM", i, TAlarmProj::MessageMax);
        p.alarms[i].delay = 65000 - i;
        p.alarms[i].status = 2;
        p.alarms[i].relayLogic = 2;
    }
    for (int i = 0; i < p.specialStates.size(); ++i) {
        p.specialStates[i].name = name("STATE", i, TStanSpecProj::NameMax);
        p.specialStates[i].switchOffTime = 65000 - i;
        p.specialStates[i].relayLogic = 2;
    }
    for (int i = 0; i < p.analogOutputs.size(); ++i) {
        p.analogOutputs[i].name = name("OUTPUT", i, TWyjscieAnalogoweProj::NameMax);
        // The last entries of the output window's lists, counted from 0: type 2 of 3, channel 9 of
        // 10, source 18 of 19 and PID 4 of 5.
        p.analogOutputs[i].outputType = 2;
        p.analogOutputs[i].channel = 9;
        p.analogOutputs[i].setValueSource = 18;
        p.analogOutputs[i].valueAt0V = -99999;
        p.analogOutputs[i].valueAt10V = 99999;
        p.analogOutputs[i].stopValue = -99999;
        p.analogOutputs[i].pauseValue = -99999;
        p.analogOutputs[i].pidNumber = 4;
    }
    for (int i = 0; i < p.relays.size(); ++i) {
        p.relays[i].name = name("RELAY", i, TPrzekaznikProj::NameMax);
        p.relays[i].timingType = 5;
        p.relays[i].timeA = 86399;
        p.relays[i].timeB = 86399;
        p.relays[i].regulatorType = 6;
        // Two numbers in one word: 18 in the high byte and 9 in the low byte, 4617 in all. They
        // are the same numbers the outputs above use for source and channel.
        p.relays[i].inputWord = 18 * 256 + 9;
        p.relays[i].offset = -9999;
        p.relays[i].window = 9999;
        p.relays[i].lowerHysteresis = -9999;
        p.relays[i].upperHysteresis = -9999;
    }
    for (auto* processes : {&p.processes, &p.washingProcesses})
        for (int i = 0; i < processes->size(); ++i)
            (*processes)[i].name = name("PROCESS", i, TProcesProj::NameMax);
    for (int i = 0; i < p.programs.size(); ++i)
        p.programs[i].name = name("PROGRAM", i, TProgramProj::NameMax);
    for (TPIDProj& pid : b.doc.pids()) {
        pid.type = 1;
        pid.channel = 9;
        pid.setValueSource = 18;
        pid.tp = 999.9;
        pid.xp = 9999;
        pid.ti = 9999;
        pid.td = 999.9;
        pid.to = 99999;
    }

    // Built only after the records are filled, so that its first size is worked out from the
    // widest contents.
    const std::unique_ptr<SectionListWindow> w = listWindow(kind, b);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // Lets layout work still waiting in the queue finish before anything is measured.
    QCoreApplication::processEvents();
    // The frame's geometry is used, so title bar and borders count too. right() and bottom() are
    // the last pixel inside, hence "less than" and not "at most".
    QVERIFY2(w->frameGeometry().right() < 1024 && w->frameGeometry().bottom() < 700,
             qPrintable(QStringLiteral("%1 x %2").arg(w->frameGeometry().width()).arg(w->frameGeometry().height())));
    const QTableWidget* grid = w->grid();
    QVERIFY(grid->rowCount() > 0);
    const auto* header = qobject_cast<const ui::ColumnTitleHeader*>(grid->horizontalHeader());
    QVERIFY(header);
    for (int c = 0; c < grid->columnCount(); ++c)
        QVERIFY2(!header->shownTitle(c).shortened, qPrintable(header->shownTitle(c).lines.join(QLatin1Char('|'))));
    // Text columns such as the names are outside this check, since they give way when the grid is
    // short of room; times, numbers and codes may not be cut.
    const QStringList cut = celltest::cutOutsideTextColumns(grid);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    // The PID list has the type in column 1 and no names, so this check does not hold for it.
    if (kind != QLatin1String("pid"))  // the names
        QVERIFY(grid->findChild<const ui::ContentColumns*>()->isTextColumn(1));
    const QString shots = qEnvironmentVariable("SETUP_EDITOR_SHOTS");
    if (!shots.isEmpty())
        QVERIFY(w->grab().save(QDir(shots).filePath(build + "-" + kind + "-first-size.png")));
}

// The subjects are the Polish source texts, which the test translates itself before it compares
// the closing message.
void TestAlarmStatePidWindows::listReadAsksOverAnEdit_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("subject");  // as the closing words name it
    for (const auto& [kind, subject] : {std::pair{"alarms", "alarmy"},
                                        {"states", "stany specjalne"},
                                        {"outputs", "wyjścia analogowe"},
                                        {"processes", "procesy"},
                                        {"programs", "programy"},
                                        {"relays", "przekaźniki"}})
        QTest::newRow(kind) << kind << subject;
}

// A section list's read over a record edited in the project (kept neither in the controller
// nor on disk) asks first: "No" keeps the edit and sends nothing; "Yes" reads and says so; a
// read over what the controller gave asks nothing.
void TestAlarmStatePidWindows::listReadAsksOverAnEdit()
{
    QFETCH(QString, kind);
    QFETCH(QString, subject);
    const BuildProfile& profile = BuildProfile::setupHls();
    QVERIFY(installSetupTranslations(*QCoreApplication::instance(), profile));
    // The in-memory line lets the read run without a port and keeps a journal of the frames, which
    // the test counts.
    EditorBench b(profile, false, 600, EditorBench::Line::InMemory);
    QByteArray& name = firstName(kind, b.doc.projekt());
    name = "EDITED";
    const std::unique_ptr<SectionListWindow> w = listWindow(kind, b);
    using Kind = ui::ScriptedPrompt::Kind;
    // Gives the kinds of all prompts since the last clear(), in order, so one comparison checks
    // both which prompts came and that no others did.
    const auto kinds = [&b] {
        QList<Kind> out;
        for (const auto& c : b.prompt.calls())
            out << c.kind;
        return out;
    };

    // Taken before the refused read: an unchanged count afterwards proves that nothing went out on
    // the line.
    const std::size_t frames = b.journal().size();
    b.prompt.answerOwnYesNo(ui::kOwnNo);
    w->button(1)->click();
    QCOMPARE(kinds(), QList<Kind>{Kind::OwnYesNo});
    QCOMPARE(name, QByteArray("EDITED"));
    QCOMPARE(b.journal().size(), frames);

    // Forgets the first question, so that the next comparison covers the second read alone.
    b.prompt.clear();
    b.prompt.answerOwnYesNo(ui::kOwnYes);
    w->button(1)->click();
    QCOMPARE(kinds(), (QList<Kind>{Kind::OwnYesNo, Kind::OwnMessage}));
    // Built from two lookups in the same context: first the subject, then the sentence that takes
    // it in place of %1.
    const QString said = QCoreApplication::translate("setup::TransferReport", "Odczytano ze sterownika: %1.")
                             .arg(QCoreApplication::translate("setup::TransferReport", qPrintable(subject)));
    QCOMPARE(b.prompt.calls().last().text, said);
    // The test does not fix what the controller answers, only that the edit is gone from both the
    // project and the row.
    QVERIFY(name != QByteArray("EDITED"));
    QVERIFY(w->grid()->item(0, 1)->text() != QStringLiteral("EDITED"));

    // The project now holds what the last read gave, so the third read has nothing to lose: no
    // question is queued, and only the closing message may come.
    b.prompt.clear();
    w->button(1)->click();
    QCOMPARE(kinds(), QList<Kind>{Kind::OwnMessage});
}

// The singular kinds that recordWindow() takes; one build is enough, so there is no build column.
void TestAlarmStatePidWindows::recordReadAsksOverAnEdit_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("alarm") << "alarm";
    QTest::newRow("state") << "state";
    QTest::newRow("process") << "process";
}

// A record window's read over a switch set in the window asks first: "No" keeps it, "Yes"
// reads the controller's record into the window and says so.
void TestAlarmStatePidWindows::recordReadAsksOverAnEdit()
{
    QFETCH(QString, kind);
    // No translations are installed in this test, so the closing message appears in its Polish
    // source text although the build is SetupHLS.
    EditorBench b(BuildProfile::setupHls(), false, 600, EditorBench::Line::InMemory);
    const RecordWindow r = recordWindow(kind, b);
    QVERIFY(!r.switches->relaySwitch(5)->isChecked());
    // The edit exists only in the window's controls and was never accepted, and the read must
    // still ask about it.
    r.switches->relaySwitch(5)->setChecked(true);

    b.prompt.answerOwnYesNo(ui::kOwnNo);
    r.window->button(1)->click();
    QCOMPARE(b.prompt.calls().size(), 1);
    QCOMPARE(b.prompt.calls().first().kind, ui::ScriptedPrompt::Kind::OwnYesNo);
    QVERIFY(r.switches->relaySwitch(5)->isChecked());

    b.prompt.clear();
    b.prompt.answerOwnYesNo(ui::kOwnYes);
    r.window->button(1)->click();
    QCOMPARE(b.prompt.calls().size(), 2);
    QCOMPARE(b.prompt.calls().last().kind, ui::ScriptedPrompt::Kind::OwnMessage);
    // Only the start of the sentence is compared, because the part after it names the record and
    // differs by kind.
    QVERIFY2(b.prompt.calls().last().text.startsWith(QStringLiteral("Odczytano ze sterownika: ")),
             qPrintable(b.prompt.calls().last().text));
    // The controller's record has this switch off, so the read must have refilled the window's
    // controls.
    QVERIFY(!r.switches->relaySwitch(5)->isChecked());
}

// Makes the program's main() with the application object the widgets need, then runs the slots.
// The include below it brings in the meta-object code, which is needed here because the test class
// is declared in this source file and not in a header.
QTEST_MAIN(TestAlarmStatePidWindows)
#include "tst_alarmstatepidwindows.moc"
