/*
 * Saves a new supplier through the form's controller while the centralised base is on, with a fake
 * cloud whose answer lacks the address. The real service, local repository and list controller
 * stand in between, so the test follows one supplier from the form's model to the cloud, the table
 * and the list's callback. save() has to run before afterSave(), which hands on what the save
 * stored.
 */
#include <gtest/gtest.h>

#include "app/modules/cidade/services/cidade_service.h"
#include "app/modules/fornecedor/pages/busca/fornecedor_busca_controller.h"
#include "app/modules/fornecedor/pages/cadastro/fornecedor_cadastro_controller.h"
#include "app/modules/fornecedor/services/fornecedor_service.h"
#include "app/shared/dtos/testdata/base_centralizada_de_teste.h"
#include "app/shared/services/testdata/sinc_service_fake.h"
#include "app/testdata/app_database_test.h"

namespace fornecedor_cadastro_controller_test {

// A centralised base that answers a supplier without its address, as a server that keeps
// none may.
class NuvemSemEndereco : public SincServiceFake<IFornecedorSincService, FornecedorDto> {
public:
    FornecedorDto post(const FornecedorDto& record) override {
        // The base fake records the supplier before the address is dropped here, so enviados still
        // shows it as it was sent.
        FornecedorDto answered = SincServiceFake::post(record);
        answered.endereco.reset();
        return answered;
    }
};

class FornecedorCadastroControllerTest : public AppDatabaseTest {
protected:
    BaseCentralizadaDeTeste central;
};

TEST_F(FornecedorCadastroControllerTest, ASupplierTheCloudAnswersWithoutAddressIsStoredAndHandedToTheList) {
    db()->execute("INSERT INTO cidade (id_cidade, data_hora_criado, codigo_cidade, descricao, sigla_estado) VALUES "
                  "('cwb', '2024-01-01T00:00:00.000', 4106902, 'Curitiba', 'PR')");
    db()->execute("INSERT INTO base_centralizada (id_base_centralizada, ativada) VALUES ('b', 1)");
    central.setAtivada(true);
    auto nuvem = std::make_shared<NuvemSemEndereco>();
    auto service = std::make_shared<FornecedorService>(std::make_shared<FornecedorRepositoryLocal>(), nuvem);
    auto lista = std::make_shared<FornecedorBuscaController>(service);
    QList<FornecedorDto> avisados;
    lista->setOnDataChanged([&avisados](const FornecedorDto& f, bool) { avisados << f; });
    FornecedorCadastroController controller(service, std::make_shared<CidadeService>(std::make_shared<CidadeRepositoryLocal>()), lista);
    controller.fornecedor().setNomeFantasia(QStringLiteral("Loja"));
    controller.fornecedor().setRazaoSocial(QStringLiteral("Loja Ltda"));
    controller.fornecedor().setCnpjOuCpf(QStringLiteral("11444777000161"));
    auto cidade = std::make_shared<CidadeStore>();
    // Both id and name are needed: the controller leaves out a city that lacks either.
    cidade->base = BaseDtoFields{QStringLiteral("cwb"), {}, {}, {}};
    cidade->descricao = QStringLiteral("Curitiba");
    controller.fornecedor().endereco()->setCidade(cidade);
    // The texts went straight into the store, without any field, so the change is flagged by hand;
    // an unchanged form saves nothing.
    controller.setFormChanged(true);

    controller.save();
    controller.afterSave();
    ASSERT_EQ(nuvem->enviados.size(), 1);
    EXPECT_TRUE(nuvem->enviados[0].second.endereco->cidade) << "the city travelled";
    ASSERT_EQ(avisados.size(), 1);
    EXPECT_FALSE(avisados[0].endereco.has_value()) << "the answer as the cloud gave it";
    // The row follows the cloud's answer and not the form: an absent address is mapped to a NULL
    // id_cidade, although the form had a city.
    EXPECT_EQ(count("SELECT COUNT(*) FROM fornecedor WHERE nome_fantasia = 'Loja' AND id_cidade IS NULL"), 1);
}

}  // namespace fornecedor_cadastro_controller_test
