#pragma once

#include <QScrollArea>

class QVBoxLayout;

namespace glimora {

// The direction of an arrow key the sidebar's row list receives.
enum class SidebarMoveDirection { up, down, left, right };

// The scrolling list of the sidebar's rows. It takes the keyboard focus
// (without drawing a focus ring) and turns the arrow keys into move commands
// instead of scrolling; the sidebar decides what a move selects.
class SidebarRowList : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int rowSpacing = 2;
    static constexpr int horizontalPadding = 12;
    static constexpr int bottomPadding = 12;

    explicit SidebarRowList(QWidget *parent = nullptr);

    // The stack the rows go into, top to bottom.
    QVBoxLayout *rows() const { return rows_; }

Q_SIGNALS:
    void moveCommand(SidebarMoveDirection direction);
    void focusChanged(bool focused);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QVBoxLayout *rows_;
};

} // namespace glimora
