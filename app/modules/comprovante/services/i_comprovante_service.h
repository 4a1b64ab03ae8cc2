#pragma once

#include <QString>
#include <optional>

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/administrativo/impressora_config/dtos/impressora_config_dto.h"
#include "app/modules/administrativo/nfe_config/dtos/nfe_config_dto.h"
#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_s2_mesa_conta_de_cliente_abertas_paf_nfce_dto.h"
#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_transferencias_entre_mesas_paf_nfce_dto.h"
#include "app/modules/configuracoes/submodules/ponto_impressao_config/dtos/ponto_impressao_config_dto.h"
#include "app/modules/nota_fiscal/dtos/nota_fiscal_dto.h"
#include "app/modules/pdv/submodules/cupom_troca/dtos/cupom_troca_dto.h"
#include "app/modules/pdv/submodules/fechamento_caixa/dtos/fechamento_caixa_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

// The one way the system prints a receipt. Each operation loads what its document needs (the
// company, the main printer's settings, the receipt settings, the print points), refuses with
// a message when something is missing, builds the document and prints it; printer failures
// reach the caller as they came (PrinterException and its kinds, TimeoutException), and a
// failure stops a multi-document print where it happened. Synchronous and blocking: callers
// run it on a worker thread (the USB time limit and the slow-printer pause wait there).
class IComprovanteService {
public:
    virtual ~IComprovanteService() = default;

    // The main printer's settings exist and printing is on.
    virtual bool temImpressoraHabilitada() const = 0;
    virtual bool temPontoImpressaoConfigurado() const = 0;

    // The printer settings' test page, on the settings given, with the logo.
    virtual void imprimirTeste(const ImpressoraConfigDto& impressoraConfig) = 0;
    // A sample kitchen order of one line on that print point.
    virtual void imprimirTestePontoImpressao(bool logo, const PontoImpressaoConfigDto& pontoImpressao) = 0;

    // The DANFE of a stored document: the NFC-e receipt (twice, consumer's copy first, when
    // issued in offline contingency) or the simplified receipt of an NF-e. The named settings
    // and company, when given, spare their loading.
    virtual void imprimirDANFE(const NotaFiscalDto& nota, bool logo, std::optional<int> numeroAtendimento,
                               const QString& observacao,
                               const std::optional<DadosEmpresaDto>& dadosEmpresa = std::nullopt,
                               const std::optional<ImpressoraConfigDto>& impressoraConfig = std::nullopt) = 0;

    // The kitchen orders of a sale: its new lines (all of them with `imprimirTodosOsItens`),
    // not cancelled, split over the print points that print (a line or composition of no such
    // point prints nowhere); without any, one order of them all on the main printer. A failure
    // on a point stops there as PontoImpressaoException naming the point.
    virtual void imprimirPedidoAtendimento(const VendaDto& venda, bool logo, bool imprimirTodosOsItens = false) = 0;
    // The notice that these lines and compositions were cancelled, split as the orders are;
    // nothing at all when both lists are empty.
    virtual void imprimirCancelamentoPedidoAtendimento(const VendaDto& venda, bool logo,
                                                       const QList<VendaItemComposicaoDto>& composicoesCanceladas,
                                                       const QList<VendaItemDto>& itensCancelados) = 0;

    // Whether the prints that follow the finishing of `venda` will print anything, by the
    // receipt settings: `modelo` is the fiscal document the finishing will issue (when
    // `emitiraNotaFiscal`), `vendaInicial` the sale as it stood when finishing began.
    virtual bool temImpressoesAutomaticas(EnumModelo modelo, const std::optional<NfeConfigDto>& nfeConfig,
                                          bool emitiraNotaFiscal, const VendaDto& venda,
                                          const VendaDto& vendaInicial) const = 0;
    // Whether a kitchen order is to be printed now for the sale's new lines.
    virtual bool temImpressaoAutomaticaDoPedidoParaRealizar(const VendaDto& venda) const = 0;

    // The documents of a sale on the main printer. The named company and printer settings,
    // when given, spare their loading.
    // The sale receipt without fiscal value, with the fiscal document's line when one is given.
    virtual void imprimirVendaNaoFiscal(const VendaDto& venda, const std::optional<NotaFiscalDto>& nota, bool logo,
                                        const std::optional<DadosEmpresaDto>& dadosEmpresa = std::nullopt,
                                        const std::optional<ImpressoraConfigDto>& impressoraConfig = std::nullopt) = 0;
    // The conference bill of a table or delivery sale, with the settings' conference note;
    // another kind of sale is refused.
    virtual void imprimirConferencia(const VendaDto& venda, const std::optional<NotaFiscalDto>& nota, bool logo,
                                     const QString& observacaoConferencia) = 0;
    // The delivery order of a delivery sale; another kind is refused.
    virtual void imprimirPedidoEntrega(const VendaDto& venda, const std::optional<NotaFiscalDto>& nota, bool logo) = 0;
    // The cancellation voucher, then the PIX voucher when the sale had a live PIX payment.
    virtual void imprimirCancelamento(const VendaDto& venda, const std::optional<NotaFiscalDto>& nota, bool logo) = 0;
    virtual void imprimirItensDevolvidos(const VendaDto& venda, bool logo,
                                         const std::optional<DadosEmpresaDto>& dadosEmpresa = std::nullopt,
                                         const std::optional<ImpressoraConfigDto>& impressoraConfig = std::nullopt) = 0;
    // Refused for a sale without attendance number.
    virtual void imprimirNumeroAtendimento(const VendaDto& venda, bool logo,
                                           const std::optional<DadosEmpresaDto>& dadosEmpresa = std::nullopt,
                                           const std::optional<ImpressoraConfigDto>& impressoraConfig = std::nullopt) = 0;
    // A ticket per unit of each live line outside compositions, then one per composition.
    virtual void imprimirTicket(const VendaDto& venda, bool logo,
                                const std::optional<DadosEmpresaDto>& dadosEmpresa = std::nullopt,
                                const std::optional<ImpressoraConfigDto>& impressoraConfig = std::nullopt) = 0;
    virtual void imprimirRecebimento(const VendaDto& venda, bool logo,
                                     const std::optional<DadosEmpresaDto>& dadosEmpresa = std::nullopt,
                                     const std::optional<ImpressoraConfigDto>& impressoraConfig = std::nullopt) = 0;
    // The booklet of the instalments the sale left on the customer's account.
    virtual void imprimirCrediario(const VendaDto& venda, const QList<ContaPagarReceberDto>& parcelas, bool logo,
                                   const std::optional<DadosEmpresaDto>& dadosEmpresa = std::nullopt,
                                   const std::optional<ImpressoraConfigDto>& impressoraConfig = std::nullopt) = 0;
    // The voucher of the live PIX payments among `pagamentos`.
    virtual void imprimirComprovantePix(const VendaDto& venda, const QList<VendaFormaPagamentoDto>& pagamentos, bool logo,
                                        const std::optional<DadosEmpresaDto>& dadosEmpresa = std::nullopt,
                                        const std::optional<ImpressoraConfigDto>& impressoraConfig = std::nullopt) = 0;
    // One exchange coupon per voucher, in order; a voucher of a line the sale lacks is refused
    // and stops the rest.
    virtual void imprimirCuponsTroca(const VendaDto& venda, const QList<CupomTrocaDto>& cupons, bool logo) = 0;
    // The voucher of one POS card transaction (or of its cancellation).
    virtual void imprimirComprovanteTransacaoPOS(const VendaFormaPagamentoDto& pagamento, bool logo) = 0;

    // The cash register's documents. `valor` is below zero for a withdrawal.
    virtual void imprimirSangriaSuprimento(const std::optional<QString>& observacao, bool logo, double valor) = 0;
    virtual void imprimirCancelamentoSangriaSuprimento(const QString& motivoExclusao, bool logo, double valor) = 0;
    virtual void imprimirFechamentoCaixa(const FechamentoCaixaDto& fechamentoCaixa, const QString& nomeDispositivo,
                                         bool logo) = 0;
    // The session's operations of one payment method; the session must hold its total.
    virtual void imprimirConferenciaDeCaixa(const FechamentoCaixaDto& fechamentoCaixa, EnumFormaPagamento formaPagamento,
                                            const QString& nomeDispositivo, bool logo) = 0;

    // The fiscal menu's reports of open tables and of items moved between tables.
    virtual void imprimirMesasAbertasPAFNFCe(const QList<RegistroS2MesaContaDeClienteAbertasPAFNFCeDto>& mesasAbertas,
                                             bool logo) = 0;
    virtual void imprimirTransferenciasEntreMesasPAFNFCe(
        const QList<RegistroTransferenciasEntreMesasPAFNFCeDto>& transferencias, bool logo) = 0;

    // The prints that follow the finishing of a sale, by the receipt settings, each after the
    // one before: the DANFE and its non-fiscal receipt, or the sale receipt; the booklet of
    // `contas` (the receivables saving the sale made); the attendance number; the tickets
    // (a failure there as TicketImpressaoException); the instalments received; the returns;
    // the new PIX payments and the new payment-order transactions of `vendaInicial`, the sale
    // as it stood when finishing began. A failure stops the rest.
    virtual void impressoesAutomaticas(const std::optional<NfeConfigDto>& nfeConfig,
                                       const std::optional<NotaFiscalDto>& nota, const QList<ContaPagarReceberDto>& contas,
                                       const VendaDto& venda, const VendaDto& vendaInicial) = 0;

    // One PIX charge's QR code: charge `indice` of `total`, `valor` as shown to the customer.
    virtual void imprimirQrCodePix(const QString& payload, int total, int indice, const QString& valor, bool logo,
                                   double sizeQrCode = 280.0) = 0;
};
