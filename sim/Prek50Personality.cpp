/*
 * Answers the requests of a simulated Prek-50 from a single State. The letter and sub-command
 * select a branch, which fills a data array and has bus::buildFrame wrap it. The log is read in
 * two steps, its size in bytes and then its pages, and both come from the same records vector, so
 * a delete shows in both. A scenario sets part of that state beforehand through configure.
 */
#include "sim/Prek50Personality.h"

#include <QJsonArray>
#include <QJsonObject>

#include "common/bus/Frame.h"
#include "sim/FrameBytes.h"
#include "sim/PrekRecordBuilder.h"

namespace sim {
namespace {

using namespace frame_bytes;

constexpr int kRecord = 11;
constexpr int kRecordsPerPage = 24;

}  // namespace

QByteArray Prek50Personality::reply(const Request& r)
{
    const State& s = state_;
    if (r.letter == 'F' && r.subCommand == 0x37) {
        // Offsets here count from the start of the data, which is byte 5 of the frame. Places not
        // written below stay zero.
        QByteArray d(100 - bus::kFrameOverhead, '\0');
        const QDateTime now = s.clock.now();
        put8(d, 5, s.stateByte);
        put32(d, 6, s.counter1);
        // The day comes before the month: 14 March 2025 gives 25, 14, 3.
        put8(d, 10, now.date().year() - 2000);
        put8(d, 11, now.date().day());
        put8(d, 12, now.date().month());
        put8(d, 13, now.time().hour());
        put8(d, 14, now.time().minute());
        put8(d, 15, now.time().second());
        for (int i = 0; i < 3; ++i) {
            put8(d, 18 + i, byteAt(s.program, i));
            put16(d, 21 + 2 * i, s.values[static_cast<size_t>(i)]);
            put16(d, 40 + 2 * i, s.setValues[static_cast<size_t>(i)]);
        }
        put8(d, 27, s.flagWord);
        put8(d, 28, s.flagWord >> 8);
        put8(d, 29, s.byteA);
        put8(d, 30, s.setHours);
        put8(d, 31, s.setMinutes);
        put32(d, 32, s.counter2);
        put32(d, 36, s.cycleSeconds);
        put8(d, 46, s.status);
        put32(d, 47, s.counter4);
        return bus::buildFrame(r.address, 'F', 0x37, d);
    }
    if (r.letter == 'F' && r.subCommand == 0x84) {
        QByteArray d(266 - bus::kFrameOverhead, '\0');
        d[0] = '2';
        return bus::buildFrame(r.address, 'F', 0x84, d);
    }
    if (r.letter == 'D' && r.subCommand == 0x03) {
        // Three records and 5 extra bytes give 3 * 11 + 5 = 38, sent as 38, 0, 0, 0. The extra
        // bytes let a size be announced that is no whole number of records.
        const auto bytes = static_cast<std::uint32_t>(s.records.size() * kRecord + static_cast<size_t>(s.extraBytes));
        QByteArray d(4, '\0');
        for (int i = 0; i < 4; ++i)
            d[i] = static_cast<char>((bytes >> (8 * i)) & 0xFF);
        return bus::buildFrame(r.address, 'D', 0x03, d);
    }
    if (r.letter == 'D' && r.subCommand == 0x02) {
        // Goes through state_ because s is a const reference to it.
        state_.records.clear();
        ++deletes_;
        return bus::buildFrame(r.address, 'D', 0x02);
    }
    if (r.letter == 'D' && r.subCommand == 0x01 && r.data.size() >= 4) {
        // The page number has its high byte first, unlike the size answer above.
        const int page = byteAt(r.data, 2) << 8 | byteAt(r.data, 3);
        QByteArray content;
        for (int i = 0; i < kRecordsPerPage; ++i) {
            // Page 2, place 5 is record 2 * 24 + 5 = 53. A page past the end of the log is still
            // answered, with 0xFF in all its places.
            const size_t n = static_cast<size_t>(page * kRecordsPerPage + i);
            const QByteArray stored = n < s.records.size() ? s.records[n] : QByteArray();
            content.append(stored.leftJustified(kRecord, '\xFF', true));
        }
        return bus::buildFrame(r.address, 'D', 0x01, r.data.left(4) + content);
    }
    // A page request with fewer than 4 data bytes also ends here, without an answer.
    return {};
}

void Prek50Personality::configure(const QJsonObject& j)
{
    State& s = state_;
    s.clock.configure(j);
    // The present value is the default, so a missing key leaves it as it was.
    s.status = j.value("status").toInt(s.status);
    const QJsonArray values = j.value("values").toArray();
    for (int i = 0; i < values.size() && i < 3; ++i)
        s.values[static_cast<size_t>(i)] = values[i].toInt();
    // The stored log: {"time": ISO date-time, "kind": 32 | 128 | 160, "chamber", "core",
    // "plate"} per record, temperatures in tenths (absent: no reading).
    if (j.contains("records")) {
        // A "records" key replaces the whole log, and an empty array empties it.
        s.records.clear();
        for (const QJsonValue& v : j.value("records").toArray()) {
            const QJsonObject o = v.toObject();
            // A fresh builder for each record, so a temperature left out means no reading and not
            // the value of the record before.
            PrekRecordBuilder b;
            b.time = QDateTime::fromString(o.value("time").toString(), Qt::ISODate);
            b.kind = static_cast<quint8>(o.value("kind").toInt(b.kind));
            b.chamber = o.value("chamber").toInt(b.chamber);
            b.core = o.value("core").toInt(b.core);
            b.plate = o.value("plate").toInt(b.plate);
            s.records.push_back(b.record());
        }
    }
    s.extraBytes = j.value("extraBytes").toInt(s.extraBytes);
}

}  // namespace sim
