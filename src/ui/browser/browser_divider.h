#pragma once

#include <QWidget>

namespace glimora {

// A full-width rule one point high in the palette's divider colour, between
// the browser's bars and its content.
class BrowserDivider : public QWidget {
    Q_OBJECT
public:
    explicit BrowserDivider(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace glimora
