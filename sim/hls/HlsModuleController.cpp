/*
 * Answers bus requests in the way an addressed HLS device would: handle() checks the frame, then
 * replies at once or runs an inner frame carried in the data. Outside module mode, F/08 runs the
 * inner frame and returns its answer directly. In module mode, G/09 runs it and keeps the answer,
 * the F/00 readings count polls and raise a ready byte, and F/09 then collects the answer once. An
 * empty array means that no reply is sent.
 */
#include "sim/hls/HlsModuleController.h"

#include "common/bus/Crc16.h"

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

HlsModuleController::HlsModuleController(std::uint8_t address)
    : address_(address), clock_(QDate(2026, 1, 1), QTime(0, 0, 0))
{
}

QByteArray HlsModuleController::block(std::uint8_t id) const
{
    const auto it = blocks_.find(id);
    return it == blocks_.end() ? QByteArray() : it->second;
}

QByteArray HlsModuleController::reply(char letter, char sub, const QByteArray& data) const
{
    QByteArray frame(5, '\0');
    frame[0] = char(address_);
    frame[1] = letter;
    frame[2] = sub;
    // The length covers the 5 header bytes, the data and the 2 CRC bytes still to be appended: 57
    // data bytes give 64.
    putBe16(frame, 3, int(data.size()) + 7);
    frame += data;
    bus::appendCrc(frame);
    return frame;
}

bool HlsModuleController::answerReady() const
{
    // readings() counts the poll before it asks here, so a limit of 0 raises the flag in the first
    // reading after G/09 and a limit of 2 in the third. A negative limit never lets the answer
    // become ready.
    return queued_ && readyAfterPolls_ >= 0 && polls_ > readyAfterPolls_;
}

QByteArray HlsModuleController::readings()
{
    if (queued_)
        ++polls_;
    QByteArray data(57, '\0');  // reply bytes 5 .. 61
    auto at = [&](int replyOffset) -> char& { return data[replyOffset - 5]; };
    const QDate d = clock_.date();
    const QTime t = clock_.time();
    at(5) = char(d.year() - 2000);
    at(6) = char(d.month());
    at(7) = char(d.day());
    at(8) = char(t.hour());
    at(9) = char(t.minute());
    at(10) = char(t.second());
    // The cast keeps the two's complement pattern, so -200 tenths goes out as FF 38.
    at(11) = char((quint16(chamberTenths_) >> 8) & 0xFF);
    at(12) = char(quint16(chamberTenths_) & 0xFF);
    at(22) = char(state_);
    at(61) = answerReady() ? 1 : 0;
    return reply('F', 0x00, data);
}

QByteArray HlsModuleController::runInner(const QByteArray& inner)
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
    } else if (letter == 'F') {
        answer = block(id);
    } else {
        blocks_[id] = data;
    }
    QByteArray header(4, '\0');
    header[0] = letter;
    header[1] = char(id);
    // The inner length counts its own 4 header bytes but no CRC.
    putBe16(header, 2, int(answer.size()) + 4);
    return header + answer;
}

QByteArray HlsModuleController::handle(const QByteArray& request)
{
    // The size test must stay first, because the address and length reads need those bytes.
    if (request.size() < 7 || !bus::crcMatches(request) || quint8(request.at(0)) != address_ ||
        be16(request, 3) != request.size())
        return {};
    const char letter = request.at(1);
    const char sub = request.at(2);
    const QByteArray data = request.mid(5, request.size() - 7);

    if (letter == 'F' && sub == 0x00)
        return readings();
    if (letter == 'G' && sub == 0x01 && data.size() == 6) {
        const QDate d(2000 + quint8(data.at(5)), quint8(data.at(4)), quint8(data.at(3)));
        const QTime t(quint8(data.at(0)), quint8(data.at(1)), quint8(data.at(2)));
        clock_ = QDateTime(d, t);
        return reply('G', 0x01, data);
    }
    // runInner() reads the first 4 bytes unchecked and relies on this test.
    const bool innerOk = data.size() >= 4 && be16(data, 2) == data.size();
    if (letter == 'F' && sub == 0x08 && !moduleMode_ && innerOk)
        return reply('F', 0x08, runInner(data));
    if (letter == 'G' && sub == 0x09 && moduleMode_ && innerOk) {
        const bool restart = data.at(0) == 'G' && quint8(data.at(1)) == 0xE6;
        queuedAnswer_ = runInner(data);
        // A restart leaves nothing to collect, so a following F/09 gets no reply.
        queued_ = !restart;
        polls_ = 0;
        return reply('G', 0x09, {});
    }
    if (letter == 'F' && sub == 0x09 && moduleMode_ && data.isEmpty()) {
        if (!answerReady())
            return {};
        queued_ = false;
        polls_ = 0;
        return reply('F', 0x09, queuedAnswer_);
    }
    return {};
}

}  // namespace sim
