/*
 * Cuts an element out of the original text by letting a stream reader find it and then copying the
 * characters between its tags. sliceAt does the work for both public functions, which differ in
 * the depth they ask for. While reading, it keeps one list of namespace declarations per open
 * ancestor, so that stack gives both the depth and the inherited namespaces. inScope flattens the
 * stack and declarationText writes back what the slice lacks.
 */
#include "pkg_nota_fiscal_eletronica/src/shared/xml_raw_slice.h"

#include <QList>
#include <QPair>
#include <QXmlStreamReader>

namespace XmlRawSlice {

namespace {

using Declarations = QList<QPair<QString, QString>>;  // prefix (empty: default), URI

// The declarations in force at an element: the nearest declaration of each prefix wins.
Declarations inScope(const QList<Declarations>& stack) {
    Declarations scope;
    // Runs from the innermost ancestor outwards, so the first declaration seen for a prefix is the
    // nearest and later ones are skipped.
    for (auto level = stack.crbegin(); level != stack.crend(); ++level) {
        for (const auto& declaration : *level) {
            const bool known = std::any_of(scope.cbegin(), scope.cend(),
                                           [&](const auto& d) { return d.first == declaration.first; });
            if (!known) scope << declaration;
        }
    }
    return scope;
}

QString declarationText(const QPair<QString, QString>& declaration) {
    QString uri = declaration.second;
    // The ampersand goes first: replaced last, it would escape again the one in each &quot; and
    // &lt; just written.
    uri.replace(u'&', QStringLiteral("&amp;")).replace(u'"', QStringLiteral("&quot;")).replace(u'<', QStringLiteral("&lt;"));
    return declaration.first.isEmpty() ? QStringLiteral(" xmlns=\"%1\"").arg(uri)
                                       : QStringLiteral(" xmlns:%1=\"%2\"").arg(declaration.first, uri);
}

}  // namespace

// depth -1: at any depth; otherwise the number of ancestors the element has.
std::optional<QString> sliceAt(const QString& document, const QString& localName, qsizetype depth) {
    QXmlStreamReader reader(document);
    QList<Declarations> stack;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (!stack.isEmpty()) stack.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        Declarations own;
        for (const auto& d : reader.namespaceDeclarations())
            own << qMakePair(d.prefix().toString(), d.namespaceUri().toString());
        if (reader.name() != localName || (depth >= 0 && stack.size() != depth)) {
            // Pushed even when empty, since each open element needs its entry for the size to
            // equal the number of ancestors and for the matching end tag to pop the right one.
            stack << own;
            continue;
        }
        const QString qualifiedName = reader.qualifiedName().toString();
        // The reader's offsets may run ahead of the token it gives, so the tags are found in the
        // text around them: no '<' stands unescaped inside a tag.
        const qint64 start = document.lastIndexOf(u'<' + qualifiedName, reader.characterOffset() - 1);
        if (start < 0) return std::nullopt;
        reader.skipCurrentElement();
        // An element left open, as in <a><b>, ends here with no result.
        if (reader.hasError()) return std::nullopt;
        const qint64 fechamento = document.lastIndexOf(QStringLiteral("</") + qualifiedName, reader.characterOffset() - 1);
        // A closing tag found before the start belongs to an earlier element, so this one closes
        // itself and ends at its "/>".
        const qint64 end = fechamento > start ? document.indexOf(u'>', fechamento) + 1 : document.indexOf(QStringLiteral("/>"), start) + 2;
        if (start < 0 || end <= start) return std::nullopt;
        QString slice = document.mid(start, end - start);
        QString added;
        for (const auto& declaration : inScope(stack)) {
            // A prefix the element declares itself is left out, as the same attribute twice in a
            // tag is not well-formed.
            const bool redeclared = std::any_of(own.cbegin(), own.cend(),
                                                [&](const auto& d) { return d.first == declaration.first; });
            const bool used = declaration.first.isEmpty()
                                  ? !qualifiedName.contains(u':')
                                  : slice.contains(u'<' + declaration.first + u':') ||
                                        slice.contains(u' ' + declaration.first + u':');
            if (!redeclared && used) added += declarationText(declaration);
        }
        // Just after '<' and the name: for <b x="1"> that is index 2, giving <b xmlns="urn:n"
        // x="1">.
        slice.insert(1 + qualifiedName.size(), added);
        return slice;
    }
    return std::nullopt;
}

std::optional<QString> firstElement(const QString& document, const QString& localName) {
    return sliceAt(document, localName, -1);
}

std::optional<QString> firstChildOfRoot(const QString& document, const QString& localName) {
    return sliceAt(document, localName, 1);
}

}  // namespace XmlRawSlice
