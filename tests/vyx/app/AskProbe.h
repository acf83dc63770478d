#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QString>

// The answer of the program's test probe (its local socket `probe`) to one question: the object
// of its answer line, empty when the probe does not answer.
inline QJsonObject askProbe(const QString& probe, const QByteArray& question)
{
    QLocalSocket s;
    s.connectToServer(probe);
    if (!s.waitForConnected(1000))
        return {};
    s.write(question + '\n');
    while (!s.canReadLine())
        if (!s.waitForReadyRead(5000))
            return {};
    return QJsonDocument::fromJson(s.readLine()).object();
}
