#pragma once

#include <QWidget>

namespace glimora {

class ToneLabel;
class UserDefaults;

// The strip at the foot of the setup screen: captures stay on this
// computer, and the application counts feature use as anonymous daily
// totals. Because it tells the user so, each time it comes on screen it
// marks the statistics notice as seen ("statsNoticeSeen"), writing only
// when the flag is not yet set.
class OnboardingPrivacyNotes : public QWidget {
    Q_OBJECT
public:
    explicit OnboardingPrivacyNotes(UserDefaults &defaults, QWidget *parent = nullptr);

    ToneLabel *storageLabel() const { return storage_; }
    ToneLabel *statisticsLabel() const { return statistics_; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateTexts();
    void markNoticeSeen();

    UserDefaults &defaults_;
    ToneLabel *storage_;
    ToneLabel *statistics_;
};

} // namespace glimora
