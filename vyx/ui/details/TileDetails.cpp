/*
 * Opens the detail view of a controller: finds its tile, picks the view by device type and runs
 * the routine registered for that view's class, with the controller set as polling priority while
 * the routine runs.
 */
#include "vyx/ui/details/TileDetails.h"

#include "vyx/acquisition/TileModel.h"

namespace vyx {

namespace {

// Stores 0 as the priority controller when the view is left, however it is left.
class PriorytetWidoku {
public:
    PriorytetWidoku(const std::function<void(int)>& ustaw, int idLoggera)
        : ustaw_(ustaw)
    {
        if (ustaw_)
            ustaw_(idLoggera);
    }
    ~PriorytetWidoku()
    {
        if (ustaw_)
            ustaw_(0);
    }
    PriorytetWidoku(const PriorytetWidoku&) = delete;
    PriorytetWidoku& operator=(const PriorytetWidoku&) = delete;

private:
    // Only a reference, so the function must outlive this object; here it is a member of
    // TileDetails and the object lives within one call.
    const std::function<void(int)>& ustaw_;
};

}  // namespace

std::optional<WidokSzczegolow> TileDetails::widokKafelka(const QString& typ, bool konwerter026) const
{
    std::optional<WidokSzczegolow> w = WidokDlaTypu(typ, konwerter026);
    if (w && !widoki_.contains(w->klasa))
        return std::nullopt;
    return w;
}

void TileDetails::PokazSzczegolyKafelka(int idLoggera)
{
    TileModel* kafelek = znajdzKafelek ? znajdzKafelek(idLoggera) : nullptr;
    if (!kafelek)
        return;
    const std::optional<WidokSzczegolow> widok = widokKafelka(kafelek->typSterownika(), kafelek->Konwerter026);
    if (!widok)
        return;
    // Must stay a named variable: an unnamed temporary would store 0 again before the view opens.
    PriorytetWidoku priorytet(ustawPriorytet, kafelek->Tag);
    widoki_.value(widok->klasa)(*kafelek, *widok);
}

}  // namespace vyx
