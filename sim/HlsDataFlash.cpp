/*
 * Serves page reads and writes on four separate areas and one flat flash image, refusing a request
 * of the wrong length with nullopt. Reading past the stored end yields 0xFF and leaves the storage
 * as it was; writing past it fills the gap with 0xFF. Page writes go to the areas only, so they do
 * not show up in reads of the flash image.
 */
#include "sim/HlsDataFlash.h"

#include "common/bus/ByteToolkit.h"

namespace sim {
namespace {

QByteArray pageAt(const QByteArray& bytes, qint64 at)
{
    return bytes.mid(at, HlsDataFlash::kPageSize).leftJustified(HlsDataFlash::kPageSize, '\xFF');
}

void storePage(QByteArray& bytes, int at, const QByteArray& page)
{
    // A page stored at 264 in an empty area first grows it to 528 bytes, with bytes 0 to 263 left
    // at 0xFF.
    if (bytes.size() < at + page.size())
        bytes = bytes.leftJustified(at + page.size(), '\xFF');
    bytes.replace(at, page.size(), page);
}

}  // namespace

bool HlsDataFlash::handles(std::uint8_t id)
{
    return (id >= 0x20 && id <= 0x25) || id == 0x1E || id == 0x1F;
}

char HlsDataFlash::directReplyLetter(std::uint8_t id)
{
    return id == 0x1E || id == 0x1F ? 'G' : 'F';
}

std::optional<QByteArray> HlsDataFlash::run(std::uint8_t id, const QByteArray& data)
{
    switch (id) {
    case 0x20:
        if (!data.isEmpty())
            return std::nullopt;
        return menuInfo;
    case 0x23:
        if (data.size() != 4)
            return std::nullopt;
        menuInfo.replace(2, 4, data);
        return QByteArray();
    case 0x21:
    case 0x22:
        if (data.size() != 2)
            return std::nullopt;
        return data + pageAt(areas_[id == 0x21 ? TextArea : StructureArea], bus::getU16Be(data, 0));
    case 0x24:
    case 0x1E:
    case 0x1F: {
        if (data.size() != 2 + kPageSize)
            return std::nullopt;
        const Area a = id == 0x24 ? TextArea : id == 0x1E ? PictureMgw : PictureMgk;
        storePage(areas_[a], bus::getU16Be(data, 0), data.mid(2));
        return data.left(2);
    }
    case 0x25:
        if (data.size() != 4)
            return std::nullopt;
        ++flashReads_;
        return pageAt(flash, bus::getU32Be(data, 0));
    default:
        return std::nullopt;
    }
}

}  // namespace sim
