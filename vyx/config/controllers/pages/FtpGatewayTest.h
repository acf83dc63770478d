#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include "vyx/core/ftp/FtpGatewayStart.h"

namespace vyx {

// The FTP gateway's settings from its ini file (section "gftp"); delays in milliseconds.
struct TUstawieniaGftp {
    QString exename;
    QString exeparams;
    int delayStart = 0;
    int delayOk = 0;
    int delayErr = 0;
    QString folderProgramu;  // where the gateway's ini file lies
};

inline constexpr const char* kPlikGftp = "zedidez.ini";
inline constexpr const char* kSekcjaGftp = "gftp";
inline constexpr const char* kProgramGftp = kProgramBramyFtp;

// Reads the settings (values trimmed; a delay is minutes * 60000 + seconds * 1000, 4 s and
// 0 min by default). False, and every field zero or empty, when the file does not exist.
bool CzytajUstawieniaGftp(const QString& plik, const QString& sekcja, TUstawieniaGftp& u);

// The result label of the FTP test for the last activity time of a controller: the time,
// " (opóźnienie: " and the delay as a time of day, or "przekracza dzień )" beyond one day;
// "...brak odczytów " and the key when there is no time.
QString TekstOstatniegoOdczytu(const QDateTime& ostatni, const QDateTime& teraz, qint32 idLogger,
                               const QLocale& locale);

}  // namespace vyx
