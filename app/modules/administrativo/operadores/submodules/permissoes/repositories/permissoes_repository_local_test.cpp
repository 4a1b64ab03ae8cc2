/*
 * Runs the permission settings against a real database, through the service, the page's controller
 * and the application controller. The first test fills the table by SQL and looks at how rows are
 * read back; the second saves through the page's controller and looks at the row that results. The
 * application controller keeps its own copy of the record, so a change in the table reaches the
 * checks that use that copy only after a load or a hand-over.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/operadores/submodules/permissoes/controllers/permissoes_controller.h"
#include "app/modules/administrativo/operadores/testdata/operadores_database_test.h"
#include "app/shared/exceptions/operador_permissao_exception.h"

namespace permissoes_repository_local_test {

class PermissoesTest : public OperadoresDatabaseTest {};

TEST_F(PermissoesTest, AnEmptyTableRestrictsNothingAndOnlyAOneIsAFlag) {
    EXPECT_FALSE(permissoesService->get());
    // Somebody has to be logged in here: with nobody, the discount limit is 100 even under a
    // guard.
    app->setOperador(OperadorDto());
    app->loadPermissoes();
    EXPECT_DOUBLE_EQ(app->descontoMaximoPorOperadorCaixa(), 100);

    db()->execute("INSERT INTO permissoes_operadores (id_permissoes_operadores, data_hora_deletado, validar_cancelamento) "
                  "VALUES ('velho', '2026-01-01T00:00:00.000', 1)");
    EXPECT_FALSE(permissoesService->get()) << "a deleted row counts as none";
    // The deleted row stays in the table, so the read must pick this one out of two.
    // validar_reimpressao_ticket is left out on purpose of the column list: its value below is the
    // default.
    db()->execute("INSERT INTO permissoes_operadores (id_permissoes_operadores, validar_cancelamento, "
                  "validar_desconto, validar_exclusao_produto, valor_maximo_desconto) VALUES ('p', 2, 1, 0, 12.5)");
    const PermissoesDto lido = *permissoesService->get();
    EXPECT_FALSE(lido.validarCancelamentos) << "2 reads as off";
    EXPECT_TRUE(lido.validarDesconto);
    EXPECT_TRUE(lido.validarReimpressaoTicket) << "the one restriction on by default";
    EXPECT_DOUBLE_EQ(lido.valorMaximoDesconto, 12.5);
}

TEST_F(PermissoesTest, ThePageInsertsTheFirstRecordThenUpdatesItAndTheChecksFollowAtOnce) {
    PermissoesController pagina(permissoesService, *app);
    pagina.load();
    EXPECT_FALSE(pagina.permissoes().base);
    EXPECT_FALSE(pagina.formChanged());
    pagina.set(&PermissoesDto::validarReimpressaoTicket, true);
    pagina.setValorMaximoDesconto(100);
    EXPECT_TRUE(pagina.formChanged());
    pagina.save();
    // The id is taken from the page itself, so save() must have put the stored record back into
    // it.
    const QString id = pagina.permissoes().base->id;
    EXPECT_EQ(count("SELECT COUNT(*) FROM permissoes_operadores"), 1);

    PermissoesController outra(permissoesService, *app);
    outra.load();
    EXPECT_EQ(outra.permissoes().base->id, id);
    EXPECT_TRUE(outra.permissoes().validarReimpressaoTicket);
    // The limit is inclusive: 100 was saved above, 100.01 is refused and the stored value stays
    // 100.
    outra.setValorMaximoDesconto(100.01);
    EXPECT_EQ(falha([&] { outra.save(); }), "O valor de desconto deve ser menor ou igual a 100.");
    EXPECT_DOUBLE_EQ(permissoesService->get()->valorMaximoDesconto, 100);
    outra.setValorMaximoDesconto(5);
    outra.set(&PermissoesDto::validarReimpressaoTicket, false);
    outra.save();
    EXPECT_EQ(count("SELECT COUNT(*) FROM permissoes_operadores WHERE id_permissoes_operadores = ? "
                    "AND valor_maximo_desconto = 5 AND validar_reimpressao_ticket = 0",
                    {id}),
              1);
    // Together with the id matched above, a single row proves the second save updated instead of
    // inserting.
    EXPECT_EQ(count("SELECT COUNT(*) FROM permissoes_operadores"), 1);

    // The reprint check does not read the table: it follows the copy the page hands over.
    app->setOperador(cadastrar("Caio", "caio", "c"));
    // cadastrar() registers an administrator unless told otherwise, and administrators pass the
    // reprint check, so the logged-in copy is made a cashier without saving it.
    OperadorDto caixa = *app->operador();
    caixa.funcao = EnumFuncaoOperador::caixa;
    app->setOperador(caixa);
    // This is not saved, and the table holds 0 for the flag since the last save, so the refusal
    // comes from the copy handed over.
    pagina.set(&PermissoesDto::validarReimpressaoTicket, true);
    app->setPermissoes(pagina.permissoes());
    EXPECT_THROW(app->verificaReimpressaoTicket(), OperadorNaoPodeReimprimirTicket);
}

}  // namespace permissoes_repository_local_test
