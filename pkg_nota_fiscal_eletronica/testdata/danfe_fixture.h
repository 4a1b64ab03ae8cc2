#pragma once

#include "pkg_nota_fiscal_eletronica/src/danfe/pdf/danfe.h"
#include "pkg_nota_fiscal_eletronica/testdata/nfce_fixture.h"
#include "pkg_nota_fiscal_eletronica/testdata/responsavel_tecnico_de_teste.h"
#include "pkg_utils/extensions/date_time_extension.h"

#include <functional>

// Documents for the DANFE tests, built with the document model and read back from their XML
// as the emission hands a stored document over.

// A stored document read back.
inline NFe lidoDoXml(const NFe& nfe) {
    NFe lido;
    lido.parse(XmlElement::fromXml(nfe.build().toXml()));
    return lido;
}

// An item of `quantidade` × `unitario` with the given description.
inline Det danfeItem(int numero, const QString& descricao, double quantidade, double unitario,
                     std::optional<double> desconto = std::nullopt) {
    Det item = nfceItem();
    item.nItem = QString::number(numero);
    item.prod = Prod({.cProd = QString::number(1000 + numero),
                      .xProd = descricao,
                      .NCM = QStringLiteral("21069090"),
                      .CFOP = QStringLiteral("5102"),
                      .uCom = QStringLiteral("UN"),
                      .qCom = quantidade,
                      .vUnCom = unitario,
                      .vProd = quantidade * unitario,
                      .uTrib = QStringLiteral("UN"),
                      .qTrib = quantidade,
                      .vUnTrib = unitario,
                      .vDesc = desconto});
    return item;
}

// `itens` items of 10.00, paid in cash.
inline void comItens(InfNFe::Args& args, int itens) {
    args.det.clear();
    for (int i = 1; i <= itens; ++i)
        args.det.append(danfeItem(i, QStringLiteral("PRODUTO %1").arg(i), 1, 10));
    args.total = Total(ICMSTot({.vNF = 10.0 * itens, .vProd = 10.0 * itens}));
    args.pag = Pag({DetPag({.tPag = QStringLiteral("01"), .vPag = 10.0 * itens})});
}

// The fixture's document of model `modelo` after `ajuste` changed its inputs, read back from
// its XML. An NF-e carries no QR-code group.
inline NFe documentoDanfe(const QString& modelo, const std::function<void(Ide::Args&, InfNFe::Args&)>& ajuste = {},
                          const std::function<void(InfNFe&)>& ajusteFinal = {}) {
    Ide::Args ideArgs_ = ideArgs();
    ideArgs_.mod = modelo;
    InfNFe::Args args = documentArgs();
    if (ajuste) ajuste(ideArgs_, args);
    Ide ide(ideArgs_);
    NFe nfe;
    nfe.infNFe = InfNFe(ide, args);
    nfe.infNFe->infRespTec = infRespTecDeTeste();
    if (ajusteFinal) ajusteFinal(*nfe.infNFe);
    if (modelo == u"65") nfe.infNFeSupl = parsed<InfNFeSupl>(kSupl);
    nfe.Signature.emplace();
    nfe.Signature->parse(XmlElement::fromXml(signatureFor(nfe.infNFe->id())));
    return lidoDoXml(nfe);
}

// The authorisation protocol received at 10:00:05 local time of the fixture's emission day.
inline InfProt protocoloDanfe() {
    InfProt prot;
    prot.nProt = QStringLiteral("135240000012345");
    prot.dhRecbto = DateTimeExtension::toNFeDateTime(QDateTime(QDate(2024, 5, 10), QTime(10, 0, 5)));
    prot.cStat = QStringLiteral("100");
    return prot;
}

inline Danfe danfeDe(NFe nfe, std::optional<InfProt> prot = protocoloDanfe()) {
    Danfe danfe;
    danfe.nfe = std::move(nfe);
    danfe.infProt = std::move(prot);
    danfe.fonteTributos = QStringLiteral("IBPT");
    return danfe;
}
