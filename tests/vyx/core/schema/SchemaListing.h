#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// A database's tables (columns in order, then the primary key), indexes,
// generators and triggers, one normalised line each, as the fixture files
// write them.
struct SchemaListing {
    QMap<QString, QStringList> tables;
    QStringList indexes;
    QStringList generators;
    QStringList triggers;

    // Reads a fixture file's text.
    static SchemaListing fromFixture(const QString& text);
    // Reads the output of `isql-fb -x`.
    static SchemaListing fromIsqlExtract(const QString& text);
};
