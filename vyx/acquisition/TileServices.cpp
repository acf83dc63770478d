/*
 * Passes each call on to the std::function hook behind it, with the arguments unchanged, and
 * supplies a fallback when that hook is unset, so callers need no test of their own. The alarm
 * writers return nothing, so a caller cannot tell a skipped write from one that was made.
 */
#include "vyx/acquisition/TileServices.h"

#include "common/text/DelphiTime.h"

namespace vyx {

double KafelekUslugi::Teraz() const
{
    // The clock is read anew on each call, so two calls within one refresh can differ; a caller
    // that needs one consistent time keeps the first result.
    return teraz ? teraz() : text::toDelphiDate(QDateTime::currentDateTime());
}

TSterownikUstawienia KafelekUslugi::CzytajSterownik(int idLogger) const
{
    return czytajSterownik ? czytajSterownik(idLogger) : TSterownikUstawienia{};
}

QString KafelekUslugi::OpisBleduTransmisji(int kod, const QString& typ) const
{
    return opisBleduTransmisji ? opisBleduTransmisji(kod, typ) : QString();
}

QString KafelekUslugi::TekstAlarmu(int kod, int idLogger, const QString& typ) const
{
    return tekstAlarmu ? tekstAlarmu(kod, idLogger, typ) : QString();
}

QString KafelekUslugi::NazwaProgramuKrotko(int idLogger, int program) const
{
    return nazwaProgramuKrotko ? nazwaProgramuKrotko(idLogger, program) : QString();
}

QString KafelekUslugi::NazwaIdentyfikatoraRodzaju(int idLogger, int n, const QString& identyfikator) const
{
    return nazwaIdentyfikatoraRodzaju ? nazwaIdentyfikatoraRodzaju(idLogger, n, identyfikator) : QString();
}

QString KafelekUslugi::NazwaKroku(int idLogger, int krok, bool mycie, const QString& typ) const
{
    return nazwaKroku ? nazwaKroku(idLogger, krok, mycie, typ) : QString();
}

QString KafelekUslugi::NazwaOperatoraKEV(const QString& operatorKev) const
{
    return nazwaOperatoraKEV ? nazwaOperatoraKEV(operatorKev) : QString();
}

void KafelekUslugi::DodajAlarm(int idLogger, int numerAlarmu) const
{
    // The test is needed because calling an empty std::function throws std::bad_function_call.
    if (dodajAlarm)
        dodajAlarm(idLogger, numerAlarmu);
}

void KafelekUslugi::UsunAlarmy(int idLogger, int pierwszy, int ostatni) const
{
    if (usunAlarmy)
        usunAlarmy(idLogger, pierwszy, ostatni);
}

}  // namespace vyx
