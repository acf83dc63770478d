#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A reply of `n` zero bytes with the given "offset=hex" settings applied, e.g. "22=42,61=01".
inline QByteArray replyBytes(int n, const QString& settings)
{
    QByteArray b(n, '\0');
    for (const QString& pair : settings.split(',', Qt::SkipEmptyParts)) {
        const QStringList kv = pair.split('=');
        b[kv[0].trimmed().toInt()] = static_cast<char>(kv[1].trimmed().toInt(nullptr, 16));
    }
    return b;
}
