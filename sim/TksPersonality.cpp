/*
 * Simulates several controller models that answer binary request frames with replies closed by a
 * CRC. reply() offers each frame to programFrame() first, then chooses by function byte and frame
 * size; an empty result means no answer. Function 4 reads come from state_.registers with the
 * clock laid over them, or from the setup block, which a 'C' frame can rewrite. configure() and
 * setByte() change what later reads return.
 */
#include "sim/TksPersonality.h"

#include <QJsonArray>
#include <QJsonObject>

#include "common/bus/ByteToolkit.h"
#include "common/bus/Crc16.h"
#include "sim/FrameBytes.h"

namespace sim {
namespace {

using namespace frame_bytes;

QByteArray withCrc(QByteArray frame)
{
    bus::appendCrc(frame);
    return frame;
}

QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

QByteArray shortAnswer(std::uint8_t address, std::uint8_t function)
{
    return withCrc(bytesOf({address, function, 0}));
}

}  // namespace

// Lower case matters: the checks for "vuv2348" and "tks2100" compare exactly.
TksPersonality::TksPersonality(const QString& model)
    : model_(model.toLower())
{
}

QStringList TksPersonality::models()
{
    return {QStringLiteral("tks150"),  QStringLiteral("tks2100"), QStringLiteral("tks3021"), QStringLiteral("zel401"),
            QStringLiteral("vuv2348"), QStringLiteral("tks051n"), QStringLiteral("tks106n"), QStringLiteral("tk700sab"),
            QStringLiteral("tks050n"), QStringLiteral("tks026")};
}

void TksPersonality::setByte(int index, int value)
{
    if (index >= 0 && index < state_.registers.size())
        state_.registers[index] = char(value);
}

QByteArray TksPersonality::block() const
{
    // Works on a copy: the clock is laid over it at each read, so values set at those positions in
    // state_.registers do not show in the answer.
    QByteArray b = state_.registers;
    const QDateTime t = state_.clock.now();
    const int fields[] = {t.date().year() - 2000, t.date().month(),  t.date().day(),
                          t.time().hour(),        t.time().minute(), t.time().second()};
    if (model_ == QLatin1String("vuv2348")) {
        // This model holds second, minute and hour, leaves byte 3 alone, then has day, month and
        // year; the others run from year to second in bytes 85 to 90.
        b[0] = char(fields[5]);
        b[1] = char(fields[4]);
        b[2] = char(fields[3]);
        b[4] = char(fields[2]);
        b[5] = char(fields[1]);
        b[6] = char(fields[0]);
    } else {
        for (int i = 0; i < 6; ++i)
            b[85 + i] = char(fields[i]);
    }
    return b;
}

bool TksPersonality::keepsPrograms() const
{
    return model_ == QLatin1String("tks2100");
}

TksPersonality::StoredProgram TksPersonality::program(int number) const
{
    // Looks up without inserting, so reading a program that was not written adds no entry and
    // gives a default one.
    const auto it = programs_.find(number);
    return it == programs_.end() ? StoredProgram{} : it->second;
}

// Returns false to let reply() go on with the frame and true when it is settled here; true with an
// empty answer means silence.
bool TksPersonality::programFrame(const Request& r, QByteArray& answer)
{
    constexpr int kStepsPerFrame = 10;
    constexpr int kStepBytes = 10;
    constexpr int kNameBytes = 16;
    constexpr int kUpFrame = 135;
    constexpr int kReadFrame = 8;
    const QByteArray& f = r.frame;
    const int function = byteAt(f, 1);
    const int sub = byteAt(f, 2);
    const int number = byteAt(f, 3);
    const int part = byteAt(f, 4);
    const bool up = function == 'C' && (sub == 0x08 || sub == 0x09);
    const bool down = function == 'F' && (sub == 0x04 || sub == 0x05);
    if (!keepsPrograms() || (!up && !down))
        return false;
    answer.clear();
    if (up) {
        if (f.size() != kUpFrame || (sub == 0x09 && part > 1) || (sub == 0x08 && part != 0))
            return true;  // not a frame of the list: no answer
        StoredProgram& p = programs_[number];
        // Part 0 replaces bytes 0 to 99 of the steps, part 1 bytes 100 to 199.
        if (sub == 0x09)
            p.steps.replace(part * kStepsPerFrame * kStepBytes, kStepsPerFrame * kStepBytes,
                            f.mid(5, kStepsPerFrame * kStepBytes));
        else
            p.name = f.mid(5, kNameBytes);
        answer = shortAnswer(r.address, 'C');
        return true;
    }
    if (f.size() != kReadFrame || part != 0 || byteAt(f, 5) != 0)
        return true;
    const StoredProgram p = program(number);
    QByteArray out = f.left(5);
    out.append(sub == 0x04 ? p.steps : p.name);
    out.append('\0');
    answer = withCrc(out);
    return true;
}

QByteArray TksPersonality::reply(const Request& r)
{
    const QByteArray& f = r.frame;
    // Must come first: the 'C' and 'F' branches below accept the same frame sizes, and would
    // acknowledge a program write without storing it and answer a program read with the type text.
    if (QByteArray answer; programFrame(r, answer))
        return answer;
    const int function = byteAt(f, 1);
    const int reg = byteAt(f, 2) << 8 | byteAt(f, 3);
    if (function == 4) {
        const int count = byteAt(f, 4) << 8 | byteAt(f, 5);
        // The whole range must lie in one window; a read that runs past its end gets the error
        // answer.
        const auto inside = [&](int first) { return reg >= first && reg + count <= first + kRegisterCount; };
        const int first = inside(kFirstSetupRegister) ? kFirstSetupRegister : kFirstRegister;
        if (f.size() != 8 || count < 1 || !inside(first))
            return withCrc(bytesOf({r.address, 0x84, 2}));
        const QByteArray source = first == kFirstSetupRegister ? state_.setupBlock : block();
        QByteArray out = bytesOf({r.address, 4, 2 * count});
        // Two bytes per register: 2 registers from first + 3 on are bytes 6 to 9.
        out.append(source.mid(2 * (reg - first), 2 * count));
        return withCrc(out);
    }
    if (function == 'A' && f.size() >= 10) {
        state_.clock.setFromFields(byteAt(f, 2), byteAt(f, 3), byteAt(f, 4), byteAt(f, 5), byteAt(f, 6), byteAt(f, 7));
        ++clockWrites_;
        return shortAnswer(r.address, 'A');
    }
    if (function == 'D' && f.size() == 7)
        return registers_.reply(r.address, reg, byteAt(f, 4));
    if (function == 'C' && f.size() == 135) {
        // Only a write to register 0 is stored and counted; others of this size are just
        // acknowledged.
        if (reg == 0) {
            state_.setupBlock.replace(0, 128, f.mid(5, 128));
            ++setupWrites_;
        }
        return shortAnswer(r.address, 'C');
    }
    if (function == 'F' && f.size() == 8) {
        QByteArray after(80, '\0');
        const QByteArray text = state_.typeText.isEmpty() ? ("TYP: " + model_.toUpper()).toLatin1() : state_.typeText;
        // Replacing 13 bytes by 13 keeps the array at 80, so the length sent is 83. "TYP: TKS150"
        // has 11 characters and gets two spaces; a longer text is cut.
        after.replace(60, 13, text.leftJustified(13, ' ', true));
        QByteArray out = bytesOf({r.address, 'F', byteAt(f, 2)});
        bus::appendU16Be(out, quint16(after.size() + 2 + 1));
        out.append(after);
        return withCrc(out);
    }
    return {};
}

void TksPersonality::configure(const QJsonObject& json)
{
    state_.clock.configure(json);
    state_.typeText = json.value("typeText").toString(QString::fromLatin1(state_.typeText)).toLatin1();
    const QJsonObject bytes = json.value("bytes").toObject();
    // Keys are byte indexes written as decimal text, and setByte() ignores those out of range.
    // Bytes not named keep their values.
    for (auto it = bytes.begin(); it != bytes.end(); ++it)
        setByte(it.key().toInt(), it.value().toInt());
}

}  // namespace sim
