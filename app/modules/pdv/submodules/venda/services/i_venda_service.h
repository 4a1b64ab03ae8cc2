#pragma once

#include <QList>
#include <QStringList>
#include <optional>

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/conta_pagar_receber/dtos/conta_pagar_receber_dto.h"
#include "app/modules/nota_fiscal/dtos/nota_fiscal_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_delivery_lista_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_filtros_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_simple_dto.h"
#include "app/modules/pdv/submodules/venda/enums/enum_venda_situacao.h"
#include "app/shared/plugins/share_plugin.h"

class DatabaseExecutor;

// The sale service as the counter, the tables and tabs, delivery, the payment page and the
// sales list call it. Synchronous, like every service: callers run it on a worker thread.
// Operations that change a sale take it by reference and leave in it what they changed
// (its code, version, receivables, deletion marks), also when they fail.
class IVendaService {
public:
    virtual ~IVendaService() = default;

    // Insert or update; a merge of `vendasFinalizadas` into the sale when it is the result of
    // closing several table services (finalizacaoAtendimentos). Answers the stored sale.
    virtual VendaDto saveOrUpdate(VendaDto& venda, const QList<VendaDto>& vendasFinalizadas = {}) = 0;
    // The checks before a sale is finished; throws the message of the first rule broken.
    virtual void validarVenda(const VendaDto& venda) const = 0;
    // Cancels the sale's fiscal document at SEFAZ, then soft-deletes its open receivables and
    // the sale. A cancellation SEFAZ did not accept leaves everything as it was. False when the
    // sale stays: its document came back without a cancellation protocol.
    virtual bool cancelar(VendaDto& venda) = 0;
    // The soft delete of the sale with its open receivables (`delete`), in `txn` when given.
    virtual void deleteVenda(VendaDto& venda, DatabaseExecutor* txn = nullptr) = 0;
    // Undoes `cancelar`'s deletion of a stored sale (read deleted, with every child): the sale and
    // the lines and payments its deletion took come back live, the lines' goods out of stock
    // again, its customer-account receivables made again from its payments, and the central
    // server's copy with them; what was removed before the deletion stays removed. A cancelled
    // fiscal document stays cancelled. A live sale is returned as it is.
    virtual VendaDto restaurar(VendaDto& venda) = 0;

    // Delivery board and marketplace status changes: version, status and driver data.
    virtual void updateStatusPedidoDelivery(VendaDto& venda) = 0;
    // The driver-app changes: the whole sale written again.
    virtual void updatePedidoRovix(VendaDto& venda) = 0;
    // The driver and the driver-app fields alone (the app's order id and its own status), on this
    // device only: no version raised, nothing pushed. What the app holds at this moment and for
    // whom, kept on the row when the save that carries it to the centralised base fails or before
    // a later step may; the next delivery save pushes it with the rest.
    virtual void updatePedidoAppEntregadorLocal(const VendaDto& venda) = 0;
    virtual QList<VendaDto> pedidoFinalizadoRovix() const = 0;
    // One payment order of the sale cancelled or finished at the POS.
    virtual void atualizarVendaOrdemPagamento(VendaDto& venda, const VendaOrdemPagamentoDto& ordem) = 0;
    // An online-catalogue order's status as its customer sees it at the platform; nothing for
    // any other sale. The platform's refusal of an order older than the store's move to it
    // is quiet; any other refusal raises the platform's message.
    virtual void atualizarStatusPedidoCatalogoOnline(const VendaDto& venda) = 0;
    // An online-catalogue order cancelled at the platform; nothing for any other sale.
    virtual void cancelarPedidoCatalogoOnline(const VendaDto& venda) = 0;
    // The link where the customer follows the driver of an online-catalogue order the driver
    // accepted in the driver app: the one the sale holds, else the platform's answer once both
    // addresses are geocoded with a working maps key; none when any of that is missing. Not
    // stored here: the caller puts it into the sale.
    virtual std::optional<QString> enviarLinkLocalizacaoEntregador(const VendaDto& venda) = 0;

    // The finished sale's NFC-e (or NF-e for a company customer when the settings say so),
    // built, validated and transmitted or kept offline, and its id written into the sale.
    // Build errors of the recipient, products and company are thrown as themselves; the
    // others wrapped in ExcEmissaoNotaFiscal, after a document sent without an answer is stored
    // as the sale's. `tentarNovamente` sends a pending one again.
    virtual NotaFiscalDto emitirNotaFiscal(VendaDto& venda, const std::optional<VendaClienteDto>& cliente = std::nullopt,
                                           bool emitirNotaOffline = false, bool tentarNovamente = false) = 0;
    // The document of the sale, built and signed, not stored.
    virtual NotaFiscalDto montarNotaFiscal(const VendaDto& venda, EnumModelo modelo, bool emitirNotaOffline,
                                           const std::optional<VendaClienteDto>& cliente = std::nullopt,
                                           const std::optional<NotaFiscalDto>& notaFiscalReferenciada = std::nullopt) = 0;
    virtual void validarEmissaoNotaFiscal(const NotaFiscalDto& nota) = 0;
    virtual NotaFiscalDto transmitirNotaFiscal(NotaFiscalDto& nota) = 0;
    virtual NotaFiscalDto consultarLoteNFe(NotaFiscalDto& nota) = 0;
    // The document's id, the customer snapshot and a version more written into the sale row.
    virtual void updateIdNotaFiscal(VendaDto& venda) = 0;

    // The sale's documents handed to the share dialog under "Negociação <code>": the DANFE PDF
    // and XML of its fiscal document and of the one issued in its place, then its receipts;
    // more than three files go as one zip. None when the operator closed the dialog.
    virtual std::optional<SharePluginResponse> compartilharNFCeOuRecebimento(const VendaDto& venda,
                                                                             const DadosEmpresaDto& empresa,
                                                                             const QList<ContaPagarReceberDto>& contas) = 0;
    // The receipts of a sale without fiscal document; "Não há comprovantes para serem
    // compartilhados." when it has none.
    virtual std::optional<SharePluginResponse> compartilharVendaNaoFiscal(const DadosEmpresaDto& empresa,
                                                                          const QList<ContaPagarReceberDto>& contas,
                                                                          const VendaDto& venda) = 0;
    // The stored fiscal document printed again on the receipt printer; "Nota fiscal não
    // encontrada." without one.
    virtual void reimprimirVenda(const VendaDto& venda) = 0;

    virtual std::optional<VendaDto> getById(const QString& id, bool deleted = false) const = 0;
    // Inside `txn` when given, so a check reads what the transaction then writes over.
    virtual QList<VendaDto> getVendasById(const QStringList& ids, DatabaseExecutor* txn = nullptr) const = 0;
    virtual std::optional<VendaDto> getByIdIFood(const QString& idIFood) const = 0;
    virtual int getQtdVendasPorCliente(const QString& idCliente) const = 0;
    virtual QList<VendaDto> getVendasPorCliente(const QString& idCliente) const = 0;
    virtual QList<VendaDeliveryListaDto> getVendasDeliveryLista() const = 0;
    virtual bool verificaCupomUtilizado(const QString& idCupomTroca) const = 0;
    virtual QList<VendaSimpleDto> getVendasSimple(const QDateTime& inicio, const QDateTime& fim,
                                                  const QString& idCliente, std::optional<EnumVendaSituacao> situacao,
                                                  const QString& idDispositivo, const QString& idOperador,
                                                  const QString& identificador) const = 0;
    virtual QList<VendaSimpleDto> getRelatorioVendas(const VendaFiltrosDto& filtro) const = 0;
    virtual QList<VendaSimpleDto> getRelatorioDevolucaoVendas(const QDateTime& inicio, const QDateTime& fim,
                                                              const QString& idCliente,
                                                              std::optional<EnumVendaSituacao> situacao) const = 0;
};
