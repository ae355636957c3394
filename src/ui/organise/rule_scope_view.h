#pragma once

#include "model/capture_rule.h"

#include <QWidget>

namespace glimora {

class LibraryViewModel;

// The question whether a saved rule also acts on the existing captures it
// matches. Still empty: the sheet arrives separately; Escape returns to the
// rule editor through the modal host.
class RuleScopeView : public QWidget {
    Q_OBJECT
public:
    RuleScopeView(LibraryViewModel &library, CaptureRule rule, int matches, QWidget *parent = nullptr);

    const CaptureRule &rule() const { return rule_; }
    int matches() const { return matches_; }

private:
    LibraryViewModel &library_;
    CaptureRule rule_;
    int matches_;
};

} // namespace glimora
