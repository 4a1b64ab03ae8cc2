#pragma once

#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

#include "app/modules/mesas_comandas/dtos/mesa_comanda_dto.h"
#include "app/modules/ordem_pagamento/repositories/ordem_pagamento_config_pos_repository_local.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

class MesaComandaStore;
class VendaAtendimentoStore;
class VendaStore;

// What the tables-and-tabs screens ask of the cards and of their services. The reads fail with
// the operator's message while the tables-and-tabs settings are missing or switched off.
class IMesaComandaService {
public:
    virtual ~IMesaComandaService() = default;

    // The cards of the configured service mode.
    virtual QList<MesaComandaDto> load() = 0;
    virtual QList<MesaComandaDto> getByIds(const QStringList& idsAtendimento) = 0;
    // The card of one service; without an id the first card of the screen.
    virtual std::optional<MesaComandaDto> getById(const std::optional<QString>& idAtendimento) = 0;
    virtual QList<QuantidadeAtendimentoMesaDto> getQuantidadeMesasComLocalizacao() = 0;
    virtual std::optional<VendaDto> getVendaById(const QString& idVenda) = 0;
    // Saves the table's blocked flag (its version goes up, and through to the centralised base).
    virtual std::optional<MesaConfigDto> atualizarMesa(const MesaConfigDto& mesa) = 0;

    // Whether this device's versions of the table, the sale and the session may be acted on:
    // always while the centralised base is inactive or cannot answer.
    virtual bool validarVersoesCloud(const std::optional<VendaAtendimentoDto>& atendimento,
                                     const std::optional<MesaConfigDto>& mesa, const std::optional<VendaDto>& venda) = 0;
    // Brings the card and the stores in step with the centralised base when its versions
    // differ; fails when another device blocked the table, or finished or deleted the sale.
    // The two halves below, in one call on the thread of the stores.
    virtual void updateFromCloud(MesaComandaStore* card, const std::shared_ptr<VendaAtendimentoStore>& atendimento = nullptr,
                                 const std::shared_ptr<VendaStore>& venda = nullptr) = 0;

    struct Atualizados {
        std::optional<VendaAtendimentoDto> atendimento;
        std::optional<MesaConfigDto> mesa;
        std::optional<VendaDto> venda;
        // A sale came from the base and was stored: its stock moves are announced on the
        // stores' thread, when the copies are put in.
        bool vendaRecebida = false;
    };
    // The newer copies the centralised base holds (stored on this device), or none when this
    // device's versions may be acted on. Network and database only: for a worker thread.
    virtual std::optional<Atualizados> buscarAtualizacoesCloud(const std::optional<VendaAtendimentoDto>& atendimento,
                                                               const std::optional<MesaConfigDto>& mesa,
                                                               const std::optional<VendaDto>& venda) = 0;
    // Puts those copies into the card and the stores, on their thread, and fails as
    // `updateFromCloud` does.
    virtual void aplicarAtualizacoesCloud(MesaComandaStore* card, const std::shared_ptr<VendaAtendimentoStore>& atendimento,
                                          const std::shared_ptr<VendaStore>& venda, const Atualizados& novos) = 0;

    struct Perguntas {
        // Asked before a bill is reopened, with its sale.
        std::function<bool(const VendaDto&)> reabrir;
        // Asked before a bill is closed.
        std::function<bool()> fechar;
        // Picks the POS that charges the bill among the linked ones; none gives up.
        std::function<std::optional<OrdemPagamentoConfigPosDto>(const QList<OrdemPagamentoConfigPosDto>&)> escolherPos;
        std::function<void(const VendaOrdemPagamentoDto&)> onOrdemPagamentoCompleted;
    };
    // Saves the session's closing flag as the record holds it (closing sends a payment order to
    // the chosen POS; reopening cancels the pending ones). None when the operator gave up.
    // Blocking (the payment-order service may take its 15 s): run it off the user-interface
    // thread, with questions already answered, which then run on that worker too.
    virtual std::optional<VendaAtendimentoDto> updateEmFechamento(VendaAtendimentoDto atendimento,
                                                                  const Perguntas& perguntas) = 0;
};
