/*
 * Carries a coupon between the editing screen and the services. The blocking save and delete hop
 * to the controller's thread to copy the coupon into a plain DTO, then call the service with that
 * copy from the calling thread. The result is kept in gravado_, which the two after-hooks pass to
 * the list before leaving the screen; they need a value there, so each may run only once its own
 * operation has succeeded. Status and its text are worked out from the coupon as it stands,
 * unsaved edits included.
 */
#include "app/modules/administrativo/catalogo_online/pages/cupons/controllers/catalogo_cupom_detalhes_controller.h"

#include "app/modules/administrativo/catalogo_online/factories/catalogo_cupom_factory.h"
#include "app/modules/administrativo/catalogo_online/factories/configuracao_catalogo_factory.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/navigation/navigator.h"
#include "pkg_utils/exceptions/app_exception.h"

CatalogoCupomDetalhesController::CatalogoCupomDetalhesController(std::shared_ptr<CatalogoCupomService> cupons,
                                                                 std::shared_ptr<CatalogoCupomBuscaController> lista,
                                                                 std::shared_ptr<ConfiguracaoCatalogoService> configuracoes)
    : cupons_(std::move(cupons)),
      lista_(std::move(lista)),
      configuracoes_(std::move(configuracoes)),
      cupom_(CatalogoCupomFactory::novoStore()) {}

void CatalogoCupomDetalhesController::setCupom(std::shared_ptr<CatalogoCupomStore> cupom) {
    cupom_ = std::move(cupom);
    emit changed();
}

void CatalogoCupomDetalhesController::setConfiguracaoCatalogo(std::shared_ptr<ConfiguracaoCatalogoStore> configuracao) {
    configuracaoCatalogo_ = std::move(configuracao);
    emit changed();
}

void CatalogoCupomDetalhesController::load() {
    const std::optional<ConfiguracaoCatalogoDto> lido = configuracoes_->get();
    std::shared_ptr<ConfiguracaoCatalogoStore> configuracao =
        lido ? ConfiguracaoCatalogoFactory::fromDto(*lido) : ConfiguracaoCatalogoFactory::newStore();
    // A QObject can be pushed to another thread only from the thread it belongs to, so the store
    // is handed over here, before the hop that publishes it.
    configuracao->moveToThread(thread());
    OffUiThread::runOnThreadOf(this, [&] { setConfiguracaoCatalogo(std::move(configuracao)); });
}

void CatalogoCupomDetalhesController::validar() const {
    const CatalogoCupomStore& c = *cupom_;
    if (c.formasPagamentoCupom().isEmpty())
        throw AppException(QStringLiteral("Não é possível criar um cupom sem formas de pagamento aplicáveis"));
    // An amount that was never filled in counts as 0 and is refused the same way.
    if (c.habilitarValorMinimo() && c.valorMinimo().value_or(0) == 0)
        throw AppException(QStringLiteral("O valor mínimo deve ser informado, e maior que 0"));
    // Absent settings count as login switched off, so the limit is refused until settings have
    // been passed in or loaded.
    if (c.habilitarLimiteUsoCliente() && !(configuracaoCatalogo_ && configuracaoCatalogo_->loginHabilitado()))
        throw AppException(QStringLiteral("Para habilitar o limite de uso por cliente é necessário que a opção \"Catálogo "
                                          "Online > Opções de Pedido > Login do usuário\" esteja habilitada."));
}

void CatalogoCupomDetalhesController::save() {
    CatalogoCupomDto registro;
    bool limpar = false;
    bool guardado = false;
    OffUiThread::runOnThreadOf(this, [&] {
        // The rules run first so that a broken one leaves the coupon untouched; the description is
        // rebuilt before toDto because the DTO has to carry the new text.
        validar();
        cupom_->atualizarDescricaoCupom();
        registro = CatalogoCupomFactory::toDto(*cupom_);
        limpar = limparQuantidadeUsoAoSalvar;
        guardado = canDelete();
    });
    try {
        // The catalogue's orders move a stored coupon's count while the screen is open; the
        // screen never does, except by resetting it.
        CatalogoCupomDto salvo = guardado ? cupons_->salvarCupomGuardado(registro, limpar) : cupons_->saveOrUpdate(registro);
        // Runs after the save has returned, so a failed save leaves the platform's count alone,
        // and it uses the code the service gave back.
        if (limpar && !salvo.codigoCupom.isEmpty()) cupons_->limparQuantidadeVezesUtilizado(salvo.codigoCupom);
        gravado_ = std::move(salvo);
    } catch (const ConflictException&) {
        throw AppException(QStringLiteral("Já existe um cupom em uso com o código '") + registro.codigoCupom +
                           QLatin1Char('\''));
    }
}

void CatalogoCupomDetalhesController::deleteRecord() {
    CatalogoCupomDto registro;
    OffUiThread::runOnThreadOf(this, [&] { registro = CatalogoCupomFactory::toDto(*cupom_); });
    cupons_->deleteRecord(registro);
    // Assigned last: when the service throws, gravado_ keeps its former value.
    gravado_ = std::move(registro);
}

void CatalogoCupomDetalhesController::afterSave() {
    if (lista_) lista_->notifyOnDataChanged(*gravado_, false);
    Navigator::instance().popRoute();
}

void CatalogoCupomDetalhesController::afterDelete() {
    if (lista_) lista_->notifyOnDataChanged(*gravado_, true);
    Navigator::instance().popRoute();
}

EnumStatusCupom CatalogoCupomDetalhesController::statusCupom() const {
    return CatalogoCupomService::obterStatus(CatalogoCupomFactory::toDto(*cupom_));
}

QString CatalogoCupomDetalhesController::descricaoStatusCupom() const {
    const CatalogoCupomStore& c = *cupom_;
    switch (statusCupom()) {
        case EnumStatusCupom::expirado: return QStringLiteral("O cupom está fora do prazo de validade");
        case EnumStatusCupom::esgotado: return QStringLiteral("O limite de cupons disponibilizados foi atingido");
        case EnumStatusCupom::ativo: break;
    }
    // Only an active coupon gets here. With 3 uses and a limit of 10 the text ends in "3/10";
    // without a total limit it ends in "3".
    QString texto = QStringLiteral("Cupons utilizados: ") + QString::number(c.vezesUtilizado());
    if (c.habilitarLimiteUsoGeral()) texto += QLatin1Char('/') + QString::number(c.limiteUsoGeral());
    return texto;
}
