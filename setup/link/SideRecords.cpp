#include "setup/link/SideRecords.h"

#include "setup/link/RecordBytes.h"

namespace setup {

using namespace bytes;

TPIDProj TPIDProj::unpack(const QByteArray& b, int off)
{
    TPIDProj p;
    p.raw = b.mid(off, Size);
    const QByteArray& r = p.raw;
    p.type = getU16(r, 102);
    p.channel = getU16(r, 104);
    p.setValueSource = getU16(r, 106);
    p.tp = getF64(r, 128);
    p.xp = getF64(r, 136);
    p.ti = getF64(r, 144);
    p.td = getF64(r, 152);
    p.to = getF64(r, 160);
    return p;
}

void TPIDProj::packInto(QByteArray& b, int off) const
{
    QByteArray r = imageOrZeros(raw, Size);
    putU16(r, 102, type);
    putU16(r, 104, channel);
    putU16(r, 106, setValueSource);
    putF64(r, 128, tp);
    putF64(r, 136, xp);
    putF64(r, 144, ti);
    putF64(r, 152, td);
    putF64(r, 160, to);
    b.replace(off, Size, r);
}

THaslaProj THaslaProj::unpack(const QByteArray& b, int off)
{
    THaslaProj h;
    h.raw = b.mid(off, Size);
    for (int i = 0; i < EntryCount; ++i)
        h.entries[i] = getShortString(h.raw, i * EntrySize, EntryMax);
    return h;
}

void THaslaProj::packInto(QByteArray& b, int off) const
{
    QByteArray r = imageOrZeros(raw, Size);
    for (int i = 0; i < EntryCount; ++i)
        putShortString(r, i * EntrySize, EntryMax, entries[i]);
    b.replace(off, Size, r);
}

QByteArray THaslaProj::pack() const
{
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
    for (int i = 0; i < int(pids.size()); ++i)
        pids[i] = TPIDProj::unpack(b, i * TPIDProj::Size);
    return pids;
}

QByteArray packIcons(const RelayIcons& icons)
{
    QByteArray out(int(icons.size()), '\0');
    for (int i = 0; i < int(icons.size()); ++i)
        putU8(out, i, icons[i]);
    return out;
}

RelayIcons unpackIcons(const QByteArray& b)
{
    RelayIcons icons{};
    for (int i = 0; i < int(icons.size()); ++i)
        icons[i] = getU8(b, i);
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
