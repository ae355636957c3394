#pragma once

#include <QList>
#include <QObject>

class QAbstractButton;

namespace glimora {

// Makes a set of choice buttons behave as one radio group for the keyboard:
// the group is one Tab stop (the chosen button, else the first), and the
// arrow keys, Home and End move to another button and choose it, as a click
// would. Buttons are given in reading order, `columns` to a row: Left and
// Right step through them all and wrap at the ends; Up and Down move a row
// (in a single row they step, as Left and Right do). The owner calls
// updateTabStop() when the choice changes.
class RadioGroupKeys : public QObject {
    Q_OBJECT
public:
    RadioGroupKeys(QList<QAbstractButton *> buttons, int columns, QObject *parent = nullptr);

    // Gives the Tab stop to the checked button alone.
    void updateTabStop();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The button a key moves to from `from`, else -1 (not a moving key, or
    // nowhere to go).
    int target(int from, int key, bool rightToLeft) const;

    QList<QAbstractButton *> buttons_;
    int columns_;
};

} // namespace glimora
