#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSet>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/catalogo_online/dtos/configuracao_catalogo_dto.h"
#include "app/modules/administrativo/config_comprovantes/dtos/config_comprovantes_dto.h"
#include "app/modules/administrativo/dispositivo_cliente/dtos/dispositivo_cliente_dto.h"
#include "app/modules/cliente/dtos/cliente_dto.h"
#include "app/modules/entregador/dtos/entregador_config_dto.h"
#include "app/modules/integracoes/delivery/controllers/i_delivery_controller.h"
#include "app/modules/integracoes/delivery/controllers/i_delivery_dialogos.h"
#include "app/modules/integracoes/delivery/controllers/i_delivery_nota_fiscal_dialogos.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/dtos/configuracao_ifood_dto.h"
#include "app/modules/integracoes/delivery/submodules/ifood/merchant/dtos/merchant_ifood.h"
#include "app/modules/integracoes/delivery/submodules/ifood/order/enums/delivery_pedido_motivo_cancelamento.h"
#include "app/modules/integracoes/delivery/submodules/taxa_delivery/dtos/taxa_delivery_dto.h"
#include "app/modules/pdv/components/impressao_comprovantes/impressao_comprovantes_dialog.h"
#include "app/modules/administrativo/nfe_config/dtos/nfe_config_dto.h"
#include "app/modules/nota_fiscal/dtos/nota_fiscal_dto.h"
#include "app/modules/pagamento_integrado/dtos/pagamento_integrado_pos_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_delivery_lista_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"
#include "app/modules/rovix/dtos/rovix_dto.h"
#include "app/shared/components/filtros/ultima_consulta.h"
#include "app/shared/plugins/share_plugin.h"
#include "app/shared/services/saved_record_stream.h"

class AvisoSonoroController;
class DeliveryService;
class IContaDigitalService;
class IPagamentoHub;
class IPagamentoIntegradoPOSService;
class StatusCancelamentoTransacaoPos;
class StepStore;
class VendaFormaPagamentoStore;
class EntregadorStore;
class IAppEntregadorApiService;
class IClienteService;
class IComprovanteService;
class IConfigComprovantesService;
class NotaFiscalService;
class IGeolocalizacaoService;
class IOrdemPagamentoApiService;
class IOrdemPagamentoConfigPosService;
class IVendaOrdemPagamentoService;
class OrderIFoodService;
class ProdutoService;
class RovixStore;
struct SincronizacaoIFoodContext;
class VendaOrdemPagamentoStore;
class ContaDigitalConfigDto;
struct EmpresaPedidoEntregador;
class ConfiguracaoCatalogoRepositoryLocal;
class DeliveryPedidoController;
class DispositivoClienteService;
class ConfiguracaoIFoodService;
class IConfiguracaoIFoodRepositoryLocal;
class IFechamentoCaixaService;
class IMerchantIFoodService;
class IIntegracoesPedidoErrorService;
class INfeConfigRepositoryLocal;
class IRovixService;
class ISincronizacaoIFoodService;
class IVendaService;
class IVendaSincService;
class VendaDeliveryListaStore;
class VendaRepositoryLocal;
class VendaStore;

// The delivery board: its rows (one per sale, newest first), the settings and counts its
// screens show, and the rows' intake, refresh and removal. One per visit to the board, shared by
// its pages and by the counter opened from it. Reads run on a worker; when loads overlap, only
// the one started last rebuilds the rows and reselects the order page's order.
class DeliveryController : public QObject, public IDeliveryController {
    Q_OBJECT
public:
    struct Servicos {
        std::shared_ptr<IVendaService> vendaService;
        std::shared_ptr<VendaRepositoryLocal> vendaRepository;
        std::shared_ptr<ConfiguracaoCatalogoRepositoryLocal> configuracaoCatalogo;
        std::shared_ptr<IConfiguracaoIFoodRepositoryLocal> configuracaoIFood;
        // Writes the settings' automatic acceptance alone, through to the cloud.
        std::shared_ptr<ConfiguracaoIFoodService> configuracaoIFoodService;
        std::shared_ptr<INfeConfigRepositoryLocal> nfeConfig;
        std::shared_ptr<IFechamentoCaixaService> fechamentoCaixa;
        std::shared_ptr<IIntegracoesPedidoErrorService> pedidosComErro;
        std::shared_ptr<IRovixService> rovixService;
        // The first live driver, none without one.
        std::function<std::optional<EntregadorConfigDto>()> primeiroEntregador;
        // The sales the cloud sync stores here; none while the sync is not bound.
        std::shared_ptr<IVendaSincService> vendaSinc;
        std::shared_ptr<DeliveryPedidoController> pedido;
        // The application's sound alert, stopped once no order is left to attend to.
        AvisoSonoroController* avisoSonoro = nullptr;
        // This device's id, by which the board knows the orders made here.
        std::function<QString()> idDispositivo;
        // Closes the pages above the board (the order page of an order no longer listed).
        std::function<void()> voltarParaQuadro;
        // Where the reads run; the worker pool without one.
        UltimaConsulta::Executor executor;
        // Whether this device reads the marketplace's events; false on any failure.
        std::function<bool()> isDispositivoIFood;
        // The marketplace merchant the settings name, for the board's panel.
        std::shared_ptr<IMerchantIFoodService> merchants;
        // The marketplace menu run: the count of changes waiting, and the run the board starts.
        std::shared_ptr<ISincronizacaoIFoodService> sincronizacaoIFood;
        // The company's devices, by which a row names the device that took the order.
        std::shared_ptr<DispositivoClienteService> dispositivos;
        // The live delivery fees, for the counter's delivery payment page.
        std::function<QList<TaxaDeliveryDto>()> taxasDelivery;

        // What the order actions reach outside and ask the operator.
        std::shared_ptr<IDeliveryDialogos> dialogos;
        std::shared_ptr<OrderIFoodService> pedidosIFood;
        std::shared_ptr<IAppEntregadorApiService> entregadorApi;
        std::shared_ptr<IGeolocalizacaoService> geolocalizacao;
        std::shared_ptr<IOrdemPagamentoApiService> ordemPagamentoApi;
        std::shared_ptr<IOrdemPagamentoConfigPosService> terminaisPos;
        std::shared_ptr<IVendaOrdemPagamentoService> vendaOrdemPagamento;
        // The digital-account settings, none without them.
        std::function<std::optional<ContaDigitalConfigDto>()> contaDigitalConfig;
        // The company an order to the driver app is from, none without company data.
        std::function<std::optional<EmpresaPedidoEntregador>()> empresa;
        // The present local time.
        std::function<QDateTime()> agora;
        // The receipts printed after a status change and on cancellation.
        std::shared_ptr<IComprovanteService> comprovantes;
        std::shared_ptr<IConfigComprovantesService> configComprovantes;
        std::shared_ptr<NotaFiscalService> notasFiscais;
        // The counter's receipt choice over one sale, its services filled in by the module; the
        // board adds the sale, the company, its document, its instalments and the settings.
        ImpressaoComprovantesDialog::Dados impressao;
        // Opens that choice; the counter's dialog unless a test answers.
        std::function<QCoro::Task<>(QWidget*, ImpressaoComprovantesDialog::Dados)> escolherComprovantes;
        // The company's data, none before it is registered.
        std::function<std::optional<DadosEmpresaDto>()> dadosEmpresa;
        // The instalments of a sale, for its receipts.
        std::function<QList<ContaPagarReceberDto>(QString idVenda)> contasDaVenda;
        // Where a deleted order's payments are given back: its digital-account charges, and its
        // POS transactions on the linked apps through a new hub connection each.
        std::shared_ptr<IContaDigitalService> contaDigital;
        std::shared_ptr<IPagamentoIntegradoPOSService> aplicativosPos;
        std::function<std::shared_ptr<IPagamentoHub>()> novoHub;
        // What issuing an order's fiscal document asks and reads: the centralised base's copy
        // of the order, the settings of the day, whether the shop issues in homologation and
        // whether the company asks to confirm issuing in production.
        std::shared_ptr<IDeliveryNotaFiscalDialogos> dialogosNotaFiscal;
        // The registry the note's recipient is read from, and where a product's NCM or CEST typed
        // after a refusal is stored.
        std::shared_ptr<IClienteService> clienteService;
        std::shared_ptr<ProdutoService> produtoService;
        std::shared_ptr<DeliveryService> deliveryService;
        std::function<std::optional<NfeConfigDto>()> nfeConfigAtual;
        std::function<bool()> modoHomologacao;
        std::function<bool()> confirmarProducao;
        // The state of the company's address, which may forbid offline issue.
        std::function<QString()> ufEmitente;
        // What the order view's management flows check: the operator may cancel sales (fails
        // with OperadorNaoPodeCancelarException otherwise), and the internet is reachable.
        std::function<void()> verificaOperadorPodeCancelar;
        std::function<bool()> isOnline;
    };
    // The merchant as the marketplace shows it now.
    struct MerchantIFoodData {
        MerchantIFoodDetail details;
        QList<MerchantIFoodStatus> status;
    };

    explicit DeliveryController(Servicos servicos, QObject* parent = nullptr);
    ~DeliveryController() override;

    // What the controller was made with, for the order view's flows that reach the same parts.
    const Servicos& servicos() const { return s_; }

    // The rows, in display order.
    const QList<std::shared_ptr<VendaDeliveryListaStore>>& pedidos() const { return pedidos_; }
    // The rows the chosen statuses let through, in display order; all of them without a choice.
    QList<std::shared_ptr<VendaDeliveryListaStore>> pedidosFiltrados() const;
    // The status a row is filtered and counted under: refused by the driver while out for
    // delivery, else its own; none without one.
    static std::optional<EnumDeliveryFilterStatus> obterStatusFiltro(const VendaDeliveryListaStore& row);

    QSet<EnumDeliveryFilterStatus> filtrosStatusSelecionados() const override { return filtros_; }
    QMap<EnumDeliveryFilterStatus, int> qtdByStatus() const override;
    void setFiltrosStatus(const QSet<EnumDeliveryFilterStatus>& filtros) override;

    bool isLoading() const { return isLoading_; }
    // The board page's orientation, none until the page tells it.
    std::optional<Qt::Orientation> orientation() const { return orientation_; }
    void setOrientation(std::optional<Qt::Orientation> orientation);
    // The order page's order can be printed: there is one, it is not cancelled, and the board
    // is laid out in landscape.
    bool podeImprimir() const;
    // The company's live devices, as the last load read them.
    const QList<DispositivoClienteDto>& dispositivos() const { return dispositivos_; }
    void setDispositivos(QList<DispositivoClienteDto> dispositivos);
    // The driver-app settings the last read found, as a store of their own; kept when a later
    // read finds no row, none before the first row.
    const std::shared_ptr<RovixStore>& rovix() const { return rovix_; }
    QCoro::Task<> buscarRovix();
    // Read afresh: the driver-app settings exist and the app is switched on.
    QCoro::Task<bool> rovixConfigurado();
    // The live delivery fees, as buscarTaxaDelivery last read them.
    const QList<TaxaDeliveryDto>& taxasDelivery() const { return taxasDelivery_; }
    QCoro::Task<> buscarTaxaDelivery();
    const std::optional<ConfiguracaoCatalogoDto>& configuracaoCatalogoDto() const { return catalogo_; }
    const std::optional<ConfiguracaoIFoodDto>& configuracaoIFoodDto() const { return iFood_; }
    const std::optional<EntregadorConfigDto>& configuracaoEntregadorDto() const { return entregador_; }
    bool possuiEntregadorCadastrado() const;
    bool isDispositivoIFood() const { return isDispositivoIFood_; }
    // The integration was found on and signed in by some load; it never goes back to false.
    bool iFoodConfigurado() const { return iFoodConfigurado_; }
    bool aceitarPedidoAutomaticamente() const { return aceitarPedidoAutomaticamente_; }
    // Menu changes wait to be sent to the marketplace: read by the loads that find the
    // integration on and signed in, kept by the others.
    bool sincronizacaoIFoodPendente() const { return sincronizacaoIFoodPendente_; }
    void setSincronizacaoPendente(bool pendente);
    // The board's own menu runs share this one context for the controller's life: the texts of
    // the last run's failed entities, and the operator's stop request the running one reads.
    SincronizacaoIFoodContext& sincronizacaoIFoodContext() const { return *sincronizacaoIFood_; }
    // Sends the waiting menu changes on a worker, then reloads the board without waiting for it.
    // A failed or stopped run reaches the caller and reloads nothing.
    QCoro::Task<> sincronizarComIFood();
    // Asks the running menu run to stop (true) or clears the request once it has ended (false).
    void setCancel(bool cancelado);
    // The marketplace settings as stored; fails with "Configuração do iFood não realizada."
    // without them.
    QCoro::Task<ConfiguracaoIFoodDto> getConfig();
    // Shows the choice at once, then stores it in the settings the marketplace orders are
    // confirmed by; without settings it fails as getConfig does, the choice still shown.
    QCoro::Task<> setAceitarPedidoAutomaticamente(bool aceitar);
    // Read after each load that found the integration on; none until then, or when the
    // account has no such merchant.
    const std::optional<MerchantIFoodData>& iFoodMerchantData() const { return merchant_; }
    bool mostrarBotaoEmitirNotaFiscal() const { return mostrarBotaoEmitirNotaFiscal_; }
    bool podeEmitirNotaFiscal() const { return podeEmitirNotaFiscal_; }
    int qtdPedidosComErroCatalogo() const { return erros_.catalogo; }
    int qtdPedidosComErroIFood() const { return erros_.iFood; }
    int qtdPedidosComErro() const { return erros_.catalogo + erros_.iFood; }
    // Counts the import-error queue again, per channel.
    QCoro::Task<> getQtdPedidosComErro();
    int qtdPedidosAbertoCatalogo() const;
    int qtdPedidosAbertoIFood() const;
    int qtdPedidosAguardandoConfirmacao() const;
    // Some channel with the continuous alert on has orders waiting or failed to import.
    bool temPedidosParaAvisar() const;

    // Reloads the rows and what the board shows. A failure of a read reaches the caller and
    // leaves the rows as they were.
    QCoro::Task<> load();
    // The full sale of a row; fails with "Pedido sem ID" or "Pedido não encontrado".
    QCoro::Task<std::shared_ptr<VendaStore>> buscarVendaCompleta(std::shared_ptr<VendaDeliveryListaStore> row);
    // The live sale with that id, none when there is none or it was deleted.
    QCoro::Task<std::optional<VendaDto>> buscarVendaById(QString idVenda);

    // A delivery sale saved at the counter enters the board at its top, or replaces its row; one
    // made on this device is also shown on the order page.
    void adicionarNovoPedido(const std::shared_ptr<VendaStore>& venda);
    // A copy stored by the cloud sync: a cancelled one leaves the board, a missing one joins it,
    // and a row takes a newer version's status; the order page shows the copy of its order.
    void updatePedido(const VendaDto& venda);
    // Copies the sale's status, status time, deletion time and driver-app status into its row,
    // and gives it the sale's payment orders.
    void sincronizarStatusLista(const VendaStore& venda);
    // Deletes the order (its document cancelled first) and takes its row off the board. Refuses
    // a sale of a closed cash session, one with settled instalments, and a deletion that did not
    // happen (the document came back without a cancellation protocol): the row then stays. A
    // marketplace order is recorded as cancelled by the marketplace when `canceladoPeloIFood`.
    QCoro::Task<> deletePedido(std::shared_ptr<VendaStore> venda, std::optional<QString> motivo = std::nullopt,
                               bool canceladoPeloIFood = false);
    // Takes the sale's row off the board, when it is there.
    void removerPedido(const QString& idVenda);

    // --- New orders and orders edited at the counter. ---

    // The customer pane first ("PULAR" opens the counter itself), then, with a customer, the
    // counter on a new delivery sale for them until it closes; the board reloads in every case.
    QCoro::Task<> novoDelivery();
    // The stored order opened at the counter until it closes, then shown afresh on the order
    // page; fails with "Pedido não encontrado" when no live sale has the id. An order deleted
    // meanwhile leaves the order page and the board.
    QCoro::Task<> editarPedido(QString idVenda);

    // --- Order actions. Each reaches outside on a worker and may open the dialogs; failures
    // reach the caller with the operator's message. ---

    // The order's next status on the board's one-step button; none after the last ("Não existe
    // ação para esse pedido.").
    static std::optional<EnumDeliveryPedidoStatus> proximoStatus(const VendaStore& pedido);
    // Runs `acao` unless a guarded action is running, when it returns at once and quietly; the
    // flag is down again after the action, failed or not (the failure passes on).
    QCoro::Task<> executingAction(std::function<QCoro::Task<>()> acao);
    bool isExecutingAction() const { return isExecutingAction_; }

    // Applies `status` to the order: what must reach outside (payment order, driver app,
    // marketplace) first, a refusal leaving the stored and shown status; then the local save
    // with the centralised base's push, then the online catalogue. The last step of an order
    // charged on delivery (and one the driver app reported delivered) opens the payment page
    // instead. Answers `status` when it is `aberto` or `prontoParaEntregar` and was applied on the
    // status path (the caller prints), else none. Takes no guard itself.
    QCoro::Task<std::optional<EnumDeliveryPedidoStatus>> atualizarStatusPedido(std::shared_ptr<VendaStore> pedido,
                                                                              EnumDeliveryPedidoStatus status);
    // A marketplace order is only asked to be cancelled there, with its reason (required: "Para o
    // iFood, o motivo do cancelamento é obrigatório."), and stays until the marketplace's event;
    // any other order is deleted here (deletePedido) with the reason's text.
    QCoro::Task<> cancelarPedido(std::shared_ptr<VendaStore> pedido,
                                 std::optional<DeliveryPedidoMotivoCancelamento> motivoCancelamento = std::nullopt);
    // The customer's cancellation request of the marketplace order withdrawn: stored, pushed, and
    // cleared on its row and on the order page. Fails with "Venda não encontrada. ifoodOrderId = "
    // and the id when no sale has it.
    QCoro::Task<> abortDisputeIFood(QString ifoodOrderId);
    // The stored sale holds a payment and belongs to no open cash session; false when missing.
    QCoro::Task<bool> checkPedidoEmCaixaFechado(QString idVenda);
    // The online-catalogue platform told the order is cancelled; nothing for another order.
    QCoro::Task<> cancelarPedidoCatalogoOnline(std::shared_ptr<VendaStore> pedido);

    // Hands the order to the driver app (the caller saves what it sets: the app's id and
    // `pendente`). Refuses with OperationCanceledException an order not ready or out for
    // delivery, a driver app turned off and a missing or unlinked driver. A position the
    // geocoder gives only roughly refreshes the row and pushes the order first; a conflict is
    // shown under "Atenção", any other failure offers "TENTAR NOVAMENTE".
    QCoro::Task<> enviarPedidoEntregador(std::shared_ptr<VendaStore> pedido);
    // "REENVIAR": an order out for delivery handed to the app again and saved; fails only
    // without an order on the order page, every other failure is logged.
    QCoro::Task<> reenviarPedidoRovix(std::shared_ptr<VendaStore> pedido);
    // Tells the driver app the delivery is finished, with the sale's payments, under the guard.
    QCoro::Task<> finalizarEntregaRovix(std::shared_ptr<VendaStore> pedido);
    // The order page's order given `entregador` (already on the order): taken out of the app
    // when the app held it (the sale then names no app order), handed again when out for
    // delivery with a linked driver, saved.
    QCoro::Task<> atualizarEntregador(std::shared_ptr<EntregadorStore> entregador);
    // "SELECIONAR CLIENTE": the registered `cliente` becomes the customer of a marketplace or
    // driver-app order ("Somente pedidos do iFood ou Rovix podem ter o cliente alterado."
    // otherwise), saved and then shown afresh on the order page; one no longer on the board
    // only changes on screen.
    QCoro::Task<> atualizarCliente(std::shared_ptr<VendaStore> pedido, ClienteDto cliente);

    // Opens the payment page over the stored sale (its payment pre-filled from what the
    // customer said they pay with); true when the sale was finished there. A driver-app order
    // is then reported finished, its failure offered again in a stepper that always closes.
    QCoro::Task<bool> finalizarVenda(QString idVenda);

    // Offers the linked POS terminals and sends a payment order of `registro`, saving the sale
    // with it (its stored delivery status kept). True when sent, skipped ("IGNORAR") or there is
    // no terminal; false when the operator closed the choice. A sale holding a pending order
    // sends none again.
    QCoro::Task<bool> enviarOrdemPagamento(std::shared_ptr<VendaStore> pedido, VendaDto registro,
                                           QString loadingMessage = QStringLiteral("Enviando ordem de pagamento..."),
                                           bool possuiIgnorar = true);
    // The receipt settings when the order's receipt (`entrega` false) or its delivery receipt
    // (an order delivered to an address) is to be printed after a status change: a printer or
    // a kitchen print point exists and the receipt kind is on. None otherwise.
    QCoro::Task<std::optional<ConfigComprovantesDto>> prepararImpressaoPedido(std::shared_ptr<VendaStore> venda, bool entrega);
    // The order receipt, every line not cancelled on it.
    QCoro::Task<> imprimirPedido(std::shared_ptr<VendaStore> venda, ConfigComprovantesDto config);
    QCoro::Task<> imprimirPedidoEntrega(std::shared_ptr<VendaStore> venda, ConfigComprovantesDto config);
    // The cancellation receipt, with the sale's fiscal document when it has one.
    QCoro::Task<> imprimirCancelamento(std::shared_ptr<VendaStore> pedido);
    // The print and share actions over the order page's order ("É necessário selecionar o
    // pedido." without one): the counter's receipt choice, read under "Buscando dados da
    // venda..." ("Não foi possível carregar os dados da empresa." without company data), and the
    // share of its fiscal document or, without one, of its receipts ("Dados empresa não
    // cadastrado." without company data).
    QCoro::Task<> imprimirComprovantes(QWidget* context, std::shared_ptr<VendaStore> pedido);
    QCoro::Task<std::optional<SharePluginResponse>> compartilharComprovantes(std::shared_ptr<VendaStore> pedido);
    // One payment order cancelled at the service and recorded `cancelada` on the sale.
    QCoro::Task<> removerOrdemPagamento(std::shared_ptr<VendaStore> pedido, std::shared_ptr<VendaOrdemPagamentoStore> ordem);

    // Issues the finished order's NFC-e (an NF-e for a company customer when the settings ask
    // for it) to the recipient the sale names or the operator types; refuses without settings,
    // without live items, for a marketplace customer's city without its code, and for an order
    // another device already issued. Answers the order rebuilt from the issued sale, none when
    // nothing was issued; the board reloads whatever happened.
    QCoro::Task<std::shared_ptr<VendaStore>> transmitirNotaFiscal(std::shared_ptr<VendaStore> pedido);

    // --- What the order's deletion gives back. ---

    // The NF-e issued in place of the document `idNotaFiscal` (authorised, cancelled or in
    // batch processing); none when the document or such an NF-e is missing.
    QCoro::Task<std::optional<NotaFiscalDto>> getNFe(QString idNotaFiscal);
    // Cancels the sale's payment order at the payment-order service (one never confirmed under
    // the number the service gave it, none when it made none) and answers it `cancelada`; the
    // sale is not saved.
    QCoro::Task<VendaOrdemPagamentoDto> excluirOrdemPagamentoAPI(VendaDto venda, VendaOrdemPagamentoDto ordem);
    // The linked POS app with that id, none when it is no longer linked. Blocking.
    std::optional<PagamentoIntegradoPOSDto> buscarAplicativoTransacao(const QString& id) const;
    // Gives back the digital-account charges of `pagamentos` (each marked cancelled as soon as
    // its own was) and prints the cancellation receipt when a printer is on and the receipt
    // settings ask for it, or for PIX receipts while the order has a live PIX payment.
    QCoro::Task<> cancelarCobrancasContaDigital(QList<std::shared_ptr<VendaFormaPagamentoStore>> pagamentos,
                                                std::shared_ptr<VendaStore> pedido);
    // A printer is on and the receipt settings ask for the cancellation receipt of `venda` (or
    // for PIX receipts while it has a live PIX payment). Blocking.
    bool deveImprimirCancelamento(const VendaDto& venda) const;
    // The deletion's POS step: reverses the transactions of `copias` on the apps that made
    // them, each shown in `status`. Runs on the step's worker.
    void cancelarTransacoesPos(QList<VendaFormaPagamentoDto>& copias, EnumTipoVenda tipoVenda,
                               StatusCancelamentoTransacaoPos& status, StepStore& step);

    // Ends the subscription to the cloud sync's sales.
    void dispose();

    // Every field and count the screens show, one "name: value" a line, for the log; records
    // by their id only.
    QString toString() const;

signals:
    void pedidosChanged();
    void changed();

private:
    struct Erros {
        int catalogo = 0;
        int iFood = 0;
    };
    struct Leitura;
    static Leitura ler(const Servicos& servicos, const QString& idSelecionado);
    static Erros lerErros(const IIntegracoesPedidoErrorService& pedidosComErro);
    void reconstruir(const QList<VendaDeliveryListaDto>& lidas);
    int indiceDe(const QString& idVenda) const;
    std::shared_ptr<VendaDeliveryListaStore> linhaDe(const VendaStore& venda) const;
    // Stops the alerts when the board stops asking for them.
    void avaliarAviso();
    // The merchant's panel, read without holding the load up.
    void lerMerchant(const QString& merchantId);
    // The driver-app settings row, read on a worker.
    QCoro::Task<std::optional<RovixDto>> lerRovix() const;

    QDateTime agora() const;
    // The status path of atualizarStatusPedido; `finalizacao` the finishing one.
    QCoro::Task<std::optional<EnumDeliveryPedidoStatus>> aplicarStatus(std::shared_ptr<VendaStore> pedido,
                                                                      EnumDeliveryPedidoStatus status);
    QCoro::Task<> finalizacao(std::shared_ptr<VendaStore> pedido, EnumDeliveryPedidoStatus status);
    // enviarPedidoEntregador; with `conflitoEhOPedidoGuardado`, the app's conflict on the app id
    // the order already had (an earlier try of the step handed it over) means the app holds it:
    // the order keeps that id and goes on.
    QCoro::Task<> entregarAoApp(std::shared_ptr<VendaStore> pedido, bool conflitoEhOPedidoGuardado);
    // The marketplace's call for `status` (confirm, dispatch, readyToPickup); none for others.
    QCoro::Task<> avisarIFood(QString orderId, EnumDeliveryPedidoStatus status);
    // The recipient of the order's note: the sale's customer with a document, as the registry has
    // it; else the document the operator types (a registered customer's, or one of its own kept as
    // the sale's `cpfCnpjNotaFiscal`); none when it is left empty. "Operação cancelada." when the
    // operator backs out.
    QCoro::Task<std::optional<VendaClienteDto>> informarCpfCnpjNaNotaAntesDeFinalizar(std::shared_ptr<VendaDto> venda);
    // The NF-e's recipient completed: while it lacks its document or a complete address (or at
    // once when `forcarEdicao`), "Dados incompletos" and the customer panel over the registered
    // customer; the panel left without confirming takes the registry's record again ("Cliente não
    // cadastrado." without one). "Operação cancelada." when the operator backs out.
    QCoro::Task<std::optional<VendaClienteDto>> editarClienteNFe(std::optional<VendaClienteDto> cliente, bool forcarEdicao = false);
    // Keeps on this device's row (updatePedidoAppEntregadorLocal) the new app id of an order whose
    // save failed, with the driver it was handed to (maybe chosen at that step, so not stored yet):
    // a board read again (even after the program closed) then knows the app holds it and hands it
    // over no second time, and the next save carries the id to the centralised base.
    QCoro::Task<> guardarAppNoDispositivo(std::shared_ptr<VendaStore> pedido);
    // finalizarEntregaRovix's report, for a caller that holds the guard already.
    QCoro::Task<> informarEntregaFinalizada(std::shared_ptr<VendaStore> pedido);

    Servicos s_;
    bool isExecutingAction_ = false;
    UltimaConsulta cargas_;
    QList<std::shared_ptr<VendaDeliveryListaStore>> pedidos_;
    QSet<EnumDeliveryFilterStatus> filtros_;
    bool isLoading_ = false;
    std::optional<ConfiguracaoCatalogoDto> catalogo_;
    std::optional<ConfiguracaoIFoodDto> iFood_;
    std::optional<EntregadorConfigDto> entregador_;
    bool mostrarBotaoEmitirNotaFiscal_ = false;
    bool podeEmitirNotaFiscal_ = false;
    bool isDispositivoIFood_ = false;
    bool iFoodConfigurado_ = false;
    bool aceitarPedidoAutomaticamente_ = false;
    bool sincronizacaoIFoodPendente_ = false;
    // Shared with the run's worker, which may outlive a board closed under it.
    std::shared_ptr<SincronizacaoIFoodContext> sincronizacaoIFood_;
    std::optional<MerchantIFoodData> merchant_;
    std::optional<Qt::Orientation> orientation_;
    QList<DispositivoClienteDto> dispositivos_;
    std::shared_ptr<RovixStore> rovix_;
    QList<TaxaDeliveryDto> taxasDelivery_;
    Erros erros_;
    bool avisando_ = false;
    SavedRecordStream<VendaDto>::Subscription salvas_;
};
