/*
 * Decides which replies of a simulated device are changed, delayed or withheld. Rules can be read
 * from JSON and are tried in the order they were added; one with no uses left is passed over,
 * which lets a later rule take its place. A caller asks losesRequest before the device hears a
 * request, and apply once there is a reply. Both find their rule through the same matcher and
 * count it down, so a request reported lost should not go on to apply, or one request would use up
 * two turns.
 */
#include "sim/FaultPlan.h"

#include <QJsonArray>

#include "common/bus/Crc16.h"

namespace sim {
namespace {

struct KindName {
    FaultKind kind;
    const char* name;
};
// Serves the lookup in both directions; a new kind needs a row here, or its name comes back empty
// and cannot be parsed.
constexpr KindName kKindNames[] = {
    {FaultKind::None, "none"},
    {FaultKind::Silent, "silent"},
    {FaultKind::Short, "short"},
    {FaultKind::Long, "long"},
    {FaultKind::BadCrc, "bad-crc"},
    {FaultKind::OtherAddress, "other-address"},
    {FaultKind::WrongLetter, "wrong-letter"},
    {FaultKind::LeadingByte, "leading-byte"},
    {FaultKind::Replace, "replace"},
    {FaultKind::Lost, "lost"},
};

// Replaces the CRC at the end of a frame with the right one for its new bytes.
void recrc(QByteArray& frame)
{
    if (frame.size() < 2)
        return;
    frame.chop(2);
    bus::appendCrc(frame);
}

}  // namespace

QString faultKindName(FaultKind kind)
{
    for (const auto& k : kKindNames)
        if (k.kind == kind)
            return QString::fromLatin1(k.name);
    return {};
}

std::optional<FaultKind> faultKindFromName(const QString& name)
{
    for (const auto& k : kKindNames)
        if (name.compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0)
            return k.kind;
    return std::nullopt;
}

// Missing keys leave a rule that matches any request, stays silent and never runs out. The error
// text is written only on failure, and a null pointer is accepted.
std::optional<FaultRule> FaultRule::fromJson(const QJsonObject& json, QString* error)
{
    FaultRule rule;
    const auto fail = [&](const QString& text) -> std::optional<FaultRule> {
        if (error)
            *error = text;
        return std::nullopt;
    };
    const QJsonValue letter = json.value("letter");
    if (letter.isString()) {
        const QString s = letter.toString();
        if (s.size() != 1 || s[0].unicode() > 0x7F)
            return fail(QStringLiteral("fault letter must be one ASCII character"));
        rule.letter = s[0].unicode();
    } else if (letter.isDouble()) {
        rule.letter = letter.toInt();
    }
    rule.subCommand = json.value("sub").toInt(-1);
    const QJsonValue inner = json.value("inner");
    if (inner.isString()) {
        const QString s = inner.toString();
        if (s.size() != 1 || s[0].unicode() > 0x7F)
            return fail(QStringLiteral("fault inner letter must be one ASCII character"));
        rule.innerLetter = s[0].unicode();
    } else if (inner.isDouble()) {
        rule.innerLetter = inner.toInt();
    }
    rule.innerId = json.value("id").toInt(-1);
    const auto kind = faultKindFromName(json.value("kind").toString(QStringLiteral("silent")));
    if (!kind)
        return fail(QStringLiteral("unknown fault kind \"%1\"").arg(json.value("kind").toString()));
    rule.kind = *kind;
    rule.amount = json.value("amount").toInt(-1);
    rule.delayMs = json.value("delay").toInt(0);
    rule.times = json.value("times").toInt(-1);
    rule.bytes = QByteArray::fromHex(json.value("bytes").toString().toLatin1());
    return rule;
}

// Returns a pointer into rules_, valid only until the list is changed. Nothing is counted down
// here; that is left to the callers.
FaultRule* FaultPlan::firstMatch(int letter, int subCommand, const QByteArray& data)
{
    // An inner block states its own total length in bytes 2 and 3, head included. Data 'F' 0x05
    // 0x00 0x04 is a block of four bytes; with 0x00 0x05 at the end it would count as plain data.
    const bool isInner = data.size() >= 4
        && (static_cast<std::uint8_t>(data[2]) << 8 | static_cast<std::uint8_t>(data[3])) == data.size();
    const int innerLetter = isInner ? static_cast<std::uint8_t>(data[0]) : -1;
    const int innerId = isInner ? static_cast<std::uint8_t>(data[1]) : -1;
    for (FaultRule& rule : rules_) {
        // Only a count that has reached 0 is spent; -1 is never decremented and so never gets
        // here.
        if (rule.times == 0)
            continue;
        if ((rule.letter >= 0 && rule.letter != letter) || (rule.subCommand >= 0 && rule.subCommand != subCommand))
            continue;
        // A rule that names an inner letter or id cannot match plain data, while one that names
        // neither matches with or without a block.
        if ((rule.innerLetter >= 0 || rule.innerId >= 0) && !isInner)
            continue;
        if ((rule.innerLetter >= 0 && rule.innerLetter != innerLetter)
            || (rule.innerId >= 0 && rule.innerId != innerId))
            continue;
        return &rule;
    }
    return nullptr;
}

bool FaultPlan::losesRequest(int letter, int subCommand, const QByteArray& data)
{
    FaultRule* rule = firstMatch(letter, subCommand, data);
    // A first match of another kind keeps its count, so apply still finds it for the same request;
    // it also hides any Lost rule further down the list.
    if (!rule || rule->kind != FaultKind::Lost)
        return false;
    if (rule->times > 0)
        --rule->times;
    return true;
}

FaultPlan::Outcome FaultPlan::apply(int letter, int subCommand, const QByteArray& reply, const QByteArray& data)
{
    Outcome out;
    out.reply = reply;
    if (FaultRule* found = firstMatch(letter, subCommand, data)) {
        FaultRule& rule = *found;
        if (rule.times > 0)
            --rule.times;
        out.applied = rule.kind;
        out.delayMs = rule.delayMs;
        QByteArray& r = out.reply;
        switch (rule.kind) {
        case FaultKind::None:
            break;
        case FaultKind::Silent:
        case FaultKind::Lost:
            r.clear();
            break;
        case FaultKind::Short:
            // Cutting more bytes than the reply has leaves it empty, which means no reply.
            r.chop(rule.amount >= 0 ? rule.amount : 2);
            break;
        case FaultKind::Long:
            r.append(rule.amount >= 0 ? rule.amount : 2, '\x55');
            break;
        case FaultKind::BadCrc:
            // XOR with a nonzero value always changes the byte, so the CRC can no longer be the
            // one the frame came with.
            if (!r.isEmpty())
                r[r.size() - 1] = static_cast<char>(r[r.size() - 1] ^ 0x5A);
            break;
        case FaultKind::OtherAddress:
            if (!r.isEmpty()) {
                // The cast keeps the low eight bits: own address 255 plus 1 becomes 0. The CRC is
                // then redone so that the address is the only thing wrong with the frame.
                r[0] = static_cast<char>(rule.amount >= 0 ? rule.amount : static_cast<std::uint8_t>(r[0]) + 1);
                recrc(r);
            }
            break;
        case FaultKind::WrongLetter:
            if (r.size() > 1) {
                r[1] = static_cast<char>(rule.amount >= 0 ? rule.amount : static_cast<std::uint8_t>(r[1]) + 1);
                recrc(r);
            }
            break;
        case FaultKind::LeadingByte:
            r.prepend(static_cast<char>(rule.amount >= 0 ? rule.amount : 0));
            break;
        case FaultKind::Replace:
            // Sent exactly as given, with no CRC added; empty bytes amount to no reply.
            r = rule.bytes;
            break;
        }
    }
    return out;
}

}  // namespace sim
