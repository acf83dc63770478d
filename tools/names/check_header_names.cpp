// check_header_names: holds the file rule of the house style on the headers of the given
// folders. A header that defines a class at namespace scope is named after its main type:
// it defines a class or struct of the file's name (Foo.h holds Foo); further types in it
// serve that one. A header that defines no class (plain records, functions, constants)
// is named after its topic. A struct that declares a virtual function or carries
// Q_OBJECT counts as a class.
//
//   check_header_names <source root> <folder>...
//
// Exit status 0 when every header follows the rule, 1 when one does not, 2 when a folder
// or a file cannot be read.

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>
#include <vector>

namespace {

struct TypeDefinition {
    QString name;
    bool isClass = false;
};

// The text without comments, string and character literals and preprocessor lines, each
// replaced by blanks so positions and braces inside them do not count.
QString codeOnly(const QString& source)
{
    QString out;
    out.reserve(source.size());
    const int n = int(source.size());
    bool lineStart = true;
    for (int i = 0; i < n;) {
        const QChar c = source.at(i);
        const QChar next = i + 1 < n ? source.at(i + 1) : QChar();
        if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            while (i < n && source.at(i) != QLatin1Char('\n'))
                ++i;
            continue;
        }
        if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const int end = int(source.indexOf(QLatin1String("*/"), i + 2));
            i = end < 0 ? n : end + 2;
            out.append(QLatin1Char(' '));
            continue;
        }
        if (lineStart && c == QLatin1Char('#')) {
            // A preprocessor line, with its continuations.
            while (i < n && source.at(i) != QLatin1Char('\n')) {
                if (source.at(i) == QLatin1Char('\\') && i + 1 < n && source.at(i + 1) == QLatin1Char('\n'))
                    ++i;
                ++i;
            }
            continue;
        }
        if (c == QLatin1Char('R') && next == QLatin1Char('"')) {
            const int open = int(source.indexOf(QLatin1Char('('), i + 2));
            if (open > 0) {
                const QString closing = QLatin1Char(')') + source.mid(i + 2, open - i - 2) + QLatin1Char('"');
                const int end = int(source.indexOf(closing, open));
                i = end < 0 ? n : end + int(closing.size());
                out.append(QLatin1String("\"\""));
                continue;
            }
        }
        const bool charLiteral = c == QLatin1Char('\'') && !(i > 0 && source.at(i - 1).isLetterOrNumber());
        if (c == QLatin1Char('"') || charLiteral) {
            int j = i + 1;
            while (j < n && source.at(j) != c && source.at(j) != QLatin1Char('\n')) {
                if (source.at(j) == QLatin1Char('\\'))
                    ++j;
                ++j;
            }
            i = j + 1;
            out.append(QLatin1String("\"\""));
            continue;
        }
        if (c == QLatin1Char('\n'))
            lineStart = true;
        else if (!c.isSpace())
            lineStart = false;
        out.append(c);
        ++i;
    }
    return out;
}

// The classes, structs and unions defined at namespace scope (not forward declarations,
// not enums, not types nested in a class or a function).
std::vector<TypeDefinition> namespaceScopeTypes(const QString& code)
{
    // For every brace: whether it opens a namespace (or an extern "C" block).
    static const QRegularExpression namespaceOpening(
        QStringLiteral("(\\bnamespace\\b[\\w:\\s]*|\\bextern\\s*\"\")\\s*$"));
    std::vector<std::pair<int, int>> otherBlocks;  // [open, close] of non-namespace braces
    std::vector<std::pair<int, bool>> open;
    for (int i = 0; i < code.size(); ++i) {
        if (code.at(i) == QLatin1Char('{')) {
            const QString before = code.mid(qMax(0, i - 200), qMin(i, 200));
            open.emplace_back(i, namespaceOpening.match(before).hasMatch());
        } else if (code.at(i) == QLatin1Char('}') && !open.empty()) {
            if (!open.back().second)
                otherBlocks.emplace_back(open.back().first, i);
            open.pop_back();
        }
    }
    const auto atNamespaceScope = [&](int pos) {
        for (const auto& [from, to] : otherBlocks)
            if (from < pos && pos < to)
                return false;
        return true;
    };
    const auto bodyOf = [&](int openBrace) {
        for (const auto& [from, to] : otherBlocks)
            if (from == openBrace)
                return code.mid(from, to - from);
        return QString();
    };

    static const QRegularExpression definition(QStringLiteral(
        "\\b(enum\\s+)?(class|struct|union)\\s+(?:\\[\\[[^\\]]*\\]\\]\\s*)?(?:[A-Z][A-Z0-9_]*_EXPORT\\s+)?(\\w+)"
        "\\s*(?:final\\s*)?(?=[:{])"));
    static const QRegularExpression classLike(QStringLiteral("\\bvirtual\\b|\\bQ_OBJECT\\b"));
    std::vector<TypeDefinition> types;
    for (auto it = definition.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty() || !atNamespaceScope(int(m.capturedStart())))
            continue;
        TypeDefinition type;
        type.name = m.captured(3);
        type.isClass = m.captured(2) == QLatin1String("class");
        if (!type.isClass) {
            const int brace = int(code.indexOf(QLatin1Char('{'), m.capturedEnd()));
            type.isClass = brace >= 0 && bodyOf(brace).contains(classLike);
        }
        types.push_back(type);
    }
    return types;
}

bool isBuildFolder(const QDir& root, const QString& relative)
{
    for (QString folder = QFileInfo(relative).path(); folder != QLatin1String("."); folder = QFileInfo(folder).path())
        if (QFileInfo::exists(root.filePath(folder + QStringLiteral("/CMakeCache.txt"))))
            return true;
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fputs("usage: check_header_names <source root> <folder>...\n", stderr);
        return 2;
    }
    const QDir root(QFileInfo(args.at(1)).absoluteFilePath());
    QStringList headers;
    for (const QString& folder : args.mid(2)) {
        if (!QFileInfo(root.filePath(folder)).isDir()) {
            std::fprintf(stderr, "no folder %s under %s\n", qPrintable(folder), qPrintable(root.path()));
            return 2;
        }
        QDirIterator it(root.filePath(folder), {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString relative = root.relativeFilePath(it.next());
            if (!isBuildFolder(root, relative))
                headers.append(relative);
        }
    }
    headers.sort();

    QStringList faults;
    for (const QString& path : headers) {
        QFile file(root.filePath(path));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 2;
        }
        const std::vector<TypeDefinition> types = namespaceScopeTypes(codeOnly(QString::fromUtf8(file.readAll())));
        const QString stem = QFileInfo(path).completeBaseName();
        bool hasClass = false;
        bool named = false;
        QStringList classes;
        for (const TypeDefinition& type : types) {
            named = named || type.name == stem;
            if (type.isClass) {
                hasClass = true;
                classes.append(type.name);
            }
        }
        if (hasClass && !named)
            faults.append(QStringLiteral("%1: defines %2 but no type named %3: name the file after its main class, "
                                         "or the class after the file")
                              .arg(path, classes.join(QStringLiteral(", ")), stem));
    }
    for (const QString& fault : faults)
        std::printf("%s\n", qPrintable(fault));
    if (!faults.isEmpty()) {
        std::printf("%lld of %lld header(s) misnamed; the rule is in docs/style.md\n",
                    static_cast<long long>(faults.size()), static_cast<long long>(headers.size()));
        return 1;
    }
    std::printf("%lld headers, each class in a header of its name\n", static_cast<long long>(headers.size()));
    return 0;
}
