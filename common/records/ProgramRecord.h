#pragma once

#include <QByteArray>
#include <QVector>
#include <QtGlobal>

namespace setup {

// One program step, 88 bytes.
struct TKrokProj {
    static constexpr int Size = 88;

    qint32 processNumber = 0;  // 0 and the build's no-process number mean none
    qint32 chamberTemp = 0;
    qint32 additional1 = 0;
    qint32 coreTemp = 0;
    qint32 additional2 = 0;
    qint32 humidity = 0;
    qint32 hiddenValue = 0;  // travels to the controller as one byte, shown nowhere
    qint32 delta = 0;        // tenths
    qint32 hours = 0;
    qint32 minutes = 0;
    qint32 onOffDelta = 0;
    quint16 workTime = 0;
    quint16 pauseTime = 0;

    QByteArray raw;  // the step as read; bytes 40..71 and 80..87 come from it

    template <typename Io, typename Self>
    static void fields(const Io& io, Self& self);
    static TKrokProj unpack(const QByteArray& b, int off);
    void packInto(QByteArray& b, int off) const;
};

// One program: 2,708 bytes with 30 steps, or 17,672 bytes with 200 steps.
struct TProgramProj {
    static constexpr int NameMax = 50;
    static constexpr int StepsOffset = 52;
    static constexpr int ShortSteps = 30;
    static constexpr int LongSteps = 200;

    QByteArray name;           // at most 50 characters
    QVector<TKrokProj> steps;  // 30 or 200: the record's form
    qint32 number = 0;         // 1..100; 101 is the washing program
    qint32 stepCount = 0;      // steps in use (30 or 50; 0 means 30); 200-step form only

    QByteArray raw;  // the record as read; the 12 bytes after the number come from it

    static int sizeFor(int stepCapacity);
    static int numberOffset(int stepCapacity);
    static int stepCountOffset(int stepCapacity);  // -1 in the 30-step form

    int stepCapacity() const { return int(steps.size()); }
    int size() const { return sizeFor(stepCapacity()); }

    static TProgramProj unpack(const QByteArray& b, int off, int stepCapacity);
    static TProgramProj blank(int stepCapacity);
    void packInto(QByteArray& b, int off) const;
    QByteArray pack() const;
};

}  // namespace setup
