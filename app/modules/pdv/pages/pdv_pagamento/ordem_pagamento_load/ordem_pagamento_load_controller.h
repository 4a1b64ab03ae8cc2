#pragma once

#include <QCoroTask>
#include <functional>
#include <memory>

#include "app/modules/ordem_pagamento/services/i_ordem_pagamento_config_pos_service.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_ordem_pagamento_service.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/stores/observable_store.h"

class AppController;

// The state of a sale's pending payment order as its card shows it: checked at the
// payment-order service on request (once 500 ms after the card opens, then on each retry), a
// paid order's payments imported into the sale (all of them, or none when one names a method
// this system does not know), and the order cancelled at the service on the operator's request.
// One instance serves every card of the counter module, so its texts carry over.
class OrdemPagamentoLoadController : public ObservableStore {
    Q_OBJECT
public:
    static constexpr int kEsperaAntesDaConsultaMs = 500;

    struct Servicos {
        std::shared_ptr<IVendaOrdemPagamentoService> vendaOrdemPagamentoService;
        std::shared_ptr<IVendaService> vendaService;
        std::shared_ptr<IOrdemPagamentoConfigPosService> ordemPagamentoConfigPosService;
        // The device id payments are made on; the centralised base's when not given.
        std::function<QString()> idDispositivo;
    };

    explicit OrdemPagamentoLoadController(Servicos servicos, QObject* parent = nullptr);

    const QString& status() const { return status_; }
    bool loading() const { return loading_; }
    const QString& erro() const { return erro_; }
    bool hasError() const { return !erro_.isEmpty(); }
    bool importada() const { return status_ == QStringLiteral("Finalizada"); }

    // Checks the sale's first pending order.
    QCoro::Task<> load(std::shared_ptr<VendaStore> venda);
    // Cancels the sale's first pending order at the service and records it.
    QCoro::Task<> removerOrdem(std::shared_ptr<VendaStore> venda);

    QString toString() const;

private:
    // The frame of both: loading with "Carregando...", the failure's text kept and logged.
    QCoro::Task<> execute(std::function<QCoro::Task<>()> passo);
    void alterarStatus(const VendaOrdemPagamentoStore& ordem);
    // Adds the paid order's live payments to the sale; refuses the first unknown method before
    // anything is added.
    void importarPagamentos(VendaStore& venda, const OrdemPagamentoDto& ordem);

    Servicos s_;
    QString status_ = QStringLiteral("Pendente");
    bool loading_ = false;
    QString erro_;
};
