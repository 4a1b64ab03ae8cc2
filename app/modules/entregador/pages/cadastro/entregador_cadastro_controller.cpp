/*
 * Keeps the driver being edited in a store and takes it through linking, saving and deletion.
 * `save` and `deleteRecord` leave their result in `gravado_`, from which `afterSave` and
 * `afterDelete` tell the list before closing the page. Linking and unlinking tell the list
 * themselves, going back to the controller's thread to do so.
 */
#include "app/modules/entregador/pages/cadastro/entregador_cadastro_controller.h"

#include "app/modules/entregador/services/i_entregador_service.h"
#include "app/modules/rovix/factories/rovix_factory.h"
#include "app/modules/rovix/services/i_app_entregador_api_service.h"
#include "app/modules/rovix/services/i_rovix_service.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/navigation/navigator.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "app/shared/dtos/uuid.h"

namespace entregador_cadastro_controller {

// A driver not stored yet: a fresh id and no dates, empty texts, no link, the app off.
std::shared_ptr<EntregadorStore> novoEntregador() {
    EntregadorConfigDto novo;
    // The missing creation time marks the driver as not stored; `save` and `canDelete` both test
    // it.
    novo.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
    novo.nome = novo.cpfCnpj = novo.fone = QStringLiteral("");
    return EntregadorConfigFactory::fromDto(novo);
}

}  // namespace entregador_cadastro_controller

EntregadorCadastroController::EntregadorCadastroController(
    std::shared_ptr<IEntregadorService> service, std::shared_ptr<EntregadorBuscaController> lista,
    std::shared_ptr<IAppEntregadorApiService> entregadorApi, std::shared_ptr<IRovixService> rovix)
    : service_(std::move(service)),
      lista_(std::move(lista)),
      entregadorApi_(std::move(entregadorApi)),
      rovixService_(std::move(rovix)),
      entregador_(entregador_cadastro_controller::novoEntregador()),
      rovix_(RovixFactory::newDto()) {}

// Swaps in another store, so a reference taken earlier from `entregador()` must not be kept.
// Worker code calls this through `runOnThreadOf`, as the store has to belong to the controller's
// thread.
void EntregadorCadastroController::setEntregador(const EntregadorConfigDto& entregador) {
    entregador_ = EntregadorConfigFactory::fromDto(entregador);
}

void EntregadorCadastroController::setEntregadorRovixHabilitado(bool habilitado) {
    entregador_->setRovixHabilitado(habilitado);
    // Lets `save` write a stored driver even when this switch is the one thing changed.
    setFormChanged(true);
    erroVinculacao_.reset();
}

void EntregadorCadastroController::avisarLista(const EntregadorConfigDto& entregador) {
    if (lista_) lista_->notifyOnDataChanged(entregador, (entregador.base && entregador.base->isDeleted()));
}

void EntregadorCadastroController::vincular(const QString& codigo) {
    const EntregadorConfigDto vinculado = service_->vincular(codigo, entregador_->toDto());
    OffUiThread::runOnThreadOf(this, [&] {
        setEntregador(vinculado);
        // Without a creation time the driver is not stored yet, and the list first hears of it
        // from `afterSave`.
        if (vinculado.base && !vinculado.base->dataHoraCriado.isNull()) avisarLista(vinculado);
    });
}

void EntregadorCadastroController::desvincular() {
    const EntregadorConfigDto atual = entregador_->toDto();
    const std::optional<EntregadorConfigDto> armazenado = service_->desvincular(atual);
    // The service goes first: if it throws, this call is not made and the store keeps its link.
    // The id comes from `atual`, copied beforehand.
    if (entregador_->possuiAppEntregadorVinculado()) entregadorApi_->desvincularEntregador(atual.appEntregadorIdVinculacao);
    OffUiThread::runOnThreadOf(this, [&] {
        entregador_->setAppEntregadorIdVinculacao(QString());
        entregador_->setRovixHabilitado(false);
        if (armazenado) {
            setEntregador(*armazenado);
            avisarLista(*armazenado);
        }
        // Needed again because `setEntregador` may just have replaced the store, bringing the
        // switch back as the returned driver has it.
        entregador_->setRovixHabilitado(false);
    });
}

void EntregadorCadastroController::salvarConfiguracaoRovix() {
    rovix_ = rovixService_->saveOrUpdate(rovix_);
    configuracaoArmazenadaHabilitada_ = rovix_.rovixHabilitado;
    if (!lista_) return;
    // The list was read with the app as it was; a driver linked and stored just before (the
    // first one, which turns the app on) is shown again with its badge.
    lista_->setRovixHabilitado(rovix_.rovixHabilitado);
    OffUiThread::runOnThreadOf(this, [this] {
        if (!entregador_->base.dataHoraCriado.isNull()) avisarLista(entregador_->toDto());
    });
}

void EntregadorCadastroController::load() {
    // Without stored settings, `rovix_` stays as the constructor made it.
    if (std::optional<RovixDto> config = rovixService_->get()) {
        rovix_ = *config;
        configuracaoArmazenadaHabilitada_ = config->rovixHabilitado;
    }
}

// Links first if the app is on without a link, then stores if there is something to store. A
// missing or refused code throws in the first step, so the second is not reached.
void EntregadorCadastroController::save() {
    if (entregador_->rovixHabilitado() && !entregador_->possuiAppEntregadorVinculado()) {
        if (codigoVinculacao_.isEmpty()) {
            erroVinculacao_ = kCodigoVazio;
            throw AppException(kCodigoVazio);
        }
        try {
            const EntregadorConfigDto vinculado = service_->vincular(codigoVinculacao_, entregador_->toDto());
            OffUiThread::runOnThreadOf(this, [&] { setEntregador(vinculado); });
            // Without this, a stored driver with no other change would skip the write below
            // despite its new link.
            setFormChanged(true);
        } catch (const std::exception&) {
            erroVinculacao_ = kCodigoInvalido;
            throw AppException(kCodigoInvalido);
        }
    }
    // Otherwise, a save with nothing to write would let `afterSave` announce an earlier result
    // again.
    gravado_.reset();
    if (entregador_->base.dataHoraCriado.isNull() || formChanged()) {
        EntregadorConfigDto dto = entregador_->toDto();
        // The stored row decides the creation time, so an edit cannot alter it; a row that has
        // none gets the current time.
        const std::optional<EntregadorConfigDto> armazenado = dto.base ? service_->getById(dto.base->id) : std::nullopt;
        if (armazenado && armazenado->base)
            dto.base->dataHoraCriado =
                armazenado->base->dataHoraCriado.isNull() ? BaseDtoTime::now() : armazenado->base->dataHoraCriado;
        gravado_ = service_->saveOrUpdate(dto);
    }
}

void EntregadorCadastroController::deleteRecord() {
    const EntregadorConfigDto entregador = entregador_->toDto();
    service_->deleteRecord(entregador);
    // Set after the service returns, so a deletion that throws does not record this driver for
    // `afterDelete`.
    gravado_ = entregador;
}

bool EntregadorCadastroController::canDelete() const {
    return podeDeletar_ && !entregador_->base.dataHoraCriado.isNull();
}

void EntregadorCadastroController::afterSave() {
    // Empty when `save` had nothing to write; the page then closes without a notice to the list.
    if (gravado_) {
        setEntregador(*gravado_);
        if (lista_) lista_->notifyOnDataChanged(*gravado_, false);
    }
    Navigator::instance().popRoute();
}

void EntregadorCadastroController::afterDelete() {
    // Deletion is stated with `true` because `gravado_` was copied before the service ran and may
    // carry no deletion time.
    if (gravado_ && lista_) lista_->notifyOnDataChanged(*gravado_, true);
    Navigator::instance().popRoute();
}
