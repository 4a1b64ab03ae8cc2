#pragma once

#include <QPointer>
#include <memory>
#include <optional>

#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/stores/mesa_config_store.h"
#include "app/modules/mesas_comandas/dtos/mesa_comanda_dto.h"
#include "app/modules/mesas_comandas/enums/enum_status_mesa_comanda.h"
#include "app/modules/pdv/submodules/venda/stores/venda_ordem_pagamento_store.h"
#include "app/modules/pdv/submodules/venda/submodules/atendimento/stores/venda_atendimento_simple_store.h"
#include "app/shared/time/app_timer.h"

// One card of the tables-and-tabs screen. It notifies `changed` when any of its parts changes
// (the service's closing flag included), and rewrites the text in its middle every second
// (the elapsed time of its service) until it is disposed.
class MesaComandaStore : public ObservableStore {
    Q_OBJECT

public:
    MesaComandaStore(std::shared_ptr<MesaConfigStore> mesa, std::shared_ptr<VendaOrdemPagamentoStore> ordemPagamento,
                     std::shared_ptr<VendaAtendimentoSimpleStore> venda, QObject* parent = nullptr);
    ~MesaComandaStore() override;

    const std::shared_ptr<VendaAtendimentoSimpleStore>& venda() const { return venda_; }
    const std::shared_ptr<MesaConfigStore>& mesa() const { return mesa_; }
    const std::shared_ptr<VendaOrdemPagamentoStore>& ordemPagamento() const { return ordemPagamento_; }
    // True while an operation on the card runs for more than half a second; null before that.
    std::optional<bool> loading() const { return loading_; }

    std::shared_ptr<VendaAtendimentoStore> atendimento() const;
    QString observacao() const;
    QString identificador() const;
    EnumStatusMesaComanda status() const;
    const QString& display() const { return display_; }
    int quantidadeAtendimentos() const { return quantidadeAtendimentos_; }
    // The table a tab was placed at; empty without a service or a location.
    QString localizacao() const;
    bool temPagamentoParcial() const { return venda_ && venda_->temPagamento; }

    void setMesa(std::shared_ptr<MesaConfigStore> mesa);
    void setVenda(std::shared_ptr<VendaAtendimentoSimpleStore> venda);
    void setOrdemPagamento(std::shared_ptr<VendaOrdemPagamentoStore> ordemPagamento);
    void setQuantidadeAtendimentos(int quantidade);
    // True shows only after 500 ms, and only if nothing cleared it meanwhile.
    void setLoading(bool loading);
    // Puts the given session in the card's service; without a service nothing changes (null).
    std::shared_ptr<VendaAtendimentoStore> setAtendimento(std::shared_ptr<VendaAtendimentoStore> atendimento);
    void atualizarDisplay();
    // Takes the other card's service, table and payment order, in that order.
    void atualizarTodosDados(const MesaComandaStore& outro);
    // Negative orders this card before the other: tables (or tabs) by number, then loose
    // services by identifier.
    int compararMesaComanda(const MesaComandaStore& outro) const;
    // Stops the clock of the card.
    void dispose();
    bool timerAtivo() const { return timer_ != nullptr && timer_->isActive(); }

    MesaComandaDto toDto() const;

    // Hours and minutes since `abertura`, each of at least two digits (26:05).
    static QString tempoDecorrido(const QDateTime& abertura, const QDateTime& agora);

private:
    void religar();
    void setDisplay(const QString& display) { set(display_, display); }

    std::shared_ptr<MesaConfigStore> mesa_;
    std::shared_ptr<VendaOrdemPagamentoStore> ordemPagamento_;
    std::shared_ptr<VendaAtendimentoSimpleStore> venda_;
    std::optional<bool> loading_ = false;
    QString display_;
    int quantidadeAtendimentos_ = 0;
    AppTimer* timer_ = nullptr;
    QList<QMetaObject::Connection> partes_;
};

namespace MesaComandaStoreFactory {
std::shared_ptr<MesaComandaStore> fromDto(const MesaComandaDto& card);
}
