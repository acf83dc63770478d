#pragma once

#include <QString>

#include "vyx/acquisition/TileModel.h"

// The tile the detail views' tests start from.
namespace detailtest {

// Services that answer with what they were asked, so a test sees which values reached a
// text: the transmission error and the step name.
inline void ustawUslugiOpisow(vyx::KafelekUslugi& u)
{
    u.opisBleduTransmisji = [](int kod, const QString& typ) { return QStringLiteral("brak %1 %2").arg(kod).arg(typ); };
    u.nazwaKroku = [](int id, int krok, bool mycie, const QString& typ) {
        return QStringLiteral("krok %1/%2/%3/%4").arg(id).arg(krok).arg(mycie).arg(typ);
    };
}

// Controller 5, "Komora 5", of the type, temperatures shown as "%3.1f °C".
inline void ustawSterownik(vyx::TileModel& m, const QString& typ)
{
    m.Tag = 5;
    m.setNazwaSterownika(QStringLiteral("Komora 5"));
    m.setTypSterownika(typ);
    m.FormatTemperatury = QStringLiteral("%3.1f °C");
}

// Answering in state `stan` without an alarm: program 3 of line "Szynka", the chamber at
// 72.5 °C of 75, the humidity at 40 of 45.
inline void ustawPrace(vyx::TileModel& m, int stan)
{
    m.setTransmitStatus(0);
    m.setStanSterownika(stan);
    m.setAlarmJest(false);
    m.NumerProgramu = 3;
    m.setLiniaWyrobu(QStringLiteral("Szynka"));
    m.TempKomory = 72.5f;
    m.TempKomoryZad = 75;
    m.Wilgotnosc = 40;
    m.WilgotnoscZad = 45;
}

}  // namespace detailtest
