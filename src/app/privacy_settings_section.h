#pragma once

#include <QWidget>

class QLabel;

namespace glimora {

class FormSwitch;
class LibraryViewModel;

// The "Privacy" section of the settings panel: the two statistics switches,
// each explained, and the "What’s shared?" link. The switches show the
// statistics facade's flags at every change of them; only the user's own
// clicks write through the facade.
class PrivacySettingsSection : public QWidget {
    Q_OBJECT
public:
    explicit PrivacySettingsSection(LibraryViewModel &library, QWidget *parent = nullptr);

    FormSwitch *totalsSwitch() const { return totals_; }
    FormSwitch *sharingSwitch() const { return sharing_; }
    // The link row; hidden when the build sets no statistics page.
    QWidget *linkRow() const { return linkRow_; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();
    void retranslate();

    LibraryViewModel &library_;
    class GroupedFormSection *form_ = nullptr;
    QLabel *totalsLabel_ = nullptr;
    QLabel *totalsDescription_ = nullptr;
    QLabel *sharingLabel_ = nullptr;
    QLabel *sharingDescription_ = nullptr;
    QLabel *link_ = nullptr;
    FormSwitch *totals_ = nullptr;
    FormSwitch *sharing_ = nullptr;
    QWidget *linkRow_ = nullptr;
};

} // namespace glimora
