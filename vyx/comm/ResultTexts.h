#pragma once

#include <QString>

// The text a window shows for a bus result code, by the controller's device-type
// code. An empty text means the caller shows nothing for that code.
QString OpisBleduTransmisji(int kod, const QString& typSterownika);
inline void OpisBleduTransmisji(int kod, const QString& typSterownika, QString& tekst)
{
    tekst = OpisBleduTransmisji(kod, typSterownika);
}
