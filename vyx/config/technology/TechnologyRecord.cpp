#include "vyx/config/technology/TechnologyRecord.h"

#include "common/bus/ByteToolkit.h"
#include "common/text/CodePages.h"
#include "common/records/ProjectLayout.h"
#include "common/records/SectionRecords.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/DeviceProfile.h"

namespace vyx {

namespace {

constexpr int kPoleNazwy = 4;  // the name of a process or special state
constexpr int kProgramDlugi = setup::TProgramProj::LongSteps;

UkladTechnologii zUkladuProjektu(const setup::ProjectLayout& l, const char* rozszerzenie)
{
    return {l.size,
            setup::ProjectLayout::ProgramsOffset,
            l.processes,
            l.processCount,
            l.washingProcesses,
            l.washingProcessCount,
            l.specialStates,
            kProgramyTechnologii,
            rozszerzenie};
}

}  // namespace

const UkladTechnologii& ukladTechnologii(RodzajTechnologii r)
{
    static const UkladTechnologii hls = zUkladuProjektu(setup::ProjectLayout::setupHls(), ".prg2");
    static const UkladTechnologii qvex1000 = zUkladuProjektu(setup::ProjectLayout::setupQvex1000(), ".prg3");
    // 101 programs from 104; 20 of the processes are used, 16 washing processes.
    static const UkladTechnologii hls500{1799544, 104, 1784976, 20, 1788816, 16, 1794160, 30, ".prg"};
    switch (r) {
    case RodzajTechnologii::Hls:
        return hls;
    case RodzajTechnologii::Qvex1000:
        return qvex1000;
    case RodzajTechnologii::Hls500:
        break;
    }
    return hls500;
}

RodzajTechnologii rodzajTechnologiiTypu(QStringView typ)
{
    switch (deviceProfile(typ).programEditor) {
    case ProgramEditorFamily::Qvex1000:
        return RodzajTechnologii::Qvex1000;
    case ProgramEditorFamily::Hls500:
        return RodzajTechnologii::Hls500;
    default:
        break;
    }
    return RodzajTechnologii::Hls;
}

QString stalaNazwaStanu(int n)
{
    switch (n) {
    case 1:
        return QStringLiteral("состояние Stop");
    case 2:
        return QStringLiteral("состояние Pause");
    default:
        return QStringLiteral("F%1").arg(n - 2);
    }
}

QByteArray nazwaDoRekordu(const QString& nazwa, int maks)
{
    return text::nazwaDoAnsi(text::TrybKodowania.load(), nazwa.left(maks));
}

QString nazwaZRekordu(const QByteArray& bajty)
{
    return text::nazwaZAnsi(text::TrybKodowania.load(), bajty);
}

TechnologyRecord::TechnologyRecord(RodzajTechnologii rodzaj)
    : rodzaj_(rodzaj)
    , obraz_(ukladTechnologii(rodzaj).rozmiar, '\0')
{
}

bool TechnologyRecord::ustawObraz(const QByteArray& bajty)
{
    if (bajty.size() != uklad().rozmiar)
        return false;
    obraz_ = bajty;
    return true;
}

void TechnologyRecord::wyzeruj()
{
    obraz_.fill('\0', uklad().rozmiar);
}

int TechnologyRecord::offsetProgramu(int n) const
{
    return uklad().programy + setup::TProgramProj::sizeFor(kProgramDlugi) * (n - 1);
}

setup::TProgramProj TechnologyRecord::program(int n) const
{
    return setup::TProgramProj::unpack(obraz_, offsetProgramu(n), kProgramDlugi);
}

void TechnologyRecord::ustawProgram(int n, const setup::TProgramProj& p)
{
    if (p.stepCapacity() != kProgramDlugi)
        return;
    p.packInto(obraz_, offsetProgramu(n));
}

QString TechnologyRecord::nazwaProgramu(int n) const
{
    return nazwa(offsetProgramu(n), setup::TProgramProj::NameMax);
}

void TechnologyRecord::ustawNazweProgramu(int n, const QString& nazwa)
{
    ustawNazwe(offsetProgramu(n), setup::TProgramProj::NameMax, nazwa);
}

void TechnologyRecord::ustawNumerProgramu(int n, qint32 numer)
{
    bus::putI32Le(obraz_, offsetProgramu(n) + setup::TProgramProj::numberOffset(kProgramDlugi), numer);
}

QString TechnologyRecord::nazwaProcesu(int n) const
{
    return nazwa(uklad().procesy + setup::TProcesProj::Size * (n - 1) + kPoleNazwy, setup::TProcesProj::NameMax);
}

void TechnologyRecord::ustawNazweProcesu(int n, const QString& nazwa)
{
    ustawNazwe(uklad().procesy + setup::TProcesProj::Size * (n - 1) + kPoleNazwy, setup::TProcesProj::NameMax, nazwa);
}

QString TechnologyRecord::nazwaProcesuMycia(int n) const
{
    return nazwa(uklad().procesyMycia + setup::TProcesProj::Size * (n - 1) + kPoleNazwy, setup::TProcesProj::NameMax);
}

void TechnologyRecord::ustawNazweProcesuMycia(int n, const QString& nazwa)
{
    ustawNazwe(uklad().procesyMycia + setup::TProcesProj::Size * (n - 1) + kPoleNazwy, setup::TProcesProj::NameMax,
               nazwa);
}

QString TechnologyRecord::nazwaStanu(int n) const
{
    return nazwa(uklad().stany + setup::TStanSpecProj::Size * (n - 1) + kPoleNazwy, setup::TStanSpecProj::NameMax);
}

void TechnologyRecord::ustawNazweStanu(int n, const QString& nazwa)
{
    ustawNazwe(uklad().stany + setup::TStanSpecProj::Size * (n - 1) + kPoleNazwy, setup::TStanSpecProj::NameMax, nazwa);
}

void TechnologyRecord::narzucStaleWartosci()
{
    for (int n = 1; n <= kStanySpecjalne; ++n)
        ustawNazweStanu(n, stalaNazwaStanu(n));
    for (int n = 1; n <= uklad().numerowaneProgramy; ++n)
        ustawNumerProgramu(n, n);
}

QString TechnologyRecord::nazwa(int offset, int maks) const
{
    return nazwaZRekordu(bus::getShortString(obraz_, offset, maks));
}

void TechnologyRecord::ustawNazwe(int offset, int maks, const QString& nazwa)
{
    bus::putShortString(obraz_, offset, maks, nazwaDoRekordu(nazwa, maks));
}

}  // namespace vyx
