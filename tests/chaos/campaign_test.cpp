#include "campaign.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// The seeded fault campaign: the technician model on the real console, its panels and dialogs,
// against the generator simulator with faults, on the virtual clock. Each seed is one run of
// steps that ends the way a technician ends the day; any invariant it breaks fails the test
// with the seed and a shortened replay. The replays kept in replays/ are the faults the
// campaign found, each mended since: they must keep every invariant.

namespace {

using namespace chaos;

// A run of 400 steps is a quarter of an hour of simulated time and takes about 0.7 s, a directed
// run about 0.4 s (two to three times that under the sanitizers). The runs are shared out over
// four test shards that run side by side.
#ifdef MENDORA_CHAOS_SANITIZED
const FixedSeeds Fixed = fixedSeeds(true);
#else
const FixedSeeds Fixed = fixedSeeds(false);
#endif
constexpr int ShrinkBudget = 150;

// Runs one seed with a journal beside it: a crash leaves the steps so far behind, in the test's
// working directory. A failure is reported with a shortened replay.
RunResult journalled(const QString& name, quint32 seed,
                     const std::function<RunResult(Script*, const std::function<void(const Step&)>&)>& run) {
    Script script;
    QFile journal(QStringLiteral("chaos-%1.txt").arg(name));
    const bool journalOpen = journal.open(QIODevice::WriteOnly | QIODevice::Truncate);
    const RunResult result = run(&script, [&](const Step& step) {
        if (journalOpen) {
            journal.write(step.text().toUtf8() + '\n');
            journal.flush();
        }
    });
    journal.close();
    if (!result.failure) {
        journal.remove();
        return result;
    }
    const Script shortened = shrink(script, *result.failure, ShrinkBudget);
    ADD_FAILURE() << report(seed, result, shortened).toStdString();
    return result;
}

class Seed : public testing::TestWithParam<int> {};

TEST_P(Seed, KeepsEveryInvariant) {
    const auto seed = static_cast<quint32>(GetParam());
    journalled(QStringLiteral("seed-%1").arg(seed), seed, [&](Script* script, const auto& journal) {
        return runSeed(seed, Fixed.stepsPerRun, script, journal);
    });
}

INSTANTIATE_TEST_SUITE_P(Campaign, Seed, testing::Range(1, Fixed.seeds + 1));

// A run directed into each step of the console's sequences and each phase, with a fault landing
// while the console is there: together they reach every step under fault.
class Directed : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(Directed, ReachesItsStepUnderFaultAndKeepsEveryInvariant) {
    const auto [step, k] = GetParam();
    const quint32 seed = directedSeed(step, k);
    const char* name = sequenceSteps()[static_cast<size_t>(step)].name;
    const RunResult result = journalled(
        QStringLiteral("%1-%2").arg(QLatin1String(name)).arg(seed), seed,
        [&](Script* script, const auto& journal) {
            return runDirected(step, seed, Fixed.stepsPerRun / 2, script, journal);
        });
    EXPECT_TRUE(result.reached) << name << " was not reached on its route (seed " << seed << ")";
    EXPECT_TRUE(result.landed) << "no fault landed at " << name << " (seed " << seed << ")";
}

std::vector<std::pair<int, int>> directedRuns() {
    std::vector<std::pair<int, int>> out;
    for (int step = 0; step < Fixed.directedSteps; ++step)
        for (int k = 0; k < Fixed.directedPerStep; ++k)
            out.emplace_back(step, k);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Campaign, Directed, testing::ValuesIn(directedRuns()),
                         [](const testing::TestParamInfo<std::pair<int, int>>& info) {
                             std::string name =
                                 sequenceSteps()[static_cast<size_t>(info.param.first)].name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name + "_" + std::to_string(info.param.second);
                         });

std::vector<std::string> keptReplays() {
    std::vector<std::string> out;
    const QDir dir(QStringLiteral(MENDORA_CHAOS_REPLAYS));
    for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
        out.push_back(name.toStdString());
    return out;
}

class KeptReplay : public testing::TestWithParam<std::string> {};

TEST_P(KeptReplay, KeepsEveryInvariant) {
    const QString file =
        QDir(QStringLiteral(MENDORA_CHAOS_REPLAYS)).filePath(QString::fromStdString(GetParam()));
    QString error;
    const std::optional<Script> script = Script::load(file, &error);
    ASSERT_TRUE(script) << error.toStdString();
    const RunResult result = replay(*script);
    EXPECT_FALSE(result.failure) << report(0, result, *script).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Campaign, KeptReplay, testing::ValuesIn(keptReplays()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param.substr(0, info.param.size() - 4);
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(KeptReplay);

} // namespace
