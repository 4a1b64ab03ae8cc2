/*
 * Checks how a failed SQLite write becomes the sentence an operator reads and the longer text kept
 * in the log. The fixture builds small tables whose unique keys and triggers refuse chosen writes;
 * translate runs such a write and passes the DatabaseException to SQFLiteHelper::throwable, and
 * messageOf reads the text of what came out. Other tests build the DatabaseException by hand, to
 * reach result codes and driver wordings that a small write does not easily provoke. The tests
 * outside the fixture work on strings alone: stripping driver decorations, naming tables and
 * naming the clashing column.
 */
#include <gtest/gtest.h>

#include "app/shared/exceptions/csosn_invalido_exception.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"

namespace {

class ErrorTranslationTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators.push_back([](Batch& b) {
            // SQLite lets a TEXT primary key hold NULL unless NOT NULL is spelled out, and the
            // missing required column test depends on that refusal.
            b.execute("CREATE TABLE cliente (id_cliente TEXT PRIMARY KEY NOT NULL, cpf_cnpj TEXT, "
                      "nome TEXT)");
            // A clash on this index is reported by SQLite as cliente.cpf_cnpj, the column and not
            // the index name, which is what lets the message name the key.
            b.execute("CREATE UNIQUE INDEX cliente_cpf ON cliente (cpf_cnpj)");
            b.execute("CREATE TABLE tabela_propria (id TEXT, a TEXT, b TEXT, UNIQUE (a, b))");
            b.execute("CREATE TABLE venda (id_venda TEXT PRIMARY KEY NOT NULL, status TEXT)");
            b.execute("CREATE TRIGGER venda_fechada BEFORE UPDATE ON venda "
                      "WHEN NEW.status = 'fechada' BEGIN "
                      "SELECT RAISE(ABORT, 'O caixa está fechado. Abra o caixa para continuar.'); END");
            // The case and the outer blanks differ on purpose from the sentence the translation
            // compares with, so the match holds only while both sides are trimmed and lowercased.
            b.execute("CREATE TRIGGER venda_csosn BEFORE UPDATE ON venda "
                      "WHEN NEW.status = 'csosn' BEGIN "
                      "SELECT RAISE(ABORT, '  csosn INVÁLIDO para produtos de produção própria. '); END");
            b.execute("CREATE TABLE sangria (id_sangria TEXT PRIMARY KEY NOT NULL, "
                      "data_hora_deletado TEXT)");
            // With no WHEN clause, each update that sets data_hora_deletado is refused, whatever
            // the value.
            b.execute("CREATE TRIGGER sangria_nao_exclui BEFORE UPDATE OF data_hora_deletado ON "
                      "sangria BEGIN SELECT RAISE(ABORT, 'Sangria não pode ser excluída.'); END");
        });
        return s;
    }

    // Runs the failing write and gives back what the translation threw.
    template <typename Write>
    std::exception_ptr translate(Write write, const QString& table, const QString& id,
                                 Operacao operacao) {
        // Two nested tries are needed: the outer one catches the driver's exception from the
        // write, the inner one catches whatever type the translation throws. Returning it as an
        // exception_ptr keeps its real type, so one test can read the text and another can check
        // the class.
        try {
            write(*db());
        } catch (const DatabaseException& e) {
            try {
                SQFLiteHelper::throwable(e, table, id, operacao);
            } catch (...) {
                return std::current_exception();
            }
        }
        ADD_FAILURE() << "the write did not fail";
        return nullptr;
    }
};

QString messageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const AppException& e) {
        return e.text();
    } catch (...) {
        return "not an AppException";
    }
}

TEST_F(ErrorTranslationTest, OperatorSeesTheDuplicateKeyOrTheTriggerTextAndTheLogTheHeading) {
    // This row owns cpf_cnpj 123, and both cliente cases below clash with it. A refused insert
    // leaves no row behind, so the cases do not disturb each other.
    db()->execute("INSERT INTO cliente VALUES ('c1', '123', 'Ana')");
    db()->execute("INSERT INTO tabela_propria VALUES ('1', 'x', 'y')");
    db()->execute("INSERT INTO venda VALUES ('v1', 'aberta')");
    db()->execute("INSERT INTO sangria VALUES ('s1', NULL)");

    struct Case {
        const char* name;
        std::function<void(SqliteDatabase&)> write;
        QString table;
        QString id;
        Operacao operacao;
        QString message;
        QString heading;
    };
    // The heading is matched as a part of the log text. A null id ends it right after the entity
    // name, as in the first case, while a given id adds the identifier before the full stop.
    const std::vector<Case> cases = {
        {"duplicate key names its column",
         [](SqliteDatabase& d) { d.insert("cliente", {{"id_cliente", "c2"}, {"cpf_cnpj", "123"}}); },
         "cliente", QString(), Operacao::Insert,
         "Já existe um dado cadastrado, chave (cpf_cnpj).",
         "Falha ao salvar um registro de cliente. \nJá existe um dado cadastrado, chave (cpf_cnpj)."},
        {"key over two columns names the first",
         [](SqliteDatabase& d) {
             // SQLite names both columns, as tabela_propria.a, tabela_propria.b. The text after
             // the first table prefix is cut at the first blank, leaving "a,", and dropping the
             // comma gives a.
             d.insert("tabela_propria", {{"id", "2"}, {"a", "x"}, {"b", "y"}});
         },
         "tabela_propria", "2", Operacao::Insert, "Já existe um dado cadastrado, chave (a).",
         "Falha ao salvar um registro de tabela_propria com o identificador 2."},
        {"duplicate reported under another table name has no key part",
         [](SqliteDatabase& d) { d.insert("cliente", {{"id_cliente", "c3"}, {"cpf_cnpj", "123"}}); },
         "clientes", "c3", Operacao::Insert, "Já existe um dado cadastrado.",
         "Falha ao salvar um registro de clientes com o identificador c3."},
        {"trigger text alone",
         [](SqliteDatabase& d) {
             d.update("venda", {{"status", "fechada"}}, "id_venda = ?", {"v1"});
         },
         "venda", "v1", Operacao::Update, "O caixa está fechado. Abra o caixa para continuar.",
         "Falha ao atualizar um registro de venda com o identificador v1. \nO caixa está "
         "fechado. Abra o caixa para continuar."},
        {"soft delete refused",
         [](SqliteDatabase& d) {
             // For SQLite this is an UPDATE, but the caller passes Operacao::Delete, so the log
             // heading says excluir and not atualizar.
             d.update("sangria", {{"data_hora_deletado", "2024-01-01T00:00:00.000"}},
                      "id_sangria = ?", {"s1"});
         },
         "sangria", "s1", Operacao::Delete, "Sangria não pode ser excluída.",
         "Falha ao excluir um registro de sangria com o identificador s1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::exception_ptr error = translate(c.write, c.table, c.id, c.operacao);
        EXPECT_EQ(messageOf(error), c.message);
        EXPECT_TRUE(logText().contains(c.heading)) << logText().toStdString();
    }
}

TEST_F(ErrorTranslationTest, SqliteOwnWordsReachOnlyTheLog) {
    struct Case {
        int resultCode;
        QString sqliteMessage;
        QString operatorMessage;
    };
    // Codes above 255 are extended ones whose low byte is the primary code: 1299 is 5 * 256 + 19,
    // a NOT NULL failure within the constraint family 19, and 266 is 1 * 256 + 10, a read failure
    // within the I/O family 10. The last row shows the general sentence used for a plain code 1
    // error.
    const std::vector<Case> cases = {
        {11, "database disk image is malformed", "O arquivo do banco de dados está danificado."},
        {26, "file is not a database", "O arquivo do banco de dados está danificado."},
        {13, "database or disk is full", "O armazenamento do dispositivo está cheio."},
        {5, "database is locked", "O banco de dados está ocupado com outra operação. Aguarde um momento e tente novamente."},
        {8, "attempt to write a readonly database",
         "O banco de dados não pode ser alterado: o arquivo está protegido contra gravação."},
        {266, "disk I/O error", "Não foi possível ler ou gravar o arquivo do banco de dados."},
        {1299, "NOT NULL constraint failed: venda.status", "Campo obrigatório não informado."},
        {787, "FOREIGN KEY constraint failed",
         "O registro está ligado a outro registro que não existe ou que ainda o utiliza."},
        {275, "CHECK constraint failed: status", "Os dados informados não são aceitos pelo banco de dados."},
        {1, "no such table: venda", "Erro no banco de dados."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sqliteMessage.toStdString());
        // The bound value segredo stands in for private data, so the log can be searched for it
        // after the translation.
        const DatabaseException failure(c.resultCode, c.sqliteMessage, "UPDATE venda SET status = ?", {"segredo"});
        EXPECT_EQ(failure.text(), c.operatorMessage);
        // The log form joins SQLite's message, the code and the statement with its placeholder
        // still in it; the bound value does not appear.
        EXPECT_EQ(AppException::logTextOf(failure),
                  c.sqliteMessage + QStringLiteral(" (code %1), while executing statement, UPDATE venda SET status = ?")
                                        .arg(c.resultCode));
        try {
            SQFLiteHelper::throwable(failure, "venda", "v1", Operacao::Update);
            ADD_FAILURE() << "not translated";
        } catch (const AppException& e) {
            EXPECT_EQ(e.text(), c.operatorMessage);
        }
        // SQLite's own wording has to be kept in the log, because the operator's sentence drops
        // details such as which column was missing.
        EXPECT_TRUE(logText().contains(c.sqliteMessage)) << logText().toStdString();
        EXPECT_FALSE(logText().contains("segredo"));
    }
}

TEST_F(ErrorTranslationTest, AMissingRequiredColumnOfARealFileIsToldInPortuguese) {
    db()->execute("INSERT INTO venda VALUES ('v1', 'aberta')");
    // A default QVariant is bound as NULL, so this insert breaks NOT NULL on id_cliente in a real
    // file and not through a hand-made exception.
    const std::exception_ptr error = translate(
        [](SqliteDatabase& d) { d.insert("cliente", {{"id_cliente", QVariant()}, {"nome", "Ana"}}); },
        "cliente", QString(), Operacao::Insert);
    EXPECT_EQ(messageOf(error), "Campo obrigatório não informado.");
    EXPECT_TRUE(logText().contains("NOT NULL constraint failed: cliente.id_cliente")) << logText().toStdString();
}

TEST_F(ErrorTranslationTest, OwnProductionTaxSituationBecomesItsOwnException) {
    db()->execute("INSERT INTO venda VALUES ('v1', 'aberta')");
    const std::exception_ptr error = translate(
        [](SqliteDatabase& d) { d.update("venda", {{"status", "csosn"}}, "id_venda = ?", {"v1"}); },
        "venda", "v1", Operacao::Update);
    // Checking the class and not only the text matters here, since callers can catch this refusal
    // apart from other trigger messages.
    EXPECT_THROW(std::rethrow_exception(error), CSOSNInvalidoException);
}

TEST(SqfliteErrorTextTest, DecorationsOfOtherDriversAreStripped) {
    struct Case {
        QString message;
        QString statement;
        QVariantList arguments;
        QString expected;
    };
    // Each expected text keeps the blank that stood next to the removed decoration, since the
    // translation does not trim what it shows. In the last row ", parameters:" goes first, then
    // the statement line, then the joined arguments "1, blob (2 bytes)", which leaves "Caixa
    // fechado" and one blank.
    const std::vector<Case> cases = {
        {"SqliteException(1811): Caixa fechado", "", {}, "Caixa fechado"},
        {"Caixa fechado, constraint failed (code 1811)", "", {}, "Caixa fechado"},
        {"Caixa fechado (code 1811 SQLITE_CONSTRAINT_TRIGGER[1811])", "", {}, "Caixa fechado "},
        {"Error Domain=FMDatabase Code=1811 Caixa fechado", "", {}, " Caixa fechado"},
        {"Caixa fechado\n  Causing statement: UPDATE venda SET a = ?, parameters: 1, blob (2 bytes)",
         "UPDATE venda SET a = ?", {1, QByteArray("ab")}, "Caixa fechado "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        try {
            // Code 1811 is 7 * 256 + 19, a trigger's refusal, the one kind whose stripped message
            // reaches the operator. Any other non-unique code would show the general sentence and
            // these rows would prove nothing.
            SQFLiteHelper::throwable(DatabaseException(1811, c.message, c.statement, c.arguments),
                                     "venda", "v1", Operacao::Update);
        } catch (const AppException& e) {
            EXPECT_EQ(e.text(), c.expected);
        }
    }
}

TEST(SqfliteErrorTextTest, EntityNamesCoverEveryTableAndFallBackToTheTableName) {
    // The last pair has no entry in the name map, so the table name itself comes back.
    const std::vector<std::pair<QString, QString>> cases = {
        {"cliente_endereco", "Endereços do cliente"},
        {"venda_item_composicao", "item da venda"},
        {"config_dorvak", "configurações do Fenmar"},
        {"prod_grupo", "grupo de produtos"},
        {"login", "usuários conectados"},
        {"busca_preco_vinculacao", "vinculação de dispositivos para a Busca de Preços"},
        {"busca_preco_config", "configurações da Busca de Preços"},
        {"pesagem_automatica_vinculacao", "vinculação de dispositivos para o Vavaved Avavadived"},
        {"config_pesagem_automatica", "configurações do Vavaved Avavadived"},
        {"pesagem_automatica_produto", "configurações de produto para o Vavaved Avavadived"},
        {"tabela_nova", "tabela_nova"},
    };
    for (const auto& [table, name] : cases) EXPECT_EQ(SQFLiteHelper::nomeEntidadeDoNomeTabela(table), name);
    // The same SQLite text gives a key part only when the table asked about is the one in the
    // message; for venda the prefix is not found and the result is empty.
    EXPECT_EQ(SQFLiteHelper::chaveUnica("UNIQUE constraint failed: produto.codigo", "produto"),
              ", chave (codigo)");
    EXPECT_EQ(SQFLiteHelper::chaveUnica("UNIQUE constraint failed: produto.codigo", "venda"), "");
}

}  // namespace
