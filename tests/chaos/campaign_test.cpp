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

// A run of 400 steps is a quarter of an hour of simulated time and takes about 0.35 s (0.75 s
// under the sanitizers). The seeds are shared out over four test shards that run side by side:
// about 45 s of wall time for the campaign, and 30 s in the sanitizer pass with fewer seeds.
constexpr int StepsPerRun = 400;
#ifdef MENDORA_CHAOS_SANITIZED
constexpr int Seeds = 160;
#else
constexpr int Seeds = 480;
#endif
constexpr int ShrinkBudget = 150;

class Seed : public testing::TestWithParam<int> {};

TEST_P(Seed, KeepsEveryInvariant) {
    const auto seed = static_cast<quint32>(GetParam());
    Script script;
    // A crash leaves the steps so far behind, in the test's working directory.
    QFile journal(QStringLiteral("chaos-seed-%1.txt").arg(seed));
    const bool journalOpen = journal.open(QIODevice::WriteOnly | QIODevice::Truncate);
    const RunResult result = runSeed(seed, StepsPerRun, &script, [&](const Step& step) {
        if (journalOpen) {
            journal.write(step.text().toUtf8() + '\n');
            journal.flush();
        }
    });
    journal.close();
    if (!result.failure) {
        journal.remove();
        return;
    }
    const Script shortened = shrink(script, *result.failure, ShrinkBudget);
    ADD_FAILURE() << report(seed, result, shortened).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Campaign, Seed, testing::Range(1, Seeds + 1));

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
