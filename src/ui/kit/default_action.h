#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QShortcut;
class QWidget;

namespace glimora {

// A view's default action, as a window's default button: Return and Enter
// run it while the keyboard focus lies inside `scope` (the view or one of
// its controls), or nowhere in the window. Focus anywhere else keeps its
// own Return, so a search or tag field beside the view submits itself
// instead of triggering the view's action. Lives as long as `scope`.
class DefaultAction : public QObject {
    Q_OBJECT
public:
    DefaultAction(QWidget *scope, std::function<void()> action);

    // Whether Return would run the action now.
    bool isArmed() const;

private:
    void updateArmed();

    QWidget *scope_;
    std::function<void()> action_;
    QShortcut *returnKey_;
    QShortcut *enterKey_;
};

} // namespace glimora
