#pragma once

#include <memory>

#include "app/modules/administrativo/sincronizacao/submodules/venda/services/i_venda_sinc_service.h"
#include "app/shared/api/i_catalogo_online_api.h"
#include "app/modules/administrativo/catalogo_online/services/i_pedido_catalogo_online_menu_digital_service.h"
#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/comprovante/services/i_comprovante_service.h"
#include "app/modules/comprovante_pdf/services/i_comprovantes_pdf_venda.h"
#include "app/modules/conta_pagar_receber/services/conta_pagar_receber_service.h"
#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/services/i_geolocalizacao_service.h"
#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_atendimento_repository.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_item_transferencia_repository_local.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/modules/pdv/submodules/venda/services/venda_nfe_builder.h"
#include "app/modules/rovix/services/i_rovix_service.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/services/base_service.h"

class ConfiguracaoCatalogoService;
class NotaFiscalService;

// The service of the sale record. Service sales (tables and tabs, delivery, kiosk) are written
// to the centralised base first while it is active, and what it answers is what this device
// stores; counter sales reach it through the sync queue. Every local change of one sale runs
// in one transaction, and no network call runs while that transaction holds the database.
class VendaService : public BaseService<VendaDto, VendaRepositoryLocal>, public IVendaService {
public:
    struct Dependencias {
        std::shared_ptr<VendaRepositoryLocal> repository;
        std::shared_ptr<NotaFiscalRepositoryLocal> notaFiscalRepository;
        std::shared_ptr<NotaFiscalService> notaFiscalService;
        std::shared_ptr<VendaItemTransferenciaRepositoryLocal> transferenciaRepository;
        std::shared_ptr<VendaAtendimentoRepository> atendimentoRepository;
        // The sale's cloud exchange; without one a write that needs it is refused.
        std::shared_ptr<IVendaSincService> sinc;
        std::shared_ptr<ContaPagarReceberService> contaPagarReceberService;
        std::shared_ptr<VendaNFeBuilder> nfeBuilder;
        // Whether the internet is reachable; the connectivity probe when not given.
        std::function<bool()> online;
        // Reprinting and sharing: the receipt printer, its settings and the PDF receipts
        // (sharing a fiscal document alone needs none of them).
        std::shared_ptr<IComprovanteService> comprovanteService;
        std::shared_ptr<IConfigComprovantesService> configComprovantes;
        std::shared_ptr<IComprovantesPdfVenda> comprovantesPdf;
        // Hands files and a subject to the share dialog; the platform's share plug-in, asked on
        // the interface's thread, when not given.
        std::function<std::optional<SharePluginResponse>(const QStringList&, const QString&)> compartilhar;
        // The online-catalogue platform and its orders; without them an order's status and
        // cancellation stay on this device.
        std::shared_ptr<ICatalogoOnlineApi> catalogoOnlineApi;
        std::shared_ptr<IPedidoCatalogoOnlineMenuDigitalService> pedidosCatalogoOnline;
        std::shared_ptr<ConfiguracaoCatalogoService> configuracaoCatalogo;
        // The driver's location link: the driver-app settings with the maps key, the geocoder
        // and the company data the application holds; without any of them there is no link.
        std::shared_ptr<IRovixService> rovix;
        std::shared_ptr<IGeolocalizacaoService> geolocalizacao;
        std::function<std::optional<DadosEmpresaDto>()> dadosEmpresa;
    };

    explicit VendaService(Dependencias dependencias);

    VendaDto saveOrUpdate(VendaDto& venda, const QList<VendaDto>& vendasFinalizadas = {}) override;
    // The save's work inside a transaction the caller opened: code, receivables, the sale.
    VendaDto saveOrUpdateInTransaction(VendaDto& venda, DatabaseExecutor& txn);
    void validarVenda(const VendaDto& venda) const override;
    bool cancelar(VendaDto& venda) override;
    void deleteVenda(VendaDto& venda, DatabaseExecutor* txn = nullptr) override;
    VendaDto restaurar(VendaDto& venda) override;

    void updateStatusPedidoDelivery(VendaDto& venda) override;
    void updatePedidoRovix(VendaDto& venda) override;
    void updatePedidoAppEntregadorLocal(const VendaDto& venda) override { repository().updatePedidoAppEntregador(venda); }
    QList<VendaDto> pedidoFinalizadoRovix() const override { return repository().pedidoFinalizadoRovix(); }
    void atualizarVendaOrdemPagamento(VendaDto& venda, const VendaOrdemPagamentoDto& ordem) override;
    void atualizarStatusPedidoCatalogoOnline(const VendaDto& venda) override;
    void cancelarPedidoCatalogoOnline(const VendaDto& venda) override;
    std::optional<QString> enviarLinkLocalizacaoEntregador(const VendaDto& venda) override;

    NotaFiscalDto emitirNotaFiscal(VendaDto& venda, const std::optional<VendaClienteDto>& cliente = std::nullopt,
                                   bool emitirNotaOffline = false, bool tentarNovamente = false) override;
    NotaFiscalDto montarNotaFiscal(const VendaDto& venda, EnumModelo modelo, bool emitirNotaOffline,
                                   const std::optional<VendaClienteDto>& cliente = std::nullopt,
                                   const std::optional<NotaFiscalDto>& notaFiscalReferenciada = std::nullopt) override;
    void validarEmissaoNotaFiscal(const NotaFiscalDto& nota) override;
    NotaFiscalDto transmitirNotaFiscal(NotaFiscalDto& nota) override;
    NotaFiscalDto consultarLoteNFe(NotaFiscalDto& nota) override;
    void updateIdNotaFiscal(VendaDto& venda) override;

    std::optional<SharePluginResponse> compartilharNFCeOuRecebimento(const VendaDto& venda, const DadosEmpresaDto& empresa,
                                                                     const QList<ContaPagarReceberDto>& contas) override;
    std::optional<SharePluginResponse> compartilharVendaNaoFiscal(const DadosEmpresaDto& empresa,
                                                                  const QList<ContaPagarReceberDto>& contas,
                                                                  const VendaDto& venda) override;
    void reimprimirVenda(const VendaDto& venda) override;

    std::optional<VendaDto> getById(const QString& id, bool deleted = false) const override {
        return BaseService::getById(id, deleted);
    }
    QList<VendaDto> getVendasById(const QStringList& ids, DatabaseExecutor* txn = nullptr) const override;
    std::optional<VendaDto> getByIdIFood(const QString& idIFood) const override {
        return repository().getByIdIFood(idIFood);
    }
    int getQtdVendasPorCliente(const QString& idCliente) const override {
        return repository().getQtdVendasPorCliente(idCliente);
    }
    QList<VendaDto> getVendasPorCliente(const QString& idCliente) const override {
        return repository().getVendasPorCliente(idCliente);
    }
    QList<VendaDeliveryListaDto> getVendasDeliveryLista() const override { return repository().getVendasDeliveryLista(); }
    bool verificaCupomUtilizado(const QString& idCupomTroca) const override {
        return repository().verificaCupomUtilizado(idCupomTroca);
    }
    QList<VendaSimpleDto> getVendasSimple(const QDateTime& inicio, const QDateTime& fim, const QString& idCliente,
                                          std::optional<EnumVendaSituacao> situacao, const QString& idDispositivo,
                                          const QString& idOperador, const QString& identificador) const override {
        return repository().getVendasSimple({}, inicio, fim, idCliente, situacao, idDispositivo, idOperador,
                                            identificador);
    }
    QList<VendaSimpleDto> getRelatorioVendas(const VendaFiltrosDto& filtro) const override {
        return repository().getRelatorioVendas(filtro);
    }
    QList<VendaSimpleDto> getRelatorioDevolucaoVendas(const QDateTime& inicio, const QDateTime& fim,
                                                      const QString& idCliente,
                                                      std::optional<EnumVendaSituacao> situacao) const override {
        return repository().getRelatorioDevolucaoVendas(inicio, fim, idCliente, situacao);
    }

    void dispose() override { BaseService::dispose(); }

    static bool isTipoAtendimento(const VendaDto& venda);

protected:
    std::optional<VendaDto> onPostBaseCentralizada(const VendaDto& venda) override;
    std::optional<VendaDto> onPutBaseCentralizada(const VendaDto& venda, DatabaseExecutor* txn) override;
    std::optional<VendaDto> onDeleteBaseCentralizada(const VendaDto& venda) override;

private:
    // The catalogue platform's refusal `e` of the order `idPedido`: returns for an order older
    // than the store's move to the platform (status 422), else logs it and raises its message.
    void tratarRecusaCatalogoOnline(const ApiException& e, const QString& idPedido) const;
    // The files of a share: `arquivos`, then the receipts the sale calls for, each renamed
    // after its kind and the sale's creation time; zipped when more than three.
    QStringList generateFiles(const VendaDto& venda, const DadosEmpresaDto& empresa,
                              const QList<ContaPagarReceberDto>& contas, const QStringList& arquivos);
    std::optional<SharePluginResponse> shareFiles(const QStringList& arquivos, const VendaDto& venda);
    VendaDto finalizarAtendimentos(VendaDto& venda, const QList<VendaDto>& vendasFinalizadas);
    // Steps of the save before the sale is written: its open receivables, or new ones when it
    // has no live receivable at all (a sale whose instalments were all received makes none).
    void prepararContas(VendaDto& venda, DatabaseExecutor* txn) const;
    void gravarContas(VendaDto& venda, DatabaseExecutor& txn);
    // The delete's work on an open transaction: version, receivables, the sale.
    void deleteInTransaction(VendaDto& venda, DatabaseExecutor& txn, const std::optional<VendaDto>& respondida);
    // Throws the delete guards' message (another device's sale, a closed cash session) without
    // changing anything.
    void verificarExclusao(const VendaDto& venda) const;
    // The first sale the central server answered a partial update with; throws when none.
    VendaDto enviarPatch(const VendaDto& venda, const QList<std::pair<QString, nlohmann::ordered_json>>& campos);
    // The operator of each answered line, taken from the line of the same id that was sent.
    static VendaDto comOperadores(VendaDto respondida, const VendaDto& enviada);

    Dependencias d_;
};
