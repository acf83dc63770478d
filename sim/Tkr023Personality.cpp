/*
 * Answers a controller's request frames from state_, which a scenario fills through configure()
 * and a test can change through state(). reply() picks the answer by letter and sub-command, fills
 * in the data part and has bus::buildFrame() wrap it. A clock write is the one request that alters
 * the state. A request that matches no branch, or carries too little data for its branch, gets an
 * empty array.
 */
#include "sim/Tkr023Personality.h"

#include <QJsonArray>
#include <QJsonObject>

#include "common/bus/Frame.h"
#include "sim/FrameBytes.h"
#include "sim/TkrRecordBuilder.h"

namespace sim {
namespace {

using namespace frame_bytes;

}  // namespace

QByteArray Tkr023Personality::reply(const Request& r)
{
    const State& s = state_;
    if (r.letter == 'F' && r.subCommand == 0x00) {
        // The offsets given to put16() and put8() are those of the whole frame, whose data starts
        // at byte 5, so they run ahead of the positions in this buffer. Bytes not set below stay
        // 0.
        QByteArray d(62 - bus::kFrameOverhead, '\0');
        put16(d, 5, s.chamber);
        put16(d, 7, s.core);
        putDateTime(d, 9, s.clock.now());
        put8(d, 15, s.program);
        put8(d, 16, s.cycle);
        put8(d, 17, s.step);
        put8(d, 19, s.running ? 8 : 0);
        put8(d, 20, s.setHours);
        put8(d, 21, s.setMinutes);
        put8(d, 32, s.cycleMinutes);
        put8(d, 33, s.cycleHours);
        put8(d, 35, s.setCoreFirst);
        put8(d, 36, s.setChamberFirst);
        put8(d, 37, s.setHumidityFirst);
        put8(d, 40, s.setCore);
        put8(d, 41, s.setChamber);
        put8(d, 42, s.setHumidity);
        // Lowest byte first: relays 0x01020304 puts 0x04 at offset 44 and 0x01 at offset 47.
        for (int i = 0; i < 4; ++i)
            put8(d, 44 + i, static_cast<int>(s.relays >> (8 * i)));
        return bus::buildFrame(r.address, 'F', 0x00, d);
    }
    if (r.letter == 'F' && r.subCommand == 0x04) {
        QByteArray d(2, '\0');
        put16(d, 5, s.counter);
        return bus::buildFrame(r.address, 'F', 0x04, d);
    }
    if (r.letter == 'F' && r.subCommand == 0x0A) {
        // Up to 42 bytes of text, always ending in a 0.
        return bus::buildFrame(r.address, 'F', 0x0A, s.description.left(42).leftJustified(43, '\0'));
    }
    if (r.letter == 'F' && r.subCommand == 0x02 && r.data.size() >= 2) {
        const int page = byteAt(r.data, 0) << 8 | byteAt(r.data, 1);
        // A page not in the map is answered as 45 bytes of 0xFF, and a stored one is padded or cut
        // to 45, so the frame length stays fixed.
        const QByteArray stored = s.pages.count(page) ? s.pages.at(page) : QByteArray();
        return bus::buildFrame(r.address, 'F', 0x02, r.data.left(2) + stored.leftJustified(45, '\xFF', true));
    }
    if (r.letter == 'G' && r.subCommand == 0x06 && r.data.size() >= 6) {
        const QByteArray& in = r.data;
        state_.clock.setFromFields(byteAt(in, 0), byteAt(in, 1), byteAt(in, 2), byteAt(in, 3), byteAt(in, 4),
                                   byteAt(in, 5));
        ++clockWrites_;
        return bus::buildFrame(r.address, 'G', 0x06, in.left(6));
    }
    return {};
}

void Tkr023Personality::configure(const QJsonObject& j)
{
    State& s = state_;
    s.clock.configure(j);
    // The present value is the default, so a key that is absent or of the wrong type leaves its
    // field as it was.
    s.chamber = j.value("chamber").toInt(s.chamber);
    s.core = j.value("core").toInt(s.core);
    s.running = j.value("running").toBool(s.running);
    s.counter = j.value("counter").toInt(s.counter);
    s.program = j.value("program").toInt(s.program);
    s.step = j.value("step").toInt(s.step);
    if (j.contains("description"))
        s.description = j.value("description").toString().toLatin1();
    // Log records: {"page", "kind", "time": ISO date-time, "program", "cycle", "step",
    // "chamber", "core" (tenths), "process"} each.
    for (const QJsonValue& v : j.value("log").toArray()) {
        const QJsonObject o = v.toObject();
        // Keys left out keep the builder's defaults, such as kind 4 and program 1. A record for a
        // page already stored replaces it; other pages stay.
        TkrRecordBuilder b;
        b.kind = o.value("kind").toInt(b.kind);
        b.time = QDateTime::fromString(o.value("time").toString(), Qt::ISODate);
        b.program = o.value("program").toInt(b.program);
        b.cycle = o.value("cycle").toInt(b.cycle);
        b.step = o.value("step").toInt(b.step);
        b.chamber = o.value("chamber").toInt(b.chamber);
        b.core = o.value("core").toInt(b.core);
        b.processNumber = o.value("process").toInt(b.processNumber);
        s.pages[o.value("page").toInt()] = b.page();
    }
}

}  // namespace sim
