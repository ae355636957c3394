#pragma once

#include <QWidget>

class QLabel;

namespace glimora {

// The small title above a group of sidebar rows, with an accessory (an add
// button, or nothing) at its end.
class SidebarSectionHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal headerHeight = 26;
    static constexpr int leadingPadding = 10;
    static constexpr int trailingPadding = 4;
    static constexpr qreal titleSize = 11;

    // `title` is shown verbatim (callers localise it); the header takes
    // ownership of `accessory`, which may be null.
    SidebarSectionHeader(const QString &title, QWidget *accessory = nullptr, QWidget *parent = nullptr);

    QString title() const;
    void setTitle(const QString &title);
    QLabel *titleLabel() const { return title_; }
    QWidget *accessory() const { return accessory_; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyTitleColour();

    QLabel *title_;
    QWidget *accessory_;
};

} // namespace glimora
