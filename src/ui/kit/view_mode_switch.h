#pragma once

#include "model/library_view_mode.h"

#include <QWidget>
#include <vector>

namespace glimora {

class HeaderIconButton;
class RadioGroupKeys;

// A row of toggle buttons, one per offered view mode, bound to the current
// mode: a click stores that mode (modeChanged), and setMode from the owner
// lights the matching button. A current mode that is not offered lights
// none. For the keyboard the row is one Tab stop (the lit button, else the
// first) whose arrow keys choose, as a radio group's do.
class ViewModeSwitch : public QWidget {
    Q_OBJECT
public:
    static constexpr int buttonSpacing = 2;

    ViewModeSwitch(LibraryViewMode mode, std::vector<LibraryViewMode> modes, QWidget *parent = nullptr);

    LibraryViewMode mode() const { return mode_; }
    void setMode(LibraryViewMode mode);
    const std::vector<LibraryViewMode> &modes() const { return modes_; }

    // The button of an offered mode; nullptr for one not offered.
    HeaderIconButton *buttonFor(LibraryViewMode mode) const;

    // The desktop symbol that shows a mode.
    static QString symbolName(LibraryViewMode mode);

Q_SIGNALS:
    void modeChanged(LibraryViewMode mode);

protected:
    void changeEvent(QEvent *event) override;

private:
    void refreshButtons();

    LibraryViewMode mode_;
    std::vector<LibraryViewMode> modes_;
    std::vector<HeaderIconButton *> buttons_;
    RadioGroupKeys *keys_ = nullptr;
};

} // namespace glimora
