#pragma once

#include "library/library_view_model.h"
#include "model/container_color.h"
#include "model/library_view_mode.h"
#include "model/phosphor_icon.h"
#include "model/sidebar_item.h"
#include "ui/kit/capture_drop.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace glimora {

class ContainerOverview;

// The cards (or rows) of the project, collection or source overview: one
// per item, opening the item's own capture list when clicked. Only the
// cards in view exist; cards that scroll away are rebound to the items that
// come into view. Cards share the header's matched-geometry ids, so opening
// one carries its icon, title and shell into the header.
class ContainerOverviewContent : public QWidget {
    Q_OBJECT
public:
    struct Item {
        QString title;
        PhosphorIcon icon = PhosphorIcon::folder;
        ContainerColor color = ContainerColor::teal;
        LibraryViewModel::ProjectSummary summary;
        QString key; // "project:<name>", "collection:<uuid>", "source:<id>"
        SidebarItem destination = SidebarItem::allCaptures();
        // The captures a card previews, read only for cards in view.
        std::function<QList<Capture>()> captures;
        // Captures dropped on the card or row; none refuses drops.
        std::function<bool(const CaptureDrop::Dropped &)> drop;
    };

    explicit ContainerOverviewContent(LibraryViewModel &library, QWidget *parent = nullptr);

    // Rebuilds only when the items (by key, title, look and summary), the
    // mode or the namespace changed.
    void setItems(const QList<Item> &items, LibraryViewMode viewMode, const std::optional<QString> &transition);
    const QList<Item> &items() const { return items_; }
    ContainerOverview *overview() const { return overview_; }

private:
    QWidget *makeCard(int index);
    QWidget *makeRow(int index);
    bool rebindCard(QWidget *card, int index);

    LibraryViewModel &library_;
    QList<Item> items_;
    LibraryViewMode viewMode_ = LibraryViewMode::grid;
    std::optional<QString> transition_;
    ContainerOverview *overview_ = nullptr;
};

} // namespace glimora
