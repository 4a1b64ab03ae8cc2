#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"

// What the issuer's and the recipient's addresses share: the same fields, rules and order,
// with labels that name the party.
class EnderecoNFe : public IXmlObjectBuilder {
public:
    struct Args {
        QString xLgr{};
        QString nro{};
        QString xCpl{};
        QString xBairro{};
        QString cMun{};
        QString xMun{};
        QString UF{};
        QString CEP{};
        QString fone{};
    };

    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    QString cMun;
    QString xMun;
    QString UF;
    QString CEP;
    QString fone;

protected:
    EnderecoNFe() = default;
    // `parte` completes the labels ("emitente", "destinatário").
    EnderecoNFe(const Args& args, const QString& parte, bool cepObrigatorio);

    // Appends xLgr to CEP; the caller appends what follows CEP.
    void buildAteCep(XmlElement& element) const;
    void parseCampos(const XmlElement& element);
};
