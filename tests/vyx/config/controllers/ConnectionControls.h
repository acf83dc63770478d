#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QSpinBox>
#include <QWidget>
#include <QtTest>

#include "vyx/config/controllers/pages/ControllerSettingsWindow.h"

// The settings window's controls that choose or try the controller's connection, each with a
// name for a test's messages. A transfer holds the connection: none of them takes a change
// while it runs.
inline QList<QPair<QString, QWidget*>> connectionControls(const vyx::ControllerSettingsWindow& w)
{
    return {{QStringLiteral("port"), w.port()},
            {QStringLiteral("address"), w.adres()},
            {QStringLiteral("baud rate"), w.predkosc()},
            {QStringLiteral("RS-485"), w.przyciskRs485()},
            {QStringLiteral("LAN"), w.przyciskLan()},
            {QStringLiteral("LAN IP"), w.lanIp()},
            {QStringLiteral("S/N"), w.numerSeryjny()},
            {QStringLiteral("test RS-485"), w.przyciskTestRs()},
            {QStringLiteral("test LAN"), w.przyciskTestLan()}};
}

// The names of the connection's controls that take a change now.
inline QStringList usableConnectionControls(const vyx::ControllerSettingsWindow& w)
{
    QStringList usable;
    for (const auto& [name, control] : connectionControls(w))
        if (control->isEnabled())
            usable << name;
    return usable;
}

// Types `text` into the address field as a user does (a step up first) and gives the address
// the field holds afterwards.
inline int addressAfterTyping(const vyx::ControllerSettingsWindow& w, const QString& text)
{
    QTest::keyClick(w.adres(), Qt::Key_Up);
    QTest::keyClicks(w.adres(), text);
    return w.adres()->value();
}
