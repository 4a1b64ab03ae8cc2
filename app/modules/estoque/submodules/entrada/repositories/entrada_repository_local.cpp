#include "app/modules/estoque/submodules/entrada/repositories/entrada_repository_local.h"

#include <algorithm>

#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/batch.h"
#include "pkg_utils/exceptions/app_exception.h"

void EntradaRepositoryLocal::create(Batch& batch) const {
    batch.execute(QStringLiteral(R"sql(CREATE TABLE entrada (
        id_entrada TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_fornecedor TEXT REFERENCES fornecedor(id_fornecedor) ON UPDATE CASCADE,
        id_nota_fiscal_compra TEXT REFERENCES nota_fiscal_compra(id_nota_fiscal_compra) ON UPDATE CASCADE,
        tipo_entrada INTEGER NOT NULL,
        data_hora TEXT NOT NULL,
        id_operador TEXT REFERENCES operador(id_operador) ON UPDATE CASCADE
    );)sql"));
}

EntradaDto EntradaRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    EntradaDto entrada;
    entrada.base = baseFromMap(row);
    entrada.dataHora = dateTime(row, QStringLiteral("data_hora"));
    if (const QString id = text(row, QStringLiteral("id_fornecedor")); !id.isEmpty()) {
        entrada.fornecedor.emplace();
        entrada.fornecedor->base = BaseDtoFields{id, {}, {}, {}};
    }
    if (const QString id = text(row, QStringLiteral("id_nota_fiscal_compra")); !id.isEmpty()) {
        entrada.notaFiscalCompra.emplace();
        entrada.notaFiscalCompra->base = BaseDtoFields{id, {}, {}, {}};
    }
    entrada.tipoEntrada =
        EnumTipoEntradaExtension::getByValue(int32(row, QStringLiteral("tipo_entrada"))).value_or(EnumTipoEntrada::manual);
    if (const QString idOperador = text(row, QStringLiteral("id_operador")); !idOperador.isEmpty())
        entrada.operador = OperadorSimple{idOperador, QString()};
    return entrada;
}

ColumnMap EntradaRepositoryLocal::toMap(const EntradaDto& record) const {
    using namespace ColumnValues;
    ColumnMap map = baseToMap(record.base);
    map.insert(QStringLiteral("data_hora"), fromDateTime(record.dataHora));
    map.insert(QStringLiteral("id_fornecedor"),
               record.fornecedor && record.fornecedor->base ? fromId(record.fornecedor->base->id) : QVariant());
    map.insert(QStringLiteral("id_nota_fiscal_compra"), record.notaFiscalCompra && record.notaFiscalCompra->base
                                                             ? fromId(record.notaFiscalCompra->base->id)
                                                             : QVariant());
    map.insert(QStringLiteral("tipo_entrada"), EnumTipoEntradaExtension::value(record.tipoEntrada));
    map.insert(QStringLiteral("id_operador"), record.operador ? fromId(record.operador->idOperador) : QVariant());
    return map;
}

void EntradaRepositoryLocal::validate(const EntradaDto& entrada, bool) const {
    if (entrada.base && entrada.base->isDeleted()) return;
    if (entrada.tipoEntrada != EnumTipoEntrada::manual) return;
    if (!entrada.fornecedor || !entrada.fornecedor->base)
        throw AppException(QStringLiteral("Informe um fornecedor para a entrada manual."));
    const bool algumItem = std::any_of(entrada.itens.cbegin(), entrada.itens.cend(),
                                       [](const EntradaItemDto& item) { return !item.base || !item.base->isDeleted(); });
    if (!algumItem) throw AppException(QStringLiteral("Informe pelo menos um item na entrada manual."));
}

QList<EntradaDto> EntradaRepositoryLocal::getFull(const ReadOptions<EntradaDto>& options) const {
    QList<EntradaDto> entradas = queryRecords(options);
    for (EntradaDto& entrada : entradas) {
        entrada.itens = itens_->getByParentInWriteOrder(QStringLiteral("id_entrada"), entrada.base->id, options.deleted, options.txn);
    }
    return entradas;
}
