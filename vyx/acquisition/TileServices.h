#pragma once

#include <functional>

#include <QString>

#include "vyx/core/catalog/TSterownikUstawienia.h"

namespace vyx {

// What a tile and its refresh call outside themselves. Each hook may be left unset: a
// missing lookup gives an empty text (an unset clock gives the current time), a missing
// settings reader an empty record, missing alarm writers write nothing.
struct KafelekUslugi {
    std::function<double()> teraz;                                      // the current local time as a day serial
    std::function<TSterownikUstawienia(int idLogger)> czytajSterownik;  // without the SETUP block
    std::function<QString(int kod, const QString& typ)> opisBleduTransmisji;
    std::function<QString(int kod, int idLogger, const QString& typ)> tekstAlarmu;
    std::function<QString(int idLogger, int program)> nazwaProgramuKrotko;
    std::function<QString(int idLogger, int n, const QString& identyfikator)> nazwaIdentyfikatoraRodzaju;
    std::function<QString(int idLogger, int krok, bool mycie, const QString& typ)> nazwaKroku;
    std::function<QString(const QString& operatorKev)> nazwaOperatoraKEV;
    std::function<void(int idLogger, int numerAlarmu)> dodajAlarm;
    std::function<void(int idLogger, int pierwszy, int ostatni)> usunAlarmy;

    double Teraz() const;
    TSterownikUstawienia CzytajSterownik(int idLogger) const;
    QString OpisBleduTransmisji(int kod, const QString& typ) const;
    QString TekstAlarmu(int kod, int idLogger, const QString& typ) const;
    QString NazwaProgramuKrotko(int idLogger, int program) const;
    QString NazwaIdentyfikatoraRodzaju(int idLogger, int n, const QString& identyfikator) const;
    QString NazwaKroku(int idLogger, int krok, bool mycie, const QString& typ) const;
    QString NazwaOperatoraKEV(const QString& operatorKev) const;
    void DodajAlarm(int idLogger, int numerAlarmu) const;
    void UsunAlarmy(int idLogger, int pierwszy, int ostatni) const;
};

}  // namespace vyx
