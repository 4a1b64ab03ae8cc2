#include <gtest/gtest.h>

#include "app/modules/comprovante/testdata/comprovante_fixture.h"
#include "testing/network_printer_capture.h"

namespace comprovante_service_automaticas_test {

using namespace comprovante_fixture;

VendaFormaPagamentoDto pagamento(EnumFormaPagamento forma, bool novo = true) {
    VendaFormaPagamentoDto p;
    p.formaPagamento = forma;
    if (!novo) {
        BaseDtoFields base;
        base.generateInitialFields();
        p.base = base;
    }
    return p;
}

VendaDto vendaFinalizada(EnumTipoVenda tipo) {
    VendaDto venda;
    venda.tipoVenda = tipo;
    venda.dataHoraFinalizada = QDateTime(QDate(2026, 1, 2), QTime(10, 0));
    VendaItemDto item;
    item.descricao = QStringLiteral("Café");
    item.qtd = 1;
    venda.itens = {item};
    return venda;
}

TEST(ComprovanteServiceAutomaticasTest, WhatFollowsTheFinishingOfASaleByTheReceiptSettings) {
    struct Case {
        const char* nome;
        std::function<void(ConfigComprovantesDto&)> settings;
        std::function<void(VendaDto& venda, VendaDto& inicial)> venda;
        EnumTipoVenda tipo;
        bool emitira;
        EnumModelo modelo;
        bool nfce;
        bool impressora;
        bool esperado;
    };
    const auto semNada = [](ConfigComprovantesDto& c) {
        c = ConfigComprovantesDto();
        c.habilitadoVenda = c.habilitadoDanfeSimplificadoNFe = c.habilitadoNFCe = c.habilitadoCarnePagamento = false;
        c.habilitadoRecebimento = c.habilitadoDevolucao = c.habilitadoPix = c.habilitadoTransacaoPOS = false;
    };
    const auto com = [semNada](bool ConfigComprovantesDto::*flag) {
        return [semNada, flag](ConfigComprovantesDto& c) {
            semNada(c);
            c.*flag = true;
        };
    };
    const auto nada = [](VendaDto&, VendaDto&) {};
    const Case cases[] = {
        {"receipt of a plain sale", com(&ConfigComprovantesDto::habilitadoVenda), nada, EnumTipoVenda::negociacao, false,
         EnumModelo::NFCe, false, true, true},
        {"no receipt where NFC-e is on", com(&ConfigComprovantesDto::habilitadoVenda), nada, EnumTipoVenda::negociacao, false,
         EnumModelo::NFCe, true, true, false},
        {"no receipt of a delivery", com(&ConfigComprovantesDto::habilitadoVenda), nada, EnumTipoVenda::delivery, false,
         EnumModelo::NFCe, false, true, false},
        {"nothing without an enabled printer", com(&ConfigComprovantesDto::habilitadoVenda), nada, EnumTipoVenda::negociacao,
         false, EnumModelo::NFCe, false, false, false},
        {"the NFC-e DANFE", com(&ConfigComprovantesDto::habilitadoNFCe), nada, EnumTipoVenda::negociacao, true,
         EnumModelo::NFCe, true, true, true},
        {"no NF-e DANFE when only the NFC-e one is on", com(&ConfigComprovantesDto::habilitadoNFCe), nada,
         EnumTipoVenda::negociacao, true, EnumModelo::NFe, true, true, false},
        {"no DANFE of an open delivery", com(&ConfigComprovantesDto::habilitadoNFCe),
         [](VendaDto& v, VendaDto&) { v.delivery = VendaDelivery{}; v.delivery->status = EnumDeliveryPedidoStatus::aberto; },
         EnumTipoVenda::delivery, true, EnumModelo::NFCe, true, true, false},
        {"the DANFE of a finished delivery", com(&ConfigComprovantesDto::habilitadoNFCe),
         [](VendaDto& v, VendaDto&) { v.delivery = VendaDelivery{}; v.delivery->status = EnumDeliveryPedidoStatus::finalizado; },
         EnumTipoVenda::delivery, true, EnumModelo::NFCe, true, true, true},
        {"the booklet of a sale on credit", com(&ConfigComprovantesDto::habilitadoCarnePagamento),
         [](VendaDto& v, VendaDto&) { v.pagamento = VendaPagamento({pagamento(EnumFormaPagamento::crediario)}); },
         EnumTipoVenda::negociacao, false, EnumModelo::NFCe, false, true, true},
        {"the attendance number", com(&ConfigComprovantesDto::habilitadoNumeroAtendimento),
         [](VendaDto& v, VendaDto&) { v.numeroAtendimento = 3; }, EnumTipoVenda::autoatendimento, false, EnumModelo::NFCe,
         false, true, true},
        {"a kiosk sale without attendance number", com(&ConfigComprovantesDto::habilitadoNumeroAtendimento), nada,
         EnumTipoVenda::autoatendimento, false, EnumModelo::NFCe, false, true, false},
        {"a new PIX payment", com(&ConfigComprovantesDto::habilitadoPix),
         [](VendaDto&, VendaDto& i) { i.pagamento = VendaPagamento({pagamento(EnumFormaPagamento::pix)}); },
         EnumTipoVenda::negociacao, false, EnumModelo::NFCe, false, true, true},
        {"a PIX payment saved before", com(&ConfigComprovantesDto::habilitadoPix),
         [](VendaDto&, VendaDto& i) { i.pagamento = VendaPagamento({pagamento(EnumFormaPagamento::pix, false)}); },
         EnumTipoVenda::negociacao, false, EnumModelo::NFCe, false, true, false},
        {"returned items of a table sale", com(&ConfigComprovantesDto::habilitadoDevolucao),
         [](VendaDto& v, VendaDto&) { v.itensDevolvidos = {VendaItemDevolvidoDto()}; }, EnumTipoVenda::atendimento, false,
         EnumModelo::NFCe, false, true, false},
        {"returned items of a counter sale", com(&ConfigComprovantesDto::habilitadoDevolucao),
         [](VendaDto& v, VendaDto&) { v.itensDevolvidos = {VendaItemDevolvidoDto()}; }, EnumTipoVenda::negociacao, false,
         EnumModelo::NFCe, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        NetworkPrinterCapture impressora;
        Servico s;
        if (c.impressora) s.impressora->dados = impressoraDeRede(impressora.endereco());
        c.settings(s.comprovantes->dados);
        VendaDto venda = vendaFinalizada(c.tipo);
        VendaDto inicial = venda;
        c.venda(venda, inicial);
        NfeConfigDto nfe;
        nfe.nfcHabilitada = c.nfce;
        EXPECT_EQ(s.servico.temImpressoesAutomaticas(c.modelo, nfe, c.emitira, venda, inicial), c.esperado);
    }
}

TEST(ComprovanteServiceAutomaticasTest, AKitchenOrderIsDueForNewLinesOfOpenServiceAndAlwaysForTheKiosk) {
    NetworkPrinterCapture cozinha, principal;
    Servico s;
    s.impressora->dados = impressoraDeRede(principal.endereco());
    VendaDto mesa = vendaFinalizada(EnumTipoVenda::atendimento);
    EXPECT_TRUE(s.servico.temImpressaoAutomaticaDoPedidoParaRealizar(mesa));
    mesa.itens.first().base.dataHoraCriado = QDateTime::currentDateTime();
    EXPECT_FALSE(s.servico.temImpressaoAutomaticaDoPedidoParaRealizar(mesa)) << "only new lines are due";
    EXPECT_TRUE(s.servico.temImpressaoAutomaticaDoPedidoParaRealizar(vendaFinalizada(EnumTipoVenda::autoatendimento)));
    s.pontos->pontos = {ponto("A", "Cozinha", cozinha)};
    EXPECT_FALSE(s.servico.temImpressaoAutomaticaDoPedidoParaRealizar(vendaFinalizada(EnumTipoVenda::atendimento)))
        << "a line of no enabled point prints nowhere";
    s.comprovantes->dados.habilitadoPedidoAtendimento = false;
    EXPECT_FALSE(s.servico.temImpressaoAutomaticaDoPedidoParaRealizar(vendaFinalizada(EnumTipoVenda::autoatendimento)));
}

}  // namespace comprovante_service_automaticas_test
