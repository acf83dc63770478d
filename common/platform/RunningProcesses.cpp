#include "common/platform/RunningProcesses.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

namespace {

// The program path of a process: its executable link, else the first word of its
// command line (processes of other users hide the link), else its short name.
QString sciezkaProgramu(const QString& katalog)
{
    const QString exe = QFileInfo(katalog + QStringLiteral("/exe")).symLinkTarget();
    if (!exe.isEmpty())
        return exe;
    QFile cmdline(katalog + QStringLiteral("/cmdline"));
    if (cmdline.open(QIODevice::ReadOnly)) {
        const QByteArray b = cmdline.read(4096);
        const qsizetype koniec = b.indexOf('\0');
        const QString pierwsze = QString::fromLocal8Bit(koniec < 0 ? b : b.left(koniec));
        if (!pierwsze.isEmpty())
            return pierwsze;
    }
    QFile comm(katalog + QStringLiteral("/comm"));
    if (comm.open(QIODevice::ReadOnly))
        return QString::fromLocal8Bit(comm.readAll()).trimmed();
    return {};
}

}  // namespace

bool JestProcesUruchomiony(const QString& nazwa)
{
    const QString szukana = nazwa.toUpper();
    const QDir proc(QStringLiteral("/proc"));
    const QStringList wpisy = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& wpis : wpisy) {
        bool liczba = false;
        wpis.toLongLong(&liczba);
        if (!liczba)
            continue;
        const QString sciezka = sciezkaProgramu(proc.filePath(wpis));
        if (sciezka.isEmpty())
            continue;
        const QString duze = sciezka.toUpper();
        if (QFileInfo(sciezka).fileName().toUpper() == szukana || duze == szukana)
            return true;
    }
    return false;
}

}  // namespace platform
