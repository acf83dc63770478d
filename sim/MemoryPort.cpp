/*
 * Hands written bytes to the simulated bus within the write call and queues the replies for
 * read(). Requests are cut out by the framer or, where the bus frames an address by quiet, in a
 * separate buffer that also takes later writes until it empties. Reading and writing need an open
 * port.
 */
#include "sim/MemoryPort.h"

#include <cstring>

#include "sim/SimBus.h"

namespace sim {

void MemoryPort::setName(const QString& name)
{
    // A new name closes the port, so the next open() checks it against the missing names.
    if (name == name_)
        return;
    close();
    name_ = name;
}

bool MemoryPort::setSettings(const bus::LineSettings& s)
{
    settings_ = s;
    return true;
}

bool MemoryPort::open()
{
    if (open_)
        return true;
    if (missingNames_.contains(name_, Qt::CaseInsensitive)) {
        failure_ = bus::OpenFailure::Missing;
        error_ = QStringLiteral("Port %1 does not exist").arg(name_);
        return false;
    }
    failure_ = bus::OpenFailure::None;
    error_.clear();
    open_ = true;
    ++openCount_;
    return true;
}

void MemoryPort::close()
{
    open_ = false;
    framer_.reset();
    quiet_.clear();
}

bool MemoryPort::purge()
{
    input_.clear();
    framer_.reset();
    quiet_.clear();
    return open_ && !broken_;
}

void MemoryPort::deliver(const QByteArray& bytes)
{
    written_.append(bytes);
    // With a partial frame pending, the first byte is no address, so the framer keeps it.
    if (!quiet_.isEmpty()
        || (!framer_.hasPartial() && !bytes.isEmpty() && bus_.framedByQuiet(static_cast<std::uint8_t>(bytes[0])))) {
        quiet_.append(bytes);
        deliverQuiet();
        return;
    }
    framer_.feed(bytes);
    for (const QByteArray& frame : framer_.takeFrames())
        input_.append(bus_.handle(frame).bytes);
}

void MemoryPort::deliverQuiet()
{
    // A frame whose length follows from its head waits for its last byte (a frame
    // written byte by byte); any other request is one write, a burst followed by
    // silence on the line.
    while (!quiet_.isEmpty()) {
        const int length = RequestFramer::lengthWithoutField(quiet_);
        if (length == RequestFramer::kUndecided || quiet_.size() < length)
            return;
        // With length 8, 10 buffered bytes give one frame and leave 2; without a known length, all
        // go at once.
        const int take = length > 0 ? length : static_cast<int>(quiet_.size());
        input_.append(bus_.handle(quiet_.left(take)).bytes);
        quiet_.remove(0, take);
    }
}

int MemoryPort::write(const QByteArray& bytes)
{
    if (!open_)
        return 0;
    QByteArray part = bytes;
    // A negative limit means none; a limit of 5 cuts an 8-byte write to 5, the next to 0.
    if (writeLimit_ >= 0) {
        part.truncate(writeLimit_);
        writeLimit_ -= static_cast<int>(part.size());
    }
    deliver(part);
    return static_cast<int>(part.size());
}

int MemoryPort::read(char* buffer, int n)
{
    // A closed port gives -1, an empty queue 0.
    if (!open_)
        return -1;
    const int got = qMin(n, static_cast<int>(input_.size()));
    if (got > 0) {
        std::memcpy(buffer, input_.constData(), static_cast<size_t>(got));
        input_.remove(0, got);
    }
    return got;
}

bool MemoryPort::setRts(bool on)
{
    rts_ = on;
    return true;
}

bool MemoryPort::setRtsControl(bus::RtsControl)
{
    return true;
}

}  // namespace sim
