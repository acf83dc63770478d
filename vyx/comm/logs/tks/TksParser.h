#pragma once

#include <array>

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "vyx/comm/logs/tks/TksRecords.h"

namespace vyx::tkslog {

// The kind of a word, by its first byte.
WordKind wordKind(quint8 firstByte);

// Reads the words of one register image. Positions are word numbers 0..8191; bytes beyond
// the image read as 0.
class TksParser {
public:
    // `deviceType` selects the type rules (cycle count base, humidity of the types without it).
    TksParser(QByteArray image, QString deviceType);

    const QByteArray& image() const { return image_; }
    quint8 firstByte(int word) const { return byteAt(4 * word); }
    WordKind kind(int word) const { return wordKind(firstByte(word)); }
    // The 4 * count bytes from the word on.
    QByteArray bytes(int word, int count) const;
    // The word `offset` places after `word` following the ring (8191 is followed by 2048).
    static int ringWord(int word, int offset);

    TksHeader header(const QByteArray& sixteenBytes) const;
    TksBlockStart blockStart(const QByteArray& sixteenBytes) const;
    TksSample sample(int word) const;
    TksEvent event(int word) const;

    // The oldest process block of the ring: scanning words 2048..8191, a block start whose
    // fourth following word is a header counts with its header's start and is passed over
    // (8 words), a block start without a header passes 4 words, any other word one. The
    // word of the block with the earliest start; 2048 when there is none.
    int oldestBlock() const;

private:
    quint8 byteAt(int index) const;

    QByteArray image_;
    QString deviceType_;
};

}  // namespace vyx::tkslog
