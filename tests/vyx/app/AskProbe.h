#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QString>

#include "tests/common/platform/HelperPrograms.h"

// The answer of the program's test probe (its local socket `probe`) to one question: the object
// of its answer line, empty when there is no probe (the program not yet or no longer running)
// or it closed without an answer. A running program is waited for as long as the test may take:
// it answers from its window thread, which a loaded machine may hold for long.
inline QJsonObject askProbe(const QString& probe, const QByteArray& question)
{
    QLocalSocket s;
    s.connectToServer(probe);
    if (!s.waitForConnected(helpers::testLimitMs()))
        return {};
    s.write(question + '\n');
    while (!s.canReadLine())
        if (!s.waitForReadyRead(helpers::testLimitMs()))
            return {};
    return QJsonDocument::fromJson(s.readLine()).object();
}
