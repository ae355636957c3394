#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace glimora {

class FormSwitch;
class LibraryViewModel;
class UpdaterBridge;

// The "About" section of the settings panel: the version always; with a
// configured build and an attached updater also the automatic-check switch
// and "Check for Updates…". It reads the update controller whenever it is
// shown and whenever the updater reports a change.
class UpdateSettingsSection : public QWidget {
    Q_OBJECT
public:
    explicit UpdateSettingsSection(LibraryViewModel &library, QWidget *parent = nullptr);

    QString versionText() const;
    FormSwitch *automaticSwitch() const { return automatic_; }
    QPushButton *checkButton() const { return check_; }
    // The rows shown only with an updater.
    QWidget *automaticRow() const { return automaticRow_; }
    QWidget *checkRow() const { return checkRow_; }

    // Re-reads the controller and its updater.
    void refresh();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void followUpdater();

    LibraryViewModel &library_;
    class GroupedFormSection *form_ = nullptr;
    QLabel *versionLabel_ = nullptr;
    QLabel *version_ = nullptr;
    QLabel *automaticLabel_ = nullptr;
    FormSwitch *automatic_ = nullptr;
    QLabel *description_ = nullptr;
    QPushButton *check_ = nullptr;
    QWidget *automaticRow_ = nullptr;
    QWidget *checkRow_ = nullptr;
    QPointer<UpdaterBridge> followedUpdater_;
};

} // namespace glimora
