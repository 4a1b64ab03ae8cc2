#include "app/shared/utils/log_redaction.h"

#include <QRegularExpression>
#include <utility>

#include "pkg_utils/extensions/string_extension.h"

namespace log_redaction {

struct Rule {
    QRegularExpression pattern;
    QString replacement;
};

// A JSON string inside a JSON text that was itself quoted once: it opens and closes with \",
// and its own escapes arrive doubled (\\\" for a quote it holds, \\\\ for a backslash).
QString quotedOnceString() {
    return QStringLiteral(R"(\\"(?:[^\\"]|\\\\\\\\|\\\\\\"|\\\\[^\\"])*+\\")");
}

// Names of fields, headers and elements whose values are secrets.
const QString& secretName() {
    // The fiscal access key ("chave") is deliberately absent: it identifies a document and is
    // what support looks for. "pin" is a secret only as a whole word ("pin", "card_pin"), never
    // inside another ("shipping").
    static const QString name = QStringLiteral(
        "(?:[\\w-]*(?:password|passwd|pwd|senha|token|secret|api[_-]?key|apikey|access[_-]?key|"
        "subscription[_-]?key|private[_-]?key|chave[_-]?privada|certificado|certificate|"
        "authorization|cookie|pfx|csc)[\\w-]*|(?:[\\w-]*[_-])?pin(?:[_-][\\w-]*)?)");
    return name;
}

// Where the array or object that starts at `inicio` ends (one past its closing bracket), its
// strings skipped whole; -1 when it never closes. A loop, not a recursive pattern, so no
// depth of nesting escapes it.
qsizetype fimDoAninhado(const QString& text, qsizetype inicio, bool quotedOnce) {
    static const QRegularExpression stringOnce(quotedOnceString());
    int nivel = 0;
    for (qsizetype i = inicio; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quotedOnce && c == u'\\' && i + 1 < text.size() && text[i + 1] == u'"') {
            const QRegularExpressionMatch m =
                stringOnce.match(text, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
            if (!m.hasMatch()) return -1;
            i = m.capturedEnd() - 1;
        } else if (!quotedOnce && c == u'"') {
            for (++i; i < text.size() && text[i] != u'"'; ++i)
                if (text[i] == u'\\') ++i;
        } else if (c == u'[' || c == u'{') {
            ++nivel;
        } else if (c == u']' || c == u'}') {
            if (--nivel == 0) return i + 1;
        }
    }
    return -1;
}

// Arrays and objects under a secret JSON key become the mask, however deep they nest.
QString maskNestedValues(QString text) {
    static const QRegularExpression plain(QStringLiteral("(\"") + secretName() + QStringLiteral("\"\\s*:\\s*)[\\[{]"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression once(QStringLiteral("(\\\\\"") + secretName() + QStringLiteral("\\\\\"\\s*:\\s*)[\\[{]"),
                                         QRegularExpression::CaseInsensitiveOption);
    for (const auto& [pattern, quotedOnce] : {std::pair{&plain, false}, std::pair{&once, true}}) {
        qsizetype from = 0;
        QRegularExpressionMatch m;
        while ((m = pattern->match(text, from)).hasMatch()) {
            const qsizetype inicio = m.capturedEnd(1);
            const qsizetype fim = fimDoAninhado(text, inicio, quotedOnce);
            const QString mask = quotedOnce ? QStringLiteral("\\\"***\\\"") : QStringLiteral("\"***\"");
            // An array that never closes is masked to the end: what follows may be its rest.
            text.replace(inicio, (fim < 0 ? text.size() : fim) - inicio, mask);
            from = inicio + mask.size();
        }
    }
    return text;
}

const std::vector<Rule>& rules() {
    const QString& name = secretName();
    // A bare number or word; arrays and objects were masked before the rules run.
    static const QString bare = QStringLiteral("[^,}\\]\\s\"\\\\]+");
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
                                bare + u')',
                            options),
         QStringLiteral("\\1\"***\"")},
        // JSON members inside a JSON text that was itself quoted once: the mask is quoted the
        // same way, so the outer string stays whole.
        {QRegularExpression(QStringLiteral("(\\\\\"") + name +
                                QStringLiteral("\\\\\"\\s*:\\s*)(?:") + quotedOnceString() + u'|' +
                                bare + u')',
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
    // A lone surrogate would make every pattern refuse the whole text.
    QString result = log_redaction::maskNestedValues(repararUtf16(text));
    for (const auto& rule : log_redaction::rules()) result.replace(rule.pattern, rule.replacement);
    return result;
}

}  // namespace LogRedaction
