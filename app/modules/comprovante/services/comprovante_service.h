/*
 * Prints the receipts of a sales system, from kitchen orders and fiscal documents to the cash
 * closing, behind the IComprovanteService interface. A caller either asks for one document through
 * its own print method, or hands a sale to impressoesAutomaticas, which picks the documents from
 * the receipt settings, the fiscal configuration and the sale. The two const queries on automatic
 * prints answer beforehand whether something would be due. The object keeps just its collaborators
 * and a mode callback, so what a print needs of the sale comes in with the call.
 */
#pragma once

#include <functional>
#include <memory>

#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/impressora_config/services/impressora_config_service.h"
#include "app/modules/administrativo/ponto_impressao_config/services/ponto_impressao_config_service.h"
#include "app/modules/app_config/services/i_app_config_service.h"
#include "app/modules/comprovante/services/i_comprovante_service.h"

class ComprovanteService : public IComprovanteService {
public:
    // Leaving out modoPafNfce gives an empty std::function, and calling an empty one throws
    // std::bad_function_call, so it has to be tested before each use.
    ComprovanteService(std::shared_ptr<IDadosEmpresaService> dadosEmpresaService,
                       std::shared_ptr<IImpressoraConfigService> impressoraConfigService,
                       std::shared_ptr<IConfigComprovantesService> configComprovantesService,
                       std::shared_ptr<IPontoImpressaoConfigService> pontoImpressaoConfigService,
                       std::shared_ptr<IAppConfigService> appConfigService,
                       std::function<bool()> modoPafNfce = {});

    bool temImpressoraHabilitada() const override;
    bool temPontoImpressaoConfigurado() const override;
    void imprimirTeste(const ImpressoraConfigDto& impressoraConfig) override;
    void imprimirTestePontoImpressao(bool logo, const PontoImpressaoConfigDto& pontoImpressao) override;
    // Default arguments follow the static type of the call: through an IComprovanteService pointer
    // the interface's defaults count, not these. The two declarations therefore have to carry the
    // same defaults, here and in the methods below that take the optional company and printer.
    void imprimirDANFE(const NotaFiscalDto& nota, bool logo, std::optional<int> numeroAtendimento,
                       const QString& observacao, const std::optional<DadosEmpresaDto>& dadosEmpresa = std::nullopt,
                       const std::optional<ImpressoraConfigDto>& impressoraConfig = std::nullopt) override;
    void imprimirPedidoAtendimento(const VendaDto& venda, bool logo, bool imprimirTodosOsItens = false) override;
    void imprimirCancelamentoPedidoAtendimento(const VendaDto& venda, bool logo,
                                               const QList<VendaItemComposicaoDto>& composicoesCanceladas,
                                               const QList<VendaItemDto>& itensCancelados) override;
    // Both states of the sale matter: returned items, delivery status and credit payments are
    // looked up in venda, while the PIX payments that count as new come from vendaInicial. Passing
    // the same saved sale twice would hide a new PIX payment.
    bool temImpressoesAutomaticas(EnumModelo modelo, const std::optional<NfeConfigDto>& nfeConfig, bool emitiraNotaFiscal,
                                  const VendaDto& venda, const VendaDto& vendaInicial) const override;
    // A table order is due while it has a line without a creation time. Once printing points are
    // configured, a line that belongs to no enabled point does not count, even if a general
    // printer is set.
    bool temImpressaoAutomaticaDoPedidoParaRealizar(const VendaDto& venda) const override;
    // total comes before indice and both are int, so swapped arguments compile without complaint.
    void imprimirQrCodePix(const QString& payload, int total, int indice, const QString& valor, bool logo,
                           double sizeQrCode = 280.0) override;
    void imprimirVendaNaoFiscal(const VendaDto& venda, const std::optional<NotaFiscalDto>& nota, bool logo,
                                const std::optional<DadosEmpresaDto>& dadosEmpresa = std::nullopt,
                                const std::optional<ImpressoraConfigDto>& impressoraConfig = std::nullopt) override;
    void imprimirConferencia(const VendaDto& venda, const std::optional<NotaFiscalDto>& nota, bool logo,
                             const QString& observacaoConferencia) override;
    void imprimirPedidoEntrega(const VendaDto& venda, const std::optional<NotaFiscalDto>& nota, bool logo) override;
    void imprimirCancelamento(const VendaDto& venda, const std::optional<NotaFiscalDto>& nota, bool logo) override;
    void imprimirItensDevolvidos(const VendaDto& venda, bool logo,
                                 const std::optional<DadosEmpresaDto>& dadosEmpresa = std::nullopt,
                                 const std::optional<ImpressoraConfigDto>& impressoraConfig = std::nullopt) override;
    void imprimirNumeroAtendimento(const VendaDto& venda, bool logo,
                                   const std::optional<DadosEmpresaDto>& dadosEmpresa = std::nullopt,
                                   const std::optional<ImpressoraConfigDto>& impressoraConfig = std::nullopt) override;
    void imprimirTicket(const VendaDto& venda, bool logo, const std::optional<DadosEmpresaDto>& dadosEmpresa = std::nullopt,
                        const std::optional<ImpressoraConfigDto>& impressoraConfig = std::nullopt) override;
    void imprimirRecebimento(const VendaDto& venda, bool logo,
                             const std::optional<DadosEmpresaDto>& dadosEmpresa = std::nullopt,
                             const std::optional<ImpressoraConfigDto>& impressoraConfig = std::nullopt) override;
    void imprimirCrediario(const VendaDto& venda, const QList<ContaPagarReceberDto>& parcelas, bool logo,
                           const std::optional<DadosEmpresaDto>& dadosEmpresa = std::nullopt,
                           const std::optional<ImpressoraConfigDto>& impressoraConfig = std::nullopt) override;
    // Takes a list so that several PIX payments can share one voucher, whereas
    // imprimirComprovanteTransacaoPOS below takes a single payment and gives each payment order
    // its own job.
    void imprimirComprovantePix(const VendaDto& venda, const QList<VendaFormaPagamentoDto>& pagamentos, bool logo,
                                const std::optional<DadosEmpresaDto>& dadosEmpresa = std::nullopt,
                                const std::optional<ImpressoraConfigDto>& impressoraConfig = std::nullopt) override;
    void imprimirComprovanteTransacaoPOS(const VendaFormaPagamentoDto& pagamento, bool logo) override;
    void imprimirCuponsTroca(const VendaDto& venda, const QList<CupomTrocaDto>& cupons, bool logo) override;
    void imprimirMesasAbertasPAFNFCe(const QList<RegistroS2MesaContaDeClienteAbertasPAFNFCeDto>& mesasAbertas,
                                     bool logo) override;
    void imprimirTransferenciasEntreMesasPAFNFCe(const QList<RegistroTransferenciasEntreMesasPAFNFCeDto>& transferencias,
                                                 bool logo) override;
    // logo and valor convert into each other silently: a call with (obs, 10.0, true) compiles and
    // yields logo = true and valor = 1.0. The same holds for the cancellation below.
    void imprimirSangriaSuprimento(const std::optional<QString>& observacao, bool logo, double valor) override;
    void imprimirCancelamentoSangriaSuprimento(const QString& motivoExclusao, bool logo, double valor) override;
    void imprimirFechamentoCaixa(const FechamentoCaixaDto& fechamentoCaixa, const QString& nomeDispositivo,
                                 bool logo) override;
    void imprimirConferenciaDeCaixa(const FechamentoCaixaDto& fechamentoCaixa, EnumFormaPagamento formaPagamento,
                                    const QString& nomeDispositivo, bool logo) override;
    // The order is fixed: DANFE, sale receipt, booklet, attendance number, ticket, then received
    // instalments before returns, and PIX before payment orders. A sale bound to a fiscal document
    // needs that same document in nota when its DANFE is due, otherwise an AppException is raised.
    // Errors are thrown to the caller, and the prints that would follow are not made.
    void impressoesAutomaticas(const std::optional<NfeConfigDto>& nfeConfig, const std::optional<NotaFiscalDto>& nota,
                               const QList<ContaPagarReceberDto>& contas, const VendaDto& venda,
                               const VendaDto& vendaInicial) override;

private:
    // Prints `imprimir` for each enabled point that gets lines or compositions; false when no
    // point prints. A failure on a point stops there, raised with the point.
    using ImpressaoPorPonto = std::function<void(const PontoImpressaoConfigDto&, const QList<VendaItemDto>&,
                                                 const QList<VendaItemComposicaoDto>&)>;
    // The callback gets a point together with the lines and compositions meant for it, so one
    // order can end up as several jobs on different printers.
    bool porPontos(const QList<VendaItemDto>& itens, const QList<VendaItemComposicaoDto>& composicoes,
                   const ImpressaoPorPonto& imprimir) const;
    // The result is a plain DTO, not an optional, so a missing printer cannot be told from the
    // return value; printing without one ends in the error "Impressora não configurada.".
    ImpressoraConfigDto impressoraConfig(const std::optional<ImpressoraConfigDto>& dada = std::nullopt) const;
    DadosEmpresaDto dadosEmpresa(const std::optional<DadosEmpresaDto>& dados = std::nullopt) const;

    // Settings are read through these services at call time: a printer removed or a receipt
    // switched off between two calls already takes effect in the second.
    std::shared_ptr<IDadosEmpresaService> dadosEmpresaService_;
    std::shared_ptr<IImpressoraConfigService> impressoraConfigService_;
    std::shared_ptr<IConfigComprovantesService> configComprovantesService_;
    std::shared_ptr<IPontoImpressaoConfigService> pontoImpressaoConfigService_;
    std::shared_ptr<IAppConfigService> appConfigService_;
    // The fiscal menu's mode (the conference then lists cancelled lines); off when not given.
    std::function<bool()> modoPafNfce_;
};
