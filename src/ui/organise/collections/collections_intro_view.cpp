/*
 * Fills the shared intro view with the texts for collections and a button that asks the model for
 * an empty collection editor. The constructor hands the base the cards and blank strings, and
 * followLanguage() then gets introTexts() as the source of the wording.
 */
#include "ui/organise/collections/collections_intro_view.h"

#include "foundation/localization.h"
#include "library/library_view_model.h"

namespace glimora {

namespace {

OverviewIntroView::Texts introTexts()
{
    return {std::nullopt,
            localize(QStringLiteral("Build your own library")),
            localize(QStringLiteral("Collections let you organise captures around anything you want, without moving "
                                    "the original files.")),
            {
                {PhosphorIcon::bookmarkSimple, localize(QStringLiteral("Collect")),
                 localize(QStringLiteral("Group screenshots around projects, ideas or inspiration."))},
                {PhosphorIcon::intersect, localize(QStringLiteral("Mix")),
                 localize(QStringLiteral("The same capture can live in more than one Collection."))},
                {PhosphorIcon::handGrabbing, localize(QStringLiteral("Organise your way")),
                 localize(QStringLiteral("Drag captures into Collections or add several at once."))},
            },
            localize(QStringLiteral("Create your first Collection"))};
}

} // namespace

// The button's action captures the model by reference, so the model must outlive the view; outside
// the library phase a click does nothing.
CollectionsIntroView::CollectionsIntroView(LibraryViewModel &library, QWidget *parent)
    : OverviewIntroView(
          OverviewIntroArtwork::Style::collection, std::nullopt, QString(), QString(), introTexts().cards,
          PhosphorIcon::plus, QString(),
          [&library] {
              // The editor opens empty: the intro has no captures to add.
              if (library.phase() == LibraryViewModel::Phase::library)
                  library.setActiveModal(LibraryViewModel::Modal::newCollection());
          },
          parent)
{
    // The function is passed, not its result, so that the texts can be made again in another
    // language.
    followLanguage(introTexts);
}

} // namespace glimora
