#pragma once

#include "ui/kit/overview_intro_view.h"

namespace glimora {

class LibraryViewModel;

// What the Collections section shows while the library has no collection:
// how collections work, and a button that creates the first.
class CollectionsIntroView : public OverviewIntroView {
    Q_OBJECT
public:
    explicit CollectionsIntroView(LibraryViewModel &library, QWidget *parent = nullptr);
};

} // namespace glimora
