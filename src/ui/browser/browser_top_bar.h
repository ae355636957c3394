#pragma once

#include <QWidget>
#include <functional>

namespace glimora {

class HeaderIconButton;
class LibrarySearchField;

// The browser column's 52-point bar: the sidebar toggle at the leading
// end, the inspector toggle (Ctrl+Alt+I) at the trailing end and the search
// field centred over both, at most 340 wide. With the sidebar hidden the
// leading inset widens to 78 so the toggle clears the window's own buttons.
// The owner passes the toggles' states and acts on their clicks.
class BrowserTopBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 52;
    static constexpr int trailingPadding = 14;
    static constexpr int leadingPadding = 14;
    static constexpr int leadingPaddingWithoutSidebar = 78;
    static constexpr int searchMaximumWidth = 340;
    static constexpr int searchHorizontalPadding = 52;

    explicit BrowserTopBar(QWidget *parent = nullptr);

    void setSidebarShown(bool shown);
    void setInspectorShown(bool shown);
    bool isSidebarShown() const { return sidebarShown_; }

    HeaderIconButton *sidebarButton() const { return sidebarButton_; }
    HeaderIconButton *inspectorButton() const { return inspectorButton_; }
    LibrarySearchField *searchField() const { return search_; }
    int leadingInset() const;

Q_SIGNALS:
    void sidebarToggled();
    void inspectorToggled();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrange();

    HeaderIconButton *sidebarButton_;
    HeaderIconButton *inspectorButton_;
    LibrarySearchField *search_;
    bool sidebarShown_ = true;
};

} // namespace glimora
