/*
 * Checks the authorisation log against a real database, from the stored rows up through the
 * service to the controller that the page uses. The fixture prepares two operators and one device;
 * each test then writes its own requests with fixed dates in May 2026. The tests cover the filter
 * conditions, the joined operator and device data, what the database refuses, and the order and
 * word search of the controller. The service promises no order, so the tests that compare its rows
 * sort them first.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/operadores/submodules/log_autenticacao/controllers/log_autenticacao_controller.h"
#include "app/modules/administrativo/operadores/testdata/operadores_database_test.h"
#include "app/shared/exceptions/erro_enum_exception.h"

namespace log_autenticacao_repository_local_test {

using T = EnumTipoAutenticacao;

class LogAutenticacaoTest : public OperadoresDatabaseTest {
protected:
    void SetUp() override {
        // Must come first: the operators and the device below are written to the database it
        // prepares.
        OperadoresDatabaseTest::SetUp();
        ana = cadastrar("Ana Luíza", "ana", "a");
        caio = cadastrar("Caio", "caio", "c", EnumFuncaoOperador::caixa);
        db()->execute("INSERT INTO dispositivo_cliente (id_dispositivo_cliente, nome, id_dispositivo) "
                      "VALUES ('dc', 'Caixa da frente', 'disp-1')");
    }

    // A request made at `quando` on device `dispositivo`, granted by `autorizador` when given.
    LogAutenticacaoDto registrar(const QString& detalhes, const OperadorDto& logado, const OperadorDto* autorizador,
                                 const QDateTime& quando, const QString& dispositivo = "disp-1",
                                 T tipo = T::cancelamentoVenda) {
        LogAutenticacaoDto log(detalhes, logado.base->id, tipo, dispositivo);
        // A fixed time makes the period filters and the newest-first order predictable.
        log.base->dataHoraCriado = quando;
        if (autorizador) {
            log.autorizada = true;
            log.idOperadorAutorizador = autorizador->base->id;
        }
        // Written as the sync writes a row it received, so the row keeps its time.
        LogAutenticacaoRepositoryLocal().save(log, false);
        return log;
    }

    QStringList detalhes(const FiltroRegistrosAutenticacao& filtro) {
        QStringList lista;
        for (const RegistroAutenticacaoDto& r : service.getRegistros(filtro)) lista << r.detalhes;
        // Sorted by text, so the expected lists are alphabetical and say nothing about the order
        // of the read.
        lista.sort();
        return lista;
    }

    // Day `d` of May 2026, at noon unless told otherwise.
    static QDateTime dia(int d, int h = 12, int m = 0) { return QDateTime(QDate(2026, 5, d), QTime(h, m)); }

    LogAutenticacaoService service{std::make_shared<LogAutenticacaoRepositoryLocal>()};
    OperadorDto ana, caio;
};

TEST_F(LogAutenticacaoTest, TheReportNarrowsByPeriodOperatorsDeviceAndGrantedRequests) {
    // Each request differs in what one filter looks at: p2 alone is refused, p3 alone was asked
    // for by Ana and on disp-2, p4 alone was granted by Caio.
    registrar("p1", caio, &ana, dia(1));
    registrar("p2", caio, nullptr, dia(2));
    registrar("p3", ana, &ana, dia(3, 23, 59), "disp-2");
    registrar("p4", caio, &caio, dia(4), "disp-1");

    struct Caso {
        const char* nome;
        FiltroRegistrosAutenticacao filtro;
        QStringList esperados;
    };
    // The defaults let a case name only the values it narrows by; the last one asks for the
    // refused requests too.
    const auto f = [](QDateTime ini, QDateTime fim, QString logado = {}, QString autorizador = {}, QString disp = {},
                      bool negadas = false) {
        return FiltroRegistrosAutenticacao{ini, fim, logado, autorizador, disp, negadas};
    };
    // "up to an end" stops at 12:00 on the 1st, the exact time of p1, so it shows that the end is
    // included. The closed period reaches p3 at 23:59 on the 3rd, and it lists p2 only because it
    // also asks for refused requests.
    const Caso casos[] = {
        {"nothing: granted only", f({}, {}), {"p1", "p3", "p4"}},
        {"refused too", f({}, {}, {}, {}, {}, true), {"p1", "p2", "p3", "p4"}},
        {"from a start", f(dia(3, 0), {}), {"p3", "p4"}},
        {"up to an end", f({}, dia(1, 12)), {"p1"}},
        // A period ends with its last minute whole.
        {"closed period", f(dia(2, 0), QDateTime(QDate(2026, 5, 3), QTime(23, 59, 59, 999)), {}, {}, {}, true),
         {"p2", "p3"}},
        {"requester", f({}, {}, ana.base->id), {"p3"}},
        {"authoriser", f({}, {}, {}, caio.base->id), {"p4"}},
        {"device", f({}, {}, {}, {}, "disp-2"), {"p3"}},
    };
    for (const Caso& c : casos) EXPECT_EQ(detalhes(c.filtro), c.esperados) << c.nome;
}

TEST_F(LogAutenticacaoTest, RowsCarryTheirOperatorsAndDeviceWithoutPasswords) {
    // No device is registered as "sem-cadastro"; the request must be listed all the same, with an
    // empty device name.
    registrar("negado", caio, nullptr, dia(1), "sem-cadastro");
    registrar("concedido", caio, &ana, dia(2));
    // The requester is joined with an INNER JOIN, so his requests stay listed only if deleting him
    // leaves his row in the table.
    operadorService->deleteRecord(caio);

    QList<RegistroAutenticacaoDto> registros = service.getRegistros({{}, {}, {}, {}, {}, true});
    ASSERT_EQ(registros.size(), 2) << "a deleted operator's requests stay listed";
    // "concedido" sorts before "negado", which fixes the two indexes used below.
    std::sort(registros.begin(), registros.end(),
              [](const auto& a, const auto& b) { return a.detalhes < b.detalhes; });
    const RegistroAutenticacaoDto& concedido = registros[0];
    EXPECT_EQ(concedido.operadorLogado.nome, "Caio");
    EXPECT_EQ(concedido.operadorLogado.funcao, EnumFuncaoOperador::caixa);
    ASSERT_TRUE(concedido.operadorAutorizador);
    EXPECT_EQ(concedido.operadorAutorizador->nome, "Ana Luíza");
    EXPECT_EQ(concedido.nomeDispositivo, "Caixa da frente");
    EXPECT_TRUE(concedido.autorizada);
    EXPECT_TRUE(concedido.operadorLogado.senha.isEmpty());
    EXPECT_TRUE(concedido.operadorAutorizador->senha.isEmpty());
    const RegistroAutenticacaoDto& negado = registros[1];
    EXPECT_FALSE(negado.operadorAutorizador);
    EXPECT_EQ(negado.nomeDispositivo, "");
    // Needed besides the comparison above, because a null QString also equals "".
    EXPECT_FALSE(negado.nomeDispositivo.isNull());
}

TEST_F(LogAutenticacaoTest, TheDatabaseRefusesARequestWithoutItsOperatorsAndAnUnknownKindFailsTheRead) {
    // The empty id is stored as NULL and breaks NOT NULL, while "ninguem" in the next line is a
    // value that breaks the foreign key. The third attempt has a valid requester, so only its
    // authoriser can be the cause.
    EXPECT_FALSE(falha([&] { service.saveOrUpdate(LogAutenticacaoDto("x", "", T::abrirGaveta)); }).isNull());
    EXPECT_FALSE(falha([&] { service.saveOrUpdate(LogAutenticacaoDto("x", "ninguem", T::abrirGaveta)); }).isNull());
    LogAutenticacaoDto semAutorizador("x", caio.base->id, T::abrirGaveta);
    semAutorizador.idOperadorAutorizador = "ninguem";
    EXPECT_FALSE(falha([&] { service.saveOrUpdate(semAutorizador); }).isNull());
    EXPECT_EQ(count("SELECT COUNT(*) FROM log_autenticacao"), 0);

    registrar("ok", caio, &ana, dia(1));
    // Set by SQL, since 24 is no value of the enum. The row is a granted one, so the default
    // filter does read it.
    db()->execute("UPDATE log_autenticacao SET tipo_autenticacao = 24");
    EXPECT_THROW(service.getRegistros({}), ErroEnumException);
}

TEST_F(LogAutenticacaoTest, ThePageListsNewestFirstAndEveryWordMustMatchOneOfSixTexts) {
    registrar("Desconto na venda 10", caio, &ana, dia(1, 9, 30), "disp-1", T::descontoVenda);
    registrar("Cancelar venda 11", caio, &ana, dia(2, 10, 0));
    registrar("Gaveta", ana, &ana, dia(3, 11, 0), "disp-1", T::abrirGaveta);
    LogAutenticacaoController c(std::make_shared<LogAutenticacaoService>(std::make_shared<LogAutenticacaoRepositoryLocal>()));
    // An empty filter: no period, operator or device, and granted requests only, which all three
    // are.
    c.load({});
    QStringList ordem;
    for (const RegistroAutenticacaoDto& r : c.logs()) ordem << r.detalhes;
    EXPECT_EQ(ordem, (QStringList{"Gaveta", "Cancelar venda 11", "Desconto na venda 10"}));

    // The words of a search may match different texts of a row: "LUÍZA caio" needs the authoriser
    // and the requester, so Gaveta, where Ana is both, drops out. "9" is found only in the time
    // 09:30.
    const std::pair<QString, QStringList> buscas[] = {
        {"", {"Gaveta", "Cancelar venda 11", "Desconto na venda 10"}},
        {"LUÍZA caio", {"Cancelar venda 11", "Desconto na venda 10"}},
        {"luiza 02/05", {"Cancelar venda 11"}},
        {"caixa frente gaveta", {"Gaveta"}},
        {"permissao desconto", {"Desconto na venda 10"}},
        {"02/05/2026 10:00", {"Cancelar venda 11"}},
        {"caio  gaveta", {}},
        // One letter or digit is answered by the letters each row holds.
        {"9", {"Desconto na venda 10"}},
        {"q", {}},
        {"9 q", {}},
    };
    for (const auto& [busca, esperados] : buscas) {
        // Typed letter by letter, as the page receives it.
        for (qsizetype n = 1; n <= busca.size(); ++n) c.setSearch(busca.left(n));
        // For the empty search the loop above makes no call, so this one is what sets it.
        c.setSearch(busca);
        QStringList achados;
        for (const RegistroAutenticacaoDto& r : c.logsDisplay()) achados << r.detalhes;
        // Compared without sorting: a search must keep the newest-first order.
        EXPECT_EQ(achados, esperados) << busca.toStdString();
    }
}

}  // namespace log_autenticacao_repository_local_test
