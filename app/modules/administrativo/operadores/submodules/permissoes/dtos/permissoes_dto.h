#pragma once

#include "app/shared/dtos/i_base_dto.h"

// The company's single permissions record (the live row of permissoes_operadores): a flag
// that is true means a restricted operator needs a supervisor's authorisation for it.
class PermissoesDto : public IBaseDto {
public:
    bool validarCancelamentos = false;
    bool validarCancelamentoItensNaoSalvos = false;
    double valorMaximoDesconto = 0;
    bool validarDesconto = false;
    bool validarReimpressaoTicket = false;
    bool validarTransferenciaItensAtendimento = false;
    bool validarCadastroItemComplemento = false;
    bool validarVisualizacaoTotaisCaixa = false;
    bool validarAlteracaoEstoquePrecoVendaProduto = false;
    bool validarExclusaoProduto = false;

    // A new record: a version-1 UUID id and no times, so its first save inserts it.
    static PermissoesDto novo();
    // The record a new shop starts with: deleting a sale, cancelling a fiscal document and
    // paying a return out of the drawer need a supervisor's authorisation (the cancellation
    // restriction governs all three); its administrator may switch that off.
    static PermissoesDto lojaNova();
};
