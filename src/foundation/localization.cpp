#include "foundation/localization.h"

namespace glimora {

namespace {

// Fills "%@" and "%lld" placeholders in order.
QString fill(QString text, const QVariantList &arguments)
{
    int next = 0;
    for (const QVariant &argument : arguments) {
        const int at = text.indexOf(QLatin1Char('%'), next);
        if (at < 0)
            break;
        const bool isText = text.mid(at, 2) == QLatin1String("%@");
        const bool isInteger = text.mid(at, 4) == QLatin1String("%lld");
        if (!isText && !isInteger) {
            next = at + 1;
            continue;
        }
        const QString value = argument.toString();
        text.replace(at, isText ? 2 : 4, value);
        next = at + int(value.size());
    }
    return text;
}

} // namespace

QString localize(const QString &key, const QVariantList &arguments)
{
    return fill(key, arguments);
}

QString localizeWithDefault(const QString &key, const QString &defaultValue)
{
    Q_UNUSED(key);
    return defaultValue;
}

} // namespace glimora
