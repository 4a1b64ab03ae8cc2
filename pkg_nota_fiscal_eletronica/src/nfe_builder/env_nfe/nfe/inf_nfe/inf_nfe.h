#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/aut_xml/aut_xml.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/cobr/cobr.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/dest/dest.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/det/det.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/emit/emit.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/ide/ide.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/inf_adic/inf_adic.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/inf_intermed/inf_intermed.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/inf_resp_tec/inf_resp_tec.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/pag/pag.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/total/total.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/transp/transp.h"

#include <QList>
#include <optional>

// The information group of a document (element infNFe), identified by its access key.
class InfNFe : public IXmlObjectBuilder {
public:
    struct Args {
        Emit emitente{};
        std::optional<Dest> dest{};
        QList<AutXML> autXML{};
        QList<Det> det{};
        std::optional<Total> total{};
        std::optional<Transp> transp{};
        std::optional<Pag> pag{};
        std::optional<InfIntermed> infIntermed{};
        std::optional<InfAdic> infAdic{};
    };

    // The most lines (det) the layout lets one document carry.
    static constexpr qsizetype kMaximoItens = 990;

    InfNFe() = default;
    // Writes the computed check digit into `ide` (the caller's object too), so a re-used
    // identification always gets a fresh digit. Refuses more lines than the layout allows, as
    // SEFAZ would refuse the whole document.
    InfNFe(Ide& ide, Args args);

    // Recomputed from the fields each time: state, YYMM, issuer, model, series, number,
    // emission type, numeric code and check digit.
    QString chaveAcesso() const;
    QString id() const { return QStringLiteral("NFe") + chaveAcesso(); }

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString versao;
    Ide ide;
    // Element emit; named apart because Qt reserves "emit" as a macro.
    Emit emitente;
    std::optional<Dest> dest;
    QList<AutXML> autXML;
    QList<Det> det;
    std::optional<Total> total;
    std::optional<Transp> transp;
    // Only in read documents: the system never bills through the document.
    std::optional<Cobr> cobr;
    std::optional<Pag> pag;
    std::optional<InfIntermed> infIntermed;
    std::optional<InfAdic> infAdic;
    std::optional<InfRespTec> infRespTec;

private:
    QString chaveAcessoSemDigitoVerificador() const;
};
