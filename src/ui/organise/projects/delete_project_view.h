#pragma once

#include "library/library_view_model.h"
#include "model/project.h"

#include <QWidget>
#include <optional>

class QLabel;

namespace glimora {

class ActivitySpinner;
class GlimoraButton;
class OptionCard;

// The sheet that deletes a project holding captures: the user first chooses
// whether its captures move back to the library folder or go to the Trash
// (neither at first, and Delete Project stays disabled until then), and is
// told when the folder also holds files the application leaves alone.
// While the chosen deletion moves the files the sheet shows its progress
// and takes no input; the model closes it once they are done. While another
// project's files move, Delete Project is disabled and the sheet says why. Escape
// closes it (before a deletion starts) through the modal host.
class DeleteProjectView : public QWidget {
    Q_OBJECT
public:
    static constexpr int contentWidth = 520;
    static constexpr int margin = 24;
    static constexpr int spacing = 20;
    static constexpr qreal titleSize = 20;
    static constexpr qreal explanationSize = 13;
    static constexpr qreal noteSize = 12;
    static constexpr int cancelWidth = 96;
    static constexpr int deleteWidth = 130;
    static constexpr qreal buttonHeight = 32;

    DeleteProjectView(LibraryViewModel &library, Project project, QWidget *parent = nullptr);

    const Project &project() const { return project_; }
    const std::optional<LibraryViewModel::ProjectDeletionChoice> &choice() const { return choice_; }
    void choose(LibraryViewModel::ProjectDeletionChoice choice);
    // Delete Project: records the outcome, then hands the deletion to the model.
    void confirm();

    // The first card's destination: the library folder as shown to the user.
    QString destinationText() const;
    // Whether captures are moving into a project or to the Trash: the
    // deletion waits for them.
    bool areCapturesMoving() const;
    // Whether this project's files are moving now.
    bool isDeleting() const;
    // The project whose files are moving now, when it is another one: this
    // sheet's Delete Project waits for it, and the progress row says so.
    std::optional<Project> otherDeletion() const;

    QLabel *titleLabel() const { return title_; }
    QLabel *explanationLabel() const { return explanation_; }
    OptionCard *keepCard() const { return keepCard_; }
    OptionCard *trashCard() const { return trashCard_; }
    // Shown only while the folder holds entries that are not captures.
    QWidget *note() const { return note_; }
    QLabel *noteLabel() const { return noteLabel_; }
    // Shown only while files move: this project's, or another's.
    QWidget *progressRow() const { return progressRow_; }
    QLabel *progressLabel() const { return progressLabel_; }
    GlimoraButton *cancelButton() const { return cancel_; }
    GlimoraButton *deleteButton() const { return delete_; }

protected:
    void changeEvent(QEvent *event) override;

private:
    // Reads the counts again (captures, entries that are not captures) and
    // shows them; on creation and whenever the library changes.
    void refresh();
    // The texts that do not depend on the deletion's state.
    void retranslate();
    void applyColours();

    LibraryViewModel &library_;
    Project project_;
    std::optional<LibraryViewModel::ProjectDeletionChoice> choice_;

    QWidget *content_;
    QLabel *title_;
    QLabel *explanation_;
    OptionCard *keepCard_;
    OptionCard *trashCard_;
    QWidget *note_;
    QLabel *noteLabel_;
    QWidget *progressRow_;
    ActivitySpinner *spinner_;
    QLabel *progressLabel_;
    GlimoraButton *cancel_;
    GlimoraButton *delete_;
};

} // namespace glimora
