#pragma once

#include "ui/onboarding/onboarding_card_background.h"

namespace glimora {

class ToneLabel;

// The introduction's note on the usual folder: a blue folder beside
// "Downloads / Glimora" (cut in the middle when too long) and a line on
// where the browser extension saves. Information only, not a button; one
// element for assistive technology.
class SuggestedFolderCard : public OnboardingCardBackground {
    Q_OBJECT
public:
    explicit SuggestedFolderCard(QWidget *parent = nullptr);

    QString title() const { return title_; }
    // The title as it fits now.
    QString shownTitle() const;
    ToneLabel *messageLabel() const { return message_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateTexts();
    void fitTitle();

    QString title_;
    ToneLabel *titleLabel_;
    ToneLabel *message_;
};

} // namespace glimora
