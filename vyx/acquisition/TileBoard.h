#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "vyx/core/catalog/TDaneBiezace.h"

namespace vyx {

class ActiveControllerList;

// What the polling cycle sets on one controller tile.
class KafelekCyklu {
public:
    virtual ~KafelekCyklu() = default;
    virtual int tag() const = 0;  // ID_LOGGER
    virtual QString typSterownika() const = 0;
    virtual void setOnline(bool v) = 0;         // being measured
    virtual void setOnline2(bool v) = 0;        // its log is being read
    virtual void setReadlogProcent(int v) = 0;  // read gauge; -1 hides it
    virtual void setZapis(bool v) = 0;          // the reader writes to the database
    virtual void setLiniaCzasu(const QString& v) = 0;
    virtual void setZapelnienieBufora(int v) = 0;
    // What the controller's log read could not store, and why (empty: its last read stored
    // what it read); shown on the tile until a store goes through.
    virtual void setBladZapisu(const QString& blad) = 0;
    virtual void setPolozenie(int left, int top) = 0;
    // OdswiezKafelek: the tile takes the live state of one measurement (and may
    // complete the record, which is stored after it).
    virtual void odswiez(TDaneBiezace& dane) = 0;
    // OstatniOdczyt: READ_LASTREADED of the last refresh.
    virtual double ostatniOdczyt() const = 0;
};

// Data of a tile as the list row gives it when the board is built.
struct OpisKafelka {
    int idLoggera = 0;
    QString nazwaSterownika;    // CAPTION_LOGGER
    QString typSterownika;      // DEVICETYPE
    QString formatTemperatury;  // FORMAT_TEMPERATURE
    bool konwerter026 = false;  // column TKS026 = 1

    bool operator==(const OpisKafelka&) const = default;
};

// Makes the tile of one controller (the widget, or a plain record in tests).
class FabrykaKafelkow {
public:
    virtual ~FabrykaKafelkow() = default;
    virtual std::unique_ptr<KafelekCyklu> utworz(const OpisKafelka& opis) = 0;
};

// The tile slots of the main window: 1 to 50, at most 49 filled in list order.
class TileBoard {
public:
    static constexpr int kLiczbaGniazd = 50;
    static constexpr int kNajwiecejKafelkow = 49;

    explicit TileBoard(FabrykaKafelkow& fabryka);

    // ZbudujKafelki: when the list is open, reopens it and fills slots 1..49 from
    // its rows, then reopens it again (back at the first row) and lays them out. A tile
    // set aside (or still in a slot) whose row reads the same is taken again as it is,
    // with its layout and last values; the others are made anew, and the tiles no row
    // takes are freed.
    void ZbudujKafelki(ActiveControllerList& lista, int szerokoscPanelu, int szerokoscKafelka, int wysokoscKafelka);
    // UsunKafelki: frees the tiles (those set aside too) and clears the slots.
    void UsunKafelki();
    // OdlozKafelki: clears the slots but keeps the tiles on the board until the next
    // ZbudujKafelki (a window that stops the polling: the board keeps showing the last
    // values meanwhile, and afterwards until each controller's next visit).
    void OdlozKafelki();
    // UlozKafelki: from left 5, top 4, left to right, wrapping when the panel is too
    // narrow for one more tile.
    void UlozKafelki(int szerokoscPanelu, int szerokoscKafelka, int wysokoscKafelka);
    // ZnajdzKafelek: slot 1..50 of the tile with that id, 0 when none.
    int ZnajdzKafelek(int idLoggera) const;
    KafelekCyklu* kafelek(int gniazdo) const;  // slot 1..50; null when empty
    KafelekCyklu* kafelekSterownika(int idLoggera) const;
    int liczbaKafelkow() const;

private:
    struct Kafelek {
        OpisKafelka opis;
        std::unique_ptr<KafelekCyklu> kafelek;
    };

    FabrykaKafelkow& fabryka_;
    std::vector<std::unique_ptr<KafelekCyklu>> gniazda_;  // index 0 = slot 1
    std::vector<OpisKafelka> opisy_;                      // the row each slot was built from
    std::vector<Kafelek> odlozone_;
};

// A tile without widgets: keeps what the cycle sets (the board until the tile
// widgets take over, and the tests).
class KafelekZastepczy final : public KafelekCyklu {
public:
    explicit KafelekZastepczy(const OpisKafelka& opis)
        : opis(opis)
    {
    }
    int tag() const override { return opis.idLoggera; }
    QString typSterownika() const override { return opis.typSterownika; }
    void setOnline(bool v) override { online = v; }
    void setOnline2(bool v) override { online2 = v; }
    void setReadlogProcent(int v) override;
    void setZapis(bool v) override { zapis = v; }
    void setLiniaCzasu(const QString& v) override { liniaCzasu = v; }
    void setZapelnienieBufora(int v) override { zapelnienieBufora = v; }
    void setBladZapisu(const QString& v) override { bladZapisu = v; }
    void setPolozenie(int l, int t) override
    {
        left = l;
        top = t;
    }
    void odswiez(TDaneBiezace& d) override;
    double ostatniOdczyt() const override { return dane.OstatniOdczyt; }

    OpisKafelka opis;
    bool online = false;
    bool online2 = false;
    int readlogProcent = 0;
    std::vector<int> historiaProcentow;  // every gauge value set, in order
    bool zapis = false;
    QString liniaCzasu;
    int zapelnienieBufora = 0;
    QString bladZapisu;
    int left = 0, top = 0;
    TDaneBiezace dane;
    int odswiezenia = 0;
};

class FabrykaKafelkowZastepczych final : public FabrykaKafelkow {
public:
    std::unique_ptr<KafelekCyklu> utworz(const OpisKafelka& opis) override
    {
        return std::make_unique<KafelekZastepczy>(opis);
    }
};

}  // namespace vyx
