#pragma once

#include <functional>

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
// key). Each controller is read once per opening; a missing one, or one that cannot be
// read, gives an empty name.
class EventList {
public:
    using NazwaSterownika = std::function<QString(qint32 idLogger)>;
    explicit EventList(NazwaSterownika nazwa);

    QString opis(int kod, qint32 status);
    int odczytySterownikow() const { return odczyty_; }

private:
    NazwaSterownika nazwa_;
    QHash<qint32, QString> nazwy_;
    int odczyty_ = 0;
};

}  // namespace vyx
