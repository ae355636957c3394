#pragma once

#include "model/project.h"

#include <QObject>
#include <QPointer>
#include <array>
#include <optional>

class QWidget;

namespace glimora {

class ConfirmationDialog;
class LibraryViewModel;

// Presents the five confirmation dialogs over `host` while their trigger
// fields in the model hold a value.
//
// Each dialog follows its field: filling the field opens it (window-modal,
// without a nested event loop), clearing it from anywhere closes it. The
// confirming button runs its one model operation once; every other way out
// (Cancel, Escape, the window's close button) only clears the trigger field.
// While a dialog is open its texts follow the field, except that the
// project dialog keeps the project it opened with.
class LibraryConfirmationDialogs : public QObject {
    Q_OBJECT
public:
    enum class Kind { trash, tag, deleteProject, deleteCollection, rename };

    LibraryConfirmationDialogs(LibraryViewModel &library, QWidget *host);

    // The open dialog of a kind; null while its field is clear.
    ConfirmationDialog *dialog(Kind kind) const;

    // A dialog of a kind with its texts, unwired and not shown: `count` is the
    // number of captures asked about and `name` the file name of a single
    // capture to trash or the name of the collection to delete.
    static ConfirmationDialog *makeDialog(Kind kind, qsizetype count, const QString &name, QWidget *parent);

private:
    static constexpr std::size_t kindCount = 5;

    bool isTriggered(Kind kind) const;
    void follow(Kind kind);
    void present(Kind kind);
    static void describe(ConfirmationDialog &dialog, Kind kind, qsizetype count, const QString &name);
    // The texts and the field's text for the model's current values.
    void fillTexts(ConfirmationDialog &dialog, Kind kind) const;
    void runConfirmation(Kind kind);
    void clearTrigger(Kind kind);

    LibraryViewModel &library_;
    QWidget *host_;
    std::array<QPointer<ConfirmationDialog>, kindCount> dialogs_;
    // The project the delete-project dialog asks about.
    std::optional<Project> presentedProject_;
};

} // namespace glimora
