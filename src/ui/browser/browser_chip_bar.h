#pragma once

#include "ui/browser/browser_pipeline.h"

#include <QList>
#include <QWidget>

namespace glimora {

class FilterChip;

// The chips of a list (capture filters, cleanup buckets or project filters)
// followed by the list's pickers. While everything fits it stands on one
// line, the chips at the leading edge and the pickers after them; when it
// does not, the chips wrap into rows like words, with the pickers on a line
// of their own below. Choosing a chip reports its id; the owner passes the
// new selection back through setChips.
class BrowserChipBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int horizontalPadding = 24;
    static constexpr int verticalPadding = 12;
    static constexpr int chipSpacing = 8;
    static constexpr int groupSpacing = 16;
    static constexpr int rowSpacing = 10;

    // Takes ownership of `pickers` (may be null).
    explicit BrowserChipBar(QWidget *pickers, QWidget *parent = nullptr);

    void setChips(const QList<BrowserPipeline::HeaderChip> &chips);
    const QList<BrowserPipeline::HeaderChip> &chips() const { return chips_; }
    FilterChip *chip(const QString &id) const;
    QList<FilterChip *> chipWidgets() const { return widgets_; }
    QWidget *pickers() const { return pickers_; }
    // Whether the chips and pickers stand on one line at the current width.
    bool isOneLine() const { return fitsOneLine(width()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

Q_SIGNALS:
    void chipChosen(const QString &id);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    bool fitsOneLine(int width) const;
    int oneLineWidth() const;
    // Places everything for `width`; returns the height it takes.
    int arrange(int width, bool apply) const;

    QWidget *pickers_;
    QList<BrowserPipeline::HeaderChip> chips_;
    QList<FilterChip *> widgets_;
};

} // namespace glimora
