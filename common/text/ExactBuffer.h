#pragma once

#include <cstring>
#include <memory>

#include <QByteArray>

namespace text {

// Bytes in an allocation of exactly their size, handed out as a QByteArray that does not own
// them (QByteArray::fromRawData). A QByteArray of its own keeps a terminating NUL, and often
// spare room, after its bytes: a parser that reads one byte past the end reads them unseen.
// Over an ExactBuffer the same read leaves the allocation, and the address sanitizer of the
// sanitizer build reports it. The file readers parse what they read through one, and the
// fuzz tests hand every case to the decoders in one.
//
// The QByteArray stays valid as long as the buffer; a copy of it shares the bytes, and a
// change made to a copy detaches the copy into an allocation of its own.
class ExactBuffer {
public:
    explicit ExactBuffer(const QByteArray& bytes)
        : data_(new char[static_cast<size_t>(bytes.size())])
    {
        if (!bytes.isEmpty())
            std::memcpy(data_.get(), bytes.constData(), static_cast<size_t>(bytes.size()));
        view_ = QByteArray::fromRawData(data_.get(), bytes.size());
    }
    ExactBuffer(const ExactBuffer&) = delete;
    ExactBuffer& operator=(const ExactBuffer&) = delete;

    const QByteArray& bytes() const { return view_; }

private:
    std::unique_ptr<char[]> data_;
    QByteArray view_;
};

}  // namespace text
