#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace vyx {

// A filter category of the events list: the picture button's tag, hint, the event codes
// it shows (none: all) and its picture's name.
struct KategoriaZdarzen {
    int tag;
    QString podpowiedz;
    QVector<int> kody;
    QString obrazek;
};
// The four categories, left to right: "< все >", "Параметры", "Установка оборудования",
// "Уведомление по eMail".
const QVector<KategoriaZdarzen>& KategorieZdarzen();

// The events query of a category's tag (1: every event), newest first. Built from the
// fixed code lists only.
QStringList ZapytanieZdarzen(int tag);

// The description column of the events list: OpisZdarzenia with the controller's name for
// the codes that name one (status, or for code 50 its low 16 bits, is the controller's
// key). The names are every controller's caption by its key, read once per opening; a
// missing controller, or names that could not be read, give an empty name.
class EventList {
public:
    void ustawNazwy(QHash<qint32, QString> nazwy) { nazwy_ = std::move(nazwy); }
    QString opis(int kod, qint32 status) const;

private:
    QHash<qint32, QString> nazwy_;
};

}  // namespace vyx
