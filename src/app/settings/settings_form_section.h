#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QVBoxLayout;

namespace glimora {

// One section of the settings panel's grouped form: an optional title and,
// under it, its rows on a rounded card with a hairline between two shown
// rows. Rows hidden by their section leave no gap and no hairline.
class SettingsFormSection : public QWidget {
    Q_OBJECT
public:
    // `title` gives the localised title afresh after a language change; an
    // empty function makes a section without a title.
    explicit SettingsFormSection(std::function<QString()> title = {}, QWidget *parent = nullptr);

    // Appends a row; takes ownership.
    void addRow(QWidget *row);

    // Null for a section without a title.
    QLabel *titleLabel() const { return title_; }
    QWidget *group() const { return group_; }

protected:
    void changeEvent(QEvent *event) override;

private:
    std::function<QString()> titleText_;
    QLabel *title_ = nullptr;
    QWidget *group_;
    QVBoxLayout *rows_;
};

} // namespace glimora
