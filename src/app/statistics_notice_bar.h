#pragma once

#include <QWidget>

namespace glimora {

class LibraryViewModel;

// The one-line usage-statistics notice below the capture browser; shows and hides itself from the model's two statistics flags.
class StatisticsNoticeBar : public QWidget {
    Q_OBJECT
public:
    explicit StatisticsNoticeBar(LibraryViewModel &library, QWidget *parent = nullptr);

private:
    LibraryViewModel &library_;
};

} // namespace glimora
