/*
 * Sends a request to the converter, reads its reply and words the outcome for the user. exchange
 * leaves the sequence to bus::runTransaction and supplies two steps of its own: openLine, which
 * makes the port match the descriptor, and readReply, which reads the head and then as many bytes
 * as its length field announces. readReply keeps the bytes of a broken reply, and
 * converterFailureText uses them to tell silence from an incomplete answer, so it needs the code
 * and the reply of the same exchange.
 */
#include "configurators/ConverterExchange.h"

#include <QCoreApplication>

#include "common/bus/BusTransaction.h"
#include "common/bus/Crc16.h"
#include "common/bus/Frame.h"

namespace vq02 {

namespace {
// The context of the texts below.
struct ConverterResult {
    // Gives tr() the same context as the string literals used with QT_TRANSLATE_NOOP and translate
    // below; a different name would leave those texts without their translations.
    Q_DECLARE_TR_FUNCTIONS(vq02::ConverterResult)
};
}  // namespace

bus::LineSettings converterLineSettings(int baudRate)
{
    bus::LineSettings line;
    line.baudRate = baudRate;
    line.dataBits = 8;
    line.parity = bus::Parity::None;
    line.stopBits = bus::StopBits::One;
    return line;
}

bus::ReadTimeouts converterReadTimeouts()
{
    bus::ReadTimeouts timeouts;
    timeouts.intervalMs = ConverterExchange::kReadIntervalMs;
    // With no share per byte, the total limit is the same for the short head and for the longer
    // rest.
    timeouts.multiplierMs = 0;
    timeouts.constantMs = ConverterExchange::kReadTotalMs;
    return timeouts;
}

ConverterExchange::ConverterExchange(bus::Port& port, platform::Timing& timing)
    : port_(port)
    , timing_(timing)
{
}

int ConverterExchange::openLine()
{
    // The port object belongs to the caller and may have been set to another name or speed. It is
    // closed before being renamed, and then gets the complete line settings.
    if (port_.name() != descriptor_.name || port_.settings().baudRate != descriptor_.baudRate) {
        if (port_.isOpen())
            port_.close();
        port_.setName(descriptor_.name);
        if (!port_.setSettings(converterLineSettings(descriptor_.baudRate)))
            return bus::ResultPortError;
    }
    port_.setReadTimeouts(converterReadTimeouts());
    if (!port_.isOpen() && !port_.open())
        return bus::ResultPortError;
    // Bytes left from an earlier exchange would otherwise be taken for the head of the new reply.
    port_.purge();
    bus::LineSettings line = port_.settings();
    // A port that already had the right name and speed skipped the block above, so its parity may
    // still be another one.
    if (line.parity != bus::Parity::None) {
        line.parity = bus::Parity::None;
        port_.setSettings(line);
    }
    return bus::ResultOk;
}

int ConverterExchange::readReply(const QByteArray& request, QByteArray& reply)
{
    reply = port_.read(bus::kHeadSize);
    if (reply.size() < bus::kHeadSize)
        return bus::ResultWrongLength;
    // A length below a frame without data leaves no room for the CRC: nothing more is read.
    const int following = bus::lengthField(reply) - bus::kHeadSize;
    // The upper bound keeps a garbled length from starting a long read for bytes that were not
    // sent.
    if (following < bus::kFrameOverhead - bus::kHeadSize || following >= kMaxFollowingBytes)
        return bus::ResultWrongLength;
    const QByteArray rest = port_.read(following);
    // Appended before the length check, so that the failure text can give the number of bytes
    // received.
    reply.append(rest);
    if (rest.size() < following)
        return bus::ResultWrongLength;
    // The CRC comes before the address: a damaged address byte is then reported as interference,
    // not as a reply from another device.
    if (!bus::crcMatches(reply))
        return bus::ResultBadCrc;
    if (reply.isEmpty() || request.isEmpty() || reply.at(0) != request.at(0))
        return bus::ResultOtherAddress;
    return bus::ResultOk;
}

int ConverterExchange::exchange(const QByteArray& request, QByteArray& reply, bool noReply)
{
    bus::TransactionOptions o;
    o.settleMs = 10;
    o.openLine = [this] { return openLine(); };
    o.lineCheck = bus::LineCheck::Untouched;  // openLine purges and sets no parity
    // Captures the request by reference, which holds because the options live only for this call.
    o.readReply = [&](QByteArray& r) { return readReply(request, r); };
    int received = 0;
    return bus::runTransaction(port_, timing_, o, request, reply, 0, received, noReply);
}

QString converterResultText(int code)
{
    // Ordered by result code, starting at 1: code 4 takes texts[3], "blad CRC". The macro only
    // marks the texts for translation; the lookup happens at the return.
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("vq02::ConverterResult", "blad Otwarcia Portu"),
        QT_TRANSLATE_NOOP("vq02::ConverterResult", "blad Zapisu Danych"),
        QT_TRANSLATE_NOOP("vq02::ConverterResult", "blad Odczytu Danych"),
        QT_TRANSLATE_NOOP("vq02::ConverterResult", "blad CRC"),
        QT_TRANSLATE_NOOP("vq02::ConverterResult", "blad Parametrow"),
        QT_TRANSLATE_NOOP("vq02::ConverterResult", "blad Odebranych Danych"),
        QT_TRANSLATE_NOOP("vq02::ConverterResult", "blad Funkcji"),
        QT_TRANSLATE_NOOP("vq02::ConverterResult", "brak Komunikacji"),
        QT_TRANSLATE_NOOP("vq02::ConverterResult", "blad Brak Strony"),
        QT_TRANSLATE_NOOP("vq02::ConverterResult", "blad Adresu"),
    };
    if (code < 1 || code > 10)
        return {};
    return QCoreApplication::translate("vq02::ConverterResult", texts[code - 1]);
}

QString converterFailureText(int code, const QByteArray& reply, bus::OpenFailure openFailure)
{
    if (code == bus::ResultOk)
        return {};
    QString cause;
    switch (code) {
    case bus::ResultPortError:
        // The open failure is looked at only for a port error.
        cause = openFailure == bus::OpenFailure::Missing  ? ConverterResult::tr("port nie istnieje")
            : openFailure == bus::OpenFailure::Unopenable ? ConverterResult::tr("port zajęty lub brak uprawnień")
                                                          : ConverterResult::tr("błąd portu");
        break;
    case bus::ResultShortWrite:
        cause = ConverterResult::tr("nie wysłano całej ramki");
        break;
    case bus::ResultWrongLength:
        cause = reply.isEmpty() ? ConverterResult::tr("brak odpowiedzi konwertera")
                                : ConverterResult::tr("niepełna odpowiedź, %1 bajtów").arg(reply.size());
        break;
    case bus::ResultBadCrc:
        cause = ConverterResult::tr("zakłócona odpowiedź");
        break;
    case bus::ResultOtherAddress:
        // The cast keeps addresses above 127 positive: where char is signed, byte 0xF7 would
        // otherwise print as -9, not 247.
        cause = ConverterResult::tr("odpowiedź z adresu %1")
                    .arg(reply.isEmpty() ? 0 : static_cast<std::uint8_t>(reply.at(0)));
        break;
    default:
        cause = ConverterResult::tr("błąd");
        break;
    }
    QString text = converterResultText(code);
    // Codes outside 1 to 10 have no text of their own.
    if (text.isEmpty())
        text = ConverterResult::tr("błąd transmisji");
    // The two-text arg fills %1 and %2 in one pass, so a percent sign inside the first text is not
    // taken for a place marker; the code then fills %3.
    return ConverterResult::tr("%1 (%2, kod %3)").arg(text, cause).arg(code);
}

}  // namespace vq02
