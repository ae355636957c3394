#pragma once
// Moved to foundation; kept while callers move over.
#include "foundation/text_enum.h"
