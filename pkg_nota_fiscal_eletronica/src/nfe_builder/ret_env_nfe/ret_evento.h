#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/inf_evento.h"

#include <optional>

// SEFAZ's answer to one event (element retEvento).
class RetEvento : public IXmlObjectBuilder {
public:
    XmlElement build(const XmlElement* parent = nullptr) const override;
    // Raises FormatException when the element has no infEvento.
    void parse(const XmlElement& element) override;

    QString versao;
    std::optional<Resposta::InfEvento> infEvento;
};
