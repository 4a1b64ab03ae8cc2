/*
 * Works the delivery payment step over the counter's current sale: choosing the kind of delivery,
 * checking the order and confirming it. Methods fetch the sale through the counter when they need
 * it, so the stores hanging from it are the shared state, and this class adds the fee list and the
 * status seen at opening. Choosing a kind and confirming both wait for the fees first, because
 * their number decides the automatic fee and the fee check. Confirming then splits: an order
 * charged in advance goes to the counter's payment page, any other is saved, put on the board and
 * handed to the driver app.
 */
#include "app/modules/pdv/pages/pdv_pagamento_delivery/pdv_pagamento_delivery_controller.h"

#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/pdv/interfaces/i_pdv_dialogos.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/shared/exceptions/operation_canceled_exception.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"

PdvPagamentoDeliveryController::PdvPagamentoDeliveryController(Partes partes) : p_(std::move(partes)) {
    const std::shared_ptr<VendaStore> atual = venda();
    if (atual && atual->delivery()) statusAbertura_ = atual->delivery()->status();
    if (p_.delivery) return;
    // Set before the read, so without a board the fees are tried once: if the source throws, the
    // list stays empty and carregarTaxas returns at once.
    taxasLidas_ = true;
    try {
        if (p_.taxasDelivery) taxas_ = p_.taxasDelivery();
    } catch (const std::exception& e) {
        // The fee rules then read an empty list, as before the list loads.
        Logger::saveLogFile(e);
    }
}

QCoro::Task<> PdvPagamentoDeliveryController::carregarTaxas() {
    if (taxasLidas_) co_return;
    // The coroutine's own reference keeps the board's controller alive while the read is
    // suspended.
    const std::shared_ptr<DeliveryController> quadro = p_.delivery;
    try {
        QCoro::Task<> busca = quadro->buscarTaxaDelivery();
        co_await std::move(busca);
    } catch (const std::exception& e) {
        // The rules read the fees as none until a later choice reads them again.
        Logger::saveLogFile(e);
        co_return;
    }
    // List and flag change after the await has succeeded, so a failed read leaves the flag false
    // and the next call asks the board again.
    taxas_ = quadro->taxasDelivery();
    taxasLidas_ = true;
}

// Null when the counter is gone (the QPointer has cleared itself) or holds no sale.
std::shared_ptr<VendaStore> PdvPagamentoDeliveryController::venda() const {
    return p_.pdv ? p_.pdv->venda() : std::shared_ptr<VendaStore>();
}

int PdvPagamentoDeliveryController::quantidadeTaxas() const {
    return static_cast<int>(taxas_.size());
}

bool PdvPagamentoDeliveryController::cupomEntregaGratis() const {
    const std::shared_ptr<VendaStore> atual = venda();
    const VendaDeliveryStore* d = atual ? atual->delivery().get() : nullptr;
    // The type counts only together with a coupon id; a type left on an order without a coupon
    // gives false.
    return d && !d->idConfigCupomDesconto.isEmpty() && d->tipoAplicacaoCupom == EnumAplicacaoCupom::entregaGratis;
}

// Needs a current sale, since it is dereferenced unchecked. The reference points into that sale,
// so fetch it again after anything that may replace the sale or its delivery block.
VendaDeliveryStore& PdvPagamentoDeliveryController::delivery() {
    const std::shared_ptr<VendaStore> atual = venda();
    if (!atual->delivery()) atual->setDelivery(std::make_shared<VendaDeliveryStore>());
    return *atual->delivery();
}

VendaDeliveryPagamentoStore& PdvPagamentoDeliveryController::pagamentoEntrega() {
    VendaDeliveryStore& d = delivery();
    if (!d.pagamento()) d.setPagamento(std::make_shared<VendaDeliveryPagamentoStore>());
    return *d.pagamento();
}

// Reads without creating the blocks, unlike pagamentoEntrega, so opening the page adds nothing to
// the sale; with no payment block the text is empty.
QString PdvPagamentoDeliveryController::trocoInicial() const {
    const std::shared_ptr<VendaStore> atual = venda();
    if (!atual || !atual->delivery() || !atual->delivery()->pagamento()) return QString();
    return DoubleExtension::moneyWithoutSymbol(atual->delivery()->pagamento()->troco());
}

QString PdvPagamentoDeliveryController::bandeiraInicial() const {
    const std::shared_ptr<VendaStore> atual = venda();
    if (!atual || !atual->delivery() || !atual->delivery()->pagamento()) return QString();
    return atual->delivery()->pagamento()->bandeiraCartao();
}

void PdvPagamentoDeliveryController::aplicarTipo(EnumDeliveryTipoEntrega tipo, bool removerTaxaEEntregador) {
    const std::shared_ptr<VendaStore> atual = venda();
    VendaDeliveryStore& d = delivery();
    // Judged before the setters below run, so the answer describes the order as it was.
    const bool gratis = cupomEntregaGratis();
    if (removerTaxaEEntregador) {
        atual->setEntregador(nullptr);
        d.setTaxaEntrega(nullptr);
    }
    // An order ready to go out is ready to be picked up once it is no longer delivered.
    if (d.statusEmProntoParaEntregar() || d.statusEmSaiuParaEntrega()) d.setStatus(EnumDeliveryPedidoStatus::prontoParaRetirar);
    d.setTipoEntrega(tipo);
    // Applies whether or not a fee or driver was removed: a free-delivery discount has nothing to
    // cover once the order is not delivered.
    if (gratis) {
        atual->setDescontoPercentual(0);
        d.valorDescontoAplicadoCupom = 0;
    }
}

QCoro::Task<> PdvPagamentoDeliveryController::selecionarTipoEntrega(EnumDeliveryTipoEntrega tipo) {
    QCoro::Task<> taxas = carregarTaxas();
    co_await std::move(taxas);
    // Looked up after the wait, because the sale may have changed or gone while the fees were
    // loading.
    const std::shared_ptr<VendaStore> atual = venda();
    if (!atual) co_return;
    VendaDeliveryStore& d = delivery();
    if (tipo == EnumDeliveryTipoEntrega::entregaNoEndereco) {
        if (d.statusEmProntoParaRetirar()) d.setStatus(EnumDeliveryPedidoStatus::prontoParaEntregar);
        d.setTipoEntrega(tipo);
        // One configured fee leaves nothing to choose, so it is taken. With none or several the
        // order's fee stays as it is, and with several podeFinalizar demands one.
        if (quantidadeTaxas() == 1)
            d.setTaxaEntrega(VendaDeliveryTaxaEntregaStoreFactory::fromTaxaEntregaDto(taxas_.first()));
        co_return;
    }
    // Nothing would be lost if the order was not going to an address, or has neither fee nor
    // driver, so no question is asked. Going from retiradaNoLocal to consumirNoLocal, for example,
    // changes at once.
    if (d.tipoEntrega() != EnumDeliveryTipoEntrega::entregaNoEndereco || (!d.taxaEntrega() && !atual->entregador())) {
        aplicarTipo(tipo, false);
        co_return;
    }
    const QString mensagem =
        cupomEntregaGratis()
            ? QStringLiteral("Ao fazer isso o sistema irá remover a taxa de entrega, o entregador vinculado e o cupom.")
            : QStringLiteral("Ao fazer isso o sistema irá remover a taxa de entrega e o entregador vinculado.");
    QCoro::Task<bool> pergunta = p_.dialogos->confirmar(QString(), mensagem, QString(), QStringLiteral("CONFIRMAR"));
    const bool confirmado = co_await std::move(pergunta);
    // The sale may have been replaced while the question was open.
    if (!confirmado || venda() != atual) co_return;
    aplicarTipo(tipo, true);
}

void PdvPagamentoDeliveryController::podeFinalizar() const {
    const std::shared_ptr<VendaStore> atual = venda();
    const VendaDeliveryStore* d = atual ? atual->delivery().get() : nullptr;
    // A missing sale, delivery block or kind all end in the first message, which is why the lines
    // after it can use atual and d without null checks.
    const std::optional<EnumDeliveryTipoEntrega> tipo = d ? d->tipoEntrega() : std::nullopt;
    if (!tipo) throw AppException(QStringLiteral("Informe o tipo de entrega."));
    if (!atual->cliente() || atual->cliente()->nome().trimmed().isEmpty())
        throw AppException(QStringLiteral("Informe o cliente."));
    const VendaDeliveryPagamentoStore* pagamento = d->pagamento().get();
    const std::optional<EnumDeliveryMomentoCobranca> momento = pagamento ? pagamento->momentoCobranca() : std::nullopt;
    if (!momento) throw AppException(QStringLiteral("Informe o momento da cobrança."));
    const bool entrega = tipo == EnumDeliveryTipoEntrega::entregaNoEndereco;
    // The method matters only when the driver collects at the address; pick-ups and orders charged
    // in advance pass without one.
    if (entrega && momento == EnumDeliveryMomentoCobranca::cobrancaNaEntrega && !pagamento->formaPagamentoEntrega())
        throw AppException(QStringLiteral("Informe o método de pagamento na Entrega."));
    // Counts the fees as last read, so carregarTaxas has to come first. With two fees and none
    // chosen the order is refused; with one or none it passes.
    if (!entrega || quantidadeTaxas() <= 1 || d->taxaEntrega()) return;
    throw AppException(QStringLiteral("Informe a taxa de entrega"));
}

QCoro::Task<> PdvPagamentoDeliveryController::confirmar(std::function<bool()> validarFormulario, QString troco,
                                                        QString bandeira) {
    QCoro::Task<> taxas = carregarTaxas();
    co_await std::move(taxas);
    // A guarded copy in the coroutine: it turns null if the counter is destroyed during one of the
    // waits below, so it is tested again after them.
    QPointer<PdvController> pdv = p_.pdv;
    // Holding the sale here keeps its stores alive across the questions below.
    const std::shared_ptr<VendaStore> atual = venda();
    if (!atual) co_return;
    // Runs before the form callback, which also saves the form, so a refused order leaves the form
    // unsaved.
    podeFinalizar();
    if (validarFormulario && !validarFormulario()) co_return;
    VendaDeliveryStore& d = delivery();
    VendaDeliveryPagamentoStore& pagamento = pagamentoEntrega();
    const bool naPorta = d.tipoEntrega() == EnumDeliveryTipoEntrega::entregaNoEndereco &&
                         pagamento.momentoCobranca() == EnumDeliveryMomentoCobranca::cobrancaNaEntrega;
    // A card brand or a change-for amount typed while the order was paid by card or in cash at
    // the door no longer applies once it is paid otherwise, picked up or eaten in: the page's
    // hidden field still holds it, and the stored order would name a brand or cash never used.
    const std::optional<EnumDeliveryFormaPagamentoEntrega> forma = pagamento.formaPagamentoEntrega();
    pagamento.setBandeiraCartao(naPorta && forma == EnumDeliveryFormaPagamentoEntrega::cartao ? bandeira : QString());
    // Blank text means no change is needed and stores 0; "1.250,50" stores 1250.5.
    if (naPorta && forma == EnumDeliveryFormaPagamentoEntrega::dinheiro)
        pagamento.setTroco(troco.trimmed().isEmpty() ? 0 : StringExtension::convertToDouble(troco));
    else
        pagamento.setTroco(0);
    // A true answer is the button that selects a driver; the other one carries on without any.
    if (d.statusEmSaiuParaEntrega() && !atual->entregador() && p_.possuiEntregadorCadastrado && p_.possuiEntregadorCadastrado()) {
        QCoro::Task<bool> pergunta =
            p_.dialogos->confirmar(QStringLiteral("Nenhum entregador foi selecionado"),
                                   QStringLiteral("Deseja selecionar um entregador?"), QStringLiteral("CONTINUAR"),
                                   QStringLiteral("SELECIONAR ENTREGADOR"));
        const bool selecionar = co_await std::move(pergunta);
        if (!pdv) co_return;
        if (selecionar) {
            // Converted after the door data were written, so the board receives them too, even if
            // the save further down fails.
            if (p_.delivery) p_.delivery->updatePedido(atual->toDto());
            QCoro::Task<> selecao = pdv->selecionarEntregador();
            co_await std::move(selecao);
            if (!pdv) co_return;
        }
    }
    if (pagamento.momentoCobranca() == EnumDeliveryMomentoCobranca::cobrancaAntecipada) {
        QCoro::Task<> pagina = pdv->pagamento();
        co_await std::move(pagina);
        // The payment page may have closed the counter or left no sale or payment behind; then
        // there is nothing to send.
        if (!pdv || !pdv->venda() || !pdv->venda()->pagamento()) co_return;
        QCoro::Task<> envio = enviarParaORovix(pdv->venda());
        co_await std::move(envio);
        co_return;
    }
    const bool catalogoOnline = atual->isCatalogoOnline();
    // Passing false saves the order without finishing it, since the money is still to be
    // collected.
    QCoro::Task<bool> salvar = pdv->finalizarVenda(false);
    const bool salva = co_await std::move(salvar);
    if (!pdv || !salva) co_return;
    const std::shared_ptr<VendaStore> salvo = pdv->ultimaVendaStore().venda();
    if (!salvo) throw AppException(QStringLiteral("Não foi possível converter a venda para o formato de envio."));
    const VendaDto registro = salvo->toDto();
    const std::optional<EnumDeliveryPedidoStatus> statusSalvo =
        salvo->delivery() ? salvo->delivery()->status() : std::nullopt;
    // The online catalogue hears of the order only if its status moved since the page opened:
    // opened as aberto and saved as emPreparo is sent, aberto both times is not.
    if (catalogoOnline && statusSalvo != statusAbertura_ && p_.vendaService)
        p_.vendaService->atualizarStatusPedidoCatalogoOnline(registro);
    if (p_.delivery) p_.delivery->adicionarNovoPedido(salvo);
    // The order is saved and on the board whatever the driver app says; its failure is shown
    // once the operator is back on the delivery list.
    std::exception_ptr falhaEnvio;
    try {
        // Without an argument this takes the counter's last sale, so it must run before that store
        // is reset below.
        QCoro::Task<> envio = enviarParaORovix();
        co_await std::move(envio);
    } catch (...) {
        falhaEnvio = std::current_exception();
    }
    // The driver app's dialogs may outlive the counter.
    if (pdv) pdv->ultimaVendaStore().reset();
    p_.dialogos->voltarPara(QStringLiteral("/delivery/"));
    if (falhaEnvio) std::rethrow_exception(falhaEnvio);
}

// The sale is taken by value, so it outlives a counter that closes during the hand-over.
QCoro::Task<> PdvPagamentoDeliveryController::enviarParaORovix(std::shared_ptr<VendaStore> vendaEnviada) {
    if (!vendaEnviada && p_.pdv) vendaEnviada = p_.pdv->ultimaVendaStore().venda();
    if (!vendaEnviada || !p_.delivery) co_return;
    try {
        QCoro::Task<> envio = p_.delivery->enviarPedidoEntregador(vendaEnviada);
        co_await std::move(envio);
    } catch (const OperationCanceledException&) {
        co_return;
    }
    // Converted after the wait, so the record includes what the hand-over wrote into the sale. A
    // cancelled hand-over returns earlier and stores nothing.
    VendaDto registro = vendaEnviada->toDto();
    if (p_.vendaService) p_.vendaService->saveOrUpdate(registro);
}
