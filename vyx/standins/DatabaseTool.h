#pragma once

#include <functional>

#include <QString>

struct Tdm2Config;

// Our stand-in of the maker's database tool "Mendwell.exe": a backup and a sweep of the
// main database with Firebird's own tools. It reads the database's place and the backup
// folder from "naprawa.ini" [opcje] of the program folder, and the database login from
// "vyx3.ini" [main] (DataBaseUser, DataBasePassword). The login reaches gbak and gfix
// through ISC_USER and ISC_PASSWORD in their environment, never on their command line.
namespace vyxtool {

// "A": gbak -b of the database into a temporary name in BackupDirectory ("BACKUP" of the
// program folder when empty), renamed to BackupNAme + "last.gbk" ("vyx3_<yyyyMMdd_HHmmss>.gbk"
// without a base name) once gbak ended with 0. 0 only then, else 1 (nothing half-written
// is left; a "*.gbk.part" in the folder, left by a backup whose tool was killed, is removed
// first). Within a tenth of a second of `przerwano` saying so (the tool asked to end), gbak is
// killed at once, its temporary file removed, and 1 returned.
int wykonajKopie(const QString& folderProgramu, const std::function<bool()>& przerwano = {});

// "O <path>": waits at most `czekajMs` until the program's copy has ended (its instance lock
// is free), takes the lock, runs gfix -sweep on the database, lets the lock go and starts the
// program again (detached); it ends once that copy holds the lock (at most `czekajMs` more).
// 0 when the sweep succeeded and the program started; 2 when the copy did not end in time
// (then nothing is done); 1 otherwise (the program is started again all the same).
int optymalizuj(const QString& folderProgramu, const QString& program, int czekajMs);

// Before the sweep the network copies let go of the database through "DATALOG.gdb": every
// PROCESY row gets ZAMYKANIE = 1, then the tool waits at most `czekajMs` until each row reads
// 2 (`czekaj` sleeps between the looks; unset: the thread sleeps). A copy writes its row at
// every check, so the request that meets a row being written is asked again after a pause
// within the same `czekajMs`. True when every copy acknowledged; false when some did not in
// time, the request never got through or the database could not be reached (the sweep goes on
// all the same: a copy that never answers must not stop the maintenance).
bool zatrzymajKopieSieciowe(const Tdm2Config& datalog, int czekajMs, const std::function<void(int ms)>& czekaj = {});
// After the sweep: ZAMYKANIE = 0 on every row, the copies connect again; a row being written
// is waited for as above, at most `czekajMs`. False on an error or when the time is up.
bool wznowKopieSieciowe(const Tdm2Config& datalog, int czekajMs = 60000,
                        const std::function<void(int ms)>& czekaj = {});

// The database name the tools are given: "serwer:baza", or baza alone for an empty serwer.
QString nazwaBazyNarzedzia(const QString& serwer, const QString& baza);

}  // namespace vyxtool
