#pragma once

#include <QRectF>
#include <QWidget>
#include <vector>

class QGraphicsOpacityEffect;
class QShortcut;

namespace glimora {

class AnimatedValue;
class BrandLockup;
class GlimoraButton;
class LibraryViewModel;
class StoryArtwork;
class StoryChipRow;
class StoryContinueButton;
class StoryProgressDots;
class StoryScreenshots;
class StorySkipButton;
class ToneLabel;

// The first screen of a first run: three pages, each with the animated
// artwork of its step, three chips, a title and a message; the page dots
// with Back and Continue below, and Skip at the top right. The page comes
// from the model's onboarding stage; the screen only calls the model's
// story operations (and records a skip). Return and the right arrow go on,
// Ctrl+[ and the left arrow go back, Esc skips; none of them acts while a
// modal (the settings panel) lies over the screen.
class WelcomeStoryView : public QWidget {
    Q_OBJECT
public:
    static constexpr int pageCount = 3;
    static constexpr int horizontalPadding = 48;
    static constexpr int verticalPadding = 32;
    static constexpr int topBarHeight = 24;
    static constexpr int controlBarHeight = 44;
    static constexpr int backWidth = 104;
    static constexpr int continueWidth = 172;

    // The sizes the screen's layout gives its parts.
    struct Metrics {
        bool isWide = false;
        qreal textWidth = 0;
        qreal titleHeight = 0;
        qreal artworkWidth = 0;
        qreal artworkHeight = 0;
    };
    static Metrics metricsFor(QSizeF size);

    // The title's font and frame height: the full size where the title fits
    // the frame's lines, else the largest size down to three quarters that
    // does, else three quarters on as many lines as the title takes (the
    // frame growing to hold them). A title is never cut.
    struct TitleFit {
        QFont font;
        qreal height = 0;
    };
    static TitleFit fitTitle(const QString &title, qreal width, qreal frameHeight);

    // `screenshots`: the sample images the artwork shows; the process-wide
    // set when none is given.
    explicit WelcomeStoryView(LibraryViewModel &library, QWidget *parent = nullptr,
                              StoryScreenshots *screenshots = nullptr);

    // The page shown: the story stage's page, 0 outside the story.
    int page() const;

    void advance();
    void goBack();
    void skip();

    StoryArtwork *artwork() const { return artwork_; }
    QRectF artworkFrame() const { return artworkFrame_; }
    StoryChipRow *chipRow() const { return chips_; }
    // The title shows the page's whole title (fitTitle); the message as
    // much as its frame holds. The whole texts are their accessible names.
    ToneLabel *titleLabel() const { return title_; }
    ToneLabel *messageLabel() const { return message_; }
    GlimoraButton *backButton() const { return back_; }
    StoryContinueButton *continueButton() const { return continue_; }
    StorySkipButton *skipButton() const { return skip_; }
    StoryProgressDots *dots() const { return dots_; }
    // The fade of the story column after a page change (1 when still).
    qreal columnOpacity() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool acceptsKeys() const;
    void updateShortcuts();
    void updatePage();
    void updateTexts();
    void layoutParts();
    void applyColumnOpacity();

    LibraryViewModel &library_;
    int shownPage_ = -1;
    BrandLockup *lockup_;
    StorySkipButton *skip_;
    StoryArtwork *artwork_;
    StoryChipRow *chips_;
    ToneLabel *title_;
    ToneLabel *message_;
    GlimoraButton *back_;
    StoryContinueButton *continue_;
    StoryProgressDots *dots_;
    AnimatedValue *columnFade_;
    QGraphicsOpacityEffect *fades_[3];
    QRectF artworkFrame_;
    std::vector<QShortcut *> shortcuts_;
};

} // namespace glimora
