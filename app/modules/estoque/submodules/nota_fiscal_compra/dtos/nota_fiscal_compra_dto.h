#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

#include "app/modules/administrativo/operadores/dtos/operador_simple.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/enums/enum_situacao_nota_fiscal_compra.h"
#include "app/shared/dtos/i_base_dto.h"

// An NF-e a supplier issued to the shop, imported from its XML or found by a DF-e query; the
// XML is kept zipped.
class NotaFiscalCompraDto : public IBaseDto {
public:
    QString nomeFornecedor;
    QString cpfCnpjFornecedor;
    QString chaveAcesso;
    int serie = 0;
    int numero = 0;
    QDateTime dataHoraEmissao;
    QByteArray xmlCompactado;
    EnumSituacaoNotaFiscalCompra situacao = EnumSituacaoNotaFiscalCompra::aguardandoXml;
    double valorTotal = 0;
    bool manifestacaoRealizada = false;
    std::optional<OperadorSimple> operador;
};
