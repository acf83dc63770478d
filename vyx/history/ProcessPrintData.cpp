#include "vyx/history/ProcessPrintData.h"

#include <QCoreApplication>
#include <QLocale>

#include "vyx/core/VersionText.h"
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

DaneWydrukuProcesu zbierzDaneWydruku(ProcessList& lista)
{
    DaneWydrukuProcesu d;
    d.tytulProgramu = QCoreApplication::applicationName();
    d.wersja = TekstWersji();
    d.dzis = QDate::currentDate();
    ProcessListQuery& q = lista.IBQueryMain;
    schema::Tdm1SchemaSession session(lista.dm());
    const schema::SettingsRows wiersze(session);
    d.kanalWykres = wiersze.CzytajUstawienie(QStringLiteral("KANAL_WYKRES"));
    for (int n = 1; n <= 8; ++n)
        d.nazwyId[size_t(n - 1)] = wiersze.CzytajUstawienie(QStringLiteral("KEV120_ID%1_NAME").arg(n));
    ProcessBlobs bloby(lista.dm());
    d.naglowek = bloby.CzytajBlob(QStringLiteral("HEADER"));
    d.stopka = bloby.CzytajBlob(QStringLiteral("FOOTER"));
    d.stopkaWykresu = bloby.CzytajBlob(QStringLiteral("FOOTER_CHART"));
    if (!q.isOpen() || q.eof())
        return d;
    const auto pole = [&q](const char* n) { return q.field(QLatin1String(n)); };
    d.typ = pole("DEVICETYPE").toString();
    const int id = pole("ID_PROCES").toInt();
    d.idProces = QString::number(id);
    d.sterownik = pole("CAPTION_LOGGER").toString();
    d.start = tekstWartosci(pole("START_DT"));
    d.koniec = tekstWartosci(pole("END_DT"));
    d.program = tekstWartosci(pole("PROGRAM_NR"));
    d.formatTemperatury = pole("FORMAT_TEMPERATURE").toString();
    const WierszWyliczony& w = lista.wyliczony(q.recNo());
    d.produkt = w.PRODUKT_NAME;
    d.operatorStr = w.OperatorStr;
    TSterownikUstawienia s;
    Tdm1Sterowniki(lista.dm()).CzytajSterownik(pole("ID_LOGGER").toInt(), s, false);
    for (size_t i = 0; i < 13; ++i) {
        d.kanaly[i] = s.KANAL_NAZWA[i];
        d.jednostki[i] = s.KANAL_JEDN[i];
    }
    for (int n = 1; n <= 8; ++n)
        for (int k = 1; k <= 8; ++k)
            d.czesci[size_t(n - 1)][size_t(k - 1)] = lista.czesc(n, k);
    d.identyfikatory = lista.RxMemoryData1();
    d.uwagi = bloby.CzytajUwagi(id);
    return d;
}

}  // namespace vyx
