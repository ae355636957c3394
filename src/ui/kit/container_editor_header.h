#pragma once

#include <QWidget>

class QLabel;

namespace glimora {

// The top of a container editor: a title (18 pt semibold) over an
// explanation (13 pt, secondary) that wraps to its full height. Both texts
// are shown as given.
class ContainerEditorHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal titleSize = 18;
    static constexpr qreal explanationSize = 13;
    static constexpr int spacing = 6;

    ContainerEditorHeader(const QString &title, const QString &explanation, QWidget *parent = nullptr);

    QLabel *titleLabel() const { return title_; }
    QLabel *explanationLabel() const { return explanation_; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyColours();

    QLabel *title_;
    QLabel *explanation_;
};

} // namespace glimora
