#include <gtest/gtest.h>

#include "app/modules/administrativo/base_centralizada/enums/enum_status_cloud.h"
#include "app/modules/administrativo/instituicao_financeira/repositories/instituicao_financeira_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/sincronizacao_service.h"
#include "app/modules/administrativo/sincronizacao/stores/sincronizacao_store.h"
#include "app/modules/administrativo/sincronizacao/submodules/conta_pagar_receber/services/conta_pagar_receber_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/fechamento_caixa/services/fechamento_caixa_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/financeiro_config/services/financeiro_config_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/instituicao_financeira/services/instituicao_financeira_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/sangria/services/sangria_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/suprimento/services/suprimento_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"

namespace caixa_financeiro_carga_inicial_test {

// The first device sends its cash and finance records in the initial upload; a device that
// joins later gets them back through the engine's initial download, entity by entity in the
// registry's order, the receivables last.
class CaixaFinanceiroCargaInicialTest : public SincronizacaoNuvemTest {
public:
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("financeiroconfigs"), QStringLiteral("financeiro_config"));
            s.serveEntity(QStringLiteral("FechamentosCaixas"), QStringLiteral("fechamento_caixa"));
            s.serveEntity(QStringLiteral("instituicaoFinanceira"), QStringLiteral("instituicao_financeira"));
            s.serveEntity(QStringLiteral("suprimentos"), QStringLiteral("suprimento"));
            s.serveEntity(QStringLiteral("contaPagarReceber"), QStringLiteral("conta_pagar_receber"));
        });
    }

    SincronizacaoService& engine() {
        return motor({std::make_shared<FinanceiroConfigSincService>(std::make_shared<FinanceiroConfigRepositoryLocal>()),
                      std::make_shared<FechamentoCaixaSincService>(std::make_shared<FechamentoCaixaRepositoryLocal>()),
                      std::make_shared<InstituicaoFinanceiraSincService>(std::make_shared<InstituicaoFinanceiraRepositoryLocal>()),
                      std::make_shared<SangriaSincService>(std::make_shared<SangriaRepositoryLocal>()),
                      std::make_shared<SuprimentoSincService>(std::make_shared<SuprimentoRepositoryLocal>()),
                      std::make_shared<ContaPagarReceberSincService>(std::make_shared<ContaPagarReceberRepositoryLocal>())});
    }
};

TEST_F(CaixaFinanceiroCargaInicialTest, AJoiningDeviceDownloadsTheFirstDevicesSessionWithItsTotalsAndMovements) {
    const QDateTime abertura(QDate(2026, 12, 1), QTime(8, 0));
    FechamentoCaixaDto caixa;
    caixa.base = BaseDtoFields{QStringLiteral("fc-a"), abertura, {}, {}};
    caixa.dataAbertura = abertura;
    caixa.dataFechamento = abertura.addSecs(8 * 3600);
    caixa.idDispositivo = kEste;
    for (const auto& [forma, valor] : {std::pair{EnumFormaPagamento::dinheiro, 180.0}, std::pair{EnumFormaPagamento::pix, 42.5}}) {
        FechamentoCaixaFormaPagamentoDto total;
        total.base = BaseDtoFields{QStringLiteral("t-%1").arg(EnumFormaPagamentoExtension::value(forma)), abertura, {}, {}};
        total.formaPagamento = forma;
        total.valor = valor;
        total.idDispositivo = kEste;
        caixa.fechamentoCaixaFormaPagamentos.append(total);
    }
    FechamentoCaixaRepositoryLocal().save(caixa, true);
    sangria(QStringLiteral("s-a"), -30.0);
    InstituicaoFinanceiraDto banco;
    banco.base = BaseDtoFields{QStringLiteral("if-a"), abertura, {}, {}};
    banco.nome = QStringLiteral("Adquirente Sul");
    banco.cnpj = QStringLiteral("11.222.333/0001-81");
    InstituicaoFinanceiraRepositoryLocal().save(banco, true);
    LoadingDialogController loading{QStringLiteral("Carregando")};
    BaseCentralizadaDto record = *baseRepository->get();
    record.tabelasSincronizadas.clear();

    engine().enviarCargaInicial(loading, record);

    // A loose receivable another device left in the centralised base.
    base.withStore([](FakeCentralizedBaseStore& s) {
        s.put(QStringLiteral("contaPagarReceber"),
              {{"id", "conta-b"}, {"dataHoraCriado", "2026-12-01T09:00:00.000"}, {"idDispositivo", kOutro.toStdString()},
               {"tipoConta", 0}, {"positivaNegativa", 1}, {"valor", 60.0}, {"idVenda", nullptr}});
    });
    for (const char* tabela : {"fechamento_caixa_forma_pagamento", "fechamento_caixa", "sangria", "suprimento",
                               "instituicao_financeira", "financeiro_config"})
        db()->execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabela));
    QStringList mensagens;
    loading.setOnMessageChanged([&](const QString& m) { mensagens << m; });
    record.tabelasSincronizadas.clear();

    engine().buscarCargaInicial(loading, record);

    EXPECT_EQ(mensagens, (QStringList{"Sincronizando configurações financeiras\n0 de 1 baixados",
                                      "Sincronizando fechamentos de caixa\n0 de 1 baixados",
                                      "Sincronizando instituições financeiras\n0 de 1 baixados",
                                      "Sincronizando sangrias\n0 de 1 baixados",
                                      "Sincronizando Contas a receber\n0 de 1 baixados"}));
    EXPECT_EQ(baseRepository->get()->tabelasSincronizadas,
              (QStringList{"financeiroconfigs", "FechamentosCaixas", "instituicaoFinanceira", "sangrias", "suprimentos",
                           "contaPagarReceber"}));
    const auto baixado = FechamentoCaixaRepositoryLocal().getById(QStringLiteral("fc-a"));
    ASSERT_TRUE(baixado);
    EXPECT_EQ(baixado->idDispositivo, kEste);
    EXPECT_EQ(baixado->fechamentoCaixaFormaPagamentos.size(), 2);
    EXPECT_DOUBLE_EQ(baixado->valorTotal(), 222.5);
    const auto retirada = SangriaRepositoryLocal().getById(QStringLiteral("s-a"));
    ASSERT_TRUE(retirada);
    EXPECT_DOUBLE_EQ(retirada->valor, -30.0);
    EXPECT_EQ(linhas(QStringLiteral("financeiro_config")), 1);
    EXPECT_EQ(linhas(QStringLiteral("instituicao_financeira")), 1);
    EXPECT_EQ(linhas(QStringLiteral("conta_pagar_receber")), 1);
    EXPECT_EQ(integrityCheck(), QStringLiteral("ok"));
}

}  // namespace caixa_financeiro_carga_inicial_test
