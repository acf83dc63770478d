/*
 * Asks for a company name and then exports diagnostic data, either over the internet or into a
 * chosen folder. Both buttons lead to UtworzDaneDiagnostyczne, which prepares folders, packs the
 * data and delivers it, stopping at the first step that fails. The steps share one text, opis,
 * that carries the reason into the error message. The dialog keeps only a reference to the export
 * object, which must therefore outlive it.
 */
#include "vyx/ui/diagnostics/TFdanediag.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/prompt/Prompt.h"
#include "vyx/core/diagnostics/DiagnosticExport.h"
#include "vyx/ui/FolderChooser.h"
#include "vyx/ui/diagnostics/TFInfoDaneDiagn.h"

namespace vyx {

namespace {

// The hourglass while the export runs, restored on every way out.
struct KursorCzekania {
    // Qt keeps override cursors on a stack, so each set needs exactly one restore; tying the pair
    // to an object's lifetime covers the early returns.
    KursorCzekania() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~KursorCzekania() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

TFdanediag::TFdanediag(DiagnosticExport& eksport, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , EditFirma(new QLineEdit(this))
    , ButtonWyslij(new QPushButton(this))
    , ButtonDoPliku(new QPushButton(this))
    , eksport_(eksport)
{
    setObjectName(QStringLiteral("TFdanediag"));
    setWindowTitle(tr("Создание диагностических данных"));
    // Held as a callable so that the instruction window can be replaced; an empty one is allowed
    // and skips that step.
    pokazInstrukcje = [this](const QString& folder) { PokazInstrukcjeDiagnostyki(folder, this); };
    auto* etykieta = new QLabel(tr("Наименование фирмы"), this);
    etykieta->setBuddy(EditFirma);
    EditFirma->setObjectName(QStringLiteral("EditFirma"));
    ButtonWyslij->setObjectName(QStringLiteral("ButtonWyslij"));
    ButtonWyslij->setText(tr("Отправить через интернет"));
    ButtonDoPliku->setObjectName(QStringLiteral("ButtonDoPliku"));
    ButtonDoPliku->setText(tr("Отправить в файл"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(etykieta);
    l->addWidget(EditFirma);
    l->addWidget(ButtonWyslij);
    l->addWidget(ButtonDoPliku);
    setMinimumWidth(320);
    connect(ButtonWyslij, &QPushButton::clicked, this, [this] { UtworzDaneDiagnostyczne(true); });
    connect(ButtonDoPliku, &QPushButton::clicked, this, [this] { UtworzDaneDiagnostyczne(false); });
}

void TFdanediag::blad(const QString& tekst)
{
    ui::prompt().message(ui::MessageIcon::Error, windowTitle(), tekst);
}

// Returns true only after the data was delivered, and only then closes the dialog with an accepted
// result.
bool TFdanediag::UtworzDaneDiagnostyczne(bool wyslij)
{
    if (wyslij) {
        // Without the mail server or the recipient the maker would never hear of the
        // upload: refused before anything is packed.
        const QString brak = missingUploadSetting(eksport_.ustawienia);
        if (!brak.isEmpty()) {
            blad(tr("Диагностические данные не отправлены: в файле vyx3.ini не задан параметр %1 (раздел [%2]).")
                     .arg(brak, QString::fromLatin1(kSekcjaDiagnostyki)));
            // Returns while both buttons are still visible, so the user can choose the file export
            // instead.
            return false;
        }
    }
    // Both buttons go before the work starts, so a second export cannot be started from this
    // window while one is running.
    for (QPushButton* b : {ButtonWyslij, ButtonDoPliku}) {
        b->setEnabled(false);
        b->hide();
    }
    QString cel;
    {
        KursorCzekania kursor;
        QString opis;
        if (!eksport_.przygotujFoldery(opis)) {
            blad(tr("Не удалось создать диагностические данные:") + QLatin1Char('\n') + opis);
            return false;
        }
        if (!wyslij) {
            QString wybrany;
            WybierzFolder(this, tr("Отправить в файл"), wybrany);
            // A cancelled choice or a folder that does not exist ends the export without a
            // message, before anything is packed.
            if (wybrany.isEmpty() || !QDir(wybrany).exists())
                return false;
            cel = FolderDocelowyDiagnostyki(wybrany, eksport_.zegar().date());
        }
        QString zip;
        if (!eksport_.SpakujDaneDiagnostyczne(zip, opis)) {
            blad(tr("Не удалось создать диагностические данные:") + QLatin1Char('\n') + opis);
            return false;
        }
        const QString firma = EditFirma->text();
        // Both ways deliver the same archive and company name; cel is filled only for the folder
        // export.
        const bool zrobione = wyslij ? eksport_.WyslijPrzezInternet(zip, firma, opis)
                                     : eksport_.ZapiszDiagnostykeDoFolderu(zip, firma, cel, opis);
        if (!zrobione) {
            blad(tr("Не удалось отправить диагностические данные:") + QLatin1Char('\n') + opis);
            return false;
        }
    }
    // Stands outside the block above so that the hourglass is already gone while the instructions
    // are on screen.
    if (!wyslij && pokazInstrukcje)
        pokazInstrukcje(cel);
    accept();
    return true;
}

void PokazDaneDiagnostyczne(DiagnosticExport& eksport, QWidget* parent)
{
    TFdanediag okno(eksport, parent);
    okno.exec();
}

}  // namespace vyx
