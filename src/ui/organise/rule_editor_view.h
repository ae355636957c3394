#pragma once

#include "model/capture_rule.h"

#include <QWidget>
#include <optional>

namespace glimora {

class LibraryViewModel;

// The rule editor shown in the window's modal. Still empty: the editor
// arrives separately; Escape closes it through the modal host.
class RuleEditorView : public QWidget {
    Q_OBJECT
public:
    // Edits `existing`, or a new rule without one.
    RuleEditorView(LibraryViewModel &library, std::optional<CaptureRule> existing, QWidget *parent = nullptr);

    const std::optional<CaptureRule> &existing() const { return existing_; }

private:
    LibraryViewModel &library_;
    std::optional<CaptureRule> existing_;
};

} // namespace glimora
