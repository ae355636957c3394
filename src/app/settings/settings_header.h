#pragma once

#include <QWidget>

class QLabel;

namespace glimora {

class SettingsCloseButton;

// The fixed top of the settings panel: the application icon, the title
// "Settings" over the wordmark, and the close button at the trailing end.
class SettingsHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr int spacing = 14;
    static constexpr int horizontalPadding = 22;
    static constexpr int verticalPadding = 16;
    static constexpr qreal iconSize = 40;
    static constexpr int titleSpacing = 4;
    static constexpr qreal titleSize = 18;
    static constexpr qreal wordmarkHeight = 12;
    static constexpr qreal wordmarkBaselineRatio = 353.0 / 466.0;
    static constexpr qreal wordmarkAspectRatio = 1686.0 / 466.0;

    explicit SettingsHeader(QWidget *parent = nullptr);

    QLabel *title() const { return title_; }
    SettingsCloseButton *closeButton() const { return close_; }

protected:
    void changeEvent(QEvent *event) override;

private:
    QLabel *title_;
    SettingsCloseButton *close_;
};

} // namespace glimora
