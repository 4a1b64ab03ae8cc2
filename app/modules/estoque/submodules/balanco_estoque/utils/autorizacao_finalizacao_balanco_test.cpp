/*
 * Runs the authorisation against a permissions service held in memory and a handler that answers
 * in place of the supervisor dialog. Each case sets the permissions, the logged-in operator and
 * the supervisor's answer, then checks both the result and whether the question was asked. The
 * controller is a shared instance, so the test puts its state back at the end.
 */
#include "app/modules/estoque/submodules/balanco_estoque/utils/autorizacao_finalizacao_balanco.h"

#include <gtest/gtest.h>

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/services/i_permissoes_service.h"
#include "app/modules/administrativo/operadores/testdata/operador_logado.h"

namespace autorizacao_finalizacao_balanco_test {

// Keeps a single record in memory; an empty `row` plays an operator without a permissions record.
class Permissoes : public IPermissoesService {
public:
    std::optional<PermissoesDto> row;
    std::optional<PermissoesDto> get() override { return row; }
    PermissoesDto saveOrUpdate(const PermissoesDto& permissoes) override { return *(row = permissoes); }
};

// The operators who may finish a count at once, and those a supervisor must authorise first.
TEST(AutorizacaoFinalizacaoBalancoTest, AGuardedOperatorNeedsASupervisor) {
    AppController& app = AppController::instance();
    const auto permissoes = std::make_shared<Permissoes>();
    app.setPermissoesService(permissoes);
    QStringList pedidos;
    bool autoriza = false;
    // Notes what was asked, then answers: an operator means authorised, nullopt means refused. It
    // captures local variables by reference, so it must be removed before the test returns.
    SolicitarPermissaoAdminDialog::setHandler([&](const SolicitacaoPermissaoAdmin& s) -> QCoro::Task<std::optional<OperadorDto>> {
        pedidos << s.mensagem + QStringLiteral(" | ") + s.textoPermissao + QStringLiteral(" | ") +
                       EnumTipoAutenticacaoExtension::toString(s.tipo);
        co_return autoriza ? std::optional<OperadorDto>(OperadorDto()) : std::nullopt;
    });
    PermissoesDto guardado;
    guardado.validarAlteracaoEstoquePrecoVendaProduto = true;
    struct Caso {
        const char* descricao;
        std::optional<PermissoesDto> permissoes;
        EnumFuncaoOperador funcao;
        bool supervisorAutoriza;
        bool finaliza;
        bool pergunta;
    };
    // The last three values are the supervisor's answer, the expected result and whether a
    // question is expected. In the first three cases the supervisor would refuse, so a true result
    // cannot have come from him.
    const Caso casos[] = {
        {"no guard", PermissoesDto(), EnumFuncaoOperador::caixa, false, true, false},
        {"no permissions record", std::nullopt, EnumFuncaoOperador::caixa, false, true, false},
        {"guarded, an administrator", guardado, EnumFuncaoOperador::admin, false, true, false},
        {"guarded, a cashier the supervisor authorises", guardado, EnumFuncaoOperador::caixa, true, true, true},
        {"guarded, a cashier refused", guardado, EnumFuncaoOperador::caixa, false, false, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        permissoes->row = caso.permissoes;
        app.setOperador(operadorLogado(QStringLiteral("Op"), caso.funcao));
        autoriza = caso.supervisorAutoriza;
        pedidos.clear();
        QCoro::Task<bool> tarefa = autorizarFinalizacaoBalanco(app, nullptr);
        // The handler answers without suspending, so the task has to be finished already; the
        // checks below rely on then running its callback at once.
        ASSERT_TRUE(tarefa.isReady());
        // Starts as the opposite of the expected result, so a callback that never runs fails the
        // case.
        bool finaliza = !caso.finaliza;
        tarefa.then([&](bool resposta) { finaliza = resposta; });
        EXPECT_EQ(finaliza, caso.finaliza);
        EXPECT_EQ(pedidos, caso.pergunta ? QStringList{QStringLiteral("Usuário sem permissão para finalizar o balanço de estoque. | "
                                                                      "Permissão concedida para finalizar o balanço de estoque. | "
                                                                      "EnumTipoAutenticacao.alterarProduto")}
                                         : QStringList());
    }
    // Removes the handler and the service, logs the operator out and reloads the permissions, so
    // later tests do not inherit this one's setup.
    SolicitarPermissaoAdminDialog::setHandler({});
    app.setPermissoesService(nullptr);
    app.setOperador(std::nullopt);
    app.loadPermissoes();
}

}  // namespace autorizacao_finalizacao_balanco_test
