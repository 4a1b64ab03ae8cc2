#include "app/shared/utils/log_redaction.h"

#include <QRegularExpression>

namespace log_redaction {

struct Rule {
    QRegularExpression pattern;
    QString replacement;
};

const std::vector<Rule>& rules() {
    // Names of fields and headers whose values are secrets. The fiscal access key ("chave")
    // is deliberately absent: it identifies a document and is what support looks for.
    static const QString name = QStringLiteral(
        "[\\w-]*(?:password|passwd|senha|token|secret|api[_-]?key|apikey|private[_-]?key|"
        "chave[_-]?privada|certificado|certificate|authorization|cookie|pfx|csc)[\\w-]*");
    constexpr auto options = QRegularExpression::CaseInsensitiveOption;
    static const std::vector<Rule> all = {
        // PEM blocks: certificates and private keys, whatever their kind.
        {QRegularExpression(QStringLiteral(
             "-----BEGIN ([A-Z0-9 ]+)-----[\\s\\S]*?(?:-----END \\1-----|$)")),
         QStringLiteral("-----BEGIN \\1-----***-----END \\1-----")},
        // JSON members, also inside a JSON text that was itself quoted once.
        {QRegularExpression(QStringLiteral("(\\\\?\"") + name +
                                QStringLiteral("\\\\?\"\\s*:\\s*)"
                                               "(?:\\\\\"(?:(?!\\\\\").)*\\\\\"|"
                                               "\"(?:[^\"\\\\]|\\\\.)*\"|"
                                               "[^,}\\]\\s\"\\\\]+)"),
                            options),
         QStringLiteral("\\1\"***\"")},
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
