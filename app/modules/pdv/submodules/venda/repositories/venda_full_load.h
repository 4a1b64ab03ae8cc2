#pragma once

#include <optional>
#include <vector>

#include "app/shared/repositories/aliased_columns.h"

// The one joined query that reads complete sales. Its select list is made from the alias lists
// of the child repositories, the same lists their readers take the columns back with.
namespace VendaFullLoad {

// A joined table, the name it is joined under and the columns selected from it.
struct Fonte {
    QString tabela;
    QString nome;
    QList<AliasedColumn> colunas;
};

const std::vector<Fonte>& fontes();

// The statement. Sale-level conditions (not deleted, the customer) and the page sit in the inner
// part, so a page counts sales; the caller's row condition goes in parentheses in the outer part.
// Its arguments are: the customer id, the caller's, then the sale id.
QString sql(bool deleted, bool porCliente, const QString& where, bool porId, bool orderByDesc,
            std::optional<int> limit, std::optional<int> offset);

}  // namespace VendaFullLoad
