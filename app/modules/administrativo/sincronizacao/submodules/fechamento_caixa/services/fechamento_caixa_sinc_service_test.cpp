#include "app/modules/administrativo/sincronizacao/submodules/fechamento_caixa/services/fechamento_caixa_sinc_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/sangria/services/sangria_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/suprimento/services/suprimento_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/contracts/contract_type_exception.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"

namespace fechamento_caixa_sinc_service_test {

using Json = nlohmann::ordered_json;

class CaixaSincServiceTest : public SincronizacaoNuvemTest {
public:
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("FechamentosCaixas"), QStringLiteral("fechamento_caixa"));
            s.serveEntity(QStringLiteral("suprimentos"), QStringLiteral("suprimento"));
        });
    }

    static QDateTime criado(int i) { return QDateTime(QDate(2026, 10, 1), QTime(8, 0)).addSecs(i * 60); }

    // The records each POST of an initial upload to `endPoint` carried.
    QList<int> enviadosPorPagina(const QString& endPoint) {
        QList<int> tamanhos;
        for (const LoopbackRequest& request : base.requestsTo(endPoint + QStringLiteral("/carga-inicial")))
            tamanhos << int(Json::parse(request.body.toStdString()).size());
        return tamanhos;
    }

    // A feed entry announcing the insert of that record by device `dispositivo`.
    static SincronizacaoContract entrada(const QString& nomeEntidade, const QString& idEntidade,
                                         const QString& dispositivo = kOutro) {
        SincronizacaoDto change;
        change.base = BaseDtoFields{QStringLiteral("1"), {}, {}, {}};
        change.nomeEntidade = nomeEntidade;
        change.idEntidade = idEntidade;
        change.operacao = SincronizacaoDto::kInsert;
        Json json = SincronizacaoContract(change, QString()).toJson();
        json["idDispositivo"] = dispositivo.toStdString();
        SincronizacaoContract contract(std::nullopt, kEste);
        contract.fromJson(json);
        return contract;
    }

    LoadingDialogController loading{QStringLiteral("Carregando")};
};

// 301 rows go after one DELETE of the cloud's table, in the entity's own page size.
TEST_F(CaixaSincServiceTest, TheInitialUploadSendsClosingsInTwoHundredsAndMovementsInThreeHundreds) {
    FechamentoCaixaSincService caixas(std::make_shared<FechamentoCaixaRepositoryLocal>());
    SangriaSincService sangrias(std::make_shared<SangriaRepositoryLocal>());
    db()->transaction([&](Transaction& txn) {
        for (int i = 0; i < 301; ++i) {
            FechamentoCaixaDto caixa;
            caixa.base = BaseDtoFields{QStringLiteral("fc%1").arg(i), criado(i), {}, {}};
            caixa.dataAbertura = criado(i);
            caixa.dataFechamento = criado(i).addSecs(30);
            caixa.idDispositivo = kEste;
            FechamentoCaixaFormaPagamentoDto total;
            total.base = BaseDtoFields{QStringLiteral("t%1").arg(i), criado(i), {}, {}};
            total.formaPagamento = EnumFormaPagamento::pix;
            total.valor = 10.0 + i;
            total.idDispositivo = kEste;
            caixa.fechamentoCaixaFormaPagamentos = {total};
            FechamentoCaixaRepositoryLocal().saveInTransaction(caixa, txn, true);
            SangriaDto sangria;
            sangria.base = BaseDtoFields{QStringLiteral("s%1").arg(i), criado(i), {}, {}};
            sangria.valor = -1.0;
            sangria.idDispositivo = kEste;
            SangriaRepositoryLocal().saveInTransaction(sangria, txn, true);
        }
    });

    struct Caso {
        ISincService& sinc;
        QString endPoint;
        QList<int> paginas;
    };
    for (const Caso& caso : {Caso{caixas, QStringLiteral("FechamentosCaixas"), {200, 101}},
                             Caso{sangrias, QStringLiteral("sangrias"), {300, 1}}}) {
        SCOPED_TRACE(caso.endPoint.toStdString());
        const qsizetype antes = chamadas().size();
        caso.sinc.enviarCargaInicial(loading);
        EXPECT_EQ(chamadas().mid(antes), (QStringList{"DELETE " + caso.endPoint + "/remover/todos",
                                                      "POST " + caso.endPoint + "/carga-inicial",
                                                      "POST " + caso.endPoint + "/carga-inicial"}));
        EXPECT_EQ(enviadosPorPagina(caso.endPoint), caso.paginas);
    }
    std::vector<Json> nuvem;
    base.withStore([&](FakeCentralizedBaseStore& s) { nuvem = s.records(QStringLiteral("FechamentosCaixas")); });
    ASSERT_EQ(nuvem.size(), 301u);
    const Json& primeiro = nuvem.front();
    EXPECT_EQ(primeiro.at("id"), "fc0");
    EXPECT_EQ(primeiro.at("idDispositivo"), kEste.toStdString());
    ASSERT_EQ(primeiro.at("fechamentoCaixaFormaPagamentos").size(), 1u);
    EXPECT_EQ(primeiro.at("fechamentoCaixaFormaPagamentos")[0].at("valor").dump(), "10.0");
    EXPECT_EQ(primeiro.at("fechamentoCaixaFormaPagamentos")[0].at("idFechamentoCaixa"), "fc0");
}

// Another device's closing arrives whole, with its totals; one whose total the server wrote as
// an integer is refused and stores nothing.
TEST_F(CaixaSincServiceTest, AClosingFromTheFeedIsStoredWithItsTotalsAndAnIntegralTotalIsRefused) {
    FechamentoCaixaSincService caixas(std::make_shared<FechamentoCaixaRepositoryLocal>());
    const Json caixa{{"id", "fc-outro"},
                     {"dataHoraCriado", "2026-10-02T08:00:00.000"},
                     {"dataHoraDeletado", nullptr},
                     {"idDispositivo", kOutro.toStdString()},
                     {"dataAbertura", "2026-10-02T08:00:00.000"},
                     {"dataFechamento", "2026-10-02T18:00:00.000"},
                     {"fechamentoCaixaFormaPagamentos",
                      {{{"id", "t-din"}, {"dataHoraCriado", "2026-10-02T18:00:00.000"}, {"dataHoraDeletado", nullptr},
                        {"idDispositivo", kOutro.toStdString()}, {"formaPagamento", 0}, {"valor", 120.0},
                        {"idFechamentoCaixa", "fc-outro"}},
                       {{"id", "t-pix"}, {"dataHoraCriado", "2026-10-02T18:00:00.000"}, {"dataHoraDeletado", nullptr},
                        {"idDispositivo", kOutro.toStdString()}, {"formaPagamento", 3}, {"valor", 35.5},
                        {"idFechamentoCaixa", "fc-outro"}}}}};
    Json integral = FakeCentralizedBaseStore::comNumerosIntegrais(caixa);
    integral["id"] = "fc-integral";
    base.withStore([&](FakeCentralizedBaseStore& s) {
        s.put(QStringLiteral("FechamentosCaixas"), caixa);
        s.put(QStringLiteral("FechamentosCaixas"), integral);
    });

    caixas.sincFromCloud(entrada(QStringLiteral("fechamento_caixa"), QStringLiteral("fc-outro")));
    const auto lido = FechamentoCaixaRepositoryLocal().getById(QStringLiteral("fc-outro"));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->idDispositivo, kOutro);
    EXPECT_EQ(lido->dataFechamento, QDateTime(QDate(2026, 10, 2), QTime(18, 0)));
    ASSERT_EQ(lido->fechamentoCaixaFormaPagamentos.size(), 2);
    EXPECT_DOUBLE_EQ(lido->valorTotal(), 155.5);

    EXPECT_THROW(caixas.sincFromCloud(entrada(QStringLiteral("fechamento_caixa"), QStringLiteral("fc-integral"))),
                 ContractTypeException);
    EXPECT_EQ(linhas(QStringLiteral("fechamento_caixa")), 1);
    EXPECT_EQ(linhas(QStringLiteral("fechamento_caixa_forma_pagamento")), 2);
}

// A deposit from another device is stored as the withdrawals are; the device's own deposit
// coming back is not applied again.
TEST_F(CaixaSincServiceTest, ADepositFromTheFeedIsStoredUnlessItIsThisDevicesOwn) {
    SuprimentoSincService suprimentos(std::make_shared<SuprimentoRepositoryLocal>());
    for (const QString& dispositivo : {kOutro, kEste}) {
        Json suprimento = sangriaNuvem(QStringLiteral("sup-") + dispositivo.left(4), 50.0, dispositivo);
        suprimento["observacao"] = "Troco";
        base.withStore([&](FakeCentralizedBaseStore& s) { s.put(QStringLiteral("suprimentos"), suprimento); });
        suprimentos.sincFromCloud(entrada(QStringLiteral("suprimento"), QStringLiteral("sup-") + dispositivo.left(4), dispositivo));
    }
    const QList<SuprimentoDto> locais = SuprimentoRepositoryLocal().getAll();
    ASSERT_EQ(locais.size(), 1);
    EXPECT_EQ(locais.first().idDispositivo, kOutro);
    EXPECT_EQ(locais.first().observacao, QStringLiteral("Troco"));
    EXPECT_DOUBLE_EQ(locais.first().valor, 50.0);
}

}  // namespace fechamento_caixa_sinc_service_test
