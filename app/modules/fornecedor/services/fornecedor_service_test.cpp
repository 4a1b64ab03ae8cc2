/*
 * Runs the supplier service on a real database to fix what it refuses, how address and city come
 * back, and what reaches the centralised base. Refusals arise in two places, the repository's
 * validate and the table's triggers, but both reach the caller as the text of an AppException,
 * which the tests compare. Only the last test switches the centralised base on, with a fake that
 * records each supplier sent and the verb used.
 */
#include <gtest/gtest.h>

#include "app/modules/fornecedor/services/fornecedor_service.h"
#include "app/shared/dtos/testdata/base_centralizada_de_teste.h"
#include "app/shared/services/testdata/sinc_service_fake.h"
#include "app/testdata/app_database_test.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/app_exception_message.h"

namespace fornecedor_service_test {

// The suppliers of a real database file with the whole schema and its triggers, and one city.
class FornecedorServiceTest : public AppDatabaseTest {
protected:
    void SetUp() override {
        // Has to come first, as the insert below needs the database it prepares.
        AppDatabaseTest::SetUp();
        db()->execute("INSERT INTO cidade (id_cidade, codigo_cidade, descricao, sigla_estado) VALUES "
                      "('cwb', 4106902, 'Curitiba', 'PR')");
    }

    // By default the registration is a null string, the case that never counts as a duplicate. The
    // address is left unset.
    static FornecedorDto fornecedor(const QString& fantasia, const QString& cpfCnpj, const QString& ie = {},
                                    const QString& razao = QStringLiteral("Razão")) {
        FornecedorDto f;
        // The base fields are present but hold no id, so saveOrUpdate takes the supplier as a new
        // one.
        f.base = BaseDtoFields{};
        f.nomeFantasia = fantasia;
        f.razaoSocial = razao;
        f.cpfCnpj = cpfCnpj;
        f.inscricaoEstadual = ie;
        return f;
    }

    BaseCentralizadaDeTeste central;
    FornecedorService service;
};

TEST_F(FornecedorServiceTest, ASupplierIsCheckedAndItsDocumentWithItsRegistrationIsUnique) {
    const QString duplicado = "Já existe um fornecedor cadastrado com este CPF/CNPJ.";
    service.saveOrUpdate(fornecedor("Distribuidora", "11444777000161", "123"));
    // Saved and then deleted, so its document and registration remain in the table on a deleted
    // row; the last case below uses the same pair again.
    const FornecedorDto apagado = service.saveOrUpdate(fornecedor("Antigo", "52998224725", "9"));
    service.deleteRecord(apagado);
    struct Caso {
        const char* descricao;
        FornecedorDto fornecedor;
        QString erro;
    };
    // The cases run in this order on one database, and those that succeed stay stored: "Sem IE 2"
    // is tried while "Sem IE" already holds the same document without a registration. An empty
    // erro means the save has to pass. The first case is blank in all three texts, which shows
    // which check comes first.
    const QList<Caso> casos{
        {"all blank: the trade name first", fornecedor(" ", " ", {}, " "), "Informe o nome fantasia do fornecedor."},
        {"no company name", fornecedor("Loja", "1", {}, ""), "Informe a razão social do fornecedor."},
        {"a document of mask only", fornecedor("Loja", "../-"), "Informe o CPF/CNPJ do fornecedor."},
        {"document and registration with blanks", fornecedor("Outra", " 11444777000161 ", " 123"), duplicado},
        {"the document without registration", fornecedor("Sem IE", "11444777000161"), ""},
        {"again without registration", fornecedor("Sem IE 2", "11444777000161"), ""},
        {"another registration", fornecedor("Filial", "11444777000161", "456"), ""},
        {"only a deleted one has them", fornecedor("Novo", "52998224725", "9"), ""},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(appExceptionMessage([&] { service.saveOrUpdate(caso.fornecedor); }), caso.erro) << caso.descricao;

    // An update that keeps its document and registration is no duplicate of itself.
    FornecedorDto distribuidora = service.getByCpfCnpj("11444777000161").value();
    // Four live suppliers share this document by now: Distribuidora, Sem IE, Sem IE 2 and Filial.
    // Outra was refused.
    EXPECT_EQ(distribuidora.nomeFantasia, "Distribuidora");  // the oldest
    distribuidora.fone = "(41) 3333-4444";
    EXPECT_EQ(appExceptionMessage([&] { service.saveOrUpdate(distribuidora); }), "");
    // Masks aside, a document is the same: an invoice's bare CNPJ finds the supplier typed
    // with its mask, and the other way round; another document still finds nothing.
    EXPECT_EQ(service.getByCpfCnpj("11.444.777/0001-61").value().base->id, distribuidora.base->id);
    const FornecedorDto mascarado = service.saveOrUpdate(fornecedor("Mascarado", "11.222.333/0001-81"));
    EXPECT_EQ(service.getByCpfCnpj("11222333000181").value().base->id, mascarado.base->id);
    // Blanks inside the number are ignored just like the mask's own characters.
    EXPECT_EQ(service.getByCpfCnpj(" 11 222 333 0001 81").value().base->id, mascarado.base->id);
    EXPECT_FALSE(service.getByCpfCnpj("11222333000182"));
    // A supplier stored without a document (as a download may bring one) is found by none.
    db()->execute("UPDATE fornecedor SET cpf_cnpj = '' WHERE id_fornecedor = ?", {mascarado.base->id});
    // The row just emptied would equal a blank search once both sides are stripped; the early
    // return in getByCpfCnpj is what keeps it from being found.
    EXPECT_FALSE(service.getByCpfCnpj(""));
    EXPECT_FALSE(service.getByCpfCnpj(" ./- "));
}

TEST_F(FornecedorServiceTest, TheAddressComesBackWithItsLiveCityOnly) {
    FornecedorDto comCidade = fornecedor("Com cidade", "1");
    comCidade.endereco.emplace();
    comCidade.endereco->logradouro = "Rua XV";
    comCidade.endereco->cidade.emplace();
    // Only the id is given, so the name checked below has to come from the city table.
    comCidade.endereco->cidade->base = BaseDtoFields{"cwb", {}, {}, {}};
    comCidade = service.saveOrUpdate(comCidade);
    service.saveOrUpdate(fornecedor("Sem endereço", "2"));

    const QList<FornecedorDto> todos = service.getAll();
    ASSERT_EQ(todos.size(), 2);
    EXPECT_EQ(todos[0].endereco->logradouro, "Rua XV");
    ASSERT_TRUE(todos[0].endereco->cidade);
    EXPECT_EQ(todos[0].endereco->cidade->descricao, "Curitiba");
    // No address was given for this supplier, yet fromMap sets one on each read, so callers get an
    // empty address instead of none.
    ASSERT_TRUE(todos[1].endereco);
    EXPECT_TRUE(todos[1].endereco->isEmpty());

    db()->execute("UPDATE cidade SET data_hora_deletado = '2024-01-01' WHERE id_cidade = 'cwb'");
    // The supplier's row still holds the id cwb; the city is missing because only a live one is
    // filled in.
    EXPECT_FALSE(service.getById(comCidade.base->id)->endereco->cidade);
}

using FornecedorSincFake = SincServiceFake<IFornecedorSincService, FornecedorDto>;

TEST_F(FornecedorServiceTest, WithTheCentralBaseOnASupplierIsCheckedBeforeItTravelsAndItsDeletionIsAnUpdate) {
    db()->execute("INSERT INTO base_centralizada (id_base_centralizada, ativada) VALUES ('b', 1)");
    central.setAtivada(true);
    // The fixture's service was built without a sync service, so with the base on it has nothing
    // to send through and the save fails.
    EXPECT_EQ(appExceptionMessage([&] { service.saveOrUpdate(fornecedor("Loja", "1")); }),
              "A sincronização com a base centralizada não está disponível nesta versão do aplicativo.");
    // The supplier goes to the centralised base before the local write, so a failed sending leaves
    // no row behind.
    EXPECT_EQ(count("SELECT COUNT(*) FROM fornecedor"), 0);

    auto sinc = std::make_shared<FornecedorSincFake>();
    // A second service on the same database, this time with the recording fake.
    FornecedorService nuvem(std::make_shared<FornecedorRepositoryLocal>(), sinc);
    EXPECT_EQ(appExceptionMessage([&] { nuvem.saveOrUpdate(fornecedor(" ", "1")); }), "Informe o nome fantasia do fornecedor.");
    EXPECT_EQ(appExceptionMessage([&] { nuvem.saveOrUpdate(fornecedor("Loja", "./-")); }), "Informe o CPF/CNPJ do fornecedor.");
    EXPECT_TRUE(sinc->enviados.isEmpty()) << "what this device would refuse never travels";

    FornecedorDto loja = nuvem.saveOrUpdate(fornecedor("Loja", "11444777000161"));
    // The change time is the server's, which shows that the caller gets the server's answer back
    // and not the record it passed in.
    EXPECT_EQ(loja.base->dataHoraUltimaAlteracao, FornecedorSincFake::horaDoServidor());
    loja.nomeFantasia = "";
    EXPECT_EQ(appExceptionMessage([&] { nuvem.saveOrUpdate(loja); }), "Informe o nome fantasia do fornecedor.");
    EXPECT_EQ(sinc->enviados.size(), 1) << "nor does a refused change";
    nuvem.deleteRecord(*nuvem.getById(loja.base->id));
    // The two accepted operations, one creation and one deletion, are all that travelled; the
    // three refused saves added nothing.
    ASSERT_EQ(sinc->enviados.size(), 2);
    EXPECT_EQ(sinc->enviados[0].first, "POST");
    EXPECT_EQ(sinc->enviados[1].first, "PUT");
    EXPECT_TRUE(sinc->enviados[1].second.base->isDeleted());
    // The row stays in the table, marked as deleted.
    EXPECT_EQ(count("SELECT COUNT(*) FROM fornecedor WHERE data_hora_deletado IS NOT NULL"), 1);
}

}  // namespace fornecedor_service_test
