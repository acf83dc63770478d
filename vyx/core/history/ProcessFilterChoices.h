#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class Tdm1;

namespace vyx {

// One item of a pick-list: its key and the text shown.
struct PozycjaListy {
    int klucz = 0;
    QString nazwa;
};

// What the process filter and the identifier picker offer, read on the module's read
// transaction; every value a bound parameter. Database errors reach the caller.
class ProcessFilterChoices {
public:
    explicit ProcessFilterChoices(Tdm1& dm)
        : dm_(dm)
    {
    }

    // Every controller by caption (LOGGERS).
    QList<PozycjaListy> sterowniki();
    // The KEV-120 operators by number.
    QList<PozycjaListy> operatorzyKev();
    // The identifier kinds by name (IDENT_NAGLOWKI).
    QList<PozycjaListy> rodzaje();
    // The identifier values of a kind with their names (IDENTYFIKATORY2), each pair once.
    QList<QPair<QString, QString>> identyfikatoryRodzaju(int idRodzaju);
    // The codes of KEV-120 product list n whose name begins with the text.
    QStringList kodyProduktu(int n, const QString& tekst);
    // The names of the 8 KEV-120 identifiers (settings rows "KEV120_ID1_NAME".."KEV120_ID8_NAME").
    QStringList nazwyIdentyfikatorowKev();

private:
    Tdm1& dm_;
};

}  // namespace vyx
