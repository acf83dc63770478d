#pragma once

namespace vyx {

class SettingsPageHost;

// The test of the settings window's test buttons ("Тест" with lan false, "Тестируй" with
// lan true): identifies the device, reports it, asks before a type change, applies the
// new type's channel names and pages and marks the controller active. The device part
// runs on a worker; the window stays live, its device buttons disabled. True on success.
bool TestujSterownik(SettingsPageHost& okno, bool lan);

}  // namespace vyx
