/*
 * Supplies what a counter controller needs to run on a real database file. `SetUp` prepares the
 * device, city and company rows; a test then takes `servicos` and, where needed, `adicionais`,
 * adjusts the returned structs and builds `controller` from them. The repositories kept as members
 * are shared between the services, while the others are created afresh at each call.
 */
#pragma once

#include "app/app_controller.h"
#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/repositories/permissoes_repository_local.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/services/permissoes_service.h"
#include "app/modules/app_config/repositories/app_config_default_uf_repository_local.h"
#include "app/modules/app_config/repositories/app_config_repository_local.h"
#include "app/modules/app_config/services/app_config_service.h"
#include "app/modules/administrativo/config_mesas_comandas/services/config_mesas_comandas_service.h"
#include "app/modules/administrativo/config_taxa_servico/repositories/taxa_servico_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_atendimento_repository.h"
#include "app/modules/pdv/submodules/venda/services/venda_service.h"
#include "app/modules/rovix/services/rovix_service.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/fechamento_caixa_service.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/modules/produto/submodules/prod_complemento/services/prod_complemento_service.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/shared/time/testdata/manual_clock.h"

// The counter's controller over a real database file: a company in São Paulo, this device
// "d1", the clock at 2 January 2026 10:00 and the catalogue's services on the same file.
class PdvControllerBancoTest : public ProdutoDatabaseTest {
protected:
    // The base class goes first because the statements below already use its database.
    void SetUp() override {
        ProdutoDatabaseTest::SetUp();
        central.setIdDispositivo(QStringLiteral("d1"));
        // There is no WHERE clause, so this changes the rows present and relies on the settings
        // row existing; on an empty table it would do nothing.
        db()->execute("UPDATE app_config SET serial_hardware = 'este-computador', serial_aplicativo = 'APP-1'");
        // The city goes in before the company because the company row refers to it through
        // `id_cidade` "sp".
        VendaBancoFixture::inserir(*db(), "cidade", {{"id_cidade", "sp"}, {"codigo_cidade", 3550308}, {"descricao", "São Paulo"}, {"sigla_estado", "SP"}});
        VendaBancoFixture::inserir(*db(), "dados_empresa", {{"id_dados_empresa", "e1"}, {"cpf_cnpj", "12345678000195"}, {"id_cidade", "sp"}});
    }

    void TearDown() override {
        // Members are destroyed only after `TearDown` returns, so without this reset the
        // controller would still be alive while the base class tears down the database it works
        // on.
        controller.reset();
        ProdutoDatabaseTest::TearDown();
    }

    // `dialogos` may be null for tests that open none of these dialogs; a fixture built on this
    // one passes null and sets other dialogs on the result.
    PdvController::Servicos servicos(std::shared_ptr<IPdvDialogos> dialogos) {
        PdvController::Servicos s;
        s.dadosEmpresaService = std::make_shared<DadosEmpresaService>(empresas);
        // Just the repository is given; the four null collaborators mean that a test through this
        // service has to stay with what the local product repository can do.
        s.produtoService = std::make_shared<ProdutoService>(produtos, nullptr, nullptr, nullptr, nullptr);
        s.suprimentoService = std::make_shared<SuprimentoService>(suprimentos);
        s.sangriaService = std::make_shared<SangriaService>(sangrias);
        // The closing service reads the same supply and withdrawal repositories as the two
        // services above, so what they record is what the closing finds in the file.
        s.fechamentoCaixaService = std::make_shared<FechamentoCaixaService>(
            std::make_shared<FechamentoCaixaRepositoryLocal>(),
            FechamentoCaixaService::Fontes{suprimentos, sangrias, std::make_shared<VendaRepositoryLocal>()});
        // A plain pointer without ownership: `app` has to outlive the controller that receives it.
        s.appController = &app;
        s.nfeConfigService = std::make_shared<NfeConfigService>(std::make_shared<NfeConfigRepositoryLocal>());
        s.balancaCheckoutConfigService =
            std::make_shared<BalancaCheckoutConfigService>(std::make_shared<BalancaCheckoutConfigRepositoryLocal>());
        s.appConfigService = std::make_shared<AppConfigService>(std::make_shared<AppConfigRepositoryLocal>(), empresas,
                                                                std::make_shared<AppConfigDefaultUfRepositoryLocal>());
        s.configBalancaEtiquetadoraService =
            std::make_shared<ConfigBalancaEtiquetadoraService>(std::make_shared<ConfigBalancaEtiquetadoraRepositoryLocal>());
        s.permissoesService = std::make_shared<PermissoesService>(std::make_shared<PermissoesRepositoryLocal>());
        s.dialogos = std::move(dialogos);
        s.prodComplementoService = complementos;
        s.prodComposicaoService = std::make_shared<ProdComposicaoService>(complementos);
        // Composition items store product ids, which this function turns into products. It
        // captures a copy of the shared pointer rather than `this`, so it stays valid for as long
        // as the repository keeps it.
        s.prodComposicaoItemService = std::make_shared<ProdComposicaoItemService>(
            std::make_shared<ProdComposicaoItemRepositoryLocal>(
                [produtos = produtos](const QStringList& ids) { return produtos->getByIds(ids); }),
            nullptr);
        s.vendaAtendimentoService = std::make_shared<VendaAtendimentoService>(
            std::make_shared<VendaAtendimentoRepository>(), nullptr, std::make_shared<TaxaServicoRepositoryLocal>());
        return s;
    }

    // The sales (for a customer's count), the tables-and-tabs and the driver-app settings.
    PdvController::ServicosAdicionais adicionais() {
        // Returned by value, so a derived fixture can replace a service, such as `vendaService`,
        // before building the controller.
        PdvController::ServicosAdicionais a;
        VendaService::Dependencias vendas;
        // The repository is the one dependency set here, which is enough for reading sales; a test
        // that also needs fiscal notes or accounts receivable has to supply a fuller sale service.
        vendas.repository = std::make_shared<VendaRepositoryLocal>();
        a.vendaService = std::make_shared<VendaService>(vendas);
        a.configMesasComandasService = std::make_shared<ConfigMesasComandasService>();
        a.rovixService = std::make_shared<RovixService>();
        return a;
    }

    // Declared before the other members, so the clock is constructed ahead of them and destroyed
    // after them.
    ManualClock relogio{QDateTime(QDate(2026, 1, 2), QTime(10, 0))};
    AppController app;
    std::shared_ptr<DadosEmpresaRepositoryLocal> empresas = std::make_shared<DadosEmpresaRepositoryLocal>();
    std::shared_ptr<SangriaRepositoryLocal> sangrias = std::make_shared<SangriaRepositoryLocal>();
    std::shared_ptr<SuprimentoRepositoryLocal> suprimentos = std::make_shared<SuprimentoRepositoryLocal>();
    std::shared_ptr<ProdComplementoService> complementos =
        std::make_shared<ProdComplementoService>(std::make_shared<ProdComplementoRepositoryLocal>());
    std::shared_ptr<ProdutoRepositoryLocal> produtos = std::make_shared<ProdutoRepositoryLocal>();
    // Empty until a test builds it from the structs above. Being the last member it is also
    // destroyed first, before `app`, to which it was given a plain pointer.
    std::unique_ptr<PdvController> controller;
};
