/*
 * Builds fixed input for tile tests: a list of device type names, a live record and settings for a
 * given type, and a set of service callbacks. The record and the settings depend on nothing but
 * their arguments, so two calls with the same ones give equal data. The callbacks work on the
 * UslugiProbne object that made them, which therefore has to stay alive and in place while they
 * are in use.
 */
#include "TileFixtures.h"

using namespace vyx;

QStringList wszystkieTypy()
{
    // rekordProbny compares these spellings exactly: a type added here gets Stan 10 unless its
    // condition is extended too.
    return {"hls2000", "qvx1000", "hls-500", "kon-vq-q500", "qvex700", "belora",  "hlsmas",  "ziz-500",
            "vrl-500", "kon-vq",  "tks2100", "tks106n",     "tks150",  "tks050n", "tks051n", "tks026",
            "vq-026",  "tkr023",  "prek-50", "kev120",      "rav120",  "fyn120"};
}

TDaneBiezace rekordProbny(const QString& typ, int idLogger)
{
    TDaneBiezace d;
    d.IdLoggera = idLogger;
    d.TypUrzadzenia = typ;
    d.NumerProgramu = 3;
    d.NumerCyklu = 4;
    d.Stan = typ == QLatin1String("prek-50") ? 4 : 10;
    d.Kanaly = {72.5f,      55.25f,     40.0f,      1.5f,       -200000.0f, -200000.0f,
                -200000.0f, -200000.0f, -200000.0f, -200000.0f, -200000.0f, -200000.0f};
    d.Wilgotnosc = 65;
    d.TempZadanaKomory = 75;
    d.TempZadanaBatonu = 68.5f;
    d.WilgotnoscZadana = 60;
    d.Faza = 2;
    d.FazaMinuty = 7;
    d.FazaZadanaMinuty = 15;
    // The hour fields below agree with these two: 83 / 60 gives 1 and 125 / 60 gives 2, so change
    // them together.
    d.CzasCyklu = 83;
    d.CzasZadany = 125;
    d.CzasCykluGodziny = 1;
    d.CzasZadanyGodziny = 2;
    d.SekundyCyklu = 9;
    d.AdresOstatniejStrony = 100;
    d.AdresPoprzedniejStrony = 24000;
    d.Operator = QStringLiteral("07");
    d.WersjaOprogramowania = QStringLiteral("v1.0");
    // Equal to the starting value of UslugiProbne::teraz, so controller and services begin on the
    // same time.
    d.CzasSterownika = 46000.5;
    return d;
}

TSterownikUstawienia ustawieniaProbne(const QString& typ)
{
    TSterownikUstawienia u;
    u.DEVICETYPE = typ;
    u.KANAL_NAZWA = DomyslneNazwyKanalow(typ);
    // Units are set for the first three channels only.
    u.KANAL_JEDN[0] = QStringLiteral("°C");
    u.KANAL_JEDN[1] = QStringLiteral("°C");
    u.KANAL_JEDN[2] = QStringLiteral("bar");
    u.FORMAT_TEMPERATURE = QStringLiteral("%3.1f °C");
    return u;
}

KafelekUslugi UslugiProbne::uslugi()
{
    KafelekUslugi u;
    // Read at each call, so a test can move the clock or replace `ust` after handing the services
    // out.
    u.teraz = [this] { return teraz; };
    u.czytajSterownik = [this](int) { return ust; };
    u.opisBleduTransmisji = [](int kod, const QString&) {
        return kod == 200 ? QStringLiteral("Нет связи") : QStringLiteral("Błąd %1").arg(kod);
    };
    u.tekstAlarmu = [](int kod, int, const QString&) { return QStringLiteral("Alarm HLS %1").arg(kod); };
    u.nazwaProgramuKrotko = [](int, int p) { return QStringLiteral("Program %1").arg(p); };
    u.nazwaIdentyfikatoraRodzaju
        = [](int, int n, const QString& id) { return QStringLiteral("Id%1 %2").arg(n).arg(id); };
    u.nazwaKroku
        = [](int, int krok, bool, const QString& typ) { return QStringLiteral("Krok %1 %2").arg(krok).arg(typ); };
    u.nazwaOperatoraKEV = [](const QString& op) { return QStringLiteral("Оператор ") + op; };
    // Calls are logged in order: adding alarm 5 for controller 1 appends "+1:5", removing 2 to 9
    // appends "-1:2-9".
    u.dodajAlarm = [this](int id, int nr) { alarmy << QStringLiteral("+%1:%2").arg(id).arg(nr); };
    u.usunAlarmy = [this](int id, int a, int b) { alarmy << QStringLiteral("-%1:%2-%3").arg(id).arg(a).arg(b); };
    return u;
}
