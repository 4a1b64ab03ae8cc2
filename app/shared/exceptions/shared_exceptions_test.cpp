#include <gtest/gtest.h>

#include <functional>

#include "app/shared/exceptions/cliente_venda_nota_fiscal_exception.h"
#include "app/shared/exceptions/db_sem_espaco_exception.h"
#include "app/shared/exceptions/erro_db_corrompido_exception.h"
#include "app/shared/exceptions/erro_enum_exception.h"
#include "app/shared/exceptions/nao_pertence_caixa_exception.h"
#include "app/shared/exceptions/operador_permissao_exception.h"
#include "app/shared/exceptions/operation_canceled_exception.h"
#include "app/shared/exceptions/produto_tributacao_exception.h"
#include "app/shared/exceptions/ticket_impressao_exception.h"
#include "app/shared/exceptions/venda_cliente_nota_fiscal_exception.h"
#include "app/shared/utils/testdata/log_text.h"
#include "testing/temp_folder.h"

namespace {

TEST(ErroDbCorrompidoExceptionTest, ShowsTheDatabaseFailureInPortugueseAndLogsSqliteOwnWords) {
    EXPECT_EQ(ErroDbCorrompidoException().text(), QStringLiteral("Banco de dados corrompido."));

    const ErroDbCorrompidoException comErro(
        DatabaseException(11, QStringLiteral("database disk image is malformed")));
    ASSERT_TRUE(comErro.erroBanco().has_value());
    EXPECT_EQ(comErro.erroBanco()->primaryResultCode(), 11);
    EXPECT_EQ(comErro.text(), QStringLiteral("O arquivo do banco de dados está danificado."));
    EXPECT_STREQ(comErro.what(), comErro.text().toUtf8().constData());
    EXPECT_TRUE(comErro.logText().contains(QStringLiteral("database disk image is malformed")));
}

// The message falls back to a default only when it says nothing.
TEST(DefaultMessageTest, BlankMessagesFallBackToTheDefault) {
    struct Case {
        QString message;
        QString canceled;
        QString ticket;
    };
    const QString cancelada = QStringLiteral("Operação cancelada.");
    const QString ticket = QStringLiteral("Ocorreu um erro ao imprimir o ticket.");
    const Case cases[] = {
        {QString(), cancelada, ticket},
        {QStringLiteral(""), cancelada, ticket},
        {QStringLiteral("   \t\n"), cancelada, ticket},
        {QStringLiteral("Impressora offline"), QStringLiteral("Impressora offline"),
         QStringLiteral("Impressora offline")},
        {QStringLiteral("  x "), QStringLiteral("  x "), QStringLiteral("  x ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        EXPECT_EQ(OperationCanceledException(c.message).text(), c.canceled);
        EXPECT_EQ(TicketImpressaoException(c.message).text(), c.ticket);
        // Screens read the message itself as well: it stays what was given.
        EXPECT_EQ(OperationCanceledException(c.message).message(), c.message);
    }
}

// Screens tell the permission failures apart by class: each must reach only its own handler,
// and show its own text when caught as the common base.
TEST(OperadorPermissaoExceptionTest, EachIsItsOwnTypeWithItsText) {
    struct Case {
        std::function<void()> raise;
        std::function<bool(const AppException&)> isOwnType;
        QString text;
    };
    auto is = []<class E>(E*) {
        return [](const AppException& e) { return dynamic_cast<const E*>(&e) != nullptr; };
    };
    const std::vector<Case> cases = {
        {[] { throw OperadorNaoPodeCancelarException(); },
         is(static_cast<OperadorNaoPodeCancelarException*>(nullptr)),
         QStringLiteral("Usuário sem permissão para efetuar o cancelamento.")},
        {[] { throw OperadorNaoPodeCancelarItemException(); },
         is(static_cast<OperadorNaoPodeCancelarItemException*>(nullptr)),
         QStringLiteral("Usuário sem permissão para efetuar o cancelamento do item.")},
        {[] { throw OperadorNaoPodeTransferirItensNoAtendimentoException(); },
         is(static_cast<OperadorNaoPodeTransferirItensNoAtendimentoException*>(nullptr)),
         QStringLiteral(
             "Usuário sem permissão para realizar a transferência de produtos entre mesas.")},
        {[] { throw OperadorNaoPodeCadastrarItemComplementoException(); },
         is(static_cast<OperadorNaoPodeCadastrarItemComplementoException*>(nullptr)),
         QStringLiteral("Usuário sem permissão para adicionar um novo complemento.")},
        {[] { throw OperadorNaoPodeReimprimirTicket(); },
         is(static_cast<OperadorNaoPodeReimprimirTicket*>(nullptr)),
         QStringLiteral("Usuário sem permissão para reimprimir o ticket de atendimento.")},
        {[] { throw OperadorNaoPodeVisualizarTotais(); },
         is(static_cast<OperadorNaoPodeVisualizarTotais*>(nullptr)),
         QStringLiteral("Usuário sem permissão para visualizar totais.")},
        {[] { throw SupervisorNaoPodeFazerLoginException(); },
         is(static_cast<SupervisorNaoPodeFazerLoginException*>(nullptr)),
         QStringLiteral("Esta conta é apenas para autenticação de ações restritas e não pode "
                        "fazer login no sistema.")},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].text.toStdString());
        try {
            cases[i].raise();
            FAIL() << "nothing thrown";
        } catch (const AppException& e) {
            EXPECT_EQ(e.text(), cases[i].text);
            for (size_t j = 0; j < cases.size(); ++j) {
                EXPECT_EQ(cases[j].isOwnType(e), i == j) << "matched the handler of case " << j;
            }
        }
    }
}

TEST(StorageExceptionTest, TextsAreTheOperatorsMessages) {
    EXPECT_EQ(DbSemEspacoException().text(),
              QStringLiteral("O armazenamento do dispositivo está cheio. Para continuar "
                             "executando essa operação, é necessário liberar mais espaço no "
                             "armazenamento.\nTente novamente, excluíndo os arquivos "
                             "temporários."));
    const QString fechado =
        QStringLiteral("Não é possível excluir uma venda incluída em um caixa já fechado.");
    EXPECT_EQ(NaoPertenceCaixaException(fechado).text(), fechado);
    EXPECT_EQ(VendaClienteNotaFiscalException(QStringLiteral("Nenhum cliente informado.")).text(),
              QStringLiteral("Nenhum cliente informado."));
}

VendaDto vendaComCliente() {
    VendaDto venda;
    venda.cliente = VendaClienteDto{};
    venda.cliente->nomeCliente = QStringLiteral("Maria");
    return venda;
}

// Which fixes the finishing step offers follows from the class and from whether the sale has
// a customer at all.
TEST(ClienteVendaNotaFiscalExceptionTest, OffersTheFixesOfItsClass) {
    struct Case {
        const char* name;
        std::function<ClienteVendaNotaFiscalException(VendaDto)> make;
        QString text;
        bool editaComCliente;
        bool buscaComCliente;
    };
    const std::vector<Case> cases = {
        {"719", [](VendaDto v) { return NFeSemAIdentificacaoDoDestinatarioException(v); },
         QStringLiteral("NF-e sem a identificação do destinatário."), true, true},
        {"726", [](VendaDto v) { return NFeSemEnderecoDoDestinatarioException(v); },
         QStringLiteral("NF-e sem a informação de endereço do destinatário."), true, false},
        {"210", [](VendaDto v) { return NFeIEDestinatarioInvalidaException(v); },
         QStringLiteral("IE do destinatário inválida."), true, false},
        {"233", [](VendaDto v) { return NFeIEDestinatarioNaoCadastradaException(v); },
         QStringLiteral("IE do destinatário não cadastrada."), true, false},
        {"10k", [](VendaDto v) { return ClienteIncompletoNotaFiscalAcima10kException(v); },
         QStringLiteral("Cliente incompleto para vendas acima de R$ 10.000,00.\nPor favor "
                        "verifique o nome, CPF/CNPJ e o endereço do cliente selecionado."),
         true, false},
        {"emitente", [](VendaDto v) { return DestinatarioMesmoDoEmitenteNotaFiscalException(v); },
         QStringLiteral("Destinatário da nota fiscal não pode ser o mesmo do emitente.\nPor "
                        "favor selecione outro cliente"),
         false, true},
        {"campo",
         [](VendaDto v) {
             return ClienteCampoObrigatorioNotaFiscalException(v, QStringLiteral("CEP inválido"));
         },
         QStringLiteral("CEP inválido"), true, true},
        {"sem endereco", [](VendaDto v) { return ClienteSemEnderecoException(v); },
         QStringLiteral("Cliente não tem um endereço cadastrado. Por favor, cadastre um endereço "
                        "para realizar a emissão da NF-e."),
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClienteVendaNotaFiscalException comCliente = c.make(vendaComCliente());
        EXPECT_EQ(comCliente.text(), c.text);
        EXPECT_EQ(comCliente.venda().cliente->nomeCliente, QStringLiteral("Maria"));
        EXPECT_EQ(comCliente.ofereceEditarCliente(), c.editaComCliente);
        EXPECT_EQ(comCliente.ofereceBuscarCliente(), c.buscaComCliente);

        // Without a customer there is nothing to edit, and a search is always the way out.
        const ClienteVendaNotaFiscalException semCliente = c.make(VendaDto{});
        EXPECT_FALSE(semCliente.ofereceEditarCliente());
        EXPECT_TRUE(semCliente.ofereceBuscarCliente());
    }
}

TEST(ProdutoTributacaoExceptionTest, NamesTheProductInQuotes) {
    ProdutoDto produto;
    produto.descricao = QStringLiteral("Café 100% \"gourmet\" %1");
    EXPECT_EQ(NoNcmException(produto).text(),
              QStringLiteral("NCM não informado para o produto \"Café 100% \"gourmet\" %1\""));
    EXPECT_EQ(NoCestException(produto).text(),
              QStringLiteral("CEST não informado para o produto \"Café 100% \"gourmet\" %1\""));
    EXPECT_EQ(NoNcmException(produto).produto().descricao, produto.descricao);
}

TEST(ProdutoTributacaoExceptionTest, DocumentCheckListsTheItemsConcerned) {
    struct Case {
        const char* name;
        QStringList semNcm;
        QStringList semCest;
        bool ncm;  // which exception, when text is not empty
        QString text;
    };
    const Case cases[] = {
        {"none", {}, {}, false, QString()},
        {"one ncm", {"Arroz"}, {}, true, QStringLiteral("NCM não informado para o produto: \n\t- Arroz\n")},
        {"two ncm", {"Arroz", "Feijão"}, {}, true,
         QStringLiteral("NCM não informado para os produtos: \n\t- Arroz\n\t- Feijão\n")},
        // The plural follows the longer list even when the NCM list has one item.
        {"one ncm three cest", {"Arroz"}, {"A", "B", "C"}, true,
         QStringLiteral("NCM não informado para os produtos: \n\t- Arroz\n")},
        {"one cest", {}, {"Sabão"}, false,
         QStringLiteral("CEST não informado para o produto: \n\t-Sabão\n")},
        {"three cest", {}, {"A", "B", "C"}, false,
         QStringLiteral("CEST não informado para os produtos: \n\t-A\n- B\n- C\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.text.isEmpty()) {
            EXPECT_NO_THROW(lancarSeFaltaNcmOuCest(c.semNcm, c.semCest));
            continue;
        }
        try {
            lancarSeFaltaNcmOuCest(c.semNcm, c.semCest);
            ADD_FAILURE() << "nothing thrown";
        } catch (const NcmXmlException& e) {
            EXPECT_TRUE(c.ncm);
            EXPECT_EQ(e.text(), c.text);
        } catch (const CestXmlException& e) {
            EXPECT_FALSE(c.ncm);
            EXPECT_EQ(e.text(), c.text);
        }
    }
}

class ErroEnumExceptionTest : public WorkingFolderTest {};

TEST_F(ErroEnumExceptionTest, LookUpFailureIsLoggedAsAMessageBeforeItIsThrown) {
    const ErroEnumException erro =
        ErroEnumException::registrada(QStringLiteral("EnumTipoAutenticacao"), QStringLiteral("99"));
    EXPECT_EQ(erro.text(), QStringLiteral("Erro ao converter valores."));
    EXPECT_EQ(erro.detalhe(), QStringLiteral("Enum: \"EnumTipoAutenticacao\", Value: \"99\"."));

    EXPECT_TRUE(logText(QStringLiteral("message"))
                    .contains(QStringLiteral("Erro ao converter valores.\nEnum: "
                                             "\"EnumTipoAutenticacao\", Value: \"99\".")))
        << logText().toStdString();
}

}  // namespace
