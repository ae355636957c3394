#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <map>
#include <utility>
#include <vector>

namespace glimora::textfit {

// What the check reports about one widget of a sheet.
struct Finding {
    enum class Kind { elided, cut, outside, overlap, loneCharacter, splitName };
    Kind kind;
    QString widgetClass;  // the class of the widget the finding is about
    QString path;         // where it is: its ancestors' classes and names
    QString detail;       // the text, or the other control of an overlap

    QString describe() const;
};

QString kindName(Finding::Kind kind);

// Texts the views showed cut short while the sheet was built and drawn, as
// the kit's eliding helpers report them: the latest of each widget and text.
class ElisionRecord {
public:
    void start();
    void stop();
    void clear() { shown_.clear(); }
    // Every text a widget of `top` still shows cut short.
    std::vector<Finding> findings(const QWidget &top) const;

private:
    std::map<std::pair<const QWidget *, QString>, std::pair<QPointer<const QWidget>, QString>> shown_;
};

// The widget tree of a laid-out, drawn sheet: labels and buttons too small
// for their text, controls lying outside the widgets that show them,
// controls that overlap, titles that leave one character alone on their
// last line, body texts that leave one letter alone there ("す。"), and
// paths broken inside a name where a line could have ended after a "/".
std::vector<Finding> inspectWidgetTree(QWidget &top);

QString widgetPath(const QWidget &widget, const QWidget &top);

} // namespace glimora::textfit
