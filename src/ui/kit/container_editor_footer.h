#pragma once

#include <QWidget>
#include <functional>

namespace glimora {

class GlimoraButton;

// The bottom row of a container editor: an optional leading view of the
// editor's own, then, at the trailing edge, Cancel (96 wide, Esc) and the
// confirm button (as wide as the editor asks, Return), both 32 high. A
// disabled confirm button ignores clicks and Return.
class ContainerEditorFooter : public QWidget {
    Q_OBJECT
public:
    static constexpr int spacing = 10;
    static constexpr int topMargin = 4;
    static constexpr int cancelWidth = 96;
    static constexpr qreal buttonHeight = 32;

    // Takes ownership of `leading`, which may be null.
    ContainerEditorFooter(const QString &confirmTitle, int confirmWidth, bool isConfirmDisabled,
                          std::function<void()> cancel, std::function<void()> confirm, QWidget *leading = nullptr,
                          QWidget *parent = nullptr);

    GlimoraButton *cancelButton() const { return cancel_; }
    GlimoraButton *confirmButton() const { return confirm_; }
    void setConfirmDisabled(bool disabled);

protected:
    void changeEvent(QEvent *event) override;

private:
    GlimoraButton *cancel_;
    GlimoraButton *confirm_;
};

} // namespace glimora
