/*
 * Holds the fixed lists of ICMS and PIS/COFINS situations and the lookups that turn a code into
 * its row. The lookups walk the list that values() builds on its first call and keeps for the rest
 * of the run. Codes are compared as exact text, and rows come back as copies, so a caller can keep
 * one without tying it to the table.
 */
#include "app/modules/administrativo/fiscal/dtos/situacao_tributaria_icms_dto.h"
#include "app/modules/administrativo/fiscal/dtos/situacao_tributaria_pis_cofins_dto.h"
#include "pkg_utils/exceptions/app_exception.h"

const QList<SituacaoTributariaIcmsDto>& SituacaoTributariaIcmsDto::values() {
    // The last value of each row is substituicaoTributaria, and 500 is the only code that sets it.
    static const QList<SituacaoTributariaIcmsDto> table = {
        {QStringLiteral("102"), QStringLiteral("Tributada pelo Simples Nacional sem permissão de crédito"), false},
        {QStringLiteral("103"), QStringLiteral("Isenção do ICMS no Simples Nacional para faixa de receita bruta"), false},
        {QStringLiteral("300"), QStringLiteral("Imune"), false},
        {QStringLiteral("400"), QStringLiteral("Não tributada pelo Simples Nacional"), false},
        {QStringLiteral("500"),
         QStringLiteral("ICMS cobrado anteriormente por substituição tributária (substituído) ou por antecipação"), true},
        {QStringLiteral("900"), QStringLiteral("Outros"), false},
    };
    return table;
}

// Scans from the top and returns the first match: "900" is found at the sixth row, while "0500"
// matches none and reaches the throw.
SituacaoTributariaIcmsDto SituacaoTributariaIcmsDto::getByCodigo(const QString& codigo) {
    for (const SituacaoTributariaIcmsDto& row : values())
        if (row.codigo == codigo) return row;
    throw AppException(QStringLiteral("Situação tributária de ICMS não encontrada"));
}

// Codes keep their leading zero, so "7" does not find "07".
const QList<SituacaoTributariaPisCofinsDto>& SituacaoTributariaPisCofinsDto::values() {
    static const QList<SituacaoTributariaPisCofinsDto> table = {
        {QStringLiteral("01"), QStringLiteral("Operação Tributável (base de cálculo = valor da operação alíquota "
                                              "normal (cumulativo/não cumulativo))")},
        {QStringLiteral("02"), QStringLiteral("Operação Tributável (base de cálculo = valor da operação (alíquota "
                                              "diferenciada))")},
        {QStringLiteral("03"), QStringLiteral("Operação Tributável (base de cálculo = quantidade vendida x alíquota "
                                              "por unidade de produto)")},
        {QStringLiteral("04"), QStringLiteral("Operação Tributável (tributação monofásica (alíquota zero))")},
        {QStringLiteral("05"), QStringLiteral("Operação Tributável (Substituição Tributária)")},
        {QStringLiteral("06"), QStringLiteral("Operação Tributável (alíquota zero)")},
        {QStringLiteral("07"), QStringLiteral("Operação Isenta da Contribuição")},
        {QStringLiteral("08"), QStringLiteral("Operação Sem Incidência da Contribuição")},
        {QStringLiteral("09"), QStringLiteral("Operação com Suspensão da Contribuição")},
        {QStringLiteral("49"), QStringLiteral("Outras Operações de Saída")},
        {QStringLiteral("99"), QStringLiteral("Outras Operações")},
    };
    return table;
}

// An unknown code is an ordinary result here, given as nullopt, for callers that can go on without
// a row.
std::optional<SituacaoTributariaPisCofinsDto> SituacaoTributariaPisCofinsDto::getByCodigoOrNull(
    const QString& codigo) {
    for (const SituacaoTributariaPisCofinsDto& row : values())
        if (row.codigo == codigo) return row;
    return std::nullopt;
}

// Shares the scan of getByCodigoOrNull and differs only in turning its nullopt into the exception.
SituacaoTributariaPisCofinsDto SituacaoTributariaPisCofinsDto::getByCodigo(const QString& codigo) {
    if (auto row = getByCodigoOrNull(codigo)) return *row;
    throw AppException(QStringLiteral("Situação tributária não encontrada"));
}
