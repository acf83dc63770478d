/*
 * Routes each Qvex 700 operation to the serial procedures or to the LAN runner, so that callers
 * use one function for both. `droga` turns LAN_ACTIVE into a route and each function switches on
 * it, passes its arguments on and returns the callee's code unchanged. No state is kept between
 * calls, and the settings are taken by value, so a callee cannot alter the caller's record.
 */
#include "vyx/comm/commands/KomendyQvex700Multi.h"

#include "vyx/comm/link/ControllerPortParams.h"
#include "vyx/comm/commands/TFormLan.h"

namespace vyx {

namespace {

enum class Droga { Szeregowa, Lan, Nieznana };

// Only 0 and 1 name a transport. Another value, such as 2 or -1, becomes Nieznana and does not
// fall back to serial, so a damaged setting sends nothing.
Droga droga(const vyx::TSterownikUstawienia& u)
{
    switch (u.LAN_ACTIVE) {
    case 0:
        return Droga::Szeregowa;
    case 1:
        return Droga::Lan;
    default:
        return Droga::Nieznana;
    }
}

}  // namespace

int CzytajStatusQVEX700Multi(TFkomunikacja& kom, TFormLan& lan, vyx::TSterownikUstawienia u, bus::TOdczyty& o)
{
    switch (droga(u)) {
    case Droga::Szeregowa: {
        // BAUDRATE may stay a rate in bit/s here, since CzytajStatusQVEX700 converts it to a code
        // itself.
        TParamTrans p;
        UstawParamTrans(p, u.COM, u.BAUDRATE, u.LiczbaProb, u.TimeoutOdczytu);
        return CzytajStatusQVEX700(kom, o, u.ADDRESS485, p);
    }
    case Droga::Lan: {
        // This LAN call takes a TDaneBiezace and not the settings, so a temporary one carries the
        // serial number, LAN flag and address; the readings come back in `o`.
        vyx::TDaneBiezace d;
        d.NumerSeryjny = u.NUMER_SERYJNY;
        d.PrzezLan = u.LAN_ACTIVE;
        // Cut to the field's length, so a longer address is shortened here.
        d.AdresLan = u.LAN_IP.left(vyx::TDaneBiezace::kDlugoscAdresuLan);
        return lan.CzytajOdczyty(d, 2, LanCzytajStatus, o);
    }
    case Droga::Nieznana:
        break;
    }
    return kWynikNieznanePolaczenie;
}

int PobierzProgramQVEX700Multi(TFkomunikacja& kom, TFormLan& lan, vyx::TSterownikUstawienia u, int numer,
                               vyx::TProgramQvex700& program, bool litera)
{
    switch (droga(u)) {
    case Droga::Szeregowa:
        // Both routes get the index from 0: program 1 is asked for as 0, so `numer` must be at
        // least 1.
        return PobierzProgramQVEX700(kom, numer - 1, program, u, litera);
    case Droga::Lan:
        return lan.PobierzProgramQVEX700(u, 3, numer - 1, program, litera);
    case Droga::Nieznana:
        break;
    }
    return kWynikNieznanePolaczenie;
}

int WyslijHasloTransmisjiMulti(TFkomunikacja& kom, TFormLan& lan, vyx::TSterownikUstawienia u, std::int32_t haslo)
{
    switch (droga(u)) {
    case Droga::Szeregowa:
        return WyslijHasloTransmisji(kom, haslo, u);
    case Droga::Lan:
        return lan.WyslijHasloTransmisji(u, 1, haslo);
    case Droga::Nieznana:
        break;
    }
    return kWynikNieznanePolaczenie;
}

int ZakonczTransmisjeMulti(TFkomunikacja& kom, TFormLan& lan, vyx::TSterownikUstawienia u)
{
    switch (droga(u)) {
    case Droga::Szeregowa:
        return ZakonczTransmisje(kom, u);
    case Droga::Lan:
        return lan.ZakonczTransmisje(u, 1);
    case Droga::Nieznana:
        break;
    }
    return kWynikNieznanePolaczenie;
}

int WyslijProgramQVEX700Multi(TFkomunikacja& kom, TFormLan& lan, vyx::TSterownikUstawienia u,
                              vyx::TProgramQvex700& program, bool bezSesji, bool litera)
{
    // The number is used as the record holds it, with no shift by one as in the program read. The
    // serial write stores the same value back into nr_prog.
    const int numer = program.nr_prog;
    switch (droga(u)) {
    case Droga::Szeregowa:
        return WyslijProgramQVEX700(kom, program, numer, u, bezSesji, litera);
    case Droga::Lan:
        return lan.WyslijProgramQVEX700(u, 3, program, numer, bezSesji, litera);
    case Droga::Nieznana:
        break;
    }
    return kWynikNieznanePolaczenie;
}

int CzytajKomSetupQvex700Multi(TFkomunikacja& kom, TFormLan& lan, vyx::TSterownikUstawienia u, TSetupQvex700& wartosci)
{
    switch (droga(u)) {
    case Droga::Szeregowa:
        return CzytajKomSetupQvex700(kom, wartosci, u);
    case Droga::Lan:
        return lan.CzytajKomSetupQvex700(u, 3, wartosci);
    case Droga::Nieznana:
        break;
    }
    return kWynikNieznanePolaczenie;
}

// `indeks` already counts from 0 and goes on unchanged, whereas PobierzProgramQVEX700Multi takes a
// number from 1.
int CzytajNazweProgramuQVEX700Multi(TFkomunikacja& kom, TFormLan& lan, vyx::TSterownikUstawienia u, int indeks,
                                    bool mycie, bool litera, TNazwaProgramuQvex700& nazwa)
{
    switch (droga(u)) {
    case Droga::Szeregowa:
        return CzytajNazweProgramuQVEX700(kom, indeks, mycie, nazwa, litera, u);
    case Droga::Lan:
        return lan.CzytajNazweProgramuQVEX700(u, 3, indeks, mycie, litera, nazwa);
    case Droga::Nieznana:
        break;
    }
    return kWynikNieznanePolaczenie;
}

}  // namespace vyx
