/*
 * Collects what the table and chart printouts need about the list's current process into one
 * DaneWydrukuProcesu. zbierzDaneWydruku copies the list's row on the calling thread, passes the
 * two ids to czytajDaneWydruku on the worker, and takes the result back once the wait ends. The
 * worker writes to a shared copy, so the caller's structure is never touched from the other
 * thread. tekstStopki stands apart and only formats the footer line.
 */
#include "vyx/history/ProcessPrintData.h"

#include <QCoreApplication>
#include <QLocale>

#include "vyx/core/VersionText.h"
#include "vyx/core/background/DatabaseWorker.h"
#include "vyx/core/db/Error.h"
#include "vyx/core/catalog/TSterownikUstawienia.h"
#include "vyx/core/controllers/Tdm1Sterowniki.h"
#include "vyx/core/schema/SettingsRows.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "vyx/core/store/ProcessBlobs.h"
#include "vyx/history/ProcessSamples.h"

namespace vyx {

QString tekstStopki(const QString& tytulProgramu, const QString& wersja, const QDate& dzis)
{
    return tytulProgramu + QStringLiteral(" ver. ") + wersja + QStringLiteral("   ")
        + QCoreApplication::translate("vyx::WydrukTabeli", "Дата: ") + QLatin1Char(' ')
        + QLocale().toString(dzis, QLocale::ShortFormat);
}

void czytajDaneWydruku(Tdm1& dm, int idLogger, int idProces, DaneWydrukuProcesu& d)
{
    schema::Tdm1SchemaSession session(dm);
    const schema::SettingsRows wiersze(session);
    d.kanalWykres = wiersze.CzytajUstawienie(QStringLiteral("KANAL_WYKRES"));
    // The setting names count from 1 and the array from 0: n = 1 reads KEV120_ID1_NAME into
    // nazwyId[0].
    for (int n = 1; n <= 8; ++n)
        d.nazwyId[size_t(n - 1)] = wiersze.CzytajUstawienie(QStringLiteral("KEV120_ID%1_NAME").arg(n));
    ProcessBlobs bloby(dm);
    d.naglowek = bloby.CzytajBlob(QStringLiteral("HEADER"));
    d.stopka = bloby.CzytajBlob(QStringLiteral("FOOTER"));
    d.stopkaWykresu = bloby.CzytajBlob(QStringLiteral("FOOTER_CHART"));
    if (idLogger > 0) {
        TSterownikUstawienia s;
        Tdm1Sterowniki(dm).CzytajSterownik(idLogger, s, false);
        for (size_t i = 0; i < 13; ++i) {
            d.kanaly[i] = s.KANAL_NAZWA[i];
            d.jednostki[i] = s.KANAL_JEDN[i];
        }
    }
    if (idProces > 0)
        d.uwagi = bloby.CzytajUwagi(idProces);
}

bool zbierzDaneWydruku(ProcessList& lista, DaneWydrukuProcesu& d, DatabaseWorker& watek)
{
    // Starts from an empty structure, so no field of an earlier process survives when the list has
    // no current row.
    d = DaneWydrukuProcesu{};
    d.tytulProgramu = QCoreApplication::applicationName();
    d.wersja = TekstWersji();
    d.dzis = QDate::currentDate();
    ProcessListQuery& q = lista.IBQueryMain;
    int idLogger = 0;
    int idProces = 0;
    // Without a current row both ids stay 0, and czytajDaneWydruku then skips the channels and the
    // remarks but still reads the settings and the stored texts.
    if (q.isOpen() && !q.eof()) {
        const auto pole = [&q](const char* n) { return q.field(QLatin1String(n)); };
        d.typ = pole("DEVICETYPE").toString();
        idProces = pole("ID_PROCES").toInt();
        idLogger = pole("ID_LOGGER").toInt();
        d.idProces = QString::number(idProces);
        d.sterownik = pole("CAPTION_LOGGER").toString();
        d.start = tekstWartosci(pole("START_DT"));
        d.koniec = tekstWartosci(pole("END_DT"));
        d.program = tekstWartosci(pole("PROGRAM_NR"));
        d.formatTemperatury = pole("FORMAT_TEMPERATURE").toString();
        const WierszWyliczony& w = lista.wyliczony(q.recNo());
        d.produkt = w.PRODUKT_NAME;
        d.operatorStr = w.OperatorStr;
        for (int n = 1; n <= 8; ++n)
            for (int k = 1; k <= 8; ++k)
                d.czesci[size_t(n - 1)][size_t(k - 1)] = lista.czesc(n, k);
        d.identyfikatory = lista.RxMemoryData1();
    }
    // The copy already holds the list's fields, so assigning it back over `d` at the end loses
    // none of them.
    auto z = std::make_shared<DaneWydrukuProcesu>(d);
    const DatabaseWorker::Outcome o = watek.runAndWait(
        [z, idLogger, idProces](Tdm1& w, const JobControl&) { czytajDaneWydruku(w, idLogger, idProces, *z); },
        QCoreApplication::translate("vyx::WydrukTabeli", "Подготовка печати"));
    if (o.cancelled)
        return false;
    // Cancelling is tested first because it is a normal result; only a job that did not finish for
    // another reason becomes an exception, thrown on the caller's thread.
    if (!o.done)
        throw db::Error(o.error);
    d = *z;
    return true;
}

}  // namespace vyx
