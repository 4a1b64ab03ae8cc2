#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "app/modules/estoque/submodules/nota_fiscal_compra/dtos/nota_fiscal_compra_produto_dto.h"

// The product lines of a purchase invoice read straight from its XML text, without building
// the document: an invoice of a thousand items is mostly items, and the entry reads a score of
// fields of each. The items are those the fiscal model reads (every `det` of the first
// `infNFe` of the root's first `NFe`), each field from the first element of its name where the
// model takes it, with the model's text rules (prefixes dropped, character data and entities
// as text, blank runs between elements left out). The ICMS and IPI amounts go through the
// model's own groups, so their rules and the faults of an ICMS group are the model's.
namespace LinhasNotaFiscalCompra {

// Raises FormatException for XML that is not well-formed, as the model's read does, and
// nothing is returned then.
QList<NotaFiscalCompraProdutoDto> ler(const QByteArray& xml, const QString& cpfCnpjFornecedor);

// The text of every unprefixed `cEANTrib` element as written, in the document's order, found
// by its bytes without reading the XML: a forecast of the lines' GTINs, quick enough to start
// their look-up before the lines are read, that only the lines read decide on (a prefix, a
// reference or an element out of its place makes it differ).
QStringList gtinsEscritos(const QByteArray& xml);

}  // namespace LinhasNotaFiscalCompra
