/*
 * Binds the shared movement service to deposits and gives its date query a public name.
 */
#pragma once

#include "app/modules/pdv/submodules/fechamento_caixa/services/movimento_caixa_service.h"
#include "app/modules/pdv/submodules/suprimento/repositories/suprimento_repository_local.h"

class SuprimentoService : public MovimentoCaixaService<SuprimentoDto, SuprimentoRepositoryLocal> {
public:
    using MovimentoCaixaService::MovimentoCaixaService;

    /* Hands its arguments to byDate unchanged. Without an operator it passes a null QString, and
       without a status it asks for concluidas. */
    QList<SuprimentoDto> getSuprimentosByDate(const QDateTime& dataInicial, const QDateTime& dataFinal,
                                              const QString& idDispositivo, const QString& idOperador = QString(),
                                              EnumStatusOperacoesFiltradas status = EnumStatusOperacoesFiltradas::concluidas) const {
        return byDate(dataInicial, dataFinal, idDispositivo, idOperador, status);
    }
};
