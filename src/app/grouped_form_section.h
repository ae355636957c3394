#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace glimora {

// One section of the settings panel's grouped form: a header text above a
// rounded card whose rows are separated by hairlines. Rows are plain widgets
// (a labelled row puts its label at the leading edge and its value or control
// at the trailing edge); a hidden row takes no room and draws no hairline.
class GroupedFormSection : public QWidget {
    Q_OBJECT
public:
    static constexpr int headerSize = 13;
    static constexpr int labelSize = 13;
    static constexpr int calloutSize = 12;

    explicit GroupedFormSection(QWidget *parent = nullptr);

    void setHeader(const QString &text);
    QString header() const;
    void addRow(QWidget *row);

    // A label and a trailing control on one row.
    static QWidget *labelledRow(QLabel *label, QWidget *control);
    // A description in the callout font and the secondary colour.
    static QLabel *descriptionLabel();
    static QLabel *rowLabel();

protected:
    void changeEvent(QEvent *event) override;

private:
    class Card;
    void applyColors();

    QLabel *header_ = nullptr;
    Card *card_ = nullptr;
};

} // namespace glimora
