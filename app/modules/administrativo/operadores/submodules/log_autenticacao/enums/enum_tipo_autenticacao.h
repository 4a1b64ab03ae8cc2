#pragma once

#include <QString>
#include <optional>

// The kind of a guarded operation a supervisor authorises; the stored value is its position.
enum class EnumTipoAutenticacao {
    descontoItem,
    descontoVenda,
    cancelamentoItem,
    cancelamentoVenda,
    cancelamentoOperacaoVenda,
    cancelamentoOperacaoSangria,
    cancelamentoOperacaoSuprimento,
    abrirGaveta,
    cancelamentoTaxaObrigatoria,
    cancelamentoFormaPagamento,
    reimpressaoTicket,
    transferenciaDeItensNoAtendimento,
    limiteConsumo,
    cadastrarItemComplemento,
    sairAutoatendimento,
    abrirConfigNoAutoatendimento,
    abrirCaixaNoAutoatendimento,
    visualizarTotais,
    configurarCustomizacaoPdv,
    alterarProduto,
    excluirProduto,
    proximaAutenticacao1,
    proximaAutenticacao2,
    proximaAutenticacao3,
};

namespace EnumTipoAutenticacaoExtension {

int value(EnumTipoAutenticacao tipo);
QString descricao(EnumTipoAutenticacao tipo);
// "EnumTipoAutenticacao." and the value's name.
QString toString(EnumTipoAutenticacao tipo);

// The kind stored as `value`; a null or unknown value is logged and fails with
// ErroEnumException.
EnumTipoAutenticacao getByValue(std::optional<int> value);

}  // namespace EnumTipoAutenticacaoExtension
