#pragma once

#include <functional>

namespace vyx {

// Where a device call runs: the settings pages hand it to a worker while their events run;
// unset, it runs in place.
using UruchomNaLaczu = std::function<void(const std::function<void()>&)>;

// Runs one device call through `naLaczu` and gives its result; an exception from the link
// counts as a failed call (-1).
int WywolajNaLaczu(const UruchomNaLaczu& naLaczu, const std::function<int()>& wywolanie);

}  // namespace vyx
