#include "app/modules/ordem_pagamento/factories/ordem_pagamento_factory.h"

#include <gtest/gtest.h>

#include "testing/app_exception_message.h"

namespace ordem_pagamento_factory_test {

VendaDto servico(const QString& idMesa, const QString& idComanda, const QString& identificador, double total, double pago) {
    VendaDto v;
    v.base = BaseDtoFields();
    v.base->id = QStringLiteral("v1");
    v.valorTotal = total;
    v.valorPago = pago;
    VendaAtendimentoDto a;
    a.idMesa = idMesa;
    a.idComanda = idComanda;
    a.identificador = identificador;
    v.atendimento = a;
    return v;
}

// The order charges what is still open, on the cent, and is titled by the kind of service.
TEST(OrdemPagamentoFactory, TheOrderChargesWhatIsLeftOnTheCentAndIsTitledByTheService) {
    struct Caso {
        const char* nome;
        VendaDto venda;
        double total;
        QString titulo;
    };
    const Caso casos[] = {
        {"table, part paid", servico("m5", {}, "5", 30.3, 10.1), 20.2, "Mesa 5"},
        {"tab at a table", servico("m5", "c7", "7", 0.3, 0.1), 0.2, "Comanda 7"},
        {"loose service", servico({}, {}, "#12", 19.99, 0), 19.99, "Atendimento #12"},
    };
    for (const Caso& c : casos) {
        const OrdemPagamentoDto o = OrdemPagamentoFactory::fromVendaDto(7, QStringLiteral("SN-1"), c.venda);
        EXPECT_EQ(o.total, c.total) << c.nome;
        EXPECT_EQ(o.titulo, c.titulo) << c.nome;
        EXPECT_EQ(o.idVenda, QStringLiteral("v1")) << c.nome;
    }

    VendaDto comLinhas = servico("m1", {}, "1", 20, 0);
    VendaItemDto arroz;
    arroz.descricao = QStringLiteral("Arroz");
    arroz.qtd = 2;
    arroz.valorUnitario = 10.1;
    arroz.descontoReais = 0.2;
    VendaItemDto cancelado = arroz;
    cancelado.cancelado = true;
    comLinhas.itens = {arroz, cancelado};
    const OrdemPagamentoDto o = OrdemPagamentoFactory::fromVendaDto(7, QStringLiteral("SN-1"), comLinhas);
    ASSERT_EQ(o.itens.size(), 1) << "a cancelled line is not charged";
    EXPECT_EQ(o.itens[0].desconto, 0.2);
}

TEST(OrdemPagamentoFactory, ASaleWithNothingLeftToPayGivesNoOrder) {
    for (const std::pair<double, double>& caso : {std::pair{10.0, 10.0}, {10.0, 12.5}, {0.0, 0.0}, {0.1 + 0.2, 0.3}}) {
        const VendaDto paga = servico("m1", {}, "1", caso.first, caso.second);
        EXPECT_EQ(appExceptionMessage([&] { OrdemPagamentoFactory::fromVendaDto(7, QStringLiteral("SN-1"), paga); }),
                  QStringLiteral("Não é possível gerar uma ordem de pagamento com valor total a pagar menor ou igual a zero."))
            << caso.first << " - " << caso.second;
    }
}

}  // namespace ordem_pagamento_factory_test
