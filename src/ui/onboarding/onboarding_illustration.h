#pragma once

#include <QWidget>

namespace glimora {

class FinderIllustration;
class OnboardingCardBackground;
class ToneLabel;

// The setup screen's illustration column: the mock file-manager window and,
// 24 points below it, a caption card with a photo stack and a sentence on
// what the application does. The window's glow needs room beyond its
// edges, so the column keeps FinderIllustration::margin free on its sides
// and top; callers subtract that from their spacing.
class OnboardingIllustration : public QWidget {
    Q_OBJECT
public:
    static constexpr int windowSpacing = 24;
    static constexpr int captionPadding = 20;
    static constexpr int captionSpacing = 20;

    explicit OnboardingIllustration(QWidget *parent = nullptr);

    FinderIllustration *finder() const { return finder_; }
    OnboardingCardBackground *captionCard() const { return caption_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateTexts();
    int captionHeight() const;

    FinderIllustration *finder_;
    OnboardingCardBackground *caption_;
    ToneLabel *captionTitle_;
    ToneLabel *captionText_;
};

} // namespace glimora
