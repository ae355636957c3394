#include "ui/onboarding/onboarding_view.h"

namespace glimora {

OnboardingView::OnboardingView(LibraryViewModel &library, QWidget *parent)
    : QWidget(parent), library_(library)
{
}

} // namespace glimora
