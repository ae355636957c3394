#pragma once

#include <QWidget>

namespace glimora {

class LibraryViewModel;

// The welcome story of the onboarding; it reads its page from the model. Still empty: the story arrives separately.
class WelcomeStoryView : public QWidget {
    Q_OBJECT
public:
    explicit WelcomeStoryView(LibraryViewModel &library, QWidget *parent = nullptr);

private:
    LibraryViewModel &library_;
};

} // namespace glimora
