#pragma once

#include <QWidget>

namespace glimora {

class GlimoraButton;
class LibraryViewModel;
class SuggestedFolderCard;
class ToneLabel;

// The setup screen's introduction: the welcome line, the heading "Choose
// where Glimora lives" and what the folder is for; the card naming the
// usual folder; the button that opens the folder chooser and a note that
// the choice can change later.
class OnboardingIntro : public QWidget {
    Q_OBJECT
public:
    static constexpr int groupSpacing = 24;
    static constexpr qreal buttonHeight = 42;

    explicit OnboardingIntro(LibraryViewModel &library, QWidget *parent = nullptr);

    ToneLabel *headingLabel() const { return heading_; }
    GlimoraButton *chooseButton() const { return choose_; }
    SuggestedFolderCard *folderCard() const { return card_; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateTexts();

    LibraryViewModel &library_;
    ToneLabel *welcome_;
    ToneLabel *heading_;
    ToneLabel *body_;
    SuggestedFolderCard *card_;
    GlimoraButton *choose_;
    ToneLabel *later_;
};

} // namespace glimora
