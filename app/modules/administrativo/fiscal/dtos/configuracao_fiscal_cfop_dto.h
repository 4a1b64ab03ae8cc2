#pragma once

#include <QList>
#include <QString>

// What an outgoing or returning CFOP is used for. Never stored nor compared by position.
enum class EnumTipoCfop {
    VendaCompraNormal,
    VendaCompraSubstituicao,
    DevolucaoNormal,
    DevolucaoSubstituicao,
    DevolucaoNormalOutraUF,
    DevolucaoSubstituicaoOutraUF,
    VendaCompraRecebidaConsignacao,
    VendaCompraProducaoPropriaNormal,
    VendaCompraProducaoPropriaSubstituicao,
    VendaCompraCombustivel,
    VendaCompraProducaoPropriaNormalForaDoEstabelecimento,
    VendaCompraNormalForaDoEstabelecimento,
    VendaCompraCombustivelOutraUF,
};

namespace EnumTipoCfopHelper {
// The kind's description; the three kinds without one give the empty text.
QString getDescription(EnumTipoCfop tipo);
}  // namespace EnumTipoCfopHelper

// The fixed table of the CFOPs the outgoing documents and the returns to suppliers use.
struct ConfiguracaoFiscalCfopDto {
    QString codigo;
    QString descricao;
    EnumTipoCfop tipo;

    // The fifteen rows in table order; the order decides `getByTipo`.
    static const QList<ConfiguracaoFiscalCfopDto>& values();
    // The first row of the kind; throws "Nenhuma configuração de CFOP encontrada para o tipo …".
    static const ConfiguracaoFiscalCfopDto& getByTipo(EnumTipoCfop tipo);
    // Throws "Nenhuma configuração de CFOP encontrada para o código …".
    static const ConfiguracaoFiscalCfopDto& getByCodigo(int codigo);
    // The number, " - " and the description.
    QString tipoCfopDescricao() const;
};
