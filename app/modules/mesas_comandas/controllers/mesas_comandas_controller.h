#pragma once

#include <QCoroTask>
#include <QList>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/administrativo/config_mesas_comandas/dtos/config_mesas_comandas_dto.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/services/i_comanda_config_service.h"
#include "app/modules/administrativo/operadores/dtos/operador_dto.h"
#include "app/modules/administrativo/sincronizacao/submodules/mesa_config/services/i_mesa_config_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/services/i_venda_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda_atendimento/services/i_venda_atendimento_sinc_service.h"
#include "app/modules/comprovante/services/i_comprovante_service.h"
#include "app/modules/integracoes/delivery/services/integracoes_pedido_error_service.h"
#include "app/modules/mesas_comandas/services/i_mesa_comanda_service.h"
#include "app/modules/mesas_comandas/stores/mesa_comanda_store.h"
#include "app/modules/pdv/submodules/venda/submodules/atendimento/services/venda_atendimento_service.h"

class VendaStore;

// The state of the tables-and-tabs screen: its cards in screen order, kept current while the
// screen is open by the tables, sales and sessions the cloud sync saves, and the actions on a
// card. Every action on a table or a service first brings the card in step with the
// centralised base. The list's changes are told one at a time (`cardInserido`,
// `cardRemovido`) or whole (`cardsRecarregados`), so a grid redraws only what changed.
class MesasComandasController : public ObservableStore {
    Q_OBJECT

public:
    struct Dependencias {
        std::shared_ptr<IMesaComandaService> mesaComandaService;
        std::shared_ptr<IVendaAtendimentoService> atendimentoService;
        std::shared_ptr<IComandaConfigService> comandaConfigService;
        std::shared_ptr<IIntegracoesPedidoErrorService> pedidoErrorService;
        std::shared_ptr<IComprovanteService> comprovanteService;
        std::shared_ptr<IConfigComprovantesService> configComprovantesService;
        std::function<std::optional<ConfigMesasComandasDto>()> config;
        std::function<std::optional<OperadorDto>()> operador;
        // The saved-record streams; none while the cloud sync is not bound.
        std::shared_ptr<IMesaConfigSincService> mesaSinc;
        std::shared_ptr<IVendaSincService> vendaSinc;
        std::shared_ptr<IVendaAtendimentoSincService> atendimentoSinc;
    };

    explicit MesasComandasController(Dependencias d, QObject* parent = nullptr);
    ~MesasComandasController() override;

    bool loading() const { return loading_; }
    void setLoading(bool loading) { set(loading_, loading); }
    int qtdPedidosComErro() const { return qtdPedidosComErro_; }
    void setQtdPedidosComErro(int qtd) { set(qtdPedidosComErro_, qtd); }
    const QList<std::shared_ptr<MesaComandaStore>>& mesasComandas() const { return mesasComandas_; }
    bool isMesa() const { return config_ && config_->tipoAtendimento == EnumTipoAtendimentoConfig::mesas; }
    bool isComanda() const { return config_ && config_->tipoAtendimento == EnumTipoAtendimentoConfig::comandas; }
    QString mesasOuComandasText() const { return isMesa() ? QStringLiteral("Mesas") : QStringLiteral("Comandas"); }
    std::optional<OperadorDto> operador() const { return d_.operador ? d_.operador() : std::nullopt; }
    // Closing several services into one sale is for whoever handles the money.
    bool podeFinalizarAtendimentos() const;

    // Reads every card again; `loading` is false afterwards, also on failure.
    void load();
    void getQtdPedidosComErro();

    struct Abertura {
        std::shared_ptr<VendaStore> venda;
        // The status of the card it was opened from; none for a tab opened by number.
        std::optional<EnumStatusMesaComanda> status;
    };
    // The sale the counter opens for a typed or chosen identifier: the card's service, or a
    // new, unsaved one for a free table or a tab without a service. The reads and the
    // centralised base's check run on a worker.
    QCoro::Task<Abertura> abrirAtendimento(QString identificador);
    // A new, unsaved loose service; refused when the identifier is in use here or, with the
    // centralised base active, there: that check runs on a worker.
    QCoro::Task<std::shared_ptr<VendaStore>> criarAtendimentoAvulso(QString identificador);

    // What the operator answered before the bill's service runs (it runs off this thread).
    struct Respostas {
        bool fecharConta = false;
        // The POS that charges a closing bill among the linked ones; none gives up.
        std::optional<OrdemPagamentoConfigPosDto> pos;
        bool reabrirConta = false;
        // Asked on this thread once the card is in step with the centralised base, and only
        // when `reabrirConta` was answered and the sale then holds an order waiting on a POS:
        // whether that order is withdrawn. None keeps the order, and the bill stays closing.
        std::function<QCoro::Task<bool>()> excluirOrdemPagamento;
    };
    // Closing and reopening a bill: the card is brought in step with the centralised base and
    // the payment-order service is called on a worker, so the screen (and the card's spinner)
    // goes on meanwhile. The session as it is now; the same store when the operator gave up.
    QCoro::Task<std::shared_ptr<VendaAtendimentoStore>> fecharConta(std::shared_ptr<MesaComandaStore> card, Respostas respostas);
    QCoro::Task<std::shared_ptr<VendaAtendimentoStore>> reabrirConta(std::shared_ptr<MesaComandaStore> card, Respostas respostas);
    // The table's block as stored; the card is brought in step with the centralised base and
    // the table saved on a worker.
    QCoro::Task<std::shared_ptr<MesaConfigStore>> bloquearMesa(std::shared_ptr<MesaComandaStore> card);
    QCoro::Task<std::shared_ptr<MesaConfigStore>> desbloquearMesa(std::shared_ptr<MesaComandaStore> card);
    // Prints the check of an open service; on a printer failure `tentarNovamente` is asked
    // while `aindaAberta` holds.
    void imprimirConferencia(const std::shared_ptr<VendaAtendimentoStore>& atendimento,
                             const std::function<bool(const std::exception&)>& tentarNovamente,
                             const std::function<bool()>& aindaAberta);

    // Releases the cards (their clocks stop) and the subscriptions; a second call does nothing.
    void dispose();

    // A sale the sync saved: its card is read again, added, refreshed or ended.
    void _atualizarTela(const VendaDto& venda);
    void _insereNaPosicaoCorreta(std::shared_ptr<MesaComandaStore> card);
    void _limparMesasComandas();

signals:
    void cardInserido(int index);
    void cardRemovido(int index);
    void cardsRecarregados();

private:
    void removerCard(int index);
    // Reads again how many open services are placed at each table and sets it on the table cards.
    void atualizarQuantidadesAtendimentos();
    std::shared_ptr<MesaComandaStore> cardDaVenda(const VendaDto& venda) const;
    std::shared_ptr<MesaComandaStore> cardDoAtendimento(const QString& idAtendimento) const;
    // `updateFromCloud` with its network half on a worker: the card (if any) and the stores.
    QCoro::Task<> atualizarDaNuvem(std::shared_ptr<MesaComandaStore> card, std::shared_ptr<VendaAtendimentoStore> atendimento,
                                   std::shared_ptr<VendaStore> venda = nullptr);
    // Runs the service's closing-flag save on a worker with the answers given.
    QCoro::Task<std::optional<VendaAtendimentoDto>> salvarEmFechamento(const std::shared_ptr<VendaAtendimentoStore>& atendimento,
                                                                      IMesaComandaService::Perguntas perguntas);
    QCoro::Task<std::shared_ptr<MesaConfigStore>> gravarBloqueio(std::shared_ptr<MesaComandaStore> card, bool bloquear);
    std::shared_ptr<VendaStore> novoAtendimento(const QString& idMesa, const QString& idComanda, const QString& identificador);

    Dependencias d_;
    bool loading_ = false;
    int qtdPedidosComErro_ = 0;
    std::optional<ConfigMesasComandasDto> config_;
    QList<std::shared_ptr<MesaComandaStore>> mesasComandas_;
    SavedRecordStream<MesaConfigDto>::Subscription mesasSalvas_;
    SavedRecordStream<VendaDto>::Subscription vendasSalvas_;
    SavedRecordStream<VendaAtendimentoDto>::Subscription atendimentosSalvos_;
};
