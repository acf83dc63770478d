/*
 * Reads a schema from two text forms, a fixture file and isql's extract, into the same
 * SchemaListing shape. Both readers go line by line and carry the current table's name from one
 * line to the next; the extract reader also carries a trigger whose header it has just read. The
 * index, generator and trigger lists are sorted at the end, so their order in the source does not
 * matter, while a table's lines keep theirs.
 */
#include "SchemaListing.h"

#include <QRegularExpression>

namespace {

// An index line, with its kind words ("UNIQUE", "DESCENDING") before INDEX.
const QRegularExpression& indexLine()
{
    static const QRegularExpression line(QStringLiteral("^(UNIQUE )?(DESCENDING )?INDEX "));
    return line;
}

void sortLists(SchemaListing& listing)
{
    listing.indexes.sort();
    listing.generators.sort();
    listing.triggers.sort();
}

}  // namespace

SchemaListing SchemaListing::fromFixture(const QString& text)
{
    SchemaListing listing;
    QString table;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1String("TABLE "))) {
            table = line.mid(6);
            // The subscript alone inserts an empty list, so a table without column lines still
            // appears in the listing.
            listing.tables[table];
        } else if (line.contains(indexLine())) {
            listing.indexes << line;
        } else if (line.startsWith(QLatin1String("GENERATOR "))) {
            listing.generators << line;
        } else if (line.startsWith(QLatin1String("TRIGGER "))) {
            listing.triggers << line;
        } else {
            listing.tables[table] << line;
        }
    }
    sortLists(listing);
    return listing;
}

SchemaListing SchemaListing::fromIsqlExtract(const QString& text)
{
    static const QRegularExpression createTable(QStringLiteral("^CREATE TABLE (\\S+) \\((.*)$"));
    static const QRegularExpression namedKey(QStringLiteral("^CONSTRAINT (\\S+) PRIMARY KEY (\\(.*\\))$"));
    static const QRegularExpression createTrigger(QStringLiteral("^CREATE TRIGGER (\\S+) FOR (\\S+)$"));
    static const QRegularExpression activeLine(QStringLiteral("^ACTIVE (.*)$"));

    SchemaListing listing;
    QString table;
    QString trigger;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        QString line = raw.trimmed();
        // The line after a trigger header is used up here whatever it holds. After "CREATE TRIGGER
        // T FOR A", the line "ACTIVE BEFORE INSERT" gives "TRIGGER T FOR A BEFORE INSERT"; without
        // ACTIVE only the header part is listed.
        if (!trigger.isEmpty()) {
            const auto active = activeLine.match(line);
            listing.triggers << trigger + (active.hasMatch() ? QLatin1Char(' ') + active.captured(1) : QString());
            trigger.clear();
            continue;
        }
        if (table.isEmpty()) {
            if (line.startsWith(QLatin1String("CREATE GENERATOR "))) {
                // Drops "CREATE " (7 characters) and the closing semicolon: "CREATE GENERATOR G;"
                // becomes "GENERATOR G".
                listing.generators << line.mid(7).chopped(1);
            } else if (line.startsWith(QLatin1String("CREATE ")) && line.mid(7).contains(indexLine())) {
                listing.indexes << line.mid(7).chopped(1);
            } else if (const auto t = createTrigger.match(line); t.hasMatch()) {
                trigger = QStringLiteral("TRIGGER %1 FOR %2").arg(t.captured(1), t.captured(2));
            } else if (const auto c = createTable.match(line); c.hasMatch()) {
                table = c.captured(1);
                listing.tables[table];
                // The first column stands on the header line, after the bracket, so it goes on to
                // the column code below.
                line = c.captured(2);
            } else {
                continue;
            }
            if (table.isEmpty())
                continue;
        }
        // Tested before anything is cut. "CONSTRAINT PK PRIMARY KEY (ID));" loses two characters
        // and keeps the key's own bracket, which namedKey needs at the end; it is then stored as
        // "PRIMARY KEY PK (ID)".
        const bool last = line.endsWith(QLatin1String(");"));
        if (last)
            line.chop(2);
        else if (line.endsWith(QLatin1Char(',')))
            line.chop(1);
        if (const auto k = namedKey.match(line); k.hasMatch())
            line = QStringLiteral("PRIMARY KEY %1 %2").arg(k.captured(1), k.captured(2));
        listing.tables[table] << line;
        if (last)
            table.clear();
    }
    sortLists(listing);
    return listing;
}
