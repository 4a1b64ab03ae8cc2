#include <QHash>
#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/modules/integracoes/delivery/enums/enum_delivery_pedido_status.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_devolvido_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_ordem_pagamento_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/shared/repositories/column_values.h"
#include "app/shared/sqflite/database_exception.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/sql_row_cursor.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {
int status(EnumDeliveryPedidoStatus s) { return EnumDeliveryPedidoStatusHelper::value(s); }
const int kDelivery = EnumTipoVendaHelper::value(EnumTipoVenda::delivery);
}  // namespace

// The board's 24 hours are counted in local time, as the stored times are. The sale kind is
// written in the query, not bound, so the board's partial index of live delivery orders serves it.
// Its rows are read through a cursor: a map per row and a look-up per column by name cost as
// much as the statement itself.
QList<VendaDeliveryListaDto> VendaRepositoryLocal::getVendasDeliveryLista() const {
    // The order is taken off the creation time as a value, not its index: on a file without
    // statistics (the application never gathers them) SQLite would otherwise walk every sale of
    // that index backwards to spare sorting the board's few rows, instead of reading them off
    // idx_venda_quadro_delivery. With statistics, a file of one device's sales counts a few live
    // sales per deletion time on average, and SQLite would skip-scan the device index for the
    // live ones, reading nearly every sale: marking the condition as the common case it is
    // keeps it off that index, and the partial index still matches it. The index is named too:
    // without statistics SQLite takes the equality on the sale kind of the usage summary's
    // kind-and-time index for the better choice, and would read every delivery sale ever made.
    QList<VendaDeliveryListaDto> lista;
    std::optional<VendaDeliveryListaDto::Colunas> colunas;
    database()->forEachRow(
        QStringLiteral(
            "SELECT id_venda, data_hora_criado, data_hora_deletado, delivery_status, delivery_status_data_hora, "
            "id_nota_fiscal, id_dispositivo, delivery_tipo_entrega, delivery_ifood_cancelado_pelo_ifood, "
            "delivery_ifood_consumidor_solicitou_cancelamento, delivery_ifood_agendado, data_hora_finalizada, delivery_ifood_id, "
            "delivery_ifood_codigo, delivery_catalogo_online_id, delivery_catalogo_online_codigo, "
            "delivery_status_entrega_rovix, id_cliente_endereco_selecionado, logradouro_cliente, numero_cliente, "
            "cep_cliente, bairro_cliente, complemento_cliente, ponto_referencia_cliente, id_cidade_cliente, "
            "codigo_cidade_cliente, descricao_cidade_cliente, sigla_estado_cidade_cliente, nome_cliente "
            "FROM venda INDEXED BY idx_venda_quadro_delivery WHERE tipo_venda = %1 AND likely(data_hora_deletado IS NULL) AND (delivery_status <> ? OR "
            "(delivery_status = ? AND CAST((JULIANDAY('now', 'localtime') - JULIANDAY(data_hora_finalizada)) * 24 "
            "AS INTEGER) <= 24)) ORDER BY +data_hora_criado DESC")
            .arg(kDelivery),
        {status(EnumDeliveryPedidoStatus::finalizado), status(EnumDeliveryPedidoStatus::finalizado)},
        [&](const SqlRowCursor& row) {
            if (!colunas) colunas.emplace(row);
            lista.append(VendaDeliveryListaDto::ler(row, *colunas));
        });
    lerOrdensPagamento(lista);
    return lista;
}

// A card marks the payment orders still waiting at a POS: the board's sales' live orders, in one
// read by their sale's index.
void VendaRepositoryLocal::lerOrdensPagamento(QList<VendaDeliveryListaDto>& lista) const {
    if (lista.isEmpty()) return;
    QHash<QString, int> indice;
    indice.reserve(lista.size());
    nlohmann::json ids = nlohmann::json::array();
    for (int i = 0; i < lista.size(); ++i) {
        indice.insert(lista.at(i).base.id, i);
        ids.push_back(lista.at(i).base.id.toStdString());
    }
    for (const SqlRow& row : database()->rawQuery(
             QStringLiteral("SELECT * FROM venda_ordem_pagamento WHERE id_venda IN (SELECT value FROM json_each(?)) "
                            "AND data_hora_deletado IS NULL ORDER BY data_hora_criado"),
             {QString::fromStdString(ids.dump())})) {
        const VendaOrdemPagamentoDto ordem = ordens_->fromMap(row);
        if (const auto it = indice.constFind(ordem.idVenda); it != indice.cend()) lista[*it].ordensPagamento.append(ordem);
    }
}

int VendaRepositoryLocal::getCountDeliveryAguardandoConfirmacao() const {
    // Asked for every sale the sync downloads while a delivery poller runs. The sale kind is
    // kept off the indexes: without statistics SQLite would take the usage summary's
    // kind-and-time index for the better one and count through every delivery order ever made,
    // instead of the few awaiting confirmation in the delivery status index.
    const QList<SqlRow> rows = database()->rawQuery(
        QStringLiteral("SELECT COUNT(*) AS quantidade FROM venda "
                       "WHERE +tipo_venda = ? AND delivery_status = ? AND data_hora_deletado IS NULL"),
        {kDelivery, status(EnumDeliveryPedidoStatus::aguardandoConfirmacao)});
    return rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("quantidade")).toInt();
}

void VendaRepositoryLocal::deletePedidoIFood(const VendaDto& venda, bool canceladoPeloIFood, const QString& motivo) const {
    using namespace ColumnValues;
    const QString id = venda.base ? venda.base->id : QString();
    const QVariant agora = BaseDtoTime::toColumn(BaseDtoTime::now());
    const int alteradas = translating(Operacao::Delete, id, [&] {
        return database()->execute(
            QStringLiteral("UPDATE venda SET delivery_ifood_cancelado_pelo_ifood = ?, delivery_ifood_motivo_cancelamento = ?, "
                           "data_hora_deletado = COALESCE(data_hora_deletado, ?), data_hora_ultima_alteracao = ? "
                           "WHERE id_venda = ?"),
            {fromFlag(canceladoPeloIFood), fromText(motivo), agora, agora, id});
    });
    if (alteradas == 0) throw AppException(QStringLiteral("Nenhum registro excluído."));
}

VendaDto VendaRepositoryLocal::restorePedidoIFood(VendaDto venda) const {
    const QString id = venda.base ? venda.base->id : QString();
    const QDateTime agora = BaseDtoTime::now();
    const int alteradas = translating(Operacao::Update, id, [&] {
        return database()->execute(
            QStringLiteral("UPDATE venda SET delivery_ifood_cancelado_pelo_ifood = 0, delivery_ifood_motivo_cancelamento = NULL, "
                           "delivery_ifood_consumidor_solicitou_cancelamento = 0, data_hora_ultima_alteracao = ? "
                           "WHERE id_venda = ?"),
            {BaseDtoTime::toColumn(agora), id});
    });
    if (alteradas == 0) throw AppException(QStringLiteral("Nenhum registro restaurado."));
    if (venda.base) {
        venda.base->dataHoraUltimaAlteracao = agora;
        venda.base->dataHoraDeletado = QDateTime();
    }
    limparCancelamentoIFood(venda);
    return venda;
}

void VendaRepositoryLocal::limparCancelamentoIFood(VendaDto& venda) {
    if (!venda.delivery || !venda.delivery->iFood) return;
    venda.delivery->iFood->canceladoPeloIFood = false;
    venda.delivery->iFood->motivoCancelamento = QString();
    venda.delivery->iFood->consumidorSolicitouCancelamento = false;
}

void VendaRepositoryLocal::updateStatusPedidoDelivery(const VendaDto& venda) const {
    const VendaDelivery* d = venda.delivery ? &*venda.delivery : nullptr;
    if (d && d->status == EnumDeliveryPedidoStatus::finalizado && venda.dataHoraFinalizada.isNull())
        throw AppException(QStringLiteral("É necessário finalizar a venda antes de finalizar o pedido delivery."));
    atualizarColunas(venda,
                     {"delivery_status", "versao", "delivery_status_data_hora", "delivery_forma_pagamento_entrega",
                      "id_entregador", "nome_entregador", "cpf_cnpj_entregador", "fone_entregador", "id_vinculacao_entregador",
                      "rovix_habilitado", "id_pedido_app_entregador", "delivery_status_entrega_rovix",
                      "link_localizacao_entregador"},
                     {{QStringLiteral("data_hora_ultima_alteracao"), BaseDtoTime::toColumn(BaseDtoTime::now())}});
}

void VendaRepositoryLocal::updatePedidoAppEntregador(const VendaDto& venda) const {
    atualizarColunas(venda,
                     {"id_entregador", "nome_entregador", "cpf_cnpj_entregador", "fone_entregador", "id_vinculacao_entregador",
                      "rovix_habilitado", "id_pedido_app_entregador", "delivery_status_entrega_rovix"},
                     {});
}

void VendaRepositoryLocal::atualizarColunas(const VendaDto& venda, std::initializer_list<const char*> colunas,
                                            ColumnMap extras) const {
    const ColumnMap completo = toMap(venda);
    ColumnMap valores = std::move(extras);
    for (const char* coluna : colunas) valores.insert(QLatin1String(coluna), completo.value(QLatin1String(coluna)));
    const QString id = venda.base ? venda.base->id : QString();
    const int alteradas = translating(Operacao::Update, id, [&] {
        return database()->update(getTableName(), valores, QStringLiteral("id_venda = ?"), {id});
    });
    if (alteradas == 0) throw AppException(QStringLiteral("Nenhum registro atualizado."));
}

std::optional<VendaDto> VendaRepositoryLocal::getByIdIFood(const QString& idIFood) const {
    VendaReadOptions o;
    o.where = QStringLiteral("venda.delivery_ifood_id = ?");
    o.whereArgs = {idIFood};
    // A live sale comes with its live children only, as every other read gives it.
    const QList<VendaDto> vivas = getFullVendas(o);
    if (!vivas.isEmpty()) return vivas.first();
    o.deleted = true;
    std::optional<VendaDto> escolhida;
    for (const VendaDto& venda : getFullVendas(o))
        if (!escolhida || venda.base->dataHoraDeletado > escolhida->base->dataHoraDeletado) escolhida = venda;
    return escolhida;
}

bool VendaRepositoryLocal::existsPedidoMenuDigitalImportado(const QString& idPedido) const {
    const QList<SqlRow> rows = database()->rawQuery(
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM venda_item WHERE id_pedido_menu_digital = ? "
                       "AND data_hora_deletado IS NULL) AS existe"),
        {idPedido});
    return !rows.isEmpty() && rows.first().value(QStringLiteral("existe")).toInt() == 1;
}

bool VendaRepositoryLocal::existsPedidoCatalogoOnlineImportado(const QString& idPedido) const {
    const QList<SqlRow> rows = database()->rawQuery(
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM venda WHERE delivery_catalogo_online_id = ? "
                       "AND data_hora_deletado IS NULL) AS existe"),
        {idPedido});
    return !rows.isEmpty() && rows.first().value(QStringLiteral("existe")).toInt() == 1;
}

QList<VendaDto> VendaRepositoryLocal::pedidoFinalizadoRovix() const {
    VendaReadOptions o;
    o.where = QStringLiteral(
        "venda.id_venda IS NOT NULL AND venda.data_hora_deletado IS NULL AND venda.id_pedido_app_entregador IS NOT NULL "
        "AND venda.id_vinculacao_entregador IS NOT NULL AND venda.delivery_status <> ? AND venda.delivery_status <> ?");
    o.whereArgs = {status(EnumDeliveryPedidoStatus::entregue), status(EnumDeliveryPedidoStatus::finalizado)};
    return getFullVendas(o);
}

std::optional<VendaDto> VendaRepositoryLocal::getAtendimentoEmAbertoByIdentificador(const QString& identificador) const {
    VendaReadOptions o;
    o.where = QStringLiteral("venda_atendimento.identificador = ? AND venda.data_hora_finalizada IS NULL");
    o.whereArgs = {identificador};
    o.orderByDesc = true;
    const QList<VendaDto> vendas = getFullVendas(o);
    return vendas.isEmpty() ? std::nullopt : std::optional<VendaDto>(vendas.first());
}

int VendaRepositoryLocal::getQtdVendasPorCliente(const QString& idCliente) const {
    const QList<SqlRow> rows = database()->rawQuery(
        QStringLiteral("SELECT COUNT(*) AS quantidade FROM venda WHERE id_cliente = ? AND valor_total_liquido > 0 "
                       "AND data_hora_deletado IS NULL AND data_hora_finalizada IS NOT NULL"),
        {idCliente});
    return rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("quantidade")).toInt();
}

QList<VendaDto> VendaRepositoryLocal::getVendasPorCliente(const QString& idCliente) const {
    VendaReadOptions o;
    o.idCliente = idCliente;
    o.orderByDesc = true;
    o.limit = 15;
    o.where = QStringLiteral("venda.data_hora_finalizada IS NOT NULL");
    return getFullVendas(o);
}

void VendaRepositoryLocal::atualizarVendaOrdemPagamento(const VendaDto& venda, const VendaOrdemPagamentoDto& ordem) const {
    database()->transaction([&](Transaction& txn) {
        ordens_->atualizarVendaOrdemPagamento(ordem);
        updateVersao(venda, txn);
        return 0;
    });
}

bool VendaRepositoryLocal::verificaCupomUtilizado(const QString& idCupomTroca) const {
    return devolvidos_->verificaCupomUtilizado(idCupomTroca);
}

std::optional<VendaItemDevolvidoDto> VendaRepositoryLocal::getVendaItemDevolvidoById(const QString& id) const {
    return devolvidos_->getVendaItemDevolvidoById(id);
}

void VendaRepositoryLocal::marcarDevolvidosRetirados(VendaDto& venda, DatabaseExecutor* txn) const {
    if (!venda.base || venda.base->id.isEmpty()) return;
    const QDateTime agora = BaseDtoTime::now();
    for (VendaItemDevolvidoDto retirado : devolvidos_->retirados(venda, venda.base->id, txn)) {
        retirado.base.dataHoraDeletado = agora;
        venda.itensDevolvidos << retirado;
    }
}

// A payment whose transaction was replaced has several transaction rows; only one of them (the
// live one, else the latest) is joined, so the payment is one movement line.
QList<FechamentoCaixaOperacaoItem> VendaRepositoryLocal::getOperacoesByPeriod(const QDateTime& fim, const QDateTime& inicio,
                                                                             const QString& idDispositivo) const {
    using namespace ColumnValues;
    const QString momento = QStringLiteral("COALESCE(venda_forma_pagamento.data_hora_criado, venda.data_hora_criado)");
    QStringList condicoes{QStringLiteral("venda.data_hora_deletado IS NULL"),
                          QStringLiteral("venda_forma_pagamento.data_hora_deletado IS NULL")};
    QVariantList args;
    if (!inicio.isNull()) {
        condicoes << momento + QStringLiteral(" >= ?");
        args << BaseDtoTime::toColumn(inicio);
    }
    if (!fim.isNull()) {
        condicoes << momento + QStringLiteral(" <= ?");
        args << BaseDtoTime::toColumn(fim);
    }
    QString pagamentos = QStringLiteral("venda INNER JOIN venda_forma_pagamento ON venda_forma_pagamento.id_venda = venda.id_venda");
    QString vendasComTroco = QStringLiteral("venda LEFT JOIN venda_forma_pagamento ON venda_forma_pagamento.id_venda = venda.id_venda");
    QVariantList argsPagamento;
    QVariantList argsTroco;
    // No index serves the moment above, so on a shop's file of a million sales every read of a
    // day would walk all of them. The rows it can take are first picked off the indexes, and
    // read first (CROSS JOIN keeps SQLite from walking the sales in their order instead): the
    // live payments timed in the period and the payments without a time whose sale lies in it.
    // The condition above still decides, so the lines and their order stay what it gives.
    if (!args.isEmpty()) {
        const auto noPeriodo = [&](const QString& coluna) {
            QStringList limites;
            if (!inicio.isNull()) limites << coluna + QStringLiteral(" >= ?");
            if (!fim.isNull()) limites << coluna + QStringLiteral(" <= ?");
            return limites.join(QStringLiteral(" AND "));
        };
        const QString pagamentosComHora = QStringLiteral("FROM venda_forma_pagamento p WHERE p.data_hora_deletado IS NULL AND ") +
                                          noPeriodo(QStringLiteral("p.data_hora_criado"));
        const QString vendasDoPeriodo = noPeriodo(QStringLiteral("v.data_hora_criado"));
        pagamentos = QStringLiteral("(SELECT p.rowid AS id %1 UNION ALL SELECT p.rowid FROM venda v INNER JOIN "
                                    "venda_forma_pagamento p ON p.id_venda = v.id_venda WHERE %2 AND p.data_hora_criado IS NULL) "
                                    "AS periodo CROSS JOIN venda_forma_pagamento ON venda_forma_pagamento.rowid = periodo.id "
                                    "CROSS JOIN venda ON venda.id_venda = venda_forma_pagamento.id_venda")
                         .arg(pagamentosComHora, vendasDoPeriodo);
        // A sale without payments counts by its own time, as one whose payments have none.
        vendasComTroco = QStringLiteral("(SELECT p.id_venda AS id %1 UNION SELECT v.id_venda FROM venda v WHERE %2) AS periodo "
                                        "CROSS JOIN venda ON venda.id_venda = periodo.id LEFT JOIN venda_forma_pagamento "
                                        "ON venda_forma_pagamento.id_venda = venda.id_venda")
                             .arg(pagamentosComHora, vendasDoPeriodo);
        argsPagamento << args << args;
        argsTroco << args << args;
    }
    QStringList condicoesPagamento = condicoes;
    argsPagamento << args;
    // Only sales that gave change make a line, so the others are left in the database.
    QStringList condicoesTroco = condicoes;
    condicoesTroco << QStringLiteral("venda.valor_troco > 0");
    argsTroco << args;
    if (!idDispositivo.isNull()) {
        condicoesPagamento << QStringLiteral("venda_forma_pagamento.id_dispositivo = ?");
        argsPagamento << idDispositivo;
        condicoesTroco << QStringLiteral("venda.id_dispositivo = ?");
        argsTroco << idDispositivo;
    }
    // A week's session holds tens of thousands of lines: read by column position.
    auto db = database();
    QList<FechamentoCaixaOperacaoItem> itens;
    auto obrigatorio = [](const SqlRowCursor& row, int coluna) {
        if (row.isNull(coluna)) throw AppException(QStringLiteral("Coluna obrigatória ausente: %1").arg(row.name(coluna)));
    };
    db->forEachRow(
        QStringLiteral(
            "SELECT venda_forma_pagamento.forma_pagamento, venda_forma_pagamento.data_hora_criado, "
            "venda.codigo_dispositivo || '.' || venda.codigo_venda AS identificador_venda, venda_forma_pagamento.valor, "
            "venda_forma_pagamento_transacao.id_venda_forma_pagamento_transacao, venda_forma_pagamento_transacao.parcela "
            "FROM %2 "
            "LEFT JOIN venda_forma_pagamento_transacao ON venda_forma_pagamento_transacao.id_venda_forma_pagamento_transacao = "
            "(SELECT t.id_venda_forma_pagamento_transacao FROM venda_forma_pagamento_transacao t "
            "WHERE t.id_venda_forma_pagamento = venda_forma_pagamento.id_venda_forma_pagamento "
            "ORDER BY t.data_hora_deletado IS NOT NULL, t.data_hora_criado DESC, t.rowid DESC LIMIT 1) "
            "WHERE %1 ORDER BY venda.data_hora_finalizada, venda.data_hora_criado")
            .arg(condicoesPagamento.join(QStringLiteral(" AND ")), pagamentos),
        argsPagamento, [&](const SqlRowCursor& row) {
            // Columns in the order of the statement.
            FechamentoCaixaOperacaoItem item;
            item.identificadorVenda = row.text(2);
            item.dataHoraCriado = row.dateTime(1);
            obrigatorio(row, 0);
            const auto forma = EnumFormaPagamentoExtension::getByValue(static_cast<int>(*row.integer(0)));
            if (!forma)
                throw AppException(QStringLiteral("Forma de pagamento desconhecida na venda %1.").arg(item.identificadorVenda));
            item.formaPagamento = *forma;
            obrigatorio(row, 3);
            item.valor = *row.real(3);
            const auto parcela = row.integer(5);
            if (parcela) item.parcela = static_cast<int>(*parcela);
            const bool temTransacao = !row.isNull(4);
            item.tipoCartaoCredito = !temTransacao ? EnumFormaPagamentoCartaoCredito::indefinido
                                     : item.parcela.value_or(0) < 2 ? EnumFormaPagamentoCartaoCredito::aVista
                                                                    : EnumFormaPagamentoCartaoCredito::parcelado;
            itens.append(std::move(item));
        });
    // What a sale hands back in cash is its change, and, when its returns outweigh its goods
    // (a negative total), the refund of that difference: a line of its own, so the drawer's
    // refunds are seen apart from the change given.
    db->forEachRow(
        QStringLiteral("SELECT venda.valor_troco, COALESCE(MAX(venda_forma_pagamento.data_hora_criado), venda.data_hora_criado) "
                       "AS data_hora_criado, venda.codigo_dispositivo || '.' || venda.codigo_venda AS identificador_venda, "
                       "venda.valor_total FROM %2 WHERE %1 GROUP BY venda.id_venda ORDER BY venda.data_hora_finalizada, venda.data_hora_criado")
            .arg(condicoesTroco.join(QStringLiteral(" AND ")), vendasComTroco),
        argsTroco, [&](const SqlRowCursor& row) {
            const qint64 saida = DoubleExtension::toCents(row.real(0).value_or(0));
            const qint64 reembolso = std::clamp(-DoubleExtension::toCents(row.real(3).value_or(0)), qint64(0), saida);
            const auto linha = [&](TipoOperacaoFechamentoCaixaEnum tipo, qint64 centavos) {
                if (centavos <= 0) return;
                FechamentoCaixaOperacaoItem item;
                item.tipoOperacao = tipo;
                item.identificadorVenda = row.text(2);
                item.dataHoraCriado = row.dateTime(1);
                item.formaPagamento = EnumFormaPagamento::dinheiro;
                item.valor = -double(centavos) / 100;
                itens.append(std::move(item));
            };
            linha(TipoOperacaoFechamentoCaixaEnum::venda, saida - reembolso);
            linha(TipoOperacaoFechamentoCaixaEnum::devolucao, reembolso);
        });
    return itens;
}

void VendaRepositoryLocal::updateIdNotaFiscal(const VendaDto& venda, DatabaseExecutor& txn) const {
    static const QStringList colunas{
        QStringLiteral("id_nota_fiscal"),       QStringLiteral("versao"),
        QStringLiteral("cpf_cliente"),          QStringLiteral("cnpj_cliente"),
        QStringLiteral("logradouro_cliente"),   QStringLiteral("numero_cliente"),
        QStringLiteral("cep_cliente"),          QStringLiteral("bairro_cliente"),
        QStringLiteral("id_cidade_cliente"),    QStringLiteral("codigo_cidade_cliente"),
        QStringLiteral("descricao_cidade_cliente"), QStringLiteral("sigla_estado_cidade_cliente")};
    const ColumnMap linha = toMap(venda);
    ColumnMap valores;
    for (const QString& coluna : colunas) valores.insert(coluna, linha.value(coluna));
    valores.insert(QStringLiteral("data_hora_ultima_alteracao"), BaseDtoTime::toColumn(BaseDtoTime::now()));
    const QString id = venda.base ? venda.base->id : QString();
    int alteradas = 0;
    try {
        alteradas = txn.update(getTableName(), valores, QStringLiteral("id_venda = ?"), {id});
    } catch (const DatabaseException& e) {
        SQFLiteHelper::throwable(e, getTableName(), id, Operacao::Update);
    }
    if (alteradas == 0) throw AppException(QStringLiteral("Nenhum registro atualizado."));
}

void VendaRepositoryLocal::updateVersao(const VendaDto& venda, DatabaseExecutor& txn) const {
    const QString id = venda.base ? venda.base->id : QString();
    int alteradas = 0;
    try {
        alteradas = txn.execute(QStringLiteral("UPDATE venda SET versao = ? WHERE id_venda = ?"), {venda.versao, id});
    } catch (const DatabaseException& e) {
        SQFLiteHelper::throwable(e, getTableName(), id, Operacao::Update);
    }
    if (alteradas == 0) throw AppException(QStringLiteral("Nenhum registro atualizado."));
}
