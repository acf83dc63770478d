/*
 * Extracts the readable text of an RTF document in a single pass over its bytes. A stack with one
 * flag per open group says whether the current group is left out, while Decoder joins code page
 * bytes and Unicode characters in their original order. Formatting words are dropped, and
 * unbalanced braces or a cut-off end are tolerated without an error.
 */
#include "setup/app/RtfText.h"

#include <QSet>
#include <QStringDecoder>
#include <cctype>
#include <vector>

namespace setup {

namespace {

// Groups opened by these words hold tables, pictures or other data instead of body text. The match
// is exact, including case.
bool isSkippedDestination(const QByteArray& word)
{
    static const QSet<QByteArray> kSkipped
        = {"fonttbl",   "colortbl",           "stylesheet",        "info",      "pict",    "header",
           "footer",    "listtable",          "listoverridetable", "generator", "rsidtbl", "xmlnstbl",
           "themedata", "colorschememapping", "latentstyles",      "datastore", "object"};
    return kSkipped.contains(word);
}

// Collects single bytes and decodes them in runs as windows-1250; finish() must be called last to
// get the remaining run.
class Decoder {
public:
    Decoder()
        : decoder_("windows-1250")
    {
    }
    void byte(char b) { pending_.append(b); }
    void text(const QString& s)
    {
        // Bytes waiting from before must go out first, or the new text would overtake them.
        flush();
        out_ += s;
    }
    QString finish()
    {
        flush();
        return out_;
    }

private:
    void flush()
    {
        if (pending_.isEmpty())
            return;
        // Without that codec Latin-1 keeps the text going, though byte 0xB9 then gives "¹" instead
        // of "ą".
        out_ += decoder_.isValid() ? decoder_.decode(pending_) : QString::fromLatin1(pending_);
        pending_.clear();
    }
    QStringDecoder decoder_;
    QByteArray pending_;
    QString out_;
};

}  // namespace

QString rtfToPlainText(const QByteArray& rtf)
{
    Decoder out;
    // The bottom entry stands for text outside any group and is never popped, so back() stays
    // valid even after a surplus closing brace.
    std::vector<bool> skipStack{false};
    bool groupStart = false;
    int skipChars = 0;  // characters that stand in for the last \uN
    const int n = int(rtf.size());
    for (int i = 0; i < n; ++i) {
        const char c = rtf.at(i);
        const bool skipping = skipStack.back();
        if (c == '{') {
            // A nested group inherits the flag, so everything inside a skipped group is skipped
            // too.
            skipStack.push_back(skipping);
            groupStart = true;
            continue;
        }
        if (c == '}') {
            if (skipStack.size() > 1)
                skipStack.pop_back();
            groupStart = false;
            continue;
        }
        // Line breaks in the source are not text. They are passed over before groupStart is
        // cleared, so a word on the next line still counts as first in its group.
        if (c == '\r' || c == '\n')
            continue;
        const bool atGroupStart = groupStart;
        groupStart = false;
        if (c != '\\') {
            if (skipChars > 0) {
                --skipChars;
                continue;
            }
            if (!skipping)
                out.byte(c);
            continue;
        }
        if (i + 1 >= n)
            break;
        const char next = rtf.at(i + 1);
        if (next == '\\' || next == '{' || next == '}') {
            ++i;
            if (skipChars > 0)
                --skipChars;
            else if (!skipping)
                out.byte(next);
            continue;
        }
        if (next == '\'') {
            const QByteArray digits = rtf.mid(i + 2, 2);
            // Together with the loop's own step this passes all four characters: \'b9 gives byte
            // 0xB9, "ą". Invalid digits are consumed but add nothing.
            i += 3;
            bool ok = false;
            const int value = digits.toInt(&ok, 16);
            if (skipChars > 0)
                --skipChars;
            else if (ok && !skipping)
                out.byte(char(value));
            continue;
        }
        if (next == '*') {
            ++i;
            // Marks a destination that a reader may ignore if unknown; here the whole group is
            // left out.
            if (atGroupStart)
                skipStack.back() = true;
            continue;
        }
        if (!std::isalpha(static_cast<unsigned char>(next))) {
            ++i;  // control symbol such as \~ or \-
            if (next == '~' && !skipping)
                out.text(QStringLiteral("\u00A0"));
            continue;
        }
        int j = i + 1;
        while (j < n && std::isalpha(static_cast<unsigned char>(rtf.at(j))))
            ++j;
        const QByteArray word = rtf.mid(i + 1, j - i - 1);
        int k = j;
        if (k < n && (rtf.at(k) == '-' || std::isdigit(static_cast<unsigned char>(rtf.at(k))))) {
            ++k;
            while (k < n && std::isdigit(static_cast<unsigned char>(rtf.at(k))))
                ++k;
        }
        const QByteArray param = rtf.mid(j, k - j);
        // One space only ends the control word and belongs to it; a second one would be text.
        if (k < n && rtf.at(k) == ' ')
            ++k;
        i = k - 1;
        if (atGroupStart && isSkippedDestination(word)) {
            skipStack.back() = true;
            continue;
        }
        if (skipping)
            continue;
        if (word == "par" || word == "line")
            out.text(QStringLiteral("\n"));
        else if (word == "tab")
            out.text(QStringLiteral("\t"));
        else if (word == "u") {
            int code = param.toInt();
            if (code < 0)
                code += 65536;
            out.text(QString(QChar(char16_t(code))));
            skipChars = 1;
        }
    }
    return out.finish();
}

}  // namespace setup
