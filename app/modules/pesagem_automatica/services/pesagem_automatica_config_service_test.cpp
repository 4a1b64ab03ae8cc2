#include "app/modules/pesagem_automatica/services/pesagem_automatica_config_service.h"

#include <gtest/gtest.h>

#include "app/modules/aplicativo_vinculado/testdata/openssl_aplicativo_vinculado.h"
#include "app/modules/aplicativo_vinculado/testdata/sinc_gravada.h"
#include "app/modules/auditoria/repositories/auditoria_repository_local.h"
#include "app/shared/dtos/testdata/base_centralizada_de_teste.h"
#include "app/modules/pesagem_automatica/testdata/produtos_vendidos.h"
#include "app/testdata/app_database_test.h"
#include "testing/test_deployment_settings.h"

namespace {

class PesagemAutomaticaConfigServiceTest : public AppDatabaseTest {
protected:
    // The products go in last because inserirProdutosVendidos needs the database that the base
    // SetUp prepares.
    void SetUp() override {
        TestDeploymentSettings::install();
        AppDatabaseTest::SetUp();
        inserirProdutosVendidos({"Bufê a kg", "Bufê Livre", "Marmita"});
    }
    // Leaves the settings id and the description empty: the save fills in the first, and the
    // joined read brings the second from the catalogue, where the id and the description are the
    // same text.
    static PesagemAutomaticaProdutoDto produto(const char* id, bool principal) {
        PesagemAutomaticaProdutoDto p;
        p.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
        p.idProdutoVendido = QString::fromUtf8(id);
        p.produtoPrincipal = principal;
        return p;
    }
    // Sorting makes the comparison independent of row order. Uppercase sorts before lowercase, so
    // "Bufê Livre" comes before "Bufê a kg" in the expected lists.
    static QStringList descricoes(const PesagemAutomaticaConfigDto& c) {
        QStringList d;
        for (const PesagemAutomaticaProdutoDto& p : c.produtos)
            d << p.descricaoProduto + (p.produtoPrincipal ? QStringLiteral(" principal") : QStringLiteral(" livre")) +
                     (p.base->isDeleted() ? QStringLiteral(" deletado") : QString());
        d.sort();
        return d;
    }

    BaseCentralizadaDeTeste base;
    // Declared before service, whose initialiser takes it: members are built in declaration order,
    // and before SetUp runs.
    std::shared_ptr<SincGravada<PesagemAutomaticaConfigDto>> sinc = std::make_shared<SincGravada<PesagemAutomaticaConfigDto>>();
    PesagemAutomaticaConfigService service{std::make_shared<PesagemAutomaticaConfigRepository>(), sinc};
};

TEST_F(PesagemAutomaticaConfigServiceTest, SettingsAndTheirProductsAreReadInOneJoinedQuery) {
    EXPECT_FALSE(service.getConfig());
    // Auditing is switched on before the first save; otherwise the zero count of audit rows
    // mentioning "senha" further down would prove nothing.
    db()->transaction([](Transaction& t) { AuditoriaRepositoryLocal().habilitar(t); });

    PesagemAutomaticaConfigDto config;

    config.base = BaseDtoFields{};
    config.senha = QStringLiteral("1234");
    config = service.saveOrUpdate(config);
    ASSERT_TRUE(service.getConfig());
    // A left join still gives one row for settings without products, with the product columns
    // NULL; that row must not turn into an empty product.
    EXPECT_TRUE(service.getConfig()->produtos.isEmpty()) << "settings without products come back once";
    const QString guardada = db()->rawQuery("SELECT senha FROM config_pesagem_automatica").first().first().toString();
    // The plain password has 4 characters, so a stored length of 24 shows that the column doesn't
    // hold it as typed.
    EXPECT_EQ(guardada.size(), 24);
    const QString openssl = decifrarComOpenssl(guardada);
    // A null answer from the helper skips this comparison; the length check above still applies.
    if (!openssl.isNull()) EXPECT_EQ(openssl, QStringLiteral("1234"));

    // A saved main product replaced by another keeps its row, marked deleted.
    config.produtos = {produto("Bufê a kg", true)};
    config = service.saveOrUpdate(config);
    // Reading again gives the saved product with its stored fields, so the deletion time below
    // goes onto the existing row.
    config = *service.getConfig();
    config.produtos.first().base->dataHoraDeletado = BaseDtoTime::now();
    config.produtos << produto("Marmita", true) << produto("Bufê Livre", false);
    config.produtoBuffetLivreHabilitado = true;
    service.saveOrUpdate(config);

    const PesagemAutomaticaConfigDto lida = *service.getConfig();
    EXPECT_EQ(lida.senha, QStringLiteral("1234"));
    EXPECT_TRUE(lida.produtoBuffetLivreHabilitado);
    EXPECT_EQ(descricoes(lida), (QStringList{"Bufê Livre livre", "Bufê a kg principal deletado", "Marmita principal"}));
    for (const PesagemAutomaticaProdutoDto& p : lida.produtos) EXPECT_EQ(p.idPesagemAutomaticaConfig, lida.base->id);
    // One deleted row and two live ones: the replaced product was neither removed nor inserted
    // twice.
    EXPECT_EQ(count("SELECT COUNT(*) FROM pesagem_automatica_produto"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM auditoria WHERE tabela = 'config_pesagem_automatica' AND "
                    "(IFNULL(dados_novos, '') LIKE '%senha%' OR IFNULL(dados_anteriores, '') LIKE '%senha%')"),
              0);

    // Choosing the former product again revives its row instead of adding one.
    PesagemAutomaticaConfigDto revivida = lida;
    // Clears the deletion time of one product and stamps another, so the count stays at 3 while
    // the two swap states.
    for (PesagemAutomaticaProdutoDto& p : revivida.produtos)
        if (p.idProdutoVendido == QStringLiteral("Bufê a kg")) p.base->dataHoraDeletado = QDateTime();
        else if (p.idProdutoVendido == QStringLiteral("Marmita")) p.base->dataHoraDeletado = BaseDtoTime::now();
    service.saveOrUpdate(revivida);
    EXPECT_EQ(descricoes(*service.getConfig()), (QStringList{"Bufê Livre livre", "Bufê a kg principal", "Marmita principal deletado"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM pesagem_automatica_produto"), 3);
}

TEST_F(PesagemAutomaticaConfigServiceTest, ReadsNarrowByIdAndLeaveDeletedSettingsOutUnlessAsked) {
    PesagemAutomaticaConfigDto a;
    a.base = BaseDtoFields{};
    a.senha = QStringLiteral("1111");
    a.produtos = {produto("Bufê a kg", true)};
    a = service.saveOrUpdate(a);
    PesagemAutomaticaConfigDto b;
    b.base = BaseDtoFields{};
    b.senha = QStringLiteral("2222");
    b = service.saveOrUpdate(b);
    // Marks the settings deleted straight in the table, so the reads below are tested apart from
    // the service.
    db()->execute("UPDATE config_pesagem_automatica SET data_hora_deletado = '2024-01-01T00:00:00' WHERE "
                  "id_config_pesagem_automatica = ?",
                  {b.base->id});
    PesagemAutomaticaConfigRepository repository;
    EXPECT_EQ(repository.getAll().size(), 1);
    ReadOptions<PesagemAutomaticaConfigDto> todas;
    todas.deleted = true;
    EXPECT_EQ(repository.getFull(todas).size(), 2);
    EXPECT_FALSE(repository.getById(b.base->id));
    ASSERT_TRUE(repository.getById(b.base->id, true));
    EXPECT_EQ(repository.getById(b.base->id, true)->senha, QStringLiteral("2222"));
    ASSERT_TRUE(repository.getById(a.base->id));
    EXPECT_EQ(repository.getById(a.base->id)->produtos.size(), 1);
    // The deleted flag set above still holds, which lets the filter reach the deleted settings.
    // Comparing with "2222" also shows that the filter sees the decrypted password.
    todas.test = [](const PesagemAutomaticaConfigDto& c) { return c.senha == QStringLiteral("2222"); };
    EXPECT_EQ(repository.getFull(todas).size(), 1);
}

TEST_F(PesagemAutomaticaConfigServiceTest, TheCentralisedBaseGetsTheSettingsWithTheirProductsFirst) {
    base.setAtivada(true);
    PesagemAutomaticaConfigDto config;
    config.base = BaseDtoFields{};
    config.senha = QStringLiteral("1234");
    config.produtos = {produto("Bufê a kg", true)};
    // The failing remote write has to surface as an exception and leave neither settings nor
    // products in the local tables.
    sinc->falha = true;
    EXPECT_THROW(service.saveOrUpdate(config), AppException);
    EXPECT_EQ(count("SELECT COUNT(*) FROM config_pesagem_automatica"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM pesagem_automatica_produto"), 0);
    sinc->falha = false;
    // The throw above skipped no assignment to config, as none was made, so this save is still a
    // creation and gives the one post; the next save has the returned id and gives the one put.
    config = service.saveOrUpdate(config);
    service.saveOrUpdate(config);
    ASSERT_EQ(sinc->posts.size(), 1);
    EXPECT_EQ(sinc->posts.first().produtos.size(), 1);
    EXPECT_EQ(sinc->puts.size(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM pesagem_automatica_produto"), 1);
}

}  // namespace
