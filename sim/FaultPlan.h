#pragma once

#include <optional>
#include <vector>

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace sim {

enum class FaultKind {
    None,          // answer normally (with `delayMs` a plain delay)
    Silent,        // no reply
    Short,         // reply cut by `amount` bytes (default 2)
    Long,          // reply with `amount` extra 0x55 bytes (default 2)
    BadCrc,        // last CRC byte changed
    OtherAddress,  // reply from address `amount` (default: own address + 1), valid CRC
    WrongLetter,   // reply letter changed (to `amount` when given, else letter + 1), valid CRC
    LeadingByte,   // one byte in front of the reply: `amount` (default 0x00)
    Replace,       // the reply replaced by `bytes`
    Lost,          // the request lost on the line: the device never hears it, no reply
};

// One rule of a device's fault plan. It matches a request by letter and
// sub-command (-1 = any) and, when `innerLetter` or `innerId` is given, only a
// request whose data is an inner block (letter, id, 16-bit length equal to the
// data's size) of that letter and id, such as the setup tool's sections; it changes the next `times` matching replies
// (-1 = all of them); "fail the first k tries" is a rule with times = k.
struct FaultRule {
    int letter = -1;
    int subCommand = -1;
    int innerLetter = -1;
    int innerId = -1;
    FaultKind kind = FaultKind::Silent;
    int amount = -1;  // meaning per kind, -1 = the kind's default
    int delayMs = 0;  // wait before the (changed) reply goes out
    int times = -1;
    QByteArray bytes;  // for Replace

    static std::optional<FaultRule> fromJson(const QJsonObject& json, QString* error = nullptr);
};

QString faultKindName(FaultKind kind);
std::optional<FaultKind> faultKindFromName(const QString& name);

// The rules of one device, first matching rule that still has times left wins.
class FaultPlan {
public:
    void add(const FaultRule& rule) { rules_.push_back(rule); }
    void clear() { rules_.clear(); }
    bool isEmpty() const { return rules_.empty(); }

    struct Outcome {
        QByteArray reply;  // empty = no reply
        int delayMs = 0;
        FaultKind applied = FaultKind::None;
    };
    // True when the first matching rule loses the request (FaultKind::Lost); that rule is
    // counted down. Asked before the device hears the request.
    // `data` is the request's data (its inner block, if any).
    bool losesRequest(int letter, int subCommand, const QByteArray& data = {});
    // Applies the first matching rule to the reply and counts it down.
    Outcome apply(int letter, int subCommand, const QByteArray& reply, const QByteArray& data = {});

private:
    FaultRule* firstMatch(int letter, int subCommand, const QByteArray& data);

    std::vector<FaultRule> rules_;
};

}  // namespace sim
