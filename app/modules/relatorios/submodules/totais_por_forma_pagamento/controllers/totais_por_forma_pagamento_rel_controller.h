#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QVariantMap>
#include <memory>
#include <optional>

#include "app/modules/administrativo/dispositivo_cliente/dtos/dispositivo_cliente_dto.h"
#include "app/modules/relatorios/submodules/totais_por_forma_pagamento/services/totais_por_forma_pagamento_rel_service.h"
#include "app/shared/components/filtros/ultima_consulta.h"
#include "app/shared/stores/observable_store.h"

class AppController;
class ReceiptTotaisPorFormaPagamento;

// The totals by payment method of the last filtering, with the period and device that
// filtering was made for: the PDF and the operations page of a group name those, whatever the
// panel shows by then.
class TotaisPorFormaPagamentoRelController : public ObservableStore {
    Q_OBJECT
public:
    struct Servicos {
        std::shared_ptr<TotaisPorFormaPagamentoRelService> service;
        AppController* appController = nullptr;
        // How a query runs off the user-interface thread; the worker pool when not given.
        UltimaConsulta::Executor executarConsulta{};
    };

    explicit TotaisPorFormaPagamentoRelController(Servicos servicos, QObject* parent = nullptr);

    // Reads on a worker; only the filtering started last lists. `filtrado` turns true and
    // `loading` false however it ends; a failure keeps what was listed and reaches the caller.
    QCoro::Task<> filtrar(QDateTime inicio, QDateTime fim, std::optional<DispositivoClienteDto> dispositivo);

    bool loading() const { return loading_; }
    bool loadingReport() const { return loadingReport_; }
    bool filtrado() const { return filtrado_; }
    const QList<TotalPorFormaPagamentoRelDto>& totaisPorFormaPagamento() const { return totais_; }
    // In whole cents.
    double valorTotal() const;

    // The route arguments of a group's operations page: the group and the last filtering's
    // period and device name.
    QVariantMap argumentosOperacoes(const TotalPorFormaPagamentoRelDto& grupo) const;
    // Fails with "Dados da empresa não carregados." without company data.
    ReceiptTotaisPorFormaPagamento comprovante() const;
    // Writes the receipt off this thread and hands it over; `loadingReport` is cleared also
    // when that fails, and the failure reaches the caller.
    QCoro::Task<> exportarParaPdf();

private:
    Servicos s_;
    UltimaConsulta consultas_;
    bool loading_ = false;
    bool loadingReport_ = false;
    bool filtrado_ = false;
    QList<TotalPorFormaPagamentoRelDto> totais_;
    QDateTime inicio_;
    QDateTime fim_;
    QString nomeDispositivo_;
};
