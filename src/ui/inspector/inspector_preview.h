#pragma once

#include "model/capture.h"
#include "ui/kit/thumbnail_loader.h"

#include <QWidget>

namespace glimora {

// The large preview at the top of the capture inspector: the capture's
// inspector-size thumbnail fitted into a column-wide frame 200 high, on a
// rounded rectangle with a hairline border. A double click asks to open it.
class InspectorPreview : public QWidget {
    Q_OBJECT
public:
    static constexpr int height = 200;
    static constexpr qreal cornerRadius = 8;

    explicit InspectorPreview(const Capture &capture, QWidget *parent = nullptr);

    void setCapture(const Capture &capture);
    ThumbnailLoader &loader() { return loader_; }

Q_SIGNALS:
    void openRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    ThumbnailLoader loader_;
};

} // namespace glimora
