#pragma once

#include <array>

#include <QString>

namespace vyx {

// One step of a Qvex 700 program. The first fifteen fields, in this order, are the
// step fields 1 to 15 of the controller's program transfer.
struct TKrokQvex700 {
    static constexpr int kLiczbaPol = 15;  // the step fields the transfer carries
    static constexpr int kLiczbaDodatkow = 8;
    static constexpr int kLiczbaRezerw = 8;

    qint32 nazwa_kroku = 0;                         // step-name number: 0 "OFF", n the n-th entry of the name list
    qint32 ai1_1 = 0;                               // set value of analog input AI1.1, whole units
    qint32 ai1_3 = 0;                               // set value of analog input AI1.3, whole units
    qint32 wilgotnosc = 0;                          // humidity set value
    qint32 delta = 0;                               // tenths
    qint32 godziny = 0;                             // step time, hours
    qint32 minuty = 0;                              // step time, minutes
    std::array<qint32, kLiczbaDodatkow> dodatki{};  // additions 1 to 8, tenths
    std::array<quint8, kLiczbaRezerw> rezerwa{};    // carried along, never shown

    // Step field n (1..15); any other n gives a field of no use (reads 0).
    qint32 pole(int n) const;
    void ustawPole(int n, qint32 wartosc);

    bool operator==(const TKrokQvex700&) const = default;
};

// One Qvex 700 program in memory: name, step slots and the controller's program index.
// Only steps 1 to 50 (kroki[0..49]) are used anywhere. A value-initialised record is
// the cleared record.
struct TProgramQvex700 {
    static constexpr int kLiczbaMiejscKrokow = 200;
    static constexpr int kLiczbaKrokow = 50;  // the steps a program has
    static constexpr int kDlugoscNazwy = 50;
    static constexpr int kDlugoscNazwyEdytora = 15;
    static constexpr int kIndeksMycia = 100;  // nr_prog of the washing program

    QString nazwa;  // at most 50 characters
    std::array<TKrokQvex700, kLiczbaMiejscKrokow> kroki{};
    qint32 nr_prog = 0;  // 0-based: 0..99 programs 1 to 100, 100 the washing program
    // Sixteen bytes after the program index that nothing reads or writes; carried along.
    std::array<quint8, 16> nieuzywane{};
    // Step names of ordinary programs and of the washing program: never transferred.
    std::array<QString, kLiczbaKrokow> nazwy_krokow;
    std::array<QString, kLiczbaKrokow> nazwy_krokow_mycia;

    void Wyczysc() { *this = TProgramQvex700{}; }
    bool operator==(const TProgramQvex700&) const = default;
};

}  // namespace vyx
