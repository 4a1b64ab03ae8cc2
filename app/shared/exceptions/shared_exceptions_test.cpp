/*
 * Checks the texts, types and log output of the shared exceptions by building or throwing them
 * directly. Two tests loop over tables whose rows pair an input with its expected result, and a
 * trace names the row that failed. The enumeration test uses a fixture, because the factory it
 * calls writes to the message log and the test reads that log back.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/shared/exceptions/db_sem_espaco_exception.h"
#include "app/shared/exceptions/erro_db_corrompido_exception.h"
#include "app/shared/exceptions/erro_enum_exception.h"
#include "app/shared/exceptions/nao_pertence_caixa_exception.h"
#include "app/shared/exceptions/operador_permissao_exception.h"
#include "app/shared/exceptions/operation_canceled_exception.h"
#include "app/shared/exceptions/ticket_impressao_exception.h"
#include "app/shared/exceptions/venda_cliente_nota_fiscal_exception.h"
#include "app/shared/utils/testdata/log_text.h"
#include "testing/temp_folder.h"

namespace {

// Covers both constructors: without a cause the fixed message is shown, and with one the cause
// replaces it.
TEST(ErroDbCorrompidoExceptionTest, ShowsTheDatabaseFailureInPortugueseAndLogsSqliteOwnWords) {
    EXPECT_EQ(ErroDbCorrompidoException().text(), QStringLiteral("Banco de dados corrompido."));

    // Result code 11 is SQLITE_CORRUPT, which SQLite gives for a malformed database image.
    const ErroDbCorrompidoException comErro(
        DatabaseException(11, QStringLiteral("database disk image is malformed")));
    ASSERT_TRUE(comErro.erroBanco().has_value());
    EXPECT_EQ(comErro.erroBanco()->primaryResultCode(), 11);
    EXPECT_EQ(comErro.text(), QStringLiteral("O arquivo do banco de dados está danificado."));
    // The base class was built with the fixed message, yet what() must agree with the overridden
    // text(). The comparison is on UTF-8 bytes because the text has accented letters.
    EXPECT_STREQ(comErro.what(), comErro.text().toUtf8().constData());
    EXPECT_TRUE(comErro.logText().contains(QStringLiteral("database disk image is malformed")));
}

// The message falls back to a default only when it says nothing.
TEST(DefaultMessageTest, BlankMessagesFallBackToTheDefault) {
    // One given message and the text each of the two exceptions must show for it.
    struct Case {
        QString message;
        QString canceled;
        QString ticket;
    };
    const QString cancelada = QStringLiteral("Operação cancelada.");
    const QString ticket = QStringLiteral("Ocorreu um erro ao imprimir o ticket.");
    // A null string, an empty one and one of white space alone all count as blank. The last row
    // shows that the blank test does not trim: "  x " comes back with its spaces.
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
    // The raise function throws the concrete type, and isOwnType plays the part of a handler for
    // that type alone.
    struct Case {
        std::function<void()> raise;
        std::function<bool(const AppException&)> isOwnType;
        QString text;
    };
    // The pointer argument only tells the compiler which E to use and is never read, so null will
    // do. The cast gives null for an unrelated type but also accepts a derived one, so deriving
    // one permission exception from another would make this test fail.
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
        // The exception is really thrown and caught by reference to the base, as a screen would
        // catch it. The reference keeps the concrete type, which the casts below depend on; a copy
        // made as the base would lose it.
        try {
            cases[i].raise();
            FAIL() << "nothing thrown";
        } catch (const AppException& e) {
            EXPECT_EQ(e.text(), cases[i].text);
            // Each exception is tried against each handler: 7 rows give 49 checks, and only the 7
            // where i equals j may match. A new permission exception needs a row here to be
            // covered.
            for (size_t j = 0; j < cases.size(); ++j) {
                EXPECT_EQ(cases[j].isOwnType(e), i == j) << "matched the handler of case " << j;
            }
        }
    }
}

// Pins the full storage text, line break included, and checks that the two exceptions built from a
// caller's message show it unchanged.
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

class ErroEnumExceptionTest : public WorkingFolderTest {};

// The factory returns the exception instead of throwing it, so the test can read both texts from
// it. The operator's text must leave out the enumeration and value, while the log must hold
// message and detail on consecutive lines.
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
