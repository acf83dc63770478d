/*
 * Packs and unpacks the records and tables that a project keeps in side files. For the PID and
 * password records one fields() list names the offsets for both directions, with Self const when
 * packing, so reading and writing cannot drift apart. The sidefile functions lay such records, or
 * plain icon bytes, end to end in one array.
 */
#include "setup/link/SideRecords.h"

#include "common/records/RecordBytes.h"

namespace setup {

using namespace bytes;

template <typename Io, typename Self>
void TPIDProj::fields(const Io& io, Self& s)
{
    // Bytes 0 to 101, 108 to 127 and those from 168 on are not listed, so no member shows them.
    io.u16(102, s.type);
    io.u16(104, s.channel);
    io.u16(106, s.setValueSource);
    io.f64(128, s.tp);
    io.f64(136, s.xp);
    io.f64(144, s.ti);
    io.f64(152, s.td);
    io.f64(160, s.to);
}

TPIDProj TPIDProj::unpack(const QByteArray& b, int off)
{
    return unpackRecord<TPIDProj>(b, off);
}
void TPIDProj::packInto(QByteArray& b, int off) const
{
    packRecord(*this, b, off);
}

template <typename Io, typename Self>
void THaslaProj::fields(const Io& io, Self& s)
{
    // Entry i starts at 11 * i; the last one, 49, starts at 539 and ends with the record at 550.
    for (int i = 0; i < EntryCount; ++i)
        io.text(i * EntrySize, EntryMax, s.entries[i]);
}

THaslaProj THaslaProj::unpack(const QByteArray& b, int off)
{
    return unpackRecord<THaslaProj>(b, off);
}
void THaslaProj::packInto(QByteArray& b, int off) const
{
    packRecord(*this, b, off);
}

QByteArray THaslaProj::pack() const
{
    // The buffer gets its full size first, because packInto writes into an existing array.
    QByteArray out(Size, '\0');
    packInto(out, 0);
    return out;
}

namespace sidefile {

QByteArray packPids(const PidSet& pids)
{
    QByteArray out(int(pids.size()) * TPIDProj::Size, '\0');
    for (int i = 0; i < int(pids.size()); ++i)
        pids[i].packInto(out, i * TPIDProj::Size);
    return out;
}

PidSet unpackPids(const QByteArray& b)
{
    PidSet pids;
    // Record i starts at 272 * i, so b needs 1360 bytes for the five.
    for (int i = 0; i < int(pids.size()); ++i)
        pids[i] = TPIDProj::unpack(b, i * TPIDProj::Size);
    return pids;
}

QByteArray packIcons(const RelayIcons& icons)
{
    QByteArray out(int(icons.size()), '\0');
    for (int i = 0; i < int(icons.size()); ++i)
        bus::putU8(out, i, icons[i]);
    return out;
}

RelayIcons unpackIcons(const QByteArray& b)
{
    RelayIcons icons{};
    for (int i = 0; i < int(icons.size()); ++i)
        icons[i] = bus::getU8(b, i);
    return icons;
}

RelayIcons iconsInOrder()
{
    RelayIcons icons{};
    for (int i = 0; i < int(icons.size()); ++i)
        icons[i] = quint8(i);
    return icons;
}

RelayIcons iconsAll(quint8 icon)
{
    RelayIcons icons{};
    icons.fill(icon);
    return icons;
}

}  // namespace sidefile

}  // namespace setup
