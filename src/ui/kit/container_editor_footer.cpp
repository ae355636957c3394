/*
 * Builds the two buttons of an editor's bottom row and turns clicks and keys into the two
 * callbacks given at construction. Keys reach a button as a click, so the clicked connection is
 * the one place where its callback runs. The confirm button's enabled state goes through one
 * setter, which the constructor uses too.
 */
#include "ui/kit/container_editor_footer.h"

#include "foundation/localization.h"
#include "ui/kit/glimora_button.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QShortcut>

namespace glimora {

ContainerEditorFooter::ContainerEditorFooter(const QString &confirmTitle, int confirmWidth, bool isConfirmDisabled,
                                             std::function<void()> cancel, std::function<void()> confirm,
                                             QWidget *leading, QWidget *parent)
    : QWidget(parent)
    , cancel_(new GlimoraButton(localize(QStringLiteral("Cancel")),
                                { GlimoraButtonStyle::Kind::secondary, buttonHeight }))
    , confirm_(new GlimoraButton(confirmTitle, { GlimoraButtonStyle::Kind::primary, buttonHeight }))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, topMargin, 0, 0);
    layout->setSpacing(spacing);
    if (leading)
        layout->addWidget(leading, 0, Qt::AlignVCenter);
    layout->addStretch(1);
    cancel_->setFixedWidth(cancelWidth);
    confirm_->setFixedWidth(confirmWidth);
    layout->addWidget(cancel_, 0, Qt::AlignVCenter);
    layout->addWidget(confirm_, 0, Qt::AlignVCenter);

    // A button's shortcut only fires while the button is enabled and on
    // screen, so a disabled confirm button lets Return pass.
    cancel_->setShortcut(QKeySequence(Qt::Key_Escape));
    confirm_->setShortcut(QKeySequence(Qt::Key_Return));
    // Qt tells the keypad's Enter from Return, and a button holds a single shortcut, so Enter gets
    // its own. click() does nothing while the button is disabled.
    auto *enter = new QShortcut(QKeySequence(Qt::Key_Enter), confirm_);
    connect(enter, &QShortcut::activated, confirm_, &QAbstractButton::click);
    // The callback moves into the lambda and lives as long as the connection. Calling an empty
    // std::function would throw, hence the test.
    connect(cancel_, &QAbstractButton::clicked, this, [cancel = std::move(cancel)] {
        if (cancel)
            cancel();
    });
    connect(confirm_, &QAbstractButton::clicked, this, [confirm = std::move(confirm)] {
        if (confirm)
            confirm();
    });
    setConfirmDisabled(isConfirmDisabled);
}

void ContainerEditorFooter::setConfirmDisabled(bool disabled)
{
    confirm_->setEnabled(!disabled);
}

void ContainerEditorFooter::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        cancel_->setText(localize(QStringLiteral("Cancel")));
}

} // namespace glimora
