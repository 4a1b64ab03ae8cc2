#pragma once

#include <QDateTime>
#include <optional>

#include "app/modules/cliente/dtos/cliente_dto.h"
#include "app/modules/relatorios/controllers/lista_rel_controller.h"
#include "app/modules/relatorios/submodules/deliveries_finalizados/repositories/deliveries_finalizados_repository.h"

// The finished-deliveries report ("Deliveries finalizados"): the delivery orders created in
// the period and finished, oldest finishing first, their count and net total, and the PDF and
// CSV of those rows with the filters that found them.
class DeliveriesFinalizadosController : public ListaRelController<DeliveriesFinalizadosDto> {
    Q_OBJECT
public:
    struct Filtros {
        QDateTime dataHoraInicial;
        QDateTime dataHoraFinal;
        std::optional<ClienteDto> cliente;
        std::optional<EntregadorConfigDto> entregador;
    };

    DeliveriesFinalizadosController(std::shared_ptr<const DeliveriesFinalizadosRepository> repository, Servicos servicos,
                                    QObject* parent = nullptr);

    QCoro::Task<> filtrar(Filtros filtros);

    // In whole cents.
    double totalEntregas() const;
    qsizetype qtdTotalEntregas() const { return linhas().size(); }

    QList<ReportFilter> filtrosPdf() const;
    // Without the logo, whatever the receipt settings say; fails with "Não foi possível carregar
    // os dados da empresa." without company data.
    Report<DeliveriesFinalizadosDto> relatorio() const;
    QCoro::Task<std::unique_ptr<IReport>> gerarReport() override;

private:
    std::shared_ptr<const DeliveriesFinalizadosRepository> repository_;
    Filtros filtrosListados_;
};
