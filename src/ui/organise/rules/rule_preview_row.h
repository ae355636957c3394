#pragma once

#include <QWidget>

class QLabel;

namespace glimora {

class ActivitySpinner;

// The rule editor's read-back: a sentence beside a small text symbol, or a
// spinner while the model waits for a scan before it can count what the rule
// matches, on a softly filled rounded box as wide as the editor.
class RulePreviewRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int padding = 12;
    static constexpr int spacing = 9;
    static constexpr int iconFrame = 13;
    static constexpr qreal symbolSize = 12;
    static constexpr qreal spinnerScale = 0.7;
    static constexpr qreal textSize = 12;
    static constexpr qreal cornerRadius = 8;

    explicit RulePreviewRow(QWidget *parent = nullptr);

    void setContent(const QString &text, bool isWaiting);
    QString text() const;
    bool isWaiting() const { return isWaiting_; }
    ActivitySpinner *spinner() const { return spinner_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *icon_;
    ActivitySpinner *spinner_;
    QLabel *text_;
    bool isWaiting_ = false;
};

} // namespace glimora
