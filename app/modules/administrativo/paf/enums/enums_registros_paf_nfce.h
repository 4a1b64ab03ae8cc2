#pragma once

#include <QString>

#include "app/modules/administrativo/fiscal/dtos/situacao_tributaria_icms_dto.h"

// The codes the PAF-NFC-e registry lines carry. Several have a single value the system uses;
// they stay enumerations so each line states which code it writes.

// The record types, in the order of the layout; the code is the name.
enum class EnumTipoRegistroPAFNFCe { U1, A2, P2, E2, S2, S3, J1, J2, Z1, Z2, Z3, Z4, Z9 };

// The kind of document an A2 total comes from.
enum class EnumCodigoTipoDocumentoPAFNFCe { NFCe = 1, NFe = 2, OperacaoNaoTributavel = 3 };

// The tax situation of a P2 product.
enum class EnumCodigoSituacoesTributariasPAFNFCe { isento, naoTributado, substituicaoTributaria, tributadoPeloICMS };

// The sign of an E2 stock quantity.
enum class EnumMensuracaoEstoquePAFNFCe { positivo, negativo };

// Discounts and additions are given as amounts.
enum class EnumIndicadorTipoAcrescimoDescontoPAFNFCe { valor };

// Prices are rounded, never truncated.
enum class EnumIndicadorArredondamentoTruncamentoPAFNFCe { A };

// Every product counts as made by others.
enum class EnumIndicadorProducaoPropriaTerceiroPAFNFCe { T };

// Which products the stock records of the registry file cover; never written into a line.
enum class EnumFiltroOpcaoEstoque { total = 0, parcial = 1 };

namespace EnumRegistrosPAFNFCe {

QString codigo(EnumTipoRegistroPAFNFCe tipo);
// "1", "2" or "3".
QString codigo(EnumCodigoTipoDocumentoPAFNFCe tipo);
// The document kind of a stored code; throws "Código inválido para o tipo de documento do
// PAF-NFC-e." for any other.
EnumCodigoTipoDocumentoPAFNFCe tipoDocumentoByCodigo(int codigo);
// "I", "N", "F" or "T".
QString codigo(EnumCodigoSituacoesTributariasPAFNFCe situacao);
// "+" or "-".
QString codigo(EnumMensuracaoEstoquePAFNFCe mensuracao);
// The sign of a stored "+" or "-"; throws "Sinal não encontrado" for any other text.
EnumMensuracaoEstoquePAFNFCe mensuracaoByCodigo(const QString& codigo);
QString codigo(EnumIndicadorTipoAcrescimoDescontoPAFNFCe indicador);
QString codigo(EnumIndicadorArredondamentoTruncamentoPAFNFCe indicador);
QString codigo(EnumIndicadorProducaoPropriaTerceiroPAFNFCe indicador);
// "Estoque total" or "Estoque parcial".
QString descricao(EnumFiltroOpcaoEstoque opcao);

// The PAF-NFC-e situation of a Simples Nacional CSOSN: charged earlier by substitution first,
// then by its code ("102" taxed, "103"/"300" exempt, "400" not taxed, "500" substitution,
// any other taxed).
EnumCodigoSituacoesTributariasPAFNFCe getBySituacaoTributariaIcmsDto(const SituacaoTributariaIcmsDto& situacao);

}  // namespace EnumRegistrosPAFNFCe
