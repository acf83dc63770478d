/*
 * Shows a message with steps for moving an exported folder to another computer.
 * PokazInstrukcjeDiagnostyki creates the dialog, fills in the text for the given folder and blocks
 * until the dialog is closed.
 */
#include "vyx/ui/diagnostics/TFInfoDaneDiagn.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vyx {

QString TekstInstrukcjiDiagnostyki(const QString& folder)
{
    // The folder is written with the platform's own separators, so on Windows "C:/dane" reads as
    // "C:\dane" and can be copied into a file manager.
    return QStringLiteral("Wysłanie danych diagnostycznych:\r\n1. Przenieś katalog ") + QDir::toNativeSeparators(folder)
        + QStringLiteral(
               " za pomocą np. PENDIVEa na komputer posiadający dostęp do sieci\r\n"
               "2. Na komputerze docelowym uruchomić Dorvino.exe który znajduje się w przeniesionym katalogu");
}

TFInfoDaneDiagn::TFInfoDaneDiagn(QWidget* parent)
    : QDialog(parent)
    , Label1(new QLabel(this))
{
    setObjectName(QStringLiteral("TFInfoDaneDiagn"));
    setWindowTitle(tr("Info"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    // A wrapping label may shrink to a narrow column; the minimum width keeps long folder paths
    // and sentences readable.
    Label1->setMinimumWidth(420);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addWidget(ok, 0, Qt::AlignHCenter);
}

void TFInfoDaneDiagn::UstawTekstInstrukcji(const QString& folder)
{
    Label1->setText(TekstInstrukcjiDiagnostyki(folder));
}

QString TFInfoDaneDiagn::tekst() const
{
    return Label1->text();
}

void PokazInstrukcjeDiagnostyki(const QString& folder, QWidget* parent)
{
    TFInfoDaneDiagn okno(parent);
    okno.UstawTekstInstrukcji(folder);
    okno.exec();
}

}  // namespace vyx
