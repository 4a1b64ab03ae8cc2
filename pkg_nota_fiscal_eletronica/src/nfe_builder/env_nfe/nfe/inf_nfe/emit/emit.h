/*
 * Holds the issuer's texts as they stand in the XML, filled either from Args with checks or by
 * parse without them.
 */
#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/emit/ender_emit.h"

#include <optional>

// The issuer (element emit): the company.
class Emit : public IXmlObjectBuilder {
public:
    struct Args {
        // Required: null or empty raises CampoObrigatorioException.
        QString CNPJ{};
        QString xNome{};
        QString xFant{};
        std::optional<EnderEmit> enderEmit{};
        QString IE{};
        QString CRT{};
    };

    Emit() = default;
    explicit Emit(const Args& args);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString CNPJ;
    // Not offered in Args; when it is not null, build writes it instead of CNPJ.
    QString CPF;
    QString xNome;
    QString xFant;
    std::optional<EnderEmit> enderEmit;
    QString IE;
    QString IEST;
    QString IM;
    QString CNAE;
    QString CRT;
};
