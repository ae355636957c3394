#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

namespace glimora::test {

// Records the https pages the app asks the desktop to open, in place of a
// browser, while alive.
class OpenedWebPages : public QObject {
    Q_OBJECT
public:
    OpenedWebPages() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    ~OpenedWebPages() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    QList<QUrl> pages;

public Q_SLOTS:
    void open(const QUrl &url) { pages.append(url); }
};

} // namespace glimora::test
