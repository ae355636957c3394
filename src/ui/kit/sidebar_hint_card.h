#pragma once

#include <QWidget>
#include <functional>

class QAbstractButton;
class QLabel;

namespace glimora {

// A dismissible tip card: a light bulb, the tip wrapping onto as many
// lines as it needs, and a small dismiss button at the top. Dismissing
// runs onDismiss; whether the card goes away is the caller's decision.
class SidebarHintCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int padding = 10;
    static constexpr int partSpacing = 8;
    static constexpr qreal cornerRadius = 8;
    static constexpr qreal symbolSize = 11;
    static constexpr qreal symbolTopPadding = 1;
    static constexpr qreal textSize = 11.5;
    static constexpr qreal dismissIconSize = 10;
    static constexpr qreal dismissFrame = 16;

    // `text` is shown verbatim (callers localise it).
    SidebarHintCard(const QString &text, std::function<void()> onDismiss, QWidget *parent = nullptr);

    QString text() const;
    QLabel *textLabel() const { return text_; }
    QAbstractButton *dismissButton() const { return dismiss_; }

    // The tip wraps, so the card is as tall as its width makes the text.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int textWidthFor(int width) const;
    void applyTexts();
    void applyTextColour();

    QWidget *symbol_;
    QLabel *text_;
    QAbstractButton *dismiss_;
    std::function<void()> onDismiss_;
};

} // namespace glimora
