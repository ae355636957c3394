#pragma once

#include "ui/kit/animated_value.h"

#include <QPointer>
#include <QWidget>
#include <functional>

namespace glimora {

class ModalBackdrop;
class ModalContainer;

// Lays a modal over a window's content instead of opening a new window. While
// a modal is presented the content is disabled (its controls take neither
// clicks nor keyboard shortcuts), a black backdrop dims it and swallows its
// clicks, and the modal holds the keyboard focus from the moment it comes on
// screen, so Esc cancels it even when none of its controls took the focus.
// When it goes, the focus returns to the control of the content that had it
// (or, if that control is gone, to the content's first focus).
// Assistive technology then sees only the modal, as a modal dialog.
// The caller owns the decision: it presents the modal and, from its own
// callbacks, dismisses it again; the host never changes that itself.
//
// Presenting and dismissing fade the backdrop and grow or shrink the modal
// from 97 % about its centre along Motion::hover (at once under reduce
// motion).
class ModalHost : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal backdropOpacity = 0.5;
    static constexpr qreal hiddenScale = 0.97;

    // Takes ownership of `content`, which fills the host.
    explicit ModalHost(QWidget *content, QWidget *parent = nullptr);

    QWidget *content() const { return content_; }

    // The modal shown while presented (usually a ModalPanel). Takes
    // ownership; a previous modal is deleted.
    void setModal(QWidget *modal);
    QWidget *modal() const { return modal_; }

    bool isPresented() const { return isPresented_; }
    void setPresented(bool presented);

    // Run when the backdrop is clicked; without one a click does nothing.
    void setOnBackdropTap(std::function<void()> onBackdropTap) { onBackdropTap_ = std::move(onBackdropTap); }
    // Run when Esc reaches the modal; without one Esc does nothing.
    void setOnCancel(std::function<void()> onCancel) { onCancel_ = std::move(onCancel); }

    // The keyboard focus lies in the modal (on the modal itself or on one of
    // its controls). False while nothing is presented.
    bool isModalFocused() const;
    // The widget that holds the focus for the modal as a whole.
    QWidget *modalContainer() const;
    // 0 while hidden, 1 once fully presented; between the two while moving.
    qreal transitionProgress() const { return progress_.value(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // The modal has gone from the screen: the dismissal's transition ended
    // (at once under reduce motion). The modal is no longer drawn.
    void dismissed();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class ModalBackdrop;
    friend class ModalContainer;

    void layoutOverlay();
    void applyProgress();
    void repaintModalAfterTransition();
    void focusModal();
    void restoreContentFocus();
    void backdropTapped();
    void cancelRequested();

    QWidget *content_;
    ModalBackdrop *backdrop_;
    ModalContainer *container_;
    QPointer<QWidget> modal_;
    bool isPresented_ = false;
    QPointer<QWidget> focusBeforeModal_;
    std::function<void()> onBackdropTap_;
    std::function<void()> onCancel_;
    AnimatedValue progress_;
};

} // namespace glimora
