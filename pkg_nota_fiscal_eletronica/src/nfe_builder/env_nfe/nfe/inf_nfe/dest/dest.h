/*
 * Holds the recipient as texts ready for the XML, with null meaning that the element is absent.
 * Values assigned straight to the members bypass the constructor's checks.
 */
#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/dest/ender_dest.h"

#include <optional>

// The recipient (element dest): the customer.
class Dest : public IXmlObjectBuilder {
public:
    struct Args {
        QString CNPJ{};
        QString CPF{};
        QString xNome{};
        std::optional<EnderDest> enderDest{};
        QString indIEDest{};
        QString IE{};
        QString email{};
    };

    Dest() = default;
    explicit Dest(const Args& args);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString CNPJ;
    QString CPF;
    // Args has no counterpart for this, ISUF or IM, so they stay null unless parsed or assigned.
    QString idEstrangeiro;
    QString xNome;
    std::optional<EnderDest> enderDest;
    QString indIEDest;
    QString IE;
    QString ISUF;
    QString IM;
    QString email;
};
