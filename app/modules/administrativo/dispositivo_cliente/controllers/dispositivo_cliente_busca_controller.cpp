#include "app/modules/administrativo/dispositivo_cliente/controllers/dispositivo_cliente_busca_controller.h"

#include <algorithm>

#include "app/modules/produto/utils/busca_por_palavras.h"

DispositivoClienteBuscaController::DispositivoClienteBuscaController(
    std::shared_ptr<DispositivoClienteRepositoryLocal> repository)
    : repository_(std::move(repository)) {}

QString DispositivoClienteBuscaController::nome(const DispositivoClienteDto& dispositivo) {
    return dispositivo.nome && !dispositivo.nome->trimmed().isEmpty() ? *dispositivo.nome : dispositivo.idDispositivo;
}

QList<DispositivoClienteDto> DispositivoClienteBuscaController::fetch() {
    QList<DispositivoClienteDto> dispositivos = repository_->getAll();
    sort(dispositivos);
    return dispositivos;
}

QList<DispositivoClienteDto> DispositivoClienteBuscaController::where(const QList<DispositivoClienteDto>& records,
                                                                      const QString& text) const {
    return BuscaPorPalavras::filtrar<DispositivoClienteDto>(
        records, text, [](const DispositivoClienteDto& d, const QString& palavra) {
            return BuscaPorPalavras::normalizado(nome(d)).contains(palavra);
        });
}

void DispositivoClienteBuscaController::sort(QList<DispositivoClienteDto>& records) const {
    std::stable_sort(records.begin(), records.end(), [](const DispositivoClienteDto& a, const DispositivoClienteDto& b) {
        return BuscaPorPalavras::normalizado(nome(a)) < BuscaPorPalavras::normalizado(nome(b));
    });
}
