/*
 * Stores a sale's composed lines together with the payment shares that hang from them. Saving and
 * updating run the base class's work on the line first, then stamp the line's id on its shares and
 * pass them to parcelas_; the batch path keeps the same order. Reading ends in fromMap, directly
 * for plain column names or by way of fromMapVenda for the aliased columns of the sale's joined
 * read. A row yields the line alone, with no shares filled in.
 */
#include "app/modules/pdv/submodules/venda/repositories/venda_item_composicao_repository_local.h"

#include "app/modules/pdv/submodules/venda/repositories/venda_item_validacao.h"
#include "app/shared/repositories/column_values.h"

void VendaItemComposicaoRepositoryLocal::create(Batch& batch) const {
    // With foreign keys enforced, id_venda and id_produto must match existing rows, while a null
    // id_config_ponto_impressao is not checked.
    batch.execute(QStringLiteral(
        "CREATE TABLE venda_item_composicao (\n"
        "  id_venda_item_composicao TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  id_venda TEXT NOT NULL REFERENCES venda(id_venda) ON UPDATE CASCADE,\n"
        "  id_produto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE,\n"
        "  descricao TEXT NOT NULL,\n"
        "  unidade TEXT NOT NULL,\n"
        "  casas_decimais_unidade INTEGER NOT NULL,\n"
        "  tipo_produto_composicao INTEGER NOT NULL,\n"
        "  qtd REAL NOT NULL,\n"
        "  valor_unitario REAL NOT NULL,\n"
        "  valor_total_bruto REAL NOT NULL,\n"
        "  desconto_percentual REAL NOT NULL,\n"
        "  desconto_reais REAL NOT NULL,\n"
        "  valor_total_liquido REAL NOT NULL,\n"
        "  cancelado INTEGER NOT NULL,\n"
        "  observacao TEXT,\n"
        "  id_config_ponto_impressao TEXT REFERENCES config_ponto_impressao(id_config_ponto_impressao) ON UPDATE CASCADE\n"
        ")"));
    // Named after the item but covering the sale, as existing files have it.
    batch.execute(QStringLiteral("CREATE INDEX idx_venda_item_composicao_id_venda_item ON venda_item_composicao (id_venda);"));
}

const QList<AliasedColumn>& VendaItemComposicaoRepositoryLocal::colunasVenda() {
    // The parent's id_venda is in this list, so fromMapVenda needs nothing from the row beyond
    // what unaliased() gives it.
    static const QList<AliasedColumn> colunas = AliasedColumns::prefixed(
        QStringLiteral("venda_item_composicao"),
        {"id_venda_item_composicao", "data_hora_criado", "data_hora_deletado", "data_hora_ultima_alteracao",
         "id_venda", "id_produto", "descricao", "unidade", "casas_decimais_unidade", "tipo_produto_composicao", "qtd",
         "valor_unitario", "valor_total_bruto", "desconto_percentual", "desconto_reais", "valor_total_liquido",
         "cancelado", "observacao", "id_config_ponto_impressao"});
    return colunas;
}

ColumnMap VendaItemComposicaoRepositoryLocal::toMap(const VendaItemComposicaoDto& c) const {
    using namespace ColumnValues;
    // The id and the three timestamps are not set below; they are left to baseToMap. The shares
    // have no column here and are saved apart, by salvarParcelas or saveInBatch.
    ColumnMap map = baseToMap(c.base);
    map.insert(QStringLiteral("id_venda"), fromText(c.idVenda));
    map.insert(QStringLiteral("id_produto"), fromText(c.idProduto));
    map.insert(QStringLiteral("descricao"), fromText(c.descricao));
    map.insert(QStringLiteral("unidade"), fromText(c.unidade));
    map.insert(QStringLiteral("casas_decimais_unidade"), c.casasDecimaisUnidade);
    // Stored as the helper's number, which fromMap turns back with getByValue, so renumbering the
    // enum would change the meaning of rows already stored.
    map.insert(QStringLiteral("tipo_produto_composicao"), EnumTipoProdutoComposicaoHelper::value(c.tipoProdutoComposicao));
    map.insert(QStringLiteral("qtd"), c.qtd);
    map.insert(QStringLiteral("valor_unitario"), c.valorUnitario);
    map.insert(QStringLiteral("valor_total_bruto"), c.valorTotalBruto);
    map.insert(QStringLiteral("desconto_percentual"), c.descontoPercentual);
    map.insert(QStringLiteral("desconto_reais"), c.descontoReais);
    map.insert(QStringLiteral("valor_total_liquido"), c.valorTotalLiquido);
    map.insert(QStringLiteral("cancelado"), fromFlag(c.cancelado));
    map.insert(QStringLiteral("observacao"), fromText(c.observacao));
    map.insert(QStringLiteral("id_config_ponto_impressao"), fromText(c.idPontoImpressaoConfig));
    return map;
}

VendaItemComposicaoDto VendaItemComposicaoRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    VendaItemComposicaoDto c;
    // Read first, because the error for an unknown type further down quotes the id.
    c.base = baseFromMap(row);
    c.idVenda = text(row, QStringLiteral("id_venda"));
    c.idProduto = text(row, QStringLiteral("id_produto"));
    c.descricao = text(row, QStringLiteral("descricao"));
    c.unidade = text(row, QStringLiteral("unidade"));
    c.casasDecimaisUnidade = required(row, QStringLiteral("casas_decimais_unidade")).toInt();
    const auto tipo = EnumTipoProdutoComposicaoHelper::getByValue(integer(row, QStringLiteral("tipo_produto_composicao")));
    // A number the enum does not know stops the read with an exception instead of falling back to
    // a default type.
    if (!tipo) throw AppException(QStringLiteral("Tipo de composição inválido na linha composta %1.").arg(c.base.id));
    c.tipoProdutoComposicao = *tipo;
    c.qtd = requiredReal(row, QStringLiteral("qtd"));
    c.valorUnitario = requiredReal(row, QStringLiteral("valor_unitario"));
    c.valorTotalBruto = requiredReal(row, QStringLiteral("valor_total_bruto"));
    c.descontoPercentual = requiredReal(row, QStringLiteral("desconto_percentual"));
    c.descontoReais = requiredReal(row, QStringLiteral("desconto_reais"));
    c.valorTotalLiquido = requiredReal(row, QStringLiteral("valor_total_liquido"));
    c.cancelado = flag(row, QStringLiteral("cancelado"));
    c.observacao = text(row, QStringLiteral("observacao"));
    c.idPontoImpressaoConfig = text(row, QStringLiteral("id_config_ponto_impressao"));
    return c;
}

VendaItemComposicaoDto VendaItemComposicaoRepositoryLocal::fromMapVenda(const SqlRow& row) const {
    return fromMap(AliasedColumns::unaliased(row, colunasVenda()));
}

void VendaItemComposicaoRepositoryLocal::validate(const VendaItemComposicaoDto& c, bool) const {
    // The tolerance flag is ignored, so the same rules hold for tolerant and strict saves.
    VendaItemValidacao::validar(c.descontoPercentual, c.descontoReais, c.valorTotalLiquido, c.descricao);
}

void VendaItemComposicaoRepositoryLocal::salvarParcelas(VendaItemComposicaoDto& c, DatabaseExecutor& txn,
                                                        bool validacaoTolerante) const {
    for (VendaItemPagamentoParcelaDto& parcela : c.vendaItemPagamentoParcelas) {
        // Set before the save, because the share repository's validate() rejects a share that has
        // neither an item, a composed line nor a service tax id. An id left over from another
        // composed line is overwritten.
        parcela.idVendaItemComposicao = c.base.id;
        parcelas_.saveOrUpdateInTransaction(parcela, txn, validacaoTolerante);
    }
}

QString VendaItemComposicaoRepositoryLocal::saveInTransaction(VendaItemComposicaoDto& c, DatabaseExecutor& txn,
                                                              bool validacaoTolerante) const {
    // The row goes in before its shares, whose id_venda_item_composicao references it. The
    // returned id is put in the DTO because salvarParcelas reads it from there.
    c.base.id = ChildTableRepositoryLocal::saveInTransaction(c, txn, validacaoTolerante);
    salvarParcelas(c, txn, validacaoTolerante);
    return c.base.id;
}

QString VendaItemComposicaoRepositoryLocal::updateInTransaction(VendaItemComposicaoDto& c, DatabaseExecutor& txn,
                                                                bool validacaoTolerante) const {
    const QString id = ChildTableRepositoryLocal::updateInTransaction(c, txn, validacaoTolerante);
    // Shares go through save-or-update, so ones added since the last save can be stored along with
    // changes to older ones. Only shares still in the list are visited.
    salvarParcelas(c, txn, validacaoTolerante);
    return id;
}

void VendaItemComposicaoRepositoryLocal::saveInBatch(QList<VendaItemComposicaoDto>& composicoes, Batch& batch) const {
    // Queues the lines before any share, so a share's parent row precedes it in the batch. The
    // DTOs must hold their ids once this returns, as the loop below copies them into the shares.
    ChildTableRepositoryLocal::saveInBatch(composicoes, batch);
    for (VendaItemComposicaoDto& c : composicoes) {
        for (VendaItemPagamentoParcelaDto& parcela : c.vendaItemPagamentoParcelas) parcela.idVendaItemComposicao = c.base.id;
        parcelas_.saveInBatch(c.vendaItemPagamentoParcelas, batch);
    }
}
