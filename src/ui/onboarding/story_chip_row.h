#pragma once

#include "ui/onboarding/story_pages.h"

#include <QWidget>

namespace glimora {

// The row of three capsules under the story's artwork: an icon and a label
// each, in the accent colour when highlighted, else secondary. Centred in
// the widget; one element for assistive technology.
class StoryChipRow : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal rowHeight = 32;
    static constexpr qreal chipSpacing = 12;
    static constexpr qreal iconSize = 15;
    static constexpr qreal iconSpacing = 7;
    static constexpr qreal horizontalPadding = 13;
    static constexpr qreal labelSize = 13;

    explicit StoryChipRow(QWidget *parent = nullptr);

    const QList<StoryChip> &chips() const { return chips_; }
    void setChips(const QList<StoryChip> &chips);
    // The chips' frames, centred in the widget.
    QList<QRectF> chipFrames() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<StoryChip> chips_;
};

} // namespace glimora
