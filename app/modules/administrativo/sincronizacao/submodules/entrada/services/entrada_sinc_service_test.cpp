#include "app/modules/administrativo/sincronizacao/submodules/entrada/services/entrada_sinc_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/fornecedor/contracts/fornecedor_contract.h"
#include "app/modules/administrativo/sincronizacao/testdata/linha_minima.h"
#include "app/modules/administrativo/sincronizacao/testdata/servico_sob_demanda.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/modules/fornecedor/repositories/fornecedor_repository_local.h"

namespace entrada_sinc_service_test {

using Json = nlohmann::ordered_json;

// A supplier and a product already on this device, as the registry's order brings them
// before the entries, against the centralised base's double.
class EntradaSincServiceTest : public SincronizacaoNuvemTest {
public:
    // The base class's set-up must run first, as the double and the database are used right after
    // it.
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("entrada"), QStringLiteral("entrada"));
            s.serveEntity(QStringLiteral("fornecedores"), QStringLiteral("fornecedor"));
        });
        db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        inserirLinhaMinima(*db(), QStringLiteral("produto"),
                           {{QStringLiteral("id_produto"), QStringLiteral("p1")}, {QStringLiteral("descricao"), QStringLiteral("Arroz")}});
        db()->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
        fornecedor.base = BaseDtoFields{QStringLiteral("f1"), QDateTime(QDate(2026, 1, 1), QTime(8, 0)), {}, {}};
        fornecedor.razaoSocial = QStringLiteral("Sul Ltda");
        fornecedor.nomeFantasia = QStringLiteral("Sul");
        fornecedor.cpfCnpj = QStringLiteral("11444777000161");
        // The supplier is needed on both sides: here for the stored entry to refer to, and in the
        // double so that it can nest it in its answer.
        FornecedorRepositoryLocal().save(fornecedor, true);
        base.withStore([&](FakeCentralizedBaseStore& s) {
            s.put(QStringLiteral("fornecedores"), FornecedorContract(fornecedor, kOutro).toJson());
        });
    }
    // An entry of one line another device made, held by the centralised base as it was sent.
    void naNuvem(const QString& idOperador) {
        EntradaDto e;
        e.base = BaseDtoFields{QStringLiteral("e1"), QDateTime(QDate(2026, 12, 1), QTime(9, 0)), {}, {}};
        e.dataHora = QDateTime(QDate(2026, 12, 1), QTime(8, 55));
        e.fornecedor = fornecedor;
        e.tipoEntrada = EnumTipoEntrada::manual;
        // A null id leaves the entry without an operator, and antesDeSalvar then looks nothing up.
        if (!idOperador.isNull()) e.operador = OperadorSimple{idOperador, QString()};
        EntradaItemDto item;
        item.base = BaseDtoFields{QStringLiteral("ei1"), QDateTime(QDate(2026, 12, 1), QTime(9, 0)), {}, {}};
        item.idEntrada = QStringLiteral("e1");
        item.quantidade = 6;
        item.precoCusto = 4.5;
        // 6 units at 4.5 make 27.
        item.precoCustoTotal = 27;
        item.produto.base = BaseDtoFields{QStringLiteral("p1"), {}, {}, {}};
        e.itens.append(item);
        base.withStore([&](FakeCentralizedBaseStore& s) { s.put(QStringLiteral("entrada"), EntradaContract(e, kOutro).toJson()); });
    }
    // The notice names just the entity, the id and the operation, so the entry's content has to
    // come from the double; naNuvem must have been called before.
    void baixar() {
        SincronizacaoDto entrada;
        entrada.nomeEntidade = QStringLiteral("entrada");
        entrada.idEntidade = QStringLiteral("e1");
        entrada.operacao = SincronizacaoDto::kInsert;
        sinc.sincFromCloud(SincronizacaoContract(entrada, kOutro));
    }

    FornecedorDto fornecedor;
    // The order of these members matters: they are initialised as declared, and sinc takes both
    // operadores and repositorio.
    std::shared_ptr<ServicoSobDemanda> operadores = ServicoSobDemanda::operadores();
    std::shared_ptr<EntradaRepositoryLocal> repositorio = std::make_shared<EntradaRepositoryLocal>();
    EntradaSincService sinc{repositorio, buscaPelos({{QStringLiteral("operador"), operadores}})};
};

// The centralised base answers the entry with its supplier nested; the entry is stored with its
// supplier's id and its line, after its missing operator was fetched.
TEST_F(EntradaSincServiceTest, AnEntryFromAnotherDeviceIsStoredWithItsNestedSupplierAndItsLines) {
    naNuvem(QStringLiteral("op-novo"));
    baixar();
    // Asks the double directly to confirm that it nests the supplier; the entry was put there with
    // idFornecedor, and without this check the test could pass on an answer of the wrong form.
    const Json respondida = BaseCentralizadaApi::get(QStringLiteral("entrada/e1"));
    EXPECT_FALSE(respondida.contains("idFornecedor"));
    EXPECT_EQ(respondida.at("fornecedor").at("nomeFantasia"), "Sul");
    EXPECT_TRUE(respondida.at("notaFiscalCompra").is_null());
    // The whole list is compared, so the operator must be fetched exactly once and nothing else
    // through this service.
    EXPECT_EQ(operadores->buscados, QStringList{"operador op-novo insert"});
    // Read back from the database, so the checks below cover what was saved and not just what was
    // downloaded.
    const auto entrada = repositorio->getById(QStringLiteral("e1"));
    ASSERT_TRUE(entrada);
    ASSERT_TRUE(entrada->fornecedor);
    EXPECT_EQ(entrada->fornecedor->base->id, QStringLiteral("f1"));
    EXPECT_FALSE(entrada->notaFiscalCompra);
    ASSERT_EQ(entrada->itens.size(), 1);
    EXPECT_DOUBLE_EQ(entrada->itens[0].quantidade, 6.0);
    EXPECT_EQ(entrada->itens[0].idEntrada, QStringLiteral("e1"));
    EXPECT_EQ(entrada->operador->idOperador, QStringLiteral("op-novo"));
}

}  // namespace entrada_sinc_service_test
