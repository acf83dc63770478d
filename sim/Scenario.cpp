/*
 * Builds a set of simulated devices from a JSON scenario and runs them. load() gives every line
 * and LAN entry its own bus and puts configured personalities and their fault rules on it; start()
 * then opens the endpoints and stop() closes them. Line endpoints are made in start(), LAN
 * endpoints already in load(). withFixedTimes() works on the JSON text alone and touches no loaded
 * state.
 */
#include "sim/Scenario.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "sim/HlsPersonality.h"
#include "sim/PersonalityFactory.h"

namespace sim {

bool Scenario::load(const QByteArray& json, QString* error)
{
    // Every failure leaves the scenario empty, never half loaded, and this includes lines and LANs
    // from an earlier successful load.
    const auto fail = [&](const QString& text) {
        if (error)
            *error = text;
        lines_.clear();
        lans_.clear();
        return false;
    };
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    // Covers both text that does not parse and valid JSON with another top level, such as an
    // array.
    if (!doc.isObject())
        return fail(QStringLiteral("scenario is not a JSON object: %1").arg(parseError.errorString()));
    const QJsonArray lines = doc.object().value("lines").toArray();
    const QJsonArray lans = doc.object().value("lan").toArray();
    if (lines.isEmpty() && lans.isEmpty())
        return fail(QStringLiteral("scenario has no \"lines\" and no \"lan\""));
    lines_.clear();
    lans_.clear();
    for (int i = 0; i < lines.size(); ++i) {
        const QJsonObject lineJson = lines[i].toObject();
        Line line;
        line.name = lineJson.value("name").toString(QStringLiteral("line%1").arg(i + 1));
        line.link = lineJson.value("link").toString();
        line.bus = std::make_unique<SimBus>();
        for (const QJsonValue& deviceValue : lineJson.value("devices").toArray()) {
            const QJsonObject device = deviceValue.toObject();
            // The default of -1 makes a missing or non-numeric address fail the range check below.
            const int address = device.value("address").toInt(-1);
            if (address < 0 || address > 255)
                return fail(QStringLiteral("line %1: device address must be 0 to 255").arg(line.name));
            const QString family = device.value("family").toString();
            auto personality = createPersonality(family);
            if (!personality)
                return fail(QStringLiteral("line %1: unknown device family \"%2\" (known: %3)")
                                .arg(line.name, family, personalityFamilies().join(", ")));
            // Configured before the move into the bus, because the local pointer is empty
            // afterwards. A device without "state" gets an empty object.
            personality->configure(device.value("state").toObject());
            const auto a = static_cast<std::uint8_t>(address);
            line.bus->addDevice(a, std::move(personality));
            for (const QJsonValue& faultValue : device.value("faults").toArray()) {
                QString faultError;
                const auto rule = FaultRule::fromJson(faultValue.toObject(), &faultError);
                // One bad fault rule rejects the whole scenario, so a mistyped fault cannot pass
                // unnoticed as a device without it.
                if (!rule)
                    return fail(QStringLiteral("line %1, address %2: %3").arg(line.name).arg(address).arg(faultError));
                line.bus->addFault(a, *rule);
            }
        }
        lines_.push_back(std::move(line));
    }
    for (int i = 0; i < lans.size(); ++i) {
        const QJsonObject lanJson = lans[i].toObject();
        const QString name = lanJson.value("name").toString(QStringLiteral("lan%1").arg(i + 1));
        const QString family = lanJson.value("family").toString(QStringLiteral("qvex700"));
        // Read as 64 bits because the range goes up to 4294967295, beyond a signed 32-bit int. A
        // missing serial becomes -1 and is refused.
        const qint64 serial = lanJson.value("serial").toInteger(-1);
        const int port = lanJson.value("port").toInt(TcpEndpoint::kDefaultPort);
        if (serial < 0 || serial > 0xFFFFFFFFLL)
            return fail(QStringLiteral("lan %1: \"serial\" must be 0 to 4294967295").arg(name));
        if (port < 1 || port > 65535)
            return fail(QStringLiteral("lan %1: \"port\" must be 1 to 65535").arg(name));
        auto personality = createPersonality(family);
        if (!personality)
            return fail(QStringLiteral("lan %1: unknown device family \"%2\"").arg(name, family));
        QJsonObject state = lanJson.value("state").toObject();
        // The entry's own serial replaces one given in "state", so the device and its endpoint
        // have the same number.
        state.insert("serial", serial);
        personality->configure(state);
        Lan lan;
        lan.name = name;
        lan.bus = std::make_unique<SimBus>();
        // A LAN bus carries a single device. Its fault rules must be added under the same address
        // to reach it.
        constexpr std::uint8_t kAdapterAddress = 1;
        lan.bus->addDevice(kAdapterAddress, std::move(personality));
        for (const QJsonValue& faultValue : lanJson.value("faults").toArray()) {
            QString faultError;
            const auto rule = FaultRule::fromJson(faultValue.toObject(), &faultError);
            if (!rule)
                return fail(QStringLiteral("lan %1: %2").arg(name, faultError));
            lan.bus->addFault(kAdapterAddress, *rule);
        }
        // The bus is held by pointer, so the reference given here still names the same object
        // after the Lan is moved into the list.
        lan.endpoint = std::make_unique<TcpEndpoint>(*lan.bus, static_cast<std::uint32_t>(serial),
                                                     lanJson.value("host").toString(QStringLiteral("127.0.0.1")),
                                                     static_cast<quint16>(port));
        lan.endpoint->setCloseAtOnce(lanJson.value("closeAtOnce").toBool());
        lans_.push_back(std::move(lan));
    }
    return true;
}

// Rewrites the relative log times of the lines' devices as fixed ones, so that loading the result
// later gives the same log times. Returns an empty array if the text is not a JSON object.
QByteArray Scenario::withFixedTimes(const QByteArray& json, const QDateTime& now)
{
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    if (!doc.isObject())
        return {};
    // One base, cut to the minute, serves all entries and keeps their distances: at 14:20:35, a
    // minutesAgo of 30 becomes 13:50:00.
    const QDateTime base(now.date(), QTime(now.time().hour(), now.time().minute()));
    QJsonObject root = doc.object();
    QJsonArray lines = root.value("lines").toArray();
    for (qsizetype l = 0; l < lines.size(); ++l) {
        QJsonObject line = lines[l].toObject();
        QJsonArray devices = line.value("devices").toArray();
        for (qsizetype d = 0; d < devices.size(); ++d) {
            QJsonObject device = devices[d].toObject();
            QJsonObject state = device.value("state").toObject();
            if (!state.contains("log"))
                continue;
            QJsonArray log = state.value("log").toArray();
            for (qsizetype e = 0; e < log.size(); ++e) {
                QJsonObject entry = log[e].toObject();
                // An entry that already has a start keeps it, so running the result through again
                // does not move its log times.
                if (entry.contains("start"))
                    continue;
                const int minutesAgo = entry.value("minutesAgo").toInt(kDefaultLogMinutesAgo);
                entry.remove("minutesAgo");
                entry.insert("start", base.addSecs(-60 * minutesAgo).toString(Qt::ISODate));
                // The JSON objects and arrays here are copies. Each level has to be written back
                // into the one above, from the entry up to the root, or the change would be lost.
                log.replace(e, entry);
            }
            state.insert("log", log);
            device.insert("state", state);
            devices.replace(d, device);
        }
        line.insert("devices", devices);
        lines.replace(l, line);
    }
    root.insert("lines", lines);
    root.insert("fixedAt", base.toString(Qt::ISODate));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Needs a successful load() first. The first failure stops everything already started, so the
// scenario runs either whole or not at all.
bool Scenario::start(QString* error)
{
    for (Line& line : lines_) {
        line.endpoint = std::make_unique<PtyEndpoint>(*line.bus);
        if (!line.endpoint->start()) {
            // The message is fetched before stop(), while the endpoint still stands as it failed.
            if (error)
                *error = line.endpoint->errorString();
            stop();
            return false;
        }
        // An empty link means none is wanted. The link is made only after the endpoint has
        // started.
        if (!line.link.isEmpty() && !line.endpoint->linkTo(line.link)) {
            if (error)
                *error = QStringLiteral("cannot make the link %1").arg(line.link);
            stop();
            return false;
        }
    }
    for (Lan& lan : lans_) {
        if (!lan.endpoint->start()) {
            if (error)
                *error = lan.endpoint->errorString();
            stop();
            return false;
        }
    }
    return true;
}

void Scenario::stop()
{
    for (Line& line : lines_)
        if (line.endpoint)
            line.endpoint->stop();
    for (Lan& lan : lans_)
        lan.endpoint->stop();
}

}  // namespace sim
