#pragma once

#include <QList>

#include "app/modules/mesas_comandas/submodules/finalizar_atendimentos/dtos/finalizacao_atendimento_dto.h"

// The open services and tabs that may be closed together.
class IFinalizarAtendimentosRepository {
public:
    virtual ~IFinalizarAtendimentosRepository() = default;
    // Tabs whose number, and loose services whose identifier, begins with the text: the tabs
    // by number (a live tab without a service once, a tab with several services once per
    // service, a deleted tab only while it has one), then the loose services by identifier.
    virtual QList<FinalizacaoAtendimentoDto> getAtendimentosByIdentificador(const QString& identificador) const = 0;
};

class FinalizarAtendimentosRepository : public IFinalizarAtendimentosRepository {
public:
    QList<FinalizacaoAtendimentoDto> getAtendimentosByIdentificador(const QString& identificador) const override;
};
