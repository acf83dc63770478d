/*
 * Lists the service tools, starts one as a separate process and words the message for a start that
 * failed. UruchomNarzedzie only reports the outcome; OpisStartuNarzedzia turns it into text, so
 * the caller decides how to show it.
 */
#include "vyx/ui/service/ServiceTools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "common/platform/ChildProcess.h"

namespace vyx {

const QList<NarzedzieSerwisowe>& narzedziaSerwisowe()
{
    // Built on the first call and kept until the program ends, so references into it stay valid.
    static const QList<NarzedzieSerwisowe> lista = {
        {"BitBtn2", "HLS-2000, HLS-2010", "hls2000/SetupHLS2.exe"},
        {"BitBtn3", "TKS 2100", "tks2100/programatorPVN.exe"},
        {"BitBtn4", "Qvex 500", "Qvex500/SetupQvex500.exe"},
        {"BitBtn5", "Qvex 1000", "Qvex1000/SetupQvex1000.exe"},
    };
    return lista;
}

StartNarzedzia UruchomNarzedzie(const QString& folderProgramu, const QString& program)
{
    // The folder "C:/X" with "tks2100/programatorPVN.exe" gives "C:/X/tks2100/programatorPVN.exe",
    // and "C:/X/tks2100" becomes the working folder.
    const QFileInfo plik(QDir(folderProgramu).absoluteFilePath(program));
    StartNarzedzia start;
    start.plik = QDir::cleanPath(plik.absoluteFilePath());
    // The result still has its default, BrakPliku; a folder of that name counts as missing too.
    if (!plik.isFile())
        return start;
    start.wynik = platform::startDetached(start.plik, {}, plik.absolutePath()) ? StartNarzedzia::Wynik::Uruchomiono
                                                                               : StartNarzedzia::Wynik::NieUruchomiono;
    return start;
}

QString OpisStartuNarzedzia(const StartNarzedzia& start)
{
    switch (start.wynik) {
    case StartNarzedzia::Wynik::Uruchomiono:
        return {};
    case StartNarzedzia::Wynik::BrakPliku:
        return QCoreApplication::translate("vyx::ServiceTools", "Программа не установлена: файл не найден:")
            + QLatin1Char('\n') + start.plik;
    case StartNarzedzia::Wynik::NieUruchomiono:
        break;
    }
    return QCoreApplication::translate("vyx::ServiceTools", "Программа не запустилась:") + QLatin1Char('\n')
        + start.plik;
}

}  // namespace vyx
