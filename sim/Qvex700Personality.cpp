/*
 * Plays the controller's side of the protocol: reply() turns one request into a complete reply
 * frame, or into an empty array when the device stays silent. Reads are packed from state_ and
 * writes change it, so a later read shows what an earlier write stored. configure() fills the same
 * state from scenario JSON and appends log records made by Qvex700RecordBuilder, which the log
 * page read then serves. programPart() and storePart() share one byte layout and must change
 * together, or a program would read back differently from how it was written.
 */
#include "sim/Qvex700Personality.h"

#include <algorithm>

#include <QJsonArray>
#include <QJsonObject>

#include "common/bus/ByteToolkit.h"
#include "common/bus/Crc16.h"
#include "common/bus/Frame.h"
#include "sim/FrameBytes.h"
#include "sim/IdentificationAnswer.h"
#include "sim/Qvex700RecordBuilder.h"

namespace sim {
namespace {

using frame_bytes::byteAt;

// Reply data of `length` frame bytes, filled by data offsets (frame offset - 5).
QByteArray dataOf(int replyLength)
{
    // The names in this code give whole reply lengths, so the frame's own 7 bytes come off here:
    // dataOf(171) is 164 zero bytes. Bytes that a reply does not fill therefore go out as 0.
    return QByteArray(replyLength - bus::kFrameOverhead, '\0');
}

// A name as the controller keeps it: UTF-16LE characters, 0x0000 after the last one.
void putName(QByteArray& data, int offset, const QString& name, int maxChars)
{
    // Only the characters are written. The 0x0000 after them comes from the caller's zero-filled
    // buffer, so a buffer with another fill would need the terminator put explicitly.
    const QString n = name.left(maxChars);
    for (int i = 0; i < n.size(); ++i)
        bus::putU16Le(data, offset + 2 * i, n[i].unicode());
}

// Reads back what putName() wrote. A name that fills all maxChars has no terminator inside the
// field, so the loop bound ends it.
QString nameAt(const QByteArray& data, int offset, int maxChars)
{
    QString n;
    for (int i = 0; i < maxChars; ++i) {
        const quint16 c = bus::getU16Le(data, offset + 2 * i);
        if (c == 0)
            break;
        n.append(QChar(c));
    }
    return n;
}

// A part is a head with the name, then ten steps: 52 + 10 * 36 = 412 bytes. Five parts carry the
// 50 steps of a program.
constexpr int kPartData = 412;
constexpr int kStepBytes = 36;
constexpr int kFirstStep = 52;

}  // namespace

// Packs ten steps of a program into the data of one part read. The caller passes the index and
// part straight from the request bytes.
QByteArray Qvex700Personality::programPart(int index, int part) const
{
    QByteArray d(kPartData, '\0');
    d[0] = static_cast<char>(index);
    d[1] = static_cast<char>(part);
    // find() rather than operator[], so that reading an unknown program does not create it. The
    // answer is then the echoed index and part with zeros behind them.
    const auto found = state_.programs.find(index);
    if (found == state_.programs.end())
        return d;
    const Program& p = found->second;
    putName(d, 4, p.name, 15);
    for (int j = 0; j < 10; ++j) {
        // Part 2 with j = 3 is steps[23], counted from 0.
        const Step& s = p.steps[static_cast<size_t>(part * 10 + j)];
        // Field numbers run from 1 as in the protocol, array positions from 0.
        const auto f = [&](int n) { return s.fields[static_cast<size_t>(n - 1)]; };
        const int o = kFirstStep + kStepBytes * j;
        bus::putU8(d, o, static_cast<quint8>(f(1)));
        // Fields 6 and 7 share one word as 60 * field 6 + field 7: 1 and 30 travel as 90.
        bus::putU16Le(d, o + 1, static_cast<quint16>(f(6) * 60 + f(7)));
        // Fields 2 and 3 travel in tenths but are kept whole in the state: 85 goes out as 850.
        bus::putU16Le(d, o + 3, static_cast<quint16>(f(2) * 10));
        bus::putU16Le(d, o + 5, static_cast<quint16>(f(3) * 10));
        bus::putU16Le(d, o + 7, static_cast<quint16>(f(4)));
        // Fields 8 to 15 fill bytes 9 to 24 of the step, and field 5 follows them at 25, out of
        // numeric order. Bytes 27 to 35 stay 0.
        for (int n = 8; n <= 15; ++n)
            bus::putI16Le(d, o + 9 + 2 * (n - 8), static_cast<qint16>(f(n)));
        bus::putI16Le(d, o + 25, static_cast<qint16>(f(5)));
    }
    return d;
}

// Unpacks a part write into the state, the reverse of programPart(). The caller has checked that
// all 412 bytes are there.
void Qvex700Personality::storePart(const QByteArray& d)
{
    const int index = byteAt(d, 0);
    const int part = byteAt(d, 1);
    // Steps are indexed as part * 10 + j, so part 4 ends at step 49, the last one in the array.
    if (part > 4)
        return;
    // operator[] creates the program on the first write to its index. Parts not yet written keep
    // zero steps.
    Program& p = state_.programs[index];
    // The name is taken from part 0 alone; the name bytes of other parts are ignored.
    if (part == 0)
        p.name = nameAt(d, 4, 15);
    for (int j = 0; j < 10; ++j) {
        Step& s = p.steps[static_cast<size_t>(part * 10 + j)];
        const auto set = [&](int n, int v) { s.fields[static_cast<size_t>(n - 1)] = v; };
        const int o = kFirstStep + kStepBytes * j;
        set(1, byteAt(d, o));
        // The word splits back into fields 6 and 7: 90 gives 1 and 30. Fields 2 and 3 below use
        // integer division, so 855 tenths are kept as 85.
        const int minutes = bus::getU16Le(d, o + 1);
        set(6, minutes / 60);
        set(7, minutes % 60);
        set(2, bus::getU16Le(d, o + 3) / 10);
        set(3, bus::getU16Le(d, o + 5) / 10);
        set(4, bus::getU16Le(d, o + 7));
        for (int n = 8; n <= 15; ++n)
            set(n, bus::getI16Le(d, o + 9 + 2 * (n - 8)));
        set(5, bus::getI16Le(d, o + 25));
        // The limits come last because they lower values already stored. With a maximum of 80 for
        // field 4, a written 95 is kept and read back as 80, while 60 stays 60. Limits for field
        // numbers outside 1 to 15 are skipped, as they would index past the array.
        for (const auto& [n, maximum] : state_.fieldMaximum)
            if (n >= 1 && n <= kStepFields)
                set(n, std::min(s.fields[static_cast<size_t>(n - 1)], maximum));
    }
}

// Picks the answer by letter, then sub-command, and falls through to silence when nothing matches.
// Apart from the identification, replies repeat the address, letter and sub-command of the
// request.
QByteArray Qvex700Personality::reply(const Request& r)
{
    const State& s = state_;
    const auto frame = [&](const QByteArray& data) { return bus::buildFrame(r.address, r.letter, r.subCommand, data); };
    // The configuration tables are asked first, so a request they answer never reaches the
    // branches below. A silent table entry means no reply at all, which differs from a frame
    // without data.
    if (const auto table = tables_.answer(r.letter, r.subCommand, r.data))
        return table->silent ? QByteArray() : frame(table->data);
    if (r.letter == 'F') {
        switch (r.subCommand) {
        case 0x00:
            // Only a zero length field marks the identification request; sub-command 0x00 with any
            // other length gets no reply.
            if (bus::lengthField(r.frame) == 0)
                return identificationAnswer(r.address, "qvex700");
            return {};
        case 0x01: {
            QByteArray d = dataOf(171);
            bus::putU32Le(d, 0, static_cast<quint32>(s.version));
            bus::putU8(d, 4, static_cast<quint8>(s.state1));
            bus::putU8(d, 5, static_cast<quint8>(s.program));
            bus::putU8(d, 6, static_cast<quint8>(s.cycle));
            bus::putU16Le(d, 13, static_cast<quint16>(s.cycleMinutes));
            bus::putU16Le(d, 16, static_cast<quint16>(s.setMinutes));
            bus::putU8(d, 18, static_cast<quint8>(s.step));
            bus::putI16Le(d, 19, static_cast<qint16>(s.setChamber));
            bus::putI16Le(d, 21, static_cast<qint16>(s.setCore));
            bus::putU8(d, 23, static_cast<quint8>(s.setHumidityA));
            bus::putU8(d, 24, static_cast<quint8>(s.setHumidityB));
            bus::putU8(d, 29, static_cast<quint8>(s.setDeltaA));
            bus::putU8(d, 30, static_cast<quint8>(s.setDeltaB));
            bus::putU32Le(d, 92, static_cast<quint32>(s.lastRecord));
            // The clock is read once, so date and time belong to the same instant even when
            // midnight passes while the reply is built.
            const QDateTime t = s.clock.now();
            bus::putU8(d, 96, static_cast<quint8>(t.date().day()));
            bus::putU8(d, 97, static_cast<quint8>(t.date().month()));
            bus::putU8(d, 98, static_cast<quint8>(t.date().year() - 2000));
            bus::putU8(d, 99, static_cast<quint8>(t.time().hour()));
            bus::putU8(d, 100, static_cast<quint8>(t.time().minute()));
            bus::putU8(d, 101, static_cast<quint8>(t.time().second()));
            return frame(d);
        }
        case 0x02: {
            // Frame offsets: the values sit at reply bytes 6.. (data offset + 5).
            QByteArray d = dataOf(82);
            const int temps[6] = {s.chamber, s.wetBulb, s.core, s.plate, s.smoke, s.k6};
            // The first value lands at data byte 6 - 5 = 1, the sixth at 11. The humidity goes to
            // 41 and the relays to 47 to 50.
            for (int i = 0; i < 6; ++i)
                bus::putI16Le(d, 6 + 2 * i - bus::kHeadSize, static_cast<qint16>(temps[i]));
            bus::putI16Le(d, 46 - bus::kHeadSize, static_cast<qint16>(s.humidity));
            for (int i = 0; i < 4; ++i)
                bus::putU8(d, 52 + i - bus::kHeadSize, s.relays[static_cast<size_t>(i)]);
            return frame(d);
        }
        case 0x03: {
            QByteArray d = dataOf(199);
            for (int i = 0; i < 12; ++i)
                bus::putFixedText(d, 16 * i, 16, s.identifiers[static_cast<size_t>(i)]);
            return frame(d);
        }
        case 0x04: {
            QByteArray d = dataOf(13);
            const QDateTime t = s.clock.now();
            // The time comes before the date here, the other way round from the status reply, and
            // in the order the clock write expects.
            const int f[6] = {t.time().hour(), t.time().minute(), t.time().second(),
                              t.date().day(),  t.date().month(),  t.date().year() - 2000};
            for (int i = 0; i < 6; ++i)
                bus::putU8(d, i, static_cast<quint8>(f[i]));
            return frame(d);
        }
        case 0x05: {
            const int block = bus::getU16Le(r.data, 0);
            // Places with no record stay 0xFF, like erased memory, so a block past the end of the
            // log is a full page of 0xFF.
            QByteArray d(1024, '\xFF');
            for (int i = 0; i < 32; ++i) {
                // Block 2, place 5 is record 2 * 32 + 5 = 69.
                const size_t n = static_cast<size_t>(block) * 32 + static_cast<size_t>(i);
                // Padding or cutting to exactly 32 bytes keeps the page at 1024 bytes, since
                // replace() with another length would shift the records behind it.
                if (n < s.log.size())
                    d.replace(i * kRecordSize, kRecordSize, s.log[n].leftJustified(kRecordSize, '\xFF', true));
            }
            return frame(d);
        }
        case 0x06: {
            QByteArray d = dataOf(1031);
            // The values take the first 400 of the 1024 data bytes; the rest stay 0.
            for (int k = 0; k < 100; ++k)
                bus::putI32Le(d, 4 * k, s.setup[static_cast<size_t>(k)]);
            return frame(d);
        }
        case 0x07: {
            QByteArray d = dataOf(11);
            // Unlike the other numbers in these replies, the serial number goes out high byte
            // first.
            bus::putU32Be(d, 0, s.serial);
            return frame(d);
        }
        default:
            return {};
        }
    }
    if ((r.letter == 'R' || r.letter == 'H') && (r.subCommand == 0x02 || r.subCommand == 0x0B)) {
        // For 0x0B the program is the washing program whatever the request's byte says; that byte
        // still selects the washing-step name and is echoed.
        const int index = r.subCommand == 0x0B ? kWashingIndex : byteAt(r.data, 0);
        QByteArray d = dataOf(215);
        d[0] = static_cast<char>(byteAt(r.data, 0));
        const auto& names = r.subCommand == 0x0B ? s.washingStepNames : s.stepNames;
        const auto named = names.find(byteAt(r.data, 0));
        const auto found = s.programs.find(index);
        // A configured step name wins over the program's name. With neither, the name field stays
        // all zero.
        if (named != names.end())
            putName(d, 4, named->second, 16);
        else if (found != s.programs.end())
            putName(d, 4, found->second.name, 16);
        return frame(d);
    }
    if ((r.letter == 'R' || r.letter == 'H') && r.subCommand == 0x0F)
        return frame(programPart(byteAt(r.data, 0), byteAt(r.data, 1)));
    if (r.letter == 'S' || r.letter == 'I') {
        if (r.subCommand == 0x81) {
            // The counters record what happened for whoever reads the accessors. No reply depends
            // on them.
            ++sessionsOpened_;
            return frame(QByteArray(1, '\x01'));
        }
        if (r.subCommand == 0x82) {
            ++sessionsClosed_;
            return frame({});
        }
        if (r.subCommand == 0x0F && r.data.size() == kPartData) {
            // Left before storePart(), so a refused part leaves the program as it was. The default
            // of -1 refuses none.
            if (byteAt(r.data, 1) == s.refusePart)
                return {};
            storePart(r.data);
            return frame({});
        }
        return {};
    }
    if (r.letter == 'G') {
        if (r.subCommand == 0x06) {
            // The write carries 1025 data bytes, one more than the 1024 of the read. Values are
            // taken from the first 400.
            if (r.data.size() != 1025)
                return {};
            for (int k = 0; k < 100; ++k)
                state_.setup[static_cast<size_t>(k)] = bus::getI32Le(r.data, 4 * k);
            return frame({});
        }
        if (r.subCommand == 0x04 && r.data.size() >= 6) {
            const QByteArray& in = r.data;
            // The request has hour, minute, second, day, month, year at bytes 0 to 5, and the
            // clock takes the date first, year leading. The year is passed on as sent, without the
            // 2000.
            state_.clock.setFromFields(byteAt(in, 5), byteAt(in, 4), byteAt(in, 3), byteAt(in, 0), byteAt(in, 1),
                                       byteAt(in, 2));
            ++clockWrites_;
            return frame({});
        }
        if (r.subCommand == 0x12 && r.data.size() >= 2) {
            QByteArray pw;
            // The request carries a CRC16 instead of the password: the stored password is laid out
            // as four bytes, low byte first, and its CRC must equal the first data word. A
            // mismatch is answered too, with 0.
            bus::appendU32Le(pw, s.password);
            const bool ok = bus::getU16Le(r.data, 0) == bus::CRC16(pw, 4);
            passwordsAccepted_ += ok ? 1 : 0;
            return frame(QByteArray(1, ok ? '\x01' : '\x00'));
        }
        if (r.subCommand == 0x13) {
            ++transmissionsEnded_;
            return frame({});
        }
    }
    return {};
}

// A missing key keeps the present value because each read passes it as the default. Log entries
// are appended, so a second call adds to the log instead of replacing it.
void Qvex700Personality::configure(const QJsonObject& j)
{
    State& s = state_;
    s.clock.configure(j);
    s.state1 = j.value("state1").toInt(s.state1);
    s.program = j.value("program").toInt(s.program);
    s.step = j.value("step").toInt(s.step);
    s.chamber = j.value("chamber").toInt(s.chamber);
    s.core = j.value("core").toInt(s.core);
    s.lastRecord = j.value("lastRecord").toInt(s.lastRecord);
    s.serial = static_cast<std::uint32_t>(j.value("serial").toInteger(s.serial));
    s.password = static_cast<std::uint32_t>(j.value("password").toInteger(s.password));
    s.version = j.value("version").toInt(s.version);
    // Names as the panel shows them, from number 1 on: "programNames" (programs 1..100),
    // "stepNames" and "washingNames" (steps 1..32, washing steps 1..16).
    const QJsonArray programNames = j.value("programNames").toArray();
    // Panel number 1 is index 0. The bound stops before index 100, which belongs to the washing
    // program.
    for (int i = 0; i < programNames.size() && i < kWashingIndex; ++i)
        s.programs[i].name = programNames[i].toString();
    const QJsonArray stepNames = j.value("stepNames").toArray();
    // Step names keep the panel's numbering as keys, since the name read looks them up by the
    // request's byte unchanged.
    for (int i = 0; i < stepNames.size(); ++i)
        s.stepNames[i + 1] = stepNames[i].toString();
    const QJsonArray washingNames = j.value("washingNames").toArray();
    for (int i = 0; i < washingNames.size(); ++i)
        s.washingStepNames[i + 1] = washingNames[i].toString();
    // Logged processes, appended to the log (minutesAgo counts back from the computer's
    // clock; program as the panel shows it, from 1; "start": an ISO date and time instead
    // of minutesAgo, as a scenario with fixed times gives it):
    // "log": [{"minutesAgo": 120, "samples": 40, "program": 2, "process": 12, "ends": true}]
    for (const QJsonValue& v : j.value("log").toArray()) {
        const QJsonObject o = v.toObject();
        const QDateTime start = o.contains("start")
            ? QDateTime::fromString(o.value("start").toString(), Qt::ISODate)
            : QDateTime::currentDateTime().addSecs(-60 * o.value("minutesAgo").toInt(60));
        // Seconds are dropped so that the samples fall on whole minutes: 14:03:47 starts at
        // 14:03:00.
        const QDateTime first(start.date(), QTime(start.time().hour(), start.time().minute()));
        const int process = o.value("process").toInt(1);
        const int samples = std::max(0, o.value("samples").toInt(10));
        // All records of the entry use the chamber and core values read above, so those must be
        // set before the log is built.
        const Qvex700RecordBuilder::Channels ch{s.chamber, 0, s.core, 0, 0, 0};
        s.log.push_back(Qvex700RecordBuilder::processStart(first, process, o.value("program").toInt(1), ch));
        // Sample i lies i minutes after the start, and its minute word has bit 15 set as the valid
        // mark: sample 40 carries 0x8028.
        for (int i = 1; i <= samples; ++i)
            s.log.push_back(Qvex700RecordBuilder::sample(first.addSecs(60 * i), process, ch, 50, 0x8000 | i));
        // The end lies 30 seconds after the last sample, which keeps the log in time order: with
        // 40 samples it comes 40 minutes 30 seconds after the start.
        if (o.value("ends").toBool(true))
            s.log.push_back(Qvex700RecordBuilder::event(Qvex700RecordBuilder::ProcessEnd,
                                                        first.addSecs(60 * samples + 30), process));
        // Replaces a configured "lastRecord", so the status points at the newest record. One entry
        // of 40 samples in an empty log makes 42 records and gives 41.
        s.lastRecord = int(s.log.size()) - 1;
    }
}

}  // namespace sim
