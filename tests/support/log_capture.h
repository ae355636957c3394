/*
 * Swaps in a Qt message handler that keeps the text of messages from one category. A Qt handler is
 * a plain function with no object to refer to, so the category and the messages are static,
 * guarded by one mutex. Hence only one capture should be alive at a time.
 */
#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>

namespace glimora::test {

// Collects the messages of one logging category (for example
// "com.tessoma.GlimoraPro.Library") while alive, from any thread.
class LogCapture {
public:
    explicit LogCapture(const QString &category)
    {
        QMutexLocker lock(&mutex());
        // Clearing and naming the category come before the handler is installed, so no message is
        // matched against an earlier capture's category.
        store().clear();
        category_() = category;
        previous_ = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() { qInstallMessageHandler(previous_); }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    static QStringList messages()
    {
        QMutexLocker lock(&mutex());
        return store();
    }

private:
    static void handle(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        QMutexLocker lock(&mutex());
        // Messages of other categories are dropped, not passed on to the previous handler.
        if (QLatin1String(context.category) == category_())
            store().append(message);
    }
    static QMutex &mutex()
    {
        static QMutex instance;
        return instance;
    }
    static QStringList &store()
    {
        static QStringList messages;
        return messages;
    }
    static QString &category_()
    {
        static QString name;
        return name;
    }
    QtMessageHandler previous_;
};

} // namespace glimora::test
