/*
 * Recognises VQ controllers and the VQ converter on the bus and reads the current values and info
 * block. Single attempts sit in `proba`; the functions of the same names after them repeat an
 * attempt with the tries and time-out of the caller's port descriptor. The decoders stand apart
 * from the exchange and can be given a stored reply. Result 0 from a recognition call means only
 * that an answer came: the output argument tells what answered.
 */
#include "vyx/comm/commands/KomendyVq02.h"

#include <stdexcept>

#include <QDate>
#include <QTime>

#include "common/bus/ByteToolkit.h"
#include "common/bus/Crc16.h"
#include "common/bus/Frame.h"
#include "common/text/DelphiTime.h"
#include "vyx/comm/link/ProceduraKomendy.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/TextRoutines.h"

namespace vyx {

namespace {

// The variable-length read counts these reply lengths for the 132- and 134-byte type answers.
constexpr int kTypKrotszy = 130;
constexpr int kTypDluzszy = 132;
constexpr int kDaneInfoVQ = 19;  // 17 data bytes and the CRC
constexpr int kBrakProbInfo = 200;

// The identification frame: address, 'F', sub-command 0 and a length field of 0.
QByteArray ramkaIdentyfikacji(std::uint8_t adres)
{
    QByteArray f;
    f.append(static_cast<char>(adres));
    f.append('F');
    f.append(QByteArray(3, '\0'));
    f.append('\0');
    // Appended last because the CRC covers the six bytes before it, which makes the frame 8 bytes
    // long.
    bus::appendCrc(f);
    return f;
}

QString tekstTypu(const QByteArray& odpowiedz)
{
    return QString::fromLatin1(bus::getFixedText(odpowiedz, kPozycjaTypuVQ, kDlugoscTypuVQ));
}

// The word after the first "TYP:" of an answer, in lower case.
QString slowoPoTYP(const QByteArray& odpowiedz)
{
    const qsizetype i = odpowiedz.indexOf("TYP:");
    if (i < 0)
        return {};
    // Trimmed before the search for a blank, or a space right after the colon would end the word
    // at once: "TYP: ABC 12" gives "abc".
    QString reszta = vyx::trimBlanksAndControls(QString::fromLatin1(odpowiedz.mid(i + 4)));
    const qsizetype spacja = reszta.indexOf(QLatin1Char(' '));
    if (spacja >= 0)
        reszta.truncate(spacja);
    return reszta.toLower();
}

// Two marker bytes tell a VQ-026 answer from others. The recognition and the decoder share this
// test, so they cannot disagree.
bool odpowiedzVQ026(const QByteArray& odpowiedz)
{
    return bus::getU8(odpowiedz, 61) == 0 && bus::getU8(odpowiedz, 60) == 1;
}

int probyZ(const TParamTrans& p, const std::function<int()>& proba, TFkomunikacja& kom)
{
    return WykonajZPonowieniem(kom, p.IlePowtorzen, p.ReadTotalTimeoutConstant, proba);
}

}  // namespace

int DekodujBiezaceVQ026(const QByteArray& o, vyx::TDaneBiezace& d)
{
    // Length, marker and clock are all checked before the first store, so a rejected answer leaves
    // `d` untouched.
    if (o.size() < kDlugoscBiezacychVQ026 || !odpowiedzVQ026(o))
        return kToNieVQ026;
    // The year comes as an offset from 2000: 24 means 2024.
    const QDate data(bus::getU8(o, 5) + 2000, bus::getU8(o, 6), bus::getU8(o, 7));
    const QTime czas(bus::getU8(o, 8), bus::getU8(o, 9), bus::getU8(o, 10));
    if (!data.isValid() || !czas.isValid())
        throw std::runtime_error("vq-026: the clock forms no date");
    d.CzasSterownika = text::toDelphiDate(data, czas);
    // Signed tenths, high byte first: 215 becomes 21.5 and -5 becomes -0.5.
    d.Kanaly[0] = bus::getI16Be(o, 11) / 10.0f;
    // This answer fills one channel only; -300 lies below absolute zero, so it cannot pass for a
    // measured temperature.
    d.Kanaly[1] = -300.0f;
    d.Wilgotnosc = bus::getU8(o, 15);
    d.AdresOstatniejStrony = bus::getU16Be(o, 17);
    const int poprzednia = bus::getU16Be(o, 19);
    // 0xFFFF is stored as 4095; other addresses pass unchanged.
    d.AdresPoprzedniejStrony = poprzednia == 0xFFFF ? 4095 : poprzednia;
    const int stan = bus::getU8(o, 22) & 0x3F;
    // The highest of the three tested bits wins: 0x0A has bits 3 and 1 set and gives 11, while
    // 0x01 has none of them and gives 0.
    d.Stan = (stan & 0x08) ? 11 : (stan & 0x04) ? 10 : (stan & 0x02) ? 2 : 0;
    d.NumerProgramu = bus::getU8(o, 25);
    d.NumerCyklu = bus::getU8(o, 26);
    d.Faza = bus::getU8(o, 27);
    d.CzasZadanyGodziny = bus::getU8(o, 28);
    d.CzasZadany = bus::getU8(o, 29);
    d.TempZadanaKomory = bus::getI16Be(o, 30) / 10.0f;
    d.WilgotnoscZadana = bus::getU8(o, 34);
    d.CzasCykluGodziny = bus::getU8(o, 36);
    // Hours are stored separately above, so only the minutes within the hour are kept: 75 becomes
    // 15.
    d.CzasCyklu = bus::getU8(o, 37) % 60;
    d.SekundyCyklu = bus::getU8(o, 38);
    d.Przekazniki = bus::getU8(o, 42);
    d.FazaZadanaMinuty = bus::getU8(o, 51);
    d.FazaMinuty = bus::getU8(o, 52);
    return 0;
}

int DekodujVQ_info(const QByteArray& o, TVQ_info& info)
{
    info = TVQ_info{};
    // The length must match exactly, so longer replies are refused as well as shorter ones; `info`
    // is then already blank.
    if (o.size() - bus::kHeadSize != kDaneInfoVQ)
        return bus::ResultWrongLength;
    vq02::unpackInfo(o.mid(bus::kHeadSize, TVQ_info::kWireSize), info);
    return 0;
}

namespace proba {

int CzytajVq_TypSterownika(TFkomunikacja& kom, QString& typ, std::uint8_t adres, const TParamTrans& param)
{
    QByteArray odp;
    int odebrane = 0;
    int wynik = kom.Transakcja(Zapytanie(adres, 'F', 0x28), odp, -1, odebrane, param, false);
    const bool dlugoscTypu = odebrane == kTypKrotszy || odebrane == kTypDluzszy;
    // For the two fixed type lengths a CRC error is accepted and the text is still read; with
    // another length it stays a failure.
    if (wynik == bus::ResultBadCrc && dlugoscTypu)
        wynik = 0;
    if (wynik == 0)
        typ = dlugoscTypu ? tekstTypu(odp) : slowoPoTYP(odp);
    return wynik;
}

int SprawdzKonwerterVQ(TFkomunikacja& kom, bool& konwerter, std::uint8_t adres, const TParamTrans& param)
{
    konwerter = false;
    QByteArray odp;
    const int wynik = Wymiana(kom, ramkaIdentyfikacji(adres), odp, kDlugoscIdentyfikacjiVQ, param);
    if (wynik == 0)
        konwerter = vyx::trimBlanksAndControls(tekstTypu(odp)) == kIdentyfikacjaKonwerteraVQ;
    return wynik;
}

int RozpoznajVQ026(TFkomunikacja& kom, QString& typ, std::uint8_t adres, const TParamTrans& param)
{
    QByteArray odp;
    const int wynik = Wymiana(kom, Zapytanie(adres, 'F', 0x00), odp, kDlugoscBiezacychVQ026, param);
    // `typ` changes only when the marker fits. Another device's answer also returns 0, so the
    // caller has to look at `typ`.
    if (wynik == 0 && odpowiedzVQ026(odp))
        typ = QString(vyx::kTypeVq026);
    return wynik;
}

int CzytajBiezaceVQ026(TFkomunikacja& kom, vyx::TDaneBiezace& d, std::uint8_t adres, const TParamTrans& param)
{
    QByteArray odp;
    const int wynik = Wymiana(kom, Zapytanie(adres, 'F', 0x00), odp, kDlugoscBiezacychVQ026, param);
    return wynik == 0 ? DekodujBiezaceVQ026(odp, d) : wynik;
}

int CzytajVQ_info(TFkomunikacja& kom, TVQ_info& info, std::uint8_t adres, const TParamTrans& param)
{
    info = TVQ_info{};
    QByteArray odp;
    const int wynik = Wymiana(kom, Zapytanie(adres, 'D', 0x64), odp, kDlugoscInfoVQ, param);
    return wynik == 0 ? DekodujVQ_info(odp, info) : wynik;
}

}  // namespace proba

int CzytajVq_TypSterownika(TFkomunikacja& kom, QString& typ, std::uint8_t adres, TParamTrans param)
{
    return probyZ(
        param, [&] { return proba::CzytajVq_TypSterownika(kom, typ, adres, param); }, kom);
}

int SprawdzKonwerterVQ(TFkomunikacja& kom, bool& konwerter, std::uint8_t adres, TParamTrans param)
{
    // Cleared here too, so the flag is false even if no attempt runs.
    konwerter = false;
    return probyZ(
        param, [&] { return proba::SprawdzKonwerterVQ(kom, konwerter, adres, param); }, kom);
}

int RozpoznajVQ026(TFkomunikacja& kom, QString& typ, std::uint8_t adres, TParamTrans param)
{
    return probyZ(
        param, [&] { return proba::RozpoznajVQ026(kom, typ, adres, param); }, kom);
}

int CzytajBiezaceVQ026(TFkomunikacja& kom, vyx::TDaneBiezace& d, std::uint8_t adres, TParamTrans param)
{
    return probyZ(
        param, [&] { return proba::CzytajBiezaceVQ026(kom, d, adres, param); }, kom);
}

int CzytajVQ_info(TFkomunikacja& kom, TVQ_info& info, std::uint8_t adres, TParamTrans param)
{
    info = TVQ_info{};
    // Caught before the retry procedure, so a descriptor without tries gives this command's own
    // code, 200.
    if (param.IlePowtorzen <= 0)
        return kBrakProbInfo;
    return probyZ(
        param, [&] { return proba::CzytajVQ_info(kom, info, adres, param); }, kom);
}

int SondaKonwerteraVQ(TFkomunikacja& kom, std::uint8_t adres, const TParamTrans& param)
{
    bool konwerter = false;
    const int wynik = SprawdzKonwerterVQ(kom, konwerter, adres, param);
    // A device that answers but is not the converter counts as no answer, so 0 means the converter
    // was found.
    if (wynik == 0 && !konwerter)
        return bus::ResultNoAnswer;
    return wynik;
}

}  // namespace vyx
