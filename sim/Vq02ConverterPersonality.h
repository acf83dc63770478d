#pragma once

#include <cstdint>
#include <memory>

#include <QByteArray>
#include <QDateTime>

#include "sim/Personality.h"

namespace sim {

// A VQ-02 converter: it logs the process data of the controller behind it and answers
// its own commands at its address on the PC line. Its info records report that address
// (the one the request reached it at), and a line-settings write moves it to the
// settings' PC address, as the converter applies them.
//   identification ('F', length field 0)  132 bytes, type "kon-vq-" at bytes 65..77; its
//             length field is the frame's length - 4, as a MODBUS 'F' answer counts it
//   'F' 0x28  type of the controller behind (132 bytes), only when one answers: the type
//             text of `controllerType`, else what the device behind answers to the
//             identification frame
//   'D' 0x64  info record (24 bytes)          'D' 0x0C  line settings (13, echo of data)
//   'D' 0x04  logging periods (echo)          'D' 0x00  delete the recordings (7)
//   'D' 0x05  clear the process counter (9)   'D' 0x0A  data-processing test (8)
//   'K' 0x00  prepare (echo)                  'L' 0x00 restart / 0x01 defaults (echo,
//                                             only right after 'K')
//   'F' 0x00 (length 7)  current values of the controller behind (64 bytes); as a vq-026
//             (`vq026`) its own values instead, bytes 60 = 1 and 61 = 0 (see vq026Reply())
// As the Belora converter (`belora`) it also answers
//   'D' 0x64  the long info reply (77 bytes): compiler text (4) at frame offset 5, build
//             text (19) at 13, sampling, logging, process counter, PC page and Belora page
//             (16-bit) at 32..41, its RS-485 address byte at 42, the Belora address text (32) at 43
//   'D' 0x0C  five settings bytes (no controller address)
//   'D' 0x0B  the query frame for the Belora controller: a length byte and at most 32 characters
//   'D' 0x32  the 242-byte pattern table (stored)      'D' 0x28  the stored table (249 bytes)
// With a device behind (setBehind) every other request goes to that device, and so does
// 'F' 0x00 of length 7 unless the converter is a vq-026.
// Scenario state: {"controllerType": "qvex700XXX", "samplingMs": n, "loggingMin": n,
//   "processCounter": n, "readPage": n, "writePage": n, "soft": n, "build": n, "compiler": n,
//   "chamber": tenths, "core": tenths, "humidity": n, "invalidClock": bool, "vq026": bool,
//   "state": n, "program": n, "belora": bool}.
class Vq02ConverterPersonality final : public Personality {
public:
    QString family() const override { return QStringLiteral("vq02"); }
    QByteArray reply(const Request& request) override;
    void configure(const QJsonObject& state) override;
    int takeNewAddress() override;

    // Info record.
    std::uint16_t samplingMs = 5000;
    std::uint16_t loggingMin = 1;
    std::uint16_t processCounter = 0;
    std::uint16_t readPage = 0;
    std::uint16_t writePage = 0;
    std::uint8_t controllerAddress = 1;
    std::uint16_t compiler = 0;
    std::uint16_t build = 0;
    std::uint8_t soft = 0;

    // Line settings as last written (6 bytes, 5 for the Belora converter), empty before
    // the first write.
    QByteArray lineSettings;

    // The controller behind: its type text ("" = it does not answer 'F' 0x28) and values.
    QByteArray controllerType;
    QDateTime clock{QDate(2026, 1, 15), QTime(10, 30, 0)};
    bool invalidClock = false;  // month 13 in the current values
    std::int16_t chamberTenths = 0;
    std::int16_t coreTenths = 0;
    std::uint8_t humidity = 0;
    std::uint8_t fahrenheit = 0;
    std::uint8_t program = 0;
    std::uint8_t cycle = 0;
    std::uint8_t step = 0;
    std::uint32_t relays = 0;
    std::uint8_t dataTest = 0;

    // The Belora converter.
    bool belora = false;
    QByteArray compilerText = "C51";
    QByteArray buildText = "1.08 2024-05-06";
    QByteArray beloraAddressText = "#C 000 000^.";
    QByteArray queryFrame = "#C 000 000^.";
    QByteArray patternTable = QByteArray(242, '\0');
    int patternWrites = 0;

    // A converter of the vq-026 kind: 'F' 0x00 gives its own values.
    bool vq026 = false;
    std::uint8_t state = 0;  // vq-026 state byte: bit 1 pause, bit 2 running, bit 3 manual
    std::uint8_t setHours = 0;
    std::uint8_t setMinutes = 0;
    std::int16_t setChamberTenths = 0;
    std::uint8_t setHumidity = 0;

    // The device behind the converter (null: none).
    void setBehind(std::unique_ptr<Personality> device) { behind_ = std::move(device); }
    Personality* behind() const { return behind_.get(); }

    // What happened.
    int restarts = 0;
    int initialisations = 0;
    int recordingsDeleted = 0;

private:
    QByteArray typeReply(const Request& request, const QByteArray& type) const;
    QByteArray infoReply(const Request& request) const;
    QByteArray beloraInfoReply(const Request& request) const;
    QByteArray beloraReply(const Request& request);
    QByteArray currentValuesReply(const Request& request) const;
    QByteArray vq026Reply(const Request& request) const;
    QByteArray identificationReply(const Request& request) const;
    // Keeps the written line settings; the PC address among them takes effect after the reply.
    QByteArray settingsReply(const Request& request, int size);
    // The type text the device behind gives to the identification frame ("" for none).
    QByteArray typeBehind(std::uint8_t address) const;

    std::unique_ptr<Personality> behind_;

    bool prepared_ = false;  // 'K' seen, waiting for 'L'
    int newAddress_ = -1;    // the PC address of settings just written
};

}  // namespace sim
