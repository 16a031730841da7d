#pragma once

#include <string>

#include "ui/screen.h"

namespace ondivar::shell {

// The title screen: the title picture with the spinning name animation and the
// bouncing heart. It opens the main window in its opening mode ("&Ouvrir") and
// ends the program in its exit mode ("&Fermer"), which the main window sets up
// when it closes.
class Animat : public ui::Screen {
public:
    Animat(ui::Desktop& desktop, std::string screenName);

    void load() override;

    // The area the heart bounces in, in twips of the inside: the top right
    // corner of the title picture, right of its first credit line and above
    // the edition, where the picture shows only its ground and no control but
    // the animation box (in front of the heart) lies. The bounce's rules read
    // it as their scale, so that the heart, a step beyond it at most, hides
    // no text and never comes near a button.
    ui::Rect heartField{4650, 0, 2370, 1200};

private:
    void showNextCell();
    void bounce();

    int cellIndex_ = 0;
    int dx_ = 0;
    int dy_ = 0;
};

}  // namespace ondivar::shell
