/*
 * Runs the real services, sync services and local repositories against a fake centralised base,
 * and compares three things: what the fake holds, which calls it received and what the local row
 * became. The first test follows an institution from creation to deletion, the second changes the
 * financial settings with and without a row in the cloud, and the third points the client at a
 * port that does not answer. In each case the local row may change only after the server has
 * accepted the save.
 */
#include "app/modules/administrativo/sincronizacao/submodules/instituicao_financeira/services/instituicao_financeira_sinc_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/financeiro_config/services/financeiro_config_service.h"
#include "app/modules/administrativo/instituicao_financeira/services/instituicao_financeira_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/financeiro_config/services/financeiro_config_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/sincronizacao_nuvem_test.h"
#include "testing/bounded_requests.h"
#include "testing/unanswered_port.h"

namespace instituicao_financeira_sinc_service_test {

using Json = nlohmann::ordered_json;

// The financial settings and institutions write through their sync services while the
// centralised base is active: the cloud first, then the row as it answered.
class FinanceiroWriteThroughTest : public SincronizacaoNuvemTest {
public:
    // The parent's set-up runs first; the fake is then told which two end points to serve, each
    // paired with its entity name.
    void SetUp() override {
        SincronizacaoNuvemTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) {
            s.serveEntity(QStringLiteral("instituicaoFinanceira"), QStringLiteral("instituicao_financeira"));
            s.serveEntity(QStringLiteral("financeiroconfigs"), QStringLiteral("financeiro_config"));
        });
    }
    // The records are copied out inside the callback, so the assertions work on a copy and not on
    // the fake's live store.
    std::vector<Json> naNuvem(const QString& endPoint) {
        std::vector<Json> records;
        base.withStore([&](FakeCentralizedBaseStore& s) { records = s.records(endPoint); });
        return records;
    }
};

TEST_F(FinanceiroWriteThroughTest, AnInstitutionIsPostedThenPutWhenDeletedAndStoredAsTheCloudAnswered) {
    auto repositorio = std::make_shared<InstituicaoFinanceiraRepositoryLocal>();
    // The service and its sync service share one repository, so the row checked below is the one
    // both of them work on.
    InstituicaoFinanceiraService service(repositorio, std::make_shared<InstituicaoFinanceiraSincService>(repositorio));
    InstituicaoFinanceiraDto nova;
    // New, as the dialog's store makes it: an id and no creation time.
    nova.base = BaseDtoFields{QStringLiteral("if-1"), {}, {}, {}};
    nova.nome = QStringLiteral("Adquirente Sul");
    nova.cnpj = QStringLiteral("11.222.333/0001-81");
    nova.padrao = true;

    const InstituicaoFinanceiraDto salva = service.saveOrUpdate(nova);

    // Stops the test when nothing arrived, since front() on an empty vector is undefined.
    ASSERT_EQ(naNuvem(QStringLiteral("instituicaoFinanceira")).size(), 1u);
    const Json enviada = naNuvem(QStringLiteral("instituicaoFinanceira")).front();
    EXPECT_EQ(enviada.at("nome"), "Adquirente Sul");
    EXPECT_EQ(enviada.at("padrao"), true);
    // The record itself has no device field; this value comes from the contract that wrapped it.
    EXPECT_EQ(enviada.at("idDispositivo"), kEste.toStdString());
    const auto local = repositorio->getById(salva.base->id);
    ASSERT_TRUE(local);
    // The new record was built without a last-change time, so a value here can't have come from
    // the caller.
    EXPECT_FALSE(local->base->dataHoraUltimaAlteracao.isNull()) << "the row keeps the cloud's answer";

    service.deleteRecord(*local);
    // The filter keeps only the calls naming this end point. The deletion shows up as a PUT, not
    // as a DELETE.
    EXPECT_EQ(chamadas().filter(QStringLiteral("instituicaoFinanceira")),
              (QStringList{"POST instituicaoFinanceira", "PUT instituicaoFinanceira"}));
    // The record stays in the cloud, marked with its deletion time, while the local getAll leaves
    // it out.
    EXPECT_FALSE(naNuvem(QStringLiteral("instituicaoFinanceira")).front().at("dataHoraDeletado").is_null());
    EXPECT_TRUE(repositorio->getAll().isEmpty());
}

TEST_F(FinanceiroWriteThroughTest, TheFinancialSettingsArePutAndARefusedPutLeavesTheRowAsItWas) {
    auto repositorio = std::make_shared<FinanceiroConfigRepositoryLocal>();
    auto sinc = std::make_shared<FinanceiroConfigSincService>(repositorio);
    FinanceiroConfigService service(repositorio, sinc);
    // A copy of the stored settings: the edits below stay in memory until saveOrUpdate succeeds.
    FinanceiroConfigDto config = *service.get();
    EXPECT_EQ(config.tipoJuros, EnumTipoJuros::simples);
    config.tipoJuros = EnumTipoJuros::composto;
    config.jurosPercentual = 2.0;
    config.carencia = 3;

    // The centralised base does not hold the row yet: the put is refused and nothing changes.
    EXPECT_THROW(service.saveOrUpdate(config), std::exception);
    // Read again through the service, because the local copy already holds composto.
    EXPECT_EQ(service.get()->tipoJuros, EnumTipoJuros::simples);

    // Gives the fake the row as it now stands on the device, so the same save that was refused
    // above finds something to update.
    base.withStore([&](FakeCentralizedBaseStore& s) {
        s.put(QStringLiteral("financeiroconfigs"), FinanceiroConfigContract(*service.get(), kEste).toJson());
    });
    service.saveOrUpdate(config);
    const Json enviada = naNuvem(QStringLiteral("financeiroconfigs")).front();
    // The kind of interest travels as a number: composto is 1.
    EXPECT_EQ(enviada.at("tipoJuros"), 1);
    // Compared as text because a JSON integer 2 would equal 2.0 as a number; the dump proves that
    // the decimal form was sent.
    EXPECT_EQ(enviada.at("jurosPercentual").dump(), "2.0");
    EXPECT_EQ(enviada.at("carencia"), 3);
    const FinanceiroConfigDto salva = *service.get();
    EXPECT_EQ(salva.tipoJuros, EnumTipoJuros::composto);
    EXPECT_DOUBLE_EQ(salva.jurosPercentual, 2.0);
    EXPECT_EQ(salva.carencia, 3);

    // Settings without a kind of interest are refused before anything travels.
    FinanceiroConfigDto semTipo = salva;
    semTipo.tipoJuros.reset();
    // Counted just before the call, so the comparison at the end covers this save only.
    const qsizetype antes = chamadas().size();
    try {
        service.saveOrUpdate(semTipo);
        // Reached only if the save returns normally; without it, a save that wrongly succeeds
        // would pass unnoticed.
        ADD_FAILURE() << "settings without a kind of interest were saved";
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Tipo de juros inválido."));
    }
    // An unchanged count shows that the refusal came before any request was made.
    EXPECT_EQ(chamadas().size(), antes);
}

// With the shop's local server off, a save tells the operator within the connect time-out
// and writes nothing.
TEST_F(FinanceiroWriteThroughTest, ASaveWithTheLocalServerOffFailsWithinItsConnectTimeOutAndWritesNothing) {
    UnansweredPort desligado;
    port.set(QByteArray::number(desligado.porta()));
    BaseCentralizadaApi::setEstado({.redeLocal = true,
                                    .ipServidorLocal = QStringLiteral("127.0.0.1"),
                                    .idDispositivo = kEste,
                                    .cpfCnpjEmpresa = kCnpj});
    auto repositorio = std::make_shared<InstituicaoFinanceiraRepositoryLocal>();
    InstituicaoFinanceiraService service(repositorio, std::make_shared<InstituicaoFinanceiraSincService>(repositorio));
    InstituicaoFinanceiraDto nova;
    nova.base = BaseDtoFields{QStringLiteral("if-1"), {}, {}, {}};
    nova.nome = QStringLiteral("Adquirente Sul");
    nova.cnpj = QStringLiteral("11.222.333/0001-81");

    // The limit is five times the client's own connect time-out, so it follows that constant if it
    // changes.
    const auto falha = requestFailuresWithin(std::chrono::milliseconds(5 * BaseCentralizadaApi::kTimeoutConexaoServidorLocalMs),
                                             {[&] { service.saveOrUpdate(nova); }});

    // value(0) gives a null string when no failure was collected, so a save that went through
    // fails this comparison instead of reading past the list.
    EXPECT_EQ(falha.value(0), QStringLiteral("Tempo limite de conexão excedido."));
    // The cloud is tried first, so a failed connection must leave the table empty.
    EXPECT_TRUE(repositorio->getAll().isEmpty());
}

}  // namespace instituicao_financeira_sinc_service_test
