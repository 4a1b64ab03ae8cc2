#pragma once

// The company's single permissions record: a flag that is true means the operation needs a
// supervisor's authorisation.
struct PermissoesDto {
    bool validarCancelamento = false;
    bool validarCancelamentoItensNaoSalvos = false;
    bool validarCadastroItemComplemento = false;
    bool validarTransferenciaItensAtendimento = false;
    bool validarVisualizacaoTotaisCaixa = false;
    bool validarDesconto = false;
    double valorMaximoDesconto = 0;
    bool validarReimpressaoTicket = false;
    bool validarAlteracaoEstoquePrecoVendaProduto = false;
    bool validarExclusaoProduto = false;
};
