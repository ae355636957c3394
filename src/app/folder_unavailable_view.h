#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace glimora {

class GlimoraButton;
class LibraryViewModel;

// The screen shown while the remembered library folder cannot be opened:
// the model's reason, the folder's path (selectable, to copy it), and two
// ways out: try the saved folder again or choose the folder anew. Return
// chooses the folder anew.
class FolderUnavailableView : public QWidget {
    Q_OBJECT
public:
    static constexpr int symbolSize = 48;
    static constexpr int descriptionSpacing = 8;

    explicit FolderUnavailableView(LibraryViewModel &library, QWidget *parent = nullptr);

    QLabel *titleLabel() const { return title_; }
    QLabel *reasonLabel() const { return reason_; }
    // Hidden while the model has no path.
    QLabel *pathLabel() const { return path_; }
    GlimoraButton *tryAgainButton() const { return tryAgain_; }
    GlimoraButton *reconnectButton() const { return reconnect_; }

    // "Try Again": back through the launch routing.
    void tryAgain();
    // "Reconnect Glimora Folder": the folder chooser.
    void reconnect();

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateTexts();
    void updateColours();

    LibraryViewModel &library_;
    QLabel *title_;
    QLabel *reason_;
    QLabel *path_;
    GlimoraButton *tryAgain_;
    GlimoraButton *reconnect_;
};

} // namespace glimora
