#include <QtTest>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>

#include "FakeConverter.h"
#include "FakeLink.h"
#include "configurators/Vq02MainModel.h"
#include "configurators/config_vq02/FormInfo.h"
#include "configurators/config_vq02/FormMain.h"
#include "configurators/config_vq02/FormProgressTwoLines.h"
#include "configurators/config_vq02/Vq02Program.h"

using namespace vq02;

class TestVq02Windows : public QObject {
    Q_OBJECT
private slots:
    void searchShowsConverterSettings()
    {
        FakeLink link;
        FakeConverter converter;
        converter.link = &link;
        link.responder = [&](const QByteArray& r) { return converter.answer(r); };
        RecordingPrompts prompts;
        RecordingPauses pauses;
        Vq02Program program(link, [] { return QStringList{"COM3"}; }, &prompts, &pauses);
        QVERIFY(!program.start({}));
        FormMain& window = program.mainWindow();
        QCOMPARE(window.windowTitle(), QStringLiteral("Configuration Tool for VQ-02   1.00"));
        window.show();
        QCOMPARE(window.pages()->currentIndex(), 0);
        QVERIFY(!window.findChild<QPushButton*>("but_connect")->isEnabled());

        window.findChild<QPushButton*>("but_default")->click();
        QCoreApplication::processEvents();
        QCOMPARE(window.pages()->currentIndex(), 1);
        QCOMPARE(window.findChild<QLabel*>("infoValue5")->text(), QStringLiteral("5000 "));
        QCOMPARE(window.findChild<QLabel*>("infoValue0")->text(), QStringLiteral("1.10 (1029)"));
        QVERIFY(window.findChild<QPushButton*>("but_reset")->isEnabled());
        QVERIFY(prompts.shown.isEmpty());
        const QString picture = QDir::temp().filePath(QStringLiteral("vq02-main-fake.png"));
        QVERIFY(window.grab().save(picture));
    }

    void progressWindow()
    {
        QWidget owner;
        FormProgressTwoLines* window =
            PokazPostep2Linie(0, 2, 0, "item", "global", &owner, false, "Searching...", 7);
        QSignalSpy cancel(window, &FormProgressTwoLines::cancelRequested);
        QCOMPARE(window->windowTitle(), QStringLiteral("Searching..."));
        QCOMPARE(window->abortButton()->text(), QStringLiteral("cancel"));
        UstawPostep2Linie(window, 1, 3, "Baud rate: 9600", "Comport: COM3");
        QCOMPARE(window->itemBar()->value(), 0);  // shown when events are processed
        QCoreApplication::processEvents();
        QCOMPARE(window->globalBar()->value(), 1);
        QCOMPARE(window->itemBar()->value(), 3);
        QCOMPARE(window->itemLabel()->text(), QStringLiteral("Baud rate: 9600"));
        UstawPostep2Linie(window, -1, 12, QString(), QString());
        QCoreApplication::processEvents();
        QCOMPARE(window->globalBar()->value(), 1);
        QCOMPARE(window->itemBar()->value(), 7);
        QCOMPARE(window->globalLabel()->text(), QStringLiteral("Comport: COM3"));
        window->abortButton()->click();
        window->abortButton()->click();
        QCOMPARE(cancel.count(), 2);
        window->close();
        QVERIFY(window->isVisible());
        QPointer<FormProgressTwoLines> guard(window);
        ZamknijPostep2Linie(window);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
    }

    void messageWindowClosesOnItsTimer()
    {
        FormInfo info(nullptr);
        info.pokazOkno(QColor(255, 0, 0), "Device disconnected !", 50);
        QVERIFY(info.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!info.isVisible(), 2000);
        info.pokazOkno(QColor(0, 0, 255), "x", 10000);
        QTest::mouseClick(&info, Qt::LeftButton);
        QVERIFY(!info.isVisible());
    }
};

QTEST_MAIN(TestVq02Windows)
#include "tst_vq02_windows.moc"
