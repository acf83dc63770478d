/*
 * Exercises the bus master's commands for a Qvex 700 controller against a simulated one. Sample
 * builders fill a record per table; a Rig joins the simulator and the bus master by an in-memory
 * line or a pseudo-terminal; the simulator's journal then gives the requests to compare. Written
 * frames are checked byte for byte against a fixture file, and values are written and read back to
 * check both directions. Injected faults show which result code comes back and which frames still
 * go out. A write sent alone is wrapped in a begin and an end frame, while one sent in a series
 * leaves both to the caller.
 */
#include <QtTest>

#include <functional>
#include <map>

#include "FakeLink.h"
#include "common/bus/ByteToolkit.h"
#include "common/bus/Crc16.h"
#include "common/bus/Frame.h"
#include "common/bus/SerialLine.h"
#include "configurators/Qvex700Wire.h"
#include "configurators/Vq02BusMaster.h"
#include "sim/FaultPlan.h"
#include "sim/MemoryPort.h"
#include "sim/PtyEndpoint.h"
#include "sim/Qvex700Personality.h"
#include "sim/SimBus.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/platform/TestFolders.h"

using namespace vq02;
using Qvex = sim::Qvex700Personality;

namespace {

// failedBeginSendsNothingMore() writes this address as a plain 5 in its lambdas, so both must
// change together.
constexpr std::uint8_t kAddress = 5;

// Transfer settings shared by the tests. Port 3 has to agree with the COM3 entry that Rig writes
// to the ini file.
TParamTrans com3()
{
    TParamTrans t;
    t.port = 3;
    t.predkosc = 8;
    // A single try keeps the journal at one entry per frame even when a reply is faulty, and the
    // comparisons with heads() rely on that.
    t.IlePowtorzen = 1;
    t.ReadTotalTimeoutConstant = 1200;  // the program's own: on the pseudo-terminal a reply may come late
    return t;
}

// A controller and config_vq02's bus master talking to it, on an in-memory line or on
// a pseudo-terminal (COM3 mapped to it in the program folder's "ustawienia.ini").
struct Rig {
    // Declared first, because the port and the pseudo-terminal are built on it; members are
    // destroyed in reverse, so it outlives them.
    sim::SimBus bus;
    std::unique_ptr<sim::PtyEndpoint> pty;
    std::unique_ptr<bus::Port> port;
    RecordingPrompts prompts;
    std::unique_ptr<Vq02BusMaster> owner;
    // A shorthand for *owner. It must stay below owner, since members are initialised in the order
    // of declaration.
    Vq02BusMaster& master;

    // One branch is converted to a pointer to the base class by hand, because the two unique_ptr
    // types would otherwise have no common type for the conditional.
    explicit Rig(bool onPty = false)
        : port(onPty ? std::unique_ptr<bus::Port>(std::make_unique<bus::SerialLine>())
                     : std::make_unique<sim::MemoryPort>(bus))
        , owner(std::make_unique<Vq02BusMaster>(*port, prompts))
        , master(*owner)
    {
        // The controller is in place before the pseudo-terminal starts to serve the bus.
        bus.addDevice(kAddress, std::make_unique<Qvex>());
        if (!onPty)
            return;
        pty = std::make_unique<sim::PtyEndpoint>(bus);
        // Without the terminal no row on this line can work, so the run is aborted with the
        // reason.
        if (!pty->start())
            qFatal("no pseudo-terminal: %s", qPrintable(pty->errorString()));
        // Written anew for each Rig, as each has its own terminal path. PROGRAM_FOLDER must
        // already be set, which initTestCase() does.
        QFile ini(qEnvironmentVariable("PROGRAM_FOLDER") + QStringLiteral("/ustawienia.ini"));
        if (!ini.open(QIODevice::WriteOnly))
            qFatal("no ustawienia.ini");
        ini.write("[Porty]\r\nCOM3=" + pty->slavePath().toLocal8Bit() + "\r\n");
        // The master's own read time-out (99 ms; the procedures set theirs) against a simulator
        // whose thread a loaded machine may run late: the reads end with the whole reply, and
        // the rows on the pseudo-terminal have every reply come whole (bad CRCs, no silence).
        master.setReadTotalTimeoutConstant(helpers::testLimitMs());
    }
    // The master's end is closed first and the simulator's endpoint is stopped after it; on the
    // in-memory line there is no endpoint.
    ~Rig()
    {
        port->close();
        if (pty)
            pty->stop();
    }

    // Copies the requests out of the simulator's journal in the order they arrived, so an index is
    // the frame's place in the exchange.
    std::vector<QByteArray> requests() const
    {
        std::vector<QByteArray> r;
        for (const sim::JournalEntry& e : bus.journal().entries())
            r.push_back(e.request);
        return r;
    }
    // Letter and sub-command of each request, as "I81".
    QStringList heads() const
    {
        QStringList h;
        // The cast keeps a sub-command such as 0x81 from turning negative, and the padding makes 4
        // read as "04", so a head is always three characters long.
        for (const QByteArray& r : requests())
            h.append(QString(QChar(r.at(1))) + QString::number(quint8(r.at(2)), 16).rightJustified(2, '0').toUpper());
        return h;
    }
    // Makes the simulator spoil its reply to matching requests. A positive skip first adds a rule
    // that does nothing for that many matches, so skip 1 lets the first request through and spoils
    // the second. A sub of -1 stands for any sub-command.
    void fail(int letter, int sub, sim::FaultKind kind, int skip = 0)
    {
        // The harmless rule has to be added before the real one, so that it uses up the first
        // matches.
        if (skip > 0) {
            sim::FaultRule pass;
            pass.letter = letter;
            pass.subCommand = sub;
            pass.kind = sim::FaultKind::None;
            pass.times = skip;
            bus.addFault(kAddress, pass);
        }
        sim::FaultRule rule;
        rule.letter = letter;
        rule.subCommand = sub;
        rule.kind = kind;
        bus.addFault(kAddress, rule);
    }
};

// --- the sample records; tests/configurators/fixtures/qvex700_config_frames.py builds
// the same ones on its own ---

hls_alarm_konfiguracja_t alarmA()
{
    hls_alarm_konfiguracja_t a;
    a.opoznienie = 0x1234;
    a.logika = 1;
    a.status = 1;
    for (int i = 0; i < 128; ++i)
        a.przekazniki[size_t(i)] = std::uint8_t(i % 2);
    a.warunek1 = 500;
    a.warunek2 = 600;
    a.rezerwa.fill(0xEE);  // never sent
    return a;
}

// Leaves the reserve bytes at their defaults, so that a record read back can be compared with it
// as a whole. Relays 0, 5, 10 and so on are set.
hls_alarm_konfiguracja_t alarmB()
{
    hls_alarm_konfiguracja_t a;
    a.opoznienie = 7;
    a.status = 3;
    for (int i = 0; i < 128; ++i)
        a.przekazniki[size_t(i)] = i % 5 == 0 ? 1 : 0;
    a.warunek1 = 1;
    a.warunek2 = 2;
    return a;
}

// The table is counted from 1: entry 1 holds 993 and entry 100 holds 99993, while entry 0 is left
// alone. No two entries are equal, so a shifted table cannot pass.
TFunkcjeQvex7 setupTable()
{
    TFunkcjeQvex7 r;
    for (int k = 1; k <= 100; ++k)
        r.F[size_t(k)] = k * 1000 - 7;
    return r;
}

// The name has 20 characters, more than the 15 that travel, so it comes back as "Funkcja specjal".
TFunkcjaSpec specialFunction()
{
    TFunkcjaSpec r;
    r.nazwa = nameFromText(QStringLiteral("Funkcja specjalna 20"));
    r.czas_wyl = 300;
    r.logika = 1;
    r.tryb = 2;
    for (int i = 0; i < 128; ++i)
        r.przekazniki[size_t(i)] = std::uint8_t(i % 3);
    return r;
}

// Four different values, because the wire order of these fields is not the order of the record.
TModulyWejWyKonfig modules()
{
    TModulyWejWyKonfig r;
    r.ain = 2;
    r.aout = 3;
    r.din = 4;
    r.dout = 5;
    return r;
}

// Just the text form of the name is filled in; the write derives the wire form from it, and a read
// fills the array form as well.
TQvex700wejscieDwustanowe digitalInput()
{
    TQvex700wejscieDwustanowe r;
    r.nr_wejscia = 5;
    r.nr_karty = 1;
    r.nazwa_str = QStringLiteral("Drzwi");
    r.logika = 1;
    r.zasilanie = 1;
    r.alarm_opoznienieL = 0x10;
    r.alarm_opoznienieH = 0x01;
    r.alarm_logika = 1;
    r.alarm_status = 2;
    // The values wrap at 256: index 36 gives 252 and index 37 gives 3.
    for (int i = 0; i < 128; ++i)
        r.wyjscia_przypisane[size_t(i)] = std::uint8_t((i * 7) & 0xFF);
    r.alarm_warunek1L = 1;
    r.alarm_warunek1H = 2;
    r.alarm_warunek2L = 3;
    r.alarm_warunek2H = 4;
    return r;
}

// All eight pairs are filled although the count says 3, and the round trip expects all eight back.
tdanedodatki additions()
{
    tdanedodatki r;
    r.iledodatki = 3;
    for (int i = 0; i < 8; ++i) {
        r.dodatki_min[size_t(i)] = std::int16_t(-10 * (i + 1));
        r.dodatki_max[size_t(i)] = std::int16_t(100 * (i + 1));
    }
    return r;
}

// Carries an alarm with filled reserve bytes, which the round trip has to clear in its expected
// record.
TQvex700wilgotnosc humidity()
{
    TQvex700wilgotnosc r;
    r.sposob_pomiaru = 1;
    r.numer_karty = 2;
    r.numer_wejscia = 3;
    r.min_zadana = 20;
    r.max_zadana = 90;
    r.alarm = alarmA();
    return r;
}

// The negative offset and p2 check that the sign survives the trip.
TWejscieAnalogowe analogInput()
{
    TWejscieAnalogowe r;
    r.nazwa = nameFromText(QStringLiteral("Komora"));
    r.input_type = 4;
    r.offset = -5;
    r.p1 = 100;
    r.p2 = -200;
    r.alarm_bezwzgledny = alarmA();
    r.alarm_brak_czujnika = alarmB();
    r.alarm_wzgledny = alarmB();  // sent by its own command
    return r;
}

// Neighbouring fields hold different values, so two of them swapped on the wire would be noticed.
TWyjscieAnalogowe analogOutput()
{
    TWyjscieAnalogowe r;
    r.nazwa = nameFromText(QStringLiteral("Klapa"));
    r.output_type = 1;
    r.zadajnik_kanal_zadany = 2;
    r.typ_04 = 3;
    r.koszt_energii = 4;
    r.min = -100;
    r.max = 1000;
    r.stop = 5;
    r.pause = 6;
    r.moc = 1500;
    r.pid = {1, 2, 3, 10, 20, 30, 40, 50};
    r.liniowypomiarowy = 7;
    r.liniowyZadana0 = 8;
    r.liniowyZadana20 = 9;
    r.aktywnystop = 11;
    return r;
}

TPrzekaznik relay()
{
    TPrzekaznik r;
    r.nazwa = nameFromText(QStringLiteral("Wentylator"));
    r.ikona = 9;
    r.moc = 750;
    r.koszt_energii = 3;
    // Not all of these bytes travel. Index 2 is 7 here and reads back as 0, while index 70 is 211
    // and comes back unchanged.
    for (int i = 0; i < 208; ++i)
        r.parametry[size_t(i)] = std::uint8_t((i * 3 + 1) & 0xFF);
    return r;
}

// Delays run from 100 to 103 and states from 1 to 4, so each of the four frames can be told apart.
TAlarmyF1F4Array relayAlarms()
{
    TAlarmyF1F4Array r;
    for (int k = 0; k < 4; ++k) {
        r[size_t(k)].opoznienie = std::uint16_t(100 + k);
        r[size_t(k)].status = std::uint8_t(k + 1);
        r[size_t(k)].logika = 9;  // not sent
    }
    return r;
}

TQvex700zadana setValue()
{
    TQvex700zadana r;
    r.nazwa = nameFromText(QStringLiteral("Temperatura"));
    // Negative, to check the sign of the value on the wire.
    r.wartosc = -35;
    return r;
}

// Indices 0, 8 and 31 fall into the first, second and fourth of the four bytes that carry the
// relays.
TProjektDodatkiMycie washing()
{
    TProjektDodatkiMycie r;
    r.czaDoMycia = 45;
    r.przekazniki[0] = 1;
    r.przekazniki[8] = 1;
    r.przekazniki[31] = 1;
    return r;
}

TKrok step()
{
    TKrok r;
    r.nazwa = nameFromText(QStringLiteral("Wedzenie"));
    r.warunek_konca = 2;
    for (int i = 0; i < 4; ++i)
        r.przekazniki[size_t(i)] = 1;
    // The fifth value is not sent, so the expected record in otherReads() sets it to 0.
    r.zadane4 = {65, 70, -3, 12, 99};
    return r;
}

// Fills step k of a program image, which is one block of bytes. The fields go in one after the
// other, four bytes each, so the third lands at entry offset plus 8. Fields left off the end keep
// their bytes, but the eight additions are overwritten, with zeros when none are given.
void putStep(TProgram& p, int k, std::initializer_list<int> fields, std::array<int, 8> additions = {})
{
    // nazwa_kroku, ai1_1, ai1_3, wilgotnosc, delta, godziny, minuty
    int o = 0;
    for (int v : fields) {
        bus::putI32Le(p.obraz, TProgram::entryOffset(k) + o, v);
        o += 4;
    }
    for (int j = 0; j < 8; ++j)
        bus::putI32Le(p.obraz, TProgram::entryOffset(k) + TProgram::kDodatki + 4 * j, additions[size_t(j)]);
}

// A program with a name and two steps; other steps keep the default image. The name takes two
// bytes per character from offset 0, so its six letters fill 12 bytes.
TProgram program()
{
    TProgram p;
    const QByteArray name("Szynka");
    for (int i = 0; i < name.size(); ++i)
        bus::putU16Le(p.obraz, 2 * i, quint8(name.at(i)));
    // The name number -1 has no form on the wire: it goes out as 0 and is read back as 0.
    putStep(p, 1, {-1, 70, 65, 40, 5, 1, 30}, {10, 20, 30, 40, 50, 60, 70, 80});
    putStep(p, 2, {3, 80, 72, 0, 0, 0, 45});
    // Stays on the PC, so the round trip clears it in the expected image.
    bus::putI32Le(p.obraz, TProgram::kNrProg, 8);
    return p;
}

// One write of every table; `index` picks its data frame in the journal.
struct Write {
    // Takes the master as an argument, so one table of writes can serve a new Rig in each test.
    std::function<int(Vq02BusMaster&)> send;
    int index = 0;
    // Length of the whole frame, from the address to the two CRC bytes.
    int length = 0;
};

// The labels tie three places together: these entries, the names in the fixture file and the rows
// of failedBeginSendsNothingMore(). The settings are captured by value, since the lambdas outlive
// this function.
std::map<QString, Write> writes()
{
    const TParamTrans t = com3();
    // Most entries pass true for a series, so the data frame is the first one sent. The modules
    // and washing writes have no such argument and send a begin frame before it, hence index 1.
    // The setup write goes without one.
    return {
        {"setup", {[t](Vq02BusMaster& m) { return m.ZapisKomSetupQvex700(setupTable(), kAddress, t); }, 0, 1032}},
        {"special_function",
         {[t](Vq02BusMaster& m) { return m.ZapisKomFunkcjeSpecQvex700(specialFunction(), 3, true, kAddress, t); }, 0,
          207}},
        {"modules", {[t](Vq02BusMaster& m) { return m.ZapisModulyQvex700(modules(), kAddress, t); }, 1, 11}},
        {"digital_input",
         {[t](Vq02BusMaster& m) { return m.ZapisKomWejsciaCyfroweQvex700(digitalInput(), true, kAddress, t); }, 0,
          215}},
        {"additions",
         {[t](Vq02BusMaster& m) { return m.ZapisKomDodatkiQvex700(additions(), true, kAddress, t); }, 0, 44}},
        {"humidity",
         {[t](Vq02BusMaster& m) { return m.ZapisKomWilgotnoscQvex700(humidity(), true, kAddress, t); }, 0, 151}},
        {"analog_input",
         {[t](Vq02BusMaster& m) { return m.ZapisKomWejsciaaAnalogoweQvex700(analogInput(), 7, true, kAddress, t); }, 0,
          355}},
        {"relative_alarm",
         {[t](Vq02BusMaster& m) { return m.ZapisKomWejAnalogAlarmWzglednyQvex700(alarmA(), 2, true, kAddress, t); }, 0,
          183}},
        {"analog_output",
         {[t](Vq02BusMaster& m) { return m.ZapisKomWyjsciaAnalogoweQvex700(analogOutput(), 5, true, kAddress, t); }, 0,
          104}},
        {"relay",
         {[t](Vq02BusMaster& m) { return m.ZapisKomPrzekaznikiQvex700(relay(), 33, true, kAddress, t); }, 0, 239}},
        {"relay_alarm",
         {[t](Vq02BusMaster& m) { return m.ZapisKomPrzekaznikiAlarmQvex700(relayAlarms(), true, kAddress, t); }, 0,
          183}},
        {"set_value",
         {[t](Vq02BusMaster& m) { return m.ZapisZadanaQvex700(setValue(), 4, true, kAddress, t); }, 0, 47}},
        {"washing", {[t](Vq02BusMaster& m) { return m.ZapisUstawieniaMyciaQvex700(washing(), kAddress, t); }, 1, 29}},
        {"step",
         {[t](Vq02BusMaster& m) { return m.ZapisKomKrokiQvex700(step(), 6, false, true, kAddress, t); }, 0, 207}},
        {"program",
         {[t](Vq02BusMaster& m) { return m.ZapisKomProgramuQVEX700(program(), 9, true, kAddress, t); }, 0, 1859}},
    };
}

// Reads lines of a label and a frame in hex. A file that cannot be opened gives an empty map,
// which the count in initTestCase() turns into a failure.
std::map<QString, QByteArray> expectedFrames()
{
    std::map<QString, QByteArray> frames;
    QFile file(helpers::testBinaryDir() + QStringLiteral("/fixtures/qvex700-config-frames.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return frames;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // Trimming drops a trailing carriage return, and a line that does not split into exactly
        // two parts, such as an empty one, is skipped.
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 2)
            frames[QString::fromLatin1(parts[0])] = QByteArray::fromHex(parts[1]);
    }
    return frames;
}

}  // namespace

class TestVq02Qvex700 : public QObject {
    Q_OBJECT
    std::map<QString, QByteArray> golden_;
    QTemporaryDir folder_;

    // Outside the slots section, so Qt Test does not run it as a test. The data functions call it
    // to get the same two rows.
    void lineRows()
    {
        QTest::addColumn<bool>("onPty");
        QTest::newRow("in memory") << false;
        QTest::newRow("pseudo-terminal") << true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        // Has to come before the first Rig on a pseudo-terminal, which puts its ini file in this
        // folder.
        qputenv("PROGRAM_FOLDER", folder_.path().toLocal8Bit());
        golden_ = expectedFrames();
        // One frame for each entry of writes(); a new write needs its line in the fixture and a
        // new count here.
        QCOMPARE(golden_.size(), size_t(15));
    }

    // One data frame of every write, byte for byte against the independent script.
    void goldenFrames_data()
    {
        QTest::addColumn<QString>("label");
        // The rows come from the table itself, so a write added there is tested without a change
        // here.
        for (const auto& [label, w] : writes())
            QTest::newRow(qPrintable(label)) << label;
    }
    void goldenFrames()
    {
        QFETCH(QString, label);
        const Write w = writes().at(label);
        Rig rig;
        QCOMPARE(w.send(rig.master), 0);
        // at() throws when fewer frames were sent, so a missing data frame cannot go unnoticed.
        const QByteArray sent = rig.requests().at(size_t(w.index));
        QCOMPARE(sent.size(), w.length);
        // The length that the frame states about itself must agree with the bytes really sent.
        QCOMPARE(bus::lengthField(sent), w.length);
        QCOMPARE(sent.toHex(' '), golden_.at(label).toHex(' '));
    }

    // The wire forms of the edge rows, each cut out of the bytes that go on the line.
    void edgeRows_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("expected");
        TProgram p;
        putStep(p, 1, {-1, 0, 0, 0, 0, 1, 30});
        // 1 h 30 min is 90 minutes, 0x5a, sent low byte first after the one byte of the step name.
        QTest::newRow("step of 1 h 30 min: time 90") << programStepBytes(p, 1).mid(1, 2) << QByteArray::fromHex("5a00");
        QTest::newRow("step name -1 goes as 0") << programStepBytes(p, 1).left(1) << QByteArray::fromHex("00");
        TProjektDodatkiMycie m;
        m.przekazniki[0] = 1;
        m.przekazniki[8] = 1;
        // Indices 0 and 8 are the lowest bits of the first and second byte, giving 01 01 00 00.
        QTest::newRow("washing relays 1 and 9") << washingWriteData(m).mid(6, 4) << QByteArray::fromHex("01010000");
        TFunkcjaSpec f;
        f.nazwa = nameFromText(QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
        // 32 bytes hold 16 characters of two bytes. The last is kept for the zero, so the letters
        // P to T are cut off.
        QTest::newRow("special-function name of 20: 15 characters and a zero")
            << specialFunctionWriteData(1, f).mid(4, 32)
            << QByteArray("A\0B\0C\0D\0E\0F\0G\0H\0I\0J\0K\0L\0M\0N\0O\0\0\0", 32);
        TQvex700wilgotnosc h;
        h.numer_karty = 2;
        h.numer_wejscia = 3;
        // Card and input travel together in one byte, here 0x0f.
        QTest::newRow("humidity card 2 input 3") << humidityWriteData(h).mid(5, 1) << QByteArray::fromHex("0f");
        // Relay 33, analog input 7 and analog output 5 all give 01 01 00 00: the entry number is
        // recoded for its table and not sent as it stands.
        QTest::newRow("relay entry 33") << relayWriteData(33, TPrzekaznik{}).left(4) << QByteArray::fromHex("01010000");
        QTest::newRow("analog input 7") << analogInputWriteData(7, TWejscieAnalogowe{}).left(4)
                                        << QByteArray::fromHex("01010000");
        QTest::newRow("analog output 5") << analogOutputWriteData(5, TWyjscieAnalogowe{}).left(4)
                                         << QByteArray::fromHex("01010000");
        // Taken from nazwa_str: five letters of two bytes and a zero character make 12 bytes.
        QTest::newRow("digital input name from its text")
            << digitalInputWriteData(digitalInput()).mid(4, 12) << QByteArray("D\0r\0z\0w\0i\0\0\0", 12);
    }
    void edgeRows()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, expected);
        QCOMPARE(bytes.toHex(' '), expected.toHex(' '));
    }

    // A program step value its wire field cannot carry (or one that would come back as
    // another value) refuses the whole write before the begin frame, naming step and field.
    void programValueOffTheWireIsRefused_data()
    {
        namespace f = setup::qvex700step;
        QTest::addColumn<int>("offset");  // in the image's step entry
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("field");
        QTest::newRow("step name past a byte") << TProgram::kNazwaKroku << 256 << int(f::Name);
        // Hours and minutes share one 16-bit word. 1091 h 59 min is 65519 and fits; 1092 h 59 min
        // would be 65579, so 1092 is refused whatever the minutes are.
        QTest::newRow("hours past the time word") << TProgram::kGodziny << 1092 << int(f::Hours);
        // 60 minutes would fit the word but read back as one hour and no minutes.
        QTest::newRow("minutes past 59") << TProgram::kMinuty << 60 << int(f::Minutes);
        // 3277 times 10 is 32770, past the signed limit of 32767; 3276 gives 32760 and passes.
        // Below zero, -3277 fails and -3276 passes.
        QTest::newRow("AI1.1 times 10 past 16 bits") << TProgram::kAi1_1 << 3277 << int(f::Ai11);
        QTest::newRow("AI1.3 below") << TProgram::kAi1_3 << -3277 << int(f::Ai13);
        // Humidity is unsigned on the wire, 0 to 65535, so it is tested at both ends; the delta
        // below is signed and fails at -32769.
        QTest::newRow("humidity below zero") << TProgram::kWilgotnosc << -1 << int(f::Humidity);
        QTest::newRow("humidity past 16 bits") << TProgram::kWilgotnosc << 65536 << int(f::Humidity);
        // The eighth addition lies seven entries of four bytes past the first, and its field
        // number is likewise seven past Addition1.
        QTest::newRow("addition 8") << TProgram::kDodatki + 4 * 7 << 32768 << int(f::Addition1) + 7;
        QTest::newRow("delta") << TProgram::kDelta << -32769 << int(f::Delta);
    }
    void programValueOffTheWireIsRefused()
    {
        QFETCH(int, offset);
        QFETCH(int, value);
        QFETCH(int, field);
        TProgram p = program();
        // Step 50 is otherwise unused in the sample, so the value under test is the one reason for
        // the refusal.
        bus::putI32Le(p.obraz, TProgram::entryOffset(50) + offset, value);
        // Tried both ways, because the begin frame is sent just when the write is alone, and the
        // check has to come before that frame too.
        for (const bool series : {false, true}) {
            Rig rig;
            setup::wire::Faults faults;
            QCOMPARE(rig.master.ZapisKomProgramuQVEX700(p, 9, series, kAddress, com3(), &faults),
                     setup::wire::kRefused);
            // An empty journal proves that the controller was not left with a begun or half-sent
            // write.
            QVERIFY(rig.requests().empty());
            QCOMPARE(faults.size(), 1);
            QCOMPARE(faults[0].step, 50);
            QCOMPARE(faults[0].field.id, field);
            QCOMPARE(faults[0].value, qint64(value));
        }
        // The largest values that fit go out and come back as they were.
        TProgram fits = program();
        // Each field is at or near its limit, with minutes at 59 and the longest time the word
        // takes, 65519 minutes.
        putStep(fits, 50, {255, 3276, -3276, 65535, -32768, 1091, 59}, {32767, -32768, 0, 0, 0, 0, 0, 32767});
        Rig rig;
        QCOMPARE(rig.master.ZapisKomProgramuQVEX700(fits, 9, false, kAddress, com3()), 0);
        TProgram back;
        QCOMPARE(rig.master.CzytajProgramQVEX700(back, 9, kAddress, com3()), 0);
        // Seven fields and eight additions of four bytes make the 60 bytes compared.
        QCOMPARE(back.obraz.mid(TProgram::entryOffset(50), 60).toHex(' '),
                 fits.obraz.mid(TProgram::entryOffset(50), 60).toHex(' '));
    }

    // The step table's write, the other one that carries a step's values: a set value that
    // times 10 would read back as another is refused before the first frame, with its record
    // and index; the largest that fit go out and come back as they were.
    void stepSetValueOffTheWireIsRefused_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("value");
        QTest::newRow("first past 16 bits") << 0 << 3277;
        QTest::newRow("fourth below") << 3 << -3277;
    }
    void stepSetValueOffTheWireIsRefused()
    {
        QFETCH(int, index);
        QFETCH(int, value);
        TKrok k = step();
        k.zadane4[size_t(index)] = std::int16_t(value);
        // The same check must guard both the normal and the washing steps.
        for (const bool washing : {false, true}) {
            Rig rig;
            setup::wire::Faults faults;
            QCOMPARE(rig.master.ZapisKomKrokiQvex700(k, 6, washing, false, kAddress, com3(), &faults),
                     setup::wire::kRefused);
            QVERIFY(rig.requests().empty());
            QCOMPARE(faults.size(), 1);
            // The fault counts records from 1, so entry 6 is reported as 7, while the field number
            // is the plain index from 0.
            QCOMPARE(faults[0].record, 7);
            QCOMPARE(faults[0].field.id, index);
            QCOMPARE(faults[0].value, qint64(value));
        }
        TKrok fits = step();
        // The last value is 0 because the fifth does not travel; with another one the comparison
        // after the read could not hold.
        fits.zadane4 = {3276, -3276, 0, 3276, 0};
        Rig rig;
        QCOMPARE(rig.master.ZapisKomKrokiQvex700(fits, 6, false, false, kAddress, com3()), 0);
        TKrok back;
        QCOMPARE(rig.master.CzytajKomKrokiQVEX700(back, 6, false, kAddress, com3()), 0);
        QCOMPARE(back.zadane4, fits.zadane4);
    }

    // A write not in a series is framed by the begin and end frames; in a series it is not.
    void beginAndEndFrames_data()
    {
        QTest::addColumn<bool>("series");
        QTest::addColumn<QStringList>("heads");
        // I81 opens the write, I04 carries the relay and I82 closes it.
        QTest::newRow("alone") << false << QStringList{"I81", "I04", "I82"};
        QTest::newRow("in a series") << true << QStringList{"I04"};
    }
    void beginAndEndFrames()
    {
        QFETCH(bool, series);
        QFETCH(QStringList, heads);
        Rig rig;
        QCOMPARE(rig.master.ZapisKomPrzekaznikiQvex700(relay(), 1, series, kAddress, com3()), 0);
        QCOMPARE(rig.heads(), heads);
    }

    // Writes whose read reply has the write's size: what travels comes back.
    void roundTrips_data() { lineRows(); }
    void roundTrips()
    {
        QFETCH(bool, onPty);
        // On the pseudo-terminal row the same commands also pass through the real serial port
        // class and the port map.
        Rig rig(onPty);
        Vq02BusMaster& m = rig.master;
        const TParamTrans t = com3();

        QCOMPARE(m.ZapisKomPrzekaznikiQvex700(relay(), 33, false, kAddress, t), 0);
        TPrzekaznik r;
        QCOMPARE(m.CzytajKomPrzekaznikiQVEX700(r, 33, kAddress, t), 0);
        QCOMPARE(r.nazwa, relay().nazwa);
        QCOMPARE(r.ikona, relay().ikona);
        QCOMPARE(r.moc, relay().moc);
        QCOMPARE(r.koszt_energii, relay().koszt_energii);
        // The timing bytes are compared by the block that goes on the wire, since the full array
        // holds bytes that are not sent.
        QCOMPARE(relayTimingBlock(r, 3), relayTimingBlock(relay(), 3));
        QCOMPARE(r.parametry[52 + 18], relay().parametry[52 + 18]);
        QCOMPARE(r.parametry[2], std::uint8_t(0));  // not on the wire

        QCOMPARE(m.ZapisKomFunkcjeSpecQvex700(specialFunction(), 3, false, kAddress, t), 0);
        TFunkcjaSpec f;
        QCOMPARE(m.CzytajKomStanyQVEX700(f, 3, kAddress, t), 0);
        TFunkcjaSpec fe = specialFunction();
        fe.nazwa = nameFromText(QStringLiteral("Funkcja specjal"));  // 15 characters travel
        // Not set in the sample; the read fills in the number it was asked for.
        fe.nr_funkcji = 3;
        QCOMPARE(f, fe);

        QCOMPARE(m.ZapisKomWyjsciaAnalogoweQvex700(analogOutput(), 2, false, kAddress, t), 0);
        TWyjscieAnalogowe o;
        QCOMPARE(m.CzytajKomWyjsciaAnalogoweQVEX700(o, 2, kAddress, t), 0);
        QCOMPARE(o, analogOutput());

        QCOMPARE(m.ZapisKomDodatkiQvex700(additions(), false, kAddress, t), 0);
        tdanedodatki d;
        QCOMPARE(m.CzytajDodatkiQVEX700(d, kAddress, t), 0);
        QCOMPARE(d, additions());

        QCOMPARE(m.ZapisKomWilgotnoscQvex700(humidity(), false, kAddress, t), 0);
        TQvex700wilgotnosc h;
        QCOMPARE(m.CzytajWilgotnoscQVEX700(h, kAddress, t), 0);
        TQvex700wilgotnosc he = humidity();
        // The sample has 0xEE in these bytes, so a zero reserve shows that they were not sent.
        he.alarm.rezerwa = {};
        QCOMPARE(h, he);

        QCOMPARE(m.ZapisKomWejsciaaAnalogoweQvex700(analogInput(), 7, false, kAddress, t), 0);
        TWejscieAnalogowe a;
        QCOMPARE(m.CzytajWejsciaAnalogoweQVEX700(a, 7, kAddress, t), 0);
        TWejscieAnalogowe ae = analogInput();
        ae.alarm_bezwzgledny.rezerwa = {};
        // This read leaves the relative alarm empty; the separate write and read that follow carry
        // it.
        ae.alarm_wzgledny = {};
        QCOMPARE(a, ae);

        QCOMPARE(m.ZapisKomWejAnalogAlarmWzglednyQvex700(alarmB(), 7, false, kAddress, t), 0);
        hls_alarm_konfiguracja_t w;
        QCOMPARE(m.CzytajWejAnalogAlarmWzglednyQVEX700(w, 7, kAddress, t), 0);
        QCOMPARE(w, alarmB());

        QCOMPARE(m.ZapisKomPrzekaznikiAlarmQvex700(relayAlarms(), false, kAddress, t), 0);
        for (int k = 1; k <= 4; ++k) {
            hls_alarm_konfiguracja_t ra;
            QCOMPARE(m.CzytajPrzekaznikiAlarmQVEX700(ra, k, kAddress, t), 0);
            // The reads count from 1 and the sample from 0, so alarm k has the delay 99 + k.
            QCOMPARE(ra.opoznienie, std::uint16_t(99 + k));
            QCOMPARE(ra.status, std::uint8_t(k));
            QCOMPARE(ra.logika, std::uint8_t(0));  // not sent
        }

        QCOMPARE(m.ZapisKomProgramuQVEX700(program(), 9, false, kAddress, t), 0);
        TProgram p;
        QCOMPARE(m.CzytajProgramQVEX700(p, 9, kAddress, t), 0);
        TProgram pe = program();
        // The whole first step is put in again with a name of 0, because putStep() would clear the
        // additions if they were left out.
        putStep(pe, 1, {0, 70, 65, 40, 5, 1, 30}, {10, 20, 30, 40, 50, 60, 70, 80});  // -1 came back as 0
        bus::putI32Le(pe.obraz, TProgram::kNrProg, 0);                                // not on the wire
        QCOMPARE(p.obraz.toHex(), pe.obraz.toHex());

        QCOMPARE(m.ZapisModulyQvex700(modules(), kAddress, t), 0);
        TModulyWejWyKonfig mo;
        QCOMPARE(m.CzytajModulyQVEX700(mo, kAddress, t), 0);
        QCOMPARE(mo, modules());
        std::array<std::uint8_t, 4> onDevice{};
        // Looks into the simulated controller, because a write and a read that swapped the same
        // two fields would still agree with each other.
        rig.bus.withDevice<Qvex>(kAddress, [&](Qvex& d) { onDevice = d.tables().modules; });
        QCOMPARE(onDevice, (std::array<std::uint8_t, 4>{2, 4, 3, 5}));  // ain, din, aout, dout
    }

    // Reads whose replies do not mirror the write: decoded from the simulator's read layout.
    void otherReads_data() { lineRows(); }
    void otherReads()
    {
        QFETCH(bool, onPty);
        Rig rig(onPty);
        Vq02BusMaster& m = rig.master;
        const TParamTrans t = com3();

        QCOMPARE(m.ZapisUstawieniaMyciaQvex700(washing(), kAddress, t), 0);
        TProjektDodatkiMycie w;
        // Filled beforehand to show that the read clears relays that the reply does not mention.
        w.przekazniki[100] = 1;  // zeroed by the read
        QCOMPARE(m.CzytajKomUstawieniaMyciaQVEX700(w, kAddress, t), 0);
        QCOMPARE(w, washing());

        QCOMPARE(m.ZapisKomWejsciaCyfroweQvex700(digitalInput(), false, kAddress, t), 0);
        TQvex700wejscieDwustanowe d;
        // These two numbers select which input is read, so they must be set before the call.
        d.nr_wejscia = 5;
        d.nr_karty = 1;
        QCOMPARE(m.CzytajWejsciaCyfroweQVEX700(d, kAddress, t), 0);
        TQvex700wejscieDwustanowe de = digitalInput();
        de.nazwa_array = nameArray(de.nazwa_str);
        QCOMPARE(d, de);

        QCOMPARE(m.ZapisZadanaQvex700(setValue(), 4, false, kAddress, t), 0);
        TQvex700zadana z;
        QCOMPARE(m.CzytajZadaneQVEX700(z, 4, kAddress, t), 0);
        QCOMPARE(z, setValue());

        // The first flag selects the washing steps, sent with 0B; the second says that the write
        // is not part of a series.
        QCOMPARE(m.ZapisKomKrokiQvex700(step(), 6, true, false, kAddress, t), 0);
        TKrok k;
        QCOMPARE(m.CzytajKomKrokiQVEX700(k, 6, true, kAddress, t), 0);
        TKrok ke = step();
        ke.zadane4[4] = 0;  // the fifth does not travel
        ke.nr_kroku = 6;
        QCOMPARE(k, ke);
        // The last four requests are the framed write and the single read, both with sub-command
        // 0B.
        QCOMPARE(rig.heads().mid(rig.heads().size() - 4), (QStringList{"I81", "I0B", "I82", "H0B"}));
    }

    // The SETUP values written, then read back by the supervision program's read.
    void setupWriteAndRead()
    {
        Rig rig;
        QCOMPARE(rig.master.ZapisKomSetupQvex700(setupTable(), kAddress, com3()), 0);
        bus::TSetupQvex700 values;
        QCOMPARE(rig.master.CzytajKomSetupQvex700(values, kAddress, com3()), 0);
        // Entry 1 is 1 * 1000 - 7, which shows that the table did not shift by one on the way.
        QCOMPARE(values[1], 993);
        QCOMPARE(values[100], 99993);
        QCOMPARE(values[0], 0);
        // The setup write is a single G06 frame, with neither a begin nor an end frame around it.
        QCOMPARE(rig.heads(), (QStringList{"G06", "F06"}));
    }

    // The supervision program's reads and clock write, with descriptor and address.
    void sharedQvex700Commands()
    {
        Rig rig;
        // Sets the controller's state directly, so the expected values below do not depend on
        // another command.
        rig.bus.withDevice<Qvex>(kAddress, [](Qvex& d) {
            d.state().serial = 0x01020304;
            d.state().state1 = 3;
            d.state().program = 4;
            d.state().step = 7;
            d.state().setChamber = 755;
            d.state().chamber = 612;
            d.state().relays = {0x80, 0, 0, 0x01};
        });
        std::int32_t serial = 0;
        QCOMPARE(rig.master.CzytajNumerSeryjnyQVEX700(serial, kAddress, com3()), 0);
        QCOMPARE(serial, 0x01020304);
        bus::TOdczyty o;
        QCOMPARE(rig.master.CzytajStatusQVEX700(o, kAddress, com3()), 0);
        QCOMPARE(o.stan1, std::uint8_t(3));
        // The controller counts programs from 0 and the record from 1, so 4 becomes 5; the step
        // stays 7.
        QCOMPARE(o.nr_prog, 5);
        QCOMPARE(o.nr_krok, 7);
        // Temperatures travel in tenths: 755 is 75.5 and, further down, 612 is 61.2.
        QCOMPARE(o.ZadTempKom, 75.5);
        QCOMPARE(rig.master.CzytajBiezaceQVEX700(o, kAddress, com3()), 0);
        QCOMPARE(o.TempKom, 61.2);
        // The first relay byte is the highest of the word, so 80 00 00 01 becomes 0x80000001.
        QCOMPARE(o.slowoPrzekaznikow(), 0x80000001u);
        QCOMPARE(o.nr_prog, 5);  // the status fields stay
        const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
        QCOMPARE(rig.master.ZapiszCzasQvex700(when, kAddress, com3()), 0);
        // After the five bytes of the head come hour, minute, second, day, month and the year
        // without its century: 2026 gives 26, 0x1a.
        QCOMPARE(rig.requests().back().mid(5, 6).toHex(' '), QByteArray("05 06 07 04 03 1a"));
        int clockWrites = 0;
        rig.bus.withDevice<Qvex>(kAddress, [&](Qvex& d) { clockWrites = d.clockWrites(); });
        QCOMPARE(clockWrites, 1);
    }

    // Relay-alarm frame 2 failing: begin, frames 1 and 2, no end.
    void relayAlarmStopsAtTheFailingFrame_data() { lineRows(); }
    void relayAlarmStopsAtTheFailingFrame()
    {
        QFETCH(bool, onPty);
        Rig rig(onPty);
        // The skip of 1 lets the first relay-alarm frame pass and spoils the reply to the second.
        rig.fail('I', 0x10, sim::FaultKind::BadCrc, 1);
        // 4 is the code for a bad CRC. The end frame is left out, so the controller sees no
        // completed write.
        QCOMPARE(rig.master.ZapisKomPrzekaznikiAlarmQvex700(relayAlarms(), false, kAddress, com3()), 4);
        QCOMPARE(rig.heads(), (QStringList{"I81", "I10", "I10"}));
        // Frames are numbered from 0, so the one that failed, the second, carries 1.
        QCOMPARE(quint8(rig.requests().at(2).at(5)), quint8(1));
    }

    // A failing begin frame: nothing else goes.
    void failedBeginSendsNothingMore_data()
    {
        QTest::addColumn<QString>("label");
        // The setup write is missing from the list because it sends no begin frame that could
        // fail.
        for (const QString& label :
             {"special_function", "modules", "digital_input", "additions", "humidity", "analog_input", "relative_alarm",
              "analog_output", "relay", "relay_alarm", "set_value", "washing", "step", "program"})
            QTest::newRow(qPrintable(label)) << label;
    }
    void failedBeginSendsNothingMore()
    {
        QFETCH(QString, label);
        Rig rig;
        rig.fail('I', 0x81, sim::FaultKind::BadCrc);
        std::function<int(Vq02BusMaster&)> send = writes().at(label).send;
        // Sent alone, not in a series.
        const TParamTrans t = com3();
        // The entries of writes() pass true for a series and would send no begin frame, so they
        // are replaced by calls with false. The modules and washing writes keep theirs, as they
        // send the frame in any case.
        if (label == "special_function")
            send = [t](Vq02BusMaster& m) { return m.ZapisKomFunkcjeSpecQvex700(specialFunction(), 3, false, 5, t); };
        else if (label == "digital_input")
            send = [t](Vq02BusMaster& m) { return m.ZapisKomWejsciaCyfroweQvex700(digitalInput(), false, 5, t); };
        else if (label == "additions")
            send = [t](Vq02BusMaster& m) { return m.ZapisKomDodatkiQvex700(additions(), false, 5, t); };
        else if (label == "humidity")
            send = [t](Vq02BusMaster& m) { return m.ZapisKomWilgotnoscQvex700(humidity(), false, 5, t); };
        else if (label == "analog_input")
            send = [t](Vq02BusMaster& m) { return m.ZapisKomWejsciaaAnalogoweQvex700(analogInput(), 7, false, 5, t); };
        else if (label == "relative_alarm")
            send = [t](Vq02BusMaster& m) { return m.ZapisKomWejAnalogAlarmWzglednyQvex700(alarmA(), 2, false, 5, t); };
        else if (label == "analog_output")
            send = [t](Vq02BusMaster& m) { return m.ZapisKomWyjsciaAnalogoweQvex700(analogOutput(), 5, false, 5, t); };
        else if (label == "relay")
            send = [t](Vq02BusMaster& m) { return m.ZapisKomPrzekaznikiQvex700(relay(), 33, false, 5, t); };
        else if (label == "relay_alarm")
            send = [t](Vq02BusMaster& m) { return m.ZapisKomPrzekaznikiAlarmQvex700(relayAlarms(), false, 5, t); };
        else if (label == "set_value")
            send = [t](Vq02BusMaster& m) { return m.ZapisZadanaQvex700(setValue(), 4, false, 5, t); };
        else if (label == "step")
            send = [t](Vq02BusMaster& m) { return m.ZapisKomKrokiQvex700(step(), 6, false, false, 5, t); };
        else if (label == "program")
            send = [t](Vq02BusMaster& m) { return m.ZapisKomProgramuQVEX700(program(), 9, false, 5, t); };
        // The begin frame's own code is returned, and the journal shows that neither data nor an
        // end frame followed.
        QCOMPARE(send(rig.master), 4);
        QCOMPARE(rig.heads(), QStringList{"I81"});
    }

    // A failing data frame is the write's result even when the end frame goes well;
    // a failing end frame is the result of a good data frame.
    void firstFailureIsTheResult_data()
    {
        QTest::addColumn<int>("sub");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("heads");
        QTest::newRow("data frame") << 0x04 << 4 << QStringList{"I81", "I04", "I82"};
        QTest::newRow("end frame") << 0x82 << 4 << QStringList{"I81", "I04", "I82"};
    }
    void firstFailureIsTheResult()
    {
        QFETCH(int, sub);
        QFETCH(int, result);
        QFETCH(QStringList, heads);
        Rig rig;
        rig.fail('I', sub, sim::FaultKind::BadCrc);
        QCOMPARE(rig.master.ZapisKomPrzekaznikiQvex700(relay(), 1, false, kAddress, com3()), result);
        QCOMPARE(rig.heads(), heads);
    }

    // The relative alarm sends its end frame only after a good data frame.
    void relativeAlarmEndOnlyAfterGoodData()
    {
        Rig rig;
        rig.fail('I', 0x09, sim::FaultKind::Short);
        // 3 is the code for a reply of the wrong length. The relay write, by contrast, still sends
        // its end frame after bad data.
        QCOMPARE(rig.master.ZapisKomWejAnalogAlarmWzglednyQvex700(alarmA(), 2, false, kAddress, com3()), 3);
        QCOMPARE(rig.heads(), (QStringList{"I81", "I09"}));
    }

    // A reply of the wrong length or CRC gives the transaction's code and a zeroed record.
    void badRepliesLeaveZeroedRecords_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("result");
        QTest::newRow("short") << int(sim::FaultKind::Short) << 3;
        QTest::newRow("bad CRC") << int(sim::FaultKind::BadCrc) << 4;
    }
    void badRepliesLeaveZeroedRecords()
    {
        QFETCH(int, kind);
        QFETCH(int, result);
        Rig rig;
        // Gives the controller a real record first, so zeros after the failed read cannot be its
        // stored values.
        QCOMPARE(rig.master.ZapisKomWyjsciaAnalogoweQvex700(analogOutput(), 2, false, kAddress, com3()), 0);
        // Applies to any 'H' request, so the read of the output and the read of the program below
        // are both spoiled.
        rig.fail('H', -1, sim::FaultKind(kind));
        // Filled in advance, so the check shows that the failed read really cleared the record.
        TWyjscieAnalogowe o = analogOutput();
        QCOMPARE(rig.master.CzytajKomWyjsciaAnalogoweQVEX700(o, 2, kAddress, com3()), result);
        QCOMPARE(o, TWyjscieAnalogowe{});
        TProgram p = program();
        QCOMPARE(rig.master.CzytajProgramQVEX700(p, 9, kAddress, com3()), result);
        QCOMPARE(p, TProgram{});
    }

    // The modules read zeroes its record on a reply of the wrong length only.
    void modulesZeroedOnWrongLength_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("zeroed");
        QTest::newRow("short") << int(sim::FaultKind::Short) << 3 << true;
        QTest::newRow("bad CRC") << int(sim::FaultKind::BadCrc) << 4 << false;
    }
    void modulesZeroedOnWrongLength()
    {
        QFETCH(int, kind);
        QFETCH(int, result);
        QFETCH(bool, zeroed);
        Rig rig;
        rig.fail('F', 0x10, sim::FaultKind(kind));
        // Starts with values other than zero, so a record left as it was can be told from a
        // cleared one.
        TModulyWejWyKonfig m = modules();
        QCOMPARE(rig.master.CzytajModulyQVEX700(m, kAddress, com3()), result);
        QCOMPARE(m == TModulyWejWyKonfig{}, zeroed);
    }

    // Pages, then the CRC frame: "OK" gives 0, anything else 7.
    void pagesAndCrc_data()
    {
        QTest::addColumn<bool>("graphics");
        QTest::addColumn<bool>("rightCrc");
        QTest::addColumn<int>("result");
        QTest::newRow("firmware, right CRC") << false << true << 0;
        QTest::newRow("firmware, wrong CRC") << false << false << 7;
        QTest::newRow("graphics, right CRC") << true << true << 0;
        QTest::newRow("graphics, wrong CRC") << true << false << 7;
    }
    void pagesAndCrc()
    {
        QFETCH(bool, graphics);
        QFETCH(bool, rightCrc);
        QFETCH(int, result);
        Rig rig;
        QByteArray file;
        // 300 bytes make two full pages of 128 and a last one of 44, which needs padding.
        for (int i = 0; i < 300; ++i)
            file.append(char(i * 13));
        const int pageSize = 128;
        // Pages are counted from 0, so the last one here is page 2.
        for (int page = 0; page * pageSize < file.size(); ++page) {
            const QByteArray bytes = file.mid(page * pageSize, pageSize);
            const int r = graphics ? rig.master.ZapisGrafikaPageQvex700(page, pageSize, com3(), kAddress, bytes)
                                   : rig.master.ZapisFirmwarePageQvex700(page, pageSize, com3(), kAddress, bytes);
            QCOMPARE(r, 0);
        }
        // The CRC and the size cover the 300 bytes of the file and not the padding. Flipping the
        // lowest bit gives the wrong value for the failing rows.
        const std::uint16_t crc = bus::CRC16(file, int(file.size())) ^ (rightCrc ? 0 : 1);
        const int r = graphics ? rig.master.ZapisGrafikaCrcQvex700(crc, std::uint32_t(file.size()), com3(), kAddress)
                               : rig.master.ZapisFirmwareCrcQvex700(crc, std::uint32_t(file.size()), com3(), kAddress);
        QCOMPARE(r, result);
        QCOMPARE(rig.heads().constLast(), graphics ? QStringLiteral("J10") : QStringLiteral("J09"));
        QCOMPARE(rig.heads().constFirst(), graphics ? QStringLiteral("J0F") : QStringLiteral("J08"));
        // A page frame: head, page number low byte first, the page's bytes (the last padded).
        const QByteArray last = rig.requests().at(2);
        // Five bytes of head and two of CRC, then two for the page number and the full 128,
        // although just 44 came from the file.
        QCOMPARE(last.size(), 7 + 2 + pageSize);
        QCOMPARE(last.mid(5, 2).toHex(), QByteArray("0200"));
    }

    void logoPageAndCrcWithoutReply()
    {
        Rig rig;
        QCOMPARE(rig.master.ZapisLogoPageQvex700(1, 4, com3(), kAddress, QByteArray("\x01\x02\x03\x04", 4)), 0);
        // The frame length goes high byte first, 00 0d or 13 for 5 + 2 + 4 + 2 bytes, while the
        // page number goes low byte first, 01 00.
        QCOMPARE(rig.requests().at(0).mid(1, 10).toHex(' '), QByteArray("4a 0e 00 0d 01 00 01 02 03 04"));
        // A missing reply to the CRC frame gives 7, the same result as a rejected CRC, so a caller
        // cannot tell the two apart by the code.
        rig.fail('J', 0x09, sim::FaultKind::Silent);
        QCOMPARE(rig.master.ZapisFirmwareCrcQvex700(0x1234, 4, com3(), kAddress), 7);
    }

    void beginAndEndOnTheirOwn_data()
    {
        QTest::addColumn<bool>("start");
        QTest::addColumn<QString>("head");
        QTest::newRow("start") << true << "I81";
        QTest::newRow("stop") << false << "I82";
    }
    void beginAndEndOnTheirOwn()
    {
        QFETCH(bool, start);
        QFETCH(QString, head);
        Rig rig;
        // This command takes the address and the transfer settings together in one record, so both
        // must be filled in before the call.
        TUstawieniaSterownika u;
        u.adresRS = kAddress;
        u.t = com3();
        QCOMPARE(rig.master.set73onOffQVEX700(start, u), 0);
        QCOMPARE(rig.heads(), QStringList{head});
    }
};

QTEST_GUILESS_MAIN(TestVq02Qvex700)
#include "tst_vq02_qvex700.moc"
