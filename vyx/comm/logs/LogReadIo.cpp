#include "vyx/comm/logs/LogReadIo.h"

#include "vyx/core/TextLogs.h"

namespace vyx::logread {

std::function<void(const QByteArray& bytes)> zrzutDoPliku(const QString& plik)
{
    return [plik](const QByteArray& bajty) { vyx::DopiszHexDoPliku(bajty, plik); };
}

int czytajStroneZPostepem(const LogReadIo& io, int& count, const std::function<int(QByteArray&)>& czytaj,
                          QByteArray& bytes)
{
    count += 500;
    if (io.postep)
        io.postep(count, 0);
    const int wynik = czytaj(bytes);
    if (wynik != 0)
        return wynik;
    if (io.zapiszZrzut)
        io.zapiszZrzut(bytes);
    count += 500;
    if (io.postep)
        io.postep(count, 1);
    return 0;
}

}  // namespace vyx::logread
