#pragma once

#include <QCoroTask>
#include <memory>

#include "app/modules/pagamento_integrado/dtos/pos_hub_dto.h"

class PagamentoHub;

// Links a POS app by the code it shows, through its own hub connection: the app as the hub
// announced it, or "Tempo excedido durante a conexão com o aplicativo." when none answered 10
// seconds after the start. The connection is closed at the end.
class PagamentoHubConexaoPOSService {
public:
    static inline const QString kTempoExcedido = QStringLiteral("Tempo excedido durante a conexão com o aplicativo.");
    static constexpr int kEsperaMs = 10000;

    explicit PagamentoHubConexaoPOSService(std::shared_ptr<PagamentoHub> hub);
    QCoro::Task<POSHubDto> vincularPOS(QString codigoVinculacao);

private:
    // The run holds the connection itself: the service may go before the run ends.
    static QCoro::Task<POSHubDto> executar(std::shared_ptr<PagamentoHub> hub, QString codigoVinculacao);

    std::shared_ptr<PagamentoHub> hub_;
};
