/*
 * Keeps one line of a sale: its price inputs, add-ons, commission, operator and payment shares.
 * Most state sits in c_ and changes through setters that notify, while the identifiers are public
 * fields. When the line belongs to a composed line, splitting and payment queries are passed on to
 * `composicao`, whose shares cover the whole. clone() puts the copy in this line's place there,
 * and toDto() adds the line's part of the sale-level amounts.
 */
#include "app/modules/pdv/submodules/venda/stores/venda_item_store.h"

#include <QStringList>

#include "app/modules/pdv/submodules/venda/stores/rateio_venda.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_composicao_store.h"
#include "app/modules/pdv/submodules/venda/submodules/pagamento_item/exceptions/pagamento_item_exception.h"
#include "app/modules/pdv/submodules/venda/submodules/pagamento_item/stores/parcelas_pagamento.h"
#include "pkg_utils/extensions/double_extension.h"

// The public fields are copied from campos and c_ then takes it over by move. Members are
// initialised in the order they are declared, so c_ must stay declared after those fields or they
// would copy emptied strings.
VendaItemStore::VendaItemStore(Campos campos, QObject* parent)
    : ObservableStore(parent),
      idProduto(campos.idProduto),
      idVenda(campos.idVenda),
      idPedidoMenuDigital(campos.idPedidoMenuDigital),
      codigoPedidoMenuDigital(campos.codigoPedidoMenuDigital),
      idPontoImpressaoConfig(campos.idPontoImpressaoConfig),
      codigoPedido(campos.codigoPedido),
      dataHoraFinalizadoPreparoKds(campos.dataHoraFinalizadoPreparoKds),
      statusProducaoKds(campos.statusProducaoKds),
      c_(std::move(campos)) {}

// Leaves out the soft-deleted add-ons, which stay in c_ so that toDto() can still write them.
VendaItemStore::Complementos VendaItemStore::complementoItens() const {
    Complementos vivos;
    for (const auto& complemento : c_.complementoItens)
        if (!complemento->base().isDeleted()) vivos.append(complemento);
    return vivos;
}

// Counts add-ons that are both selected and not soft-deleted, with a missing price as 0. The sum
// is for one unit of the product.
double VendaItemStore::valorComplementosProdutoUnitario() const {
    double soma = 0;
    for (const auto& complemento : c_.complementoItens)
        if (complemento->selecionado() && !complemento->base().isDeleted()) soma += complemento->preco().value_or(0);
    return DoubleExtension::toRound(soma, 2);
}

// Taken on the net value, after the line's discount: 19.99 at 10% is 1.999, stored as 2.00.
double VendaItemStore::comissaoReais() const {
    return DoubleExtension::toRound(valorTotalLiquido() * c_.comissaoPercentual / 100, 2);
}

QString VendaItemStore::itensComplementosComValoresCalculadosDisplay() const {
    QStringList textos;
    for (const auto& complemento : c_.complementoItens) {
        if (!complemento->selecionado() || complemento->base().isDeleted()) continue;
        QString texto = QStringLiteral("*") + complemento->descricao();
        // The add-on's price is for one unit, so it is multiplied by the line's quantity. Without
        // a value above 0 only the name is shown.
        const double valor = complemento->preco().value_or(0) * c_.qtd;
        if (valor > 0) texto += QStringLiteral(" ") + DoubleExtension::money(valor);
        textos.append(texto);
    }
    return textos.join(QStringLiteral(", "));
}

// A member of a composed line is paid through the shares of the whole, so its own shares are not
// consulted.
bool VendaItemStore::temPagamentoVinculado() const {
    return composicao ? composicao->temPagamento() : temPagamento();
}

void VendaItemStore::setBase(const BaseStoreFields& base) { set(c_.base, base); }
void VendaItemStore::setDescricao(const QString& descricao) { set(c_.descricao, descricao); }
void VendaItemStore::setCancelado(bool cancelado) { set(c_.cancelado, cancelado); }
void VendaItemStore::setDescontoPercentual(double percentual) { set(c_.descontoPercentual, percentual); }
double VendaItemStore::setValorUnitario(double valor) { return set(c_.valorUnitario, valor); }

void VendaItemStore::setQtd(std::optional<double> qtd) {
    action([&] {
        set(c_.qtd, qtd.value_or(0));
        // A single unpaid share stands for the whole line and has to follow it. Several shares, or
        // one already paid, keep their quantity and value.
        if (c_.parcelas.size() == 1 && !c_.parcelas.first()->pago()) {
            c_.parcelas.first()->setQuantidade(c_.qtd);
            // Must come after c_.qtd is set, as the net value is computed from it. Going from 1 to
            // 3 units at 10.00, without discount or add-ons, turns the share into 3 units and
            // 30.00.
            c_.parcelas.first()->setValor(valorTotalLiquido());
        }
    });
}

QString VendaItemStore::setObservacao(const QString& observacao) { return set(c_.observacao, observacao); }
std::optional<OperadorSimple> VendaItemStore::setOperador(const std::optional<OperadorSimple>& operador) {
    // Two operators are equal when id and name match. Presence is compared first, so c_.operador
    // is dereferenced only when both sides hold a value.
    const bool igual = operador.has_value() == c_.operador.has_value() &&
                       (!operador || (operador->idOperador == c_.operador->idOperador && operador->nome == c_.operador->nome));
    if (!igual) {
        c_.operador = operador;
        notify();
    }
    return operador;
}
double VendaItemStore::setComissaoPercentual(double percentual) { return set(c_.comissaoPercentual, percentual); }
int VendaItemStore::setCasasDecimaisUnidade() { return set(c_.casasDecimaisUnidade, 2); }
// Returns a reference to the stored list, soft-deleted add-ons included, so it follows later
// changes and lives no longer than the store.
const VendaItemStore::Complementos& VendaItemStore::setComplementoItens(const Complementos& complementos) {
    set(c_.complementoItens, complementos);
    return c_.complementoItens;
}
bool VendaItemStore::setMarcadoParaImpressaoCancelamento(bool marcado) {
    return set(marcadoParaImpressaoCancelamento_, marcado);
}

void VendaItemStore::dividirEmParcelas(int n, int casasDecimais) {
    action([&] {
        if (temPagamento()) throw PagamentoItemException::alterarDivisaoComPagamento();
        // The whole composed line is split, not this member alone. It checks its own shares for
        // payments and uses 2 decimals, so casasDecimais has no effect on this path.
        if (composicao) {
            composicao->dividirEmParcelas(n);
            return;
        }
        // At least 2 decimals even for products sold in whole units, because one unit split in two
        // gives shares of 0.5. A unit with 3 decimals keeps its 3.
        Parcelas novas = ParcelasPagamento::dividir(n, c_.qtd, valorTotalLiquido(), std::max(casasDecimais, 2));
        for (const auto& parcela : novas) parcela->setIdVendaItem(c_.base.id);
        setParcelas(novas);
    });
}

// What is stored is the list substituir() makes from the present shares and the new ones, not the
// argument as such.
void VendaItemStore::setParcelas(const Parcelas& parcelas) {
    set(c_.parcelas, ParcelasPagamento::substituir(c_.parcelas, parcelas));
}

void VendaItemStore::marcarParcelasSelecionadasComoPagas(const QString& idVendaFormaPagamento) {
    action([&] { ParcelasPagamento::marcarSelecionadasComoPagas(c_.parcelas, idVendaFormaPagamento); });
}

bool VendaItemStore::possuiEssaFormaDePagamento(const QString& idVendaFormaPagamento) const {
    return ParcelasPagamento::possuiPagamento(composicao ? composicao->parcelas() : c_.parcelas, idVendaFormaPagamento);
}

// Add-ons, shares and the transfer are cloned, but the composed line is shared by both. The
// identifiers come from the public fields, the ones toDto() reads, and not from their copies in
// c_.
std::shared_ptr<VendaItemStore> VendaItemStore::clone() {
    Campos campos = c_;
    campos.base = c_.base.clone();
    campos.idProduto = idProduto;
    campos.idVenda = idVenda;
    campos.idPedidoMenuDigital = idPedidoMenuDigital;
    campos.codigoPedidoMenuDigital = codigoPedidoMenuDigital;
    campos.idPontoImpressaoConfig = idPontoImpressaoConfig;
    campos.codigoPedido = codigoPedido;
    campos.dataHoraFinalizadoPreparoKds = dataHoraFinalizadoPreparoKds;
    campos.statusProducaoKds = statusProducaoKds;
    // The list copied from c_ still points to the original add-ons. Without clearing it, the copy
    // would hold them next to their clones.
    campos.complementoItens.clear();
    for (const auto& complemento : c_.complementoItens) campos.complementoItens.append(complemento->clone());
    campos.parcelas = ParcelasPagamento::clonar(c_.parcelas);
    auto copia = std::make_shared<VendaItemStore>(std::move(campos));
    copia->composicao = composicao;
    if (transferencia) copia->transferencia = transferencia->clone();
    // Comes last because it needs the finished copy. From here the composed line lists the copy
    // instead of this item, although this item still points to the line. The caller must keep the
    // returned pointer, since the line does not own it.
    if (composicao) composicao->substituirItem(c_.base.id, copia);
    return copia;
}

void VendaItemStore::dispose() { setComplementoItens({}); }

VendaItemDto VendaItemStore::toDto(const RateioVenda& rateio) const {
    VendaItemDto dto;
    // Computed once, so the three apportioned amounts and the recorded net value all rest on the
    // same number.
    const double liquido = valorTotalLiquido();
    dto.descontoReaisOperacao = rateio.descontoReaisOperacao(liquido);
    dto.taxaEntregaReaisOperacao = rateio.taxaEntregaReaisOperacao(liquido);
    dto.taxaServicoReaisOperacao = rateio.taxaServicoReaisOperacao(liquido);
    // Reads back the three amounts just stored, so they must be filled first. A net of 40.00 with
    // 4.00 discount, 2.00 delivery and 3.60 service gives 41.60. A later return by voucher divides
    // this total by the quantity to get its unit credit.
    dto.valorTotalOperacao = DoubleExtension::toRound(liquido - *dto.descontoReaisOperacao +
                                                          *dto.taxaEntregaReaisOperacao + *dto.taxaServicoReaisOperacao,
                                                      2);
    dto.base = c_.base.toBaseDtoFields();
    dto.idProduto = idProduto;
    dto.idVenda = idVenda;
    // Links the record to its composed line by id; a line sold on its own leaves the field unset.
    if (composicao) dto.idVendaItemComposicao = composicao->base.id;
    dto.descricao = c_.descricao;
    dto.unidade = c_.descricaoUnidade;
    dto.casasDecimaisUnidade = c_.casasDecimaisUnidade;
    dto.precoCustoUnitario = c_.precoCustoUnitario;
    dto.outrosCustosUnitario = c_.outrosCustosUnitario;
    dto.margem = c_.margem;
    dto.valorUnitario = c_.valorUnitario;
    dto.qtd = c_.qtd;
    dto.valorTotalBruto = valorTotalBruto();
    dto.valorTotalComplementos = valorComplementosTotal();
    dto.descontoPercentual = c_.descontoPercentual;
    dto.descontoReais = descontoReais();
    // Takes the unfiltered list, so soft-deleted add-ons reach the record too.
    for (const auto& complemento : c_.complementoItens) dto.vendaItemComplementoItems.append(complemento->toDto());
    dto.informadoDescontoPercentualOuReais = true;
    dto.valorTotalLiquido = liquido;
    dto.cancelado = c_.cancelado;
    dto.marcadoParaImpressaoCancelamento = marcadoParaImpressaoCancelamento_;
    dto.observacao = c_.observacao;
    dto.operador = c_.operador;
    dto.comissaoReais = comissaoReais();
    dto.comissaoPercentual = c_.comissaoPercentual;
    if (transferencia) dto.vendaItemTransferencia = transferencia->toDto();
    dto.idPedidoMenuDigital = idPedidoMenuDigital;
    dto.codigoPedidoMenuDigital = codigoPedidoMenuDigital;
    dto.idPontoImpressaoConfig = idPontoImpressaoConfig;
    dto.vendaItemPagamentoParcelas = ParcelasPagamento::toDtos(c_.parcelas);
    dto.codigoPedido = codigoPedido;
    dto.dataHoraFinalizadoPreparoKds = dataHoraFinalizadoPreparoKds;
    dto.statusProducaoKds = statusProducaoKds;
    return dto;
}
