/*
 * Asks the user whether to reset the controller and, after a yes, reads its current state and
 * sends the reset only when that state is below 2, otherwise explaining that the controller is not
 * stopped.
 */
#include "vyx/comm/PytajOReset.h"

#include <QCoreApplication>

#include "common/bus/TOdczyty.h"
#include "common/prompt/Prompt.h"
#include "vyx/comm/KomendyBezposrednie.h"
#include "vyx/comm/KomendyModulu.h"

namespace {
constexpr int kPierwszyStanPracy = 2;
}

void PytajOReset(TFkomunikacja& kom, std::uint8_t adres, TParamTrans param, ui::Prompt& prompt)
{
    if (prompt.ownYesNo(QCoreApplication::translate(
            "PytajOReset", "Вы хотите сбросить драйвер  чтобы отправленные настройки были активными?"))
        != ui::kOwnYes)
        return;
    bus::TOdczyty o;
    // A failed read leads to the same message as a state of 2 or more, so no reset goes out while
    // the state is unknown.
    if (CzytajBiezaceHLS2000(kom, o, adres, param) == 0 && o.stan1 < kPierwszyStanPracy) {
        ModulResetujSterownik(kom, adres, param);
        return;
    }
    prompt.ownMessage(QCoreApplication::translate(
        "PytajOReset", "Невозможно отправить данные  когда контроллер не находится в режиме остановки"));
}
