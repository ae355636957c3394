#pragma once

#include <QWidget>

namespace glimora {

class LibraryViewModel;

// The library-folder setup screen of the onboarding. Still empty: the screen arrives separately.
class OnboardingView : public QWidget {
    Q_OBJECT
public:
    explicit OnboardingView(LibraryViewModel &library, QWidget *parent = nullptr);

private:
    LibraryViewModel &library_;
};

} // namespace glimora
