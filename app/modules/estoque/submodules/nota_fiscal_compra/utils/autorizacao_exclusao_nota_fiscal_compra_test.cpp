/*
 * Runs the authorisation against the application's single instance, with a permissions service
 * held in memory and a handler that answers in place of the supervisor dialog. Each case sets the
 * permissions row, the operator and the supervisor's answer, then checks both the result and the
 * requests that reached the handler. That state belongs to the whole process, so the test puts it
 * back at the end.
 */
#include "app/modules/estoque/submodules/nota_fiscal_compra/utils/autorizacao_exclusao_nota_fiscal_compra.h"

#include <gtest/gtest.h>

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/services/i_permissoes_service.h"
#include "app/modules/administrativo/operadores/testdata/operador_logado.h"
#include "testing/flow_testing.h"

namespace autorizacao_exclusao_nota_fiscal_compra_test {

// The permissions as the table holds them at each read.
class PermissoesDaTabela : public IPermissoesService {
public:
    // No value stands for a shop without a permissions record, which differs from a record with no
    // restriction set.
    std::optional<PermissoesDto> row;
    std::optional<PermissoesDto> get() override { return row; }
    PermissoesDto saveOrUpdate(const PermissoesDto& permissoes) override { return *(row = permissoes); }
};

// An operator under the restriction on stock and sale prices deletes an invoice only with a
// supervisor's authorisation, asked as the stock changes are; an administrator, a role free of
// it or a shop without permissions is never asked.
TEST(AutorizacaoExclusaoNotaFiscalCompraTest, AnOperatorUnderTheStockRestrictionNeedsASupervisor) {
    AppController& app = AppController::instance();
    // Kept here as well as in the controller, so the loop can change the row without installing a
    // new service.
    const auto tabela = std::make_shared<PermissoesDaTabela>();
    app.setPermissoesService(tabela);
    QStringList pedidos;
    // The handler captures this by reference and so answers as the current case says.
    bool supervisorAutoriza = false;
    SolicitarPermissaoAdminDialog::setHandler(
        [&](const SolicitacaoPermissaoAdmin& s) -> QCoro::Task<std::optional<OperadorDto>> {
            // The three parts are joined into one string, so a single comparison covers the
            // message, the permission text and the kind of authentication.
            pedidos << s.mensagem + QStringLiteral(" | ") + s.textoPermissao + QStringLiteral(" | ") +
                           EnumTipoAutenticacaoExtension::toString(s.tipo);
            // An operator in the answer means authorised, even a default one; no value means
            // refused.
            co_return supervisorAutoriza ? std::optional<OperadorDto>(OperadorDto()) : std::nullopt;
        });
    PermissoesDto restrito;
    restrito.validarAlteracaoEstoquePrecoVendaProduto = true;
    NotaFiscalCompraDto nota;
    nota.numero = 4512;
    nota.nomeFornecedor = QStringLiteral("Cerealista Sul");
    const QString pedido = QStringLiteral(
        "Usuário sem permissão para excluir a nota fiscal de compra. | Permissão concedida para excluir a nota fiscal "
        "de compra 4512 de Cerealista Sul. | EnumTipoAutenticacao.alterarProduto");

    struct Caso {
        const char* nome;
        std::optional<PermissoesDto> permissoes;
        EnumFuncaoOperador funcao;
        bool supervisorAutoriza;
        bool autorizado;
        // Requests expected to reach the dialog; an empty list asserts that nobody was asked.
        QStringList pedidos;
    };
    const std::vector<Caso> casos{
        {"restricted cashier, supervisor authorises", restrito, EnumFuncaoOperador::caixa, true, true, {pedido}},
        {"restricted cashier, supervisor refuses", restrito, EnumFuncaoOperador::caixa, false, false, {pedido}},
        {"restricted administrator", restrito, EnumFuncaoOperador::admin, false, true, {}},
        {"cashier free of the restriction", PermissoesDto(), EnumFuncaoOperador::caixa, false, true, {}},
        {"no permissions record", std::nullopt, EnumFuncaoOperador::caixa, false, true, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        tabela->row = caso.permissoes;
        app.setOperador(operadorLogado(QStringLiteral("Op"), caso.funcao));
        supervisorAutoriza = caso.supervisorAutoriza;
        // Without this, the request of the first case would still be counted in the second.
        pedidos.clear();

        EXPECT_EQ(ScreenTest::await(AutorizacaoExclusaoNotaFiscalCompra::autorizar(nullptr, app, nota)), caso.autorizado);
        EXPECT_EQ(pedidos, caso.pedidos);
    }

    // The handler holds references to locals of this test, so it must be gone before they are.
    SolicitarPermissaoAdminDialog::setHandler({});
    app.setPermissoesService(nullptr);
    app.setOperador(std::nullopt);
    app.loadPermissoes();
}

}  // namespace autorizacao_exclusao_nota_fiscal_compra_test
