#include "foundation/user_defaults.h"

#include "foundation/app_paths.h"
#include "foundation/atomic_file.h"
#include "foundation/json.h"
#include "foundation/log.h"

#include <QFile>
#include <QScopeGuard>
#include <QThreadPool>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace glimora {

namespace {

// Stored form: plain JSON values, except Data, which is {"data": base64}.
Json encodeValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return std::int64_t(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QStringList: {
        Json array = Json::array();
        for (const QString &item : value.toStringList())
            array.push_back(item.toStdString());
        return array;
    }
    case QMetaType::QByteArray:
        return Json{{"data", value.toByteArray().toBase64().toStdString()}};
    default:
        return value.toString().toStdString();
    }
}

QVariant decodeValue(const Json &json)
{
    if (json.is_boolean())
        return json.get<bool>();
    // An unsigned number beyond the signed range is kept as the double it
    // is closest to, so it never reads back as a wrapped negative integer.
    if (json.is_number_unsigned() && json.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max()))
        return double(json.get<std::uint64_t>());
    if (json.is_number_integer())
        return QVariant::fromValue<qlonglong>(json.get<std::int64_t>());
    if (json.is_number_float())
        return json.get<double>();
    if (json.is_string())
        return QString::fromStdString(json.get<std::string>());
    if (json.is_array()) {
        QStringList list;
        for (const auto &item : json) {
            if (!item.is_string())
                return QVariant::fromValue(QVariantList{}); // a list that is not all text
            list.append(QString::fromStdString(item.get<std::string>()));
        }
        return list;
    }
    if (json.is_object() && json.contains("data") && json["data"].is_string())
        return QByteArray::fromBase64(QByteArray::fromStdString(json["data"].get<std::string>()));
    return {};
}

// Preferences reach the disk on a thread of their own: a write waits until
// the disk has it, which the GUI thread that changed a setting must not.
// One thread, so writes land in the order made; kept for the whole process
// and waited for when it exits normally.
QThreadPool &preferencesWriter()
{
    static QThreadPool *const pool = [] {
        auto *created = new QThreadPool;
        created->setObjectName(QStringLiteral("Preferences writer"));
        created->setMaxThreadCount(1);
        std::atexit([] { preferencesWriter().waitForDone(); });
        return created;
    }();
    return *pool;
}

} // namespace

UserDefaults::UserDefaults(QString filePath, QObject *parent)
    : QObject(parent)
    , filePath_(std::move(filePath))
{
    load();
}

UserDefaults::~UserDefaults()
{
    if (!filePath_.isEmpty())
        flush();
}

void UserDefaults::flush()
{
    preferencesWriter().waitForDone();
}

UserDefaults &UserDefaults::standard()
{
    static UserDefaults *instance = new UserDefaults(AppPaths::userDefaultsFile());
    return *instance;
}

void UserDefaults::load()
{
    if (filePath_.isEmpty())
        return;
    // What this process changed before is read back as it was changed.
    flush();
    // Whatever the file turns out to hold, none of the values read is unsaved.
    const auto noteHeld = qScopeGuard([this] { pending_->held = encodedLocked(); });
    QFile file(filePath_);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    try {
        const Json root = json::parse(file.readAll());
        if (!root.is_object())
            throw DecodingError::typeMismatch(QStringLiteral("Dictionary"), {});
        for (auto it = root.begin(); it != root.end(); ++it) {
            QVariant value = decodeValue(it.value());
            if (value.isValid())
                values_[QString::fromStdString(it.key())] = value;
        }
    } catch (const DecodingError &error) {
        // Keep the unreadable file for the user; start with defaults in memory.
        qCCritical(Log::library, "User defaults unreadable: %s", qUtf8Printable(error.description()));
        const QString aside = filePath_ + QStringLiteral(".unreadable");
        if (!QFile::exists(aside))
            QFile::copy(filePath_, aside);
    }
}

QByteArray UserDefaults::encodedLocked() const
{
    Json root = Json::object();
    for (const auto &[key, value] : values_)
        root[key.toStdString()] = encodeValue(value);
    return json::encodePretty(root);
}

void UserDefaults::saveLocked()
{
    if (filePath_.isEmpty())
        return;
    bool queued = false;
    {
        QMutexLocker lock(&pending_->mutex);
        queued = pending_->bytes.has_value();
        pending_->bytes = encodedLocked();
    }
    if (queued)
        return; // the write already queued takes the newest content
    // `this` outlives the write: destruction waits for the writer.
    preferencesWriter().start([this, pending = pending_] {
        std::optional<QByteArray> bytes;
        {
            QMutexLocker lock(&pending->mutex);
            bytes = std::exchange(pending->bytes, std::nullopt);
        }
        if (!bytes)
            return;
        QString error;
        const bool wrote = writeFile(*bytes, &error);
        tellWritten(wrote, error);
    });
}

bool UserDefaults::writeFile(const QByteArray &bytes, QString *error)
{
    if (!AtomicFile::write(filePath_, bytes, error))
        return false;
    QMutexLocker lock(&pending_->mutex);
    pending_->held = bytes;
    return true;
}

bool UserDefaults::hasUnsavedChanges() const
{
    if (filePath_.isEmpty())
        return false;
    QMutexLocker lock(&mutex_);
    const QByteArray current = encodedLocked();
    QMutexLocker pendingLock(&pending_->mutex);
    return pending_->bytes.has_value() || current != pending_->held;
}

void UserDefaults::retryFailedWrite()
{
    if (filePath_.isEmpty())
        return;
    flush();
    if (!hasUnsavedChanges())
        return;
    bool wrote = false;
    QString error;
    {
        // Held through the write, so no change queues another one meanwhile.
        QMutexLocker lock(&mutex_);
        wrote = writeFile(encodedLocked(), &error);
    }
    tellWritten(wrote, error);
}

void UserDefaults::tellWritten(bool wrote, const QString &error)
{
    if (wrote) {
        Q_EMIT saved();
        return;
    }
    qCCritical(Log::library, "Could not save user defaults: %s", qUtf8Printable(error));
    Q_EMIT saveFailed(filePath_, error);
}

bool UserDefaults::contains(const QString &key) const
{
    QMutexLocker lock(&mutex_);
    return values_.count(key) > 0;
}

QVariant UserDefaults::value(const QString &key) const
{
    QMutexLocker lock(&mutex_);
    const auto it = values_.find(key);
    return it == values_.end() ? QVariant() : it->second;
}

bool UserDefaults::boolValue(const QString &key) const
{
    const QVariant v = value(key);
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::LongLong:
        return v.toLongLong() != 0;
    case QMetaType::Double:
        return v.toDouble() != 0.0;
    case QMetaType::QString: {
        const QString text = v.toString().toLower();
        return text == QLatin1String("yes") || text == QLatin1String("true") || text.toLongLong() != 0;
    }
    default:
        return false;
    }
}

qint64 UserDefaults::integer(const QString &key) const
{
    const QVariant v = value(key);
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    case QMetaType::LongLong:
        return v.toLongLong();
    case QMetaType::Double: {
        // Fractions are cut off; a value beyond the range reads as none.
        const double whole = std::trunc(v.toDouble());
        return json::isWholeNumberIn<qint64>(whole) ? qint64(whole) : 0;
    }
    case QMetaType::QString:
        return v.toString().toLongLong();
    default:
        return 0;
    }
}

double UserDefaults::doubleValue(const QString &key) const
{
    const QVariant v = value(key);
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::QString:
        return v.toDouble();
    default:
        return 0.0;
    }
}

std::optional<QString> UserDefaults::string(const QString &key) const
{
    const QVariant v = value(key);
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString();
    case QMetaType::LongLong:
    case QMetaType::Double:
        return v.toString();
    default:
        return std::nullopt;
    }
}

std::optional<QStringList> UserDefaults::stringList(const QString &key) const
{
    const QVariant v = value(key);
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList();
    return std::nullopt;
}

std::optional<QByteArray> UserDefaults::data(const QString &key) const
{
    const QVariant v = value(key);
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray();
    return std::nullopt;
}

void UserDefaults::set(const QString &key, const QVariant &value)
{
    if (!value.isValid()) {
        remove(key);
        return;
    }
    QVariant normalised = value;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        normalised = QVariant::fromValue<qlonglong>(value.toLongLong());
        break;
    case QMetaType::Float:
        normalised = value.toDouble();
        break;
    default:
        break;
    }
    {
        QMutexLocker lock(&mutex_);
        QVariant &stored = values_[key];
        // The same value of the same type again leaves the file as it is:
        // each save waits for the disk, and launch writes some values again.
        const bool same = stored.typeId() == normalised.typeId() && stored == normalised;
        stored = normalised;
        if (!same)
            saveLocked();
    }
    Q_EMIT valueChanged(key);
}

void UserDefaults::remove(const QString &key)
{
    {
        QMutexLocker lock(&mutex_);
        if (values_.erase(key) == 0)
            return;
        saveLocked();
    }
    Q_EMIT valueChanged(key);
}

} // namespace glimora
