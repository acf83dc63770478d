#pragma once

// A test's helper programs and how long a test waits for them.
//
// A helper program (the interpreter of a fixture script, pdftotext, iconv, socat, openssl...)
// is the one the project's set-up installs (scripts/bootstrap, Debian's packages), started by
// its full path in the system's bin folder, never the first of its name on the user's PATH: a
// version manager's shim found there first can take seconds per start on a loaded machine, and
// an interpreter of the user's own may lack the packages the set-up installs. A helper that is
// missing fails the test with its name, it never skips it.
//
// A wait on a helper, on a program the test started or on a file it expects is bounded by the
// test's own limit (testLimitMs()), not by a guess of how long the work takes: beside other
// work it may take many times as long as alone. A wait that is short on purpose (a device that
// must stay silent, the program's own limit) keeps its number and says why.

#include <algorithm>
#include <chrono>

#include <QByteArray>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace helpers {

// A program of the set-up by its full path ("pdftotext" -> "/usr/bin/pdftotext").
inline QString program(const QString& name)
{
    return QStringLiteral("/usr/bin/") + name;
}
inline QString program(const char* name)
{
    return program(QString::fromLatin1(name));
}

// The set-up's interpreter: Debian's python3, with the packages scripts/bootstrap installs.
inline QString python()
{
    return program("python3");
}

// When the test's process started (set before main()).
inline const std::chrono::steady_clock::time_point testProcessStart = std::chrono::steady_clock::now();

// The bound of a wait with no reason of its own to be short: the test function's own limit
// (QTEST_FUNCTION_TIMEOUT, which the test's CTest limit sets 30 s under the test's; Qt Test's
// 5 minutes when the test runs without CTest), and never past what is left of the whole
// test's limit less those 30 s. Such a wait never fails a test a slower machine would pass,
// and a hang ends the test with its step named before CTest ends the process, also in a test
// whose earlier functions took most of its time.
inline int testLimitMs()
{
    bool ok = false;
    const int limit = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT", &ok);
    if (!ok || limit <= 0)
        return 5 * 60 * 1000;
    const auto elapsed
        = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - testProcessStart)
              .count();
    return int(std::clamp<qint64>(qint64(limit) - elapsed, 5000, limit));
}

// What a helper run to its end gave: ok when it started and ended with exit code 0; otherwise
// failure says what went wrong (the program missing, its exit, its error output).
struct HelperRun {
    bool ok = false;
    QByteArray output;  // its standard output
    QByteArray errors;  // its error output
    QString failure;
};

// Runs `path` (a program of the set-up) with `arguments` and `input` on its standard input, and
// waits for it within the test's limit.
inline HelperRun run(const QString& path, const QStringList& arguments, const QByteArray& input = {})
{
    HelperRun r;
    if (!QFileInfo(path).isExecutable()) {
        r.failure = QStringLiteral("%1 is missing (scripts/bootstrap installs it)").arg(path);
        return r;
    }
    QProcess p;
    p.start(path, arguments);
    if (!p.waitForStarted(testLimitMs())) {
        r.failure = QStringLiteral("%1 did not start: %2").arg(path, p.errorString());
        return r;
    }
    if (!input.isEmpty())
        p.write(input);
    p.closeWriteChannel();
    const bool ended = p.waitForFinished(testLimitMs());
    r.output = p.readAllStandardOutput();
    r.errors = p.readAllStandardError();
    r.ok = ended && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!r.ok) {
        const QString what = arguments.isEmpty() ? path : path + QLatin1Char(' ') + arguments.first();
        r.failure = !ended ? QStringLiteral("%1 did not end within the test's limit").arg(what)
            : p.exitStatus() != QProcess::NormalExit
            ? QStringLiteral("%1 crashed: %2").arg(what, QString::fromLocal8Bit(r.errors))
            : QStringLiteral("%1 ended with exit code %2: %3")
                  .arg(what, QString::number(p.exitCode()), QString::fromLocal8Bit(r.errors));
    }
    return r;
}

// Runs the set-up's interpreter: a script and its arguments, or "-c" and a program text. A
// package the script imports that the set-up lacks shows in `failure` (ModuleNotFoundError).
inline HelperRun runPython(const QStringList& arguments, const QByteArray& input = {})
{
    return run(python(), arguments, input);
}

}  // namespace helpers
