#pragma once

#include <QString>

// The database user the program connects with. Both are settings; these are their
// defaults, the user and password the program has always used.
struct DatabaseLogin {
    static QString defaultUser() { return QStringLiteral("XVFLFQ"); }
    static QString defaultPassword() { return QStringLiteral("pondicrew"); }

    QString user = defaultUser();
    QString password = defaultPassword();
};
