/*
 * Turns a device's identification answer into a catalogue type code by a chain of rewrites on one
 * string. A silent device gets a second chance on another protocol and then leaves the function
 * early. The order of the rewrites matters, since a later one works on what an earlier one
 * produced, including the answer of a controller found behind a converter.
 */
#include "vyx/comm/commands/RozpoznanieTypu.h"

#include <functional>

#include "common/bus/BusTransaction.h"
#include "common/bus/ByteToolkit.h"
#include "common/bus/TOdczyty.h"
#include "vyx/comm/commands/KomendyBezposrednie.h"
#include "vyx/comm/commands/KomendyVq02.h"
#include "vyx/comm/link/ProceduraKomendy.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/link/TransakcjaCPL.h"
#include "vyx/comm/link/TransmitState.h"
#include "vyx/comm/commands/ZegarSterownika.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/TextRoutines.h"

namespace vyx {

namespace {

constexpr int kProbySondy = 3;
constexpr int kCzasSondyMs = 1700;
constexpr int kPauzaPrzedTypemZaKonwerteremMs = 500;

// The identification answers that are not catalogue codes as they stand.
constexpr QLatin1StringView kOdpowiedzHlsMas{"hls-Mas"};
constexpr QLatin1StringView kOdpowiedzBelora{"belora-"};
constexpr QLatin1StringView kOdpowiedzMieszalnika{"mixer01"};

// The codes the identification gives as they are; any other answer carries "TYP: " in
// front. kTypeLicz is among them, so a mixer keeps the code its answer was turned into.
bool kodBezPrzedrostka(const QString& kod)
{
    using namespace vyx;
    // A code missing from this list loses its first five characters, so a device that answers with
    // a bare code must be listed here.
    return isOneOf(kod,
                   {kTypePrek50, kTypeVrl500, kTypeZiz500, kTypeQvex700, kTypeHls500, kTypeQvx1000, kTypeHls2000,
                    kTypeHlsmas, kTypeBelora, kTypeKonVq, kTypeKonVqQ500, kTypeTks026, kTypeVq026, kTypeLicz});
}

}  // namespace

void RozpoznajTypSterownika(TFkomunikacja& kom, int numerCom, int adresRS, int predkosc, int protokol, QString& typ,
                            int& wynik, bool& konwerter, int czasOdczytuMs)
{
    vyx::clearBreakTransmit();
    wynik = 0;
    konwerter = false;
    const auto adres = static_cast<std::uint8_t>(adresRS);
    const TParamTrans p = UstawParametryTransmisji(numerCom, predkosc);
    // The reads that follow the probe: the caller's read time-out, or the usual one.
    TParamTrans czas = p;
    // Only this copy gets the caller's time-out; `p`, handed to the commands themselves, keeps its
    // own.
    czas.ReadTotalTimeoutConstant = czasOdczytuMs;
    const auto wykonaj = [&](const std::function<int()>& proba) { return WykonajZCzasemOpisu(kom, czas, proba); };

    QByteArray odpowiedz;
    bus::RetryPlan plan;
    plan.tries = kProbySondy;
    plan.pauseMs = 0;
    wynik = bus::retry(kom.timing(), plan, [&] {
        return TransakcjaCPL(kom, numerCom, predkosc, kCzasSondyMs, adres, kFunkcjaF, 0, 0, {}, odpowiedz);
    });
    if (wynik != 0) {
        QByteArray opis;
        if (wykonaj([&] { return proba::CzytajOpisTKR023(kom, opis, adres, p); }) == 0) {
            typ = QString(vyx::kTypeTkr023);
            // Clears the probe's failure code, as the device did answer on the other protocol.
            wynik = 0;
        }
        return;
    }

    // The answer's data follows its 5-byte head: reply byte 65 is data byte 60.
    QString kod;
    // With another protocol `kod` stays empty through all the steps below, and `typ` is then
    // overwritten with an empty text while `wynik` is 0.
    if (protokol == 1)
        kod = QString::fromLatin1(bus::getFixedText(odpowiedz, kPozycjaTypuVQ - 5, kDlugoscTypuVQ));
    kod = vyx::trimBlanksAndControls(kod);

    if (kod == vyx::kTypeHls2000) {
        bus::TOdczyty o;
        // The flag is looked at only after a good read; a failed one keeps the HLS 2000 code.
        if (wykonaj([&] { return proba::CzytajBiezaceHLS2000(kom, o, adres, p); }) == 0 && o.JestQvex1000)
            kod = QString(vyx::kTypeQvx1000);
    }
    if (kod == kOdpowiedzHlsMas)
        kod = QString(vyx::kTypeHlsmas);
    else if (kod == kOdpowiedzBelora)
        kod = QString(vyx::kTypeBelora);
    if (kod == kIdentyfikacjaKonwerteraVQ) {
        kod = QString(vyx::kTypeKonVq);
        kom.timing().waitMs(kPauzaPrzedTypemZaKonwerteremMs);
        QString zaKonwerterem;
        if (CzytajVq_TypSterownika(kom, zaKonwerterem, adres, p) == 0) {
            // The answer from behind the converter replaces the converter's code and still goes
            // through the mixer, prefix and dot steps below, but not through the HLS and belora
            // ones above.
            kod = vyx::trimBlanksAndControls(zaKonwerterem);
            konwerter = true;
        } else {
            RozpoznajVQ026(kom, kod, adres, p);
        }
    }
    if (kod == kOdpowiedzMieszalnika)
        kod = QString(vyx::kTypeLicz);
    // For example "TYP: ABC12.3" becomes "abc12.3" here and "abc12" in the next step.
    if (!kodBezPrzedrostka(kod))
        kod = kod.toLower().mid(5);
    // The added dot guarantees a place to cut, so a code without one is kept whole.
    kod = vyx::TekstPrzedZnakiem(vyx::trimBlanksAndControls(kod) + QLatin1Char('.'), QLatin1Char('.'));
    // Compared only after the cut, because an answer with a suffix after the dot would not match
    // the bare code.
    if (kod == vyx::kTypeTks3021)
        kod = QString(vyx::kTypeTks2100);
    typ = kod;
}

}  // namespace vyx
