#pragma once

#include <QByteArray>
#include <QString>

#include "app/modules/estoque/submodules/nota_fiscal_compra/testdata/nfe_proc_fornecedor.h"

// The documents the DF-e distribution hands out about one supplier's NF-e of a given number:
// its summary, its full authorised document (the supplier's file with that key) and an event
// summary of it.
namespace documentos_dfe {

inline const QString kSchemaResumo = QStringLiteral("resNFe_v1.01.xsd");
inline const QString kSchemaCompleto = QStringLiteral("procNFe_v4.00.xsd");
inline const QString kSchemaEvento = QStringLiteral("resEvento_v1.01.xsd");

// The access key of the supplier's NF-e number `numero` of series 1.
inline QString chave(int numero) {
    return QStringLiteral("35260511222333000181550010%1%2").arg(numero, 8, 10, QLatin1Char('0')).arg(numero, 10, 10, QLatin1Char('0'));
}

inline QByteArray resumo(const QString& chave, const QString& tpNF = QStringLiteral("1")) {
    return QStringLiteral("<resNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><chNFe>%1</chNFe>"
                          "<CNPJ>11222333000181</CNPJ><xNome>Distribuidora Aurora Ltda</xNome><IE>123456789012</IE>"
                          "<dhEmi>2026-05-09T08:30:00-03:00</dhEmi><tpNF>%2</tpNF><vNF>1480.80</vNF><cSitNFe>1</cSitNFe>"
                          "</resNFe>")
        .arg(chave, tpNF)
        .toUtf8();
}

inline QByteArray completo(const QString& chave, const QString& tpNF = QStringLiteral("1")) {
    QByteArray xml = kNfeProcFornecedor;
    xml.replace("35260511222333000181550010000045611000045614", chave.toUtf8());
    xml.replace("<tpNF>1</tpNF>", "<tpNF>" + tpNF.toUtf8() + "</tpNF>");
    return xml;
}

inline QByteArray evento(const QString& chave, const QString& tpEvento = QStringLiteral("110111")) {
    return QStringLiteral("<resEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><cOrgao>35</cOrgao>"
                          "<CNPJ>11222333000181</CNPJ><chNFe>%1</chNFe><dhEvento>2026-05-09T09:00:00-03:00</dhEvento>"
                          "<tpEvento>%2</tpEvento><nSeqEvento>1</nSeqEvento><xEvento>Cancelamento</xEvento>"
                          "<dhRecbto>2026-05-09T09:00:01-03:00</dhRecbto><nProt>135260000045615</nProt></resEvento>")
        .arg(chave, tpEvento)
        .toUtf8();
}

}  // namespace documentos_dfe
