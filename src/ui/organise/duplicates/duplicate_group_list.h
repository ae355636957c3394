#pragma once

#include "services/duplicate_group.h"
#include "ui/organise/duplicates/duplicate_card_layout.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QList>
#include <map>
#include <optional>
#include <vector>

namespace glimora {

class DuplicateGroupCard;
class LibraryViewModel;
class ThumbnailService;

// The scrolling column of group cards in the duplicates review, in the
// model's order, 14 apart inside a padding of 24. Card heights come from
// DuplicateCardLayout, so ten thousand groups cost a list of offsets; only
// the cards in view exist, and cards that leave view are rebound to the
// groups that enter it.
//
// The list also keeps the choices of the copy to keep, by content hash, for
// as long as it lives: a choice whose copy left its group is not shown, and
// counts again should that copy return.
class DuplicateGroupList : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit DuplicateGroupList(LibraryViewModel &library, ThumbnailService *thumbnails = nullptr,
                                QWidget *parent = nullptr);
    ~DuplicateGroupList() override;

    void setGroups(const QList<DuplicateGroup> &groups);
    const QList<DuplicateGroup> &groups() const { return groups_; }

    // The kept copy's id stored for a group's hash (it may name no copy).
    std::optional<QString> keptID(const QString &hash) const;
    void setKeptID(const QString &hash, const QString &captureID);

    // The cards that exist now, by group index.
    QList<DuplicateGroupCard *> cards() const;
    DuplicateGroupCard *cardFor(int groupIndex) const;
    // The top of each card in the scrolled content, and the content height.
    qreal cardTop(int groupIndex) const;
    qreal contentHeight() const { return contentHeight_; }
    // Places the cards for the current scroll position (also run by scrolling
    // and resizing).
    void layoutCards();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    const DuplicateCardLayout &layoutFor(int groupIndex);
    void measure();
    DuplicateGroupCard *takeCard();
    // Hides a card and keeps it for another group.
    void retire(DuplicateGroupCard *card);
    void retireShownCards();
    void updateScrollRange();

    LibraryViewModel &library_;
    ThumbnailService *thumbnails_;
    QList<DuplicateGroup> groups_;
    QHash<QString, QString> kept_;
    QHash<QString, int> indexes_;
    // Card geometry shared by cards of one width, number of copies and
    // status height.
    std::map<std::tuple<int, int, int>, DuplicateCardLayout> layouts_;
    std::vector<qreal> tops_;
    std::vector<qreal> heights_;
    qreal measuredWidth_ = -1;
    qreal contentHeight_ = 0;
    std::map<int, DuplicateGroupCard *> shown_;
    std::vector<DuplicateGroupCard *> spare_;
};

} // namespace glimora
