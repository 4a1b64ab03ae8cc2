#pragma once

#include "pkg_utils/exceptions/app_exception.h"

#include <QString>
#include <QXmlStreamReader>
#include <optional>
#include <utility>
#include <vector>

// Reads a document's root element into either of the two XML trees (the signer's and the
// fiscal model's), which differ only in what they keep of a tag. The tree makes an element
// from its start tag, `startElement(reader)`, and gets it back once its end tag is read,
// `endElement(element)`, before it joins its parent; text and character-data sections are
// added here. Node has the static factories text(QString) and cdata(QString) and
// appendChild(Node). Raises FormatException for XML that is not well-formed and for a
// document nested deeper than kMaxXmlDepth elements.
//
// Fiscal documents are a dozen levels deep; the limit keeps a hostile one from exhausting
// the stack of the recursive writers and destructors, and it is checked before the element
// is made, so such a document is never built.
inline constexpr qsizetype kMaxXmlDepth = 256;

template <typename Node, typename StartElement, typename EndElement>
Node readXmlTree(QXmlStreamReader& reader, StartElement startElement, EndElement endElement) {
    std::vector<Node> open;
    std::optional<Node> root;
    // Entity and character references, and comments, split one text into several events:
    // it becomes one node when the next tag or character-data section comes.
    std::optional<QString> pendingText;
    const auto addPendingText = [&] {
        if (!pendingText)
            return;
        open.back().appendChild(Node::text(std::move(*pendingText)));
        pendingText.reset();
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (qsizetype(open.size()) == kMaxXmlDepth)
                throw FormatException(
                    QStringLiteral("O documento XML tem mais de %1 níveis de elementos aninhados "
                                   "e não pode ser lido.")
                        .arg(kMaxXmlDepth));
            addPendingText();
            open.push_back(startElement(reader));
            break;
        case QXmlStreamReader::EndElement: {
            addPendingText();
            Node done = std::move(open.back());
            open.pop_back();
            endElement(done);
            if (open.empty())
                root = std::move(done);
            else
                open.back().appendChild(std::move(done));
            break;
        }
        case QXmlStreamReader::Characters:
            if (open.empty())
                break;
            if (reader.isCDATA()) {
                addPendingText();
                open.back().appendChild(Node::cdata(reader.text().toString()));
            } else if (pendingText) {
                *pendingText += reader.text();
            } else {
                pendingText = reader.text().toString();
            }
            break;
        default:
            break;
        }
    }
    if (reader.hasError() || !root)
        throw FormatException(QStringLiteral("XML inválido: %1 (linha %2, coluna %3).")
                                  .arg(reader.hasError() ? reader.errorString()
                                                         : QStringLiteral("documento vazio"))
                                  .arg(reader.lineNumber())
                                  .arg(reader.columnNumber()));
    return std::move(*root);
}
