/*
 * Maps the kind of the model's modal to a newly built editor, question or settings widget, passing
 * along the parts of the modal that kind needs. Each call builds another widget without a parent,
 * so the caller has to place it in a widget tree or delete it.
 */
#include "app/modal_content.h"

#include "app/settings/settings_view.h"
#include "ui/organise/collections/collection_editor_view.h"
#include "ui/organise/projects/delete_project_view.h"
#include "ui/organise/projects/project_editor_view.h"
#include "ui/organise/rules/rule_editor_view.h"
#include "ui/organise/rules/rule_scope_view.h"

namespace glimora {

QWidget *makeModalContent(LibraryViewModel &library, const LibraryViewModel::Modal &modal)
{
    using Case = LibraryViewModel::Modal::Case;
    // There is no default label, so a compiler that checks enum switches can point out a newly
    // added kind.
    switch (modal.kind()) {
    case Case::newProject:
        return new ProjectEditorView(library, ProjectEditorView::Mode::create(modal.moving()));
    case Case::editProject:
        // The dereference requires an edit modal to carry its project.
        return new ProjectEditorView(library, ProjectEditorView::Mode::edit(*modal.project()));
    case Case::newCollection:
        return new CollectionEditorView(library, CollectionEditorView::Mode::create(modal.adding(), modal.addingFiles()));
    case Case::renameCollection:
        return new CollectionEditorView(library, CollectionEditorView::Mode::rename(*modal.collection()));
    case Case::deleteProject:
        return new DeleteProjectView(library, *modal.project());
    case Case::editRule:
        return new RuleEditorView(library, modal.rule());
    case Case::ruleScope:
        return new RuleScopeView(library, *modal.rule(), modal.matches());
    case Case::settings:
        return new SettingsView(library);
    }
    // Reached only for a value outside the cases above; callers must be ready for null.
    return nullptr;
}

} // namespace glimora
