#pragma once

#include "ui/kit/confirmation_dialog.h"
#include "services/duplicate_group.h"
#include "ui/kit/animated_value.h"
#include "ui/organise/duplicates/duplicate_card_layout.h"

#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QMenu;

namespace glimora {

class GlimoraButton;
class LibraryViewModel;
class PaintedButton;
class PaintedButtonSet;
class ThumbnailLoader;
class ThumbnailService;

// One group of identical files in the duplicates review: a header with the
// number of copies and their sizes, one tile per copy (picture, name,
// folder, location line and Open, Reveal and keep buttons) and a footer with
// the status, the "…" menu and the button that hands the extras to the main
// window's move-to-Trash confirmation.
//
// The card is painted in one widget, the tiles' buttons too (PaintedButton:
// a review shows a few dozen of them at once); only the footer's two buttons
// are widgets of their own. The review rebinds cards to other groups as they scroll, and tells
// each card which part of it is in view: only the tiles of the rows in and
// near view are built (a group of thousands of copies builds a few dozen),
// and only tiles in view load thumbnails. The choice of the copy to keep belongs to the review: the
// card shows the one it is given and reports a new one with keepChosen().
class DuplicateGroupCard : public QWidget {
    Q_OBJECT
public:
    // The tiles' picture masks, one per scale and sub-pixel phase, shared by
    // every card: 8 MiB (counted in MemoryBudget).
    static constexpr qint64 pictureMasksCostLimit = 8ll * 1024 * 1024;

    DuplicateGroupCard(LibraryViewModel &library, ThumbnailService *thumbnails = nullptr, QWidget *parent = nullptr);
    ~DuplicateGroupCard() override;

    // Shows `group` with the copy `keptID` chosen (none, or an id that names
    // no copy of the group: nothing chosen), laid out by `layout`.
    void bind(const DuplicateGroup &group, const std::optional<QString> &keptID, const DuplicateCardLayout &layout);
    // The part of the card in view, in card coordinates: tiles that meet it
    // load their thumbnails, the others stop loading; tiles far from it are
    // let go. Until it is first set, the whole card counts as in view (a
    // card shown on its own).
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
    // The tiles' buttons, painted by the card (geometry in card coordinates);
    // null for a copy whose tile is not built (far from view).
    const PaintedButton *openButton(int copy) const;
    const PaintedButton *revealButton(int copy) const;
    // "Keeping" on the chosen copy, "Keep This" on the others.
    const PaintedButton *keepButton(int copy) const;
    const PaintedButtonSet &tileButtons() const { return *tileButtons_; }
    // The tiles whose thumbnails load now.
    QStringList loadingCaptureIDs() const;
    // The copies whose tiles are built now.
    QList<int> builtCopies() const;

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
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Tiles in view load while the card is on screen, also when the review
    // appears with the card already placed.
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Tile;
    struct TileFonts;
    // Builds the tiles of the rows in and near view and lets the others go.
    void syncTiles();
    // Fills a tile with copy `copy` of the group.
    void showCopy(int copy, Tile &tile);
    Tile *builtTile(int copy) const;
    QRectF shownArea() const;
    void placeTileButtons(int copy, Tile &tile);
    void placeChildren();
    void measureButtons();
    void runTileButton(int index);
    void updateTileStates(bool animated);
    void paintTile(QPainter &painter, int copy, const TileFonts &fonts);
    int tileAtPoint(const QPointF &point) const;

    LibraryViewModel &library_;
    ThumbnailService *thumbnails_;
    DuplicateGroup group_;
    std::optional<QString> keptID_;
    DuplicateCardLayout layout_;
    // The tiles built, by copy: a run of whole rows around the part in view.
    std::map<int, std::unique_ptr<Tile>> tiles_;
    // The chosen copy's index in the group, or -1.
    int chosen_ = -1;
    std::unique_ptr<TileFonts> fonts_;
    // The header's and footer's texts as shown, made on the first paint
    // after a binding.
    struct HeaderTexts {
        QString title;
        QString each;
        QString freed;
        QString status;
        qreal eachLeft = 0;
        qreal freedLeft = 0;
    };
    std::optional<HeaderTexts> header_;
    std::optional<QRectF> visibleArea_;
    PaintedButtonSet *tileButtons_;
    // The widths of the tiles' button labels, measured once per language.
    DuplicateCardLayout::ActionWidths actionWidths_;
    QAbstractButton *menuButton_;
    GlimoraButton *trash_;
    QPointer<ConfirmationDialog> confirmation_;
};

} // namespace glimora
