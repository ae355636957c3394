#pragma once

#include <QList>
#include <QObject>

class QAbstractButton;
class QKeyEvent;

namespace glimora {

// Where a radio group's moving key (the arrows, Home, End) leads from choice
// `from` of `count`, laid out `columns` to a row in reading order: Left and
// Right step through them all and wrap at the ends; Up and Down move a row
// (in a single row they step, as Left and Right do). -1 for any other key,
// and for nowhere to go. `isMovingKey` tells whether the key is one of them
// (with no modifier but the keypad's), which the group keeps even where it
// leads nowhere.
int radioGroupTarget(int from, int count, int columns, int key, bool rightToLeft);
bool isRadioGroupMovingKey(const QKeyEvent &event);

// Makes a set of choice buttons behave as one radio group for the keyboard:
// the group is one Tab stop (the chosen button, else the first), and the
// arrow keys, Home and End move to another button and choose it, as a click
// would. Buttons are given in reading order, `columns` to a row, and move
// as radioGroupTarget says. The owner calls updateTabStop() when the choice
// changes.
class RadioGroupKeys : public QObject {
    Q_OBJECT
public:
    RadioGroupKeys(QList<QAbstractButton *> buttons, int columns, QObject *parent = nullptr);

    // Gives the Tab stop to the checked button alone.
    void updateTabStop();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QAbstractButton *> buttons_;
    int columns_;
};

} // namespace glimora
