#pragma once

#include "ui/browser/content_unavailable_view.h"

namespace glimora {

class LibraryViewModel;

// What a screen that needs a finished scan shows when the library's first
// scan failed: what happened, that nothing was touched, and a rescan.
class ScanFailedView : public ContentUnavailableView {
    Q_OBJECT
public:
    explicit ScanFailedView(LibraryViewModel &library, QWidget *parent = nullptr);
};

} // namespace glimora
