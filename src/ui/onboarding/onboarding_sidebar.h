#pragma once

#include <QWidget>
#include <optional>

namespace glimora {

class LibraryViewModel;
class OnboardingSidebarFooter;
class SidebarNavRow;

// The setup screen's left column: a preview of the main window's sidebar
// before any folder exists. "Library" shows as selected, "Projects" and
// "Collections" are disabled with a hint, and only "Settings" works. The
// footer tells the free space of the home folder's volume, read once when
// the column is made.
class OnboardingSidebar : public QWidget {
    Q_OBJECT
public:
    static constexpr int columnWidth = 260;
    static constexpr qreal iconSize = 18;

    explicit OnboardingSidebar(LibraryViewModel &library, QWidget *parent = nullptr);

    // The room left on the volume of the user's home folder; absent when it
    // cannot be read.
    static std::optional<qint64> readFreeSpace();

    SidebarNavRow *libraryRow() const { return rows_[0]; }
    SidebarNavRow *projectsRow() const { return rows_[1]; }
    SidebarNavRow *collectionsRow() const { return rows_[2]; }
    SidebarNavRow *settingsRow() const { return rows_[3]; }
    OnboardingSidebarFooter *footer() const { return footer_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateTexts();

    LibraryViewModel &library_;
    SidebarNavRow *rows_[4];
    OnboardingSidebarFooter *footer_;
};

} // namespace glimora
