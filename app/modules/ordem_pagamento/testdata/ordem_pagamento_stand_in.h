#pragma once

#include "app/modules/ordem_pagamento/api/ordem_pagamento_api.h"
#include "app/shared/api/testdata/oskel_api_stand_in.h"

// The maker's services' stand-in with the payment-order client pointed at it for as long as
// the object lives, holding no token at the start.
class OrdemPagamentoStandIn : public OskelApiStandIn {
public:
    OrdemPagamentoStandIn() {
        OrdemPagamentoApi::setBaseUrl(ordemPagamentoUrl());
        OrdemPagamentoApi::forgetToken();
    }
    ~OrdemPagamentoStandIn() {
        OrdemPagamentoApi::setBaseUrl({});
        OrdemPagamentoApi::forgetToken();
    }

    // The client as the test company reaches the service.
    static OrdemPagamentoApi api() {
        return OrdemPagamentoApi([] {
            return OrdemPagamentoEmpresa{QStringLiteral("Mercado Exemplo Ltda"), QStringLiteral("11222333000181"), QString()};
        });
    }

    // A paid order of one line with an add-on, a fee, a card payment whose transaction names
    // no instalment type, and a payment cancelled on the POS.
    static QByteArray ordemPaga(int id) {
        return QStringLiteral(R"({"id":%1,"pos":{"id":3,"serial":"PB0123"},"idPOS":3,
            "dataHoraCriada":"2026-03-10T12:00:00.000","dataHoraFinalizada":"2026-03-10T12:05:30.250",
            "titulo":"Mesa 4","subtitulo":"","nomeCliente":null,"cpfCnpjCliente":"12345678909",
            "observacoes":"","desconto":0.0,"acrescimo":0.0,"total":27.5,
            "itens":[{"id":9,"idOrdemPagamento":%1,"nome":"X-Burger","quantidade":1.0,"valorUnitario":25.0,
                      "subitens":[{"id":1,"idItem":9,"nome":"Bacon","valor":2.5}],"desconto":0.0,
                      "acrescimo":0.0,"cancelado":false,"observacoes":"sem cebola"}],
            "taxas":[{"id":2,"idOrdemPagamento":%1,"nome":"Serviço","valor":2.5}],
            "pagamentos":[
              {"id":5,"idOrdemPagamento":%1,"formaPagamento":"Cartão de crédito","valor":27.5,
               "dataHoraPagamento":"2026-03-10T12:05:00.000","dataHoraCancelamento":null,
               "transacao":{"id":8,"idPagamento":5,"idTransacaoPOS":"T-1","codigoAutorizacao":"A1B2",
                            "codigoTransacao":null,"valor":27.5,"nsu":"000123","parcelas":1,
                            "cnpjInstituicaoFinanceira":"01027058000191","nomeAdquirente":"Rede",
                            "bandeiraCartao":2,"serialDispositivo":"PB0123"}},
              {"id":6,"idOrdemPagamento":%1,"formaPagamento":"PIX","valor":27.5,"transacao":null,
               "dataHoraPagamento":"2026-03-10T12:01:00.000","dataHoraCancelamento":"2026-03-10T12:02:00.000"}]})")
            .arg(id)
            .toUtf8();
    }
};
