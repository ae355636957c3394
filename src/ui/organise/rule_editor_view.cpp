/*
 * Moves the optional rule into an otherwise empty widget, which borrows the library.
 */
#include "ui/organise/rule_editor_view.h"

namespace glimora {

RuleEditorView::RuleEditorView(LibraryViewModel &library, std::optional<CaptureRule> existing, QWidget *parent)
    : QWidget(parent), library_(library), existing_(std::move(existing))
{
}

} // namespace glimora
