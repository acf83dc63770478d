/*
 * Builds a small tool window with one button for each entry of narzedziaSerwisowe(), so a new
 * entry there gets its button without a change here. A click starts the tool and shows a warning
 * only when OpisStartuNarzedzia returns a text; the window stays open either way.
 */
#include "vyx/ui/service/TfProgramySerwisowe.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/MessageBoxes.h"
#include "vyx/ui/service/ServiceTools.h"

namespace vyx {

TfProgramySerwisowe::TfProgramySerwisowe(const QString& folderProgramu, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("fProgramySerwisowe"));
    setWindowTitle(tr("Инструменты настройки"));
    auto* uklad = new QVBoxLayout(this);
    for (const NarzedzieSerwisowe& n : narzedziaSerwisowe()) {
        auto* b = new QPushButton(QString::fromUtf8(n.napis));
        b->setObjectName(QLatin1String(n.przycisk));
        b->setMinimumHeight(36);
        const QString program = QString::fromUtf8(n.program);
        // The click comes long after the constructor has returned, so the folder and the path are
        // captured as copies and not by reference.
        connect(b, &QPushButton::clicked, this, [this, folderProgramu, program] {
            // A tool that is not installed, or does not start, is named with its file.
            const QString opis = OpisStartuNarzedzia(UruchomNarzedzie(folderProgramu, program));
            if (!opis.isEmpty())
                ui::PokazOstrzezenie(tr("Предупреждение"), opis);
        });
        uklad->addWidget(b);
    }
    uklad->addStretch();
    zamknij_ = new QPushButton(tr("Закройте"));
    zamknij_->setObjectName(QStringLiteral("BitBtn1"));
    connect(zamknij_, &QPushButton::clicked, this, &QDialog::accept);
    uklad->addWidget(zamknij_);
    resize(260, 260);
}

QPushButton* TfProgramySerwisowe::przycisk(const QString& nazwa) const
{
    // Looks the button up by its object name, the one from the tool list or "BitBtn1" for the
    // close button; an unknown name gives nullptr.
    return findChild<QPushButton*>(nazwa);
}

void PokazProgramySerwisowe(const QString& folderProgramu, QWidget* parent)
{
    TfProgramySerwisowe okno(folderProgramu, parent);
    okno.exec();
}

}  // namespace vyx
