/*
 * Loads and stores the engine's line, retry and start-up options by three routes. A property bag
 * of strings is read by ReadProperties and produced by WriteProperties. The settings store is read
 * by ReadConfiguration and written by SaveConfiguration, which openPort calls after a successful
 * open. The INI file is read by ReadInitConfiguration and not written here. The first two routes
 * fill the same line_ fields, so whichever runs later wins.
 */
#include "link/engine/link_engine.h"

#include "platform/ini_file.h"
#include "platform/numeric.h"
#include "platform/settings_store.h"

namespace {

const QString StoreSection = QStringLiteral("BrontixSerial");
// Private-profile reads return at most this many characters of a value.
constexpr qsizetype IniValueLimit = 254;
constexpr int ExtendedLocations = 101;

// Numbers below 10 get a leading zero and larger ones stay as they are: 7 gives "E07", 42 gives
// "E42" and 101 gives "E101".
QString extendedKey(int n) {
    return n < 10 ? QStringLiteral("E0%1").arg(n) : QStringLiteral("E%1").arg(n);
}

// A stored value that is not a number keeps the default it would have had if missing.
qint16 numberOr(const QString& text, qint16 fallback) {
    const auto v = numeric::toInt16(text);
    return v ? *v : fallback;
}

} // namespace

// The nine keys here are the ones WriteProperties produces, and the values are text in the form
// ReadProperties parses, so a key that is added or renamed has to change in all three.
LinkEngine::StoredProperties LinkEngine::defaultStoredProperties() {
    return {
        {QStringLiteral("Baudrate"), QStringLiteral("19200")},
        {QStringLiteral("Parity"), QStringLiteral("n")},
        {QStringLiteral("StopBits"), QStringLiteral("1")},
        {QStringLiteral("DataBits"), QStringLiteral("8")},
        {QStringLiteral("Port"), QStringLiteral("2")},
        {QStringLiteral("DebugActive"), QStringLiteral("0")},
        {QStringLiteral("Handshaking"), QStringLiteral("0")},
        {QStringLiteral("NumberOfRetries"), QStringLiteral("4")},
        {QStringLiteral("RetriesInterval"), QStringLiteral("200")},
    };
}

// A key missing from the bag leaves its field as it was, except for handshaking, which is cleared
// on each call. A port that is already open keeps its settings until openPort hands it the new
// ones.
void LinkEngine::ReadProperties(const StoredProperties& stored) {
    auto number = [&](const char* key, qint16& field) {
        const auto it = stored.constFind(QString::fromLatin1(key));
        if (it != stored.constEnd())
            field = numberOr(*it, field);
    };
    number("Baudrate", line_.baudrate);
    if (const auto it = stored.constFind(QStringLiteral("Parity")); it != stored.constEnd())
        line_.parity = it->toLatin1();
    number("StopBits", line_.stopBits);
    number("DataBits", line_.dataBits);
    number("Port", line_.port);
    if (const auto it = stored.constFind(QStringLiteral("DebugActive")); it != stored.constEnd()) {
        // At load only the debug frame follows the stored flag.
        const auto v = numeric::toDouble(*it);
        // Two stored forms are understood: a number is on unless it is 0, other text is on only if
        // it reads "true" in any case. So "1" and "True" switch it on, "0" and "yes" switch it
        // off.
        const bool on = v ? *v != 0 : it->compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        line_.debugActive = on;
    }
    // Handshaking is stored but never read back: every load starts without it.
    transmit_.handshaking = false;
    number("NumberOfRetries", transmit_.numretries);
    number("RetriesInterval", transmit_.retriesInterval);
}

LinkEngine::StoredProperties LinkEngine::WriteProperties() const {
    return {
        {QStringLiteral("Baudrate"), QString::number(line_.baudrate)},
        {QStringLiteral("Parity"), QString::fromLatin1(line_.parity)},
        {QStringLiteral("StopBits"), QString::number(line_.stopBits)},
        {QStringLiteral("DataBits"), QString::number(line_.dataBits)},
        {QStringLiteral("Port"), QString::number(line_.port)},
        {QStringLiteral("DebugActive"),
         line_.debugActive ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("Handshaking"),
         transmit_.handshaking ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("NumberOfRetries"), QString::number(transmit_.numretries)},
        {QStringLiteral("RetriesInterval"), QString::number(transmit_.retriesInterval)},
    };
}

void LinkEngine::setRegistryKey(const QString& key) {
    // An empty name would write into an unnamed store.
    settings_.registryKey = key.isEmpty() ? QStringLiteral("Mendora") : key;
}

// Unlike ReadProperties, a missing or non-numeric value falls back to the fixed default given
// here, not to the field's present value. Without a settings store the fields stay as they are and
// the host is not told.
void LinkEngine::ReadConfiguration() {
    if (!platform_.settings)
        return;
    const SettingsStore& s = *platform_.settings;
    const QString& app = settings_.registryKey;
    auto read = [&](const char* key, const char* def) {
        return s.read(app, StoreSection, QString::fromLatin1(key), QString::fromLatin1(def));
    };
    line_.baudrate = numberOr(read("Baudrate", "19200"), 19200);
    const QString parity = read("Parity", "n");
    // An entry stored empty would leave a gap in the text lineSettings builds, as in "19200,,8,1",
    // so it counts as "n".
    line_.parity = parity.isEmpty() ? QByteArray("n") : parity.toLatin1();
    line_.stopBits = numberOr(read("StopBits", "1"), 1);
    line_.dataBits = numberOr(read("DataBits", "8"), 8);
    line_.port = numberOr(read("Port", "1"), 1);
    settings_.generatorType = numberOr(read("RadRF", "0"), 0);
    host_.lineSettingsChanged();
}

// Debug, handshaking and retry values are not written here; they travel through WriteProperties.
void LinkEngine::SaveConfiguration() {
    if (!platform_.settings)
        return;
    SettingsStore& s = *platform_.settings;
    const QString& app = settings_.registryKey;
    s.write(app, StoreSection, QStringLiteral("Baudrate"), QString::number(line_.baudrate));
    s.write(app, StoreSection, QStringLiteral("Parity"), QString::fromLatin1(line_.parity));
    s.write(app, StoreSection, QStringLiteral("StopBits"), QString::number(line_.stopBits));
    s.write(app, StoreSection, QStringLiteral("DataBits"), QString::number(line_.dataBits));
    s.write(app, StoreSection, QStringLiteral("Port"), QString::number(line_.port));
    s.write(app, StoreSection, QStringLiteral("RadRF"), QString::number(settings_.generatorType));
}

// The order matters: with the section gone, ReadConfiguration finds no entries and fills the
// fields with its own defaults, which SaveConfiguration then writes out. Saving before reading
// would put the old values back.
void LinkEngine::SaveDefaultConfiguration() {
    if (platform_.settings)
        platform_.settings->deleteSection(settings_.registryKey, StoreSection);
    ReadConfiguration();
    SaveConfiguration();
}

void LinkEngine::ReadInitConfiguration() {
    // Without an INI reader every option is its default, as with a missing file (and no file
    // is looked at, as no store is without a settings store).
    const QString file = platform_.file(QStringLiteral("temp.ini"));
    auto readOr = [&](const QString& section, const QString& key, const QString& defaultValue) {
        if (!platform_.ini)
            return defaultValue;
        return platform_.ini->read(file, section, key, defaultValue).left(IniValueLimit);
    };
    auto read = [&](const QString& section, const QString& key) {
        return readOr(section, key, QStringLiteral("0"));
    };
    if (const auto tm =
            numeric::toInt32(readOr(QStringLiteral("TM"), QStringLiteral("TM"), QStringLiteral("4"))))
        settings_.initialTechniqueMode = *tm;
    // Each flag has a section of its own holding a key of the same name. A missing key reads as
    // "0" and clears the flag, while text that is not a number leaves it unchanged.
    auto flag = [&](const char* name, bool& field) {
        const QString n = QString::fromLatin1(name);
        if (const auto v = numeric::toDouble(read(n, n)))
            field = *v != 0;
    };
    flag("ThirdTube", settings_.thirdTube);
    flag("SolapeFocos", settings_.solapeFocos);
    flag("AutocalRetry", settings_.autocalibrationRetry);

    // The list is rebuilt on each call and ends with 101 entries, so key n is found at index n -
    // 1: "E01" at 0, "E101" at 100. The values stay text.
    settings_.extendedPositions.clear();
    settings_.extendedPositions.reserve(ExtendedLocations);
    for (int n = 1; n <= ExtendedLocations; ++n)
        settings_.extendedPositions.append(platform_.ini
                                               ? read(QStringLiteral("Extended"), extendedKey(n))
                                               : QStringLiteral("0"));
}
