#pragma once

#include <functional>

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace vyx {

// The data verification run of the TKS register images that the log reader leaves in the
// program's "data" folder: the files of a controller (or of all) in a time range are fed one
// by one to the image import in its verifying mode, with a running report. No window: the
// window gives the services below.

inline constexpr int kLimitPlikowRejestracji = 10000;

// CzasZNazwyPliku: the time an image file's name begins with ("yyyy-mm-dd hhnnss" before the
// first "_"); invalid when it cannot be read.
QDateTime CzasZNazwyPliku(const QString& name);

// ListaPlikowRejestracji: the "*.log" names of `folder` (in name order) whose controller
// number (NumerZNazwyPliku) is 0 or more and, unless `idSterownika` is negative, equals it,
// and whose time lies in [start, end] (an invalid bound is open); at most `limit` names.
QStringList ListaPlikowRejestracji(const QString& folder, int limit, int idSterownika, const QDateTime& start,
                                   const QDateTime& end);

class RegistrationVerification {
public:
    struct Uslugi {
        // The controller's caption and device-type code; false when there is no such controller.
        std::function<bool(int id, QString& nazwa, QString& typ)> czytajSterownik;
        // Imports one file in verifying mode; its result (0 success). May throw.
        std::function<int(const QString& sciezka, int id, const QString& typ)> importuj;
        // Keeps the window alive between files (events and the 10 ms wait).
        std::function<void()> pompuj;
        std::function<void(int zrobione, int wszystkie)> postep;
        std::function<void(const QString& linia)> raport;
        std::function<bool()> anulowano;
        std::function<QDateTime()> teraz = [] { return QDateTime::currentDateTime(); };
        // The warning of too many files.
        std::function<void()> zaDuzo;
    };
    enum class Wynik { ZaDuzoPlikow, Wykonano, Anulowano };

    RegistrationVerification(QString folderDanych, Uslugi uslugi);

    // WeryfikujRejestracje: `idSterownika` -1 for every controller, `nazwaWybranego` the
    // chosen controller's caption for the report.
    Wynik WeryfikujRejestracje(int idSterownika, const QString& nazwaWybranego, const QDateTime& start,
                               const QDateTime& koniec);

    // The files the last run processed, in order.
    const QStringList& przetworzone() const { return przetworzone_; }

private:
    QString folder_;
    Uslugi u_;
    QStringList przetworzone_;
};

}  // namespace vyx
