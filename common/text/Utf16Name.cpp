/*
 * Converts names between QString and fixed-size UTF-16LE fields, one 16-bit unit at a time, so a
 * surrogate pair counts as two characters.
 */
#include "common/text/Utf16Name.h"

namespace text {

QString NazwaZUtf16(const QByteArray& b, int poczatek, int maxZnakow)
{
    QString nazwa;
    for (int i = 0; i < maxZnakow; ++i) {
        const int o = poczatek + 2 * i;
        if (o < 0 || o + 1 >= b.size())
            break;
        // Low byte first: 0x41 0x01 becomes 0x0141.
        const auto znak = static_cast<char16_t>(quint8(b.at(o)) | quint8(b.at(o + 1)) << 8);
        if (znak == 0)
            break;
        nazwa.append(QChar(znak));
    }
    return nazwa;
}

QByteArray NazwaDoUtf16(const QString& nazwa, int maxZnakow, int bajty)
{
    QByteArray b(bajty, '\0');
    // Only whole units are written; a name that fills the field leaves no terminating zero.
    for (int i = 0; i < maxZnakow && i < nazwa.size() && 2 * i + 1 < bajty; ++i) {
        const char16_t znak = nazwa[i].unicode();
        b[2 * i] = char(znak & 0xFF);
        b[2 * i + 1] = char(znak >> 8);
    }
    return b;
}

}  // namespace text
