/*
 * Builds the settings row that sets a painted lock beside a wrapping sentence. The sentence is set
 * in the constructor and again in changeEvent() when the language changes, so the same literal
 * stands in both places and has to be edited in both.
 */
#include "app/settings/settings_privacy_note.h"

#include "app/settings/settings_form_style.h"
#include "foundation/localization.h"
#include "foundation/palette.h"
#include "ui/kit/system_colors.h"
#include "ui/vector/decorative_accessibility.h"
#include "ui/vector/system_symbol.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace glimora {

namespace {

class LockSymbol : public QWidget {
public:
    explicit LockSymbol(QWidget *parent) : QWidget(parent)
    {
        setFixedSize(int(SettingsPrivacyNote::symbolSize), int(SettingsPrivacyNote::symbolSize));
        hideFromAccessibility(this);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The colour is resolved at paint time, so a repaint after a switch between light and dark
        // uses the new appearance.
        SystemSymbol::paint(painter, QRectF(rect()), QStringLiteral("lock"),
                            SystemColors::secondaryLabel().resolved(Palette::appearanceOf(palette())));
    }
};

} // namespace

SettingsPrivacyNote::SettingsPrivacyNote(QWidget *parent)
    : SettingsFormRow(parent)
    , text_(new QLabel(this))
{
    SettingsFormStyle::styleSecondaryBody(*text_);
    text_->setWordWrap(true);
    text_->setText(localize("Your captures stay on this Mac and are never uploaded."));
    contents()->setSpacing(6);
    contents()->addWidget(new LockSymbol(this));
    // The stretch gives the label the width the fixed-size lock leaves over.
    contents()->addWidget(text_, 1);
}

void SettingsPrivacyNote::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        text_->setText(localize("Your captures stay on this Mac and are never uploaded."));
    SettingsFormRow::changeEvent(event);
}

} // namespace glimora
