#pragma once

#include <QByteArrayView>
#include <QList>
#include <string>
#include <utility>
#include <vector>

#include "app/modules/pdv/submodules/venda/dtos/venda_simple_dto.h"

// The id of each sale's own fiscal document, as one range's read of the sales met them: kept
// for the documents' own pass, which a list of most of the file's sales reads in one go instead
// of a look-up per sale in the documents' index on their id.
class DocumentosDaFaixa {
public:
    // The next sale's document id as the statement gives it (UTF-8); a null view for none.
    void juntar(QByteArrayView id);
    // The range's sales were turned round once read: so are their ids.
    void inverter();
    qsizetype size() const { return qsizetype(ids_.size()); }
    // The id of the range's sale at that place; a null view for none.
    QByteArrayView at(qsizetype venda) const;

private:
    std::string bytes_;
    // Where each id lies in `bytes_` and its size, -1 for none.
    std::vector<std::pair<std::size_t, qsizetype>> ids_;
};

// Gives each listed sale the series, number and model of its own document and of the newest
// document referencing it, as the list's join of both shows them, from one read of every
// document on read-only connections of their own. `faixas` holds each range's ids, the ranges'
// sales lying one after another in `vendas`.
void documentosDeUmaVez(QList<VendaSimpleDto>& vendas, const std::vector<DocumentosDaFaixa>& faixas);
