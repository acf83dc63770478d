#pragma once

#include <functional>

#include <QHash>
#include <QString>

#include "vyx/ui/details/DetailViewChoice.h"

namespace vyx {

class TileModel;

// The main window's details-button handler: finds the tile of the controller, picks the
// view by the tile's device type and shows it while the polling cycle visits that
// controller on every second step.
class TileDetails {
public:
    // The show routine of one view class: runs the view modally on the tile.
    using PokazWidok = std::function<void(TileModel& kafelek, const WidokSzczegolow& widok)>;

    // The tile of a controller (null when the board has none).
    std::function<TileModel*(int idLoggera)> znajdzKafelek;
    // Stores the polling priority controller (0: none).
    std::function<void(int idLoggera)> ustawPriorytet;

    // Adds the show routine of a view class; a view whose class has no routine is not
    // built yet and opens nothing.
    void dodajWidok(const QString& klasa, PokazWidok pokaz) { widoki_.insert(klasa, std::move(pokaz)); }

    // The view a tile would open: set when its class has a show routine.
    std::optional<WidokSzczegolow> widokKafelka(const QString& typ, bool konwerter026) const;
    bool maWidok(const QString& typ, bool konwerter026) const { return widokKafelka(typ, konwerter026).has_value(); }

    // PokazSzczegolyKafelka: shows the view of the controller's tile; the priority goes
    // back to 0 when the view returns, also when it throws (the exception goes on).
    void PokazSzczegolyKafelka(int idLoggera);

private:
    QHash<QString, PokazWidok> widoki_;
};

}  // namespace vyx
