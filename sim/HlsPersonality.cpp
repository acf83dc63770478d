/*
 * Turns each request into one reply frame, or into an empty byte array that stands for silence.
 * reply() picks the branch by letter and sub-command. An inner block goes through runInner(),
 * either at once for a direct command or at hand-over, where the result waits in answer_. Reads of
 * the current values then advance the poll count that answerReady() compares with the delay, and
 * collect() gives the answer out once the delay is reached. Both routes work on the same state and
 * setup sections, over which configure() lays the values of a scenario.
 */
#include "sim/HlsPersonality.h"

#include <algorithm>
#include <functional>

#include <QJsonArray>
#include <QJsonObject>

#include "common/bus/Crc16.h"
#include "common/bus/Frame.h"
#include "common/text/CodePages.h"
#include "common/text/DelphiTime.h"
#include "sim/FrameBytes.h"
#include "sim/HlsProcessPages.h"
#include "sim/IdentificationAnswer.h"

namespace sim {
namespace {

using namespace frame_bytes;

constexpr int kPageSize = 264;
constexpr int kLogPages = 4096;  // the ring of log pages

// The length counts these four bytes too: 192 data bytes give 196, stored high byte first as 0x00
// 0xC4. reply() tests incoming blocks against the same rule.
QByteArray innerHead(char letter, int id, int dataSize)
{
    const int length = 4 + dataSize;
    QByteArray h;
    h.append(letter);
    h.append(static_cast<char>(id));
    h.append(static_cast<char>(length >> 8));
    h.append(static_cast<char>(length & 0xFF));
    return h;
}

}  // namespace

// The name is lowered once here because later comparisons use lower-case literals. vrl_ reads
// model_, so model_ has to stay declared before it in the class.
HlsPersonality::HlsPersonality(const QString& model)
    : model_(model.toLower())
    , vrl_(model_ == QLatin1String("vrl-500"))
{
}

QStringList HlsPersonality::models()
{
    return {"hls2000", "hls-500", "ziz-500", "qvx1000", "hlsmas", "belora", "kon-vq", "kon-vq-q500", "vrl-500"};
}

// Not const, because a read also counts as a poll of the module. The positions are those of the
// finished 64-byte frame, while d holds just the data between the frame's head and its checksum.
QByteArray HlsPersonality::currentValues(std::uint8_t address)
{
    const State& s = state_;
    QByteArray d(64 - bus::kFrameOverhead, '\0');
    putDateTime(d, 5, s.clock.now());
    put16(d, 11, s.chamber);
    put16(d, 13, s.core);
    put8(d, 15, s.humidity);
    put8(d, 16, s.unitCode);
    put16(d, 17, s.writePage);
    put16(d, 19, s.readPage);
    put8(d, 21, s.frequency);
    put8(d, 22, s.state1);
    put8(d, 23, s.state2);
    put8(d, 24, s.alarm);
    put8(d, 25, s.program);
    put8(d, 26, s.cycle);
    put8(d, 27, s.step);
    put8(d, 28, s.setHours);
    put8(d, 29, s.setMinutes);
    put16(d, 30, s.setChamber);
    put16(d, 32, s.setCore);
    // The "vrl-500" has set humidity and set delta in swapped places.
    put8(d, 34, vrl_ ? s.setDelta : s.setHumidity);
    put8(d, 35, vrl_ ? s.setHumidity : s.setDelta);
    put8(d, 36, s.cycleHours);
    put8(d, 37, s.cycleMinutes);
    put8(d, 38, s.cycleSeconds);
    // Relay bits go out high byte first here, so bits 24-31 land in byte 39. The setup sections
    // send their relay masks the other way round, low byte first.
    put8(d, 39, static_cast<int>(s.relays >> 24));
    put8(d, 40, static_cast<int>(s.relays >> 16));
    put8(d, 41, static_cast<int>(s.relays >> 8));
    put8(d, 42, static_cast<int>(s.relays));
    // With single-byte values, bytes 45, 46 and 48 stay zero; smoke starts at 47 in both layouts.
    if (vrl_) {
        put8(d, 43, s.plate);
        put8(d, 44, s.wetBulb);
        put8(d, 47, s.smoke);
    } else {
        put16(d, 43, s.plate);
        put16(d, 45, s.wetBulb);
        put16(d, 47, s.smoke);
    }
    for (int i = 0; i < 5; ++i)
        put16(d, 49 + 2 * i, s.extra[static_cast<size_t>(i)]);
    put8(d, 60, s.operatorNumber);
    // The poll is counted before readiness is tested, so the read that reaches the delay already
    // reports 1. With panelDelayPolls at 1, that is the first read after the hand-over.
    if (queued_)
        ++pollsSinceHandOver_;
    put8(d, 61, answerReady() ? 1 : 0);
    return bus::buildFrame(address, 'F', 0x00, d);
}

QByteArray HlsPersonality::identification(std::uint8_t address) const
{
    QByteArray type = state_.typeText;
    if (type.isEmpty()) {
        if (model_ == QLatin1String("hlsmas"))
            type = "hls-Mas";
        else if (model_ == QLatin1String("belora"))
            type = "belora-";
        else if (model_ == QLatin1String("qvx1000"))
            type = "hls2000";
        else
            type = model_.toLatin1();
    }
    return identificationAnswer(address, type);
}

// The comparison is >=, so an answer stays ready however many more polls follow. A delay of 0
// makes it ready without a poll.
bool HlsPersonality::answerReady() const
{
    return queued_ && !state_.panelSilent && pollsSinceHandOver_ >= state_.panelDelayPolls;
}

// One is added because the poll that reaches the delay shows the answer as ready: k = 2 stores 3,
// so two polls report 0 and the third reports 1. A negative k leaves the stored delay as it was.
void HlsPersonality::setReadyAfterPolls(int k)
{
    state_.panelSilent = k < 0;
    if (k >= 0)
        state_.panelDelayPolls = k + 1;
}

// An id that was not stored reads as empty, which runInner() still answers with a bare four-byte
// header.
QByteArray HlsPersonality::block(std::uint8_t id) const
{
    const auto it = blocks_.find(id);
    return it == blocks_.end() ? QByteArray() : it->second;
}

void HlsPersonality::setClockFromFields(int year, int month, int day, int hour, int minute, int second)
{
    state_.clock.setFromFields(year, month, day, hour, minute, second);
    ++clockWrites_;
}

// Shorter texts are filled with zeros and longer ones cut, so the result is 12 * 16 = 192 bytes,
// the size collect() puts in its header.
QByteArray HlsPersonality::identifierData() const
{
    QByteArray data;
    for (const QByteArray& text : state_.identifiers)
        data.append(text.leftJustified(16, '\0', true));
    return data;
}

// Needs at least the four header bytes, which reply() checks through innerOk. An empty result
// means no answer; a block accepted without data to return gives the bare header. The order of the
// branches matters, since the last two take whatever the earlier ones leave.
QByteArray HlsPersonality::runInner(const QByteArray& inner, bool moduleLink)
{
    const char letter = inner.at(0);
    const auto id = static_cast<std::uint8_t>(inner.at(1));
    const QByteArray data = inner.mid(4);
    QByteArray answer;
    // The sections claim their ids for every letter, so a 'D' block with one of those ids is
    // refused here and does not end up in blocks_.
    const HlsSetupSections::Outcome section = sections_.runInner(letter, id, data, moduleLink);
    if (section.handled) {
        if (!section.answered)
            return {};
        answer = section.data;
    } else if (id == HlsOperatorList::kBlockId) {
        if (letter != 'G' || !moduleLink || !operators_.storePage(data))
            return {};
    } else if (letter == 'G' && id == 0xE6) {
        // Clearing handedOver_ makes collect() fall back to the identifiers, and dropping queued_
        // stops a waiting answer from being reported as ready. Stored blocks and setup sections
        // survive the restart.
        ++restarts_;
        state_.state1 = 0;
        handedOver_.clear();
        collected_ = true;
        queued_ = false;
    } else if (letter == 'G' && id == 0x06) {
        if (data.size() >= 6)
            setClockFromFields(byteAt(data, 0), byteAt(data, 1), byteAt(data, 2), byteAt(data, 3), byteAt(data, 4),
                               byteAt(data, 5));
    } else if (letter == 'F' && id == 0x1D) {
        answer = identifierData();
    } else if (letter == 'D' && HlsDataFlash::handles(id)) {
        // No value means silence, while an empty byte array is still answered with the header
        // alone.
        const std::optional<QByteArray> flashAnswer = dataFlash_.run(id, data);
        if (!flashAnswer)
            return {};
        answer = *flashAnswer;
    } else if (letter == 'F') {
        answer = block(id);
    } else {
        blocks_[id] = data;
    }
    return innerHead(letter, id, static_cast<int>(answer.size())) + answer;
}

// The hand-over test comes first, so the identifiers are given without any polls. A ready answer
// stays in answer_ with queued_ still set, which lets a second collect return the same bytes.
QByteArray HlsPersonality::collect(std::uint8_t address)
{
    if (handedOver_.isEmpty())
        return bus::buildFrame(address, 'F', 0x09, innerHead('F', 0x1D, 12 * 16) + identifierData());
    if (!answerReady())
        return {};
    collected_ = true;
    return bus::buildFrame(address, 'F', 0x09, answer_);
}

QByteArray HlsPersonality::reply(const Request& r)
{
    const QByteArray& in = r.data;
    // An inner block whose own length matches what came.
    const bool innerOk = in.size() >= 4 && (byteAt(in, 2) << 8 | byteAt(in, 3)) == in.size();
    if (r.letter == 'F') {
        switch (r.subCommand) {
        case 0x00:
            // Identification and current values share letter and sub-command; a zero length field
            // in the frame is what tells them apart.
            return bus::lengthField(r.frame) == 0 ? identification(r.address) : currentValues(r.address);
        case 0x01: {
            QByteArray d(32 - bus::kFrameOverhead, '\0');
            put16(d, 10, state_.writePage);
            put16(d, 12, state_.readPage);
            return bus::buildFrame(r.address, 'F', 0x01, d);
        }
        case 0x0B:
            return bus::buildFrame(r.address, 'F', 0x0B, state_.stepText.leftJustified(21, '\0', true));
        case 0x0C: {
            QByteArray d;
            for (int v : state_.digitalId)
                d.append(static_cast<char>(v));
            return bus::buildFrame(r.address, 'F', 0x0C, d);
        }
        case 0x03:
            return in.isEmpty() ? bus::buildFrame(r.address, 'F', 0x03, sections_.readIcons()) : QByteArray();
        case 0x08: {
            // A Qvex 1000 and a Qvex 500 panel serve the direct commands beside their
            // communication module (the Qvex 500's menu descriptor is read through the module).
            const bool direct
                = !moduleMode_ || model_ == QLatin1String("qvx1000") || model_ == QLatin1String("kon-vq-q500");
            const QByteArray answer = direct && innerOk ? runInner(in, false) : QByteArray();
            if (answer.isEmpty())
                return {};
            // The frame's letter is not simply the inner one: a 'G' block run directly is answered
            // in an 'F' frame, and for 'D' blocks the data flash chooses the letter by id.
            const char letter = answer.at(0) == 'D' ? HlsDataFlash::directReplyLetter(byteAt(answer, 1)) : 'F';
            return bus::buildFrame(r.address, static_cast<std::uint8_t>(letter), 0x08, answer);
        }
        case 0x09:
            return moduleMode_ && in.isEmpty() ? collect(r.address) : QByteArray();
        default:
            return {};
        }
    }
    // The frame brings hour, minute, second, day, month, year, but the setter wants the year
    // first. Bytes 14, 30, 0, 9, 5, 24 become year 24, month 5, day 9, 14:30:00.
    if (r.letter == 'G' && r.subCommand == 0x01 && in.size() >= 6) {
        setClockFromFields(byteAt(in, 5), byteAt(in, 4), byteAt(in, 3), byteAt(in, 0), byteAt(in, 1), byteAt(in, 2));
        return bus::buildFrame(r.address, 'G', 0x01, in.left(6));
    }
    if (r.letter == 'G' && r.subCommand == 0x03) {
        const QByteArray echo = sections_.writeIcons(in);
        return echo.isEmpty() ? QByteArray() : bus::buildFrame(r.address, 'G', 0x03, echo);
    }
    // The block takes effect now, not when its answer is collected; the delay only holds back the
    // answer. A refused block returns before anything is recorded, so an earlier answer can still
    // be collected.
    if (r.letter == 'G' && r.subCommand == 0x09 && moduleMode_ && innerOk) {
        const QByteArray answer = runInner(in, true);
        if (answer.isEmpty())
            return {};
        answer_ = answer;
        // runInner() has just cleared the hand-over state for a restart. Recording the block again
        // would leave it pending and keep collect() from giving the identifiers.
        const bool restart = in.at(0) == 'G' && byteAt(in, 1) == 0xE6;
        if (!restart) {
            handedOver_ = in;
            collected_ = false;
            queued_ = true;
        }
        pollsSinceHandOver_ = 0;
        return bus::buildFrame(r.address, 'G', 0x09);
    }
    // The page number is two bytes, high byte first, and the third byte is merely echoed. Reading
    // a page does not move the read page; the acknowledgement does.
    if (r.letter == 'D' && (r.subCommand == 0x01 || r.subCommand == 0x02) && in.size() >= 3) {
        const int page = byteAt(in, 0) << 8 | byteAt(in, 1);
        if (r.subCommand == 0x02) {
            state_.readPage = page;
            ++acknowledged_;
            return bus::buildFrame(r.address, 'D', 0x02, in.left(3));
        }
        const QByteArray stored = state_.pages.count(page) ? state_.pages.at(page) : QByteArray();
        return bus::buildFrame(r.address, 'D', 0x01, in.left(3) + stored.leftJustified(kPageSize, '\xFF', true));
    }
    return {};
}

// Keys that are absent keep the present value, so a scenario may set just a few fields. A second
// call does not clear the log: its pages are added after the current write page.
void HlsPersonality::configure(const QJsonObject& j)
{
    State& s = state_;
    s.clock.configure(j);
    const auto num = [&](const char* key, int& field) { field = j.value(QLatin1String(key)).toInt(field); };
    s.typeText = j.value("typeText").toString(QString::fromLatin1(s.typeText)).toLatin1();
    num("chamber", s.chamber);
    num("core", s.core);
    num("wetBulb", s.wetBulb);
    num("plate", s.plate);
    num("smoke", s.smoke);
    num("humidity", s.humidity);
    num("state", s.state1);
    // Both keys set the same field, and "state1" wins when both are given.
    num("state1", s.state1);
    num("state2", s.state2);
    num("alarm", s.alarm);
    num("program", s.program);
    num("cycle", s.cycle);
    num("step", s.step);
    num("setChamber", s.setChamber);
    num("setCore", s.setCore);
    num("setHumidity", s.setHumidity);
    num("writePage", s.writePage);
    num("readPage", s.readPage);
    num("operator", s.operatorNumber);
    num("panelDelayPolls", s.panelDelayPolls);
    num("directSpecialStates", sections_.directSpecialStates);
    num("setValueItems", sections_.setValueItems);
    sections_.setValuesInHalves = j.value("setValuesInHalves").toBool(sections_.setValuesInHalves);
    // Comes after "panelDelayPolls" and so overrides it when both are given.
    if (j.contains("readyAfterPolls"))
        setReadyAfterPolls(j.value("readyAfterPolls").toInt());
    moduleMode_ = j.value("moduleMode").toBool(moduleMode_);
    // Read as a double because a mask with bit 31 set, such as 2147483648, does not fit an int,
    // while a double holds any 32-bit value exactly.
    s.relays = static_cast<std::uint32_t>(j.value("relays").toDouble(s.relays));
    if (j.contains("stepText"))
        s.stepText = j.value("stepText").toString().toLatin1();
    // Names as the panel shows them, from number 1 on: "programNames" (programs 1..101),
    // "processNames" and "washingNames" (process places 1..32), held in the display's
    // "Polska" character set (capitals), 14 bytes each.
    const auto names = [&j](const char* key, const std::function<void(std::size_t, const QByteArray&)>& put) {
        // An absent key gives an empty array, so the names stay as they are. Padding follows the
        // conversion, which makes the 14 count device bytes. The callbacks below drop entries
        // beyond their tables.
        const QJsonArray list = j.value(QLatin1String(key)).toArray();
        for (qsizetype i = 0; i < list.size(); ++i)
            put(static_cast<std::size_t>(i),
                text::nazwaDoUrzadzenia(text::Polska, list[i].toString().toUpper()).leftJustified(14, ' ', true));
    };
    names("programNames", [this](std::size_t i, const QByteArray& n) {
        if (i < sections_.programs.size())
            sections_.programs[i].name = n;
    });
    names("processNames", [this](std::size_t i, const QByteArray& n) {
        if (i < sections_.processes.size())
            sections_.processes[i].name = n;
    });
    names("washingNames", [this](std::size_t i, const QByteArray& n) {
        if (i < sections_.washingProcesses.size())
            sections_.washingProcesses[i].name = n;
    });
    const QJsonArray ids = j.value("identifiers").toArray();
    for (int i = 0; i < ids.size() && i < 12; ++i)
        s.identifiers[static_cast<size_t>(i)] = ids[i].toString().toLatin1();
    // Logged processes not yet read, written after the write page (minutesAgo counts back
    // from the computer's clock):
    // "log": [{"minutesAgo": 300, "pages": 8, "program": 3, "process": 12, "interval": 1, "ends": true}]
    // (program as the panel shows it, from 1; interval in minutes; "start": an ISO date and
    // time instead of minutesAgo).
    for (const QJsonValue& v : j.value("log").toArray()) {
        const QJsonObject o = v.toObject();
        HlsProcess p;
        const QDateTime start = o.contains("start")
            ? QDateTime::fromString(o.value("start").toString(), Qt::ISODate)
            : QDateTime::currentDateTime().addSecs(-60 * o.value("minutesAgo").toInt(kDefaultLogMinutesAgo));
        p.firstSample = text::wallClock(start.date(), QTime(start.time().hour(), start.time().minute()));
        // The limit is below the 4096 pages of the ring, so one process cannot overwrite its own
        // first pages.
        p.pages = std::clamp(o.value("pages").toInt(1), 1, 4000);
        p.intervalMinutes = std::max(1, o.value("interval").toInt(1));
        p.storedProgram = std::max(0, o.value("program").toInt(1) - 1);  // given as shown, from 1
        p.processNumber = o.value("process").toInt(1);
        p.ends = o.value("ends").toBool(true);
        for (const QByteArray& page : hlsProcessPages(p)) {
            // The write page is advanced before storing and thus names the last page written.
            // After 4095 it wraps to 0, replacing what was there.
            s.writePage = (s.writePage + 1) % kLogPages;
            s.pages[s.writePage] = page;
        }
    }
}

}  // namespace sim
