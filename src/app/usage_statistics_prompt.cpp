/*
 * Keeps a reference to the library, which must outlive it.
 */
#include "app/usage_statistics_prompt.h"

namespace glimora {

UsageStatisticsPrompt::UsageStatisticsPrompt(LibraryViewModel &library, QWidget *parent)
    : QWidget(parent), library_(library)
{
}

} // namespace glimora
