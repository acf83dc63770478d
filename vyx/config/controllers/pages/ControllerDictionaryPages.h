#pragma once

#include <cstdint>

#include "common/bus/ParamTrans.h"
#include "vyx/config/technology/ControllerCodePage.h"

class Tdm1;

namespace vyx {

class SettingsPageHost;

// Builds the database pages of the settings window into it: alarm levels and alarm names,
// operators, identifiers with their kinds, the product-identifier split, the TKS program
// names and the TKS 2100 step names. Called from the window's zarejestrujAkcje; the pages
// live as long as the window.
void ZainstalujStronyBazySterownika(SettingsPageHost& okno, Tdm1& dm);

// The port descriptor of the window's reads and writes: the selected port + 1 and the code
// of the selected baud text (6 when none); and the typed address.
TParamTrans ParametryPortuOkna(const SettingsPageHost& okno);
std::uint8_t AdresOkna(const SettingsPageHost& okno);
// The code page of the window's controller for a transfer of names: the page the window
// knows on the form's connection, and a language read learned there
// (SettingsPageHost::wiedza); its questions go through the program's prompt.
ControllerCodePage StronaKodowaOkna(SettingsPageHost& okno);
// What the registrations commands read or write belongs to the row's controller (its log
// pages, its read pointer, its service files): they run only while the form names the row's
// own connection. Otherwise the user is told to store the connection with OK first: false.
bool NaPolaczeniuWiersza(SettingsPageHost& okno);

}  // namespace vyx
