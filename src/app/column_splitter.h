#pragma once

#include <QSplitter>

namespace glimora {

// The main window's splitter: its columns are parted by a 1-point line in
// the divider colour of the current appearance, which is also where a
// column is dragged.
class ColumnSplitter : public QSplitter {
    Q_OBJECT
public:
    explicit ColumnSplitter(QWidget *parent = nullptr);

protected:
    QSplitterHandle *createHandle() override;
};

} // namespace glimora
