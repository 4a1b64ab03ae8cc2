#include "app/modules/administrativo/sincronizacao/submodules/venda_atendimento/services/venda_atendimento_sinc_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/testdata/linha_minima.h"
#include "app/modules/administrativo/sincronizacao/testdata/mesas_comandas_nuvem_test.h"

namespace venda_atendimento_sinc_service_test {

class VendaAtendimentoSincServiceTest : public MesasComandasNuvemTest {
public:
    // A session as the centralised base holds it.
    static Json atendimento(const QString& id, const QString& idVenda, const QString& identificador,
                            const QString& idMesa = QString()) {
        VendaAtendimentoDto a;
        a.base = BaseDtoFields{id, QDateTime(QDate(2026, 12, 1), QTime(20, 0)), {}, {}};
        a.idVenda = idVenda;
        a.idMesa = idMesa;
        a.identificador = identificador;
        return VendaAtendimentoContract(a, kOutro).toJson();
    }
    // An open sale carrying its session, as sales reach the centralised base.
    static Json venda(const QString& id, const Json& atendimento) {
        return Json{{"id", id.toStdString()}, {"dataHoraDeletado", nullptr}, {"dataHoraFinalizada", nullptr},
                    {"vendaAtendimento", atendimento}};
    }
    QList<LoopbackRequest> pedidos(const char* caminho) { return base.requestsTo(QString::fromLatin1(caminho)); }

    VendaAtendimentoSincService sinc{std::make_shared<VendaAtendimentoRepository>()};
};

// The identifier travels as the only key of the body, as typed; the answer says whether any
// device of the company holds an open session under it.
TEST_F(VendaAtendimentoSincServiceTest, TheCloudChecksAskTheCentralisedBaseAcrossDevices) {
    EXPECT_TRUE(sinc.verificaIdentificadorDisponivel(QStringLiteral("M12")));
    ASSERT_EQ(pedidos("vendaAtendimento/disponivel/identificador").size(), 1);
    EXPECT_EQ(pedidos("vendaAtendimento/disponivel/identificador")[0].method, QStringLiteral("POST"));
    EXPECT_EQ(pedidos("vendaAtendimento/disponivel/identificador")[0].body, QByteArray(R"({"identificador":"M12"})"));
    EXPECT_FALSE(sinc.existsAtendimentoAberto());

    // A loose session opened on another device under "m12 ".
    naNuvem(QStringLiteral("vendas"), venda(QStringLiteral("v1"), atendimento(QStringLiteral("a1"), QStringLiteral("v1"),
                                                                              QStringLiteral("m12 "))));
    EXPECT_FALSE(sinc.verificaIdentificadorDisponivel(QStringLiteral("M12")));
    EXPECT_TRUE(sinc.existsAtendimentoAberto());
    EXPECT_FALSE(sinc.existsAtendimentoAbertoEmMesaOuComanda());

    // Its sale finished, and a table's session whose sale the base does not hold yet.
    Json finalizada = venda(QStringLiteral("v1"), atendimento(QStringLiteral("a1"), QStringLiteral("v1"), QStringLiteral("m12 ")));
    finalizada["dataHoraFinalizada"] = "2026-12-01T21:00:00.000";
    naNuvem(QStringLiteral("vendas"), finalizada);
    naNuvem(QStringLiteral("vendaAtendimento"),
            atendimento(QStringLiteral("a2"), QStringLiteral("v2"), QStringLiteral("3"), QStringLiteral("mesa-3")));
    EXPECT_TRUE(sinc.verificaIdentificadorDisponivel(QStringLiteral("M12")));
    EXPECT_TRUE(sinc.existsAtendimentoAbertoEmMesaOuComanda());
    EXPECT_EQ(pedidos("vendaAtendimento/exists/atendimento-aberto-mesa-comanda")[0].method, QStringLiteral("GET"));
}

// The sale's sync asks for the open sale of a table or tab; the double answers it from the
// sessions it holds, and 204 while there is none.
TEST_F(VendaAtendimentoSincServiceTest, TheOpenSaleOfATableOrTabIsAnsweredOrNoContent) {
    naNuvem(QStringLiteral("vendas"), venda(QStringLiteral("v1"), atendimento(QStringLiteral("a1"), QStringLiteral("v1"),
                                                                              QStringLiteral("3"), QStringLiteral("mesa 3"))));
    EXPECT_EQ(BaseCentralizadaApi::get(QStringLiteral("vendas/atendimento-da-mesa/") + Api::pathSegment(QStringLiteral("mesa 3")))
                  .at("id"),
              "v1");
    EXPECT_THROW(BaseCentralizadaApi::get(QStringLiteral("vendas/atendimento-da-mesa/mesa-4")), NoContentException);
    EXPECT_THROW(BaseCentralizadaApi::get(QStringLiteral("vendas/atendimento-da-comanda/mesa%203")), NoContentException);
}

// A check whose answer lacks its boolean fails rather than answering for the company.
TEST_F(VendaAtendimentoSincServiceTest, AnAnswerWithoutItsBooleanFailsTheCheck) {
    base.script(QStringLiteral("POST"), QStringLiteral("vendaAtendimento/disponivel/identificador"),
                {LoopbackResponse::of(200, R"({})")});
    base.script(QStringLiteral("GET"), QStringLiteral("vendaAtendimento/exists/atendimento-aberto"),
                {LoopbackResponse::of(200, R"({"exists":"true"})")});
    base.script(QStringLiteral("GET"), QStringLiteral("vendaAtendimento/exists/atendimento-aberto-mesa-comanda"),
                {LoopbackResponse::of(500, R"({"message":"falhou"})")});
    EXPECT_THROW(sinc.verificaIdentificadorDisponivel(QStringLiteral("M12")), AppException);
    EXPECT_THROW(sinc.existsAtendimentoAberto(), AppException);
    EXPECT_THROW(sinc.existsAtendimentoAbertoEmMesaOuComanda(), AppException);
}

// A patch the base refuses, for a record it lacks or a position no id stands at, leaves every
// session it named as it was, the one kept inside its sale too.
TEST_F(VendaAtendimentoSincServiceTest, ARefusedPatchChangesNoSession) {
    naNuvem(QStringLiteral("vendas"), venda(QStringLiteral("v1"), atendimento(QStringLiteral("a1"), QStringLiteral("v1"),
                                                                              QStringLiteral("3"), QStringLiteral("mesa-3"))));
    const Json antes = naNuvem(QStringLiteral("vendas")).at(0);
    struct Caso {
        const char* nome;
        QStringList ids;
        int posicaoDaVersao;
    };
    for (const Caso& caso : {Caso{"an unknown id", {"a1", "a9"}, 1}, Caso{"a position past the ids", {"a1", "a1"}, 2}}) {
        const QList<Operations> operacoes{Operations(QStringLiteral("EmFechamento"), true, caso.ids[0], 0),
                                          Operations(QStringLiteral("Versao"), 2, caso.ids[1], caso.posicaoDaVersao)};
        EXPECT_THROW(sinc.updatePatch(JsonPatchDocument(caso.ids, operacoes)), AppException) << caso.nome;
        EXPECT_EQ(naNuvem(QStringLiteral("vendas")).at(0), antes) << caso.nome;
    }
    EXPECT_EQ(pedidos("vendaAtendimento").size(), 2);
}

// Every listener hears of each session a download handled; one that ends its subscription
// leaves the others listening.
TEST_F(VendaAtendimentoSincServiceTest, EverySessionADownloadHandledReachesEachListenerStillListening) {
    inserirLinhaMinima(*db(), QStringLiteral("venda"), {{QStringLiteral("id_venda"), QStringLiteral("v1")}});
    naNuvem(QStringLiteral("vendaAtendimento"), atendimento(QStringLiteral("a1"), QStringLiteral("v1"), QStringLiteral("7")));
    naNuvem(QStringLiteral("vendaAtendimento"), atendimento(QStringLiteral("a2"), QStringLiteral("v1"), QStringLiteral("8")));
    QStringList grade;
    QStringList painel;
    auto daGrade = sinc.salvos().listenSaved([&](const VendaAtendimentoDto& a) { grade << a.identificador; });
    auto doPainel = sinc.salvos().listenSaved([&](const VendaAtendimentoDto& a) { painel << a.identificador; });

    sinc.sincFromCloud(entrada(QStringLiteral("venda_atendimento"), QStringLiteral("a1"), SincronizacaoDto::kInsert));
    daGrade.reset();
    sinc.sincFromCloud(entrada(QStringLiteral("venda_atendimento"), QStringLiteral("a2"), SincronizacaoDto::kUpdate));

    EXPECT_EQ(grade, QStringList{"7"});
    EXPECT_EQ(painel, (QStringList{"7", "8"}));
    EXPECT_EQ(sinc.salvos().listeners(), 1);
    EXPECT_EQ(linhas(QStringLiteral("venda_atendimento")), 2);
}

// The sessions travel inside their sales: the initial loads neither clear nor send nor fetch them.
TEST_F(VendaAtendimentoSincServiceTest, TheInitialLoadsLeaveTheSessionsAlone) {
    inserirLinhaMinima(*db(), QStringLiteral("venda"), {{QStringLiteral("id_venda"), QStringLiteral("v1")}});
    VendaAtendimentoDto local;
    local.base = BaseDtoFields{QStringLiteral("aqui"), QDateTime(QDate(2026, 12, 1), QTime(9, 0)), {}, {}};
    local.idVenda = QStringLiteral("v1");
    local.identificador = QStringLiteral("1");
    VendaAtendimentoRepository().save(local, true);
    naNuvem(QStringLiteral("vendaAtendimento"), atendimento(QStringLiteral("la"), QStringLiteral("v9"), QStringLiteral("2")));

    sinc.enviarCargaInicial(loading);
    sinc.buscarCargaInicial(loading);

    EXPECT_EQ(chamadas(), QStringList());
    EXPECT_EQ(naNuvem(QStringLiteral("vendaAtendimento")).size(), 1u);
    EXPECT_EQ(linhas(QStringLiteral("venda_atendimento")), 1);
}

}  // namespace venda_atendimento_sinc_service_test
