/*
 * Supplies the events list with its filter categories, the query for a chosen one and the
 * description of each row. The chosen tag leads through KategorieZdarzen to a code list and from
 * there to the query; descriptions need ustawNazwy called first, or controller names stay empty.
 */
#include "vyx/core/events/EventList.h"

#include <QCoreApplication>

#include "vyx/core/events/EventTexts.h"

namespace vyx {

const QVector<KategoriaZdarzen>& KategorieZdarzen()
{
    // Built once on the first call, so the hints keep the translation in force at that moment.
    static const QVector<KategoriaZdarzen> k{
        {1, QCoreApplication::translate("vyx::TFormZdarzenia", "< все >"), {}, QStringLiteral("ZDARZENIA_WSZYSTKIE")},
        {2,
         QCoreApplication::translate("vyx::TFormZdarzenia", "Параметры"),
         {1, 2, 30, 31, 32, 33, 34, 35, 38},
         QStringLiteral("ZDARZENIA_KONFIGURACJA")},
        {3,
         QCoreApplication::translate("vyx::TFormZdarzenia", "Установка оборудования"),
         {39, 40, 41, 42, 43, 44, 45, 46, 47, 5, 48, 52, 53},
         QStringLiteral("ZDARZENIA_UST_URZ")},
        {4,
         QCoreApplication::translate("vyx::TFormZdarzenia", "Уведомление по eMail"),
         {50, 51},
         QStringLiteral("ZDARZENIA_MAIL")},
    };
    return k;
}

QStringList ZapytanieZdarzen(int tag)
{
    for (const KategoriaZdarzen& k : KategorieZdarzen()) {
        // A category without codes is passed over, so tag 1 and unknown tags both reach the
        // unfiltered query at the end.
        if (k.tag != tag || k.kody.isEmpty())
            continue;
        QStringList kody;
        for (int kod : k.kody)
            kody << QString::number(kod);
        // The left join keeps events whose operator has no row in user_vyx.
        return {QStringLiteral("SELECT * FROM MYEVENTS c left join user_vyx d on c.id_operator=d.id_operator WHERE "
                               "EVENT1 IN (")
                + kody.join(QLatin1Char(',')) + QStringLiteral(") ORDER BY DT desc ")};
    }
    return {QStringLiteral(
        "SELECT * FROM myevents c left join user_vyx d on c.id_operator=d.id_operator ORDER BY DT desc")};
}

QString EventList::opis(int kod, qint32 status) const
{
    if (!ZdarzenieSterownika(kod))
        return OpisZdarzenia(kod, status);
    // Code 50 packs more than the key into status, so the key is unpacked before the lookup; the
    // full status would find no name.
    const qint32 id = kod == kod_zdarzenia::AlarmEmail ? RozlozStatusAlarmuEmail(status).idLogger : status;
    return OpisZdarzenia(kod, status, nazwy_.value(id));
}

}  // namespace vyx
