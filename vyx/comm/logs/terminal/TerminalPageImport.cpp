/*
 * Feeds dumped terminal pages one by one to the terminal writer, as if they had just been read
 * from the port. One page state lives through the whole list, so identifier pages can wait in it
 * for the process page that follows in a later file; the order of the list therefore matters.
 * Failures are gathered rather than thrown, and the loop goes on to the next file. The family
 * functions at the end only fix the family and pass no event callback.
 */
#include "vyx/comm/logs/terminal/TerminalPageImport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "vyx/comm/logs/terminal/TerminalWriter.h"
#include "vyx/comm/logs/PageFileLine.h"
#include "vyx/comm/logs/terminal/TerminalPageProcessing.h"
#include "vyx/comm/link/TransmitState.h"

namespace vyx {

int ImportujStronyTerminala(TerminalFamily rodzina, const QString& typ, TRekordOdczytu& rekord,
                            const std::function<void()>& postep, const QList<PlikStronyTerminala>& pliki,
                            const QString& folder, TerminalWriter& magazyn, const std::function<void()>& zdarzenia,
                            QStringList* pominiete)
{
    // Declared outside the loop on purpose: a fresh state per file would lose the identifier lists
    // joined from the files before.
    StanStronTerminala stan;
    int pierwszyBlad = 0;
    int zapisane = 0;
    for (const PlikStronyTerminala& plik : pliki) {
        QString blad;
        if (!vyx::CzytajStronePliku(QDir(folder).filePath(plik.nazwa), kTerminalPageSize, stan.strona, blad)) {
            // An unreadable file leaves pierwszyBlad alone, so WynikOdczytu can be 0 although
            // files were passed over; only `pominiete` tells.
            if (pominiete)
                *pominiete << plik.nazwa + QStringLiteral(": ") + blad;
            if (zdarzenia)
                zdarzenia();
            continue;
        }
        rekord.WskaznikZapisu = plik.numer;
        rekord.WskaznikOdczytu = plik.numer;
        stan.numerStrony = plik.numer;
        stan.rozmiarPierscienia = plik.numer;
        // Page parsing leaves its record loop while BreakTransmit is raised, so a flag left from
        // before would cut this page short.
        vyx::clearBreakTransmit();
        if (postep)
            postep();
        const int wynik = magazyn.zapiszStrone(rodzina, stan, typ, rekord);
        if (wynik != 0) {
            // Later failures do not overwrite the first code.
            if (pierwszyBlad == 0)
                pierwszyBlad = wynik;
            if (pominiete)
                *pominiete << plik.nazwa + QStringLiteral(": ")
                        + QCoreApplication::translate("vyx::PlikStrony", "страница не разобрана (код %1)").arg(wynik);
        } else {
            ++zapisane;
        }
        if (zdarzenia)
            zdarzenia();
    }
    rekord.WynikOdczytu = pierwszyBlad;
    return zapisane;
}

int ImportujStronyKEV120(const QString& typ, TRekordOdczytu& rekord, const std::function<void()>& postep,
                         const QList<PlikStronyTerminala>& pliki, const QString& folder, TerminalWriter& magazyn,
                         QStringList* pominiete)
{
    return ImportujStronyTerminala(TerminalFamily::Kev120, typ, rekord, postep, pliki, folder, magazyn, {}, pominiete);
}

int ImportujStronyRAV120(const QString& typ, TRekordOdczytu& rekord, const std::function<void()>& postep,
                         const QList<PlikStronyTerminala>& pliki, const QString& folder, TerminalWriter& magazyn,
                         QStringList* pominiete)
{
    return ImportujStronyTerminala(TerminalFamily::Rav120, typ, rekord, postep, pliki, folder, magazyn, {}, pominiete);
}

int ImportujStronyFYN120(const QString& typ, TRekordOdczytu& rekord, const std::function<void()>& postep,
                         const QList<PlikStronyTerminala>& pliki, const QString& folder, TerminalWriter& magazyn,
                         QStringList* pominiete)
{
    return ImportujStronyTerminala(TerminalFamily::Fyn120, typ, rekord, postep, pliki, folder, magazyn, {}, pominiete);
}

}  // namespace vyx
