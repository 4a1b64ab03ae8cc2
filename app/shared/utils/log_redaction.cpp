#include "app/shared/utils/log_redaction.h"

#include <QRegularExpression>

namespace log_redaction {

struct Rule {
    QRegularExpression pattern;
    QString replacement;
};

const std::vector<Rule>& rules() {
    // Names of fields, headers and elements whose values are secrets. The fiscal access key
    // ("chave") is deliberately absent: it identifies a document and is what support looks
    // for. "pin" is a secret only as a whole word ("pin", "card_pin"), never inside another
    // ("shipping").
    static const QString name = QStringLiteral(
        "(?:[\\w-]*(?:password|passwd|pwd|senha|token|secret|api[_-]?key|apikey|access[_-]?key|"
        "subscription[_-]?key|private[_-]?key|chave[_-]?privada|certificado|certificate|"
        "authorization|cookie|pfx|csc)[\\w-]*|(?:[\\w-]*[_-])?pin(?:[_-][\\w-]*)?)");
    // An array or object taken whole with whatever it nests, also one quoted once more
    // inside another string; or a bare number or word.
    static const QString nestedOrBare = QStringLiteral(
        "(?<nested>[\\[{](?:[^\\[\\]{}\"\\\\]++|\\\\\"(?:(?!\\\\\").)*\\\\\"|"
        "\"(?:[^\"\\\\]|\\\\.)*\"|\\\\.|(?&nested))*[\\]}])|"
        "[^,}\\]\\s\"\\\\]+");
    constexpr auto options = QRegularExpression::CaseInsensitiveOption;
    static const std::vector<Rule> all = {
        // PEM blocks: certificates and private keys, whatever their kind.
        {QRegularExpression(QStringLiteral(
             "-----BEGIN ([A-Z0-9 ]+)-----[\\s\\S]*?(?:-----END \\1-----|$)")),
         QStringLiteral("-----BEGIN \\1-----***-----END \\1-----")},
        // Bearer tokens that travel without a name: a JWT is base64url JSON, so it starts "eyJ".
        {QRegularExpression(QStringLiteral("\\beyJ[\\w-]*\\.[\\w-]+\\.[\\w.-]*")), QStringLiteral("***")},
        // JSON members.
        {QRegularExpression(QStringLiteral("(\"") + name +
                                QStringLiteral("\"\\s*:\\s*)(?:\"(?:[^\"\\\\]|\\\\.)*\"|") +
                                nestedOrBare + u')',
                            options),
         QStringLiteral("\\1\"***\"")},
        // JSON members inside a JSON text that was itself quoted once: the mask is quoted the
        // same way, so the outer string stays whole.
        {QRegularExpression(QStringLiteral("(\\\\\"") + name +
                                QStringLiteral("\\\\\"\\s*:\\s*)(?:\\\\\"(?:(?!\\\\\").)*\\\\\"|") +
                                nestedOrBare + u')',
                            options),
         QStringLiteral("\\1\\\"***\\\"")},
        // XML elements (<senha>…</senha>, prefixed or with attributes) whose content is text.
        {QRegularExpression(QStringLiteral("(<((?:[\\w.-]+:)?") + name +
                                QStringLiteral(")(?:\\s[^<>]*)?>)(?:[^<]++|<!\\[CDATA\\[[\\s\\S]*?\\]\\]>)*+(</\\2\\s*>)"),
                            options),
         QStringLiteral("\\1***\\3")},
        // Header lines ("Authorization: Bearer …"), also inside a quoted curl -H argument.
        {QRegularExpression(QStringLiteral("\\b(") + name +
                                QStringLiteral(")([ \\t]*:(?!:)[ \\t]*)[^\\r\\n'\"]*"),
                            options),
         QStringLiteral("\\1\\2***")},
        // Form and query fields (password=…&).
        {QRegularExpression(QStringLiteral("\\b(") + name + QStringLiteral(")=[^&\\s'\"]+"),
                            options),
         QStringLiteral("\\1=***")},
        // curl's user and password option.
        {QRegularExpression(
             QStringLiteral("((?:^|\\s)(?:-u|--user)\\s+['\"]?)([^:\\s'\"]+):[^\\s'\"]+")),
         QStringLiteral("\\1\\2:***")},
        // A password written into an address (scheme://user:password@host).
        {QRegularExpression(
             QStringLiteral("(\\b[a-z][a-z0-9+.-]*://[^/\\s:@'\"]+):[^@\\s/'\"]+@"), options),
         QStringLiteral("\\1:***@")},
    };
    return all;
}

}  // namespace log_redaction

namespace LogRedaction {

QString redact(const QString& text) {
    if (text.isEmpty()) return text;
    QString result = text;
    for (const auto& rule : log_redaction::rules()) result.replace(rule.pattern, rule.replacement);
    return result;
}

}  // namespace LogRedaction
