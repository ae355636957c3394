#include "ui/kit/tab_chain.h"

#include <QApplication>
#include <QScrollArea>
#include <QWidget>
#include <algorithm>

namespace glimora::TabChain {

namespace {

bool isStop(const QWidget *widget, const QWidget *region)
{
    if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() || !widget->isEnabled()
        || !widget->isVisibleTo(region) || !region->isVisible())
        return false;
    // A view folded away to no size (a collapsed inset) shows nothing.
    for (const QWidget *part = widget; part && part != region; part = part->parentWidget())
        if (part->width() <= 0 || part->height() <= 0)
            return false;
    return true;
}

struct Placed {
    QWidget *widget;
    QRect rect;
};

} // namespace

QList<QWidget *> stops(QWidget *region)
{
    QList<Placed> placed;
    for (QWidget *widget : region->findChildren<QWidget *>())
        if (isStop(widget, region))
            placed.append(Placed{widget, QRect(widget->mapTo(region, QPoint(0, 0)), widget->size())});
    // Lines first: a control starts a new line when its middle lies below
    // the line so far; then each line left to right.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed &a, const Placed &b) { return a.rect.center().y() < b.rect.center().y(); });
    QList<QWidget *> ordered;
    for (qsizetype start = 0; start < placed.size();) {
        qsizetype end = start + 1;
        int lineBottom = placed[start].rect.bottom();
        while (end < placed.size() && placed[end].rect.center().y() <= lineBottom) {
            lineBottom = std::max(lineBottom, placed[end].rect.bottom());
            ++end;
        }
        std::stable_sort(placed.begin() + start, placed.begin() + end,
                         [](const Placed &a, const Placed &b) { return a.rect.left() < b.rect.left(); });
        for (qsizetype i = start; i < end; ++i)
            ordered.append(placed[i].widget);
        start = end;
    }
    return ordered;
}

bool moveFocus(const QList<QWidget *> &chain, bool next)
{
    if (chain.isEmpty())
        return false;
    // The focused stop is the innermost one holding the focus: a stop may
    // sit inside another (a row's "…" button inside the row), and taking
    // the row would make "next" the button again.
    const QWidget *focused = QApplication::focusWidget();
    qsizetype index = -1;
    for (qsizetype i = 0; focused && i < chain.size(); ++i)
        if ((chain[i] == focused || chain[i]->isAncestorOf(focused))
            && (index < 0 || chain[index]->isAncestorOf(chain[i])))
            index = i;
    qsizetype target = 0;
    if (index < 0)
        target = next ? 0 : chain.size() - 1;
    else
        target = (index + (next ? 1 : chain.size() - 1)) % chain.size();
    QWidget *stop = chain[target];
    stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    for (QWidget *parent = stop->parentWidget(); parent; parent = parent->parentWidget())
        if (auto *scroll = qobject_cast<QScrollArea *>(parent); scroll && scroll->widget() && scroll->widget()->isAncestorOf(stop))
            scroll->ensureWidgetVisible(stop);
    return true;
}

} // namespace glimora::TabChain
