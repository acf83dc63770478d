/*
 * Supplies the starting bytes over which a record's fields are written.
 */
#include "common/records/RecordBytes.h"

namespace setup::bytes {

QByteArray imageOrZeros(const QByteArray& raw, int size)
{
    return raw.size() == size ? raw : QByteArray(size, '\0');
}

}  // namespace setup::bytes
