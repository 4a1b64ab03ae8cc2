#include "app/modules/estoque/submodules/entrada/repositories/entrada_item_repository_local.h"

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "pkg_utils/exceptions/app_exception.h"

void EntradaItemRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE entrada_item (
        id_entrada_item TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        quantidade REAL NOT NULL,
        preco_custo REAL NOT NULL,
        preco_custo_total REAL NOT NULL,
        numero_item_nota_fiscal TEXT,
        id_produto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE,
        id_entrada TEXT NOT NULL REFERENCES entrada(id_entrada) ON UPDATE CASCADE
    );)sql"));
}

EntradaItemDto EntradaItemRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    EntradaItemDto item;
    item.base = baseFromMap(row);
    item.idEntrada = text(row, QStringLiteral("id_entrada"));
    item.quantidade = requiredReal(row, QStringLiteral("quantidade"));
    item.precoCusto = requiredReal(row, QStringLiteral("preco_custo"));
    item.precoCustoTotal = requiredReal(row, QStringLiteral("preco_custo_total"));
    item.numeroItemNotaFiscal = text(row, QStringLiteral("numero_item_nota_fiscal"));
    item.produto.base = BaseDtoFields{text(row, QStringLiteral("id_produto")), {}, {}, {}};
    return item;
}

ColumnMap EntradaItemRepositoryLocal::toMap(const EntradaItemDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("quantidade"), record.quantidade);
    map.insert(QStringLiteral("preco_custo"), record.precoCusto);
    map.insert(QStringLiteral("preco_custo_total"), record.precoCustoTotal);
    map.insert(QStringLiteral("numero_item_nota_fiscal"), fromText(record.numeroItemNotaFiscal));
    map.insert(QStringLiteral("id_produto"), record.produto.base ? fromId(record.produto.base->id) : QVariant());
    map.insert(QStringLiteral("id_entrada"), fromId(record.idEntrada));
    return map;
}

void EntradaItemRepositoryLocal::validate(const EntradaItemDto& item, bool) const {
    if (!item.produto.base || item.produto.base->id.isEmpty()) {
        if (!item.produtoNotaFiscal) throw AppException(QStringLiteral("É necessário vincular o item com algum produto cadastrado."));
        throw AppException(QStringLiteral("É necessário vincular o item \"%1\" com algum produto cadastrado.")
                               .arg(item.produtoNotaFiscal->descricao()));
    }
    // Written so that a quantity that is no number is refused too.
    if (!(item.quantidade > 0))
        throw AppException(QStringLiteral("A quantidade do produto \"%1\" deve ser maior que zero.").arg(item.produto.descricao));
}
