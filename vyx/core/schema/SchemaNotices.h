#pragma once

#include <functional>

#include <QCoreApplication>
#include <QString>

namespace schema {

// Where the schema code reports to: the program's warning box (caption, text)
// and the run log (one line, the writer adds its time prefix). Either may be
// empty, and then the report is dropped.
struct SchemaNotices {
    std::function<void(const QString& caption, const QString& text)> warning;
    std::function<void(const QString& line)> runLog;

    void warn(const QString& caption, const QString& text) const
    {
        if (warning)
            warning(caption, text);
    }
    void log(const QString& line) const
    {
        if (runLog)
            runLog(line);
    }
};

// The notices of the running program: warnings through the given box (the
// program body passes its warning box, ui::PokazOstrzezenie), run-log lines
// appended to "raport_vyx.txt" with the time prefix (none in archive mode).
SchemaNotices programNotices(std::function<void(const QString& caption, const QString& text)> warningBox);

// Caption of every warning box of the upgrade chain and the generator check.
inline QString warningCaption()
{
    return QCoreApplication::translate("vyx::schema::SchemaNotices", "Предупреждение");
}

}  // namespace schema
