/*
 * Stores the lines of a sale in venda_item, converts them to and from table rows, and installs the
 * triggers that keep product stock in step. toRow is the one place where a line becomes column
 * values. Reading goes through Colunas, which finds where each column sits, and ler, which builds
 * the line from those positions. Saves write the line first and then hand its add-ons and shares,
 * stamped with the line's id, to their own repositories. Deletion is a timestamp in
 * data_hora_deletado, so the triggers see it as an UPDATE. No method here changes produto
 * directly.
 */
#include "app/modules/pdv/submodules/venda/repositories/venda_item_repository_local.h"

#include "app/modules/pdv/submodules/venda/repositories/venda_item_validacao.h"
#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/sql_row_cursor.h"
#include "app/shared/sqflite/sql_row_map_reader.h"

// A new column has to be added in step here, in toRow, in Colunas, in ler and in colunasVenda.
// Left out of one of them, it is either not written or not read back.
void VendaItemRepositoryLocal::create(Batch& batch) const {
    // The foreign keys have ON UPDATE CASCADE, so a changed key of a sale, product or operator
    // follows into its lines. They have no ON DELETE action, so while SQLite enforces foreign
    // keys, a row that a line still points at cannot be physically removed. margem is declared
    // DOUBLE, which SQLite gives the same REAL affinity as the other amounts.
    batch.execute(QStringLiteral(
        "CREATE TABLE venda_item (\n"
        "  id_venda_item TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  id_venda TEXT NOT NULL REFERENCES venda(id_venda) ON UPDATE CASCADE,\n"
        "  id_venda_item_composicao TEXT REFERENCES venda_item_composicao(id_venda_item_composicao) ON UPDATE CASCADE,\n"
        "  id_produto TEXT NOT NULL REFERENCES produto(id_produto) ON UPDATE CASCADE,\n"
        "  descricao TEXT NOT NULL,\n"
        "  unidade TEXT NOT NULL,\n"
        "  casas_decimais_unidade INTEGER NOT NULL,\n"
        "  preco_custo_unitario REAL NOT NULL DEFAULT 0,\n"
        "  outros_custos_unitario REAL NOT NULL DEFAULT 0,\n"
        "  margem DOUBLE NOT NULL DEFAULT 0,\n"
        "  valor_unitario REAL NOT NULL,\n"
        "  qtd REAL NOT NULL,\n"
        "  valor_total_bruto REAL NOT NULL,\n"
        "  valor_total_complementos REAL NOT NULL DEFAULT 0.0,\n"
        "  desconto_percentual REAL NOT NULL,\n"
        "  desconto_reais REAL NOT NULL,\n"
        "  informado_desconto_percentual_ou_reais INTEGER NOT NULL,\n"
        "  valor_total_liquido REAL NOT NULL,\n"
        "  desconto_reais_operacao REAL NOT NULL,\n"
        "  taxa_entrega_reais_operacao REAL NOT NULL,\n"
        "  taxa_servico_reais_operacao REAL NOT NULL DEFAULT 0.0,\n"
        "  valor_total_operacao REAL NOT NULL,\n"
        "  cancelado INTEGER NOT NULL,\n"
        "  observacao TEXT,\n"
        "  id_operador TEXT REFERENCES operador(id_operador) ON UPDATE CASCADE,\n"
        "  comissao_reais REAL NOT NULL DEFAULT 0.0,\n"
        "  comissao_percentual REAL NOT NULL DEFAULT 0.0,\n"
        "  id_pedido_menu_digital TEXT,\n"
        "  codigo_pedido_menu_digital TEXT,\n"
        "  id_config_ponto_impressao TEXT REFERENCES config_ponto_impressao(id_config_ponto_impressao) ON UPDATE CASCADE,\n"
        "  codigo_pedido TEXT,\n"
        "  data_hora_finalizado_kds TEXT,\n"
        "  status_producao_kds INTEGER\n"
        ")"));
    // A sale's lines are found through the index of their sale and entry time the file gets at
    // open, whose first column serves every look-up by sale alone: an index of the sale alone
    // would only cost every line written one more entry.
}

// Stock follows the sold quantity, rounded to the unit's decimals (two for a product that
// is a flavour of a multi-flavour product, whose fractions come from the composition). A line
// written already deleted never took stock, and a line cancelled and deleted in one write gives
// back what it took.
void VendaItemRepositoryLocal::createTrigger(Batch& batch) const {
    // The sale's row must be written before its lines: the EXISTS test finds no live sale
    // otherwise and the stock stays as it was. The restore trigger below has the same test, so a
    // sale must be undeleted before its lines. A null stock counts as 0, so selling 2 leaves -2.
    // The two-decimal minimum matters for a flavour whose unit has none: 10 - 0.5 is kept as 9.5,
    // while rounding to 0 decimals would give 10 and the sale would take nothing.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER update_estoque_venda_item_insert AFTER INSERT ON venda_item
    WHEN new.cancelado = 0 AND new.data_hora_deletado IS NULL
        AND EXISTS (SELECT 1 FROM venda WHERE id_venda = new.id_venda AND data_hora_deletado IS NULL)
    BEGIN
        UPDATE produto SET qtd_estoque = ROUND(IFNULL(qtd_estoque, 0) - new.qtd, MAX(new.casas_decimais_unidade, CASE WHEN EXISTS (SELECT 1 FROM prod_composicao_item WHERE id_produto_item = new.id_produto) THEN 2 ELSE 0 END))
        WHERE id_produto = new.id_produto;
    END;)sql"));
    // Fires only on the change from live to deleted, so writing an already deleted line again
    // gives nothing back. It tests old.cancelado because a line cancelled in an earlier write
    // already returned its quantity through the update trigger. With stock 8 and a live line of 2,
    // deletion brings the stock to 10.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER update_estoque_venda_item_delete AFTER UPDATE ON venda_item
    WHEN new.data_hora_deletado IS NOT NULL AND old.data_hora_deletado IS NULL AND old.cancelado = 0
    BEGIN
        UPDATE produto SET qtd_estoque = ROUND(IFNULL(qtd_estoque, 0) + old.qtd, MAX(new.casas_decimais_unidade, CASE WHEN EXISTS (SELECT 1 FROM prod_composicao_item WHERE id_produto_item = old.id_produto) THEN 2 ELSE 0 END))
        WHERE id_produto = old.id_produto;
    END;)sql"));
    // A line that comes back live with its restored sale takes its goods out of stock again.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER update_estoque_venda_item_restaurado AFTER UPDATE ON venda_item
    WHEN new.data_hora_deletado IS NULL AND old.data_hora_deletado IS NOT NULL AND new.cancelado = 0
        AND EXISTS (SELECT 1 FROM venda WHERE id_venda = new.id_venda AND data_hora_deletado IS NULL)
    BEGIN
        UPDATE produto SET qtd_estoque = ROUND(IFNULL(qtd_estoque, 0) - new.qtd, MAX(new.casas_decimais_unidade, CASE WHEN EXISTS (SELECT 1 FROM prod_composicao_item WHERE id_produto_item = new.id_produto) THEN 2 ELSE 0 END))
        WHERE id_produto = new.id_produto;
    END;)sql"));
    // The old and new deletion times keep the stock triggers apart: live to deleted, deleted to
    // live and live to live each match one of them, so a single update moves stock once. Here only
    // the difference is taken: with stock 10, raising a line from 2 to 5 subtracts 3 and leaves 7,
    // and lowering it from 5 to 2 adds 3. Cancelling a line of 2 adds 2. A line that was already
    // cancelled does not fire this trigger.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER update_estoque_venda_item_update AFTER UPDATE ON venda_item
    WHEN new.data_hora_deletado IS NULL AND old.data_hora_deletado IS NULL AND old.cancelado = 0
    BEGIN
        UPDATE produto SET qtd_estoque = ROUND(IFNULL(qtd_estoque, 0)
            - (CASE WHEN new.cancelado = 0 THEN new.qtd - old.qtd ELSE 0 END)
            + (CASE WHEN new.cancelado = 1 THEN new.qtd ELSE 0 END), MAX(new.casas_decimais_unidade, CASE WHEN EXISTS (SELECT 1 FROM prod_composicao_item WHERE id_produto_item = new.id_produto) THEN 2 ELSE 0 END))
        WHERE id_produto = new.id_produto AND new.cancelado IN (0, 1);
    END;)sql"));
    // The coupons of a deleted line get the same deletion time as the line. This does not look at
    // cancelado, so deleting a cancelled line marks its coupons too, although no stock moves.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER venda_deleta_cupons AFTER UPDATE ON venda_item
    WHEN new.data_hora_deletado IS NOT NULL AND old.data_hora_deletado IS NULL
    BEGIN
        UPDATE cupom_troca SET data_hora_deletado = new.data_hora_deletado WHERE id_venda_item = new.id_venda_item;
    END;)sql"));
}

// id_venda and id_operador are left out on purpose of this list, so a row read through it alone
// yields a line without sale id or operator unless the query supplies them from elsewhere.
const QList<AliasedColumn>& VendaItemRepositoryLocal::colunasVenda() {
    // A function-local static is built on the first call and shared afterwards. The returned
    // reference therefore stays valid for the rest of the program's run.
    static const QList<AliasedColumn> colunas = AliasedColumns::prefixed(
        QStringLiteral("venda_item"),
        {"id_venda_item", "data_hora_criado", "data_hora_deletado", "data_hora_ultima_alteracao", "id_produto",
         "id_venda_item_composicao", "descricao", "unidade", "casas_decimais_unidade", "preco_custo_unitario",
         "outros_custos_unitario", "margem", "valor_unitario", "qtd", "valor_total_bruto", "valor_total_complementos",
         "desconto_percentual", "desconto_reais", "informado_desconto_percentual_ou_reais", "valor_total_liquido",
         "desconto_reais_operacao", "taxa_entrega_reais_operacao", "taxa_servico_reais_operacao",
         "valor_total_operacao", "cancelado", "observacao", "comissao_reais", "comissao_percentual",
         "id_pedido_menu_digital", "codigo_pedido_menu_digital", "id_config_ponto_impressao", "codigo_pedido",
         "data_hora_finalizado_kds", "status_producao_kds"});
    return colunas;
}

// Goes through toRow so that the map and the row form cannot drift apart.
ColumnMap VendaItemRepositoryLocal::toMap(const VendaItemDto& i) const { return toRow(i).toMap(); }

ColumnRow VendaItemRepositoryLocal::toRow(const VendaItemDto& i) const {
    using namespace ColumnValues;
    // 36 is the table's column count: the key and three timestamps of the base, plus the 32
    // columns inserted below. Keep it in step when a column is added.
    ColumnRow row = baseToRow(i.base, 36);
    row.insert(QStringLiteral("id_venda"), fromText(i.idVenda));
    row.insert(QStringLiteral("id_venda_item_composicao"), fromText(i.idVendaItemComposicao));
    row.insert(QStringLiteral("id_produto"), fromText(i.idProduto));
    row.insert(QStringLiteral("descricao"), fromText(i.descricao));
    row.insert(QStringLiteral("unidade"), fromText(i.unidade));
    row.insert(QStringLiteral("casas_decimais_unidade"), i.casasDecimaisUnidade);
    row.insert(QStringLiteral("preco_custo_unitario"), fromNumber(i.precoCustoUnitario));
    row.insert(QStringLiteral("outros_custos_unitario"), fromNumber(i.outrosCustosUnitario));
    row.insert(QStringLiteral("margem"), fromNumber(i.margem));
    row.insert(QStringLiteral("valor_unitario"), i.valorUnitario);
    row.insert(QStringLiteral("qtd"), i.qtd);
    row.insert(QStringLiteral("valor_total_bruto"), i.valorTotalBruto);
    row.insert(QStringLiteral("valor_total_complementos"), fromNumber(i.valorTotalComplementos));
    row.insert(QStringLiteral("desconto_percentual"), i.descontoPercentual);
    row.insert(QStringLiteral("desconto_reais"), i.descontoReais);
    row.insert(QStringLiteral("informado_desconto_percentual_ou_reais"), fromFlag(i.informadoDescontoPercentualOuReais));
    row.insert(QStringLiteral("valor_total_liquido"), i.valorTotalLiquido);
    row.insert(QStringLiteral("desconto_reais_operacao"), fromNumber(i.descontoReaisOperacao));
    row.insert(QStringLiteral("taxa_entrega_reais_operacao"), fromNumber(i.taxaEntregaReaisOperacao));
    row.insert(QStringLiteral("taxa_servico_reais_operacao"), fromNumber(i.taxaServicoReaisOperacao));
    row.insert(QStringLiteral("valor_total_operacao"), i.valorTotalOperacao);
    row.insert(QStringLiteral("cancelado"), fromFlag(i.cancelado));
    row.insert(QStringLiteral("observacao"), fromText(i.observacao));
    // Only the operator's id is stored. The name is not a column of this table and has to come
    // from a join when the line is read. A line without an operator writes null.
    row.insert(QStringLiteral("id_operador"), i.operador ? fromText(i.operador->idOperador) : QVariant());
    row.insert(QStringLiteral("comissao_reais"), i.comissaoReais);
    row.insert(QStringLiteral("comissao_percentual"), i.comissaoPercentual);
    row.insert(QStringLiteral("id_pedido_menu_digital"), fromText(i.idPedidoMenuDigital));
    row.insert(QStringLiteral("codigo_pedido_menu_digital"), fromText(i.codigoPedidoMenuDigital));
    row.insert(QStringLiteral("id_config_ponto_impressao"), fromText(i.idPontoImpressaoConfig));
    row.insert(QStringLiteral("codigo_pedido"), fromText(i.codigoPedido));
    row.insert(QStringLiteral("data_hora_finalizado_kds"), fromDateTime(i.dataHoraFinalizadoPreparoKds));
    row.insert(QStringLiteral("status_producao_kds"), fromNumber(i.statusProducaoKds));
    return row;
}

// Every name is looked up once here, so a loader can build one Colunas per query and then read
// each row by index. All members are plain ints: a name paired with the wrong member still
// compiles and silently reads another column. The lookup is a callback, which lets the caller
// translate these names to whatever its query calls them; nome_operador exists only where a query
// joins it in.
VendaItemRepositoryLocal::Colunas::Colunas(const std::function<int(const QString&)>& posicao)
    : id(posicao(QStringLiteral("id_venda_item"))),
      criado(posicao(QStringLiteral("data_hora_criado"))),
      deletado(posicao(QStringLiteral("data_hora_deletado"))),
      alterado(posicao(QStringLiteral("data_hora_ultima_alteracao"))),
      idVenda(posicao(QStringLiteral("id_venda"))),
      composicao(posicao(QStringLiteral("id_venda_item_composicao"))),
      produto(posicao(QStringLiteral("id_produto"))),
      descricao(posicao(QStringLiteral("descricao"))),
      unidade(posicao(QStringLiteral("unidade"))),
      casasDecimais(posicao(QStringLiteral("casas_decimais_unidade"))),
      custo(posicao(QStringLiteral("preco_custo_unitario"))),
      outrosCustos(posicao(QStringLiteral("outros_custos_unitario"))),
      margem(posicao(QStringLiteral("margem"))),
      valorUnitario(posicao(QStringLiteral("valor_unitario"))),
      qtd(posicao(QStringLiteral("qtd"))),
      bruto(posicao(QStringLiteral("valor_total_bruto"))),
      complementos(posicao(QStringLiteral("valor_total_complementos"))),
      descontoPercentual(posicao(QStringLiteral("desconto_percentual"))),
      descontoReais(posicao(QStringLiteral("desconto_reais"))),
      informado(posicao(QStringLiteral("informado_desconto_percentual_ou_reais"))),
      liquido(posicao(QStringLiteral("valor_total_liquido"))),
      descontoOperacao(posicao(QStringLiteral("desconto_reais_operacao"))),
      entregaOperacao(posicao(QStringLiteral("taxa_entrega_reais_operacao"))),
      servicoOperacao(posicao(QStringLiteral("taxa_servico_reais_operacao"))),
      totalOperacao(posicao(QStringLiteral("valor_total_operacao"))),
      cancelado(posicao(QStringLiteral("cancelado"))),
      observacao(posicao(QStringLiteral("observacao"))),
      idOperador(posicao(QStringLiteral("id_operador"))),
      nomeOperador(posicao(QStringLiteral("nome_operador"))),
      comissaoReais(posicao(QStringLiteral("comissao_reais"))),
      comissaoPercentual(posicao(QStringLiteral("comissao_percentual"))),
      idPedidoMenu(posicao(QStringLiteral("id_pedido_menu_digital"))),
      codigoPedidoMenu(posicao(QStringLiteral("codigo_pedido_menu_digital"))),
      pontoImpressao(posicao(QStringLiteral("id_config_ponto_impressao"))),
      codigoPedido(posicao(QStringLiteral("codigo_pedido"))),
      finalizadoKds(posicao(QStringLiteral("data_hora_finalizado_kds"))),
      statusKds(posicao(QStringLiteral("status_producao_kds"))) {}

namespace {

// A column the line cannot lack, as ColumnValues::required refuses one.
template <typename Row>
double obrigatorio(const Row& row, int coluna, const char* nome) {
    // Tests whether there is a value, not what it is, so a stored 0 is accepted. The name serves
    // only the error message.
    const std::optional<double> valor = row.real(coluna);
    if (!valor) throw AppException(QStringLiteral("Coluna obrigatória ausente: %1").arg(QLatin1String(nome)));
    return *valor;
}

}  // namespace

// Amounts the line cannot do without go through obrigatorio and throw when absent, while cost,
// margin, add-on total and the operation's shares may stay empty. Texts and flags are taken as the
// reader gives them, with no check here. The add-on and share lists are not filled: whoever loads
// the line has to attach them.
template <typename Row>
VendaItemDto VendaItemRepositoryLocal::ler(const Row& row, const Colunas& c) {
    VendaItemDto i;
    i.base.id = row.text(c.id);
    i.base.dataHoraCriado = row.dateTime(c.criado);
    i.base.dataHoraDeletado = row.dateTime(c.deletado);
    i.base.dataHoraUltimaAlteracao = row.dateTime(c.alterado);
    i.idVenda = row.text(c.idVenda);
    i.idVendaItemComposicao = row.text(c.composicao);
    i.idProduto = row.text(c.produto);
    i.descricao = row.text(c.descricao);
    i.unidade = row.text(c.unidade);
    // Checked by hand because obrigatorio handles only doubles. The exception carries the same
    // wording, so callers see one kind of message for a missing column.
    if (!row.integer(c.casasDecimais))
        throw AppException(QStringLiteral("Coluna obrigatória ausente: %1").arg(QStringLiteral("casas_decimais_unidade")));
    i.casasDecimaisUnidade = static_cast<int>(*row.integer(c.casasDecimais));
    i.precoCustoUnitario = row.real(c.custo);
    i.outrosCustosUnitario = row.real(c.outrosCustos);
    i.margem = row.real(c.margem);
    i.valorUnitario = obrigatorio(row, c.valorUnitario, "valor_unitario");
    i.qtd = obrigatorio(row, c.qtd, "qtd");
    i.valorTotalBruto = obrigatorio(row, c.bruto, "valor_total_bruto");
    i.valorTotalComplementos = row.real(c.complementos);
    i.descontoPercentual = obrigatorio(row, c.descontoPercentual, "desconto_percentual");
    i.descontoReais = obrigatorio(row, c.descontoReais, "desconto_reais");
    i.informadoDescontoPercentualOuReais = row.flag(c.informado);
    i.valorTotalLiquido = obrigatorio(row, c.liquido, "valor_total_liquido");
    i.descontoReaisOperacao = row.real(c.descontoOperacao);
    i.taxaEntregaReaisOperacao = row.real(c.entregaOperacao);
    i.taxaServicoReaisOperacao = row.real(c.servicoOperacao);
    i.valorTotalOperacao = obrigatorio(row, c.totalOperacao, "valor_total_operacao");
    i.cancelado = row.flag(c.cancelado);
    i.observacao = row.text(c.observacao);
    const QString idOperador = row.text(c.idOperador);
    // The id decides whether there is an operator at all. An id without a joined name still gives
    // an operator, so saving the line again keeps its id_operador.
    if (!idOperador.isNull()) i.operador = OperadorSimple{idOperador, row.text(c.nomeOperador)};
    i.comissaoReais = obrigatorio(row, c.comissaoReais, "comissao_reais");
    i.comissaoPercentual = obrigatorio(row, c.comissaoPercentual, "comissao_percentual");
    i.idPedidoMenuDigital = row.text(c.idPedidoMenu);
    i.codigoPedidoMenuDigital = row.text(c.codigoPedidoMenu);
    i.idPontoImpressaoConfig = row.text(c.pontoImpressao);
    i.codigoPedido = row.text(c.codigoPedido);
    i.dataHoraFinalizadoPreparoKds = row.dateTime(c.finalizadoKds);
    // A null status leaves the field unset, which keeps a line with no kitchen status distinct
    // from one whose status is 0.
    if (const auto status = row.integer(c.statusKds)) i.statusProducaoKds = static_cast<int>(*status);
    return i;
}

// The body of ler lives in this file, so other files can link only against the versions
// instantiated here. This line provides the cursor version; the map version comes from its use in
// fromMap. Another row type used elsewhere needs its own line.
template VendaItemDto VendaItemRepositoryLocal::ler(const SqlRowCursor&, const Colunas&);

// Looks up all positions again for each row, which is fine for single lines. Loads of many lines
// should build Colunas once and call ler directly.
VendaItemDto VendaItemRepositoryLocal::fromMap(const SqlRow& row) const {
    const SqlRowMapReader leitor(row);
    return ler(leitor, Colunas([&](const QString& nome) { return leitor.column(nome); }));
}

// The tolerance flag is ignored, so a tolerant save applies the same discount and total rules.
// Skipping cancelled lines means one with a net total of 0 can still be saved.
void VendaItemRepositoryLocal::validate(const VendaItemDto& i, bool) const {
    if (i.cancelado) return;
    VendaItemValidacao::validar(i.descontoPercentual, i.descontoReais, i.valorTotalLiquido, i.descricao);
}

ColumnMap VendaItemRepositoryLocal::generateDeleteMap(const VendaItemDto& i) const {
    using namespace ColumnValues;
    ColumnMap map = ChildTableRepositoryLocal::generateDeleteMap(i);
    // The delete trigger tests the old flag, so a live line of 2 cancelled and deleted in this one
    // write still returns 2. The flag stored here counts later: if the line is restored with
    // cancelado still 1, the restore trigger takes no stock.
    map.insert(QStringLiteral("cancelado"), fromFlag(i.cancelado));
    return map;
}

// Needs the line's final id, since every child is stamped with it before being written. The loops
// go by reference, so the stamped id stays in the caller's objects. Only children present in the
// lists are written; one dropped from a list is not deleted here.
void VendaItemRepositoryLocal::salvarFilhos(VendaItemDto& i, DatabaseExecutor& txn, bool validacaoTolerante) const {
    for (VendaItemComplementoItemDto& complemento : i.vendaItemComplementoItems) {
        complemento.idVendaItem = i.base.id;
        complementos_.saveOrUpdateInTransaction(complemento, txn, validacaoTolerante);
    }
    for (VendaItemPagamentoParcelaDto& parcela : i.vendaItemPagamentoParcelas) {
        parcela.idVendaItem = i.base.id;
        parcelas_.saveOrUpdateInTransaction(parcela, txn, validacaoTolerante);
    }
}

QString VendaItemRepositoryLocal::saveInTransaction(VendaItemDto& i, DatabaseExecutor& txn,
                                                    bool validacaoTolerante) const {
    // The id returned by the base save is stored in the line before the children are written,
    // because they are stamped from i.base.id. Saving them earlier would point them at a line not
    // yet in the table.
    i.base.id = ChildTableRepositoryLocal::saveInTransaction(i, txn, validacaoTolerante);
    salvarFilhos(i, txn, validacaoTolerante);
    return i.base.id;
}

// Unlike the insert, this does not assign the returned id to the line, so i.base.id must already
// be set on entry: the children take it from there.
QString VendaItemRepositoryLocal::updateInTransaction(VendaItemDto& i, DatabaseExecutor& txn,
                                                      bool validacaoTolerante) const {
    const QString id = ChildTableRepositoryLocal::updateInTransaction(i, txn, validacaoTolerante);
    salvarFilhos(i, txn, validacaoTolerante);
    return id;
}

void VendaItemRepositoryLocal::saveInBatch(QList<VendaItemDto>& itens, Batch& batch) const {
    // Must come first: the loops below copy each line's id into its children, and the lines have
    // to be queued ahead of rows that refer to them. For lines A and B the order is both lines,
    // add-ons of A, add-ons of B, shares of A, shares of B.
    ChildTableRepositoryLocal::saveInBatch(itens, batch);
    for (VendaItemDto& i : itens) {
        for (VendaItemComplementoItemDto& c : i.vendaItemComplementoItems) c.idVendaItem = i.base.id;
        complementos_.saveInBatch(i.vendaItemComplementoItems, batch);
    }
    for (VendaItemDto& i : itens) {
        for (VendaItemPagamentoParcelaDto& p : i.vendaItemPagamentoParcelas) p.idVendaItem = i.base.id;
        parcelas_.saveInBatch(i.vendaItemPagamentoParcelas, batch);
    }
}

void VendaItemRepositoryLocal::deleteAllRows() const {
    parcelas_.deleteAll();
    deleteAll();
}

// Deleted lines count as not found, while cancelled ones are returned. Add-ons and shares are not
// loaded, so their empty lists do not mean that the line has none.
std::optional<VendaItemDto> VendaItemRepositoryLocal::getVendaItemById(const QString& id) const {
    const QList<SqlRow> rows = database()->rawQuery(
        QStringLiteral("SELECT %1 FROM venda_item WHERE venda_item.id_venda_item = ? "
                       "AND venda_item.data_hora_deletado IS NULL LIMIT 1")
            .arg(AliasedColumns::selectList(QStringLiteral("venda_item"), colunasVenda())),
        {id});
    if (rows.isEmpty()) return std::nullopt;
    // The query names its columns by their aliases, and fromMap looks for the table's own names,
    // so the row is renamed in between.
    VendaItemDto item = fromMap(AliasedColumns::unaliased(rows.first(), colunasVenda()));
    return item;
}
