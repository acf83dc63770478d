#pragma once

#include <functional>

#include <QCoreApplication>
#include <QString>

namespace schema {

// Where the schema code reports to: the program's warning box (caption, text),
// the run log (one line, the writer adds its time prefix) and the chain's
// progress. Any may be empty, and then the report is dropped.
struct SchemaNotices {
    std::function<void(const QString& caption, const QString& text)> warning;
    std::function<void(const QString& line)> runLog;
    // How far the chain is: before each step it runs, the steps done of those it runs and the
    // step's version.
    std::function<void(int done, int total, int version)> progress;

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
    void advance(int done, int total, int version) const
    {
        if (progress)
            progress(done, total, version);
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
