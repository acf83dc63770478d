/*
 * Modal list windows for the operators and identifier lists of a KEV-120 terminal. The base window
 * owns a query and a grid over it and turns keys, double clicks and buttons into virtual add, edit
 * and delete calls, while the derived windows supply the SQL, the columns and those actions. An
 * edit takes the values of the current grid row, has them changed in an editor dialog, writes them
 * through Tdm1Kev and then calls odswiez() so that the grid is filled from a freshly opened query.
 * Derived constructors open the query themselves, after setting its parameter if there is one.
 */
#include "vyx/config/kev/TFormListaOperKev120.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ini/IniFile.h"
#include "common/prompt/Prompt.h"
#include "vyx/config/kev/TFormOperatorEdit.h"
#include "vyx/config/listprintouts/ListPrintouts.h"
#include "vyx/core/catalog/DeviceCatalogue.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/dictionaries/KevListStatements.h"
#include "vyx/core/events/Tdm1Kev.h"
#include "vyx/core/schema/IdentifierLengths.h"
#include "vyx/core/schema/SettingsRows.h"
#include "vyx/core/schema/Tdm1SchemaSession.h"

namespace vyx {

// Leaves the query closed, because a derived list may first have to set a parameter such as
// ID1_ID8. The derived constructor then calls q_.open() and fills the grid, in that order.
OknoListyKev::OknoListyKev(Tdm1& dm, const QStringList& sql, QList<DictionaryGrid::Kolumna> kolumny, QString kluczPola,
                           QWidget* parent)
    : QDialog(parent)
    , dm_(dm)
    , q_(dm.IBTransactionGet, sql)
    , kluczPola_(std::move(kluczPola))
{
    siatka_ = new DictionaryGrid(q_, std::move(kolumny), this);
    siatka_->setObjectName(QStringLiteral("DBGrid1"));
    siatka_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The grid normally has the focus and gets the keys first, so eventFilter() has to see them
    // before it does.
    siatka_->installEventFilter(this);
    // The call is made at the time of the click, when the object is fully built, so the derived
    // edytuj() runs and not the empty one of this class.
    connect(siatka_, &QAbstractItemView::doubleClicked, this, [this] { edytuj(); });
    przyciski_ = new QHBoxLayout;
    auto* l = new QVBoxLayout(this);
    l->addLayout(przyciski_);
    l->addWidget(siatka_);
}

// Finds a button by the object name given in dodajPrzycisk(); null when this window has no button
// of that name.
QPushButton* OknoListyKev::przycisk(const QString& nazwa) const
{
    return findChild<QPushButton*>(nazwa);
}

QPushButton* OknoListyKev::dodajPrzycisk(const char* nazwa, const QString& napis, const QString& podpowiedz,
                                         std::function<void()> akcja)
{
    auto* b = new QPushButton(napis, this);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setToolTip(podpowiedz);
    // An auto-default button that has the focus would take Enter as a click. With this off, Enter
    // reaches keyPressEvent() and edits the row.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, std::move(akcja));
    przyciski_->addWidget(b);
    return b;
}

void OknoListyKev::odswiez()
{
    // The key is taken before the query is closed, so that it names the row the user was on. With
    // ID_OPERATOR 7 current, wypelnij() gets 7 after the reopening and can return to that row even
    // if its other fields have changed.
    const QVariant klucz = siatka_->wartosc(kluczPola_);
    q_.close();
    q_.open();
    siatka_->wypelnij(kluczPola_, klucz);
}

// Calls the virtual actions, whose base versions are empty: in the operator list, which overrides
// only edytuj(), Insert and Ctrl+E are swallowed without effect, and so is Ctrl+E in TFormProgram.
void OknoListyKev::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Insert) {
        dodaj();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        edytuj();
        return;
    }
    if (e->key() == Qt::Key_E && (e->modifiers() & Qt::ControlModifier)) {
        usun();
        return;
    }
    // The remaining keys keep their dialog meaning; Esc closes the window this way.
    QDialog::keyPressEvent(e);
}

bool OknoListyKev::eventFilter(QObject* o, QEvent* e)
{
    if (o == siatka_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // This condition has to name the same keys as keyPressEvent(). A key handled only there
        // would go to the grid first, which may use it up.
        if (k->key() == Qt::Key_Insert || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter
            || (k->key() == Qt::Key_E && (k->modifiers() & Qt::ControlModifier))) {
            keyPressEvent(k);
            // Stops the event here, so the grid does not also act on the key and the action runs
            // once.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

TFormListaOperKev120::TFormListaOperKev120(Tdm1& dm, QWidget* parent)
    : OknoListyKev(dm, ZapytanieOperatorowKev(),
                   {{QStringLiteral("ID_OPERATOR"), tr("№"), {}},
                    {QStringLiteral("OPERATOR_NAME"), tr("Фамилия"), {}},
                    {QStringLiteral("OPERATOR_CODE"), tr("Код"), {}}},
                   QStringLiteral("ID_OPERATOR"), parent)
{
    setObjectName(QStringLiteral("FormListaOperKev120"));
    setWindowTitle(tr("Список"));
    dodajPrzycisk("BtnEdytuj", tr("Издание"), tr("Издание"), [this] { edytuj(); });
    dodajPrzycisk("BtnOdswiez", tr("Обновить"), tr("Обновить"), [this] { odswiez(); });
    dodajPrzycisk("BtnZamknij", tr("Закройте"), tr("Закройте"), [this] { reject(); });
    q_.open();
    siatka()->wypelnij();
    siatka()->setColumnWidth(0, 60);
    siatka()->setColumnWidth(1, 175);
    siatka()->setColumnWidth(2, 124);
    setGeometry(100, 60, 400, 500);
}

// Edits the current operator; an empty grid has no row to take values from. Cancelling the editor
// leaves both the database and the grid as they were.
void TFormListaOperKev120::edytuj()
{
    if (siatka()->pusta())
        return;
    const int numer = siatka()->wartosc(QStringLiteral("ID_OPERATOR")).toInt();
    QString nazwa = siatka()->wartosc(QStringLiteral("OPERATOR_NAME")).toString().trimmed();
    QString kod = siatka()->wartosc(QStringLiteral("OPERATOR_CODE")).toString().trimmed();
    // The PIN is not among the columns given to the grid, yet it is read through it by field name
    // like the others.
    QString pin = siatka()->wartosc(QStringLiteral("OPERATOR_PIN")).toString().trimmed();
    const bool ok = edytor ? edytor(numer, nazwa, kod, pin) : EdytujOperatoraKev(numer, nazwa, kod, pin, this);
    if (!ok)
        return;
    Tdm1Kev(dm_).ZmienOperatoraKEV(numer, nazwa, kod, pin);
    odswiez();
}

// The code length is fixed by the caller for the life of the window and is handed to the editor
// for both adding and editing. The row key ID_NUMBER is not a displayed column.
TFormListaID::TFormListaID(Tdm1& dm, int lista, const QString& nazwa, int dlugoscKodu, QWidget* parent)
    : OknoListyKev(dm, ZapytanieIdentyfikatorowKev(),
                   {{QStringLiteral("ID_NAME"), tr("Наименование "), {}}, {QStringLiteral("ID_CODE"), tr("Код "), {}}},
                   QStringLiteral("ID_NUMBER"), parent)
    , lista_(lista)
    , dlugosc_(dlugoscKodu)
{
    setObjectName(QStringLiteral("FormListaID"));
    setWindowTitle(tr("Список:  %1").arg(nazwa));
    dodajPrzycisk("BtnDodaj", tr("Добавить"), tr("Добавить"), [this] { dodaj(); });
    dodajPrzycisk("BtnEdytuj", tr("Издание"), tr("Издание"), [this] { edytuj(); });
    dodajPrzycisk("BtnDrukuj", tr("печатай"), tr("печатай"), [this] { drukuj(); });
    dodajPrzycisk("BtnOdswiez", tr("Обновить"), tr("Обновить"), [this] { odswiez(); });
    dodajPrzycisk("BtnZamknij", tr("Закройте"), tr("Закройте"), [this] { reject(); });
    // Selects which identifier list the shared query returns, so it has to be set before the query
    // is opened.
    q_.setParam(QStringLiteral("ID1_ID8"), lista);
    q_.open();
    siatka()->wypelnij();
    siatka()->setColumnWidth(0, 210);
    siatka()->setColumnWidth(1, 170);
    setGeometry(100, 60, 400, 500);
}

void TFormListaID::dodaj()
{
    // A negative number marks a new entry: EdytujIdKev() then shows an empty number field. The
    // number is not passed to the insert below.
    int numer = -1;
    QString nazwa, kod;
    const bool ok = edytor ? edytor(numer, dlugosc_, nazwa, kod) : EdytujIdKev(numer, dlugosc_, nazwa, kod, this);
    if (!ok)
        return;
    Tdm1Kev(dm_).DodajIdKEVNastepny(lista_, true, nazwa, kod);
    odswiez();
}

void TFormListaID::edytuj()
{
    if (siatka()->pusta())
        return;
    int numer = siatka()->wartosc(QStringLiteral("ID_NUMBER")).toInt();
    QString nazwa = siatka()->wartosc(QStringLiteral("ID_NAME")).toString().trimmed();
    // Trimmed because the editor compares the exact length: with a required length of 5, "12345"
    // followed by blanks would not match.
    QString kod = siatka()->wartosc(QStringLiteral("ID_CODE")).toString().trimmed();
    const bool ok = edytor ? edytor(numer, dlugosc_, nazwa, kod) : EdytujIdKev(numer, dlugosc_, nazwa, kod, this);
    if (!ok)
        return;
    Tdm1Kev(dm_).ZmienIdKEV(lista_, numer, nazwa, kod);
    odswiez();
}

void TFormListaID::usun()
{
    if (siatka()->pusta())
        return;
    // The number identifies the row to delete, while the name serves only for the question to the
    // user.
    const int numer = siatka()->wartosc(QStringLiteral("ID_NUMBER")).toInt();
    const QString nazwa = siatka()->wartosc(QStringLiteral("ID_NAME")).toString().trimmed();
    if (!ui::prompt().question(tr("Подтверждение"), tr("Удалить: %1").arg(nazwa)))
        return;
    Tdm1Kev(dm_).UsunIdKEV(lista_, numer);
    odswiez();
}

void TFormListaID::drukuj()
{
    DrukujListe(dm_, QString(kTypeKev120), q_, this);
}

// The same query as TFormListaID, but tied to list 1, with sorting by header click and with a
// placement that the destructor stores for the next showing.
TFormProgram::TFormProgram(Tdm1& dm, const QString& folderProgramu, QWidget* parent)
    : OknoListyKev(dm, ZapytanieIdentyfikatorowKev(),
                   {{QStringLiteral("ID_NAME"), tr("Наименование"), {}}, {QStringLiteral("ID_CODE"), tr("Код"), {}}},
                   QStringLiteral("ID_NUMBER"), parent)
    , plikIni_(folderProgramu + QStringLiteral("/vyx3.ini"))
{
    setObjectName(QStringLiteral("FormProgram"));
    setWindowTitle(tr("Список продуктов KEV"));
    dodajPrzycisk("BtnDodaj", QStringLiteral("+"), tr("Добавить"), [this] { dodaj(); });
    dodajPrzycisk("BtnEdytuj", QStringLiteral("..."), tr("Издание"), [this] { edytuj(); });
    dodajPrzycisk("BtnDrukuj", QStringLiteral("P"), tr("печатай"), [this] { drukuj(); });
    dodajPrzycisk("BtnOdswiez", QStringLiteral("R"), tr("Обновить"), [this] { odswiez(); });
    dodajPrzycisk("BtnZamknij", tr("Закройте"), tr("Закройте"), [this] { reject(); });
    connect(siatka()->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int k) { sortuj(k); });
    q_.setParam(QStringLiteral("ID1_ID8"), 1);
    q_.open();
    siatka()->wypelnij();
    // The placement of the last showing.
    const ini::IniFile ini(plikIni_);
    const QString s = QStringLiteral("program");
    // The defaults apply when the file has no such entry, as on a first showing: position 100, 60
    // and size 400 by 500, with columns of 210 and 170 below.
    setGeometry(ini.ReadInteger(s, QStringLiteral("Left"), 100), ini.ReadInteger(s, QStringLiteral("Top"), 60),
                ini.ReadInteger(s, QStringLiteral("Width"), 400), ini.ReadInteger(s, QStringLiteral("Height"), 500));
    const QString k = QStringLiteral("programs");
    for (int c = 0; c < 2; ++c)
        siatka()->setColumnWidth(c, ini.ReadInteger(k, QStringLiteral("Column%1Width").arg(c), c == 0 ? 210 : 170));
}

// Stores the placement however the window was closed. The grid can still be asked for its column
// widths, because child widgets are deleted later, in the QWidget base destructor. Section and key
// names must match those read in the constructor.
TFormProgram::~TFormProgram()
{
    ini::IniFile ini(plikIni_);
    ini.setOwnerOnly(true);  // "vyx3.ini" holds the database password
    const QString s = QStringLiteral("program");
    const QRect g = geometry();
    ini.WriteString(s, QStringLiteral("Left"), QString::number(g.left()));
    ini.WriteString(s, QStringLiteral("Top"), QString::number(g.top()));
    ini.WriteString(s, QStringLiteral("Width"), QString::number(g.width()));
    ini.WriteString(s, QStringLiteral("Height"), QString::number(g.height()));
    const QString k = QStringLiteral("programs");
    for (int c = 0; c < 2; ++c)
        ini.WriteString(k, QStringLiteral("Column%1Width").arg(c), QString::number(siatka()->columnWidth(c)));
    ini.UpdateFile();
}

void TFormProgram::dodaj()
{
    int dlugosc = 16;
    {
        // The inner block ends the schema session before the modal editor opens, so it is not held
        // while the user types. The length is read anew for each added product.
        schema::Tdm1SchemaSession session(dm_);
        dlugosc = IloscZnakowId(schema::SettingsRows(session), 1);
    }
    int numer = -1;
    QString nazwa, kod;
    const bool ok = edytor ? edytor(numer, dlugosc, nazwa, kod) : EdytujIdKev(numer, dlugosc, nazwa, kod, this);
    if (!ok)
        return;
    Tdm1Kev(dm_).DodajIdKEVNastepny(1, true, nazwa, kod);
    odswiez();
}

void TFormProgram::edytuj()
{
    if (siatka()->pusta())
        return;
    int numer = siatka()->wartosc(QStringLiteral("ID_NUMBER")).toInt();
    QString nazwa = siatka()->wartosc(QStringLiteral("ID_NAME")).toString().trimmed();
    QString kod = siatka()->wartosc(QStringLiteral("ID_CODE")).toString().trimmed();
    const int dlugosc = IlosciZnakowId[0];
    const bool ok = edytor ? edytor(numer, dlugosc, nazwa, kod) : EdytujIdKev(numer, dlugosc, nazwa, kod, this);
    if (!ok)
        return;
    Tdm1Kev(dm_).ZmienIdKEV(1, numer, nazwa, kod);
    odswiez();
}

void TFormProgram::drukuj()
{
    DrukujListe(dm_, QString(kTypeKev120), q_, this);
}

// Column 0 sorts by ID_NAME and the other one by ID_CODE, so the choice depends on the column
// order given in the constructor.
void TFormProgram::sortuj(int kolumna)
{
    const QString pole = kolumna == 0 ? QStringLiteral("ID_NAME") : QStringLiteral("ID_CODE");
    // When the order cannot be set, the rows and the sort arrow stay as they are, so the arrow
    // does not show an order the grid lacks.
    if (!dm_.UstawSortowanie(q_, pole, true))
        return;
    siatka()->wypelnij();
    // The arrow is set by hand to match the order just applied. It is ascending each time, so a
    // second click on the same title does not reverse it.
    siatka()->horizontalHeader()->setSortIndicatorShown(true);
    siatka()->horizontalHeader()->setSortIndicator(kolumna, Qt::AscendingOrder);
}

// The window lives on the stack: exec() returns once it is closed, and it is destroyed with its
// query on leaving the function.
void ListaOperatorowKev(Tdm1& dm, QWidget* parent)
{
    TFormListaOperKev120 f(dm, parent);
    f.exec();
}

void ListaIdKev(Tdm1& dm, int lista, const QString& nazwa, int dlugoscKodu, QWidget* parent)
{
    TFormListaID f(dm, lista, nazwa, dlugoscKodu, parent);
    f.exec();
}

}  // namespace vyx
