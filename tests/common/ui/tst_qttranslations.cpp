/*
 * Installs Qt's translations for one language per row, opens Qt's file dialog and looks for the
 * expected button texts, then takes the translators out again for the next row.
 */
#include <QtTest>

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QTranslator>

#include "common/ui/QtTranslations.h"

// Qt's own file dialog in the program's language: a Polish and a Russian program.
class TestQtTranslations : public QObject {
    Q_OBJECT
private slots:
    void fileDialogSpeaksTheProgramsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("Polish") << "pl"
                                << "&Otwórz"
                                << "Anuluj";
        QTest::newRow("Russian") << "ru"
                                 << "&Открыть"
                                 << "Отмена";
    }
    void fileDialogSpeaksTheProgramsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, open);
        QFETCH(QString, cancel);
        // Must come before the dialog is built, because its buttons take their texts from the
        // translators installed at that moment.
        QVERIFY(ui::installQtTranslations(*QCoreApplication::instance(), language));
        {
            QTemporaryDir folder;
            QFileDialog dialog(nullptr, QStringLiteral("x"), folder.path());
            // A native dialog has no Qt button box, so findChild below would return null.
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            auto* box = dialog.findChild<QDialogButtonBox*>();
            QVERIFY(box);
            QStringList texts;
            for (QAbstractButton* b : box->buttons())
                texts << b->text();
            QVERIFY2(texts.contains(open) && texts.contains(cancel), qPrintable(texts.join(" | ")));
            // Screenshots are optional: without this variable, nothing is saved.
            const QString shots = qEnvironmentVariable("QT_DIALOG_SCREENSHOTS");
            if (!shots.isEmpty())
                QVERIFY(dialog.grab().save(QDir(shots).filePath("file-dialog-" + language + ".png")));
        }
        // The translators are children of the application and would stay for the next row, mixing
        // Polish into the Russian run. The dialog is already gone, and findChildren returned its
        // own list, so deleting inside the loop is allowed.
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
};

QTEST_MAIN(TestQtTranslations)
#include "tst_qttranslations.moc"
