#pragma once

#include "model/smart_section.h"
#include "ui/browser/browser_pipeline.h"
#include "ui/browser/browser_section_header.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class QVBoxLayout;

namespace glimora {

class BrowserChipBar;
class CaptureArea;
class CaptureBrowserView;
class CaptureControls;
class CollectionsOverviewContent;
class ContainerOverviewContent;
class FitOrNothingLabel;
class LibraryViewModel;
class MenuPickerButton;
class ProjectsOverviewContent;
class SmartTabBar;
class SourcesOverviewView;
class ViewModeSwitch;

// One screen of the browser column, built for one section key and updated
// in place by refresh() while that key stays. Every section reads the
// column's state and lists; none keeps library data of its own.
class BrowserSection : public QWidget {
    Q_OBJECT
public:
    explicit BrowserSection(CaptureBrowserView &browser, QWidget *parent = nullptr);

    virtual void refresh() {}

    BrowserSectionHeader *header() const { return header_; }
    CaptureArea *captureArea() const { return area_; }
    BrowserChipBar *chipBar() const { return chipBar_; }
    CaptureControls *captureControls() const { return controls_; }

protected:
    LibraryViewModel &library() const;
    QVBoxLayout *column() const { return column_; }
    void addHeader(bool showsSubtitle);
    // The chip bar of a capture list with its controls, a divider and the
    // capture area.
    void addCaptureList(bool desktop);
    void refreshCaptureList();

    CaptureBrowserView &browser_;
    QVBoxLayout *column_;
    BrowserSectionHeader *header_ = nullptr;
    BrowserChipBar *chipBar_ = nullptr;
    CaptureControls *controls_ = nullptr;
    CaptureArea *area_ = nullptr;
    BrowserPipeline::FilterCountsMemo filterCounts_;
};

// All Captures, Recents, Favorites, a project, a collection or a source.
class CapturesSection : public BrowserSection {
    Q_OBJECT
public:
    explicit CapturesSection(CaptureBrowserView &browser, QWidget *parent = nullptr);
    void refresh() override;
};

// The Desktop screenshots while the Desktop folder is connected.
class DesktopSection : public BrowserSection {
    Q_OBJECT
public:
    explicit DesktopSection(CaptureBrowserView &browser, QWidget *parent = nullptr);
    void refresh() override;
    std::optional<SectionAction> action() const;
};

// The Projects overview with its chips, sort picker and view switch.
class ProjectsSection : public BrowserSection {
    Q_OBJECT
public:
    explicit ProjectsSection(CaptureBrowserView &browser, QWidget *parent = nullptr);
    void refresh() override;
    ProjectsOverviewContent *overview() const { return overview_; }
    MenuPickerButton *sortPicker() const { return sort_; }

private:
    ProjectsOverviewContent *overview_;
    MenuPickerButton *sort_;
    ViewModeSwitch *viewMode_;
};

// The Collections overview with its view switch.
class CollectionsSection : public BrowserSection {
    Q_OBJECT
public:
    explicit CollectionsSection(CaptureBrowserView &browser, QWidget *parent = nullptr);
    void refresh() override;
    CollectionsOverviewContent *overview() const { return overview_; }

private:
    CollectionsOverviewContent *overview_;
    ViewModeSwitch *viewMode_;
};

// The five smart sections behind one tab bar; switching tabs keeps the
// section and rebuilds only the content under the tabs.
class SmartSectionView : public BrowserSection {
    Q_OBJECT
public:
    explicit SmartSectionView(CaptureBrowserView &browser, QWidget *parent = nullptr);
    void refresh() override;
    SmartTabBar *tabBar() const { return tabs_; }
    SmartSection shownTab() const { return tab_; }
    FitOrNothingLabel *tabSubtitle() const { return subtitle_; }
    SourcesOverviewView *sourcesOverview() const { return sources_; }
    // The header action of a tab, or none.
    static std::optional<SectionAction> actionFor(LibraryViewModel &library, SmartSection section);

private:
    void buildContent();

    SmartTabBar *tabs_;
    FitOrNothingLabel *subtitle_;
    SmartSection tab_;
    QPointer<QWidget> content_;
    SourcesOverviewView *sources_ = nullptr;
    ViewModeSwitch *viewMode_ = nullptr;
};

// A state that fills the section on its own (the Desktop intro and
// reconnect views, the overview intros, indexing).
class BrowserStateSection : public BrowserSection {
    Q_OBJECT
public:
    BrowserStateSection(CaptureBrowserView &browser, QWidget *content, QWidget *parent = nullptr);
    QWidget *content() const { return content_; }

private:
    QWidget *content_;
};

} // namespace glimora
