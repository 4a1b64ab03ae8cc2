#pragma once

#include <memory>

#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub_operacao.h"
#include "testing/stand_ins/pagamento_hub/pagamento_hub_server.h"

// The real hub client of counter "SERIAL-PDV-1" connected to the hub's loopback double
// `servidor`, which must outlive it. Its requests wait a minute: a fixture's clock may run
// faster than the connection is made.
inline std::shared_ptr<IPagamentoHub> hubDoServidorDeTeste(PagamentoHubServer& servidor) {
    return std::make_shared<PagamentoHubOperacao>(PagamentoHub::novo([&servidor] {
        PagamentoHubOpcoes opcoes;
        opcoes.url = QUrl(servidor.url());
        opcoes.chave = PagamentoHubServer::kChave;
        opcoes.ssl = servidor.sslCliente();
        opcoes.timeoutRequisicaoMs = 60000;
        ClienteHubDto cliente;
        cliente.cpfCnpj = QStringLiteral("12345678000195");
        cliente.serial = QStringLiteral("SERIAL-PDV-1");
        cliente.pdv.versao = QStringLiteral("3.1.0");
        return PagamentoHub::Preparo{opcoes, PagamentoHubEncryterAes(PagamentoHubServer::kAesKey, PagamentoHubServer::kAesIv),
                                     cliente, {}};
    }));
}
