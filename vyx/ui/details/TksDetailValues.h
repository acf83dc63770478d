#pragma once

#include <array>

#include "vyx/ui/details/DetailFrame.h"

namespace vyx {

// The members of the TKS-family detail views (and the Belora view built on them).
enum class CzlonTks { Tks050n, Tks051n, Tks106n, Tks150, Tks2100, Belora };

// The member of a device type (tks2100 also serves the kon-vq).
CzlonTks CzlonTksTypu(const QString& typSterownika);
// The number of relay switches of a member.
int LiczbaPrzekaznikowTks(CzlonTks czlon);
// Where relay n (1..) of a member stands: row (1 = top) and column (1 = left). The
// tks106n puts relays 7, 9, 10, 8 into columns 1, 3, 4, 6 of its second row.
struct MiejscePrzekaznika {
    int wiersz = 1;
    int kolumna = 1;
    bool operator==(const MiejscePrzekaznika&) const = default;
};
MiejscePrzekaznika MiejscePrzekaznikaTks(CzlonTks czlon, int n);

// The form class of a TKS-family member: TFSzczegoly50, TForm8, TfSzczegoly106,
// Tfszczegtks100, Tfszczegoly2100, TFszczegolyBelora.
QString KlasaWidokuTks(CzlonTks czlon);

// The values of a TKS-family detail view (tks050n, tks051n, tks106n, tks150, tks2100 /
// kon-vq, Belora) without its window: set values only while the controller runs, the
// identifier grid (identifiers made of nothing but zeros skipped), the TKS ranges of the
// current values, the buffer gauge; the 2100 and Belora views add the TKS 100/050 option,
// the level line and channels 3 to 10.
class TksDetailValues : public DetailFrame {
public:
    TksDetailValues(TileModel& kafelek, UslugiWidoku uslugi, CzlonTks czlon, bool tylkoPodglad = false);

    CzlonTks czlon() const { return czlon_; }

    bool trybTks100 = false;  // TrybTks100, read on the first refresh (2100, Belora)
    bool obrazZamienny() const override { return trybTks100; }

protected:
    void poPierwszymOdczycie() override;
    void wartosciWidoku() override;
    void wyczyscWartosci() override;

private:
    bool maKanaly() const { return czlon_ == CzlonTks::Tks2100 || czlon_ == CzlonTks::Belora; }

    CzlonTks czlon_;
};

}  // namespace vyx
