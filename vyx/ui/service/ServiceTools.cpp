#include "vyx/ui/service/ServiceTools.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace vyx {

const QList<NarzedzieSerwisowe>& narzedziaSerwisowe()
{
    static const QList<NarzedzieSerwisowe> lista = {
        {"BitBtn2", "HLS-2000, HLS-2010", "hls2000/SetupHLS2.exe"},
        {"BitBtn3", "TKS 2100", "tks2100/programatorPVN.exe"},
        {"BitBtn4", "Qvex 500", "Qvex500/SetupQvex500.exe"},
        {"BitBtn5", "Qvex 1000", "Qvex1000/SetupQvex1000.exe"},
    };
    return lista;
}

bool UruchomNarzedzie(const QString& folderProgramu, const QString& program)
{
    const QFileInfo plik(QDir(folderProgramu).absoluteFilePath(program));
    if (!plik.isFile())
        return false;
    return QProcess::startDetached(plik.absoluteFilePath(), {}, plik.absolutePath());
}

}  // namespace vyx
