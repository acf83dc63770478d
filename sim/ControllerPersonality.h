#pragma once

#include <cstdint>

#include "sim/Personality.h"

namespace sim {

// A controller that answers the page-pointer query 'F' 0x01 (no data) with a
// 32-byte frame: data bytes 0-4 zero, write page at frame bytes 10-11 and read
// page at 12-13 (big-endian), the rest zero. Other requests get no reply.
// Scenario state: {"writePage": n, "readPage": n}.
class ControllerPersonality final : public Personality {
public:
    static constexpr int kPointerReplyLength = 32;

    QString family() const override { return QStringLiteral("controller"); }
    QByteArray reply(const Request& request) override;
    void configure(const QJsonObject& state) override;

    void setPages(std::uint16_t writePage, std::uint16_t readPage)
    {
        writePage_ = writePage;
        readPage_ = readPage;
    }
    std::uint16_t writePage() const { return writePage_; }
    std::uint16_t readPage() const { return readPage_; }
    int requestsAnswered() const { return answered_; }

private:
    std::uint16_t writePage_ = 0;
    std::uint16_t readPage_ = 0;
    int answered_ = 0;
};

}  // namespace sim
