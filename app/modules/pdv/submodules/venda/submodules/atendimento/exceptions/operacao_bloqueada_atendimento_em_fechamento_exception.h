#pragma once

#include "pkg_utils/exceptions/app_exception.h"

// The counter refuses to change a sale whose bill was asked for.
class OperacaoBloqueadaAtendimentoEmFechamentoException : public AppException {
public:
    OperacaoBloqueadaAtendimentoEmFechamentoException()
        : AppException(QStringLiteral("Operação não permitida enquanto o atendimento estiver em fechamento.")) {}
};
