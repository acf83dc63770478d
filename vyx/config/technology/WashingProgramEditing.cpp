/*
 * Edits one program in memory: cells become text for the grid, typed text is checked and written
 * back, and values outside their limits are gathered into messages. The steps stay in program_ in
 * the 200-step form, while the name lives apart as text in nazwa_ and becomes bytes only when a
 * file is saved. przyjmijOdczyt records the program as it was read, and mozeBycWyslany compares
 * the edited one with that record, so the first belongs after a read and before any edit. Files
 * end in a code page mark, which decides how the name is read.
 */
#include "vyx/config/technology/WashingProgramEditing.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include "common/prompt/Prompt.h"
#include "common/text/CodePages.h"
#include "common/text/TextUtils.h"
#include "common/records/ProgramStepFields.h"
#include "common/records/WireCheck.h"
#include "vyx/config/technology/ControllerKnowledge.h"
#include "vyx/config/technology/NameLetterCheck.h"
#include "vyx/config/technology/OutOfLimitsMessage.h"
#include "vyx/config/technology/TechnologyRecord.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/catalog/DeviceProfile.h"

namespace vyx {

namespace {

namespace pg = setup::programgrid;

constexpr int kKrokiDomyslne = 30;
constexpr int kProcesy20 = 20;
constexpr int kProcesy32 = 32;
constexpr int kProcesy16 = 16;
constexpr int kWierszeNazwMycia32 = 16;
// Delta is stored in tenths: a stored 15 is shown as 1.5.
constexpr double kSkalaDelty = 10.0;
constexpr int kGornaTemperatura = 200;
// The ON/OFF delta travels as a signed byte: the editor admits what it carries.
const int kDolnaDeltaOnOff = int(setup::wire::rangeOf(setup::wire::Kind::Signed8).minimum);

// Any page other than Windows-1251, PC852 included, leads to Windows-1251.
text::CodePage drugaStrona(text::CodePage s)
{
    return s == text::CodePage::Windows1251 ? text::CodePage::Windows1250 : text::CodePage::Windows1251;
}

QString wPrawo(const QString& s, int szerokosc)
{
    return s.rightJustified(szerokosc, QLatin1Char(' '));
}

// The range message names both limits ("-99..200").
QString tekstZakresu(int minimum, int maksimum)
{
    return QCoreApplication::translate("vyx::WashingProgramEditing", " Неверный диапазон параметров ! ")
        + QString::number(minimum) + QStringLiteral("..") + QString::number(maksimum);
}

// Not a number: the column's title and limits follow the text ("Влажность: 0..99").
QString tekstNieLiczby(int kolumna, int minimum, int maksimum)
{
    // The column titles carry blanks and ">>" for the grid; a message needs the bare name, so "
    // >>Влажность" becomes "Влажность".
    QString pole = WashingProgramEditing::tytulyKolumn().value(kolumna).trimmed();
    pole.remove(QStringLiteral(">>"));
    return QCoreApplication::translate("vyx::WashingProgramEditing", " Это не числовой формат")
        + QStringLiteral(" (%1: %2..%3)").arg(pole).arg(minimum).arg(maksimum);
}

}  // namespace

RodzinaProgramuMycia RodzinaProgramuMyciaTypu(QStringView typ)
{
    // Exactly one flag is set, and editor families not named here share the default answer.
    switch (deviceProfile(typ).programEditor) {
    case ProgramEditorFamily::Hls500:
        return {false, true, false};
    case ProgramEditorFamily::Qvex1000:
        return {false, false, true};
    default:
        break;
    }
    return {true, false, false};
}

// Washing matters only in the family of 32, where it halves the list to 16; the other families
// have one length for both kinds of program.
int LiczbaProcesowRodziny(const RodzinaProgramuMycia& r, bool mycie)
{
    if (r.rodzina20)
        return kProcesy20;
    if (r.rodzina32)
        return mycie ? kProcesy16 : kProcesy32;
    return kProcesy16;
}

setup::stepwire::StepFamily RodzinaKroku(const RodzinaProgramuMycia& r)
{
    using setup::stepwire::StepFamily;
    return r.rodzina20 ? StepFamily::Names20 : r.rodzina32 ? StepFamily::Names32 : StepFamily::Names16;
}

// wlasna_ has to be initialised before wiedza_, which dereferences it when the caller passes no
// knowledge. C++ initialises members in the order the class declares them, so that order must not
// be swapped.
WashingProgramEditing::WashingProgramEditing(const setup::TProgramProj& program, RodzinaProgramuMycia rodzina,
                                             QStringList procesy, ui::Prompt& prompt, const QString& nazwa,
                                             ControllerKnowledge* wiedza)
    : program_(program)
    , nazwa_(nazwa.left(setup::TProgramProj::NameMax))
    , wlasna_(wiedza ? nullptr : std::make_unique<ControllerKnowledge>(TSterownikUstawienia{}))
    , wiedza_(wiedza ? *wiedza : *wlasna_)
    , rodzina_(rodzina)
    , procesy_(std::move(procesy))
    , prompt_(prompt)
{
    // The editor works on the 200-step form, as the controller and the file keep it; the
    // name travels as text beside it.
    if (program_.steps.size() != setup::TProgramProj::LongSteps)
        program_.steps.resize(setup::TProgramProj::LongSteps);
    // Cleared so that nazwa_ is the single current name; zapisz puts the encoded name back into a
    // copy.
    program_.name.clear();
}

// Defined here because the unique_ptr member needs the complete ControllerKnowledge type to delete
// it.
WashingProgramEditing::~WashingProgramEditing() = default;

text::CodePage WashingProgramEditing::stronaSterownika() const
{
    // Page number 0 means that the controller's page is not known, and Windows-1251 stands in for
    // it.
    const int strona = wiedza_.stronaKodowa();
    return strona != 0 ? text::ansiPageOf(strona) : text::CodePage::Windows1251;
}

std::optional<text::CodePage> WashingProgramEditing::stronaBezZnaku(const QString& sciezka,
                                                                    const QByteArray& nazwa) const
{
    // The user is asked last: a known controller page settles it, and so does a name without a
    // byte of 0x80 or above.
    const int strona = wiedza_.stronaKodowa();
    if (strona != 0)
        return text::ansiPageOf(strona);
    // Letters of ASCII read the same in every page.
    if (std::all_of(nazwa.begin(), nazwa.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return text::CodePage::Windows1251;
    const int wybor = prompt_.choice(
        QCoreApplication::translate("vyx::WashingProgramEditing", "Подтверждение"),
        QCoreApplication::translate("vyx::WashingProgramEditing",
                                    "Файл %1 не указывает кодовую страницу названия программы, а язык контроллера "
                                    "неизвестен. В какой кодовой странице прочитать название?")
            .arg(sciezka),
        {QCoreApplication::translate("vyx::WashingProgramEditing", "Кириллица"),
         QCoreApplication::translate("vyx::WashingProgramEditing", "Польская"),
         QCoreApplication::translate("vyx::WashingProgramEditing", "PC852 (центральноевропейская)")});
    // A cancelled question gives no page, and wczytaj then stops before it has changed the
    // program.
    if (wybor < 0)
        return std::nullopt;
    // The answers are offered in the order of the page numbers that follow text::Cyrylica, so the
    // third answer is Cyrylica + 2. Reordering the list above would select the wrong page.
    return text::ansiPageOf(text::Cyrylica + wybor);
}

void WashingProgramEditing::przyjmijOdczyt()
{
    // From here on this program is what mozeBycWyslany takes as already present in the controller.
    wiedza_.ustawProgram(program_);
}

QStringList WashingProgramEditing::tytulyKolumn()
{
    // The titles are looked up by column number, so their order has to match the columns of
    // setup::programgrid.
    return {QCoreApplication::translate("vyx::WashingProgramEditing", "Шаг"),
            QCoreApplication::translate("vyx::WashingProgramEditing", "Наименование"),
            QCoreApplication::translate("vyx::WashingProgramEditing", "час"),
            QCoreApplication::translate("vyx::WashingProgramEditing", "минут"),
            QCoreApplication::translate("vyx::WashingProgramEditing", " >>Темп.Камеры"),
            QCoreApplication::translate("vyx::WashingProgramEditing", " >>Tемп.Батона"),
            QCoreApplication::translate("vyx::WashingProgramEditing", " >>Влажность"),
            QCoreApplication::translate("vyx::WashingProgramEditing", "Delta"),
            QCoreApplication::translate("vyx::WashingProgramEditing", "Delta On/Off"),
            QCoreApplication::translate("vyx::WashingProgramEditing", "ДОБАВЛЕНИЕ 1"),
            QCoreApplication::translate("vyx::WashingProgramEditing", "ДОБАВЛЕНИЕ 2"),
            QCoreApplication::translate("vyx::WashingProgramEditing", "РАБОЧЕЕ ВРЕМЯ"),
            QCoreApplication::translate("vyx::WashingProgramEditing", "ВРЕМЯ ПАУЗЫ")};
}

QString WashingProgramEditing::brakDanych()
{
    return QCoreApplication::translate("vyx::WashingProgramEditing", "Отсутствие данных");
}

int WashingProgramEditing::wiersze() const
{
    // A program with no step count still offers 30 rows to fill in; the clamp keeps the row count
    // within the steps that exist.
    const int n = program_.stepCount == 0 ? kKrokiDomyslne : program_.stepCount;
    return std::clamp(n, 0, int(program_.steps.size()));
}

bool WashingProgramEditing::bezProcesu(int numer) const
{
    return setup::stepwire::meansNoProcess(RodzinaKroku(rodzina_), numer);
}

QString WashingProgramEditing::komorka(int krok, int kolumna) const
{
    // Steps count from 0 inside the editor and from 1 on the screen.
    if (krok < 0 || krok >= program_.steps.size())
        return {};
    const setup::TKrokProj& s = program_.steps[krok];
    switch (kolumna) {
    case pg::Step:
        return wPrawo(QString::number(krok + 1), 8);
    case pg::Process: {
        const int n = s.processNumber;
        const int liczba = LiczbaProcesowRodziny(rodzina_, mycie());
        // A number past the family's list names no process either.
        if (bezProcesu(n) || n < 0 || n > liczba)
            return brakDanych();
        // In washing programs of the family of 32 the process name appears in the first 16 rows
        // only; from krok 16, the seventeenth row, a valid process leaves the cell empty.
        if (mycie() && rodzina_.rodzina32 && krok >= kWierszeNazwMycia32)
            return {};
        // Process n is entry n - 1, and a list shorter than the family's count gives an empty text
        // instead of failing.
        return procesy_.value(n - 1);
    }
    case pg::Hours:
    case pg::Minutes:
        return wPrawo(QString::number(pg::field(s, kolumna)), 6);
    case pg::Delta:
        return QString::number(s.delta / kSkalaDelty, 'f', 1);
    case pg::WorkTime:
    case pg::PauseTime:
        return QString::number(pg::field(s, kolumna));
    default:
        return wPrawo(QString::number(pg::field(s, kolumna)), 12);
    }
}

QStringList WashingProgramEditing::pozycjeProcesow() const
{
    // The "no data" entry takes index 0, so the index of a chosen entry equals its process number
    // and wezProces can store it directly.
    QStringList p{brakDanych()};
    const int liczba = LiczbaProcesowRodziny(rodzina_, mycie());
    for (int n = 1; n <= liczba; ++n)
        p << procesy_.value(n - 1);
    return p;
}

void WashingProgramEditing::ustawNazwe(const QString& tekst)
{
    nazwa_ = tekst.left(setup::TProgramProj::NameMax);
}

QString WashingProgramEditing::tekstEdytora(int krok, int kolumna) const
{
    if (krok < 0 || krok >= program_.steps.size())
        return {};
    const setup::TKrokProj& s = program_.steps[krok];
    // The same values as in komorka but without padding, since this text goes into the edit field.
    // Delta keeps its decimal here, and wezTekst multiplies it by ten again.
    if (kolumna == pg::Delta)
        return QString::number(s.delta / kSkalaDelty, 'f', 1);
    return QString::number(pg::field(s, kolumna));
}

WashingProgramEditing::Zakres WashingProgramEditing::zakres(int kolumna)
{
    // Limits are in stored units, so those of delta are tenths and have to be divided by ten
    // before they are shown.
    const pg::Limits l = pg::limits(kGornaTemperatura, kolumna, kDolnaDeltaOnOff);
    return {l.minimum, l.maximum};
}

QVector<pg::StepOutOfLimits> WashingProgramEditing::pozaZakresem() const
{
    // The numbers that mean "no process" differ between families, so the check receives them along
    // with the length of the process list.
    const QVector<int> bezProcesow = setup::stepwire::noProcessNumbers(RodzinaKroku(rodzina_));
    return pg::stepsOutOfLimits(program_, kGornaTemperatura, LiczbaProcesowRodziny(rodzina_, mycie()), bezProcesow,
                                kDolnaDeltaOnOff);
}

QStringList WashingProgramEditing::linie(const QVector<pg::StepOutOfLimits>& wartosci) const
{
    const QStringList tytuly = tytulyKolumn();
    QStringList linie;
    for (const pg::StepOutOfLimits& p : wartosci) {
        const bool delta = p.column == pg::Delta;
        // The value and both limits pass through the same conversion, so a delta of 255 against a
        // maximum of 250 reads 25.5 against 25.0.
        const auto liczba
            = [delta](qint64 v) { return delta ? QString::number(v / kSkalaDelty, 'f', 1) : QString::number(v); };
        QString pole = tytuly.value(p.column).trimmed();
        pole.remove(QStringLiteral(">>"));
        linie << LiniaPozaGranicami(p.step + 1, pole, liczba(p.value), liczba(p.limits.minimum),
                                    liczba(p.limits.maximum));
    }
    return linie;
}

QStringList WashingProgramEditing::liniePozaLinia(const setup::wire::Faults& bledy)
{
    const QStringList tytuly = tytulyKolumn();
    QStringList linie;
    for (const setup::wire::Fault& b : bledy) {
        // The hidden value has no column and therefore no title to look up, so it gets a name of
        // its own.
        QString pole = b.field.id == setup::stepwire::kHiddenValueField
            ? QCoreApplication::translate("vyx::WashingProgramEditing", "Скрытое значение шага")
            : tytuly.value(b.field.id).trimmed();
        pole.remove(QStringLiteral(">>"));
        linie << LiniaPozaLinia(b, pole);
    }
    return linie;
}

QStringList WashingProgramEditing::wartosciPozaZakresem() const
{
    return linie(pozaZakresem());
}

void WashingProgramEditing::pokazWartosciPozaZakresem() const
{
    const QStringList l = wartosciPozaZakresem();
    if (!l.isEmpty())
        prompt_.ownMessage(TekstPozaGranicami(
            QCoreApplication::translate("vyx::WashingProgramEditing", "Значения вне допустимого диапазона:"), l));
}

bool WashingProgramEditing::mozeBycWyslany() const
{
    QVector<pg::StepOutOfLimits> zmienione;
    // Values out of range that the controller already holds do not block a transfer. With a
    // maximum of 99, a humidity of 120 that was read and left alone passes, while changing it to
    // 130 stops the program. When no program of this number is on record, every value out of range
    // blocks.
    const setup::TProgramProj* zastany = wiedza_.program(program_.number);
    for (const pg::StepOutOfLimits& p : pozaZakresem()) {
        const bool zastana = zastany && p.step < zastany->steps.size()
            && pg::field(zastany->steps[p.step], p.column) == pg::field(program_.steps[p.step], p.column);
        if (!zastana)
            zmienione << p;
    }
    if (zmienione.isEmpty())
        return true;
    prompt_.ownMessage(
        TekstPozaGranicami(QCoreApplication::translate("vyx::WashingProgramEditing",
                                                       "Программа не отправлена: значения вне допустимого диапазона:"),
                           linie(zmienione)));
    return false;
}

void WashingProgramEditing::wezProces(int krok, int indeks)
{
    if (krok < 0 || krok >= program_.steps.size())
        return;
    // An index of -1, no selection, is stored as 0.
    pg::setField(program_.steps[krok], pg::Process, std::max(indeks, 0));
}

void WashingProgramEditing::wezTekst(int krok, int kolumna, const QString& tekst)
{
    // The step number and process columns are not typed, so they are turned away here; processes
    // go through wezProces.
    if (krok < 0 || krok >= program_.steps.size() || kolumna < pg::Hours || kolumna >= pg::kColumns)
        return;
    const Zakres z = zakres(kolumna);
    int wartosc = 0;
    QString komunikat;
    if (kolumna == pg::Delta) {
        bool ok = false;
        const double jednostki = tekst.trimmed().toDouble(&ok);
        // With infinite bounds this call tests only whether the text is a number; the range is
        // tested below on the rounded tenths. Both parsers have to accept the text.
        if (text::SprawdzZakres(tekst, -HUGE_VAL, HUGE_VAL) != 0 || !ok) {
            komunikat = tekstNieLiczby(kolumna, int(std::nearbyint(z.minimum / kSkalaDelty)),
                                       int(std::nearbyint(z.maksimum / kSkalaDelty)));
        } else {
            // Rounding comes before the range test, so with a maximum of 250 the text "25.04"
            // becomes 250 and is accepted, while "25.06" becomes 251 and is refused. The
            // comparison stays in double because a huge number would not fit the int conversion.
            const double dziesiate = std::nearbyint(jednostki * kSkalaDelty);
            if (dziesiate < z.minimum || dziesiate > z.maksimum)
                komunikat = tekstZakresu(int(std::nearbyint(z.minimum / kSkalaDelty)),
                                         int(std::nearbyint(z.maksimum / kSkalaDelty)));
            else
                wartosc = int(dziesiate);
        }
    } else {
        switch (text::SprawdzZakres(tekst, z.minimum, z.maksimum)) {
        case 0:
            // The range was checked on the text as typed, and a fraction that passed is rounded
            // here; under the default rounding mode a tie goes to the even number, so 2.5 gives 2.
            wartosc = int(std::nearbyint(tekst.trimmed().toDouble()));
            break;
        case 1:
            komunikat = tekstNieLiczby(kolumna, z.minimum, z.maksimum);
            break;
        default:
            komunikat = tekstZakresu(z.minimum, z.maksimum);
            break;
        }
    }
    if (!komunikat.isEmpty()) {
        // Refused, out of range or not a number ("8O", "2,5"): the step keeps the value it had.
        prompt_.ownMessage(komunikat);
        return;
    }
    // Reached only by an accepted value; delta arrives here in tenths like the stored field.
    pg::setField(program_.steps[krok], kolumna, wartosc);
}

bool WashingProgramEditing::wczytaj(const QString& sciezka)
{
    const int rozmiar = setup::TProgramProj::sizeFor(setup::TProgramProj::LongSteps);
    QFile plik(sciezka);
    QByteArray bajty;
    // A file of another size is refused by its size: its megabytes are not read for it.
    if (plik.open(QIODevice::ReadOnly) && plik.size() <= rozmiar + kDlugoscZnakuStrony)
        bajty = plik.readAll();
    // The page mark after the record; a file without one is read as before.
    const bool bezZnaku = bajty.size() == rozmiar;
    std::optional<text::CodePage> strona;
    // Only a file of exactly record plus mark is looked at for a mark. A mark that yields no page
    // leaves strona empty, and the file is refused below.
    if (bajty.size() == rozmiar + kDlugoscZnakuStrony)
        strona = stronaZnakuPliku(bajty.mid(rozmiar));
    // One test covers a file that did not open, a failed read, a wrong size and an unknown mark.
    // An oversized file was not read, so its empty array matches neither accepted size.
    if (plik.error() != QFileDevice::NoError || (!bezZnaku && !strona)) {
        prompt_.ownMessage(QCoreApplication::translate("vyx::WashingProgramEditing",
                                                       "Файл %1 не является программой (ожидается %2 байт).")
                               .arg(sciezka)
                               .arg(rozmiar));
        return false;
    }
    // Unpacked into a separate object because the question about the page needs the name, and a
    // cancelled question must leave the edited program alone.
    const setup::TProgramProj wczytany = setup::TProgramProj::unpack(bajty, 0, setup::TProgramProj::LongSteps);
    if (bezZnaku)
        strona = stronaBezZnaku(sciezka, wczytany.name);
    if (!strona)
        return false;
    // The program keeps the number it is edited under, whatever number the file carries.
    const qint32 numer = program_.number;
    program_ = wczytany;
    program_.number = numer;
    // The name has to be decoded before its bytes are cleared two lines below.
    nazwa_ = text::decode(*strona, program_.name);
    // Remembered so that a later save prefers the page this file used.
    stronaPliku_ = strona;
    program_.name.clear();
    // Values out of range are reported but still loaded, so the user can correct them in the grid;
    // mozeBycWyslany checks them again before a transfer.
    const QStringList linie = wartosciPozaZakresem();
    if (!linie.isEmpty())
        prompt_.ownMessage(TekstPozaGranicami(
            QCoreApplication::translate("vyx::WashingProgramEditing", "В файле %1 значения вне допустимого диапазона:")
                .arg(sciezka),
            linie));
    return true;
}

bool WashingProgramEditing::zapisz(const QString& sciezka)
{
    // The page that holds the name whole: the file's it came from, the controller's, the other one.
    text::CodePage strona = stronaPliku_.value_or(stronaSterownika());
    // The page changes only when the other one holds the name completely: a Cyrillic name with
    // Windows-1250 moves to Windows-1251. A name that fits neither keeps its page, and the prompt
    // below asks about the letters that would be lost.
    if (!ZnakiPozaStronaAnsi(strona, nazwa_).isEmpty() && ZnakiPozaStronaAnsi(drugaStrona(strona), nazwa_).isEmpty())
        strona = drugaStrona(strona);
    const NazwaDoWyslania n{
        QCoreApplication::translate("vyx::WashingProgramEditing", "Программа %1").arg(program_.number), nazwa_};
    if (!ZgodaNaLiteryPozaStrona(prompt_, strona, {n}, CelNazw::Plik))
        return false;
    // The encoded name goes into a copy, and program_ keeps its empty one.
    setup::TProgramProj zNazwa = program_;
    zNazwa.name = text::encode(strona, nazwa_);
    // The page's mark after the record, as the technology files mark theirs.
    const QByteArray bajty = zNazwa.pack() + znakStronyPliku(strona);
    QSaveFile plik(sciezka);
    // The order of the tests matters: commit() replaces the old file only after every byte was
    // written. When an earlier step fails, QSaveFile drops its temporary file and the existing one
    // survives.
    if (!plik.open(QIODevice::WriteOnly) || plik.write(bajty) != bajty.size() || !plik.commit()) {
        prompt_.ownMessage(QCoreApplication::translate("vyx::WashingProgramEditing", "Не удалось записать файл %1: %2")
                               .arg(sciezka, plik.errorString()));
        return false;
    }
    return true;
}

}  // namespace vyx
