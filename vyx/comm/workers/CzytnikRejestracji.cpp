/*
 * Builds the log-reading thread that suits a device type. The type code is looked up in the device
 * profile, its reader family becomes a RodzajCzytnika, and that kind selects the family reader
 * handed to the thread. The generic kind has no family reader and is the one case in which the
 * thread receives the TKS import function.
 */
#include "vyx/comm/workers/CzytnikRejestracji.h"

#include "vyx/comm/logs/hls/HlsReader.h"
#include "vyx/comm/logs/prek/PrekReader.h"
#include "vyx/comm/logs/qvex700/Qvex700Reader.h"
#include "vyx/comm/logs/terminal/TerminalReader.h"
#include "vyx/comm/logs/tkr/TkrReader.h"
#include "vyx/core/catalog/DeviceProfile.h"

namespace vyx {

// The switch names each family without a default label, so a compiler can warn when a new
// enumerator is not handled. The generic family leaves the switch and gets Ogolny.
RodzajCzytnika rodzajCzytnika(const QString& typ)
{
    switch (vyx::deviceProfile(typ).logReader) {
    case vyx::LogReaderFamily::HlsPages:
        return RodzajCzytnika::HLS2000;
    case vyx::LogReaderFamily::Qvex700:
        return RodzajCzytnika::QVEX700;
    case vyx::LogReaderFamily::Kev120:
        return RodzajCzytnika::Kev120;
    case vyx::LogReaderFamily::Rav120:
        return RodzajCzytnika::Rav120;
    case vyx::LogReaderFamily::Fyn120:
        return RodzajCzytnika::Fyn120;
    case vyx::LogReaderFamily::Prek50:
        return RodzajCzytnika::PREK50;
    case vyx::LogReaderFamily::Tkr023:
        return RodzajCzytnika::TKR023;
    case vyx::LogReaderFamily::Generic:
        break;
    }
    return RodzajCzytnika::Ogolny;
}

namespace {

// The family reader of a kind; none for the generic reader.
std::unique_ptr<vyx::logread::LogFamilyReader> czytnikRodziny(RodzajCzytnika rodzaj, const QString& typUrzadzenia)
{
    // Each call makes a new reader, owned by whoever receives the pointer. The three terminals
    // share TerminalReader and differ only in its argument; the HLS reader is the one given the
    // device-type code. A new kind needs a case both here and in rodzajCzytnika.
    switch (rodzaj) {
    case RodzajCzytnika::HLS2000:
        return std::make_unique<vyx::hlslog::HlsReader>(typUrzadzenia);
    case RodzajCzytnika::QVEX700:
        return std::make_unique<vyx::qvexlog::Qvex700Reader>();
    case RodzajCzytnika::PREK50:
        return std::make_unique<vyx::preklog::PrekReader>();
    case RodzajCzytnika::TKR023:
        return std::make_unique<vyx::tkrlog::TkrReader>();
    case RodzajCzytnika::Kev120:
        return std::make_unique<TerminalReader>(TerminalFamily::Kev120);
    case RodzajCzytnika::Rav120:
        return std::make_unique<TerminalReader>(TerminalFamily::Rav120);
    case RodzajCzytnika::Fyn120:
        return std::make_unique<TerminalReader>(TerminalFamily::Fyn120);
    case RodzajCzytnika::Ogolny:
        break;
    }
    // Null is a valid answer and is passed on to the thread's constructor.
    return nullptr;
}

}  // namespace

std::unique_ptr<TThreadVYXReadlog> UtworzCzytnikRejestracji(const TThreadVYX::Polaczenie& polaczenie,
                                                            TFkomunikacja& port, const TRekordOdczytu& dane,
                                                            const db::ConnectionParams& parametryBazy,
                                                            TThreadVYXReadlog::ImportTKS importTKS)
{
    const RodzajCzytnika rodzaj = rodzajCzytnika(polaczenie.TypUrzadzenia);
    auto t = std::make_unique<TThreadVYXReadlog>(polaczenie, port, dane, parametryBazy,
                                                 czytnikRodziny(rodzaj, polaczenie.TypUrzadzenia));
    // An empty function is not set, and one supplied for a device with a family reader is dropped
    // without notice.
    if (rodzaj == RodzajCzytnika::Ogolny && importTKS)
        t->setImportTKS(std::move(importTKS));
    // Ownership goes to the caller; this function makes no call to start the thread.
    return t;
}

}  // namespace vyx
