#include <gtest/gtest.h>

#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"

namespace dados_empresa_repository_test {

DadosEmpresaDto empresaCnpj() {
    DadosEmpresaDto empresa;
    empresa.base = BaseDtoFields();
    empresa.razaoSocial = "Padaria Pão Quente Ltda";
    empresa.nome = "Pão Quente";
    empresa.cpfCnpj = "12.ABC.345/01DE-35";
    empresa.inscricaoEstadual = "123456789";
    empresa.contato = "Ana";
    empresa.fone = "(44) 99999-0000";
    empresa.endereco.logradouro = "Rua das Flores";
    empresa.endereco.numero = "10";
    empresa.endereco.cep = "87000-000";
    empresa.endereco.bairro = "Centro";
    CidadeDto cidade;
    cidade.base = BaseDtoFields{"cid-maringa", {}, {}, {}};
    empresa.endereco.cidade = cidade;
    empresa.email = "contato@paoquente.com.br";
    empresa.logoEmpresa = QByteArray("\x89PNG", 4);
    return empresa;
}

class DadosEmpresaRepositoryTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema schema;
        schema.tableCreators = {[](Batch& batch) {
            CidadeRepositoryLocal::create(batch);
            batch.execute("INSERT INTO cidade (id_cidade, codigo_cidade, descricao, sigla_estado) "
                          "VALUES ('cid-maringa', 4115200, 'Maringá', 'PR')");
            DadosEmpresaRepositoryLocal().create(batch);
        }};
        return schema;
    }
    DadosEmpresaService service{std::make_shared<DadosEmpresaRepositoryLocal>()};
};

TEST_F(DadosEmpresaRepositoryTest, CompanyRoundTripsWithItsCpfCnpjStoredWithoutMask) {
    EXPECT_FALSE(service.get());
    service.saveOrUpdate(empresaCnpj());

    EXPECT_EQ(db()->rawQuery("SELECT cpf_cnpj FROM dados_empresa").first().first().toString(), "12ABC34501DE35");
    const DadosEmpresaDto back = *service.get();
    EXPECT_TRUE(back.isPessoaJuridica());
    EXPECT_EQ(back.razaoSocial, "Padaria Pão Quente Ltda");
    EXPECT_EQ(back.nome, "Pão Quente");
    EXPECT_EQ(back.inscricaoEstadual, "123456789");
    EXPECT_EQ(back.contato, "Ana");
    EXPECT_EQ(back.fone, "(44) 99999-0000");
    EXPECT_EQ(back.endereco.logradouro, "Rua das Flores");
    EXPECT_EQ(back.endereco.numero, "10");
    EXPECT_EQ(back.endereco.cep, "87000-000");
    EXPECT_TRUE(back.endereco.complemento.isNull());
    EXPECT_EQ(back.endereco.bairro, "Centro");
    ASSERT_TRUE(back.endereco.cidade && back.endereco.cidade->base);
    EXPECT_EQ(back.endereco.cidade->base->id, "cid-maringa");
    EXPECT_EQ(back.email, "contato@paoquente.com.br");
    EXPECT_EQ(back.logoEmpresa, QByteArray("\x89PNG", 4));
}

TEST_F(DadosEmpresaRepositoryTest, CityIsReadWholeAlsoInsideATransaction) {
    service.saveOrUpdate(empresaCnpj());
    const DadosEmpresaRepositoryLocal repository;
    const auto expectMaringa = [](const std::optional<DadosEmpresaDto>& empresa) {
        ASSERT_TRUE(empresa && empresa->endereco.cidade);
        EXPECT_EQ(empresa->endereco.cidade->descricao, "Maringá");
        EXPECT_EQ(empresa->endereco.cidade->siglaEstado, "PR");
        EXPECT_EQ(empresa->endereco.cidade->codigoCidade, 4115200);
    };
    expectMaringa(repository.get());
    db()->transaction([&](Transaction& txn) {
        txn.execute("UPDATE cidade SET descricao = 'Maringá (nova)' WHERE id_cidade = 'cid-maringa'");
        const auto lida = repository.get(&txn);
        ASSERT_TRUE(lida && lida->endereco.cidade);
        EXPECT_EQ(lida->endereco.cidade->descricao, "Maringá (nova)") << "read on the open transaction";
        txn.execute("UPDATE cidade SET descricao = 'Maringá' WHERE id_cidade = 'cid-maringa'");
    });

    // A city the table no longer holds keeps its id, so saving the company keeps its link.
    db()->execute("PRAGMA foreign_keys = OFF");
    db()->execute("DELETE FROM cidade");
    const auto semCidade = repository.get();
    ASSERT_TRUE(semCidade && semCidade->endereco.cidade && semCidade->endereco.cidade->base);
    EXPECT_EQ(semCidade->endereco.cidade->base->id, "cid-maringa");
    EXPECT_TRUE(semCidade->endereco.cidade->siglaEstado.isEmpty());
}

TEST_F(DadosEmpresaRepositoryTest, RowWithoutCityOrLogoReadsEmpty) {
    db()->execute("INSERT INTO dados_empresa (id_dados_empresa, data_hora_criado, nome, cpf_cnpj, logo_empresa) "
                  "VALUES ('e1', '2025-01-01T08:00:00.000', 'João', '12345678909', X'')");
    const DadosEmpresaDto back = *service.get();
    EXPECT_TRUE(back.isPessoaFisica());
    ASSERT_TRUE(back.endereco.cidade);
    EXPECT_FALSE(back.endereco.cidade->base);
    EXPECT_TRUE(back.logoEmpresa.isNull());
}

TEST_F(DadosEmpresaRepositoryTest, IndividualsCarryNoLegalNameNorStateRegistration) {
    struct Case {
        QString cpfCnpj;
        QString razaoSocial;
        QString inscricaoEstadual;
        const char* message;  // null: saved
    };
    const Case cases[] = {
        {"123.456.789-09", "Loja", QString(), "Cadastro de pessoa física não pode conter \"Razão Social\"."},
        {"123.456.789-09", " ", QString(), "Cadastro de pessoa física não pode conter \"Razão Social\"."},
        {"12.345.678/0001", "Loja", QString(), "Cadastro de pessoa física não pode conter \"Razão Social\"."},
        {"123.456.789-09", "", "123", "Cadastro de pessoa física não pode conter \"Inscrição Estadual\"."},
        {"123.456.789-09", QString(), "   ", nullptr},
    };
    for (const Case& c : cases) {
        DadosEmpresaDto empresa = empresaCnpj();
        empresa.cpfCnpj = c.cpfCnpj;
        empresa.razaoSocial = c.razaoSocial;
        empresa.inscricaoEstadual = c.inscricaoEstadual;
        try {
            service.saveOrUpdate(empresa);
            EXPECT_EQ(c.message, nullptr) << c.cpfCnpj.toStdString();
        } catch (const AppException& e) {
            ASSERT_NE(c.message, nullptr) << e.text().toStdString();
            EXPECT_EQ(e.text(), QString::fromUtf8(c.message));
        }
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM dados_empresa"), 1);
}

}  // namespace dados_empresa_repository_test
