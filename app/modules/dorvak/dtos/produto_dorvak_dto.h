/*
 * Plain data with no checks of its own: a new instance has empty texts and unset optionals, and
 * whoever fills it decides what stands.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "app/modules/administrativo/fiscal/dtos/situacao_tributaria_icms_dto.h"
#include "app/modules/administrativo/fiscal/dtos/situacao_tributaria_pis_cofins_dto.h"

// A product as sent to the tax-data service, with the reason it cannot be classified there.
struct ProdutoDorvakDto {
    QString idProduto;
    QStringList codigosBarras;
    QString nome;
    QString grupo;
    QString subgrupo;
    QString ncm;
    QString cest;
    std::optional<SituacaoTributariaIcmsDto> sitTribIcms;
    // Unset differs from 0: a rate that was not given stays apart from a rate of zero, here and in
    // the optional numbers below.
    std::optional<double> aliquotaIcms;
    std::optional<double> reducaoBcIcms;
    std::optional<SituacaoTributariaPisCofinsDto> sitTribPisCofins;
    QString cBenef;
    QString codClassTribCbsIbs;
    std::optional<double> reducaoCbs;
    std::optional<double> reducaoIbsUf;
    std::optional<double> aliquotaCbs;
    std::optional<double> aliquotaIbsUf;
    QString motivoRestricao;
};
