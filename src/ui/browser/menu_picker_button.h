#pragma once

#include <QStringList>
#include <QToolButton>
#include <functional>

class QActionGroup;

namespace glimora {

// A compact menu picker: the chosen row's title with a chevron, and on a
// click a menu of every row with the chosen one checked. Choosing a row
// stores it and emits currentChanged; the owner may also set the row.
// Its texts come from functions that are asked again whenever the
// interface language changes. For the keyboard it is a Tab stop with a
// focus ring: Space, Return, Enter and the Up and Down arrows open the
// menu at the chosen row, where the arrows move and Return chooses.
class MenuPickerButton : public QToolButton {
    Q_OBJECT
public:
    static constexpr qreal titleSize = 12;
    static constexpr qreal focusCornerRadius = 6;

    using Text = std::function<QString()>;
    using Rows = std::function<QStringList()>;

    // `label` names the picker for assistive technology ("Sort by"); rows
    // are shown verbatim (the functions localise them).
    MenuPickerButton(Text label, Rows rows, int current, QWidget *parent = nullptr);

    int current() const { return current_; }
    void setCurrent(int row);
    QStringList rows() const;
    // Chooses a row as a click in the menu would.
    void choose(int row);
    // Sets the first row ("Any …") apart from the rest in the menu.
    void addSeparatorAfterFirstRow();
    // The help tag, localised by the function.
    void setHelp(Text help);

Q_SIGNALS:
    void currentChanged(int row);

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    // The title carries its own chevron: the style draws no menu arrow, and
    // no focus mark of its own beside the kit's ring.
    void initStyleOption(QStyleOptionToolButton *option) const override;

private:
    void applyTexts();
    // Opens the menu below the button with the chosen row highlighted,
    // without waiting for it to close.
    void openMenuFromKeyboard();

    Text label_;
    Rows rowTitles_;
    Text help_;
    QActionGroup *group_;
    int current_;
};

} // namespace glimora
