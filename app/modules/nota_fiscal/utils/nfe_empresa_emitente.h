#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/administrativo/nfe_config/enums/enum_nfe_config.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/aut_xml/aut_xml.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/emit/emit.h"

// What the issuing company puts in every NF-e it emits, whatever the operation.
namespace NfeEmpresaEmitente {

// The issuer from the company's registration; its address must hold a city. A field the
// document refuses becomes ExcDadosEmpresaInvalido, so that the emission offers editing it.
Emit emitente(const DadosEmpresaDto& empresa, const QString& uf, EnumTipoCrtNotaFiscal crt);

// Those the company allowed to download its documents, less the documents given in
// `excluidos` (the recipient already gets it).
QList<AutXML> autorizadosXml(const QStringList& autorizados, const QStringList& excluidos);

}  // namespace NfeEmpresaEmitente
