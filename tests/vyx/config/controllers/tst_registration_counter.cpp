/*
 * Qt Test suite for the registration address and counter of simulated controllers, reached over a
 * serial pseudo-terminal and over a LAN adapter on loopback. The fixtures made in initTestCase()
 * (database, prompt, buses, bus master) are shared by the whole run, so a test first puts the
 * device and its LOGGERS row into a known state with controller() and storedController(). It then
 * calls a function or clicks a button of a window. The outcome is judged from outside: the
 * requests in the bus journal, the boxes recorded by the scripted prompt and the values that isql
 * reads from the database file.
 */
#include <QtTest>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "common/ui/PagesInRows.h"
#include "common/prompt/ScriptedPrompt.h"
#include "common/text/DelphiTime.h"
#include "common/ui/TpasekPostepu.h"
#include "sim/PersonalityFactory.h"
#include "sim/PtyEndpoint.h"
#include "sim/Qvex700Personality.h"
#include "sim/Qvex700RecordBuilder.h"
#include "sim/SimBus.h"
#include "sim/TcpEndpoint.h"
#include "sim/Tkr023Personality.h"
#include "tests/common/platform/TestFolders.h"
#include "tests/vyx/config/controllers/PortMapFile.h"
#include "tests/vyx/core/db/DbTestSupport.h"
#include "tests/vyx/core/users/CurrentSchemaModule.h"
#include "vyx/app/ProgramTranslations.h"
#include "vyx/comm/link/ResultTexts.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/commands/TFormLan.h"
#include "vyx/config/controllers/pages/ControllerSettingsWindow.h"
#include "vyx/config/readout/RegistrationAddress.h"
#include "vyx/config/controllers/pages/TFormSterSetLicznik.h"
#include "vyx/config/controllers/pages/TRegistFindDt.h"
#include "vyx/config/controllers/settings/RegistrationVerification.h"
#include "vyx/core/ProcessSettings.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"
#include "vyx/core/controllers/Tdm1Sterowniki.h"
#include "vyx/core/db/BaseSchema.h"
#include "vyx/core/db/TDataModule1.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "sim/LoopbackHost.h"
#include "tests/common/ui/Screenshot.h"

using namespace vyx;

namespace {

// A fake log for the date search: the record at logical position k (address (S + k) mod
// N) was written k minutes after the base time; `fail` pages cannot be read.
struct FakeLog {
    // The address of the oldest record. Addresses from here to the end of the log come first in
    // time, then those from 0 up to this one.
    int start = 0;
    // 131,072 records, which is 4,096 pages of 32.
    int size = 131072;
    QDateTime base{QDate(2026, 1, 1), QTime(0, 0)};
    int failFrom = -1;  // the probe from which reads fail (counted from 1)
    QList<int> probes;  // the record addresses probed
    // Builds the 32 records from address `first`, each with the time its logical position demands,
    // so the times rise steadily from `start` and fall back only where the log wraps onto its
    // oldest record.
    QByteArray page(int first) const
    {
        QList<QByteArray> records;
        for (int i = 0; i < 32; ++i) {
            // Turns an address into its age rank. Adding `size` before the modulo keeps the value
            // from going negative when the address lies below `start`: address 65,464 with start
            // 131,000 gives (65,464 - 131,000 + 131,072) % 131,072 = 65,536.
            const int k = ((first + i) - start + size) % size;
            records << sim::Qvex700RecordBuilder::record(sim::Qvex700RecordBuilder::Sample, base.addSecs(60LL * k), 1);
        }
        return sim::Qvex700RecordBuilder::page(records);
    }
};

}  // namespace

// The registration address read, the date search, the registration counter window, the
// verification of a Qvex 700's log and the registrations from a file, against the
// simulated controllers on a pseudo-terminal and behind the LAN adapter on loopback, and
// the embedded database (read back with isql-fb).
class TestRegistrationCounter : public QObject {
    Q_OBJECT

    static constexpr std::uint8_t kAddress = 9;
    // One serial number for the simulated device, the TCP endpoint and the LAN record, so that all
    // three agree.
    static constexpr std::uint32_t kSerial = 70456;
    // The TKR 023 sits on the same serial bus as the Qvex 700, so it needs an address of its own.
    static constexpr std::uint8_t kTkrAddress = 11;
    // The LOGGERS row that storedController() makes. Tests that touch the database put this id
    // into their record.
    static constexpr qint32 kId = 21;
    static inline const QString kLanHost = loopbackHost(162);

    // Holds the database, the port map and the copied record files; all of it goes away with the
    // test object.
    QTemporaryDir dir_;
    std::unique_ptr<Tdm1> dm_;
    std::unique_ptr<Tdm1Sterowniki> st_;
    // Records the boxes the program opens and answers them from what a test has queued. A question
    // without a queued answer counts as No, and a file picker without one as cancelled.
    ui::ScriptedPrompt prompt_;
    std::unique_ptr<ui::ScopedPrompt> scoped_;
    // Declared before pty_, which is built on it, so that the bus is destroyed after its endpoint.
    // The same holds for lanBus_ and tcp_.
    sim::SimBus bus_;
    std::unique_ptr<sim::PtyEndpoint> pty_;
    std::unique_ptr<TFkomunikacja> kom_;
    sim::SimBus lanBus_;
    std::unique_ptr<sim::TcpEndpoint> tcp_;
    std::unique_ptr<TFormLan> lan_;

    sim::SimBus& bus(bool lan) { return lan ? lanBus_ : bus_; }
    // Behind the LAN adapter the device is at address 1, while record() keeps 9 in ADDRESS485 for
    // both ways. The LAN rows therefore pass only if that field does not decide which device is
    // reached.
    static std::uint8_t address(bool lan) { return lan ? 1 : kAddress; }
    // Hands out the device itself rather than working inside the withDevice() callback. The
    // reference is good only until controller() replaces the device, so fetch it again after that
    // call.
    sim::Qvex700Personality& device(bool lan)
    {
        sim::Qvex700Personality* p = nullptr;
        bus(lan).withDevice<sim::Qvex700Personality>(address(lan), [&](sim::Qvex700Personality& d) { p = &d; });
        Q_ASSERT(p);
        return *p;
    }
    // Puts a fresh Qvex 700 on the chosen bus. The old device and its faults go first, so nothing
    // set by an earlier test remains, and the journal is emptied last, so that later counts hold
    // only the traffic of the running test.
    void controller(bool lan)
    {
        bus(lan).removeDevice(address(lan));
        bus(lan).clearFaults(address(lan));
        bus(lan).addDevice(address(lan), sim::createPersonality(QStringLiteral("qvex700")));
        device(lan).state().serial = kSerial;
        bus(lan).journal().clear();
    }
    // The settings record that matches controller(). The LAN variant keeps the serial fields and
    // adds the host and serial number on top, so LAN_ACTIVE is what picks the way.
    static TSterownikUstawienia record(bool lan)
    {
        TSterownikUstawienia r = NowySterownik();
        // Enough for tests that only read the device. Those that look at the database replace it
        // with kId.
        r.ID_LOGGER = 4;
        r.DEVICETYPE = QStringLiteral("qvex700");
        r.COM = 1;
        r.ADDRESS485 = kAddress;
        r.BAUDRATE = 19200;
        if (lan) {
            r.LAN_ACTIVE = 1;
            r.LAN_IP = kLanHost;
            r.NUMER_SERYJNY = kSerial;
        }
        return r;
    }
    // Only the boxes of kind Message; questions, pickers and the OwnMessage kind are left out and
    // are counted with countBoxes().
    QList<ui::ScriptedPrompt::Call> messages() const
    {
        QList<ui::ScriptedPrompt::Call> l;
        for (const auto& c : prompt_.calls())
            if (c.kind == ui::ScriptedPrompt::Kind::Message)
                l << c;
        return l;
    }
    static void addTransports()
    {
        QTest::addColumn<bool>("lan");
        QTest::newRow("pseudo-terminal") << false;
        QTest::newRow("LAN") << true;
    }

    QString dbPath() const { return dir_.filePath(QStringLiteral("vyx3.gdb")); }
    // A failed check here returns from this helper only. The calling test is marked as failed but
    // runs on with its next line.
    void exec(const QString& sql)
    {
        db::Query q(dm_->IBTransactionSet, QStringList{sql});
        QVERIFY2(dm_->WykonajZapis(q), qPrintable(sql));
    }
    // Reads one value through a separate database tool, so it sees what was really committed and
    // not what the program's own connection holds. The select should give one column of one row;
    // without any output the result is an empty string.
    QString isqlValue(const QString& select)
    {
        // With "set list on" isql prints a column as its name and value on one line.
        // "READ_ADDRESSPREVREG      777" is squeezed to single blanks, and the part after the
        // first blank, "777", is returned.
        const dbtest::ToolResult res = dbtest::isql(dbPath(), QStringLiteral("set list on;\n") + select + ";\n");
        for (const QString& line : res.output.split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                return line.simplified().section(QLatin1Char(' '), 1);
        return {};
    }
    int count(const QString& table)
    {
        return isqlValue(QStringLiteral("select count(*) from %1 where ID_LOGGER = %2").arg(table).arg(kId)).toInt();
    }
    // What the settings window needs from the program around it, wired to the fixtures. `shown`
    // stands in for showing a dialog and returns its result; left empty, no replacement is given.
    // kom_ is passed as a raw pointer, so busMaster() must not be called while a window made with
    // this context is in use.
    KontekstOknaSterownika context(std::function<int(QDialog&)> shown = {})
    {
        KontekstOknaSterownika k;
        k.kom = kom_.get();
        k.lan = lan_.get();
        k.poziomUprawnien = [] { return 100; };
        k.sterowniki = st_.get();
        // The window gets its own attachment to the database on demand instead of sharing the
        // fixture's.
        k.utworzMagazyn = [this] { return dm_->UtworzMagazyn(db::AttachmentRole::Window); };
        k.pokazOkno = std::move(shown);
        return k;
    }
    // The pages asked for, in order; a page asked again after a late reply counts once.
    QList<int> pageRequests(bool lan)
    {
        // Requests are filtered first and repeats removed afterwards, so a retry that follows
        // directly in this list counts as the same page.
        QList<QByteArray> requests;
        for (const auto& e : bus(lan).journal().entries())
            if (e.kind == sim::JournalEntry::Kind::Request && e.request.size() > 6 && e.request[1] == 'F'
                && e.request[2] == 0x05)
                requests << e.request;
        QList<int> blocks;
        for (const QByteArray& r : sim::withoutRepeats(requests))
            blocks << (quint8(r[5]) | (quint8(r[6]) << 8));
        return blocks;
    }
    // An empty text counts every box of the kind. Otherwise a box counts when either its text or
    // its caption equals the given one.
    int countBoxes(ui::ScriptedPrompt::Kind kind, const QString& text) const
    {
        int n = 0;
        for (const auto& c : prompt_.calls())
            n += c.kind == kind && (text.isEmpty() || c.text == text || c.caption == text);
        return n;
    }
    // Clicks the progress window's cancel button once its gauge shows `pages` done.
    QMetaObject::Connection cancelAt(int pages)
    {
        // The gauge belongs to the one shared progress window, and the context object `this` lives
        // for the whole run. The caller must disconnect the result, or later reads would be
        // cancelled at the same value too.
        return connect(ui::pasekPostepu().gauge(), &QProgressBar::valueChanged, this, [pages](int v) {
            if (v == pages)
                ui::pasekPostepu().cancelButton()->click();
        });
    }
    // Replaces the row of kId, so a test can call it whatever ran before. `lastReg` goes to
    // READ_ADDRESSLASTREG and `prevReg` to READ_ADDRESSPREVREG, the column the counter tests read
    // back. Processes already stored for the controller are not deleted here by name; tests that
    // count them do that themselves.
    void storedController(const QString& type, qint32 lastReg, qint32 prevReg)
    {
        exec(QStringLiteral("delete from LOGGERS where ID_LOGGER = %1").arg(kId));
        exec(QStringLiteral("insert into LOGGERS (ID_LOGGER, CAPTION_LOGGER, COM, ADDRESS485, DEVICETYPE, "
                            "ACTIVE_STATUS, READ_ADDRESSLASTREG, READ_ADDRESSPREVREG) values (%1, 'Komora', 1, %2, "
                            "'%3', 1, %4, %5)")
                 .arg(kId)
                 .arg(type == QLatin1String("tkr023") ? kTkrAddress : kAddress)
                 .arg(type)
                 .arg(lastReg)
                 .arg(prevReg));
    }

    // The bus master with the program's own read time-out, or a shorter one for a controller
    // that does not answer at all (no reply can come late there).
    void busMaster(int timeoutMs = PortOptions{}.timeoutStand)
    {
        PortOptions o;
        o.timeoutStand = timeoutMs;
        // The previous bus master is destroyed here, so pointers to it taken earlier are no longer
        // valid.
        kom_ = std::make_unique<TFkomunikacja>(o);
        kom_->UstawParametry();
    }

private slots:
    void initTestCase()
    {
        // The program's texts first, as the program loads them: the device profiles keep the default
        // channel names in the language of their first use.
        QVERIFY(vyxapp::loadProgramTranslations(*QCoreApplication::instance()));
        QVERIFY(dir_.isValid());
        // The order from here on matters: the controllers' module is built on the connected
        // database, the terminal must be started before its slave path can be mapped to COM 1, and
        // the bus master comes after that mapping.
        dm_ = baseSchemaModule(dbPath());
        QCOMPARE(dm_->DataModuleCreate(), Tdm1::StartStatus::Connected);
        st_ = std::make_unique<Tdm1Sterowniki>(*dm_);
        scoped_ = std::make_unique<ui::ScopedPrompt>(prompt_);
        // Serial traffic ends on bus_ and LAN traffic on lanBus_, each with its own journal, so a
        // test can tell which way a request really took.
        pty_ = std::make_unique<sim::PtyEndpoint>(bus_);
        QVERIFY2(pty_->start(), qPrintable(pty_->errorString()));
        QVERIFY(mapCom1ToTerminal(dir_.path(), pty_->slavePath()));
        busMaster();
        tcp_ = std::make_unique<sim::TcpEndpoint>(lanBus_, kSerial, kLanHost);
        QVERIFY2(tcp_->start(), qPrintable(tcp_->errorString()));
        lan_ = std::make_unique<TFormLan>(platform::Timing::real());
    }
    void cleanupTestCase()
    {
        // The bus master goes before the terminal it talks to, and st_ before dm_, because st_ was
        // built on a reference to *dm_.
        kom_.reset();
        pty_.reset();
        tcp_.reset();
        scoped_.reset();
        st_.reset();
        dm_.reset();
    }
    void init()
    {
        // Runs before every data row. It drops recorded boxes and unused answers, and a new bus
        // master brings back the normal time-out after a test that shortened it.
        prompt_.clear();
        busMaster();
    }

    // The address comes from the status ('F' 0x01, one request); the progress window
    // ends hidden; nothing is said.
    void addressRead_data() { addTransports(); }
    void addressRead()
    {
        QFETCH(bool, lan);
        controller(lan);
        // 0x1F0A3 is 127,139, which does not fit in 16 bits, so an address cut to two bytes would
        // show up here.
        device(lan).state().lastRecord = 0x1F0A3;
        // A value no read can give, so the comparison below proves that the address was written.
        qint32 address = -5;
        QCOMPARE(CzytajAdresRejestracji(address, record(lan), *kom_, *lan_), 0);
        QCOMPARE(address, 0x1F0A3);
        QVERIFY(messages().isEmpty());
        QVERIFY(!ui::pasekPostepu().isVisible());
        QList<QByteArray> statusRequests;
        for (const auto& e : bus(lan).journal().entries())
            if (e.kind == sim::JournalEntry::Kind::Request && e.request.size() > 2 && e.request[1] == 'F'
                && e.request[2] == 0x01)
                statusRequests << e.request;
        QCOMPARE(sim::withoutRepeats(statusRequests).size(), 1);  // asked again only after a late reply
    }

    // A controller that does not answer: the warning with the result's text for the type,
    // -1, the address untouched, the progress window hidden.
    void addressReadFails_data() { addTransports(); }
    void addressReadFails()
    {
        QFETCH(bool, lan);
        // The endpoint stays up and only the device is gone, so the link opens but no reply comes.
        bus(lan).removeDevice(address(lan));
        busMaster(100);  // nothing answers on the line: a short wait for nothing
        TSterownikUstawienia r = record(lan);
        bus::TOdczyty o{};
        // The failure code differs with the way the controller is reached, so it is taken from a
        // direct status read first. The text expected below is then made from this code instead of
        // a fixed number.
        const int code = CzytajStatusLicznika(o, r, *kom_, *lan_);
        QVERIFY(code > 0);
        prompt_.clear();
        qint32 address = 77;
        QCOMPARE(CzytajAdresRejestracji(address, r, *kom_, *lan_), -1);
        QCOMPARE(address, 77);
        const auto m = messages();
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].caption, QStringLiteral("Предупреждение"));
        QCOMPARE(m[0].text, OpisBleduTransmisji(code, QStringLiteral("qvex700")));
        QVERIFY(!m[0].text.isEmpty());
        QVERIFY(!ui::pasekPostepu().isVisible());
    }

    // The record of the reads: 2 tries, 1,200 ms, the serial line for any kind but LAN.
    void readSettings()
    {
        TSterownikUstawienia r = record(false);
        // Values unlike the expected ones in every field the function must override, so a field
        // simply copied through would fail.
        r.LiczbaProb = 5;
        r.TimeoutOdczytu = 3000;
        r.LAN_ACTIVE = 7;
        const TSterownikUstawienia k = UstawieniaOdczytuLicznika(r);
        QCOMPARE(k.LiczbaProb, 2);
        QCOMPARE(k.TimeoutOdczytu, 1200);
        QCOMPARE(k.LAN_ACTIVE, 0);
        QCOMPARE(k.COM, r.COM);
        QCOMPARE(k.ADDRESS485, r.ADDRESS485);
        QCOMPARE(UstawieniaOdczytuLicznika(record(true)).LAN_ACTIVE, 1);
    }

    // The bisection with a fake page reader: its probes, its wrap and its result.
    void search_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("targetMinutes");  // the target after the base, in minutes
        QTest::addColumn<int>("failFrom");
        QTest::addColumn<QList<int>>("firstProbes");
        QTest::addColumn<int>("result");  // -2: within the target's page; -1 none
        QTest::addColumn<int>("code");
        // The first probe is half the log away from the start, 65,536; the next goes half of the
        // rest up or down. Minute 100,000 is later than record 65,536, so 65,536 + 32,768 = 98,304
        // follows; for minute 20,000 in the next row it is 65,536 - 32,768 = 32,768.
        QTest::newRow("S = 0, target later") << 0 << 100000 << -1 << QList<int>{65536, 98304} << -2 << 0;
        QTest::newRow("S = 0, target earlier") << 0 << 20000 << -1 << QList<int>{65536, 32768} << -2 << 0;
        // The first probe is counted from the start address: 5,000 + 65,536 = 70,536. With nothing
        // older than the target the search narrows down to the start itself.
        QTest::newRow("target before every record gives S") << 5000 << -60 << -1 << QList<int>{70536} << 5000 << 0;
        // 131,000 + 65,536 = 196,536 lies past the end of the log, so the probe is at 196,536 -
        // 131,072 = 65,464.
        QTest::newRow("S near the end wraps to 0")
            << 131000 << 70000 << -1 << QList<int>{(131000 + 65536) % 131072} << -2 << 0;
        QTest::newRow("a failing page ends the search") << 0 << 100000 << 2 << QList<int>{65536, 98304} << -1 << 8;
    }
    void search()
    {
        QFETCH(int, start);
        QFETCH(int, targetMinutes);
        QFETCH(int, failFrom);
        QFETCH(QList<int>, firstProbes);
        QFETCH(int, result);
        QFETCH(int, code);
        FakeLog log;
        log.start = start;
        log.failFrom = failFrom;
        QList<int> positions;
        // The page compare under test gets a fake reader and a progress callback. A non-zero
        // return of the reader is the error code that must come out of Szukaj() unchanged.
        PorownajStroneZData compare(
            [&log](int address, QByteArray& page) {
                // Noted before the failure check, so failFrom = 2 makes the second probe itself
                // fail: the list already holds two entries by then.
                log.probes << address;
                if (log.failFrom > 0 && log.probes.size() >= log.failFrom)
                    return 8;
                page = log.page(address);
                return 0;
            },
            [&positions](int p) { positions << p; });
        TRegistFindDt find(TParamTrans{});
        find.UstawRozmiar(log.size);
        find.UstawPoczatek(start);
        find.UstawDate(text::toDelphiDate(log.base.addSecs(60LL * targetMinutes)));
        QList<int> probed;
        // Wraps the compare only to note the index of each probe; the decision is passed through
        // untouched.
        find.porownanie = [&](int index, const TParamTrans& p, double t, int& kod) {
            probed << index;
            return compare(index, p, t, kod);
        };
        QCOMPARE(find.Szukaj(), code);
        QCOMPARE(probed.mid(0, firstProbes.size()), firstProbes);
        // 131,072 is 2 to the 17th, so halving needs 17 probes to get down to one record; the
        // limit leaves room for one more.
        QVERIFY(find.probki() <= 18);
        // The progress starts at 10 and moves 2 per report: 10, 12, 14 and so on. After n reports
        // the last value must be 10 + 2 * (n - 1).
        QCOMPARE(positions.first(), 10);
        QCOMPARE(positions.last(), 10 + 2 * (positions.size() - 1));
        if (result == -2) {
            // Turns the found address back into its age rank, which equals minutes after the base
            // time. With start 131,000 the address 69,928 gives (69,928 - 131,000 + 131,072) %
            // 131,072 = 70,000. A distance under 32 means less than one page from the target.
            const int k = (find.wynik() - start + log.size) % log.size;
            QVERIFY2(qAbs(k - targetMinutes) < 32, qPrintable(QString::number(k)));
        } else {
            QCOMPARE(find.wynik(), result);
        }
        // No compare function is set on this one: a start of -1 must end with code 0 and no
        // result, which differs from a failed read, where the code is not 0.
        TRegistFindDt negative(TParamTrans{});
        negative.UstawPoczatek(-1);
        QCOMPARE(negative.Szukaj(), 0);
        QCOMPARE(negative.wynik(), -1);
    }

    // The page compare: the first record equal to the target and the second later gives 0;
    // a record without a valid time counts as before; an empty page gives 1.
    void pageCompare()
    {
        const QDateTime t(QDate(2026, 4, 7), QTime(0, 0));
        // The compare tells where to look next: 1 means the page lies before the target, -1 that
        // it lies after it, and 0 that the target was found in it.
        const double target = text::toDelphiDate(t);
        using B = sim::Qvex700RecordBuilder;
        QByteArray page = B::page({B::record(B::Sample, t, 1), B::record(B::Sample, t.addSecs(60), 1)});
        QCOMPARE(PorownajRekordyZData(page, target), 0);
        page = B::page({B::record(B::Sample, t.addSecs(60), 1), B::record(B::Sample, t.addSecs(120), 1)});
        // A record takes 32 bytes, so 64 bytes keep exactly the two records given. The first is
        // already a minute past the target, hence -1.
        QCOMPARE(PorownajRekordyZData(page.left(64), target), -1);
        page = B::page({B::record(B::Sample, t.addSecs(-60), 1)});
        QCOMPARE(PorownajRekordyZData(page.left(32), target), 1);
        // 0xFF in every byte yields no valid time. Counting it as before the target, like the
        // empty page below, gives the search a direction even there.
        QCOMPARE(PorownajRekordyZData(QByteArray(1024, '\xFF'), target), 1);
        QCOMPARE(PorownajRekordyZData(QByteArray(), target), 1);
    }

    // The counter texts: "0x" and four or more upper-case hex digits.
    void counterText()
    {
        QCOMPARE(TekstLicznika(0), QStringLiteral("0x0000"));
        QCOMPARE(TekstLicznika(0xabc), QStringLiteral("0x0ABC"));
        // Five digits stay whole; four is the least width and not a limit.
        QCOMPARE(TekstLicznika(0x1F0A3), QStringLiteral("0x1F0A3"));
    }

    // The verification from address 131,000: page 0 first, every page once (4,096 'F' 0x05),
    // then every control back and no box.
    void verificationWholeLog()
    {
        controller(false);
        // With this address the reading begins at page 0, so the pages come in plain order and the
        // first and last can be checked directly.
        device(false).state().lastRecord = 131000;
        storedController(QStringLiteral("qvex700"), 0, 0);
        TSterownikUstawienia r = record(false);
        r.ID_LOGGER = kId;
        ControllerSettingsWindow w(r, context());
        QVERIFY(w.stronaWidoczna(Strona::R7));
        // One queued Yes for the one question. The read does not start without it.
        prompt_.answerQuestion(true);
        // The debug trace is on while the log is read and off again afterwards.
        processSettings().setDebugMode(false);
        bool traceWhileReading = false;
        const auto c = connect(ui::pasekPostepu().gauge(), &QProgressBar::valueChanged, this, [&](int v) {
            // Values of 0 are skipped because the gauge may be reset before the reading starts.
            // The flag is collected in the slot, since click() returns only after the whole log
            // has been read.
            traceWhileReading = traceWhileReading || (v > 0 && processSettings().debugMode());
        });
        w.przyciskWeryfikacji()->click();
        disconnect(c);
        QVERIFY(traceWhileReading);
        const QList<int> blocks = pageRequests(false);
        // 131,072 records in pages of 32 make 4,096 pages. Together with the first and last number
        // this shows that the full range was asked for.
        QCOMPARE(blocks.size(), 4096);
        QCOMPARE(blocks.first(), 0);
        QCOMPARE(blocks.last(), 4095);
        QCOMPARE(countBoxes(ui::ScriptedPrompt::Kind::Question, QStringLiteral("Отсчитать из установки")), 1);
        QCOMPARE(countBoxes(ui::ScriptedPrompt::Kind::Message, QString()), 0);
        QVERIFY(w.przyciskWeryfikacji()->isEnabled());
        QVERIFY(w.strony()->isEnabled());
        // This test does not show the window, so isVisible() would say nothing here.
        // isVisibleTo(&w) tells whether the panel would appear if its window did.
        QVERIFY(!w.panelWeryfikacji()->isVisibleTo(&w));
        QVERIFY(!ui::pasekPostepu().isVisible());
        QVERIFY(!processSettings().debugMode());
    }

    // From address 0 the first page is that of address 128; a cancel after page k stops
    // there, with every control back and no message.
    void verificationCancel_data() { addTransports(); }
    void verificationCancel()
    {
        QFETCH(bool, lan);
        controller(lan);
        device(lan).state().lastRecord = 0;
        storedController(QStringLiteral("qvex700"), 0, 0);
        TSterownikUstawienia r = record(lan);
        r.ID_LOGGER = kId;
        ControllerSettingsWindow w(r, context());
        prompt_.answerQuestion(true);
        processSettings().setDebugMode(true);  // a trace the user turned on stays on
        // The slot clicks cancel while the third page is being reported, so no fourth page may be
        // requested.
        const auto c = cancelAt(3);
        w.przyciskWeryfikacji()->click();
        disconnect(c);
        QVERIFY(processSettings().debugMode());
        processSettings().setDebugMode(false);
        // Address 128 is in page 128 / 32 = 4, and three pages from there are 4, 5 and 6.
        QCOMPARE(pageRequests(lan), (QList<int>{4, 5, 6}));
        QCOMPARE(countBoxes(ui::ScriptedPrompt::Kind::Message, QString()), 0);
        QVERIFY(w.przyciskWeryfikacji()->isEnabled());
        QVERIFY(w.kontrolka(Kontrolka::DaneZPliku)->isEnabled());
        QVERIFY(w.strony()->isEnabled());
        QVERIFY(!ui::pasekPostepu().isVisible());
        // The progress window is shared, so a cancel must not stay marked on it once the read is
        // over.
        QVERIFY(!ui::pasekPostepu().przerwano());
        // No answers No: nothing is read.
        bus(lan).journal().clear();
        // The queued Yes was used up by the first click, so this question gets No. The journal was
        // emptied just before, so any page found now would belong to this click.
        w.przyciskWeryfikacji()->click();
        QVERIFY(pageRequests(lan).isEmpty());
    }

    // A page that cannot be read: the information box with its text; the pages before it
    // stay stored.
    void verificationFailingPage()
    {
        controller(false);
        using B = sim::Qvex700RecordBuilder;
        const QDateTime t(QDate(2026, 2, 3), QTime(9, 0));
        auto& log = device(false).state().log;
        // One process start and 63 samples are 64 records, which fill pages 0 and 1 exactly. What
        // is stored at the end therefore comes from the pages read before the failure.
        log.push_back(B::processStart(t, 31, 2, {600, 500, 400, 0, 0, 0}));
        for (int i = 1; i < 64; ++i)
            log.push_back(B::sample(t.addSecs(60 * i), 31, {600, 500, 400, 0, 0, 0}, 50, 0x8000 | i));
        device(false).state().lastRecord = 131000;
        storedController(QStringLiteral("qvex700"), 0, 0);
        // Removes the processes of earlier tests, so that the count at the end belongs to this
        // run.
        exec(QStringLiteral("delete from PROCES_MAIN where ID_LOGGER = %1").arg(kId));
        TSterownikUstawienia r = record(false);
        r.ID_LOGGER = kId;
        ControllerSettingsWindow w(r, context());
        prompt_.answerQuestion(true);
        const auto c = connect(ui::pasekPostepu().gauge(), &QProgressBar::valueChanged, this, [this](int v) {
            // The fault is set once two pages are done, so page 2 is the first without an answer.
            // It is limited to the page request 'F' 0x05; other requests are still answered.
            if (v == 2) {
                sim::FaultRule f;
                f.letter = 'F';
                f.subCommand = 0x05;
                f.kind = sim::FaultKind::Silent;
                bus_.addFault(kAddress, f);
            }
        });
        w.przyciskWeryfikacji()->click();
        disconnect(c);
        bus_.clearFaults(kAddress);
        const auto m = messages();
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].caption, QStringLiteral("Предупреждение"));
        QCOMPARE(m[0].icon, ui::MessageIcon::Information);
        // Code 8 is the result of a page that got no answer; the box must carry its text for this
        // controller type.
        QCOMPARE(m[0].text, OpisBleduTransmisji(8, QStringLiteral("qvex700")));
        // Only the first three are compared: two pages that were read and the one that failed.
        QCOMPARE(pageRequests(false).mid(0, 3), (QList<int>{0, 1, 2}));
        // Both stored pages belong to the one process begun by the first record, hence a single
        // row.
        QCOMPARE(count(QStringLiteral("PROCES_MAIN")), 1);
        QVERIFY(w.przyciskWeryfikacji()->isEnabled());
        QVERIFY(w.strony()->isEnabled());
    }

    // The registrations from a file written by the fixture's Python writer at build time: two
    // records, progress 0 of 100, "Конец"; a cut third record: the two and the input-output error.
    void fromFile_data()
    {
        QTest::addColumn<int>("extra");
        QTest::addColumn<bool>("ends");
        // `extra` is the number of bytes after the two whole records: 64 + 6 = 70 gives a third
        // record cut after 6 of its 32 bytes. `ends` tells whether the import finishes normally.
        QTest::newRow("64 bytes") << 0 << true;
        QTest::newRow("70 bytes") << 6 << false;
    }
    void fromFile()
    {
        QFETCH(int, extra);
        QFETCH(bool, ends);
        const QString file = dir_.filePath(QStringLiteral("records%1.bin").arg(extra));
        // QFile::copy() does not overwrite, so a copy that is already there has to go first.
        QFile::remove(file);
        QVERIFY(QFile::copy(helpers::testBinaryDir() + QStringLiteral("/fixtures/qvex700-records-%1.bin").arg(extra),
                            file));
        QCOMPARE(QFileInfo(file).size(), qint64(64 + extra));
        storedController(QStringLiteral("qvex700"), 0, 0);
        exec(QStringLiteral("delete from PROCES_MAIN where ID_LOGGER = %1").arg(kId));
        TSterownikUstawienia r = record(false);
        r.ID_LOGGER = kId;
        ControllerSettingsWindow w(r, context());
        QWidget* button = w.kontrolka(Kontrolka::DaneZPliku);
        QVERIFY(button && button->isVisibleTo(&w));
        // The picker hands this path to the window, so no real file dialog opens.
        prompt_.answerPicker(file);
        qobject_cast<QPushButton*>(button)->click();
        QCOMPARE(countBoxes(ui::ScriptedPrompt::Kind::OwnMessage, QStringLiteral("Конец")), ends ? 1 : 0);
        QCOMPARE(messages().size(), ends ? 0 : 1);
        QCOMPARE(ui::pasekPostepu().gauge()->value(), 0);
        QCOMPARE(ui::pasekPostepu().gauge()->maximum(), 100);
        QVERIFY(!ui::pasekPostepu().isVisible());
        // One process in both rows: the cut record ends the import with an error but does not undo
        // the two whole ones.
        QCOMPARE(count(QStringLiteral("PROCES_MAIN")), 1);
        QVERIFY(isqlValue(QStringLiteral("select count(*) from PROCES_DATA_026 d join PROCES_MAIN m on "
                                         "m.ID_PROCES = d.ID_PROCES where m.ID_LOGGER = %1")
                              .arg(kId))
                    .toInt()
                > 0);
        // A cancelled picker reads nothing.
        prompt_.clear();
        // The path was used up by the first click, so the picker now counts as cancelled. The
        // single recorded call is the picker itself, with no message after it.
        qobject_cast<QPushButton*>(button)->click();
        QCOMPARE(prompt_.calls().size(), 1);
    }

    // A file without one whole record imports nothing and says so, naming the file.
    void fromFileImportsNothing_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        // 20 bytes are less than the 32 of one record.
        QTest::newRow("a cut first record") << 20;
    }
    void fromFileImportsNothing()
    {
        QFETCH(int, size);
        const QString file = dir_.filePath(QStringLiteral("nothing%1.bin").arg(size));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, '\x01'));
        f.close();
        storedController(QStringLiteral("qvex700"), 0, 0);
        exec(QStringLiteral("delete from PROCES_MAIN where ID_LOGGER = %1").arg(kId));
        TSterownikUstawienia r = record(false);
        r.ID_LOGGER = kId;
        ControllerSettingsWindow w(r, context());
        prompt_.answerPicker(file);
        qobject_cast<QPushButton*>(w.kontrolka(Kontrolka::DaneZPliku))->click();
        // The normal closing message must not appear here, or an empty import would look like a
        // successful one.
        QCOMPARE(countBoxes(ui::ScriptedPrompt::Kind::OwnMessage, QStringLiteral("Конец")), 0);
        QCOMPARE(messages().size(), 1);
        QVERIFY2(messages()[0].text.contains(QFileInfo(file).fileName()), qPrintable(messages()[0].text));
        QVERIFY2(messages()[0].text.contains(QStringLiteral("ничего не импортировано")),
                 qPrintable(messages()[0].text));
        QCOMPARE(count(QStringLiteral("PROCES_MAIN")), 0);
    }

    // The counter window's choices, through the headless prompt: the zero, the TKR 023's
    // counter, the date on a TKR 023; Cancel without asking, OK after asking.
    void counterWindow_data()
    {
        // `choice` is the index of the radio button: 0 for zero, 1 for the controller's own
        // counter, 2 for the date search. `stored` is the value expected in READ_ADDRESSPREVREG
        // afterwards; the cancel row expects the 777 written beforehand.
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("result");
        QTest::addColumn<qint32>("stored");
        QTest::newRow("qvex700: zero") << "qvex700" << 0 << true << 0 << 0;
        QTest::newRow("qvex700: as in the controller") << "qvex700" << 1 << true << 0 << 0x1F0A3;
        QTest::newRow("tkr023: as in the controller") << "tkr023" << 1 << true << 0 << 0x1234;
        QTest::newRow("tkr023: the date falls back to zero") << "tkr023" << 2 << true << 0 << 0;
        QTest::newRow("cancel") << "qvex700" << 0 << false << -1 << 777;
    }
    void counterWindow()
    {
        QFETCH(QString, type);
        QFETCH(int, choice);
        QFETCH(bool, ok);
        QFETCH(int, result);
        QFETCH(qint32, stored);
        controller(false);
        device(false).state().lastRecord = 0x1F0A3;
        bus_.removeDevice(kTkrAddress);
        bus_.addDevice(kTkrAddress, sim::createPersonality(QStringLiteral("tkr023")));
        // Differs from the 5 passed in as the controller's address below, so a stored 0x1234 must
        // have been read from the device.
        bus_.withDevice<sim::Tkr023Personality>(kTkrAddress, [](auto& d) { d.state().counter = 0x1234; });
        storedController(type, 5, 777);
        TSterownikUstawienia u = record(false);
        u.DEVICETYPE = type;
        if (type == QLatin1String("tkr023"))
            u.ADDRESS485 = kTkrAddress;
        TStanLicznika stan;
        stan.ID_LOGGER = kId;
        stan.adresSterownika = 5;
        stan.licznikProgramu = 777;
        TFormSterSetLicznik window;
        bool shown = false;
        // Takes the place of the modal loop: the checks and clicks run on the window directly, and
        // the returned value is what the caller sees as the dialog's result.
        window.pokaz = [&](TFormSterSetLicznik& d) {
            shown = true;
            // QCOMPARE and QVERIFY leave with a plain return when they fail, which does not
            // compile in a function that returns int. The inner lambda returns nothing and so can
            // hold them; a failure leaves only that lambda and the scenario goes on.
            [&] {
                QCOMPARE(d.windowTitle(), QStringLiteral("Установить счетчик регистрации"));
                // 777 is 0x0309. A Qvex 700 shows the address read live from the device, while a
                // TKR 023 shows the 5 handed over in `stan`.
                QCOMPARE(d.stanVyx()->text(), QStringLiteral("0x0309"));
                QCOMPARE(d.stanSterownika()->text(),
                         type == QLatin1String("tkr023") ? QStringLiteral("0x0005") : QStringLiteral("0x1F0A3"));
                QCOMPARE(d.wybor(), type == QLatin1String("tkr023") ? 0 : 2);
                QCOMPARE(d.przyciskAnuluj()->text(), QStringLiteral("аннулируй"));
            }();
            // Drops what opening the window recorded, so the counts below belong to the choice and
            // the buttons.
            prompt_.clear();
            d.przyciskWyboru(choice)->setChecked(true);
            if (type == QLatin1String("tkr023") && choice == 2) {
                [&] {
                    QCOMPARE(countBoxes(ui::ScriptedPrompt::Kind::Message,
                                        QStringLiteral("Не поддерживается для этого типа контроллера")),
                             1);
                    QCOMPARE(prompt_.calls().first().caption, QStringLiteral("Внимание"));
                    // The refused choice has already jumped back to zero, so the OK below stores 0
                    // for this row.
                    QCOMPARE(d.wybor(), 0);
                }();
            }
            if (!ok) {
                d.przyciskAnuluj()->click();
                // Cancel must close the window without asking anything.
                [&] { QVERIFY(prompt_.calls().isEmpty() || choice == 2); }();
                return d.result();
            }
            // No keeps the window open; Yes closes it.
            d.przyciskOk()->click();
            [&] {
                QCOMPARE(countBoxes(ui::ScriptedPrompt::Kind::Question, QStringLiteral("Вы хотите перемен ")), 1);
            }();
            prompt_.answerQuestion(true);
            d.przyciskOk()->click();
            return d.result();
        };
        prompt_.clear();
        const int r = UstawLicznikRejestracji(
            window, stan, u, *kom_, *lan_, [this](qint32 id, qint32 v) { return st_->UstawPoziomRejestracji(id, v); });
        // The checks inside the callback count only if it ran at all.
        QVERIFY(shown);
        QCOMPARE(r, result);
        QCOMPARE(
            isqlValue(QStringLiteral("select READ_ADDRESSPREVREG from LOGGERS where ID_LOGGER = %1").arg(kId)).toInt(),
            stored);
        QVERIFY(!ui::pasekPostepu().isVisible());
    }

    // The counter button: with the LAN page active neither port nor baud is checked; the
    // window shows the stored counter; a database failure gives the warning with the text
    // of code 1; a picture of the window.
    void counterButton()
    {
        controller(true);
        device(true).state().lastRecord = 0x2345;
        // The stored last address 0x100 differs from the device's 0x2345, so the window shows
        // whether it read the controller or the row.
        storedController(QStringLiteral("qvex700"), 0x100, 0x40);
        TSterownikUstawienia r = record(true);
        r.ID_LOGGER = kId;
        bool shown = false;
        int shownTimes = 0;
        ControllerSettingsWindow w(r, context([&](QDialog& d) {
                                       shown = true;
                                       // The window opens twice in this test: first with the
                                       // stored 64 (0x0040), then with 65 (0x0041) after the
                                       // update further down.
                                       const bool first = shownTimes++ == 0;
                                       // The counter window is the only dialog the button opens
                                       // through this hook here, which is what makes the cast
                                       // hold.
                                       auto& c = static_cast<TFormSterSetLicznik&>(d);
                                       [&] {
                                           QCOMPARE(c.stanSterownika()->text(), QStringLiteral("0x2345"));
                                           QCOMPARE(c.stanVyx()->text(),
                                                    first ? QStringLiteral("0x0040") : QStringLiteral("0x0041"));
                                       }();
                                       c.przyciskWyboru(0)->setChecked(true);
                                       c.show();
                                       [&] { QVERIFY(QTest::qWaitForWindowExposed(&c)); }();
                                       c.przyciskWyboru(2)->setChecked(true);
                                       [&] { QVERIFY(testshots::save(c, QStringLiteral("registration-counter"))); }();
                                       // Choice 2 was set only for the picture. Zero must be
                                       // chosen again, because the trigger below and the final
                                       // check both rely on 0 being stored.
                                       c.przyciskWyboru(0)->setChecked(true);
                                       prompt_.answerQuestion(true);
                                       c.przyciskOk()->click();
                                       return c.result();
                                   }));
        QTest::keyClick(&w, Qt::Key_F10);
        auto* button = qobject_cast<QPushButton*>(w.kontrolka(Kontrolka::Licznik));
        QVERIFY(button->isVisibleTo(&w));
        QVERIFY(button->isEnabled());
        QVERIFY(w.stronaLanAktywna());
        // Neither port nor baud is chosen from here on. While the LAN page is active the button
        // must not complain; on the RS-485 page at the end the same empty port must stop it.
        w.port()->setCurrentIndex(-1);
        w.predkosc()->setCurrentIndex(-1);
        // The store fails: the warning with the text of code 1.
        QVERIFY(dbtest::isql(dbPath(),
                             QStringLiteral("create exception E_LICZNIK 'refused';\n"
                                            "set term ^;\n"
                                            "create trigger T_LICZNIK for LOGGERS before update as begin "
                                            "if (new.READ_ADDRESSPREVREG = 0 and old.READ_ADDRESSPREVREG = "
                                            "64) then exception E_LICZNIK; end^\n"
                                            "set term ;^\ncommit;\n"))
                    .exitCode
                == 0);
        prompt_.clear();
        button->click();
        QVERIFY(shown);
        QCOMPARE(
            countBoxes(ui::ScriptedPrompt::Kind::OwnMessage, QStringLiteral("Поля не могут быть пустыми: Порт COM")),
            0);
        QCOMPARE(countBoxes(ui::ScriptedPrompt::Kind::Message, OpisBleduTransmisji(1, QStringLiteral("qvex700"))), 1);
        // The refused update must leave the old counter, 0x40 = 64, in place.
        QCOMPARE(isqlValue(QStringLiteral("select READ_ADDRESSPREVREG from LOGGERS where ID_LOGGER = %1").arg(kId)),
                 QStringLiteral("64"));
        // Stored: "Произошло изменение".
        exec(QStringLiteral("update LOGGERS set READ_ADDRESSPREVREG = 65 where ID_LOGGER = %1").arg(kId));
        prompt_.clear();
        shown = false;
        button->click();
        QVERIFY(shown);
        QCOMPARE(countBoxes(ui::ScriptedPrompt::Kind::OwnMessage, QStringLiteral("Произошло изменение")), 1);
        QCOMPARE(isqlValue(QStringLiteral("select READ_ADDRESSPREVREG from LOGGERS where ID_LOGGER = %1").arg(kId)),
                 QStringLiteral("0"));
        // The RS-485 page without a port: the port is asked for.
        prompt_.answerQuestion(true);
        w.przyciskRs485()->click();
        // The port is checked only once the serial page is the active one. The message must then
        // come before the counter window opens, so `shown` stays false.
        if (!w.stronaLanAktywna()) {
            prompt_.clear();
            shown = false;
            button->click();
            QVERIFY(!shown);
            QCOMPARE(countBoxes(ui::ScriptedPrompt::Kind::OwnMessage,
                                QStringLiteral("Поля не могут быть пустыми: Порт COM")),
                     1);
        }
    }
};

// Creates the application object before the tests run, which initTestCase() relies on when it
// loads the translations. The .moc file must be included below because the Q_OBJECT class is
// defined in this source file.
QTEST_MAIN(TestRegistrationCounter)
#include "tst_registration_counter.moc"
