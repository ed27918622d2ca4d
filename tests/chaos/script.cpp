/*
 * Turns a run script into text and back, so that a failing run can be saved, edited and replayed.
 * Reading goes line by line: a line becomes a comment, a change to the setup or a step, and the
 * first one that fits none of these ends the parse with an error. Steps are checked only for a
 * known verb and a minimum number of words; what the words mean is left to whoever runs them.
 * Writing puts comments first, then settings, then steps in their order.
 */
#include "script.h"

#include <QFile>

#include <map>

namespace chaos {

namespace {

// Words each verb takes after it, at the least.
const std::map<QString, int>& verbs() {
    static const std::map<QString, int> v{
        {QStringLiteral("tap"), 1},  {QStringLiteral("hold"), 2},  {QStringLiteral("slide"), 4},
        {QStringLiteral("type"), 1}, {QStringLiteral("key"), 2},   {QStringLiteral("wait"), 1},
        {QStringLiteral("gen"), 1},  {QStringLiteral("fault"), 1}, {QStringLiteral("press"), 1},
        {QStringLiteral("until"), 2}, {QStringLiteral("choose"), 2},
        {QStringLiteral("keyboard"), 1}, {QStringLiteral("window"), 1},
    };
    return v;
}

// Returns false for an unknown name, which parse reports as an error. The on/off settings take any
// non-zero value as true, while positioner keeps the number itself.
bool setFlag(Setup& s, const QString& name, int value) {
    if (name == QLatin1String("thirdTube"))
        s.thirdTube = value != 0;
    else if (name == QLatin1String("tube3InTube2Reply"))
        s.tube3InTube2Reply = value != 0;
    else if (name == QLatin1String("solapeFocos"))
        s.solapeFocos = value != 0;
    else if (name == QLatin1String("autocalAsksRetry"))
        s.autocalAsksRetry = value != 0;
    else if (name == QLatin1String("autocalResultAfterExposure"))
        s.autocalResultAfterExposure = value != 0;
    else if (name == QLatin1String("autocalOk"))
        s.autocalOk = value != 0;
    else if (name == QLatin1String("positioner"))
        s.positioner = value;
    else
        return false;
    return true;
}

} // namespace

QString Script::text() const {
    QString out;
    for (const QString& c : comments)
        out += QStringLiteral("# ") + c + QLatin1Char('\n');
    // Only settings that differ from a default Setup are written: autocalOk false gives "set
    // autocalOk 0", true gives no line. The text therefore restores the same setup only when
    // parsed over a default base.
    const Setup d;
    const auto flag = [&out](const char* name, int value, int standard) {
        if (value != standard)
            out += QStringLiteral("set %1 %2\n").arg(QLatin1String(name)).arg(value);
    };
    flag("thirdTube", setup.thirdTube, d.thirdTube);
    flag("tube3InTube2Reply", setup.tube3InTube2Reply, d.tube3InTube2Reply);
    flag("solapeFocos", setup.solapeFocos, d.solapeFocos);
    flag("autocalAsksRetry", setup.autocalAsksRetry, d.autocalAsksRetry);
    flag("autocalResultAfterExposure", setup.autocalResultAfterExposure,
         d.autocalResultAfterExposure);
    flag("autocalOk", setup.autocalOk, d.autocalOk);
    flag("positioner", setup.positioner, d.positioner);
    for (const Step& s : steps)
        out += s.text() + QLatin1Char('\n');
    return out;
}

std::optional<Script> Script::parse(const QString& text, QString* error, const Setup& base) {
    Script script;
    script.setup = base;
    int lineNumber = 0;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        // Blank and comment lines count too, so the number in an error matches the line in an
        // editor.
        ++lineNumber;
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('#'))) {
            script.comments << line.mid(1).trimmed();
            continue;
        }
        // Runs of spaces collapse here, and Step::text() joins the words with single ones.
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const auto fail = [&](const char* why) -> std::optional<Script> {
            if (error)
                *error =
                    QStringLiteral("line %1: %2: %3").arg(lineNumber).arg(QLatin1String(why), line);
            return std::nullopt;
        };
        if (words[0] == QLatin1String("set")) {
            bool ok = false;
            const int value = words.value(2).toInt(&ok);
            // The size test must come first: a bare "set" has no words[1] to read.
            if (words.size() != 3 || !ok || !setFlag(script.setup, words[1], value))
                return fail("not a setting");
            continue;
        }
        const auto verb = verbs().find(words[0]);
        if (verb == verbs().end())
            return fail("unknown step");
        // The verb itself is not counted: "hold cmdResetT1" has one word after it, needs two and
        // is refused. Extra words pass.
        if (words.size() - 1 < verb->second)
            return fail("too few words");
        script.steps.append(Step{words});
    }
    return script;
}

std::optional<Script> Script::load(const QString& fileName, QString* error) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(fileName, f.errorString());
        return std::nullopt;
    }
    return parse(QString::fromUtf8(f.readAll()), error);
}

} // namespace chaos
