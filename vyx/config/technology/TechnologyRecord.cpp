/*
 * Keeps a technology record as one block of bytes with its names held apart as decoded text.
 * Loading checks the size, stores the bytes and decodes the names with the file's code page;
 * program steps and numbers are then edited directly in the bytes, while name setters change only
 * the text. obrazDoPliku joins the two again in a copy, choosing the page and marking it. Offsets
 * come from a layout per record kind, and the names sit in a single list whose order the index
 * methods must follow.
 */
#include "vyx/config/technology/TechnologyRecord.h"

#include "common/bus/ByteToolkit.h"
#include "common/records/ProjectLayout.h"
#include "common/records/SectionRecords.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/DeviceProfile.h"

namespace vyx {

namespace {

constexpr int kPoleNazwy = 4;  // the name of a process or special state
constexpr int kProgramDlugi = setup::TProgramProj::LongSteps;
// The page mark: the three bytes after the title's 101 (its length and 100 characters).
constexpr int kZnakStrony = setup::ProjectLayout::TitleMax + 1;
// The mark has to fill exactly the gap between the title and the next member; a change in either
// length stops the build instead of overwriting record data.
static_assert(setup::ProjectLayout::TitleBytes - kZnakStrony == kDlugoscZnakuStrony);

UkladTechnologii zUkladuProjektu(const setup::ProjectLayout& l, const char* rozszerzenie)
{
    // The values fill UkladTechnologii by position, so they must follow the order of its members;
    // most are plain ints and a swap would still compile.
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
        // State 3 becomes "F1" and state 6 "F4".
        return QStringLiteral("F%1").arg(n - 2);
    }
}

QByteArray znakStronyPliku(text::CodePage strona)
{
    return strona == text::CodePage::Windows1250 ? QByteArrayLiteral("W50") : QByteArrayLiteral("W51");
}

std::optional<text::CodePage> stronaZnakuPliku(const QByteArray& znak)
{
    // Compares with what znakStronyPliku writes, so the reading and writing of marks cannot drift
    // apart.
    for (const text::CodePage s : {text::CodePage::Windows1250, text::CodePage::Windows1251})
        if (znak == znakStronyPliku(s))
            return s;
    return std::nullopt;
}

text::CodePage stronaPlikuTechnologii(const QByteArray& bajty)
{
    // mid() past the end yields fewer bytes, which match no mark, so short input also falls back
    // to Windows-1251.
    return stronaZnakuPliku(bajty.mid(kZnakStrony, kDlugoscZnakuStrony)).value_or(text::CodePage::Windows1251);
}

void oznaczStronePlikuTechnologii(QByteArray& bajty, text::CodePage strona)
{
    // Bytes too short to hold the mark are left alone. Three bytes replace three, so the record's
    // size does not change.
    if (bajty.size() >= kZnakStrony + kDlugoscZnakuStrony)
        bajty.replace(kZnakStrony, kDlugoscZnakuStrony, znakStronyPliku(strona));
}

TechnologyRecord::TechnologyRecord(RodzajTechnologii rodzaj)
    : rodzaj_(rodzaj)
    , obraz_(ukladTechnologii(rodzaj).rozmiar, '\0')
{
    zbudujNazwy();
}

void TechnologyRecord::zbudujNazwy()
{
    // The order of these four loops is the numbering used by the indeks... methods: programs,
    // processes, washing processes, states. Changing one side alone would attach names to the
    // wrong members. The entries hold offsets and limits, which stay valid when wyzeruj or
    // ustawObraz changes the contents.
    const UkladTechnologii& u = uklad();
    nazwy_.clear();
    for (int n = 1; n <= kProgramyTechnologii; ++n)
        nazwy_.append({offsetProgramu(n), setup::TProgramProj::NameMax, {}, false});
    for (int n = 1; n <= u.liczbaProcesow; ++n)
        nazwy_.append(
            {u.procesy + setup::TProcesProj::Size * (n - 1) + kPoleNazwy, setup::TProcesProj::NameMax, {}, false});
    for (int n = 1; n <= u.liczbaProcesowMycia; ++n)
        nazwy_.append(
            {u.procesyMycia + setup::TProcesProj::Size * (n - 1) + kPoleNazwy, setup::TProcesProj::NameMax, {}, false});
    for (int n = 1; n <= kStanySpecjalne; ++n)
        nazwy_.append(
            {u.stany + setup::TStanSpecProj::Size * (n - 1) + kPoleNazwy, setup::TStanSpecProj::NameMax, {}, true});
}

void TechnologyRecord::czytajNazwy(text::CodePage strona)
{
    for (Nazwa& n : nazwy_)
        n.tekst = text::decode(strona, bus::getShortString(obraz_, n.offset, n.maks));
}

int TechnologyRecord::indeksProgramu(int n) const
{
    return n >= 1 && n <= kProgramyTechnologii ? n - 1 : -1;
}

int TechnologyRecord::indeksProcesu(int n) const
{
    return n >= 1 && n <= uklad().liczbaProcesow ? kProgramyTechnologii + n - 1 : -1;
}

int TechnologyRecord::indeksProcesuMycia(int n) const
{
    return n >= 1 && n <= uklad().liczbaProcesowMycia ? kProgramyTechnologii + uklad().liczbaProcesow + n - 1 : -1;
}

int TechnologyRecord::indeksStanu(int n) const
{
    // In the HLS 500 record washing process 1 is entry 100 + 20 = 120 and state 1 is entry 100 +
    // 20 + 16 = 136. A number out of range gives -1, which tekstNazwy answers with an empty text
    // and ustawNazwe ignores.
    return n >= 1 && n <= kStanySpecjalne
        ? kProgramyTechnologii + uklad().liczbaProcesow + uklad().liczbaProcesowMycia + n - 1
        : -1;
}

QString TechnologyRecord::tekstNazwy(int indeks) const
{
    return indeks >= 0 && indeks < nazwy_.size() ? nazwy_[indeks].tekst : QString();
}

void TechnologyRecord::ustawNazwe(int indeks, const QString& tekst)
{
    if (indeks >= 0 && indeks < nazwy_.size())
        nazwy_[indeks].tekst = tekst.left(nazwy_[indeks].maks);
}

bool TechnologyRecord::ustawObraz(const QByteArray& bajty, text::CodePage stronaNazw)
{
    // The size is checked before anything is assigned, which keeps obraz_ at the layout's size;
    // the offsets used elsewhere rely on that.
    if (bajty.size() != uklad().rozmiar)
        return false;
    obraz_ = bajty;
    stronaOdczytu_ = stronaNazw;
    czytajNazwy(stronaNazw);
    return true;
}

void TechnologyRecord::wyzeruj()
{
    obraz_.fill('\0', uklad().rozmiar);
    stronaOdczytu_ = text::CodePage::Windows1251;
    for (Nazwa& n : nazwy_)
        n.tekst.clear();
}

QByteArray TechnologyRecord::obrazDoPliku() const
{
    // The letters each page loses over the names that choose it.
    const auto utracone = [this](text::CodePage strona) {
        // Counts the characters with no byte in the given page. Fixed state names are skipped:
        // they contain Cyrillic letters and would pull the choice towards Windows-1251.
        qsizetype n = 0;
        for (const Nazwa& nazwa : nazwy_)
            if (!nazwa.staly)
                for (const QChar c : nazwa.tekst)
                    n += text::byteOf(strona, c.unicode()) < 0 ? 1 : 0;
        return n;
    };
    const text::CodePage inna
        = stronaOdczytu_ == text::CodePage::Windows1250 ? text::CodePage::Windows1251 : text::CodePage::Windows1250;
    // The comparison is strict, so a tie keeps the page of the last read. For example, after a
    // Windows-1251 read a program name with one "ł" loses 1 letter there and 0 in Windows-1250, so
    // the file switches to Windows-1250 if no other name loses letters in it.
    const text::CodePage strona = utracone(inna) < utracone(stronaOdczytu_) ? inna : stronaOdczytu_;
    // Works on a copy: saving changes neither the record's bytes nor its remembered page.
    QByteArray bajty = obraz_;
    for (const Nazwa& n : nazwy_)
        bus::putShortString(bajty, n.offset, n.maks, text::encode(strona, n.tekst));
    oznaczStronePlikuTechnologii(bajty, strona);
    return bajty;
}

int TechnologyRecord::offsetProgramu(int n) const
{
    // No range check is made, so callers must pass n from 1 to 100. In the HLS 500 record program
    // 2 starts at 104 + 17,672 = 17,776.
    return uklad().programy + setup::TProgramProj::sizeFor(kProgramDlugi) * (n - 1);
}

setup::TProgramProj TechnologyRecord::program(int n) const
{
    setup::TProgramProj p = setup::TProgramProj::unpack(obraz_, offsetProgramu(n), kProgramDlugi);
    // The name bytes in the image can lag behind the kept text, so they are not handed out.
    p.name.clear();
    return p;
}

void TechnologyRecord::ustawProgram(int n, const setup::TProgramProj& p)
{
    // A program with another step capacity packs to another size and would not fit the slot's
    // layout, so it is ignored without a report.
    if (p.stepCapacity() != kProgramDlugi)
        return;
    // The slot's name bytes stay: the name is kept as text.
    const int offset = offsetProgramu(n);
    // packInto also writes the name, which is empty in a program obtained from program(). The
    // length byte and the characters are therefore saved first and put back afterwards.
    const QByteArray nazwa = obraz_.mid(offset, setup::TProgramProj::NameMax + 1);
    p.packInto(obraz_, offset);
    obraz_.replace(offset, nazwa.size(), nazwa);
}

QString TechnologyRecord::nazwaProgramu(int n) const
{
    return tekstNazwy(indeksProgramu(n));
}

void TechnologyRecord::ustawNazweProgramu(int n, const QString& tekst)
{
    ustawNazwe(indeksProgramu(n), tekst);
}

void TechnologyRecord::ustawNumerProgramu(int n, qint32 numer)
{
    bus::putI32Le(obraz_, offsetProgramu(n) + setup::TProgramProj::numberOffset(kProgramDlugi), numer);
}

QString TechnologyRecord::nazwaProcesu(int n) const
{
    return tekstNazwy(indeksProcesu(n));
}

void TechnologyRecord::ustawNazweProcesu(int n, const QString& tekst)
{
    ustawNazwe(indeksProcesu(n), tekst);
}

QString TechnologyRecord::nazwaProcesuMycia(int n) const
{
    return tekstNazwy(indeksProcesuMycia(n));
}

void TechnologyRecord::ustawNazweProcesuMycia(int n, const QString& tekst)
{
    ustawNazwe(indeksProcesuMycia(n), tekst);
}

QString TechnologyRecord::nazwaStanu(int n) const
{
    return tekstNazwy(indeksStanu(n));
}

void TechnologyRecord::ustawNazweStanu(int n, const QString& tekst)
{
    ustawNazwe(indeksStanu(n), tekst);
}

void TechnologyRecord::narzucStaleWartosci()
{
    for (int n = 1; n <= kStanySpecjalne; ++n)
        ustawNazweStanu(n, stalaNazwaStanu(n));
    // Programs past this count keep the numbers from the file: in the HLS 500 record, 31 to 100.
    for (int n = 1; n <= uklad().numerowaneProgramy; ++n)
        ustawNumerProgramu(n, n);
}

}  // namespace vyx
