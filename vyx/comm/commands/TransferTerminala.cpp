/*
 * Moves an identification terminal's configuration between a TDaneTerminala and the terminal, one
 * block per exchange. The readers and the writer first pass sprawdzUrzadzenie, then set the port,
 * and send their blocks through wymiana, which also turns a cancel into a result code. The full
 * reader needs the setup block first, because the list names and code lengths in it steer the list
 * reads. The identifiers it reads gather in a LustroList that reaches the database only after the
 * last block has come in. BreakTransmit is shared program state: it is cleared at the start, and a
 * cancel raised elsewhere during a transfer ends it.
 */
#include "vyx/comm/commands/TransferTerminala.h"

#include <exception>
#include <map>

#include <QCoreApplication>

#include "common/bus/Frame.h"
#include "common/bus/ByteToolkit.h"
#include "vyx/comm/link/PortCPL.h"
#include "vyx/comm/link/RamkaTerminala.h"
#include "vyx/comm/link/TFkomunikacja.h"
#include "vyx/comm/link/TransmitState.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/events/Tdm1Kev.h"

namespace vyx {

namespace {

constexpr std::uint8_t kZapisz = 'G';
constexpr std::uint8_t kSetup = 1;
constexpr std::uint8_t kBlok = 2;
constexpr int kProby = 3;
// Bytes in front of the data in a reply. Two more bytes follow the data, which is why the readers
// cut kHead + 2 from the size.
constexpr int kHead = 5;
constexpr int kOperatorzy = 0;
const QString kZeroKod(16, QLatin1Char('0'));

void pokaz(const TerminalProgress& postep, int overall, int item, const std::optional<QString>& overallText,
           const std::optional<QString>& itemText = std::nullopt)
{
    if (postep)
        postep(overall, item, overallText, itemText);
}

// The PIN bytes of an operator block's entries, by frame offset: the trace hides them.
QList<std::pair<int, int>> pinyOperatorow()
{
    QList<std::pair<int, int>> r;
    for (int i = 0; i < kTerminalEntriesPerBlock; ++i) {
        // After the 5 head bytes come 2 bytes for list and block, then the entries, whose first
        // byte is not part of the PIN: entry 0 gives 5 + 2 + 0 + 1 = 8.
        const int pin = kHead + 2 + kTerminalOperatorEntry * i + 1;
        r.append({pin, pin + 2});
    }
    return r;
}

// One exchange: 0, 320 without the echo of the head, 201 when the transfer is to stop.
int wymiana(TFkomunikacja& kom, std::uint8_t adres, std::uint8_t funkcja, std::uint8_t podfunkcja,
            const QByteArray& dane, QByteArray& odpowiedz, const QList<std::pair<int, int>>& ukryte = {})
{
    QByteArray zapytanie;
    ZbudujRamke(zapytanie, adres, funkcja, podfunkcja, dane);
    int wynik = ZapytanieZEchemCPL(kom, kProby, odpowiedz, zapytanie, ukryte);
    // The cancel is looked at after the exchange and overrides its result, even a 0. A block being
    // written at that moment may therefore have reached the terminal although the caller sees 201,
    // and a block just read is dropped.
    if (vyx::BreakTransmit)
        wynik = bus::ResultBrokenOff;
    return wynik;
}

QString tekstListy(bool zapis, int lista)
{
    if (lista == kOperatorzy)
        return zapis ? QCoreApplication::translate("TransferTerminala", "Запись данных операторов")
                     : QCoreApplication::translate("TransferTerminala", "Считывание данных операторов");
    return (zapis ? QCoreApplication::translate("TransferTerminala", "Запись данных ID")
                  : QCoreApplication::translate("TransferTerminala", "Считывание данных ID"))
        + QString::number(lista);
}

int pozycjaPaska(int lista, int blok)
{
    // List 1 moves the bar by 1 per block and the others by 10: after block 3 the bar stands at 4
    // for list 1 and at 40 for another list.
    return lista == 1 ? blok + 1 : 10 * (blok + 1);
}

int dlugoscKodu(const TDaneTerminala& d, int lista)
{
    // Lists are numbered from 1 and the array from 0, so this must not be called for the operators
    // (list 0). A stored length of 0 counts as 1, so a code is never cut to nothing.
    return qMax(1, int(d.DlugosciKodow[static_cast<size_t>(lista - 1)]));
}

// The identifier lists read, kept for the database mirror written once the read is whole.
using LustroList = std::map<int, QList<vyx::Tdm1Kev::TerminalEntry>>;

int czytajListe(TFkomunikacja& kom, std::uint8_t adres, int lista, const TerminalProgress& postep, TDaneTerminala& d,
                LustroList& lustroList, text::CodePage strona)
{
    const bool operatorzy = lista == kOperatorzy;
    const int rozmiar = operatorzy ? kTerminalOperatorEntry : kTerminalIdEntry;
    for (int blok = 0; blok < terminalListBlocks(lista); ++blok) {
        QByteArray glowa;
        glowa.append(char(lista));
        glowa.append(char(blok));
        QByteArray odpowiedz;
        const int wynik = wymiana(kom, adres, kTerminalCzytaj, kBlok, glowa, odpowiedz,
                                  operatorzy ? pinyOperatorow() : QList<std::pair<int, int>>{});
        if (wynik != 0)
            return wynik;
        // The data without the head and the two closing bytes. It starts with two bytes in front
        // of the entries, as the request's data does with its list and block number.
        const QByteArray dane = odpowiedz.mid(kHead, odpowiedz.size() - kHead - 2);
        // A short reply is refused before any entry is unpacked, so the offsets below stay inside
        // `dane` and a block is taken whole or not at all.
        if (dane.size() < 2 + rozmiar * kTerminalEntriesPerBlock)
            return bus::ResultBadHead;
        // The lookup creates an entry for the operators too, although nothing is appended to it;
        // the caller erases that key before the mirror is written.
        QList<vyx::Tdm1Kev::TerminalEntry>& lustro = lustroList[lista];
        for (int i = 0; i < kTerminalEntriesPerBlock; ++i) {
            // The position in the whole list, not in the block: entry 2 of block 1 is
            // kTerminalEntriesPerBlock + 2.
            const int numer = blok * kTerminalEntriesPerBlock + i;
            const int off = 2 + rozmiar * i;
            if (operatorzy) {
                d.Operatorzy[static_cast<size_t>(numer)] = unpackOperatorEntry(dane, off, strona);
                continue;
            }
            const TIdTerminala id = unpackIdEntry(dane, off, strona);
            // The structure keeps the code as unpacked, at full length; only the mirror's copy is
            // cut to the list's code length.
            d.Listy[static_cast<size_t>(lista - 1)][static_cast<size_t>(numer)] = id;
            // A position without a code (sixteen zeros, or an erased 0xFF) leaves no row.
            const bool bezKodu = id.Kod == kZeroKod || id.Kod.isEmpty();
            // A position without a code is still appended, with an empty code, so the mirror
            // learns that its old row has to go.
            lustro.append({numer, bezKodu ? QString() : id.Kod.left(dlugoscKodu(d, lista)), id.Nazwa});
        }
        pokaz(postep, -1, pozycjaPaska(lista, blok), tekstListy(false, lista));
    }
    return 0;
}

int zapiszListe(TFkomunikacja& kom, std::uint8_t adres, int lista, const TerminalProgress& postep,
                const TDaneTerminala& d, text::CodePage strona)
{
    const bool operatorzy = lista == kOperatorzy;
    for (int blok = 0; blok < terminalListBlocks(lista); ++blok) {
        QByteArray dane;
        // The data opens with the list and block number, the same pair the read request sends, and
        // the entries follow in order of position.
        dane.append(char(lista));
        dane.append(char(blok));
        for (int i = 0; i < kTerminalEntriesPerBlock; ++i) {
            const int numer = blok * kTerminalEntriesPerBlock + i;
            // The operator packer is also given the entry's position, while an identifier is
            // packed with its list's code length.
            if (operatorzy)
                dane.append(packOperatorEntry(numer, d.Operatorzy[static_cast<size_t>(numer)], strona));
            else
                dane.append(packIdEntry(d.Listy[static_cast<size_t>(lista - 1)][static_cast<size_t>(numer)],
                                        dlugoscKodu(d, lista), strona));
        }
        QByteArray odpowiedz;
        const int wynik = wymiana(kom, adres, kZapisz, kBlok, dane, odpowiedz,
                                  operatorzy ? pinyOperatorow() : QList<std::pair<int, int>>{});
        if (wynik != 0)
            return wynik;
        pokaz(postep, -1, pozycjaPaska(lista, blok), tekstListy(true, lista));
    }
    return 0;
}

bool maNazwe(const TDaneTerminala& d, int lista)
{
    // An empty name marks a list as unused, and the transfers skip it. Valid from list 1 on, for
    // the same index reason as dlugoscKodu.
    return !d.NazwyList[static_cast<size_t>(lista - 1)].isEmpty();
}

// Steps common to both directions: 300 for another device type, 200 for PROTOCOL 0, else 0.
int sprawdzUrzadzenie(const QString& typ, int protokol)
{
    // Drops a cancel left from an earlier transfer, which would otherwise end this one after its
    // first exchange. It happens even when the call is then refused.
    vyx::clearBreakTransmit();
    // The type is compared in lower case and tested before the protocol, so another device with
    // PROTOCOL 0 gives 300, not 200.
    if (!vyx::isTerminal(typ.toLower()))
        return bus::ResultPortMissing;
    if (protokol == 0)
        return bus::ResultNoAnswer;
    return 0;
}

void ustawPort(TFkomunikacja& kom, int numerCom, int predkosc)
{
    // The lock covers only the change of settings and is released on return, before the first
    // exchange starts.
    auto blokada = kom.zablokujPort();
    UstawPortCPL(kom.ComPort1(), numerCom, predkosc);
}

}  // namespace

int CzytajDaneTerminala(TFkomunikacja& kom, int numerCom, int adresRS, const TerminalProgress& postep,
                        TDaneTerminala& d, const QString& typ, int protokol, int predkosc, vyx::Tdm1Kev& kev,
                        text::CodePage strona)
{
    int wynik = sprawdzUrzadzenie(typ, protokol);
    if (wynik != 0)
        return wynik;
    const auto adres = static_cast<std::uint8_t>(adresRS);
    try {
        // Cleared only after the device check, so a refused call leaves the caller's data as it
        // was. After this point a failed read leaves a partly filled structure.
        d = TDaneTerminala{};
        pokaz(postep, -1, -1, QCoreApplication::translate("TransferTerminala", "Считывание данных установки"),
              QCoreApplication::translate("TransferTerminala", "Прогресс целого"));
        ustawPort(kom, numerCom, predkosc);
        QByteArray odpowiedz;
        wynik = wymiana(kom, adres, kTerminalCzytaj, kSetup, {}, odpowiedz);
        // The item bar goes to 100 whether or not the exchange succeeded; only `wynik` tells the
        // outcome.
        pokaz(postep, -1, 100, std::nullopt);
        if (wynik == 0) {
            // Must come before the list reads: maNazwe and dlugoscKodu look at the names and
            // lengths filled in here.
            unpackSetupBlock(odpowiedz.mid(kHead, odpowiedz.size() - kHead - 2), d, strona);
            LustroList lustro;
            if (maNazwe(d, 1))
                wynik = czytajListe(kom, adres, 1, postep, d, lustro, strona);
            if (wynik == 0)
                wynik = czytajListe(kom, adres, kOperatorzy, postep, d, lustro, strona);
            // List 8's name is not in the block: whether the terminal uses it is not known,
            // and its entries are not read (nor what the PC holds of them replaced).
            for (int lista = 2; wynik == 0 && lista <= kTerminalListsInSetup; ++lista)
                if (maNazwe(d, lista))
                    wynik = czytajListe(kom, adres, lista, postep, d, lustro, strona);
            // The mirror of the whole read in one transaction; an incomplete read leaves it.
            lustro.erase(kOperatorzy);
            // With no named list `lustro` is empty and the database is not touched. An unnamed
            // list has no key in it, so its stored rows are not part of the replacement.
            if (wynik == 0 && !lustro.empty() && !kev.replaceTerminalLists(lustro))
                wynik = bus::ResultNoAnswer;
        }
    } catch (const std::exception&) {
        // Exceptions end here as code 200, so the cleanup below still runs and the caller has only
        // the result to check.
        wynik = bus::ResultNoAnswer;
    }
    vyx::clearBreakTransmit();
    return wynik;
}

int CzytajDaneTerminala(TFkomunikacja& kom, int numerCom, int adresRS, TDaneTerminala& d, const QString& typ,
                        int protokol, int predkosc, text::CodePage strona)
{
    int wynik = sprawdzUrzadzenie(typ, protokol);
    if (wynik != 0)
        return wynik;
    try {
        // The lists are emptied as well and stay so, since only the setup block is read; a caller
        // must not pass a structure whose lists it still needs.
        d = TDaneTerminala{};
        ustawPort(kom, numerCom, predkosc);
        QByteArray odpowiedz;
        wynik = wymiana(kom, static_cast<std::uint8_t>(adresRS), kTerminalCzytaj, kSetup, {}, odpowiedz);
        if (wynik == 0)
            unpackSetupBlock(odpowiedz.mid(kHead, odpowiedz.size() - kHead - 2), d, strona);
    } catch (const std::exception&) {
        wynik = bus::ResultNoAnswer;
    }
    vyx::clearBreakTransmit();
    return wynik;
}

int ZapiszDaneTerminala(TFkomunikacja& kom, int numerCom, int adresRS, const TerminalProgress& postep,
                        const TDaneTerminala& d, const QString& typ, int protokol, int predkosc, text::CodePage strona)
{
    int wynik = sprawdzUrzadzenie(typ, protokol);
    if (wynik != 0)
        return wynik;
    const auto adres = static_cast<std::uint8_t>(adresRS);
    try {
        // Packed before the port is touched, so an exception while packing ends the call with
        // nothing sent. It is packed even when bit 0 leaves it unsent.
        const QByteArray blok = packSetupBlock(d, strona);
        pokaz(postep, -1, -1, QCoreApplication::translate("TransferTerminala", "Запись данных установки"));
        // The port is set before any exchange, also when the setup block is not written.
        ustawPort(kom, numerCom, predkosc);
        // When the block is not selected `wynik` is still 0 from the device check, and the chosen
        // lists go out all the same.
        if (d.WyborZapisu & 0x01) {
            QByteArray odpowiedz;
            wynik = wymiana(kom, adres, kZapisz, kSetup, blok, odpowiedz);
        }
        // List 1 is chosen by its own bit in WyborZapisu and not by MaskaList, which serves the
        // loop below from list 2 on.
        if (wynik == 0 && (d.WyborZapisu & 0x04) && maNazwe(d, 1))
            wynik = zapiszListe(kom, adres, 1, postep, d, strona);
        if (wynik == 0 && (d.WyborZapisu & 0x02))
            wynik = zapiszListe(kom, adres, kOperatorzy, postep, d, strona);
        // The bit number in MaskaList is the list number itself: list 3 needs 1 << 3 = 8. The
        // first failed list ends the loop, and lists already written are not taken back.
        for (int lista = 2; wynik == 0 && lista <= kTerminalLists; ++lista)
            if (maNazwe(d, lista) && (d.MaskaList & (1u << lista)))
                wynik = zapiszListe(kom, adres, lista, postep, d, strona);
    } catch (const std::exception&) {
        wynik = bus::ResultNoAnswer;
    }
    return wynik;
}

}  // namespace vyx
