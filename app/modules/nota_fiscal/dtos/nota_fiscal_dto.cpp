#include "app/modules/nota_fiscal/dtos/nota_fiscal_dto.h"

QString NotaFiscalDto::label() const {
    return EnumModeloHelper::descricao(modelo) + QStringLiteral(" Série/Número %1/%2").arg(serie).arg(numero);
}

QString NotaFiscalDto::sufixoChave() const { return QStringLiteral(". Chave de acesso: ") + chaveAcesso; }
