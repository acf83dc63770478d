#pragma once

#include <functional>
#include <optional>

#include <QDateTime>
#include <QString>

class Tdm1;

namespace vyx {

// The table KONFIGURACJA as the server clock uses it.
struct KonfiguracjaZegara {
    // CZAS_SERWERA of the row; nullopt when the table has no row (a null column reads
    // as an invalid time).
    std::function<std::optional<QDateTime>()> czytajCzasSerwera;
    // "insert into konfiguracja (NR_KONFIG) values (1)".
    std::function<void()> dodajWiersz;
    // qZapiszCzasSer: "update konfiguracja set czas_serwera= :czas".
    std::function<void(const QDateTime&)> zapiszCzasSerwera;
};

// KONFIGURACJA of the main database (reads in IBTransactionGet, writes in their own
// transaction). The routines throw db::Error.
KonfiguracjaZegara konfiguracjaZegaraZBazy(Tdm1& dm);

// What the clock label shows.
struct WskazanieZegara {
    QString tekst;
    bool czerwony = false;
};

// ObslugaZegaraSerwera: the server copy keeps CZAS_SERWERA within a minute of its own
// clock and shows its own time; a network copy shows the server's time, counts on by a
// second per pass while the stored time stays the same for less than a minute, then
// stands, and warns when the shown time is more than 5 minutes off its own clock.
class ServerClock {
public:
    explicit ServerClock(
        KonfiguracjaZegara konfiguracja, bool trybSieciowy,
        std::function<QDateTime()> zegar = [] { return QDateTime::currentDateTime(); });

    // One pass; database errors (db::Error) pass through.
    WskazanieZegara ObslugaZegaraSerwera();

    // A pass while the database cannot be read: the clock runs on on its own time; a
    // network copy, which cannot know the server's time then, adds the warning in red.
    WskazanieZegara BezBazy();

    static QString tekstOstrzezenia();

private:
    WskazanieZegara serwer(const QDateTime& teraz);
    WskazanieZegara siec(const QDateTime& teraz);

    KonfiguracjaZegara konfiguracja_;
    bool trybSieciowy_;
    std::function<QDateTime()> zegar_;
    QDateTime ostatniCzasSerwera_;  // the last CZAS_SERWERA read
    QDateTime czasZmiany_;          // own time when it last changed
    QDateTime pokazany_;            // the last time shown
};

}  // namespace vyx
