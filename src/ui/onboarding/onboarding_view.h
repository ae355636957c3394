#pragma once

#include <QWidget>

class QBoxLayout;
class QScrollArea;

namespace glimora {

class LibraryViewModel;
class OnboardingIllustration;
class OnboardingIntro;
class OnboardingPrivacyNotes;
class OnboardingSidebar;

// The first-run screen on which the user chooses the library folder. It
// previews the main window: the sidebar on the left; on the right the
// introduction with the choose button beside (from 980 points of width) or
// above the illustration, in a scrolling area; and the privacy notes fixed
// at the bottom. Return opens the folder chooser; a choice makes the model
// leave the onboarding, and the root view replaces this screen.
class OnboardingView : public QWidget {
    Q_OBJECT
public:
    // The right column's width from which introduction and illustration
    // stand side by side.
    static constexpr int sideBySideWidth = 980;
    static constexpr int contentMaxWidth = 1120;
    static constexpr int horizontalPadding = 48;
    static constexpr int verticalPadding = 36;

    explicit OnboardingView(LibraryViewModel &library, QWidget *parent = nullptr);

    bool isSideBySide() const { return isSideBySide_; }
    OnboardingSidebar *sidebar() const { return sidebar_; }
    OnboardingIntro *intro() const { return intro_; }
    OnboardingIllustration *illustration() const { return illustration_; }
    OnboardingPrivacyNotes *privacyNotes() const { return notes_; }
    QScrollArea *scrollArea() const { return scroll_; }

    // Return: the folder chooser, unless a modal lies over the screen.
    void chooseFolder();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void arrange(int columnWidth);

    LibraryViewModel &library_;
    OnboardingSidebar *sidebar_;
    OnboardingIntro *intro_;
    OnboardingIllustration *illustration_;
    OnboardingPrivacyNotes *notes_;
    QScrollArea *scroll_;
    QWidget *arrangement_;
    QBoxLayout *arrangementLayout_;
    QWidget *rule_;
    bool isSideBySide_ = true;
    bool hasArranged_ = false;
};

} // namespace glimora
