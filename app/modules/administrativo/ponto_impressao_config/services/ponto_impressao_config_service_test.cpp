/*
 * Exercises linking and unlinking a kitchen monitor through the real service and the local
 * repository on a test database, with recorders in place of the cloud and the app-linking client.
 * The fixture's `base` switches the centralised base on, which decides whether a call may leave
 * the device. Tests then compare three things: what the service answered, what the recorders
 * received and what the table's row holds. Points are usually stored first, since linking one that
 * has no row follows another path.
 */
#include "app/modules/administrativo/ponto_impressao_config/services/ponto_impressao_config_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/ponto_impressao_config/services/i_ponto_impressao_config_sinc_service.h"
#include "app/shared/api/i_vinculacao_api.h"
#include "app/shared/dtos/testdata/base_centralizada_de_teste.h"
#include "app/testdata/app_database_test.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {

// The app-linking service as the link sees it: every body it was sent, and the answer it gives.
class VinculacaoGravada : public IVinculacaoApi {
public:
    // The body is recorded before the answer is given, so an empty `corpos` proves that no request
    // was attempted.
    nlohmann::ordered_json post(const nlohmann::ordered_json& body) override {
        corpos.push_back(body);
        return resposta;
    }
    std::vector<nlohmann::ordered_json> corpos;
    nlohmann::ordered_json resposta = {{"idVinculacaoAplicativo", "v-77"}};
};

class SincGravada : public IPontoImpressaoConfigSincService {
public:
    PontoImpressaoConfigDto post(const PontoImpressaoConfigDto& ponto) override { return ponto; }
    PontoImpressaoConfigDto put(const PontoImpressaoConfigDto& ponto) override { return ponto; }
    // Throws before recording, so `desvinculados` lists just the unlinks the cloud accepted.
    void desvincularMonitorKds(const PontoImpressaoConfigDto& ponto) override {
        if (falha) throw AppException(QStringLiteral("Servidor indisponível."));
        desvinculados << ponto.base.id;
    }
    QStringList desvinculados;
    bool falha = false;
};

class PontoImpressaoConfigServiceTest : public AppDatabaseTest {
protected:
    PontoImpressaoConfigDto ponto(const QString& descricao = QStringLiteral("Cozinha")) {
        PontoImpressaoConfigDto p;
        p.descricao = descricao;
        p.servidor = QStringLiteral("127.0.0.1");
        p.porta = QStringLiteral("9100");
        p.numeroColunas = 48;
        p.impressaoHabilitada = true;
        p.monitorKdsHabilitado = true;
        return p;
    }
    // Saves through the service, so the path depends on `base` at the time of the call. With the
    // centralised base on, the save goes through `sinc`, whose `post` and `put` hand the point
    // back unchanged.
    PontoImpressaoConfigDto guardado(const QString& vinculo = QString()) {
        PontoImpressaoConfigDto p = ponto();
        p.monitorKdsIdVinculacao = vinculo;
        return service.saveOrUpdate(p);
    }
    // Reads the column straight from the table, so that a wrong value in the answered point cannot
    // hide what was really stored.
    QVariant vinculoGuardado(const QString& id) {
        return db()->rawQuery("SELECT monitor_kds_id_vinculacao FROM config_ponto_impressao WHERE "
                              "id_config_ponto_impressao = ?",
                              {id})
            .first()
            .first();
    }
    // Gives a null text when nothing was thrown, so comparing it with an expected message also
    // fails when the call wrongly succeeds. Exceptions of other types pass through and fail the
    // test.
    static QString mensagem(const std::function<void()>& f) {
        try {
            f();
        } catch (const AppException& e) {
            return e.message();
        }
        return {};
    }

    BaseCentralizadaDeTeste base;
    std::shared_ptr<VinculacaoGravada> vinculacao = std::make_shared<VinculacaoGravada>();
    std::shared_ptr<SincGravada> sinc = std::make_shared<SincGravada>();
    ContextoVinculacaoMonitorKds contexto = [] {
        ContextoVinculacaoMonitorKds c;
        DadosEmpresaDto empresa;
        empresa.nome = QStringLiteral("Pão Quente");
        empresa.cpfCnpj = QStringLiteral("12345678000195");
        c.dadosEmpresa = empresa;
        c.idCliente = 4321;
        c.nomeAplicativo = QStringLiteral("Caixa Fácil");
        return c;
    }();
    // Declared last because its initialiser uses `sinc` and `vinculacao`, which must be built
    // before it. The lambda captures the fixture and copies `contexto` at each call, so a test can
    // change the context between two links without building another service.
    PontoImpressaoConfigService service{std::make_shared<PontoImpressaoConfigRepositoryLocal>(), sinc, vinculacao,
                                        [this] { return contexto; }};
};

// Without the centralised base nothing leaves the device: the link is refused before any
// request, and unlinking only changes the local row.
TEST_F(PontoImpressaoConfigServiceTest, WithoutTheCentralisedBaseOnlyTheLocalRowChanges) {
    // Stored with a link already in place, so that the unlink below has something to clear.
    const PontoImpressaoConfigDto p = guardado(QStringLiteral("v-1"));
    EXPECT_EQ(mensagem([&] { service.vincularMonitorKDS(QStringLiteral("ab12"), p); }),
              QStringLiteral("Sincronização com o cloud não está ativada."));
    EXPECT_TRUE(vinculacao->corpos.empty());

    const std::optional<PontoImpressaoConfigDto> desvinculado = service.desvincularMonitorKDS(p);
    ASSERT_TRUE(desvinculado);
    EXPECT_TRUE(desvinculado->monitorKdsIdVinculacao.isNull());
    EXPECT_TRUE(vinculoGuardado(p.base.id).isNull());
    EXPECT_TRUE(sinc->desvinculados.isEmpty());
    // The one stored row carries a last-change time after the local unlink.
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_ponto_impressao WHERE data_hora_ultima_alteracao IS NOT NULL"), 1);

    // An id with no row answers none instead of creating the point.
    PontoImpressaoConfigDto nuncaGuardado = ponto(QStringLiteral("Bar"));
    nuncaGuardado.base.id = QStringLiteral("nao-existe");
    EXPECT_FALSE(service.desvincularMonitorKDS(nuncaGuardado));
}

// The three cases each break one precondition and satisfy the others, so the message shows which
// rule refused the link. The centralised base is on, otherwise its own refusal would come first
// and hide them.
TEST_F(PontoImpressaoConfigServiceTest, ALinkIsRefusedWithTheRuleMessage) {
    base.setAtivada(true);
    struct Caso {
        const char* nome;
        QString codigo;
        QString descricao;
        bool semEmpresa;
        const char* mensagem;
    };
    for (const Caso& c : {Caso{"blank code", QStringLiteral("  "), QStringLiteral("Cozinha"), false,
                               "Código de vinculação não informado."},
                          Caso{"no company", QStringLiteral("ab12"), QStringLiteral("Cozinha"), true,
                               "Dados da empresa não encontrados."},
                          Caso{"point without a name", QStringLiteral("ab12"), QStringLiteral(" "), false,
                               "Nome do ponto de impressão não informado."}}) {
        const std::optional<DadosEmpresaDto> empresa = contexto.dadosEmpresa;
        if (c.semEmpresa) contexto.dadosEmpresa.reset();
        EXPECT_EQ(mensagem([&] { service.vincularMonitorKDS(c.codigo, ponto(c.descricao)); }),
                  QString::fromUtf8(c.mensagem))
            << c.nome;
        // Put back for the next case, which needs the company to get as far as the check of the
        // point's name.
        contexto.dadosEmpresa = empresa;
    }
    EXPECT_TRUE(vinculacao->corpos.empty());
}

// Compares the whole request body for a cloud base and for one on the shop's network. The code
// typed as "ab12" must go out as "AB12".
TEST_F(PontoImpressaoConfigServiceTest, TheLinkRequestDescribesThePointAndWhereTheServerIs) {
    base.setAtivada(true);
    const PontoImpressaoConfigDto p = guardado();
    struct Caso {
        bool redeLocal;
        nlohmann::ordered_json host, porta;
    };
    for (const Caso& c : {Caso{false, nullptr, nullptr}, Caso{true, "192.168.0.10", "5185"}}) {
        contexto.redeLocal = c.redeLocal;
        contexto.hostServidorLocal = QStringLiteral("192.168.0.10");
        service.vincularMonitorKDS(QStringLiteral("ab12"), p);
        const nlohmann::ordered_json esperado = {
            {"Codigo", "AB12"},
            {"Aplicativo", 2},
            {"CpfCnpj", "12345678000195"},
            {"NomeEmpresa", "Pão Quente"},
            {"IdCliente", 4321},
            {"AplicativoVinculado", 1},
            {"Host", c.host},
            {"Porta", c.porta},
            {"Detalhes",
             {{"IdPontoImpressao", p.base.id.toStdString()},
              {"NomeDispositivo", "Cozinha"},
              {"NomeAplicativo", "Caixa Fácil"},
              {"ServidorLocal", c.redeLocal}}}};
        // Stops the test here when nothing was sent, since `back()` on an empty vector is
        // undefined.
        ASSERT_FALSE(vinculacao->corpos.empty());
        // The dumped texts are compared, so a key out of place or a port written as a number
        // instead of text fails.
        EXPECT_EQ(vinculacao->corpos.back().dump(), esperado.dump()) << "keys and values in the service's order";
    }
}

// Follows the link id from the service's answer into the returned point and the row, over three
// answers: an id, none, and an id for a point that has no row.
TEST_F(PontoImpressaoConfigServiceTest, TheAnsweredLinkIdIsStoredOnTheSavedPointOnly) {
    base.setAtivada(true);
    const PontoImpressaoConfigDto p = guardado();
    const PontoImpressaoConfigDto vinculado = service.vincularMonitorKDS(QStringLiteral("ab12"), p);
    EXPECT_EQ(vinculado.monitorKdsIdVinculacao, QStringLiteral("v-77"));
    EXPECT_EQ(vinculoGuardado(p.base.id).toString(), QStringLiteral("v-77"));

    // `p` is still the copy made before the first link, but its row now holds "v-77". An answer
    // without an id must overwrite that value with null, not leave the earlier link standing.
    vinculacao->resposta = nlohmann::ordered_json::object();
    EXPECT_TRUE(service.vincularMonitorKDS(QStringLiteral("ab12"), p).monitorKdsIdVinculacao.isNull())
        << "an answer without a link id leaves the point without one";
    EXPECT_TRUE(vinculoGuardado(p.base.id).isNull());

    vinculacao->resposta = {{"idVinculacaoAplicativo", "v-88"}};
    // Has an id but no row. The caller still gets "v-88" in the returned point, while the table
    // keeps its single row.
    PontoImpressaoConfigDto novo = ponto(QStringLiteral("Bar"));
    novo.base.id = QStringLiteral("nunca-guardado");
    EXPECT_EQ(service.vincularMonitorKDS(QStringLiteral("cd34"), novo).monitorKdsIdVinculacao, QStringLiteral("v-88"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_ponto_impressao"), 1) << "a point never stored is not saved";
}

// The cloud is asked before the row is touched, so a refusal leaves both sides linked and the
// unlink can be tried again.
TEST_F(PontoImpressaoConfigServiceTest, AFailedCloudUnlinkKeepsTheLocalLink) {
    // Stored while the centralised base is still off, so the fixture's save stays local and the
    // cloud recorder is first used by the unlink.
    const PontoImpressaoConfigDto p = guardado(QStringLiteral("v-1"));
    base.setAtivada(true);
    sinc->falha = true;
    EXPECT_EQ(mensagem([&] { service.desvincularMonitorKDS(p); }), QStringLiteral("Servidor indisponível."));
    EXPECT_EQ(vinculoGuardado(p.base.id).toString(), QStringLiteral("v-1"));
    sinc->falha = false;
    ASSERT_TRUE(service.desvincularMonitorKDS(p));
    // A single id although unlinking was tried twice: the failed attempt threw before it was
    // recorded.
    EXPECT_EQ(sinc->desvinculados, QStringList{p.base.id});
    EXPECT_TRUE(vinculoGuardado(p.base.id).isNull());
}

}  // namespace
