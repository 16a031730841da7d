/*
 * Builds the main window as a menu bar: a topic menu generated from the topic table, spacer
 * entries with empty captions, and submenus whose entries open pages, launch the calculator or
 * show fixed-text boxes. Handlers are wired from tables: each topic entry opens its first lesson
 * and checks itself, each page entry opens its page by name, and each information box entry shows
 * its box. Loading the window closes the title screen, and unloading it reopens the title screen
 * in its exit mode.
 */
#include "shell/ondivar.h"

#include <utility>
#include <vector>

#include "pictures/pictures.h"
#include "shell/information_boxes.h"
#include "topics/topics.h"
#include "ui/desktop.h"

namespace ondivar::shell {

using namespace ui;

namespace {

// "Sujets": the ten topic entries, then "Quitter" below a separator.
Control topicMenu() {
    std::vector<Control> items;
    // One entry per topic, in table order, with the topic's entry name and caption; the
    // constructor hooks openTopic to these same names.
    for (const topics::Topic& t : topics::all()) items.push_back(menuEntry(t.entry, t.entryCaption));
    items.push_back(menuEntry("MnuQuit", "-"));
    items.push_back(menuEntry("MnuQuitter", "Quitter"));
    return menuEntry("MnuOndi", "Sujets", std::move(items));
}

// The entries that open a page, and the page each one opens.
const std::pair<const char*, const char*> kPageEntries[] = {
    {"MnuUnité", "Unites"}, {"MnuVolum", "Volumes"}, {"MnuAuteur", "Auteur"}, {"MnuHlpSujet", "Sujet"},
    {"MnuEAO", "EAO"},      {"MnuQCM", "QCM"},       {"MnuAngle", "Angles"},  {"MnuParodie", "Parodie"},
};

}  // namespace

Ondivar::Ondivar(Desktop& desktop, std::string screenName) : Screen(desktop, std::move(screenName)) {
    caption = " Ondivar 96";
    place = {1095, 1770, 7365, 4020};  // when restored
    maximised = true;
    backColour = colours::darkGrey;
    icon = pictures::emblemIcon();
    // The menu bar, left to right; the entries with an empty caption are spacers.
    controls = {
        topicMenu(),
        menuEntry("Mnusepar", ""),
        menuEntry("MnuCalc", "Calcul"),
        menuEntry("Mnusepara", ""),
        menuEntry("MnuUnité", "Unités"),
        menuEntry("Mnuseparat", ""),
        menuEntry("MnuVolum", "Volumes"),
        menuEntry("Mnuseparati", ""),
        menuEntry("MnuApropo", "A propos", {
            menuEntry("MnuProg", "Programme"),
            menuEntry("MnuContenu", "Contenu"),
            menuEntry("MnuBrelune", "Brelune"),
            menuEntry("MnuCopyrit", "Droits d'auteur"),
            menuEntry("MnuAuteur", "Auteur"),
        }),
        menuEntry("Mnuseparatio", ""),
        menuEntry("MnuAide", "Aide", {
            menuEntry("MnuConvent", "Convention"),
            menuEntry("MnuHlpSujet", "Menu"),
            menuEntry("MnuEAO", "EAO"),
            menuEntry("MnuQCM", "QCM"),
        }),
        menuEntry("Mnuseparation", ""),
        menuEntry("MnuExtra", "Extra", {
            menuEntry("MnuAngle", "Angles"),
            menuEntry("MnuParodie", "Parodie"),
        }),
        menuEntry("MnuX", ""),
        menuEntry("MnuIntero", "?", {
            menuEntry("MnuOrvane", "L'Orvane"),
            menuEntry("MnuBelmor", "Le Belmor"),
        }),
    };

    for (const topics::Topic& t : topics::all()) {
        on(t.entry, [this, entry = t.entry, lesson = t.firstLesson] { openTopic(entry, lesson); });
    }
    on("MnuQuitter", [this] { this->desktop().endProgram(); });
    on("MnuCalc", [this] { this->desktop().launchCalculator(); });
    for (const auto& [entry, page] : kPageEntries) {
        // Each page name is copied into a std::string, so each handler owns its target.
        on(entry, [this, target = std::string(page)] { this->desktop().open(target); });
    }
    for (const InformationBox& box : informationBoxes()) {
        // The box is captured by reference; this holds because informationBoxes returns a static
        // table that outlives this window.
        on(box.entry, [this, &box] { this->desktop().messageBox(box.lines, box.title, box.style); });
    }
}

void Ondivar::load() {
    // The title screen is closed while the main window is up; queryUnload brings it back.
    desktop().close("Animat");
}

void Ondivar::queryUnload() {
    // Bring the title screen back, built afresh, and switch it to its exit mode.
    desktop().open("Animat");
    // The lookup is checked because open may leave no screen under that name; on null, nothing is
    // switched.
    Screen* title = desktop().screen("Animat");
    if (title == nullptr) return;
    // Hides the open button, shows the exit button and the Label2 line, and hides the red advice
    // label, so ending the program is left as the title screen's only action.
    title->setVisible("onoff", false);
    title->setVisible("Command1", true);
    title->setVisible("Label2", true);
    title->setVisible("Label5", false);
}

void Ondivar::openTopic(const std::string& entry, const std::string& firstLesson) {
    desktop().open(firstLesson);
    // The visited mark: put on, never taken off.
    setChecked(entry, true);
}

}  // namespace ondivar::shell
