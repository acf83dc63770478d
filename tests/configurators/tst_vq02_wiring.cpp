#include <QtTest>

#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

#include "FakeConverter.h"
#include "FakeLink.h"
#include "configurators/Vq02MainModel.h"
#include "configurators/config_vq02/FormMain.h"
#include "configurators/config_vq02/Vq02Program.h"
#include "tests/common/ui/ControlWalk.h"
#include "tests/common/ui/Screenshot.h"

using namespace vq02;

namespace {

// What each control of config_vq02's main window does with a converter on the line.
// Extend the table when the window gets a control.
const QMap<QString, QString>& windowControls()
{
    static const QMap<QString, QString> rows = {
        {"rg_automatic", "model changed"},     {"rg_custom", "model changed"},
        {"but_default", "converter page"},  // search
        {"but_connect", "frames sent"},        {"but_disconnect", "start page"},
        {"but_send_con", "frames sent"},       {"but_send_log", "frames sent"},
        {"but_send_init", "frames sent"},      {"but_reset", "frames sent"},
        {"cb_deleteRecords", "flag switched"}, {"cb_processCls", "flag switched"},
        {"but_contRead", "model changed"},     {"but_contPause", "model changed"},
    };
    return rows;
}

}  // namespace

// The program as main() builds it, over a converter on an in-memory line: every enabled
// control a user can reach does what its row says.
class TestVq02Wiring : public QObject {
    Q_OBJECT
private slots:
    void everyEnabledControlIsWired()
    {
        FakeLink link;
        FakeConverter converter;
        converter.link = &link;
        link.responder = [&](const QByteArray& r) { return converter.answer(r); };
        RecordingPrompts prompts;
        RecordingPauses pauses;
        Vq02Program program(
            link, [] { return QStringList{"COM3"}; }, &prompts, &pauses);
        QVERIFY(!program.start({}));
        FormMain& w = program.mainWindow();
        w.show();
        testshots::save(w, QStringLiteral("config_vq02"));
        auto* tabs = w.findChild<QTabWidget*>("PageControl2");
        QVERIFY(tabs);

        QStringList problems;
        QStringList used;
        // Pass after pass, as a user goes between the start page and the converter page,
        // until no further control can be reached.
        for (qsizetype before = -1; before != used.size();) {
            before = used.size();
            QList<QPointer<QObject>> controls;
            for (QObject* c : controltest::commandControls(&w))
                controls << c;
            for (QObject* c : std::as_const(controls)) {
                if (!c)
                    continue;  // a window of the last command went
                const QString name = controltest::controlName(c);
                const QString expected = windowControls().value(name);
                if (expected.isEmpty()) {
                    if (!problems.contains(name + ": not in the table"))
                        problems << name + ": not in the table";
                    continue;
                }
                auto* widget = static_cast<QWidget*>(c);
                // The user picks the tab a control is on.
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->widget(i)->isAncestorOf(widget))
                        tabs->setCurrentIndex(i);
                if (used.contains(name) || !controltest::isEnabled(c) || !widget->isVisibleTo(&w))
                    continue;
                used << name;
                const qsizetype frames = link.written.size();
                const auto flags = [&] {
                    return std::pair{program.model().deleteRecords, program.model().clearProcessCounter};
                };
                const auto flagsBefore = flags();
                QSignalSpy modelChanged(&program.model(), &Vq02MainModel::changed);
                controltest::use(c);
                QCoreApplication::processEvents();
                const bool seen = expected == "converter page" ? w.pages()->currentIndex() == 1
                    : expected == "start page"                 ? w.pages()->currentIndex() == 0
                    : expected == "frames sent"                ? link.written.size() > frames
                    : expected == "flag switched"              ? flags() != flagsBefore
                                                               : !modelChanged.isEmpty();
                if (!seen)
                    problems << name + ": expected \"" + expected + "\", not seen";
                if (name == "rg_custom")
                    w.findChild<QRadioButton*>("rg_automatic")->click();  // the search uses it
            }
        }

        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        for (const char* name : {"rg_custom", "but_default", "but_connect", "but_send_con", "but_send_log",
                                 "but_send_init", "but_reset", "cb_deleteRecords", "cb_processCls", "but_disconnect"})
            QVERIFY2(used.contains(name), name);
    }
};

QTEST_MAIN(TestVq02Wiring)
#include "tst_vq02_wiring.moc"
