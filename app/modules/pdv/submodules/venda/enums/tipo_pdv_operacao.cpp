/*
 * Gives an operation kind its label, number, sign and qualified name, all computed from the enum
 * alone.
 */
#include "app/modules/pdv/submodules/venda/enums/tipo_pdv_operacao.h"

namespace TipoPdvOperacaoExtension {

QString descricao(TipoPdvOperacao tipo) {
    switch (tipo) {
        case TipoPdvOperacao::Devolucao: return QStringLiteral("Devolução");
        case TipoPdvOperacao::Recebimento: return QStringLiteral("Recebimento");
        case TipoPdvOperacao::Venda: return QStringLiteral("Venda");
    }
    return QString();
}

// Enumerators count from 0 but the numbers from 1: Devolucao is 1, Recebimento 2, Venda 3.
// Reordering the enum would change them.
int value(TipoPdvOperacao tipo) { return static_cast<int>(tipo) + 1; }

// Only a return is positive; a receipt and a sale both give false.
bool isPositivo(TipoPdvOperacao tipo) { return tipo == TipoPdvOperacao::Devolucao; }

QString toString(TipoPdvOperacao tipo) {
    switch (tipo) {
        case TipoPdvOperacao::Devolucao: return QStringLiteral("TipoPdvOperacao.Devolucao");
        case TipoPdvOperacao::Recebimento: return QStringLiteral("TipoPdvOperacao.Recebimento");
        case TipoPdvOperacao::Venda: return QStringLiteral("TipoPdvOperacao.Venda");
    }
    return QString();
}

}  // namespace TipoPdvOperacaoExtension
