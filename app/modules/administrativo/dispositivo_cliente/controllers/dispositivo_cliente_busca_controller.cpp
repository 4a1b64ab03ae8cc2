#include "app/modules/administrativo/dispositivo_cliente/controllers/dispositivo_cliente_busca_controller.h"

#include "app/modules/produto/utils/busca_por_palavras.h"

DispositivoClienteBuscaController::DispositivoClienteBuscaController(std::shared_ptr<DispositivoClienteService> service)
    : service_(std::move(service)) {}

QString DispositivoClienteBuscaController::nome(const DispositivoClienteDto& dispositivo) {
    return dispositivo.nome && !dispositivo.nome->trimmed().isEmpty() ? *dispositivo.nome : dispositivo.idDispositivo;
}

QList<DispositivoClienteDto> DispositivoClienteBuscaController::fetch() { return service_->getAll(); }

QList<DispositivoClienteDto> DispositivoClienteBuscaController::where(const QList<DispositivoClienteDto>& records,
                                                                      const QString& text) const {
    return BuscaPorPalavras::filtrar<DispositivoClienteDto>(
        records, text, [](const DispositivoClienteDto& d, const QString& palavra) {
            return d.nome && BuscaPorPalavras::normalizado(*d.nome).contains(palavra);
        });
}
