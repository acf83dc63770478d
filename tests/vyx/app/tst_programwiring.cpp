#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include "vyx/app/FirebirdDatabaseParts.h"
#include "vyx/app/ProgramBody.h"
#include "vyx/app/ProgramWiring.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/db/Tdm2.h"
#include "vyx/ui/TMainForm.h"

using namespace vyxapp;

// The program as main() puts it together: body, Firebird parts and wiring, run
// against a fresh program folder with the embedded engine.
class ProgramWiringTest : public QObject {
    Q_OBJECT

private slots:
    void wiringMadeWhileRunningAndReleasedAsTheWindowCloses()
    {
        QTemporaryDir dir;
        QTemporaryDir lockFolder;
        createDatalogDatabase(dir.filePath(datalogFileName()), QStringLiteral("SYSDBA"), QStringLiteral("pondicrew"));
        ProgramOptions options;
        options.arguments = {QStringLiteral("vyx")};
        options.programFolder = dir.path();
        options.lockFolder = lockFolder.path();
        options.waitTries = 2;
        options.waitIntervalMs = 10;

        FirebirdDatabaseParts database;
        ProgramBody body(options, database);
        ProgramWiring wiring(database);
        wiring.attach(body);

        bool menuMade = false;
        bool transmissionHooksSet = false;
        bool pollingMade = false;
        bool timerRunning = false;
        bool releasedAtClose = false;
        bool databaseOpenAtRelease = false;
        QPointer<vyx::MainMenuCommands> commands;
        const auto wire = body.onRunning;
        QVERIFY(wire);
        body.onRunning = [&](ProgramBody& b) {
            wire(b);
            TMainForm* form = b.mainForm();
            if (!form) {
                b.requestClose();
                return;
            }
            commands = wiring.menu().polecenia;
            menuMade = !commands.isNull();
            transmissionHooksSet = commands && commands->sterowanie().zbudujKafelki
                && commands->sterowanie().usunKafelki && commands->sterowanie().listaAktywnychPusta;
            pollingMade = wiring.polling() != nullptr;
            timerRunning = form->TimerMain.isActive();
            // Seen right after the wiring's own close step, while the window closes.
            form->onClose = [&, previous = form->onClose] {
                previous();
                releasedAtClose = !wiring.polling() && wiring.menu().polecenia.isNull();
                databaseOpenAtRelease = dm1 && dm1->isConnected();
            };
            b.requestClose();
        };
        QCOMPARE(body.run(), 0);

        QVERIFY(menuMade);
        QVERIFY(transmissionHooksSet);
        QVERIFY(pollingMade);
        QVERIFY(timerRunning);
        QVERIFY(releasedAtClose);
        QVERIFY(databaseOpenAtRelease);
        QVERIFY(commands.isNull());  // the menu's commands went with the window
    }
};

QTEST_MAIN(ProgramWiringTest)
#include "tst_programwiring.moc"
