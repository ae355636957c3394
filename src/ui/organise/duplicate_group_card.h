#pragma once

#include "app/dialogs/confirmation_dialog.h"
#include "services/duplicate_group.h"
#include "ui/kit/animated_value.h"
#include "ui/organise/duplicate_card_layout.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QMenu;

namespace glimora {

class GlimoraButton;
class LibraryViewModel;
class ThumbnailLoader;
class ThumbnailService;

// One group of identical files in the duplicates review: a header with the
// number of copies and their sizes, one tile per copy (picture, name,
// folder, location line and Open, Reveal and keep buttons) and a footer with
// the status, the "…" menu and the button that hands the extras to the main
// window's move-to-Trash confirmation.
//
// The card is painted in one widget; only the buttons are widgets of their
// own. The review rebinds cards to other groups as they scroll, and tells
// each card which part of it is in view so that only tiles in view load
// thumbnails. The choice of the copy to keep belongs to the review: the
// card shows the one it is given and reports a new one with keepChosen().
class DuplicateGroupCard : public QWidget {
    Q_OBJECT
public:
    DuplicateGroupCard(LibraryViewModel &library, ThumbnailService *thumbnails = nullptr, QWidget *parent = nullptr);
    ~DuplicateGroupCard() override;

    // Shows `group` with the copy `keptID` chosen (none, or an id that names
    // no copy of the group: nothing chosen), laid out by `layout`.
    void bind(const DuplicateGroup &group, const std::optional<QString> &keptID, const DuplicateCardLayout &layout);
    // The part of the card in view, in card coordinates: tiles that meet it
    // load their thumbnails, the others stop loading.
    void setVisibleArea(const QRectF &area);

    const DuplicateGroup &group() const { return group_; }
    const DuplicateCardLayout &cardLayout() const { return layout_; }

    // What the card derives from the group and the choice.
    static std::optional<Capture> chosenCopy(const DuplicateGroup &group, const std::optional<QString> &keptID);
    static QList<Capture> extras(const DuplicateGroup &group, const std::optional<QString> &keptID);
    static QString statusText(const DuplicateGroup &group, const std::optional<QString> &keptID);
    static QString trashTitle(qsizetype extraCount);
    static qint64 copySize(const DuplicateGroup &group);
    QString titleText() const;
    QString eachText() const;
    QString freedText() const;
    // The location line of a copy: source · capture time · dimensions · size.
    QString locationText(const Capture &capture) const;

    QString status() const { return statusText(group_, keptID_); }
    bool isKept(int copy) const;
    bool isExtra(int copy) const;
    GlimoraButton *trashButton() const { return trash_; }
    QAbstractButton *menuButton() const { return menuButton_; }
    GlimoraButton *openButton(int copy) const;
    GlimoraButton *revealButton(int copy) const;
    // "Keeping" on the chosen copy, "Keep This" on the others.
    GlimoraButton *keepButton(int copy) const;
    // The tiles whose thumbnails load now.
    QStringList loadingCaptureIDs() const;

    // The "…" menu: "Move All to Trash…".
    QMenu *buildMenu(QWidget *parent);
    // Asks whether to hand every copy to the Trash confirmation.
    void confirmMoveAll();
    bool isConfirmingAll() const { return confirmation_ != nullptr; }
    ConfirmationDialog *confirmation() const { return confirmation_; }

Q_SIGNALS:
    void keepChosen(const QString &hash, const QString &captureID);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Tile;
    struct TileFonts;
    Tile &tileAt(int copy);
    void placeChildren();
    void updateTileStates(bool animated);
    void paintTile(QPainter &painter, int copy, const TileFonts &fonts);
    int tileAtPoint(const QPointF &point) const;

    LibraryViewModel &library_;
    ThumbnailService *thumbnails_;
    DuplicateGroup group_;
    std::optional<QString> keptID_;
    DuplicateCardLayout layout_;
    std::vector<std::unique_ptr<Tile>> tiles_;
    QRectF visibleArea_;
    QAbstractButton *menuButton_;
    GlimoraButton *trash_;
    QPointer<ConfirmationDialog> confirmation_;
};

} // namespace glimora
