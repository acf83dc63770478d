#pragma once

#include <array>
#include <cstdint>

#include <QByteArray>

namespace sim {

// The operator list of an HLS-family controller: 30 names held in fields of 16
// bytes, as the panel keeps them. The list is written through the communication
// module only, in two pages (inner block 'G' 0x3E): the page (0 or 1), then 15
// fields of 16 bytes, field i of page p holding name p x 15 + i; a name shorter
// than 16 bytes ends at its first 0x00.
class HlsOperatorList {
public:
    static constexpr std::uint8_t kBlockId = 0x3E;
    static constexpr int kNames = 30;
    static constexpr int kNamesPerPage = 15;
    static constexpr int kFieldBytes = 16;

    // Takes the data of a page write (after the inner head); false, and nothing
    // stored, for a page other than 0 or 1 or a block of another length.
    bool storePage(const QByteArray& data);

    // Field `index` (0..29) as stored: 16 bytes, zero bytes before any write.
    QByteArray field(int index) const;
    // The name in field `index`: its bytes up to the first 0x00.
    QByteArray name(int index) const;
    int pagesStored() const { return pagesStored_; }

private:
    std::array<QByteArray, kNames> fields_{};
    int pagesStored_ = 0;
};

}  // namespace sim
