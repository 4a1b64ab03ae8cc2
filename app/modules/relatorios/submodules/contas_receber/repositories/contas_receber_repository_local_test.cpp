/*
 * Seeds the receivables tables with a handful of rows and checks which of them each filter returns
 * and what a returned row carries. SetUp writes the rows again for each test, so a test may spoil
 * one without touching the others. Selection tests go through ids(), which reduces a result to
 * sorted ids; field tests go through linha(), which picks one whole row by id. The rows differ in
 * receipt, sale, customer, due date and deletion, so a condition lost from the query shows up as
 * an extra or absent id.
 */
#include "app/modules/relatorios/submodules/contas_receber/repositories/contas_receber_repository_local.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/modules/relatorios/submodules/contas_receber/testdata/contas_receber_database_test.h"

namespace contas_receber_repository_local_test {

using contas_receber_database_test::dia;

class ContasReceberRepositoryLocalTest : public contas_receber_database_test::ContasReceberDatabaseTest {
protected:
    // Rows go in parents first: customers and sales before the receivables that name them, and a
    // receivable before its receipt, because receber() copies its values from the stored
    // receivable.
    void SetUp() override {
        ContasReceberDatabaseTest::SetUp();
        cliente("ana", "Ana", "11 99999-0000", "ana@example.com");
        // The address that is not the main one goes in first, so a query taking the first address
        // instead of the main one would return Rua Velha.
        endereco("ana", "Rua Velha", "1", "Centro", "01000-000", "Campinas", "SP", false);
        endereco("ana", "Rua das Flores", "12", "Jardim", "01310-100", "São Paulo", "SP");
        cliente("bia", "Bia");
        venda("v-d1", "d1");
        venda("v-d2", "d2");
        conta("a1", "ana", 100, dia(2, 1), dia(1, 10, 9), "v-d1");
        conta("a2", "ana", 50, dia(3, 15), dia(2, 10, 9), "v-d2");
        // The one live receipt of the seed: a2 is settled in full on 20 February at 15:00, ahead
        // of its due date of 15 March.
        receber("a2", dia(2, 20, 15), 50);
        conta("b1", "bia", 30, dia(1, 20), dia(1, 5, 9));
        // Same customer, due date and creation time as a1, so where no device is asked for, only
        // the deletion mark keeps x1 out.
        conta("x1", "ana", 70, dia(2, 1), dia(1, 10, 9));
        apagar("conta_pagar_receber", "x1");
        conta("r1", "ana", 40, dia(2, 15), dia(1, 15, 9));
        // No receipt id is passed, so receber() calls it r-r1, the id deleted on the next line.
        // That leaves r1 with a receipt row but no live one.
        receber("r1", dia(2, 16), 40);
        apagar("recebimento_pagamento", "r-r1");
        // Neither customer nor due date: s1 must survive the customer join, yet fall outside both
        // due-date bounds.
        conta("s1", {}, 10, QDateTime(), dia(1, 12, 9));
    }

    // Sorted because the repository promises no order; expected lists must therefore be written in
    // ascending id order.
    QStringList ids(const ContasReceberFiltroDto& filtro) const {
        QStringList lidos;
        for (const ContasReceberDto& c : repository.getContasReceber(filtro)) lidos << c.contaPagarReceber.base->id;
        std::sort(lidos.begin(), lidos.end());
        return lidos;
    }

    // Asks for Qualquer so that open and settled rows can both be found.
    ContasReceberDto linha(const QString& id) const {
        ContasReceberFiltroDto todos;
        todos.situacao = ContasReceberSituacao::Qualquer;
        for (const ContasReceberDto& c : repository.getContasReceber(todos))
            if (c.contaPagarReceber.base->id == id) return c;
        // ADD_FAILURE marks the test failed and carries on; an ASSERT macro would not compile
        // here, as it needs a function returning void.
        ADD_FAILURE() << "no row " << id.toStdString();
        return {};
    }

    ContasReceberRepositoryLocal repository;
};

// An empty date, customer or device switches that condition off. The period type picks the date
// the bounds apply to: emissao the creation, vencimento the due date, liquidacao the settlement of
// the live receipt.
TEST_F(ContasReceberRepositoryLocalTest, ThePeriodSituationCustomerAndDeviceChooseTheLiveReceivables) {
    using P = EnumTipoPeriodo;
    using S = ContasReceberSituacao;
    // Cases are filled by position, so the order of these fields is the order of the values in
    // each row.
    const struct {
        const char* caso;
        QDateTime inicio, fim;
        P tipo;
        S situacao;
        QString cliente, dispositivo;
        QStringList esperados;
    } casos[] = {
        // A deleted receivable is nowhere; one whose only receipt was deleted is open again.
        {"all", {}, {}, P::emissao, S::Qualquer, {}, {}, {"a1", "a2", "b1", "r1", "s1"}},
        {"open", {}, {}, P::emissao, S::Ativo, {}, {}, {"a1", "b1", "r1", "s1"}},
        {"settled", {}, {}, P::emissao, S::Liquidado, {}, {}, {"a2"}},
        // Both bounds are included.
        {"created between", dia(1, 10, 9), dia(1, 15, 9), P::emissao, S::Qualquer, {}, {}, {"a1", "r1", "s1"}},
        {"due from", dia(2, 15), {}, P::vencimento, S::Qualquer, {}, {}, {"a2", "r1"}},
        {"due until", {}, dia(1, 31), P::vencimento, S::Qualquer, {}, {}, {"b1"}},
        {"settled from", dia(2, 1), {}, P::liquidacao, S::Qualquer, {}, {}, {"a2"}},
        // An open receivable has no settlement date to compare.
        {"open settled from", dia(1, 1), {}, P::liquidacao, S::Ativo, {}, {}, {}},
        {"open settled until", {}, dia(12, 31), P::liquidacao, S::Ativo, {}, {}, {}},
        {"settlement without dates", {}, {}, P::liquidacao, S::Qualquer, {}, {}, {"a1", "a2", "b1", "r1", "s1"}},
        {"customer", {}, {}, P::emissao, S::Qualquer, "ana", {}, {"a1", "a2", "r1"}},
        // Receivables of no sale have no device.
        {"device", {}, {}, P::emissao, S::Qualquer, {}, "d1", {"a1"}},
        {"customer and device", {}, {}, P::emissao, S::Ativo, "ana", "d2", {}},
    };
    // Take "created between", 10 January 09:00 to 15 January 09:00: a1 and r1 sit exactly on the
    // bounds and s1 falls on the 12th, while b1 (5 January) and a2 (10 February) stay out.
    for (const auto& caso : casos) {
        // The cases share one EXPECT line, so the label is what tells in a failure message which
        // of them failed.
        SCOPED_TRACE(caso.caso);
        ContasReceberFiltroDto filtro;
        filtro.inicio = caso.inicio;
        filtro.fim = caso.fim;
        filtro.tipoPeriodo = caso.tipo;
        filtro.situacao = caso.situacao;
        filtro.idCliente = caso.cliente;
        filtro.idDispositivo = caso.dispositivo;
        EXPECT_EQ(ids(filtro), caso.esperados);
    }
}

// a2 is the row to read because it has a live receipt and a customer with two addresses.
TEST_F(ContasReceberRepositoryLocalTest, ARowCarriesTheReceivableItsLiveReceiptAndTheCustomersMainAddress) {
    const ContasReceberDto a2 = linha("a2");
    EXPECT_EQ(a2.contaPagarReceber.valor, 50);
    EXPECT_EQ(a2.contaPagarReceber.vencimento, dia(3, 15));
    EXPECT_EQ(a2.contaPagarReceber.base->dataHoraCriado, dia(2, 10, 9));
    // conta() derives the document from the id and writes fixed numbers for the two fields below:
    // 0, read back as crediario, and 1, read back as true.
    EXPECT_EQ(a2.contaPagarReceber.documento, "doc-a2");
    EXPECT_EQ(a2.contaPagarReceber.tipoConta, EnumTipoConta::crediario);
    EXPECT_TRUE(a2.contaPagarReceber.positivaNegativa);
    // ASSERT ends the test here when there is no receipt, before the lines below dereference it.
    ASSERT_TRUE(a2.recebimentoPagamento.has_value());
    EXPECT_EQ(a2.recebimentoPagamento->base->id, "r-a2");
    EXPECT_EQ(a2.recebimentoPagamento->dataLiquidacao, dia(2, 20, 15));
    EXPECT_EQ(a2.recebimentoPagamento->valorLiquidado, 50);
    EXPECT_EQ(a2.recebimentoPagamento->tipoJuros, EnumTipoJuros::simples);
    EXPECT_EQ(a2.recebimentoPagamento->contaPagarReceber.base->id, "a2");
    EXPECT_EQ(a2.cliente->base->id, "ana");
    EXPECT_EQ(a2.cliente->nome, "Ana");
    EXPECT_EQ(a2.cliente->fone, "11 99999-0000");
    EXPECT_EQ(a2.cliente->email, "ana@example.com");
    // Ana has two addresses on file, but the row carries just the main one.
    ASSERT_EQ(a2.cliente->clienteEnderecos.size(), 1);
    const ClienteEnderecoDto& endereco = a2.cliente->clienteEnderecos.first();
    EXPECT_TRUE(endereco.principal);
    EXPECT_EQ(endereco.endereco.logradouro, "Rua das Flores");
    EXPECT_EQ(endereco.endereco.numero, "12");
    EXPECT_EQ(endereco.endereco.bairro, "Jardim");
    EXPECT_EQ(endereco.endereco.cep, "01310-100");
    ASSERT_TRUE(endereco.endereco.cidade.has_value());
    EXPECT_EQ(endereco.endereco.cidade->descricao, QStringLiteral("São Paulo"));
    EXPECT_EQ(endereco.endereco.cidade->siglaEstado, "SP");
    // Only its presence is checked: the code comes from a counter that runs on across tests, so
    // its value depends on which ran before.
    EXPECT_TRUE(endereco.endereco.cidade->codigoCidade.has_value());

    // a1 never had a receipt and r1 has only a deleted one; both must read alike, as open.
    EXPECT_FALSE(linha("a1").recebimentoPagamento.has_value());
    EXPECT_FALSE(linha("r1").recebimentoPagamento.has_value());
}

// A customer without a main address still gets one, empty, address; a receivable without a
// customer is listed with an empty one instead of failing the report.
TEST_F(ContasReceberRepositoryLocalTest, AMissingAddressOrCustomerGivesEmptyRecordsAndNoFailure) {
    const ContasReceberDto b1 = linha("b1");
    ASSERT_EQ(b1.cliente->clienteEnderecos.size(), 1);
    const ClienteEnderecoDto& vazio = b1.cliente->clienteEnderecos.first();
    EXPECT_FALSE(vazio.principal);
    EXPECT_TRUE(vazio.endereco.logradouro.isEmpty() && vazio.endereco.cep.isEmpty() && vazio.endereco.bairro.isEmpty());
    EXPECT_TRUE(vazio.endereco.cidade->descricao.isEmpty());

    // The customer object is there but has no base, which is how a reader tells that the
    // receivable names nobody.
    const ContasReceberDto s1 = linha("s1");
    EXPECT_FALSE(s1.cliente->base.has_value());
    EXPECT_TRUE(s1.cliente->nome.isEmpty());
    EXPECT_FALSE(s1.contaPagarReceber.vencimento.isValid());
}

// Throwing matters because an unreadable date returned as an empty one would look just like s1, a
// receivable with no due date.
TEST_F(ContasReceberRepositoryLocalTest, ADateThatIsNotIsoTextFailsTheCall) {
    db()->execute("UPDATE conta_pagar_receber SET vencimento = 'amanhã' WHERE id_conta_pagar_receber = 'b1'");
    EXPECT_ANY_THROW(repository.getContasReceber({}));
}

}  // namespace contas_receber_repository_local_test
