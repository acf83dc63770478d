#include "setup/link/bus/SetupHelpers.h"

#include <cmath>

#include <QDir>
#include <QFile>
#include <QLocale>

#include "setup/link/bus/LinkTiming.h"

namespace setuplink {

int SprawdzZakres(const QString& text, double minimum, double maximum)
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(text, &ok);
    if (!ok || !std::isfinite(value) || text.trimmed() != text)
        return 1;
    if (value < minimum || value > maximum)
        return 2;
    return 0;
}

QString TekstHex(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size() * 3);
    for (char b : bytes)
        text += QStringLiteral("%1 ").arg(quint8(b), 2, 16, QLatin1Char('0'));
    return text;
}

QByteArray TekstHexNaBajty(const QString& text, int n)
{
    QByteArray bytes;
    for (int i = 0; i < n; ++i) {
        const QString digits = text.mid(3 * i, 2);
        bool ok = false;
        const uint value = digits.size() == 2 ? digits.toUInt(&ok, 16) : 0;
        if (!ok || digits.at(0) == QLatin1Char('+') || digits.at(0) == QLatin1Char('-'))
            break;
        bytes.append(char(value));
    }
    return bytes;
}

void CzekajDokladnie(int ms)
{
    LinkTiming::real().waitExactMs(ms);
}

QString DodajBackslash(const QString& path)
{
    const QChar sep = QDir::separator();
    if (path.endsWith(sep))
        return path;
    return path + sep;
}

void ZapiszLogStart(const QString& folder, const QString& text)
{
    QFile file(QDir(folder).filePath(QStringLiteral("LogStart.txt")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    file.write((text + QStringLiteral("\r\n")).toLocal8Bit());
}

SetupConnection PobierzParametryPolaczenia(SetupBuild build, int comListIndex, int baudListIndex,
                                           std::uint8_t address)
{
    SetupConnection c;
    c.adres = address;
    c.param.port = comListIndex;
    if (baudListIndex <= 0)
        c.param.predkosc = 6;
    else if (baudListIndex == 1)
        c.param.predkosc = 8;
    else if (baudListIndex == 3 && build != SetupBuild::Qvex500)
        c.param.predkosc = 9;
    else
        c.param.predkosc = 12;
    return c;
}

}  // namespace setuplink
