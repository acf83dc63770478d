#pragma once

#include <optional>

#include <QString>

namespace vyx {

// The detail view a tile's details button opens: the view's class and its show options.
struct WidokSzczegolow {
    QString klasa;         // the view's form class, e.g. "TFszczegolyHls"
    bool trybRav = false;  // TFormKev120: RAV-120
    bool trybFyn = false;  // TFormKev120: FYN-120
    bool trybMas = false;  // Tfszczegolyhls500: the ziz-500 layout
    bool operator==(const WidokSzczegolow&) const = default;
};

// The view of a device type (exact code). A kon-vq behind a TKS 026 converter and a type
// of no family open nothing.
std::optional<WidokSzczegolow> WidokDlaTypu(const QString& typSterownika, bool konwerter026);

}  // namespace vyx
