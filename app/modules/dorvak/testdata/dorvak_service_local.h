#pragma once

#include <memory>

#include "app/modules/dorvak/services/dorvak_service.h"
#include "app/modules/dorvak/submodules/config_dorvak/services/config_dorvak_service.h"
#include "app/modules/dorvak/submodules/sincronizacao_dorvak/services/sincronizacao_dorvak_service.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/shared/time/clock.h"

// The tax-data service's collaborators as the root binds them, on the local database: the
// client signs with the token the given settings hold and with the current clock.
inline DorvakService::Dependencias dorvakDependenciasLocais(std::shared_ptr<ConfigDorvakService> config) {
    DorvakService::Dependencias d;
    d.api = std::make_shared<DorvakApi>(DorvakApi::Fontes{.tokenArmazenado =
                                                              [config] {
                                                                  const std::optional<ConfigDorvakDto> c = config->get();
                                                                  return c && c->token ? *c->token : QString();
                                                              },
                                                          .nomeDispositivo = {},
                                                          .agoraMs = [] { return Clock::current().now().toMSecsSinceEpoch(); }});
    d.config = std::move(config);
    d.produtos = std::make_shared<ProdutoService>(std::make_shared<ProdutoRepositoryLocal>(), nullptr, nullptr, nullptr, nullptr);
    d.outbox = std::make_shared<SincronizacaoDorvakRepositoryLocal>();
    d.sincronizacoes = std::make_shared<SincronizacaoDorvakService>(d.outbox);
    return d;
}

// The same for a shop in MG, portal customer 991, without the service's settings of its own (so
// the service answers as a demonstration), as the stock entry's steps are tested.
inline std::shared_ptr<DorvakService> dorvakServiceDeLojaEmMinas() {
    DorvakService::Dependencias d =
        dorvakDependenciasLocais(std::make_shared<ConfigDorvakService>(std::make_shared<ConfigDorvakRepositoryLocal>()));
    d.dadosEmpresa = [] {
        DadosEmpresaDto empresa;
        empresa.cpfCnpj = QStringLiteral("11.222.333/0001-81");
        empresa.endereco.cidade = CidadeDto();
        empresa.endereco.cidade->siglaEstado = QStringLiteral("MG");
        return std::optional(empresa);
    };
    d.idClientePortal = [] { return std::optional<qint64>(991); };
    return std::make_shared<DorvakService>(std::move(d));
}
