/*
 * Tests the company store, the record's rules and the controller against a test database, with
 * fakes for the tax table service and the cloud. The fixture's pagina() plays the part of opening
 * the page, preencher() that of typing, and the tests then call save() as the form would. The
 * fakes record requests or fail on demand, so a test can check both what was stored and what was
 * asked for. Service and fakes are shared by all pages opened within one test, which is why the
 * expected lists grow from step to step.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/catalogo_online/repositories/configuracao_catalogo_repository_local.h"
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/dados_empresa/controllers/dados_empresa_controller.h"
#include "app/modules/administrativo/ncm_config/services/i_ncm_config_service.h"
#include "app/modules/administrativo/operadores/testdata/operadores_database_test.h"

namespace dados_empresa_controller_test {

// A city with nothing but its id, so its name and state have to come from the local table.
CidadeDto cidadeDeId(const QString& id) {
    CidadeDto cidade;
    cidade.base = BaseDtoFields{id, {}, {}, {}};
    return cidade;
}

// Which states' tax tables were asked for.
class NcmConfigPedidos : public INcmConfigService {
public:
    void initializeData() override {}
    // Requests pile up in call order, so a repeated or needless load shows as an extra entry.
    void fillNcmConfig(const QString& uf) override { ufs << uf; }
    QStringList ufs;
};

// The cloud as the write-through hooks see it: its answer's city carries only the id.
class SincEmpresa : public IDadosEmpresaSincService {
public:
    DadosEmpresaDto post(const DadosEmpresaDto& d) override { return responder(d); }
    DadosEmpresaDto put(const DadosEmpresaDto& d) override { return responder(d); }
    bool falhar = false;

private:
    // Takes the record by value, so cutting the city down to its id leaves the caller's copy
    // whole. The failure is thrown before any answer is built.
    DadosEmpresaDto responder(DadosEmpresaDto d) {
        if (falhar) throw AppException("Sem conexão com a nuvem.");
        if (d.endereco.cidade && d.endereco.cidade->base) d.endereco.cidade = cidadeDeId(d.endereco.cidade->base->id);
        return d;
    }
};

class DadosEmpresaControllerTest : public OperadoresDatabaseTest {
protected:
    void SetUp() override {
        OperadoresDatabaseTest::SetUp();
        // Two cities share PR and one lies in SC, which lets a test change the city with or
        // without changing the state.
        db()->execute("INSERT INTO cidade (id_cidade, codigo_cidade, descricao, sigla_estado) VALUES "
                      "('maringa', 4115200, 'Maringá', 'PR'), ('londrina', 4113700, 'Londrina', 'PR'), "
                      "('floripa', 4205407, 'Florianópolis', 'SC')");
    }

    // Opens a fresh page over the same service. The previous controller is destroyed, so a
    // reference from an earlier call must not be used afterwards. load() does not fill the store,
    // hence the explicit setDto; with no record yet the store stays at its defaults.
    DadosEmpresaController& pagina() {
        controller = std::make_unique<DadosEmpresaController>(service, ncm, catalogo, *app);
        controller->load();
        if (controller->carregado()) controller->empresa().setDto(*controller->carregado());
        return *controller;
    }

    static void preencher(DadosEmpresaStore& e, const QString& cidade) {
        e.setNome("Pão Quente");
        e.setCpfCnpj("11.222.333/0001-81");
        e.setRazaoSocial("Padaria Pão Quente Ltda");
        e.setInscricaoEstadual("123");
        e.setFone("(44) 3333-0000");
        // Starts from the current address and replaces the city alone, keeping the other address
        // fields.
        EnderecoDto endereco = e.endereco();
        endereco.cidade = cidadeDeId(cidade);
        e.setEndereco(endereco);
    }

    // Declared before service, whose initializer uses it. Keeping the pointer lets a test switch
    // falhar on after the service is built.
    std::shared_ptr<SincEmpresa> sinc = std::make_shared<SincEmpresa>();
    std::shared_ptr<DadosEmpresaService> service =
        std::make_shared<DadosEmpresaService>(std::make_shared<DadosEmpresaRepositoryLocal>(), sinc);
    std::shared_ptr<NcmConfigPedidos> ncm = std::make_shared<NcmConfigPedidos>();
    std::shared_ptr<ConfiguracaoCatalogoService> catalogo =
        std::make_shared<ConfiguracaoCatalogoService>(std::make_shared<ConfiguracaoCatalogoRepositoryLocal>());
    std::unique_ptr<DadosEmpresaController> controller;
};

TEST(DadosEmpresaStoreTest, AnIndividualsRecordCarriesNoLegalNameNorStateRegistration) {
    DadosEmpresaStore store;
    EXPECT_FALSE(store.isPessoaJuridica());
    store.setRazaoSocial("Antiga Ltda");
    store.setInscricaoEstadual("123");
    // The last number has 13 digits and so is no CNPJ. Going from the first case to the second
    // also shows that the store keeps the legal name while a CPF is set and merely leaves it out
    // of the DTO.
    const std::pair<QString, bool> casos[] = {{"123.456.789-09", false}, {"11.222.333/0001-81", true},
                                              {"11222333000181", true}, {"1122233300018", false}};
    for (const auto& [cpfCnpj, juridica] : casos) {
        store.setCpfCnpj(cpfCnpj);
        const DadosEmpresaDto d = store.toDto();
        EXPECT_EQ(d.razaoSocial.isNull(), !juridica) << cpfCnpj.toStdString();
        EXPECT_EQ(d.inscricaoEstadual.isNull(), !juridica) << cpfCnpj.toStdString();
    }
    store.setLogo(QByteArray("png"));
    // Clearing the logo with an empty array must give a null one in the DTO.
    store.setLogo(QByteArray());
    EXPECT_TRUE(store.toDto().logoEmpresa.isNull());

    DadosEmpresaDto d;
    d.cpfCnpj = "11.222.333/0001-81";
    // The masked and the plain form of the same CNPJ match; homologation, an empty setting or
    // another number each turn the answer to false.
    EXPECT_TRUE(d.deveMostrarDialogProducao(false, "11222333000181"));
    EXPECT_FALSE(d.deveMostrarDialogProducao(true, "11222333000181"));
    EXPECT_FALSE(d.deveMostrarDialogProducao(false, ""));
    EXPECT_FALSE(d.deveMostrarDialogProducao(false, "99999999000191"));
}

TEST_F(DadosEmpresaControllerTest, TheTaxTableIsLoadedOnTheFirstSaveAndWhenTheCompanyMovesToAnotherState) {
    DadosEmpresaController& c = pagina();
    preencher(c.empresa(), "maringa");
    c.save();
    c.afterSave();
    // There was no record before, so the state went from empty to PR, which counts as a move.
    EXPECT_EQ(ncm->ufs, (QStringList{"PR"}));
    ASSERT_TRUE(app->dadosEmpresa());
    // afterSave() made the application read the company again, and the number typed with a mask
    // comes back without it.
    EXPECT_EQ(app->dadosEmpresa()->cpfCnpj, "11222333000181");

    struct Passo {
        const char* cidade;
        QStringList ufs;
    };
    // Same state, then another state, then the same city again: only the middle step adds a
    // request.
    const Passo passos[] = {{"londrina", {"PR"}}, {"floripa", {"PR", "SC"}}, {"floripa", {"PR", "SC"}}};
    for (const Passo& p : passos) {
        DadosEmpresaController& outra = pagina();
        preencher(outra.empresa(), p.cidade);
        outra.save();
        EXPECT_EQ(ncm->ufs, p.ufs) << p.cidade;
    }
    // Four saves through separate controllers still update one row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM dados_empresa"), 1);

    // Through the cloud the answer names the city by id only; the local table gives its state.
    app->baseCentralizada().setAtivada(true);
    DadosEmpresaController& nuvem = pagina();
    preencher(nuvem.empresa(), "maringa");
    nuvem.save();
    // The move from SC back to PR is noticed although the answer carried no state, because save()
    // reads the record again from the service.
    EXPECT_EQ(ncm->ufs, (QStringList{"PR", "SC", "PR"}));
    EXPECT_EQ(service->get()->endereco.cidade->descricao, "Maringá");

    sinc->falhar = true;
    DadosEmpresaController& semNuvem = pagina();
    semNuvem.empresa().setNome("Outro nome");
    EXPECT_EQ(falha([&] { semNuvem.save(); }), "Sem conexão com a nuvem.");
    // The exception reaches the caller and the local record keeps its old name, so a refused cloud
    // write leaves no local change.
    EXPECT_EQ(service->get()->nome, "Pão Quente");
}

TEST_F(DadosEmpresaControllerTest, WithTheOnlineCatalogueOnThePhoneIsRequired) {
    ConfiguracaoCatalogoDto configuracao;
    configuracao.base = BaseDtoFields();
    configuracao.habilitado = true;
    configuracao.subdominio = "paoquente";
    configuracao.corPrimariaLightMode = "#FF0000";
    configuracao.corPrimariaDarkMode = "#990000";
    DadosEmpresaController& c = pagina();
    preencher(c.empresa(), "maringa");
    c.empresa().setFone("");
    c.save();  // no catalogue settings yet
    catalogo->saveOrUpdate(configuracao);
    DadosEmpresaController& outra = pagina();
    // A single blank must be refused just like an empty phone.
    outra.empresa().setFone(" ");
    EXPECT_EQ(falha([&] { outra.save(); }), "O telefone é obrigatório quando o Catálogo Online estiver habilitado.");
    EXPECT_TRUE(service->get()->fone.isEmpty()) << "the refused save wrote nothing";
}

TEST_F(DadosEmpresaControllerTest, TheSetUpStepGoesOnByTheLinesOfBusiness) {
    DadosEmpresaController& c = pagina();
    // Without a flag the first call adds the retail line and the third removes it again, leaving
    // only the one marked explicitly in between.
    c.ramosAtividadeChanged(EnumRamosAtividade::varejoEmGeral);
    c.ramosAtividadeChanged(EnumRamosAtividade::baresERestaurantes, true);
    c.ramosAtividadeChanged(EnumRamosAtividade::varejoEmGeral);
    EXPECT_EQ(c.ramosAtividade(), QList<EnumRamosAtividade>{EnumRamosAtividade::baresERestaurantes});
    c.ramosAtividadeChanged(EnumRamosAtividade::baresERestaurantes, false);
    EXPECT_TRUE(c.ramosAtividade().isEmpty());
}

}  // namespace dados_empresa_controller_test
