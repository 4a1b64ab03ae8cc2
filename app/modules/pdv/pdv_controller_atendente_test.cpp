/*
 * Checks who is credited for the new lines of a sale, from the kind of sale, who is logged in, who
 * already serves it and what the choice dialog answers. Operators are stored through a real
 * service that the controller shares, and a scripted dialog stands in for the screen. Each case
 * builds a three-line sale, runs the controller's task to its end and compares the error, the
 * number of questions and the lines as text.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/operadores/services/operador_service.h"
#include "app/modules/administrativo/operadores/utils/operador_senha.h"
#include "testing/test_deployment_settings.h"
#include "app/modules/pdv/testdata/pdv_controller_banco_fixture.h"
#include "app/modules/pdv/testdata/pdv_dialogos_sem_respostas.h"
#include "testing/flow_testing.h"

namespace pdv_controller_atendente_test {

// The choice of attendant as a test answers it, counting the times it was asked.
class EscolhaDeAtendente : public PdvDialogosSemRespostas {
public:
    int perguntas = 0;
    // Empty stands for a declined dialog, which the controller turns into an exception.
    std::optional<OperadorDto> escolhido;

    QCoro::Task<std::optional<OperadorDto>> selecionarAtendente() override {
        ++perguntas;
        co_return std::optional<OperadorDto>(escolhido);
    }
};

// Operators on the real file: the owner, the cashier Bia (logged in unless a case says otherwise), the
// waiters Carlos and Dora (Dora deleted since she served), with their commissions.
class PdvControllerAtendenteTest : public PdvControllerBancoTest {
protected:
    // The base fixture is set up before operators are saved. The controller is built last, because
    // it takes the dialog and the service as they are handed over here.
    void SetUp() override {
        TestDeploymentSettings::install();
        PdvControllerBancoTest::SetUp();
        cadastrar("Dono", EnumFuncaoOperador::admin, 0);
        bia = cadastrar("Bia", EnumFuncaoOperador::caixa, 1);
        carlos = cadastrar("Carlos", EnumFuncaoOperador::atendente, 5);
        dora = cadastrar("Dora", EnumFuncaoOperador::atendente, 7.5);
        // The local copy of Dora keeps her id and name after the record is deleted, so a sale can
        // still name her.
        operadores->deleteRecord(dora);
        PdvController::ServicosAdicionais a = adicionais();
        a.operadorService = operadores;
        controller = std::make_unique<PdvController>(servicos(escolha), std::move(a));
    }

    // Returns the operator as the service saved it. Callers need that result rather than the one
    // filled in here, since its base id is what a line's credit refers to.
    OperadorDto cadastrar(const QString& nome, EnumFuncaoOperador funcao, double comissao) {
        OperadorDto o = OperadorDto::novo();
        o.nome = nome;
        o.login = nome.toLower();
        o.funcao = funcao;
        o.senha = OperadorSenha::armazenada(QStringLiteral("1234"));
        o.comissaoPercentual = comissao;
        return operadores->saveOrUpdate(o);
    }

    // A sale of `tipo` with a saved line without attendant and two new lines, the first
    // credited to `primeiroNovo` when given.
    void venda(EnumTipoVenda tipo, std::optional<OperadorDto> primeiroNovo = std::nullopt) {
        // The load comes first because the lines are then put on the controller's current sale.
        controller->load(tipo);
        VendaItemStores itens;
        for (int n = 0; n < 3; ++n) {
            VendaItemStore::Campos c;
            c.base = BaseStoreFields(QStringLiteral("i%1").arg(n));
            if (n == 0) c.base.dataHoraCriado = QDateTime(QDate(2026, 1, 2), QTime(9, 0));
            c.descricao = QStringLiteral("Item %1").arg(n);
            c.valorUnitario = 10;
            c.qtd = 1;
            if (n == 1 && primeiroNovo) c.operador = OperadorSimple{primeiroNovo->base->id, primeiroNovo->nome};
            itens << std::make_shared<VendaItemStore>(c);
        }
        controller->venda()->setItens(itens);
    }

    // "-" for a line without attendant, else its name and commission.
    QStringList atendentes() const {
        QStringList r;
        for (const auto& item : controller->venda()->itens())
            r << (item->operador() ? QStringLiteral("%1 %2").arg(item->operador()->nome).arg(item->comissaoPercentual())
                                   : QStringLiteral("-"));
        return r;
    }

    // Runs the task to its end and turns its outcome into text, so cases with and without an error
    // share one comparison. Only AppException is caught; another exception type would leave this
    // method and fail the test.
    std::string erro(QCoro::Task<> tarefa) {
        try {
            ScreenTest::await(std::move(tarefa));
        } catch (const AppException& e) {
            return e.message().toStdString();
        }
        return "(nenhum erro)";
    }

    std::shared_ptr<OperadorService> operadores = std::make_shared<OperadorService>(std::make_shared<OperadorRepositoryLocal>());
    std::shared_ptr<EscolhaDeAtendente> escolha = std::make_shared<EscolhaDeAtendente>();
    OperadorDto bia, carlos, dora;
};

TEST_F(PdvControllerAtendenteTest, NewLinesGetTheAttendantTheRuleGivesAndSavedLinesNeverChange) {
    struct Caso {
        const char* nome;
        EnumTipoVenda tipo;
        // Null means that nobody is logged in.
        const OperadorDto* logado;
        const OperadorDto* jaNaVenda;
        // Null means that the dialog is declined. Where no question is expected, this is mostly
        // someone other than the expected attendant, so a stray question would also show in the
        // lines.
        const OperadorDto* escolhido;
        int perguntas;
        std::string erro;
        QStringList atendentes;
    };
    const Caso casos[] = {
        {"a counter sale takes the cashier", EnumTipoVenda::negociacao, &bia, nullptr, &carlos, 0, "(nenhum erro)",
         {"-", "Bia 1", "Bia 1"}},
        {"a waiter's order takes the waiter", EnumTipoVenda::atendimento, &carlos, nullptr, &bia, 0, "(nenhum erro)",
         {"-", "Carlos 5", "Carlos 5"}},
        {"a cashier at a table chooses", EnumTipoVenda::atendimento, &bia, nullptr, &carlos, 1, "(nenhum erro)",
         {"-", "Carlos 5", "Carlos 5"}},
        {"a declined choice changes nothing", EnumTipoVenda::atendimento, &bia, nullptr, nullptr, 1,
         "Para continuar selecione um atendente.", {"-", "-", "-"}},
        // Dora was deleted after serving: she is still read, with her commission.
        {"the table's attendant is kept without asking", EnumTipoVenda::atendimento, &bia, &dora, &carlos, 0,
         "(nenhum erro)", {"-", "Dora 0", "Dora 7.5"}},
        {"nobody logged in changes nothing", EnumTipoVenda::atendimento, nullptr, nullptr, &carlos, 0, "(nenhum erro)",
         {"-", "-", "-"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        app.setOperador(caso.logado ? std::optional<OperadorDto>(*caso.logado) : std::nullopt);
        venda(caso.tipo, caso.jaNaVenda ? std::optional<OperadorDto>(*caso.jaNaVenda) : std::nullopt);
        // The dialog object is shared by all the cases, so its count has to start again at zero
        // for each of them.
        escolha->perguntas = 0;
        escolha->escolhido = caso.escolhido ? std::optional<OperadorDto>(*caso.escolhido) : std::nullopt;
        EXPECT_EQ(erro(controller->adicionarOperadorNosItens()), caso.erro);
        EXPECT_EQ(escolha->perguntas, caso.perguntas);
        EXPECT_EQ(atendentes(), caso.atendentes);
    }
}

}  // namespace pdv_controller_atendente_test
