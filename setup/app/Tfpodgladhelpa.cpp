/*
 * Shows a help file in a modal, read-only window, choosing between plain text and HTML as it
 * loads.
 */
#include "setup/app/Tfpodgladhelpa.h"

#include <QFile>
#include <QFileInfo>
#include <QTextEdit>
#include <QVBoxLayout>

#include "setup/app/RtfText.h"

namespace setup {

Tfpodgladhelpa::Tfpodgladhelpa(QWidget* parent)
    : QDialog(parent, Qt::Tool)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new QTextEdit(this);
    view_->setReadOnly(true);
    layout->addWidget(view_);
    resize(600, 450);
}

bool Tfpodgladhelpa::loadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    // The content is tested before the name, so an RTF file is recognised under any extension,
    // even .htm. Only the other two forms depend on the extension or its absence.
    if (content.startsWith("{\\rtf"))
        view_->setPlainText(rtfToPlainText(content));
    else if (path.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive)
             || path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive))
        view_->setHtml(QString::fromUtf8(content));
    else
        view_->setPlainText(QString::fromLocal8Bit(content));
    return true;
}

QString helpCaption(int number)
{
    // Pads with zeros to two digits: 7 gives "F07" and 12 gives "F12".
    return QStringLiteral("F%1").arg(number, 2, 10, QLatin1Char('0'));
}

void PokazPomocFunkcji(int number, const QString& fileName, const std::function<void(Tfpodgladhelpa&)>& beforeExec)
{
    if (!QFileInfo::exists(fileName))
        return;
    Tfpodgladhelpa viewer;
    // Catches a file that exists but cannot be opened; no empty window is shown then.
    if (!viewer.loadFile(fileName))
        return;
    viewer.setWindowTitle(helpCaption(number));
    if (beforeExec)
        beforeExec(viewer);
    viewer.exec();
}

}  // namespace setup
