#pragma once

#include <QSplitter>

namespace glimora {

// The main window's splitter: its columns are parted by a 1-point line in
// the divider colour of the current appearance, which is also where a
// column is dragged. A column that draws that line along its own trailing
// edge (the sidebar) gets no second one from the handle after it.
class ColumnSplitter : public QSplitter {
    Q_OBJECT
public:
    explicit ColumnSplitter(QWidget *parent = nullptr);

    // The column draws its own trailing line; the handle after it shows
    // only the window's background.
    static void setDrawsTrailingLine(QWidget &column);
    // The handle before `index` draws the dividing line.
    bool handleDrawsLine(int index) const;

protected:
    QSplitterHandle *createHandle() override;
};

} // namespace glimora
