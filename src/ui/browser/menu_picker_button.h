#pragma once

#include <QStringList>
#include <QToolButton>

class QActionGroup;

namespace glimora {

// A compact menu picker: the chosen row's title with a chevron, and on a
// click a menu of every row with the chosen one checked. Choosing a row
// stores it and emits currentChanged; the owner may also set the row.
class MenuPickerButton : public QToolButton {
    Q_OBJECT
public:
    static constexpr qreal titleSize = 12;

    // `label` names the picker for assistive technology ("Sort by"); rows
    // are shown verbatim (callers localise them).
    MenuPickerButton(const QString &label, const QStringList &rows, int current, QWidget *parent = nullptr);

    int current() const { return current_; }
    void setCurrent(int row);
    QStringList rows() const;
    // Chooses a row as a click in the menu would.
    void choose(int row);
    // Sets the first row ("Any …") apart from the rest in the menu.
    void addSeparatorAfterFirstRow();

Q_SIGNALS:
    void currentChanged(int row);

private:
    QActionGroup *group_;
    int current_;
};

} // namespace glimora
