#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/dist_dfe_int/dist_nsu.h"

// The DF-e distribution query of a company (element distDFeInt), by the last NSU it holds.
class DistDFeInt : public IXmlObjectBuilder {
public:
    struct Args {
        QString tpAmb{};
        QString cUFAutor{};
        QString CNPJ{};
        QString CPF{};
        // 15 digits with leading zeros, written unchanged.
        QString ultNSU{};
    };

    DistDFeInt() = default;
    explicit DistDFeInt(Args args);

    // Raises AppException when neither CNPJ nor CPF is present.
    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString tpAmb;
    QString cUFAutor;
    QString CNPJ;
    QString CPF;
    QString ultNSU;
};
