#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

#include "sim/DeviceClock.h"
#include "sim/HlsDataFlash.h"
#include "sim/HlsOperatorList.h"
#include "sim/HlsSetupSections.h"
#include "sim/Personality.h"

namespace sim {

// How far back a scenario's logged process starts when its "log" entry gives neither
// "minutesAgo" nor "start".
inline constexpr int kDefaultLogMinutesAgo = 60;

// A chamber controller of the HLS family and its relatives, by model:
// "hls2000", "hls-500", "ziz-500", "qvx1000", "hlsmas", "belora", "kon-vq",
// "kon-vq-q500" share one current-values layout; "vrl-500" has its own. The same
// device serves the supervision program and the setup tool.
//
// Answers:
//   identification (address, 'F', four zero bytes, CRC): 132 bytes, the type text at
//             bytes 65..77 padded with blanks, the length field the frame's length - 4
//             (as a MODBUS 'F' answer counts it); the text is `typeText`, or by model:
//             "hls-Mas" (hlsmas), "belora-" (belora), "hls2000" (qvx1000, which tells
//             itself apart by bit 6 of its state byte), the model's code otherwise
//   'F' 0x00  current values, 64 bytes (layout per model, see currentValues());
//             byte 22 the state, byte 61 = 1 while the module holds a ready answer
//   'F' 0x01  page pointers, 32 bytes (write page at bytes 10-11, read page at 12-13)
//   'F' 0x0B  the current step text, 28 bytes (21 text bytes)
//   'F' 0x0C  the digital product identifier, 15 bytes (8 digit values)
//   'G' 0x01  clock write (hour, minute, second, day, month, year), echoed in 13 bytes
//   'F' 0x03  the 32 relay icon numbers, 39 bytes; 'G' 0x03 writes them (echoed)
//   'D' 0x01  log page: 274 bytes, the page (264 bytes) from byte 8; unknown pages are 0xFF
//   'D' 0x02  page-read acknowledgement: the read page becomes the page, 10 bytes
//   'F' 0x08  direct command: an inner block, answered at once (not in module mode)
//   'G' 0x09  hand-over of an inner block to the module (module mode): acknowledged
//             with 7 bytes; the answer is ready after `panelDelayPolls` current-values
//             reads, never while `panelSilent`
//   'F' 0x09  collect (module mode): the module's ready answer, kept until the next
//             hand-over so a spoilt collect can be repeated; nothing while the answer
//             is not ready; with nothing handed over since power-up or a restart, the
//             identifiers (as the panels read without a hand-over give them)
// Inner block: letter, id, 16-bit length (header included), data. Its answer is the
// inner header with the answer data:
//   'F' 0x1D  the 12 identifiers, 16 bytes each
//   'G' 0x06  clock write (year, month, day, hour, minute, second)
//   'G' 0xE6  restart (the state returns to 0; a hand-over of it is not collected)
//   0x0A, 0x11, 0x0C, 0x0F, 0x17, 0x0E, 0x16  the setup tool's sections (sections())
//   'D' 0x1E..0x25  the data flash: menu descriptor, menu areas, picture pages and
//             the whole flash by 32-bit address (dataFlash())
//   'G' 0x3E  a page of the operator list, through the module only (operators())
//   any other 'F' id reads the block stored under id, 'G'/'D' id stores it.
// Values are held as the device holds them: temperatures in tenths (the "vrl-500"
// keeps its core and set core in whole degrees and its plate, wet-bulb and smoke as
// single bytes).
// Scenario state: the State fields by name ("state" for state1, "typeText"), "clock" with
// "clockRuns", "identifiers", "log" (see configure()), "programNames", "processNames",
// "washingNames", "moduleMode", "readyAfterPolls", and the setup sections'
// "directSpecialStates", "setValueItems", "setValuesInHalves".
class HlsPersonality final : public Personality {
public:
    explicit HlsPersonality(const QString& model = QStringLiteral("hls2000"));

    // The models it plays; each is a device family of scenarios of its own.
    static QStringList models();

    QString family() const override { return model_; }
    QByteArray reply(const Request& request) override;
    void configure(const QJsonObject& state) override;

    struct State {
        DeviceClock clock;
        int chamber = 0;             // tenths
        int core = 0;                // tenths ("vrl-500": degrees)
        int wetBulb = 0;             // tenths ("vrl-500": one byte)
        int plate = 0;               // tenths ("vrl-500": one byte)
        int smoke = 0;               // tenths ("vrl-500": one byte)
        std::array<int, 5> extra{};  // channels K6..K10, tenths
        int humidity = 0;
        int unitCode = 0;
        int frequency = 0;
        int state1 = 0;  // bits 0-5 the state (bit 1 pause, bit 2 running); bit 6 Qvex 1000
        int state2 = 0;  // bit 3 manual
        int alarm = 0;
        int program = 0;  // as the device counts (from 0)
        int cycle = 0;
        int step = 0;
        int setHours = 0;
        int setMinutes = 0;
        int setChamber = 0;  // tenths
        int setCore = 0;     // tenths ("vrl-500": degrees)
        int setHumidity = 0;
        int setDelta = 0;
        int cycleHours = 0;
        int cycleMinutes = 0;  // sent as is (the HLS reader takes it modulo 60)
        int cycleSeconds = 0;
        std::uint32_t relays = 0;
        int operatorNumber = 0;
        int writePage = 0;
        int readPage = 0;
        QByteArray stepText;  // up to 21 bytes
        std::array<int, 8> digitalId{};
        std::array<QByteArray, 12> identifiers;  // up to 16 bytes each
        std::map<int, QByteArray> pages;         // page -> 264 bytes
        int panelDelayPolls = 1;                 // current-values reads until a handed-over block is answered
        bool panelSilent = false;                // the panel never answers
        QByteArray typeText;                     // identification text; empty: the model's
    };
    State& state() { return state_; }
    const State& state() const { return state_; }

    // The inner block of the last hand-over not yet collected (empty when none).
    QByteArray pendingBlock() const { return collected_ ? QByteArray() : handedOver_; }
    int pagesAcknowledged() const { return acknowledged_; }
    int clockWrites() const { return clockWrites_; }

    // Module mode: hand-over and collect are answered, direct commands are not.
    void setModuleMode(bool on) { moduleMode_ = on; }
    bool moduleMode() const { return moduleMode_; }
    // The module's answer becomes ready after k current-values polls (the first k
    // polls after a hand-over show it not ready); negative: never ready.
    void setReadyAfterPolls(int k);

    // The state byte (0 stop, 1 stopped after a process, 2.. running).
    void setState(std::uint8_t state1) { state_.state1 = state1; }
    void setClock(const QDateTime& when) { state_.clock.moveTo(when); }
    QDateTime clock() const { return state_.clock.now(); }

    // The setup tool's sections (setup block, passwords, relays, icons, alarms, special states).
    HlsSetupSections& sections() { return sections_; }
    const HlsSetupSections& sections() const { return sections_; }

    // Inner data blocks of the other ids: the controller answers reads with them, writes store them.
    void setBlock(std::uint8_t id, const QByteArray& data) { blocks_[id] = data; }
    QByteArray block(std::uint8_t id) const;

    // Data flash ('D' 0x25) and the menu descriptor ('D' 0x20: 16-bit value, d0..d3).
    void setFlash(const QByteArray& bytes) { dataFlash_.flash = bytes; }
    void setMenuInfo(const QByteArray& sixBytes) { dataFlash_.menuInfo = sixBytes; }
    int flashReads() const { return dataFlash_.flashReads(); }
    // The menu areas and picture pages besides.
    HlsDataFlash& dataFlash() { return dataFlash_; }

    // The operator list the module pages write.
    HlsOperatorList& operators() { return operators_; }
    const HlsOperatorList& operators() const { return operators_; }

    int restartCount() const { return restarts_; }
    bool answerQueued() const { return queued_; }
    int pollsSinceHandOver() const { return pollsSinceHandOver_; }

private:
    QByteArray currentValues(std::uint8_t address);
    QByteArray identification(std::uint8_t address) const;
    QByteArray collect(std::uint8_t address);
    bool answerReady() const;
    // The controller's answer to an inner block: the inner header and the answer data;
    // empty when it does not answer.
    QByteArray runInner(const QByteArray& inner, bool moduleLink);
    QByteArray identifierData() const;
    void setClockFromFields(int year, int month, int day, int hour, int minute, int second);

    QString model_;
    bool vrl_ = false;
    State state_;
    bool moduleMode_ = true;
    QByteArray handedOver_;  // the inner block of the last hand-over; empty since power-up or a restart
    bool collected_ = true;
    bool queued_ = false;  // an answer to collect is held
    QByteArray answer_;    // inner header and answer data
    int pollsSinceHandOver_ = 0;
    std::map<std::uint8_t, QByteArray> blocks_;
    HlsSetupSections sections_;
    HlsDataFlash dataFlash_;
    HlsOperatorList operators_;
    int restarts_ = 0;
    int acknowledged_ = 0;
    int clockWrites_ = 0;
};

}  // namespace sim
