#pragma once

#include <initializer_list>

#include <QString>

// True when the device type (LOGGERS.DEVICETYPE, lower case) is one of the listed codes.
inline bool TypJedenZ(const QString& typ, std::initializer_list<const char*> typy)
{
    for (const char* t : typy)
        if (typ == QLatin1String(t))
            return true;
    return false;
}
