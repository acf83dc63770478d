#include "vyx/comm/link/Qvex700TraceMask.h"

namespace vyx {

namespace {

constexpr int kPoczatekDanych = 5;   // address, letter, sub-command, two length bytes
constexpr int kDlugoscKoncowki = 2;  // the CRC
constexpr int kDlugoscOdpowiedziSetup = 1031;
constexpr int kWartoscKodu = 35;  // the access code among the SETUP values (from 1)

bool jest(const QByteArray& ramka, char litera, char podkomenda)
{
    return ramka.size() > 2 && ramka[1] == litera && ramka[2] == podkomenda;
}

}  // namespace

bus::TraceMask MaskaSladuQvex700(const QByteArray& zapytanie, const QByteArray& odpowiedz)
{
    bus::TraceMask m;
    if (jest(zapytanie, 'G', 0x12)) {
        m.requestFrom = kPoczatekDanych;
        m.requestTo = int(qMax<qsizetype>(kPoczatekDanych, zapytanie.size() - kDlugoscKoncowki));
    }
    if (jest(zapytanie, 'F', 0x06) && odpowiedz.size() >= kDlugoscOdpowiedziSetup) {
        m.replyFrom = kPoczatekDanych + 4 * (kWartoscKodu - 1);
        m.replyTo = m.replyFrom + 4;
    }
    return m;
}

}  // namespace vyx
