#pragma once

#include "model/phosphor_icon.h"
#include "ui/kit/overview_intro_artwork.h"

#include <QList>
#include <QScrollArea>
#include <functional>
#include <optional>

namespace glimora {

class ElidedTextBox;
class GlimoraButton;

// The introduction an overview shows while it has nothing to list: the
// artwork, an optional eyebrow, a title, a message, explanatory cards and
// one call to action, centred in a scroll view. From a content width of 646
// (three cards of 206 with two gaps of 14) the cards stand in one row;
// narrower, they stack in a column and the texts take narrower boxes. Cards
// grow, all alike, where a card text needs more lines than they hold. All
// texts arrive localised and are shown as given.
class OverviewIntroView : public QScrollArea {
    Q_OBJECT
public:
    struct CardContent {
        PhosphorIcon icon;
        QString title;
        QString text;
    };

    // The values of one of the two layouts, for a content width x.
    struct Metrics {
        bool isWide = false;
        QSizeF titleBox;
        QSizeF messageBox;
        QSizeF cardSize;  // the least: longer card texts make cards taller
        qreal cardSpacing = 0;
    };
    static Metrics metricsFor(qreal offeredWidth);

    static constexpr qreal horizontalMargin = 32;
    static constexpr qreal verticalMargin = 36;
    static constexpr qreal stackSpacing = 28;
    static constexpr qreal textSpacing = 10;
    static constexpr qreal wideContentWidth = 646;
    // The smallest a title that does not fit its box is drawn, as a fraction of its size.
    static constexpr qreal titleMinimumScale = 0.8;

    // Everything the view says, in one language.
    struct Texts {
        std::optional<QString> eyebrow;
        QString title;
        QString message;
        QList<CardContent> cards;
        QString actionTitle;
    };

    OverviewIntroView(OverviewIntroArtwork::Style artwork, std::optional<QString> eyebrow, const QString &title,
                      const QString &message, const QList<CardContent> &cards, PhosphorIcon actionIcon,
                      const QString &actionTitle, std::function<void()> action, QWidget *parent = nullptr);

    Metrics metrics() const { return metricsFor(width()); }
    // The card frames, in the order of the cards (content coordinates).
    QList<QRect> cardFrames() const;
    QList<ElidedTextBox *> cardTexts() const;
    ElidedTextBox *titleBox() const { return title_; }
    ElidedTextBox *messageBox() const { return message_; }
    QWidget *eyebrowLabel() const { return eyebrow_; }
    GlimoraButton *actionButton() const { return button_; }
    QWidget *content() const { return content_; }

    void relayout();

    // Shows the texts `texts` gives now and again after every change of the
    // interface language. The eyebrow and the cards must be those the view
    // was built with (only their words change).
    void followLanguage(std::function<Texts()> texts);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *content_;
    OverviewIntroArtwork *artwork_;
    QWidget *eyebrow_ = nullptr;
    ElidedTextBox *title_;
    ElidedTextBox *message_;
    QList<QWidget *> cards_;
    QList<ElidedTextBox *> cardTexts_;
    GlimoraButton *button_;
    QWidget *buttonGlyph_;
    std::function<Texts()> texts_;

    void setTexts(const Texts &texts);
    void placeButtonGlyph();
};

} // namespace glimora
