#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_evento/evento/evento.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/ret_evento.h"

// A signed event together with SEFAZ's answer, for storage and export (element
// procEventoNFe). Read leniently: a missing part reads as an empty one.
class ProcEventoNFe : public IXmlObjectBuilder {
public:
    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString versao;
    Evento evento;
    RetEvento retEvento;
};
