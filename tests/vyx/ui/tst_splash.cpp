/*
 * Shows the splash window, waits for its opacity to climb from at least 120 to 255, then checks
 * that a left click hides it; the click comes last because it ends the visible state being tested.
 */
#include <QtTest>

#include "vyx/ui/Tfsplashscreen.h"

class TestSplash : public QObject {
    Q_OBJECT
private slots:
    void fadesInAndClosesOnClick()
    {
        Tfsplashscreen splash;
        QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        splash.pokaz();
        QVERIFY(splash.isVisible());
        QVERIFY(splash.AlphaBlendValue() >= 120 && splash.AlphaBlendValue() < 255);
        // 27 ticks of 80 ms bring 120 to 255, and it stays there.
        QTRY_COMPARE_WITH_TIMEOUT(splash.AlphaBlendValue(), 255, 10000);
        QTest::mouseClick(&splash, Qt::LeftButton);
        QVERIFY(!splash.isVisible());
    }
};

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
