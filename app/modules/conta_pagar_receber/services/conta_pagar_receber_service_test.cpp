/*
 * Runs receivables through whole saves and cancellations of VendaService, then reads the
 * conta_pagar_receber table back with plain SQL. vendaNoCrediario builds the sale, receber writes
 * a receipt row directly to settle an instalment, and contas lists rows as "documento valor" for
 * comparison. The last test calls contasService alone, with hand-made receivables pointing at
 * saved sales.
 */
#include "app/modules/conta_pagar_receber/services/conta_pagar_receber_service.h"

#include <gtest/gtest.h>

#include "app/modules/pdv/submodules/venda/services/testdata/venda_service_fixture.h"

namespace conta_pagar_receber_service_test {

// Receivables as the sale service makes and removes them, on the application's schema in a
// real file.
class ContaPagarReceberServiceTest : public VendaServiceTest {
protected:
    // A finished counter sale of Ana's on account, one instalment per due month given (a
    // negative month is a line the operator removed).
    VendaDto vendaNoCrediario(const QList<int>& meses) {
        QList<VendaFormaPagamentoDto> linhas;
        double total = 0;
        for (int mes : meses) {
            // The amount is ten times the month, so it names the instalment: 3 gives 30, due on 10
            // April 2026.
            VendaFormaPagamentoDto linha = pagamento(EnumFormaPagamento::crediario, 10 * std::abs(mes));
            linha.vencimento = QDateTime(QDate(2026, 1, 10).addMonths(std::abs(mes)), QTime(0, 0));
            // The removed line stays in the list but not in the total, which is that of the live
            // payments.
            if (mes < 0) linha.base->dataHoraDeletado = BaseDtoTime::now();
            else total += linha.valor;
            linhas << linha;
        }
        VendaDto v = venda(EnumTipoVenda::negociacao, total, linhas);
        v.cliente = cliente();
        // The 42 in the expected document numbers.
        v.codigoVenda = 42;
        return v;
    }

    // The condition goes into the SQL as it stands; "1" lists every row, deleted ones included.
    // The order is that of text, which fits the numbering up to nine instalments.
    QStringList contas(const QString& condicao = QStringLiteral("data_hora_deletado IS NULL")) {
        QStringList linhas;
        for (const SqlRow& r : db()->rawQuery(QStringLiteral("SELECT documento, valor FROM conta_pagar_receber WHERE ") +
                                              condicao + QStringLiteral(" ORDER BY documento")))
            linhas << r.value("documento").toString() + QStringLiteral(" ") + r.value("valor").toString();
        return linhas;
    }

    // Settles a receivable: a live receipt row of the sale points at it.
    void receber(const QString& idVenda, const QString& documento) {
        // INSERT from SELECT copies the id and value of the receivable, with no interest or fine,
        // so the net and settled amounts equal its value. An unknown document selects no row and
        // inserts nothing.
        db()->execute("INSERT INTO recebimento_pagamento (id_recebimento_pagamento, data_hora_criado, id_venda, "
                      "id_conta_pagar_receber, valor, carencia, tipo_juros, juros_percentual, juros_reais, "
                      "multa_percentual, multa_reais, valor_liquido, data_liquidacao, valor_liquidado) "
                      "SELECT ?, ?, ?, id_conta_pagar_receber, valor, 0, 0, 0, 0, 0, 0, valor, ?, valor "
                      "FROM conta_pagar_receber WHERE documento = ?",
                      {Uuid::v1(), BaseDtoTime::toIso(BaseDtoTime::now()), idVenda,
                       BaseDtoTime::toIso(BaseDtoTime::now()), documento});
    }

    // Given no sale repository, so the constructor makes the one the selection check reads.
    ContaPagarReceberService contasService{std::make_shared<ContaPagarReceberRepositoryLocal>()};
};

TEST_F(ContaPagarReceberServiceTest, InstalmentsAreNumberedByDueDateAndARemovedLineIsNotCounted) {
    VendaService servico(dependencias());
    // The lines come unsorted, and the removed one would have been worth 20 as well. Three live
    // lines remain, so n is 3, and 10, 20 and 30 follow the due dates.
    VendaDto v = vendaNoCrediario({3, 1, -2, 2});
    servico.saveOrUpdate(v);
    EXPECT_EQ(contas(), (QStringList{"001.42-1/3 10", "001.42-2/3 20", "001.42-3/3 30"}));
}

TEST_F(ContaPagarReceberServiceTest, ASaleWhoseInstalmentsWereAllReceivedSavesAgainWritingNoReceivable) {
    VendaService servico(dependencias());
    VendaDto v = vendaNoCrediario({1, 2});
    VendaDto salva = servico.saveOrUpdate(v);
    receber(salva.base->id, QStringLiteral("001.42-1/2"));
    receber(salva.base->id, QStringLiteral("001.42-2/2"));
    // Soft-deleted rows are in the snapshot too, so deleting and making the receivables again
    // would show as a difference.
    const QStringList antes = contas(QStringLiteral("1"));

    EXPECT_NO_THROW(salva = servico.saveOrUpdate(salva));
    EXPECT_TRUE(salva.contasPagarReceber.isEmpty());
    EXPECT_EQ(contas(QStringLiteral("1")), antes) << "no receivable is written again, live or deleted";
    EXPECT_TRUE(contasService.get(QString(), salva.base->id).isEmpty());
}

TEST_F(ContaPagarReceberServiceTest, ASaleWithOneInstalmentReceivedKeepsTheOtherOpenOnASecondSave) {
    VendaService servico(dependencias());
    VendaDto v = vendaNoCrediario({1, 2});
    VendaDto salva = servico.saveOrUpdate(v);
    receber(salva.base->id, QStringLiteral("001.42-1/2"));
    salva = servico.saveOrUpdate(salva);
    EXPECT_EQ(contas(), (QStringList{"001.42-1/2 10", "001.42-2/2 20"}));
    // The table still holds both rows, while the saved sale carries just the open one.
    ASSERT_EQ(salva.contasPagarReceber.size(), 1);
    EXPECT_EQ(salva.contasPagarReceber.first().documento, QStringLiteral("001.42-2/2"));
}

TEST_F(ContaPagarReceberServiceTest, CancellingASaleWhoseFirstInstalmentWasReceivedRemovesOnlyTheOthers) {
    VendaService servico(dependencias());
    VendaDto v = vendaNoCrediario({1, 2, 3});
    VendaDto salva = servico.saveOrUpdate(v);
    receber(salva.base->id, QStringLiteral("001.42-1/3"));
    // Cancelling soft-deletes the open rows, so they are still in the table for the second check.
    servico.cancelar(salva);
    EXPECT_EQ(contas(), QStringList{"001.42-1/3 10"});
    EXPECT_EQ(contas(QStringLiteral("data_hora_deletado IS NOT NULL")), (QStringList{"001.42-2/3 20", "001.42-3/3 30"}));
}

TEST_F(ContaPagarReceberServiceTest, OnlyInstalmentsOfFinishedSalesAndDeliveriesMayBeSelected) {
    VendaService servico(dependencias());
    VendaDto finalizada = venda(EnumTipoVenda::negociacao);
    finalizada = servico.saveOrUpdate(finalizada);
    VendaDto mesa = venda(EnumTipoVenda::atendimento);
    mesa = servico.saveOrUpdate(mesa);
    const QList<VendaFormaPagamentoDto> pago{pagamento(EnumFormaPagamento::dinheiro, 20)};
    VendaDto entrega = venda(EnumTipoVenda::delivery, 20, pago);
    // The finish date is set but the delivery status is not the finished one: the status alone has
    // to stop it.
    entrega.dataHoraFinalizada = BaseDtoTime::now();
    entrega = servico.saveOrUpdate(entrega);
    VendaDto entregue = venda(EnumTipoVenda::delivery, 20, {pagamento(EnumFormaPagamento::dinheiro, 20)});
    entregue.delivery->status = EnumDeliveryPedidoStatus::finalizado;
    entregue.dataHoraFinalizada = BaseDtoTime::now();
    entregue = servico.saveOrUpdate(entregue);

    // The check reads nothing else of a receivable, so these need not exist in the table.
    const auto conta = [](const QString& idVenda, const QString& documento) {
        ContaPagarReceberDto c;
        c.idVenda = idVenda;
        c.documento = documento;
        return c;
    };
    struct Caso {
        const char* nome;
        QList<ContaPagarReceberDto> contas;
        QString mensagem;
    };
    // An empty message means that nothing is thrown. In "open delivery" a finished sale passes
    // first; in "open table" both receivables are refusable and the message names the first,
    // 001.8-1/1.
    const Caso casos[] = {
        {"none", {}, {}},
        {"finished sale, finished delivery, no sale, unknown sale",
         {conta(finalizada.base->id, "001.42-1/1"), conta(entregue.base->id, "001.9-1/1"), conta({}, "avulsa"),
          conta(QStringLiteral("outra"), "001.1-1/1")},
         {}},
        {"open delivery",
         {conta(finalizada.base->id, "001.42-1/1"), conta(entrega.base->id, "001.7-1/2")},
         QStringLiteral("Não é possível selecionar um recebimento de um delivery não finalizado.\nRecebimento: 001.7-1/2.")},
        {"open table",
         {conta(mesa.base->id, "001.8-1/1"), conta(entrega.base->id, "001.7-1/2")},
         QStringLiteral("Não é possível selecionar um recebimento de uma negociação não finalizada.\nRecebimento: 001.8-1/1.")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QString mensagem;
        try {
            contasService.validarContasPagarReceberSelecionadas(caso.contas);
        } catch (const AppException& e) {
            mensagem = e.message();
        }
        EXPECT_EQ(mensagem.toStdString(), caso.mensagem.toStdString());
    }
}

}  // namespace conta_pagar_receber_service_test
