/*
 * Transfers a controller program page by page, and the operator names in two pages, over the
 * direct and the module link. The number of pages, `strony`, fixes both the steps on a page and
 * the bytes of a step, so building, reply length and decoding must all use the same value. Program
 * writes are checked while the block is built and are refused before anything is sent. Reads
 * gather the pages in one record, which page 0 resets, so page 0 has to be read first.
 */
#include "vyx/comm/commands/KomendyProgramu.h"

#include <cmath>

#include "common/bus/ByteToolkit.h"
#include "common/bus/InnerBlock.h"
#include "common/text/CodePages.h"
#include "vyx/comm/commands/KomendyModulu.h"
#include "vyx/comm/link/ProceduraKomendy.h"

namespace vyx {

namespace {

constexpr int kBajtyNazwy = 14;
// Two pages of 15 fields cover the 30 operator names.
constexpr int kPolaOperatorow = 15;
constexpr int kBajtyOperatora = 16;

setup::TProgramProj pustyProgram()
{
    return setup::TProgramProj::blank(setup::TProgramProj::LongSteps);
}

// The record's step `numer` (from 1); the record grows to the 200-step form when it is shorter.
setup::TKrokProj& krok(setup::TProgramProj& p, int numer)
{
    // Grows in one go to the full form, so later pages need no further resize. `numer` has to lie
    // within 1..200.
    if (p.steps.size() < numer)
        p.steps.resize(setup::TProgramProj::LongSteps);
    return p.steps[numer - 1];
}

}  // namespace

// One page gives 30 steps, two give 15, three or more give 10. Zero or a negative count is treated
// as one page, which also avoids dividing by zero.
int krokiNaStrone(int strony)
{
    if (strony > 3)
        return 10;
    return static_cast<int>(std::nearbyint(30.0 / std::max(strony, 1)));
}

int bajtyKroku(int strony)
{
    return strony <= 2 ? 16 : 20;
}

// The 27 bytes beyond the steps are the heads, the page and program bytes, the 14-byte name and
// the CRC. One page: 30 x 16 + 27 = 507; two: 15 x 16 + 27 = 267; three: 10 x 20 + 27 = 227.
int dlugoscOdpowiedziStrony(int strony)
{
    return krokiNaStrone(strony) * bajtyKroku(strony) + 27;
}

QByteArray BlokZapiszProgram(const setup::TProgramProj& program, int strona, int strony,
                             setup::stepwire::StepFamily rodzina, setup::wire::WireCheck* check)
{
    setup::wire::WireCheck wlasny;
    // Without a caller's check the findings go to a local one and are lost on return.
    setup::wire::WireCheck& kontrola = check ? *check : wlasny;
    const int q = krokiNaStrone(strony);
    const int r = bajtyKroku(strony);
    QByteArray dane;
    dane.append(static_cast<char>(strona));
    // Programs count from 1 in the record and from 0 on the line, so program 1 is sent as 0.
    dane.append(static_cast<char>(program.number - 1));
    // Cut and padded to exactly 14 bytes, because the steps must start at data byte 16.
    dane.append(program.name.left(kBajtyNazwy).leftJustified(kBajtyNazwy, ' '));
    for (int i = 1; i <= q; ++i) {
        // Pages count from 0: with two pages, page 1 starts at step 1 x 15 + 1 = 16.
        const int numer = strona * q + i;
        // Steps beyond the record's end go out as default ones, so a short program still fills the
        // page.
        const setup::TKrokProj k = numer <= program.steps.size() ? program.steps[numer - 1] : setup::TKrokProj{};
        // Sets the program and step for the check before appendStep uses it.
        kontrola.at(program.number, numer);
        setup::stepwire::appendStep(dane, k, r, rodzina, kontrola);
    }
    return bus::innerBlock('G', 0x0B, dane);
}

// Builds every page only for what the check gathers; the blocks are dropped and nothing is sent.
void SprawdzProgramNaLinii(const setup::TProgramProj& program, int strony, setup::stepwire::StepFamily rodzina,
                           setup::wire::WireCheck& check)
{
    for (int strona = 0; strona < strony; ++strona)
        BlokZapiszProgram(program, strona, strony, rodzina, &check);
}

// Takes the number already counted from 0, whereas BlokZapiszProgram subtracts 1 itself.
QByteArray BlokCzytajProgram(int numerMinus1, int strona)
{
    QByteArray dane;
    dane.append(static_cast<char>(strona));
    dane.append(static_cast<char>(numerMinus1));
    return bus::innerBlock('F', 0x0B, dane);
}

QByteArray BlokOperatorow(int strona, const std::array<QString, 30>& operatorzy, int stronaKodowa)
{
    QByteArray dane(1, static_cast<char>(strona));
    for (int i = 1; i <= kPolaOperatorow; ++i) {
        // Page 0 takes names 0..14 and page 1 names 15..29; another page number would index
        // outside the array.
        const QString& nazwa = operatorzy[static_cast<std::size_t>(strona * kPolaOperatorow + i - 1)];
        QByteArray pole = text::nazwaDoUrzadzenia(stronaKodowa, nazwa.left(kBajtyOperatora));
        // Cut again after the conversion, since the field is measured in bytes and not characters;
        // zeros fill the rest, keeping the following fields in place.
        dane.append(pole.left(kBajtyOperatora).leftJustified(kBajtyOperatora, '\0'));
    }
    return bus::innerBlock('G', 0x3E, dane);
}

// Checks the page number first, so an answer for another page gives 7 and leaves the record
// untouched.
int DekodujStroneProgramu(const QByteArray& odpowiedz, setup::TProgramProj& program, int strona, int strony)
{
    const int a = kPoczatekOdpowiedzi;
    if (bus::getU8(odpowiedz, a) != strona)
        return 7;
    const int q = krokiNaStrone(strony);
    const int r = bajtyKroku(strony);
    program.number = bus::getU8(odpowiedz, a + 1) + 1;
    QByteArray nazwa;
    // Filler bytes are skipped wherever they stand, not only at the end: 'A', 0x00, 'B' gives
    // "AB".
    for (int i = 0; i < kBajtyNazwy; ++i)
        if (const quint8 c = bus::getU8(odpowiedz, a + 2 + i); c != 0x00 && c != 0xFF)
            nazwa.append(static_cast<char>(c));
    program.name = nazwa.trimmed();
    // With three pages, page 2 begins at record step 21; its second step is read at a + 16 + 20 =
    // a + 36.
    for (int i = 1; i <= q; ++i)
        setup::stepwire::decodeStep(odpowiedz, a + 16 + (i - 1) * r, r, krok(program, strona * q + i));
    return 0;
}

int ZapiszKomProgram(TFkomunikacja& kom, const setup::TProgramProj& program, int strona, std::uint8_t adres,
                     TParamTrans param, int strony, setup::stepwire::StepFamily rodzina)
{
    QByteArray blok;
    // The block is built once, ahead of the tries: a refused program never reaches the line, and
    // retries repeat identical bytes.
    if (!setup::wire::buildChecked([&](auto& c) { return BlokZapiszProgram(program, strona, strony, rodzina, &c); },
                                   blok))
        return setup::wire::kRefused;
    return WykonajStandardowo(kom, [&] {
        QByteArray odp;
        return proba::WymianaBezposrednia(kom, blok, odp, kDlugoscOdpowiedziZapisu, adres, param);
    });
}

int CzytajKomProgram(TFkomunikacja& kom, setup::TProgramProj& program, int numerMinus1, int strona, std::uint8_t adres,
                     TParamTrans param, int strony)
{
    // Done once before the tries and for page 0 only; clearing on a later page would lose the
    // steps already read.
    if (strona == 0)
        program = pustyProgram();
    return WykonajStandardowo(kom, [&] {
        QByteArray odp;
        const int wynik = proba::WymianaBezposrednia(kom, BlokCzytajProgram(numerMinus1, strona), odp,
                                                     dlugoscOdpowiedziStrony(strony), adres, param);
        return wynik != 0 ? wynik : DekodujStroneProgramu(odp, program, strona, strony);
    });
}

int ModulZapiszProgram(TFkomunikacja& kom, const setup::TProgramProj& program, int strona, std::uint8_t adres,
                       TParamTrans param, int strony, setup::stepwire::StepFamily rodzina)
{
    QByteArray blok;
    if (!setup::wire::buildChecked([&](auto& c) { return BlokZapiszProgram(program, strona, strony, rodzina, &c); },
                                   blok))
        return setup::wire::kRefused;
    return WykonajStandardowo(kom, [&] { return proba::ModulWyslijBlok(kom, blok, false, adres, param); });
}

// Needs no `strony`, as the request holds only page and number; the count matters when
// ModulOdbierzProgram collects the answer.
int ModulCzytajProgram(TFkomunikacja& kom, int numerMinus1, int strona, std::uint8_t adres, TParamTrans param)
{
    const QByteArray blok = BlokCzytajProgram(numerMinus1, strona);
    return WykonajStandardowo(kom, [&] { return proba::ModulWyslijBlok(kom, blok, true, adres, param); });
}

// `strona` must be the page posted before, or decoding gives 7. The program number is taken from
// the answer without being compared.
int ModulOdbierzProgram(TFkomunikacja& kom, setup::TProgramProj& program, int strona, std::uint8_t adres,
                        TParamTrans param, int strony)
{
    if (strona == 0)
        program = pustyProgram();
    return WykonajStandardowo(kom, [&] {
        QByteArray odp;
        const int wynik = proba::ModulOdbierz(kom, odp, dlugoscOdpowiedziStrony(strony), adres, param);
        return wynik != 0 ? wynik : DekodujStroneProgramu(odp, program, strona, strony);
    });
}

// Sends one page; a full list takes a call for page 0 and one for page 1.
int ModulZapiszOperatorow(TFkomunikacja& kom, int strona, const std::array<QString, 30>& operatorzy, int stronaKodowa,
                          std::uint8_t adres, TParamTrans param)
{
    const QByteArray blok = BlokOperatorow(strona, operatorzy, stronaKodowa);
    return WykonajStandardowo(kom, [&] { return proba::ModulWyslijBlok(kom, blok, false, adres, param); });
}

}  // namespace vyx
