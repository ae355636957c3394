#pragma once

#include <QObject>
#include <functional>

class QLabel;

namespace glimora {

// What leaves a selectable label is the text it stands for, not the way it
// is laid out or held together: a copy (the copy key, the context menu's
// "Copy") and the mouse selection that X11 and Wayland paste with the middle
// button carry `selectedText` of the label. A press inside the selection
// starts a new one rather than drag the text out as laid out. Installed on
// the label, which owns it.
class PlainSelection : public QObject {
    Q_OBJECT
public:
    using SelectedText = std::function<QString(const QLabel &label)>;

    // Without `selectedText`, a formatted text's selection with plain spaces
    // and no word joiners (withPlainSpaces()).
    static PlainSelection *install(QLabel *label, SelectedText selectedText = {});

    // The selection of `label` as it leaves the label.
    static QString plainSelectedText(const QLabel &label);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PlainSelection(QLabel *label, SelectedText selectedText);
    void copy() const;
    void offerSelection() const;

    QLabel *label_;
    SelectedText selectedText_;
};

// Shows a text the app formatted (a size, a date, a count) in `label`:
// assistive technology reads it with plain spaces and no word joiners.
void showFormattedText(QLabel &label, const QString &text);

} // namespace glimora
