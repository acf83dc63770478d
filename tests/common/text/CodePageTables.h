#pragma once

// The checks of a code-page routine against its committed files: the table of
// what each byte becomes (<name>.table) and the list of bytes where it differs
// from iconv (<name>.iconv-diff). Used by the tests of the supervision
// program's code pages and of the setup tool's.

#include <QFile>
#include <QSet>
#include <QtTest>

#include <initializer_list>
#include <optional>

#include "common/text/ByteMap.h"
#include "tests/common/text/IconvProbe.h"

namespace codepagetables {

struct Routine {
    const char* name;  // fixture base name
    const text::ByteMap& (*map)();
    QByteArray (*apply)(const QByteArray&);
    const char* iconvFrom;  // nullptr: no iconv counterpart
    const char* iconvTo;
};

// Lines of a fixture without comments, split at blanks.
inline QList<QStringList> fixtureRows(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(path));
    QList<QStringList> rows;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        rows.append(line.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    }
    return rows;
}

inline QString hexOrMark(std::optional<int> value, const char* none)
{
    return value ? QString::asprintf("%02X", *value) : QString::fromLatin1(none);
}

inline QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray out;
    for (int b : list)
        out.append(static_cast<char>(b));
    return out;
}

// Every byte gives what <folder>/<name>.table says.
inline void checkCommittedTable(const Routine& r, const QString& folder)
{
    const auto rows = fixtureRows(folder + QLatin1Char('/') + QString::fromLatin1(r.name) + QStringLiteral(".table"));
    QCOMPARE(rows.size(), 256);
    for (int b = 0; b < 256; ++b) {
        QCOMPARE(rows[b].size(), 2);
        QCOMPARE(rows[b][0].toInt(nullptr, 16), b);
        const QByteArray expected = rows[b][1] == QLatin1String("--")
            ? QByteArray()
            : QByteArray(1, static_cast<char>(rows[b][1].toInt(nullptr, 16)));
        const QByteArray actual = r.apply(QByteArray(1, static_cast<char>(b)));
        if (actual != expected)
            QFAIL(qPrintable(QString::asprintf("%s: byte %02X gives %s, table says %s", r.name, b,
                                               actual.toHex().constData(), expected.toHex().constData())));
    }
}

// The routine differs from iconv exactly at the bytes <folder>/<name>.iconv-diff lists.
inline void checkIconvDifferences(const Routine& r, const QString& folder)
{
    QSet<QString> listed;
    for (const QStringList& row :
         fixtureRows(folder + QLatin1Char('/') + QString::fromLatin1(r.name) + QStringLiteral(".iconv-diff")))
        listed.insert(row.mid(0, 3).join(QLatin1Char(' ')));
    QSet<QString> found;
    for (int b = 0; b < 256; ++b) {
        const int ours = r.map()[b];
        const auto theirs = iconvByte(r.iconvFrom, r.iconvTo, static_cast<unsigned char>(b));
        const std::optional<int> oursOpt = ours < 0 ? std::nullopt : std::optional<int>(ours);
        const std::optional<int> theirsOpt = theirs ? std::optional<int>(*theirs) : std::nullopt;
        if (oursOpt != theirsOpt)
            found.insert(QString::asprintf("%02X ", b) + hexOrMark(oursOpt, "--") + QLatin1Char(' ')
                         + hexOrMark(theirsOpt, "!!"));
    }
    QStringList unexpected = (found - listed).values();
    QStringList missing = (listed - found).values();
    unexpected.sort();
    missing.sort();
    QVERIFY2(unexpected.isEmpty(), qPrintable(QStringLiteral("not listed: ") + unexpected.join(QStringLiteral(", "))));
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("listed but equal: ") + missing.join(QStringLiteral(", "))));
}

// The rows of a table test over `routines`: one per routine, or with `iconvOnly` one per
// routine that has an iconv counterpart. Each row carries the routine's index.
inline void addRoutineRows(const QList<Routine>& routines, bool iconvOnly)
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < routines.size(); ++i)
        if (!iconvOnly || routines[i].iconvFrom != nullptr)
            QTest::newRow(routines[i].name) << i;
}

}  // namespace codepagetables
