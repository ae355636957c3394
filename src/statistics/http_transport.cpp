/*
 * Finds a request header by name, ignoring case; the first match wins, and no match gives an empty
 * array.
 */
#include "statistics/http_transport.h"

namespace glimora {

QByteArray HTTPRequest::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

} // namespace glimora
