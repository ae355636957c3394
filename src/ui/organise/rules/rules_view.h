#pragma once

#include <QList>
#include <QWidget>

class QScrollArea;
class QStackedLayout;
class QVBoxLayout;

namespace glimora {

class ContentUnavailableView;
class LibraryViewModel;
class RuleRow;

// The content of the smart section Rules: one card per stored rule, in the
// store's order, or an invitation to write the first rule while there is
// none. It follows the rule store, the rules' activity, the pending rule and
// the collections' names; every action goes to the model.
class RulesView : public QWidget {
    Q_OBJECT
public:
    static constexpr int padding = 24;
    static constexpr int spacing = 10;

    explicit RulesView(LibraryViewModel &library, QWidget *parent = nullptr);

    // Shown rows, top to bottom.
    QList<RuleRow *> rows() const;
    ContentUnavailableView *emptyState() const { return empty_; }
    bool isShowingEmptyState() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();
    void refreshRows();

    LibraryViewModel &library_;
    QStackedLayout *pages_;
    QScrollArea *scroll_;
    QVBoxLayout *column_;
    ContentUnavailableView *empty_;
};

} // namespace glimora
