#include "app/statistics_notice_bar.h"

namespace glimora {

StatisticsNoticeBar::StatisticsNoticeBar(LibraryViewModel &library, QWidget *parent)
    : QWidget(parent), library_(library)
{
}

} // namespace glimora
