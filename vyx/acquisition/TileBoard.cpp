/*
 * Keeps the controller tiles of the main window in numbered slots and places them in rows. A
 * rebuild first moves the present tiles aside, then walks the list and takes back each tile whose
 * description is unchanged, asking the factory for the others. Lookups go from a controller's id
 * to a slot number and from there to the tile. The board owns the tiles, so pointers it hands out
 * end with the tile they point to.
 */
#include "vyx/acquisition/TileBoard.h"

#include <algorithm>

#include "vyx/acquisition/ActiveControllerList.h"

namespace vyx {

TileBoard::TileBoard(FabrykaKafelkow& fabryka)
    : fabryka_(fabryka)
{
    gniazda_.resize(kLiczbaGniazd);
    opisy_.resize(kLiczbaGniazd);
}

void TileBoard::ZbudujKafelki(ActiveControllerList& lista, int szerokoscPanelu, int szerokoscKafelka,
                              int wysokoscKafelka)
{
    // A closed list drops the tiles set aside but leaves those still in slots alone.
    if (!lista.otwarta()) {
        odlozone_.clear();
        return;
    }
    OdlozKafelki();
    lista.zamknij();
    lista.otworz();
    for (int i = 0; i < kNajwiecejKafelkow && !lista.koniec(); ++i) {
        OpisKafelka opis;
        opis.idLoggera = lista.pole(QStringLiteral("ID_LOGGER")).toInt();
        opis.nazwaSterownika = lista.pole(QStringLiteral("CAPTION_LOGGER")).toString();
        opis.typSterownika = lista.pole(QStringLiteral("DEVICETYPE")).toString();
        opis.formatTemperatury = lista.pole(QStringLiteral("FORMAT_TEMPERATURE")).toString();
        opis.konwerter026 = lista.pole(QStringLiteral("TKS026")).toInt() == 1;
        const auto taSama
            = std::find_if(odlozone_.begin(), odlozone_.end(), [&opis](const Kafelek& k) { return k.opis == opis; });
        if (taSama != odlozone_.end()) {
            gniazda_[i] = std::move(taSama->kafelek);
            // Erasing the emptied entry keeps a second row with the same description from matching
            // it and getting a null tile.
            odlozone_.erase(taSama);
        } else {
            gniazda_[i] = fabryka_.utworz(opis);
        }
        opisy_[i] = opis;
        lista.nastepny();
    }
    // Whatever is left here had no matching row; clearing the vector destroys those tiles.
    odlozone_.clear();
    lista.zamknij();
    lista.otworz();
    UlozKafelki(szerokoscPanelu, szerokoscKafelka, wysokoscKafelka);
}

void TileBoard::UsunKafelki()
{
    for (auto& k : gniazda_)
        k.reset();
    odlozone_.clear();
}

void TileBoard::OdlozKafelki()
{
    for (int i = 0; i < kLiczbaGniazd; ++i) {
        // The description stays behind in opisy_, which is harmless because it is read only for a
        // slot that holds a tile.
        if (gniazda_[i])
            odlozone_.push_back({opisy_[i], std::move(gniazda_[i])});
        gniazda_[i].reset();
    }
}

void TileBoard::UlozKafelki(int szerokoscPanelu, int szerokoscKafelka, int wysokoscKafelka)
{
    int left = 5;
    int top = 4;
    for (auto& k : gniazda_) {
        if (!k)
            continue;
        k->setPolozenie(left, top);
        // The next tile would end at left + 2 * width + 5. With a panel of 700 and tiles of 200,
        // the limits tested are 410, 615 and 820, so the third tile ends the row.
        if (szerokoscPanelu < left + 2 * szerokoscKafelka + 5) {
            top += wysokoscKafelka + 10;
            left = 5;
        } else {
            left += szerokoscKafelka + 5;
        }
    }
}

int TileBoard::ZnajdzKafelek(int idLoggera) const
{
    for (int i = 0; i < kLiczbaGniazd; ++i)
        if (gniazda_[i] && gniazda_[i]->tag() == idLoggera)
            return i + 1;
    return 0;
}

KafelekCyklu* TileBoard::kafelek(int gniazdo) const
{
    if (gniazdo < 1 || gniazdo > kLiczbaGniazd)
        return nullptr;
    return gniazda_[gniazdo - 1].get();
}

KafelekCyklu* TileBoard::kafelekSterownika(int idLoggera) const
{
    // An unknown id gives slot 0, which kafelek() turns into null.
    return kafelek(ZnajdzKafelek(idLoggera));
}

int TileBoard::liczbaKafelkow() const
{
    int n = 0;
    for (const auto& k : gniazda_)
        n += k ? 1 : 0;
    return n;
}

void KafelekZastepczy::setReadlogProcent(int v)
{
    readlogProcent = v;
    historiaProcentow.push_back(v);
}

void KafelekZastepczy::odswiez(TDaneBiezace& d)
{
    // Keeps a copy, so later changes to the caller's record do not reach the tile.
    dane = d;
    ++odswiezenia;
}

}  // namespace vyx
