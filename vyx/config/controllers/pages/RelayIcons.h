#pragma once

#include <QPixmap>

namespace vyx {

constexpr int kLiczbaIkonPrzekaznikow = 32;

// The switched-off and switched-on pictures of relay icon n (1..32) as the relay switches
// show them. The main window may hold its own template pictures; the settings window asks
// it first and falls back on these.
struct ObrazyIkony {
    QPixmap wylaczona;
    QPixmap wlaczona;
};

// The drawn pictures of icon n (1..32); empty pictures for other numbers.
ObrazyIkony RysowanaIkonaPrzekaznika(int n);

}  // namespace vyx
