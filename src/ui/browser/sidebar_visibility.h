#pragma once

#include <QObject>

namespace glimora {

// Whether the main window shows its sidebar column. The library view owns
// it and shows or hides the column; the browser's top bar toggles it. Not
// stored: every new library view starts with the sidebar shown.
class SidebarVisibility : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool isVisible() const { return visible_; }
    // Equal values notify nobody.
    void setVisible(bool visible)
    {
        if (visible_ == visible)
            return;
        visible_ = visible;
        Q_EMIT visibleChanged(visible_);
    }

Q_SIGNALS:
    void visibleChanged(bool visible);

private:
    bool visible_ = true;
};

} // namespace glimora
