#pragma once

#include <array>

#include <QByteArray>
#include <QtGlobal>

// What a project keeps beside its main record: PID regulators, the access
// password table and the relay icon numbers, each in a side file of its own.
namespace setup {

// One PID regulator, 272 bytes (one record of the "pid" side file).
struct TPIDProj {
    static constexpr int Size = 272;

    quint16 type = 0;            // 0 heating, 1 cooling
    quint16 channel = 0;         // 0..9
    quint16 setValueSource = 0;  // 0..18
    double tp = 0;               // sampling period, s
    double xp = 0;               // proportional band, tenths of a percent
    double ti = 0;               // integration time, s
    double td = 0;               // derivative time, s
    double to = 0;               // pulse period of the digital outputs, ms

    QByteArray raw;

    template <typename Io, typename Self>
    static void fields(const Io& io, Self& self);
    static TPIDProj unpack(const QByteArray& b, int off);
    void packInto(QByteArray& b, int off) const;
};

using PidSet = std::array<TPIDProj, 5>;

// The access password table, 550 bytes: 50 entries of a length byte and 10
// characters. Entries 1..37 are passwords; the rest is carried unchanged.
struct THaslaProj {
    static constexpr int Size = 550;
    static constexpr int EntryCount = 50;
    static constexpr int EntrySize = 11;
    static constexpr int EntryMax = 10;

    std::array<QByteArray, EntryCount> entries;

    QByteArray raw;

    template <typename Io, typename Self>
    static void fields(const Io& io, Self& self);
    static THaslaProj unpack(const QByteArray& b, int off = 0);
    void packInto(QByteArray& b, int off) const;
    QByteArray pack() const;
};

// Icon number 0..31 of relay 1..32 (first build only, 32 bytes).
using RelayIcons = std::array<quint8, 32>;

namespace sidefile {
QByteArray packPids(const PidSet& pids);
PidSet unpackPids(const QByteArray& b);  // b holds five records
QByteArray packIcons(const RelayIcons& icons);
RelayIcons unpackIcons(const QByteArray& b);  // b holds 32 bytes
RelayIcons iconsInOrder();                    // relay n gets icon n - 1
RelayIcons iconsAll(quint8 icon);
}  // namespace sidefile

}  // namespace setup
