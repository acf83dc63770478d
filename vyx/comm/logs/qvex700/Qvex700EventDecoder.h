#pragma once

#include <QByteArray>
#include <QString>

namespace vyx {

// One event of a Qvex 700's event list (QVEX700_LOG) read back from its DANE text: the
// 32-byte record, the number of the process it belongs to, and its details as a line of
// text by the event code.
//
// DANE holds two hex digits and one separator per byte; decoding stops at the first pair
// that is not hexadecimal and the bytes from there on read as 0.
class Qvex700EventDecoder {
public:
    static constexpr int kDlugoscRekordu = 32;

    explicit Qvex700EventDecoder(const QByteArray& dane);

    const QByteArray& rekord() const { return rekord_; }
    // Bytes 28-29, unsigned; 0 and 65535 mean no process.
    int idProcesu() const;
    bool bezProcesu() const { return idProcesu() == 0 || idProcesu() == 65535; }
    // The details of an event of the code (empty for a code the list does not describe).
    QString szczegoly(int kod) const;

private:
    QByteArray rekord_;
};

}  // namespace vyx
