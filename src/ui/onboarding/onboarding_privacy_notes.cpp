/*
 * Shows two short notes on storage and usage counting, and records in the user defaults that the
 * notice has been on screen. Construction alone records nothing: the flag is set from showEvent,
 * so a strip that is built but never shown leaves it unset. The defaults are held by reference and
 * must outlive the widget.
 */
#include "ui/onboarding/onboarding_privacy_notes.h"

#include "foundation/localization.h"
#include "foundation/phrase_breaks.h"
#include "foundation/user_defaults.h"
#include "statistics/analytics_consent.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"
#include "ui/onboarding/symbol_glyph.h"
#include "ui/kit/tone_label.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace glimora {

OnboardingPrivacyNotes::OnboardingPrivacyNotes(UserDefaults &defaults, QWidget *parent)
    : QWidget(parent), defaults_(defaults)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(48, 18, 48, 18);
    column->setSpacing(8);

    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    // The colour is given as a function of the appearance, so it is not fixed to light or dark
    // here.
    row->addWidget(new SymbolGlyph(QStringLiteral("lock"), 12,
                                   [](EffectiveAppearance appearance) {
                                       return SystemColors::secondaryLabel().resolved(appearance);
                                   }),
                   0, Qt::AlignVCenter);
    storage_ = new ToneLabel(kitFont(12), ToneLabel::Tone::secondary);
    row->addWidget(storage_);
    row->addStretch(1);
    column->addLayout(row);

    statistics_ = new ToneLabel(kitFont(10), ToneLabel::Tone::tertiary);
    statistics_->setWordWrap(true);
    column->addWidget(statistics_);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    updateTexts();
}

void OnboardingPrivacyNotes::markNoticeSeen()
{
    const QString key = QString::fromLatin1(AnalyticsConsent::noticeSeenKey);
    // Show events can come repeatedly, for instance when a minimised window is restored, so the
    // flag is written just the first time and later calls end here.
    if (defaults_.boolValue(key))
        return;
    defaults_.setBool(key, true);
}

void OnboardingPrivacyNotes::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    markNoticeSeen();
}

void OnboardingPrivacyNotes::updateTexts()
{
    storage_->setText(localize(QStringLiteral("Your captures stay on this Mac and are never uploaded.")));
    // Japanese lines end between phrases; assistive technology reads the text itself.
    const QString statistics = localize(QStringLiteral(
        "Glimora counts how its features are used, as anonymous daily totals. You can turn this off in Settings → Privacy."));
    // The displayed text may differ from the translation in how its phrases are held together, so
    // the accessible name is set from the untouched string. Both must change together when the
    // language does.
    statistics_->setText(withPhrasesHeld(statistics));
    statistics_->setAccessibleName(statistics);
}

void OnboardingPrivacyNotes::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        updateTexts();
}

} // namespace glimora
