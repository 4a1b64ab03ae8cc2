/*
 * Checks the texts, null handling, date filter and decimals that the sales listings and reports
 * rely on. Most tests walk a table of cases, setting the inputs on a record and comparing the
 * result with an expected value written out by hand. The list-row cases reuse a single row, so
 * each pass has to set every input again, nulls included. The filter test depends on a manual
 * clock, because the default filter covers the current day.
 */
#include <gtest/gtest.h>

#include "app/modules/pdv/submodules/venda/dtos/venda_filtros_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_por_produto_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_simple_dto.h"
#include "app/shared/time/testdata/manual_clock.h"

namespace {

// Covers the sale code, the customer label and the service label of one row, in that order; the
// later tables build on the same object.
TEST(VendaListagemDtosTest, ListRowLabels) {
    VendaSimpleDto linha;
    linha.codigoDispositivo = 1;
    linha.codigoVenda = 25;
    EXPECT_EQ(linha.codigoVendaDisplay(), QStringLiteral("001.25"));
    // Padding only widens: 1 becomes 001, while 1234 already has more than three digits and must
    // come out whole.
    linha.codigoDispositivo = 1234;
    EXPECT_EQ(linha.codigoVendaDisplay(), QStringLiteral("1234.25"));
    EXPECT_EQ(linha.notaFiscalSerie, 0);
    EXPECT_EQ(linha.notaFiscalNumero, 0);
    EXPECT_FALSE(linha.notaFiscalModelo);

    struct Cliente {
        QString nome;
        QString cpf;
        QString cnpj;
        QString esperado;
    };
    // An empty name counts as missing even when a CPF is present. A name without a document keeps
    // its trailing space, so "Ana " is the exact expected text. With both documents set, the CNPJ
    // 456 wins over the CPF 123.
    const Cliente clientes[] = {
        {QString(), QString(), QString(), QStringLiteral("Cliente não informado")},
        {QStringLiteral(""), QStringLiteral("1"), QString(), QStringLiteral("Cliente não informado")},
        {QStringLiteral("Ana"), QString(), QString(), QStringLiteral("Ana ")},
        {QStringLiteral("Ana"), QStringLiteral(""), QString(), QStringLiteral("Ana ")},
        {QStringLiteral("Ana"), QStringLiteral("123"), QString(), QStringLiteral("Ana (123)")},
        {QStringLiteral("Ana"), QStringLiteral("123"), QStringLiteral("456"), QStringLiteral("Ana (456)")},
    };
    // Null documents are set as well, which clears what the previous case left; otherwise 123
    // could leak into a later label.
    for (const Cliente& c : clientes) {
        linha.nomeCliente = c.nome;
        linha.setCpfCliente(c.cpf);
        linha.setCnpjCliente(c.cnpj);
        EXPECT_EQ(linha.clienteDisplay(), c.esperado);
    }

    struct Atendimento {
        QString identificador;
        QString idMesa;
        QString idComanda;
        QString esperado;
    };
    // The label follows which id is non-null, the tab's before the table's, and falls back to
    // avulso when both are null. The last case matches on the identifier text alone and yields no
    // label.
    const Atendimento atendimentos[] = {
        {QStringLiteral("7"), QString(), QStringLiteral("c"), QStringLiteral("(comanda 7)")},
        {QStringLiteral("12"), QStringLiteral("m"), QString(), QStringLiteral("(mesa 12)")},
        {QStringLiteral("Ana"), QString(), QString(), QStringLiteral("(avulso Ana)")},
        {QStringLiteral("Finalização de atendimentos"), QString(), QString(), QString()},
    };
    for (const Atendimento& a : atendimentos) {
        linha.setIdentificador(a.identificador);
        linha.setIdMesa(a.idMesa);
        linha.setIdComanda(a.idComanda);
        EXPECT_EQ(linha.tipoVendaDisplay(), a.esperado);
    }
}

// A row's rare texts are held apart: an absent one reads null and an empty one does not, as the
// reads tell them, and a copy changed leaves the row it was copied from as it was.
TEST(VendaListagemDtosTest, RareTextsKeepNullAndEachCopysOwn) {
    VendaSimpleDto linha;
    // Setting null on a row that holds no rare text must leave it reading null, both for this
    // field and for the ones never set.
    linha.setIdentificador(QString());
    EXPECT_TRUE(linha.identificador().isNull());
    EXPECT_TRUE(linha.observacao().isNull());
    // An empty but non-null text does get stored, and the other rare texts must still read null
    // beside it.
    linha.setIdMesa(QStringLiteral(""));
    EXPECT_FALSE(linha.idMesa().isNull());
    EXPECT_TRUE(linha.idComanda().isNull());

    linha.setObservacao(QStringLiteral("sem cebola"));
    // From here both rows share the same rare texts; the first setter called on the copy has to
    // detach it. The three changes cover replacing a text, clearing one and adding one, and the
    // source is then checked for each.
    VendaSimpleDto copia = linha;
    copia.setObservacao(QStringLiteral("com gelo"));
    copia.setIdMesa(QString());
    copia.setCpfCliente(QStringLiteral("12345678909"));
    EXPECT_EQ(linha.observacao(), QStringLiteral("sem cebola"));
    EXPECT_FALSE(linha.idMesa().isNull());
    EXPECT_TRUE(linha.cpfCliente().isNull());
    EXPECT_EQ(copia.observacao(), QStringLiteral("com gelo"));
    EXPECT_TRUE(copia.idMesa().isNull());
    EXPECT_EQ(copia.cpfCliente(), QStringLiteral("12345678909"));
}

TEST(VendaListagemDtosTest, ReportFilterBindsEveryValue) {
    // Has to exist before novo() is called, since the expected bounds are those of this clock's
    // day. The time 15:30 shows that the bounds are the whole day and not the current moment.
    ManualClock clock(QDateTime(QDate(2026, 5, 6), QTime(15, 30)));
    const VendaFiltrosDto hoje = VendaFiltrosDto::novo();
    EXPECT_EQ(hoje.dataHoraInicial, QDateTime(QDate(2026, 5, 6), QTime(0, 0)));
    // The last millisecond of the day, because the BETWEEN built from it includes both ends.
    EXPECT_EQ(hoje.dataHoraFinal, QDateTime(QDate(2026, 5, 6), QTime(23, 59, 59, 999)));
    EXPECT_EQ(hoje.situacao, EnumVendaSituacao::ativa);
    EXPECT_FALSE(hoje.somenteValorPositivo);

    struct Case {
        const char* nome;
        VendaFiltrosDto filtro;
        QString where;
        QVariantList parametros;
    };
    const QDateTime inicio(QDate(2026, 5, 1), QTime(0, 0));
    const QDateTime fim(QDate(2026, 5, 31), QTime(23, 59, 59));
    VendaFiltrosDto tudo;
    tudo.dataHoraInicial = inicio;
    tudo.dataHoraFinal = fim;
    // The quote and the SQL words must turn up unchanged in the parameter list and nowhere in the
    // WHERE text.
    tudo.idCliente = QStringLiteral("cli' OR 1=1 --");
    tudo.idDispositivo = QStringLiteral("disp");
    tudo.idOperador = QStringLiteral("op");
    tudo.situacao = EnumVendaSituacao::cancelada;
    tudo.tipoVenda = EnumTipoVenda::delivery;
    tudo.somenteValorPositivo = true;
    // With just one bound set, the date condition becomes a single >= or <= instead of BETWEEN;
    // this filter and the next cover one side each.
    VendaFiltrosDto soInicio;
    soInicio.dataHoraInicial = inicio;
    soInicio.situacao = EnumVendaSituacao::qualquer;
    VendaFiltrosDto soFim;
    soFim.dataHoraFinal = fim;
    soFim.situacao = EnumVendaSituacao::desvinculada;
    // Each parameter list follows the order of the question marks in its text. In "tudo" the last
    // three are 1 for cancelled by the user, 2 for delivery and 0 for the amount that must be
    // exceeded. A default-built filter still demands a finalized sale but says nothing about
    // deletion, unlike novo(), which asks for active sales.
    const Case cases[] = {
        {"vazio", VendaFiltrosDto{}, QStringLiteral("WHERE venda.data_hora_finalizada IS NOT NULL"), {}},
        {"tudo", tudo,
         QStringLiteral("WHERE venda.data_hora_criado BETWEEN ? AND ? AND venda.id_cliente = ? AND "
                        "venda.id_dispositivo = ? AND venda.id_operador = ? AND venda.data_hora_finalizada IS NOT NULL "
                        "AND venda.data_hora_deletado IS NOT NULL AND venda.cancelada_pelo_usuario = ? AND "
                        "venda.tipo_venda = ? AND venda.valor_total_liquido > ?"),
         {QStringLiteral("2026-05-01T00:00:00.000"), QStringLiteral("2026-05-31T23:59:59.000"),
          QStringLiteral("cli' OR 1=1 --"), QStringLiteral("disp"), QStringLiteral("op"), 1, 2, 0}},
        {"so inicio", soInicio,
         QStringLiteral("WHERE venda.data_hora_criado >= ? AND venda.data_hora_finalizada IS NOT NULL AND "
                        "(venda.data_hora_deletado IS NULL OR venda.cancelada_pelo_usuario = ?)"),
         {QStringLiteral("2026-05-01T00:00:00.000"), 1}},
        {"so fim", soFim,
         QStringLiteral("WHERE venda.data_hora_criado <= ? AND venda.data_hora_finalizada IS NOT NULL AND "
                        "venda.id_nota_fiscal IS NULL"),
         {QStringLiteral("2026-05-31T23:59:59.000")}},
        {"hoje", hoje,
         QStringLiteral("WHERE venda.data_hora_criado BETWEEN ? AND ? AND venda.data_hora_finalizada IS NOT NULL AND "
                        "+venda.data_hora_deletado IS NULL"),
         {QStringLiteral("2026-05-06T00:00:00.000"), QStringLiteral("2026-05-06T23:59:59.999")}},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, since all cases share the same two expectations.
        SCOPED_TRACE(c.nome);
        const VendaFiltrosWhereParametersDto w = c.filtro.whereParams();
        EXPECT_EQ(w.where, c.where);
        EXPECT_EQ(w.parametros, c.parametros);
    }
}

TEST(VendaListagemDtosTest, QuantityDecimalsFollowTheValueWithinTheUnitAndFour) {
    struct Case {
        double qtd;
        int casasUnidade;
        int esperado;
    };
    // 2.5 needs one decimal although its unit has none; 3.0 is raised to its unit's two; 1.123456
    // is cut to four. The sum 0.1 + 0.2 is not exactly 0.3 in binary, so its long tail also runs
    // into the limit of four.
    const Case cases[] = {{2.5, 0, 1}, {1.123456, 3, 4}, {3.0, 2, 2}, {0.1 + 0.2, 0, 4}, {7.0, 0, 0}};
    for (const Case& c : cases) {
        VendaPorProdutoDto produto;
        // Sold and stock quantities get the same value because both must follow the same rule.
        produto.qtdVendida = c.qtd;
        produto.qtdEstoque = c.qtd;
        produto.casasDecimaisUnidade = c.casasUnidade;
        EXPECT_EQ(produto.casasDecimaisQtdVendida(), c.esperado) << c.qtd;
        EXPECT_EQ(produto.casasDecimaisEstoque(), c.esperado) << c.qtd;
    }
}

}  // namespace
