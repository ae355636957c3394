#pragma once

#include "model/phosphor_icon.h"
#include "ui/browser/browser_pipeline.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QHBoxLayout;
class QVBoxLayout;

namespace glimora {

class ElidedLabel;

class BrowserBackButton;
class ContainerIconChip;
class FitOrNothingLabel;
class LibraryViewModel;
class SidebarAddButton;

// The optional action at the trailing end of a section header ("New
// Project", "Sync Now", …).
struct SectionAction {
    QString title;
    PhosphorIcon icon = PhosphorIcon::plus;
    QString help;
    bool isBusy = false;
    // Shown verbatim before the button.
    std::optional<QString> status;
    std::function<void()> perform;
};

// The header that names what the browser shows: for a project or collection
// its icon chip and a back button to the overview (for a source, a back
// button to Sources), the title, the subtitle when it fits whole, and an
// optional action with a status text. Behind a project or collection lies a
// wash of its accent colour fading downwards.
class BrowserSectionHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal horizontalPadding = 24;
    static constexpr qreal topPadding = 14;
    static constexpr qreal chipSize = 34;
    static constexpr qreal titleSize = 22;
    static constexpr qreal statusSize = 11.5;
    static constexpr qreal shellOpacity = 0.13;

    BrowserSectionHeader(LibraryViewModel &library, bool showsSubtitle, QWidget *parent = nullptr);

    // Reads the selection's title, subtitle and container again and shows
    // `action`.
    void refresh(const std::optional<SectionAction> &action = std::nullopt);

    QString titleText() const;
    FitOrNothingLabel *subtitle() const { return subtitle_; }
    ContainerIconChip *iconChip() const;
    BrowserBackButton *backButton() const;
    SidebarAddButton *actionButton() const;
    QString statusText() const;
    const std::optional<BrowserPipeline::ContainerContext> &context() const { return context_; }
    // The accent of the wash behind the header; invalid without a container.
    QColor shellAccent() const;
    // Where the icon chip and the title stand, in this widget's coordinates
    // (the targets of the card-to-header transition).
    QRectF iconFrame() const;
    QRectF titleFrame() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    LibraryViewModel &library_;
    bool showsSubtitle_;
    std::optional<BrowserPipeline::ContainerContext> context_;
    QHBoxLayout *titleRow_;
    QVBoxLayout *titleColumn_;
    QPointer<ContainerIconChip> chip_;
    QPointer<BrowserBackButton> back_;
    ElidedLabel *title_;
    FitOrNothingLabel *subtitle_ = nullptr;
    QLabel *status_;
    QPointer<SidebarAddButton> actionButton_;
    std::function<void()> perform_;
    QString backKey_;
    QString chipKey_;
    QString actionKey_;
};

} // namespace glimora
