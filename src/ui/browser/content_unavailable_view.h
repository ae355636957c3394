#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QVBoxLayout;
class QHBoxLayout;

namespace glimora {

class GlimoraButton;

// A centred message for a place with nothing to show: a large symbol, a
// title, description lines and an optional row of buttons, one of which may
// be the default (Return and Enter choose it while the keyboard focus lies
// in the view or nowhere in the window, like a window's default button). Every text is plain;
// callers localise what they pass.
class ContentUnavailableView : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal symbolSize = 44;
    static constexpr qreal titleSize = 17;
    static constexpr qreal descriptionSize = 13;
    static constexpr qreal calloutSize = 12;
    static constexpr int buttonHeight = 28;

    // `symbol` is a desktop symbol name.
    ContentUnavailableView(const QString &symbol, const QString &title, QWidget *parent = nullptr);

    enum class LineStyle { description, callout, monospacedCallout };
    // A centred, wrapped line under the title; selectable ones can be copied.
    QLabel *addDescriptionLine(const QString &text, LineStyle style = LineStyle::description, bool selectable = false);
    GlimoraButton *addAction(const QString &title, std::function<void()> action, bool isDefault = false);

    QString symbol() const { return symbol_; }
    QString title() const;
    QStringList descriptionLines() const;
    QList<GlimoraButton *> actions() const { return buttons_; }
    GlimoraButton *defaultAction() const { return defaultButton_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF symbolRect() const;

    QString symbol_;
    QWidget *symbolSpace_;
    QLabel *title_;
    QVBoxLayout *lines_;
    QHBoxLayout *actionsRow_;
    QList<QLabel *> lineLabels_;
    QList<GlimoraButton *> buttons_;
    GlimoraButton *defaultButton_ = nullptr;
};

} // namespace glimora
