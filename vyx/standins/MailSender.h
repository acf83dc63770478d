#pragma once

#include <functional>

#include <QString>
#include <QStringList>

#include "vyx/core/mail/MailTaskWriter.h"

namespace vyx {

// The settings of the mail sender: "ms.ini" next to it, section [smtp].
struct UstawieniaNadawcy {
    QString plikCa;                          // CAFile: the certificates a TLS server is checked against
    int przerwaMiedzyProbamiMs = 5000;       // RetryPauseMs
    int przerwaMiedzyPrzejsciamiMs = 10000;  // IntervalMs
    int czasNaPolaczenieS = 30;              // TimeoutSeconds
};
UstawieniaNadawcy CzytajUstawieniaNadawcy(const QString& plikIni);

// What one try of a mail ends with: accepted by the server, or the error text.
struct WynikWysylki {
    bool przyjeta = false;
    QString blad;
};

// Sends one task's mail through libcurl: smtps:// (implicit TLS) for SSL=1, plain smtp://
// otherwise; AUTH with the user name and the unscrambled password when a user is given.
WynikWysylki WyslijPrzezSmtp(const ZadanieEmail& z, const QString& haslo, const UstawieniaNadawcy& u);

// The mail sender's work on its folder: each "*.emt" file is claimed (renamed to
// "<name>.<pid>.sending", which only one sender can do), read, its password unscrambled and
// its mail sent; it is deleted only once the server accepted it; after "repeatcount" failed
// tries (or when it cannot be read) it moves to "failed" under its own name. A claimed file
// whose sender ended moves there too: its mail may have gone out, and no mail goes out
// twice. The log ("ms.log" of the folder) gets one line per file; never the password.
class MailSender {
public:
    MailSender(QString folder, UstawieniaNadawcy ustawienia);

    // Replaceable for tests; default WyslijPrzezSmtp.
    std::function<WynikWysylki(const ZadanieEmail&, const QString& haslo)> wyslij;
    std::function<void(int ms)> czekaj;
    // True once the sender is asked to end: the pass ends after the mail under way (no try of
    // it is made after that; a task not sent yet stays in the folder for the next sender).
    std::function<bool()> zatrzymany;

    // One pass over the folder; returns how many mails were accepted.
    int przejscie();

private:
    static constexpr char kZajety[] = ".sending";

    void dziennik(const QString& linia) const;
    // Moves `plik` to "failed" as `nazwa` (a number added when that is taken).
    void odloz(const QString& plik, const QString& powod, const QString& nazwa) const;
    // Claims the task file `nazwa`: its claimed path, empty when another sender has it.
    QString zajmij(const QString& nazwa) const;
    void odlozPorzucone() const;
    bool koniec() const { return zatrzymany && zatrzymany(); }

    QString folder_;
    UstawieniaNadawcy u_;
};

}  // namespace vyx
