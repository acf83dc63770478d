#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

namespace db {

// One edit of a grid's filter panel that holds text: the column's field, the typed text
// and whether the edit is negated.
struct WarunekFiltra {
    QString pole;
    QString tekst;
    bool zaprzeczenie = false;
};

// The statement a filter panel gives its query: the lines and the values of the
// parameters it added (name, value).
struct ZapytanieFiltra {
    QStringList linie;
    QVector<QPair<QString, QString>> parametry;
};

// The name prefix of the parameters the filter adds (GRID_FILTR_0, GRID_FILTR_1, ...).
inline constexpr const char* kPrefiksParametruFiltra = "GRID_FILTR_";

// Rewrites the base statement of a grid with the conditions of its filter edits:
// each non-blank text (trimmed, upper case) gives "upper(FIELD)  like :P" or, negated,
// "upper(FIELD) not like :P", the parameter bound to "%TEXT%"; the conditions are joined by
// " and ". The ORDER BY part of the base (from the first ORDER BY outside string constants
// and comments to the end) is kept at the end; the last line holding WHERE and not
// "--SKIP" begins the existing condition, which the new conditions extend with " and ";
// without one they follow " where ". With `porzadek` not empty it replaces the base's
// ORDER BY part. The typed texts never enter the statement text; a field that is no plain
// or alias-qualified column name throws db::Error.
ZapytanieFiltra ZbudujZapytanieFiltra(const QStringList& bazowe, const QVector<WarunekFiltra>& warunki,
                                      const QString& porzadek = {});

// The title sort of a grid frame: cuts every ORDER BY part (outside string constants and
// comments) from every line and appends " order by " + origin (+ " desc") to the last
// line. The origin must be a plain or alias-qualified column name (db::Error otherwise).
QStringList ZmienPorzadek(const QStringList& linie, const QString& pochodzenie, bool malejaco);
QString KlauzulaPorzadku(const QString& pochodzenie, bool malejaco);

// The filter of fetched rows by the texts of calculated columns (or of every column of an
// in-memory grid): "FIELD=TEXT" accepts a row whose field, as text in upper case, contains
// TEXT; "FIELD<>TEXT" accepts one whose field does not contain it. Every item must accept.
class GridFilter {
public:
    void dodaj(const QString& pole, const QString& tekst, bool zaprzeczenie);
    void wyczysc() { elementy_.clear(); }
    bool pusty() const { return elementy_.isEmpty(); }
    // The filter as text: one "FIELD=TEXT" or "FIELD<>TEXT" item per edit, each ended by TAB.
    QString tekst() const;
    // The record test; `wartosc` gives the row's field as text.
    template <typename Wartosc>
    bool przyjmuje(Wartosc&& wartosc) const
    {
        for (const Element& e : elementy_) {
            const bool zawiera = wartosc(e.pole).toUpper().contains(e.tekst);
            if (zawiera == e.zaprzeczenie)
                return false;
        }
        return true;
    }

private:
    struct Element {
        QString pole;
        QString tekst;  // trimmed, upper case, not empty
        bool zaprzeczenie;
    };
    QVector<Element> elementy_;
};

}  // namespace db
