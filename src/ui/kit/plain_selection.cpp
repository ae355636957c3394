/*
 * Swaps a label's selected text for its plain form wherever that text is copied or offered to the
 * mouse selection. An event filter, installed on the label and owned by it, sees key, mouse and
 * context menu events before the label does. It acts on them only while the label's text can be
 * selected by mouse, and passes the rest on. Each route out ends in the same selectedText_
 * function, which plainSelectedText() also finds through the label's children.
 */
#include "ui/kit/plain_selection.h"

#include "foundation/formatters.h"
#include "foundation/localization.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

namespace glimora {

PlainSelection::PlainSelection(QLabel *label, SelectedText selectedText)
    : QObject(label), label_(label), selectedText_(std::move(selectedText))
{
    // An empty std::function throws when called, so the default is filled in here and the other
    // methods call selectedText_ unchecked.
    if (!selectedText_)
        selectedText_ = [](const QLabel &shown) { return withPlainSpaces(shown.selectedText()); };
}

PlainSelection *PlainSelection::install(QLabel *label, SelectedText selectedText)
{
    auto *selection = new PlainSelection(label, std::move(selectedText));
    label->installEventFilter(selection);
    return selection;
}

QString PlainSelection::plainSelectedText(const QLabel &label)
{
    if (!label.hasSelectedText())
        return {};
    // Relies on the constructor making the label the parent; a label without a PlainSelection
    // gives its selection unchanged.
    if (const auto *selection = label.findChild<PlainSelection *>(QString(), Qt::FindDirectChildrenOnly))
        return selection->selectedText_(label);
    return label.selectedText();
}

void PlainSelection::copy() const
{
    if (label_->hasSelectedText())
        QGuiApplication::clipboard()->setText(selectedText_(*label_));
}

void PlainSelection::offerSelection() const
{
    // Does nothing on platforms whose clipboard has no separate mouse selection.
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (label_->hasSelectedText() && clipboard->supportsSelection())
        clipboard->setText(selectedText_(*label_), QClipboard::Selection);
}

bool PlainSelection::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != label_ || !(label_->textInteractionFlags() & Qt::TextSelectableByMouse))
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy) && label_->hasSelectedText()) {
            copy();
            return true;
        }
        break;
    case QEvent::MouseButtonPress: {
        // A press inside the selection would drag the text out as laid
        // out; it starts a new selection instead.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && !(mouse->modifiers() & Qt::ShiftModifier) && label_->hasSelectedText())
            label_->setSelection(0, 0);
        break;
    }
    case QEvent::MouseButtonRelease:
        // The label offers its own selection on release, laid out as shown:
        // this one replaces it.
        static_cast<QObject *>(label_)->event(event);
        // The label has handled the release by now: calling its event() directly bypasses event
        // filters, so this one is not entered again, and returning true keeps the label from
        // handling it twice.
        offerSelection();
        return true;
    case QEvent::ContextMenu: {
        // Qt's own menu would copy the text as laid out. Its wording and
        // translations are reused.
        QMenu menu(label_);
        QAction *copyAction = menu.addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"), this,
                                             &PlainSelection::copy);
        copyAction->setEnabled(label_->hasSelectedText());
        menu.addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"), label_,
                       [label = label_] { label->setSelection(0, int(label->text().size())); });
        menu.exec(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void showFormattedText(QLabel &label, const QString &text)
{
    label.setText(text);
    label.setAccessibleName(withPlainSpaces(text));
}

} // namespace glimora
