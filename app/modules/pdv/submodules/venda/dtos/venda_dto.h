#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "app/modules/conta_pagar_receber/dtos/conta_pagar_receber_dto.h"
#include "app/modules/conta_pagar_receber/dtos/recebimento_pagamento_dto.h"
#include "app/modules/entregador/dtos/entregador_config_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_cliente_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_delivery.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_item_composicao_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_item_devolvido_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_item_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_ordem_pagamento_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_pagamento.h"
#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"
#include "app/modules/pdv/submodules/venda/submodules/atendimento/dtos/venda_atendimento_dto.h"
#include "app/modules/pdv/submodules/venda/submodules/taxa/dtos/venda_taxa_servico_dto.h"
#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/dtos/i_base_dto.h"

// A sale as a plain record: what the sale repository stores, the sync contract sends and
// receipts, fiscal documents and reports read. The totals and per-line shares are those the
// sale store computed when it made the record; the flags filled by the repository's queries
// are never kept by the store.
class VendaDto : public ISincTriggerDto {
public:
    std::optional<BaseDtoFields> base;
    std::optional<int> codigoVenda;
    std::optional<int> codigoDispositivo;
    QDateTime dataHoraFinalizada;
    std::optional<bool> vendaCancelada;
    double valorTotalBrutoItens = 0;
    std::optional<double> valorTotalComplementosItens;
    std::optional<double> valorTotalDescontoReaisItens;
    std::optional<double> valorTotalTaxasServico;
    double valorTotalLiquidoItens = 0;
    double descontoPercentual = 0;
    double descontoReais = 0;
    std::optional<bool> informadoDescontoPercentualOuReais;
    double valorTotalLiquido = 0;
    double valorTotalLiquidoRecebimentos = 0;
    double valorTotalLiquidoDevolucoes = 0;
    double valorTotal = 0;
    double valorPago = 0;
    double valorTroco = 0;
    std::optional<VendaClienteDto> cliente;
    std::optional<EntregadorConfigDto> entregador;
    QString linkLocalizacaoEntregador;
    VendaPagamento pagamento;
    int quantidadeRateio = 1;
    // Every line, cancelled ones included.
    QList<VendaItemDto> itens;
    QList<VendaItemDevolvidoDto> itensDevolvidos;
    QList<VendaItemComposicaoDto> composicoes;
    QString cpfCnpjNotaFiscal;
    QString observacao;
    std::optional<bool> podeSerCompartilhada;
    QString idNotaFiscal;
    std::optional<VendaDelivery> delivery;
    std::optional<EnumTipoVenda> tipoVenda;
    QList<RecebimentoPagamentoDto> recebimentosPagamentos;
    // The receivables the sale service created when it saved the sale.
    QList<ContaPagarReceberDto> contasPagarReceber;
    QString idOperador;
    std::optional<int> numeroAtendimento;
    std::optional<VendaAtendimentoDto> atendimento;
    int versao = 1;
    QList<VendaTaxaServicoDto> taxasServico;
    bool finalizacaoAtendimentos = false;
    QList<VendaOrdemPagamentoDto> ordensPagamento;
    std::optional<bool> notaFiscalComSituacaoParaExcluirVenda;
    std::optional<bool> pertenceAoCaixaAberto;
    std::optional<bool> existeCrediarioLiquidado;

    QList<VendaItemDto> itensNaoCancelados() const;
    QList<VendaItemComposicaoDto> composicoesNaoCanceladas() const;
    // Lines never stored: their base has neither a creation nor a deletion time.
    QList<VendaItemDto> itensNovos() const;
    QList<VendaItemComposicaoDto> composicoesNovas() const;
    // "007.123"; a longer device code is printed whole, a missing value as "null".
    QString codigoVendaDisplay() const;
    // "Mesa 12", "Comanda 7", "Atendimento Ana" for a table-service sale with its session;
    // else the kind's description ("Negociação" without a kind).
    QString tituloVendaDisplay() const;
    // As tituloVendaDisplay, with "Conta de Cliente " for a tab: the fiscal menu's records.
    QString tituloVendaPAFDisplay() const;
    // The customer snapshot's id; none without a customer.
    QString idCliente() const { return cliente ? cliente->idCliente : QString(); }
    QList<VendaTaxaServicoDto> taxasServicoSelecionadas() const;
    // Something to finish: a live line or composed line, a receipt, a return or a selected fee.
    bool podeSerFinalizada() const;
    // Equal lines merged into one.
    QList<VendaItemDto> itensAgrupados() const;
    // A live line or a selected fixed-value fee: what a non-fiscal receipt can show.
    bool possuiConteudoParaComprovante() const;
    bool isIFood() const { return delivery && delivery->iFood && !delivery->iFood->id.isNull(); }
    // "(iFood)", "(delivery)", "(mesa 12)", "(comanda 7)", "(avulso Ana)" or empty.
    QString tipoVendaDisplay() const;
    // A delivery to the address for a customer identified by CPF.
    bool isEntregaEndereco() const;
    // The cash the customer of an order paid at the door hands over: its change-for amount when
    // the method is cash (none set counts as cash), nothing was paid yet and the amount covers
    // a total above 0; else 0, as one left from cash after the method changed, one the order
    // outgrew (a pick-up order and an order from the cloud are not held to it), or one for an
    // order the goods brought back already pay, is no money.
    double dinheiroNaEntrega() const;
    // What the driver brings back from that cash, to the cent; 0 when no change is due.
    double trocoNaEntrega() const;
    bool criadoPeloProprioDispositivo() const;
    // Deleted, or marked cancelled by the operator (a deletion just made, before the sale is
    // read again): nothing of it is printed, shared or issued any more.
    bool excluida() const { return (base && base->isDeleted()) || vendaCancelada.value_or(false); }
};
