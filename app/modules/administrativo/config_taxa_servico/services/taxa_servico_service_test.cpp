/*
 * Runs the fee service on a test database with a recording synchronisation service in place of the
 * real one. Rows that validation would refuse are planted with plain SQL, while fees for saving
 * are built as records and go through the service. The tests then compare what was read, which
 * calls the recorder holds and how many rows the table has.
 */
#include "app/modules/administrativo/config_taxa_servico/services/taxa_servico_service.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/config_mesas_comandas/testdata/sinc_numeros_gravado.h"
#include "app/shared/dtos/testdata/base_centralizada_de_teste.h"
#include "app/testdata/app_database_test.h"
#include "testing/app_exception_message.h"

namespace taxa_servico_service_test {

class TaxaServicoServiceTest : public AppDatabaseTest {
protected:
    // Goes round the service so that a test can store values no save would write, such as type 9.
    // The default `deletado` binds NULL, which makes a live fee, and the value is fixed at 10.
    void inserir(const QString& id, const QString& nome, const QVariant& tipo, const QVariant& obrigatoria = 0,
                 const QVariant& gorjeta = 0, const QVariant& deletado = QVariant()) {
        // The bound values follow the column order, not the parameter order: the deletion time
        // comes second, right after the id.
        db()->rawQuery(QStringLiteral("INSERT INTO taxa_servico (id_taxa_servico, data_hora_criado, data_hora_deletado, nome, "
                                      "tipo, valor, obrigatoria, gorjeta) VALUES (?, '2026-01-02T10:00:00.000', ?, ?, ?, 10, ?, ?)"),
                       {id, deletado, nome, tipo, obrigatoria, gorjeta});
    }
    // An unsaved fee: its base fields are fresh, so saving it counts as an insert and the recorder
    // sees a "post".
    static TaxaServicoDto taxa(const QString& nome, double valor, EnumTipoTaxaServico tipo = EnumTipoTaxaServico::percentual) {
        TaxaServicoDto t;
        t.base = BaseDtoFields();
        t.nome = nome;
        t.valor = valor;
        t.tipo = tipo;
        return t;
    }
    static QStringList nomes(const QList<TaxaServicoDto>& taxas) {
        QStringList n;
        for (const TaxaServicoDto& t : taxas) n << t.nome;
        return n;
    }

    // The function given here labels each recorded call with the fee's name, hence entries such as
    // "post Serviço". Declared before `service` because members are initialised in declaration
    // order and the service copies this pointer.
    std::shared_ptr<SincGravado<ITaxaServicoSincService, TaxaServicoDto>> sinc =
        std::make_shared<SincGravado<ITaxaServicoSincService, TaxaServicoDto>>([](const TaxaServicoDto& t) { return t.nome; });
    TaxaServicoService service{std::make_shared<TaxaServicoRepositoryLocal>(), sinc};
    BaseCentralizadaDeTeste base;
};

TEST_F(TaxaServicoServiceTest, RowsReadTheirTypeAndFlagsAsStored) {
    struct Caso {
        const char* id;
        int tipo;
        int obrigatoria;
        int gorjeta;
        EnumTipoTaxaServico esperado;
        bool obrigatoriaLida;
        bool gorjetaLida;
    };
    // The third row stores 2 in both flags and expects false twice: 1 reads as set, while another
    // non-zero number does not.
    const Caso casos[] = {
        {"t1", 1, 1, 0, EnumTipoTaxaServico::percentual, true, false},
        {"t2", 2, 0, 1, EnumTipoTaxaServico::valor, false, true},
        {"t3", 1, 2, 2, EnumTipoTaxaServico::percentual, false, false},
    };
    const TaxaServicoRepositoryLocal repositorio;
    for (const Caso& c : casos) {
        inserir(QString::fromLatin1(c.id), QString::fromLatin1(c.id), c.tipo, c.obrigatoria, c.gorjeta);
        const std::optional<TaxaServicoDto> lida = repositorio.getById(QString::fromLatin1(c.id));
        ASSERT_TRUE(lida) << c.id;
        EXPECT_EQ(lida->tipo, c.esperado) << c.id;
        EXPECT_EQ(lida->obrigatoria, c.obrigatoriaLida) << c.id;
        EXPECT_EQ(lida->gorjeta, c.gorjetaLida) << c.id;
        EXPECT_EQ(lida->valor, 10.0);
    }
    // One row of an unknown type makes the whole list fail; it is not skipped. It comes last so
    // that the reads above are done before the table holds it.
    inserir(QStringLiteral("t9"), QStringLiteral("Estranha"), 9);
    EXPECT_EQ(appExceptionMessage([&] { service.getAll(); }), QStringLiteral("Tipo de taxa de serviço inválida"));
}

TEST_F(TaxaServicoServiceTest, EveryListIsInNameOrderAndADeletedFeeIsOnlyFoundByItsName) {
    // Inserted out of name order, so a list in insertion order would start with "Serviço" and
    // fail.
    inserir(QStringLiteral("a"), QStringLiteral("Serviço"), 1);
    inserir(QStringLiteral("b"), QStringLiteral("Couvert"), 2);
    inserir(QStringLiteral("c"), QStringLiteral("Gorjeta"), 1);
    ReadOptions<TaxaServicoDto> inverso;
    inverso.orderBy = QStringLiteral("nome DESC");
    EXPECT_EQ(nomes(TaxaServicoRepositoryLocal().getFull(inverso)),
              (QStringList{QStringLiteral("Couvert"), QStringLiteral("Gorjeta"), QStringLiteral("Serviço")}));

    service.deleteRecord(*TaxaServicoRepositoryLocal().getById(QStringLiteral("c")));
    EXPECT_EQ(nomes(service.getAll()), (QStringList{QStringLiteral("Couvert"), QStringLiteral("Serviço")}));
    // The list above leaves out the deleted fee, yet the lookup by name still returns it with its
    // deletion time.
    const std::optional<TaxaServicoDto> apagada = service.getByDescription(QStringLiteral("Gorjeta"));
    ASSERT_TRUE(apagada);
    EXPECT_FALSE(apagada->base->dataHoraDeletado.isNull());
    EXPECT_FALSE(service.getByDescription(QStringLiteral("Nenhuma")));
}

TEST_F(TaxaServicoServiceTest, ARefusedFeeIsNeitherWrittenNorSentToTheCentralisedBase) {
    struct Caso {
        const char* nome;
        double valor;
        const char* erro;
    };
    // The third case breaks both rules at once and expects the name's message, which pins the name
    // as the first thing checked.
    const Caso casos[] = {
        {"", 10, "Informe o nome para a taxa."},
        {"   ", 10, "Informe o nome para a taxa."},
        {"   ", 0, "Informe o nome para a taxa."},
        {"Serviço", 0, "O valor da taxa deve ser maior que zero."},
        {"Serviço", -5, "O valor da taxa deve ser maior que zero."},
    };
    // Repeated with the centralised base off and on, since the refusal must not depend on it. The
    // last pass leaves it on, which the accepted save further down relies on to be posted.
    for (const bool ativa : {false, true}) {
        base.setAtivada(ativa);
        for (const Caso& c : casos)
            EXPECT_EQ(appExceptionMessage([&] { service.saveOrUpdate(taxa(QString::fromUtf8(c.nome), c.valor)); }),
                      QString::fromUtf8(c.erro))
                << c.nome << " " << c.valor;
    }
    // After ten refusals, five cases in two passes, there is neither a recorded call nor a row.
    EXPECT_TRUE(sinc->chamadas.isEmpty());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM taxa_servico")), 0);

    const TaxaServicoDto salva = service.saveOrUpdate(taxa(QStringLiteral("Serviço"), 150));
    EXPECT_EQ(sinc->chamadas, QStringList{QStringLiteral("post Serviço")}) << "a percentage above 100 is accepted";
    // Copied from the stored answer, so it carries the saved identity and the next save is an
    // update, not an insert.
    TaxaServicoDto zerada = salva;
    zerada.valor = 0;
    EXPECT_EQ(appExceptionMessage([&] { service.saveOrUpdate(zerada); }), QStringLiteral("O valor da taxa deve ser maior que zero."));
    EXPECT_EQ(sinc->chamadas.size(), 1) << "an update is checked first too";
    // The refused 0 left the stored 150 as it was.
    EXPECT_EQ(service.getAll().first().valor, 150.0);
}

}  // namespace taxa_servico_service_test
