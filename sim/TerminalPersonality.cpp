/*
 * Plays an identification terminal: reply() sorts a request by letter and sub-function and reads
 * or changes the state, returning an empty array where the terminal does not answer. configure()
 * loads the state from a scenario and writes its log through TerminalPageBuilder into the numbered
 * pages that the 'D' requests later read. Setup and list requests go on to TerminalConfiguration.
 * The model name is kept in lower case, which the comparisons here and in the page builder depend
 * on.
 */
#include "sim/TerminalPersonality.h"

#include <QJsonArray>
#include <QJsonObject>

#include "common/bus/ByteToolkit.h"
#include "common/bus/Frame.h"
#include "sim/FrameBytes.h"
#include "sim/TerminalPageBuilder.h"

namespace sim {
namespace {

using namespace frame_bytes;

// 16 decimal digits in 8 bytes, two a byte, high nibble first; missing digits are 0.
QByteArray packedDecimal(const QString& digits)
{
    const QString d = digits.left(16).leftJustified(16, QLatin1Char('0'));
    QByteArray out;
    for (int i = 0; i < 16; i += 2)
        out.append(char((d.at(i).digitValue() & 0x0F) << 4 | (d.at(i + 1).digitValue() & 0x0F)));
    return out;
}

}  // namespace

TerminalPersonality::TerminalPersonality(const QString& model)
    : model_(model.toLower())
{
}

QStringList TerminalPersonality::models()
{
    return {QStringLiteral("kev120"), QStringLiteral("rav120"), QStringLiteral("fyn120")};
}

QByteArray TerminalPersonality::currentValues() const
{
    const State& s = state_;
    const bool rav = model_ == QLatin1String("rav120");
    const bool fyn = model_ == QLatin1String("fyn120");
    // Positions here count from the start of the frame, head included, so the array is shorter by
    // the head. Bytes that no value is put into stay 0, such as 19, 24 and 34 for rav120.
    const int listsAt = rav ? 36 : 33;
    QByteArray d(listsAt - bus::kHeadSize, '\0');
    putDateTime(d, 5, s.clock.now());
    put16(d, 11, s.channel1);
    if (rav) {
        put16(d, 13, s.channel2);
        put16(d, 15, s.channel3);
        put16(d, 17, s.humidity);
        put16(d, 20, s.writePage);
        put16(d, 22, s.readPage);
        d.replace(25 - bus::kHeadSize, 8, packedDecimal(s.operatorCode));
        put8(d, 33, s.state);
        // The rav120 layout has no alarm byte; s.alarm is sent for the other models only.
        put8(d, 35, s.mask);
    } else {
        put16(d, 13, fyn ? s.plate : s.channel2);
        put8(d, 15, s.humidity);
        put16(d, 17, s.writePage);
        put16(d, 19, s.readPage);
        d.replace(22 - bus::kHeadSize, 8, packedDecimal(s.operatorCode));
        put8(d, 30, s.state);
        put8(d, 31, s.alarm);
        put8(d, 32, s.mask);
    }
    // Lists follow in bit order, each as a count and 8 bytes per identifier, and a set bit with an
    // empty list still gives a count of 0. With mask 5, two identifiers in the first list and none
    // in the third, 17 + 1 = 18 bytes are added.
    for (int bit = 0; bit < 8; ++bit) {
        if (!(s.mask & (1 << bit)))
            continue;
        const QStringList& list = s.lists[static_cast<size_t>(bit)];
        d.append(char(list.size()));
        for (const QString& id : list)
            d.append(packedDecimal(id));
    }
    // The fyn120 has the plate value where the others have channel2, so its channel2 goes behind
    // the lists, at a place that depends on their length.
    if (fyn)
        bus::appendU16Be(d, static_cast<quint16>(s.channel2));
    return d;
}

QByteArray TerminalPersonality::reply(const Request& r)
{
    if (r.letter == 'F' && r.subCommand == 0x00)
        return bus::buildFrame(r.address, 'F', 0x00, currentValues());
    if ((r.letter == 'F' || r.letter == 'G') && (r.subCommand == 0x01 || r.subCommand == 0x02))
        return configurationReply(r);
    if (r.letter == 'D' && r.subCommand == 0x01 && r.data.size() >= 3) {
        // At 0 the terminal has gone silent for page reads; a negative count sets no limit and is
        // never counted down.
        if (state_.pageReadsLeft == 0)
            return {};
        if (state_.pageReadsLeft > 0)
            --state_.pageReadsLeft;
        // The page number is high byte first: 01 02 asks for page 258. All three request bytes are
        // echoed before the page, and a page that was never written is answered as 264 bytes of
        // 0xFF.
        const int page = byteAt(r.data, 0) << 8 | byteAt(r.data, 1);
        const auto it = state_.pages.find(page);
        QByteArray d = r.data.left(3);
        d.append(it != state_.pages.end() ? it->second.left(TerminalPageBuilder::kPageSize)
                                          : QByteArray(TerminalPageBuilder::kPageSize, char(0xFF)));
        return bus::buildFrame(r.address, 'D', 0x01, d);
    }
    if (r.letter == 'D' && r.subCommand == 0x00) {
        // Only the two positions go back to 0; the entries in state_.pages stay.
        state_.writePage = 0;
        state_.readPage = 0;
        ++clears_;
        return bus::buildFrame(r.address, 'D', 0x00);
    }
    if (r.letter == 'D' && r.subCommand == 0x02 && r.data.size() >= 3) {
        state_.readPage = byteAt(r.data, 0) << 8 | byteAt(r.data, 1);
        return bus::buildFrame(r.address, 'D', 0x02);
    }
    if (model_ == QLatin1String("rav120") && r.letter == 'P' && r.subCommand == 0x0A && r.data.size() == 9) {
        State::Pushed p;
        p.leading = byteAt(r.data, 0);
        // The four values are signed, high byte first: FF F6 is -10. They are only recorded, and
        // the request gets no answer.
        for (int i = 0; i < 4; ++i)
            p.values[size_t(i)] = static_cast<std::int16_t>(byteAt(r.data, 1 + 2 * i) << 8 | byteAt(r.data, 2 + 2 * i));
        state_.received.push_back(p);
        return {};
    }
    if (r.letter == 'G' && r.subCommand == 0x06 && r.data.size() >= 6) {
        const QByteArray& in = r.data;
        state_.clock.setFromFields(byteAt(in, 0), byteAt(in, 1), byteAt(in, 2), byteAt(in, 3), byteAt(in, 4),
                                   byteAt(in, 5));
        ++clockWrites_;
        return bus::buildFrame(r.address, 'G', 0x06);
    }
    return {};
}

void TerminalPersonality::appendPage(const QByteArray& page)
{
    state_.pages[state_.writePage] = page;
    // ringSize is the last page number, not the count: with 3, pages 0, 1, 2, 3 are written and
    // then 0 again, over the oldest one.
    state_.writePage = state_.writePage >= state_.ringSize ? 0 : state_.writePage + 1;
}

// Writes one process to the log as the terminal would have stored it: identifier pages first, if
// there are any, then as many process pages as the samples need. It uses the clock, writePage and
// ringSize, so these must be set before.
void TerminalPersonality::writeProcess(const QJsonObject& p)
{
    QList<QStringList> lists;
    int mask = 0;
    const QJsonArray ids = p.value("ids").toArray();
    for (int i = 0; i < ids.size() && i < 8; ++i) {
        QStringList list;
        for (const auto& id : ids.at(i).toArray())
            list << id.toString();
        lists << list;
        // Bit i stands for list i, and the bit is set even when that list is empty, so that lists
        // and mask bits match one to one. Two lists give mask 3.
        mask |= 1 << i;
    }
    if (mask)
        for (const QByteArray& page : TerminalPageBuilder::identifierPages(mask, lists))
            appendPage(page);

    TerminalPageBuilder b(model_);
    b.start = state_.clock.now().addSecs(-60 * p.value("minutesAgo").toInt(60));
    b.interval = p.value("interval").toInt(1);
    const int samples = p.value("samples").toInt(10);
    // 243 is the page size less the 21 bytes before the first record: 40 records for kev120, 30
    // for fyn120 and 22 for rav120.
    const int perPage = 243 / b.modelRecordLength();
    const int temperature = p.value("temperature").toInt(700);
    for (int n = 0; n < samples;) {
        b.records.clear();
        for (; n < samples && b.records.size() < perPage; ++n) {
            TerminalPageBuilder::Record r;
            r.temperature = temperature + n;
            r.core = temperature / 2 + n;
            r.humidity = 50;
            // Bit 2 marks a sample and bit 7 the start of the process, so the first record has
            // 0x84 and later ones 0x04, also at the top of a following page.
            r.flags = 0x04 | (n == 0 ? 0x80 : 0);
            b.records << r;
        }
        if (n == samples && p.value("ends").toBool(true) && b.records.size() < perPage) {
            // A record with bit 2 clear ends the process. With the default of 10 samples the
            // single page holds 11 records.
            TerminalPageBuilder::Record end;
            end.flags = 0;
            b.records << end;
        }
        appendPage(b.processPage());
        // The next page starts where this one's records end: 40 records at interval 1 move it on
        // by 40 minutes. qMax keeps an interval of 0 from giving all pages the same start.
        b.start = b.start.addSecs(60 * qMax(1, b.interval) * b.records.size());
    }
}

QByteArray TerminalPersonality::configurationReply(const Request& r)
{
    TerminalConfiguration& c = state_.configuration;
    bool answered = false;
    if (r.letter == 'G') {
        // A write has no data to return, so `answered` alone decides between the echoed head and
        // silence.
        c.write(r.subCommand, r.data, answered);
        return answered ? bus::buildFrame(r.address, 'G', r.subCommand) : QByteArray();
    }
    QByteArray d = c.read(r.subCommand, r.data, answered);
    if (!answered)
        return {};
    // Bytes 7-8 of the setup block's answer are the ring size (its last page number),
    // which the log reader takes the ring's length from.
    if (r.subCommand == 0x01) {
        // A "setupHex" from the scenario may be shorter than four bytes, and the ring size goes
        // into data bytes 2-3. Only the copy being sent is changed, not the stored setup block.
        if (d.size() < 4)
            d.resize(4, '\0');
        put16(d, 7, state_.ringSize);
    }
    return bus::buildFrame(r.address, r.letter, r.subCommand, d);
}

void TerminalPersonality::configure(const QJsonObject& json)
{
    State& s = state_;
    s.configuration.configure(json);
    s.clock.configure(json);
    // Each value has its current one as the default, so a key that is missing leaves the state as
    // it is.
    s.channel1 = json.value("channel1").toInt(s.channel1);
    s.channel2 = json.value("channel2").toInt(s.channel2);
    s.channel3 = json.value("channel3").toInt(s.channel3);
    s.plate = json.value("plate").toInt(s.plate);
    s.humidity = json.value("humidity").toInt(s.humidity);
    s.writePage = json.value("writePage").toInt(s.writePage);
    s.readPage = json.value("readPage").toInt(s.readPage);
    s.operatorCode = json.value("operatorCode").toString(s.operatorCode);
    s.state = json.value("state").toInt(s.state);
    s.alarm = json.value("alarm").toInt(s.alarm);
    s.mask = json.value("mask").toInt(s.mask);
    s.ringSize = json.value("ringSize").toInt(s.ringSize);
    // The log comes after the clock, writePage and ringSize because writeProcess() works from
    // them. With "writePage" 12 and a process of one page, the page is stored as 12 and writePage
    // ends at 13.
    for (const auto& v : json.value("log").toArray())
        writeProcess(v.toObject());
    const QJsonArray lists = json.value("lists").toArray();
    for (int i = 0; i < lists.size() && i < 8; ++i) {
        QStringList ids;
        for (const auto& v : lists.at(i).toArray())
            ids << v.toString();
        // These are the current lists, sent with the current values only where "mask" has their
        // bit set; entries beyond the eighth are ignored. The identifiers in the log come from
        // each process's own "ids".
        s.lists[static_cast<size_t>(i)] = ids;
    }
}

}  // namespace sim
