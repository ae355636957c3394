#pragma once

#include "model/phosphor_icon.h"
#include "ui/kit/hover_button.h"

#include <functional>

namespace glimora {

class ActivitySpinner;

// The small accent capsule with an icon and a title from which the sidebar
// and the organising views make their create and add buttons. It fills
// with the accent under the pointer and shows a shrunken spinner in place
// of the icon while busy; a click runs the action, busy or not.
class SidebarAddButton : public HoverButton {
    Q_OBJECT
public:
    static constexpr qreal buttonHeight = 22;
    static constexpr qreal horizontalPadding = 8;
    static constexpr qreal partSpacing = 4;
    static constexpr qreal iconSize = 11;
    static constexpr qreal titleSize = 11.5;
    static constexpr qreal restingFillOpacity = 0.12;
    static constexpr qreal spinnerScale = 0.7;
    static constexpr qreal disabledOpacity = 0.55;

    // `title` and `help` are shown verbatim (callers localise them).
    SidebarAddButton(PhosphorIcon icon, const QString &title, const QString &help, bool isBusy,
                     std::function<void()> action, QWidget *parent = nullptr);

    QString help() const { return help_; }
    void setHelp(const QString &help);
    bool isBusy() const { return isBusy_; }
    void setBusy(bool busy);
    void setAction(std::function<void()> action) { action_ = std::move(action); }

    QColor foregroundColor() const;
    QColor fillColor() const;
    qreal opacity() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QFont titleFont() const;
    QRectF iconFrame() const;

    PhosphorIcon icon_;
    QString help_;
    bool isBusy_;
    std::function<void()> action_;
    ActivitySpinner *spinner_;
};

} // namespace glimora
