#pragma once

#include <QByteArray>
#include <QString>

namespace sim {

// The far end of a plain text line on a pseudo-terminal (the Belora controller's own
// serial port): it keeps every byte the program writes and sends the chunks a test
// scripts. No framing, no answers of its own.
class TextPeer {
public:
    TextPeer() = default;
    ~TextPeer();
    TextPeer(const TextPeer&) = delete;
    TextPeer& operator=(const TextPeer&) = delete;

    // Opens the pair; false with errorString() on failure.
    bool start();
    void stop();
    QString slavePath() const { return slavePath_; }
    QString errorString() const { return error_; }

    // Everything received so far.
    QByteArray received();
    // Waits until at least n bytes have been received; false on time-out.
    bool waitForReceived(int n, int timeoutMs);
    // Sends one chunk as it stands; false when it could not be written whole.
    bool send(const QByteArray& chunk);

private:
    void drain();

    int master_ = -1;
    int slave_ = -1;
    QString slavePath_;
    QString error_;
    QByteArray received_;
};

}  // namespace sim
