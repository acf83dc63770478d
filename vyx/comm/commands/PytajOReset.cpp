/*
 * Offers a controller restart after a settings send, asking the operator first and the
 * controller's state second, and restarts only from the stopped state.
 */
#include "vyx/comm/commands/PytajOReset.h"

#include <QCoreApplication>

#include "common/prompt/Prompt.h"
#include "vyx/comm/commands/KomendyModulu.h"
#include "vyx/comm/commands/StanPrzedWysylka.h"

namespace vyx {

void PytajOReset(TFkomunikacja& kom, std::uint8_t adres, TParamTrans param, ui::Prompt& prompt)
{
    if (prompt.ownYesNo(QCoreApplication::translate(
            "PytajOReset", "Вы хотите сбросить драйвер  чтобы отправленные настройки были активными?"))
        != ui::kOwnYes)
        return;
    // The state is read after the Yes, so any other answer returns without bus traffic and the
    // state is as fresh as possible when the reset goes out.
    switch (SprawdzStanPrzedWysylka(kom, adres, param)) {
    case StanPrzedWysylka::Zatrzymany:
        ModulResetujSterownik(kom, adres, param);
        return;
    case StanPrzedWysylka::Nieznany:
        prompt.ownMessage(QCoreApplication::translate("PytajOReset", "Нет связи"));
        return;
    case StanPrzedWysylka::WProcesie:
        break;
    }
    prompt.ownMessage(QCoreApplication::translate(
        "PytajOReset", "Невозможно отправить данные  когда контроллер не находится в режиме остановки"));
}

}  // namespace vyx
