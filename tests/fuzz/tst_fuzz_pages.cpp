// The log pages and replies devices send, damaged: the page decoders of every family
// (HLS family, Qvex 700, Prek-50, TKR 023, TKS register image, identification terminals)
// and the current-values and status decoders. Each must end normally on any bytes, with
// a refusal or with values, and never read past what it was given.

#include <QTest>

#include "common/bus/Frame.h"
#include "common/bus/Qvex700Codec.h"
#include "common/bus/TOdczyty.h"
#include "common/records/SectionWire.h"
#include "sim/HlsPageBuilder.h"
#include "sim/HlsPersonality.h"
#include "sim/Prek50Personality.h"
#include "sim/PrekRecordBuilder.h"
#include "sim/Qvex700Personality.h"
#include "sim/Qvex700RecordBuilder.h"
#include "sim/TerminalPageBuilder.h"
#include "sim/TerminalPersonality.h"
#include "sim/Tkr023Personality.h"
#include "sim/TkrRecordBuilder.h"
#include "sim/TksImageBuilder.h"
#include "sim/TksPersonality.h"
#include "sim/Vq02ConverterPersonality.h"
#include "tests/fuzz/FuzzFrames.h"
#include "tests/vyx/comm/logs/FakeHlsStore.h"
#include "configurators/VqFrames.h"
#include "configurators/VqRecords.h"
#include "vyx/comm/readings/BiezaceDekodery.h"
#include "vyx/comm/readings/BiezaceTerminala.h"
#include "vyx/comm/readings/BiezaceTks.h"
#include "vyx/comm/commands/KomendyBezposrednie.h"
#include "vyx/comm/commands/KomendyModulu.h"
#include "vyx/comm/commands/KomendyProgramu.h"
#include "vyx/comm/commands/KomendyVq02.h"
#include "vyx/comm/logs/terminal/TerminalParser.h"
#include "vyx/comm/logs/hls/HlsPageInterpreter.h"
#include "vyx/comm/logs/hls/HlsParser.h"
#include "vyx/comm/logs/prek/PrekParser.h"
#include "vyx/comm/logs/qvex700/Qvex700Parser.h"
#include "vyx/comm/logs/tkr/TkrParser.h"
#include "vyx/comm/logs/tks/TksWriter.h"
#include "vyx/comm/logs/tks/TksParser.h"
#include "vyx/core/catalog/DeviceCatalogue.h"

using namespace vyx;

// Builds one fuzz::FrameFormat for each kind of page or reply and runs them all through one Qt
// Test function. A format has a name, a function that makes the undamaged seed bytes and a
// function that decodes given bytes. Seeds come from the simulated devices and page builders, and
// in places from the program's own requests or write blocks. The decode function returns an empty
// string when a case is in order and a message when a rule is broken. formats_data() puts each
// format in a table row, and formats() hands it to fuzz::runFrameFormat(). The metatype
// declaration lets a FrameFormat travel in such a row.
Q_DECLARE_METATYPE(fuzz::FrameFormat)

using fuzz::FrameFormat;

namespace {

// The seeds take this fixed moment instead of the current one, so that a seed is the same bytes on
// every run and a failing case can be repeated.
const QDateTime kTime(QDate(2026, 3, 14), QTime(8, 30, 15));

// Fills both forms of a request, the separate fields and the whole frame, from the same arguments,
// so the two agree whichever one the simulated device reads. fromFrame() goes the other way and
// takes the fields out of a finished frame.
sim::Request request(std::uint8_t letter, std::uint8_t sub, const QByteArray& data = {})
{
    sim::Request r;
    r.address = 4;
    r.letter = letter;
    r.subCommand = sub;
    r.data = data;
    r.frame = bus::buildFrame(r.address, letter, sub, data);
    return r;
}

// ---- log pages -----------------------------------------------------------------------

FrameFormat hlsPage(const QString& name, QLatin1StringView type)
{
    // The five HLS formats share these seeds and differ only in their name and in the device type
    // given to the parser, so the same page is read under the rules of each type.
    FrameFormat f;
    f.name = name;
    f.seeds = [] {
        sim::HlsPageBuilder::Start start;
        start.time = kTime;
        start.processNumber = 17;
        start.storedProgram = 3;
        sim::HlsPageBuilder::Status status;
        status.time = kTime.addSecs(60);
        status.setTemperature = 755;
        sim::HlsPageBuilder::Sample sample;
        sample.chamber = 712;
        sample.core = 455;
        sample.humidity = 60;
        sample.flags = 0x80;
        sim::HlsPageBuilder page;
        page.start(start).status(status).measurement(sample, 9);
        // The first measurement carried flags 0x80 and the next two carry 0x04, so the page has a
        // change of flags in the middle of a process.
        sample.flags = 0x04;
        page.measurement(sample, 9).measurement(sample, 9);
        status.flags = 0x20;
        page.status(status);
        sim::HlsPageBuilder ids;
        // The second page covers what the first lacks: identifiers, two filled and ten empty, and
        // an operator action, both placed before the process start.
        ids.identifiers({QByteArray("12345"), QByteArray("ABC"), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}})
            .operatorAction(kTime, 4, 2)
            .start(start)
            .measurement(sample, 9);
        return QList<QByteArray>{page.page(), ids.page()};
    };
    // The type is captured as a view, not as a copy of its characters. The lambda runs after
    // hlsPage() has returned, so callers must pass a string that lives on, such as the vyx::kType
    // constants.
    f.decode = [type](const QByteArray& bytes) {
        vyx::hlslog::HlsParseOptions options;
        options.deviceType = type;
        options.splitIdentifier = true;
        // The first two lengths, 2 + 3, add up to the five characters of the seed identifier
        // 12345, so splitting has a full match to work on; the remaining lengths are zero.
        options.splitLengths = {2, 3, 0, 0, 0, 0, 0, 0};
        // The parsed result is dropped, since here it only matters that parsing ends normally. The
        // same bytes then go through the path that writes to a store.
        vyx::hlslog::parseHlsPage(bytes, options);
        // A new store for each case, so a process opened by one damaged page cannot change how the
        // next page is handled.
        FakeHlsStore store;
        vyx::hlslog::PrzetworzStroneHLS(bytes, store, 7, options);
        return QString();
    };
    return f;
}

FrameFormat qvex700Page()
{
    FrameFormat f;
    f.name = QStringLiteral("qvex700_page");
    f.seeds = [] {
        using B = sim::Qvex700RecordBuilder;
        const B::Channels channels{712, 650, 455, 300, 0, 0};
        return QList<QByteArray>{
            B::page({B::processStart(kTime, 5, 3, channels), B::sample(kTime.addSecs(60), 5, channels, 600, 0),
                     B::name(B::ProgramName, kTime, 5, 0, QStringLiteral("Szynka")),
                     B::name(B::StepName, kTime, 5, 1, QStringLiteral("Wędzenie")), B::identifier(1, kTime, 5, "4711"),
                     B::event(B::AlarmStart, kTime, 5, 3), B::allSetValues(kTime, 5, 90, 1, 2, 750, 600, 70),
                     B::stepAdditions(kTime, 5, {1, 2, 3, 4, 5, 6, 7, 8}), B::oneSetValue(B::SetHumidity, kTime, 5, 65),
                     B::record(B::ProcessEnd, kTime.addSecs(600), 5)})};
    };
    f.decode = [](const QByteArray& bytes) {
        // The seed lists ten records, but 32 positions are asked for. The later ones, and those a
        // shortened page no longer holds, test the parser's own check of the index.
        for (int i = 0; i < 32; ++i) {
            // The try block is inside the loop, so a bad record ends only its own turn. Only
            // BadRecord counts as a refusal; an exception of another type leaves the decoder and
            // is not hidden here.
            try {
                const vyx::qvexlog::Qvex700Record r = vyx::qvexlog::parseQvex700Record(bytes, i);
                // The record goes to all the readers whatever its type, so the name reader also
                // meets samples and the measurement reader also meets names. If one of them throws
                // BadRecord, the rest are skipped for this record.
                vyx::qvexlog::eventOfType(r.type);
                vyx::qvexlog::measurementOf(r, 0);
                vyx::qvexlog::measurementOf(r, 1);
                vyx::qvexlog::alarmValueOf(r);
                vyx::qvexlog::nameHalfOf(r);
                vyx::qvexlog::nameTextOf(r);
                vyx::qvexlog::identifierTextOf(r);
                vyx::qvexlog::stepAdditionsOf(r);
            } catch (const vyx::qvexlog::BadRecord&) {
                // a record the page goes on without
            }
        }
        return QString();
    };
    return f;
}

FrameFormat prekBlock()
{
    FrameFormat f;
    f.name = QStringLiteral("prek50_block");
    f.seeds = [] {
        sim::Prek50Personality device;
        for (int i = 0; i < 30; ++i) {
            sim::PrekRecordBuilder r;
            r.time = kTime.addSecs(60 * i);
            r.chamber = 700 + i;
            // Each third record, from 0 to 27, has no core reading. Record 7 is the one that is
            // not a sample; it keeps a core value of 407, as 7 is not divisible by 3.
            r.core = i % 3 == 0 ? sim::PrekRecordBuilder::kNoReading : 400 + i;
            r.kind = i == 7 ? sim::PrekRecordBuilder::kKindNotASample : sim::PrekRecordBuilder::kKindWithSeconds;
            device.state().records.push_back(r.record());
        }
        // The two requests differ only in their second byte. The last byte, 0x18, is 24, which is
        // also one of the counts the decoder below is given.
        return QList<QByteArray>{device.reply(request('D', 0x01, QByteArray::fromHex("00000018"))),
                                 device.reply(request('D', 0x01, QByteArray::fromHex("00010018")))};
    };
    f.decode = [](const QByteArray& bytes) {
        // The answers of these two checks are not used to skip the block: the records are read
        // even when the length does not match, so prekBlockRecords() has to cope with that by
        // itself.
        vyx::preklog::prekBlockLengthMatches(bytes);
        vyx::preklog::prekBlockEmpty(bytes);
        // Six counts with three block numbers make 18 readings of each case. The count does not
        // come from the bytes, so 0 and 100000 test it against a block that holds far more or far
        // fewer records.
        for (int count : {0, 1, 24, 30, 48, 100000})
            for (int block : {0, 1, 2})
                for (const vyx::preklog::PrekRecord& r : vyx::preklog::prekBlockRecords(bytes, block, count))
                    r.isSample();
        return QString();
    };
    return f;
}

FrameFormat tkrPage()
{
    FrameFormat f;
    f.name = QStringLiteral("tkr023_page");
    f.seeds = [] {
        sim::TkrRecordBuilder start;
        start.kind = 1;
        start.time = kTime;
        start.processNumber = 12;
        // The sample starts as a copy of the start record, so both carry the same time and process
        // number 12.
        sim::TkrRecordBuilder sample = start;
        sample.kind = 4;
        sample.chamber = 712;
        sample.core = 455;
        sample.setCycleMinutes = 90;
        return QList<QByteArray>{start.page(), sample.page()};
    };
    f.decode = [](const QByteArray& bytes) {
        vyx::tkrlog::parseTkrRecord(bytes);
        return QString();
    };
    return f;
}

// A process store that keeps nothing: the walk's decisions only.
class NullWalkStore : public vyx::tkslog::TksWriter {
public:
    // Both lookups answer 0, a number DodajNaglowekProcesu() never gives out, so the walk is never
    // handed a process that an earlier call added.
    int ZnajdzOtwartyProces(int, int, const QString&, double) override { return 0; }
    int ZnajdzProcesPoNumerze(int, int, double) override { return 0; }
    // Counts before returning, so the first process gets 1, the next 2, and no header is mistaken
    // for the 0 of the lookups.
    int DodajNaglowekProcesu(int, double, int, int, const QStringList&) override { return ++headers; }
    // Stays 0 after DodajProbke() too, because no sample is kept.
    double CzasOstatniejProbki(int) override { return 0; }
    // Success is reported for each sample, and failed() stays false, so the store gives the walk
    // no reason to stop early and the damaged bytes alone decide how far it goes.
    bool DodajProbke(const store::PlainSample&) override { return true; }
    bool PoprawOstatniaProbke(const store::PlainSample&) override { return true; }
    void ZamknijProces(int, double) override { }
    bool failed() const override { return false; }
    int headers = 0;
};

FrameFormat tksImage()
{
    FrameFormat f;
    f.name = QStringLiteral("tks_image");
    f.seeds = [] {
        sim::TksImageBuilder image;
        sim::TksImageBuilder::Block block;
        block.processNumber = 3;
        block.digits = {1, 2, 3, 4, 5, 6, 7, 8};
        image.at(sim::TksImageBuilder::kFirstRingWord).block(block);
        for (int i = 0; i < 20; ++i)
            image.sample(60 + i, 450 + i, 700 + i);
        image.event(5, 2).sample(61, 460, 710);
        block.processNumber = 4;
        block.halfDegrees = true;
        // The second process starts ten words before the last ring word, so the seed has data near
        // the end of the ring as well as at its beginning. It reuses the block with the same
        // digits, but with number 4 and half degrees.
        image.at(sim::TksImageBuilder::kLastRingWord - 10).block(block).sample(50, 400, 600).sample(51, 401, 601);
        return QList<QByteArray>{image.image()};
    };
    f.decode = [](const QByteArray& bytes) {
        for (QLatin1StringView type : {vyx::kTypeTks026, vyx::kTypeTks051n}) {
            vyx::tkslog::TksParser decoder(bytes, type);
            // Asked once on its own as well, apart from the walk, so the search for the oldest
            // block meets each damaged image directly.
            decoder.oldestBlock();
            vyx::tkslog::TksWalkOptions options;
            options.deviceType = type;
            options.idLogger = 7;
            options.splitIdentifier = true;
            // Two lengths of 4 take up the eight digits of the seed block, 1 to 8, as two halves.
            options.splitLengths = {4, 4, 0, 0, 0, 0, 0, 0};
            // Created anew for each type, so process numbers start again from 1 and the second
            // walk does not depend on the first.
            NullWalkStore store;
            int count = 0;
            vyx::tkslog::walkTksImage(bytes, options, store, {}, count);
        }
        return QString();
    };
    return f;
}

// The model shapes the seed and the family chooses how it is decoded. Nothing here checks that
// they belong together, so the caller must pass a matching pair.
FrameFormat terminalPage(const QString& name, const QString& model, TerminalFamily family)
{
    FrameFormat f;
    f.name = name;
    f.seeds = [model] {
        sim::TerminalPageBuilder page(model);
        page.start = kTime;
        page.interval = 2;
        page.operatorCode = QStringLiteral("42");
        for (int i = 0; i < 12; ++i)
            page.records.append({700 + i, 450 + i, 300, 60, 0x04, i % 3});
        QList<QByteArray> seeds{page.processPage()};
        seeds += sim::TerminalPageBuilder::identifierPages(
            0x3, {{QStringLiteral("1234"), QStringLiteral("99")}, {QStringLiteral("Szynka")}});
        return seeds;
    };
    f.decode = [family](const QByteArray& bytes) {
        // The page kind is asked for but not acted on: head and records are decoded from
        // identifier pages too, which hold neither in the expected places.
        terminalPageKind(bytes);
        decodeTerminalHead(bytes);
        for (const TerminalRecord& r : terminalRecords(bytes, family))
            r.alarmCode(family);
        return QString();
    };
    return f;
}

// ---- replies -------------------------------------------------------------------------

FrameFormat prekCurrentValues()
{
    FrameFormat f;
    f.name = QStringLiteral("prek50_current_values");
    f.seeds = [] {
        sim::Prek50Personality device;
        auto& s = device.state();
        s.clock.set(kTime);
        // Two of the three values are negative, so the seed holds numbers whose sign has to
        // survive the decoding.
        s.values = {-3000, 250, -200};
        s.status = 4;
        s.cycleSeconds = 3600;
        return QList<QByteArray>{device.reply(request('F', 0x37))};
    };
    f.decode = [](const QByteArray& bytes) {
        TDanePrek d;
        // The record is new, so after a refusal it must still equal a default one. This catches a
        // decoder that stores some fields and only then finds the bytes wrong.
        if (!DekodujBiezacePrek(d, bytes) && !(d == TDanePrek()))
            return QStringLiteral("refused, but the record is not cleared");
        return QString();
    };
    return f;
}

FrameFormat qvex700Replies()
{
    FrameFormat f;
    f.name = QStringLiteral("qvex700_status_current_values");
    f.seeds = [] {
        sim::Qvex700Personality device;
        auto& s = device.state();
        s.clock.set(kTime);
        s.version = 1005;
        s.state1 = 3;
        s.program = 4;
        s.setChamber = -125;
        // 0x1FFE0 is 131040, more than 16 bits can hold, so the seed has a record position that
        // uses the higher bytes.
        s.lastRecord = 0x1FFE0;
        s.chamber = 712;
        s.humidity = 655;
        return QList<QByteArray>{device.reply(request('F', 0x01)), device.reply(request('F', 0x02))};
    };
    f.decode = [](const QByteArray& bytes) {
        // Each decoder gets its own object, so values left by one cannot hide what another does.
        // Both replies go to all three, so each also meets a reply meant for another command.
        bus::TOdczyty o;
        bus::DekodujStatusQVEX700(bytes, o);
        bus::TOdczyty lan;
        DekodujStatusQVEX700Lan(bytes, lan);
        bus::TOdczyty current;
        bus::DekodujBiezaceQVEX700(bytes, current);
        // The version text is asked for even when the status was refused, so it must cope with any
        // number the damaged bytes give.
        WezOpisWersji(o.wersja);
        return QString();
    };
    return f;
}

FrameFormat terminalCurrentValues()
{
    FrameFormat f;
    f.name = QStringLiteral("terminal_current_values");
    f.seeds = [] {
        QList<QByteArray> seeds;
        for (const QString& model : {QStringLiteral("kev120"), QStringLiteral("rav120"), QStringLiteral("fyn120")}) {
            sim::TerminalPersonality device(model);
            device.state().clock.set(kTime);  // the seed is the same whatever the day
            seeds << device.reply(request('F', 0x00));
        }
        return seeds;
    };
    f.decode = [](const QByteArray& bytes) {
        // Each reply is read in all three layouts, so two of the three readings use a layout the
        // reply was not made for.
        for (UkladTerminala layout : {UkladTerminala::Kev120, UkladTerminala::Rav120, UkladTerminala::Fyn120}) {
            vyx::TDaneBiezace d;
            DekodujBiezaceTerminala(bytes, layout, d);
        }
        return QString();
    };
    return f;
}

FrameFormat tksCurrentValues()
{
    FrameFormat f;
    f.name = QStringLiteral("tks_current_values");
    f.seeds = [] {
        QList<QByteArray> seeds;
        for (const QString& model : {QStringLiteral("tks026"), QStringLiteral("tks051n")}) {
            sim::TksPersonality device(model);
            device.state().clock.set(kTime);
            // Built by hand, because this request addresses a register and has no letter and
            // subcommand; only the address and the frame are filled in.
            sim::Request r;
            r.address = 4;
            r.frame = QByteArray::fromHex("0404020000800000");
            // The register number replaces bytes 2 and 3 of the frame, high byte first: 0x1234
            // would become 0x12, then 0x34.
            r.frame[2] = char(kRejestrBiezacychTks >> 8);
            r.frame[3] = char(kRejestrBiezacychTks & 0xFF);
            // The decoder takes the register data after the three head bytes, without the CRC.
            const QByteArray reply = device.reply(r);
            // The 5 is the three head bytes plus two CRC bytes: a reply of 25 bytes leaves 20,
            // from index 3 to 22.
            seeds << reply.mid(3, reply.size() - 5);
        }
        return seeds;
    };
    f.decode = [](const QByteArray& bytes) {
        // Three types with two protocols give six readings of each case. The third type has no
        // seed of its own and reads those of the other two.
        for (QLatin1StringView type : {vyx::kTypeTks026, vyx::kTypeTks051n, vyx::kTypeTk700sab})
            for (int protocol : {0, 1}) {
                vyx::TDaneBiezace d;
                DekodujBiezaceTks(bytes, type, protocol, d);
            }
        return QString();
    };
    return f;
}

// A request the program builds, as the simulated device receives it.
sim::Request fromFrame(const QByteArray& frame)
{
    // The frame must hold at least its three leading bytes, since at() does not accept an index
    // past the end. It is meant for requests the program built, not for damaged bytes.
    sim::Request r;
    r.address = static_cast<std::uint8_t>(frame.at(0));
    r.letter = static_cast<std::uint8_t>(frame.at(1));
    r.subCommand = static_cast<std::uint8_t>(frame.at(2));
    r.data = frame.mid(bus::kHeadSize, frame.size() - bus::kFrameOverhead);
    r.frame = frame;
    return r;
}

// The 'F' 0x00 replies of the HLS family, the TKR 023 and the VQ-026 monitor, each read by
// every decoder of that command.
FrameFormat currentValuesF00()
{
    FrameFormat f;
    f.name = QStringLiteral("current_values_hls_tkr_vq026");
    f.seeds = [] {
        QList<QByteArray> seeds;
        for (const QString& model : {QStringLiteral("hls2000"), QStringLiteral("vrl-500"), QStringLiteral("hls-500")}) {
            sim::HlsPersonality device(model);
            device.state().clock.set(kTime);
            seeds << device.reply(request('F', 0x00));
        }
        sim::Tkr023Personality tkr;
        tkr.state().clock.set(kTime);
        tkr.state().chamber = 712;
        tkr.state().running = true;
        seeds << tkr.reply(request('F', 0x00));
        return seeds;
    };
    f.decode = [](const QByteArray& bytes) {
        // The four calls share one object, so each decoder starts with what the previous one left
        // in it, not with empty values.
        bus::TOdczyty o;
        bus::DekodujBiezaceHLS2000(bytes, o);
        bus::DekodujBiezaceHLS2000(bytes, o, bus::kSetupToolReading);
        bus::DekodujBiezaceVRL500(bytes, o);
        bus::DekodujBiezaceTKR023(bytes, o);
        vyx::TDaneBiezace d;
        DekodujBiezaceVQ026(bytes, d);
        DekodujIdentyfikatory(bytes, 5, d);
        TVQ_info info;
        DekodujVQ_info(bytes, info);
        return QString();
    };
    return f;
}

FrameFormat qvex700SetupSerial()
{
    FrameFormat f;
    f.name = QStringLiteral("qvex700_setup_serial");
    f.seeds = [] {
        sim::Qvex700Personality device;
        for (int i = 0; i < 100; ++i)
            device.state().setup[static_cast<size_t>(i)] = (i % 2 ? -1 : 1) * i * 1000;
        device.state().serial = 0x01020304;
        return QList<QByteArray>{device.reply(fromFrame(bus::ZapytanieSetupQvex700(4))),
                                 device.reply(fromFrame(bus::ZapytanieNumeruSeryjnegoQVEX700(4)))};
    };
    f.decode = [](const QByteArray& bytes) {
        bus::TSetupQvex700 values{};
        bus::DekodujSetupQvex700(bytes, values);
        std::int32_t serial = 0;
        bus::DekodujNumerSeryjnyQVEX700(bytes, serial);
        return QString();
    };
    return f;
}

// The module link's answers: program pages (a page read answers in the write layout, the
// inner head replaced), read by the program page, SETUP, alarm and process decoders.
FrameFormat moduleAnswers()
{
    FrameFormat f;
    f.name = QStringLiteral("module_answers");
    f.seeds = [] {
        setup::TProgramProj p = setup::TProgramProj::blank(200);
        p.number = 4;
        p.name = "PROGRAM-MYCIA-DLUGI";
        for (int step = 0; step < 50; ++step) {
            p.steps[step].hours = step + 1;
            // Falls by 10 a step, from 700 to 210 at step 49, so the steps differ from each other
            // and stay positive.
            p.steps[step].chamberTemp = 700 - 10 * step;
            p.steps[step].processNumber = step % 7;
        }
        QList<QByteArray> seeds;
        for (int pages : {2, 5})
            for (int page = 0; page < pages; page += 1 + pages / 3)
                seeds << bus::buildFrame(
                    1, 'F', 0x08,
                    QByteArray::fromHex("460B0000")
                        + BlokZapiszProgram(p, page, pages, setup::stepwire::StepFamily::Names16).mid(4));
        return seeds;
    };
    f.decode = [](const QByteArray& bytes) {
        // The packed form of an untouched program, made once, is what a refused page is compared
        // with.
        const QByteArray blank = setup::TProgramProj::blank(200).pack();
        for (int pages : {2, 3, 5})
            for (int page = 0; page < pages; ++page) {
                // Has to be new for each page: an accepted page is stored in it, and the
                // comparison with the blank program would then fail for a later refusal.
                setup::TProgramProj r = setup::TProgramProj::blank(200);
                const int result = DekodujStroneProgramu(bytes, r, page, pages);
                // Only two results are allowed, 0 and 7, where 7 is the refusal. Any other number
                // fails the case even if nothing was stored.
                if (result != 0 && result != 7)
                    return QStringLiteral("page %1 of %2: result %3").arg(page).arg(pages).arg(result);
                if (result == 7 && r.pack() != blank)
                    return QStringLiteral("page %1 of %2 refused, but stored").arg(page).arg(pages);
            }
        TablicaSetup table{};
        setup::sectionwire::decodeSetupAnswer(bytes, table);
        // The vectors get their sizes here, 21 alarms and 32 processes, before the decoders see
        // them, so a damaged position in the bytes meets a list of fixed length.
        std::vector<setup::TAlarmProj> alarms(21);
        setup::sectionwire::decodeAlarmPart(bytes, alarms, {});
        std::vector<setup::TProcesProj> processes(32);
        setup::sectionwire::decodeProcessNames(bytes, processes, {});
        return QString();
    };
    return f;
}

// The VQ-02 converter's replies as config_vq02 reads them: identification and type texts,
// the info record, the data-processing test's current values.
FrameFormat vq02ConverterReplies()
{
    FrameFormat f;
    f.name = QStringLiteral("vq02_converter_replies");
    f.seeds = [] {
        QList<QByteArray> seeds;
        // Both variants of the converter answer the same six requests; the belora and vq026 flags
        // are set as opposites, so exactly one is on.
        for (bool belora : {false, true}) {
            sim::Vq02ConverterPersonality device;
            device.belora = belora;
            device.vq026 = !belora;
            device.processCounter = 12;
            for (const QByteArray& frame :
                 {vq02::identificationRequest(4), vq02::controllerTypeRequest(4), vq02::infoRequest(4),
                  vq02::currentValuesRequest(4), vq02::patternReadRequest(4), vq02::dataProcessTestRequest(4)}) {
                const QByteArray reply = device.reply(fromFrame(frame));
                // A request a variant leaves unanswered gives no seed, as there would be nothing
                // in it to damage.
                if (!reply.isEmpty())
                    seeds << reply;
            }
        }
        return seeds;
    };
    f.decode = [](const QByteArray& bytes) {
        vq02::typeTextOfReply(bytes);
        // typeTextOfReply() takes the whole reply, the unpack functions only the data between head
        // and trailer. For bytes shorter than the frame overhead the computed length is negative;
        // mid() still stays within the array.
        const QByteArray data = bytes.mid(bus::kHeadSize, bytes.size() - bus::kFrameOverhead);
        vq02::TVQ_info info;
        // The same rule as for the Prek-50 values: a refused info record must not be left partly
        // filled.
        if (!vq02::unpackInfo(data, info) && !(info == vq02::TVQ_info{}))
            return QStringLiteral("info refused, but the record is not zero");
        vq02::TVQ_vyxTest test;
        vq02::unpackVyxTest(data, test);
        // Puts the first byte in the top eight bits and the fourth in the lowest: 0x81 and 0x02
        // give 0x81000002. The cast before the shift keeps it unsigned, so a first byte of 0x80 or
        // more does not run into a sign bit. Fewer than four bytes give 0.
        vq02::relayBitsText(bytes.size() >= 4 ? quint32(quint8(bytes[0])) << 24 | quint8(bytes[3]) : 0u);
        return QString();
    };
    return f;
}

}  // namespace

// Qt Test pairs the two slots by name: formats_data() fills the table first, then formats() runs
// once for each row.
class FuzzPages : public QObject {
    Q_OBJECT
private slots:
    void formats_data();
    void formats();
};

void FuzzPages::formats_data()
{
    // The column name must stay the same as the variable in QFETCH in formats(), which looks the
    // value up by that name.
    QTest::addColumn<FrameFormat>("format");
    // The format's name becomes the row's name, so it should be unique; it also lets a single
    // format be run from the command line, as in formats:tks_image.
    const auto add = [](const FrameFormat& f) { QTest::newRow(qPrintable(f.name)) << f; };
    add(hlsPage(QStringLiteral("hls_page"), vyx::kTypeHls2000));
    add(hlsPage(QStringLiteral("hls500_page"), vyx::kTypeHls500));
    add(hlsPage(QStringLiteral("vrl500_page"), vyx::kTypeVrl500));
    add(hlsPage(QStringLiteral("vq026_page"), vyx::kTypeVq026));
    add(hlsPage(QStringLiteral("belora_page"), vyx::kTypeBelora));
    add(qvex700Page());
    add(prekBlock());
    add(tkrPage());
    add(tksImage());
    // The seed's model and the decoder's family are named separately in these three rows and have
    // to be changed together.
    add(terminalPage(QStringLiteral("kev120_page"), QStringLiteral("kev120"), TerminalFamily::Kev120));
    add(terminalPage(QStringLiteral("rav120_page"), QStringLiteral("rav120"), TerminalFamily::Rav120));
    add(terminalPage(QStringLiteral("fyn120_page"), QStringLiteral("fyn120"), TerminalFamily::Fyn120));
    add(prekCurrentValues());
    add(qvex700Replies());
    add(terminalCurrentValues());
    add(tksCurrentValues());
    add(currentValuesF00());
    add(qvex700SetupSerial());
    add(moduleAnswers());
    add(vq02ConverterReplies());
}

void FuzzPages::formats()
{
    QFETCH(FrameFormat, format);
    fuzz::runFrameFormat(format);
}

QTEST_MAIN(FuzzPages)
#include "tst_fuzz_pages.moc"
