/*
 * Turns stored option texts into numbers and flags, with a default where a text does not parse.
 * loadPortOptions wraps the ini file in a lookup and hands it to readPortOptions, which passes
 * each text through integerOr.
 */
#include "vyx/comm/link/PortOptions.h"

#include "common/ini/IniFile.h"

namespace vyx {

namespace {

int integerOr(const QString& text, int fallback)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // An empty text or 12x fails toInt and gives the fallback; surrounding blanks do no harm.
    return ok ? value : fallback;
}

}  // namespace

PortOptions readPortOptions(const std::function<QString(const QString& key)>& parametry)
{
    PortOptions o;
    o.TransmisjaNT = integerOr(parametry(QStringLiteral("TransmisjaNT")), 0) == 1;
    o.IleSleep = integerOr(parametry(QStringLiteral("IleSleep")), 5);
    if (o.IleSleep == 10)
        o.IleSleep = 5;
    o.ReadInterval = integerOr(parametry(QStringLiteral("ReadInterval")), -1);
    o.TotalMultipler = integerOr(parametry(QStringLiteral("TotalMultipler")), 2);
    o.timeoutStand = integerOr(parametry(QStringLiteral("timeoutStand")), 1000);
    // The COM number is the index itself, so slot 0 stays false.
    for (int n = 1; n <= 16; ++n)
        o.UjemneOfesty[static_cast<size_t>(n)]
            = integerOr(parametry(QStringLiteral("COM%1MinusOffset").arg(n)), 0) == 1;
    return o;
}

PortOptions loadPortOptions(const QString& iniFile)
{
    const ini::IniFile file(iniFile);
    return readPortOptions([&](const QString& key) { return file.ReadString(QStringLiteral("Parametry"), key); });
}

}  // namespace vyx
