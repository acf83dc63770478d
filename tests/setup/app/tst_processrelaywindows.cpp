/*
 * Drives the relay and process editors and their pickers through their own controls and checks
 * what ends up in the records. An EditorBench supplies the context, the document and the log of
 * messages; a window gets a record, is edited and closed, and its editing().record() is compared
 * with the expected words. Pickers block their caller, so their clicks are scheduled beforehand
 * with whenOpen. Tests that depend on a build's language install its translations before any
 * window is made, and cleanup() takes them out again so that the next row starts without them.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include "common/ui/ColumnTitleHeader.h"
#include "common/ui/ContentColumns.h"
#include "setup/app/SetupTranslations.h"
#include "tests/common/ui/CellTextFit.h"
#include "setup/editors/processes/TFStanPrzekaznikow.h"
#include "setup/editors/processes/TfListakrokow.h"
#include "setup/editors/relays/TFEditParPrzek.h"
#include "setup/editors/relays/Tflistaprzekaznikow.h"
#include "setup/editors/relays/TypePickerWindow.h"
#include "setup/editors/shared/RelaySwitchPanel.h"
#include "tests/setup/editors/EditorBench.h"

using namespace setup;
using editortest::EditorBench;
using editortest::profileOf;

namespace {

// Runs `act` once the modal window of class T is up.
template <typename T>
void whenOpen(const std::function<void(T*)>& act)
{
    // Polls every 10 ms, because the picker call blocks the test until its window closes; the
    // timer still fires inside the window's own event loop. It must therefore be set up before the
    // picker is called, and it goes on polling until a visible T turns up.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) {
                // Stopped before `act` runs: should `act` process events itself, a running timer
                // could find the same window and act on it twice.
                timer->stop();
                timer->deleteLater();
                act(t);
                return;
            }
    });
    timer->start();
}

// Finds the translators through the application object, so it reaches those that have the
// application as their ancestor. They are only uninstalled here, not deleted.
void dropTranslations()
{
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
        QCoreApplication::removeTranslator(t);
}

}  // namespace

// The process and relay windows and the pickers: what the relay window stores, the
// range checks of its boxes, how the pickers end, each build's texts, and pictures of
// every window in each build (into $SETUP_EDITOR_SHOTS when set).
class TestProcessRelayWindows : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this after each data row, also after a failed one, so a build's English texts
    // can't leak into a row that expects Polish.
    void cleanup() { dropTranslations(); }
    void relayWindowStores_data();
    void relayWindowStores();
    void leavingRelayWindow();
    void timingPicker_data();
    void timingPicker();
    void regulatorAndIconPickers();
    void processWindowTexts_data();
    void processWindowTexts();
    void windowsOfEachBuild_data();
    void windowsOfEachBuild();
};

void TestProcessRelayWindows::relayWindowStores_data()
{
    QTest::addColumn<int>("regulator");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("box");  // RelayParameter
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("tenths");
    QTest::addColumn<QString>("message");
    // The rows name the box by the enum's number, since the column is an int; the test casts it
    // back to RelayParameter.
    const int p8 = int(RelayParameter::P8);
    const int p5 = int(RelayParameter::P5);
    // The input word holds the source in its high byte and the input box's index in its low byte:
    // source 18 with index 2 gives 18 * 256 + 2 = 4610. Both parts are list indexes counted from
    // zero, so "PID 3" is index 2.
    QTest::newRow("PID 3, source 18") << 5 << 2 << 18 << p8 << "1.0" << 18 * 256 + 2 << 10 << "";
    QTest::newRow("IN 10") << 6 << 9 << 0 << p8 << "0.5" << 9 << 5 << "";
    QTest::newRow("channel 4, source 18") << 1 << 3 << 18 << p8 << "2" << 18 * 256 + 3 << 20 << "";
    // The upper edge of P8: 25.5 is stored as 255, while 25.6 in the next row is refused and
    // leaves 0.
    QTest::newRow("P8 25.5") << 0 << 0 << 0 << p8 << "25.5" << 0 << 255 << "";
    QTest::newRow("P8 25.6") << 0 << 0 << 0 << p8 << "25.6" << 0 << 0 << " Nieprawidłowy zakres parametru ! < 0..25.4";
    QTest::newRow("P8 below 0") << 0 << 0 << 0 << p8 << "-0.1" << 0 << 0
                                << " Nieprawidłowy zakres parametru ! < 0..25.4";
    QTest::newRow("P5 -12.5") << 0 << 0 << 0 << p5 << "-12.5" << 0 << -125 << "";
    QTest::newRow("P5 12.6") << 0 << 0 << 0 << p5 << "12.6" << 0 << 0
                             << " Nieprawidłowy zakres parametru ! < -12.5 .. 12.5";
    QTest::newRow("P5 comma") << 0 << 0 << 0 << p5 << "12,5" << 0 << 0 << " To nie jest format numeryczny";
    // 0.25 x 10 is exactly 2.5, since 0.25 has an exact binary form. Ties go to the even
    // neighbour, so 2 is stored; rounding halves up would give 3.
    QTest::newRow("P5 ties to even") << 0 << 0 << 0 << p5 << "0.25" << 0 << 2 << "";
}

// The relay window: the input box of the regulator type and the set-value source make
// the input word, the boxes x 10; a refused box shows its message and becomes "0";
// the relay reopened shows the same selection.
void TestProcessRelayWindows::relayWindowStores()
{
    QFETCH(int, regulator);
    QFETCH(int, input);
    QFETCH(int, source);
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(int, word);
    QFETCH(int, tenths);
    QFETCH(QString, message);
    EditorBench b(BuildProfile::setupQvex500());
    TPrzekaznikProj relay;
    relay.number = 4;
    relay.name = "POMPA";
    // Nonzero starting values for both fields, so the test can tell a field that was left alone
    // from one that was cleared.
    relay.upperHysteresis = 77;
    relay.offset = 33;
    TFEditParPrzek w(b.context, relay, 3);
    // The type comes first, because inputBox() returns a different box for each kind of regulator;
    // an index set before it would land in another box.
    w.setRegulatorType(regulator);
    QVERIFY(w.inputBox()->isVisibleTo(&w) || !w.isVisible());
    w.inputBox()->setCurrentIndex(input);
    w.sourceBox()->setCurrentIndex(source);
    QLineEdit* edit = w.parameterBox(RelayParameter(box));
    edit->setText(typed);
    // Called directly, so the check doesn't hang on focus moving out of the box. It returns true
    // exactly in the rows that expect no message.
    QCOMPARE(w.checkBox(RelayParameter(box)), message.isEmpty());
    if (!message.isEmpty()) {
        QCOMPARE(b.ownMessages(), QStringList{message});
        QCOMPARE(edit->text(), QStringLiteral("0"));
    }
    // Saving succeeds in the refused rows too, because the box already holds "0" by now; those
    // rows then expect 0 in the record.
    w.saveButton()->click();
    QVERIFY(w.accepted());
    const TPrzekaznikProj& got = w.editing().record();
    QCOMPARE(got.inputWord, word);
    QCOMPARE(got.regulatorType, regulator);
    // The edited field must hold the typed value in tenths, and the other one its starting value:
    // 33 for the offset when P8 was edited, 77 for the upper hysteresis when P5 was.
    QCOMPARE(RelayParameter(box) == RelayParameter::P8 ? got.upperHysteresis : got.offset, tenths);
    QCOMPARE(RelayParameter(box) == RelayParameter::P8 ? got.offset : got.upperHysteresis,
             RelayParameter(box) == RelayParameter::P8 ? 33 : 77);
    QCOMPARE(got.name, QByteArray("POMPA"));

    // A second window on the saved record has to split the word again: 4610 with regulator 5 must
    // give PID index 2 and source 18. This catches a packing and an unpacking that disagree.
    TFEditParPrzek again(b.context, got, 3);
    QCOMPARE(again.inputBox(),
             regulator == 5       ? again.pidBox()
                 : regulator == 6 ? again.counterBox()
                                  : again.channelBox());
    QCOMPARE(again.inputBox()->currentIndex(), input);
    QCOMPARE(again.sourceBox()->currentIndex(), source);
    QCOMPARE(again.inputLabel()->text(),
             regulator == 5       ? QStringLiteral("PID")
                 : regulator == 6 ? QStringLiteral("IN")
                                  : "Kanał pomiarowy");
}

// "Wyjście z zatwierdzeniem" with a refused box: message, "0", the window stays open;
// "Anuluj" checks nothing and keeps nothing.
void TestProcessRelayWindows::leavingRelayWindow()
{
    EditorBench b(BuildProfile::setupQvex500());
    TPrzekaznikProj relay;
    relay.number = 1;
    relay.lowerHysteresis = 12;
    {
        TFEditParPrzek w(b.context, relay, 0);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.parameterBox(RelayParameter::P7)->setText(QStringLiteral("x"));
        w.saveButton()->click();
        QVERIFY(!w.accepted());
        QCOMPARE(b.ownMessages(), QStringList{QStringLiteral(" To nie jest format numeryczny")});
        QCOMPARE(w.parameterBox(RelayParameter::P7)->text(), QStringLiteral("0"));
        // The second click goes through because the refused text was replaced by "0". The stored
        // value is then 0, not the 12 the relay started with: a refusal doesn't bring the old
        // value back.
        w.saveButton()->click();
        QVERIFY(w.accepted());
        QCOMPARE(w.editing().record().lowerHysteresis, 0);
    }
    TFEditParPrzek w(b.context, relay, 0);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The box has the focus and holds an edited value when "Anuluj" is clicked, so a check tied to
    // leaving the box would have its chance to run.
    w.parameterBox(RelayParameter::P7)->setFocus();
    w.parameterBox(RelayParameter::P7)->setText(QStringLiteral("99"));
    w.cancelButton()->click();
    QVERIFY(!w.accepted());
    // The bench is shared with the block above, so the one message counted here is the refusal
    // from there; cancelling added none.
    QCOMPARE(b.ownMessages().size(), 1);
}

void TestProcessRelayWindows::timingPicker_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("type");
    QTest::newRow("button 4") << "SetupQvex500"
                              << "4" << true << 4;
    QTest::newRow("button 7, first build") << "SetupQvex500"
                                           << "7" << true << 7;
    // Rows that pick nothing expect 2, the type the picker is opened with.
    QTest::newRow("cancel") << "SetupQvex500"
                            << "cancel" << false << 2;
    QTest::newRow("close box") << "SetupQvex500"
                               << "close" << true << 2;
    QTest::newRow("cancel, English") << "SetupQvex1000"
                                     << "cancel" << false << 2;
    QTest::newRow("button 5, English") << "SetupHLS"
                                       << "5" << true << 5;
}

// A type button ends the picker with its type, "Anuluj" / "Close" with false, the close
// box with true and the type unchanged; the current type's button is pressed.
void TestProcessRelayWindows::timingPicker()
{
    QFETCH(QString, build);
    QFETCH(QString, action);
    QFETCH(bool, result);
    QFETCH(int, type);
    const BuildProfile& profile = profileOf(build);
    QVERIFY(installSetupTranslations(*QCoreApplication::instance(), profile));
    // Collected inside the callback and compared after the picker has returned: the window is gone
    // by then, and a failing check in the callback would leave only the callback.
    int shownButtons = 0;
    bool currentPressed = false;
    QString cancelText;
    whenOpen<TFTypPrzekTable>([&](TFTypPrzekTable* p) {
        // typeButton() gives null past the last button, which ends the count: 8 in the first
        // build, 6 in the others.
        for (int t = 0; p->typeButton(t); ++t)
            ++shownButtons;
        currentPressed = p->typeButton(2)->isChecked() && !p->typeButton(1)->isChecked();
        cancelText = p->cancelButton()->text();
        if (action == "cancel")
            p->cancelButton()->click();
        else if (action == "close")
            p->close();
        else
            p->typeButton(action.toInt())->click();
    });
    int chosen = 2;
    // Blocks until the scheduled click ends the window. The result alone doesn't show that a type
    // was picked, since the close box also gives true; `chosen` tells the two apart.
    QCOMPARE(WybierzTypCzasowy(profile, chosen), result);
    QCOMPARE(chosen, type);
    QCOMPARE(shownButtons, build == "SetupQvex500" ? 8 : 6);
    QVERIFY(currentPressed);
    QCOMPARE(cancelText, build == "SetupQvex500" ? "Anuluj" : "Close");
}

void TestProcessRelayWindows::regulatorAndIconPickers()
{
    // One variable runs through the three calls: cancel returns false and keeps 3, button 6
    // returns true and stores 6, and the close box returns true while 6 stays.
    whenOpen<TFTypReglerTable>([](TFTypReglerTable* p) { p->cancelButton()->click(); });
    int type = 3;
    QVERIFY(!WybierzTypRegulatora(type));
    QCOMPARE(type, 3);
    whenOpen<TFTypReglerTable>([](TFTypReglerTable* p) { p->typeButton(6)->click(); });
    QVERIFY(WybierzTypRegulatora(type));
    QCOMPARE(type, 6);
    whenOpen<TFTypReglerTable>([](TFTypReglerTable* p) { p->close(); });
    QVERIFY(WybierzTypRegulatora(type));
    QCOMPARE(type, 6);

    // The icon picker returns the number of the clicked button itself, with -1 for cancel, so
    // there is no separate flag as in the type pickers.
    whenOpen<Tfwyborikony>([](Tfwyborikony* p) { p->iconButton(17)->click(); });
    QCOMPARE(WybierzIkonePrzekaznika(2), 17);
    whenOpen<Tfwyborikony>([](Tfwyborikony* p) {
        QVERIFY(p->iconButton(2)->isChecked());
        // Asking for a button past the end gives null, so 20 is not a valid icon number.
        QVERIFY(!p->iconButton(20));
        p->cancelButton()->click();
    });
    QCOMPARE(WybierzIkonePrzekaznika(2), -1);
}

void TestProcessRelayWindows::processWindowTexts_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<QString>("condition3");
    QTest::addColumn<bool>("setValues");
    // The same stored condition 3 is listed as "4" in the first build and as "3" in the others.
    // The English texts have two non-breaking spaces after the number, and a comparison with plain
    // spaces would fail.
    QTest::newRow("SetupQvex500") << "SetupQvex500" << QStringLiteral("4   wilgotność większa od zadanej") << false;
    QTest::newRow("SetupQvex1000") << "SetupQvex1000" << QStringLiteral("3\u00a0\u00a0 humidity higher than preset")
                                   << true;
    QTest::newRow("SetupHLS") << "SetupHLS" << QStringLiteral("3\u00a0\u00a0 humidity higher than preset") << true;
}

// End condition 3 in each build's words, stored as 3; the set-value box only outside
// the first build; the switches' hints are the relay names.
void TestProcessRelayWindows::processWindowTexts()
{
    QFETCH(QString, build);
    QFETCH(QString, condition3);
    QFETCH(bool, setValues);
    const BuildProfile& profile = profileOf(build);
    QVERIFY(installSetupTranslations(*QCoreApplication::instance(), profile));
    EditorBench b(profile);
    // Arrays count relays from zero and the switches from one: relays[5] is relaySwitch(6), both
    // for the name shown as a hint and for the on/off state.
    b.doc.projekt().relays[5].name = "WENTYLATOR";
    TProcesProj p;
    p.number = 2;
    p.endCondition = 3;
    p.relays[5] = 1;
    TFStanPrzekaznikow w(b.context, p, false);
    w.show();
    QCOMPARE(w.endConditionBox()->count(), 25);
    QCOMPARE(w.endConditionBox()->currentText(), condition3);
    QCOMPARE(w.setValueBox()->isVisible(), setValues);
    QCOMPARE(w.switches()->relaySwitch(6)->toolTip(), QStringLiteral("WENTYLATOR"));
    QVERIFY(w.switches()->relaySwitch(6)->isChecked());
    // Polish letters are stored as their plain Latin counterparts: "ŁÓDŹ" becomes "LODZ" in the
    // record.
    w.nameBox()->setText(QStringLiteral("ŁÓDŹ"));
    // setValue() counts from one as well, so box 2 is setValues[1]. The negative value checks that
    // the sign survives.
    w.setValue(2)->setValue(-40);
    w.button(6)->click();
    QVERIFY(w.accepted());
    QCOMPARE(w.editing().record().endCondition, 3);
    QCOMPARE(w.editing().record().name, QByteArray("LODZ"));
    QCOMPARE(w.editing().record().setValues[1], qint16(-40));
    QCOMPARE(w.editing().record().relays[5], quint8(1));
}

void TestProcessRelayWindows::windowsOfEachBuild_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<QString>("processCaption");
    QTest::addColumn<QString>("relayCaption");
    QTest::addColumn<QString>("relayTitle");
    QTest::newRow("SetupQvex500") << "SetupQvex500"
                                  << "Lista procesów MYCIE"
                                  << "Lista przekaźników" << QStringLiteral("Przekaźnik nr 3") + QString(15, ' ');
    QTest::newRow("SetupQvex1000") << "SetupQvex1000"
                                   << "Processes WASHING"
                                   << "Relays"
                                   << "Relay No.3";
    QTest::newRow("SetupHLS") << "SetupHLS"
                              << "Processes WASHING"
                              << "Relays"
                              << "Relay No.3";
}

// Each build's lists, windows and pickers with their texts; pictures of them.
void TestProcessRelayWindows::windowsOfEachBuild()
{
    QFETCH(QString, build);
    QFETCH(QString, processCaption);
    QFETCH(QString, relayCaption);
    QFETCH(QString, relayTitle);
    const BuildProfile& profile = profileOf(build);
    QVERIFY(installSetupTranslations(*QCoreApplication::instance(), profile));
    EditorBench b(profile);
    TProjekt& p = b.doc.projekt();
    // Fills the lists with values derived from the index, so that a cell showing the wrong row or
    // field stands out. The remainders keep the choices in range: conditions run from 0 to 24,
    // matching the 25 entries of the condition box.
    for (int i = 0; i < p.washingProcesses.size(); ++i) {
        p.washingProcesses[i].name = "WASHING " + QByteArray::number(i + 1);
        p.washingProcesses[i].endCondition = i % 25;
    }
    for (int i = 0; i < p.relays.size(); ++i) {
        p.relays[i].name = "RELAY " + QByteArray::number(i + 1);
        p.relays[i].timingType = i % 6;
        p.relays[i].regulatorType = i % 7;
        // Source index 0 to 18 in the high byte, input index 0 to 4 in the low one; relay index 9
        // gets 9 * 256 + 4 = 2308.
        p.relays[i].inputWord = (i % 19) * 256 + i % 5;
        p.relays[i].offset = -i;
        p.relays[i].window = i * 3;
        p.relays[i].upperHysteresis = 255 - i;
    }
    b.doc.relayIcons() = sidefile::iconsInOrder();
    const QString shots = qEnvironmentVariable("SETUP_EDITOR_SHOTS");
    // Does nothing unless a picture folder is set, so the checks must not count on it having shown
    // a window. The build name in the file name keeps the builds' pictures apart.
    const auto shoot = [&](QWidget* w, const QString& name) {
        if (shots.isEmpty())
            return;
        w->show();
        QTest::qWait(20);
        w->grab().save(QDir(shots).filePath(build + "-" + name + ".png"));
    };

    TfListakrokow processes(b.context, 1);
    QCOMPARE(processes.windowTitle(), processCaption);
    QCOMPARE(processes.grid()->rowCount(), profile.washingProcessCount);
    QCOMPARE(processes.grid()->columnCount(), build == "SetupQvex500" ? 3 : 2);
    QCOMPARE(processes.grid()->item(3, 1)->text(), QStringLiteral("WASHING 4"));
    if (build == "SetupQvex500")
        QCOMPARE(processes.grid()->item(3, 2)->text(), QStringLiteral("4"));
    shoot(&processes, "process-list");

    // A copy, so numbering and filling it for the window leaves the document's own process as the
    // loop above made it.
    TProcesProj one = p.washingProcesses[2];
    one.number = 3;
    one.relays = {1, 0, 1, 1, 0, 0, 0, 1, 1};
    one.setValues = {10, -20, 30, 40, 50};
    TFStanPrzekaznikow processWindow(b.context, one, true);
    QVERIFY(processWindow.windowTitle().endsWith(build == "SetupQvex500" ? " MYCIE" : " WASHING"));
    shoot(&processWindow, "process-window");

    Tflistaprzekaznikow relays(b.context);
    QCOMPARE(relays.windowTitle(), relayCaption);
    QCOMPARE(relays.grid()->columnCount(), 12);
    // Row 9 is relay index 9: its offset of -9 tenths shows as "-0.9", and its upper hysteresis of
    // 255 - 9 = 246 as "24.6".
    QCOMPARE(relays.grid()->item(9, 8)->text(), QStringLiteral("-0.9"));
    QCOMPARE(relays.grid()->item(9, 11)->text(), QStringLiteral("24.6"));
    QCOMPARE(relays.grid()->item(9, 7)->text(), QStringLiteral("9"));
    shoot(&relays, "relay-list");
    // Every column title shows whole: broken between words, its column widened where even
    // a word does not fit.
    auto* header = qobject_cast<ui::ColumnTitleHeader*>(relays.grid()->horizontalHeader());
    QVERIFY(header);
    for (int c = 0; c < relays.grid()->columnCount(); ++c)
        QVERIFY2(!header->shownTitle(c).shortened, qPrintable(header->shownTitle(c).lines.join(QLatin1Char('|'))));
    // At its first size on the smallest screen (1024 x 700) every number, time and type shows
    // whole; the names take what is left.
    relays.show();
    // The column widths are measured only once the window is exposed and pending events are
    // handled; before that the layout may not have reached its final size.
    QVERIFY(QTest::qWaitForWindowExposed(&relays));
    QCoreApplication::processEvents();
    const auto* widths = relays.grid()->findChild<ui::ContentColumns*>();
    QVERIFY(widths);
    QVERIFY(widths->isTextColumn(1));
    for (int c = 0; c < relays.grid()->columnCount(); ++c) {
        const QStringList cut = celltest::cutCells(relays.grid(), c);
        // Text columns such as the names in column 1 may be cut; a cut cell in any other column
        // fails and is listed in the message.
        QVERIFY2(widths->isTextColumn(c) || cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
    // QRect's right() and bottom() are the last pixels inside the frame, so 1023 and 699 still fit
    // the screen.
    QVERIFY(relays.frameGeometry().right() < 1024 && relays.frameGeometry().bottom() < 700);
    relays.hide();

    TPrzekaznikProj relay = p.relays[2];
    relay.number = 3;
    // Replaces the type from the loop, which was 2 % 7 = 2, so that this window is built for a PID
    // input.
    relay.regulatorType = 5;
    TFEditParPrzek relayWindow(b.context, relay, 7);
    QCOMPARE(relayWindow.findChild<QGroupBox*>(QStringLiteral("GroupBoxNumer"))->title(), relayTitle);
    QCOMPARE(relayWindow.warning()->isVisibleTo(&relayWindow), build != "SetupQvex500");
    QCOMPARE(relayWindow.iconButton() != nullptr, build == "SetupQvex500");
    QCOMPARE(relayWindow.sourceBox()->count(), 19);
    QCOMPARE(relayWindow.channelBox()->count(), 10);
    // Entries are labelled from one but indexed from zero: index 18, the last of 19 sources, reads
    // "19", and channel index 3 reads "4."
    QCOMPARE(relayWindow.sourceBox()->itemText(18),
             build == "SetupQvex500" ? "19 - Wartość zadana kroku ZK5" : "19 - Step preset SP5");
    QCOMPARE(relayWindow.channelBox()->itemText(3),
             build == "SetupQvex500" ? "4.temperatura płyty dymogeneratora" : "4.smoke temperature");
    shoot(&relayWindow, "relay-window");

    // Built directly and never run as a modal window, so the texts can be read here without
    // whenOpen.
    TFTypPrzekTable timing(profile, 2);
    QCOMPARE(timing.typeButton(0)->text(), build == "SetupQvex500" ? "Przekaźnik zablokowany !" : "Relay disabled");
    shoot(&timing, "timing-picker");
    TFTypReglerTable regulator(1);
    QCOMPARE(regulator.typeButton(1)->text(),
             build == "SetupQvex500" ? QStringLiteral("Grzanie „dochodzenie\"") : "Heating progress");
    shoot(&regulator, "regulator-picker");
    // Only the first build's relay window has an icon button, so only that build has an icon
    // picker to check.
    if (build == "SetupQvex500") {
        Tfwyborikony icons(7);
        QCOMPARE(icons.windowTitle(), QStringLiteral("Wybierz ikonę"));
        shoot(&icons, "icon-picker");
    }
}

QTEST_MAIN(TestProcessRelayWindows)
#include "tst_processrelaywindows.moc"
