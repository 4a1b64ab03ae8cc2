#include "app/modules/administrativo/sincronizacao/submodules/fornecedor/services/fornecedor_sinc_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/modules/fornecedor/services/fornecedor_service.h"
#include "app/shared/dtos/uuid.h"

namespace fornecedor_sinc_service_test {

using Json = nlohmann::ordered_json;

// The suppliers of a real database, one city, against the centralised base's double.
class FornecedorSincServiceTest : public SincronizacaoNuvemTest {
public:
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) { s.serveEntity(QStringLiteral("fornecedores"), QStringLiteral("fornecedor")); });
        db()->execute(QStringLiteral("INSERT INTO cidade (id_cidade, codigo_cidade, descricao, sigla_estado) VALUES "
                                     "('cwb', 4106902, 'Curitiba', 'PR')"));
    }
    std::vector<Json> naNuvem() {
        std::vector<Json> records;
        base.withStore([&](FakeCentralizedBaseStore& s) { records = s.records(QStringLiteral("fornecedores")); });
        return records;
    }
    static FornecedorDto novo(const QString& fantasia, const QString& cpfCnpj) {
        FornecedorDto f;
        // New, as the supplier screen's store makes it: an id and no creation time.
        f.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
        f.nomeFantasia = fantasia;
        f.razaoSocial = fantasia + QStringLiteral(" Ltda");
        f.cpfCnpj = cpfCnpj;
        EnderecoDto e;
        e.logradouro = QStringLiteral("Rua XV");
        e.cidade.emplace();
        e.cidade->base = BaseDtoFields{QStringLiteral("cwb"), {}, {}, {}};
        f.endereco = e;
        return f;
    }

    std::shared_ptr<FornecedorRepositoryLocal> repositorio = std::make_shared<FornecedorRepositoryLocal>();
    std::shared_ptr<FornecedorSincService> sinc = std::make_shared<FornecedorSincService>(repositorio);
};

// While the centralised base is active the supplier screen's save no longer ends in the
// missing-service refusal: the supplier is posted, stored as the cloud answered, and its
// deletion travels as a put.
TEST_F(FornecedorSincServiceTest, TheSupplierServiceWritesThroughTheCentralisedBase) {
    FornecedorService service(repositorio, sinc);
    const FornecedorDto salvo = service.saveOrUpdate(novo(QStringLiteral("Sul"), QStringLiteral("11444777000161")));

    ASSERT_EQ(naNuvem().size(), 1u);
    const Json enviado = naNuvem().front();
    EXPECT_EQ(enviado.at("cpfCnpj"), "11444777000161");
    EXPECT_EQ(enviado.at("idCidade"), "cwb");
    EXPECT_EQ(enviado.at("idDispositivo"), kEste.toStdString());
    const auto local = repositorio->getById(salvo.base->id);
    ASSERT_TRUE(local);
    EXPECT_FALSE(local->base->dataHoraUltimaAlteracao.isNull()) << "the row keeps the cloud's answer";
    ASSERT_TRUE(local->endereco->cidade);
    EXPECT_EQ(local->endereco->cidade->descricao, QStringLiteral("Curitiba"));

    service.deleteRecord(*local);
    EXPECT_EQ(chamadas().filter(QStringLiteral("fornecedores")), (QStringList{"POST fornecedores", "PUT fornecedores"}));
    EXPECT_FALSE(naNuvem().front().at("dataHoraDeletado").is_null());
    EXPECT_TRUE(repositorio->getAll().isEmpty());
}

// A supplier another device registered arrives through the feed and is stored with its city;
// a refused post leaves nothing on this device.
TEST_F(FornecedorSincServiceTest, ASupplierFromAnotherDeviceIsStoredAndARefusedPostWritesNothing) {
    FornecedorDto outro = novo(QStringLiteral("Norte"), QStringLiteral("52998224725"));
    outro.base = BaseDtoFields{QStringLiteral("f-outro"), QDateTime(QDate(2026, 12, 1), QTime(9, 0)), {}, {}};
    base.withStore([&](FakeCentralizedBaseStore& s) {
        s.put(QStringLiteral("fornecedores"), FornecedorContract(outro, kOutro).toJson());
    });
    SincronizacaoDto entrada;
    entrada.nomeEntidade = QStringLiteral("fornecedor");
    entrada.idEntidade = QStringLiteral("f-outro");
    entrada.operacao = SincronizacaoDto::kInsert;
    sinc->sincFromCloud(SincronizacaoContract(entrada, kOutro));
    const auto baixado = repositorio->getById(QStringLiteral("f-outro"));
    ASSERT_TRUE(baixado);
    EXPECT_EQ(baixado->nomeFantasia, QStringLiteral("Norte"));
    EXPECT_EQ(baixado->endereco->cidade->descricao, QStringLiteral("Curitiba"));

    base.script(QStringLiteral("POST"), QStringLiteral("fornecedores"),
                {FakeCentralizedBaseStore::jsonAnswer(400, {{"errors", {{"messages", {"CNPJ inválido."}}}}})});
    FornecedorService service(repositorio, sinc);
    EXPECT_THROW(service.saveOrUpdate(novo(QStringLiteral("Leste"), QStringLiteral("11222333000181"))), std::exception);
    EXPECT_EQ(repositorio->getAll().size(), 1);
}

}  // namespace fornecedor_sinc_service_test
