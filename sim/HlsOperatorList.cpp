/*
 * Keeps operator names in fixed-width fields, filled a page at a time and read back whole or cut
 * at the first zero byte.
 */
#include "sim/HlsOperatorList.h"

#include "common/bus/ByteToolkit.h"

namespace sim {

bool HlsOperatorList::storePage(const QByteArray& data)
{
    const int page = bus::getU8(data, 0);
    if (data.size() != 1 + kNamesPerPage * kFieldBytes || page > 1)
        return false;
    // For page 1 and i = 2 this fills field 17 from data bytes 33 to 48.
    for (int i = 0; i < kNamesPerPage; ++i)
        fields_[static_cast<std::size_t>(page * kNamesPerPage + i)] = data.mid(1 + i * kFieldBytes, kFieldBytes);
    ++pagesStored_;
    return true;
}

QByteArray HlsOperatorList::field(int index) const
{
    if (index < 0 || index >= kNames)
        return {};
    const QByteArray& f = fields_[static_cast<std::size_t>(index)];
    // An unwritten field is held as an empty array.
    return f.isEmpty() ? QByteArray(kFieldBytes, '\0') : f;
}

QByteArray HlsOperatorList::name(int index) const
{
    const QByteArray f = field(index);
    const qsizetype end = f.indexOf('\0');
    return end < 0 ? f : f.left(end);
}

}  // namespace sim
