/*
 * Writes and reads the service fees of a sale, one row per fee, and carries each fee's bill-split
 * shares along through the share repository. `create` fixes the columns, `toMap` and `fromMap`
 * translate between a row and the DTO, and `colunasVenda` with `fromMapVenda` does the same for
 * rows whose fee columns carry a prefix. The save methods extend the base class ones by stamping
 * the fee's id on its shares, so that id must be known before a share is written.
 */
#include "app/modules/pdv/submodules/venda/repositories/venda_taxa_servico_repository_local.h"

#include "app/shared/repositories/column_values.h"

void VendaTaxaServicoRepositoryLocal::create(Batch& batch) const {
    // Both references follow a changed parent id but name no action for a delete, so with foreign
    // keys enforced a sale or fee definition still used here cannot be removed. A column added
    // here also belongs in `colunasVenda`, `toMap` and `fromMap`.
    batch.execute(QStringLiteral(R"sql(CREATE TABLE venda_taxa_servico (
        id_venda_taxa_servico TEXT PRIMARY KEY NOT NULL,
        data_hora_criado TEXT,
        data_hora_deletado TEXT,
        data_hora_ultima_alteracao TEXT,
        id_venda TEXT NOT NULL REFERENCES venda(id_venda) ON UPDATE CASCADE,
        id_taxa_servico TEXT NOT NULL REFERENCES taxa_servico(id_taxa_servico) ON UPDATE CASCADE,
        nome TEXT NOT NULL,
        tipo INTEGER NOT NULL,
        valor REAL NOT NULL DEFAULT 0,
        valor_total REAL NOT NULL DEFAULT 0,
        obrigatoria INTEGER NOT NULL DEFAULT 0,
        gorjeta INTEGER NOT NULL DEFAULT 0,
        selecionada INTEGER NOT NULL DEFAULT 0
    );)sql"));
}

const QList<AliasedColumn>& VendaTaxaServicoRepositoryLocal::colunasVenda() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. `fromMapVenda` strips the prefix with this same list.
    static const QList<AliasedColumn> colunas = AliasedColumns::prefixed(
        QStringLiteral("venda_taxa_servico"),
        {"id_venda_taxa_servico", "data_hora_criado", "data_hora_deletado", "data_hora_ultima_alteracao", "id_venda",
         "id_taxa_servico", "nome", "tipo", "valor", "valor_total", "obrigatoria", "gorjeta", "selecionada"});
    return colunas;
}

ColumnMap VendaTaxaServicoRepositoryLocal::toMap(const VendaTaxaServicoDto& t) const {
    using namespace ColumnValues;
    // The row's id and its three timestamps are not set below, so they have to come from the base
    // map.
    ColumnMap map = baseToMap(t.base);
    map.insert(QStringLiteral("id_venda"), fromText(t.idVenda));
    map.insert(QStringLiteral("id_taxa_servico"), fromText(t.idTaxaServico));
    map.insert(QStringLiteral("nome"), fromText(t.nome));
    map.insert(QStringLiteral("tipo"), EnumTipoTaxaServicoHelper::value(t.tipo));
    map.insert(QStringLiteral("valor"), t.valor);
    map.insert(QStringLiteral("valor_total"), t.valorTotal);
    map.insert(QStringLiteral("obrigatoria"), fromFlag(t.obrigatoria));
    map.insert(QStringLiteral("gorjeta"), fromFlag(t.gorjeta));
    map.insert(QStringLiteral("selecionada"), fromFlag(t.selecionada));
    return map;
}

VendaTaxaServicoDto VendaTaxaServicoRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    VendaTaxaServicoDto t;
    t.base = baseFromMap(row);
    t.idVenda = text(row, QStringLiteral("id_venda"));
    t.idTaxaServico = required(row, QStringLiteral("id_taxa_servico")).toString();
    t.nome = required(row, QStringLiteral("nome")).toString();
    // A number outside the enum stops the read with an exception rather than falling back to a
    // default. The base fields are read earlier because the message names the fee by its id.
    const auto tipo = EnumTipoTaxaServicoHelper::getByValue(integer(row, QStringLiteral("tipo")));
    if (!tipo) throw AppException(QStringLiteral("Tipo de taxa de serviço inválido na taxa %1.").arg(t.base.id));
    t.tipo = *tipo;
    t.valor = requiredReal(row, QStringLiteral("valor"));
    t.valorTotal = requiredReal(row, QStringLiteral("valor_total"));
    t.obrigatoria = flag(row, QStringLiteral("obrigatoria"));
    t.gorjeta = flag(row, QStringLiteral("gorjeta"));
    t.selecionada = flag(row, QStringLiteral("selecionada"));
    return t;
}

VendaTaxaServicoDto VendaTaxaServicoRepositoryLocal::fromMapVenda(const SqlRow& row) const {
    return fromMap(AliasedColumns::unaliased(row, colunasVenda()));
}

void VendaTaxaServicoRepositoryLocal::salvarParcelas(VendaTaxaServicoDto& t, DatabaseExecutor& txn,
                                                     bool validacaoTolerante) const {
    // Writes only the shares present in the list; one taken out of it is not deleted here. Each
    // share's fee id is overwritten, whatever it held before.
    for (VendaItemPagamentoParcelaDto& parcela : t.parcelas) {
        parcela.idVendaTaxaServico = t.base.id;
        parcelas_.saveOrUpdateInTransaction(parcela, txn, validacaoTolerante);
    }
}

QString VendaTaxaServicoRepositoryLocal::saveInTransaction(VendaTaxaServicoDto& t, DatabaseExecutor& txn,
                                                           bool validacaoTolerante) const {
    // The id the base class returns goes back into the DTO first, because `salvarParcelas` copies
    // it into every share.
    t.base.id = ChildTableRepositoryLocal::saveInTransaction(t, txn, validacaoTolerante);
    salvarParcelas(t, txn, validacaoTolerante);
    return t.base.id;
}

QString VendaTaxaServicoRepositoryLocal::updateInTransaction(VendaTaxaServicoDto& t, DatabaseExecutor& txn,
                                                             bool validacaoTolerante) const {
    // The fee's row already exists on an update, so its id must be filled in by the caller and the
    // shares can refer to it at once.
    salvarParcelas(t, txn, validacaoTolerante);
    return ChildTableRepositoryLocal::updateInTransaction(t, txn, validacaoTolerante);
}

// The shares are queued before the fees: the initial load writes them with foreign keys off.
void VendaTaxaServicoRepositoryLocal::saveInBatch(QList<VendaTaxaServicoDto>& taxas, Batch& batch) const {
    for (VendaTaxaServicoDto& t : taxas) {
        // No id is assigned in this loop, so every fee must arrive with its own.
        for (VendaItemPagamentoParcelaDto& p : t.parcelas) p.idVendaTaxaServico = t.base.id;
        parcelas_.saveInBatch(t.parcelas, batch);
    }
    ChildTableRepositoryLocal::saveInBatch(taxas, batch);
}
