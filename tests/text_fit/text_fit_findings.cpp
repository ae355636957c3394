/*
 * Finds layout faults in a widget tree by two routes that both yield Finding records.
 * ElisionRecord listens through TextFitProbe while a sheet is built and drawn, then compares each
 * reported text with the form last shown for it. inspectWidgetTree walks the finished widgets
 * once, hands each visible one to the checks that suit its class, and gathers the controls for a
 * pairwise overlap test at the end. Rectangles are mapped into `top` or into one ancestor before
 * they are compared, so the tree has to be laid out first. Recording must begin before the widgets
 * draw, and the widgets must still exist when the findings are asked for.
 */
#include "text_fit_findings.h"

#include "ui/inspector/inspector_copyable_value.h"
#include "ui/kit/balanced_title_label.h"
#include "ui/kit/balanced_wrap.h"
#include "ui/kit/elided_text_box.h"
#include "ui/kit/held_elision.h"
#include "ui/kit/heading_accessibility.h"
#include "ui/kit/painted_button.h"
#include "ui/kit/painted_button_set.h"
#include "ui/kit/smart_tab_bar.h"
#include "ui/kit/text_fit_probe.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTextBoundaryFinder>
#include <optional>

namespace glimora::textfit {

namespace {

// Rounding a layout's fractions may cost a pixel anywhere.
constexpr int slack = 1;

// The meta-object's name carries the namespace, and a subclass without Q_OBJECT answers with the
// name of its nearest base that has one.
QString className(const QObject &object)
{
    return QString::fromLatin1(object.metaObject()->className());
}

// Whether `widget` counts as one control in the overlap test. Known control classes are accepted
// by cast; other widgets have to earn it by their focus policy.
bool isInteractive(const QWidget &widget)
{
    // A QScrollBar is a QAbstractSlider, so it has to be turned away before the casts below accept
    // sliders.
    if (qobject_cast<const QScrollBar *>(&widget))
        return false;
    if (qobject_cast<const QAbstractButton *>(&widget) || qobject_cast<const QLineEdit *>(&widget) ||
        qobject_cast<const QComboBox *>(&widget) || qobject_cast<const QAbstractSlider *>(&widget) ||
        qobject_cast<const QAbstractSpinBox *>(&widget) || qobject_cast<const QTabBar *>(&widget))
        return true;
    // A painted control of the kit takes the keyboard itself; a view that
    // scrolls or a container with controls of its own is not one control.
    if (!(widget.focusPolicy() & Qt::TabFocus) || qobject_cast<const QAbstractScrollArea *>(&widget))
        return false;
    // The search takes in all descendants, not only direct children. Visibility is asked relative
    // to `widget`, so a control on a hidden page inside it does not count against it.
    for (const QWidget *child : widget.findChildren<QWidget *>()) {
        if (child->isVisibleTo(&widget) && (child->focusPolicy() & Qt::TabFocus))
            return false;
    }
    return true;
}

// The scroll area whose viewport `widget` is, if any.
const QAbstractScrollArea *scrollAreaOfViewport(const QWidget &widget)
{
    // A parent that is a scroll area is not enough, since a table's headers are children of the
    // table too; only the widget that viewport() names passes. A missing parent casts to null and
    // gives null.
    const auto *area = qobject_cast<const QAbstractScrollArea *>(widget.parentWidget());
    return area && area->viewport() == &widget ? area : nullptr;
}

// `widget`'s rectangle in `top`, cut to what its ancestors show of it.
QRect visibleRect(const QWidget &widget, const QWidget &top)
{
    // Starts from the full rectangle and intersects it with each ancestor's, all in coordinates of
    // `top`. A child 200 wide at x 50 in a parent 100 wide at x 0 keeps x 50 to 99. Once one
    // ancestor shows nothing of it, the result stays empty.
    QRect rect(widget.mapTo(&top, QPoint(0, 0)), widget.size());
    for (const QWidget *ancestor = widget.parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        rect &= QRect(ancestor->mapTo(&top, QPoint(0, 0)), ancestor->size());
        // mapTo() needs its target to be an ancestor, so the walk must not go past `top`, which
        // still clips before the loop ends.
        if (ancestor == &top)
            break;
    }
    return rect;
}

// Whether a widget stacked above one of `widget`'s ancestors (a modal's
// backdrop, a popover) covers all of what shows of it.
bool isCovered(const QWidget &widget, const QWidget &top, const QRect &shown)
{
    // Climbs one level at a time, because a cover is usually a sibling of some ancestor and not of
    // the widget itself. One sibling has to hold the whole of `shown`; two that cover half each do
    // not count.
    for (const QWidget *inner = &widget; inner != &top && inner->parentWidget(); inner = inner->parentWidget()) {
        const QWidget *parent = inner->parentWidget();
        const QObjectList &siblings = parent->children();
        bool above = false;
        for (const QObject *object : siblings) {
            // Qt keeps children in stacking order, so whatever follows `inner` in the list is
            // drawn above it.
            if (object == inner) {
                above = true;
                continue;
            }
            const auto *sibling = qobject_cast<const QWidget *>(object);
            // A window among the children has a place of its own on the screen, so its position
            // says nothing about stacking in this tree.
            if (!above || !sibling || sibling->isWindow() || !sibling->isVisibleTo(&top))
                continue;
            if (QRect(sibling->mapTo(&top, QPoint(0, 0)), sibling->size()).contains(shown))
                return true;
        }
    }
    return false;
}

// A control to compare for overlaps: a widget, or a button painted by one.
struct Control {
    // For a painted button this is the widget that paints it, so several controls can share one
    // pointer. The overlap test relies on that.
    const QWidget *widget;
    QRect rect;  // in the top widget, as shown
    QString name;
};

// Takes the first name it finds: the button's text, the accessible name, then the bare class. The
// text lets a report tell apart two controls of the same class.
QString controlName(const QWidget &widget)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(&widget); button && !button->text().isEmpty())
        return className(widget) + QStringLiteral(" \"") + button->text() + QLatin1Char('"');
    if (!widget.accessibleName().isEmpty())
        return className(widget) + QStringLiteral(" \"") + widget.accessibleName() + QLatin1Char('"');
    return className(widget);
}

// Compares the room a label asks for with the room it got. A wrapped label is judged by the height
// it needs at its present width, since its hinted width is only a preference; an unwrapped one
// must fit both ways.
void inspectLabel(const QLabel &label, const QWidget &top, std::vector<Finding> &findings)
{
    if (label.text().isEmpty() || label.width() <= 0)
        return;
    const QSize hint = label.sizeHint();
    // With a slack of 1, a label 100 wide that asks for 101 passes and one that asks for 102 is
    // reported.
    const bool cut = label.wordWrap() ? label.heightForWidth(label.width()) > label.height() + slack
                                      : hint.width() > label.width() + slack || hint.height() > label.height() + slack;
    if (cut)
        findings.push_back({Finding::Kind::cut, className(label), widgetPath(label, top), label.text()});
}

// The lines a title shows, if `widget` is a title that wraps: a heading or
// a balanced title.
std::optional<QStringList> titleLines(const QWidget &widget)
{
    // Asked before the heading test, so a balanced title counts even when it is not a heading. One
    // with another wrap mode falls through and is treated like any other widget.
    if (const auto *balanced = qobject_cast<const BalancedTitleLabel *>(&widget);
        balanced && balanced->wrap() == balancedWrap::Wrap::balanced)
        return balanced->shownLines();
    if (!isHeading(&widget))
        return std::nullopt;
    // QLabel does not tell where it broke its lines, so they are worked out again from its font
    // and the width inside its margins.
    if (const auto *label = qobject_cast<const QLabel *>(&widget); label && label->wordWrap())
        return balancedWrap::greedyLines(label->text(), label->font(), label->contentsRect().width());
    if (const auto *box = qobject_cast<const ElidedTextBox *>(&widget))
        return box->shownLines();
    return std::nullopt;
}

// The lines a body text shows, if `widget` is a plain label that wraps.
// A text laid out in lines by hand has them as its paragraphs.
std::optional<QStringList> bodyLines(const QWidget &widget)
{
    const auto *label = qobject_cast<const QLabel *>(&widget);
    // Markup would be measured as if it were text, so rich labels are left out. For AutoText the
    // test is the one QLabel itself uses to choose its format.
    if (!label || !label->wordWrap() || isHeading(label) || label->textFormat() == Qt::RichText ||
        label->textFormat() == Qt::MarkdownText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
        return std::nullopt;
    // Reached by a balanced label that is no heading and whose wrap mode is not `balanced`;
    // titleLines() has answered for the others.
    if (const auto *balanced = qobject_cast<const BalancedTitleLabel *>(label))
        return balanced->shownLines();
    QStringList lines;
    // Each paragraph wraps by itself. Trimming comes first, or a newline at the end would add an
    // empty last line and hide the real one.
    for (const QString &paragraph : label->text().trimmed().split(QLatin1Char('\n')))
        lines += balancedWrap::greedyLines(paragraph, label->font(), label->contentsRect().width());
    return lines;
}

int graphemeCount(const QString &text)
{
    // Counts what a reader sees as characters rather than QChar units: an "e" followed by a
    // combining accent is two units but counts as 1.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    // The finder starts at 0 and returns -1 past the end, so each positive result closes one
    // character and an empty text counts 0.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

// A wrapped title whose last line holds a single character, or a wrapped
// body text whose last line holds a single letter with at most its
// punctuation ("す。").
void inspectLastLine(const QWidget &widget, const QWidget &top, std::vector<Finding> &findings)
{
    // A title's last line is counted with its punctuation, so "す。" makes two characters and passes
    // here. At least two lines are required, because a text of one character on one line has not
    // wrapped.
    std::optional<QStringList> lines = titleLines(widget);
    bool alone = lines && lines->size() >= 2 && graphemeCount(lines->last().trimmed()) == 1;
    // Tests for the lines and not for `alone`, so that a title which passed its own rule is not
    // judged again by the stricter one for body texts.
    if (!lines) {
        lines = bodyLines(widget);
        alone = lines && lines->size() >= 2 && balancedWrap::letterCount(lines->last()) == 1;
    }
    // `alone` can be true only when `lines` holds a value, which the dereferences below depend on.
    if (!alone)
        return;
    findings.push_back({Finding::Kind::loneCharacter, className(widget), widgetPath(widget, top),
                        QStringLiteral("last line \"%1\" of \"%2\"").arg(lines->last().trimmed(), lines->join(QStringLiteral(" / ")))});
}

// A smart tab whose label the bar or what holds it cuts down to a single
// character ("理" of "未整理"). Past the end of a bar that scrolls the row
// fades out by design; what runs past it there is not counted.
void inspectSmartTabs(const SmartTabBar &bar, const QWidget &top, std::vector<Finding> &findings)
{
    // Moves the visible part from coordinates of `top` back into the bar's own, in which the
    // segments are compared with it.
    const QRect shown = visibleRect(bar, top).translated(-bar.mapTo(&top, QPoint(0, 0)));
    const qreal left = shown.left();
    // QRect::right() is the last pixel inside, so 1 is added to get the edge: 100 for pixels 0 to
    // 99. The limit is lifted only if the bar scrolls and its right end shows; a bar cut by
    // something around it keeps the limit even when it scrolls.
    const qreal right = shown.right() + 1 < bar.width() || !bar.isScrolling() ? shown.right() + 1 : qInf();
    for (const SmartSection section : TextEnum<SmartSection>::allCases) {
        const QString label = title(section);
        // The selected tab may use another font, so each label is measured in the one it is drawn
        // with.
        const QFontMetricsF metrics(bar.labelFont(section == bar.selection()));
        const QRectF segment = bar.segmentRect(section);
        // Takes the label as centred in its segment: a centre at 60 and an advance of 40 put its
        // start at 40.
        const qreal start = segment.center().x() - metrics.horizontalAdvance(label) / 2;
        // A character shows when its middle does.
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, label);
        int visible = 0;
        int all = 0;
        qsizetype from = 0;
        for (qsizetype to = finder.toNextBoundary(); to > 0; from = to, to = finder.toNextBoundary()) {
            ++all;
            // The mean of the advances before and after the character. With a start of 40, 20
            // before it and 32 after it, the middle is at 66. Measuring prefixes keeps the kerning
            // between characters in the sum.
            const qreal middle =
                start + (metrics.horizontalAdvance(label.left(from)) + metrics.horizontalAdvance(label.left(to))) / 2;
            visible += middle >= left && middle <= right ? 1 : 0;
        }
        // A tab that shows nothing or two or more characters is not reported, and a label of one
        // character has nothing to lose.
        if (visible == 1 && all > 1)
            findings.push_back({Finding::Kind::cut, className(bar), widgetPath(bar, top),
                                QStringLiteral("tab \"%1\" shows one character").arg(label)});
    }
}

// A value's lines break inside a name ("…/Dow" / "nloads/…") although the
// line held a "/" to end after, or the name would fit a line of its own.
void inspectNameBreaks(const CopyableValue &value, const QWidget &top, std::vector<Finding> &findings)
{
    const QStringList lines = value.shownLines();
    const QString text = value.text();
    const QFontMetricsF metrics(value.textFont());
    // The offset in `text` just after the current line. It is summed from the line lengths, so the
    // shown lines put together have to give the text back character for character.
    qsizetype end = 0;
    // Stops before the last line, which has no break after it.
    for (qsizetype index = 0; index + 1 < lines.size(); ++index) {
        const QString &line = lines.at(index);
        end += line.size();
        // A break right after or right before a "/" falls between two names. `end` has already
        // moved on, so skipping the line keeps the later offsets right.
        if (line.trimmed().endsWith(QLatin1Char('/')) || text.mid(end).trimmed().startsWith(QLatin1Char('/')))
            continue;
        const qsizetype lineStart = end - line.size();
        // Without a "/" before the break, lastIndexOf() gives -1 and the name starts at 0. Take
        // "/Users/Downloads/a" with the first line "/Users/Dow": `end` is 10, the name starts at 7
        // and ends at 16, which gives "Downloads".
        const qsizetype nameStart = text.lastIndexOf(QLatin1Char('/'), end - 1) + 1;
        const qsizetype nameEnd = text.indexOf(QLatin1Char('/'), end);
        const QString name = text.mid(nameStart, (nameEnd < 0 ? text.size() : nameEnd) - nameStart).trimmed();
        // A name that starts after the line does means a "/" stood earlier on that line, as with 7
        // > 0 above. Otherwise the break is accepted only for a name wider than a whole line.
        if (nameStart > lineStart || metrics.horizontalAdvance(name) <= value.lineWidth())
            findings.push_back({Finding::Kind::splitName, className(value), widgetPath(value, top),
                                QStringLiteral("\"%1\" broken inside \"%2\"").arg(lines.join(QStringLiteral(" | ")), name)});
    }
}

// Only the width is judged. The minimum hint is preferred, as a button that can shrink may need
// less than its size hint; a class without a valid minimum is held to the size hint.
void inspectButton(const QAbstractButton &button, const QWidget &top, std::vector<Finding> &findings)
{
    if (button.text().isEmpty())
        return;
    // A button that cuts its text short itself reports that as elided.
    const QSize least = button.minimumSizeHint().isValid() ? button.minimumSizeHint() : button.sizeHint();
    if (least.width() > button.width() + slack)
        findings.push_back({Finding::Kind::cut, className(button), widgetPath(button, top), button.text()});
}

// A table's columns run past its view: the last ones are cut off.
void inspectHeader(const QHeaderView &header, const QWidget &top, std::vector<Finding> &findings)
{
    if (header.orientation() != Qt::Horizontal || header.count() == 0)
        return;
    if (header.length() > header.width() + slack) {
        // Columns can be moved, so the last one on screen is found by its visual position and then
        // translated to the model's index.
        const QVariant last = header.model() ? header.model()->headerData(header.logicalIndex(header.count() - 1),
                                                                           Qt::Horizontal)
                                             : QVariant();
        findings.push_back({Finding::Kind::cut, className(header), widgetPath(header, top),
                            QStringLiteral("columns %1 wide in %2, up to \"%3\"")
                                .arg(header.length())
                                .arg(header.width())
                                .arg(last.toString())});
    }
    // A column whose title does not fit it.
    for (int visual = 0; visual < header.count(); ++visual) {
        // Walks the columns as they stand on screen, while sizes, hidden state and titles are all
        // looked up by logical index.
        const int logical = header.logicalIndex(visual);
        if (header.isSectionHidden(logical) || !header.model())
            continue;
        if (header.sectionSizeHint(logical) > header.sectionSize(logical) + slack)
            findings.push_back({Finding::Kind::cut, className(header), widgetPath(header, top),
                                QStringLiteral("column \"%1\" %2 wide, its title needs %3")
                                    .arg(header.model()->headerData(logical, Qt::Horizontal).toString())
                                    .arg(header.sectionSize(logical))
                                    .arg(header.sectionSizeHint(logical))});
    }
}

// `widget` lies outside an ancestor that shows it, which cuts it off. A
// scrolled view's content may run past its viewport along the directions
// it scrolls.
void inspectBounds(const QWidget &widget, const QWidget &top, std::vector<Finding> &findings)
{
    const QRect own(QPoint(0, 0), widget.size());
    // Goes from the nearest ancestor outward, and the first one the widget sticks out of decides.
    // That keeps it to one finding per widget instead of one for each ancestor further out.
    for (const QWidget *ancestor = widget.parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        const QRect rect(widget.mapTo(ancestor, QPoint(0, 0)), own.size());
        const QRect room = ancestor->rect();
        if (!room.adjusted(-slack, -slack, slack, slack).contains(rect)) {
            const bool pastX = rect.left() < room.left() - slack || rect.right() > room.right() + slack;
            const bool pastY = rect.top() < room.top() - slack || rect.bottom() > room.bottom() + slack;
            const QAbstractScrollArea *area = scrollAreaOfViewport(*ancestor);
            // Goes by the policy and not by whether a bar shows at the moment, so an area set to
            // show bars as needed counts as scrolling.
            const bool scrollsX = area && area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
            const bool scrollsY = area && area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
            // Each direction needs its own excuse: in a list that scrolls only vertically, a row
            // may run past the bottom but not past the right edge.
            if ((pastX && !scrollsX) || (pastY && !scrollsY)) {
                findings.push_back({Finding::Kind::outside, className(widget), widgetPath(widget, top),
                                    QStringLiteral("%1 past %2").arg(controlName(widget), widgetPath(*ancestor, top))});
            }
            return;
        }
        // Inside a viewport the position depends on scrolling, so ancestors beyond it are not
        // asked.
        if (ancestor == &top || scrollAreaOfViewport(*ancestor))
            return;
    }
}

// Does for painted buttons what the tree walk does for widgets: checks width and bounds, and adds
// them to `controls`. Their geometry is in the holder's coordinates, so the set must have a
// holder.
void inspectPaintedButtons(const PaintedButtonSet &set, const QWidget &top, std::vector<Finding> &findings,
                           std::vector<Control> &controls)
{
    const QWidget &holder = *set.holder();
    const QRect holderShown = visibleRect(holder, top);
    const QPoint origin = holder.mapTo(&top, QPoint(0, 0));
    for (const PaintedButton *button : set.buttons()) {
        if (!button->isVisible() || button->geometry().isEmpty())
            continue;
        const QString name = className(holder) + QStringLiteral(" button \"") + button->text() + QLatin1Char('"');
        if (button->sizeHint().width() > button->geometry().width() + slack)
            findings.push_back({Finding::Kind::cut, className(holder), widgetPath(holder, top), button->text()});
        if (!holder.rect().adjusted(-slack, -slack, slack, slack).contains(button->geometry()))
            findings.push_back({Finding::Kind::outside, className(holder), widgetPath(holder, top),
                                name + QStringLiteral(" past its holder")});
        // Only the part that shows can overlap anything. The two checks above use the full
        // geometry, so a button clipped by an ancestor is still measured.
        const QRect shown = button->geometry().translated(origin) & holderShown;
        if (!shown.isEmpty())
            controls.push_back({&holder, shown, name});
    }
}

// Counts a widget as its own ancestor, and climbs past window borders, where
// QWidget::isAncestorOf() stops.
bool isAncestorOf(const QWidget *ancestor, const QWidget *widget)
{
    for (const QWidget *inner = widget; inner; inner = inner->parentWidget()) {
        if (inner == ancestor)
            return true;
    }
    return false;
}

} // namespace

QString kindName(Finding::Kind kind)
{
    // Without a default case, compilers that warn about unhandled enumerators point here when a
    // Kind is added.
    switch (kind) {
    case Finding::Kind::elided:
        return QStringLiteral("elided");
    case Finding::Kind::cut:
        return QStringLiteral("cut");
    case Finding::Kind::outside:
        return QStringLiteral("outside");
    case Finding::Kind::overlap:
        return QStringLiteral("overlap");
    case Finding::Kind::loneCharacter:
        return QStringLiteral("lone character");
    case Finding::Kind::splitName:
        return QStringLiteral("split name");
    }
    return {};
}

QString Finding::describe() const
{
    // Passing all four strings to one arg() call replaces them in a single pass, so a "%1" inside
    // a widget's text is left as it is.
    return QStringLiteral("%1 %2 [%3]: %4").arg(kindName(kind), widgetClass, path, detail);
}

QString widgetPath(const QWidget &widget, const QWidget &top)
{
    QStringList parts;
    for (const QWidget *inner = &widget; inner; inner = inner->parentWidget()) {
        // The namespace is dropped to keep paths short: "glimora::SmartTabBar" becomes
        // "SmartTabBar".
        QString part = className(*inner).remove(QStringLiteral("glimora::"));
        // Names starting with "qt_" are those Qt gives its inner widgets, such as a scroll area's
        // viewport, and tell no more than the class.
        if (!inner->objectName().isEmpty() && !inner->objectName().startsWith(QLatin1String("qt_")))
            part += QLatin1Char('#') + inner->objectName();
        parts.prepend(part);
        if (inner == &top)
            break;
    }
    return parts.join(QStringLiteral(" > "));
}

// The recorder holds `this`, so stop() has to run before the record is destroyed.
void ElisionRecord::start()
{
    TextFitProbe::setRecorder([this](const QWidget *widget, const QString &text, const QString &shown) {
        // Overwrites the earlier report for the same widget and text, so one elided in a first
        // narrow layout and shown whole later ends up whole.
        shown_[{widget, text}] = {QPointer<const QWidget>(widget), shown};
    });
}

void ElisionRecord::stop()
{
    // Ends the reports but keeps what was gathered, so findings() can be called afterwards.
    TextFitProbe::setRecorder({});
}

std::vector<Finding> ElisionRecord::findings(const QWidget &top) const
{
    std::vector<Finding> found;
    for (const auto &[key, value] : shown_) {
        // The QPointer turns null when the widget is deleted; the raw address in the key is only
        // compared, not followed.
        const QWidget *widget = value.first.data();
        // A widget since deleted may have left its address to another one.
        if (!widget || widget != key.first || value.second == key.second)
            continue;
        // Keeps to widgets of this tree that are not hidden in it, so a report from a helper
        // widget elsewhere is dropped.
        if (widget != &top && (!top.isAncestorOf(widget) || !widget->isVisibleTo(&top)))
            continue;
        // A size cut apart ("460 バ…") is never by design.
        const bool cutsSize = heldElision::cutRunStart(key.second, value.second) >= 0;
        found.push_back({cutsSize ? Finding::Kind::cut : Finding::Kind::elided, className(*widget), widgetPath(*widget, top),
                         QStringLiteral("\"%1\" shown as \"%2\"").arg(key.second, value.second)});
    }
    return found;
}

std::vector<Finding> inspectWidgetTree(QWidget &top)
{
    std::vector<Finding> findings;
    std::vector<Control> controls;
    // findChildren() gives the descendants only; `top` is the frame of reference and is not
    // inspected itself.
    for (const QWidget *widget : top.findChildren<QWidget *>()) {
        if (widget->isWindow() || !widget->isVisibleTo(&top) || widget->size().isEmpty())
            continue;
        // What an ancestor clips away entirely, such as a row scrolled out of view, skips all the
        // checks below.
        const QRect shown = visibleRect(*widget, top);
        if (shown.isEmpty())
            continue;
        // The checks do not exclude each other: one widget can pass through several and give
        // several findings.
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            inspectLabel(*label, top, findings);
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            inspectButton(*button, top, findings);
        inspectLastLine(*widget, top, findings);
        if (const auto *header = qobject_cast<const QHeaderView *>(widget))
            inspectHeader(*header, top, findings);
        if (const auto *bar = qobject_cast<const SmartTabBar *>(widget))
            inspectSmartTabs(*bar, top, findings);
        if (const auto *value = qobject_cast<const CopyableValue *>(widget))
            inspectNameBreaks(*value, top, findings);
        inspectBounds(*widget, top, findings);
        // A widget that paints buttons counts as those buttons.
        const QList<PaintedButtonSet *> sets = widget->findChildren<PaintedButtonSet *>(Qt::FindDirectChildrenOnly);
        for (const PaintedButtonSet *set : sets)
            inspectPaintedButtons(*set, top, findings, controls);
        // A holder of painted buttons must stay out of the list, or it would be found to overlap
        // each of its own buttons.
        if (sets.isEmpty() && isInteractive(*widget) && widget->isEnabled() && !isCovered(*widget, top, shown))
            controls.push_back({widget, shown, controlName(*widget)});
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const Control &a = controls[i];
            const Control &b = controls[j];
            // A nested control lies on its ancestor by nature. Equal pointers are let through
            // first, because two buttons painted by one holder do have to be compared, and
            // isAncestorOf() would call them nested.
            if (a.widget != b.widget && (isAncestorOf(a.widget, b.widget) || isAncestorOf(b.widget, a.widget)))
                continue;
            const QRect both = a.rect & b.rect;
            // Both sides must exceed the slack, so neighbours that share an edge one pixel wide
            // pass at any height, while a common area of 2 by 2 is reported.
            if (both.width() > slack && both.height() > slack)
                findings.push_back({Finding::Kind::overlap, className(*a.widget), widgetPath(*a.widget, top),
                                    a.name + QStringLiteral(" overlaps ") + b.name});
        }
    }
    return findings;
}

} // namespace glimora::textfit
