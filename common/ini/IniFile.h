#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "common/text/Charsets.h"

namespace ini {

// An ini file with the semantics of the Windows profile routines:
// - section and key names compare case-insensitively ("[Opcje]" is "[opcje]");
// - values are kept exactly as written: no escaping, no quoting, no
//   interpolation (commas, quotes, backslashes, '%' stay); blanks around a
//   value are not part of it, as on Windows;
// - a missing file reads as empty, so every read gives its default;
// - the first of two equal sections or keys is the one read and written;
// - comment lines (';'), blank lines, other lines and the case and order of
//   every name are kept when the file is rewritten;
// - lines end with CR LF when written; the file is written to a temporary
//   name and renamed, so it is never left half-written.
// The file is read when the object is made (and by reload()). With autosave on
// (the default) each change is written at once, as WritePrivateProfileString
// does; with it off, changes wait for UpdateFile().
// Texts in the file are bytes; the QString calls go through the chosen code
// page (UTF-8 unless set), the *Bytes calls give the stored bytes.
// Not thread-safe: one object per thread.
class IniFile {
public:
    explicit IniFile(QString fileName, text::CodePage codePage = text::CodePage::Utf8);

    QString fileName() const { return fileName_; }
    text::CodePage codePage() const { return codePage_; }
    void setCodePage(text::CodePage codePage) { codePage_ = codePage; }
    bool autoSave() const { return autoSave_; }
    // A file that holds a password is written readable and writable by its owner only
    // (0600), also when an older copy of it was readable by others.
    bool ownerOnly() const { return ownerOnly_; }
    void setOwnerOnly(bool on) { ownerOnly_ = on; }
    void setAutoSave(bool on) { autoSave_ = on; }
    // The last read or write failure, empty when none.
    QString errorString() const { return error_; }

    // Reads the file again, dropping unsaved changes. A missing file is empty
    // (true); false when the file exists but cannot be read.
    bool reload();
    // Writes the file now (temporary file and rename). True on success.
    bool UpdateFile();

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    QByteArray readBytes(const QString& section, const QString& key, const QByteArray& defaultValue = {}) const;
    // GetPrivateProfileInt: an optional sign, then the leading decimal digits
    // ("0x" for hexadecimal) of the value; the default when there are none,
    // the key is missing or the number does not fit in 32 bits.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    // ReadInteger(..., default ? 1 : 0) != 0.
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    QStringList ReadSections() const;
    // The keys of the section, in file order.
    QStringList ReadSection(const QString& section) const;
    // "key=value" for each key of the section, in file order.
    QStringList ReadSectionValues(const QString& section) const;

    // Writes return false (and set errorString) when the name or value cannot
    // be stored as one line (a line break, a key with '=' or starting with
    // '[' or ';', a section name with ']', an empty name) or the file cannot
    // be written.
    bool WriteString(const QString& section, const QString& key, const QString& value);
    bool writeBytes(const QString& section, const QString& key, const QByteArray& value);
    bool WriteInteger(const QString& section, const QString& key, int value);
    bool WriteBool(const QString& section, const QString& key, bool value);  // "1" or "0"
    // Removes the section (every section of that name) with its keys.
    bool EraseSection(const QString& section);
    bool DeleteKey(const QString& section, const QString& key);

private:
    struct Line {
        QByteArray raw;  // the line as read, without its line end
        bool isKey = false;
        QByteArray key;    // trimmed, as written
        QByteArray value;  // trimmed, as written
    };
    struct Section {
        QByteArray header;  // the "[name]" line as read or made
        QByteArray name;
        QList<Line> lines;
    };

    bool sameName(const QByteArray& stored, const QString& wanted) const;
    const Section* findSection(const QString& section) const;
    Section* findSection(const QString& section);
    const Line* findKey(const QString& section, const QString& key) const;
    QByteArray encoded(const QString& textValue) const;
    bool changed();
    bool fail(const QString& message);

    QString fileName_;
    text::CodePage codePage_;
    bool autoSave_ = true;
    bool ownerOnly_ = false;
    bool byteOrderMark_ = false;
    QString error_;
    QList<Line> preamble_;  // lines before the first section
    QList<Section> sections_;
};

}  // namespace ini
