/*
 * Takes one supplier through its whole course in a single test: the factory makes an empty record,
 * a new store is filled in and saved through the service, and the row is read back by id into a
 * second store. The id given before the save ties the steps together, since the row is stored
 * under it and fetched by it.
 */
#include <gtest/gtest.h>

#include "app/modules/fornecedor/factories/fornecedor_factory.h"
#include "app/modules/fornecedor/services/fornecedor_service.h"
#include "app/testdata/app_database_test.h"

namespace fornecedor_store_test {

// Supplier models built by the factory and written to a real file.
class FornecedorStoreTest : public AppDatabaseTest {};

TEST_F(FornecedorStoreTest, ANewModelIsInsertedUnderItsIdAndAStoredOneComesBackWithItsAddressAndCity) {
    db()->execute("INSERT INTO cidade (id_cidade, codigo_cidade, descricao, sigla_estado) VALUES "
                  "('cwb', 4106902, 'Curitiba', 'PR')");
    const FornecedorDto vazio = FornecedorFactory::newDto();
    ASSERT_TRUE(vazio.base);
    EXPECT_FALSE(vazio.base->id.isEmpty());
    // The id exists before the first save, while the creation date stays null until the record is
    // stored; the read-back below finds it filled.
    EXPECT_TRUE(vazio.base->dataHoraCriado.isNull());
    EXPECT_EQ(vazio.cpfCnpj, QStringLiteral(""));
    EXPECT_TRUE(vazio.fone.isNull()) << "no phone";
    ASSERT_TRUE(vazio.endereco);
    EXPECT_TRUE(vazio.endereco->isEmpty());

    std::shared_ptr<FornecedorStore> novo = FornecedorFactory::newStore();
    novo->setNomeFantasia(QStringLiteral("Loja"));
    novo->setRazaoSocial(QStringLiteral("Loja Ltda"));
    EXPECT_EQ(novo->setCnpjOuCpf(QString()), QStringLiteral(""));
    novo->setCnpjOuCpf(QStringLiteral("11444777000161"));
    novo->endereco()->setLogradouro(QStringLiteral("Rua XV"));
    auto cidade = std::make_shared<CidadeStore>();
    cidade->base = BaseDtoFields{QStringLiteral("cwb"), {}, {}, {}};
    cidade->descricao = QStringLiteral("Curitiba");
    novo->endereco()->setCidade(cidade);

    FornecedorService service;
    const FornecedorDto salvo = service.saveOrUpdate(novo->toDto());
    EXPECT_EQ(salvo.base->id, novo->base.id) << "inserted under the id the model showed";
    EXPECT_EQ(count("SELECT COUNT(*) FROM fornecedor"), 1);

    // Reading through the service builds a store apart from `novo`, so the checks below see what
    // was stored and not what was set in memory.
    const std::shared_ptr<FornecedorStore> lido = FornecedorFactory::fromDto(*service.getById(novo->base.id));
    EXPECT_FALSE(lido->base.dataHoraCriado.isNull());
    EXPECT_EQ(lido->cpfCnpj(), QStringLiteral("11444777000161"));
    EXPECT_EQ(lido->endereco()->logradouro(), QStringLiteral("Rua XV"));
    ASSERT_NE(lido->endereco()->cidade(), nullptr);
    // The city set above had an id and a description but no state, so "-PR" has to come from the
    // row inserted at the start.
    EXPECT_EQ(lido->endereco()->cidade()->display(), QStringLiteral("Curitiba-PR"));

    FornecedorDto semId = salvo;
    semId.base->id = QString();
    EXPECT_FALSE(FornecedorFactory::fromDto(semId)->base.id.isEmpty()) << "a record without an id gets a fresh one";
}

}  // namespace fornecedor_store_test
