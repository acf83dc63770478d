#pragma once

#include <cstdint>
#include <optional>

#include <QByteArray>

// The data flash of an HLS-family controller as the setup tool's 'D' inner
// blocks reach it:
//   0x20  menu descriptor read: the 16-bit value and d0..d3 (six bytes)
//   0x23  descriptor write: d0..d3 (the 16-bit value stays)
//   0x21 / 0x22  read a 264-byte page of the text / structure area at a 16-bit
//         byte offset; the answer is the offset, then the page
//   0x24  write a page of the text area (offset, 264 bytes); answered with the offset
//   0x1E / 0x1F  write a page of the picture file "tmpfile.mgw" / "tmpfile.mgk"
//         (offset, 264 bytes); answered with the offset. A direct write of a
//         picture page is answered with the frame letter 'G'.
//   0x25  read a 264-byte page of the whole flash at a 32-bit byte address
// Bytes never written read 0xFF.
namespace sim {

class HlsDataFlash {
public:
    static constexpr int kPageSize = 264;

    enum Area { TextArea, StructureArea, PictureMgw, PictureMgk };

    static bool handles(std::uint8_t id);
    // The answer data of a 'D' block of one of these ids; nullopt when the request
    // is not valid (no reply).
    std::optional<QByteArray> run(std::uint8_t id, const QByteArray& data);
    // The frame letter of the direct reply to a 'D' block.
    static char directReplyLetter(std::uint8_t id);

    QByteArray flash;                           // the whole flash, from address 0
    QByteArray menuInfo = QByteArray(6, '\0');  // 16-bit value (high byte first), d0..d3
    QByteArray& area(Area a) { return areas_[a]; }
    int flashReads() const { return flashReads_; }

private:
    QByteArray areas_[4];
    int flashReads_ = 0;
};

}  // namespace sim
