#pragma once

#include <QByteArray>
#include <QString>

class Tdm1;

namespace vyx {

// The remarks of a process (PROCES_MAIN.REMARKS) and the stored printout texts (MY_BLOB:
// "HEADER", "FOOTER", "FOOTER_CHART"), on the main database module. Each write runs in its
// own short transaction on the write transaction; reads use the shared read transaction.
// A write that fails is rolled back and reported through the result (the caller tells
// the user), never taken for done.
class ProcessBlobs {
public:
    explicit ProcessBlobs(Tdm1& dm)
        : dm_(dm)
    {
    }

    // PROCES_MAIN.REMARKS := the bytes. False (with the database's text in *error) when the
    // update failed.
    bool ZapiszUwagi(int idProces, const QByteArray& uwagi, QString* error = nullptr);
    // The process's remarks; empty when the process does not exist or has none. Database
    // errors reach the caller.
    QByteArray CzytajUwagi(int idProces);

    // The stored text of the key. A missing row is inserted with an empty blob and nothing
    // is returned. Database errors reach the caller.
    QByteArray CzytajBlob(const QString& idBlob);

private:
    Tdm1& dm_;
};

}  // namespace vyx
