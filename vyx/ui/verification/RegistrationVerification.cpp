/*
 * Picks register image files by controller number and by the time in their names, imports them one
 * after another and reports the run as lines of text. The free functions build the list of names;
 * the class walks it and reaches the window, the database and the import only through the
 * functions in Uslugi. The run blocks its caller, and this code pumps events and looks at the
 * cancel only between files. importuj and teraz are called without a check, so they have to be
 * set.
 */
#include "vyx/ui/verification/RegistrationVerification.h"

#include <QCoreApplication>
#include <QDir>

#include "common/text/DelphiTime.h"
#include "vyx/comm/logs/tks/TksRegistrationFile.h"

namespace vyx {

namespace {

QString czasTekst(const QDateTime& t)
{
    return text::DataCzasTekst(t);
}

const char* const kKreska = "==========================================";

}  // namespace

// Reads fixed positions and ignores the separators: "2024-03-05 142530_x.log" gives 2024, 03, 05
// and then 14, 25, 30. One field that is not a number makes the whole time invalid.
QDateTime CzasZNazwyPliku(const QString& name)
{
    const QString t = name.section(QLatin1Char('_'), 0, 0);
    bool ok = true;
    const auto num = [&](int from, int len) {
        bool good = false;
        const int v = t.mid(from, len).toInt(&good);
        ok = ok && good;
        return v;
    };
    const int year = num(0, 4);
    const int month = num(5, 2);
    const int day = num(8, 2);
    const int hour = num(11, 2);
    const int minute = num(13, 2);
    // Seconds are optional: "2024-03-05 1425" has 15 characters, so they count as 0.
    const int second = t.size() >= 16 ? num(15, 2) : 0;
    if (!ok)
        return {};
    const QDateTime r(QDate(year, month, day), QTime(hour, minute, second));
    return r.isValid() ? r : QDateTime();
}

QStringList ListaPlikowRejestracji(const QString& folder, int limit, int idSterownika, const QDateTime& start,
                                   const QDateTime& end)
{
    QStringList lista;
    const QStringList names
        = QDir(folder).entryList({QStringLiteral("*.log")}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        if (lista.size() >= limit)
            break;
        const int nr = NumerZNazwyPliku(name);
        if (nr < 0 || (idSterownika >= 0 && idSterownika != nr))
            continue;
        const QDateTime t = CzasZNazwyPliku(name);
        // A name without a readable time passes only when both bounds are open. A time equal to a
        // bound is kept.
        if (start.isValid() && (!t.isValid() || t < start))
            continue;
        if (end.isValid() && (!t.isValid() || t > end))
            continue;
        lista << name;
    }
    return lista;
}

RegistrationVerification::RegistrationVerification(QString folderDanych, Uslugi uslugi)
    : folder_(std::move(folderDanych))
    , u_(std::move(uslugi))
{
}

RegistrationVerification::Wynik RegistrationVerification::WeryfikujRejestracje(int idSterownika,
                                                                               const QString& nazwaWybranego,
                                                                               const QDateTime& start,
                                                                               const QDateTime& koniec)
{
    przetworzone_.clear();
    const QStringList pliki = ListaPlikowRejestracji(folder_, kLimitPlikowRejestracji, idSterownika, start, koniec);
    // The list stops growing at the limit, so a full list means that many files or more. The run
    // then ends before its first report line and imports nothing.
    if (pliki.size() >= kLimitPlikowRejestracji) {
        if (u_.zaDuzo)
            u_.zaDuzo();
        return Wynik::ZaDuzoPlikow;
    }
    const auto linia = [this](const QString& t) {
        if (u_.raport)
            u_.raport(t);
    };
    const auto postep = [this, &pliki](int n) {
        if (u_.postep)
            u_.postep(n, int(pliki.size()));
    };
    linia(QCoreApplication::translate("vyx::TFormWeryfikacja", "Старт верификации: ") + czasTekst(u_.teraz()));
    linia(QString::fromLatin1(kKreska));
    linia(QCoreApplication::translate("vyx::TFormWeryfikacja", "Пределы времени: ") + czasTekst(start)
          + QStringLiteral(" - ") + czasTekst(koniec));
    linia(idSterownika < 1 ? QCoreApplication::translate("vyx::TFormWeryfikacja", "< все >")
                           : nazwaWybranego + QStringLiteral(" ... "));
    bool anulowano = false;
    for (qsizetype i = 0; i < pliki.size(); ++i) {
        const QString& nazwa = pliki[i];
        postep(int(i));
        if (u_.pompuj)
            u_.pompuj();
        const int id = NumerZNazwyPliku(nazwa);
        QString sterownik;
        QString typ;
        // A file of no controller would store processes without a LOGGERS row: named, skipped.
        if (!u_.czytajSterownik || !u_.czytajSterownik(id, sterownik, typ)) {
            linia(QCoreApplication::translate("vyx::TFormWeryfikacja", "Ошибка нр. %1").arg(nazwa));
        } else {
            // Noted before the import, so a file that fails or is cancelled counts as processed
            // too; one of an unknown controller does not.
            przetworzone_ << nazwa;
            try {
                const int wynik = u_.importuj(QDir(folder_).filePath(nazwa), id, typ);
                if (wynik != 0)
                    linia(QCoreApplication::translate("vyx::TFormWeryfikacja", "Ошибка нр. %1").arg(nazwa));
            } catch (const std::exception& e) {
                // An exception costs only this file: it is reported and the loop goes on with the
                // next.
                linia(QCoreApplication::translate("vyx::TFormWeryfikacja",
                                                  "Ошибка нр. Фаил: %1, устройство управления: %2,  (%3)")
                          .arg(nazwa, sterownik, QString::fromLocal8Bit(e.what())));
            }
        }
        if (u_.pompuj)
            u_.pompuj();
        // Looked at after the file's own report line, so an import that was cancelled and gave -1
        // is still named as an error before the loop ends.
        if (u_.anulowano && u_.anulowano()) {
            anulowano = true;
            break;
        }
    }
    linia(QString::fromLatin1(kKreska));
    linia(QCoreApplication::translate("vyx::TFormWeryfikacja", "Конец: ") + czasTekst(u_.teraz()));
    // Shows the bar full and then empty, after a cancelled run as well.
    postep(int(pliki.size()));
    postep(0);
    return anulowano ? Wynik::Anulowano : Wynik::Wykonano;
}

}  // namespace vyx
