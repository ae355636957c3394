#pragma once

#include <QAbstractButton>
#include <QRectF>
#include <optional>

namespace glimora {

// The radio-style choice card: a full-width rounded card with a radio mark,
// a title, a description and an optional detail line. The sheet owning the
// choice passes `isSelected` and changes its choice in `select` (the card's
// clicked signal); the card never selects itself. A click anywhere inside
// the rounded outline counts. Destructive choices use red accents.
class OptionCard : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr qreal padding = 14;
    static constexpr qreal cornerRadius = 10;
    static constexpr qreal markSize = 15;
    static constexpr qreal markTopPadding = 1;
    static constexpr qreal markSpacing = 12;
    static constexpr qreal textSpacing = 6;
    static constexpr qreal titleSize = 14;
    static constexpr qreal descriptionSize = 12.5;
    static constexpr qreal detailSize = 11.5;
    static constexpr qreal detailTopPadding = 1;
    static constexpr qreal selectedFillOpacity = 0.1;
    static constexpr qreal selectedBorderOpacity = 0.55;
    static constexpr qreal selectedBorderWidth = 1.5;

    // Texts are shown as given (callers localise them).
    OptionCard(const QString &title, const QString &description, std::optional<QString> detailLabel,
               std::optional<QString> detailValue, bool isSelected, bool isDestructive, QWidget *parent = nullptr);

    // New texts, as after a change of language.
    void setTexts(const QString &title, const QString &description, std::optional<QString> detailLabel,
                  std::optional<QString> detailValue);

    QString title() const { return title_; }
    QString description() const { return description_; }
    bool isSelected() const { return isChecked(); }
    void setSelected(bool selected);
    bool isDestructive() const { return isDestructive_; }
    bool hasDetailLine() const { return detailLabel_.has_value() && detailValue_.has_value(); }

    // The pointer is over the card. Set by the pointer, without animation;
    // public so that a gallery can show the hovered state.
    bool isHovering() const { return isHovering_; }
    void setHovering(bool hovering);

    // What is drawn now.
    QColor tint() const;
    QColor fillColor() const;
    QColor borderColor() const;
    qreal borderWidth() const;
    QColor markColor() const;
    QColor titleColor() const;
    // The detail value as it fits the card now (shortened in its middle).
    QString shownDetailValue() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void nextCheckState() override {}

private:
    struct Geometry {
        QRectF mark, title, description, detailLabel, detailValue;
        qreal height = 0;
    };
    Geometry geometryFor(qreal width) const;

    QString title_;
    QString description_;
    std::optional<QString> detailLabel_;
    std::optional<QString> detailValue_;
    bool isDestructive_;
    bool isHovering_ = false;
};

} // namespace glimora
