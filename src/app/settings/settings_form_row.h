#pragma once

#include <QWidget>
#include <functional>

class QHBoxLayout;
class QLabel;

namespace glimora {

// One row of a settings group: its contents side by side, vertically
// centred, inside the row padding, at least the row height tall.
class SettingsFormRow : public QWidget {
    Q_OBJECT
public:
    // A row the caller fills through contents().
    explicit SettingsFormRow(QWidget *parent = nullptr);
    // A labelled row: the label (given afresh after a language change) at
    // the leading edge and `value` at the trailing edge. A value that
    // expands horizontally takes the room beside the label; any other keeps
    // its own size. Takes ownership of `value`.
    SettingsFormRow(std::function<QString()> label, QWidget *value, QWidget *parent = nullptr);

    QHBoxLayout *contents() const { return contents_; }
    // Null in a row without a label.
    QLabel *label() const { return label_; }

protected:
    void changeEvent(QEvent *event) override;

private:
    QHBoxLayout *contents_;
    std::function<QString()> labelText_;
    QLabel *label_ = nullptr;
};

// A row of a description on the leading side (callout text, wrapped) and
// the given controls at the trailing end, as the form ends each section.
// The description is given afresh after a language change.
class SettingsDescriptionRow : public SettingsFormRow {
    Q_OBJECT
public:
    SettingsDescriptionRow(std::function<QString()> description, const QList<QWidget *> &controls, QWidget *parent = nullptr);

    QLabel *description() const { return description_; }
    // Replaces the description's text source and shows its text now.
    void setDescription(std::function<QString()> description);

protected:
    void changeEvent(QEvent *event) override;

private:
    std::function<QString()> descriptionText_;
    QLabel *description_;
};

} // namespace glimora
