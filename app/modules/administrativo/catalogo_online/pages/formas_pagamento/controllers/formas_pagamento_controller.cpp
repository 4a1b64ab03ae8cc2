/*
 * Loads the stored digital-account and PIX settings for display, and edits the delivery and pickup
 * methods in the catalogue's working copy. Two coroutines open the settings pages, wait for them
 * to close, adopt a returned store and then read the other setting again. Each path ends by
 * emitting changed(), which is what makes the page redraw. Only the delivery and pickup list marks
 * the page as changed; the prepayment settings never do.
 */
#include "app/modules/administrativo/catalogo_online/pages/formas_pagamento/controllers/formas_pagamento_controller.h"

#include <QPointer>

#include "app/modules/administrativo/config_conta_digital/enums/enum_config_conta_digital.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"

FormasPagamentoController::FormasPagamentoController(std::shared_ptr<ConfiguracaoCatalogoService> service,
                                                     std::shared_ptr<IContaDigitalConfigService> contaDigital,
                                                     std::shared_ptr<IPixConfigService> pix, QObject* parent)
    : ConfiguracaoCatalogoSubPaginaController(std::move(service), parent),
      contaDigital_(std::move(contaDigital)),
      pix_(std::move(pix)) {}

// Both reads happen on the calling thread, and only the assignments are posted to the controller's
// thread. The closure captures the two locals by reference, so it has to finish before load()
// returns.
void FormasPagamentoController::load() {
    const std::optional<ContaDigitalConfigDto> contaDigital = contaDigital_->get();
    const std::optional<PixConfigDto> pix = pix_->get();
    OffUiThread::runOnThreadOf(this, [&] {
        if (contaDigital) contaDigitalConfig_ = ContaDigitalConfigStoreFactory::fromDto(contaDigital);
        if (pix) pixConfigStore_->fromDto(*pix);
        emit changed();
    });
}

void FormasPagamentoController::lerContaDigital() {
    // The account's store is replaced by a new object, whereas lerPix() refills the existing one,
    // so only the PIX pointer stays the same across a read.
    if (const std::optional<ContaDigitalConfigDto> registro = contaDigital_->get())
        contaDigitalConfig_ = ContaDigitalConfigStoreFactory::fromDto(registro);
    emit changed();
}

void FormasPagamentoController::lerPix() {
    if (const std::optional<PixConfigDto> registro = pix_->get()) pixConfigStore_->fromDto(*registro);
    emit changed();
}

void FormasPagamentoController::setFormaPagamentoEntregaRetirada(EnumCatalogoFormaPagamento forma, bool valor) {
    QList<EnumCatalogoFormaPagamento> formas = config().formasPagamentoEntregaRetirada();
    // With [dinheiro, cartao], unticking dinheiro leaves [cartao], and ticking it again gives
    // [cartao, dinheiro]: the order follows the ticks.
    if (valor && !formas.contains(forma)) formas << forma;
    if (!valor) formas.removeAll(forma);
    config().setFormasPagamentoEntregaRetirada(formas);
    // Runs even when the list comes out equal to what it was.
    setChanged();
    emit changed();
}

QCoro::Task<> FormasPagamentoController::configPix() {
    QPointer<FormasPagamentoController> self(this);
    const QString rota = route().module(QStringLiteral("configuracoes")).page(QStringLiteral("pix_config")).to();
    const RouteResult fechada = Modular::instance().pushNamed(rota);
    const RouteAnswer resposta = co_await fechada;
    // The controller may be destroyed while the other page is open, so no member is touched before
    // this check.
    if (!self) co_return;
    // An absent answer, one of another type or a null pointer keeps the current store.
    if (resposta && resposta->canConvert<std::shared_ptr<PixConfigStore>>())
        if (auto store = resposta->value<std::shared_ptr<PixConfigStore>>()) pixConfigStore_ = store;
    // Its changed() also announces the PIX store assigned just above, so that assignment needs no
    // signal of its own.
    lerContaDigital();
}

QCoro::Task<> FormasPagamentoController::configContaDigital() {
    QPointer<FormasPagamentoController> self(this);
    const QString rota = route().page(QStringLiteral("conta_digital_config")).to();
    // The variants carry the shared pointers, so the opened page works on the same store objects
    // that are shown here, not on copies.
    const QVariantMap argumentos{
        {QStringLiteral("contaDigital"), QVariant::fromValue(contaDigitalConfig_)},
        {QStringLiteral("pixConfig"), QVariant::fromValue(pixConfigStore_)},
        {QStringLiteral("configDestino"), static_cast<int>(EnumConfigContaDigital::catalogo)},
    };
    const RouteResult fechada = Modular::instance().pushNamed(rota, argumentos);
    const RouteAnswer resposta = co_await fechada;
    if (!self) co_return;
    if (resposta && resposta->canConvert<std::shared_ptr<ContaDigitalConfigStore>>())
        if (auto store = resposta->value<std::shared_ptr<ContaDigitalConfigStore>>()) contaDigitalConfig_ = store;
    lerPix();
}
