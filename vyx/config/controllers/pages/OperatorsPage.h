#pragma once

#include <functional>

#include <QObject>
#include <QString>

#include "vyx/core/db/Query.h"

class QPushButton;
class Tdm1;

namespace vyx {

class SettingsPageHost;
class DictionaryGrid;

// The operators page: the controller's numbered operators (OPERATORZY), added, deleted,
// renamed, copied from an operator group, and for the "hls2000" sent to the controller.
class OperatorsPage : public QObject {
    Q_OBJECT
public:
    OperatorsPage(SettingsPageHost& okno, Tdm1& dm);

    void odswiez();
    void dodaj();
    void usun();
    void edytuj();
    void zGrupy();
    // "OK" when both parts of the list were answered, else "Нет связи"; when only the
    // first part went, the message also says which operators reached the controller.
    void wyslij();

    DictionaryGrid* siatka() const { return siatka_; }
    // The editor and the group choice (EdytujOperatora and PokazGrupyOperatorow unless a
    // test sets them).
    std::function<bool(int& numer, QString& nazwa, bool numerTylkoDoOdczytu)> edytor;
    std::function<int()> wybierzGrupe;
    // Runs between the module polls of the send (on the window's thread).
    std::function<void()> miedzyOdpytaniami;

private:
    SettingsPageHost& okno_;
    Tdm1& dm_;
    db::Query operatorzy_;
    DictionaryGrid* siatka_ = nullptr;
};

}  // namespace vyx
