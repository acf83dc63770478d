/*
 * Loads and saves the printout texts with the chart's channel position, and converts texts between
 * stored bytes and HTML. Reading goes through ProcessBlobs, which creates missing rows; saving
 * only updates rows, so a text whose row does not exist yet must be read once before it can be
 * saved. The position is kept apart from the blobs, through SettingsRows, and is written after
 * their commit.
 */
#include "vyx/core/store/PrintoutTexts.h"

#include "vyx/core/db/Error.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/schema/SettingsRows.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"
#include "vyx/core/store/ProcessBlobs.h"

namespace vyx {

int PozycjaKanaluWykresu(const QString& zapisana)
{
    bool ok = false;
    const int pozycja = zapisana.trimmed().toInt(&ok);
    // Text such as "2x" fails as a whole and gives 0; a stored "-1" parses and is returned
    // unchanged.
    if (!ok)
        return 0;
    return pozycja >= 4 ? 2 : pozycja;
}

TNaglowekStopka CzytajNaglowekStopke(Tdm1& dm)
{
    ProcessBlobs bloby(dm);
    TNaglowekStopka t;
    // Each of the three texts is set after a read, even when its row was missing: it then holds
    // empty bytes.
    t.naglowek = bloby.CzytajBlob(QLatin1String(kBlobNaglowek));
    t.stopka = bloby.CzytajBlob(QLatin1String(kBlobStopka));
    t.stopkaWykresu = bloby.CzytajBlob(QLatin1String(kBlobStopkaWykresu));
    schema::Tdm1SchemaSession sesja(dm);
    t.pozycjaKanalu
        = PozycjaKanaluWykresu(schema::SettingsRows(sesja).CzytajUstawienie(QLatin1String(kUstawienieKanalWykresu)));
    return t;
}

bool ZapiszNaglowekStopke(Tdm1& dm, const TNaglowekStopka& t, QString* error)
{
    // The three texts go together: a refused one leaves all three as they were.
    db::Transaction& tr = dm.IBTransactionSet;
    try {
        // A transaction already active is joined, and the commit below then ends it along with its
        // earlier changes.
        if (!tr.isActive())
            tr.start();
        const std::pair<const char*, const std::optional<QByteArray>*> teksty[]
            = {{kBlobNaglowek, &t.naglowek}, {kBlobStopka, &t.stopka}, {kBlobStopkaWykresu, &t.stopkaWykresu}};
        for (const auto& [klucz, tresc] : teksty) {
            db::Query q(tr, {QStringLiteral("update MY_BLOB set MY_BLOB = :MY_BLOB where ID_BLOB = :ID_BLOB")});
            // A text not given is written as empty bytes.
            q.setParam(QStringLiteral("MY_BLOB"), tresc->value_or(QByteArray()));
            q.setParam(QStringLiteral("ID_BLOB"), QLatin1String(klucz));
            q.execSql();
        }
        // Inside the try, so a refused commit is reported and rolled back like a refused update.
        tr.commit();
    } catch (const std::exception& e) {
        if (error)
            *error = db::errorText(e);
        tr.rollbackQuietly();
        return false;
    }
    schema::Tdm1SchemaSession sesja(dm);
    schema::SettingsRows(sesja).ZapiszUstawienie(QLatin1String(kUstawienieKanalWykresu),
                                                 QString::number(t.pozycjaKanalu));
    return true;
}

QString HtmlTekstuWydruku(const QByteArray& zapisany)
{
    const QString tekst = QString::fromUtf8(zapisany);
    // Only the first 64 characters are examined, with leading blanks dropped and case ignored.
    const QString poczatek = tekst.left(64).trimmed().toLower();
    if (poczatek.startsWith(QLatin1String("<!doctype html")) || poczatek.startsWith(QLatin1String("<html")))
        return tekst;
    // Escaping comes before the break tags are added, or they would be escaped too.
    QString html = tekst.toHtmlEscaped();
    // Windows line ends are reduced first, so that each gives one break without a stray carriage
    // return.
    html.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return html;
}

QByteArray TekstWydrukuDoZapisu(const QString& html)
{
    return html.toUtf8();
}

}  // namespace vyx
