#pragma once

#include <QWidget>

namespace glimora {

class LibraryViewModel;

// The sheet that asks once for the usage-statistics consent.
class UsageStatisticsPrompt : public QWidget {
    Q_OBJECT
public:
    explicit UsageStatisticsPrompt(LibraryViewModel &library, QWidget *parent = nullptr);

Q_SIGNALS:
    // The user chose; the presenter closes the sheet.
    void dismissRequested();

private:
    LibraryViewModel &library_;
};

} // namespace glimora
