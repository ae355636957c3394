#include "ui/onboarding/welcome_story_view.h"

namespace glimora {

WelcomeStoryView::WelcomeStoryView(LibraryViewModel &library, QWidget *parent)
    : QWidget(parent), library_(library)
{
}

} // namespace glimora
