/*
 * Turns the hex text of a kept event back into its bytes and renders them as a line of details.
 * The constructor fixes the record at 32 bytes, so the code below can use fixed offsets without
 * testing the length. szczegoly picks the layout from the event code: the details start at byte
 * 12, and bytes 28-29 hold the process number. The small helpers turn raw numbers into padded
 * digits, tenths and base-60 pairs.
 */
#include "vyx/comm/logs/qvex700/Qvex700EventDecoder.h"

#include "common/bus/ByteToolkit.h"
#include "common/text/TextUtils.h"
#include "common/text/NumberFormat.h"
#include "vyx/core/store/ProcessRules.h"

namespace vyx {

namespace {

// "%2.2d": at least two digits, the sign in front.
QString dd(qint64 v)
{
    // -5 gives "-05" and 123 stays "123"; the sign is taken off first so that it does not count
    // towards the width.
    const QString cyfry = QString::number(v < 0 ? -v : v).rightJustified(2, QLatin1Char('0'));
    return v < 0 ? QLatin1Char('-') + cyfry : cyfry;
}

// "%1.1f" of a value in tenths.
QString dziesiate(qint64 v)
{
    return text::FormatujLiczbe(QStringLiteral("%1.1f"), double(v) / 10.0);
}

// Quotient and remainder by 60, both toward zero, as "%2.2d:%2.2d".
QString czas(qint64 v)
{
    // 125 gives "02:05"; with -90 both parts keep the sign, giving "-01:-30".
    return dd(v / 60) + QLatin1Char(':') + dd(v % 60);
}

}  // namespace

Qvex700EventDecoder::Qvex700EventDecoder(const QByteArray& dane)
    : rekord_(text::TekstHexNaBajty(QString::fromLatin1(dane), kDlugoscRekordu))
{
    rekord_.append(kDlugoscRekordu - rekord_.size(), '\0');
}

int Qvex700EventDecoder::idProcesu() const
{
    return bus::getU16Le(rekord_, 28);
}

QString Qvex700EventDecoder::szczegoly(int kod) const
{
    using bus::getI16Le;
    using bus::getI32Le;
    using bus::getU8;
    const QByteArray& r = rekord_;
    const auto n = [](qint64 v) { return QString::number(v); };
    // The codes are the record types in decimal: 534 is 0x0216 and 769 is 0x0301.
    switch (kod) {
    case 1:
        return QStringLiteral("AIN1: %1 AIN2: %2 AIN3: %3 AIN4: %4 AIN5: %5 AIN6: %6 H: %7")
            .arg(dziesiate(getI16Le(r, 16)), dziesiate(getI16Le(r, 18)), dziesiate(getI16Le(r, 20)),
                 dziesiate(getI16Le(r, 22)), dziesiate(getI16Le(r, 24)), dziesiate(getI16Le(r, 26)), n(getU8(r, 12)));
    case 5:
        // Passed on as quint32 so that a set top bit is not taken as a sign.
        return text::TekstBinarny(quint32(getI32Le(r, 12)), 32)
            + QStringLiteral(" AOUT1: %1 AOUT2: %2 AOUT3: %3 AOUT4: %4 ")
                  .arg(n(getU8(r, 16)), n(getU8(r, 17)), n(getU8(r, 18)), n(getU8(r, 19)));
    case 513:
        // The bytes count from 0 and the text from 1, so a byte 0 shows as 1.
        return QStringLiteral("PROG: %1 CYKL: %2").arg(n(getU8(r, 12) + 1), n(getU8(r, 13) + 1));
    case 531:
        return QStringLiteral("ALARM: %1").arg(n(getI32Le(r, 12)));
    case 534:
        return QStringLiteral("CZAS: %1 CYKL: %2 KROK: %3 Zk: %4 Zb: %5 Zw: %6")
            .arg(czas(getI16Le(r, 12)), n(getU8(r, 14) + 1), n(getU8(r, 15)), dziesiate(getI16Le(r, 16)),
                 dziesiate(getI16Le(r, 18)), n(getI16Le(r, 20)));
    case 535: {
        QString t;
        for (int i = 0; i < 8; ++i)
            t += (i ? QStringLiteral(" D%1: ") : QStringLiteral("D%1: ")).arg(i + 1)
                + dziesiate(getI16Le(r, 12 + 2 * i));
        return t;
    }
    case 536:
        return QStringLiteral("WARUNEK: %1  ZAD1: %2 ZAD2: %3 ZAD3: %4 ZAD4: %5")
            .arg(n(getU8(r, 12)), n(getI16Le(r, 16)), n(getI16Le(r, 18)), n(getI16Le(r, 20)), n(getI16Le(r, 22)));
    case 769:
    case 1797:
        return QStringLiteral("CZAS BYL: %1 CZAS JEST: %2").arg(czas(getI32Le(r, 12)), czas(getI32Le(r, 16)));
    case 770:
    case 771:
    case 1798:
    case 1799:
        return QStringLiteral("BYLO: %1  JEST: %2").arg(dziesiate(getI32Le(r, 12)), dziesiate(getI32Le(r, 16)));
    case 772:
    case 775:
    case 1800:
        return QStringLiteral("BYLO: %1  JEST: %2").arg(n(getI32Le(r, 12)), n(getI32Le(r, 16)));
    case 774:
        // Widened to 64 bits before the 1 is added, so 2147483647 gives 2147483648 and does not
        // overflow.
        return QStringLiteral("BYLO: %1  JEST: %2").arg(n(qint64(getI32Le(r, 12)) + 1), n(qint64(getI32Le(r, 16)) + 1));
    case 773:
    case 1801:
        // Here the number stands at byte 16 and the value at byte 12, the reverse of their order
        // in the text.
        return QStringLiteral("NR: %1 WART: %2").arg(n(qint64(getI32Le(r, 16)) + 1), dziesiate(getI32Le(r, 12)));
    case 1792:
    case 1793:
    case 1802:
        return QStringLiteral("NR: %1").arg(n(qint64(getI32Le(r, 12)) + 1));
    default:
        break;
    }
    // Twelve consecutive codes; the 16 bytes from 12 on end at byte 27, just before the process
    // number.
    if (kod >= 542 && kod <= 553) {
        QString id;
        store::NazwaZBajtow(rekord_.mid(12, 16), id);
        return QStringLiteral("ID: ") + id;
    }
    return QString();
}

}  // namespace vyx
