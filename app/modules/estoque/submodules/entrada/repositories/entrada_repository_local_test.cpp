#include "app/modules/estoque/submodules/entrada/repositories/entrada_repository_local.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/testdata/linha_minima.h"
#include "app/shared/dtos/uuid.h"
#include "app/testdata/app_database_test.h"
#include "testing/app_exception_message.h"

namespace entrada_repository_local_test {

// A registered supplier and product on the real schema, for the entries that are accepted.
class EntradaRepositoryLocalTest : public AppDatabaseTest {
protected:
    void SetUp() override {
        AppDatabaseTest::SetUp();
        db()->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        inserirLinhaMinima(*db(), QStringLiteral("produto"),
                           {{QStringLiteral("id_produto"), QStringLiteral("arroz")}, {QStringLiteral("descricao"), QStringLiteral("arroz")}});
        inserirLinhaMinima(*db(), QStringLiteral("fornecedor"), {{QStringLiteral("id_fornecedor"), QStringLiteral("forn-1")}});
        db()->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    }

    qint64 linhas(const char* tabela) { return count(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tabela)); }

    EntradaRepositoryLocal repository;
};

// A manual entry is written only with its supplier and a live line; a deleted entry and one
// made from an invoice pass unchecked. A refused entry
// writes neither its row nor any line.
TEST_F(EntradaRepositoryLocalTest, AManualEntryNeedsItsSupplierAndALiveLine) {
    enum class Linha { viva, deletada };
    struct Caso {
        const char* descricao;
        EnumTipoEntrada tipo;
        bool fornecedor;
        QList<Linha> linhas;
        bool deletada;
        const char* falha;
    };
    const char* semFornecedor = "Informe um fornecedor para a entrada manual.";
    const char* semItem = "Informe pelo menos um item na entrada manual.";
    const std::vector<Caso> casos{
        {"manual without supplier", EnumTipoEntrada::manual, false, {Linha::viva}, false, semFornecedor},
        {"manual without supplier or lines: the supplier first", EnumTipoEntrada::manual, false, {}, false, semFornecedor},
        {"manual without lines", EnumTipoEntrada::manual, true, {}, false, semItem},
        {"manual whose only line is deleted", EnumTipoEntrada::manual, true, {Linha::deletada, Linha::deletada}, false, semItem},
        {"manual with a deleted line and a live one", EnumTipoEntrada::manual, true, {Linha::deletada, Linha::viva}, false, nullptr},
        {"manual, deleted, without supplier or lines", EnumTipoEntrada::manual, false, {}, true, nullptr},
        {"from an invoice, without supplier or lines", EnumTipoEntrada::notaFiscalCompra, false, {}, false, nullptr},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        EntradaDto entrada;
        entrada.base = BaseDtoFields{Uuid::v1(), {}, caso.deletada ? QDateTime(QDate(2026, 12, 2), QTime(11, 0)) : QDateTime(), {}};
        entrada.dataHora = QDateTime(QDate(2026, 12, 2), QTime(10, 0));
        entrada.tipoEntrada = caso.tipo;
        if (caso.fornecedor) {
            entrada.fornecedor.emplace();
            entrada.fornecedor->base = BaseDtoFields{QStringLiteral("forn-1"), {}, {}, {}};
        }
        for (const Linha linha : caso.linhas) {
            EntradaItemDto item;
            item.base = BaseDtoFields{Uuid::v1(), {}, linha == Linha::deletada ? QDateTime(QDate(2026, 12, 2), QTime(10, 30)) : QDateTime(), {}};
            item.produto.base = BaseDtoFields{QStringLiteral("arroz"), {}, {}, {}};
            item.quantidade = 2;
            item.precoCusto = 3;
            item.precoCustoTotal = 6;
            entrada.itens.append(item);
        }
        const qint64 entradas = linhas("entrada");
        const qint64 itens = linhas("entrada_item");

        EXPECT_EQ(appExceptionMessage([&] { repository.save(entrada, false); }), QString::fromUtf8(caso.falha ? caso.falha : ""));

        EXPECT_EQ(linhas("entrada"), entradas + (caso.falha ? 0 : 1));
        EXPECT_EQ(linhas("entrada_item"), itens + (caso.falha ? 0 : caso.linhas.size()));
    }
}

}  // namespace entrada_repository_local_test
