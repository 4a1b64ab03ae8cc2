#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/catalogo_online/services/i_pedido_catalogo_online_menu_digital_service.h"
#include "app/modules/integracoes/delivery/submodules/catalogo_online/dtos/importar_pedido_catalogo_dto.h"
#include "app/modules/integracoes/delivery/enums/enum_integrador.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

class CatalogoCupomService;
class CidadeRepositoryLocal;
class ComandaConfigRepositoryLocal;
class ConfigMesasComandasRepositoryLocal;
class ConfiguracaoCatalogoService;
class DeliveryNotificationService;
class IClienteService;
class ICatalogoOnlineApi;
class IComprovanteService;
class IConfigComprovantesService;
class IVendaAtendimentoService;
class IVendaSincService;
class MesaConfigRepositoryLocal;
class ProdutoRepositoryLocal;
class VendaRepositoryLocal;
class VendaStore;

// The orders of the store's online catalogue (delivery sales waiting for confirmation) and of
// its digital menu (items added to a table's or tab's open service), brought in from the
// platform. Blocking: it runs on the poller's worker, the interface's steps go through the
// callbacks it is given.
class PedidoCatalogoOnlineMenuDigitalService : public IPedidoCatalogoOnlineMenuDigitalService {
public:
    struct Dependencias {
        std::shared_ptr<ICatalogoOnlineApi> api;
        std::shared_ptr<ConfiguracaoCatalogoService> configuracao;
        // The coupons' use count, here and, while the centralised base is active, there.
        std::shared_ptr<CatalogoCupomService> cupons;
        std::shared_ptr<IVendaSincService> vendaSinc;
        std::shared_ptr<VendaRepositoryLocal> vendas;
        std::shared_ptr<IVendaAtendimentoService> atendimentos;
        std::shared_ptr<ConfigMesasComandasRepositoryLocal> configMesasComandas;
        std::shared_ptr<MesaConfigRepositoryLocal> mesas;
        std::shared_ptr<ComandaConfigRepositoryLocal> comandas;
        std::shared_ptr<IClienteService> clientes;
        std::shared_ptr<CidadeRepositoryLocal> cidades;
        std::shared_ptr<ProdutoRepositoryLocal> produtos;
        // The kitchen ticket of a digital-menu order; none: no ticket.
        std::shared_ptr<IComprovanteService> comprovantes;
        std::shared_ptr<IConfigComprovantesService> configComprovantes;
        std::shared_ptr<DeliveryNotificationService> notificacoes;
        // Whether the digital account takes card and PIX payments (the refund text on cancelling).
        std::function<bool()> contaDigitalHabilitada;
        // Interface steps (each may be left empty).
        std::function<void()> notificarAlteracaoEstoque;
        std::function<void()> atualizarQuantidadeDeliveriesAguardando;
        // The new-order sound of the catalogue, continuous or not.
        std::function<void(bool continuo)> tocarAvisoSonoro;
        std::function<bool()> operadorAtendente;
        std::function<bool()> emAutoatendimento;
    };

    explicit PedidoCatalogoOnlineMenuDigitalService(Dependencias d);

    // One poll: the orders after the last one imported become sales, in the platform's order;
    // answers the sales made. An order that cannot be read or converted is queued with the
    // reason and the poll goes past it. Fails (the orders not yet reached come again) when the
    // settings are missing, the platform fails or answers 204 (NoContentException), the
    // centralised base refuses a table's version (423), a queue write fails, or the count of a
    // coupon or the settings' save fails.
    QList<VendaDto> obterNovosPedidos() override;

    // The stored delivery sale; none for an order already imported, or (unless `tentarNovamente`,
    // which passes every failure on) for one that failed and was queued. The two conversions run
    // one at a time in the process, whichever instance and thread calls them (the poll and a
    // retry from the error screen), so one order's check and save never interleave with another's.
    std::optional<VendaDto> convertePedidoParaDelivery(const ImportarPedidoCatalogoDto& pedido,
                                                       bool tentarNovamente = false);
    // The stored service sale of the order's table or tab, its items added; none when the
    // order failed and was queued (unless `tentarNovamente`). A 423 always reaches the caller.
    std::optional<VendaDto> convertePedidoParaMesasComandas(const ImportarPedidoCatalogoDto& pedido,
                                                            bool tentarNovamente = false);
    // The desktop notice of the delivery sales among `vendas`, when the settings ask for it and
    // neither a waiter nor the self-service kiosk is at the counter.
    void notificarNovosPedidos(const QList<VendaDto>& vendas) override;
    void cancelarPedido(const VendaDto& venda) override;

    // The order as a sale of that kind, nothing stored but a city the order names that the
    // table lacked (or had deleted). Fails with the operator's message.
    VendaDto transform(const ImportarPedidoCatalogoDto& pedido, EnumTipoVenda tipoVenda) const;

private:
    // The delivery conversion, telling a duplicate apart from a failure that was queued.
    std::optional<VendaDto> converterDelivery(const ImportarPedidoCatalogoDto& pedido, bool tentarNovamente,
                                              bool* duplicado);
    VendaDto converterMesaComanda(const ImportarPedidoCatalogoDto& pedido);
    // Queues the failed order; one queued already stays as it was. Any other failure of the
    // write is thrown, so the order's number is not passed.
    void enfileirar(const ImportarPedidoCatalogoDto& pedido, EnumIntegrador integrador, const QString& erro) const;
    void atualizarUltimoIdPedidoImportado(qint64 id) const;
    // Logged and reported when it fails, never passed on.
    void consumirReservaEstoque(const QStringList& ids) const;
    // This device's codes and a new version; through the centralised base while it is active
    // (its answer is what is stored), then stored: added, or over the open service (`existente`).
    void guardarNovaVenda(VendaDto& venda, bool existente) const;
    // The kitchen ticket of the order's items only; a failure is only logged.
    void imprimirPedido(const VendaDto& salva, VendaStore& doPedido) const;

    Dependencias d_;
};
