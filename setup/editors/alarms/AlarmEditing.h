#pragma once

#include <functional>

#include <QStringList>

#include "common/report/GridPrintout.h"
#include "setup/editors/alarms/AlarmTransfer.h"
#include "setup/editors/shared/EditorContext.h"
#include "common/records/SectionRecords.h"

// The alarm window and the alarm list without their windows. The window works on its
// own copy of one alarm, which the opener hands back only on accept; the list works on
// the project's 21 alarms in place.
namespace setup {

inline constexpr int AlarmMessageBoxLength = 14;
inline constexpr int AlarmDelayMax = 65000;

// A text typed into a name box: cut to the box, Polish letters folded, at most
// `maxLength` bytes kept (no change of case).
QByteArray foldedName(const QString& typed, int boxLength, int strona, int maxLength);

class AlarmEditing {
public:
    AlarmEditing(const EditorContext& context, const TAlarmProj& record);

    const TAlarmProj& record() const { return record_; }
    static setuplink::TransferSection section() { return setuplink::TransferSection::Alarms; }
    static QVector<TAlarmProj> TProjekt::*table() { return &TProjekt::alarms; }
    QString subject() const;
    QString messageText() const;
    // Message (14 characters, Polish letters folded), delay, the combos' indexes, switches;
    // a held value the delay box or a combo cannot show stays while that control is left.
    void takeControls(const QString& message, int delay, int status, int relayLogic, const RelayPattern& relays);

    SectionTransferResult read();
    SectionTransferResult send();

    // "*.a1w": one record; a load keeps the alarm's number.
    bool load(const QString& path);
    bool save(const QString& path);
    static QString fileFilter() { return QStringLiteral("HLS (*.a1w)"); }

private:
    const EditorContext& context_;
    TAlarmProj record_;
};

class AlarmListing {
public:
    using AlarmOpener = std::function<bool(TAlarmProj&)>;

    explicit AlarmListing(const EditorContext& context);

    static setuplink::TransferSection section() { return setuplink::TransferSection::Alarms; }
    static QString subject();
    int rowCount() const;
    // "nr", "Nazwa", delay, status, relay logic.
    QStringList rowTexts(int row) const;
    bool edit(int nr, const AlarmOpener& opener);

    SectionTransferResult read();
    SectionTransferResult send();

    // "*.alw": the 21 records in slot order.
    bool load(const QString& path);
    bool save(const QString& path);
    static QString fileFilter() { return QStringLiteral("HLS (*.alw)"); }

    report::SiatkaDoDruku printout(const QString& title, const QStringList& columnTitles) const;

private:
    const EditorContext& context_;
};

}  // namespace setup
