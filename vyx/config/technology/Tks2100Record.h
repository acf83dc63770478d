#pragma once

#include <QByteArray>
#include <QString>

namespace vyx {

// The TKS 2100 program record: 55 slots of 817 bytes, program n in slot n - 1, each
// beginning with the program's name (a length-prefixed text of at most 16 characters)
// followed by the program as the TKS 2100 program transfer reads it. Held whole as its
// bytes; n counts from 1.
class Tks2100Record {
public:
    static constexpr int kSloty = 55;
    static constexpr int kRozmiarSlotu = 817;
    static constexpr int kRozmiar = kSloty * kRozmiarSlotu;  // 44,935
    static constexpr int kNazwaMaks = 16;

    Tks2100Record();

    const QByteArray& obraz() const { return obraz_; }
    // False (nothing changed) when the size is not the record's.
    bool ustawObraz(const QByteArray& bajty);
    void wyzeruj();

    // Slot n whole, and writing it back (a slot of another size is refused).
    QByteArray slot(int n) const;
    bool ustawSlot(int n, const QByteArray& bajty);
    QString nazwaProgramu(int n) const;
    void ustawNazweProgramu(int n, const QString& nazwa);  // at most 16 characters

private:
    QByteArray obraz_;
};

}  // namespace vyx
