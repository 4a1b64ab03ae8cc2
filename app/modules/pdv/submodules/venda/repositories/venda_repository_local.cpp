/*
 * Stores a sale in the venda table along with its child rows and receivables, and rebuilds it from
 * a row. The child list set in the constructor drives the parent class, while toRow flattens
 * customer, address, delivery and courier into one wide row that fromMap turns back into nested
 * objects. Rules that depend on other tables, such as an open cash session, are kept by SQL
 * triggers, so they hold for each write that reaches the table. save and update open a transaction
 * and pass it to saveComContas and updateInTransactionComContas, which write the sale first and
 * its receivables second. saveInTransaction is the variant that leaves the receivables out.
 */
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"

#include <cmath>

#include "app/modules/conta_pagar_receber/repositories/recebimento_pagamento_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_atendimento_child_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_forma_pagamento_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_composicao_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_devolvido_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_ordem_pagamento_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_taxa_servico_repository_local.h"
#include "app/shared/repositories/column_values.h"
#include "pkg_utils/utils/uf.h"

namespace {

// An absent enum becomes a null QVariant, which is bound as SQL NULL, so "not set" stays distinct
// from each stored code. The converter is called only when there is a value to convert.
template <typename E, typename F>
QVariant enumValue(const std::optional<E>& value, F&& toInt) {
    return value ? QVariant(toInt(*value)) : QVariant();
}

// A missing number stays empty instead of turning into 0, which the enum lookups in fromMap would
// otherwise receive as if it were a stored code. The cast narrows to int, so columns read through
// here have to hold values that fit one.
std::optional<int> intColumn(const SqlRow& row, const QString& column) {
    using namespace ColumnValues;
    const auto value = integer(row, column);
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

}  // namespace

// The parent class starts with an empty list and gets its children in the body, because base
// classes are constructed before members and the list needs devolvidos_ and ordens_. Those two are
// held both as members and in the list, so a direct call and the parent's loop reach the same
// shared instance.
VendaRepositoryLocal::VendaRepositoryLocal(std::function<int()> diasEmContingencia)
    : ParentTableRepositoryLocal({}),
      diasEmContingencia_(std::move(diasEmContingencia)),
      devolvidos_(std::make_shared<VendaItemDevolvidoRepositoryLocal>()),
      ordens_(std::make_shared<VendaOrdemPagamentoRepositoryLocal>()) {
    // The order in which children are written, validated and soft-deleted.
    setChildren({
        std::make_shared<VendaFormaPagamentoRepositoryLocal>(),
        std::make_shared<VendaItemComposicaoRepositoryLocal>(),
        std::make_shared<VendaItemRepositoryLocal>(),
        std::make_shared<OptionalChildRepository<VendaAtendimentoDto, VendaDto>>(
            std::make_shared<VendaAtendimentoChildRepositoryLocal>(), &VendaDto::atendimento),
        std::make_shared<RecebimentoPagamentoRepositoryLocal>(),
        std::make_shared<VendaTaxaServicoRepositoryLocal>(),
        ordens_,
        devolvidos_,
    });
}

// The table is created before its indexes, which name its columns. Customer, address and courier
// details sit in the sale's own row beside the ids that reference their tables, so reading a sale
// back needs no join for them.
void VendaRepositoryLocal::create(Batch& batch) const {
    // An invoice can belong to one sale at most, yet many sales may have none, since SQLite does
    // not count NULLs as duplicates in a UNIQUE column. The references follow a changed id through
    // ON UPDATE CASCADE but have no delete action. NOT NULL columns without a DEFAULT, such as
    // valor_pago, need a value in each inserted row.
    batch.execute(QStringLiteral(
        "CREATE TABLE venda (\n"
        "  id_venda TEXT PRIMARY KEY NOT NULL,\n"
        "  data_hora_criado TEXT,\n"
        "  data_hora_deletado TEXT,\n"
        "  data_hora_ultima_alteracao TEXT,\n"
        "  codigo_venda INTEGER NOT NULL,\n"
        "  codigo_dispositivo INTEGER NOT NULL,\n"
        "  id_dispositivo TEXT NOT NULL,\n"
        "  data_hora_finalizada TEXT,\n"
        "  cancelada_pelo_usuario INT,\n"
        "  valor_total_bruto_itens REAL NOT NULL,\n"
        "  valor_total_complementos_itens REAL NOT NULL,\n"
        "  valor_total_desconto_reais_itens REAL NOT NULL,\n"
        "  valor_total_taxas_servico REAL NOT NULL DEFAULT 0,\n"
        "  valor_total_liquido_itens REAL NOT NULL,\n"
        "  desconto_percentual REAL NOT NULL,\n"
        "  desconto_reais REAL NOT NULL,\n"
        "  informado_desconto_percentual_ou_reais INTEGER NOT NULL,\n"
        "  valor_total_liquido REAL NOT NULL,\n"
        "  valor_total_liquido_recebimentos REAL NOT NULL,\n"
        "  valor_total REAL NOT NULL,\n"
        "  valor_pago REAL NOT NULL,\n"
        "  valor_troco REAL NOT NULL,\n"
        "  quantidade_rateio INTEGER NOT NULL DEFAULT 1,\n"
        "  id_cliente TEXT REFERENCES cliente(id_cliente) ON UPDATE CASCADE,\n"
        "  cpf_cliente TEXT,\n"
        "  cnpj_cliente TEXT,\n"
        "  inscricao_estadual_cliente TEXT,\n"
        "  nome_cliente TEXT,\n"
        "  id_cliente_endereco_selecionado TEXT REFERENCES cliente_endereco(id_cliente_endereco) ON UPDATE CASCADE,\n"
        "  logradouro_cliente TEXT,\n"
        "  numero_cliente TEXT,\n"
        "  cep_cliente TEXT,\n"
        "  complemento_cliente TEXT,\n"
        "  bairro_cliente TEXT,\n"
        "  ponto_referencia_cliente TEXT,\n"
        "  id_cidade_cliente TEXT REFERENCES cidade(id_cidade) ON UPDATE CASCADE,\n"
        "  codigo_cidade_cliente INTEGER,\n"
        "  descricao_cidade_cliente TEXT,\n"
        "  codigo_estado_cidade_cliente INTEGER,\n"
        "  sigla_estado_cidade_cliente TEXT,\n"
        "  fone_cliente TEXT,\n"
        "  email_cliente TEXT,\n"
        "  cpf_nota_fiscal TEXT,\n"
        "  observacao TEXT,\n"
        "  id_nota_fiscal TEXT UNIQUE REFERENCES nota_fiscal(id_nota_fiscal) ON UPDATE CASCADE,\n"
        "  tipo_venda INTEGER,\n"
        "  delivery_taxa_nome TEXT,\n"
        "  delivery_taxa_valor REAL,\n"
        "  delivery_status INTEGER,\n"
        "  delivery_status_data_hora TEXT,\n"
        "  delivery_tipo_entrega INTEGER,\n"
        "  delivery_momento_cobranca INTEGER,\n"
        "  delivery_forma_pagamento_entrega INTEGER,\n"
        "  delivery_troco REAL,\n"
        "  delivery_bandeira_cartao TEXT,\n"
        "  delivery_ifood_cancelado_pelo_ifood INTEGER,\n"
        "  delivery_ifood_id TEXT,\n"
        "  delivery_ifood_reference TEXT,\n"
        "  delivery_ifood_codigo TEXT,\n"
        "  delivery_ifood_motivo_cancelamento TEXT,\n"
        "  delivery_ifood_consumidor_solicitou_cancelamento INTEGER,\n"
        "  delivery_ifood_agendado INTEGER,\n"
        "  delivery_ifood_agendado_data_hora_inicio TEXT,\n"
        "  delivery_ifood_agendado_data_hora_final TEXT,\n"
        "  delivery_catalogo_online_id TEXT,\n"
        "  delivery_catalogo_online_codigo TEXT,\n"
        "  delivery_status_entrega_rovix INTEGER,\n"
        "  id_operador TEXT REFERENCES operador(id_operador) ON UPDATE CASCADE,\n"
        "  numero_atendimento INTEGER,\n"
        "  finalizacao_atendimentos INTEGER NOT NULL DEFAULT 0,\n"
        "  versao INTEGER NOT NULL DEFAULT 1,\n"
        "  valor_total_acrescimos REAL NOT NULL DEFAULT 0,\n"
        "  id_entregador TEXT REFERENCES entregador(id_entregador) ON UPDATE CASCADE,\n"
        "  nome_entregador TEXT,\n"
        "  cpf_cnpj_entregador TEXT,\n"
        "  fone_entregador TEXT,\n"
        "  id_vinculacao_entregador TEXT,\n"
        "  rovix_habilitado INTEGER NOT NULL DEFAULT 0,\n"
        "  id_pedido_app_entregador TEXT,\n"
        "  link_localizacao_entregador TEXT,\n"
        "  valor_total_liquido_devolucoes REAL NOT NULL DEFAULT 0,\n"
        "  id_config_cupom_desconto TEXT REFERENCES config_cupom_desconto(id_config_cupom_desconto) ON UPDATE CASCADE,\n"
        "  codigo_cupom TEXT,\n"
        "  desconto_percentual_cupom INTEGER,\n"
        "  tipo_aplicacao_cupom INTEGER,\n"
        "  valor_desconto_aplicado_cupom REAL,\n"
        "  descricao_cupom TEXT\n"
        ")"));
    // A partial index: live sales take no space in it. SQLite uses it only for queries whose
    // condition implies that the deletion time is not null.
    batch.execute(QStringLiteral("CREATE INDEX idx_venda_data_hora_deletado ON venda (data_hora_deletado) "
                                 "WHERE data_hora_deletado IS NOT NULL;"));
    // Serves reads by creation time across all devices; the device index below cannot do this, as
    // its first column is the device.
    batch.execute(QStringLiteral("CREATE INDEX idx_venda_data_hora_criado ON venda (data_hora_criado);"));
    // Open sales have NULL in both leading columns, so a search for them goes straight to one
    // short stretch of the index. id_venda is a text key rather than the rowid, so it has to be
    // listed for a query that wants just the ids to be answered without touching the table.
    batch.execute(QStringLiteral(
        "CREATE INDEX idx_venda_aberta ON venda (data_hora_finalizada, data_hora_deletado, id_venda);"));
    // The column order matters: device and deletion state are matched by equality, which leaves
    // the creation time sorted within them. One device's live sales for a given day are then a
    // single range scan, with the id at hand at the end of the entry.
    batch.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_venda_dispositivo_ativo_data_criacao ON venda "
                                 "(id_dispositivo, data_hora_deletado, data_hora_criado, id_venda);"));
}

// A sale is local when it belongs to this device and no sync download is being applied:
// only then do the cash-session and attendance-number rules apply to it. A deleted sale's
// children take its deletion time and those removed before keep theirs, so a restored sale
// brings back only what its deletion took.
void VendaRepositoryLocal::createTrigger(Batch& batch) const {
    // The trigger runs on any update, so the WHEN clause limits it to the step from live to
    // deleted; a later change to a deleted sale does not repeat it. For example, with an item
    // removed at 10:00 and the sale deleted at 12:00, the item keeps 10:00 and the remaining ones
    // get 12:00.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER venda_deleta_itens AFTER UPDATE ON venda
    WHEN new.data_hora_deletado IS NOT NULL AND old.data_hora_deletado IS NULL
    BEGIN
        UPDATE venda_item SET data_hora_deletado = new.data_hora_deletado WHERE id_venda = new.id_venda
            AND data_hora_deletado IS NULL;
    END;)sql"));
    // This update also passes the instalment-credit check on venda_forma_pagamento further down.
    // That check skips rows whose new deletion time is set, so a sale with no saved customer can
    // still be deleted.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER venda_deleta_formas_pagamento AFTER UPDATE ON venda
    WHEN new.data_hora_deletado IS NOT NULL AND old.data_hora_deletado IS NULL
    BEGIN
        UPDATE venda_forma_pagamento SET data_hora_deletado = new.data_hora_deletado WHERE id_venda = new.id_venda
            AND data_hora_deletado IS NULL;
    END;)sql"));
    // Items, payment methods and receipts are the children this method cascades in SQL. The other
    // children in the constructor's list take the deletion time from updateInTransactionComContas,
    // which sets it on the objects before they are written.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER venda_deleta_recebimentos AFTER UPDATE ON venda
    WHEN new.data_hora_deletado IS NOT NULL AND old.data_hora_deletado IS NULL
    BEGIN
        UPDATE recebimento_pagamento SET data_hora_deletado = new.data_hora_deletado WHERE id_venda = new.id_venda
            AND data_hora_deletado IS NULL;
    END;)sql"));
    // Checks finished sales only, when a deletion time is set or changed; restoring a sale is not
    // checked. A sale finished before the device's latest session opened is refused: with a
    // session opened today at 08:00, one finished yesterday at 18:00 aborts and one from 09:00
    // today passes. Both times are compared as stored, so they must share a format that sorts in
    // time order. A device without sessions gives a NULL maximum, the comparison is not true, and
    // nothing aborts.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER venda_delete_validate BEFORE UPDATE OF data_hora_deletado ON venda
    WHEN new.data_hora_deletado IS NOT NULL AND new.data_hora_deletado IS NOT old.data_hora_deletado
        AND new.data_hora_finalizada IS NOT NULL
    BEGIN
        SELECT CASE
            WHEN old.id_dispositivo IS NOT new.id_dispositivo AND new.tipo_venda NOT IN (2, 3)
            THEN RAISE(ABORT, 'Não é possível excluir uma venda de outro dispositivo.')
            WHEN new.data_hora_finalizada < (SELECT MAX(data_abertura) FROM fechamento_caixa
                WHERE id_dispositivo = old.id_dispositivo)
            THEN RAISE(ABORT, 'Não é possível excluir uma venda de um caixa já fechado.')
        END;
    END;)sql"));
    // The counter moves on after the row is in, and in the same transaction, so an insert that is
    // rolled back uses up no number. Updates do not touch it. A sale arriving through a sync
    // download fails the second EXISTS and leaves the counter as it was.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER venda_increment_numero_atendimento AFTER INSERT ON venda
    WHEN EXISTS (SELECT 1 FROM config_comprovantes WHERE habilitado_numero_atendimento = 1) AND EXISTS (SELECT 1 FROM base_centralizada WHERE id_dispositivo = new.id_dispositivo AND sincronizando = 0)
    BEGIN
        UPDATE config_comprovantes SET proximo_numero_atendimento = proximo_numero_atendimento + 1;
    END;)sql"));
    // Built once for both triggers below, since new.id_dispositivo can be read in an insert
    // trigger as well as in an update trigger.
    const QString caixaFechado = caixaDoDispositivoFechado(QStringLiteral("new.id_dispositivo"));
    // Only a sale inserted already finished needs an open session; one still in progress can be
    // stored while the register is closed and meets the check when it is finished. RAISE is
    // evaluated only if the WHERE lets a row through, so a false condition leaves the insert
    // alone.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER venda_caixa_fechado_insert BEFORE INSERT ON venda
    WHEN new.data_hora_finalizada IS NOT NULL AND EXISTS (SELECT 1 FROM base_centralizada WHERE id_dispositivo = new.id_dispositivo AND sincronizando = 0)
    BEGIN
        SELECT RAISE(ABORT, 'Não é possível realizar esta operação com o caixa fechado.')
        WHERE %1;
    END;)sql").arg(caixaFechado));
    // Only the step from open to finished is checked. A sale that was finished earlier can still
    // be edited after the register closes, because its old data_hora_finalizada is no longer NULL.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER venda_caixa_fechado_update BEFORE UPDATE ON venda
    WHEN old.data_hora_finalizada IS NULL AND new.data_hora_finalizada IS NOT NULL AND EXISTS (SELECT 1 FROM base_centralizada WHERE id_dispositivo = new.id_dispositivo AND sincronizando = 0)
    BEGIN
        SELECT RAISE(ABORT, 'Não é possível realizar esta operação com o caixa fechado.')
        WHERE %1;
    END;)sql").arg(caixaFechado));
    // The check looks up the sale's own row, so it has an effect only if the sale was inserted
    // before its payment methods; with no such row, EXISTS is false and the payment is accepted.
    // Sales of other types, and sales already deleted, pass as well.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER venda_forma_pagamento_crediario_valida_insert BEFORE INSERT ON venda_forma_pagamento
    WHEN new.forma_pagamento = 2 AND new.data_hora_deletado IS NULL
    BEGIN
        SELECT RAISE(ABORT, 'É necessário salvar o cliente para realizar uma venda com forma de pagamento em crediário.')
        WHERE EXISTS (SELECT 1 FROM venda WHERE id_venda = new.id_venda AND tipo_venda = 1
            AND id_cliente IS NULL AND data_hora_deletado IS NULL);
    END;)sql"));
    // The insert rule applied to the new values, so it also covers a payment whose method is
    // changed to this one and a deleted payment that is being restored. A payment on its way to
    // deletion is exempt.
    batch.execute(QStringLiteral(R"sql(CREATE TRIGGER venda_forma_pagamento_crediario_valida_update BEFORE UPDATE ON venda_forma_pagamento
    WHEN new.forma_pagamento = 2 AND new.data_hora_deletado IS NULL
    BEGIN
        SELECT RAISE(ABORT, 'É necessário salvar o cliente para realizar uma venda com forma de pagamento em crediário.')
        WHERE EXISTS (SELECT 1 FROM venda WHERE id_venda = new.id_venda AND tipo_venda = 1
            AND id_cliente IS NULL AND data_hora_deletado IS NULL);
    END;)sql"));
}

// The newest session is the device's register, as the counter reads it: one step down the
// (device, creation time) index, however many sessions the device has closed before.
QString VendaRepositoryLocal::caixaDoDispositivoFechado(const QString& dispositivo) {
    // The subquery gives 1 for an open newest session and 0 for a closed one, and COALESCE turns
    // "no session at all" into 0. Comparing with 0 therefore makes the condition true both for a
    // closed register and for a device that never opened one. The argument is placed in the text
    // as an SQL expression, such as a column of the trigger's new row, not as a bound value.
    return QStringLiteral("COALESCE((SELECT data_fechamento IS NULL FROM fechamento_caixa WHERE id_dispositivo = %1 "
                          "ORDER BY data_hora_criado DESC LIMIT 1), 0) = 0")
        .arg(dispositivo);
}

// Goes through toRow so that both forms carry the same columns; a new column has to be added only
// there.
ColumnMap VendaRepositoryLocal::toMap(const VendaDto& v) const { return toRow(v).toMap(); }

// A part the sale lacks, such as customer or delivery, still gets its columns, filled with null,
// instead of being left out of the row. Writing the row can then clear values left by an earlier
// save. A column added here also needs its place in create and in fromMap.
ColumnRow VendaRepositoryLocal::toRow(const VendaDto& v) const {
    using namespace ColumnValues;
    ColumnRow row = baseToRow(v.base, 86);
    row.insert(QStringLiteral("codigo_venda"), fromNumber(v.codigoVenda));
    row.insert(QStringLiteral("codigo_dispositivo"), fromNumber(v.codigoDispositivo));
    row.insert(QStringLiteral("id_dispositivo"), fromText(v.idDispositivo));
    row.insert(QStringLiteral("data_hora_finalizada"), fromDateTime(v.dataHoraFinalizada));
    // An unset cancellation is stored as false, so after a reload "not set" and "not cancelled"
    // can no longer be told apart.
    row.insert(QStringLiteral("cancelada_pelo_usuario"), fromFlag(v.vendaCancelada.value_or(false)));
    row.insert(QStringLiteral("valor_total_bruto_itens"), v.valorTotalBrutoItens);
    row.insert(QStringLiteral("valor_total_complementos_itens"), fromNumber(v.valorTotalComplementosItens));
    row.insert(QStringLiteral("valor_total_desconto_reais_itens"), fromNumber(v.valorTotalDescontoReaisItens));
    row.insert(QStringLiteral("valor_total_taxas_servico"), fromNumber(v.valorTotalTaxasServico));
    row.insert(QStringLiteral("valor_total_liquido_itens"), v.valorTotalLiquidoItens);
    row.insert(QStringLiteral("desconto_percentual"), v.descontoPercentual);
    row.insert(QStringLiteral("desconto_reais"), v.descontoReais);
    // The column is NOT NULL, so an unset choice is written as false.
    row.insert(QStringLiteral("informado_desconto_percentual_ou_reais"),
               fromFlag(v.informadoDescontoPercentualOuReais.value_or(false)));
    row.insert(QStringLiteral("valor_total_liquido"), v.valorTotalLiquido);
    row.insert(QStringLiteral("valor_total_liquido_recebimentos"), v.valorTotalLiquidoRecebimentos);
    row.insert(QStringLiteral("valor_total"), v.valorTotal);
    row.insert(QStringLiteral("valor_pago"), v.valorPago);
    row.insert(QStringLiteral("valor_troco"), v.valorTroco);
    row.insert(QStringLiteral("quantidade_rateio"), v.quantidadeRateio);

    // Each pointer is null when the one before it is, so testing cidade alone also proves that
    // there is an address and a customer. They point into v and own nothing.
    const VendaClienteDto* cliente = v.cliente ? &*v.cliente : nullptr;
    const EnderecoDto* endereco = cliente && cliente->endereco ? &*cliente->endereco : nullptr;
    const CidadeDto* cidade = endereco && endereco->cidade ? &*endereco->cidade : nullptr;
    // Both helpers take a pointer to a member and read that text field, or give null when the
    // customer or the address is missing. This keeps the null test out of each line below; ids and
    // numbers need other converters and repeat the test themselves.
    const auto c = [&](auto field) { return cliente ? fromText(cliente->*field) : QVariant(); };
    const auto e = [&](auto field) { return endereco ? fromText(endereco->*field) : QVariant(); };
    row.insert(QStringLiteral("id_cliente"), cliente ? fromId(cliente->idCliente) : QVariant());
    row.insert(QStringLiteral("cpf_cliente"), c(&VendaClienteDto::cpfCliente));
    row.insert(QStringLiteral("cnpj_cliente"), c(&VendaClienteDto::cnpjCliente));
    row.insert(QStringLiteral("inscricao_estadual_cliente"), c(&VendaClienteDto::inscricaoEstadualCliente));
    row.insert(QStringLiteral("nome_cliente"), c(&VendaClienteDto::nomeCliente));
    // Taken from the customer and not from endereco, so the chosen address id is stored even when
    // the address itself is absent.
    row.insert(QStringLiteral("id_cliente_endereco_selecionado"), cliente ? fromId(cliente->idClienteEndereco) : QVariant());
    row.insert(QStringLiteral("fone_cliente"), c(&VendaClienteDto::foneCliente));
    row.insert(QStringLiteral("email_cliente"), c(&VendaClienteDto::emailCliente));
    row.insert(QStringLiteral("logradouro_cliente"), e(&EnderecoDto::logradouro));
    row.insert(QStringLiteral("numero_cliente"), e(&EnderecoDto::numero));
    row.insert(QStringLiteral("cep_cliente"), e(&EnderecoDto::cep));
    row.insert(QStringLiteral("complemento_cliente"), e(&EnderecoDto::complemento));
    row.insert(QStringLiteral("bairro_cliente"), e(&EnderecoDto::bairro));
    row.insert(QStringLiteral("ponto_referencia_cliente"), e(&EnderecoDto::pontoReferencia));
    // The city's base is optional too. A city without one gets a null id here but still has its
    // code, name and state written below.
    row.insert(QStringLiteral("id_cidade_cliente"), cidade && cidade->base ? fromId(cidade->base->id) : QVariant());
    row.insert(QStringLiteral("codigo_cidade_cliente"), cidade ? fromNumber(cidade->codigoCidade) : QVariant());
    row.insert(QStringLiteral("descricao_cidade_cliente"), cidade ? fromText(cidade->descricao) : QVariant());
    row.insert(QStringLiteral("sigla_estado_cidade_cliente"), cidade ? fromText(cidade->siglaEstado) : QVariant());
    // The state's numeric code is looked up from its abbreviation, as the city is read here only
    // for the abbreviation. With no city, or an abbreviation the lookup does not find, the column
    // is null.
    const std::optional<UF> uf = cidade ? UF::getBySigla(cidade->siglaEstado) : std::nullopt;
    row.insert(QStringLiteral("codigo_estado_cidade_cliente"), uf ? QVariant(uf->codigo()) : QVariant());

    row.insert(QStringLiteral("cpf_nota_fiscal"), fromText(v.cpfCnpjNotaFiscal));
    row.insert(QStringLiteral("observacao"), fromText(v.observacao));
    row.insert(QStringLiteral("id_nota_fiscal"), fromText(v.idNotaFiscal));
    row.insert(QStringLiteral("tipo_venda"), enumValue(v.tipoVenda, EnumTipoVendaHelper::value));

    // The same chain as for the customer: without a delivery, both the payment and the iFood
    // pointers are null.
    const VendaDelivery* d = v.delivery ? &*v.delivery : nullptr;
    const VendaDeliveryPagamento* pagamento = d && d->pagamento ? &*d->pagamento : nullptr;
    const VendaDeliveryIFood* ifood = d && d->iFood ? &*d->iFood : nullptr;
    // Name and value come from the same taxaEntrega and are null together. fromMap relies on this:
    // when it finds a name, it reads the value as required.
    row.insert(QStringLiteral("delivery_taxa_nome"), d && d->taxaEntrega ? fromText(d->taxaEntrega->nome) : QVariant());
    row.insert(QStringLiteral("delivery_taxa_valor"), d && d->taxaEntrega ? QVariant(d->taxaEntrega->valor) : QVariant());
    row.insert(QStringLiteral("delivery_status"), d ? enumValue(d->status, EnumDeliveryPedidoStatusHelper::value) : QVariant());
    row.insert(QStringLiteral("delivery_status_data_hora"), d ? fromDateTime(d->statusDataHora) : QVariant());
    row.insert(QStringLiteral("delivery_tipo_entrega"),
               d ? enumValue(d->tipoEntrega, EnumDeliveryTipoEntregaHelper::value) : QVariant());
    row.insert(QStringLiteral("delivery_momento_cobranca"),
               pagamento ? enumValue(pagamento->momentoCobranca, EnumDeliveryMomentoCobrancaHelper::value) : QVariant());
    row.insert(QStringLiteral("delivery_forma_pagamento_entrega"),
               pagamento ? enumValue(pagamento->formaPagamentoEntrega, EnumDeliveryFormaPagamentoEntregaHelper::value)
                         : QVariant());
    row.insert(QStringLiteral("delivery_troco"), pagamento ? QVariant(pagamento->troco) : QVariant());
    row.insert(QStringLiteral("delivery_bandeira_cartao"), pagamento ? fromText(pagamento->bandeiraCartao) : QVariant());
    // These flags have three states. A sale that is not from iFood gets null, and an iFood sale
    // gets true or false, with false also standing in when the iFood details are missing. The
    // "ifood &&" in the calls is needed because the argument is evaluated before the lambda looks
    // at isIFood.
    const bool isIFood = v.isIFood();
    const auto ifoodFlag = [&](bool value) { return isIFood ? QVariant(fromFlag(value)) : QVariant(); };
    row.insert(QStringLiteral("delivery_ifood_cancelado_pelo_ifood"), ifoodFlag(ifood && ifood->canceladoPeloIFood));
    row.insert(QStringLiteral("delivery_ifood_consumidor_solicitou_cancelamento"),
               ifoodFlag(ifood && ifood->consumidorSolicitouCancelamento));
    row.insert(QStringLiteral("delivery_ifood_agendado"), ifoodFlag(ifood && ifood->agendado));
    // Unlike the flags above, the texts and times depend on the details being present. This id
    // matters most: fromMap rebuilds the iFood block only if it is not null.
    row.insert(QStringLiteral("delivery_ifood_id"), ifood ? fromText(ifood->id) : QVariant());
    row.insert(QStringLiteral("delivery_ifood_codigo"), ifood ? fromText(ifood->codigo) : QVariant());
    row.insert(QStringLiteral("delivery_ifood_motivo_cancelamento"), ifood ? fromText(ifood->motivoCancelamento) : QVariant());
    row.insert(QStringLiteral("delivery_ifood_agendado_data_hora_inicio"),
               ifood ? fromDateTime(ifood->dataHoraInicioAgendamento) : QVariant());
    row.insert(QStringLiteral("delivery_ifood_agendado_data_hora_final"),
               ifood ? fromDateTime(ifood->dataHoraFinalAgendamento) : QVariant());
    row.insert(QStringLiteral("delivery_catalogo_online_id"), d ? fromText(d->idCatalogoOnline) : QVariant());
    row.insert(QStringLiteral("delivery_catalogo_online_codigo"), d ? fromText(d->codigoCatalogoOnline) : QVariant());
    row.insert(QStringLiteral("delivery_status_entrega_rovix"),
               d ? enumValue(d->statusRovix, EnumStatusEntregaRovixHelper::value) : QVariant());
    row.insert(QStringLiteral("id_pedido_app_entregador"), d ? fromText(d->idPedidoAppEntregador) : QVariant());
    row.insert(QStringLiteral("id_config_cupom_desconto"), d ? fromText(d->idConfigCupomDesconto) : QVariant());
    row.insert(QStringLiteral("codigo_cupom"), d ? fromText(d->codigoCupom) : QVariant());
    row.insert(QStringLiteral("descricao_cupom"), d ? fromText(d->descricaoCupom) : QVariant());
    // Holds whether the coupon's discount is a percentage, not the percentage itself; the amount
    // taken off is in valor_desconto_aplicado_cupom. It is written as false when there is no
    // delivery, whereas the coupon columns around it become null.
    row.insert(QStringLiteral("desconto_percentual_cupom"), fromFlag(d && d->isDescontoPercentualCupom.value_or(false)));
    row.insert(QStringLiteral("tipo_aplicacao_cupom"), d ? enumValue(d->tipoAplicacaoCupom, EnumAplicacaoCupomHelper::codigo) : QVariant());
    row.insert(QStringLiteral("valor_desconto_aplicado_cupom"), d ? fromNumber(d->valorDescontoAplicadoCupom) : QVariant());

    row.insert(QStringLiteral("id_operador"), fromText(v.idOperador));
    row.insert(QStringLiteral("numero_atendimento"), fromNumber(v.numeroAtendimento));
    row.insert(QStringLiteral("finalizacao_atendimentos"), fromFlag(v.finalizacaoAtendimentos));
    row.insert(QStringLiteral("versao"), v.versao);
    row.insert(QStringLiteral("valor_total_acrescimos"), 0);
    const EntregadorConfigDto* entregador = v.entregador ? &*v.entregador : nullptr;
    // fromMap rebuilds the courier only when this id is not null, so the name, document and phone
    // below are read back only together with it.
    row.insert(QStringLiteral("id_entregador"), entregador && entregador->base ? fromText(entregador->base->id) : QVariant());
    row.insert(QStringLiteral("nome_entregador"), entregador ? fromText(entregador->nome) : QVariant());
    row.insert(QStringLiteral("cpf_cnpj_entregador"), entregador ? fromText(entregador->cpfCnpj) : QVariant());
    row.insert(QStringLiteral("fone_entregador"), entregador ? fromText(entregador->fone) : QVariant());
    row.insert(QStringLiteral("id_vinculacao_entregador"), entregador ? fromText(entregador->appEntregadorIdVinculacao) : QVariant());
    // The column is NOT NULL, so a sale without a courier stores false here while the other
    // courier columns are null.
    row.insert(QStringLiteral("rovix_habilitado"), fromFlag(entregador && entregador->rovixHabilitado));
    row.insert(QStringLiteral("link_localizacao_entregador"), fromText(v.linkLocalizacaoEntregador));
    row.insert(QStringLiteral("valor_total_liquido_devolucoes"), v.valorTotalLiquidoDevolucoes);
    return row;
}

// Rebuilds what toRow flattened. It fills the sale from its own row only: items, payment methods
// and the other child lists are not read here.
VendaDto VendaRepositoryLocal::fromMap(const SqlRow& row) const {
    using namespace ColumnValues;
    VendaDto v;
    v.base = baseFromMap(row);
    // Has to be set before the delivery part at the end, which uses it to choose what to rebuild.
    v.tipoVenda = EnumTipoVendaHelper::getByValue(intColumn(row, QStringLiteral("tipo_venda")));
    v.codigoVenda = intColumn(row, QStringLiteral("codigo_venda"));
    v.codigoDispositivo = intColumn(row, QStringLiteral("codigo_dispositivo"));
    v.idDispositivo = text(row, QStringLiteral("id_dispositivo"));
    v.dataHoraFinalizada = dateTime(row, QStringLiteral("data_hora_finalizada"));
    v.vendaCancelada = flag(row, QStringLiteral("cancelada_pelo_usuario"));
    // requiredReal is used for totals the sale holds as plain numbers, which have no way to say
    // "missing". The totals read with real keep that possibility.
    v.valorTotalBrutoItens = requiredReal(row, QStringLiteral("valor_total_bruto_itens"));
    v.valorTotalComplementosItens = real(row, QStringLiteral("valor_total_complementos_itens"));
    v.valorTotalDescontoReaisItens = real(row, QStringLiteral("valor_total_desconto_reais_itens"));
    v.valorTotalTaxasServico = real(row, QStringLiteral("valor_total_taxas_servico"));
    v.valorTotalLiquidoItens = requiredReal(row, QStringLiteral("valor_total_liquido_itens"));
    v.descontoPercentual = requiredReal(row, QStringLiteral("desconto_percentual"));
    v.descontoReais = requiredReal(row, QStringLiteral("desconto_reais"));
    v.informadoDescontoPercentualOuReais = flag(row, QStringLiteral("informado_desconto_percentual_ou_reais"));
    v.valorTotalLiquido = requiredReal(row, QStringLiteral("valor_total_liquido"));
    v.valorTotalLiquidoRecebimentos = requiredReal(row, QStringLiteral("valor_total_liquido_recebimentos"));
    v.valorTotalLiquidoDevolucoes = requiredReal(row, QStringLiteral("valor_total_liquido_devolucoes"));
    v.valorTotal = requiredReal(row, QStringLiteral("valor_total"));
    v.valorPago = requiredReal(row, QStringLiteral("valor_pago"));
    v.valorTroco = requiredReal(row, QStringLiteral("valor_troco"));
    // A row without a value reads as 1, the same as the column's default.
    v.quantidadeRateio = intColumn(row, QStringLiteral("quantidade_rateio")).value_or(1);
    v.cpfCnpjNotaFiscal = text(row, QStringLiteral("cpf_nota_fiscal"));
    v.observacao = text(row, QStringLiteral("observacao"));
    v.idNotaFiscal = text(row, QStringLiteral("id_nota_fiscal"));
    v.idOperador = text(row, QStringLiteral("id_operador"));
    v.numeroAtendimento = intColumn(row, QStringLiteral("numero_atendimento"));
    v.finalizacaoAtendimentos = flag(row, QStringLiteral("finalizacao_atendimentos"));
    v.versao = required(row, QStringLiteral("versao")).toInt();
    v.linkLocalizacaoEntregador = text(row, QStringLiteral("link_localizacao_entregador"));
    // These four are neither columns of venda nor written by toRow. The query that produced the
    // row has to supply them under these names, and changing them on the object does not store
    // anything.
    v.podeSerCompartilhada = flag(row, QStringLiteral("pode_ser_compartilhada"));
    v.pertenceAoCaixaAberto = flag(row, QStringLiteral("pertence_ao_caixa_aberto"));
    v.notaFiscalComSituacaoParaExcluirVenda = flag(row, QStringLiteral("nota_fiscal_com_situacao_para_excluir_venda"));
    v.existeCrediarioLiquidado = flag(row, QStringLiteral("existe_crediario_liquidado"));

    // The name decides whether the sale has a customer: a row with a null nome_cliente yields
    // none, whatever its other customer columns hold.
    if (!row.value(QStringLiteral("nome_cliente")).isNull()) {
        VendaClienteDto cliente;
        cliente.idCliente = text(row, QStringLiteral("id_cliente"));
        cliente.cpfCliente = text(row, QStringLiteral("cpf_cliente"));
        cliente.cnpjCliente = text(row, QStringLiteral("cnpj_cliente"));
        cliente.nomeCliente = text(row, QStringLiteral("nome_cliente"));
        cliente.foneCliente = text(row, QStringLiteral("fone_cliente"));
        cliente.emailCliente = text(row, QStringLiteral("email_cliente"));
        cliente.inscricaoEstadualCliente = text(row, QStringLiteral("inscricao_estadual_cliente"));
        cliente.idClienteEndereco = text(row, QStringLiteral("id_cliente_endereco_selecionado"));
        // The address columns lie in this same row, so the whole row is handed over and no second
        // query is needed.
        cliente.endereco = VendaClienteDto::enderecoFromMap(row);
        v.cliente = cliente;
    }
    // For the courier it is the id that decides, not the name as with the customer.
    if (!row.value(QStringLiteral("id_entregador")).isNull()) {
        EntregadorConfigDto entregador;
        // base is optional and starts empty, so it must be given a value before its id can be
        // assigned.
        entregador.base = BaseDtoFields();
        entregador.base->id = text(row, QStringLiteral("id_entregador"));
        entregador.nome = text(row, QStringLiteral("nome_entregador"));
        entregador.cpfCnpj = text(row, QStringLiteral("cpf_cnpj_entregador"));
        entregador.fone = text(row, QStringLiteral("fone_entregador"));
        entregador.appEntregadorIdVinculacao = text(row, QStringLiteral("id_vinculacao_entregador"));
        entregador.rovixHabilitado = flag(row, QStringLiteral("rovix_habilitado"));
        v.entregador = entregador;
    }
    // Read ahead of the branches because both delivery and autoatendimento sales use it.
    const auto tipoEntrega = EnumDeliveryTipoEntregaHelper::getByValue(intColumn(row, QStringLiteral("delivery_tipo_entrega")));
    // The type of the sale, not the content of the delivery columns, decides whether this block is
    // rebuilt.
    if (v.tipoVenda == EnumTipoVenda::delivery) {
        VendaDelivery d;
        d.tipoEntrega = tipoEntrega;
        d.status = EnumDeliveryPedidoStatusHelper::getByValue(intColumn(row, QStringLiteral("delivery_status")));
        d.statusDataHora = dateTime(row, QStringLiteral("delivery_status_data_hora"));
        // A delivery sale gets a payment block even when its columns are all null. For example, a
        // delivery stored without one has a null delivery_troco, comes back with a block whose
        // troco is 0, and would write 0 on the next save.
        VendaDeliveryPagamento pagamento;
        pagamento.momentoCobranca =
            EnumDeliveryMomentoCobrancaHelper::getByValue(intColumn(row, QStringLiteral("delivery_momento_cobranca")));
        pagamento.formaPagamentoEntrega = EnumDeliveryFormaPagamentoEntregaHelper::getByValue(
            intColumn(row, QStringLiteral("delivery_forma_pagamento_entrega")));
        pagamento.troco = real(row, QStringLiteral("delivery_troco")).value_or(0);
        pagamento.bandeiraCartao = text(row, QStringLiteral("delivery_bandeira_cartao"));
        d.pagamento = pagamento;
        // The fee exists only if it has a name; its value is then required, which matches how
        // toRow writes the two together.
        if (!row.value(QStringLiteral("delivery_taxa_nome")).isNull())
            d.taxaEntrega = VendaDeliveryTaxaEntrega{text(row, QStringLiteral("delivery_taxa_nome")),
                                                      requiredReal(row, QStringLiteral("delivery_taxa_valor"))};
        d.idCatalogoOnline = text(row, QStringLiteral("delivery_catalogo_online_id"));
        d.codigoCatalogoOnline = text(row, QStringLiteral("delivery_catalogo_online_codigo"));
        d.idPedidoAppEntregador = text(row, QStringLiteral("id_pedido_app_entregador"));
        d.statusRovix = EnumStatusEntregaRovixHelper::getByValue(intColumn(row, QStringLiteral("delivery_status_entrega_rovix")));
        d.idConfigCupomDesconto = text(row, QStringLiteral("id_config_cupom_desconto"));
        d.codigoCupom = text(row, QStringLiteral("codigo_cupom"));
        d.descricaoCupom = text(row, QStringLiteral("descricao_cupom"));
        d.tipoAplicacaoCupom = EnumAplicacaoCupomHelper::getByCodigo(intColumn(row, QStringLiteral("tipo_aplicacao_cupom")));
        d.isDescontoPercentualCupom = flag(row, QStringLiteral("desconto_percentual_cupom"));
        d.valorDescontoAplicadoCupom = real(row, QStringLiteral("valor_desconto_aplicado_cupom"));
        // With no iFood id the block stays empty, so code that receives the sale has to test iFood
        // before using it.
        if (!row.value(QStringLiteral("delivery_ifood_id")).isNull()) {
            VendaDeliveryIFood ifood;
            ifood.id = text(row, QStringLiteral("delivery_ifood_id"));
            ifood.codigo = text(row, QStringLiteral("delivery_ifood_codigo"));
            ifood.motivoCancelamento = text(row, QStringLiteral("delivery_ifood_motivo_cancelamento"));
            ifood.consumidorSolicitouCancelamento = flag(row, QStringLiteral("delivery_ifood_consumidor_solicitou_cancelamento"));
            ifood.canceladoPeloIFood = flag(row, QStringLiteral("delivery_ifood_cancelado_pelo_ifood"));
            ifood.agendado = flag(row, QStringLiteral("delivery_ifood_agendado"));
            ifood.dataHoraInicioAgendamento = dateTime(row, QStringLiteral("delivery_ifood_agendado_data_hora_inicio"));
            ifood.dataHoraFinalAgendamento = dateTime(row, QStringLiteral("delivery_ifood_agendado_data_hora_final"));
            d.iFood = ifood;
        }
        v.delivery = d;
    } else if (v.tipoVenda == EnumTipoVenda::autoatendimento) {
        // An autoatendimento sale carries a delivery object only to hold the delivery type; its
        // status, payment and fee stay unset. Sales of the remaining types get no delivery object
        // at all.
        VendaDelivery d;
        d.tipoEntrega = tipoEntrega;
        v.delivery = d;
    }
    return v;
}

// Adds sale columns to those the parent class writes on deletion. The parent's map comes first
// because insert replaces an existing key, so the values set here win.
ColumnMap VendaRepositoryLocal::generateDeleteMap(const VendaDto& v) const {
    using namespace ColumnValues;
    ColumnMap map = ParentTableRepositoryLocal::generateDeleteMap(v);
    // Written with the deletion so that the deleted row tells a cancelled sale from one removed
    // for another reason. As in toRow, an unset flag counts as false.
    map.insert(QStringLiteral("cancelada_pelo_usuario"), fromFlag(v.vendaCancelada.value_or(false)));
    // The discount as the record carries it: a table emptied by moving its items goes with none.
    map.insert(QStringLiteral("desconto_percentual"), v.descontoPercentual);
    return map;
}

// Codes run separately for each device. Soft-deleted sales are counted, as the query has no filter
// on them, so their codes are not handed out again: with 41 as the highest the next is 42, and a
// device without sales starts at 0 + 1 = 1. Nothing is reserved by reading, so the caller has to
// insert within the same transaction.
int VendaRepositoryLocal::getProximoCodigoVenda(DatabaseExecutor* txn) const {
    const QString sql = QStringLiteral(
        "SELECT COALESCE(MAX(codigo_venda), 0) + 1 AS proximo FROM venda WHERE codigo_dispositivo = ?");
    const QVariantList args{BaseCentralizadaState::codigoDispositivo()};
    // With a transaction the query also sees sales inserted in it but not yet committed; two sales
    // saved in one transaction would otherwise get the same code.
    const QList<SqlRow> rows = txn ? txn->rawQuery(sql, args) : database()->rawQuery(sql, args);
    // An aggregate without GROUP BY returns one row even for an empty table, so the 1 is just a
    // fallback that avoids calling first() on an empty list.
    return rows.isEmpty() ? 1 : rows.first().value(QStringLiteral("proximo")).toInt();
}

// Raises the version in memory only; the caller still has to save the sale. For an atendimento
// sale the attached record moves by one as well, so a sale at 3 with its record at 5 becomes 4 and
// 6. A null pointer is accepted and does nothing.
void VendaRepositoryLocal::incrementarVersao(VendaDto* venda) {
    if (!venda) return;
    ++venda->versao;
    if (venda->tipoVenda == EnumTipoVenda::atendimento && venda->atendimento) ++venda->atendimento->versao;
}

// The code is read inside the transaction that inserts the sale, so two saves never take the
// same code, and the receivables are written in that transaction too: a sale is never stored
// without the instalments its customer owes.
QString VendaRepositoryLocal::saveComContas(VendaDto& venda, DatabaseExecutor& txn, bool validacaoTolerante) const {
    // A sale that already has a code keeps it; only one without a code takes the next. The code is
    // set on the caller's object, which can show it after the save.
    if (!venda.codigoVenda) venda.codigoVenda = getProximoCodigoVenda(&txn);
    // The parent's version is named directly because the code is already settled, and it writes
    // the sale and its children. The receivables follow, so the sale's row exists by the time they
    // are stored.
    const QString id = ParentTableRepositoryLocal::saveInTransaction(venda, txn, validacaoTolerante);
    saveOrUpdateContaPagarReceber(venda, txn);
    return id;
}

// Opens the transaction that saveComContas needs and passes its id back. A caller already inside a
// transaction should use saveComContas with that one instead.
QString VendaRepositoryLocal::save(VendaDto& venda, bool validacaoTolerante) const {
    return database()->transaction([&](Transaction& txn) { return saveComContas(venda, txn, validacaoTolerante); });
}

// For callers with a transaction of their own: it assigns the code and writes the sale and its
// children, but not contasPagarReceber. Where those must be stored too, saveComContas is the one
// to call.
QString VendaRepositoryLocal::saveInTransaction(VendaDto& venda, DatabaseExecutor& txn, bool validacaoTolerante) const {
    if (!venda.codigoVenda) venda.codigoVenda = getProximoCodigoVenda(&txn);
    return ParentTableRepositoryLocal::saveInTransaction(venda, txn, validacaoTolerante);
}

// A deleted sale takes its children with it: a child still written as live would bring its row
// back after the sale's triggers deleted it, and its stock would be returned a second time.
void VendaRepositoryLocal::updateInTransactionComContas(VendaDto& venda, DatabaseExecutor& txn,
                                                        bool validacaoTolerante) const {
    // Must run before the parent's update, which writes the children from these objects. It
    // changes them only in memory, and covers the whole child list, including children that have
    // no cascade trigger in createTrigger. The base is tested first because a sale may not have
    // one.
    if (venda.base && venda.base->isDeleted())
        for (const auto& child : children()) child->setDataHoraDeletado(venda, venda.base->dataHoraDeletado);
    ParentTableRepositoryLocal::updateInTransaction(venda, txn, validacaoTolerante);
    // The receivables are not in the child list, so the parent's update does not reach them and
    // they are written here, inside the same transaction.
    saveOrUpdateContaPagarReceber(venda, txn);
}

// The counterpart of save: one transaction around the sale, its children and its receivables. The
// sale is changed in place, including the ids that new receivables are given.
void VendaRepositoryLocal::update(VendaDto& venda, bool validacaoTolerante) const {
    database()->transaction([&](Transaction& txn) { updateInTransactionComContas(venda, txn, validacaoTolerante); });
}

// Inserts or updates each receivable by its id. With two instalments, one already stored and one
// without an id, the first is updated and the second inserted; saving the same object again
// updates both. A receivable taken out of the list is not deleted here; its row stays as it was.
void VendaRepositoryLocal::saveOrUpdateContaPagarReceber(VendaDto& venda, DatabaseExecutor& txn) const {
    for (ContaPagarReceberDto& conta : venda.contasPagarReceber) {
        // The id is read on the next line, so an empty base has to be filled first.
        if (!conta.base) conta.base = BaseDtoFields();
        // Having an id is not enough to choose the update: a receivable may carry an id that this
        // database has not stored yet, and an update would then match no row. The lookup uses the
        // running transaction, so it also finds rows written earlier in it.
        const bool existe = !conta.base->id.isNull() && contas_.dataExists(conta.base->id, &txn);
        if (existe)
            contas_.updateInTransaction(conta, txn, true);
        else
            conta.base->id = contas_.saveInTransaction(conta, txn, true);
    }
}

// Removes rows for good, unlike the soft deletion used elsewhere in this class. Since
// getProximoCodigoVenda reads the highest stored code, numbering starts again at 1 once the sales
// are gone.
void VendaRepositoryLocal::deleteAll() const {
    database()->transaction([&](Transaction& txn) {
        // Receipts go before the receivables and the sales. The statement empties the whole table
        // and does not pick out the receipts of sales.
        txn.execute(QStringLiteral("DELETE FROM recebimento_pagamento"));
        contas_.deleteAllByVendas(txn);
        // Emptied by name because no repository for this table is in the constructor's child list.
        txn.execute(QStringLiteral("DELETE FROM venda_item_complemento_item"));
        return 0;
    });
    // Runs after the transaction above has ended, so the dependent rows are already gone when the
    // parent class clears its own tables.
    ParentTableRepositoryLocal::deleteAll();
}
