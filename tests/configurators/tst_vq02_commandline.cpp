/*
 * Checks the command-line parser, its help text, the baud and port selectors and the port-name
 * helpers against fixed inputs, with no device involved. The parser table lists arguments beside
 * the expected fields, and one test function runs once per row. Qt Test runs the slots in the
 * order they are declared, and this order matters: the last test installs a translation on the
 * application object and leaves it there, while the earlier help test compares the untranslated
 * Polish lines. A new test that expects Polish text therefore belongs above the last one.
 */
#include <QtTest>

#include "configurators/BaudRateList.h"
#include "configurators/ComPortList.h"
#include "configurators/SerialPortNames.h"
#include "configurators/TransmissionResultText.h"
#include "configurators/Vq02CommandLine.h"
#include "configurators/config_vq02/Vq02Translations.h"

using namespace vq02;

// The slots share no members, so the installed translation is the one thing a test here leaves
// behind for the next.
class TestVq02CommandLine : public QObject {
    Q_OBJECT
private slots:
    void parse_data()
    {
        // The streamed values of a row must follow the order and types of these columns; QFETCH
        // later finds them by name and type.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("help");
        QTest::addColumn<int>("com");  // -1: not given
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("address");
        QTest::addColumn<bool>("restart");
        QTest::addColumn<bool>("refused");
        QTest::newRow("issue line") << QStringList{"/COM:3", "/BAUD:19200", "/ADDRESS:246", "/COMMAND:RESTART"} << false
                                    << 3 << 19200 << 246 << true << false;
        // Names match in either case and the leading slash may be left out; options that are
        // absent keep the -1 marker.
        QTest::newRow("lower case, no slash")
            << QStringList{"com:5", "command:restart"} << false << 5 << -1 << -1 << true << false;
        // A bad or empty baud value is dropped without a refusal, unlike a bad port or address
        // further down.
        QTest::newRow("baud not a number") << QStringList{"/BAUD:abc"} << false << -1 << -1 << -1 << false << false;
        QTest::newRow("empty baud") << QStringList{"/BAUD:"} << false << -1 << -1 << -1 << false << false;
        // On a conflict the first value stays in force, here port 4, and the line is still
        // refused.
        QTest::newRow("one port twice, two values")
            << QStringList{"/COM:4", "/COM:6"} << false << 4 << -1 << -1 << false << true;
        // A repeat with the same value is no conflict, even when it is spelt differently.
        QTest::newRow("one address twice, same value")
            << QStringList{"/ADDRESS:7", "address:7"} << false << -1 << -1 << 7 << false << false;
        // Refusal does not undo what was already read: the restart from the first argument stays
        // requested, so callers must look at the refusal as well.
        QTest::newRow("one command twice, two values")
            << QStringList{"/COMMAND:RESTART", "/COMMAND:STOP"} << false << -1 << -1 << -1 << true << true;
        QTest::newRow("help first, others apply")
            << QStringList{"/?", "/ADDRESS:12"} << true << -1 << -1 << 12 << false << false;
        QTest::newRow("bare question mark") << QStringList{"?"} << true << -1 << -1 << -1 << false << false;
        // A help mark after another argument is passed over: it neither shows the help nor causes
        // a refusal.
        QTest::newRow("help not first") << QStringList{"/COM:1", "/?"} << false << 1 << -1 << -1 << false << false;
        QTest::newRow("unknown command") << QStringList{"/COMMAND:REBOOT"} << false << -1 << -1 << -1 << false << true;
        QTest::newRow("empty command") << QStringList{"/COMMAND:"} << false << -1 << -1 << -1 << false << true;
        QTest::newRow("longer name") << QStringList{"/COMX:3"} << false << -1 << -1 << -1 << false << true;
        // A malformed argument does not stop the parsing, so the restart after it is still picked
        // up.
        QTest::newRow("equals sign") << QStringList{"/ADDRESS=7", "/COMMAND:RESTART"} << false << -1 << -1 << -1 << true
                                     << true;
        QTest::newRow("dash") << QStringList{"-ADDRESS:7"} << false << -1 << -1 << -1 << false << true;
        QTest::newRow("misspelt name") << QStringList{"/ADRES:7", "/COMMAND:RESTART"} << false << -1 << -1 << -1 << true
                                       << true;
        QTest::newRow("unknown name") << QStringList{"/FOO:1"} << false << -1 << -1 << -1 << false << true;
        // Zero is a real address, which is why the marker for a missing value has to be -1.
        QTest::newRow("lowest address") << QStringList{"/ADDRESS:0"} << false << -1 << -1 << 0 << false << false;
        QTest::newRow("highest address") << QStringList{"/ADDRESS:255"} << false << -1 << -1 << 255 << false << false;
        QTest::newRow("address too high")
            << QStringList{"/ADDRESS:300", "/COMMAND:RESTART"} << false << -1 << -1 << -1 << true << true;
        // The address column reads -1 here because nothing was stored; the refusal is what tells
        // this row from one without an address.
        QTest::newRow("negative address") << QStringList{"/ADDRESS:-1"} << false << -1 << -1 << -1 << false << true;
        QTest::newRow("address not a number")
            << QStringList{"/ADDRESS:abc"} << false << -1 << -1 << -1 << false << true;
        QTest::newRow("empty address") << QStringList{"/ADDRESS:"} << false << -1 << -1 << -1 << false << true;
        QTest::newRow("port not a number") << QStringList{"/COM:abc"} << false << -1 << -1 << -1 << false << true;
        QTest::newRow("port zero") << QStringList{"/COM:0"} << false << -1 << -1 << -1 << false << true;
        QTest::newRow("port name without colon") << QStringList{"/COM"} << false << -1 << -1 << -1 << false << true;
    }
    void parse()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, help);
        QFETCH(int, com);
        QFETCH(int, baud);
        QFETCH(int, address);
        QFETCH(bool, restart);
        QFETCH(bool, refused);
        const Vq02CommandLine line = parseVq02CommandLine(args);
        QCOMPARE(line.showHelp, help);
        // An empty optional becomes -1, the table's marker for an option that was not given.
        QCOMPARE(line.com.value_or(-1), com);
        QCOMPARE(line.baud.value_or(-1), baud);
        QCOMPARE(line.address.value_or(-1), address);
        QCOMPARE(line.restartRequested(), restart);
        // The refusal is a text, and this table checks just whether there is one, not its wording.
        QCOMPARE(!line.refusal.isEmpty(), refused);
    }

    void helpText()
    {
        const QString text = vq02HelpText();
        const QStringList lines = text.split(QChar(13));
        // Six lines, each closed by a carriage return, split into seven parts, the last of them
        // empty.
        QCOMPARE(lines.size(), 7);
        QVERIFY(lines.last().isEmpty());  // the last line is ended too
        QCOMPARE(lines[0], QStringLiteral("Dostępne parametry: "));
        QCOMPARE(lines[1], QStringLiteral("/? lub ?\tinformacja o parametrach"));
        QCOMPARE(lines[2], QStringLiteral("/COM:X\t\twybranie portu X"));
        QCOMPARE(lines[3], QStringLiteral("/BAUD:Y\t\twybranie prędkości Y "));
        QCOMPARE(lines[4], QStringLiteral("/ADDRESS:Z\twybranie adresu Z "));  // no "+": the parameter has none
        QCOMPARE(lines[5], QStringLiteral("/COMMAND:P\tplecenie P do wykonania, aktualnie dostępne polecenie RESTART"));
    }

    void baudSelector()
    {
        BaudRateList list;
        QCOMPARE(list.items(), (QStringList{"9600", "14400", "19200", "38400", "56000", "57600", "115200"}));
        QCOMPARE(list.value(), 9600);
        // MinValue is an index into the rate table, not a rate: 5 is 4800 and 6 is 9600, so
        // lowering it to 5 puts one more rate in front.
        list.setMinValue(5);
        QCOMPARE(list.items().size(), 7);  // the setter does not rebuild
        list.updateList();
        QCOMPARE(list.items(), (QStringList{"4800", "9600", "14400", "19200", "38400", "56000", "57600", "115200"}));
        // Both limits keep their earlier values after a rejected call, which the two checks below
        // confirm as 5 and 12.
        list.setMaxValue(3);   // below MinValue: ignored
        list.setMinValue(15);  // outside 0..14: ignored
        QCOMPARE(list.minValue(), 5);
        QCOMPARE(list.maxValue(), 12);
        // Once the rate is removed, selecting it finds no entry: the index goes to -1 and the
        // old-style value to 0.
        list.removeRate(57600);
        list.setValue(57600);
        QCOMPARE(list.currentIndex(), -1);
        QCOMPARE(list.valueOld(), 0);
        // Old-style values use the table index: 5 is 4800, 6 is 9600, 7 is 14400, so 8 selects
        // 19200.
        list.setValueOld(8);
        QCOMPARE(list.items().at(list.currentIndex()), QStringLiteral("19200"));
        QCOMPARE(list.valueOld(), 8);
        // A code beyond the table clears the selection instead of keeping 19200.
        list.setValueOld(20);
        QCOMPARE(list.currentIndex(), -1);
    }

    void portSelector()
    {
        ComPortList ports([] { return QStringList{"COM1", "COM10", "COM2"}; });
        QCOMPARE(ports.items(), (QStringList{"COM1", "COM10", "COM2"}));
        QCOMPARE(ports.value(), -1);
        // The value is the number in the port's name, not its position: index 1 holds COM10 and
        // gives 10.
        ports.setCurrentIndex(1);
        QCOMPARE(ports.value(), 10);
        // Asking for a port that is not listed clears the earlier choice of COM10.
        ports.setValue(5);
        QCOMPARE(ports.currentIndex(), -1);
        QCOMPARE(ports.value(), -1);
        ports.setValue(2);
        QCOMPARE(ports.currentText(), QStringLiteral("COM2"));
        ports.refreshKeepingSelection();
        QCOMPARE(ports.currentText(), QStringLiteral("COM2"));
    }

    void portListWithMissingMarks()
    {
        // Both ends of the range are included, and a number whose port is not in the given list
        // gets the suffix.
        QCOMPARE(PodajPorty2(1, 4, {"COM1", "COM3"}), (QStringList{"COM1", "COM2   <brak>", "COM3", "COM4   <brak>"}));
        // COM1 lies outside 9 to 10 and is left out, although it exists in the given list.
        QCOMPARE(PodajPorty2(9, 10, {"COM1"}), (QStringList{"COM9   <brak>", "COM10   <brak>"}));
        QCOMPARE(PodajPorty2(1, 2, {}), (QStringList{"COM1   <brak>", "COM2   <brak>"}));
    }

    void portNamesFromTheMap()
    {
        QTemporaryDir folder;
        QFile file(folder.filePath("ustawienia.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // COM7 stands in another section and must not be picked up; the lower-case section and key
        // show that case does not matter, and LPT1 is not a COM name.
        file.write("[Opcje]\r\nCOM7=x\r\n[porty]\r\ncom3=/dev/pts/9\r\nCOM12=/dev/ttyUSB0\r\nLPT1=/dev/lp0\r\n");
        // Closing flushes the buffered text to disk before the function opens the file by name.
        file.close();
        const QStringList names = serialPortNames(file.fileName());
        // Just the first two names are compared, so further names may follow the mapped ones.
        QCOMPARE(names.mid(0, 2), (QStringList{"COM3", "COM12"}));
        QVERIFY(!names.contains("COM7"));
        QCOMPARE(names.count("COM3"), 1);
    }

    // config_vq02 speaks English: with its translation installed (as main() does) the help
    // and the link error texts, whose sources keep the original's Polish, are English.
    // Runs last: the translation stays installed.
    void helpAndLinkTextsInEnglish()
    {
        // The translator is installed on the application object, which the main macro at the end
        // of the file creates.
        QVERIFY(installVq02Translations(*QCoreApplication::instance()));
        const QStringList lines = vq02HelpText().split(QChar(13));
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[0], QStringLiteral("Available parameters: "));
        QCOMPARE(lines[1], QStringLiteral("/? or ?\tinformation on the parameters"));
        QCOMPARE(lines[2], QStringLiteral("/COM:X\t\tselects port X"));
        QCOMPARE(lines[3], QStringLiteral("/BAUD:Y\t\tselects baud rate Y "));
        QCOMPARE(lines[4], QStringLiteral("/ADDRESS:Z\tselects address Z "));
        QCOMPARE(lines[5], QStringLiteral("/COMMAND:P\tcommand P to run; the only command now is RESTART"));
        QCOMPARE(OpisBleduTransmisji(1), QStringLiteral("Port is in use"));
        QCOMPARE(OpisBleduTransmisji(3), QStringLiteral("Transmission disturbed"));
        QCOMPARE(OpisBleduTransmisji(4), QStringLiteral("Device not responding"));
    }
};

QTEST_GUILESS_MAIN(TestVq02CommandLine)
#include "tst_vq02_commandline.moc"
