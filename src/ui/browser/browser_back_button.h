#pragma once

#include <QAbstractButton>
#include <functional>

namespace glimora {

// The small "‹ All Projects" link above a section title that goes back to
// the overview it was opened from. The chevron and the title are in the
// secondary colour; the whole label takes clicks. Ctrl+[ and Alt+Left press
// it while the window is active; its tooltip names the destination and the
// shortcut.
class BrowserBackButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr qreal chevronSize = 10;
    static constexpr qreal titleSize = 11.5;
    static constexpr qreal partSpacing = 3;
    static constexpr qreal bottomPadding = 3;

    // `title` is shown verbatim (callers localise it).
    BrowserBackButton(const QString &title, std::function<void()> action, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<void()> action_;
};

} // namespace glimora
