#pragma once

namespace vyx {

// The statements of the program names page.
namespace ZapytaniaStronyNazw {

// The controller's program names above 0 in number order (parameter ID_LOGGER).
inline constexpr const char* kProgramy
    = "select * from NAZWY_PROGRAMOW where NR_PROGRAMU > 0 and ID_LOGGER = :ID_LOGGER order by NR_PROGRAMU";
// The controller's global step names (ID_PROCES 0 or NULL) in number order (parameter
// ID_LOGGER).
inline constexpr const char* kKroki = "select * from NAZWY_KROKOW where ID_LOGGER = :ID_LOGGER and "
                                      "(ID_PROCES = 0 or ID_PROCES is null) order by NR_PROGRAMU";
// The programs of a program group (parameter ID_GRUPY).
inline constexpr const char* kProgramyGrupy = "select * from PROG_W_GR where ID_GRUPY = :ID_GRUPY";

}  // namespace ZapytaniaStronyNazw

}  // namespace vyx
