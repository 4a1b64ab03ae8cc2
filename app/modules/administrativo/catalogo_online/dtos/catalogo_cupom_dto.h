#pragma once

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>
#include <optional>

#include "app/modules/administrativo/catalogo_online/enums/enum_aplicacao_cupom.h"
#include "app/modules/administrativo/catalogo_online/enums/enum_catalogo_forma_pagamento.h"
#include "app/shared/dtos/i_base_dto.h"

// One discount coupon of the online catalogue (a row of config_cupom_desconto): what it takes
// off, when and how often it may be used, and with which payment methods.
class CatalogoCupomDto : public IBaseDto {
public:
    QString codigoCupom;
    std::optional<EnumAplicacaoCupom> tipoAplicacaoCupom;
    bool isDescontoPercentual = false;
    std::optional<double> valorDesconto;
    bool habilitarPrazoValidade = false;
    bool habilitarValorMinimo = false;
    bool habilitarLimiteUsoGeral = false;
    bool habilitarLimiteUsoCliente = false;
    QDateTime dataInicioValidade;
    QDateTime dataTerminoValidade;
    std::optional<double> valorMinimo;
    std::optional<int> limiteUsoGeral;
    std::optional<int> limiteUsoCliente;
    // Times the coupon has been used; none while nobody counts them.
    std::optional<int> quantidadeUsoCupom;
    QString descricaoCupom;
    QList<EnumCatalogoFormaPagamento> formasPagamentoCupom;
};

Q_DECLARE_METATYPE(CatalogoCupomDto)
