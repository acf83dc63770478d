#pragma once

#include <QByteArray>
#include <QStringList>

#include "configurators/VqRecords.h"

namespace vq02 {

// What the older configurators (CFGBELORA, Vq02) show of the converter's replies. Every
// routine takes the whole checked reply frame (head, data, CRC) and gives the texts of
// its labels or boxes in order; a frame too short for the fields gives an empty list.

// The text of a label or box that holds no value.
QString emptyReadout();  // ".........."

// CFGBELORA's info reply ('D' 'd', at least 77 bytes): compiler, build, sampling, logging,
// process counter, PC page, Belora page, RS-485 address (the byte as a number) and
// the Belora address.
constexpr int kBeloraInfoMinLength = 77;
QStringList beloraInfoLabels();
QStringList beloraInfoTexts(const QByteArray& reply);

// Vq02's info labels: the `TVQ_info` fields, the tenth being the software version beside "Build".
QStringList vq02InfoLabels();                     // the nine captions
QStringList vq02InfoTexts(const TVQ_info& info);  // ten values

// The current readings ('F' 0x00) in the nineteen boxes of "Test VYX Format ".
constexpr int kReadingsMinLength = 47;
QStringList readingLabels();
QStringList readingTexts(const QByteArray& reply);

}  // namespace vq02
