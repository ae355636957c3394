#pragma once

#include "services/check_only_updater.h"

#include <QDialog>

class QAbstractButton;
class QLabel;

namespace glimora {

// The updater's window: what one check found. A newer release offers
// "View Release", which opens its https page in the browser; a failed check
// says that it failed and why, and never that the app is up to date.
class UpdateCheckWindow : public QDialog {
    Q_OBJECT
public:
    explicit UpdateCheckWindow(const UpdateCheckResult &result, QWidget *parent = nullptr);

    QString heading() const;
    QString message() const;
    // The release page offered, when there is one to open.
    const std::optional<QUrl> &releasePage() const { return releasePage_; }

    // Shows the window for `result` without blocking, replacing the one shown
    // for an earlier check.
    static void present(const UpdateCheckResult &result);

    // Opens the release page in the browser (https only).
    void openReleasePage();

protected:
    // The kit's buttons are not push buttons, so Return is routed to the
    // default one here.
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Every text in the current language.
    void retranslate();

    UpdateCheckResult result_;
    QAbstractButton *later_ = nullptr;
    QAbstractButton *view_ = nullptr;
    QAbstractButton *done_ = nullptr;
    QAbstractButton *defaultButton_ = nullptr;
    QLabel *heading_ = nullptr;
    QLabel *message_ = nullptr;
    std::optional<QUrl> releasePage_;
};

} // namespace glimora
