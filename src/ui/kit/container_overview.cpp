#include "ui/kit/container_overview.h"

#include "ui/kit/content_reveal.h"
#include "ui/kit/overview_grid.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace glimora {

ContainerOverview::ContainerOverview(int itemCount, LibraryViewMode viewMode, Builder card, Builder row,
                                     QWidget *parent)
    : QWidget(parent)
    , itemCount_(itemCount)
    , viewMode_(viewMode)
    , card_(std::move(card))
    , row_(std::move(row))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    rebuild();
}

void ContainerOverview::setViewMode(LibraryViewMode viewMode)
{
    if (viewMode == viewMode_)
        return;
    viewMode_ = viewMode;
    rebuild();
}

void ContainerOverview::setItems(int itemCount)
{
    itemCount_ = itemCount;
    rebuild();
}

OverviewGrid *ContainerOverview::grid() const
{
    return qobject_cast<OverviewGrid *>(body_);
}

QList<QWidget *> ContainerOverview::rows() const
{
    return rows_;
}

void ContainerOverview::rebuild()
{
    delete body_;
    rows_.clear();
    if (viewMode_ == LibraryViewMode::list) {
        auto *scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        // A container: Tab goes to the controls inside it, never to the area itself.
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setWidgetResizable(true);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scroll->viewport()->setAutoFillBackground(false);
        auto *stack = new QWidget;
        auto *column = new QVBoxLayout(stack);
        column->setSpacing(listSpacing);
        column->setContentsMargins(listMargin, listMargin, listMargin, listMargin);
        for (int index = 0; index < itemCount_; ++index) {
            QWidget *row = row_(index);
            column->addWidget(row);
            rows_ << row;
        }
        column->addStretch();
        scroll->setWidget(contentReveal(stack));
        body_ = scroll;
    } else {
        const qreal minimum = viewMode_ == LibraryViewMode::largeGrid ? largeGridMinimumWidth : gridMinimumWidth;
        body_ = new OverviewGrid(itemCount_, minimum, card_);
    }
    layout()->addWidget(body_);
}

} // namespace glimora
