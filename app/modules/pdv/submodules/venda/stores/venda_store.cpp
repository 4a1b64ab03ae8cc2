/*
 * Holds the live state of one sale and derives from it the totals, labels, status flags and
 * delivery card shown for it. Children (items, fees, payment, delivery and others) enter through
 * two swap helpers that also subscribe to their change signals, so an edit inside an observed
 * child makes the sale notify as well. Most money figures come from the shared price helper, and
 * toDto gathers them with the fields into one record. That record feeds the fingerprint and the
 * grouped lines. Shortly after construction a timer takes a reference fingerprint, and alterada
 * later compares fresh ones against it.
 */
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"

#include <openssl/evp.h>

#include <QSet>
#include <algorithm>
#include <memory>
#include <string>

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/contracts/venda_contract.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/stores/preco_utils.h"
#include "app/modules/pdv/submodules/venda/stores/rateio_venda.h"
#include "app/modules/pdv/submodules/venda/stores/venda_delivery_lista_store.h"
#include "app/modules/pdv/submodules/venda/utils/rateio_pagamento_operacoes.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/utils/json_writer.h"

namespace {

// Milliseconds between construction and the reference fingerprint. Edits made to the sale within
// this window become part of the reference, so alterada does not report them.
constexpr int kAtrasoHashMs = 500;

// Cents rounding for sums and comparisons; without it, binary fractions would make tests such as
// "remaining equals 0" fail.
double arredondaEm2(double value) { return DoubleExtension::toRound(value, 2); }

// A new identity that keeps the deletion time of the one it replaces.
BaseStoreFields novaBase(const BaseStoreFields& antiga) {
    return BaseStoreFields(QString(), QDateTime(), antiga.dataHoraDeletado, QDateTime());
}

// The table is tested before the tab, so a sale with both ids is titled by its table. With
// identificador 12 the results are "Mesa 12", then the caller's prefix plus 12, then plain 12. A
// sale that is not an attendance, or has no atendimento, falls back to the description of its
// type.
QString titulo(const VendaStore& venda, const QString& comanda) {
    if (venda.tipoVenda() == EnumTipoVenda::atendimento && venda.atendimento()) {
        const VendaAtendimentoStore& a = *venda.atendimento();
        if (!a.idMesaConfig.isNull()) return QStringLiteral("Mesa ") + a.identificador();
        if (!a.idComandaConfig.isNull()) return comanda + a.identificador();
        return a.identificador();
    }
    return EnumTipoVendaHelper::descricao(venda.tipoVenda());
}

}  // namespace

VendaStore::VendaStore() : VendaStore(Campos{}) {}

// Plain values are moved in by the initialisers, and a missing base gives a default
// BaseStoreFields. Children wait for the body, because they have to be subscribed to as well as
// stored.
VendaStore::VendaStore(Campos c)
    : existeCrediarioLiquidado(c.existeCrediarioLiquidado),
      finalizacaoAtendimentos(c.finalizacaoAtendimentos),
      vendasFinalizadas(std::move(c.vendasFinalizadas)),
      idOperador(std::move(c.idOperador)),
      linkLocalizacaoEntregador(std::move(c.linkLocalizacaoEntregador)),
      base_(c.base ? *c.base : BaseStoreFields()),
      codigoVenda_(c.codigoVenda),
      codigoDispositivo_(c.codigoDispositivo),
      idDispositivo_(std::move(c.idDispositivo)),
      dataHoraFinalizada_(std::move(c.dataHoraFinalizada)),
      vendaCancelada_(c.vendaCancelada),
      dataHoraCriado_(std::move(c.dataHoraCriado)),
      dataHoraDeletado_(std::move(c.dataHoraDeletado)),
      cpfCnpjNotaFiscal_(std::move(c.cpfCnpjNotaFiscal)),
      observacao_(std::move(c.observacao)),
      idNotaFiscal_(std::move(c.idNotaFiscal)),
      tipoVenda_(c.tipoVenda),
      numeroAtendimento_(c.numeroAtendimento),
      descontoPercentual_(c.descontoPercentual),
      quantidadeRateio_(c.quantidadeRateio),
      versao_(c.versao) {
    // Going through the swap helpers rather than assigning directly is what connects each child's
    // changed signal to this sale. A null child is accepted and leaves the field empty.
    trocarFilho(entregador_, std::move(c.entregador));
    trocarFilho(cliente_, std::move(c.cliente));
    trocarFilho(pagamento_, std::move(c.pagamento));
    trocarFilho(delivery_, std::move(c.delivery));
    trocarFilho(atendimento_, std::move(c.atendimento));
    trocarLista(itens_, std::move(c.itens));
    trocarLista(itensDevolvidos_, std::move(c.itensDevolvidos));
    trocarLista(taxasServico_, std::move(c.taxasServico));
    trocarLista(ordensPagamento_, std::move(c.ordensPagamento));
    // Receipts are stored without subscribing to them, here and in setRecebimentos alike.
    recebimentos_ = std::move(c.recebimentos);

    // Single shot: the reference is taken once per sale object, and only if its event loop runs
    // after the delay.
    hashTimer_.setSingleShot(true);
    connect(&hashTimer_, &AppTimer::timeout, this, &VendaStore::tomarHash);
    hashTimer_.start(kAtrasoHashMs);
}

VendaStore::~VendaStore() { hashTimer_.stop(); }

// Disconnecting first leaves one connection per child, however often it is passed in. A child kept
// across two list swaps would otherwise make the sale notify twice per change. Using this as the
// connection's context also lets Qt drop it when the sale is destroyed.
void VendaStore::observar(ObservableStore* filho) {
    if (!filho) return;
    disconnect(filho, &ObservableStore::changed, this, nullptr);
    connect(filho, &ObservableStore::changed, this, [this] { notify(); });
}

// Removes every connection from this child's changed signal to the sale, so it must not be called
// for a child that the sale still holds.
void VendaStore::deixarDeObservar(ObservableStore* filho) {
    if (filho) disconnect(filho, &ObservableStore::changed, this, nullptr);
}

// Lists are compared by pointer, so new objects with equal content count as a change. Going from
// [A, B] to [B, C] disconnects A, reconnects B without doubling it, connects C and notifies once.
// Passing an identical list does nothing.
template <typename List>
void VendaStore::trocarLista(List& campo, List nova) {
    if (campo == nova) return;
    for (const auto& filho : campo)
        if (!nova.contains(filho)) deixarDeObservar(filho.get());
    for (const auto& filho : nova) observar(filho.get());
    campo = std::move(nova);
    notify();
}

// Same contract as trocarLista for a single child. The old child is released before the field is
// overwritten, since afterwards its pointer would be gone and its signal would still reach this
// sale. Passing null clears the field.
template <typename Ptr>
void VendaStore::trocarFilho(Ptr& campo, Ptr novo) {
    if (campo == novo) return;
    deixarDeObservar(campo.get());
    observar(novo.get());
    campo = std::move(novo);
    notify();
}

// Compares the four fields one by one, so assigning an equal base stays silent and does not wake
// observers.
void VendaStore::setBase(const BaseStoreFields& base) {
    const bool mesma = base_.id == base.id && base_.dataHoraCriado == base.dataHoraCriado &&
                       base_.dataHoraDeletado == base.dataHoraDeletado &&
                       base_.dataHoraUltimaAlteracao == base.dataHoraUltimaAlteracao;
    if (mesma) return;
    base_ = base;
    notify();
}

void VendaStore::setEntregador(std::shared_ptr<EntregadorStore> entregador) { trocarFilho(entregador_, std::move(entregador)); }
void VendaStore::setCliente(std::shared_ptr<VendaClienteStore> cliente) { trocarFilho(cliente_, std::move(cliente)); }
void VendaStore::setPagamento(std::shared_ptr<VendaPagamentoStore> pagamento) { trocarFilho(pagamento_, std::move(pagamento)); }
void VendaStore::setDelivery(std::shared_ptr<VendaDeliveryStore> delivery) { trocarFilho(delivery_, std::move(delivery)); }
void VendaStore::setAtendimento(std::shared_ptr<VendaAtendimentoStore> atendimento) {
    trocarFilho(atendimento_, std::move(atendimento));
}
void VendaStore::setItens(VendaItemStores itens) { trocarLista(itens_, std::move(itens)); }
void VendaStore::setItensDevolvidos(VendaItemDevolvidoStores itens) { trocarLista(itensDevolvidos_, std::move(itens)); }
void VendaStore::setOrdensPagamento(VendaOrdemPagamentoStores ordens) { trocarLista(ordensPagamento_, std::move(ordens)); }

// Replacing the list notifies, but a change inside a receipt does not reach the sale's observers
// through this class, unlike changes in items or fees.
void VendaStore::setRecebimentos(RecebimentoPagamentoStores recebimentos) {
    if (recebimentos_ == recebimentos) return;
    recebimentos_ = std::move(recebimentos);
    notify();
}

// Returns a reference to the member, not a copy: it follows later swaps and is valid only while
// the sale lives.
const VendaTaxaServicoStores& VendaStore::setTaxasServico(VendaTaxaServicoStores taxas) {
    trocarLista(taxasServico_, std::move(taxas));
    return taxasServico_;
}

// The amount is converted and handed on as a percentage of items plus fees, so the discount in
// money is derived again from the percentage afterwards. Both parts are rounded before the zero
// test: items worth 0.004 and no fees give a base of 0 and throw, which also keeps a zero base out
// of the percentage calculation.
void VendaStore::setDescontoReaisTotal(double valor) {
    const double base = arredondaEm2(valorTotalLiquidoItens()) + arredondaEm2(valorTotalTaxas());
    if (base == 0) throw AppException(QStringLiteral("Não é possível aplicar desconto em uma venda sem valor."));
    setDescontoPercentual(PrecoUtils::calcularDescontoPercentual(base, valor));
}

// Works from gross items plus complements plus fees, whereas setDescontoReaisTotal starts from the
// net items, so the two bases can differ for the same sale.
double VendaStore::valorMaximoDescontoReais(double percentual) const {
    return PrecoUtils::calcularDescontoReais(
        preco.valorTotalBrutoItens() + preco.valorTotalComplementosItens() + arredondaEm2(valorTotalTaxas()), percentual);
}

bool VendaStore::setCancelada() {
    setVendaCancelada(true);
    return true;
}

void VendaStore::limparItensMarcadosParaImpressaoCancelamento() {
    action([&] {
        for (const auto& item : itens_) item->setMarcadoParaImpressaoCancelamento(false);
    });
}

// Children are taken over by pointer, not cloned: afterwards both sales hold the same items,
// payment and so on, and an edit to an observed one notifies both. The reference fingerprint is
// not taken over, so alterada goes on comparing with the one this sale took itself. A new field of
// the sale has to be added here by hand or it will be left behind.
void VendaStore::atualizarDados(VendaStore& outra) {
    action([&] {
        setBase(outra.base_);
        setCodigoVenda(outra.codigoVenda_);
        setCodigoDispositivo(outra.codigoDispositivo_);
        setIdDispositivo(outra.idDispositivo_);
        setDataHoraFinalizada(outra.dataHoraFinalizada_);
        setVendaCancelada(outra.vendaCancelada_);
        setDataHoraCriado(outra.dataHoraCriado_);
        setDataHoraDeletado(outra.dataHoraDeletado_);
        setCliente(outra.cliente_);
        setPagamento(outra.pagamento_);
        setItens(outra.itens_);
        setRecebimentos(outra.recebimentos_);
        setCpfCnpjNotaFiscal(outra.cpfCnpjNotaFiscal_);
        setObservacao(outra.observacao_);
        setIdNotaFiscal(outra.idNotaFiscal_);
        setTipoVenda(outra.tipoVenda_);
        setDelivery(outra.delivery_);
        setNumeroAtendimento(outra.numeroAtendimento_);
        setAtendimento(outra.atendimento_);
        setTaxasServico(outra.taxasServico_);
        setDescontoPercentual(outra.descontoPercentual_);
        setQuantidadeRateio(outra.quantidadeRateio_);
        finalizacaoAtendimentos = outra.finalizacaoAtendimentos;
        vendasFinalizadas = outra.vendasFinalizadas;
        setVersaoVenda(outra.versao_);
        idOperador = outra.idOperador;
        setOrdensPagamento(outra.ordensPagamento_);
        existeCrediarioLiquidado = outra.existeCrediarioLiquidado;
        setItensDevolvidos(outra.itensDevolvidos_);
        setEntregador(outra.entregador_);
        linkLocalizacaoEntregador = outra.linkLocalizacaoEntregador;
    });
}

// Dropping the fingerprint first makes alterada answer false while the sale is being emptied,
// instead of reporting the teardown as an edit.
void VendaStore::dispose() {
    hash_.reset();
    action([&] {
        // What fails while letting go of fees, receipts, orders or merged sales must not keep
        // the lines: those are emptied whatever happens.
        try {
            // The first failure in this block skips the rest of it, is logged, and lets control go
            // on to the lines below.
            setDescontoPercentual(0);
            setTaxasServico({});
            setRecebimentos({});
            setOrdensPagamento({});
            for (const auto& venda : vendasFinalizadas) venda->dispose();
        } catch (const std::exception& e) {
            Logger::saveLogFile(e);
        }
        // The list is emptied last because itensAgrupados and itensNovos are built from itens_;
        // clearing it earlier would leave them nothing to return. The grouped lines come from a
        // temporary sale, so they are other objects than those in itens_.
        for (const auto& item : itens_) item->dispose();
        for (const auto& item : itensAgrupados()) item->dispose();
        for (const auto& item : itensNaoCancelados()) item->dispose();
        for (const auto& item : itensNovos()) item->dispose();
        setItens({});
    });
}

// Several items can point to the same composition, so each id is returned once, in order of first
// appearance. Four items with compositions A, A, none and B give [A, B].
VendaItemComposicaoStores VendaStore::composicoes() const {
    VendaItemComposicaoStores result;
    QSet<QString> ids;
    for (const auto& item : itens_) {
        if (!item->composicao) continue;
        if (ids.contains(item->composicao->base.id)) continue;
        ids.insert(item->composicao->base.id);
        result.append(item->composicao);
    }
    return result;
}

double VendaStore::valorPago() const { return pagamento_ ? pagamento_->valorTotalPago() : 0; }

// An empty result means there is no delivery or no fee record, which callers can tell apart from a
// fee of 0.
std::optional<double> VendaStore::valorTaxaEntrega() const {
    if (!delivery_ || !delivery_->taxaEntrega()) return std::nullopt;
    return delivery_->taxaEntrega()->valor();
}

QList<double> VendaStore::valoresLiquidosRecebimentos() const {
    QList<double> valores;
    for (const auto& recebimento : recebimentos_) valores.append(recebimento->valorLiquido());
    return valores;
}

// Having an iFood record is not enough; its id must be set too.
bool VendaStore::isIFood() const { return delivery_ && delivery_->iFood() && !delivery_->iFood()->id().isNull(); }

QString VendaStore::integrador() const {
    if (isIFood()) return QStringLiteral("iFood");
    if (isCatalogoOnline()) return QStringLiteral("Catálogo Online");
    return QStringLiteral("Aplicativo");
}

bool VendaStore::criadoPeloProprioDispositivo() const { return idDispositivo_ == BaseCentralizadaState::idDispositivo(); }

// Looks at the sale's own deletion time and at iFood's cancellation. Neither vendaCancelada_ nor
// the deletion time inside base_ is consulted here.
bool VendaStore::cancelada() const {
    return dataHoraDeletado_.isValid() || (delivery_ && delivery_->iFood() && delivery_->iFood()->canceladoPeloIFood());
}

// Applies to deliveries only. A pickup without an invoice needs at least one payment method and
// ignores the delivery status. Any sale with an invoice answers false. The remaining deliveries
// answer true once they are past awaiting confirmation, open and in preparation.
bool VendaStore::showButtonNFCe() const {
    if (!delivery_) return false;
    if (idNotaFiscal_.isNull() && delivery_->tipoEntrega() == EnumDeliveryTipoEntrega::retiradaNoLocal)
        return pagamento_ && !pagamento_->formasPagamentos().isEmpty();
    if (!idNotaFiscal_.isNull()) return false;
    if (delivery_->statusAguardandoConfirmacao() || delivery_->statusEmAberto() || delivery_->statusEmPreparo())
        return false;
    return true;
}

bool VendaStore::temAlgumaOperacaoComValor() const {
    return preco.valorTotalLiquido() > 0 || valorTotalLiquidoRecebimentos() > 0 || valorTotalLiquidoDevolucoes() > 0;
}

// Never negative: a total of 100 with 120 paid leaves 0, not -20. Rounding the difference also
// turns a residue such as 0.001 into exactly 0, which pagoDescricaoDisplay depends on when it
// compares with 0.
double VendaStore::valorRestante() const {
    const double restante = arredondaEm2(valorTotal() - valorPago());
    return restante < 0 ? 0 : restante;
}

// Adds receipts and subtracts returns, leaving service and delivery fees out of the sum. Items of
// 100, receipts of 20 and returns of 5 give 115.
double VendaStore::valorSubtotal() const {
    return arredondaEm2(arredondaEm2(valorTotalLiquidoItens()) + valorTotalLiquidoRecebimentos() - valorTotalLiquidoDevolucoes());
}

// Built anew on each call from the current items and fees, so the selection totals below hold no
// cached state that could go stale.
SelecaoParcelasVenda VendaStore::selecao() const { return SelecaoParcelasVenda(itens_, taxasServico_); }

bool VendaStore::temParcelaSelecionada() const { return selecao().temParcelaSelecionada(); }
bool VendaStore::possuiParcelaPaga() const { return selecao().possuiParcelaPaga(); }

double VendaStore::valorTotalItensSelecionados() const {
    return selecao().valorTotalItensSelecionados(valorTotalLiquidoItens(), preco.valorTotalTaxasServicoPercentual());
}

double VendaStore::totalSelecionadoPagamentoTaxaServico() const { return selecao().totalSelecionadoPagamentoTaxaServico(); }

double VendaStore::valorTotalItensTaxasServicoSelecionados() const {
    return selecao().valorTotalItensTaxasServicoSelecionados(valorTotalLiquidoItens(),
                                                              preco.valorTotalTaxasServicoPercentual());
}

double VendaStore::valorTotalItensMaisTaxasSelecionadas() const {
    return selecao().valorTotalItensMaisTaxasSelecionadas(valorTotalLiquidoItens(),
                                                           preco.valorTotalTaxasServicoPercentual(), valorRestante());
}

// Observers are told only if the selection reports that something was marked; desmarcarParcelas
// follows the same rule.
void VendaStore::marcarParcelasSelecionadasComoPagas(const QString& idVendaFormaPagamento) {
    // A share tells only its own observers; the sale's totals of the selection change with it.
    action([&] {
        if (selecao().marcarParcelasSelecionadasComoPagas(idVendaFormaPagamento)) notify();
    });
}

void VendaStore::inverterSelecaoParcela(VendaItemPagamentoParcelaStore& parcela) {
    // A share tells only its own observers, as above.
    action([&] {
        parcela.setSelecionado(!parcela.selecionado());
        notify();
    });
}

void VendaStore::desmarcarParcelas(const QString& idVendaFormaPagamento) {
    action([&] {
        if (selecao().desmarcarParcelas(idVendaFormaPagamento)) notify();
    });
}

// The input carries raw pointers to the payment, the receipts and the sale itself, so it is filled
// and used within this one call. The payment pointer is null when the sale has none.
void VendaStore::calcularValorFormasPagamentoOperacao() {
    action([&] {
        RateioPagamentoOperacoes::Entrada e;
        e.pagamento = pagamento_.get();
        e.venda = this;
        e.idVenda = base_.id;
        e.idDispositivo = idDispositivo_;
        e.recebimentos = &recebimentos_;
        e.valorTotalLiquidoDevolucoes = valorTotalLiquidoDevolucoes();
        e.valorTotalLiquidoRecebimentos = valorTotalLiquidoRecebimentos();
        // False for a sale without items as well as for one whose items are all cancelled.
        e.temItemNaoCancelado = std::any_of(itens_.cbegin(), itens_.cend(), [](const auto& i) { return !i->cancelado(); });
        e.valorTotalTaxasServico = preco.valorTotalTaxasServico();
        RateioPagamentoOperacoes::calcular(e);
    });
}

// With a total of 100, paying 100 gives "PAGO", paying 40 leaves 60 and gives "PARCIALMENTE PAGO",
// and paying nothing gives an empty text. A sale that has a payment record and a total of 0 also
// reads "PAGO", since nothing remains.
QString VendaStore::pagoDescricaoDisplay() const {
    if (!pagamento_) return QStringLiteral("");
    const double restante = valorRestante();
    if (restante == 0) return QStringLiteral("PAGO");
    if (restante < valorTotal()) return QStringLiteral("PARCIALMENTE PAGO");
    return QStringLiteral("");
}

// Counts lines, not quantities, and a composition counts once however many items form it. Two
// loose items plus three items of one composition give 3.
int VendaStore::qtdItensNaoCancelados() const {
    int quantidade = 0;
    for (const auto& item : itens_)
        if (!item->cancelado() && !item->composicao) ++quantidade;
    for (const auto& composicao : composicoes())
        if (!composicao->cancelado()) ++quantidade;
    return quantidade;
}

// New means that neither a creation nor a deletion time has been set on the line.
VendaItemStores VendaStore::itensNovos() const {
    VendaItemStores result;
    for (const auto& item : itens_)
        if (!item->base().dataHoraCriado.isValid() && !item->base().dataHoraDeletado.isValid()) result.append(item);
    return result;
}

// Grouping is done on the record, so the whole sale is converted and rebuilt on each call. The
// returned lines are separate stores: changing them does not change the lines of this sale.
VendaItemStores VendaStore::itensAgrupados() const {
    VendaDto record = toDto();
    record.itens = record.itensAgrupados();
    // A throw-away sale: its lines outlive it, its fingerprint timer does not.
    const auto agrupada = VendaStoreFactory::fromDto(record);
    return agrupada->itens();
}

VendaTaxaServicoStores VendaStore::taxaServicoPercentualSelecionadas() const {
    VendaTaxaServicoStores result;
    for (const auto& taxa : taxasServico_)
        if (taxa->selecionada() && taxa->tipo == EnumTipoTaxaServico::percentual) result.append(taxa);
    return result;
}

QString VendaStore::clienteDisplay() const {
    if (!cliente_ || cliente_->nome().isEmpty()) return QStringLiteral("Não selecionado");
    return cliente_->nome();
}

// Device 7 and sale 42 give "007.42". Padding only fills up to three characters and never cuts, so
// device 1234 stays whole and a missing device gives "null.42".
QString VendaStore::codigoVendaDisplay() const {
    const auto texto = [](std::optional<int> v) { return v ? QString::number(*v) : QStringLiteral("null"); };
    return texto(codigoDispositivo_).rightJustified(3, u'0') + u'.' + texto(codigoVenda_);
}

QString VendaStore::tituloVendaDisplay() const { return titulo(*this, QStringLiteral("Comanda ")); }

QString VendaStore::tituloVendaPAFDisplay() const { return titulo(*this, QStringLiteral("Conta de Cliente ")); }

// Sorts a copy by creation time and takes the last, leaving the stored order alone. Orders without
// a date count as the oldest. The sort is stable, so among equal dates the one later in the list
// wins: [09:00, undated, 09:00] returns the third.
std::shared_ptr<VendaOrdemPagamentoStore> VendaStore::ultimaOrdemPagamento() const {
    if (ordensPagamento_.isEmpty()) return nullptr;
    VendaOrdemPagamentoStores ordenadas = ordensPagamento_;
    std::stable_sort(ordenadas.begin(), ordenadas.end(), [](const auto& a, const auto& b) {
        const QDateTime& x = a->base.dataHoraCriado;
        const QDateTime& y = b->base.dataHoraCriado;
        if (!x.isValid()) return y.isValid();
        return y.isValid() && x < y;
    });
    return ordenadas.last();
}

std::optional<EnumStatusOrdemPagamento> VendaStore::statusUltimaOrdemPagamento() const {
    const auto ultima = ultimaOrdemPagamento();
    if (!ultima) return std::nullopt;
    return ultima->status();
}

// Without an order the empty optional differs from finalizada, so the answer is false.
bool VendaStore::ultimaOrdemPagamentoFinalizada() const {
    return statusUltimaOrdemPagamento() == EnumStatusOrdemPagamento::finalizada;
}

// A sale without any payment order also answers true here. podeReenviarUltimaOrdemPagamento, in
// contrast, needs an order to exist.
bool VendaStore::ultimaOrdemPagamentoCancelada() const {
    const auto status = statusUltimaOrdemPagamento();
    return !status || *status == EnumStatusOrdemPagamento::cancelada;
}

bool VendaStore::podeReenviarUltimaOrdemPagamento() const {
    const auto ultima = ultimaOrdemPagamento();
    return ultima && ultima->cancelada() && !pedidoFinalizado() && !ultima->base.dataHoraDeletado.isValid();
}

// The fingerprint is computed from this record, so a field not copied here can change without
// alterada noticing. That holds for vendasFinalizadas, dataHoraCriado_ and dataHoraDeletado_,
// which are not written to it; the times inside base_ travel with the base fields.
VendaDto VendaStore::toDto() const {
    const RateioVenda rateio(preco);
    VendaDto d;
    d.base = base_.toBaseDtoFields();
    d.codigoVenda = codigoVenda_;
    d.codigoDispositivo = codigoDispositivo_;
    d.idDispositivo = idDispositivo_;
    d.versao = versao_;
    d.dataHoraFinalizada = dataHoraFinalizada_;
    d.vendaCancelada = vendaCancelada_;
    d.cpfCnpjNotaFiscal = cpfCnpjNotaFiscal_;
    d.observacao = observacao_;
    d.idNotaFiscal = idNotaFiscal_;
    d.tipoVenda = tipoVenda_;
    d.numeroAtendimento = numeroAtendimento_;
    d.quantidadeRateio = quantidadeRateio_;
    d.finalizacaoAtendimentos = finalizacaoAtendimentos;
    d.idOperador = idOperador;
    d.existeCrediarioLiquidado = existeCrediarioLiquidado;
    d.linkLocalizacaoEntregador = linkLocalizacaoEntregador;
    d.descontoPercentual = descontoPercentual_;

    d.valorTotalBrutoItens = preco.valorTotalBrutoItens();
    d.valorTotalComplementosItens = preco.valorTotalComplementosItens();
    d.valorTotalTaxasServico = preco.valorTotalTaxasServico();
    d.valorTotalDescontoReaisItens = preco.valorTotalDescontoReaisItens();
    d.valorTotalLiquidoItens = preco.valorTotalLiquidoItens();
    d.descontoReais = preco.descontoReaisTotal();
    d.valorTotalLiquido = preco.valorTotalLiquido();
    d.valorTotalLiquidoRecebimentos = preco.valorTotalLiquidoRecebimentos();
    d.valorTotal = preco.valorTotal();
    d.valorPago = preco.valorPago();
    d.valorTroco = preco.valorTroco();
    d.valorTotalLiquidoDevolucoes = preco.valorTotalLiquidoDevolucoes();
    d.informadoDescontoPercentualOuReais = true;

    // Missing children leave their field of the record unset rather than filled with an empty one.
    if (cliente_) d.cliente = cliente_->toDto();
    if (pagamento_) d.pagamento = pagamento_->toDto();
    if (delivery_) d.delivery = delivery_->toDto();
    if (atendimento_) d.atendimento = atendimento_->toDto();
    if (entregador_) d.entregador = entregador_->toDto();
    // Items and compositions share one RateioVenda built from the sale's prices, so their parts
    // are worked out from the same totals.
    for (const auto& item : itens_) d.itens.append(item->toDto(rateio));
    for (const auto& composicao : composicoes()) d.composicoes.append(composicao->toDto(rateio));
    for (const auto& recebimento : recebimentos_) d.recebimentosPagamentos.append(recebimento->toDto());
    for (const auto& devolvido : itensDevolvidos_) d.itensDevolvidos.append(devolvido->toDto());
    for (const auto& ordem : ordensPagamento_) d.ordensPagamento.append(ordem->toDto());
    for (const auto& taxa : taxasServico_) d.taxasServico.append(taxa->toDto(preco));

    // Both steps work on the finished item records, so they must follow the item loop, and the
    // discount and the delivery must already be filled in. Without a delivery or a fee the amount
    // passed is 0.
    RateioVenda::tratarDiferencaRateioDesconto(d.itens, d.descontoReais);
    RateioVenda::tratarDiferencaRateioTaxa(d.itens, d.delivery && d.delivery->taxaEntrega ? d.delivery->taxaEntrega->valor : 0);
    return d;
}

// semIdentidade is never passed on: it acts by being in scope, so it has to be created before
// toJson runs and stay alive until the text is written.
QString VendaStore::generateHash() const {
    // The SHA-512 of the contract's text without any record's id or creation time, which
    // differ between copies of the same content: the contracts leave them out at every level,
    // so they are neither formatted nor removed. The text is digested in pieces as it is
    // written, never held whole.
    const ContractJson::SemIdentidade semIdentidade;
    // The deleter frees the digest context on every way out, including the throw below and an
    // exception raised while the sale is being converted.
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> contexto(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!contexto || EVP_DigestInit_ex(contexto.get(), EVP_sha512(), nullptr) != 1)
        throw AppException(QStringLiteral("Não foi possível calcular a impressão digital da venda."));
    // Clearing the piece after digesting it keeps the same bytes from being counted again when the
    // writer goes on filling the buffer.
    const auto digerir = [&contexto](std::string& pedaco) {
        EVP_DigestUpdate(contexto.get(), pedaco.data(), pedaco.size());
        pedaco.clear();
    };
    std::string texto;
    JsonWriter::append(texto, VendaContract(toDto(), idDispositivo_).toJson(), digerir);
    // Digests whatever the writer left in the buffer after its last hand-over; without this call
    // the end of the text would not count towards the fingerprint.
    digerir(texto);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int tamanho = 0;
    EVP_DigestFinal_ex(contexto.get(), digest, &tamanho);
    // SHA-512 yields 64 bytes, so the result is 128 hexadecimal characters.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), static_cast<int>(tamanho)).toHex());
}

void VendaStore::tomarHash() {
    // Runs from the event loop: a failure stays in the log and leaves the sale without a
    // reference fingerprint.
    try {
        hash_ = generateHash();
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    }
}

// Answers false as long as no reference exists: before the timer fires, after a failed attempt or
// after dispose. Otherwise each call converts and digests the whole sale, which is costly for
// frequent polling, and a failure in generateHash reaches the caller.
bool VendaStore::alterada() const { return hash_ && *hash_ != generateHash(); }

// Gives the sale and its records new identities while keeping the links between them. Each parent
// is renewed before its children, because they copy the parent's new id. Payments come last:
// shares still carry the old payment id until then, and that is how they are found.
void VendaStore::recriarIds(std::optional<BaseStoreFields> baseVenda) {
    action([&] {
        setBase(baseVenda ? *baseVenda : BaseStoreFields());
        const QString idVenda = base_.id;
        const VendaItemStores itens = itens_;
        for (const auto& item : itens) {
            item->setBase(novaBase(item->base()));
            item->idVenda = idVenda;
            for (const auto& complemento : item->complementoItensAll()) {
                complemento->setBase(novaBase(complemento->base()));
                complemento->idVendaItem = item->base().id;
            }
            if (item->transferencia) {
                item->transferencia->base = novaBase(item->transferencia->base);
                item->transferencia->setIdVendaItem(item->base().id);
            }
            for (const auto& parcela : item->parcelas()) {
                parcela->base = novaBase(parcela->base);
                parcela->setIdVendaItem(item->base().id);
            }
        }
        // The list is taken once and used again in the payment pass below, so both passes work on
        // the same compositions although their ids change in between.
        const VendaItemComposicaoStores composicoesDaVenda = composicoes();
        for (const auto& composicao : composicoesDaVenda) {
            composicao->base = novaBase(composicao->base);
            composicao->idVenda = idVenda;
            for (const auto& parcela : composicao->parcelas()) {
                parcela->base = novaBase(parcela->base);
                parcela->setIdVendaItemComposicao(composicao->base.id);
            }
        }
        for (const auto& recebimento : recebimentos_) {
            recebimento->base = novaBase(recebimento->base);
            recebimento->idVenda = idVenda;
        }
        for (const auto& taxa : taxasServico_) {
            taxa->base = novaBase(taxa->base);
            taxa->idVenda = idVenda;
            for (const auto& parcela : taxa->parcelas()) {
                parcela->base = novaBase(parcela->base);
                parcela->setIdTaxaServico(taxa->base.id);
            }
        }
        if (pagamento_) {
            for (const auto& pagamento : pagamento_->getPagamentos()) {
                // The old id is saved and the matching shares of items, compositions and fees are
                // collected before the payment is renewed. If payment A covers two item shares and
                // one fee share, all three are gathered under A and then pointed to the new id.
                // Renewing first would leave nothing to match them by.
                const QString idAntigo = pagamento->base().id;
                VendaItemPagamentoParcelaStores parcelas;
                for (const auto& item : itens_)
                    for (const auto& parcela : item->parcelas())
                        if (parcela->idVendaFormaPagamento() == idAntigo) parcelas.append(parcela);
                for (const auto& composicao : composicoesDaVenda)
                    for (const auto& parcela : composicao->parcelas())
                        if (parcela->idVendaFormaPagamento() == idAntigo) parcelas.append(parcela);
                for (const auto& taxa : taxasServico_)
                    for (const auto& parcela : taxa->parcelas())
                        if (parcela->idVendaFormaPagamento() == idAntigo) parcelas.append(parcela);
                pagamento->setBase(novaBase(pagamento->base()));
                pagamento->idVenda = idVenda;
                for (const auto& parcela : parcelas) parcela->setIdVendaFormaPagamento(pagamento->base().id);
                // The transaction is linked after the payment has its new id, then handed back to
                // the payment through its setter.
                if (auto transacao = pagamento->transacao()) {
                    transacao->base = novaBase(transacao->base);
                    transacao->idVendaFormaPagamento = pagamento->base().id;
                    pagamento->setTransacao(transacao);
                }
            }
        }
        if (atendimento_) {
            atendimento_->base = novaBase(atendimento_->base);
            atendimento_->idVenda = idVenda;
        }
        // Many of the fields above are assigned directly, without a setter that could notify, so
        // the sale announces the change itself.
        notify();
    });
}

// The card shares the customer, delivery, courier and payment orders with this sale, while the
// payment text and the amounts are worked out at the moment of the call. Without an iFood record
// both cancellation flags are false.
std::shared_ptr<VendaDeliveryListaStore> VendaStore::toVendaDeliveryListaStore() const {
    const auto iFood = delivery_ ? delivery_->iFood() : nullptr;
    auto card = std::make_shared<VendaDeliveryListaStore>(VendaDeliveryListaStore::Campos{
        .base = base_,
        .canceladoPeloIFood = iFood && iFood->canceladoPeloIFood(),
        .cliente = cliente_,
        .consumidorSolicitouCancelamento = iFood && iFood->consumidorSolicitouCancelamento(),
        .delivery = delivery_,
        .entregador = entregador_,
        .idDispositivo = idDispositivo_,
        .idNotaFiscal = idNotaFiscal_,
        .pagoDescricaoDisplay = pagoDescricaoDisplay(),
        .valorPago = valorPago(),
        .valorTotal = valorTotal(),
        .ordensPagamento = ordensPagamento_,
    });
    // The sale's own deletion time is separate from the one inside base_, so passing the base
    // alone would not carry it over.
    card->setDataHoraDeletado(dataHoraDeletado_);
    return card;
}
