#pragma once

#include <QPointer>
#include <QWidget>

#include <QDialog>
class QSplitter;

namespace glimora {

class AppCommands;
class CaptureBrowserView;
class InspectorView;
class LibraryConfirmationDialogs;
class CaptureBrowserView;
class LibraryViewModel;
class RevealInset;
class SidebarView;
class SidebarVisibility;
class StatisticsNoticeBar;
class UsageStatisticsPrompt;

// The main window's content while a library is open: the sidebar, the
// capture browser with the statistics notice below it, and the inspector,
// side by side in a splitter. It also handles the application becoming
// active, evaluates the statistics notice whenever it comes on screen,
// presents the usage-statistics prompt as a sheet and hosts the
// confirmation dialogs.
class LibraryView : public QWidget {
    Q_OBJECT
public:
    // Column widths: minimum, ideal (the starting width), maximum.
    static constexpr int sidebarMinimumWidth = 260;
    static constexpr int sidebarIdealWidth = 290;
    static constexpr int sidebarMaximumWidth = 360;
    static constexpr int inspectorMinimumWidth = 320;
    static constexpr int inspectorIdealWidth = 356;
    static constexpr int inspectorMaximumWidth = 460;
    // The clear band above the inspector, level with the browser's top bar.
    static constexpr int inspectorTopBand = 52;

    static constexpr const char *showInspectorKey = "showInspector";

    explicit LibraryView(LibraryViewModel &library, QWidget *parent = nullptr);
    ~LibraryView() override;

    QSplitter *splitter() const { return splitter_; }
    QWidget *sidebarColumn() const { return sidebarColumn_; }
    QWidget *browserColumn() const { return browserColumn_; }
    QWidget *inspectorColumn() const { return inspectorColumn_; }
    SidebarVisibility &sidebarVisibility() const { return *sidebarVisibility_; }
    StatisticsNoticeBar *noticeBar() const { return noticeBar_; }
    // The inset below the browser that holds the notice bar.
    RevealInset *noticeInset() const { return noticeInset_; }
    // The usage-statistics sheet while it is presented.
    QDialog *usagePromptSheet() const { return promptSheet_; }

    // Whether the stored setting shows the inspector (default true).
    bool showsInspector() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void applicationStateChanged(Qt::ApplicationState state);
    void updateInspector();
    void inspectorResized();
    void updatePrompt();
    void updateNoticeInset();

    LibraryViewModel &library_;
    SidebarVisibility *sidebarVisibility_;
    QSplitter *splitter_;
    QWidget *sidebarColumn_;
    QWidget *browserColumn_;
    QWidget *inspectorColumn_;
    StatisticsNoticeBar *noticeBar_;
    RevealInset *noticeInset_;
    LibraryConfirmationDialogs *dialogs_;
    QPointer<QDialog> promptSheet_;
    CaptureBrowserView *browser_;
    QPointer<AppCommands> commands_;
};

} // namespace glimora
