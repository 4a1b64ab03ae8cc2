/*
 * Translates between the registry's enumerations and the short codes its lines carry. The codigo
 * overloads go from enumeration to text, chosen by argument type, and two functions go back from a
 * stored code, throwing AppException when it is unknown. A last function derives a product's tax
 * situation from its ICMS data, and the matching codigo overload can then turn that into a letter.
 * Nothing here keeps state.
 */
#include "app/modules/administrativo/paf/enums/enums_registros_paf_nfce.h"

#include "pkg_utils/exceptions/app_exception.h"

namespace EnumRegistrosPAFNFCe {

// There is no default branch, so a compiler that checks switches can point at an enumerator added
// without a code. A value outside the enumeration falls through to the empty text.
QString codigo(EnumTipoRegistroPAFNFCe tipo) {
    switch (tipo) {
    case EnumTipoRegistroPAFNFCe::U1: return QStringLiteral("U1");
    case EnumTipoRegistroPAFNFCe::A2: return QStringLiteral("A2");
    case EnumTipoRegistroPAFNFCe::P2: return QStringLiteral("P2");
    case EnumTipoRegistroPAFNFCe::E2: return QStringLiteral("E2");
    case EnumTipoRegistroPAFNFCe::S2: return QStringLiteral("S2");
    case EnumTipoRegistroPAFNFCe::S3: return QStringLiteral("S3");
    case EnumTipoRegistroPAFNFCe::J1: return QStringLiteral("J1");
    case EnumTipoRegistroPAFNFCe::J2: return QStringLiteral("J2");
    case EnumTipoRegistroPAFNFCe::Z1: return QStringLiteral("Z1");
    case EnumTipoRegistroPAFNFCe::Z2: return QStringLiteral("Z2");
    case EnumTipoRegistroPAFNFCe::Z3: return QStringLiteral("Z3");
    case EnumTipoRegistroPAFNFCe::Z4: return QStringLiteral("Z4");
    case EnumTipoRegistroPAFNFCe::Z9: return QStringLiteral("Z9");
    }
    return {};
}

// Writes the enumerator's number itself, so NFCe gives "1". Renumbering the enumeration would
// change the files and break the match with tipoDocumentoByCodigo.
QString codigo(EnumCodigoTipoDocumentoPAFNFCe tipo) { return QString::number(static_cast<int>(tipo)); }

// Lists the codes instead of casting, because a cast would accept 0 or 4 and pass on a value with
// no enumerator.
EnumCodigoTipoDocumentoPAFNFCe tipoDocumentoByCodigo(int codigo) {
    switch (codigo) {
    case 1: return EnumCodigoTipoDocumentoPAFNFCe::NFCe;
    case 2: return EnumCodigoTipoDocumentoPAFNFCe::NFe;
    case 3: return EnumCodigoTipoDocumentoPAFNFCe::OperacaoNaoTributavel;
    default: throw AppException(QStringLiteral("Código inválido para o tipo de documento do PAF-NFC-e."));
    }
}

// The letters do not follow the enumerators' names throughout: substitution is "F", and "T" means
// taxed.
QString codigo(EnumCodigoSituacoesTributariasPAFNFCe situacao) {
    switch (situacao) {
    case EnumCodigoSituacoesTributariasPAFNFCe::isento: return QStringLiteral("I");
    case EnumCodigoSituacoesTributariasPAFNFCe::naoTributado: return QStringLiteral("N");
    case EnumCodigoSituacoesTributariasPAFNFCe::substituicaoTributaria: return QStringLiteral("F");
    case EnumCodigoSituacoesTributariasPAFNFCe::tributadoPeloICMS: return QStringLiteral("T");
    }
    return {};
}

// Anything other than positivo gives "-".
QString codigo(EnumMensuracaoEstoquePAFNFCe mensuracao) {
    return mensuracao == EnumMensuracaoEstoquePAFNFCe::positivo ? QStringLiteral("+") : QStringLiteral("-");
}

// The match is exact, so an empty text or a sign with a blank beside it throws instead of
// defaulting to a sign.
EnumMensuracaoEstoquePAFNFCe mensuracaoByCodigo(const QString& codigo) {
    if (codigo == QLatin1String("+")) return EnumMensuracaoEstoquePAFNFCe::positivo;
    if (codigo == QLatin1String("-")) return EnumMensuracaoEstoquePAFNFCe::negativo;
    throw AppException(QStringLiteral("Sinal não encontrado"));
}

// The argument only selects the overload; its value is not read. A second enumerator in any of
// these three types would still give the same letter until its function is changed.
QString codigo(EnumIndicadorTipoAcrescimoDescontoPAFNFCe) { return QStringLiteral("V"); }
QString codigo(EnumIndicadorArredondamentoTruncamentoPAFNFCe) { return QStringLiteral("A"); }
QString codigo(EnumIndicadorProducaoPropriaTerceiroPAFNFCe) { return QStringLiteral("T"); }

QString descricao(EnumFiltroOpcaoEstoque opcao) {
    return opcao == EnumFiltroOpcaoEstoque::total ? QStringLiteral("Estoque total") : QStringLiteral("Estoque parcial");
}

EnumCodigoSituacoesTributariasPAFNFCe getBySituacaoTributariaIcmsDto(const SituacaoTributariaIcmsDto& situacao) {
    // Tested before the code so that the flag wins: a situation coded "400" with the flag set
    // gives substitution, not untaxed.
    if (situacao.substituicaoTributaria) return EnumCodigoSituacoesTributariasPAFNFCe::substituicaoTributaria;
    if (situacao.codigo == QLatin1String("102")) return EnumCodigoSituacoesTributariasPAFNFCe::tributadoPeloICMS;
    if (situacao.codigo == QLatin1String("103") || situacao.codigo == QLatin1String("300"))
        return EnumCodigoSituacoesTributariasPAFNFCe::isento;
    if (situacao.codigo == QLatin1String("400")) return EnumCodigoSituacoesTributariasPAFNFCe::naoTributado;
    if (situacao.codigo == QLatin1String("500")) return EnumCodigoSituacoesTributariasPAFNFCe::substituicaoTributaria;
    // An unlisted or empty code ends up as taxed without an error, so a new code that needs
    // another situation must be added above.
    return EnumCodigoSituacoesTributariasPAFNFCe::tributadoPeloICMS;
}

}  // namespace EnumRegistrosPAFNFCe
