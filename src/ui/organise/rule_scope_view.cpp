/*
 * Stores a rule and a match count for the accessors of an empty widget.
 */
#include "ui/organise/rule_scope_view.h"

namespace glimora {

RuleScopeView::RuleScopeView(LibraryViewModel &library, CaptureRule rule, int matches, QWidget *parent)
    : QWidget(parent), library_(library), rule_(std::move(rule)), matches_(matches)
{
}

} // namespace glimora
