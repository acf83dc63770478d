/*
 * Small stateless helpers for text and numbers: hex and binary dumps, trimming and comparing
 * strings, checking typed values and measuring how full a ring buffer is. Bad input is answered
 * through the return value, such as a shorter result, a code or the list's size, so callers have
 * to look at it.
 */
#include "common/text/TextUtils.h"

#include <cmath>

namespace text {
namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    // Both callers' digits are tested against this -1, which no valid digit (0 to 15) can equal.
    return -1;
}

}  // namespace

QString TekstHex(const QByteArray& bytes)
{
    static const char digits[] = "0123456789abcdef";
    QString out;
    out.reserve(bytes.size() * 3);
    for (char c : bytes) {
        // Plain char may be signed; without the cast 0xFF would shift to a negative index into
        // digits.
        const auto b = static_cast<unsigned char>(c);
        out.append(QLatin1Char(digits[b >> 4]));
        out.append(QLatin1Char(digits[b & 0x0F]));
        out.append(QLatin1Char(' '));
    }
    return out;
}

QByteArray TekstHexNaBajty(const QString& text, int n)
{
    QByteArray out;
    for (int i = 0; i < n; ++i) {
        // Widened before multiplying, so a large i cannot overflow int.
        const qsizetype pos = static_cast<qsizetype>(i) * 3;
        if (pos + 1 >= text.size())
            break;
        const int high = hexDigit(text[pos]);
        const int low = hexDigit(text[pos + 1]);
        if (high < 0 || low < 0)
            break;
        out.append(static_cast<char>(high * 16 + low));
    }
    return out;
}

QString TekstBinarny(quint32 value, int n)
{
    QString out;
    // Shifting a 32-bit value by 32 or more is undefined, so higher positions are written as 0: n
    // = 40 gives eight leading zeros.
    for (int bit = n - 1; bit >= 0; --bit)
        out.append(bit < 32 && (value >> bit) & 1u ? QLatin1Char('1') : QLatin1Char('0'));
    return out;
}

QString UsunKoncoweZera(const QString& text)
{
    qsizetype end = text.size();
    // Stops at the first other character, so "12.000" keeps its point and becomes "12.".
    while (end > 0 && text[end - 1] == QLatin1Char('0'))
        --end;
    return text.left(end);
}

bool CiagZnakow(const QString& text, QChar ch, int first, int last)
{
    // Checked before any access, as the loop indexes with i - 1.
    if (last > text.size() || first > last || first < 1)
        return false;
    for (int i = first; i <= last; ++i)
        if (text[i - 1] != ch)
            return false;
    return true;
}

QString AddSlash(const QString& path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))
        return path;
    return path + QLatin1Char('/');
}

int IndeksNaLiscie(const QStringList& list, const QString& text)
{
    const qsizetype index = list.indexOf(text);
    return static_cast<int>(index < 0 ? list.size() : index);
}

int SprawdzZakres(const QString& text, double minimum, double maximum)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);  // C locale, no group separators
    if (!ok || !std::isfinite(value))
        return 1;
    if (value < minimum || value > maximum)
        return 2;
    return 0;
}

int LiczBity(int value)
{
    int count = 0;
    for (int bit = 0; bit < 8; ++bit)
        count += (value >> bit) & 1;
    return count;
}

int ProcentZapelnienia(int first, int last, int readIndex, int writeIndex, bool plusOne, bool asPercent)
{
    if (plusOne)
        ++readIndex;
    // Comes after the advance, so with last = 3071 a read index of 3071 steps to 3072 and then
    // wraps to 0.
    if (readIndex > last)
        readIndex = 0;
    const int size = last - first;
    const int distance = writeIndex >= readIndex ? writeIndex - readIndex : writeIndex + size - readIndex;
    if (!asPercent)
        return distance;
    if (size <= 0)
        return 0;
    // The extra one can push the result over 100: for indexes 0..10, a distance of 10 gives 11 *
    // 100 / 10 = 110, cut to 100.
    const long long percent = (static_cast<long long>(distance) + 1) * 100 / size;
    return static_cast<int>(percent > 100 ? 100 : percent);
}

}  // namespace text
