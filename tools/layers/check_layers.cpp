// check_layers: reads every quoted #include of the tree's .h and .cpp files and reports
// each one whose folder -> folder arrow the layer table does not allow, and each widget
// header included by a room that must stay free of Qt Widgets.
//
//   check_layers <source root> <layer table> <QtWidgets include folder>
//
// Exit status 0 when every include follows the table, 1 when one does not, 2 when the
// table or the tree cannot be read. The table's format is described at its top.

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

struct LayerTable {
    QHash<QString, QStringList> rooms;       // room -> folders it may include
    QHash<QString, QStringList> testExtras;  // tests/X -> further folders its tests may include
    QSet<QString> noWidgets;
};

bool within(const QString& folder, const QString& outer)
{
    return folder == outer || folder.startsWith(outer + QLatin1Char('/'));
}

// Whether a folder named on a line covers the folder: itself and its sub-folders, or only
// itself when the line names it with a closing "/." (a room's shared part beside the
// rooms of its sub-folders).
bool covers(const QString& listed, const QString& folder)
{
    if (listed.endsWith(QLatin1String("/.")))
        return folder == listed.chopped(2);
    return within(folder, listed);
}

QString parentFolder(const QString& folder)
{
    const int slash = folder.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : folder.left(slash);
}

// The longest key of the map that contains the folder, or an empty text.
QString longestCover(const QHash<QString, QStringList>& map, QString folder)
{
    while (!folder.isEmpty()) {
        if (map.contains(folder))
            return folder;
        folder = parentFolder(folder);
    }
    return {};
}

bool readTable(const QString& path, LayerTable& table, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    int lineNumber = 0;
    QTextStream in(&file);
    while (!in.atEnd()) {
        ++lineNumber;
        QString line = in.readLine();
        const int hash = line.indexOf(QLatin1Char('#'));
        if (hash >= 0)
            line.truncate(hash);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon <= 0) {
            error = QStringLiteral("%1:%2: expected \"room: folders\"").arg(path).arg(lineNumber);
            return false;
        }
        const QString key = line.left(colon).trimmed();
        const QStringList folders
            = line.mid(colon + 1).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (key == QLatin1String("no-widgets"))
            for (const QString& folder : folders)
                table.noWidgets.insert(folder);
        else if (key.startsWith(QLatin1String("tests/")))
            table.testExtras.insert(key, folders);
        else
            table.rooms.insert(key, folders);
    }
    return true;
}

// Whether a file of the program folder `from` may include a header of folder `to`.
bool allowedInProgram(const LayerTable& table, const QString& from, const QString& to)
{
    const QString fromRoom = longestCover(table.rooms, from);
    if (fromRoom.isEmpty())
        return false;
    if (longestCover(table.rooms, to) == fromRoom)
        return true;
    const QStringList& folders = table.rooms.value(fromRoom);
    return std::any_of(folders.begin(), folders.end(), [&](const QString& f) { return covers(f, to); });
}

bool isTestFolder(const QString& folder)
{
    return within(folder, QStringLiteral("tests"));
}

// tests/X follows X's line; it may also include sim, the tests/ helpers of what X may
// include, and what a "tests/X:" line adds (with that folder's tests/ helpers).
bool allowed(const LayerTable& table, const QString& from, const QString& to)
{
    if (!isTestFolder(from))
        return allowedInProgram(table, from, to);
    const QString program = from.mid(6);
    const QString extraKey = longestCover(table.testExtras, from);
    const QStringList extras = table.testExtras.value(extraKey);
    const auto extra = [&](const QString& target) {
        return std::any_of(extras.begin(), extras.end(), [&](const QString& f) { return covers(f, target); });
    };
    if (isTestFolder(to))
        return allowedInProgram(table, program, to.mid(6)) || extra(to.mid(6));
    if (within(to, QStringLiteral("sim")))
        return true;
    if (extra(to))
        return true;
    return allowedInProgram(table, program, to);
}

bool widgetFree(const LayerTable& table, const QString& folder)
{
    if (isTestFolder(folder))
        return false;
    const QString room = longestCover(table.rooms, folder);
    return table.noWidgets.contains(room);
}

bool isBuildFolder(const QDir& root, const QString& relative)
{
    const QString top = relative.section(QLatin1Char('/'), 0, 0);
    if (top.startsWith(QLatin1Char('.')) || top.startsWith(QLatin1String("build")))
        return true;
    for (QString folder = parentFolder(relative); !folder.isEmpty(); folder = parentFolder(folder))
        if (QFileInfo::exists(root.filePath(folder + QStringLiteral("/CMakeCache.txt"))))
            return true;
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fputs("usage: check_layers <source root> <layer table> <QtWidgets include folder>\n", stderr);
        return 2;
    }
    const QDir root(QFileInfo(args.at(1)).absoluteFilePath());
    const QDir widgetHeaders(args.at(3));
    LayerTable table;
    QString error;
    if (!readTable(args.at(2), table, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    if (!widgetHeaders.exists(QStringLiteral("QWidget"))) {
        std::fprintf(stderr, "no QWidget header in %s\n", qPrintable(widgetHeaders.path()));
        return 2;
    }

    static const QRegularExpression includeLine(QStringLiteral("^\\s*#\\s*include\\s*([\"<])([^\">]+)[\">]"));
    QStringList files;
    QDirIterator it(root.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = root.relativeFilePath(it.next());
        if (!isBuildFolder(root, relative))
            files.append(relative);
    }
    files.sort();
    if (files.isEmpty()) {
        std::fprintf(stderr, "no .h or .cpp file under %s\n", qPrintable(root.path()));
        return 2;
    }

    QStringList faults;
    QSet<QString> unknownFolders;
    for (const QString& path : files) {
        QFile file(root.filePath(path));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 2;
        }
        const QString from = parentFolder(path);
        const QString fromChecked = isTestFolder(from) ? from.mid(6) : from;
        if (longestCover(table.rooms, fromChecked).isEmpty())
            unknownFolders.insert(from);
        const bool noWidgets = widgetFree(table, from);
        int lineNumber = 0;
        while (!file.atEnd()) {
            ++lineNumber;
            const QString line = QString::fromUtf8(file.readLine());
            const QRegularExpressionMatch m = includeLine.match(line);
            if (!m.hasMatch())
                continue;
            const QString header = m.captured(2);
            const QString where = QStringLiteral("%1:%2: ").arg(path).arg(lineNumber);
            if (m.captured(1) == QLatin1String("<")) {
                if (noWidgets && (header.startsWith(QLatin1String("QtWidgets")) || widgetHeaders.exists(header)))
                    faults.append(where + QStringLiteral("%1 is free of widgets (#include <%2>)").arg(from, header));
                continue;
            }
            // The compiler looks beside the including file first, then from the root.
            QString to;
            const QString beside = QDir::cleanPath(from.isEmpty() ? header : from + QLatin1Char('/') + header);
            if (QFileInfo::exists(root.filePath(beside)))
                to = parentFolder(beside);
            else if (QFileInfo::exists(root.filePath(header)))
                to = parentFolder(QDir::cleanPath(header));
            else
                continue;  // generated in the build folder
            if (to == from || allowed(table, from, to))
                continue;
            faults.append(where + QStringLiteral("%1 -> %2 (#include \"%3\")").arg(from, to, header));
        }
    }

    QStringList unknown = unknownFolders.values();
    unknown.sort();
    for (const QString& folder : unknown)
        faults.append(QStringLiteral("%1: no line of the layer table covers this folder").arg(folder));
    for (const QString& fault : faults)
        std::printf("%s\n", qPrintable(fault));
    if (!faults.isEmpty()) {
        std::printf("%lld fault(s); the allowed arrows are in %s\n", static_cast<long long>(faults.size()),
                    qPrintable(args.at(2)));
        return 1;
    }
    std::printf("%lld files, every include follows %s\n", static_cast<long long>(files.size()), qPrintable(args.at(2)));
    return 0;
}
