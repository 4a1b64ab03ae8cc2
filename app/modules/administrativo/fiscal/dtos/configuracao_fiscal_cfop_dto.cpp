/*
 * Holds the fixed CFOP table and looks rows up by kind or by number. Both lookups scan the same
 * static list from the top, return a reference into it and throw an AppException with a message
 * for the user when nothing matches. The kind lookup takes its wording from the description
 * helper. Several rows may share a kind, so the order of the table is part of its behaviour.
 */
#include "app/modules/administrativo/fiscal/dtos/configuracao_fiscal_cfop_dto.h"

#include "pkg_utils/exceptions/app_exception.h"

QString EnumTipoCfopHelper::getDescription(EnumTipoCfop tipo) {
    switch (tipo) {
    case EnumTipoCfop::VendaCompraNormal:
        return QStringLiteral("Venda/Compra normal");
    case EnumTipoCfop::VendaCompraSubstituicao:
        return QStringLiteral("Venda/Compra substituição");
    case EnumTipoCfop::DevolucaoNormal:
        return QStringLiteral("Devolução normal");
    case EnumTipoCfop::DevolucaoSubstituicao:
        return QStringLiteral("Devolução substituição");
    case EnumTipoCfop::DevolucaoNormalOutraUF:
        return QStringLiteral("Devolução normal (outra UF)");
    case EnumTipoCfop::DevolucaoSubstituicaoOutraUF:
        return QStringLiteral("Devolução substituição (outra UF)");
    case EnumTipoCfop::VendaCompraRecebidaConsignacao:
        return QStringLiteral("Venda/Compra recebida em consignação");
    case EnumTipoCfop::VendaCompraProducaoPropriaNormal:
        return QStringLiteral("Venda/Compra produção própria normal");
    case EnumTipoCfop::VendaCompraProducaoPropriaSubstituicao:
        return QStringLiteral("Venda/Compra produção própria substituição");
    case EnumTipoCfop::VendaCompraCombustivel:
        return QStringLiteral("Venda/Compra combustível");
    // These kinds are listed without a `default`, so the compiler can warn when a new kind is
    // added to the enum and not handled here. They do have rows in the table, so `getByTipo` finds
    // them and never needs their empty text for its message.
    case EnumTipoCfop::VendaCompraProducaoPropriaNormalForaDoEstabelecimento:
    case EnumTipoCfop::VendaCompraNormalForaDoEstabelecimento:
    case EnumTipoCfop::VendaCompraCombustivelOutraUF:
        break;
    }
    return QString();
}

const QList<ConfiguracaoFiscalCfopDto>& ConfiguracaoFiscalCfopDto::values() {
    // Built once, on the first call, and never changed, so references to its rows stay valid while
    // the program runs. Moving rows can change what `getByTipo` answers: 1603 stands before 5202
    // and 5603, and 6411 before 6603, so those later rows are reached only by number or by going
    // through the list.
    static const QList<ConfiguracaoFiscalCfopDto> tabela{
        {QStringLiteral("5101"), QStringLiteral("Venda de produção do estabelecimento"),
         EnumTipoCfop::VendaCompraProducaoPropriaNormal},
        {QStringLiteral("5102"), QStringLiteral("Venda de mercadoria de terceiros"), EnumTipoCfop::VendaCompraNormal},
        {QStringLiteral("5103"), QStringLiteral("Venda de produção do estabelecimento efetuada fora do estabelecimento"),
         EnumTipoCfop::VendaCompraProducaoPropriaNormalForaDoEstabelecimento},
        {QStringLiteral("5104"),
         QStringLiteral("Venda de mercadoria adquirida ou recebida de terceiros, efetuada fora do estabelecimento"),
         EnumTipoCfop::VendaCompraNormalForaDoEstabelecimento},
        {QStringLiteral("5115"),
         QStringLiteral("Venda de mercadoria de terceiros, recebida anteriormente em consignação mercantil"),
         EnumTipoCfop::VendaCompraRecebidaConsignacao},
        {QStringLiteral("5405"),
         QStringLiteral("Venda de mercadoria de terceiros, sujeita a ST, como contribuinte substituído"),
         EnumTipoCfop::VendaCompraSubstituicao},
        {QStringLiteral("5656"),
         QStringLiteral("Venda de combustível ou lubrificante de terceiros, destinados a consumidor final"),
         EnumTipoCfop::VendaCompraCombustivel},
        {QStringLiteral("5667"),
         QStringLiteral("Venda de combustível ou lubrificante a consumidor ou usuário final estabelecido em outra "
                        "Unidade da Federação"),
         EnumTipoCfop::VendaCompraCombustivelOutraUF},
        {QStringLiteral("1603"), QStringLiteral("Ressarcimento de ICMS retido por substituição tributária"),
         EnumTipoCfop::DevolucaoNormal},
        {QStringLiteral("5202"), QStringLiteral("Devolução de compra para comercialização"), EnumTipoCfop::DevolucaoNormal},
        {QStringLiteral("6202"), QStringLiteral("Devolução de compra para comercialização (outra UF)"),
         EnumTipoCfop::DevolucaoNormalOutraUF},
        {QStringLiteral("5411"), QStringLiteral("Devolução de venda de mercadoria sujeita a ST"),
         EnumTipoCfop::DevolucaoSubstituicao},
        {QStringLiteral("6411"), QStringLiteral("Devolução de venda de mercadoria sujeita a ST (outra UF)"),
         EnumTipoCfop::DevolucaoSubstituicaoOutraUF},
        {QStringLiteral("5603"), QStringLiteral("Ressarcimento de ICMS retido por substituição tributária"),
         EnumTipoCfop::DevolucaoNormal},
        {QStringLiteral("6603"), QStringLiteral("Ressarcimento de ICMS retido por substituição tributária (outra UF)"),
         EnumTipoCfop::DevolucaoSubstituicaoOutraUF},
    };
    return tabela;
}

// For `DevolucaoNormal` the scan stops at 1603, though 5202 and 5603 are of the same kind. A
// caller that needs one of those has to use `getByCodigo`.
const ConfiguracaoFiscalCfopDto& ConfiguracaoFiscalCfopDto::getByTipo(EnumTipoCfop tipo) {
    for (const ConfiguracaoFiscalCfopDto& cfop : values())
        if (cfop.tipo == tipo) return cfop;
    // Of the present kinds only `VendaCompraProducaoPropriaSubstituicao` has no row and ends here.
    // A new kind without a row would do the same, and without a description its message would name
    // no kind.
    throw AppException(QStringLiteral("Nenhuma configuração de CFOP encontrada para o tipo ") +
                       EnumTipoCfopHelper::getDescription(tipo) + QStringLiteral("."));
}

// Compares as numbers, so 5405 matches the text "5405". The numbers in the table are unique, so
// the order of the rows doesn't matter here. An interstate sale such as 6102 has no row and
// throws.
const ConfiguracaoFiscalCfopDto& ConfiguracaoFiscalCfopDto::getByCodigo(int codigo) {
    for (const ConfiguracaoFiscalCfopDto& cfop : values())
        if (cfop.codigo.toInt() == codigo) return cfop;
    throw AppException(QStringLiteral("Nenhuma configuração de CFOP encontrada para o código ") +
                       QString::number(codigo) + QStringLiteral("."));
}

// Row 5102, for example, gives "5102 - Venda de mercadoria de terceiros".
QString ConfiguracaoFiscalCfopDto::tipoCfopDescricao() const {
    return codigo + QStringLiteral(" - ") + descricao;
}
