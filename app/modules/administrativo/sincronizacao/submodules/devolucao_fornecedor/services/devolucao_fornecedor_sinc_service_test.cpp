/*
 * Runs the download of a supplier return against a fake centralised base and a local database. The
 * fixture puts the product here and the supplier there, naNuvem publishes return d1, and baixar
 * plays the sync entry that pulls it in. The supplier goes through its real sync service, while
 * the NF-e and operator services are doubles whose list of fetches the tests read. The stock, 10
 * at the start, shows whether the return was stored.
 */
#include "app/modules/administrativo/sincronizacao/submodules/devolucao_fornecedor/services/devolucao_fornecedor_sinc_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/fornecedor/services/fornecedor_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/linha_minima.h"
#include "app/modules/administrativo/sincronizacao/testdata/servico_sob_demanda.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/repositories/devolucao_fornecedor_repository_local.h"

namespace devolucao_fornecedor_sinc_service_test {

using Json = nlohmann::ordered_json;

// A product with stock on this device; the return's supplier, NF-e and operator only on the
// centralised base (its double serves the suppliers; the fiscal documents' and operators'
// services are recording ones).
class DevolucaoFornecedorSincServiceTest : public SincronizacaoNuvemTest {
public:
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("devolucaoFornecedor"), QStringLiteral("devolucao_fornecedor"));
            s.serveEntity(QStringLiteral("fornecedores"), QStringLiteral("fornecedor"));
        });
        // With enforcement off, SQLite accepts the minimal product row even if rows it refers to
        // are missing. It is switched on again right after, so the return itself is stored under
        // the foreign keys.
        db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        inserirLinhaMinima(*db(), QStringLiteral("produto"),
                           {{QStringLiteral("id_produto"), QStringLiteral("p1")},
                            {QStringLiteral("descricao"), QStringLiteral("Arroz")},
                            {QStringLiteral("qtd_estoque"), 10.0}});
        db()->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
        FornecedorDto fornecedor;
        fornecedor.base = BaseDtoFields{QStringLiteral("f1"), QDateTime(QDate(2026, 1, 1), QTime(8, 0)), {}, {}};
        fornecedor.razaoSocial = QStringLiteral("Sul Ltda");
        fornecedor.nomeFantasia = QStringLiteral("Sul");
        fornecedor.cpfCnpj = QStringLiteral("11444777000161");
        base.withStore([&](FakeCentralizedBaseStore& s) {
            s.put(QStringLiteral("fornecedores"), FornecedorContract(fornecedor, kOutro).toJson());
        });
    }
    // A return of two units, as the centralised base holds it once its NF-e links arrived.
    void naNuvem(const QString& idNotaFiscal, const QString& idRessarcimento) {
        DevolucaoFornecedorDto d;
        d.base = BaseDtoFields{QStringLiteral("d1"), QDateTime(QDate(2026, 12, 1), QTime(9, 0)), {}, {}};
        d.fornecedor.emplace();
        // Only the supplier's id is set, and that is the part antesDeSalvar looks up.
        d.fornecedor->base = BaseDtoFields{QStringLiteral("f1"), {}, {}, {}};
        d.operador = OperadorSimple{QStringLiteral("op-novo"), QString()};
        DevolucaoFornecedorItemDto item;
        item.base = BaseDtoFields{QStringLiteral("di1"), QDateTime(QDate(2026, 12, 1), QTime(9, 0)), {}, {}};
        item.produto.base = BaseDtoFields{QStringLiteral("p1"), {}, {}, {}};
        // Two units against the 10 in stock give the 8.0 that both tests expect.
        item.quantidade = 2;
        item.unidade = QStringLiteral("UN");
        item.precoUnitario = 5;
        item.origemMercadoria = OrigemMercadoriaDto::getByCodigo(0);
        d.itens.append(item);
        Json json = DevolucaoFornecedorContract(d, kOutro).toJson();
        // The two NF-e links are set on the finished JSON and not on the DTO. A null QString
        // becomes a JSON null, which is how the second test publishes a return without a
        // reimbursement NF-e.
        json["idNotaFiscal"] = idNotaFiscal.isNull() ? Json() : Json(idNotaFiscal.toStdString());
        json["idNotaFiscalRessarcimento"] = idRessarcimento.isNull() ? Json() : Json(idRessarcimento.toStdString());
        base.withStore([&](FakeCentralizedBaseStore& s) { s.put(QStringLiteral("devolucaoFornecedor"), json); });
    }
    // Plays one insert entry for return d1 through the service. An exception from a lookup passes
    // on to the caller, which the failure test relies on.
    void baixar() {
        SincronizacaoDto entrada;
        entrada.nomeEntidade = QStringLiteral("devolucao_fornecedor");
        entrada.idEntidade = QStringLiteral("d1");
        entrada.operacao = SincronizacaoDto::kInsert;
        sinc->sincFromCloud(SincronizacaoContract(entrada, kOutro));
    }
    double estoque() {
        return db()->rawQuery(QStringLiteral("SELECT qtd_estoque FROM produto WHERE id_produto = 'p1'")).first().first().toDouble();
    }

    // Member initialisers run in declaration order, so the services and the repository must stand
    // above sinc, which takes them.
    std::shared_ptr<FornecedorSincService> fornecedores =
        std::make_shared<FornecedorSincService>(std::make_shared<FornecedorRepositoryLocal>());
    // The double notes each fetch as entity, id and operation in buscados, the failed ones
    // included, and makes the download throw while falhar is set.
    std::shared_ptr<ServicoSobDemanda> notasFiscais = std::make_shared<ServicoSobDemanda>(QStringLiteral("nota_fiscal"));
    std::shared_ptr<ServicoSobDemanda> operadores = ServicoSobDemanda::operadores();
    std::shared_ptr<DevolucaoFornecedorRepositoryLocal> repositorio = std::make_shared<DevolucaoFornecedorRepositoryLocal>();
    // The keys must match the entity names antesDeSalvar passes. One nota_fiscal service answers
    // for both NF-e links.
    std::shared_ptr<DevolucaoFornecedorSincService> sinc = std::make_shared<DevolucaoFornecedorSincService>(
        repositorio, buscaPelos({{QStringLiteral("fornecedor"), fornecedores},
                                 {QStringLiteral("nota_fiscal"), notasFiscais},
                                 {QStringLiteral("operador"), operadores}}));
};

// The return's nested supplier, both NF-e and its operator are fetched before it is stored,
// and storing it takes its goods out of stock.
TEST_F(DevolucaoFornecedorSincServiceTest, WhatAReturnRefersToIsFetchedFirstAndItsGoodsLeaveTheStock) {
    naNuvem(QStringLiteral("nf-dev"), QStringLiteral("nf-ress"));
    baixar();
    EXPECT_TRUE(FornecedorRepositoryLocal().dataExists(QStringLiteral("f1")));
    // Both links go through one service, so this list also proves their order: the return's NF-e,
    // then the reimbursement's.
    EXPECT_EQ(notasFiscais->buscados, (QStringList{"nota_fiscal nf-dev insert", "nota_fiscal nf-ress insert"}));
    EXPECT_EQ(operadores->buscados, QStringList{"operador op-novo insert"});
    const auto devolucao = repositorio->getById(QStringLiteral("d1"));
    // Stops the test here when the return is absent, since the lines below dereference it.
    ASSERT_TRUE(devolucao);
    EXPECT_EQ(devolucao->idNotaFiscal, QStringLiteral("nf-dev"));
    EXPECT_EQ(devolucao->fornecedor->base->id, QStringLiteral("f1"));
    ASSERT_EQ(devolucao->itens.size(), 1);
    // The item was published with no return id set on its DTO, so the link to d1 was filled in on
    // the way.
    EXPECT_EQ(devolucao->itens[0].idDevolucaoFornecedor, QStringLiteral("d1"));
    EXPECT_DOUBLE_EQ(estoque(), 8.0);
    EXPECT_TRUE(sinc->afetaEstoque());
}

// What is here already is not fetched again; a fetch that fails leaves the return out and keeps
// what the steps before it stored.
TEST_F(DevolucaoFornecedorSincServiceTest, PresentReferencesAreNotFetchedAndAFailedFetchLeavesTheReturnOut) {
    naNuvem(QStringLiteral("nf-dev"), QString());
    // The NF-e lookup comes after the supplier's and before the save, so failing there leaves a
    // fetched supplier to keep and no return stored.
    notasFiscais->falhar = true;
    EXPECT_THROW(baixar(), AppException);
    EXPECT_TRUE(FornecedorRepositoryLocal().dataExists(QStringLiteral("f1"))) << "the supplier fetched first stays";
    EXPECT_FALSE(repositorio->dataExists(QStringLiteral("d1")));
    EXPECT_DOUBLE_EQ(estoque(), 10.0);

    notasFiscais->falhar = false;
    // The first run has already asked for f1, so the count is taken between the runs and must not
    // grow in the second.
    const qsizetype fornecedoresAntes = base.requestsTo(QStringLiteral("fornecedores/f1")).size();
    baixar();
    EXPECT_EQ(base.requestsTo(QStringLiteral("fornecedores/f1")).size(), fornecedoresAntes);
    // The two entries are the failed attempt and the repeat. The null reimbursement link added
    // none.
    EXPECT_EQ(notasFiscais->buscados, (QStringList{"nota_fiscal nf-dev insert", "nota_fiscal nf-dev insert"}));
    EXPECT_TRUE(repositorio->dataExists(QStringLiteral("d1")));
    EXPECT_DOUBLE_EQ(estoque(), 8.0);
}

}  // namespace devolucao_fornecedor_sinc_service_test
