#pragma once

#include <array>

#include <QByteArray>
#include <QtGlobal>

// The numbered sections of a project (and of their section files): processes,
// relays, alarms, special states, and the analog outputs. Each keeps the image
// it was read from, so the bytes no editor fills are written back unchanged.
namespace setup {

using RelayPattern = std::array<quint8, 32>;  // one byte per relay 1..32: 0 off, 1 on

// A technological or washing process, 120 bytes.
struct TProcesProj {
    static constexpr int Size = 120;
    static constexpr int NameMax = 30;

    qint32 number = 0;
    QByteArray name;
    qint32 endCondition = 0;  // 0..24
    RelayPattern relays{};
    std::array<qint16, 5> setValues{};  // ZK1..ZK5

    QByteArray raw;

    template <typename Io, typename Self>
    static void fields(const Io& io, Self& self);
    static TProcesProj unpack(const QByteArray& b, int off);
    void packInto(QByteArray& b, int off) const;
};

// A relay, 92 bytes.
struct TPrzekaznikProj {
    static constexpr int Size = 92;
    static constexpr int NameMax = 30;

    qint32 number = 0;
    QByteArray name;
    qint32 timingType = 0;
    qint32 timeA = 0;  // P1 "Ta"
    qint32 timeB = 0;  // P2 "Tb"
    qint32 regulatorType = 0;
    qint32 inputWord = 0;        // low byte: input; second byte: set-value source
    qint32 offset = 0;           // P5, tenths
    qint32 window = 0;           // P6, tenths
    qint32 lowerHysteresis = 0;  // P7, tenths
    qint32 upperHysteresis = 0;  // P8, tenths

    QByteArray raw;

    template <typename Io, typename Self>
    static void fields(const Io& io, Self& self);
    static TPrzekaznikProj unpack(const QByteArray& b, int off);
    void packInto(QByteArray& b, int off) const;
};

// An alarm, 128 bytes.
struct TAlarmProj {
    static constexpr int Size = 128;
    static constexpr int MessageMax = 30;

    qint32 number = 0;
    QByteArray message;
    qint32 delay = 0;       // seconds
    qint32 status = 0;      // 0 disabled, 1 interrupting, 2 not interrupting
    qint32 relayLogic = 0;  // 0..2
    RelayPattern relays{};

    QByteArray raw;

    template <typename Io, typename Self>
    static void fields(const Io& io, Self& self);
    static TAlarmProj unpack(const QByteArray& b, int off);
    void packInto(QByteArray& b, int off) const;
};

// A special state, 144 bytes.
struct TStanSpecProj {
    static constexpr int Size = 144;
    static constexpr int NameMax = 50;

    qint32 number = 0;
    QByteArray name;
    qint32 switchOffTime = 0;  // seconds, -1..65000
    qint32 relayLogic = 0;     // 0..2
    RelayPattern relays{};

    QByteArray raw;

    template <typename Io, typename Self>
    static void fields(const Io& io, Self& self);
    static TStanSpecProj unpack(const QByteArray& b, int off);
    void packInto(QByteArray& b, int off) const;
};

// An analog output, 264 bytes; it carries no number (its slot 1..5 is its number).
struct TWyjscieAnalogoweProj {
    static constexpr int Size = 264;
    static constexpr int NameMax = 100;

    QByteArray name;
    quint16 outputType = 0;      // 0 off, 1 set-value follower, 2 PID
    quint16 channel = 0;         // 0..9
    quint16 setValueSource = 0;  // 0..18
    qint32 valueAt0V = 0;
    qint32 valueAt10V = 0;
    qint32 stopValue = 0;
    qint32 pauseValue = 0;
    double pidFrequency = 0;
    double pidGain = 0;
    double pidTi = 0;
    double pidTd = 0;
    std::array<qint32, 4> functionValues{};  // set values for F1..F4
    quint8 pidNumber = 0;                    // 0..4

    QByteArray raw;

    template <typename Io, typename Self>
    static void fields(const Io& io, Self& self);
    static TWyjscieAnalogoweProj unpack(const QByteArray& b, int off);
    void packInto(QByteArray& b, int off) const;
};

}  // namespace setup
