/*
 * Plays a controller and its module, with one interpreter of inner blocks behind two routes. In
 * direct mode a block is run and answered in the same reply. In module mode it is run at the
 * hand-over, its answer is held, and readings polls count towards the moment a collect may fetch
 * it. One answer is held at a time, so the next hand-over replaces it and restarts the count.
 */
#include "sim/HlsModulePersonality.h"

#include "common/bus/Frame.h"

namespace sim {

namespace {

int be16(const QByteArray& b, int i)
{
    return (quint8(b.at(i)) << 8) | quint8(b.at(i + 1));
}

void putBe16(QByteArray& b, int i, int v)
{
    b[i] = char((v >> 8) & 0xFF);
    b[i + 1] = char(v & 0xFF);
}

}  // namespace

// The clock does not run: readings repeat this time until a clock command or setClock changes it.
HlsModulePersonality::HlsModulePersonality() : clock_(QDate(2026, 1, 1), QTime(0, 0, 0)) {}

void HlsModulePersonality::configure(const QJsonObject& state)
{
    if (state.contains(QLatin1String("moduleMode")))
        moduleMode_ = state.value(QLatin1String("moduleMode")).toBool();
    if (state.contains(QLatin1String("readyAfterPolls")))
        readyAfterPolls_ = state.value(QLatin1String("readyAfterPolls")).toInt();
    if (state.contains(QLatin1String("state")))
        state_ = std::uint8_t(state.value(QLatin1String("state")).toInt());
}

QByteArray HlsModulePersonality::block(std::uint8_t id) const
{
    const auto it = blocks_.find(id);
    return it == blocks_.end() ? QByteArray() : it->second;
}

QByteArray HlsModulePersonality::frame(char letter, char sub, const QByteArray& data) const
{
    return bus::buildFrame(address_, std::uint8_t(letter), std::uint8_t(sub), data);
}

bool HlsModulePersonality::answerReady() const
{
    // With readyAfterPolls_ at 2, polls 1 and 2 show not ready and poll 3 is the first to show
    // ready.
    return queued_ && readyAfterPolls_ >= 0 && polls_ > readyAfterPolls_;
}

QByteArray HlsModulePersonality::readings()
{
    // Counted before the ready byte is filled in, so with readyAfterPolls_ at 0 the first poll
    // already reports the answer.
    if (queued_)
        ++polls_;
    QByteArray data(57, '\0');  // reply bytes 5 .. 61
    // Takes offsets within the whole reply; the data starts at byte 5, so reply byte 22 is data
    // byte 17.
    auto at = [&](int replyOffset) -> char& { return data[replyOffset - 5]; };
    const QDate d = clock_.date();
    const QTime t = clock_.time();
    at(5) = char(d.year() - 2000);
    at(6) = char(d.month());
    at(7) = char(d.day());
    at(8) = char(t.hour());
    at(9) = char(t.minute());
    at(10) = char(t.second());
    // Negative temperatures go out in two's complement: -5 tenths becomes 0xFF 0xFB.
    at(11) = char((quint16(chamberTenths_) >> 8) & 0xFF);
    at(12) = char(quint16(chamberTenths_) & 0xFF);
    at(22) = char(state_);
    at(61) = answerReady() ? 1 : 0;
    return frame('F', 0x00, data);
}

// Needs at least the four head bytes, which reply() checks before both calls. A block that yields
// no data is answered with a bare head of length 4.
QByteArray HlsModulePersonality::runInner(const QByteArray& inner)
{
    const char letter = inner.at(0);
    const auto id = std::uint8_t(inner.at(1));
    const QByteArray data = inner.mid(4);
    QByteArray answer;
    if (letter == 'G' && id == 0xE6) {
        ++restarts_;
        state_ = 0;
    } else if (letter == 'G' && id == 0x06 && data.size() >= 6) {
        const QDate d(2000 + quint8(data.at(0)), quint8(data.at(1)), quint8(data.at(2)));
        const QTime t(quint8(data.at(3)), quint8(data.at(4)), quint8(data.at(5)));
        clock_ = QDateTime(d, t);
    } else if (letter == 'D' && id == 0x20) {
        answer = menuInfo_;
    } else if (letter == 'D' && id == 0x25 && data.size() >= 4) {
        const qint64 address = (qint64(quint8(data.at(0))) << 24) | (quint8(data.at(1)) << 16)
            | (quint8(data.at(2)) << 8) | quint8(data.at(3));
        answer = QByteArray(264, char(0xFF));
        const QByteArray stored = flash_.mid(address, 264);
        // Overwrites only as many bytes as the flash holds at that address; the rest of the page
        // stays 0xFF.
        answer.replace(0, stored.size(), stored);
        ++flashReads_;
    } else if (letter == 'F') {
        answer = block(id);
    } else {
        // Writes share one map whatever their letter, and a later 'F' with the same id reads this
        // data back.
        blocks_[id] = data;
    }
    QByteArray header(4, '\0');
    header[0] = letter;
    header[1] = char(id);
    putBe16(header, 2, int(answer.size()) + 4);
    return header + answer;
}

QByteArray HlsModulePersonality::reply(const Request& request)
{
    // Must be set before any branch, since frame() addresses the reply with it.
    address_ = request.address;
    const char letter = char(request.letter);
    const char sub = char(request.subCommand);
    const QByteArray& data = request.data;

    if (letter == 'F' && sub == 0x00)
        return readings();
    if (letter == 'G' && sub == 0x01 && data.size() == 6) {
        // The order here runs from hour to second, then day, month, year, unlike inner block 0x06,
        // which starts with the year.
        const QDate d(2000 + quint8(data.at(5)), quint8(data.at(4)), quint8(data.at(3)));
        const QTime t(quint8(data.at(0)), quint8(data.at(1)), quint8(data.at(2)));
        clock_ = QDateTime(d, t);
        return frame('G', 0x01, data);
    }
    const bool innerOk = data.size() >= 4 && be16(data, 2) == data.size();
    if (letter == 'F' && sub == 0x08 && !moduleMode_ && innerOk)
        return frame('F', 0x08, runInner(data));
    if (letter == 'G' && sub == 0x09 && moduleMode_ && innerOk) {
        const bool restart = data.at(0) == 'G' && quint8(data.at(1)) == 0xE6;
        queuedAnswer_ = runInner(data);
        // A restart leaves nothing to collect: polls are not counted and 'F' 0x09 gets no reply
        // until another block is handed over.
        queued_ = !restart;
        polls_ = 0;
        return frame('G', 0x09, {});
    }
    if (letter == 'F' && sub == 0x09 && moduleMode_ && data.isEmpty()) {
        // The module keeps the answer until the next hand-over, so a failed
        // collect can be repeated.
        if (!answerReady())
            return {};
        return frame('F', 0x09, queuedAnswer_);
    }
    return {};
}

}  // namespace sim
