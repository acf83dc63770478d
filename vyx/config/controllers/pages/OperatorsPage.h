#pragma once

#include <functional>

#include <QObject>
#include <QString>

#include "vyx/core/db/Query.h"

class QPushButton;
class Tdm1;

namespace vyx {

class OknoUstawienSterownika;
class SiatkaSlownika;

// The operators page: the controller's numbered operators (OPERATORZY), added, deleted,
// renamed, copied from an operator group, and for the "hls2000" sent to the controller.
class StronaOperatorow : public QObject {
    Q_OBJECT
public:
    StronaOperatorow(OknoUstawienSterownika& okno, Tdm1& dm);

    void odswiez();
    void dodaj();
    void usun();
    void edytuj();
    void zGrupy();
    // "OK" when both parts of the list were answered, else "Нет связи"; when only the
    // first part went, the message also says which operators reached the controller.
    void wyslij();

    SiatkaSlownika* siatka() const { return siatka_; }
    // The editor and the group choice (EdytujOperatora and PokazGrupyOperatorow unless a
    // test sets them).
    std::function<bool(int& numer, QString& nazwa, bool numerTylkoDoOdczytu)> edytor;
    std::function<int()> wybierzGrupe;
    // Runs between the module polls of the send (on the window's thread).
    std::function<void()> miedzyOdpytaniami;

private:
    OknoUstawienSterownika& okno_;
    Tdm1& dm_;
    db::Query operatorzy_;
    SiatkaSlownika* siatka_ = nullptr;
};

}  // namespace vyx
