#include "app/modules/administrativo/fiscal/dtos/configuracao_fiscal_cfop_dto.h"

#include "pkg_utils/exceptions/app_exception.h"

const QList<ConfiguracaoFiscalCfopDto>& ConfiguracaoFiscalCfopDto::values() {
    static const QList<ConfiguracaoFiscalCfopDto> tabela{
        {QStringLiteral("5101"), QStringLiteral("Venda de produção do estabelecimento"),
         EnumTipoCfop::VendaCompraProducaoPropriaNormal},
        {QStringLiteral("5102"), QStringLiteral("Venda de mercadoria de terceiros"), EnumTipoCfop::VendaCompraNormal},
        {QStringLiteral("5405"),
         QStringLiteral("Venda de mercadoria de terceiros, sujeita a ST, como contribuinte substituído"),
         EnumTipoCfop::VendaCompraSubstituicao},
    };
    return tabela;
}

QString ConfiguracaoFiscalCfopDto::descricaoTipo(EnumTipoCfop tipo) {
    switch (tipo) {
    case EnumTipoCfop::VendaCompraProducaoPropriaNormal:
        return QStringLiteral("Venda de produção própria");
    case EnumTipoCfop::VendaCompraNormal:
        return QStringLiteral("Venda de mercadoria");
    case EnumTipoCfop::VendaCompraSubstituicao:
        return QStringLiteral("Venda de mercadoria sujeita a ST");
    }
    return QString();
}

const ConfiguracaoFiscalCfopDto& ConfiguracaoFiscalCfopDto::getByTipo(EnumTipoCfop tipo) {
    for (const ConfiguracaoFiscalCfopDto& cfop : values())
        if (cfop.tipo == tipo) return cfop;
    throw AppException(QStringLiteral("Nenhuma configuração de CFOP encontrada para o tipo ") + descricaoTipo(tipo) +
                       QStringLiteral("."));
}
