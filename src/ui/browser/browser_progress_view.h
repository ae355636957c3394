#pragma once

#include <QString>
#include <QWidget>

namespace glimora {

// A spinner above a title, centred in the space it is given: the capture
// area while the library is being indexed or the Desktop searched.
class BrowserProgressView : public QWidget {
    Q_OBJECT
public:
    explicit BrowserProgressView(const QString &title, QWidget *parent = nullptr);
    QString title() const { return title_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString title_;
};

} // namespace glimora
