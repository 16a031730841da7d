#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// The ten topics: which menu entry opens which lesson screens, which button
// leads to the questions, and the chain of question screens. The main window,
// the lesson screens and the question screens all read this one table.
namespace ondivar::topics {

struct Topic {
    std::string entry;         // menu entry of "Sujets"
    std::string entryCaption;  // its caption
    std::string title;         // the topic title the screens carry
    std::string firstLesson;
    std::string secondLesson;  // empty for a topic taught on one screen
    std::vector<std::string> chain;  // the question screens, in order
    // Screens that carry a title of their own (the disc's, in the circle topic).
    std::map<std::string, std::string> ownTitles;

    bool isPair() const { return !secondLesson.empty(); }
};

const std::vector<Topic>& all();

// The topic a lesson or question screen belongs to; null for any other screen.
const Topic* topicOf(const std::string& screen);

// The topic title a lesson or question screen carries.
std::string topicTitle(const std::string& screen);

// A question screen's place k in its chain of n screens.
struct ChainPosition {
    const Topic* topic = nullptr;
    int k = 0;
    int n = 0;
    bool isLast() const { return k == n; }
    // The screen the forward button opens; empty on the last one.
    std::string next() const;
};
std::optional<ChainPosition> chainPosition(const std::string& questionScreen);

// The other screen of a lesson pair; empty for a single screen.
std::string partnerOf(const std::string& lessonScreen);

}  // namespace ondivar::topics
