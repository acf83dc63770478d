/*
 * Builds inner command blocks and runs the two halves of a module-link conversation: posting a
 * block and collecting the panel's answer. The functions in proba make a single try, and the
 * public commands wrap them in WykonajStandardowo, which repeats them. A successful post shows
 * only that the module took the block, so a caller posts, waits in CzekajNaOdpowiedzPanela, and
 * then collects.
 */
#include "vyx/comm/KomendyModulu.h"

#include <QElapsedTimer>

#include "common/bus/ByteToolkit.h"
#include "common/platform/Timing.h"
#include "vyx/comm/KomendyBezposrednie.h"
#include "vyx/comm/ProceduraKomendy.h"
#include "vyx/comm/TFkomunikacja.h"

QByteArray BlokWewnetrzny(char litera, std::uint8_t identyfikator, const QByteArray& dane)
{
    // The 4 covers the letter, the identifier and the two length bytes: six data bytes give 10,
    // stored as 00 0A, and a block without data gives 4.
    const int dlugosc = 4 + static_cast<int>(dane.size());
    QByteArray b;
    b.append(litera);
    b.append(static_cast<char>(identyfikator));
    bus::appendU16Be(b, static_cast<quint16>(dlugosc));
    b.append(dane);
    return b;
}

namespace proba {

int ModulWyslijBlok(TFkomunikacja& kom, const QByteArray& blok, bool odczyt, std::uint8_t adres,
                    const TParamTrans& param)
{
    QByteArray odp;
    const int wynik = Wymiana(kom, Zapytanie(adres, 'G', 0x09, blok), odp, kDlugoscPotwierdzeniaModulu, param);
    if (wynik != 0 || !odczyt)
        return wynik;
    // A mismatch turns an exchange that Wymiana accepted into 7, so the retry loop around this
    // call treats it as a failed try.
    return bus::getU8(odp, 1) == 'G' && bus::getU8(odp, 2) == 0x09 ? 0 : 7;
}

int ModulOdbierz(TFkomunikacja& kom, QByteArray& odpowiedz, int dlugoscOdpowiedzi, std::uint8_t adres,
                 const TParamTrans& param)
{
    return Wymiana(kom, Zapytanie(adres, 'F', 0x09), odpowiedz, dlugoscOdpowiedzi, param);
}

}  // namespace proba

int ModulCzytajIdentyfikatory(TFkomunikacja& kom, std::uint8_t adres, TParamTrans param)
{
    const QByteArray blok = BlokWewnetrzny('F', 0x1D);
    return WykonajStandardowo(kom, [&] { return proba::ModulWyslijBlok(kom, blok, true, adres, param); });
}

int ModulZapiszCzas(TFkomunikacja& kom, const PolaCzasu& czas, std::uint8_t adres, TParamTrans param)
{
    // Built once outside the lambda, so a retry sends the same time again and not a later one.
    const QByteArray blok = BlokWewnetrzny('G', 0x06, ZegarNajpierwRok(czas));
    return WykonajStandardowo(kom, [&] { return proba::ModulWyslijBlok(kom, blok, false, adres, param); });
}

int ModulZapiszCzas(TFkomunikacja& kom, const QDateTime& czas, std::uint8_t adres, TParamTrans param)
{
    return ModulZapiszCzas(kom, PolaCzasuZ(czas), adres, param);
}

int ModulOdbierzOdpowiedz(TFkomunikacja& kom, int dlugosc, std::uint8_t adres, TParamTrans param)
{
    return WykonajStandardowo(kom, [&] {
        QByteArray odp;
        // The 7 is added to the length of the data asked for: 4 gives the 11-byte reply to a
        // write.
        const int wynik = proba::ModulOdbierz(kom, odp, dlugosc + 7, adres, param);
        if (wynik != 0)
            return wynik;
        return bus::getU8(odp, 1) == 'F' ? 0 : 7;
    });
}

int ModulOdbierzIdentyfikatory(TFkomunikacja& kom, vyx::TDaneBiezace& d, std::uint8_t adres, TParamTrans param)
{
    return WykonajStandardowo(kom, [&] {
        QByteArray odp;
        const int wynik = proba::ModulOdbierz(kom, odp, kDlugoscIdentyfikatorowModulu, adres, param);
        // Decoding waits for a good reply, so a failed try does not touch d.
        if (wynik == 0)
            DekodujIdentyfikatory(odp, 9, d);
        return wynik;
    });
}

bool CzekajNaOdpowiedzPanela(TFkomunikacja& kom, std::uint8_t adres, const TParamTrans& param, int limitMs,
                             const std::function<void()>& przerwa)
{
    // The limit is tested after a poll, so even a limit of 0 polls once, and the wait can overrun
    // by the length of a poll with its retries. When przerwa is given it replaces the 10 ms wait,
    // so the pace of polling then depends on it.
    QElapsedTimer zegar;
    zegar.start();
    while (true) {
        bus::TOdczyty o;
        if (CzytajBiezaceHLS2000(kom, o, adres, param) == 0 && o.JestOdpowiedzPanela)
            return true;
        if (zegar.elapsed() >= limitMs)
            return false;
        if (przerwa)
            przerwa();
        else
            platform::Timing::real().waitMs(10);
    }
}
