/*
 * Holds one event store and sends it through a single path, `enviar`, to which `transmitir` and
 * `cancelar` pass only the service call that differs. The store is read and replaced on the
 * controller's own thread, while the online check and the service call stay on the caller's. The
 * service gets a DTO made from the store, never the store itself.
 */
#include "app/modules/nota_fiscal/submodules/econf/controllers/econf_controller.h"

#include "app/modules/nota_fiscal/submodules/econf/stores/econf_store_factory.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "pkg_utils/exceptions/connection_exception.h"

EconfController::EconfController(std::shared_ptr<IEconfService> service, VerificacaoOnline online, QObject* parent)
    : QObject(parent), service_(std::move(service)), online_(std::move(online)) {}

void EconfController::setEconf(std::shared_ptr<EconfStore> econf) {
    econf_ = std::move(econf);
    emit econfChanged();
}

void EconfController::adicionarPagamento(std::shared_ptr<EconfPagamentoStore> pagamento) {
    if (econf_) econf_->adicionarPagamento(std::move(pagamento));
}

void EconfController::removerPagamento(const EconfPagamentoStore* pagamento) {
    if (econf_) econf_->removerPagamento(pagamento);
}

void EconfController::transmitir() {
    enviar([](IEconfService& service, const EconfDto& dto) { return service.transmitir(dto); });
}

void EconfController::cancelar() {
    enviar([](IEconfService& service, const EconfDto& dto) { return service.cancelar(dto); });
}

void EconfController::enviar(const std::function<EconfDto(IEconfService&, const EconfDto&)>& operacao) {
    std::optional<EconfDto> dto;
    // `dto` is filled by reference and read right after, so this relies on the lambda having
    // finished when the call returns.
    OffUiThread::runOnThreadOf(this, [this, &dto] {
        if (econf_) dto = econf_->toDto();
    });
    if (!dto) throw AppException(QStringLiteral("Nenhum ECONF selecionado."));
    if (online_ && !online_()) throw ConnectionException();
    const EconfDto armazenado = operacao(*service_, *dto);
    // Reached only when nothing above threw, so a failed send leaves the edited event in place.
    OffUiThread::runOnThreadOf(this, [this, &armazenado] { setEconf(EconfStoreFactory::fromDto(armazenado)); });
}
