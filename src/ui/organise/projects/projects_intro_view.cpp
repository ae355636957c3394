/*
 * Supplies the texts, cards and button action of the projects introduction, and leaves the display
 * to its base class.
 */
#include "ui/organise/projects/projects_intro_view.h"

#include "foundation/localization.h"
#include "library/library_view_model.h"

namespace glimora {

namespace {

// Each call runs localize again, so the result is in the language of that moment and should not be
// cached.
OverviewIntroView::Texts introTexts()
{
    return {std::nullopt,
            localize(QStringLiteral("Organise captures into Projects")),
            localize(QStringLiteral("Projects are folders inside your Glimora folder. Create one here or add a folder in "
                                    "Finder and Glimora keeps everything in sync.")),
            {
                {PhosphorIcon::folderPlus, localize(QStringLiteral("Create")),
                 localize(QStringLiteral("Create a Project and Glimora creates the folder for you."))},
                {PhosphorIcon::arrowsClockwise, localize(QStringLiteral("Stay in sync")),
                 localize(QStringLiteral("Folders inside Glimora automatically become Projects."))},
                {PhosphorIcon::arrowsLeftRight, localize(QStringLiteral("Move naturally")),
                 localize(QStringLiteral("Drag captures between Projects and the original files move with them."))},
            },
            localize(QStringLiteral("Create your first Project"))};
}

} // namespace

// The base receives only the cards here, while the heading, explanation and button title start
// blank. The button's lambda keeps a reference to the library, which must outlive this view, and
// reads the phase at the click, not at construction.
ProjectsIntroView::ProjectsIntroView(LibraryViewModel &library, QWidget *parent)
    : OverviewIntroView(
          OverviewIntroArtwork::Style::project, std::nullopt, QString(), QString(), introTexts().cards,
          PhosphorIcon::plus, QString(),
          [&library] {
              // Only a library can hold projects; in other phases the button does nothing.
              if (library.phase() == LibraryViewModel::Phase::library)
                  library.setActiveModal(LibraryViewModel::Modal::newProject());
          },
          parent)
{
    // Passes the function itself and not its result, so that the texts can be produced again.
    followLanguage(introTexts);
}

} // namespace glimora
