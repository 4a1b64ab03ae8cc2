#pragma once

#include <QList>
#include <QString>

// What an outgoing CFOP is used for.
enum class EnumTipoCfop { VendaCompraProducaoPropriaNormal, VendaCompraNormal, VendaCompraSubstituicao };

// The static table of the CFOPs the outgoing documents use.
struct ConfiguracaoFiscalCfopDto {
    QString codigo;
    QString descricao;
    EnumTipoCfop tipo;

    static const QList<ConfiguracaoFiscalCfopDto>& values();
    // The first entry of the kind; throws "Nenhuma configuração de CFOP encontrada para o tipo …".
    static const ConfiguracaoFiscalCfopDto& getByTipo(EnumTipoCfop tipo);
    static QString descricaoTipo(EnumTipoCfop tipo);
};
