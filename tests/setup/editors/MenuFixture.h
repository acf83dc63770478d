#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>
#include <QtTest>

#include "common/text/Charsets.h"
#include "setup/editors/menu/MenuTexts.h"
#include "sim/HlsPersonality.h"
#include "tests/common/platform/HelperPrograms.h"
#include "tests/common/platform/TestFolders.h"

// A display menu of two groups (2 and 3 entries) in four languages and the controller
// holding it, its text area built by the independent builder in fixtures/menu_pages.py.
namespace menutest {

struct Texts {
    QString polish, english, cust1, cust2;
};

// Polish in Windows-1250, "Cust 1" Cyrillic (Windows-1251), "Cust 2" Slovak (Windows-1250).
inline const QList<Texts>& menuTexts()
{
    static const QList<Texts> texts = {
        {QStringLiteral("USTAWIENIA"), QStringLiteral("SETTINGS"), QStringLiteral("НАСТРОЙКИ"),
         QStringLiteral("NASTAVENIA ŽLTÝ")},
        {QStringLiteral("ŁÓDŹ ŻÓŁW ĄĆĘŃŚ"), QStringLiteral("CLOCK"), QStringLiteral("ЧАСЫ ЁЖ"),
         QStringLiteral("HODINY ČAS")},
        {QStringLiteral("PROGRAM"), QStringLiteral("PROGRAM"), QStringLiteral("ПРОГРАММА"), QStringLiteral("PROGRAM")},
        {QStringLiteral("ALARMY"), QStringLiteral("ALARMS"), QStringLiteral("АВАРИИ"), QStringLiteral("ALARMY ŤŔ")},
        {QStringLiteral("KONIEC"), QStringLiteral("END"), QStringLiteral("КОНЕЦ"), QStringLiteral("KONIEC")},
    };
    return texts;
}

inline QByteArray cp1250(const QString& s)
{
    return text::encode(text::CodePage::Windows1250, s);
}
inline QByteArray cp1251(const QString& s)
{
    return text::encode(text::CodePage::Windows1251, s);
}

// Rows as the editor keeps them (fields 0..3) for groups of 2 and 3 entries.
inline QList<setup::MenuRow> menuRows()
{
    QList<setup::MenuRow> rows;
    const QList<Texts>& t = menuTexts();
    for (int i = 0; i < t.size(); ++i) {
        setup::MenuRow r;
        r.nr_wew = i + 1;
        r.nr = i < 2 ? 1 : 2;
        r.znak1 = i < 2 ? 5 : 7;
        r.znak2 = i < 2 ? 6 : 8;
        r.nazwa = cp1250(t.at(i).polish);
        r.nazwaj[0] = cp1250(t.at(i).english);
        r.nazwaj[1] = cp1251(t.at(i).cust1);
        r.nazwaj[2] = cp1250(t.at(i).cust2);
        rows << r;
    }
    return rows;
}

// The structure area of that menu: two bytes, the records (2, 5, 6, 0), (3, 7, 8, 0),
// a record of 0; a byte 254 further on the first page unless `endMark` is false.
inline QByteArray structureArea(bool endMark = true)
{
    QByteArray a("\x12\x34\x02\x05\x06\x00\x03\x07\x08\x00\x00\x00\x00\x00", 14);
    a = a.leftJustified(264, '\0');
    if (endMark)
        a[150] = char(254);
    return a + QByteArray(264, '\x33');
}

// The image menu_pages.py builds from the rows, `fields` taken in order with `pages`.
inline QByteArray pythonPages(const QList<setup::MenuRow>& rows, const QString& layout, int size,
                              const QList<int>& fields, const QStringList& pages)
{
    QJsonObject job;
    job["layout"] = layout;
    job["size"] = size;
    QJsonArray jrows;
    for (const setup::MenuRow& r : rows)
        jrows.append(QJsonObject{{"nr", r.nr}, {"znak1", r.znak1}, {"znak2", r.znak2}});
    job["rows"] = jrows;
    QJsonArray blocks;
    for (int i = 0; i < fields.size(); ++i) {
        QJsonArray texts;
        for (const setup::MenuRow& r : rows)
            texts.append(QString::fromLatin1(r.field(fields.at(i)).toHex()));
        blocks.append(QJsonObject{{"page", pages.at(i)}, {"texts", texts}});
    }
    job["blocks"] = blocks;
    QTemporaryFile file;
    if (!file.open())
        return {};
    file.write(QJsonDocument(job).toJson());
    file.flush();
    const helpers::HelperRun python
        = helpers::runPython({helpers::testSourceDir() + QStringLiteral("/fixtures/menu_pages.py"), file.fileName()});
    if (!python.ok) {
        qWarning("%s", qPrintable(python.failure));
        return {};
    }
    return QByteArray::fromHex(python.output);
}

// Puts the menu into the controller: four-block (setup word 98 = 0xBA56) or three-block,
// descriptor d1 / d3 the code bytes of "Cust 1" / "Cust 2".
inline void storeMenu(sim::HlsPersonality& p, bool four, const QByteArray& textArea, int d1, int d3, int value = 0)
{
    p.sections().setup[98] = four ? qint16(0xBA56) : 0;
    p.dataFlash().area(sim::HlsDataFlash::TextArea) = textArea;
    QByteArray info(6, '\0');
    info[0] = char(value >> 8);
    info[1] = char(value & 0xFF);
    info[3] = char(d1);
    info[5] = char(d3);
    p.setMenuInfo(info);
}

}  // namespace menutest
