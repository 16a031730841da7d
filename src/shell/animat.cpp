/*
 * Sets up the title screen and drives its two timers. Timer1 steps Picture1 through the cells of
 * the frame strip clip, and Timer2 moves the heart picture by fixed steps, turning it back when it
 * passes heartField. load shows the last cell, sets the heart's steps and starts Timer2, which the
 * constructor leaves at interval 0. The onoff button opens the main window, and the hidden
 * Command1 ends the program.
 */
#include "shell/animat.h"

#include "pictures/pictures.h"
#include "ui/desktop.h"

namespace ondivar::shell {

using namespace ui;

namespace {
// Cells run from 0 to 23; load starts on this one, so Timer1's first tick wraps to cell 0.
constexpr int kLastCell = 23;  // 3 rows of 8 cells
constexpr int kStep = 100;     // twips: about 7 pixels a tick
}  // namespace

Animat::Animat(Desktop& desktop, std::string screenName) : Screen(desktop, std::move(screenName)) {
    place = {2145, 1620, 7020, 4905};
    border = Border::FixedDialog;
    controlBox = false;
    minButton = false;
    maxButton = false;
    backColour = colours::lightGrey;
    icon = pictures::programIcon();
    picture = pictures::titleBitmap();
    // Places are in twips of the inside; the heart bounces in heartField.
    controls = {
        button("Command1", "&Fermer", {2520, 3720, 975, 375}).hidden(),
        pictureBox("Picture3", {240, 120, 495, 495}).bordered(false).back(colours::lightGrey)
            .showing(pictures::emblemIcon()),
        pictureBox("Picture1", {5880, 120, 735, 615}).back(colours::windowBackground).autoSized(),
        pictureBox("Picture2", {6120, 120, 480, 480}).bordered(false).back(colours::lightGrey).autoSized()
            .showing(pictures::heart()),
        timer("Timer2", 0),
        button("onoff", "&Ouvrir", {2520, 3720, 975, 390}).font(fonts::sans),
        timer("Timer1", 150),
        label("Label4", {5160, 2880, 615, 255}).opaque(colours::lightGrey).colour(colours::olive).font(fonts::sans)
            .text("1993/97"),
        label("Label8", {4200, 4440, 1095, 255}).colour(colours::green).bordered().centred().text("Membre du"),
        image("Image3", {5280, 4320, 1440, 495}).showing(pictures::belmorBadge()),
        label("Label7", {600, 4440, 1335, 255}).colour(colours::cyan).bordered().centred().text("Membre de l'"),
        image("Image2", {2040, 4320, 480, 480}).showing(pictures::orvaneBadge()),
        label("Label5", {1680, 3240, 2775, 495}).opaque(colours::red).colour(colours::white).bordered().centred()
            .text("En priorité, veuillez lire tout le menu «A propos», merci. "),
        label("Label2", {2160, 600, 3015, 495}).opaque(colours::lightGrey).colour(colours::yellow).centred()
            .font(fonts::timesBold12).text("vous a présenté").hidden(),
        pictureClip("PictureClip1", 3, 8, pictures::frameStrip()),
    };

    on("Timer1", [this] { showNextCell(); });
    on("Timer2", [this] { bounce(); });
    on("onoff", [this] { this->desktop().open("Ondivar"); });
    on("Command1", [this] { this->desktop().endProgram(); });
}

void Animat::load() {
    setPicture("Picture1", clipCell(*find("PictureClip1"), kLastCell));
    cellIndex_ = kLastCell;
    // The constructor gives Timer2 interval 0, so the heart stays still until this call.
    setInterval("Timer2", 100);
    // Both steps start positive, so the heart first drifts right and down.
    dx_ = kStep;
    dy_ = kStep;
}

void Animat::showNextCell() {
    ++cellIndex_;
    // The index runs 23 to 24, which wraps to 0, so it always stays between 0 and 23.
    if (cellIndex_ == kLastCell + 1) cellIndex_ = 0;
    setPicture("Picture1", clipCell(*find("PictureClip1"), cellIndex_));
}

void Animat::bounce() {
    const Rect was = placeOf("Picture2");
    // The move comes before the checks, so the heart can end up one step past the field before it
    // turns.
    move("Picture2", was.left + dx_, was.top + dy_);
    // Each rule reads the heart's field and place afresh; where both rules of
    // one axis hold, the later one wins. Touching an edge is not beyond it.
    if (heartField.left > placeOf("Picture2").left) dx_ = kStep;
    // Example: the right limit is 4650 + 2370 = 7020; with a heart 480 wide, once a move puts its
    // left past 6540, its right edge passes 7020 and the next steps go left.
    if (placeOf("Picture2").right() > heartField.width + heartField.left) dx_ = -kStep;
    if (heartField.top > placeOf("Picture2").top) dy_ = kStep;
    if (placeOf("Picture2").bottom() > heartField.height + heartField.top) dy_ = -kStep;
}

}  // namespace ondivar::shell
