#pragma once

#include <QWidget>
#include <functional>

namespace glimora {

class BrandLockup;
class HeaderIconButton;

// The top of the sidebar: the brand lockup across the width with the
// settings button over its trailing end.
class SidebarHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal wordmarkHeight = 18;
    static constexpr int horizontalPadding = 22;
    static constexpr int topPadding = 30;
    static constexpr int bottomPadding = 18;
    static constexpr int settingsTrailingPadding = 19;

    explicit SidebarHeader(std::function<void()> openSettings, QWidget *parent = nullptr);

    BrandLockup *lockup() const { return lockup_; }
    HeaderIconButton *settingsButton() const { return settings_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int contentHeight() const;
    void applyTexts();

    BrandLockup *lockup_;
    HeaderIconButton *settings_;
};

} // namespace glimora
