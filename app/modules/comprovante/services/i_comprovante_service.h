#pragma once

#include <QString>
#include <optional>

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/administrativo/impressora_config/dtos/impressora_config_dto.h"
#include "app/modules/administrativo/nfe_config/dtos/nfe_config_dto.h"
#include "app/modules/configuracoes/submodules/ponto_impressao_config/dtos/ponto_impressao_config_dto.h"
#include "app/modules/nota_fiscal/dtos/nota_fiscal_dto.h"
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

    // One PIX charge's QR code: charge `indice` of `total`, `valor` as shown to the customer.
    virtual void imprimirQrCodePix(const QString& payload, int total, int indice, const QString& valor, bool logo,
                                   double sizeQrCode = 280.0) = 0;
};
