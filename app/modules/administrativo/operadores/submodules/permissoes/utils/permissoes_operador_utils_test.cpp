/*
 * Checks which operators the permission guards stop, and when the permissions record is read
 * again. An in-memory service takes the table's place behind the application controller; tests
 * change its row directly, log somebody in and then call the checks. The controller is a single
 * shared instance, so the fixture installs the service before each test and clears the controller
 * after it. Cases are mostly tables of a row, an operator and the expected answer.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/services/i_permissoes_service.h"
#include "app/modules/administrativo/operadores/testdata/operador_logado.h"
#include "app/shared/exceptions/operador_permissao_exception.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/utils/permissoes_operador_utils.h"

namespace {

// Stands for the permissions table: what another device saved is what the next read sees.
class TablePermissoesService : public IPermissoesService {
public:
    // Empty stands for a table without a live record, which restricts nothing.
    std::optional<PermissoesDto> row;
    // Counts get() calls, so a test can tell a fresh read from a reused copy; saving does not
    // count.
    int reads = 0;
    std::optional<PermissoesDto> get() override {
        ++reads;
        return row;
    }
    PermissoesDto saveOrUpdate(const PermissoesDto& permissoes) override { return *(row = permissoes); }
};

// Five flags cover the six checks below: validarCancelamentos guards both the whole cancellation
// and a saved item, while an unsaved item needs the first two flags together.
PermissoesDto todasValidadas() {
    PermissoesDto p;
    p.validarCancelamentos = true;
    p.validarCancelamentoItensNaoSalvos = true;
    p.validarCadastroItemComplemento = true;
    p.validarTransferenciaItensAtendimento = true;
    p.validarVisualizacaoTotaisCaixa = true;
    return p;
}

struct PermissoesFixture : ::testing::Test {
    // Shared with the controller, so a change to `row` here is what its next load finds.
    std::shared_ptr<TablePermissoesService> table = std::make_shared<TablePermissoesService>();
    AppController& app = AppController::instance();

    void SetUp() override { app.setPermissoesService(table); }
    // What stays in the shared controller would reach the next test, so the service and operator
    // are taken out first and the permissions loaded once more without the table.
    void TearDown() override {
        app.setPermissoesService(nullptr);
        app.setOperador(std::nullopt);
        app.loadPermissoes();
    }

    // No id is given, so the operator has no `base`; the checks here need only the function.
    void login(EnumFuncaoOperador funcao) { app.setOperador(operadorLogado(QStringLiteral("Op"), funcao)); }
};

// Every check, with a way to tell that it refused with its own exception.
template <class E>
bool refusesWith(const std::function<void()>& check) {
    // Only E counts as a refusal. Any other exception leaves this function and fails the test, so
    // a check that throws the wrong class is not taken for a correct one.
    try {
        check();
        return false;
    } catch (const E&) {
        return true;
    }
}

using CheckFn = std::function<bool()>;  // true when refused with its own class
// Built once and shared by all cases. The lambdas capture nothing and fetch the controller when
// called, so each call sees the row and operator of the current case.
const std::vector<std::pair<const char*, CheckFn>>& allChecks() {
    using namespace PermissoesOperadorUtils;
    static const std::vector<std::pair<const char*, CheckFn>> checks = {
        {"cancelar", [] {
             return refusesWith<OperadorNaoPodeCancelarException>(
                 [] { verificaOperadorPodeCancelar(AppController::instance()); });
         }},
        {"cancelar item salvo", [] {
             return refusesWith<OperadorNaoPodeCancelarItemException>(
                 [] { verificaOperadorPodeCancelarItem(AppController::instance(), false); });
         }},
        {"cancelar item nao salvo", [] {
             // An unsaved item is refused with the same exception as a saved one; only the flags
             // consulted differ.
             return refusesWith<OperadorNaoPodeCancelarItemException>(
                 [] { verificaOperadorPodeCancelarItem(AppController::instance(), true); });
         }},
        {"complemento", [] {
             return refusesWith<OperadorNaoPodeCadastrarItemComplementoException>(
                 [] { verificaOperadorPodeCadastrarItemComplemento(AppController::instance()); });
         }},
        {"transferir", [] {
             return refusesWith<OperadorNaoPodeTransferirItensNoAtendimentoException>(
                 [] { verificaOperadorPodeTransferirItensNoAtendimento(AppController::instance()); });
         }},
        {"totais", [] {
             return refusesWith<OperadorNaoPodeVisualizarTotais>(
                 [] { verificaOperadorPodeVisualizarTotaisCaixa(AppController::instance()); });
         }},
    };
    return checks;
}

// Runs 8 cases against 6 checks, 48 expectations. One `refused` per case is enough because its row
// turns on every flag the checks use, or none.
TEST_F(PermissoesFixture, WhoPassesEveryCheck) {
    struct Case {
        const char* name;
        std::optional<PermissoesDto> row;
        // Empty means nobody logged in, which passes like an administrator.
        std::optional<EnumFuncaoOperador> operador;
        bool refused;
    };
    const Case cases[] = {
        {"no record, cashier", std::nullopt, EnumFuncaoOperador::caixa, false},
        {"all flags, admin", todasValidadas(), EnumFuncaoOperador::admin, false},
        {"all flags, nobody logged in", todasValidadas(), std::nullopt, false},
        {"all flags, cashier", todasValidadas(), EnumFuncaoOperador::caixa, true},
        // Only the administrator function is exempt; a supervisor or manager is checked too.
        {"all flags, supervisor", todasValidadas(), EnumFuncaoOperador::supervisor, true},
        {"all flags, manager", todasValidadas(), EnumFuncaoOperador::gerente, true},
        {"all flags, attendant", todasValidadas(), EnumFuncaoOperador::atendente, true},
        {"no flags, cashier", PermissoesDto{}, EnumFuncaoOperador::caixa, false},
    };
    for (const Case& c : cases) {
        table->row = c.row;
        // Logging out must be explicit, or the operator of the previous case would stay logged in.
        if (c.operador) login(*c.operador); else app.setOperador(std::nullopt);
        for (const auto& [name, refused] : allChecks()) {
            // `refused` is the check itself and runs here; `c.refused` is the expected answer.
            EXPECT_EQ(refused(), c.refused) << c.name << " / " << name;
        }
    }
}

// The rule under test: refused when validarCancelamentos is on and the item is either saved or
// covered by validarCancelamentoItensNaoSalvos.
TEST_F(PermissoesFixture, UnsavedItemsFollowTheirOwnFlagOnlyWhileCancellingIsGuarded) {
    using PermissoesOperadorUtils::verificaOperadorPodeCancelarItem;
    login(EnumFuncaoOperador::caixa);
    struct Case {
        bool validarCancelamentos;
        bool validarNaoSalvos;
        bool naoSalvo;
        bool refused;
    };
    const Case cases[] = {
        {true, false, true, false},   // unsaved item may go
        {true, false, false, true},   // saved item needs authorisation
        {true, true, true, true},
        {false, true, true, false},   // cancelling is free: any item, whatever the other flag
        {false, true, false, false},
    };
    for (const Case& c : cases) {
        // A new record for each case, so no flag carries over from the one before.
        PermissoesDto p;
        p.validarCancelamentos = c.validarCancelamentos;
        p.validarCancelamentoItensNaoSalvos = c.validarNaoSalvos;
        table->row = p;
        bool refused = false;
        try {
            verificaOperadorPodeCancelarItem(AppController::instance(), c.naoSalvo);
        } catch (const OperadorNaoPodeCancelarItemException&) {
            refused = true;
        }
        // The flags print as digits: a failure in the first case ends in 101, for guarded, unsaved
        // flag off, unsaved item.
        EXPECT_EQ(refused, c.refused) << c.validarCancelamentos << c.validarNaoSalvos << c.naoSalvo;
    }
}

TEST_F(PermissoesFixture, EveryCheckReadsTheRecordAgain) {
    login(EnumFuncaoOperador::caixa);
    // A record with its default flags, not a missing one; both let the cashier see the totals.
    table->row = PermissoesDto{};
    EXPECT_NO_THROW(PermissoesOperadorUtils::verificaOperadorPodeVisualizarTotaisCaixa(AppController::instance()));
    // Another device switches the guard on and the change is synchronised.
    table->row->validarVisualizacaoTotaisCaixa = true;
    EXPECT_THROW(PermissoesOperadorUtils::verificaOperadorPodeVisualizarTotaisCaixa(AppController::instance()),
                 OperadorNaoPodeVisualizarTotais);
    // Two checks, two reads: each check loads once, and logging in adds none.
    EXPECT_EQ(table->reads, 2);
    // Removing the record must also empty the controller's copy; keeping the old one would leave
    // the cashier refused.
    table->row.reset();
    EXPECT_NO_THROW(PermissoesOperadorUtils::verificaOperadorPodeVisualizarTotaisCaixa(AppController::instance()));
    EXPECT_FALSE(app.permissoes().has_value());
}

TEST_F(PermissoesFixture, RoleQuestionsFollowTheLoggedInOperator) {
    // Nobody logged in answers as an administrator, which is why the guards let that case through.
    EXPECT_TRUE(app.operadorAdmin()) << "nobody logged in";
    EXPECT_FALSE(app.operadorGerente());
    EXPECT_FALSE(app.operadorAtendente());
    EXPECT_FALSE(app.operadorSimple());

    // login() gives no id, so the operator is built here with one, for operadorSimple() to return.
    app.setOperador(operadorLogado(QStringLiteral("Bia"), EnumFuncaoOperador::gerente, QStringLiteral("op-7")));
    EXPECT_FALSE(app.operadorAdmin());
    EXPECT_TRUE(app.operadorGerente());
    EXPECT_FALSE(app.operadorAtendente());
    // Stops the test when empty, since the next lines dereference it.
    ASSERT_TRUE(app.operadorSimple());
    EXPECT_EQ(app.operadorSimple()->idOperador, QStringLiteral("op-7"));
    EXPECT_EQ(app.operadorSimple()->nome, QStringLiteral("Bia"));

    login(EnumFuncaoOperador::atendente);
    EXPECT_TRUE(app.operadorAtendente());
    EXPECT_FALSE(app.operadorGerente());
}

TEST_F(PermissoesFixture, DiscountLimitAndProductQuestionsReadTheRecordAgain) {
    PermissoesDto limite10;
    limite10.validarDesconto = true;
    limite10.valorMaximoDesconto = 10;
    limite10.validarExclusaoProduto = true;
    // Keeps the limit of 10 but turns its guard off, so an answer of 100 shows that the stored
    // value is ignored while validarDesconto is off.
    PermissoesDto semGuarda = limite10;
    semGuarda.validarDesconto = false;
    semGuarda.validarExclusaoProduto = false;
    semGuarda.validarAlteracaoEstoquePrecoVendaProduto = true;
    struct Case {
        const char* name;
        std::optional<PermissoesDto> row;
        std::optional<EnumFuncaoOperador> operador;
        double desconto;
        bool exclusao;
        bool alteracao;
    };
    // With the same guarded record the cashier is held to 10 and the administrator gets 100, yet
    // both get true for the exclusion question.
    const Case cases[] = {
        {"guarded, cashier", limite10, EnumFuncaoOperador::caixa, 10.0, true, false},
        // The product page decides for administrators: the questions answer the flags alone.
        {"guarded, admin", limite10, EnumFuncaoOperador::admin, 100.0, true, false},
        {"guarded, nobody logged in", limite10, std::nullopt, 100.0, true, false},
        {"discount free, cashier", semGuarda, EnumFuncaoOperador::caixa, 100.0, false, true},
        {"no record, cashier", std::nullopt, EnumFuncaoOperador::caixa, 100.0, false, false},
    };
    for (const Case& c : cases) {
        table->row = c.row;
        if (c.operador) login(*c.operador); else app.setOperador(std::nullopt);
        // Taken after the login, so that only the three questions below are counted.
        const int reads = table->reads;
        EXPECT_DOUBLE_EQ(app.descontoMaximoPorOperadorCaixa(), c.desconto) << c.name;
        EXPECT_EQ(app.validarExclusaoProduto(), c.exclusao) << c.name;
        EXPECT_EQ(app.validarAlteracaoEstoquePrecoVendaProduto(), c.alteracao) << c.name;
        // Each question loads the record for itself, hence exactly three more reads.
        EXPECT_EQ(table->reads, reads + 3) << c.name;
    }
}

TEST_F(PermissoesFixture, TicketReprintIsGuardedOnlyForLoggedInNonAdministrators) {
    PermissoesDto p;
    p.validarReimpressaoTicket = true;
    table->row = p;
    // The reprint check does not load the record itself, so the test has to do it after each
    // change to the row. A change of operator needs no load.
    app.loadPermissoes();
    EXPECT_NO_THROW(app.verificaReimpressaoTicket()) << "nobody logged in";
    login(EnumFuncaoOperador::admin);
    EXPECT_NO_THROW(app.verificaReimpressaoTicket());
    // A supervisor is not exempt, although the administrator just before passed with the same
    // record.
    login(EnumFuncaoOperador::supervisor);
    EXPECT_THROW(app.verificaReimpressaoTicket(), OperadorNaoPodeReimprimirTicket);
    table->row->validarReimpressaoTicket = false;
    // Without this load the controller would still hold the copy with the guard on.
    app.loadPermissoes();
    EXPECT_NO_THROW(app.verificaReimpressaoTicket());
}

}  // namespace
