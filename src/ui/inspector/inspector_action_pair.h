#pragma once

#include <QWidget>

namespace glimora {

// Two buttons of the inspector's actions side by side, sharing the width,
// or one above the other when their labels do not fit side by side (a
// longer translation), so that neither is ever cut or pushed past the column.
class InspectorActionPair : public QWidget {
    Q_OBJECT
public:
    InspectorActionPair(QWidget *first, QWidget *second, int spacing, QWidget *parent = nullptr);

    // Whether both buttons show their whole labels side by side in `width`.
    bool fitsSideBySide(int width) const;

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeButtons();

    QWidget *first_;
    QWidget *second_;
    int spacing_;
};

} // namespace glimora
