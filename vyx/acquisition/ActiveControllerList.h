#pragma once

#include <QString>
#include <QVariant>

namespace db {
class Query;
}

namespace vyx {

// The active-controller list the polling cycle walks: the rows of LOGGERS with
// ACTIVE_STATUS above 0 in caption order, and a current row. Close and open bring
// back the rows as the database holds them now, the current row at the first one.
class ActiveControllerList {
public:
    virtual ~ActiveControllerList() = default;

    virtual void otworz() = 0;  // may throw
    virtual void zamknij() = 0;
    virtual bool otwarta() const = 0;
    virtual bool pusta() const = 0;
    virtual bool koniec() const = 0;  // past the last row (or empty)
    virtual void nastepny() = 0;
    virtual bool naPierwszym() const = 0;  // open, not empty and at its first row
    // A column of the current row (past the end: of the last row, which stays the
    // current one); a null QVariant when the list is closed or empty.
    virtual QVariant pole(const QString& nazwa) const = 0;

    int idBiezacego() const { return pole(QStringLiteral("ID_LOGGER")).toInt(); }
    // Moves forward until the row with the given ID_LOGGER or the end.
    void przejdzDo(int idLoggera);
    // Close, open and przejdzDo.
    void otworzPonownieNa(int idLoggera);
};

// The SQL text of the list.
QString sqlListySterownikowAktywnych();

// The list over a statement of the main database module (Tdm1.IBQuerySterownikiMonitor):
// sets its text on construction.
class ListaSterownikowZapytanie final : public ActiveControllerList {
public:
    explicit ListaSterownikowZapytanie(db::Query& zapytanie);

    void otworz() override;
    void zamknij() override;
    bool otwarta() const override;
    bool pusta() const override;
    bool koniec() const override;
    void nastepny() override;
    bool naPierwszym() const override;
    QVariant pole(const QString& nazwa) const override;

private:
    db::Query& zapytanie_;
};

}  // namespace vyx
