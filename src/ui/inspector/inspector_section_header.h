#pragma once

#include <QWidget>

class QLabel;

namespace glimora {

// The header line of an inspector section: a symbol and a title in 12 pt
// semibold, secondary colour. The title is shown as given (callers pass text
// they have localised) and is announced as a heading.
class InspectorSectionHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal fontSize = 12;
    static constexpr qreal symbolSize = 12;
    static constexpr int spacing = 6;

    InspectorSectionHeader(const QString &title, const QString &systemImage, QWidget *parent = nullptr);

    QString title() const;
    void setTitle(const QString &title);
    QString systemImage() const { return systemImage_; }
    QLabel *titleLabel() const { return title_; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyColour();

    QString systemImage_;
    QLabel *title_;
};

} // namespace glimora
