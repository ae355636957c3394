#pragma once

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <memory>
#include <optional>

namespace glimora {

// Typed key-value preferences kept in a JSON file, written atomically after
// every change on a writer thread of the process (the caller never waits for
// the disk). Values keep their type (Bool, Int, Double, String, String list,
// Data), unlike an INI file. Thread-safe; tests inject their own file.
class UserDefaults : public QObject {
    Q_OBJECT
public:
    // An empty path keeps the values in memory only.
    explicit UserDefaults(QString filePath = {}, QObject *parent = nullptr);
    ~UserDefaults() override;

    // The application's own defaults file in the configuration folder.
    static UserDefaults &standard();

    bool contains(const QString &key) const;
    // The stored value with its type: bool, qlonglong, double, QString,
    // QStringList or QByteArray; invalid when absent.
    QVariant value(const QString &key) const;

    // Like the platform's accessors: bool of a Bool or number, else false.
    bool boolValue(const QString &key) const;
    // Integer of an Int, a Double within range (fraction cut off), a Bool or
    // numeric text, else 0.
    qint64 integer(const QString &key) const;
    double doubleValue(const QString &key) const;
    // Text of a String (or a number written as text), else nothing.
    std::optional<QString> string(const QString &key) const;
    // A list whose every element is text, else nothing.
    std::optional<QStringList> stringList(const QString &key) const;
    std::optional<QByteArray> data(const QString &key) const;

    void set(const QString &key, const QVariant &value);
    void setBool(const QString &key, bool value) { set(key, value); }
    void setInteger(const QString &key, qint64 value) { set(key, QVariant::fromValue<qlonglong>(value)); }
    void setDouble(const QString &key, double value) { set(key, value); }
    void setString(const QString &key, const QString &value) { set(key, value); }
    void setStringList(const QString &key, const QStringList &value) { set(key, value); }
    void setData(const QString &key, const QByteArray &value) { set(key, value); }
    void remove(const QString &key);

    QString filePath() const { return filePath_; }

    // Waits until every change made so far in this process is in its file.
    // A normal exit waits too; reading a file waits first.
    static void flush();
    // Waits for the writes made so far and, when the file still lacks the
    // values (the latest write failed), writes them again on the calling
    // thread: a quit's last attempt. Tells how that went through `saved` or
    // `saveFailed`, from this thread.
    void retryFailedWrite();
    // Whether the file lacks a value set or removed since it was read or
    // last written (a write under way counts as not done yet). Values
    // changed back to what the file holds are not unsaved.
    bool hasUnsavedChanges() const;

Q_SIGNALS:
    // Emitted after a key was set or removed, from the calling thread.
    void valueChanged(const QString &key);
    // A write put the values in the file; from the writer's thread.
    void saved();
    // A write could not, for `reason`; the values stay in memory and the
    // next change writes again. From the writer's thread.
    void saveFailed(const QString &filePath, const QString &reason);

private:
    void load();
    QByteArray encodedLocked() const;
    void saveLocked();
    // Puts `bytes` in the file and, when that worked, notes them as held.
    bool writeFile(const QByteArray &bytes, QString *error);
    // Tells how a write of the file went.
    void tellWritten(bool wrote, const QString &error);

    mutable QMutex mutex_;
    QString filePath_;
    // The newest content not yet handed to the writer; one queued write
    // takes whatever is newest when it runs.
    struct PendingWrite {
        QMutex mutex;
        std::optional<QByteArray> bytes;
        // What the file holds: the values as read or as last written.
        QByteArray held;
    };
    std::shared_ptr<PendingWrite> pending_ = std::make_shared<PendingWrite>();
    std::map<QString, QVariant> values_;
};

} // namespace glimora
