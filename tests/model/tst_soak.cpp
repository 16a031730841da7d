// The random-event soak over the tutor's registered screens (soak.h): a run
// from a fixed seed, a run from a fresh seed that it prints, and a fault
// planted in a question screen, which the soak must catch and reduce.
//
// ONDIVAR_SOAK_EVENTS sets the events of each run (200,000 unless given);
// ONDIVAR_SOAK_SEED gives the "fresh" seed, to run a printed one again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

#include "quizzes/question_screen.h"
#include "screens.h"
#include "soak.h"
#include "ui/recording_host.h"

using namespace ondivar;

namespace {

constexpr std::uint64_t kFixedSeed = 1996;

long soakEvents() {
    const char* given = std::getenv("ONDIVAR_SOAK_EVENTS");
    return given != nullptr ? std::atol(given) : 200000;
}

std::uint64_t freshSeed() {
    if (const char* given = std::getenv("ONDIVAR_SOAK_SEED")) return std::strtoull(given, nullptr, 10);
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) | device();
}

// The registered screens that show when they are opened on their own.
std::set<std::string> screensThatShow(const ui::Registry& registry) {
    std::set<std::string> out;
    for (const std::string& name : registry.names()) {
        ui::RecordingHost host;
        ui::Desktop desktop(registry, host);
        desktop.open(name);
        if (desktop.isOpen(name)) out.insert(name);
    }
    return out;
}

void expectEveryRuleHolds(const soak::Report& report) {
    ASSERT_FALSE(report.failure) << report.text();
    std::cout << report.text();
    EXPECT_EQ(report.events, soakEvents());
    for (const std::string& name : screensThatShow(allScreens())) {
        EXPECT_EQ(report.screensShown.count(name), 1u) << name << " was never shown: the soak does not reach it";
    }
}

}  // namespace

TEST(Soak, EveryRuleHoldsFromTheFixedSeed) {
    expectEveryRuleHolds(soak::run(allScreens(), kFixedSeed, soakEvents()));
}

TEST(Soak, EveryRuleHoldsFromAFreshSeed) {
    const std::uint64_t seed = freshSeed();
    std::cout << "soak: fresh seed " << seed << " (ONDIVAR_SOAK_SEED=" << seed << " runs it again)\n";
    expectEveryRuleHolds(soak::run(allScreens(), seed, soakEvents()));
}

// A question screen, in the place of one of the tutor's, with a fifth, wrong
// answer that unlocks the forward button.
class FaultyQuestion : public quizzes::QuestionScreen {
public:
    FaultyQuestion(ui::Desktop& d, std::string screenName)
        : QuestionScreen(d, std::move(screenName), quizzes::RowLayout::HelpFirst) {
        place = {1095, 1500, 9645, 6885};
        controls = {panel(9645, 6885,
                          {
                              helpButton("Command5", 600),
                              unitsButton("Command6", 3600, 1095),
                              calculatorButton("Command7", 5040, 1095),
                              forwardButton("Command8", 7560, 1215),
                          },
                          answerRow(4680, {
                              {"Command4", "r4", 6600, 1215},
                              {"Command3", "r3", 5040, 1215},
                              {"Command2", "r2", 3360, 1215},
                              {"Command1", "r1", 1800, 1215},
                          }),
                          {ui::button("Command9", "r5", {8000, 4680, 1215, 375})})};
        ask(3, "non", "oui", {"indice"});
        on("Command9", [this] { setEnabled(forwardButtonName(), true); });
    }
};

TEST(Soak, CatchesAWrongAnswerThatUnlocksTheForwardButtonAndReducesIt) {
    const std::string planted = "qrect";
    ASSERT_TRUE(allScreens().has(planted));
    ui::Registry faulty;
    for (const std::string& name : allScreens().names()) {
        if (name == planted) continue;
        faulty.add(name, [](ui::Desktop& d, const std::string& n) { return allScreens().build(n, d); });
    }
    faulty.add<FaultyQuestion>(planted);
    const soak::Report report = soak::run(faulty, kFixedSeed, soakEvents());
    std::cout << report.text();
    ASSERT_TRUE(report.failure) << "the soak missed the planted fault";
    EXPECT_NE(report.failure->rule.find("forward button"), std::string::npos) << report.text();

    // The reduced sequence breaks the same rule from a fresh start, ends on the
    // wrong answer, and needs each of its events.
    const auto& reduced = report.reduced;
    ASSERT_FALSE(reduced.empty());
    EXPECT_LE(reduced.size(), report.original.size());
    const auto replayed = soak::replay(faulty, reduced);
    ASSERT_TRUE(replayed);
    EXPECT_EQ(replayed->rule, report.failure->rule);
    EXPECT_EQ(reduced.back().text(), "click " + planted + " Command9");
    for (std::size_t i = 0; i < reduced.size(); ++i) {
        auto without = reduced;
        without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
        const auto f = soak::replay(faulty, without);
        EXPECT_FALSE(f && f->rule == report.failure->rule) << "event " << i + 1 << " could go: " << report.text();
    }
}
