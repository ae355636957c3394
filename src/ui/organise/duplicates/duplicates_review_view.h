#pragma once

#include "ui/browser/content_unavailable_view.h"

#include <QPointer>
#include <QWidget>

class QLabel;

namespace glimora {

class DuplicateGroupList;
class LibraryViewModel;
class ThumbnailService;

// The Duplicates screen: the groups of identical files the last finished
// check found, with the choice of the copy to keep in each. While a check
// runs with nothing found before, it shows "Comparing your captures…";
// groups from the last check stay listed during a new one; without groups it
// offers "Check Again" (Return chooses it).
//
// Coming on screen asks the model for a check, which it runs only when
// something was scanned since the last one. The choices of copies to keep
// live as long as the view: the browser builds a new one on every visit.
class DuplicatesView : public QWidget {
    Q_OBJECT
public:
    enum class Screen { progress, groups, empty };

    explicit DuplicatesView(LibraryViewModel &library, ThumbnailService *thumbnails = nullptr, QWidget *parent = nullptr);

    Screen screen() const { return screen_; }
    DuplicateGroupList *groupList() const { return list_; }
    ContentUnavailableView *emptyState() const { return empty_; }
    QWidget *progress() const { return progress_; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refresh();

    LibraryViewModel &library_;
    Screen screen_ = Screen::empty;
    QWidget *progress_;
    QLabel *progressLabel_;
    DuplicateGroupList *list_;
    QPointer<ContentUnavailableView> empty_;
    bool askedForCheck_ = false;
};

} // namespace glimora
