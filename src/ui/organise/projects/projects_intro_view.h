#pragma once

#include "ui/kit/overview_intro_view.h"

namespace glimora {

class LibraryViewModel;

// What the Projects section shows once a scan has finished and the library
// has no project: how projects work, and a button that creates the first.
class ProjectsIntroView : public OverviewIntroView {
    Q_OBJECT
public:
    explicit ProjectsIntroView(LibraryViewModel &library, QWidget *parent = nullptr);
};

} // namespace glimora
