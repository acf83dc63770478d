#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace sim {

// Builds the log pages of the identification terminals (264 bytes, unused bytes 0xFF)
// the way a terminal writes them.
//
// Process page: 0 type 5; 2-7 start (year - 2000 .. second); 8 interval (bit 7 set:
// seconds in bits 0-6, else minutes); 10-17 operator code, packed decimal (FF FF FF ..
// without one); 19 record length; records from byte 21. A record, big-endian values:
//   kev120: 0-1 temperature, 2-3 core, 4 humidity, 5 flags
//   fyn120: 0-1 temperature, 2-3 plate, 4 humidity, 5 flags, 6-7 core
//   rav120: 0-1 temperature, 2-3 core, 4-5 wet bulb, 6-7 humidity, 8 flags, 9-10 phase
// Flags: bit 2 sample (clear: the process ends), alarm bits 0, 1, 3, closing state
// 0x78, bit 7 on the first record of a page that starts a process.
//
// Identifier pages: 0 type (1 first, 2 continuation), 1 mask of the lists held; from
// byte 2 the lists, each a count and 8 packed-decimal bytes per identifier. An
// identifier that would end on the page's last byte, or past it, goes to the next page,
// which goes on from its byte 2.
class TerminalPageBuilder {
public:
    static constexpr int kPageSize = 264;

    struct Record {
        int temperature = 0;
        int core = 0;
        int fifth = 0;  // fyn120 plate, rav120 wet bulb
        int humidity = 0;
        int flags = 0x04;
        int phase = 0;
    };

    explicit TerminalPageBuilder(const QString& model);

    QDateTime start;
    int interval = 1;      // byte 8 as written
    QString operatorCode;  // digits; empty: no operator
    int recordLength = 0;  // 0: the model's own length (6, 8 or 11)
    QList<Record> records;

    QByteArray processPage() const;
    int modelRecordLength() const;

    // The pages of lists 1.. of the mask (bit 0 = list 1), in order.
    static QList<QByteArray> identifierPages(int mask, const QList<QStringList>& lists);

private:
    QString model_;
};

}  // namespace sim
