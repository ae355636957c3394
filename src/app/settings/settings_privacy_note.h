#pragma once

#include "app/settings/settings_form_row.h"

namespace glimora {

// The closing line of the settings form: a lock and the promise that
// captures never leave the computer, in the secondary style.
class SettingsPrivacyNote : public SettingsFormRow {
    Q_OBJECT
public:
    static constexpr qreal symbolSize = 14;

    explicit SettingsPrivacyNote(QWidget *parent = nullptr);

    QLabel *text() const { return text_; }

protected:
    void changeEvent(QEvent *event) override;

private:
    QLabel *text_;
};

} // namespace glimora
