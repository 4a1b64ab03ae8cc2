/*
 * Builds the cards' service, and the dependencies of the controller above it, from local
 * repositories plus doubles that record calls. SetUp() creates the sale service and default
 * settings; a test then adjusts the public-to-the-fixture fields and calls servico() or
 * dependenciasController(). Most switches are read through callbacks at call time, so they can
 * change while the service lives. Those callbacks hold the fixture's this, so the service must not
 * be used after the fixture is gone.
 */
#pragma once

#include <QCoreApplication>
#include <QThread>

#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/services/comanda_config_service.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/services/mesa_config_service.h"
#include "app/modules/administrativo/config_mesas_comandas/testdata/sinc_numeros_gravado.h"
#include "app/modules/integracoes/delivery/services/integracoes_pedido_error_service.h"
#include "app/modules/mesas_comandas/controllers/mesas_comandas_controller.h"
#include "app/modules/mesas_comandas/services/mesa_comanda_service.h"
#include "app/modules/ordem_pagamento/services/ordem_pagamento_api_service.h"
#include "app/modules/ordem_pagamento/testdata/ordem_pagamento_stand_in.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_service_fixture.h"

// The POS terminals linked on this device, as a test lists them.
class PosVinculadosDeTeste : public IOrdemPagamentoConfigPosService {
public:
    // Finds no terminal by serial, even one listed in terminais; only getAll() reflects what the
    // test put there.
    std::optional<OrdemPagamentoConfigPosDto> getBySerial(const QString&) const override { return std::nullopt; }
    QList<OrdemPagamentoConfigPosDto> getAll() const override { return terminais; }
    QList<OrdemPagamentoConfigPosDto> terminais;
};

// The sessions the sync saves, as a test hands them over.
class AtendimentosSalvos : public IVendaAtendimentoSincService {
public:
    bool existsAtendimentoAberto() override { return false; }
    bool existsAtendimentoAbertoEmMesaOuComanda() override { return false; }
    // Whether each check of a loose service's identifier ran on the interface thread.
    bool verificaIdentificadorDisponivel(const QString&) override {
        // Records the thread before answering, one entry per check: true on the application's
        // thread, false on a worker.
        identificadorNaTela << (QThread::currentThread() == qApp->thread());
        return identificadorLivre;
    }
    QList<VendaAtendimentoDto> updatePatch(const JsonPatchDocument&) override { return {}; }
    // post and put echo the session they receive, so the caller sees a save that succeeded and
    // changed nothing.
    VendaAtendimentoDto post(const VendaAtendimentoDto& atendimento) override { return atendimento; }
    VendaAtendimentoDto put(const VendaAtendimentoDto& atendimento) override { return atendimento; }
    // The answer of the next checks; set to false to make every identifier look taken.
    bool identificadorLivre = true;
    QList<bool> identificadorNaTela;
};

// The cards' service over a real file: real sales, tables and sessions, payment orders on the
// maker's stand-in, and the centralised base as the test answers it (inactive at first).
class MesaComandaServiceTest : public VendaServiceTest {
protected:
    void SetUp() override {
        VendaServiceTest::SetUp();
        // Must exist before servico() or abrirMesa(), which use this same instance, so an override
        // of SetUp() has to call this one first.
        vendaService = std::make_shared<VendaService>(dependencias());
        config.habilitado = true;
        config.tipoAtendimento = EnumTipoAtendimentoConfig::mesas;
    }

    // Each call returns a new service with new repositories, while the sale service, the sync
    // doubles and the terminals are the fixture's own, shared by every service built.
    std::shared_ptr<MesaComandaService> servico() {
        MesaComandaService::Dependencias d;
        d.repository = std::make_shared<MesaComandaRepository>();
        d.vendas = std::make_shared<VendaRepositoryLocal>();
        d.mesasLocal = std::make_shared<MesaConfigRepositoryLocal>();
        // The table service and the cards' service work on the same local repository object.
        d.mesas = std::make_shared<MesaConfigService>(d.mesasLocal);
        d.mesaSinc = mesaSinc;
        // No sync is given to this session service, unlike the one in dependenciasController(),
        // which gets atendimentosSinc.
        d.atendimentos = std::make_shared<VendaAtendimentoService>(std::make_shared<VendaAtendimentoRepository>(), nullptr,
                                                                   std::make_shared<TaxaServicoRepositoryLocal>());
        d.ordensPagamento = std::make_shared<OrdemPagamentoApiService>(OrdemPagamentoApi(
            [] { return OrdemPagamentoEmpresa{QStringLiteral("Mercado Exemplo Ltda"), QStringLiteral("11222333000181"), QString()}; },
            tempoLimiteOrdensMs));
        d.vendaService = vendaService;
        d.vendaSinc = sinc;
        d.posLinks = pos;
        // Evaluated on each call: changing config or semConfig later affects a service already
        // built, and semConfig stands for settings that do not exist.
        d.config = [this] { return semConfig ? std::nullopt : std::optional<ConfigMesasComandasDto>(config); };
        d.baseAtiva = [this] { return baseAtiva; };
        d.postBase = [this](const QString& caminho, const nlohmann::ordered_json& corpo) {
            // Recorded before respostaBase runs, so the request is kept in postados even when that
            // callback throws. A post that goes through answers an empty JSON object.
            postados << qMakePair(caminho, corpo);
            if (respostaBase) respostaBase();
            return nlohmann::ordered_json::object();
        };
        d.notificarAlteracaoEstoque = [this] {
            ++estoqueNotificado;
            // Counts a subset of the line above: with three notices, one of them from a worker
            // thread, the counters end at 3 and 1.
            if (QThread::currentThread() != qApp->thread()) ++estoqueNotificadoForaDaTela;
        };
        return std::make_shared<MesaComandaService>(std::move(d));
    }

    // The screen's state over that service, listening to the test's saved-record streams.
    MesasComandasController::Dependencias dependenciasController() {
        MesasComandasController::Dependencias d;
        // Builds a separate service for the controller. It still shares mesaSinc and sinc with it,
        // so a record announced there can reach both.
        d.mesaComandaService = servico();
        d.atendimentoService = std::make_shared<VendaAtendimentoService>(std::make_shared<VendaAtendimentoRepository>(),
                                                                         atendimentosSinc,
                                                                         std::make_shared<TaxaServicoRepositoryLocal>());
        d.comandaConfigService = std::make_shared<ComandaConfigService>();
        d.pedidoErrorService = std::make_shared<IntegracoesPedidoErrorService>();
        // Always answers settings; semConfig affects only the cards' service.
        d.config = [this] { return std::optional<ConfigMesasComandasDto>(config); };
        d.mesaSinc = mesaSinc;
        d.vendaSinc = sinc;
        d.atendimentoSinc = atendimentosSinc;
        return d;
    }

    // Stores a table directly through the local repository, under an id chosen by the test so that
    // sales can point to it.
    void mesa(const QString& id, int numero) {
        MesaConfigDto m;
        m.base->id = id;
        m.numero = numero;
        MesaConfigRepositoryLocal().save(m, false);
    }

    // A table and its open service, stored as the counter stores it.
    VendaDto abrirMesa(const QString& idMesa, int numero) {
        // The table is stored first because the session refers to it by id. The identifier is the
        // table's number as text, so table 7 gives "7".
        mesa(idMesa, numero);
        VendaDto v = venda(EnumTipoVenda::atendimento, 30);
        v.atendimento->idMesa = idMesa;
        v.atendimento->identificador = QString::number(numero);
        return vendaService->saveOrUpdate(v);
    }

    ConfigMesasComandasDto config;
    // The payment-order client's time-out, which a test shortens.
    int tempoLimiteOrdensMs = OrdemPagamentoApi::kTimeoutMs;
    bool semConfig = false;
    bool baseAtiva = false;
    // Runs inside each post to the centralised base, after the request is recorded. An exception
    // thrown here reaches the service as a failed post; left empty, the post succeeds.
    std::function<void()> respostaBase;
    QList<QPair<QString, nlohmann::ordered_json>> postados;
    int estoqueNotificado = 0;
    // Stays 0 when all stock notices arrive on the interface thread.
    int estoqueNotificadoForaDaTela = 0;
    OrdemPagamentoStandIn servicoOrdens;
    std::shared_ptr<MesaSincGravado> mesaSinc =
        std::make_shared<MesaSincGravado>([](const MesaConfigDto& m) { return QString::number(m.numero); });
    std::shared_ptr<PosVinculadosDeTeste> pos = std::make_shared<PosVinculadosDeTeste>();
    std::shared_ptr<AtendimentosSalvos> atendimentosSinc = std::make_shared<AtendimentosSalvos>();
    std::shared_ptr<VendaService> vendaService;
};
