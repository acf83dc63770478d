/*
 * Checks the two converter programs, CFGBELORA and Vq02, from the bytes they send to the messages
 * they show. Most tests build a Rig, call the ConverterModel as a window would, then compare the
 * bus journal, the scripted dialogs and the simulated converter's fields. Others run
 * ConverterExchange alone or hand built replies to the readout functions, and the last three use
 * pseudo-terminals. A frame is address, letter, code, two length bytes, data and two CRC bytes;
 * the length counts the whole frame, so a request without data says 7. Follow-up frames leave from
 * timers, so their tests must keep the event loop running.
 */
#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "ConverterTestKit.h"
#include "common/bus/Crc16.h"
#include "common/bus/Frame.h"
#include "common/bus/SerialLine.h"
#include "configurators/BeloraPatternTable.h"
#include "configurators/ConverterExchange.h"
#include "configurators/ConverterModel.h"
#include "configurators/ConverterReadouts.h"
#include "sim/MemoryPort.h"
#include "sim/PtyEndpoint.h"
#include "sim/SimBus.h"
#include "sim/TextPeer.h"
#include "sim/Vq02ConverterPersonality.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/platform/TestFolders.h"

using namespace vq02;
using Converter = sim::Vq02ConverterPersonality;

namespace {

// The frames written out in hex below start with 03, and the wrong-address messages expect 4, so a
// change here has to be carried into those literals.
constexpr std::uint8_t kAddress = 3;

// The values are all different and come back as text in beloraInfo and vq02Info, so two readouts
// that swap places show up there. The belora flag decides which info reply the converter gives.
std::unique_ptr<Converter> converter(bool belora)
{
    auto c = std::make_unique<Converter>();
    c->belora = belora;
    c->samplingMs = 2000;
    c->loggingMin = 5;
    c->processCounter = 17;
    c->readPage = 40;
    c->writePage = 42;
    // 515 is 0x0203 and 1029 is 0x0405: with unequal bytes, a reader that swapped high and low
    // would show 770 instead of 515.
    c->compiler = 515;
    c->build = 1029;
    c->soft = 110;
    c->controllerAddress = 9;
    return c;
}

// A model of either program over a simulated line with the converter at kAddress (and,
// for the settings frame, at 0xF6), its port opened as "COM PC" opens it.
struct Rig {
    // Order matters: port is built from bus, and the model is given references to the port, the
    // line and the dialogs. Members are destroyed in reverse, so the model goes first, while those
    // are still there.
    sim::SimBus bus;
    sim::MemoryPort port{bus};
    TextLinePort beloraLine;
    ScriptedConverterDialogs dialogs;
    std::unique_ptr<ConverterModel> model;

    explicit Rig(bool belora)
    {
        // Two separate converter objects: onConverter reaches the one at kAddress, so what a
        // settings frame changes in the one at 0xF6 can't be seen through it.
        bus.addDevice(kAddress, converter(belora));
        bus.addDevice(0xF6, converter(belora));
        model = std::make_unique<ConverterModel>(belora ? beloraConfigurator() : vq02Configurator(), port, &beloraLine,
                                                 dialogs, platform::Timing::real(), ConverterPortNames{"COM4", "COM1"});
        // A port that fails to open leaves a message in dialogs, which would then turn up in each
        // test that compares the whole message list.
        model->setUpConverterPort();
        model->address = kAddress;
    }
    // Gives the requests in the order they went out, CRC included, in the same lower-case hex that
    // withCrc produces, so the two compare directly.
    QStringList requests() const
    {
        QStringList hex;
        for (const sim::JournalEntry& e : bus.journal().entries())
            hex << QString::fromLatin1(e.request.toHex());
        return hex;
    }
    // Lets a test set or inspect the converter between two calls of the model. QVERIFY returns
    // from this helper only: when it fails, the test is marked failed but its remaining lines
    // still run.
    template <typename F>
    void onConverter(F f)
    {
        QVERIFY(bus.withDevice<Converter>(kAddress, std::function<void(Converter&)>(f)));
    }
};

// Turns "0344640007" into seven bytes, which is the length the frame itself declares. fromHex
// skips characters that are not hex digits, so a mistyped literal gives a different frame, not an
// error.
QString withCrc(const QString& hexWithoutCrc)
{
    QByteArray frame = QByteArray::fromHex(hexWithoutCrc.toLatin1());
    bus::appendCrc(frame);
    return QString::fromLatin1(frame.toHex());
}

// Fills each box to its edit limit with a letter taken from the field's offset, so a text stored
// in the wrong field is likely to show. Offset 2 gives 'c'; offset 28 would give 'c' again, since
// the letters repeat after 26.
QStringList fullPatterns()
{
    QStringList texts;
    for (const PatternField& f : patternFields())
        texts << QString(f.editLimit(), QLatin1Char('a' + (f.offset % 26)));
    texts[7] = QStringLiteral("REL-NOMINAL-1234567");  // 19 characters in the 20 of "Rel nom"
    texts[29] = QStringLiteral("Or1");                 // "Or act", shorter than its 4
    return texts;
}

}  // namespace

class TestConverterConfigurators : public QObject {
    Q_OBJECT

private slots:
    // 0x4B37 is the well-known check value of the Modbus CRC-16 for these nine digits. The
    // expected frames below are completed with the project's own CRC code, so this test is what
    // ties them to the standard.
    void crcOfTheCheckText() { QCOMPARE(bus::CRC16(QByteArray("123456789"), 9), std::uint16_t(0x4B37)); }

    // Every frame the two programs send, written out by hand (CRC appended).
    void framesByHand_data()
    {
        QTest::addColumn<bool>("belora");
        QTest::addColumn<int>("spin");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("frame");
        const QString query = QString::fromLatin1(QByteArray("#C 000 000^.").toHex());
        // The settings go to F6 although the address box says 7, and to F6 again in the next row,
        // where it says 12. Length 0x0c is 5 header bytes, 5 data bytes and 2 of CRC. The data are
        // PC baud 1, controller baud 6, PC address 3, frame format 2 and maximum errors 9.
        QTest::newRow("CFGBELORA settings: 5 bytes to F6") << true << 7 << "settings"
                                                           << "f6440c000c0106030209";
        QTest::newRow("Vq02 settings: 6 bytes to F6, last 0") << false << 12 << "settings"
                                                              << "f6440c000d0106030209"
                                                                 "00";
        // The data start with a count byte: 0x0c for the 12 characters of the text. The length is
        // then 5 + 1 + 12 + 2 = 20, or 0x14.
        QTest::newRow("query frame") << true << 0 << "query"
                                     << "0044"
                                        "0b0014"
                                        "0c"
                + query;
        // 0x1388 is 5000 and 0x0001 is 1, two 16-bit numbers sent high byte first. The test sets
        // neither of them, so this row also pins the values a new model starts with.
        QTest::newRow("timing") << true << 3 << "timing"
                                << "034404000b13880001";
        QTest::newRow("info") << true << 3 << "info"
                              << "0344640007";
        QTest::newRow("Vq02 info") << false << 246 << "info"
                                   << "f644640007";
        QTest::newRow("readings") << true << 3 << "readings"
                                  << "0346000007";
        QTest::newRow("data test") << false << 3 << "dataTest"
                                   << "03440a0007";
        QTest::newRow("pattern read") << true << 3 << "patternRead"
                                      << "0344280007";
        // Covers the first of the two EEPROM frames; the second follows from a timer and is
        // checked in eepromDefaults.
        QTest::newRow("EEPROM prepare") << true << 3 << "eeprom"
                                        << "034b000007";
    }
    void framesByHand()
    {
        QFETCH(bool, belora);
        QFETCH(int, spin);
        QFETCH(QString, action);
        QFETCH(QString, frame);
        Rig rig(belora);
        ConverterModel& m = *rig.model;
        // Set for every row, though only the settings frames carry the values after the address.
        // The controller address 0 is the last data byte of the Vq02 frame.
        m.address = spin;
        m.pcBaud = 1;
        m.controllerBaud = 6;
        m.pcAddress = 3;
        m.frameFormat = 2;
        m.maxErrors = 9;
        m.controllerAddress = 0;
        const QMap<QString, std::function<void()>> actions = {
            {"settings", [&] { m.sendSettings(); }},    {"query", [&] { m.sendQueryFrame(); }},
            {"timing", [&] { m.sendTiming(); }},        {"info", [&] { m.readInfo(); }},
            {"readings", [&] { m.readReadings(); }},    {"dataTest", [&] { m.dataProcessTest(); }},
            {"patternRead", [&] { m.readPatterns(); }}, {"eeprom", [&] { m.restoreDefaults(); }},
        };
        // An action name that is not in the map yields an empty std::function, and calling that
        // throws, so a misspelt row can't pass unnoticed.
        actions.value(action)();
        // value(0) gives an empty string when nothing was sent, so the comparison fails normally
        // instead of reading past the end of the list.
        QCOMPARE(rig.requests().value(0), withCrc(frame));
    }

    // The size is 5 header bytes, the 242 bytes of the pattern table and 2 of CRC, and the frame
    // states it as 0x00f9. The question is answered yes because no answer is queued in the
    // dialogs.
    void patternWriteIs249Bytes()
    {
        Rig rig(true);
        rig.model->patterns = fullPatterns();
        rig.model->sendPatterns();
        const QByteArray sent = QByteArray::fromHex(rig.requests().value(0).toLatin1());
        QCOMPARE(sent.size(), 249);
        QCOMPARE(sent.left(5).toHex(),
                 QByteArray("034432"
                            "00f9"));
        QVERIFY(bus::crcMatches(sent));
        QCOMPARE(rig.dialogs.asked, QStringList{"Zapis do EEPROM: Czy chcesz wysłać wzorce?"});
        QCOMPARE(rig.dialogs.messages, QStringList{"Wysłano wzorce"});
    }

    // The exchange against the simulator's fault plan, and the message with its cause.
    void exchangeResults_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QByteArray>("replacement");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // A bare header whose length field is then overwritten. 10005 is 0x2715, so bytes 3 and 4
        // become 27 and 15. Less the 5 header bytes, that leaves the 10,000 of the row's name, CRC
        // included.
        QByteArray huge = QByteArray::fromHex("0344640000");
        huge[3] = char((10005 >> 8) & 0xFF);
        huge[4] = char(10005 & 0xFF);
        QByteArray nineNineNineNine = huge;
        // 10004 is 0x2714: the high byte stays 0x27, so only byte 4 needs to change.
        nineNineNineNine[4] = char(10004 & 0xFF);
        // %1 is the number of bytes that came in, not the number the reply announced.
        const QString partial = QStringLiteral("blad Odczytu Danych (niepełna odpowiedź, %1 bajtów, kod 3)");
        QTest::newRow("answer") << int(sim::FaultKind::None) << QByteArray() << 0 << QString();
        QTest::newRow("10,000 data bytes") << int(sim::FaultKind::Replace) << huge << 3 << partial.arg(5);
        QTest::newRow("9,999 data bytes, short")
            << int(sim::FaultKind::Replace) << nineNineNineNine << 3 << partial.arg(5);
        // 6 is one less than the shortest possible frame. The reply has six bytes, yet the message
        // counts 5: a length that can't be right ends the reading after the header.
        QTest::newRow("length 6") << int(sim::FaultKind::Replace) << QByteArray::fromHex("034464000600") << 3
                                  << partial.arg(5);
        QTest::newRow("length 4") << int(sim::FaultKind::Replace) << QByteArray::fromHex("0344640004") << 3
                                  << partial.arg(5);
        QTest::newRow("silent") << int(sim::FaultKind::Silent) << QByteArray() << 3
                                << "blad Odczytu Danych (brak odpowiedzi konwertera, kod 3)";
        // 22 bytes arrive of the 24 in a full Vq02 info reply.
        QTest::newRow("short reply") << int(sim::FaultKind::Short) << QByteArray() << 3 << partial.arg(22);
        QTest::newRow("bad CRC") << int(sim::FaultKind::BadCrc) << QByteArray() << 4
                                 << "blad CRC (zakłócona odpowiedź, kod 4)";
        // The message names the address found in the reply, 4, not the 3 that was asked.
        QTest::newRow("other address") << int(sim::FaultKind::OtherAddress) << QByteArray() << 10
                                       << "blad Adresu (odpowiedź z adresu 4, kod 10)";
    }
    // Sends the same info request under each fault and checks the code and the text made from it.
    // The text needs the reply as well as the code, because code 3 covers both silence and a
    // partial answer, and the byte count and the wrong address are taken from the reply.
    void exchangeResults()
    {
        QFETCH(int, fault);
        QFETCH(QByteArray, replacement);
        QFETCH(int, code);
        QFETCH(QString, message);
        sim::SimBus bus;
        bus.addDevice(kAddress, converter(false));
        if (fault != int(sim::FaultKind::None)) {
            sim::FaultRule rule;
            rule.kind = sim::FaultKind(fault);
            rule.bytes = replacement;
            bus.addFault(kAddress, rule);
        }
        sim::MemoryPort port(bus);
        ConverterExchange exchange(port, platform::Timing::real());
        exchange.setDescriptor({"COM4", 9600});
        QByteArray reply;
        QCOMPARE(exchange.exchange(QByteArray::fromHex(withCrc("0344640007").toLatin1()), reply), code);
        QCOMPARE(converterFailureText(code, reply, port.openFailure()), message);
        // The descriptor gives only a name and a speed; no parity and one stop bit are what the
        // exchange adds itself.
        QCOMPARE(port.settings().baudRate, 9600);
        QCOMPARE(port.settings().parity, bus::Parity::None);
        QCOMPARE(port.settings().stopBits, bus::StopBits::One);
    }

    // A port that can't be opened gives code 1 and leaves the journal empty, as no byte reaches
    // the bus. With the third argument true, the exchange succeeds without collecting an answer:
    // the reply stays empty although the converter is there, and the journal shows that the frame
    // went out.
    void missingPortAndNoReplyMode()
    {
        sim::SimBus bus;
        bus.addDevice(kAddress, converter(false));
        sim::MemoryPort port(bus);
        port.setMissingNames({"COM9"});
        ConverterExchange exchange(port, platform::Timing::real());
        exchange.setDescriptor({"COM9", 9600});
        QByteArray reply;
        const QByteArray request = QByteArray::fromHex(withCrc("0344640007").toLatin1());
        QCOMPARE(exchange.exchange(request, reply), 1);
        QCOMPARE(converterFailureText(1, reply, port.openFailure()),
                 QStringLiteral("blad Otwarcia Portu (port nie istnieje, kod 1)"));
        QCOMPARE(bus.journal().count(), 0);
        // A new descriptor takes effect at the next exchange, both the name and the speed, after
        // the earlier failure to open.
        exchange.setDescriptor({"COM4", 19200});
        QCOMPARE(exchange.exchange(request, reply, true), 0);
        QVERIFY(reply.isEmpty());
        QCOMPARE(port.settings().baudRate, 19200);
        QCOMPARE(bus.journal().count(), 1);
    }

    // The follow-up frames go out from one-shot timers.
    void initialisationTimes()
    {
        Rig rig(true);
        rig.model->deleteRecords = true;
        rig.model->clearProcessCounter = true;
        // Read from the bus clock, the one that also stamps the journal entries, so the
        // differences below need no conversion.
        const qint64 start = rig.bus.elapsedMs();
        rig.model->initialise();
        // Nothing may go out inside initialise() itself; both frames wait for the event loop,
        // which the next line keeps running.
        QVERIFY(rig.requests().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(rig.bus.journal().count(), 2, helpers::testLimitMs());
        const auto entries = rig.bus.journal().entries();
        // Code 05 clears the process counter and 00 deletes the recordings, as the converter's own
        // fields confirm further down.
        QCOMPARE(entries[0].request.left(3).toHex(), QByteArray("034405"));
        QCOMPARE(entries[1].request.left(3).toHex(), QByteArray("034400"));
        const qint64 counterAt = entries[0].elapsedMs - start;
        const qint64 deleteAt = entries[1].elapsedMs - start;
        // Not before their times (later by what a loaded machine delays a timer).
        QVERIFY2(counterAt >= 480, qPrintable(QString::number(counterAt)));
        QVERIFY2(deleteAt >= 980, qPrintable(QString::number(deleteAt)));
        rig.onConverter([](Converter& c) {
            QCOMPARE(c.processCounter, std::uint16_t(0));
            QCOMPARE(c.recordingsDeleted, 1);
        });
        // Each says what it did, the counter first.
        QCOMPARE(rig.dialogs.messages, (QStringList{"Skasowano licznik procesów", "Skasowano rejestracje"}));
    }

    // The first frame leaves inside the call, before any event runs, and the second about two and
    // a half seconds later from a timer. The converter counts one initialisation for the pair.
    void eepromDefaults()
    {
        Rig rig(false);
        const qint64 start = rig.bus.elapsedMs();
        rig.model->restoreDefaults();
        QCOMPARE(rig.dialogs.asked, QStringList{"Inicjalizacja EEPROM: Czy chcesz przywrocic ustawienia domyslne ?"});
        QCOMPARE(rig.bus.journal().count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(rig.bus.journal().count(), 2, helpers::testLimitMs());
        const auto entries = rig.bus.journal().entries();
        QCOMPARE(entries[0].request.left(3).toHex(), QByteArray("034b00"));
        QCOMPARE(entries[1].request.left(3).toHex(), QByteArray("034c01"));
        const qint64 gap = entries[1].elapsedMs - entries[0].elapsedMs;
        // Not before its time; later only by what a loaded machine delays a timer.
        QVERIFY2(gap >= 2480 && gap < 10000, qPrintable(QString::number(gap)));
        Q_UNUSED(start);
        rig.onConverter([](Converter& c) { QCOMPARE(c.initialisations, 1); });
        QCOMPARE(rig.dialogs.messages, QStringList{"Wysłano inicjalizację EEPROM"});

        // The message list only grows, so it is emptied before the second run. The queued false
        // answers the next question with no.
        rig.dialogs.messages.clear();
        rig.dialogs.answers.enqueue(false);
        rig.model->restoreDefaults();
        QCOMPARE(rig.dialogs.messages, QStringList{"Anulowano Inicjalizacje EEPROM"});
        // An accepted run sends its first frame at once, so a short wait is enough to see that the
        // refused one sent nothing: the count stays at the 2 of the first run.
        QTest::qWait(50);
        QCOMPARE(rig.bus.journal().count(), 2);
    }

    // The table the simulator stored, read by a reader of its own.
    void patternsStoredAsLaidOut()
    {
        // Follows the texts from the model through the frame into the converter's memory, then has
        // a separate Python script decode the raw bytes. An error shared by the C++ writer and
        // reader of the table would still show.
        Rig rig(true);
        rig.model->patterns = fullPatterns();
        rig.model->sendPatterns();
        QByteArray table;
        rig.onConverter([&](Converter& c) { table = c.patternTable; });
        QTemporaryDir dir;
        QFile file(dir.filePath("table.bin"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(table);
        // Closing writes out the buffered bytes; without it the script could find an empty or
        // partial file.
        file.close();
        const helpers::HelperRun reader = helpers::runPython(
            {helpers::testSourceDir() + QStringLiteral("/fixtures/belora_patterns.py"), file.fileName()});
        QVERIFY2(reader.ok, qPrintable(reader.failure));
        const QJsonArray fields = QJsonDocument::fromJson(reader.output).array();
        QCOMPARE(fields.size(), 30);
        const QJsonObject relNom = fields.at(7).toObject();
        QCOMPARE(relNom.value("label").toString(), QStringLiteral("Rel nom"));
        QCOMPARE(relNom.value("offset").toInt(), 52);
        QCOMPARE(relNom.value("text").toString(), QStringLiteral("REL-NOMINAL-1234567"));
        // 37 is the character '7', the last of the text. The field has 20 bytes, so 19 characters
        // leave room for exactly one zero.
        QVERIFY(relNom.value("hex").toString().endsWith("3700"));  // one 0x00 after 19 characters
        const QJsonObject orAct = fields.at(29).toObject();
        QCOMPARE(orAct.value("label").toString(), QStringLiteral("Or act"));
        QCOMPARE(orAct.value("offset").toInt(), 237);
        // 'O', 'r', '1' and two zeros: the field's 5 bytes start at 237 and end the table at 242.
        QCOMPARE(orAct.value("hex").toString(), QStringLiteral("4f72310000"));
        const QStringList texts = fullPatterns();
        for (int i = 0; i < 30; ++i)
            QCOMPARE(fields.at(i).toObject().value("text").toString(), texts.at(i));
    }

    void emptyPatternBoxSendsNothing()
    {
        Rig rig(true);
        rig.model->patterns = fullPatterns();
        rig.model->patterns[4].clear();
        // The spy has to be connected before the call, since it records only the signals emitted
        // after it was made.
        QSignalSpy focus(rig.model.get(), &ConverterModel::focusPattern);
        rig.model->sendPatterns();
        QCOMPARE(rig.dialogs.messages, QStringList{"Puste pole: Stp"});
        QCOMPARE(focus.size(), 1);
        QCOMPARE(focus.at(0).at(0).toInt(), 4);
        QCOMPARE(rig.bus.journal().count(), 0);

        rig.dialogs.messages.clear();
        // Box 4 is still empty, yet the message is the one for a refusal. The question therefore
        // comes before the check of the boxes.
        rig.dialogs.answers.enqueue(false);
        rig.model->sendPatterns();
        QCOMPARE(rig.dialogs.messages, QStringList{"Anulowano wysłanie wzorców"});
        QCOMPARE(rig.bus.journal().count(), 0);
    }

    void patternReadFillsTheBoxes()
    {
        Rig rig(true);
        rig.onConverter([](Converter& c) {
            c.patternTable = QByteArray(242, 'x');  // no 0x00 in the 1-byte fields
            // The size is passed because the text holds zeros: without it the array would end
            // after "LOGO". Replacing 10 bytes by 10 also keeps the later fields at their offsets.
            c.patternTable.replace(2, 10, QByteArray("LOGO\0junk\0", 10));
            c.patternTable.replace(237, 5, QByteArray("AB\0CD", 5));
        });
        rig.model->readPatterns();
        QCOMPARE(rig.model->patterns.size(), 30);
        QCOMPARE(rig.model->patterns.at(0), QStringLiteral("x"));
        // Reading stops at the first zero, so "junk" is dropped. The next field has no zero and
        // gives all ten of its bytes.
        QCOMPARE(rig.model->patterns.at(2), QStringLiteral("LOGO"));
        QCOMPARE(rig.model->patterns.at(3), QStringLiteral("xxxxxxxxxx"));
        QCOMPARE(rig.model->patterns.at(29), QStringLiteral("AB"));

        // A reply too short for the table empties every box.
        sim::FaultRule rule;
        rule.kind = sim::FaultKind::Replace;
        // A well-formed frame with the right address and CRC, of 100 + 7 = 107 bytes. It is
        // refused only because the table needs 249.
        rule.bytes = bus::buildFrame(kAddress, 'D', 0x28, QByteArray(100, 'y'));
        rig.bus.addFault(kAddress, rule);
        rig.model->readPatterns();
        QCOMPARE(rig.dialogs.messages, QStringList{"blad Odczytu Danych (niepełna odpowiedź, 107 bajtów, kod 3)"});
        for (const QString& p : rig.model->patterns)
            QVERIFY(p.isEmpty());
    }

    // The converter's RS-485 address byte is the address it answers at (3: "3").
    void beloraInfo()
    {
        Rig rig(true);
        rig.model->readInfo();
        // The nine texts follow the order of CFGBELORA's labels. The eighth is 3, the address the
        // converter answers at; the controller address 9 set in converter() is not among them.
        QCOMPARE(rig.model->info,
                 (QStringList{"C51", "1.08 2024-05-06", "2000", "5", "17", "40", "42", "3", "#C 000 000^."}));
        QVERIFY(rig.dialogs.messages.isEmpty());
    }

    // The RS-485 address shows as the number its byte holds, the factory's 246 among them.
    void infoAddressNumber_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("shown");
        QTest::newRow("12") << 12 << "12";
        QTest::newRow("0") << 0 << "0";
        QTest::newRow("1") << 1 << "1";
        QTest::newRow("246") << 246 << "246";
        QTest::newRow("255") << 255 << "255";
    }
    void infoAddressNumber()
    {
        QFETCH(int, byte);
        QFETCH(QString, shown);
        QByteArray data(70, '\0');
        // Data byte 37 is byte 42 of the frame. Where char is signed, 246 is stored as -10, so the
        // reader must take the byte as unsigned to show 246.
        data[37] = char(byte);
        const QStringList texts = beloraInfoTexts(bus::buildFrame(kAddress, 'D', 0x64, data));
        QCOMPARE(texts.size(), 9);
        QCOMPARE(texts.at(7), shown);
    }

    // "Zadana wilgotnosc max" is one 16-bit number of frame bytes 43-44.
    void readingsOfAHandBuiltReply()
    {
        QByteArray data(57, '\0');
        data[0] = 26;
        data[1] = 3;
        data[2] = 9;
        data[23] = 1;  // set cycle time 1:45
        data[24] = 45;
        // 0x01 and 0x02 make 1 * 256 + 2 = 258, high byte first. Data bytes 38 and 39 follow the 5
        // header bytes, which puts them at 43 and 44 of the frame.
        data[38] = char(0x01);
        data[39] = char(0x02);
        const QStringList texts = readingTexts(bus::buildFrame(kAddress, 'F', 0x00, data));
        QCOMPARE(texts.size(), 19);
        QCOMPARE(texts.at(0), QStringLiteral("26.3.9"));
        QCOMPARE(texts.at(11), QStringLiteral("1:45"));
        QCOMPARE(texts.at(18), QStringLiteral("258"));
        // With 39 data bytes the low byte of that last number is gone, and the result is an empty
        // list, not a list with some readings missing.
        QVERIFY(readingTexts(bus::buildFrame(kAddress, 'F', 0x00, data.left(39))).isEmpty());
    }

    // A 24-byte info reply with a good CRC is too short for CFGBELORA's labels.
    void beloraInfoFromAShortReply()
    {
        Rig rig(true);
        // Makes the converter answer in the short Vq02 form while the model still expects
        // CFGBELORA's.
        rig.onConverter([](Converter& c) { c.belora = false; });
        // Puts a visible text in place first, so the comparison at the end proves that a failed
        // read removes old values.
        rig.model->info[0] = QStringLiteral("old");
        rig.model->readInfo();
        QCOMPARE(rig.dialogs.messages, QStringList{"blad Odczytu Danych (niepełna odpowiedź, 24 bajtów, kod 3)"});
        QCOMPARE(rig.model->info, QStringList(9, emptyReadout()));
    }

    void vq02Info()
    {
        Rig rig(false);
        rig.model->readInfo();
        QCOMPARE(rig.model->info, (QStringList{"2000", "5", "17", "40", "42", "3", "9", "515", "1029", "110"}));
        sim::FaultRule rule;
        rule.kind = sim::FaultKind::BadCrc;
        rig.bus.addFault(kAddress, rule);
        rig.model->readInfo();
        QCOMPARE(rig.dialogs.messages, QStringList{"blad CRC (zakłócona odpowiedź, kod 4)"});
        // The failed read empties nine readouts, while the tenth keeps the 110 of the read before.
        QCOMPARE(rig.model->info, QStringList(9, emptyReadout()) << "110");
    }

    void readingsAndDataTest()
    {
        Rig rig(false);
        rig.onConverter([](Converter& c) {
            // The value is shown as the plain number 853, without being divided into degrees.
            c.chamberTenths = 853;
            c.humidity = 64;
            // The relay bytes are listed from the lowest up, so 0x04030201 reads "1,2,3,4".
            c.relays = 0x04030201;
            c.program = 7;
            c.dataTest = 0;
        });
        rig.model->readReadings();
        QCOMPARE(rig.model->readings.value(0), QStringLiteral("26.1.15"));
        QCOMPARE(rig.model->readings.value(1), QStringLiteral("10:30:0"));
        QCOMPARE(rig.model->readings.value(2), QStringLiteral("853"));
        QCOMPARE(rig.model->readings.value(4), QStringLiteral("64"));
        QCOMPARE(rig.model->readings.value(9), QStringLiteral("7"));
        QCOMPARE(rig.model->readings.value(17), QStringLiteral("1,2,3,4"));
        rig.model->dataProcessTest();
        rig.onConverter([](Converter& c) { c.dataTest = 3; });
        rig.model->dataProcessTest();
        QCOMPARE(rig.dialogs.messages,
                 (QStringList{"Rezultat prztwarzania danych - OK", "Błąd przetwarzania danych - 3"}));

        sim::FaultRule rule;
        rule.kind = sim::FaultKind::OtherAddress;
        rig.bus.addFault(kAddress, rule);
        rig.model->readReadings();
        QCOMPARE(rig.dialogs.messages.last(), QStringLiteral("blad Adresu (odpowiedź z adresu 4, kod 10)"));
        for (const QString& r : rig.model->readings)
            QVERIFY(r.isEmpty());
    }

    void statusTexts()
    {
        sim::SimBus bus;
        sim::MemoryPort port(bus);
        TextLinePort belora;
        ScriptedConverterDialogs dialogs;
        ConverterModel model(beloraConfigurator(), port, &belora, dialogs, platform::Timing::real(), {"COM4", "COM1"});
        // Before a port is set up the status has no port name and is written "Com PC :". Once it
        // has been set up the form is "COM PC: name,state", and closing changes only the state.
        QCOMPARE(model.converterStatus(), QStringLiteral("Com PC : rozłączony"));
        QCOMPARE(model.beloraStatus(), QStringLiteral("Com BL : rozłączony"));
        model.setUpConverterPort();
        model.setUpBeloraPort();
        QCOMPARE(model.converterStatus(), QStringLiteral("COM PC: COM4,połączony"));
        QCOMPARE(model.beloraStatus(), QStringLiteral("COM BL: COM1,połączony"));
        QCOMPARE(model.descriptor().name, QStringLiteral("COM4"));
        QCOMPARE(model.descriptor().baudRate, 9600);
        model.closePorts();
        QCOMPARE(model.converterStatus(), QStringLiteral("COM PC: COM4,rozłączony"));

        port.setMissingNames({"COM4"});
        model.setUpConverterPort();
        QVERIFY(!model.converterOpen());
        QCOMPARE(dialogs.messages, QStringList{"blad Otwarcia Portu (port nie istnieje, kod 1)"});
    }

    // --- over pseudo-terminals and the real serial line ---

    void converterOverAPseudoTerminal()
    {
        sim::SimBus bus;
        bus.addDevice(kAddress, converter(true));
        sim::PtyEndpoint endpoint(bus);
        QVERIFY2(endpoint.start(), qPrintable(endpoint.errorString()));
        bus::SerialLine port;
        ScriptedConverterDialogs dialogs;
        // The pseudo-terminal's path takes the place of a port name, so the real SerialLine opens
        // it. There is no Belora line here, and the model accepts a null pointer for it.
        ConverterModel model(beloraConfigurator(), port, nullptr, dialogs, platform::Timing::real(),
                             {endpoint.slavePath(), "COM1"});
        model.setUpConverterPort();
        model.address = kAddress;
        model.readInfo();
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join('\n')));
        QCOMPARE(model.info.value(2), QStringLiteral("2000"));
        bus::LineSettings line;
        // Asks the terminal itself, which proves that the speed and stop bits reached the device
        // and not just the port object.
        QVERIFY(endpoint.lineSettings(line));
        QCOMPARE(line.baudRate, 9600);
        QCOMPARE(line.stopBits, bus::StopBits::One);
    }

    // The converter's device disappears and comes back (the pseudo-terminal made again under
    // the same name): the next read opens the port again.
    void converterLineThatComesBackWorksAgain()
    {
        QTemporaryDir dir;
        const QString device = dir.filePath(QStringLiteral("ttyConverter"));
        sim::SimBus bus;
        bus.addDevice(kAddress, converter(true));
        auto endpoint = std::make_unique<sim::PtyEndpoint>(bus);
        QVERIFY2(endpoint->start(), qPrintable(endpoint->errorString()));
        QVERIFY(endpoint->linkTo(device));
        bus::SerialLine port;
        ScriptedConverterDialogs dialogs;
        ConverterModel model(beloraConfigurator(), port, nullptr, dialogs, platform::Timing::real(), {device, "COM1"});
        model.setUpConverterPort();
        model.address = kAddress;
        model.readInfo();
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join('\n')));

        // The old terminal must go before the new one is made. Assigning straight away would build
        // the second while the first still existed.
        endpoint.reset();
        QFile::remove(device);
        endpoint = std::make_unique<sim::PtyEndpoint>(bus);
        QVERIFY2(endpoint->start(), qPrintable(endpoint->errorString()));
        QVERIFY(endpoint->linkTo(device));
        // With the list emptied, the 2000 checked below can only come from the second read.
        model.info.clear();
        model.readInfo();
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join('\n')));
        QCOMPARE(model.info.value(2), QStringLiteral("2000"));
    }

    void beloraPortQueryAndCapture()
    {
        sim::TextPeer peer;
        QVERIFY2(peer.start(), qPrintable(peer.errorString()));
        sim::SimBus bus;
        sim::MemoryPort port(bus);
        bus::SerialLine belora;
        ScriptedConverterDialogs dialogs;
        ConverterModel model(beloraConfigurator(), port, &belora, dialogs, platform::Timing::real(),
                             {"COM4", peer.slavePath()});
        model.setUpBeloraPort();
        QVERIFY(model.beloraOpen());

        model.askBelora();  // Cancel in the input box: the default frame
        QCOMPARE(dialogs.messages, QStringList{"Podacz Belory"});
        // The frame has 12 characters. The peer keeps all it received, so after the second frame
        // the count to wait for is 24.
        QVERIFY(peer.waitForReceived(12, 30000));
        QCOMPARE(peer.received(), QByteArray("#C 000 000^."));
        dialogs.input = QStringLiteral("#C 001 002^.");
        model.askBelora();
        QVERIFY(peer.waitForReceived(24, 30000));
        QCOMPARE(peer.received(), QByteArray("#C 000 000^.#C 001 002^."));

        QVERIFY(!model.saveCaptureEnabled());
        // This piece has no line end, and the next one is joined to it: the capture keeps the text
        // as it arrives, whole lines or not.
        QVERIFY(peer.send("T=85.3 "));
        QTRY_COMPARE_WITH_TIMEOUT(model.capture, QStringLiteral("T=85.3 "), 30000);
        QVERIFY(peer.send("H=64\r\nP=7\r\n"));
        QTRY_COMPARE_WITH_TIMEOUT(model.capture, QStringLiteral("T=85.3 H=64\r\nP=7\r\n"), 30000);
        QVERIFY(model.saveCaptureEnabled());

        QTemporaryDir dir;
        dialogs.saveName = dir.filePath("capture");
        // The name chosen has no extension and the file gets ".txt". The comparison below expects
        // the CR LF pairs unchanged.
        model.saveCapture();
        QFile saved(dir.filePath("capture.txt"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("T=85.3 H=64\r\nP=7\r\n"));

        // Comes last on purpose of order: a tab change throws the capture away, so anything to be
        // kept has to be saved before it.
        model.tabChanged();
        QVERIFY(model.capture.isEmpty());
        QVERIFY(!model.saveCaptureEnabled());
    }
};

QTEST_MAIN(TestConverterConfigurators)
#include "tst_converter_configurators.moc"
