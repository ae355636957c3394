#pragma once

#include "ui/kit/animated_value.h"

#include <QWidget>

class QAbstractButton;
class QLabel;

namespace glimora {

class HeaderIconButton;
class LibraryViewModel;
class TextLinkButton;

// The one-line usage-statistics notice below the capture browser; shows and hides itself from the model's two statistics flags.
//
// It is due while the model shows the notice and is not asking for consent.
// Coming and going, it grows from and shrinks to the bottom edge of the
// browser column with a fade (Motion::reveal), so its own height animates
// and it takes no room at all while gone. The first time it is on screen it
// marks the notice as seen; that is all it stores.
class StatisticsNoticeBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int horizontalPadding = 16;
    static constexpr int verticalPadding = 8;
    static constexpr int partSpacing = 10;
    static constexpr int minimumGap = 12;
    static constexpr qreal textSize = 12;
    static constexpr qreal symbolSize = 12;
    static constexpr qreal actionSize = 12.5;

    explicit StatisticsNoticeBar(LibraryViewModel &library, QWidget *parent = nullptr);

    // Whether the notice is due now (it may still be sliding in).
    bool isNoticeDue() const;
    // 0 while gone, 1 while fully shown.
    qreal revealAmount() const { return reveal_.value(); }
    QLabel *textLabel() const { return text_; }
    QAbstractButton *openSettingsButton() const;
    QAbstractButton *dismissButton() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int contentHeight() const;
    void followFlags();
    void applyReveal();
    void markSeenIfOnScreen();
    void applyTexts();
    void applyColours();

    LibraryViewModel &library_;
    QWidget *content_;
    QLabel *text_;
    TextLinkButton *openSettings_;
    HeaderIconButton *dismiss_;
    AnimatedValue reveal_;
};

} // namespace glimora
