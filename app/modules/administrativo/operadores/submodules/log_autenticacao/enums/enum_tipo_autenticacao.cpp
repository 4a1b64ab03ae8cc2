/*
 * Translates kinds of authorisation to and from their stored number and to text, all through one
 * table indexed by the enumerator's position. `getByValue` is the checked way in from stored data;
 * the other functions take a kind and look up its row.
 */
#include "app/modules/administrativo/operadores/submodules/log_autenticacao/enums/enum_tipo_autenticacao.h"

#include <array>

#include "app/shared/exceptions/erro_enum_exception.h"

namespace EnumTipoAutenticacaoExtension {

namespace {
struct TipoAutenticacaoInfo {
    const char* name;
    const char* descricao;
};

// The order must be that of the enum, and the size its number of values: row 10 is read for
// `reimpressaoTicket` because that enumerator is 10. Moving an entry in the enum would also change
// the meaning of numbers already stored. The last three kinds have a name but an empty
// description.
constexpr std::array<TipoAutenticacaoInfo, 24> kTiposAutenticacao{{
    {"descontoItem", "Permissão de desconto no item."},
    {"descontoVenda", "Permissão de desconto na venda."},
    {"cancelamentoItem", "Permissão de cancelamento de item."},
    {"cancelamentoVenda", "Permissão de cancelamento de venda."},
    {"cancelamentoOperacaoVenda", "Permissão de cancelamento de operação de venda."},
    {"cancelamentoOperacaoSangria", "Permissão de cancelamento de operação de sangria."},
    {"cancelamentoOperacaoSuprimento", "Permissão de cancelamento de operação de suprimento."},
    {"abrirGaveta", "Permissão para abrir a gaveta de dinheiro."},
    {"cancelamentoTaxaObrigatoria", "Permissão para remover taxa obrigatória."},
    {"cancelamentoFormaPagamento", "Permissão para remover forma de pagamento."},
    {"reimpressaoTicket", "Permissão para reimprimir o ticket de atendimento."},
    {"transferenciaDeItensNoAtendimento", "Permissão para transferir produtos entre mesas."},
    {"limiteConsumo", "Permissão para alterar o limite de consumo do atendimento."},
    {"cadastrarItemComplemento", "Permissão para cadastrar item de complemento."},
    {"sairAutoatendimento", "Permissão para sair do Autoatendimento."},
    {"abrirConfigNoAutoatendimento", "Permissão para abrir configuração no Autoatendimento."},
    {"abrirCaixaNoAutoatendimento", "Permissão para abrir caixa no Autoatendimento."},
    {"visualizarTotais", "Permissão para visualizar totais."},
    {"configurarCustomizacaoPdv", "Permissão para alterar as configurações do PDV."},
    {"alterarProduto", "Permissão para alterar o produto."},
    {"excluirProduto", "Permissão para excluir o produto."},
    {"proximaAutenticacao1", ""},
    {"proximaAutenticacao2", ""},
    {"proximaAutenticacao3", ""},
}};
}  // namespace

int value(EnumTipoAutenticacao tipo) { return static_cast<int>(tipo); }

QString descricao(EnumTipoAutenticacao tipo) {
    // `at` checks the position, so a kind cast from a number outside the table throws
    // std::out_of_range instead of reading past its end. The descriptions hold accents, hence
    // UTF-8.
    return QString::fromUtf8(kTiposAutenticacao.at(value(tipo)).descricao);
}

QString toString(EnumTipoAutenticacao tipo) {
    return QStringLiteral("EnumTipoAutenticacao.") +
           QString::fromLatin1(kTiposAutenticacao.at(value(tipo)).name);
}

EnumTipoAutenticacao getByValue(std::optional<int> stored) {
    // The null test comes first because the others dereference `stored`. Valid numbers run from 0
    // to 23; 24, the table's size, is already refused, which makes the cast below land on a
    // declared kind.
    if (!stored || *stored < 0 || *stored >= static_cast<int>(kTiposAutenticacao.size())) {
        throw ErroEnumException::registrada(
            QStringLiteral("EnumTipoAutenticacao"),
            stored ? QString::number(*stored) : QStringLiteral("null"));
    }
    return static_cast<EnumTipoAutenticacao>(*stored);
}

}  // namespace EnumTipoAutenticacaoExtension
