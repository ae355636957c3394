#include "model/normalized_host.h"

#include <QUrl>

namespace glimora {

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isHexDigit(QChar c)
{
    return isAsciiDigit(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// The scheme of a URI: a letter, then letters, digits, "+", "-" or ".", up
// to the first ":". Without one the text is a relative reference.
qsizetype schemeLength(const QString &text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon <= 0 || !isAsciiLetter(text[0]))
        return -1;
    for (qsizetype i = 1; i < colon; ++i) {
        const QChar c = text[i];
        if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != QLatin1Char('+') && c != QLatin1Char('-')
            && c != QLatin1Char('.'))
            return -1;
    }
    return colon;
}

// Characters a registered host name may hold: unreserved and sub-delimiters
// of RFC 3986, percent escapes, and any non-ASCII letter (international names
// are kept as written rather than converted to punycode).
bool isRegNameCharacter(QChar c)
{
    if (c.unicode() >= 0x80)
        return !c.isSpace() && c.category() != QChar::Other_Control && c.category() != QChar::Other_Format;
    if (isAsciiLetter(c) || isAsciiDigit(c))
        return true;
    return QStringView(u"-._~!$&'()*+,;=%").contains(c);
}

bool isValidPercentEncoding(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('%'))
            continue;
        if (i + 2 >= text.size() || !isHexDigit(text[i + 1]) || !isHexDigit(text[i + 2]))
            return false;
        i += 2;
    }
    return true;
}

bool isValidPort(QStringView port)
{
    for (QChar c : port) {
        if (!isAsciiDigit(c))
            return false;
    }
    return true;
}

// The host component of an authority ("user@host:port"), or nothing when the
// authority is malformed. Bracketed IPv6 literals lose their brackets.
std::optional<QString> hostOfAuthority(QStringView authority)
{
    const qsizetype at = authority.lastIndexOf(QLatin1Char('@'));
    if (at >= 0)
        authority = authority.mid(at + 1);

    if (authority.startsWith(QLatin1Char('['))) {
        const qsizetype close = authority.indexOf(QLatin1Char(']'));
        if (close < 0)
            return std::nullopt;
        const QStringView literal = authority.mid(1, close - 1);
        const QStringView rest = authority.mid(close + 1);
        if (!rest.isEmpty() && (!rest.startsWith(QLatin1Char(':')) || !isValidPort(rest.mid(1))))
            return std::nullopt;
        if (literal.isEmpty())
            return std::nullopt;
        for (QChar c : literal) {
            if (!isHexDigit(c) && c != QLatin1Char(':') && c != QLatin1Char('.'))
                return std::nullopt;
        }
        return literal.toString();
    }

    QStringView host = authority;
    const qsizetype colon = authority.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        if (!isValidPort(authority.mid(colon + 1)))
            return std::nullopt;
        host = authority.left(colon);
    }
    for (QChar c : host) {
        if (!isRegNameCharacter(c))
            return std::nullopt;
    }
    if (!isValidPercentEncoding(host))
        return std::nullopt;
    return QUrl::fromPercentEncoding(host.toUtf8());
}

} // namespace

std::optional<QString> normalizedHost(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    const QString trimmed = text->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QString candidate = trimmed.contains(QLatin1String("://")) ? trimmed : QStringLiteral("https://") + trimmed;

    // Only an authority ("//" after the scheme, or at the start of a
    // relative reference) carries a host.
    const qsizetype scheme = schemeLength(candidate);
    QStringView rest = QStringView(candidate).mid(scheme < 0 ? 0 : scheme + 1);
    if (scheme < 0) {
        // A relative reference whose first segment holds ":" does not parse.
        const qsizetype colon = rest.indexOf(QLatin1Char(':'));
        const qsizetype slash = rest.indexOf(QLatin1Char('/'));
        if (colon >= 0 && (slash < 0 || colon < slash))
            return std::nullopt;
    }
    if (!rest.startsWith(QLatin1String("//")))
        return std::nullopt;
    rest = rest.mid(2);
    qsizetype end = rest.size();
    for (QChar stop : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
        const qsizetype at = rest.indexOf(stop);
        if (at >= 0 && at < end)
            end = at;
    }
    const auto host = hostOfAuthority(rest.left(end));
    if (!host)
        return std::nullopt;

    QString result = host->toLower();
    while (result.endsWith(QLatin1Char('.')))
        result.chop(1);
    if (result.startsWith(QLatin1String("www.")) && result.size() > 4)
        result.remove(0, 4);
    if (result.isEmpty())
        return std::nullopt;
    return result;
}

} // namespace glimora
